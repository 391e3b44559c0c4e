// Fennric of the mixed-era chapters: his old dash of shell rings, a long dash that throws two black slashes at the
// hero on the way, two short unwarned dashes that each end in a slash bursting into eight, and two elite commanders.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/world_war/WorldWarSkills.h"

namespace Vexel {
namespace {

// The warning shows for the wind-up, as long as both halves of the run; each slash leaves at its half's hit, aimed
// at where the hero is then.
void EraMixFennricDashProjectileAction(BossSkill& skill) {
    static constexpr float DashSpeed = 10, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1_5",
                                    .Radius = 1.5f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    const float firstHalf = skill.Measure("DashRepeat");
    const DashSpan dash =
        skill.Dash({.Speed = DashSpeed, .RunClips = {"DashRepeat", "DashRepeat2"}, .WarnsAtFirstFrame = true});
    const auto slash = [](Cast& cast) {
        Fire(cast, Slash, cast.Center(), cast.AimFromCenter(), cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    };
    skill.After(dash.Start + skill.MeasureHit("DashRepeat"), slash);
    skill.After(dash.Start + firstHalf + skill.MeasureHit("DashRepeat2"), slash);
}

// Each dash aims as its own run starts, so the second follows the hero; the slash leaves along the run's way.
void EraMixFennricDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashCount = 2, DashSpeed = 20, DashDuration = 0.3f;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Slash{.Type = AreaEffectType::EraMixFennricSplitObject,
                                     .Radius = 2,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 30,
                                     .Shards = {.Amount = 8,
                                                .Radius = 1,
                                                .Speed = 14,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 50,
                                                .RemovableBySpinBlade = true}};
    for (int i = 0; static_cast<float>(i) < DashCount; ++i) {
        const DashSpan dash = skill.Dash({.Speed = DashSpeed,
                                          .Duration = DashDuration,
                                          .Ready = "DashBegin2",
                                          .Move = "DashRepeat3",
                                          .Landing = "DashEnd2",
                                          .Warning = DashWarning::None,
                                          .WarnsAtFirstFrame = true});
        skill.After(dash.End, [way = dash.Direction](Cast& cast) {
            Fire(cast, Slash, cast.Center(), *way, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
        });
    }
}

void EraMixFennricSummonAction(BossSkill& skill) {
    CallIn(skill, {.Type = CharacterType::EraMix_EliteCommander,
                   .Amount = 2,
                   .HpWeight = 3168.2f,
                   .AttackPowerWeight = 280,
                   .Strategy = MonsterAIType::MeleeSummonOnDieAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

}  // namespace

extern const BossRow EraMixFennricBoss{
    .Name = "EraMix_Fennric",
    .AIType = MonsterAIType::EraMix_FennricAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"FennricDashCircleSplitObjectAction", FennricDashCircleSplitObjectAction},
               {"EraMixFennricDashProjectileAction", EraMixFennricDashProjectileAction},
               {"EraMixFennricDashSplitObjectAction", EraMixFennricDashSplitObjectAction},
               {"EraMixFennricSummonAction", EraMixFennricSummonAction}}};

// The hard Fennric of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonFennricHardBoss{
    .Name = "Dungeon_Boss_FennricHard",
    .AIType = MonsterAIType::Dungeon_Boss_FennricHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {EraMixFennricBoss.Skills[0], EraMixFennricBoss.Skills[1], EraMixFennricBoss.Skills[2]}};

}  // namespace Vexel
