// Yukimon: a 150-degree cut before him that lets three bouncing blades fly, and three cuts on the sides of a triangle
// round him, each sending three blades along it. Between skills he walks at the hero and stands by turns.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* READY_ANIMATION_NAME = "attack01_02_ready";
constexpr float ReflectionObjectSizeUpDuration = 0.25f;

// The sector and its warning are fixed as he winds up; the blades leave from his centre at the cut.
void YukimonHalfCircleSlashAction(BossSkill& skill) {
    static constexpr float SLASH_RADIUS = 10, SLASH_ANGLE = 150;
    static constexpr int ReflectionObjectAmount = 3, ReflectionObjectFireSectorAngle = 60;
    static constexpr FanShape ReflectionObjectFan{.Count = ReflectionObjectAmount,
                                                  .Sector = ReflectionObjectFireSectorAngle};
    static constexpr Reflecting Blade{.Type = AreaEffectType::YukimonReflectionObject,
                                      .Radius = 0.8f,
                                      .Speed = 12,
                                      .LifeTime = 5,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    const float slashDamage = skill.Owner().CollisionAttackPower();
    const float reflectionObjectDamage = skill.Owner().RangeAttackPower();
    const Cast now = skill.Present();
    const Vec2 slashDirection = now.AimFromFeet();
    skill.Owner().StopMovement();
    const Span ready = skill.Play(READY_ANIMATION_NAME);
    const Span slash = skill.Play("attack02");
    skill.Face(slashDirection);
    ShowYukimonSlash(skill, "attack02_eff", SLASH_RADIUS / 15, ready.Length(), slashDirection.X < 0);
    const CircularSectorTargetArea area(now.Feet(), slashDirection, SLASH_RADIUS, SLASH_ANGLE);
    now.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
        area, slash.Hit() - skill.Start());
    skill.After(slash.Hit(), [area, slashDirection, slashDamage, reflectionObjectDamage](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = slashDamage, .KnockBackPivot = area.Center()});
        for (const Vec2 direction : CentredFan(slashDirection, ReflectionObjectFan))
            GrowIn(Fire(cast, Blade, cast.Center(), direction, reflectionObjectDamage).GetNode(),
                   ReflectionObjectSizeUpDuration);
    });
}

// The three cuts lie round him as he winds up, their inner edges on a triangle of the cut's length with its base
// below him, taken from the hero's side: upper left, base, upper right with the hero on his left. Each cut's blades
// run along it the way that keeps them going round the triangle from the side the hero is on at that cut.
void YukimonTripleSlashesAction(BossSkill& skill) {
    static constexpr float SLASH_WIDTH = 15, SLASH_HEIGHT = 5;
    static constexpr Reflecting Blade{.Type = AreaEffectType::YukimonReflectionObject,
                                      .Radius = 1,
                                      .Speed = 12,
                                      .LifeTime = 5,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    struct Cut {
        SquareTargetArea Area;
        float Angle = 0;
        Vec2 Releases[3];
        float At = 0;
    };
    const float slashDamage = skill.Owner().CollisionAttackPower();
    const float reflectionObjectDamage = skill.Owner().RangeAttackPower();
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    const Span ready = skill.Play(READY_ANIMATION_NAME);
    const Span slashes[] = {skill.Play("attack01_a"), skill.Play("attack01_b"), skill.Play("attack01_c")};
    skill.Face(now.TargetPos() - now.Feet());
    const bool targetOnTheLeft = now.TargetPos().X < now.Feet().X;
    ShowYukimonSlash(skill, "_attack01_eff", 1, ready.Length(), targetOnTheLeft);

    const float d = SLASH_WIDTH * 0.28867513f + SLASH_HEIGHT * 0.5f;
    auto cuts = std::make_shared<std::vector<Cut>>();
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    for (int k = 0; k < 3; ++k) {
        const int m = targetOnTheLeft ? k - 1 : 1 - k;
        const float angle = 120.0f * static_cast<float>(m);
        const Vec2 centre = now.Feet() + Vec2::Down.Rotated(angle) * d;
        Cut cut{.Area = SquareTargetArea(centre, SLASH_WIDTH, SLASH_HEIGHT, angle),
                .Angle = angle,
                .Releases = {centre + Vec2::Right.Rotated(angle) * (SLASH_WIDTH * 0.33f), centre,
                             centre + Vec2::Left.Rotated(angle) * (SLASH_WIDTH * 0.33f)},
                .At = slashes[k].Hit()};
        indicators.CreateSquareAttackRangeIndicator(cut.Area, cut.At - skill.Start());
        cuts->push_back(cut);
    }
    // One cut a frame at most, in order, each in the first frame past its moment.
    auto next = std::make_shared<std::size_t>(0);
    skill.During({.Start = skill.Start(), .End = slashes[2].End, .ClosingFrame = true},
                 [cuts, next, slashDamage, reflectionObjectDamage](Cast& cast) {
                     if (*next >= cuts->size() || !(cast.Now > (*cuts)[*next].At))
                         return;
                     const Cut& cut = (*cuts)[(*next)++];
                     CombatSystem::HitOnTargetArea(cast.GetStage(), cut.Area, cast.Owner(),
                                                   {.Damage = slashDamage, .KnockBackPivot = cast.Feet()});
                     const Vec2 along =
                         (cast.TargetPos().X < cast.Feet().X ? Vec2::Right : Vec2::Left).Rotated(cut.Angle);
                     for (const Vec2 from : cut.Releases)
                         GrowIn(Fire(cast, Blade, from, along, reflectionObjectDamage).GetNode(),
                                ReflectionObjectSizeUpDuration);
                 });
}

}  // namespace

extern const BossRow YukimonBoss{
    .Name = "Yukimon",
    .AIType = MonsterAIType::SengokuYukimonAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"TripleSlashes", YukimonTripleSlashesAction}, {"HalfCircleSlash", YukimonHalfCircleSlashAction}},
    .Mover = BossMover::StopAndGo,
    .Steps = {.MoveTime = 0.5f, .StopTime = 0.5f}};

}  // namespace Vexel
