/*
 * Runs the boss through a small state machine, one state a frame: it backs out of a check
 * rectangle, dashes across it as often as asked, then returns and plays a finish clip. Setup fixes
 * the rectangle, the way out and the clean-up for an interrupted skill; a step with no end time
 * then drives the machine. The skill is open-ended, so it finishes normally only when the last
 * state calls `Finish`.
 */
#include "client/bosses/kit/attacks/OutsideDash.h"

#include <cmath>
#include <limits>
#include <memory>

#include "base/Rect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// States run in this order, except that `Dash` goes back to `DashReady` while dashes remain.
enum class State { NotStarted, Ready, OutsideMove, DashReady, Dash, CenterMoveReady, CenterMove, Finished };

// Held by shared pointer, as it must last from frame to frame after the setup has returned. The
// times are absolute, on the clock of `cast.Now`.
struct Machine {
    State Current = State::NotStarted;
    Vec2 Move;
    // Direction of the current dash or return. Zero during a dash means that it has not been aimed
    // yet.
    Vec2 Way;
    float OutsideMoveAt = 0;
    float DashAt = 0;
    float ShotAt = 0;
    float CenterMoveEndAt = 0;
    float FinishEndAt = 0;
    // Counts the dash under way, not those finished, so it starts at 1 and at least one dash is
    // made.
    int DashCount = 1;
};

// The margin of 0.1 puts the boss clearly inside again. Left on or past the edge, the next dash
// could count as over before it moved.
Vec2 NearInside(Vec2 at, const Rect& rect) {
    return {Clamp(at.X, rect.XMin() + 0.1f, rect.XMax() - 0.1f), Clamp(at.Y, rect.YMin() + 0.1f, rect.YMax() - 0.1f)};
}

void Warn(Cast& cast, const OutsideDash& dash, Vec2 way, float length) {
    const float thickness = 2 * cast.Owner().CollisionAttackRadius();
    // This aim has no direction until the dash moves, so the indicator is given the boss and the
    // hero instead of `way`.
    if (dash.Aim == DashAim::FirstMove) {
        // A fallen hero is warned of too: the dash still runs at where he lies.
        if (Character* target = cast.LastTarget())
            CreateDashAttackRangeIndicator(
                cast.GetStage(), cast.Owner(), *target,
                {.Thickness = thickness, .Distance = length, .Duration = dash.IndicatorDuration});
        return;
    }
    auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
    // The rectangle is placed by its middle, hence half the length ahead of the feet; the
    // directional indicator below starts at the feet.
    indicators.CreateSquareAttackRangeIndicator(cast.Feet() + way * (length / 2), length, thickness, way.Angle(),
                                                dash.IndicatorDuration);
    indicators.CreateDirectionalIndicator(cast.Feet(), way, length, thickness, dash.IndicatorDuration);
}

void ShowEffect(Engine::Node* effect, const OutsideDash& dash, Vec2 way) {
    if (!effect)
        return;
    effect->SetActive(true);
    effect->SetLocalPosition({});
    effect->SetLocalScale(1);
    auto& rig = effect->GetComponent<Engine::Rig>();
    rig.SetAnimation(0, dash.EffectClip, true);
    // Unmirrored for a way to the left, mirrored for any other, including the zero way of a dash
    // not yet aimed.
    rig.ScaleX = way.X < 0 ? 1 : -1;
}

}  // namespace

