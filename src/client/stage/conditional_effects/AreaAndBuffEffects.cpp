// Grades that reach out round the hero: a strike over the view when an elite falls, a blast at each level-up, a
// slowing aura, a stream of chewing-gum bubbles, and one burst of invincible speed and power when hit points run low.
#include <limits>

#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectBase.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;

float Now() {
    return Engine::GameTime::Now();
}

// The factor a slowed enemy's speed is multiplied by, kept within (0, 1].
float MoveSpeedChangeRate(float slowPercentage) {
    const float rate = 1 - slowPercentage * 0.01f;
    if (rate <= 0)
        return 0.01f;
    return rate > 1 ? 1 : rate;
}

// (damagePercentage): every enemy on screen is struck when an elite falls; a kill among them may strike again.
class FullAttackOnKillElite final : public ConditionalEffectBase {
public:
    explicit FullAttackOnKillElite(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}) {
        ExpectConditionalEffectArguments("FullAttackOnKillElite", arguments, 1);
        _damagePercentageRate = arguments[0] * 0.01f;
    }
    void KilledEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy) override {
        if (!enemy.IsElite())
            return;
        const float damage = _damagePercentageRate * owner.HeroStats().AttackPower.Value();
        // A local list: the strike's own kills come back here.
        std::vector<Character*> targets;
        stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                        CircularTargetArea(owner.Pos(), ViewRadius()), targets);
        for (Character* target : targets)
            if (!target->IsDead())
                target->Hitted(stage, &owner, damage, false, {}, target->CenterPos(), "");
    }

private:
    float _damagePercentageRate = 0;
};

// (attackRadius, attackPowerPercentage): a blast round the hero at every level-up.
class AttackEnemiesNearCharacterOnLevelUp final : public ConditionalEffectBase {
public:
    explicit AttackEnemiesNearCharacterOnLevelUp(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnLevelUp}) {
        ExpectConditionalEffectArguments("AttackEnemiesNearCharacterOnLevelUp", arguments, 2);
        _attackRadius = arguments[0];
        _attackPowerPercentage = arguments[1] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { _effect.Take(owner, {}, _attackRadius * 0.3f); }
    void OnLevelUp(Stage& stage, PlayerCharacter& owner) override {
        _enemies.clear();
        stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                        CircularTargetArea(owner.Pos(), _attackRadius), _enemies);
        const float damage = _attackPowerPercentage * owner.HeroStats().AttackPower.Value();
        for (Character* enemy : _enemies)
            enemy->Hitted(stage, nullptr, damage, false, {}, enemy->Pos(), "");
        _enemies.clear();
        _effect.PlayOnce("animation");
    }
    void Destroy(Stage&, PlayerCharacter&) override { _effect.PutBack(); }

private:
    float _attackRadius = 0;
    float _attackPowerPercentage = 0;
    std::vector<Character*> _enemies;
    HeroEffectVisual _effect{"Stages/GradeEffects/lvup"};
};

// (slowRange, slowPercentage): enemies near the hero stay slowed, and recover about a second after they leave.
class AmbientSlow final : public ConditionalEffectBase {
public:
    static constexpr float CHECK_PERIOD = 0.25f;
    static constexpr float SLOW_DURATION = 1;

    explicit AmbientSlow(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("AmbientSlow", arguments, 2);
        _slowRange = arguments[0];
        _moveSpeedChangeRate = MoveSpeedChangeRate(arguments[1]);
    }
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        _effect.Take(owner, {}, _slowRange * 0.8f);
        _effect.SetShown(true);
        _effect.SetAlpha(stage.IsPlayerEffectWeakActivated() ? 0.15f : 0.45f);
        _lastCheckedAt = 0;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Now();
        if (now - _lastCheckedAt < CHECK_PERIOD)
            return;
        _lastCheckedAt = now;
        _slowCharacters.clear();
        stage.FindAliveCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(owner.Pos(), _slowRange),
                                        _slowCharacters);
        for (Character* enemy : _slowCharacters)
            enemy->StatusEffects().AddOrUpdateStatusEffect(stage, *enemy, StatusEffectType::SlowMove, "AmbientSlow",
                                                           SLOW_DURATION, now, _moveSpeedChangeRate);
        _slowCharacters.clear();
    }
    void Destroy(Stage&, PlayerCharacter&) override {
        _slowCharacters.clear();
        _effect.PutBack();
    }

