// Freya: a charge in her cat chariot that ends in one cat's slash and three bouncers, a Valkyrie called in beside
// her, four homing shots from her hand, and eight magic circles scattered over the arena.
#include <numbers>

#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// Builds Freya's four skills as timelines: an action queues clips, reads times off the spans it
// gets back, and schedules callbacks that strike, fire or summon. An action has returned by the
// time its callbacks run, so they carry copies of what was worked out at the start, such as
// damage, slash direction and circle positions, while bone positions are read when a callback
// fires. The dash and the homing shot also hang an effect rig on her through HoldEffect and mirror
// it with ScaleX.
constexpr const char* EffectPath = "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossFreya/Viking_BossFreya_eff";

// Parents the held effect to her node so that it moves with her, then clears its local offset and
// scale. It does not switch the effect on: the homing shot does that at once, the dash at the
// slash's hit.
Engine::Node& HoldEffect(BossSkill& skill) {
    Engine::Node& effect = skill.Hold(EffectPath);
    effect.SetParent(&skill.Owner().GetNode(), Engine::Keep::Local);
    effect.SetLocalPosition({});
    effect.SetLocalScale({1, 1});
    return effect;
}

// The cats do not aim: each slashes down or up the side Freya faces, 60 degrees off the level.
struct Cat {
    // The clip she plays herself. Effect names the matching clip on the effect rig, and Bone is
    // the point the slash sector is built on.
    const char* Slash;
    const char* Bone;
    const char* Effect;
};
constexpr Cat LeftCat{"attack01_slash_l", "C_body", "attack01_slash_l_eff"};
constexpr Cat RightCat{"attack01_slash_r", "C_body2", "attack01_slash_r_eff"};

// The sign of the turn flips with her facing, so that a cat keeps to one vertical side. Counting
// angles counterclockwise, the left cat gives (-1, 0) turned by 60, about (-0.5, -0.87), when she
// faces left, and (1, 0) turned by -60, about (0.5, -0.87), when she faces right. The right cat
// gives the same X with Y positive.
Vec2 SlashDirection(bool isLeftCat, bool facesLeft) {
    const Vec2 level = facesLeft ? Vec2{-1, 0} : Vec2{1, 0};
    return level.Rotated(isLeftCat == facesLeft ? 60.0f : -60.0f);
}

