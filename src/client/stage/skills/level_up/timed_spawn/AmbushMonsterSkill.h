// Makes creatures spring up under random enemies near the hero, spread evenly over the active phase; with nobody near,
// under a breakable item or at a random point of the search circle. What the phase has not made by its end is dropped.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class AmbushMonsterSkill final : public TimedSpawnSkill {
public:
    explicit AmbushMonsterSkill(const SkillInputs& inputs);

protected:
    int SpawnCount() const override { return _ambushMonsterObjectTotalAmount; }
    void BeginPhase(PlayerCharacter& owner, Stage& stage) override;
    void Spawn(PlayerCharacter& owner, Stage& stage, int index) override;

private:
    Vec2 HitPoint(PlayerCharacter& owner, Stage& stage);

    float _attackPowerRate;
    int _ambushMonsterObjectTotalAmount;
    float _areaEffectRadius;
    float _targetSearchRadius;
    float _playerAttackRangeDistanceRatio = 1;
    std::vector<Character*> _candidates;
};

}  // namespace Vexel
