// Places one tornado a phase on the healthiest enemy near the hero; it lives out its own time.
#pragma once

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class TornadoSkill final : public SkillBase {
public:
    static constexpr float FINDING_RADIUS = 10;

    explicit TornadoSkill(const SkillInputs& inputs);

    float Duration() const override;
    float Cooltime() const override;
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float /*now*/) override {}

private:
    Vec2 Target(PlayerCharacter& owner, Stage& stage);

    PlayerCharacterStatCalculators& _characterStats;
    float _attackPowerRate;
    float _attackRadius;
    float _attackDuration;
    float _attackPeriod;
    float _transcendentAttackPowerRate;
    std::vector<Character*> _enemies;
};

}  // namespace Vexel
