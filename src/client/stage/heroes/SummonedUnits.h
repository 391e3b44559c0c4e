// Allies that a hero's skills place on the arena: a flame turret that burns what is in front of it and may explode,
// and laser drones that circle the hero and beam the toughest enemy near. They cannot be hit; every hit they deal is
// in their hero's name.
#pragma once

#include <optional>
#include <vector>

#include "base/Enum.h"
#include "base/Handle.h"
#include "base/Vec2.h"
#include "client/stage/characters/AllianceType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Rig;
class RigBone;
struct RigClip;
}  // namespace Engine

namespace Vexel {

using namespace Engine;

class Character;
class PlayerCharacter;
class Stage;

VEXEL_ENUM(SummonedUnitType, LaserDrone = 0, FlameTurret);

class SummonedUnitBase : public Component {
public:
    virtual bool IsAlive() const = 0;
    virtual Vexel::SummonedUnitType UnitType() const = 0;
    virtual void UpdateLogic(Stage& stage, float now) = 0;
    // Kinds hand themselves back to their pool after calling this.
    virtual void Destroy();

    AllianceType Alliance() const;

protected:
    void InitializeBase(AllianceType allianceType);

private:
    std::optional<AllianceType> _allianceType;
};

struct FlameTurretSetup {
    Vec2 Position;
    float DamageCoefficientPerSecond = 1;
    float Duration = 5;
    float AttackDistance = 4;
    float ExplosionDamageCoefficient = 0;
    float ExplosionRadius = 0;
    bool WithExplosion = false;
    float ExplosionStunDuration = 0;
};

class FlameTurret final : public SummonedUnitBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/SummonedUnits/FlameTurret.prefab";
    static constexpr float ATTACK_ANGLE = 75;
    static constexpr float ATTACK_TICK_PERIOD = 0.25f;
    // The flame turns at most this fast, in degrees a second.
    static constexpr float FlameTurnSpeed = 500;
    // The flame's art reaches this far at scale 1, so it is scaled by these to reach its cone or its blast.
    static constexpr float FlameScalePerDistance = 0.27f;
    static constexpr float BoomScalePerRadius = 0.55f;

    enum class State { Begin = 0, Attack, End, Explode };

    static FlameTurret& Create(PlayerCharacter& owner, const FlameTurretSetup& setup);

    bool IsAlive() const override { return _isAlive; }
    Vexel::SummonedUnitType UnitType() const override { return SummonedUnitType::FlameTurret; }
    void UpdateLogic(Stage& stage, float now) override;
    void Destroy() override;
    State CurrentState() const { return _state; }
    // Its child "_flameEffect", hidden until the turret first aims at something.
    Rig* FlameEffect() const { return _flameEffect.Get(); }

private:
    void FindTarget(Stage& stage);
    void Attack(Stage& stage, float now);
    void AimFlame();
    void Explode(Stage& stage, float now);

    Handle<PlayerCharacter> _owner;
    Handle<Rig> _body;
    Handle<Rig> _flameEffect;
    FlameTurretSetup _setup;
    State _state = State::Begin;
    bool _isAlive = false;
    Handle<Character> _target;
    float _attackStartAt = 0, _attackEndAt = 0, _attackTickAt = 0, _explodeAt = 0, _disappearAt = 0;
};

struct LaserDroneSetup {
    float DamageCoefficientPerSecond = 1;
    float BossEliteBonusDamageCoefficient = 0;
    float AdditionalDamageRate = 0;
    float AttackPeriod = 3;
    float AttackDuration = 1.5f;
    float AttackDistance = 6;
    float SlowRateForNotBoss = 0;
    float SlowRateForBoss = 0;
};

class LaserDrone final : public SummonedUnitBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/SummonedUnits/LaserDrone.prefab";
    static constexpr float ATTACK_TICK_PERIOD = 0.25f;
    static constexpr float ATTACK_WIDTH = 0.5f;

    enum class State { Ready = 0, Attack };

    static LaserDrone& Create(PlayerCharacter& owner, const LaserDroneSetup& setup);

    bool IsAlive() const override { return true; }
    Vexel::SummonedUnitType UnitType() const override { return SummonedUnitType::LaserDrone; }
    void UpdateLogic(Stage& stage, float now) override;
    void Destroy() override;
    // Spreads the drones of one hero evenly round it.
    void SetOrder(int order, int total);
    Character* Target() const { return _target.Get(); }
    State CurrentState() const { return _state; }

private:
    void FindTarget(Stage& stage);
    void Attack(Stage& stage, float now);

    Handle<PlayerCharacter> _owner;
    Handle<Rig> _body;
    LaserDroneSetup _setup;
    State _state = State::Ready;
    Handle<Character> _target;
    float _attackStartAt = 0, _attackEndAt = 0, _attackTickAt = 0;
    float _radianOffset = 0;
};

}  // namespace Vexel
