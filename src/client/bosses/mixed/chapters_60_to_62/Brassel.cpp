// Brassel of the mixed-era chapters and his hard self, both lightning: a dash that calls strikes down either side of
// his way, each bursting into six bolts. Brassel adds four lines of bursting strikes from himself to the arena's
// edges and a blow round him followed by nineteen widening rings of strikes; the hard one adds two rings of weaving
// lightning balls that leave strikes behind them, and, behind a shield, grids of strips over the arena and twenty
// turning rings of thirty bolts.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/steampunk/SteampunkSkills.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {
namespace {

ZeusLightningAreaEffectObject& Strike(const Cast& cast, Vec2 at, float radius, float damage, float delay,
                                      float warning) {
    return CreateZeusLightningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                 .AttackPosition = at,
                                                                 .AttackRadius = radius,
                                                                 .Damage = damage,
                                                                 .Delay = delay,
                                                                 .IndicatorTime = warning});
}

// A strike that bursts into a ring of six bolts where it fell, as it falls.
void StrikeAndBurst(const Cast& cast, Vec2 at, float delay, const Straight& bolt) {
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 1, IndicatorDuration = 1,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int CircleFireAmount = 6;
    auto& strike =
        Strike(cast, at, AreaEffectRadius, cast.SpecialAttack() * AreaEffectDamageRatio, delay, IndicatorDuration);
    RideAtRemembering(cast, strike, {cast.Now + delay + IndicatorDuration},
                      [bolt](Stage& stage, const RememberedBoss& boss, Vec2 where) {
                          for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                              Fire(stage, boss, bolt, where, direction,
                                   boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                      });
}

constexpr Straight Bolt(float speed) {
    return {.Body = "Stages/Projectiles/LightningRadius0_3",
            .Radius = 0.3f,
            .Speed = speed,
            .Acceleration = 0.1f,
            .KnockBack = 0.1f,
            .AliveDistance = 50,
            .RemovableBySpinBlade = true};
}

// Pairs of strikes 1.5 across his way every quarter second of the run, the end included; a way not yet taken is
// taken from where he stands.
void EraMix_Boss_BrasselDashLightningAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 15, AreaEffectCreateInterval = 0.25f,
                           AreaEffectCreateDistance = 1.5f, Delay = 0;
    const DashSpan run =
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .Move = "Dashrepeat", .WarnsAtFirstFrame = true});
    skill.Every({.First = run.Start, .Duration = DashDuration, .Period = AreaEffectCreateInterval},
                [direction = run.Direction](Cast& cast, int) {
                    Vec2 way = *direction;
                    if (way.SqrMagnitude() < 1e-10f)
                        way = (cast.TargetPos() - cast.Feet()).Normalized();
                    const Vec2 from = cast.Center();
                    StrikeAndBurst(cast, from + way.Rotated(90) * AreaEffectCreateDistance, Delay, Bolt(15));
                    StrikeAndBurst(cast, from + way.Rotated(-90) * AreaEffectCreateDistance, Delay, Bolt(15));
                });
}

// Up, down, right and left from his centre, a strike every 2 units, each 0.2 s later than the one before, for as
// long as the step before lies inside the arena on that side: each line ends at or beyond the edge.
void EraMix_Boss_BrasselCrossAreaEffectAction(BossSkill& skill) {
    static constexpr float AreaEffectRadius = 1, DelayInterval = 0.2f;
    skill.Play("PeriodicExecutionBegin");
    const Span wait = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(wait.End, [](Cast& cast) {
        const Rect arena = cast.Arena();
        const Vec2 centre = cast.Center();
        const float step = 2 * AreaEffectRadius;
        const struct {
            Vec2 Way;
            bool (*Inside)(const Rect& arena, Vec2 point);
        } lines[] = {
            {{0, 1}, [](const Rect& a, Vec2 p) { return p.Y < a.YMax(); }},
            {{0, -1}, [](const Rect& a, Vec2 p) { return p.Y > a.YMin(); }},
            {{1, 0}, [](const Rect& a, Vec2 p) { return p.X < a.XMax(); }},
            {{-1, 0}, [](const Rect& a, Vec2 p) { return p.X > a.XMin(); }},
        };
        for (const auto& line : lines)
            for (int m = 1; line.Inside(arena, centre + line.Way * (step * static_cast<float>(m - 1))); ++m)
                StrikeAndBurst(cast, centre + line.Way * (step * static_cast<float>(m)),
                               DelayInterval * static_cast<float>(m), Bolt(12));
    });
}

// Everyone within 4 of his centre at the hit, pushed by nothing; then rings of six strikes 3, 6, ... 57 units out,
// each 0.15 s later than the one inside it and with no warning of its own.
void EraMix_Boss_BrasselMeleeAttackAndCircleLightningAction(BossSkill& skill) {
    static constexpr float MeleeAttackRadius = 4, MeleeAttackDamageRatio = 1, AreaEffectDamageRatio = 0.5f,
                           AreaEffectRadius = 1.5f, IndicatorDuration = 0, DelayInterval = 0.15f;
    static constexpr int CircleFireAmount = 6, AreaEffectAmount = 20;
    const Span attack = SingleExecution(skill);
    skill.After(skill.Start(), [warning = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRadius, warning);
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(centre, MeleeAttackRadius), cast.Owner(),
            {.Damage = cast.SpecialAttack() * MeleeAttackDamageRatio, .KnockBackPivot = centre, .KnockBackPower = 0});
        for (int i = 1; i < AreaEffectAmount; ++i)
            for (const Vec2 way : Ring({.Count = CircleFireAmount}))
                Strike(cast, centre + way * (2 * AreaEffectRadius * static_cast<float>(i)), AreaEffectRadius,
                       cast.SpecialAttack() * AreaEffectDamageRatio, DelayInterval * static_cast<float>(i),
                       IndicatorDuration);
    });
}

