// Loki: a spear that hunts the hero in eight legs, three runs across the whole arena through portals at the hero's
// height, and four portals in the corners that each shoot a bouncer at the hero in turn.
#include <array>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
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

// Runs Loki's skills and the portal set that his dash rests on. The set is used in a fixed order:
// Hold gathers the nodes, StepIn takes him out of play, Open places him and the gates for a run,
// Run moves him frame by frame, and StepOut brings him back. RunThroughPortals drives that order
// as a state machine, with its state in one shared record. The corner portals need no such
// machine, because their times are known at the start and can be laid out at once. The spear is
// handed whole to ThrowHuntingSpear.
constexpr const char* DashPortalPath = "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/LokiPortal";

void LokiHomingSpearThrowAction(BossSkill& skill) {
    ThrowHuntingSpear(skill, {.IsLokis = true, .Speed = 10, .MoveDuration = 1, .WaitDuration = 0.5f, .MoveCount = 8},
                      1.5f * skill.Owner().RangeAttackPower());
}

}  // namespace

// Left and Right are two separate holds of one portal asset. Distance is the span between the
// gates: an arena 20 wide gives 18, so they stand at X -9 and 9, just inside its edges. The speed
// line is parented to him and moves with him, while the gates and shadows are placed in the world
// by Open.
LokiPortals LokiPortals::Hold(BossSkill& skill) {
    static constexpr const char* SpeedLinePath = "Stages/CommonAttackEffect/SpeedLine";
    static constexpr const char* LeftShadowObjectPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/ShadowLeft";
    static constexpr const char* RightShadowObjectPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/ShadowRight";
    LokiPortals set{.Left = &skill.Hold(DashPortalPath),
                    .Right = &skill.Hold(DashPortalPath),
                    .LeftShadow = &skill.Hold(LeftShadowObjectPath),
                    .RightShadow = &skill.Hold(RightShadowObjectPath),
                    .SpeedLine = &skill.Hold(SpeedLinePath),
                    .Distance = 0.9f * skill.GetStage().StaticData().Width};
    set.SpeedLine->SetParent(&skill.Owner().GetNode(), Engine::Keep::Local);
    set.SpeedLine->SetLocalPosition({});
    set.SpeedLine->SetLocalScale({1, 1});
    // A fixed order, not one that follows his height as the bodies' orders do.
    static constexpr int SpeedLineOrder = 10;
    set.SpeedLine->GetComponent<Engine::RigRenderer>().Order = SpeedLineOrder;
    for (Engine::Node* gate : set.Gates()) {
        gate->SetLocalScale({1, 1});
        // A gate may still be scaling when the skill is cut short, so the cleanup kills its tween.
        // It goes through a handle and checks it, since the node may be gone by then.
        skill.Guard([node = Handle<Engine::Node>(*gate)] {
            if (Engine::Node* held = node.Get())
                Tweens::Kill(*held);
        });
    }
    return set;
}

// Kills a scaling still under way first, or two tweens would fight over the same gate. Open calls
// it with 0 to 1, the gap between runs with 1 to 0. It takes half of DashDelay, the same time
// RunThroughPortals waits after each call, so the two must change together.
void LokiPortals::Scale(float from, float to) const {
    for (Engine::Node* gate : Gates()) {
        Tweens::Kill(*gate);
        gate->SetLocalScale({from, from});
        Tweens::Scale(*gate, to, DashDelay * 0.5f);
    }
}

// Plays his step into a portal where he stands, borrowing the Left gate for it. He faces left
// because the runs go left. His collider and contact damage are off from here on, so the damage of
// a run comes from the area that Run strikes.
void LokiPortals::StepIn(BossSkill& skill) const {
    skill.Show("attack03_ready");
    skill.Face({-1, 0});
    Left->GetComponent<Engine::Rig>().SetAnimation(0, "attack03_ready_potal", false);
    Left->SetPosition(skill.Owner().Pos());
    Left->SetActive(true);
    skill.SwitchOffCollider();
    skill.NoContactDamage();
    // Run makes him immune whenever he is outside the gates, and StepOut does not lift that. This
    // cleanup does, also when the skill stops halfway through a run.
    skill.Guard([owner = &skill.Owner()] { owner->UnsetImmuneToHit(); });
}

