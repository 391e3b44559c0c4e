// The kinds of status effect and their constants. `CreateStatusEffect` builds them from a kind and two numbers.
#pragma once

#include <functional>
#include <limits>

#include "base/Handle.h"
#include "base/Rect.h"
#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Node;
}

namespace Vexel {

class IStageVisuals;

// The little animation an effect puts on its owner, handed back exactly once.
class EffectAnimation {
public:
    // Heroes carry fire and bleeding higher; boss-sized bodies get no fire or stun icon unless `anySize`.
    void Show(Stage& stage, const char* address, Character& owner, float minScale, float maxScale, bool heroHigh,
              bool anySize);
    // Carried at `at` below the owner, at the given size and alpha, whatever the owner's size.
    void ShowAt(Stage& stage, const char* address, Character& owner, Vec2 at, float scale, float alpha);
    void Hide();
    bool IsShown() const { return _id != 0; }

private:
    IStageVisuals* _visuals = nullptr;
    int _id = 0;
};

// Damage over time: a hit without attacker every period.
class BurnStatusEffect : public StatusEffect {
public:
    static constexpr float PERIOD = 0.66f;
    static constexpr const char* EFFECT_ANIMATION_RESOURCE_PATH = "Stages/StatusEffects/StatusEffect_Fire.prefab";

    BurnStatusEffect(float duration, float dotDamage, StatusEffectType type = StatusEffectType::Burn)
        : StatusEffect(type, duration), _dotDamage(dotDamage) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage& stage, Character& owner, float now) override;
    void End(Stage&, Character&, float) override { _effectAnimation.Hide(); }
    void Cancel(Character&, Stage&) override { _effectAnimation.Hide(); }

protected:
    float _dotDamage;
    float _lastDamagedAt = 0;
    EffectAnimation _effectAnimation;
};

// The frost swirl over a slowed owner, a little above its head and a little larger than the fire.
void ShowSlowEffect(EffectAnimation& animation, Stage& stage, Character& owner);

class ChillStatusEffect final : public StatusEffect {
public:
    static constexpr float DAMAGE_TICK_PERIOD = 0.25f;
    static constexpr const char* SLOW_EFFECT_PATH = "Stages/StatusEffects/StatusEffect_Slow.prefab";

    // Rates outside [0, 1] are logged and clamped.
    ChillStatusEffect(float duration, float moveSpeedDecreaseRate, float proportionalDamageRatePerSecond);

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage& stage, Character& owner, float now) override;
    void End(Stage&, Character& owner, float) override { Undo(owner); }
    void Cancel(Character& owner, Stage&) override { Undo(owner); }

private:
    void Undo(Character& owner);

    StatModifierRef _moveSpeedDecreaser;
    float _proportionalDamageRatePerSecond;
    EffectAnimation _slowEffect;
    float _damageTickAt = 0;
};

// Multiplies the move speed by the rate kept.
class SlowMove final : public StatusEffect {
public:
    SlowMove(float moveSpeedRate, float duration);

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage&, Character&, float) override {}
    void End(Stage&, Character& owner, float) override { Undo(owner); }
    void Cancel(Character& owner, Stage&) override { Undo(owner); }

private:
    void Undo(Character& owner);

    StatModifierRef _moveSpeedMultiplyDecreaser;
    EffectAnimation _slowEffect;
};

// Immune to hits and knock-back, in an aura. An immunity the owner already had stays when it ends.
class SuperArmorStatusEffect final : public StatusEffect {
public:
    static constexpr const char* TARGET_EFFECT_PATH = "Stages/ETCEffects/fx_ServantAura.prefab";

    explicit SuperArmorStatusEffect(float duration) : StatusEffect(StatusEffectType::SuperArmor, duration) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage&, Character&, float) override {}
    void End(Stage&, Character& owner, float) override { Undo(owner); }
    void Cancel(Character& owner, Stage&) override { Undo(owner); }

private:
    void Undo(Character& owner);

    EffectAnimation _ownerEffect;
    bool _wasImmuneToHit = false;
    bool _wasImmuneToKnockBack = false;
};

class StunStatusEffect : public StatusEffect {
public:
    static constexpr const char* EFFECT_ANIMATION_RESOURCE_PATH = "Stages/StatusEffects/StatusEffect_Stun.prefab";

    explicit StunStatusEffect(float duration, StatusEffectType type = StatusEffectType::Stun)
        : StatusEffect(type, duration) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage&, Character&, float) override {}
    void End(Stage&, Character&, float) override { _effectAnimation.Hide(); }
    void Cancel(Character&, Stage&) override { _effectAnimation.Hide(); }

private:
    EffectAnimation _effectAnimation;
};

// Darkness over the whole view but a clear circle of the vision radius round the owner; it fades in at once and out
// over the last second.
class VisionRestrictionStatusEffect final : public StatusEffect {
public:
    static constexpr float FadeInDuration = 0.2f;
    static constexpr float FadeOutDuration = 1;

    VisionRestrictionStatusEffect(float visionRadius, float duration)
        : StatusEffect(StatusEffectType::VisionRestriction, duration), _visionRadius(visionRadius) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage& stage, Character& owner, float now) override;
    void End(Stage&, Character&, float) override { Finish(); }
    void Cancel(Character&, Stage&) override { Finish(); }

    float VisionRadius() const { return _visionRadius; }

private:
    static void FadeOut(Engine::Node& blackSprite, std::function<void()> onFaded);
    void Finish();

    Handle<Engine::Node> _blackSprite;
    float _visionRadius;
    float _fadeOutAt = std::numeric_limits<float>::max();
    bool _isFadeOut = false;
};

