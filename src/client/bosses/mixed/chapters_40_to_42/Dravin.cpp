// Dravin of the mixed-era chapters: a short charge with no warning that ends in one great slash bursting into eight,
// the blades of his world-war self, and mammoth riders called in about the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/world_war/WorldWarSkills.h"

namespace Vexel {
namespace {

// The slash aims anew from where the charge ends, so a hero who stepped aside is still aimed at.
void EraMixDravinDashSlashAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.3f;
    static constexpr float DashSpeed = 20;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Slash{.Type = AreaEffectType::DravinSplitObject,
                                     .Radius = 2,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 20,
                                     .Shards = {.Amount = 8,
                                                .Radius = 1,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 50,
                                                .RemovableBySpinBlade = true}};
    const DashSpan dash = skill.Dash(
        {.Speed = DashSpeed, .Duration = DashDuration, .Warning = DashWarning::None, .TurnsAtWindUp = false});
    skill.After(dash.End, [](Cast& cast) {
        Fire(cast, Slash, cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
             cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

void EraMixDravinSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "PrepareSingleExecutionBegin",
                             .Repeat = "PrepareSingleExecutionRepeat",
                             .End = "SingleExecutionEnd"},
                   .Type = CharacterType::EraMix_MammothRider,
                   .Amount = 5,
                   .HpWeight = 1719.88f,
                   .AttackPowerWeight = 280,
                   .Strategy = MonsterAIType::MeleeAttackAI});
}

}  // namespace

extern const BossRow EraMixDravinBoss{.Name = "EraMix_Dravin",
                                      .AIType = MonsterAIType::EraMix_DravinAI,
                                      .Family = BossFamily::StaticList,
                                      .Skills = {{"EraMixDravinDashSlashAction", EraMixDravinDashSlashAction},
                                                 {"DravinSpinAreaEffectAction", DravinSpinAreaEffectAction},
                                                 {"EraMixDravinSummonAction", EraMixDravinSummonAction}}};

}  // namespace Vexel