// Places everything for one run from the hero's height at this moment. With Distance 18 and the
// hero at Y 1, Loki goes to (16, 0.5), which is 7 beyond the right gate, and the gates to (-9, 3)
// and (9, 3). He has to be moved first, because the gates take their height from his new position.
void LokiPortals::Open(BossSkill& skill, const Cast& cast) const {
    for (Engine::Node* portal : {Left, Right})
        portal->GetComponent<Engine::Rig>().SetAnimation(0, "potal", true);
    Monster& loki = cast.Owner();
    loki.GetNode().SetPosition({Distance * 0.5f + 7, cast.TargetPos().Y - 0.5f});
    Left->SetPosition({-Distance * 0.5f, loki.Pos().Y + 2.5f});
    Right->SetPosition({Distance * 0.5f, loki.Pos().Y + 2.5f});
    LeftShadow->SetPosition(Left->Position());
    RightShadow->SetPosition(Right->Position());
    skill.Show("attack03", true);
    for (Engine::Node* node : {Left, Right, LeftShadow, RightShadow, SpeedLine})
        node->SetActive(true);
    Scale(0, 1);
}

// Moves him one frame to the left, then strikes with his hit box where he now is. At speed 30 a
// frame of 0.02 s moves him 0.6.
void LokiPortals::Run(Cast& cast, float speed, float damage, CombatSystem::CharacterSet& hitted) const {
    Monster& loki = cast.Owner();
    loki.GetNode().Translate(Vec2{-1, 0} * (speed * cast.Delta));
    const SquareTargetArea area(loki.Pos() + loki.GetHitBoxOffset(), loki.GetHitBoxSize(), 0);
    // The same set collects those struck and exempts them, so a character is hit at most once
    // until the set is cleared.
    CombatSystem::HitOnTargetArea(cast.GetStage(), area, loki,
                                  {.Damage = damage,
                                   .KnockBack = CombatSystem::KnockBackType::Direction,
                                   .HittedCharacterCollector = &hitted,
                                   .ExceptedCharacters = &hitted});
    const float x = loki.Pos().X;
    // He can be hit only strictly between the gates; level with a gate still counts as outside.
    // This is settled anew after each step.
    if (x > Left->Position().X && x < Right->Position().X)
        loki.UnsetImmuneToHit();
    else
        loki.SetImmuneToHit();
}

// He left the arena on the left but returns at the right gate's X, at the height of his last run.
// The Left gate is reused there to play the exit, so its tween is killed before its scale is set
// to 1. The rest of the set is switched off.
void LokiPortals::StepOut(BossSkill& skill, const Cast& cast) const {
    Monster& loki = cast.Owner();
    skill.Show("attack03_end");
    skill.Face({-1, 0});
    loki.GetNode().SetPosition({Distance * 0.5f, loki.Pos().Y});
    Left->GetComponent<Engine::Rig>().SetAnimation(0, "attack03_end_potal", false);
    Tweens::Kill(*Left);
    Left->SetPosition(loki.Pos());
    Left->SetLocalScale({1, 1});
    Left->SetActive(true);
    for (Engine::Node* node : {Right, SpeedLine, LeftShadow, RightShadow})
        node->SetActive(false);
}

// Sets two pillars, one on either side of the path and 4 from it. For a run to the left past (0,
// 0) they stand at (0, 4) and (0, -4). The parameters match the way RunThroughPortals calls Shed.
void LokiFirePillars(Cast& cast, Vec2 at, Vec2 way) {
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, AreaEffectCreateDistance = 4,
                           IndicatorDuration = 2, Delay = 0, BurnDamageRatio = 0.2f, BurnDuration = 2;
    for (const Vec2 side : {way.Rotated(90), way.Rotated(-90)})
        CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                           .Position = at + side * AreaEffectCreateDistance,
                                                           .Delay = Delay,
                                                           .IndicatorDuration = IndicatorDuration,
                                                           .Radius = AreaEffectRadius,
                                                           .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                           .BurnDamage = cast.SpecialAttack() * BurnDamageRatio,
                                                           .BurnDuration = BurnDuration});
}