void FreyaCatChariotDashAction(BossSkill& skill) {
    static constexpr float DashDistance = 12;
    static constexpr float DashSpeed = 15;
    static constexpr float CatAttackRadius = 10;
    static constexpr float CatAttackAngle = 90;
    static constexpr ReflectingFan Fan{.Body = {.Type = AreaEffectType::FreyaReflectionObject,
                                                .Radius = 0.8f,
                                                .Speed = 10,
                                                .LifeTime = 12,
                                                .KnockBack = 0.1f,
                                                .RotateSpeed = 720},
                                       .Count = 3,
                                       .Sector = 60};
    // Both powers are read once here, so a change to them during the charge does not reach the
    // slash or the bouncers.
    const float catDamage = skill.Owner().CollisionAttackPower();
    const float reflectionDamage = skill.Owner().RangeAttackPower();
    Engine::Node& effect = HoldEffect(skill);

    const Cast now = skill.Present();
    const Vec2 direction = now.AimFromFeet();
    // An aim straight up or down has X 0 and counts as facing left.
    const bool facesLeft = direction.X <= 0;
    // Measured ahead of time because the indicators have to last as long as the wind-up, and that
    // clip is queued by Dash further down.
    const float ready = skill.Measure("attack01_ready");
    // The lane, as long as the charge and the chariot together.
    const float thickness = 2 * skill.Owner().ColliderRadius();
    const float lane = thickness + DashDistance;
    auto& indicators = skill.GetStage().Extension<AreaIndicatorManager>();
    // The square is placed by its middle, half a lane ahead of her feet, while the directional
    // indicator below starts at the feet. With a collider radius of 1.5 the lane is 3 wide and 3 +
    // 12 = 15 long, so the middle lies 7.5 ahead.
    indicators.CreateSquareAttackRangeIndicator(now.Feet() + direction * (lane / 2), lane, thickness,
                                                std::atan2(direction.Y, direction.X) * 180 / std::numbers::pi_v<float>,
                                                ready);
    indicators.CreateDirectionalIndicator(now.Feet(), direction, lane, thickness, ready);
    // The dash brings no warning of its own, since the lane is already drawn above. It names no
    // landing clip either: the cat's slash is queued right behind it.
    skill.Dash({.Speed = DashSpeed,
                .Distance = DashDistance,
                .Ready = "attack01_ready",
                .Move = "attack01",
                .Landing = nullptr,
                .Aim = DashAim::WindUp,
                .Warning = DashWarning::None});

    const bool isLeftCat = skill.GetStage().GetRandom().Range(0, 2) == 1;
    const Cat& cat = isLeftCat ? LeftCat : RightCat;
    const float slashStart = skill.Cursor();
    const Span slash = skill.Play(cat.Slash);
    // She ends herself in the first frame past the left slash's length, whichever cat slashes.
    skill.OpenEnded();
    // Scheduled before the early return below, so that a slash without a hit still ends the skill.
    // With the timeline left open, this call is what closes it.
    skill.After(slashStart + skill.Measure(LeftCat.Slash), [&skill](Cast&) { skill.Finish(); });
    const Vec2 slashDirection = SlashDirection(isLeftCat, facesLeft);
    // Builds the sector afresh at each call, so the warning and the strike are each centred on the
    // cat's bone as it stands at that moment. The direction stays the one fixed at the start.
    const auto sector = [cat, slashDirection](const Cast& cast) {
        return CircularSectorTargetArea(cast.Bone(cat.Bone), slashDirection, CatAttackRadius, CatAttackAngle);
    };
    const float warning =
        SkeletalMonsterAnimationController::FindHitTime(skill.Animator().FindAnimation(RightCat.Slash));
    skill.After(slash.Start, [sector, warning](Cast& cast) {
        cast.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(sector(cast),
                                                                                                   warning);
    });
    // A slash without a "hit" never strikes.
    if (!slash.Clip->FindEvent("hit"))
        return;
    // effect is itself a reference, so capturing it by reference reaches the held node and not a
    // local of this function. The other captures are copies for the same reason: the locals are
    // gone when the hit comes.
    skill.At(slash.Event("hit"),
             [sector, cat, slashDirection, facesLeft, catDamage, reflectionDamage, &effect](Cast& cast) {
                 // One sector serves the damage, the bouncers' starting point and the slash
                 // sprite, which sits half the radius, 5, out along the slash.
                 const CircularSectorTargetArea area = sector(cast);
                 CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(), {.Damage = catDamage});
                 FireReflectingFan(cast, Fan, area.Center(), slashDirection, reflectionDamage);
                 EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                     "Stages/AttackActionEffects/Baolin_Slash",
                     area.Center() + slashDirection * (CatAttackRadius * 0.5f), {1, 1});
                 effect.SetActive(true);
                 auto& rig = effect.GetComponent<Engine::Rig>();
                 rig.SetAnimation(0, cat.Effect, false);
                 // The effect rig is used as it is when she faces left and mirrored when she faces
                 // right.
                 rig.ScaleX = facesLeft ? 1 : -1;
             });
}

void FreyaEliteSummonAction(BossSkill& skill) {
    // Sets both the Valkyrie's appearing time and the circle's hold, so changing it here keeps the
    // two matched.
    static constexpr float SummonDelay = 2;
    static const SummonRecord Valkyrie{.Type = CharacterType::Viking_SummonValkyrieB,
                                       .HpWeight = 77,
                                       .AttackPowerWeight = 65,
                                       .MarkerRadius = -1,
                                       .AppearTime = SummonDelay,
                                       .ChasesTarget = true,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                       .SmokeScale = 1};
    const Span ready = skill.Play("attack02_04_ready");
    skill.Play("attack02_04_end");
    skill.At(ready.Hit(), [](Cast& cast) {
        // Above her, or below her where that would be past the top half of the arena.
        Vec2 point = cast.Feet() + Vec2{0, 5};
        // The arena is centred on the origin, so half its height is its top edge. With a height of
        // 20 and her feet at Y 6, the first point is 11, past 10, and the Valkyrie comes at Y 1
        // instead. A point exactly on the edge stays above her.
        if (point.Y > 0.5f * cast.GetStage().StaticData().Height)
            point = cast.Feet() - Vec2{0, 5};
        Summon(cast, Valkyrie, {point});
        ShowSummonCircle(point, {.In = 0.2f, .Hold = SummonDelay, .Out = 0.2f});
    });
}

