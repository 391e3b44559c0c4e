// Sends pairs of whales across the hero from two sides, spread over the active phase: one from the upper right swimming
// left, one from the lower left swimming right. The transcendent whales leave blue fire behind them.
#pragma once

#include "client/stage/skills/level_up/timed_spawn/TimedSpawnSkill.h"

namespace Vexel {

class LandWhaleSkill final : public TimedSpawnSkill {
public:
    static constexpr float WhaleKnockbackPower = 0.1f;
    static constexpr float FireAttackPowerRate = -0.5f;
    static constexpr float FireRadius = 1.5f;
    static constexpr float FireLifeTime = 2;
    // 40 degrees above the right-hand horizontal.
    static constexpr Vec2 CREATE_DIRECTION{0.766f, 0.6428f};

    explicit LandWhaleSkill(const SkillInputs& inputs);

    void CreateWhale(PlayerCharacter& owner, Stage& stage);

protected:
    int SpawnCount() const override { return _whaleAmount; }
    void Spawn(PlayerCharacter& owner, Stage& stage, int /*index*/) override;

private:
    float _attackPowerRate;
    float _whaleRadius;
    int _whaleAmount;
    float _whaleCreateDistance;
    float _whaleDuration;
    float _whaleMoveSpeed;
};

}  // namespace Vexel
