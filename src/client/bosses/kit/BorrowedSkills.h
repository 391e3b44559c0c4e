// Some bosses fight with skills of another boss's row, most of them a later self with skills of its mixed-era or
// older self. They find them by name in that row as they run, so that the order in which the rows are made does not
// matter.
#pragma once

#include <string_view>

#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

void RunBorrowedSkill(BossSkill& skill, const BossRow& lender, std::string_view name);

}  // namespace Vexel
