// The Kid: thirty bullets fired across the arena from beyond its edges, two elite riders called in at his sides, a
// shot from his gun hand that bursts into five bouncing bullets, and a run out of the arena and twice back through it,
// shedding bullets to both sides, before he rushes back to its middle.
#include <cmath>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/western/WesternSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Each bullet comes from 10 to 15 units beyond a random side, towards a random point of the arena, down the band that
// warns of it from the start; all leave together at the hit of the plain attack clip.
void KidConcentratedFireAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 30;
    static constexpr float ProjectileRadius = 0.2f, ProjectileAliveDistance = 100;
    static constexpr BeyondTheSides Spawn{.Near = 10, .Far = 15, .Overhang = 15};
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                     .Radius = ProjectileRadius,
                                     .Speed = 25,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = ProjectileAliveDistance,
                                     .HitChances = 1,
                                     .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin2");
    const Span wait = skill.Play("PrepareSingleExecutionRepeat2");
    skill.Play("SingleExecutionAction2");
    skill.Play("SingleExecutionEnd2");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float fireAt = wait.End + skill.MeasureHit("SingleExecutionAction");
    struct Shot {
        Vec2 From;
        Vec2 Direction;
    };
    std::vector<Shot> shots;
    for (int i = 0; i < ProjectileAmount; ++i) {
        const Vec2 aim = PointsInRect(arena, 1, now.Dice()).front();
        const Vec2 from = PointBeyondASide(arena, Spawn, now.Dice());
        const Vec2 toAim = aim - from;
        const Vec2 direction = toAim.SqrMagnitude() > 0 ? toAim.Normalized() : Vec2{};
        shots.push_back({from, direction});
        CreateDirectionalSquareRangeIndicator(
            now.GetStage(), from, direction,
            {.Thickness = ProjectileRadius * 3, .Distance = ProjectileAliveDistance, .Duration = fireAt - now.Now});
    }
    skill.After(fireAt, [shots = std::move(shots)](Cast& cast) {
        for (const Shot& shot : shots)
            Fire(cast, Bullet, shot.From, shot.Direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

namespace {

// Two elite riders at his sides that fire fans at the hero and call in gunmen as they die.
void KidEliteSummonAction(BossSkill& skill) {
    SummonRidersBeside(skill, {.Left = CharacterType::Western_EliteGunslingerRider_B,
                               .Right = CharacterType::Western_EliteGunslingerRider,
                               .HpWeight = 994,
                               .AttackPowerWeight = 100.6f,
                               .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI});
}

}  // namespace

// From his gun hand at the hero: a shot that bursts after 100 units, at the arena's edge or on whoever it touches,
// into five bullets that bounce about the arena for 6 s.
void KidSplitReflectionObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SplitObjectDamageCoefficient = 1;
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 hand = cast.Bone("w_r");
        CreateSplitReflectionObject(cast.GetStage(),
                                    {.Body = {.Owner = &cast.Owner(),
                                              .Type = AreaEffectType::KidSplitReflectionObject,
                                              .ObjectRadius = 0.4f,
                                              .StartPosition = hand,
                                              .MovingDirection = cast.AimFrom(hand),
                                              .MovingSpeed = 20,
                                              .Damage = cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                                              .MoveRect = cast.Arena()},
                                     .AliveDistance = 100,
                                     .Bouncers = {.Type = AreaEffectType::KidReflectionObject,
                                                  .Amount = 5,
                                                  .Radius = 0.2f,
                                                  .Speed = 20,
                                                  .RotatingSpeed = 0,
                                                  .Damage = cast.SpecialAttack() * SplitObjectDamageCoefficient,
                                                  .KnockBackPower = 0.1f,
                                                  .LifeTime = 6}});
    });
}

namespace {

// The point clamped into the rectangle drawn 0.1 in from each side.
Vec2 GetNearRectInsidePosition(Vec2 position, const Rect& rect) {
    return {Clamp(position.X, rect.XMin() + 0.1f, rect.XMax() - 0.1f),
            Clamp(position.Y, rect.YMin() + 0.1f, rect.YMax() - 0.1f)};
}

}  // namespace

