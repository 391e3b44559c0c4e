/*
 * Runs the boss's dashes as a state machine that one callback steps each frame. The setup fixes
 * the way out, the starting spot and the rectangle about it, and keeps them in a shared `Machine`
 * with the timers. Each frame tests whether the feet are still in that rectangle and handles one
 * state, so a change of state takes effect in the next frame. The dash states repeat until the
 * count is reached, and then the return and the finish clip lead to the skill's end.
 */
#include "client/bosses/mixed/DashesAcross.h"

#include <cmath>
#include <limits>
#include <memory>

#include "base/Math.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/IndicatorPool.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// `DashReady` and `CenterMoveReady` last a single frame each: they show the warning and set the
// times that the state after them waits for.
enum class State { NotStarted, Ready, OutsideMove, DashReady, Dash, CenterMoveReady, CenterMove, Finished };

struct Machine {
    State Current = State::NotStarted;
    Vec2 Move;
    Vec2 Way;
    // The rectangle that decides when the boss is out; it stays where it was set as the skill
    // began.
    Rect Check;
    float MaxDistance = 0;
    Vec2 Start;
    // The number of the dash under way, counted from 1, so a `DashCount` of 3 gives three dashes
    // and anything below 1 still gives one.
    int DashCount = 1;
    float OutsideMoveAt = 0;
    float DashAt = 0;
    float BeadAt = 0;
    float CenterMoveEndAt = 0;
    float FinishEndAt = 0;
};

// Clamps each axis by itself: in a rectangle from 0 to 10, an X of 12 becomes 9.9. The rectangle
// has to be at least 0.2 wide and high, or the lower bound passes the upper.
Vec2 NearInside(Vec2 at, const Rect& rect) {
    return {Clamp(at.X, rect.XMin() + 0.1f, rect.XMax() - 0.1f), Clamp(at.Y, rect.YMin() + 0.1f, rect.YMax() - 0.1f)};
}

// Without a target no lane is drawn, but the dash that follows runs all the same.
void Warn(Cast& cast, float length, float seconds) {
    if (Character* target = cast.Target())
        CreateDashAttackRangeIndicator(
            cast.GetStage(), cast.Owner(), *target,
            {.Thickness = 2 * cast.Owner().CollisionAttackRadius(), .Distance = length, .Duration = seconds});
}

