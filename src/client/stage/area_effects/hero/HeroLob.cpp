#include "client/stage/area_effects/hero/HeroLob.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

void ScaleShadowOverFlight(Node& shadow, const LobArc& arc, const LobShadow& look) {
    const Engine::Tween sequence =
        Engine::Tweens::Sequence(shadow).Append(Engine::Tweens::Scale(shadow, look.MinScale, arc.FlightTime / 2));
    if (look.ReturnFromScale > 0)
        sequence.AppendCallback([&shadow, from = look.ReturnFromScale] { shadow.SetLocalScale({from, from}); });
    sequence.Append(Engine::Tweens::Scale(shadow, look.MaxScale, arc.FlightTime / 2));
}

}  // namespace

void Lob(Node& body, const LobArc& arc) {
    Engine::Tweens::Kill(body);
    body.SetPosition(arc.From);
    if (arc.FlightTime <= 0) {
        body.SetPosition(arc.To);
        return;
    }
    Engine::Tweens::Jump(body, arc.To, arc.Height, 1, arc.FlightTime);
}

void Lob(Node& body, Node& shadow, const LobArc& arc, const LobShadow& look) {
    Lob(body, arc);
    Engine::Tweens::Kill(shadow);
    shadow.SetActive(true);
    shadow.SetLocalScale({look.MaxScale, look.MaxScale});
    if (arc.FlightTime <= 0) {
        shadow.SetPosition(arc.To + look.Offset);
        return;
    }
    shadow.SetPosition(arc.From + look.Offset);
    Engine::Tweens::Move(shadow, arc.To + look.Offset, arc.FlightTime).SetEase(Engine::Ease::Linear);
    ScaleShadowOverFlight(shadow, arc, look);
}

void LobAlongGround(Node& root, Node& body, Node& shadow, const LobArc& arc, const LobShadow& look) {
    for (Node* node : {&root, &body, &shadow})
        Engine::Tweens::Kill(*node);
    body.SetLocalPosition({});
    shadow.SetActive(true);
    shadow.SetLocalPosition(look.Offset);
    shadow.SetLocalScale({look.MaxScale, look.MaxScale});
    if (arc.FlightTime <= 0) {
        root.SetPosition(arc.To);
        return;
    }
    root.SetPosition(arc.From);
    Engine::Tweens::Move(root, arc.To, arc.FlightTime).SetEase(Engine::Ease::Linear);
    Engine::Tweens::LocalJump(body, {}, arc.Height, 1, arc.FlightTime);
    ScaleShadowOverFlight(shadow, arc, look);
}

void StopLob(Node& body) {
    Engine::Tweens::Kill(body);
}

Vec2 LobPositionAt(const LobArc& arc, float elapsed) {
    if (HasLanded(arc, elapsed))
        return arc.To;
    const float t = std::max(elapsed, 0.0f) / arc.FlightTime;
    return arc.From + (arc.To - arc.From) * t + Vec2::Up * (4 * arc.Height * t * (1 - t));
}

bool HasLanded(const LobArc& arc, float elapsed) {
    return arc.FlightTime <= 0 || elapsed >= arc.FlightTime;
}

}  // namespace Vexel
