/*
 * Runs the script of the first skill of that name in the lender's row on the caller's skill, or
 * throws if none.
 */
#include "client/bosses/kit/BorrowedSkills.h"

#include <string>

#include "base/Errors.h"

namespace Vexel {

void RunBorrowedSkill(BossSkill& skill, const BossRow& lender, std::string_view name) {
    for (const SkillDefinition& borrowed : lender.Skills)
        if (borrowed.Name == name)
            return borrowed.Script(skill);
    throw LogicErrorException(lender.Name + " has no skill " + std::string(name) + ".");
}

}  // namespace Vexel
