// The hard Thor: a swing over the half-disc before him that lets five lightning balls bounce away, five widening
// waves of strikes towards the hero that each burst into a ring of sparks, his hammer thrown round a loop and caught
// again, and strikes sweeping the arena from left to right in five of seven bands.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// From his centre to the hero's.
Vec2 CentreToCentre(const Cast& cast) {
    return (cast.TargetCenter() - cast.Center()).Normalized();
}

}  // namespace

// Open-ended: Thor waits with empty hands until the hammer is back, then plays the catch out and goes idle. A hammer
// that comes back to a Thor stunned or dead meanwhile leaves him alone.
void EraHard_Boss_ThorMjolnirBoomerangAction(BossSkill& skill) {
    static constexpr float MjolnirMoveSpeed = 22, MjolnirDistance = 14, ProjectileAnglePeriod = 20, AttackPeriod = 0.3f;
    skill.OpenEnded();
    skill.Play("attack03_ready");
    const float hit = skill.Play("attack03").Hit();
    const float catchLength = skill.Measure("attack03_end");
    skill.After(hit, [&skill, catchLength](Cast& cast) {
        auto caught = skill.WhileRunning([catchLength](BossSkill& running) {
            running.Show("attack03_end");
            running.After(running.GetStage().Now() + catchLength, [&running](Cast&) { running.Finish(); });
        });
        const Vec2 start = cast.Center();
        const float damage = cast.SpecialAttack();
        CreateMjolnirBoomerangAreaEffectObject(cast.GetStage(),
                                               {.Owner = &cast.Owner(),
                                                .StartPosition = start,
                                                .TargetPosition = start + CentreToCentre(cast) * MjolnirDistance,
                                                .MoveSpeed = MjolnirMoveSpeed,
                                                .Damage = damage,
                                                .AttackPeriod = AttackPeriod,
                                                .ProjectileDamage = damage,
                                                .ProjectileAnglePeriod = ProjectileAnglePeriod,
                                                .ReturnCallBack = std::move(caught)});
    });
}

namespace {

// The half-disc is fixed as he winds up, from his feet to the hero's; the balls leave his centre at the hit.
void EraHard_Boss_ThorMjolnirSwingAction(BossSkill& skill) {
    static constexpr float AreaAttackRange = 10, SectorAngle = 180;
    static constexpr FanShape Balls{.Count = 5, .Sector = SectorAngle};
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    const Cast now = skill.Present();
    const CircularSectorTargetArea area(now.Feet(), now.AimFromFeet(), AreaAttackRange, SectorAngle);
    skill.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(area,
                                                                                                hit - skill.Start());
    skill.After(hit, [area](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = cast.SpecialAttack(), .KnockBackPivot = area.Center()});
        for (const Vec2 direction : CentredFan(area.Direction(), Balls))
            Fire(cast,
                 BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                  .Radius = 1,
                                  .Speed = 6,
                                  .RotateSpeed = 720,
                                  .LifeTime = 14,
                                  .HitChances = 1},
                 cast.Center(), direction, cast.RangeAttack() * 0.8f);
    });
}

