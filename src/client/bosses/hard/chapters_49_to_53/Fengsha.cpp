// The hard Fengsha: two strikes round himself that ring him with sixteen slashes, a ring of six slow slashes that
// burst into eight, three charges that throw slashes to both sides, and two charges each ended by a swing that sends
// a great slash on that bursts.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

void EraHard_Boss_FengshaAreaEffectProjectileAction(BossSkill& skill) {
    StrikeAndRing(
        skill, {.Ready = "attack_ready", .ReadyTime = 0.8f, .Attack = "attack2", .Volleys = 2, .AreaAttackRadius = 7});
}

void EraHard_Boss_FengshaCrossSplitObjectAction(BossSkill& skill) {
    skill.Play("attack_ready");
    skill.After(skill.Play("attack2").Hit(), [](Cast& cast) { FireCrossOfGreatSlashes(cast); });
}

// Each charge is shown by a bar that grows through the wind-up; a pair of slashes leaves his centre every 0.2 s of
// it, its end included, but none while the charge has no way yet, the hero standing on his feet.
void EraHard_Boss_FengshaDashFireProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    for (int dash = 0; dash < DashCount; ++dash)
        skill.Dash({.Speed = 30,
                    .Duration = 1,
                    .Ready = "attack_ready",
                    .Move = "dash",
                    .Landing = "attack",
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = 0.2f,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 direction) {
                        if (direction.SqrMagnitude() < 1e-10f)
                            return;
                        for (const Vec2 side : Sides(direction))
                            Fire(cast, Slash, cast.Center(), side, cast.RangeAttack());
                    }});
}

// The great slash goes on the way of the charge just made, at the swing's hit, wherever the hero has gone.
void EraHard_Boss_FengshaDashSlashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr Splitting Slash{.Radius = 2.5f,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 20,
                                     .Shards = {.Amount = 8,
                                                .Radius = 1,
                                                .Speed = 20,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = false,
                                                .Body = "Stages/Projectiles/BlackSlash_Radius1"},
                                     .Body = "Stages/Projectiles/BlackSlash_Radius2_5"};
    for (int dash = 0; dash < DashCount; ++dash) {
        const DashSpan run = skill.Dash({.Speed = 22,
                                         .Duration = 0.8f,
                                         .Ready = "attack_ready",
                                         .Move = "dash",
                                         .Landing = "attack",
                                         .Warning = DashWarning::None,
                                         .WarnsAtFirstFrame = true});
        skill.After(run.End + skill.MeasureHit("attack"), [way = run.Direction](Cast& cast) {
            Fire(cast, Slash, cast.Center(), *way, cast.SpecialAttack(), cast.SpecialAttack());
        });
    }
}

}  // namespace

extern const BossRow HardFengshaBoss{
    .Name = "EraHard_Boss_Fengsha",
    .AIType = MonsterAIType::EraHard_Boss_FengshaAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_FengshaAreaEffectProjectileAction", EraHard_Boss_FengshaAreaEffectProjectileAction},
               {"EraHard_Boss_FengshaDashSlashAction", EraHard_Boss_FengshaDashSlashAction},
               {"EraHard_Boss_FengshaDashFireProjectileAction", EraHard_Boss_FengshaDashFireProjectileAction},
               {"EraHard_Boss_FengshaCrossSplitObjectAction", EraHard_Boss_FengshaCrossSplitObjectAction}}};

}  // namespace Vexel
