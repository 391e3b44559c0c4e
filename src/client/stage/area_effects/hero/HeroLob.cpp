/*
 * Plays a lobbed throw as tweens on three nodes: the root slides along the ground, the body jumps
 * above it and the shadow changes size.
 */
#include "client/stage/area_effects/hero/HeroLob.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

void ScaleShadowOverFlight(Node& shadow, const LobArc& arc, const LobShadow& look) {
    const Engine::Tween sequence =
        Engine::Tweens::Sequence(shadow).Append(Engine::Tweens::Scale(shadow, look.MinScale, arc.FlightTime / 2));
    // With the default scales and a flight of 1, the shadow shrinks from 1.2 to 0.8 in 0.5 and
    // grows back in 0.5. A ReturnFromScale of 1 makes it jump from 0.8 to 1 in between.
    if (look.ReturnFromScale > 0)
        sequence.AppendCallback([&shadow, from = look.ReturnFromScale] { shadow.SetLocalScale({from, from}); });
    sequence.Append(Engine::Tweens::Scale(shadow, look.MaxScale, arc.FlightTime / 2));
}

}  // namespace

void LobAlongGround(Node& root, Node& body, Node& shadow, const LobArc& arc, const LobShadow& look) {
    // A pooled node may still carry tweens of an earlier flight, which would fight the new ones.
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

}  // namespace Vexel
