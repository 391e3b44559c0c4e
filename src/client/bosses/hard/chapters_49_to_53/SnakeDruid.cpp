// The two hard snake druids. Both send bouncing snakes from the snake's mouth, in six quick narrow fans aimed once or
// three wide ones aimed anew. The first also marks twenty spread-out points that turn to poison pools two real seconds
// later, and calls two shielded elite mummies; the second sprays 144 balls every way and rings itself with poison
// balls that leave pools behind them.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr Reflecting Snake{
    .Type = AreaEffectType::EraMixSnakeDruidReflectionObject, .Radius = 0.75f, .Speed = 10, .LifeTime = 12};

void PoisonPool(Stage& stage, const RememberedBoss& boss, Vec2 at, float lifeTime, float tickPeriod, float radius) {
    CreatePoisonousAreaEffect(stage, {.Owner = boss.Alive(),
                                      .Alliance = boss.Alliance(),
                                      .ByBoss = true,
                                      .MadeBy = boss.Kind(),
                                      .Position = at,
                                      .LifeTime = lifeTime,
                                      .TickPeriod = tickPeriod,
                                      .Damage = boss.SpecialAttack(),
                                      .Radius = radius});
}

// The points are drawn in the skill's first frame; the marks show at the end clip's hit, each of its own size, and
// the pools come two seconds of real time later, each of a size drawn anew. They come after the skill too, and after
// the druid has fallen, on his side, with his last power and known as his, but not once the stage is gone.
void EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 20;
    static constexpr float AreaEffectLifeTime = 8, RadiusMin = 1.5f, RadiusMax = 2.5f, IndicatorDuration = 2;
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const float hit = skill.Play("PeriodicExecutionEnd").Hit();
    auto points = std::make_shared<std::vector<Vec2>>();
    skill.After(skill.Start(), [points](Cast& cast) {
        *points = CombatSystem::GetRandomInsideRectPositions(cast.Arena(), RadiusMax, AreaEffectAmount, cast.Dice());
    });
    skill.After(hit, [points](Cast& cast) {
        Stage& stage = cast.GetStage();
        for (const Vec2 point : *points)
            stage.Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(
                point, cast.Dice().Range(RadiusMin, RadiusMax), IndicatorDuration);
        const auto pools = [&stage, druid = RememberedBoss(cast), points = *points] {
            for (const Vec2 point : points)
                CreatePoisonousAreaEffect(stage, {.Owner = druid.Alive(),
                                                  .Alliance = druid.Alliance(),
                                                  .ByBoss = true,
                                                  .MadeBy = druid.Kind(),
                                                  .Position = point,
                                                  .LifeTime = AreaEffectLifeTime,
                                                  .TickPeriod = 0.25f,
                                                  .Damage = druid.SpecialAttack(),
                                                  .Radius = stage.GetRandom().Range(RadiusMin, RadiusMax)});
        };
        stage.UnscaledDelays().At(GameTime::UnscaledNow() + IndicatorDuration, stage, pools);
    });
}

// The fans leave the mouth every 0.2 s along the way taken at the first, wherever the hero goes after.
void EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 6;
    static constexpr float FireDelay = 0.2f;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    const float ready = skill.Play("PeriodicExecutionBegin").End;
    skill.Loop("PeriodicExecutionRepeat", FireDelay * FireCount);
    skill.Play("PeriodicExecutionEnd");
    auto aim = std::make_shared<Vec2>();
    skill.Times({.First = ready, .Count = FireCount, .Period = FireDelay, .Strict = true}, [aim](Cast& cast, int) {
        const Vec2 mouth = cast.Bone("s_mouth_r2");
        if (aim->SqrMagnitude() < 1e-10f)
            *aim = (cast.TargetPos() - mouth).Normalized();
        for (const Vec2 direction : CentredFan(*aim, Fan))
            Fire(cast, Snake, mouth, direction, cast.SpecialAttack());
    });
}

void EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float FireDelay = 0.5f;
    static constexpr FanShape Fan{.Count = 6, .Sector = 90};
    const float ready = skill.Play("PeriodicExecutionBegin").End;
    skill.Loop("PeriodicExecutionRepeat", FireDelay * FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.Times({.First = ready, .Count = FireCount, .Period = FireDelay, .Strict = true}, [](Cast& cast, int) {
        const Vec2 mouth = cast.Bone("s_mouth_r2");
        for (const Vec2 direction : CentredFan((cast.TargetPos() - mouth).Normalized(), Fan))
            Fire(cast, Snake, mouth, direction, cast.SpecialAttack());
    });
}

