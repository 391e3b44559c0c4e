// Bodies of fixed looks from the desert and the ice age: the snake druid's bouncing snake, the ice insect's bouncing
// poison ball and the puddle it leaves (also dropped from above on its own), the sphinx's strip that sweeps straight
// down the arena, and the ice golem's shock wave that runs along the ground. Each hits a hero at most once a pass.
#pragma once

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct SnakeParameters {
    Character* Owner = nullptr;
    AllianceType Alliance = AllianceType::Monsters;
    float ObjectRadius = 0;
    Vec2 MovingDirection{1, 0};
    float MovingSpeed = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float LifeTime = 0;
    Rect MoveRect;
};

// Leaves its owner's centre and bounces like the plain body, facing its way; gone on its first hit.
class EgyptSnakeDruidSnakeReflectionAreaEffect : public MovingMonsterBody {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/SnakeAreaEffect";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::EgyptSnakeDruidSnakeReflectionObject, BodyPath);
    }
    void Initialize(const SnakeParameters& parameters);
    bool IsAlive() const override { return !_isHitted && !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    bool _isHitted = false;
};

struct IcePoisonBallParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 MovingDirection{1, 0};
    float Damage = 0;
    float MoveSpeed = 0;
    float AreaEffectLifeTime = 0;
    float AreaEffectDamage = 0;
    Rect MoveRect;
};

// Bounces for 5 s and leaves one puddle where it hits or where its time runs out.
class IceThreeLeapsBugReflectionAreaEffect : public MovingMonsterBody {
public:
    static constexpr float ObjectRadius = 0.5f;
    static constexpr float KnockBackPower = 0;
    static constexpr float LifeTime = 5;
    static constexpr float AreaEffectRadius = 2.5f;
    static constexpr const char* PrefabPath = "Stages/AreaEffects/PoisonEffects/PoisonBall";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::IceThreeLeapsBugReflectionObject, PrefabPath);
    }
    void Initialize(const IcePoisonBallParameters& parameters);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    void LeavePuddle(Stage& stage);

    float _areaEffectLifeTime = 0;
    float _areaEffectDamage = 0;
    bool _isAlive = false;
};

struct IcePoisonPuddleParameters {
    Character* Owner = nullptr;
    // The side of a puddle left once its maker has gone, and what made it.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    Vec2 Position;
    // From the landing on.
    float LifeTime = 0;
    // The fall of the ball, harmless.
    float DropTime = 0;
    float Damage = 0;
    float Radius = 0;
};

// A ball falls onto the spot and splashes; the puddle then hurts everyone whose feet are in it once a quarter
// second, and fades out over its last 0.3 s.
class IceThreeLeapsBugPoisonAreaEffect : public MovingMonsterBody {
public:
    static constexpr const char* BallPath = "Stages/AreaEffects/PoisonEffects/PoisonBall";
    static constexpr const char* AppearingPath = "Stages/AreaEffects/PoisonEffects/PoisonAreaEffectAppearing";
    static constexpr const char* RepeatingPath = "Stages/AreaEffects/PoisonEffects/PoisonAreaEffectRepeating";
    static constexpr float TickDamagePeriod = 0.25f;
    static constexpr float FadeInDuration = 0.5f;
    static constexpr float FadeOutSequenceDuration = 0.3f;
    static constexpr float RadiusToScale = 0.4f;
    static constexpr float DropHeight = 30;

    void AllocateSharedResources();
    void Initialize(const IcePoisonPuddleParameters& parameters);
    bool IsAlive() const override { return Now() <= _lifeEndTimeAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void ArrivedPoison(float now);
    void PlayRepeating();
    void UpdateSortingOrder() const;
    void UpdateAttacked(Stage& stage);
    void SetPuddleAlpha(float alpha) const;

    MonsterBodies::AnimatedPart _appearing;
    MonsterBodies::AnimatedPart _repeating;
    float _dropTime = 0;
    float _arrivedTimeAt = 0;
    float _lifeEndTimeAt = 0;
    float _fadeInFrom = MonsterBodies::Disarmed;
    float _fadeOutFrom = MonsterBodies::Disarmed;
    bool _isArrived = false;
};

struct SphinxStripParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    float LifeTime = 0;
    float MoveSpeed = 0;
    float Radius = 0;
    float Damage = 0;
};

// A circle sliding straight down the arena.
class EgyptSphinxVerticalAreaEffect : public MovingMonsterBody {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/SphinxVerticalAttackArea";

    void AllocateSharedResources();
    void Initialize(const SphinxStripParameters& parameters);
    bool IsAlive() const override { return !IsPastLifeTime(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;
};

struct ShockWaveParameters {
    Character* Owner = nullptr;
    Vec2 Position;
    Vec2 Direction{0, -1};
    float Damage = 0;
    float MoveSpeed = 0;
    float Distance = 0;
};

// The ice rises where the golem struck while its 8 x 2.5 hit runs along the ground for the distance.
class IceGolemShockWaveAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/IceAge_BossGiantIceGolem_eff1";
    static constexpr const char* AttackAnimation = "attackA_eff2";
    static constexpr Vec2 TargetAreaSize{8, 2.5f};

    void AllocateSharedResources();
    void Initialize(const ShockWaveParameters& parameters);
    bool IsAlive() const override { return _distance > _movingDistance; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    Vec2 TargetAreaPosition() const { return _nextTargetAreaPosition; }
    float TargetAreaAngle() const { return _angle; }

private:
    Engine::Rig* _left = nullptr;
    Engine::Rig* _right = nullptr;
    Vec2 _direction;
    float _distance = 0;
    float _movingDistance = 0;
    float _angle = 0;
    Vec2 _nextTargetAreaPosition;
};

EgyptSnakeDruidSnakeReflectionAreaEffect& CreateEgyptSnakeDruidSnakeReflectionAreaEffectObject(
    Stage& stage, const SnakeParameters& parameters);
IceThreeLeapsBugReflectionAreaEffect& CreateIceThreeLeapsBugReflectionAreaEffectObject(
    Stage& stage, const IcePoisonBallParameters& parameters);
IceThreeLeapsBugPoisonAreaEffect& CreateIceThreeLeapsBugPoisonAreaEffect(Stage& stage,
                                                                         const IcePoisonPuddleParameters& parameters);
EgyptSphinxVerticalAreaEffect& CreateEgyptSphinxVerticalAreaEffect(Stage& stage,
                                                                   const SphinxStripParameters& parameters);
IceGolemShockWaveAreaEffectObject& CreateIceGolemShockWaveAreaEffect(Stage& stage,
                                                                     const ShockWaveParameters& parameters);

}  // namespace Vexel