void DashInFromOutside(BossSkill& skill, const OutsideDash& dash) {
    // How long this takes depends on where the boss stands and how many dashes it makes, so the
    // machine decides when to end.
    skill.OpenEnded();
    // Cut short outside, the boss comes back in rather than stay out of reach.
    if (dash.ComesBackJustInside)
        skill.Guard([&skill] {
            const Cast now = skill.Present();
            skill.Owner().GetNode().SetPosition(NearInside(now.Feet(), now.Arena()));
        });
    else
        skill.ComeBackInside();
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    const Stage& stage = now.GetStage();
    // The fence bounds the dash where the stage has one; otherwise the stage's own size does.
    const Vec2 size = stage.FenceRect() ? Vec2{stage.FenceRect()->Width, stage.FenceRect()->Height}
                                        : Vec2{stage.StaticData().Width, stage.StaticData().Height};
    const Rect check = Rect::FromCenter(dash.CheckAboutStart ? now.Feet() : Vec2{}, size * dash.CheckScale);
    // The diagonal is the longest straight line the rectangle allows, so the warning covers a dash
    // at any angle: 30 by 40 gives 50.
    const float maxDistance = std::hypot(check.Width, check.Height);
    auto machine = std::make_shared<Machine>();
    // Away from the hero: left if he stands to the right, otherwise right, tilted by up to 30
    // degrees. It always has a sideways part, so the boss does reach an edge.
    machine->Move =
        (now.Feet().X < now.TargetPos().X ? Vec2::Left : Vec2::Right).Rotated(now.Dice().Range(-30.f, 30.f));
    Engine::Node* effect = nullptr;
    if (dash.Effect)
        effect = &skill.HoldOnBoss(dash.Effect);

    skill.During({.Start = skill.Start(), .End = std::numeric_limits<float>::max()}, [&skill, dash, machine, check,
                                                                                      maxDistance, effect](Cast& cast) {
        Machine& m = *machine;
        Engine::Node& body = cast.Owner().GetNode();
        // Taken before this frame's movement, so a step over the edge is noticed in the next
        // frame.
        const bool inside = check.Contains(cast.Feet());
        switch (m.Current) {
            case State::NotStarted:
                skill.Show(dash.Ready);
                skill.ShowNext(dash.Out, true);
                // Faces against the move, so the boss backs out.
                skill.Face(-m.Move);
                m.OutsideMoveAt = cast.Now + skill.Measure(dash.Ready);
                m.Current = State::Ready;
                break;
            case State::Ready:
                if (cast.Now >= m.OutsideMoveAt) {
                    skill.SwitchOffCollider();
                    m.Current = State::OutsideMove;
                }
                break;
            case State::OutsideMove:
                if (inside) {
                    body.Translate(m.Move * (dash.OutsideSpeed * cast.Delta));
                    break;
                }
                body.SetPosition(NearInside(cast.Feet(), check));
                m.Current = State::DashReady;
                break;
            case State::DashReady:
                // Resetting to zero also clears the previous dash's direction, so that `Dash` aims
                // afresh each time.
                m.Way = dash.Aim == DashAim::WindUp ? cast.AimFromFeet() : Vec2{};
                if (dash.Aim == DashAim::WindUp)
                    skill.Face(m.Way);
                Warn(cast, dash, m.Way, maxDistance);
                skill.Show(dash.Dash, true);
                ShowEffect(effect, dash, m.Way);
                // With both times equal, the first shot is due in the first frame that moves.
                m.DashAt = m.ShotAt = cast.Now + dash.IndicatorDuration;
                m.Current = State::Dash;
                break;
            case State::Dash:
                if (!(cast.Now > m.DashAt))
                    break;
                if (inside) {
                    // Aims once, when the warning is over, and then keeps the line even if the
                    // hero moves.
                    if (m.Way.SqrMagnitude() < 1e-10f) {
                        m.Way = cast.AimFromFeet();
                        skill.Face(m.Way);
                    }
                    body.Translate(m.Way * (dash.DashSpeed * cast.Delta));
                    if (dash.Shot && cast.Now >= m.ShotAt) {
                        dash.Shot(cast, m.Way);
                        // Counted from this frame, so a slow frame delays later shots instead of
                        // bunching them.
                        m.ShotAt = cast.Now + dash.ShotPeriod;
                    }
                    break;
                }
                // For three dashes the counter goes from 1 to 2 to 3, and the third exit falls
                // through to the return. Only a repeat pulls the boss inside first; the return
                // starts from outside.
                if (m.DashCount < dash.DashCount) {
                    ++m.DashCount;
                    body.SetPosition(NearInside(cast.Feet(), check));
                    m.Current = State::DashReady;
                } else {
                    m.Current = State::CenterMoveReady;
                }
                break;
            case State::CenterMoveReady:
                if (dash.AppearsInTheMiddle) {
                    m.CenterMoveEndAt = cast.Now + dash.IndicatorDuration;
                    CreateCircularAttackRangeIndicator(cast.GetStage(), check.Center(), cast.Owner().ColliderRadius(),
                                                       dash.IndicatorDuration);
                    skill.Face(cast.TargetPos() - cast.Feet());
                } else {
                    const Vec2 way = (dash.OntoTarget ? cast.TargetPos() : check.Center()) - cast.Feet();
                    m.Way = way.Normalized();
                    // A return onto the hero waits out its warning; one to the middle sets off at
                    // once, under the warning.
                    m.DashAt = dash.OntoTarget ? cast.Now + dash.IndicatorDuration : cast.Now;
                    // The way and the arrival time are settled here: 20 units at speed 40 take 0.5
                    // s. A hero who moves afterwards is not followed.
                    m.CenterMoveEndAt = m.DashAt + way.Magnitude() / dash.DashSpeed;
                    skill.Face(m.Way);
                    Warn(cast, dash, m.Way, way.Magnitude());
                    ShowEffect(effect, dash, m.Way);
                }
                m.Current = State::CenterMove;
                break;
            case State::CenterMove:
                if (dash.OntoTarget && cast.Now <= m.DashAt)
                    break;
                if (!dash.AppearsInTheMiddle)
                    body.Translate(m.Way * (dash.DashSpeed * cast.Delta));
                // The return ends by the clock, not by position. When the boss appears in the
                // middle, it stays where it was until this moment and is then placed there.
                if (cast.Now >= m.CenterMoveEndAt) {
                    if (dash.AppearsInTheMiddle)
                        body.SetPosition(check.Center());
                    skill.Show(dash.Finish);
                    m.FinishEndAt = cast.Now + skill.Measure(dash.Finish);
                    if (effect)
                        effect->SetActive(false);
                    m.Current = State::Finished;
                }
                break;
            case State::Finished:
                if (cast.Now >= m.FinishEndAt)
                    skill.Finish();
                break;
        }
    });
}

}  // namespace Vexel
