// The snake druid of the mixed-era chapters, who never walks: sixteen poison puddles over the arena after a 3 s
// warning, six quick fans of three bouncing snakes all at where the hero stood at the first, and three wide fans of
// six, each aimed anew.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// Each puddle's radius is drawn with its point at the start and serves its warning and the puddle alike. The puddles
// come 3 s of real time after the warnings, so they come through a pause too; the call is the stage's, and a stage
// that ends first never sees them. A druid who has fallen by then still brings them, on his side and with his last
// power.
void EraMixSnakeDruidMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectLifeTime = 5, AreaEffectRadiusMin = 2,
                           AreaEffectRadiusMax = 2.5f, IndicatorDuration = 3;
    static constexpr int AreaEffectAmount = 16;
    struct Puddle {
        Vec2 At;
        float Radius;
    };
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const Span end = skill.Play("PeriodicExecutionEnd");
    const Cast now = skill.Present();
    std::vector<float> radii;
    for (int i = 0; i < AreaEffectAmount; ++i)
        radii.push_back(now.Dice().Range(AreaEffectRadiusMin, AreaEffectRadiusMax));
    std::vector<Puddle> puddles;
    for (const Vec2 at : DropPositions(now, AreaEffectAmount, AreaEffectRadiusMax))
        puddles.push_back({at, radii[puddles.size()]});
    skill.After(end.Hit(), [puddles](Cast& cast) {
        Stage& stage = cast.GetStage();
        for (const Puddle& puddle : puddles)
            stage.Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(puddle.At, puddle.Radius,
                                                                                            IndicatorDuration);
        const auto pools = [&stage, puddles, druid = RememberedBoss(cast)] {
            for (const Puddle& puddle : puddles)
                CreatePoisonousAreaEffect(stage, {.Owner = druid.Alive(),
                                                  .Alliance = druid.Alliance(),
                                                  .ByBoss = true,
                                                  .MadeBy = druid.Kind(),
                                                  .Position = puddle.At,
                                                  .LifeTime = AreaEffectLifeTime,
                                                  .TickPeriod = 0.25f,
                                                  .Damage = druid.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                  .Radius = puddle.Radius});
        };
        stage.UnscaledDelays().At(GameTime::UnscaledNow() + IndicatorDuration, stage, pools);
    });
}

struct SnakeFans {
    int FireCount = 0;
    float FireDleay = 0;
    FanShape Fan;
    // Every fan at where the hero stood at the first, or each at where the hero is then.
    bool KeepsFirstAim = false;
};

void FireSnakeFans(BossSkill& skill, const SnakeFans& fans) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Snake{.Type = AreaEffectType::EraMixSnakeDruidReflectionObject,
                                      .Radius = 0.75f,
                                      .Speed = 8,
                                      .LifeTime = 12,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 0};
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", fans.FireDleay * static_cast<float>(fans.FireCount));
    skill.Play("PeriodicExecutionEnd");
    auto fireDirection = std::make_shared<Vec2>();
    skill.Times({.First = ready.End, .Count = fans.FireCount, .Period = fans.FireDleay, .Strict = true},
                [fans, fireDirection](Cast& cast, int) {
                    const Vec2 centre = cast.Center();
                    if (!fans.KeepsFirstAim || fireDirection->SqrMagnitude() < 1e-10f)
                        *fireDirection = (cast.TargetPos() - centre).Normalized();
                    for (const Vec2 direction : CentredFan(*fireDirection, fans.Fan))
                        Fire(cast, Snake, centre, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                });
}

void EraMixSnakeDruidNarrowSectorReflectionObjectAction(BossSkill& skill) {
    FireSnakeFans(skill, {.FireCount = 6, .FireDleay = 0.2f, .Fan = {.Count = 3, .Sector = 60}, .KeepsFirstAim = true});
}

void EraMixSnakeDruidWideSectorReflectionObjectAction(BossSkill& skill) {
    FireSnakeFans(skill, {.FireCount = 3, .FireDleay = 0.5f, .Fan = {.Count = 6, .Sector = 90}});
}

}  // namespace

extern const BossRow EraMixSnakeDruidBoss{
    .Name = "EraMix_SnakeDruid",
    .AIType = MonsterAIType::EraMix_SnakeDruidAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixSnakeDruidNarrowSectorReflectionObjectAction",
                EraMixSnakeDruidNarrowSectorReflectionObjectAction},
               {"EraMixSnakeDruidWideSectorReflectionObjectAction", EraMixSnakeDruidWideSectorReflectionObjectAction},
               {"EraMixSnakeDruidMultipleRandomAreaEffectAction", EraMixSnakeDruidMultipleRandomAreaEffectAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
