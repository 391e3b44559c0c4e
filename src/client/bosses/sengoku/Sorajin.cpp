// Sorajin: a cut round him that throws eight bouncing blades, five great rocks dropped on and around the hero after a
// long warning, and a walk backwards out of the arena to dash back at the hero from off-screen and cut.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

void SorajinCircleReflectionObject(BossSkill& skill, float reflectionObjectDamage, float areaAttackDamage) {
    static constexpr float AttackDelay = 0.2f, SlashRadius = 7, ReflectionObjectSizeUpDuration = 0.15f;
    static constexpr int ReflectionObjectAmount = 8;
    static constexpr Reflecting Blade{.Type = AreaEffectType::SorajinReflectionObject,
                                      .Radius = 1,
                                      .Speed = 10,
                                      .LifeTime = 12,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    Engine::Node& cut = HoldCut(skill);
    skill.Play("attack01_ready");
    skill.Loop("attack01_idle", AttackDelay);
    const Span attack = skill.Play("attack01");
    skill.At(attack.Hit(), [&cut, reflectionObjectDamage, areaAttackDamage](Cast& cast) {
        ShowCut(cut, cast, SlashRadius);
        CutAround(cast, cast.Center(), SlashRadius, areaAttackDamage);
        for (const Vec2 direction : Ring({.Count = ReflectionObjectAmount}))
            GrowIn(Fire(cast, Blade, cast.Center(), direction, reflectionObjectDamage).GetNode(),
                   ReflectionObjectSizeUpDuration);
    });
}

namespace {

void SorajinCircleReflectionObjectAction(BossSkill& skill) {
    SorajinCircleReflectionObject(skill, skill.Owner().RangeAttackPower(), skill.Owner().CollisionAttackPower());
}

// The spots are fixed as the skill starts: the first where the hero stands, four more within 15 of it. From the
// explosion's hit each warns for 2 s, and then its rock falls for 1 s, unless Sorajin has died meanwhile.
void SorajinExplosionAttackAction(BossSkill& skill) {
    static constexpr float ExplosionRadius = 5, ExplosionPositionRadius = 15, RepeatDuration = 0.2f;
    static constexpr float IndicatorDuration = 2, RockDropTime = 1;
    static constexpr int ExplosionCount = 5;
    const float explosionDamage = skill.Owner().RangeAttackPower();
    const Cast now = skill.Present();
    std::vector<Vec2> spots{now.TargetPos()};
    while (spots.size() < ExplosionCount)
        spots.push_back(now.TargetPos() + now.Dice().InsideUnitCircle() * ExplosionPositionRadius);
    skill.Owner().StopMovement();
    skill.Play("attack02_ready");
    skill.Loop("attack02_idle", RepeatDuration);
    const Span explode = skill.Play("attack02");
    skill.After(explode.Hit(), [spots, explosionDamage](Cast& cast) {
        for (const Vec2 spot : spots) {
            cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(
                spot, ExplosionRadius, IndicatorDuration);
            // The rock outlives the skill, so it asks after the boss itself.
            Engine::Tweens::Delay(
                cast.Owner().GetNode(), IndicatorDuration,
                [stage = &cast.GetStage(), boss = CharacterHandle(cast.Owner()), spot, explosionDamage] {
                    if (boss.IsDead())
                        return;
                    CreateIceFallingRockAreaEffect(*stage, {.Owner = boss.Get(),
                                                            .Position = spot,
                                                            .DropTime = RockDropTime,
                                                            .Damage = explosionDamage,
                                                            .Radius = ExplosionRadius});
                });
        }
    });
}

// A state machine: the walk-out lasts as long as the way to a point 50 beyond the arena's centre takes, though he
// walks along his own direction; the dash ends where the hero stood as it began. He ends himself after the cut. Each
// state begins in the frame after the one that switched to it, so each waits for the frame past the later of its
// moment and the switch; they are written last first, as each one starts the next.
void SorajinSurpriseAttackAction(BossSkill& skill) {
    static constexpr float MoveDistance = 50, MoveSpeed = 30, DashSpeed = 50, SlashRadius = 7;
    static constexpr float IndicatorDisplayTime = 0.5f, SlashEffectScale = 0.77f;
    skill.OpenEnded();
    Monster& sorajin = skill.Owner();
    Engine::Node& cut = HoldCut(skill);
    const float slashDamage = sorajin.RangeAttackPower();
    // Cut short out of the arena, he comes back to its nearest edge rather than stay out of reach.
    skill.ComeBackInside();
    sorajin.StopMovement();
    const Cast now = skill.Present();
    const Vec2 move =
        (now.Feet().X < now.TargetPos().X ? Vec2::Left : Vec2::Right).Rotated(now.Dice().Range(-30.f, 30.f));
    const float moveAt = skill.Start() + skill.Measure("attack03_ready");
    const Vec2 goal = now.Arena().Center() + move * MoveDistance;
    const float startDashAt = moveAt + Distance(goal, now.Feet()) / MoveSpeed;
    const float slashLength = skill.Measure("attack03_finish");
    const float slashHitTime =
        SkeletalMonsterAnimationController::FindHitTime(skill.Animator().FindAnimation("attack03_finish"));

    const auto finish = [&skill](Cast& afterSlash) {
        skill.After(afterSlash.Now, [&skill](Cast&) { skill.Finish(); });
    };
    const auto slash = [&skill, &cut, slashLength, slashHitTime, slashDamage, finish](Cast& landed, Vec2 dash) {
        skill.Show("attack03_finish");
        if (auto* collider = landed.Owner().GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
        const float finishAt = landed.Now + slashLength;
        skill.After(landed.Now + slashHitTime, [&skill, &cut, dash, slashDamage, finishAt, finish](Cast& hit) {
            CutAround(hit, hit.Feet(), SlashRadius, slashDamage);
            ShowCut(cut, hit, SlashRadius);
            cut.SetLocalScale(SlashEffectScale);
            cut.GetComponent<Engine::Rig>().ScaleX = dash.X < 0 ? -1 : 1;
            skill.After(std::max(finishAt, hit.Now), finish);
        });
    };
    const auto dash = [&skill, slash](Cast& cast) {
        const Vec2 way = cast.TargetPos() - cast.Feet();
        const float length = way.Magnitude();
        const Vec2 direction = way.Normalized();
        const float endDashAt = cast.Now + length / DashSpeed;
        skill.Show("attack03", true);
        skill.Face(direction);
        auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
        const float thickness = 2 * cast.Owner().CollisionAttackRadius();
        indicators.CreateSquareAttackRangeIndicator(cast.Feet() + way * 0.5f, length, thickness, way.Angle(),
                                                    IndicatorDisplayTime);
        indicators.CreateDirectionalIndicator(cast.Feet(), direction, length, thickness, IndicatorDisplayTime);
        indicators.CreateBlinkCircularAttackRangeIndicator(cast.TargetPos(), SlashRadius, IndicatorDisplayTime);
        // Each frame moves him before it asks whether the dash is over, the frame past its end included.
        skill.During(
            {.Start = cast.Now, .End = endDashAt, .ClosingFrame = true, .ClosesPastEnd = true},
            [direction](Cast& moving) { moving.Owner().GetNode().Translate(direction * (DashSpeed * moving.Delta)); });
        skill.After(endDashAt, [slash, direction](Cast& landed) { slash(landed, direction); });
    };
    skill.After(skill.Start(), [&skill, move, moveAt, startDashAt, dash](Cast& first) {
        skill.Show("attack03_ready");
        skill.Face(-move);
        skill.After(std::max(moveAt, first.Now), [&skill, move, startDashAt, dash](Cast& ready) {
            skill.Show("attack03_move", true);
            skill.Face(-move);
            skill.SwitchOffCollider();
            skill.During({.Start = ready.Now, .End = startDashAt, .ClosingFrame = true, .ClosesPastEnd = true},
                         [move](Cast& cast) { cast.Owner().GetNode().Translate(move * (MoveSpeed * cast.Delta)); });
            skill.After(std::max(startDashAt, ready.Now), dash);
        });
    });
}

}  // namespace

extern const BossRow SorajinBoss{.Name = "Sorajin",
                                 .AIType = MonsterAIType::SengokuSorajinAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"ReflectionObjectSkill", SorajinCircleReflectionObjectAction},
                                            {"ExplosionAttack", SorajinExplosionAttackAction},
                                            {"SurpriseAttack", SorajinSurpriseAttackAction}}};

}  // namespace Vexel
