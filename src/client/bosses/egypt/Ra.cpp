// Ra: two rings of sixteen sun balls, two rushes each as long as the way to the hero, and a slow approach that turns
// into a fast run shedding balls to both sides.
#include "client/bosses/egypt/RaSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Lays out Ra's three skills and the two boss rows that offer them. The volleys and the run are
// planned in full when the skill is built, by queuing clips and hanging shots on their moments.
// The rushes are stepped frame by frame instead, through a small state record shared between
// frames. The two-argument forms take their numbers from the caller, and the one-argument forms
// beneath them supply the defaults for the rows.
constexpr const char* SunBall = "Stages/Projectiles/BossRa_ProjectileRadius0_5";

// Both volleys are laid out in one pass before either fires: each turn of the loop adds its own
// three clips and hangs a ring on the hit moment of its own middle clip. Two turns of sixteen
// balls make 32.
void BossRaMultiProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr Straight Ball{.Body = SunBall,
                                   .Radius = 0.5f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .RemovableBySpinBlade = false};
    // Read once while the skill is built and copied into the callbacks, so both rings strike with
    // the same power.
    const float damage = skill.Owner().RangeAttackPower();
    for (int volley = 0; volley < AttackCount; ++volley) {
        skill.Play("PeriodicExecutionBegin");
        const Span attack = skill.Play("PeriodicExecutionRepeat");
        skill.Play("PeriodicExecutionEnd");
        skill.At(attack.Hit(), [damage](Cast& cast) {
            for (const Vec2 direction : Ring({.Count = 16}))
                Fire(cast, Ball, cast.Center(), direction, damage);
        });
    }
}

}  // namespace

// Each rush runs as far as the hero stood when it began, so its length is known only then: a state machine.
void BossRaMultiDashAction(BossSkill& skill, const RaRushes& rushes) {
    // The numbers are copied out because the callback below runs in later frames, when the
    // caller's record may be gone: the one-argument form passes a temporary that dies as soon as
    // this function returns.
    const float DashSpeed = rushes.DashSpeed;
    const int DashCount = rushes.DashCount;
    // Phase 0 opens the skill, 1 waits for At and then runs, 2 closes a rush and starts or refuses
    // the next, 3 waits out the last end clip. A zero Direction means that the rush has not been
    // aimed yet.
    struct Rush {
        int Phase = 0;
        int Done = 0;
        Vec2 Direction;
        float At = 0;
        float Duration = 0;
        float FinishAt = 0;
    };
    // The clips are shown from inside the state machine, so their lengths are measured here to
    // time its phases.
    const float begin = skill.Measure("DashBegin"), end = skill.Measure("DashEnd");
    // The lane is as wide as his contact circle and half as long again as the way to the hero at
    // the moment of warning: a hero 6 away gives a lane of 9. Without a target no lane is drawn.
    const auto warn = [warned = rushes.IsCreateIndicator](Cast& cast, float duration) {
        if (Character* target = cast.LastTarget(); target && warned)
            CreateDashAttackRangeIndicator(cast.GetStage(), cast.Owner(), *target,
                                           {.Thickness = 2 * cast.Owner().CollisionAttackRadius(),
                                            .Distance = 1.5f * Distance(cast.Feet(), cast.TargetPos()),
                                            .Duration = duration});
    };
    skill.OpenEnded();
    // Held by pointer because the callback's own captures are const, while the state has to change
    // from one frame to the next.
    auto rush = std::make_shared<Rush>();
    // The window has no end of its own, so the skill is closed by the Finish call in the last
    // phase. The callback holds the skill by reference and must not outlive it.
    skill.During({.Start = skill.Start(), .End = ActionBase::INFINITE},
                 [&skill, rush, begin, end, warn, DashSpeed, DashCount](Cast& cast) {
                     switch (rush->Phase) {
                         case 0:
                             rush->Direction = {};
                             skill.Face({});
                             skill.Show("DashBegin");
                             skill.ShowNext("DashRepeat", true);
                             warn(cast, begin);
                             rush->At = cast.Now + begin;
                             rush->Phase = 1;
                             break;
                         case 1:
                             if (!(cast.Now > rush->At))
                                 break;
                             // True in the first frame past the wind-up, and the aim then stays
                             // fixed for the rush. A hero 7.5 away at speed 15 gives a Duration of
                             // 0.5 s.
                             if (rush->Direction.SqrMagnitude() < 1e-10f) {
                                 skill.Face(cast.TargetPos() - cast.Feet());
                                 rush->Duration = Distance(cast.TargetPos(), cast.Feet()) / DashSpeed;
                                 rush->Direction = cast.AimFromFeet();
                             }
                             cast.Owner().GetNode().Translate(rush->Direction * (DashSpeed * cast.Delta));
                             // Counted from At, not from the frame that aimed. With the hero at
                             // his feet Duration is 0, so the rush closes in the same frame.
                             if (cast.Now > rush->At + rush->Duration)
                                 rush->Phase = 2;
                             break;
                         case 2:
                             // Counted before the comparison, so a DashCount of 1 or less still
                             // makes one rush.
                             ++rush->Done;
                             skill.Show("DashEnd");
                             if (rush->Done >= DashCount) {
                                 rush->FinishAt = cast.Now + end;
                                 rush->Phase = 3;
                                 break;
                             }
                             skill.ShowNext("DashBegin");
                             skill.ShowNext("DashRepeat", true);
                             skill.Face(cast.TargetPos() - cast.Feet());
                             warn(cast, end + begin);
                             // Clearing the direction makes the next rush aim and measure again;
                             // otherwise it would repeat the old line and length.
                             rush->Direction = {};
                             // The same sum as the warning's duration, covering the end clip of
                             // this rush and the wind-up of the next. Change both together.
                             rush->At = cast.Now + end + begin;
                             rush->Phase = 1;
                             break;
                         default:
                             if (cast.Now >= rush->FinishAt)
                                 skill.Finish();
                     }
                 });
}

