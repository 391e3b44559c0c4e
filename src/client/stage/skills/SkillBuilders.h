// The table from a skill's id to the class that plays it; each family of skills adds its own rows.
#pragma once

#include <map>
#include <memory>

#include "client/stage/skills/SkillBase.h"

namespace Vexel {

using SkillBuilder = std::unique_ptr<SkillBase> (*)(const SkillInputs& inputs);
using SkillBuilders = std::map<Shared::SkillId, SkillBuilder>;

void AddStatSkills(SkillBuilders& builders);
void AddBasicAttackSkills(SkillBuilders& builders);

template <class T>
std::unique_ptr<SkillBase> Build(const SkillInputs& inputs) {
    return std::make_unique<T>(inputs);
}

}  // namespace Vexel