// Wave k has k + 1 strikes over a fan of 90 / (k + 1) steps, 5 units further out each wave; a strike's ring of
// sparks comes as its warning ends, and none comes once the attack clip is over, nor does a wave that a hit late in
// the clip leaves until then.
void EraHard_Boss_ThorSectorLightningAttackAction(BossSkill& skill) {
    static constexpr int AttackCount = 5;
    static constexpr float AttackDelay = 0.2f, DamageCoefficient = 0.5f, LightningRadius = 2.5f, IndicatorDuration = 1,
                           SectorAngle = 90, LightningDistance = 5, LightningStartPositionOffset = 4;
    static constexpr Straight Spark{.Body = "Stages/Projectiles/LightningRadius0_3",
                                    .Radius = 0.3f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50};
    skill.Play("attack02_ready");
    const float hit = skill.Play("attack02").Hit();
    auto aim = std::make_shared<Vec2>(CentreToCentre(skill.Present()));
    skill.After(hit, [aim](Cast& cast) { *aim = CentreToCentre(cast); });
    skill.Times(
        {.First = hit, .Count = AttackCount, .Period = AttackDelay, .Strict = true, .IfLate = LateStep::Dropped},
        [&skill, aim](Cast& cast, int wave) {
            const float distance = LightningDistance * static_cast<float>(wave) + LightningStartPositionOffset;
            for (const Vec2 direction : CentredFan(*aim, {.Count = wave + 1, .Sector = SectorAngle})) {
                const Vec2 at = cast.Center() + direction * distance;
                CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                    {.Owner = &cast.Owner(),
                                                     .AttackPosition = at,
                                                     .AttackRadius = LightningRadius,
                                                     .Damage = cast.SpecialAttack() * DamageCoefficient,
                                                     .IndicatorTime = IndicatorDuration});
                skill.After(
                    cast.Now + IndicatorDuration,
                    [at](Cast& later) {
                        for (const Vec2 way : Ring({.Count = 5}))
                            Fire(later, Spark, at, way, later.RangeAttack() * DamageCoefficient);
                    },
                    LateStep::Dropped);
            }
        });
}

}  // namespace

// The free bands: one of the upper three and one of the lower four, drawn in that order.
std::vector<int> ThorHitRows(Random& random) {
    static constexpr int RowTotalAmount = 7, Half = RowTotalAmount / 2;
    const int freeTop = random.Range(0, Half);
    const int freeBottom = random.Range(Half, RowTotalAmount);
    std::vector<int> rows;
    for (int row = 0; row < RowTotalAmount; ++row)
        if (row != freeTop && row != freeBottom)
            rows.push_back(row);
    return rows;
}

namespace {

// Band 0 is the top one; every band strikes column c at 0.1 s × c, so the sweep runs from the left edge.
void EraHard_Boss_ThorWideSequenceAreaEffectAction(BossSkill& skill) {
    static constexpr int RowTotalAmount = 7;
    static constexpr float AreaEffectRadius = 2, IndicatorDuration = 1, AttackInterval = 0.1f, StunDuration = 1;
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    skill.After(hit, [](Cast& cast) {
        const Rect arena = cast.Arena();
        const int columns = std::max(1, static_cast<int>(arena.Width / (2 * AreaEffectRadius)));
        const float bandHeight = arena.Height / RowTotalAmount;
        for (const int band : ThorHitRows(cast.Dice()))
            for (int column = 0; column < columns; ++column)
                CreateZeusLightningAreaEffectObject(
                    cast.GetStage(),
                    {.Owner = &cast.Owner(),
                     .AttackPosition = {arena.X + AreaEffectRadius + 2 * AreaEffectRadius * static_cast<float>(column),
                                        arena.Y + arena.Height - bandHeight * (static_cast<float>(band) + 0.5f)},
                     .AttackRadius = AreaEffectRadius,
                     .Damage = cast.SpecialAttack(),
                     .Delay = AttackInterval * static_cast<float>(column),
                     .IndicatorTime = IndicatorDuration,
                     .StunDuration = StunDuration});
    });
}

}  // namespace

extern const BossRow HardThorBoss{
    .Name = "EraHard_Boss_Thor",
    .AIType = MonsterAIType::EraHard_Boss_ThorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_ThorMjolnirSwingAction", EraHard_Boss_ThorMjolnirSwingAction, 7},
               {"EraHard_Boss_ThorSectorLightningAttackAction", EraHard_Boss_ThorSectorLightningAttackAction},
               {"EraHard_Boss_ThorMjolnirBoomerangAction", EraHard_Boss_ThorMjolnirBoomerangAction},
               {"EraHard_Boss_ThorWideSequenceAreaEffectAction", EraHard_Boss_ThorWideSequenceAreaEffectAction}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel
