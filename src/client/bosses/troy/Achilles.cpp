// Achilles: a dash with a trail, the same dash followed by three fans of ten thorns, and fifteen thorns sprayed at
// random round the way to the hero. His trail is his own effect, shown only while he dashes or sprays.
#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* EffectPath = "Stages/SkillEffects/Troy_BossAchillesEffect";
constexpr Straight Thorn{.Body = "Stages/Projectiles/BlackThorn_Radius0_4",
                         .Radius = 0.4f,
                         .Speed = 15,
                         .AliveDistance = 20,
                         .RemovableBySpinBlade = false};

void ShowEffect(Engine::Node& effect, const char* clip) {
    effect.SetActive(true);
    effect.GetComponent<Engine::Rig>().SetAnimation(0, clip, true);
}

// A second's dash at 15, aimed once as it starts to run, with the trail mirrored to the side it runs to. A hero on
// his feet at that moment gives no way, and he stands for the run.
Span DashWithTrail(BossSkill& skill) {
    static constexpr float DASH_SPEED = 15, DASH_DURATION = 1;
    Engine::Node& effect = skill.HoldOnBoss(EffectPath);
    const DashSpan run = skill.Dash(
        {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Aim = DashAim::FirstMoveOnce, .WarnsAtFirstFrame = true});
    skill.After(run.Start, [&effect, direction = run.Direction](Cast&) {
        ShowEffect(effect, "attack03_eff");
        effect.SetLocalScale({direction->X < 0 ? 1.0f : -1.0f, 1});
    });
    skill.After(run.End, [&effect](Cast&) { effect.SetActive(false); });
    return run;
}

void AchillesDashAction(BossSkill& skill) {
    skill.Owner().StopMovement();
    DashWithTrail(skill);
}

// After the dash, three volleys 0.4 s apart, all along the way to the hero as the throw began; each fan of ten
// leaves one more thorn on the clockwise side. Volleys that short throwing clips leave past the skill's end are lost.
void AchillesDashAndRangeAttacksAction(BossSkill& skill) {
    static constexpr int RANGE_ATTACKS_COUNT = 3;
    static constexpr float RANGE_ATTACKS_INTERVAL = 0.4f, DAMAGE_COEFFICIENT = 0.5f;
    static constexpr FanShape Volley{.Count = 10, .Sector = 150};
    skill.Owner().StopMovement();
    DashWithTrail(skill);
    const float landed = skill.Cursor();
    skill.Play("PrepareSingleExecutionBegin");
    const Span throwing = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(landed, [](Cast& cast) {
        cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(cast.TargetPos() - cast.Feet());
    });
    auto direction = std::make_shared<Vec2>();
    skill.After(throwing.Start, [direction](Cast& cast) {
        *direction = cast.AimFromFeet();
        cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(*direction);
    });
    skill.Times({.First = throwing.Start,
                 .Count = RANGE_ATTACKS_COUNT,
                 .Period = RANGE_ATTACKS_INTERVAL,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [direction](Cast& cast, int) {
                    for (const Vec2 thorn : FloorFan(*direction, Volley))
                        Fire(cast, Thorn, cast.Center(), thorn, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                });
}

// Fifteen thorns spread evenly over the repeat clip, each turned at random within 45 degrees of the way to the hero
// in the skill's first frame, when he turns to it.
void AchillesRandomRangeAttacksAction(BossSkill& skill) {
    static constexpr int RANGE_ATTACKS_COUNT = 15;
    static constexpr float RANGE_ATTACKS_ANGLE = 90, DAMAGE_COEFFICIENT = 0.6f;
    skill.Owner().StopMovement();
    Engine::Node& effect = skill.HoldOnBoss(EffectPath);
    auto aim = std::make_shared<Vec2>();
    skill.After(skill.Start(), [aim](Cast& cast) {
        *aim = cast.AimFromFeet();
        cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(*aim);
    });
    skill.Play("PeriodicExecutionBegin");
    const Span spray = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(spray.Start, [&effect](Cast&) { ShowEffect(effect, "attack02_eff"); });
    skill.Times({.First = spray.Start,
                 .Count = RANGE_ATTACKS_COUNT,
                 .Period = spray.Length() / (RANGE_ATTACKS_COUNT - 1),
                 .Strict = true},
                [aim](Cast& cast, int) {
                    Fire(cast, Thorn, cast.Center(), Jitter(*aim, RANGE_ATTACKS_ANGLE / 2, cast.Dice()),
                         cast.RangeAttack() * DAMAGE_COEFFICIENT);
                });
    skill.After(spray.End, [&effect](Cast&) { effect.SetActive(false); });
}

}  // namespace

extern const BossRow AchillesBoss{.Name = "Achilles",
                                  .AIType = MonsterAIType::TroyAchillesAI,
                                  .Family = BossFamily::StaticList,
                                  .Skills = {{"Dash", AchillesDashAction},
                                             {"DashAndRangeAttacks", AchillesDashAndRangeAttacksAction},
                                             {"RandomRangeAttacks", AchillesRandomRangeAttacksAction}}};

// Achilles of the dungeon, quicker between the same three skills.
extern const BossRow DungeonAchillesBoss{
    .Name = "Dungeon_Boss_Achilles",
    .AIType = MonsterAIType::Dungeon_Boss_AchillesAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"AchillesDashAction", AchillesDashAction},
               {"AchillesDashAndRangeAttacksAction", AchillesDashAndRangeAttacksAction},
               {"AchillesRandomRangeAttacksAction", AchillesRandomRangeAttacksAction}}};

}  // namespace Vexel