// A state machine: each run's start is known only once the last one has left the arena.
void RunThroughPortals(BossSkill& skill, const PortalRuns& runs) {
    static constexpr float DashDelay = LokiPortals::DashDelay;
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
    // The end clip is started with Show, outside the queued clips, so its length is measured here
    // for the End state to wait out.
    const float endLength = skill.Measure("attack03_end");
    const LokiPortals portals = LokiPortals::Hold(skill);
    portals.StepIn(skill);
    // If he is stopped while off the arena, he steps back onto it.
    skill.Guard([&loki, stage = &skill.GetStage()] { stage->ForceClampCharacterToCurrentRect(loki); });

    // The callback below copies what it captures and cannot change those copies. State that lasts
    // from frame to frame therefore sits behind this shared pointer, which also keeps it alive
    // after this function returns.
    auto run = std::make_shared<Run>();
    run->ReadyAt = skill.Start() + skill.Measure("attack03_ready");
    skill.OpenEnded();
    skill.During({.Start = skill.Start(), .End = ActionBase::INFINITE}, [=, &skill, &loki](Cast& cast) {
        switch (run->Phase) {
            case State::Ready:
                if (cast.Now < run->ReadyAt)
                    return;
                portals.Open(skill, cast);
                run->Phase = State::Dash;
                // The wait equals the time the gates take to open. The first shed falls due
                // together with the start of the run.
                run->DashAt = run->ShedAt = cast.Now + DashDelay * 0.5f;
                return;
            case State::Dash: {
                // A shed due in the frame the run clears still comes.
                const auto shed = [&] {
                    // Shed may be empty, so it is tested before the call.
                    if (runs.Shed && cast.Now >= run->ShedAt) {
                        runs.Shed(cast, loki.Pos(), Vec2{-1, 0});
                        // The next shed counts from the actual time of this one, so there is at
                        // most one a frame and a late one is not made up for. With an interval of
                        // 0.2, a shed due at 1.00 that comes at 1.01 puts the next at 1.21.
                        run->ShedAt = cast.Now + runs.ShedInterval;
                    }
                };
                if (cast.Now < run->DashAt) {
                    shed();
                    return;
                }
                portals.Run(cast, runs.DashSpeed, runs.Damage, run->Hitted);
                // He runs on until he is 10 past the left gate. With Distance 18 that is from X 16
                // to below -19, about 35 units, or some 1.2 s at speed 30.
                if (loki.Pos().X < portals.Left->Position().X - 10)
                    run->Phase = State::Clear;
                shed();
                return;
            }
            case State::Clear:
                // The count goes up before the test, so with a DashCount of 3 the first two runs
                // lead back to Ready and the third to End. At least one run takes place whatever
                // the count.
                if (++run->Done < runs.DashCount) {
                    run->Phase = State::Ready;
                    portals.Scale(1, 0);
                    run->ReadyAt = cast.Now + DashDelay * 0.5f;
                    // Without this, a hero struck in one run would be exempt from the later ones.
                    run->Hitted.clear();
                    portals.SpeedLine->SetActive(false);
                    return;
                }
                run->Phase = State::End;
                portals.StepOut(skill, cast);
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
    // The shots leave 0.8, 1.3, 1.8 and 2.3 s after the hit, and this is the last of them: 0.3 +
    // 0.5 * 4 = 2.3. It has to agree with the First, Count and Period given to Times below.
    const float lastShot = hit + PortalDelay + AttackDelay * AttackCount;
    // The length is set by the shots and not by the clips, with 0.3 s left at the end for the
    // portals to shrink.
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
        // The move is along the line to the centre, not 0.5 on each axis. In a square arena from
        // -10 to 10 the corner (-10, 10) becomes about (-9.65, 9.65).
        corner += (centre - corner).Normalized() * ProjectileRadius;
        Engine::Node& portal = skill.Hold(DashPortalPath);
        portal.GetComponent<Engine::Rig>().SetAnimation(0, "potal", true);
        // Starts at nothing, so that the portal grows when the hit switches it on.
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
    // Each shot at the hero's middle as it leaves, bouncing in the arena the portals were placed in.
    skill.Times({.First = hit + PortalDelay + AttackDelay, .Count = AttackCount, .Period = AttackDelay},
                [corners, damage, arena](Cast& cast, int i) {
                    // The shot's number picks its corner, so AttackCount must not exceed the four
                    // corners listed above.
                    const Vec2 from = corners[static_cast<std::size_t>(i)];
                    GrowIn(Fire(cast, Shot, from, (cast.TargetCenter() - from).Normalized(), damage, arena).GetNode(),
                           0.25f);
                });
}

}  // namespace

extern const BossRow LokiBoss{.Name = "Loki",
                              .AIType = MonsterAIType::VikingLokiAI,
                              .Skills = {{"HomingSpearSkill", LokiHomingSpearThrowAction},
                                         {"PortalDashSkill", LokiPortalDashAction},
                                         {"PortalReflectionProjectileSkill", LokiPortalReflectionObjectAction}}};

}  // namespace Vexel