// The first ring comes the attack clip's hit after the skill begins, even while the ready clip still plays; the
// second an attack clip later, turned half a step so that it flies between the first.
void EraMix_Boss_BrasselHardCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int WAVE_PROJECTILE_AMOUNT = 6;
    static constexpr float WAVE_PROJECTILE_DAMAGE_RATIO = 1, AREA_EFFECT_CREATE_INTERVAL = 0.1f,
                           AREA_EFFECT_DAMAGE_RATIO = 0.5f, AREA_EFFECT_RADIUS = 2;
    static constexpr Wave Ball{.Flight = {.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                          .Radius = 2,
                                          .Speed = 8,
                                          .Acceleration = 1,
                                          .KnockBack = 0,
                                          .AliveDistance = 20,
                                          .RemovableBySpinBlade = false},
                               .Frequency = 4,
                               .Amplitude = 1};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    const float hit = attack.Hit() - attack.Start;
    for (int ring = 0; ring < 2; ++ring)
        skill.After(skill.Start() + hit + attack.Length() * static_cast<float>(ring), [ring](Cast& cast) {
            const float offset = 360.0f / WAVE_PROJECTILE_AMOUNT * 0.5f * static_cast<float>(ring);
            Fire(cast, {.Bullet = Ball, .Shape = {.Count = WAVE_PROJECTILE_AMOUNT, .Offset = offset}}, cast.Center(),
                 cast.RangeAttack() * WAVE_PROJECTILE_DAMAGE_RATIO, [&cast](ProjectileObject& ball) {
                     RideEveryRemembering(cast, ball,
                                          {.First = cast.Now,
                                           .Duration = Ball.Flight.AliveDistance / Ball.Flight.Speed,
                                           .Period = AREA_EFFECT_CREATE_INTERVAL},
                                          LightningBehind({.Radius = AREA_EFFECT_RADIUS}, AREA_EFFECT_DAMAGE_RATIO));
                 });
        });
}

constexpr int SHIELD_AMOUNT = 50;

// Upright, lying, upright, a second apart; each grid lights every other strip of seven from the first or the second,
// drawn anew, and strikes down them.
void EraMix_Boss_BrasselHardGridAreaEffectAction(BossSkill& skill) {
    static constexpr float INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    const Span begin = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("SingleExecutionEnd");
    skill.HoldShield(SHIELD_AMOUNT);
    for (int grid = 0; grid < 3; ++grid)
        skill.After(begin.End + INDICATOR_INTERVAL * static_cast<float>(grid), [grid](Cast& cast) {
            const bool isInversed = cast.Dice().Value() < 0.5f;
            StrikeLanes(cast, {.Rows = grid == 1, .Inversed = isInversed, .Hit = LaneHit::Lightning});
        });
}

// Six hundred bolts in all: a ring of thirty every 0.35 s, each turned 7° further.
void EraMix_Boss_BrasselHardMassiveCircleProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_INTERVAL = 0.35f, FIRE_ANGLE_SPACING = 7, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int FIRE_COUNT = 20, PROJECTILE_AMOUNT = 30;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningYellowRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 6,
                                   .Acceleration = 0,
                                   .KnockBack = 0,
                                   .AliveDistance = 60,
                                   .RemovableBySpinBlade = false};
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", FIRE_INTERVAL * FIRE_COUNT);
    skill.Play("SingleExecutionEnd");
    skill.HoldShield(SHIELD_AMOUNT);
    for (int i = 0; i < FIRE_COUNT; ++i)
        skill.After(ready.End + FIRE_INTERVAL * static_cast<float>(i), [i](Cast& cast) {
            const Vec2 from = cast.Center();
            for (const Vec2 direction :
                 Ring({.Count = PROJECTILE_AMOUNT, .Offset = FIRE_ANGLE_SPACING * static_cast<float>(i)}))
                Fire(cast, Bolt, from, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

}  // namespace

extern const BossRow EraMixBrasselBoss{
    .Name = "EraMix_Boss_Brassel",
    .AIType = MonsterAIType::EraMix_Boss_BrasselAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_BrasselDashLightningAction", EraMix_Boss_BrasselDashLightningAction},
               {"BrasselSectorReflectionObject", BrasselSectorReflectionObject},
               {"EraMix_Boss_BrasselCrossAreaEffectAction", EraMix_Boss_BrasselCrossAreaEffectAction},
               {"EraMix_Boss_BrasselMeleeAttackAndCircleLightningAction",
                EraMix_Boss_BrasselMeleeAttackAndCircleLightningAction}}};

extern const BossRow EraMixBrasselHardBoss{
    .Name = "EraMix_Boss_BrasselHard",
    .AIType = MonsterAIType::EraMix_Boss_BrasselHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_BrasselDashLightningAction", EraMix_Boss_BrasselDashLightningAction},
        {"EraMix_Boss_BrasselHardCircleWaveFollowUpProjectileAction",
         EraMix_Boss_BrasselHardCircleWaveFollowUpProjectileAction},
        {"EraMix_Boss_BrasselHardMassiveCircleProjectileAction", EraMix_Boss_BrasselHardMassiveCircleProjectileAction},
        {"EraMix_Boss_BrasselHardGridAreaEffectAction", EraMix_Boss_BrasselHardGridAreaEffectAction}}};

}  // namespace Vexel
