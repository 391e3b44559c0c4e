// Quillan of the mixed-era chapters: his old charges that end in fans of bolts, a great bouncing ball that throws
// rings of small spiralling balls, a ring of slow balls that leave lightning behind them, three rings of poison
// closing in on the hero, and waves of lightning that stun whoever they land on.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

extern const BossRow QuillanBoss;

namespace {

void QuillanDashSectorProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, QuillanBoss, "QuillanDashSectorProjectileAction");
}

// Each ball strikes where it is every 0.3 s of its flight; a strike lands a second after it is laid.
void EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction(BossSkill& skill) {
    static constexpr float AttackDuration = 0.5f, PROJECTILE_DAMAGE_COEFFICIENT = 1, LightningInterval = 0.3f,
                           AreaEffectDamageRatio = 0.5f, AreaEffectRadius = 2, IndicatorDuration = 0, Delay = 1;
    static constexpr int CircleFireAmount = 8;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                   .Radius = 1,
                                   .Speed = 6,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 40,
                                   .RemovableBySpinBlade = false};
    skill.Play("SummonExecutionBegin");
    const Span attack = skill.Loop("SummonExecutionRepeat", AttackDuration);
    skill.Play("SummonExecutionEnd");
    skill.After(attack.Start + AttackDuration * 0.5f, [](Cast& cast) {
        FireTrailRing(cast,
                      {.Count = CircleFireAmount,
                       .Shot = Ball,
                       .ShotDamageRatio = PROJECTILE_DAMAGE_COEFFICIENT,
                       .Period = LightningInterval},
                      LightningBehind({.Radius = AreaEffectRadius, .Delay = Delay, .Warning = IndicatorDuration},
                                      AreaEffectDamageRatio));
    });
}

// From 2 s after the throw, every 2 s of the ball's life, eight small balls spiral clockwise about where it is.
void EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, FireInterval = 2,
                           DAMAGE_COEFFICIENT = 0.2f;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                           .Radius = 1,
                                           .Speed = 6,
                                           .RotateSpeed = 0,
                                           .LifeTime = ReflectionObjectLifeTime,
                                           .HitChances = 999};
    static constexpr SpiralRing Sparks{.Body = "Stages/Projectiles/LightningBallRadius0_5",
                                       .Count = 8,
                                       .AttackRadius = 0.5f,
                                       .LifeTime = 6,
                                       .Spiral = SlowSpiral};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& ball = Fire(cast, Ball, from, cast.AimFrom(from), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(cast, ball,
                             {.First = cast.Now + FireInterval,
                              .Duration = ReflectionObjectLifeTime - FireInterval,
                              .Period = FireInterval},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 FireSpiralRing(stage, boss, Sparks, at, true,
                                                boss.SpecialAttack() * DAMAGE_COEFFICIENT);
                             });
    });
}

// Rings 12, 8 and 4 units about the hero's centre as the first ring is warned of, each warned a second before its
// pools; the outermost first, half a second apart. The last pools come 2 s after the opening clip, and the skill ends
// 1.5 s after it and the close: with a close shorter than half a second they are lost.
void EraMix_Boss_QuillanMultiCircleAreaEffectAction(BossSkill& skill) {
    static constexpr float FireInterval = 0.5f, AreaEffectDamageRatio = 1, IndicatorDuration = 1, AreaEffectRadius = 2,
                           AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 4;
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", FireInterval * MaxFireCount);
    skill.Play("PeriodicExecutionEnd");
    struct Rings {
        Vec2 Centre;
        int IndicatorIndex = MaxFireCount;
        int AreaEffectAttackIndex = MaxFireCount;
    };
    auto rings = std::make_shared<Rings>();
    const auto centre = [rings](Cast& cast) {
        if (rings->Centre.SqrMagnitude() < 1e-10f)
            rings->Centre = cast.TargetCenter();
        return rings->Centre;
    };
    for (int i = 0; i < MaxFireCount; ++i) {
        const float t = ready.End + FireInterval * static_cast<float>(i);
        skill.After(t, [rings, centre](Cast& cast) {
            const Vec2 at = centre(cast);
            const float k = static_cast<float>(rings->IndicatorIndex--);
            for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                CreateCircularAttackRangeIndicator(cast.GetStage(), at + direction * (AreaEffectRadius * k * 2),
                                                   AreaEffectRadius, IndicatorDuration);
        });
        skill.After(
            t + IndicatorDuration,
            [rings, centre](Cast& cast) {
                const Vec2 at = centre(cast);
                const float k = static_cast<float>(rings->AreaEffectAttackIndex--);
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    CreatePoisonousAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                .Position = at + direction * (AreaEffectRadius * k * 2),
                                                                .LifeTime = AreaEffectLifeTime,
                                                                .TickPeriod = AreaEffectAttackPeriod,
                                                                .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                                .Radius = AreaEffectRadius});
            },
            LateStep::Dropped);
    }
}