// Untouchable throughout, he backs out on the side away from the hero until he is half an arena beyond its edge, then
// twice runs at the hero through the arena and out the far side, a bouncing bullet to either side every half second
// while he is within that margin, and at last rushes back to the arena's middle. He ends himself; if he is stopped
// while off the arena he steps back onto it.
void KidOutSideDashReflectionObjetAction(BossSkill& skill) {
    enum class ActionState { NotStarted, OutsideMove, DashReady, Dash, CenterMoveReady, CenterMove, Finished };
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 30, OutSideMoveSpeed = 20, DashIndicatorDuration = 0.5f,
                           ProjectileFireDelay = 0.5f;
    static constexpr Reflecting BigBullet{.Type = AreaEffectType::WesternBigBulletReflectionObject,
                                          .Radius = 0.4f,
                                          .Speed = 12,
                                          .LifeTime = 8,
                                          .KnockBack = 0.1f,
                                          .RotateSpeed = 0};
    struct Run {
        ActionState State = ActionState::NotStarted;
        Vec2 MoveDirection;
        Vec2 DashDirection;
        float OutsideAt = 0;
        float DashAt = 0;
        float CenterMoveAt = 0;
        float FinishEndAt = 0;
        float ProjectileFireAt = 0;
        int CurrentDashCount = 1;
    };
    const float ready = skill.Measure("DashBegin"), end = skill.Measure("DashEnd");
    // The arena as he sets out, and around it the margin he may roam: twice its size about the same middle.
    const Rect stageRect = skill.Present().Arena();
    const Rect outsideCheckRect{stageRect.XMin() - stageRect.Width / 2, stageRect.YMin() - stageRect.Height / 2,
                                2 * stageRect.Width, 2 * stageRect.Height};
    const float maxDistance =
        std::sqrt(4 * stageRect.Width * stageRect.Width + 4 * stageRect.Height * stageRect.Height);
    const Vec2 centre = outsideCheckRect.Center();
    skill.SwitchOffCollider();
    skill.ComeBackInside();
    skill.OpenEnded();
    auto run = std::make_shared<Run>();
    skill.During({.Start = skill.Start(), .End = ActionBase::INFINITE}, [=, &skill](Cast& cast) {
        Monster& owner = cast.Owner();
        Engine::Node& body = owner.GetNode();
        const auto fireToBothSides = [&cast](Vec2 firePosition, Vec2 dashDirection) {
            for (const Vec2 direction : Sides(dashDirection))
                Fire(cast, BigBullet, firePosition, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        };
        switch (run->State) {
            case ActionState::NotStarted: {
                skill.Show("DashBegin");
                skill.ShowNext("Dashout", true);
                run->State = ActionState::OutsideMove;
                const float angle = cast.Dice().Range(-30.0f, 30.0f);
                const Vec2 away = owner.Pos().X < cast.TargetPos().X ? Vec2{-1, 0} : Vec2{1, 0};
                run->MoveDirection = away.Rotated(angle).Normalized();
                skill.Face(-run->MoveDirection);
                run->OutsideAt = cast.Now + ready;
                return;
            }
            case ActionState::OutsideMove:
                if (cast.Now < run->OutsideAt)
                    return;
                if (outsideCheckRect.Contains(owner.Pos())) {
                    body.Translate(run->MoveDirection * (OutSideMoveSpeed * cast.Delta));
                    return;
                }
                body.SetPosition(GetNearRectInsidePosition(owner.Pos(), outsideCheckRect));
                run->State = ActionState::DashReady;
                return;
            case ActionState::DashReady:
                if (Character* target = cast.LastTarget())
                    CreateDashAttackRangeIndicator(
                        cast.GetStage(), owner, *target,
                        {.Thickness = owner.CollisionAttackRadius() + 2, .Distance = maxDistance, .Duration = ready});
                skill.Show("DashRepeat", true);
                run->State = ActionState::Dash;
                run->DashDirection = {};
                run->DashAt = cast.Now + DashIndicatorDuration;
                return;
            case ActionState::Dash:
                if (cast.Now <= run->DashAt)
                    return;
                if (outsideCheckRect.Contains(owner.Pos())) {
                    if (run->DashDirection.SqrMagnitude() < 1e-10f) {
                        run->DashDirection = cast.AimFromFeet();
                        skill.Face(run->DashDirection);
                    }
                    body.Translate(run->DashDirection * (DashSpeed * cast.Delta));
                    if (cast.Now >= run->ProjectileFireAt && outsideCheckRect.Contains(owner.Pos())) {
                        fireToBothSides(owner.CenterPos(), run->DashDirection);
                        run->ProjectileFireAt = cast.Now + ProjectileFireDelay;
                    }
                    return;
                }
                if (run->CurrentDashCount < DashCount) {
                    ++run->CurrentDashCount;
                    body.SetPosition(GetNearRectInsidePosition(owner.Pos(), outsideCheckRect));
                    run->State = ActionState::DashReady;
                } else {
                    run->State = ActionState::CenterMoveReady;
                }
                return;
            case ActionState::CenterMoveReady:
                run->CenterMoveAt = cast.Now + DashIndicatorDuration;
                run->DashDirection = (centre - owner.Pos()).Normalized();
                CreateDirectionalSquareRangeIndicator(cast.GetStage(), owner.CenterPos(), run->DashDirection,
                                                      {.Thickness = owner.CollisionAttackRadius() + 2,
                                                       .Distance = Distance(owner.Pos(), centre),
                                                       .Duration = DashIndicatorDuration});
                skill.Face(run->DashDirection);
                run->State = ActionState::CenterMove;
                return;
            case ActionState::CenterMove:
                if (cast.Now <= run->CenterMoveAt)
                    return;
                run->DashDirection = (centre - owner.Pos()).Normalized();
                if (Distance(owner.Pos(), centre) <= DashSpeed * cast.Delta) {
                    run->State = ActionState::Finished;
                    body.SetPosition(centre);
                    skill.Show("DashEnd");
                    run->FinishEndAt = cast.Now + end;
                    return;
                }
                body.Translate(run->DashDirection * (DashSpeed * cast.Delta));
                return;
            case ActionState::Finished:
                if (cast.Now >= run->FinishEndAt)
                    skill.Finish();
                return;
        }
    });
}

extern const BossRow KidBoss{.Name = "WesternKid",
                             .AIType = MonsterAIType::WesternKidAI,
                             .Family = BossFamily::StaticList,
                             .Skills = {{"KidEliteSummonAction", KidEliteSummonAction},
                                        {"KidOutSideDashReflectionObjetAction", KidOutSideDashReflectionObjetAction},
                                        {"KidSplitReflectionObjectAction", KidSplitReflectionObjectAction},
                                        {"KidConcentratedFireAction", KidConcentratedFireAction}}};

// The Kid of the dungeon calls nobody in.
extern const BossRow DungeonKidBoss{
    .Name = "Dungeon_Boss_Kid",
    .AIType = MonsterAIType::Dungeon_Boss_KidAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"KidOutSideDashReflectionObjetAction", KidOutSideDashReflectionObjetAction},
               {"KidSplitReflectionObjectAction", KidSplitReflectionObjectAction},
               {"KidConcentratedFireAction", KidConcentratedFireAction}}};

}  // namespace Vexel