// Two mummies on spread-out spots, their circles one and a half times their size until the clip ends.
void EraHard_Boss_SnakeDruidSummonAction(BossSkill& skill) {
    static constexpr auto SummonCharacterType = Shared::CharacterType::EraHard_EliteMummy;
    const float end = skill.Play("_skill01").End;
    skill.SetLength(end + 0.2f - skill.Start());
    const Cast now = skill.Present();
    const float radius = now.GetStage().Data().Monsters().Get(SummonCharacterType).ColliderRadius * 1.5f;
    SummonAt(skill, end,
             {.Type = SummonCharacterType,
              .InheritWeights = true,
              .MarkerRadius = radius,
              .AppearTime = 0.5f,
              .Strategy = MonsterAIType::ShieldEliteSummonAI,
              .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"},
             CombatSystem::GetRandomInsideRectPositions(now.Arena(), radius, 2, now.Dice()), SummonMarks::AsItBegins);
}

// Three balls every 0.1 s for 4.8 s after a wind-up played in half a second; the skill counts the wind-up's own
// length.
void EraHard_Boss_SnakeDrouid2MassiveRandomDirectionProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileFireCount = 48, ProjectileFireAmount = 3;
    static constexpr float ReadyAnimationDuration = 0.5f, ProjectileFireDelay = 0.1f;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BossRa_ProjectileRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 17,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    skill.Face(skill.Present().TargetPos() - skill.Present().Feet());
    const float natural = skill.Measure("PeriodicExecutionBegin");
    const float ready = skill.Stretch("PeriodicExecutionBegin", ReadyAnimationDuration).End;
    skill.Loop("PeriodicExecutionRepeat", ProjectileFireDelay * ProjectileFireCount);
    const float end = skill.Play("PeriodicExecutionEnd").End;
    skill.SetLength(end - ReadyAnimationDuration + natural - skill.Start());
    skill.Times({.First = ready, .Count = ProjectileFireCount, .Period = ProjectileFireDelay, .Strict = true},
                [](Cast& cast, int) {
                    const Vec2 centre = cast.Center();
                    for (int j = 0; j < ProjectileFireAmount; ++j) {
                        const float angle = cast.Dice().Range(0.0f, 360.0f);
                        Fire(cast, Ball, centre, cast.AimFrom(centre).Rotated(angle), cast.RangeAttack());
                    }
                });
}

// The ring is turned 22.5 degrees, so no ball goes straight along an axis; each lays a pool every 0.1 s until it
// ends.
void EraHard_Boss_SnakeDruid2CircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileSpeed = 12, ProjectileAliveDistance = 40;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBall",
                                   .Radius = 0.8f,
                                   .Speed = ProjectileSpeed,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = ProjectileAliveDistance,
                                   .RemovableBySpinBlade = false};
    const float cast = skill.Play("PeriodicExecutionBegin").End;
    skill.Play("PeriodicExecutionEnd");
    skill.After(cast, [](Cast& now) {
        for (const Vec2 direction : Ring({.Count = 8, .Offset = 22.5f})) {
            ProjectileObject& ball = Fire(now, Ball, now.Center(), direction, now.SpecialAttack());
            RideEveryRemembering(
                now, ball, {.First = now.Now, .Duration = ProjectileAliveDistance / ProjectileSpeed, .Period = 0.1f},
                [](Stage& stage, const RememberedBoss& boss, Vec2 at) { PoisonPool(stage, boss, at, 8, 0.5f, 2); });
        }
    });
}

}  // namespace

extern const BossRow HardSnakeDruidBoss{
    .Name = "EraHard_Boss_SnakeDruid",
    .AIType = MonsterAIType::EraHard_Boss_SnakeDruidAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction",
                EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction},
               {"EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction",
                EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction},
               {"EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction",
                EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction},
               {"EraHard_Boss_SnakeDruidSummonAction", EraHard_Boss_SnakeDruidSummonAction}},
    .Mover = BossMover::Stand};

extern const BossRow HardSnakeDruid2Boss{.Name = "EraHard_Boss_SnakeDruid2",
                                         .AIType = MonsterAIType::EraHard_Boss_SnakeDruid2AI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 1,
                                         .Skills = {{"EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction",
                                                     EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction},
                                                    {"EraHard_Boss_SnakeDrouid2MassiveRandomDirectionProjectileAction",
                                                     EraHard_Boss_SnakeDrouid2MassiveRandomDirectionProjectileAction},
                                                    {"EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction",
                                                     EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction},
                                                    {"EraHard_Boss_SnakeDruid2CircleWaveFollowUpProjectileAction",
                                                     EraHard_Boss_SnakeDruid2CircleWaveFollowUpProjectileAction}},
                                         .Mover = BossMover::Stand};

}  // namespace Vexel
