// Direraz's burning waves and the burning ground they may leave. The wave is a fan of fire riding on the hero that
// strikes once at its clip's hit frame, a sector in front and a small circle around the hero, and sets what it hit on
// fire. The transcendent wave is a band of fire that travels the skill's range, striking each enemy it sweeps again
// once 0.22 s have passed, burning and stunning them, and dropping burning ground along its path. The burning ground
// hurts whoever stands in it four times a second.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/area_effects/hero/TickingZone.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class PlayerCharacter;
class SpriteAnimationHandler;

struct IgnitionBurn {
    float Damage = 0;
    float Duration = 0;
    // 0 or less: a plain burn; 1 or more: a burn that spreads to this many and one more when its bearer dies.
    int SpreadAmount = 0;
};

struct IgnitionWaveFire {
    Vec2 FiringDirection;
    float Damage = 0;
    float AttackDistance = 0;
    float AttackAngle = 0;
    float KnockbackPower = 0;
    IgnitionBurn Burn;
    std::string HitSoundPrefabPath;
};

class IgnitionWaveAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr float OFFSET_DISTANCE = 1;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(Stage& stage, PlayerCharacter& owner, const IgnitionWaveFire& fire);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& /*stage*/, float /*deltaTime*/) override {}
    void PuttingBackToPool() override;
    // The hit-frame handler of both fans.
    void Hit();

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

    const SpriteAnimationHandler& NarrowAnimation() const { return *_noraml60degreeAnimation; }

private:
    void ApplyAlpha(const Stage& stage);

    Vec2 _firingDirection;
    Handle<Character> _owner;
    Stage* _stage = nullptr;
    bool _isAlive = false;
    IgnitionWaveFire _use;
    SpriteAnimationHandler* _noraml60degreeAnimation = nullptr;
    SpriteAnimationHandler* _noraml90degreeAnimation = nullptr;
    SpriteAnimationHandler* _selectedAniamtion = nullptr;
    std::array<float, 2> _artAlphas{1, 1};
    float _plainAlphaFactor = 1;
    CombatSystem::CharacterSet _hittedCharacters;
    bool _isFired = false;
};

struct IgnitionWaveTranscendFire {
    Vec2 FiringDirection;
    float MoveSpeed = 0;
    float AttackWidth = 0;
    float AttackRange = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    IgnitionBurn Burn;
    float StunDuration = 0;
    std::string HitSoundPrefabPath;
};

class IgnitionWaveTranscendAreaEffectObject final : public SmartAreaEffectObjectBase {
public:
    static constexpr float HITTED_AT_CHECK_PERIOD = 0.03f;
    static constexpr float HIT_AGAIN_AFTER = 0.22f;
    static constexpr float ATTACK_DEPTH = 3.5f;
    static constexpr float FLAME_FIELD_PERIOD = 0.4f;
    static constexpr float FLAME_FIELD_RADIUS = 3;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const IgnitionWaveTranscendFire& fire);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    bool IsDisappearing() const { return _isDisappearing; }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    SquareTargetArea CurrentTargetArea() const;
    void Disappear();

    bool _isAlive = false;
    Handle<Character> _owner;
    Vec2 _moveVector;
    Vec2 _firingDirection;
    float _leftAliveDistance = 0;
    Vec2 _attackSize;
    IgnitionWaveTranscendFire _use;
    SpriteAnimationHandler* _repeatAnimation = nullptr;
    SpriteAnimationHandler* _endAnimation = nullptr;
    bool _isDisappearing = false;
    std::unordered_map<Character*, float> _hittedAtByCharacter;
    float _hittedAtCheckTimeSlice = HITTED_AT_CHECK_PERIOD;
    std::vector<Character*> _removeCandidates;
    std::vector<Character*> _hitTargetsOnThisFrame;
};

class FlameFieldAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr float TICK_PERIOD = 0.25f;
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/Meteor/prefab_MeterorAreaEffectGroundObject";
    static constexpr float FADE_DURATION = 0.5f;

    void AllocateSharedResources();
    void Initialize(Character& owner, Vec2 position, float duration, float radius, float damagePerSecond);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void Attack(Stage& stage, Character& owner);

    SpriteAnimationHandler* _body = nullptr;
    std::vector<Character*> _targets;
    bool _isAlive = false;
    Handle<Character> _owner;
    float _createdAt = 0;
    float _endAt = 0;
    float _radius = 0;
    float _damagePerSecond = 0;
    ZoneTicker _ticks;
};

IgnitionWaveAreaEffectObject& CreateIgnitionWaveAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                 const IgnitionWaveFire& fire);
IgnitionWaveTranscendAreaEffectObject& CreateIgnitionWaveTranscendAreaEffectObject(
    Stage& stage, PlayerCharacter& owner, const IgnitionWaveTranscendFire& fire);
FlameFieldAreaEffectObject& CreateFlameFieldAreaEffectObject(Stage& stage, Character& owner, Vec2 position,
                                                             float duration, float radius, float damagePerSecond);

}  // namespace Vexel