private:
    float _slowRange = 0;
    float _moveSpeedChangeRate = 1;
    std::vector<Character*> _slowCharacters;
    float _lastCheckedAt = 0;
    HeroEffectVisual _effect{"Stages/GradeEffects/slow_eff"};
};

// (duration, slowPercentage): a chewing-gum bubble every 0.2 s, to one side and then the other, for the whole stage.
class ChewingBag final : public ConditionalEffectBase {
public:
    static constexpr float CHEWING_BAG_BUBBLE_ATTACK_POWER_RATE = 0.0375f;
    static constexpr float CHEWING_BAG_BUBBLE_PERIOD = 0.2f;

    explicit ChewingBag(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ChewingBag", arguments, 2);
        _chewingBagBubbleDuration = arguments[0];
        _moveSpeedChangeRate = MoveSpeedChangeRate(arguments[1]);
    }
    void Initialize(Stage&, PlayerCharacter&) override { _creatAt = Now(); }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Now();
        if (now < _creatAt)
            return;
        CreateChewingBagAreaEffectObject(stage, owner,
                                         owner.HeroStats().AttackPower.Value() * CHEWING_BAG_BUBBLE_ATTACK_POWER_RATE,
                                         _moveSpeedChangeRate, _chewingBagBubbleDuration, _isLeft);
        _isLeft = !_isLeft;
        _creatAt = now + CHEWING_BAG_BUBBLE_PERIOD;
    }

private:
    float _chewingBagBubbleDuration = 0;
    float _moveSpeedChangeRate = 1;
    float _creatAt = 0;
    bool _isLeft = false;
};

// (hpPercent, duration): once a stage, the first hit that leaves the hero that low gives it a while of more power,
// attack speed and speed, dodging every hit.
class BelowHPInvincibility final : public ConditionalEffectBase {
public:
    explicit BelowHPInvincibility(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::HittedByEnemy}) {
        ExpectConditionalEffectArguments("BelowHPInvincibility", arguments, 2);
        _hpPercent = HitPointShare(arguments[0]);
        _duration = arguments[1];
        _modifiers = {{{&S::AttackPower}, MakeModifier(0.5f, StatModType::PercentAdd)},
                      {{&S::CharacterAttackSpeed, &S::SkillAttackSpeed}, MakeModifier(0.5f, StatModType::PercentAdd)},
                      {{&S::MoveSpeed}, MakeModifier(0.5f, StatModType::PercentAdd)},
                      {{&S::DodgeRate}, MakeModifier(1, StatModType::Flat)}};
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { TakeBuffPicture(_effect, owner); }
    void HittedByEnemy(Stage&, PlayerCharacter& owner, Character*, float) override {
        if (_isApply || owner.CurrentHP() / owner.MaxHP() > _hpPercent)
            return;
        for (const HeroStatModifier& modifier : _modifiers)
            modifier.AddTo(owner);
        _isOn = true;
        ShowBuffPicture(_effect, owner);
        _isApply = true;
        _endAt = Now() + _duration;
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        if (!_isOn)
            return;
        _effect.KeepJustBehind(owner);
        if (Now() < _endAt)
            return;
        TakeOff(owner);
        _effect.PutBack();
        _endAt = std::numeric_limits<float>::max();
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        TakeOff(owner);
        _effect.PutBack();
    }

private:
    void TakeOff(PlayerCharacter& owner) {
        if (!_isOn)
            return;
        for (const HeroStatModifier& modifier : _modifiers)
            modifier.RemoveFrom(owner);
        _isOn = false;
    }

    bool _isApply = false;
    // The bonus is on; `_isApply` stays set once it has been, so that it comes once a stage.
    bool _isOn = false;
    float _endAt = std::numeric_limits<float>::max();
    float _hpPercent = 0;
    float _duration = 0;
    std::vector<HeroStatModifier> _modifiers;
    HeroEffectVisual _effect{"Stages/GradeEffects/ch_SpeedBuff"};
};

}  // namespace

void RegisterAreaAndBuffEffects() {
    RegisterConditionalEffectClass<FullAttackOnKillElite>("FullAttackOnKillElite");
    RegisterConditionalEffectClass<AttackEnemiesNearCharacterOnLevelUp>("AttackEnemiesNearCharacterOnLevelUp");
    RegisterConditionalEffectClass<AmbientSlow>("AmbientSlow");
    RegisterConditionalEffectClass<ChewingBag>("ChewingBag");
    RegisterConditionalEffectClass<BelowHPInvincibility>("BelowHPInvincibility");
}

}  // namespace Vexel
