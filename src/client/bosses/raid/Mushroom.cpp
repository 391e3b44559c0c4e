// The spaceship mushroom fights as the gold pig does, with an arrow along its dash lane and a blinking warning where
// it smashes.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/raid/DashAndSmash.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr DashAndSmashWarnings Warnings{.DashArrow = true, .BlinkingSmash = true};

void MushroomDashAction(BossSkill& skill) {
    DashOnShownLine(skill, Warnings, 25);
}

void MushroomAreaAction(BossSkill& skill) {
    SmashBeside(skill, Warnings, 8, 0.5f, skill.Owner().CollisionAttackPower());
}

}  // namespace

extern const BossRow MushroomBoss{
    .Name = "SpaceShipMushroom",
    .AIType = MonsterAIType::SpaceShipMushroomAI,
    .SkillCoolTime = 4,
    .Skills = {{"DashSkill", MushroomDashAction}, {"AreaAttackSkill", MushroomAreaAction}},
    .Picker = BossPicker::RandomThenAlternating};

}  // namespace Vexel
