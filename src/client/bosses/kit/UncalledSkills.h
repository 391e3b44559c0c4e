// Skills that a boss has but that none of its strategies draws. They are kept so that they can be started by name,
// and so that the boss fights of the developer tools still try them.
#pragma once

#include <vector>

namespace Vexel {

struct BossRow;
struct SkillDefinition;

// Both must outlive every stage.
void RegisterUncalledSkill(const BossRow& row, const SkillDefinition& skill);
std::vector<const SkillDefinition*> UncalledSkillsOf(const BossRow& row);

}  // namespace Vexel
