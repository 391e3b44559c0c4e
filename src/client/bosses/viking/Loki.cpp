// Loki: a spear that hunts the hero in eight legs, three runs across the whole arena through portals at the hero's
// height, and four portals in the corners that each shoot a bouncer at the hero in turn.
#include <array>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr const char* DashPortalPath = "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/LokiPortal";

void LokiHomingSpearThrowAction(BossSkill& skill) {
    ThrowHuntingSpear(skill, {.IsLokis = true, .Speed = 10, .MoveDuration = 1, .WaitDuration = 0.5f, .MoveCount = 8},
                      1.5f * skill.Owner().RangeAttackPower());
}

}  // namespace

// A state machine: each run's start is known only once the last one has left the arena.
void RunThroughPortals(BossSkill& skill, const PortalRuns& runs) {
    static constexpr float DashDelay = 0.25f;
    enum class State { Ready, Dash, Clear, End };
    struct Run {
        State Phase = State::Ready;
        int Done = 0;
        float ReadyAt = 0;
        float DashAt = 0;
        float EndAt = 0;
        float ShedAt = 0;
        CombatSystem::CharacterSet Hitted;
    };
    Monster& loki = skill.Owner();
    const float damage = runs.Damage;
    const float dashDistance = 0.9f * skill.GetStage().StaticData().Width;
    const float endLength = skill.Measure("attack03_end");

    static constexpr const char* SpeedLinePath = "Stages/CommonAttackEffect/SpeedLine";
    static constexpr const char* LeftShadowObjectPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/ShadowLeft";
    static constexpr const char* RightShadowObjectPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/ShadowRight";
    Engine::Node& leftPortal = skill.Hold(DashPortalPath);
    Engine::Node& rightPortal = skill.Hold(DashPortalPath);
    Engine::Node& leftShadow = skill.Hold(LeftShadowObjectPath);
    Engine::Node& rightShadow = skill.Hold(RightShadowObjectPath);
    Engine::Node& speedLine = skill.Hold(SpeedLinePath);
    speedLine.SetParent(&loki.GetNode(), Engine::Keep::Local);
    speedLine.SetLocalPosition({});
    speedLine.SetLocalScale({1, 1});
    // A fixed order, not one that follows his height as the bodies' orders do.
    static constexpr int SpeedLineOrder = 10;
    speedLine.GetComponent<Engine::RigRenderer>().Order = SpeedLineOrder;
    const std::array<Engine::Node*, 4> portals{&leftPortal, &rightPortal, &leftShadow, &rightShadow};
    for (Engine::Node* node : portals) {
        node->SetLocalScale({1, 1});
        skill.Guard([node] { Tweens::Kill(*node); });
    }
    const auto scaleAll = [portals](float from, float to) {
        for (Engine::Node* node : portals) {
            Tweens::Kill(*node);
            node->SetLocalScale({from, from});
            Tweens::Scale(*node, to, DashDelay * 0.5f);
        }
    };

    skill.Show("attack03_ready");
    skill.Face({-1, 0});
    leftPortal.GetComponent<Engine::Rig>().SetAnimation(0, "attack03_ready_potal", false);
    leftPortal.SetPosition(loki.Pos());
    leftPortal.SetActive(true);
    skill.SwitchOffCollider();
    skill.NoContactDamage();
    // He can only be hurt between the portals; and if he is stopped while off the arena, he steps back onto it.
    skill.Guard([&loki] { loki.UnsetImmuneToHit(); });
    skill.Guard([&loki, stage = &skill.GetStage()] { stage->ForceClampCharacterToCurrentRect(loki); });

    auto run = std::make_shared<Run>();
    run->ReadyAt = skill.Start() + skill.Measure("attack03_ready");
    skill.OpenEnded();
    skill.During(
        {.Start = skill.Start(), .End = ActionBase::INFINITE},
        [=, &skill, &loki, &leftPortal, &rightPortal, &leftShadow, &rightShadow, &speedLine](Cast& cast) {
            switch (run->Phase) {
                case State::Ready:
                    if (cast.Now < run->ReadyAt)
                        return;
                    for (Engine::Node* portal : {&leftPortal, &rightPortal})
                        portal->GetComponent<Engine::Rig>().SetAnimation(0, "potal", true);
                    loki.GetNode().SetPosition({dashDistance * 0.5f + 7, cast.TargetPos().Y - 0.5f});
                    leftPortal.SetPosition({-dashDistance * 0.5f, loki.Pos().Y + 2.5f});
                    rightPortal.SetPosition({dashDistance * 0.5f, loki.Pos().Y + 2.5f});
                    leftShadow.SetPosition(leftPortal.Position());
                    rightShadow.SetPosition(rightPortal.Position());
                    skill.Show("attack03", true);
                    for (Engine::Node* node : {&leftPortal, &rightPortal, &leftShadow, &rightShadow, &speedLine})
                        node->SetActive(true);
                    scaleAll(0, 1);
                    run->Phase = State::Dash;
                    run->DashAt = run->ShedAt = cast.Now + DashDelay * 0.5f;
                    return;
                case State::Dash: {
                    // A shed due in the frame the run clears still comes.
                    const auto shed = [&] {
                        if (runs.Shed && cast.Now >= run->ShedAt) {
                            runs.Shed(cast, loki.Pos(), Vec2{-1, 0});
                            run->ShedAt = cast.Now + runs.ShedInterval;
                        }
                    };
                    if (cast.Now < run->DashAt) {
                        shed();
                        return;
                    }
                    loki.GetNode().Translate(Vec2{-1, 0} * (runs.DashSpeed * cast.Delta));
                    // His own hit box, where it is drawn round his feet.
                    const SquareTargetArea area(loki.Pos() + loki.GetHitBoxOffset(), loki.GetHitBoxSize(), 0);
                    CombatSystem::HitOnTargetArea(cast.GetStage(), area, loki,
                                                  {.Damage = damage,
                                                   .KnockBack = CombatSystem::KnockBackType::Direction,
                                                   .HittedCharacterCollector = &run->Hitted,
                                                   .ExceptedCharacters = &run->Hitted});
                    const float x = loki.Pos().X;
                    if (x > leftPortal.Position().X && x < rightPortal.Position().X)
                        loki.UnsetImmuneToHit();
                    else
                        loki.SetImmuneToHit();
                    if (x < leftPortal.Position().X - 10)
                        run->Phase = State::Clear;
                    shed();
                    return;
                }
                case State::Clear:
                    if (++run->Done < runs.DashCount) {
                        run->Phase = State::Ready;
                        scaleAll(1, 0);
                        run->ReadyAt = cast.Now + DashDelay * 0.5f;
                        run->Hitted.clear();
                        speedLine.SetActive(false);
                        return;
                    }
                    run->Phase = State::End;
                    skill.Show("attack03_end");
                    skill.Face({-1, 0});
                    loki.GetNode().SetPosition({dashDistance * 0.5f, loki.Pos().Y});
                    leftPortal.GetComponent<Engine::Rig>().SetAnimation(0, "attack03_end_potal", false);
                    Tweens::Kill(leftPortal);
                    leftPortal.SetPosition(loki.Pos());
                    leftPortal.SetLocalScale({1, 1});
                    leftPortal.SetActive(true);
                    for (Engine::Node* node : {&rightPortal, &speedLine, &leftShadow, &rightShadow})
                        node->SetActive(false);
                    run->EndAt = cast.Now + endLength;
                    return;
                case State::End:
                    if (cast.Now >= run->EndAt)
                        skill.Finish();
                    return;
            }
        });
}

