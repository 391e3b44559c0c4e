// One-place strikes of monsters and bosses: a blinking circle marks the spot, a body shows up, and at a set moment
// every hero inside a circle is hit. Each strike turns its caller's durations into moments of the game clock and
// fires each moment once; a moment that has fired is disarmed.
#pragma once

#include <limits>
#include <string>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

class SpriteAnimationHandler;

namespace MonsterBodies {

// Shows the blinking warning circle, which goes by itself when its time is up.
void ShowWarningCircle(Stage& stage, Vec2 position, float radius, float duration);

}  // namespace MonsterBodies

struct DelayStrikeParameters {
    Character* Owner = nullptr;
    float Delay = 0;
    float Damage = 0;
    float LifeTime = 0;
    float AttackRadius = 0;
    Vec2 Position;
    std::string BodyPrefabPath;
};

// Shows its body after its delay and hurts whoever stands in it: from the very first frame, as the ground already
// burns under its warning, then once every 0.25 s after the delay.
class DelayAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr float TickDamagePeriod = 0.25f;
    static constexpr float FadeOutSequenceDuration = 0.5f;
    static constexpr float FadeInSequenceDuration = 0.5f;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::DelayAreaEffectObject);
    }
    void Initialize(const DelayStrikeParameters& parameters);
    bool IsAlive() const override { return Now() < _dieAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    float _shownAt = 0;
    float _fadeInFrom = MonsterBodies::Disarmed;
    float _fadeOutAt = 0;
    float _fadeOutFrom = MonsterBodies::Disarmed;
    float _dieAt = 0;
};

struct ExplosionParameters {
    Character* Owner = nullptr;
    // The side of an explosion with no owner, such as one a fallen boss's fireball still leaves, and what made it.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    float Delay = 0;
    float IndicatorDuration = 0;
    float Damage = 0;
    float AttackRadius = 0;
    Vec2 Position;
    std::string ExplosionParticlePath;
    float ExplosionParticleScale = 1;
};

// Warns after its delay and explodes as the warning ends, once.
class ExplosionAreaEffect : public MovingMonsterBody {
public:
    void AllocateSharedResources() { MovingMonsterBody::AllocateSharedResources(AreaEffectType::ExplosionAreaEffect); }
    void Initialize(const ExplosionParameters& parameters);
    bool IsAlive() const override { return !_isExplosion; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    ExplosionParameters _use;
    float _indicatorAt = 0;
    float _explosionAt = 0;
    bool _isExplosion = false;
};

struct FirePillarParameters {
    Character* Owner = nullptr;
    Vec2 Position;
    float Delay = 0;
    float IndicatorDuration = 0;
    float Radius = 0;
    float Damage = 0;
    float BurnDamage = 0;
    float BurnDuration = 0;
};

// Warns after its delay; as the warning ends the pillar rises and hits and burns everyone who comes in, once each.
class FirePillarAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/fire_attack";

    void AllocateSharedResources();
    void Initialize(const FirePillarParameters& parameters);
    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    SpriteAnimationHandler* _bodyAnimationHandler = nullptr;
    FirePillarParameters _use;
    float _indicatorAt = 0;
    float _hitAt = 0;
    bool _isAnimationPlay = false;
    CombatSystem::CharacterSet _newlyHitted;
};

DelayAreaEffectObject& CreateDelayAreaEffectObject(Stage& stage, const DelayStrikeParameters& parameters);
ExplosionAreaEffect& CreateExplosionAreaEffect(Stage& stage, const ExplosionParameters& parameters);
FirePillarAreaEffectObject& CreateFirePillarAreaEffectObject(Stage& stage, const FirePillarParameters& parameters);

}  // namespace Vexel
