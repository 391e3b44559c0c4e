/*
 * Places a counter's background, icon and number text about a pivot, then rewrites the number and
 * replays the icon's punch on later updates. `Initialize` must run before an update, since
 * `SetText` writes through the text pointer that it creates. The punch sequence built there is
 * kept and restarted by later updates.
 */
#include "client/stage/characters/StarCoreDisplayer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// The counter's size in its own units, which its pivot is taken against: the icon on the left, the count beside it.
constexpr Vec2 CounterSize{1.9f, 0.8f};
// Offsets from the counter's centre, before the node's scale: the left edge lies at -0.95, so the
// icon's middle is 0.4 inside it.
constexpr float IconX = -0.55f;
constexpr float TextX = 0.3f;
constexpr float FontSize = 0.5f;

}  // namespace

void StarCoreDisplayer::Initialize(const Placement& placement) {
    Node& node = GetNode();
    _pivot = placement.Pivot;
    _background = node.FindChild("_background");
    _starCoreIcon = node.FindChild("_starCoreIcon");
    // A repeated `Initialize` reuses the text node instead of adding a second one.
    if (!_starCoreAmountText) {
        Node& text = node.AddChild("_starCoreAmountText");
        _starCoreAmountText = &text.AddComponent<Engine::WorldText>(std::string(), FontSize);
    }
    node.SetParent(placement.Parent, Keep::Local);
    node.SetLocalPosition(placement.LocalPosition);
    node.SetLocalRotation(0);
    node.SetLocalScale(placement.LocalScale);
    // The children stand about the counter's centre, which the pivot moves off the node.
    const Vec2 centre = (Vec2{0.5f, 0.5f} - _pivot) * CounterSize;
    // With pivot (0.5, 0) the centre becomes (0, 0.4), so the icon lands at (-0.55, 0.4) and the
    // text at (0.3, 0.4).
    if (_background) {
        _background->SetActive(placement.WithBackground);
        _background->SetLocalPosition(centre);
        if (auto* sprite = _background->FindComponent<Engine::SpriteRenderer>())
            sprite->SetSorting(SortingLayer::Object, placement.SortingOrder);
    }
    if (_starCoreIcon) {
        _starCoreIcon->SetLocalPosition(centre + Vec2{IconX, 0});
        if (auto* sprite = _starCoreIcon->FindComponent<Engine::SpriteRenderer>())
            sprite->SetSorting(SortingLayer::Object, placement.SortingOrder + 1);
    }
    _starCoreAmountText->GetNode().SetLocalPosition(centre + Vec2{TextX, 0});
    _starCoreAmountText->SetSorting(SortingLayer::Object, placement.SortingOrder + 2);
    // The sequence does not kill itself when finished, so the previous one must be ended before
    // another is built.
    _starCoreIconAnimation.Kill();
    if (_starCoreIcon)
        _starCoreIconAnimation =
            Tweens::Sequence(*_starCoreIcon)
                .Append(Tweens::PunchScale(*_starCoreIcon, {0.5f, 0.5f}, 0.2f, {.Vibrato = 1, .Elasticity = 0}))
                .SetEase(Ease::Linear)
                .SetAutoKill(false);
}

void StarCoreDisplayer::SetText(std::string text) {
    _starCoreAmountText->SetText(std::move(text));
    if (_starCoreIconAnimation.IsActive())
        _starCoreIconAnimation.Restart();
}

void StarCoreDisplayer::UpdateStarCoreAmountText(int acquiredCount) {
    SetText(std::to_string(acquiredCount));
}

void StarCoreDisplayer::UpdateStarCoreAmountText(int absorbedCount, int targetCount) {
    SetText(std::to_string(absorbedCount) + " / " + std::to_string(targetCount));
}

}  // namespace Vexel