// A second of slow approach, then a run of 1.5 s at 20 with a pair of balls every period to either side. He turns
// to the hero as the approach begins, not during the wind-up.
void BossRaProjectileDashAction(BossSkill& skill, const RaRun& run) {
    const Straight Ball{.Body = SunBall,
                        .Radius = 0.5f,
                        .Speed = run.ProjectileSpeed,
                        .Acceleration = 1,
                        .KnockBack = 0.1f,
                        .RemovableBySpinBlade = false};
    const float damage = skill.Owner().RangeAttackPower();
    // The run covers up to 20 * 1.5 = 30 units after an approach of 2 * 1 = 2. The default period
    // of 0.3 s fits into the run five times.
    skill.Dash({.Speed = 20,
                .Duration = 1.5f,
                .Warning = DashWarning::None,
                .TurnsAtWindUp = false,
                .ApproachSpeed = 2,
                .ApproachDuration = 1,
                .ShotPeriod = run.ProjectilePeriod,
                .ShotsStrict = false,
                .ShotsBeforeMove = true,
                .Shot = [damage, Ball](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Ball, cast.Center(), side, damage);
                }});
}

namespace {

// Gives the row an action that takes the skill alone; the empty braces mean speed 15, two rushes
// and a lane for each.
void BossRaMultiDashAction(BossSkill& skill) {
    BossRaMultiDashAction(skill, {});
}
void BossRaProjectileDashAction(BossSkill& skill) {
    BossRaProjectileDashAction(skill, {});
}

}  // namespace

// A const at namespace scope is private to its source file by default, so extern is needed for
// other files to link to the row.
extern const BossRow RaBoss{.Name = "Ra",
                            .AIType = MonsterAIType::EgyptRaAI,
                            .Skills = {{"MultiProjectile", BossRaMultiProjectileAction},
                                       {"Dash", BossRaMultiDashAction},
                                       {"ProjectileDash", BossRaProjectileDashAction}}};

// Ra of the dungeon, quicker between the same three skills.
extern const BossRow DungeonRaBoss{.Name = "Dungeon_Boss_Ra",
                                   .AIType = MonsterAIType::Dungeon_Boss_RaAI,
                                   .Family = BossFamily::StaticList,
                                   .CoolTime = 1.2f,
                                   .Skills = {{"DoRaMultiProjectileAction", BossRaMultiProjectileAction},
                                              {"DoRaMultiDashAction", BossRaMultiDashAction},
                                              {"DoRaProjectileDashAction", BossRaProjectileDashAction}}};

}  // namespace Vexel
