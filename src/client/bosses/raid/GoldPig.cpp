// The raid's gold pig: a dash along a lane it shows first, and a smash beside it under a steady warning, strictly
// one after the other.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/raid/DashAndSmash.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr DashAndSmashWarnings Warnings{.DashArrow = false, .BlinkingSmash = false};

void GoldPigDashAction(BossSkill& skill) {
    DashOnShownLine(skill, Warnings, 25);
}

void GoldPigAreaAction(BossSkill& skill) {
    SmashBeside(skill, Warnings, 8, 0.5f, skill.Owner().CollisionAttackPower());
}

}  // namespace

extern const BossRow GoldPigBoss{.Name = "GoldPig",
                                 .AIType = MonsterAIType::RaidGoldPigAI,
                                 .SkillCoolTime = 4,
                                 .Skills = {{"DashSkill", GoldPigDashAction}, {"AreaAttackSkill", GoldPigAreaAction}},
                                 .Picker = BossPicker::RandomThenAlternating};

}  // namespace Vexel