void FreyaProjectileShootAction(BossSkill& skill) {
    static constexpr Homing Shot{.Body = "Stages/AreaEffects/Freya_Homing",
                                 .Radius = 0.5f,
                                 .Speed = 15,
                                 .HomingPower = 2,
                                 .LifeTime = 20,
                                 .HitChances = 1,
                                 .FacesItsWay = true};
    static constexpr int HomingProjectileAmount = 4;
    static constexpr float SectorAngle = 60;
    const float damage = skill.Owner().RangeAttackPower();
    const Span ready = skill.Play("attack03_ready");
    skill.Play("attack03_att");
    Engine::Node& effect = HoldEffect(skill);
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    // The release effect is queued behind the wind-up effect on the same track, in the order of
    // her own two clips.
    rig.SetAnimation(0, "attack03_ready_eff", false);
    rig.AddAnimation(0, "attack03_att_eff", false);
    // Copied once, so the effect keeps the facing her body has when the skill starts.
    rig.ScaleX = skill.Animator().Body().ScaleX;
    // A fixed 0.2 s into the shot, whatever its clip says.
    skill.At(ready.End + 0.2f, [damage](Cast& cast) {
        // The hand's position and the aim from it are both read as the shots leave, so they follow
        // her pose and the hero's place at that moment.
        const Vec2 from = cast.Bone("fire");
        for (const Vec2 direction :
             CentredFan(cast.AimFrom(from), {.Count = HomingProjectileAmount, .Sector = SectorAngle}))
            Fire(cast, Shot, from, direction, damage);
    });
}

void FreyaMagicCircleAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 8;
    static constexpr float AreaEffectDuration = 3;
    static constexpr float AreaEffectRadius = 2;
    static constexpr float IndicatorDuration = 3;
    const float damage = skill.Owner().RangeAttackPower();
    const Span ready = skill.Play("attack02_04_ready");
    skill.Play("attack02_04_end");
    // A jittered grid over the middle 90 % of the arena, in cells as wide as a circle.
    const auto& stage = skill.GetStage().StaticData();
    // In an arena 20 wide and 10 high this runs from -9 to 9 across and from -4.5 to 4.5 up.
    const Rect middle{-0.45f * stage.Width, -0.45f * stage.Height, 0.9f * stage.Width, 0.9f * stage.Height};
    // The spots are drawn when the skill starts, though the circles are created at the clip's hit.
    // The hero's position plays no part in them.
    const std::vector<Vec2> points =
        ScatteredOnGrid(middle, AreaEffectAmount, AreaEffectRadius, 2 * AreaEffectRadius, skill.GetStage().GetRandom());
    skill.At(ready.Hit(), [points, damage](Cast& cast) {
        for (const Vec2 point : points)
            CreateFreyaMagicCircleAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                     .Delay = 0,
                                                                     .IndicatorDuration = IndicatorDuration,
                                                                     .Damage = damage,
                                                                     .AttackPeriod = 0.5f,
                                                                     .LifeTime = AreaEffectDuration,
                                                                     .ObjectRadius = AreaEffectRadius,
                                                                     .Position = point,
                                                                     .SlowMoveSpeedRate = 0});
    });
}

}  // namespace

// A const at namespace scope is private to its file by default; extern is what lets other files
// link to this row.
extern const BossRow FreyaBoss{.Name = "Freya",
                               .AIType = MonsterAIType::VikingFreyaAI,
                               .Skills = {{"CatChariotDash", FreyaCatChariotDashAction},
                                          {"EliteSummon", FreyaEliteSummonAction},
                                          {"ProjectileShoot", FreyaProjectileShootAction},
                                          {"MagicCircle", FreyaMagicCircleAction}}};

}  // namespace Vexel