namespace {

void LokiPortalDashAction(BossSkill& skill) {
    RunThroughPortals(skill, {.DashCount = 3, .DashSpeed = 30, .Damage = skill.Owner().CollisionAttackPower()});
}

void LokiPortalReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 4;
    static constexpr float AttackDelay = 0.5f;
    static constexpr float PortalDelay = 0.3f;
    static constexpr float ProjectileRadius = 0.5f;
    static constexpr Reflecting Shot{.Type = AreaEffectType::LokiReflectionObject,
                                     .Radius = ProjectileRadius,
                                     .Speed = 10,
                                     .LifeTime = 12,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    const float damage = skill.Owner().RangeAttackPower();
    const float hit = skill.Play("attack04").Hit();
    skill.Loop("idle", 1);
    const float lastShot = hit + PortalDelay + AttackDelay * AttackCount;
    skill.SetLength(lastShot + PortalDelay - skill.Start());

    // The corners from the top left clockwise, each moved in by a shot's radius.
    const Rect arena = skill.Present().Arena();
    const Vec2 centre = arena.Center();
    std::vector<Vec2> corners{{arena.XMin(), arena.YMax()},
                              {arena.XMax(), arena.YMax()},
                              {arena.XMax(), arena.YMin()},
                              {arena.XMin(), arena.YMin()}};
    std::vector<Engine::Node*> portals;
    for (Vec2& corner : corners) {
        corner += (centre - corner).Normalized() * ProjectileRadius;
        Engine::Node& portal = skill.Hold(DashPortalPath);
        portal.GetComponent<Engine::Rig>().SetAnimation(0, "potal", true);
        portal.SetLocalScale({0, 0});
        skill.Guard([&portal] { Tweens::Kill(portal); });
        portals.push_back(&portal);
    }
    skill.At(hit, [portals, corners](Cast&) {
        for (std::size_t i = 0; i < portals.size(); ++i) {
            portals[i]->SetPosition(corners[i]);
            portals[i]->SetActive(true);
            Tweens::Scale(*portals[i], 1, PortalDelay);
        }
    });
    skill.At(lastShot, [portals](Cast&) {
        for (Engine::Node* portal : portals)
            Tweens::Scale(*portal, 0, PortalDelay);
    });
    // Each shot at the hero's middle as it leaves.
    skill.Times({.First = hit + PortalDelay + AttackDelay, .Count = AttackCount, .Period = AttackDelay},
                [corners, damage](Cast& cast, int i) {
                    const Vec2 from = corners[static_cast<std::size_t>(i)];
                    GrowIn(Fire(cast, Shot, from, (cast.TargetCenter() - from).Normalized(), damage).GetNode(), 0.25f);
                });
}

}  // namespace

extern const BossRow LokiBoss{.Name = "Loki",
                              .AIType = MonsterAIType::VikingLokiAI,
                              .Skills = {{"HomingSpearSkill", LokiHomingSpearThrowAction},
                                         {"PortalDashSkill", LokiPortalDashAction},
                                         {"PortalReflectionProjectileSkill", LokiPortalReflectionObjectAction}}};

}  // namespace Vexel
