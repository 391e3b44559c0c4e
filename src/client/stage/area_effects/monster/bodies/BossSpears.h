// Boss spears: long thin bodies that hit along their length, once a flight. Ares's spear flies to a point, splits
// into four spinning spears that fan out, wait and fly back; Loki's and the trick warrior's spears dash at their
// target a number of times, turning toward it between dashes; Odin's spear flies out, spins one and a half turns and
// flies back. None ends with its boss.
#pragma once

#include <array>
#include <optional>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Vexel {

struct AresSpearParameters {
    Character* Owner = nullptr;
    Vec2 StartPosition;
    Vec2 TargetPosition;
    Vec2 BackPosition;
    float SplitDistance = 0;
    // Moments of the game clock.
    float TargetArrivedAt = 0;
    float SplitPositionArrivedAt = 0;
    float WaitAt = 0;
    float BackArrivedAt = 0;
    float Damage = 0;
};

class AresSpearAreaEffectObject : public MovingMonsterBody {
public:
    enum class State { None, MoveTargetPosition, Split, MoveWaitingPosition, Wait, MoveStartPosition };

    static constexpr const char* SpearPath = "Stages/Projectiles/Ares_spear";
    static constexpr const char* SplitEffectPath = "Stages/SkillEffects/hit_effect";
    static constexpr int SpearCount = 4;
    static constexpr float SpinSpeed = 1000;

    void AllocateSharedResources();
    void Initialize(const AresSpearParameters& parameters);
    bool IsAlive() const override { return Now() < _use.BackArrivedAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    State CurrentState() const { return _currentState; }

private:
    void HitCheckToSpears(Stage& stage);
    void MoveSpears(float deltaTime, bool face);

    AresSpearParameters _use;
    std::array<Node*, SpearCount> _spears{};
    std::array<float, SpearCount> _spearSpeeds{};
    std::array<Vec2, SpearCount> _spearDirections{};
    State _currentState = State::None;
    State _nextState = State::None;
    bool _isHit = false;
};

struct DashingSpearParameters {
    Character* Target = nullptr;
    Character* Owner = nullptr;
    Vec2 AttackPosition;
    // Given, it replaces the aim at the target for the first dash.
    std::optional<Vec2> TargetDirection;
    float Damage = 0;
    float Speed = 0;
    float MoveDuration = 0;
    float WaitDuration = 0;
    int MoveCount = 1;
};

// Dashes, then waits still and turning toward its target; after the last dash it stops hitting and fades out.
class DashingSpear : public MovingMonsterBody {
public:
    bool IsAlive() const override { return _currentMoveCount < _moveCount; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void InitializeSpear(const DashingSpearParameters& parameters, float hitWidth, bool wobbles);

private:
    Vec2 AimAtTarget() const;
    void SetAlpha(float alpha) const;

    float _hitWidth = 0;
    bool _wobbles = false;
    float _moveDuration = 0;
    float _waitDuration = 0;
    int _moveCount = 0;
    int _currentMoveCount = 0;
    float _movingAt = 0;
    float _waitingAt = 0;
    float _fadeFrom = MonsterBodies::Disarmed;
    bool _canHit = true;
};

class LokiSpearAreaEffectObject : public DashingSpear {
public:
    static constexpr const char* LokiSpearPath = "Stages/AreaEffects/Loki_Spear";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::LokiSpear, LokiSpearPath);
    }
    void Initialize(const DashingSpearParameters& parameters) { InitializeSpear(parameters, 6, false); }
};

class TrickWarriorSpearAreaEffect : public DashingSpear {
public:
    static constexpr const char* TrickWarriorSpearPrefabPath = "Stages/AreaEffects/Trick_spear";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::TrickWarriorSpear, TrickWarriorSpearPrefabPath);
    }
    void Initialize(const DashingSpearParameters& parameters) { InitializeSpear(parameters, 4.5f, true); }
};

struct GungnirParameters {
    Character* Owner = nullptr;
    Vec2 SpawnPosition;
    Vec2 TargetPosition;
    float MoveTargetDuration = 0;
    float SpinDuration = 0;
    float MoveBackDuration = 0;
    float Damage = 0;
};

class OdinGungnirAreaEffectObject : public MovingMonsterBody {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/OdinGungnirAreaEffectObject";

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::OdinGungnir, BodyPath);
    }
    void Initialize(const GungnirParameters& parameters);
    bool IsAlive() const override { return Now() <= _endAt; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    GungnirParameters _use;
    float _spinAt = 0;
    float _backAt = 0;
    float _endAt = 0;
    float _hittedClearAt = 0;
};

AresSpearAreaEffectObject& CreateAresAreaEffectObject(Stage& stage, const AresSpearParameters& parameters);
LokiSpearAreaEffectObject& CreateLokiSpearAreaEffectObject(Stage& stage, const DashingSpearParameters& parameters);
TrickWarriorSpearAreaEffect& CreateTrickWarriorSpearAreaEffectObject(Stage& stage,
                                                                     const DashingSpearParameters& parameters);
OdinGungnirAreaEffectObject& CreateOdinGungnirAreaEffectObject(Stage& stage, const GungnirParameters& parameters);

}  // namespace Vexel
