// Tosses energy orbs up from the hero, spread over the active phase, that fall back in arcs and hit what they touch.
// At the transcendent level it throws one turning blade a phase instead, and every blade that comes home shortens the
// next cool time.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class EnergyOrbSkill final : public TimedSpawnSkill {
public:
    static constexpr float TRANSCENDENT_OBJECT_RETRIEVE_COOLDOWN_DECREASE_AMOUNT = 6;
    static constexpr float TRANSCENDENT_OBJECT_ACCELERATION = 17;
    static constexpr float TRANSCENDENT_OBJECT_ENEMY_DETECTION_RATIO = 1.5f;
    static constexpr float NORMAL_OBJECT_Y_ACCELERATION = -15.8f;
    static constexpr float NORMAL_OBJECT_Y_INITIAL_VELOCITY = 16;
    static constexpr float NORMAL_OBJECT_X_INITIAL_VELOCITY_RANGE = 2.9f;

    explicit EnergyOrbSkill(const SkillInputs& inputs);

    float Cooltime() const override;
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    float DecreasedCoolTime() const { return _transcendentObjectDecreasedCoolTime; }

protected:
    int SpawnCount() const override { return IsTranscendent() ? 0 : _normalObjectFireCount; }
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override;

private:
    Vec2 AimBlade(PlayerCharacter& owner, Stage& stage) const;

    float _attackPowerRate;
    float _lifeTime;
    float _knockBackPower;
    int _normalObjectFireCount;
    float _transcendentObjectInitialSpeed;
    int _normalObjectHitChance;
    float _radius;
    float _transcendentObjectDecreasedCoolTime = 0;
};

}  // namespace Vexel