void Advance(BossSkill& skill, const DashesAcross& dash, Machine& m, Cast& cast) {
    Engine::Node& body = cast.Owner().GetNode();
    const bool inside = m.Check.Contains(cast.Feet());
    switch (m.Current) {
        case State::NotStarted:
            skill.Show(dash.Ready);
            skill.ShowNext(dash.Out, true);
            // The boss faces against its way out, so it walks backwards.
            skill.Face(-m.Move);
            m.OutsideMoveAt = cast.Now + skill.Measure(dash.Ready);
            m.Current = State::Ready;
            break;
        case State::Ready:
            if (cast.Now >= m.OutsideMoveAt) {
                // The collider goes off only as the walk begins; through the wind-up it is still
                // on.
                skill.SwitchOffCollider();
                m.Current = State::OutsideMove;
            }
            break;
        case State::OutsideMove:
            if (inside) {
                body.Translate(m.Move * (dash.MoveOutsideSpeed * cast.Delta));
                break;
            }
            // The last step has carried the boss over the edge. It has to be put back inside, or
            // the dash would find it outside in its first moving frame and end at once.
            body.SetPosition(NearInside(cast.Feet(), m.Check));
            m.Current = State::DashReady;
            break;
        case State::DashReady:
            Warn(cast, m.MaxDistance, dash.IndicatorDuration);
            skill.Show(dash.Dash, true);
            // A zero way marks a dash whose direction is not taken yet, so the hero can still move
            // it until the warning is over.
            m.Way = {};
            // Both times are the same, so the first moving frame also fires the first volley.
            m.DashAt = m.BeadAt = cast.Now + dash.IndicatorDuration;
            m.Current = State::Dash;
            break;
        case State::Dash:
            if (cast.Now <= m.DashAt)
                break;
            if (inside) {
                if (m.Way.SqrMagnitude() < 1e-10f) {
                    m.Way = cast.AimFromFeet();
                    skill.Face(m.Way);
                }
                body.Translate(m.Way * (dash.MoveDashSpeed * cast.Delta));
                if (dash.Volley && cast.Now >= m.BeadAt) {
                    dash.Volley(cast, m.Way);
                    // Counted from the frame that fired, not from the moment it was due, so a late
                    // frame pushes back the volleys after it.
                    m.BeadAt = cast.Now + dash.BeadPeriod;
                }
                break;
            }
            if (m.DashCount < dash.DashCount) {
                ++m.DashCount;
                body.SetPosition(NearInside(cast.Feet(), m.Check));
                m.Current = State::DashReady;
            } else {
                // After the last dash the boss is left beyond the edge, and the return is measured
                // from there.
                m.Current = State::CenterMoveReady;
            }
            break;
        case State::CenterMoveReady: {
            const Vec2 way = cast.TargetPos() - cast.Feet();
            m.Way = way.Normalized();
            skill.Face(m.Way);
            m.DashAt = cast.Now + dash.IndicatorDuration;
            if (dash.Return == DashesReturn::OntoTarget) {
                // The travel time follows from the distance: 15 units at a speed of 30 end the
                // move half a second after the warning. The way and the time are both fixed here,
                // so the hero can step aside.
                m.CenterMoveEndAt = m.DashAt + way.Magnitude() / dash.MoveDashSpeed;
                Warn(cast, way.Magnitude(), dash.IndicatorDuration);
            } else {
                m.CenterMoveEndAt = m.DashAt;
                CreateCircularAttackRangeIndicator(cast.GetStage(), m.Start, cast.Owner().ColliderRadius(),
                                                   dash.IndicatorDuration);
            }
            m.Current = State::CenterMove;
            break;
        }
        case State::CenterMove:
            if (dash.Return == DashesReturn::OntoTarget) {
                if (cast.Now <= m.DashAt)
                    break;
                body.Translate(m.Way * (dash.MoveDashSpeed * cast.Delta));
            }
            if (cast.Now >= m.CenterMoveEndAt) {
                // The boss stays where its last dash ended while the circle shows, then jumps to
                // the start in one step.
                if (dash.Return == DashesReturn::AtStart)
                    body.SetPosition(m.Start);
                skill.Show(dash.Finish);
                m.FinishEndAt = cast.Now + skill.Measure(dash.Finish);
                m.Current = State::Finished;
            }
            break;
        case State::Finished:
            if (cast.Now >= m.FinishEndAt)
                skill.Finish();
            break;
    }
}

}  // namespace

// Sets the skill up and leaves the rest to `Advance`. The clips are not laid out beforehand, since
// how long the walk and the dashes take depends on how far the boss has to go.
void DashAcrossAndReturn(BossSkill& skill, const DashesAcross& dash) {
    skill.OpenEnded();
    skill.Owner().StopMovement();
    // Cut short anywhere, even beyond the rectangle after the last dash across, the boss is brought back in.
    skill.Guard([&skill] {
        const Cast now = skill.Present();
        skill.Owner().GetNode().SetPosition(NearInside(now.Feet(), now.Arena()));
    });
    const Cast now = skill.Present();
    auto machine = std::make_shared<Machine>();
    Machine& m = *machine;
    // A boss to the left of the hero leaves to the left, otherwise to the right, turned by up to
    // 30 degrees either way.
    m.Move = (now.Feet().X < now.TargetPos().X ? Vec2::Left : Vec2::Right).Rotated(now.Dice().Range(-30.f, 30.f));
    const Rect arena = now.Arena();
    const Vec2 size{arena.Width * dash.OutsideRectScale, arena.Height * dash.OutsideRectScale};
    m.Start = now.Feet();
    m.Check = {m.Start.X - size.X / 2, m.Start.Y - size.Y / 2, size.X, size.Y};
    // The rectangle's diagonal is the longest straight way through it, so the lane covers a dash
    // at any angle: an arena of 16 by 12 at scale 2 gives 32 by 24 and a lane of 40.
    m.MaxDistance = std::hypot(size.X, size.Y);
    // The callback holds its own copy of the numbers and a share of the machine, as both are
    // needed long after this function returns.
    skill.During({.Start = skill.Start(), .End = std::numeric_limits<float>::max()},
                 [&skill, dash, machine](Cast& cast) { Advance(skill, dash, *machine, cast); });
}

}  // namespace Vexel