// Each wave on fresh cells kept apart; as a strike's warning ends, whoever stands in it is stunned for a moment, and
// its damage follows at its own hit. The skill's length leaves the attack clip out, so with a hit later than the close
// the last wave is lost.
void EraMix_Boss_QuillanStunLightningAction(BossSkill& skill) {
    static constexpr int CreateAreaEffectCount = 3, AreaEffectAmount = 10;
    static constexpr float CreateInterval = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2,
                           IndicatorDuration = 3, Delay = 0, StunDuration = 0.2f;
    const Span ready = skill.Play("SummonExecutionBegin");
    const Span attack = skill.Play("SummonExecutionRepeat");
    const Span end = skill.Play("SummonExecutionEnd");
    skill.SetLength(ready.Length() + CreateInterval * CreateAreaEffectCount + end.Length());
    skill.Every({.First = attack.Hit(),
                 .Duration = CreateInterval * CreateAreaEffectCount,
                 .Period = CreateInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    for (const Vec2 at : DropPositions(cast, AreaEffectAmount, AreaEffectRadius)) {
                        auto& strike = CreateZeusLightningAreaEffectObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .AttackPosition = at,
                                              .AttackRadius = AreaEffectRadius,
                                              .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                              .Delay = Delay,
                                              .IndicatorTime = IndicatorDuration});
                        RideAtRemembering(
                            cast, strike, {cast.Now + Delay + IndicatorDuration},
                            [](Stage& stage, const RememberedBoss& boss, Vec2 spot) {
                                std::vector<Character*> caught;
                                stage.FindAliveCharactersInArea(ToEnemyAlliance(boss.Alliance()),
                                                                CircularTargetArea(spot, AreaEffectRadius), caught);
                                for (Character* character : caught)
                                    character->StatusEffects().AddOrUpdateStatusEffect(
                                        stage, *character, StatusEffectType::Stun, StunDuration, stage.Now(), 0, 0);
                            });
                    }
                });
}

}  // namespace

extern const BossRow EraMixQuillanBoss{
    .Name = "EraMix_Boss_Quillan",
    .AIType = MonsterAIType::EraMix_Boss_QuillanAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"QuillanDashSectorProjectileAction", QuillanDashSectorProjectileAction},
               {"EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction",
                EraMix_Boss_QuillanFireSpinMoveObjectReflectionObjectAction},
               {"EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction",
                EraMix_Boss_QuillanCircleFollowUpAttackProjectileAction},
               {"EraMix_Boss_QuillanMultiCircleAreaEffectAction", EraMix_Boss_QuillanMultiCircleAreaEffectAction},
               {"EraMix_Boss_QuillanStunLightningAction", EraMix_Boss_QuillanStunLightningAction}}};

// The hard Quillan of the dungeon: the same skills with a shorter rest.
extern const BossRow DungeonQuillanHardBoss{.Name = "Dungeon_Boss_QuillanHard",
                                            .AIType = MonsterAIType::Dungeon_Boss_QuillanHardAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1,
                                            .Skills = EraMixQuillanBoss.Skills};

}  // namespace Vexel
