// Two skills for developers' experiments with attack speed. No skill id names them and the skill set never builds
// them; a developer builds one straight from a row.
#pragma once

#include <cstdint>

#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

// A flat attack-speed bonus while active.
class TestAttackSpeedCooltimeSkill final : public SkillBase {
public:
    explicit TestAttackSpeedCooltimeSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& /*owner*/, Stage& /*stage*/, float /*now*/) override {}
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

private:
    PlayerCharacterStatCalculators& _characterStats;
    StatModifierRef _attackSpeedIncreaser;
};

// Each hit the hero takes adds an attack-speed stack, up to three; a stack falls off every 3 s without hits.
class TEST_IncreaseAttackSpeedOnHittedSkill final : public SkillBase {
public:
    static constexpr int MAX_STACKS = 3;
    static constexpr float REMOVE_EFFECT_PERIOD = 3;

    explicit TEST_IncreaseAttackSpeedOnHittedSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;
    int StackCount() const { return _stackCount; }

private:
    void OnHitted();

    PlayerCharacterStatCalculators& _characterStats;
    StatModifierRef _attackSpeedIncreasers[MAX_STACKS];
    int _stackCount = 0;
    float _lastChangedAt = 0;
    std::int64_t _hittedEventHandlerId = 0;
};

}  // namespace Vexel
