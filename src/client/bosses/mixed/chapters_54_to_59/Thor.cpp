// Thor of the mixed-era chapters, and his hard self: the hammer thrown and caught again, a band of lightning that
// sweeps the arena from left to right at his height, and strikes over the arena that each burst into a ring of
// bolts. The hard one also swings through the half-disc before him and sends seven homing bolts, and keeps six
// lightning balls circling him from the moment he first stands free.
#include <cmath>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

void MjolnirBoomerangAction(BossSkill& skill) {
    ThrowMjolnir(skill, skill.Owner().SpecialAttackPower());
}

// Five rows about his height, 4 apart, kept r inside the top edge and then the bottom one; a column every 4 from the
// left edge, as many as fit across, each 0.1 s after the last.
void EraMixThorWideSequenceAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectVerticalAmount = 5;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 0.5f,
                           AreaEffectAttackInterval = 0.1f;
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float r = AreaEffectRadius;
    float top = now.Center().Y + r * (AreaEffectVerticalAmount - 1);
    if (top > arena.YMax() - r)
        top = arena.YMax() - r;
    const float bottom = top - 2 * r * (AreaEffectVerticalAmount - 1);
    if (bottom < arena.YMin() + r)
        top += arena.YMin() + r - bottom;
    const Vec2 leftTop{arena.XMin() + r, top};
    const int columns = LaneCount(arena.Width, r);
    skill.After(attack.Hit(), [leftTop, columns](Cast& cast) {
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < AreaEffectVerticalAmount; ++j)
                CreateZeusLightningAreaEffectObject(
                    cast.GetStage(), {.Owner = &cast.Owner(),
                                      .AttackPosition = leftTop + Vec2{2 * AreaEffectRadius * static_cast<float>(i),
                                                                       -2 * AreaEffectRadius * static_cast<float>(j)},
                                      .AttackRadius = AreaEffectRadius,
                                      .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                      .Delay = AreaEffectAttackInterval * static_cast<float>(i),
                                      .IndicatorTime = IndicatorDuration});
    });
}

// Strikes on spots over the arena taken as the skill begins, 0.1 s apart in their order; as each bolt falls it sends
// six bolts out from where it fell.
struct ScatteredStrikes {
    int Amount = 0;
    float IndicatorDuration = 0;
};
void StrikeScatteredSpots(BossSkill& skill, const ScatteredStrikes& strikes) {
    static constexpr float AreaEffectCreateInterval = 0.1f, AreaEffectDamageRatio = 1, AreaEffectRadius = 1.5f,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int CircleFireAmount = 6;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = true};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02");
    std::vector<Vec2> spots = DropPositions(skill.Present(), strikes.Amount, AreaEffectRadius);
    skill.After(attack.Hit(), [spots = std::move(spots), warning = strikes.IndicatorDuration](Cast& cast) {
        for (std::size_t k = 0; k < spots.size(); ++k) {
            const float delay = AreaEffectCreateInterval * static_cast<float>(k);
            auto& strike = CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                               {.Owner = &cast.Owner(),
                                                                .AttackPosition = spots[k],
                                                                .AttackRadius = AreaEffectRadius,
                                                                .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                                .Delay = delay,
                                                                .IndicatorTime = warning});
            RideAtRemembering(
                cast, strike, {cast.Now + delay + warning}, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
        }
    });
}

void EraMixThorMultiAreaEffectAction(BossSkill& skill) {
    StrikeScatteredSpots(skill, {.Amount = 10, .IndicatorDuration = 1});
}

void EraMix_Boss_ThorHardMultiAreaEffectAction(BossSkill& skill) {
    StrikeScatteredSpots(skill, {.Amount = 15, .IndicatorDuration = 2.5f});
}

// The half-disc warned of as he winds up points where the hero was then; the blow and the bolts go where the hero is
// at the hit.
void EraMix_Boss_ThorHardSectorHomingObjectAreaEffectAction(BossSkill& skill) {
    static constexpr float AreaEffectRadius = 8, AreaEffectDamageRatio = 1, SectorAngle = 180,
                           HomingProjectileDamageRatio = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = SectorAngle};
    static constexpr Homing Bolt{.Body = "Stages/Projectiles/LightningYellowRadius0_3",
                                 .Radius = 0.3f,
                                 .Speed = 13,
                                 .HomingPower = 1.5f,
                                 .LifeTime = 9,
                                 .HitChances = 1};
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    skill.After(skill.Start(), [warnFor = hit - skill.Start()](Cast& cast) {
        const Vec2 from = cast.Center();
        cast.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
            CircularSectorTargetArea(from, cast.AimFrom(from), AreaEffectRadius, SectorAngle), warnFor);
    });
    skill.After(hit, [](Cast& cast) {
        const Vec2 from = cast.Center(), aim = cast.AimFrom(from);
        for (const Vec2 direction : CentredFan(aim, Fan))
            Fire(cast, Bolt, from, direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
        CombatSystem::HitOnTargetArea(cast.GetStage(),
                                      CircularSectorTargetArea(from, aim, AreaEffectRadius, SectorAngle), cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                       .KnockBack = CombatSystem::KnockBackType::Direction,
                                       .KnockBackPivot = {0, 0},
                                       .KnockBackPower = 0});
    });
}

// Six balls 60 degrees apart circle him for as long as he lives, their circle widening from 1 to 4; a ball hurts
// whoever it touches and pushes them away from him.
void EraMix_Boss_ThorHardSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitAnimationDuration = 0.5f, SpinBladePushPower = 5;
    skill.Loop("idle", WaitAnimationDuration);
    skill.After(skill.Start() + WaitAnimationDuration * 0.5f, [](Cast& cast) {
        SpinBladeRing balls = SixCirclingBlades("Stages/Projectiles/LightningBallRadius0_5", 4);
        balls.PushPower = SpinBladePushPower;
        CircleSpinBlades(cast, balls);
    });
}

const SkillDefinition ThorHardSpinBlade{"EraMix_Boss_ThorHardSpinBladeAction", EraMix_Boss_ThorHardSpinBladeAction};

}  // namespace

extern const BossRow EraMixThorBoss{
    .Name = "EraMix_Thor",
    .AIType = MonsterAIType::EraMix_Boss_ThorAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"MjolnirBoomerang", MjolnirBoomerangAction},
               {"EraMixThorWideSequenceAreaEffectAction", EraMixThorWideSequenceAreaEffectAction},
               {"EraMixThorMultiAreaEffectAction", EraMixThorMultiAreaEffectAction}}};

extern const BossRow EraMixThorHardBoss{
    .Name = "EraMix_Boss_ThorHard",
    .AIType = MonsterAIType::EraMix_Boss_ThorHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {EraMixThorBoss.Skills[0],
               EraMixThorBoss.Skills[1],
               {"EraMix_Boss_ThorHardMultiAreaEffectAction", EraMix_Boss_ThorHardMultiAreaEffectAction},
               {"EraMix_Boss_ThorHardSectorHomingObjectAreaEffectAction",
                EraMix_Boss_ThorHardSectorHomingObjectAreaEffectAction}},
    .Opening = &ThorHardSpinBlade};

}  // namespace Vexel
