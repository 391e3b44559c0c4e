// Fires drills at random enemies near the hero, spread over the active phase; drills still due when the phase ends are
// fired at once.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class PlasmaDrillSkill final : public TimedSpawnSkill {
public:
    // Only the first drills of a phase make a sound.
    static constexpr int SOUNDED_DRILLS = 3;

    explicit PlasmaDrillSkill(const SkillInputs& inputs);

    void FirePlasmaDrill(PlayerCharacter& owner, Stage& stage);

protected:
    int SpawnCount() const override { return _dartCount; }
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override;

private:
    Vec2 AimAtRandomEnemy(PlayerCharacter& owner, Stage& stage) const;

    float _attackPowerRate;
    float _moveSpeed;
    int _dartCount;
    float _lifeTime;
    float _targetSearchRadius;
};

}  // namespace Vexel
