// The table from a skill's id to the class that plays it; each family of skills adds its own rows.
#pragma once

#include <map>
#include <memory>

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

using SkillBuilder = std::unique_ptr<SkillBase> (*)(const SkillInputs& inputs);
struct SkillBuilders {
    std::map<Shared::SkillId, SkillBuilder> Builders;
};

void AddStatSkills(SkillBuilders& builders);
void AddBasicAttackSkills(SkillBuilders& builders);
// The level-up skills that spread objects over their active time, place fields and turrets, or shield the hero.
void AddLevelUpSkills(SkillBuilders& builders);
void AddThrownAttackSkills(SkillBuilders& builders);
void AddStickySlimeSkill(SkillBuilders& builders);
void AddSpaceCoinSkill(SkillBuilders& builders);
void AddBloodRipperSkill(SkillBuilders& builders);
void AddDeathTouchSkill(SkillBuilders& builders);

template <class T>
std::unique_ptr<SkillBase> Build(const SkillInputs& inputs) {
    return std::make_unique<T>(inputs);
}

}  // namespace Vexel
