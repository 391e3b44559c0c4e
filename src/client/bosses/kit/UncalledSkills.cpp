/*
 * Keeps one process-wide list of boss and skill pairs, compared by address. Registering a pair
 * twice leaves one entry, and the lookup filters the list for one boss in order of registration.
 */
#include "client/bosses/kit/UncalledSkills.h"

#include <algorithm>
#include <utility>

namespace Vexel {
namespace {

std::vector<std::pair<const BossRow*, const SkillDefinition*>>& Uncalled() {
    // Built on first use, so a registration made during static initialisation finds the list
    // ready.
    static std::vector<std::pair<const BossRow*, const SkillDefinition*>> skills;
    return skills;
}

}  // namespace

void RegisterUncalledSkill(const BossRow& row, const SkillDefinition& skill) {
    const std::pair<const BossRow*, const SkillDefinition*> entry{&row, &skill};
    if (std::ranges::find(Uncalled(), entry) == Uncalled().end())
        Uncalled().push_back(entry);
}

std::vector<const SkillDefinition*> UncalledSkillsOf(const BossRow& row) {
    std::vector<const SkillDefinition*> skills;
    for (const auto& [owner, skill] : Uncalled())
        if (owner == &row)
            skills.push_back(skill);
    return skills;
}

}  // namespace Vexel
