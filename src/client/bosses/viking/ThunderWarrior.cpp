// The thunder warrior: a charge that sheds lightning to both sides, and a hammer thrown 20 units out that calls
// lightning down along its way and comes back to his hand.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void ThunderWarriorThrowLightningHammerAction(BossSkill& skill) {
    ThrowLightningHammer(skill, {});
}

}  // namespace

void ThunderWarriorDashProjectileAttackAction(BossSkill& skill) {
    SideProjectileDash(skill,
                       {.Body = "Stages/Projectiles/LightningRadius0_4",
                        .Radius = 0.4f,
                        .Speed = 10,
                        .Acceleration = 1,
                        .KnockBack = 0.1f,
                        .RemovableBySpinBlade = false},
                       skill.Owner().RangeAttackPower());
    skill.Play("DashEnd");
}

extern const BossRow ThunderWarriorBoss{.Name = "ThunderWarrior",
                                        .AIType = MonsterAIType::VikingThunderWarriorAI,
                                        .Skills = {{"DashProjectileSkill", ThunderWarriorDashProjectileAttackAction},
                                                   {"ThrowLightningHammer", ThunderWarriorThrowLightningHammerAction}}};

// The thunder warrior of the dungeon; with two skills he may use one twice running.
extern const BossRow DungeonThunderWarriorBoss{
    .Name = "Dungeon_Boss_ThunderWarrior",
    .AIType = MonsterAIType::Dungeon_Boss_ThunderWarriorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"DoThunderWarriorDashProjectileAttackAction", ThunderWarriorDashProjectileAttackAction},
               {"DoThunderWarriorThrowLightningHammer", ThunderWarriorThrowLightningHammerAction}}};

}  // namespace Vexel
