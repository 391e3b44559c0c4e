// Odin of the mixed-era chapters, who stands his ground through three clips for every skill: eight homing wisps,
// four great bouncing balls along the diagonals, a cross of lightning lanes through the hero, fifteen strikes that
// each burst into a ring, and five magic circles along the top edge that rain shots downward.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The three clips; the span of the first.
Span OdinsClips(BossSkill& skill) {
    const Span ready = skill.Play("attack02_04_05_ready");
    skill.Play("attack02_04_05_act");
    skill.Play("attack02_04_05_end");
    return ready;
}

void EraMixOdinCircleHomingObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float HomingProjectileDamageRatio = 1;
    static constexpr Homing Wisp{.Body = "Stages/AreaEffects/Freya_Homing",
                                 .Radius = 0.35f,
                                 .Speed = 12,
                                 .HomingPower = 2,
                                 .LifeTime = 12,
                                 .HitChances = 1};
    const Span ready = OdinsClips(skill);
    skill.After(ready.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Wisp, cast.Center(), direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// The balls outlive Odin, for up to 20 s.
void EraMixOdinCircleReflectionObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 4;
    static constexpr float ReflectionObjectDamageRatio = 1;
    const Span ready = OdinsClips(skill);
    skill.After(ready.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount, .Offset = 45}))
            Fire(cast,
                 BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius2_0",
                                  .Radius = 2,
                                  .Speed = 5,
                                  .RotateSpeed = 0,
                                  .LifeTime = 20,
                                  .HitChances = 999},
                 cast.Center(), direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    });
}

// The cross stays where the hero was at the wind-up's hit; its bands stand a second, then the strikes run in from
// the edges 0.2 s a step.
void EraMixOdinCrossAreaEffectAction(BossSkill& skill) {
    static constexpr float CrossIndicatorDuration = 1, AreaEffectDamageRatio = 1, AreaEffectRadius = 2,
                           AreaEffectDelay = 0.2f, IndicatorDuration = 0;
    const Span ready = skill.Play("attack02_04_05_ready");
    skill.Loop("attack02_04_05_act", CrossIndicatorDuration);
    skill.Play("attack02_04_05_end");
    auto lanes = std::make_shared<CrossLanes>();
    skill.After(ready.Hit(), [lanes](Cast& cast) {
        *lanes = CrossThroughTarget(cast, AreaEffectRadius);
        WarnOfCross(cast, *lanes, AreaEffectRadius, CrossIndicatorDuration);
    });
    skill.After(ready.Hit() + CrossIndicatorDuration, [lanes](Cast& cast) {
        ForEachCrossPair(cast, *lanes, AreaEffectRadius, [&cast](Vec2 at, int step) {
            CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                {.Owner = &cast.Owner(),
                                                 .AttackPosition = at,
                                                 .AttackRadius = AreaEffectRadius,
                                                 .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                 .Delay = AreaEffectDelay * static_cast<float>(step),
                                                 .IndicatorTime = IndicatorDuration});
        });
    });
}

// The places are drawn as the skill starts, kept apart over the arena; each strike rings six bolts as it falls,
// whether it hit anyone or not, and whether Odin still stands.
void EraMixOdinLightningObjectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 15, CircleFireAmount = 6;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 3, IndicatorDuration = 1, Delay = 0,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100};
    const Span ready = OdinsClips(skill);
    const std::vector<Vec2> drops = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.After(ready.Hit(), [drops](Cast& cast) {
        for (const Vec2 at : drops) {
            auto& strike = CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                               {.Owner = &cast.Owner(),
                                                                .AttackPosition = at,
                                                                .AttackRadius = AreaEffectRadius,
                                                                .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                                .Delay = Delay,
                                                                .IndicatorTime = IndicatorDuration});
            RideAtRemembering(cast, strike, {cast.Now + Delay + IndicatorDuration},
                              [](Stage& stage, const RememberedBoss& boss, Vec2 from) {
                                  for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                                      Fire(stage, boss, Bolt, from, direction,
                                           boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                              });
        }
    });
}

// Each circle, once open, shoots every 0.2 s for its 2.3 s.
void EraMixOdinPortalProjectileAction(BossSkill& skill) {
    skill.Play("attack02_04_05_ready");
    const Span act = skill.Play("attack02_04_05_act");
    skill.Play("attack02_04_05_end");
    skill.After(act.Hit(), [](Cast& cast) {
        OpenPortalRain(cast, {.LifeTime = 2.3f, .FireInterval = 0.2f, .BallDamageCoefficient = 1});
    });
}

}  // namespace

extern const BossRow EraMixOdinBoss{
    .Name = "EraMix_Odin",
    .AIType = MonsterAIType::EraMix_Boss_OdinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixOdinCrossAreaEffectAction", EraMixOdinCrossAreaEffectAction},
               {"EraMixOdinCircleReflectionObjectAction", EraMixOdinCircleReflectionObjectAction},
               {"EraMixOdinCircleHomingObjectAction", EraMixOdinCircleHomingObjectAction},
               {"EraMixOdinPortalProjectileAction", EraMixOdinPortalProjectileAction},
               {"EraMixOdinLightningObjectAction", EraMixOdinLightningObjectAction}}};

// The hard Odin of the dungeon: the same five skills and a shorter cool time.
extern const BossRow DungeonOdinHardBoss{.Name = "Dungeon_Boss_OdinHard",
                                         .AIType = MonsterAIType::Dungeon_Boss_OdinHardAI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 0.9f,
                                         .Skills = EraMixOdinBoss.Skills};

}  // namespace Vexel