// A stun that pushes the owner along, but never out of the fence or the arena.
class PushedBackStatusEffect final : public StunStatusEffect {
public:
    PushedBackStatusEffect(float duration, float angle, float speed);

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage& stage, Character& owner, float now) override;

private:
    Vec2 _pushedBackVelocity;
    Rect _rect;
};

class InvisibleStatusEffect final : public StatusEffect {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float HiddenAlpha = 0.05f;

    explicit InvisibleStatusEffect(float duration) : StatusEffect(StatusEffectType::Invisible, duration) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage& stage, Character& owner, float now) override;
    void End(Stage&, Character& owner, float) override { Undo(owner); }
    void Cancel(Character& owner, Stage&) override { Undo(owner); }

private:
    void Undo(Character& owner);

    Engine::Tween _fadeOutSequence;
    Engine::Tween _fadeInSequence;
    float _createAt = 0;
    bool _isFadeIn = false;
    bool _wasImmuneToHit = false;
    bool _wasImmuneToKnockBack = false;
};

// A burn that passes to the nearest of its owner's side when the owner dies.
class SpreadBurnStatusEffect final : public BurnStatusEffect {
public:
    static constexpr float SPREAD_RADIUS = 4;

    SpreadBurnStatusEffect(float duration, float dotDamage, int spreadAmount)
        : BurnStatusEffect(duration, dotDamage, StatusEffectType::SpreadBurn), _spreadAmount(spreadAmount) {}

    void OwnerDead(Character& owner, Stage& stage) override;

private:
    int _spreadAmount;
};

// The Dice hero's grade effects: a custom flag while they last, and a glow in two halves around the hero, behind
// (D) and in front (U).
class HeroFlagStatusEffect final : public StatusEffect {
public:
    static constexpr const char* GYM_EFFECT_PATH_U = "Stages/GradeEffects/PowerUp_U.prefab";
    static constexpr const char* GYM_EFFECT_PATH_D = "Stages/GradeEffects/PowerUp_D.prefab";
    static constexpr const char* BULK_UP_EFFECT_PATH_U = "Stages/GradeEffects/200BPM_U.prefab";
    static constexpr const char* BULK_UP_EFFECT_PATH_D = "Stages/GradeEffects/200BPM_D.prefab";
    static constexpr float WEAK_EFFECT_ALPHA = 0.7f;

    HeroFlagStatusEffect(StatusEffectType type, float duration) : StatusEffect(type, duration) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage&, Character&, float) override {}
    void End(Stage&, Character& owner, float) override { Undo(owner); }
    void Cancel(Character& owner, Stage&) override { Undo(owner); }

private:
    void Undo(Character& owner);

    EffectAnimation _enhancedEffectU;
    EffectAnimation _enhancedEffectD;
};

class BleedingStatusEffect final : public StatusEffect {
public:
    static constexpr const char* BleedingStackStatusKey = "BleedingStackStatus";
    static constexpr float HEALING_TOMATO_AREA_CREATE_CHANCE_PERCENT = 2;
    static constexpr float HEALING_TOMATO_AREA_RADIUS = 2.5f;
    static constexpr float HEALING_TOMATO_AREA_LIFE_TIME = 6;
    static constexpr float HEALING_TOMATO_AREA_HEALING_PERIOD = 0.66f;
    static constexpr float DOT_DAMAGE_PERIOD = 0.66f;
    static constexpr int FATAL_BLEEDING_STACK_COUNT = 5;
    static constexpr float FATAL_BLEEDING_ADDITIONAL_DAMAGE_RATE = 15;

    static constexpr const char* EFFECT_ANIMATION_RESOURCE_PATH = "Stages/StatusEffects/Bleeding/Bleeding.prefab";

    BleedingStatusEffect(float duration, float dotDamage, float healingTomatoAreaHealingAmountPercent)
        : StatusEffect(StatusEffectType::Bleeding, duration),
          _dotDamage(dotDamage),
          _healingTomatoAreaHealingAmountPercent(healingTomatoAreaHealingAmountPercent) {}

    void Begin(Stage& stage, Character& owner, float now) override;
    void Update(Stage& stage, Character& owner, float now) override;
    void End(Stage&, Character&, float) override { _effectAnimation.Hide(); }
    void Cancel(Character&, Stage&) override { _effectAnimation.Hide(); }
    bool HandleStackEffect(Stage& stage, Character& owner, float now) override;
    void OwnerDead(Character& owner, Stage& stage) override;
    int StackCount() const { return _stackCount; }

private:
    EffectAnimation _effectAnimation;
    float _dotDamage;
    float _healingTomatoAreaHealingAmountPercent;
    int _stackCount = 1;
    float _lastDamagedAt = 0;
};

// Stuns once it has been applied enough times.
class StackableStun final : public StatusEffect {
public:
    static constexpr const char* StackStatusKey = "StackableStun";

    StackableStun(float duration, int stackToStun, float stunDuration)
        : StatusEffect(StatusEffectType::StackableStun, duration),
          _stackToStun(stackToStun),
          _stunDuration(stunDuration) {}

    void Update(Stage&, Character&, float) override {}
    void End(Stage&, Character&, float) override {}
    void Cancel(Character&, Stage&) override {}
    bool HandleStackEffect(Stage& stage, Character& owner, float now) override;

private:
    int _currentStack = 1;
    int _stackToStun;
    float _stunDuration;
};

// Where the stage asks for a healing tomato area, which the area-effect pool makes.
class IHealingTomatoAreas {
public:
    virtual ~IHealingTomatoAreas() = default;
    virtual void CreateHealingTomatoAreaObject(Stage& stage, AllianceType allianceType, Vec2 position, float areaRadius,
                                               float lifeTime, float healPercent, float healPeriod) = 0;
};

}  // namespace Vexel
