/*
 * Slides a target's position back along the line from the hero until it fits the camera's view,
 * then sets the arrow and icon there. Initialize binds the target before UpdateLogic has anything
 * to show, and a target that has gone hides both labels.
 */
#include "client/ui/stage/hud/NavigationArrow.h"

#include <cmath>

#include "client/foundation/CameraController.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

NavigationArrow::NavigationArrow(std::string icon) {
    StretchOverParent();
    ReceivesInput = false;
    _arrowImage = &AddChild<Label>("_arrowImage", "➤", TitleText().Sized(84).Tinted(Colors::Primary).OnOneLine());
    _iconImage = &AddChild<Label>("_iconImage", std::move(icon), TitleText().Sized(64).OnOneLine());
    _iconText = &_iconImage->AddChild<Label>("_iconText", "", CaptionText().Sized(26).OnOneLine());
    for (Widget* widget : {static_cast<Widget*>(_arrowImage), static_cast<Widget*>(_iconImage)}) {
        widget->SetIgnoresLayout(true);
        widget->SetAnchors(Anchor::Center, Anchor::Center);
        widget->SetSize({120, 120});
    }
    _iconText->PinTo(Anchor::Bottom, {0, -10});
}

void NavigationArrow::Initialize(std::function<void()> removeNavigationArrow, Node& target, bool showAlways,
                                 const std::string& iconText) {
    _removeNavigationArrow = std::move(removeNavigationArrow);
    _targetTransform = Handle<Node>(target);
    _showAlways = showAlways;
    _iconText->SetText(iconText);
    Show = true;
}

// The callback is cleared before it runs, so a repeated or nested call does nothing, and the local
// copy stays valid even if the callback destroys this arrow.
void NavigationArrow::RemoveNavigationArrow() {
    if (auto remove = std::exchange(_removeNavigationArrow, nullptr))
        remove();
}

void NavigationArrow::UpdateLogic(Vec2 hero) {
    const Node* target = _targetTransform.Get();
    const CameraController& camera = CameraController::Current();
    const Vec2 t = target ? target->Position() : Vec2{};
    const bool inView = camera.GetWorldRectInCamera(0, 0, 0, 400).Contains(t);
    const bool visible = target && Show && (_showAlways || !inView);
    _arrowImage->SetActive(visible);
    _iconImage->SetActive(visible);
    if (!visible)
        return;

    // A target on the hero has no direction; the arrow stays where it was.
    const Vec2 d = (t - hero).Normalized();
    if (d.SqrMagnitude() <= 0)
        return;
    const Rect r = camera.GetWorldRectInCamera(20, 20, 50, 900);
    // Each correction moves along d, so the point stays on the line. With d (0.8, 0.6), limits of
    // 4 and 2 and a target at (16, 12), X gives (4, 3), then Y gives about (2.67, 2). The zero
    // tests prevent a division by zero.
    Vec2 p = t;
    if (p.X < r.XMin() && d.X != 0)
        p = p + d * ((r.XMin() - p.X) / d.X);
    else if (p.X > r.XMax() && d.X != 0)
        p = p + d * ((r.XMax() - p.X) / d.X);
    if (p.Y < r.YMin() && d.Y != 0)
        p = p + d * ((r.YMin() - p.Y) / d.Y);
    else if (p.Y > r.YMax() && d.Y != 0)
        p = p + d * ((r.YMax() - p.Y) / d.Y);

    const Vec2 viewport = camera.MainCamera().WorldToViewport(p);
    const Vec2 size = ParentWidget() ? ParentWidget()->Size() : Size();
    const Vec2 u{viewport.X * size.X - size.X / 2, viewport.Y * size.Y - size.Y / 2};
    // Both step back towards the hero, the icon further. Only the arrow turns: its glyph points
    // right, which matches 0 degrees.
    _arrowImage->SetAnchoredPosition(u - d * 40);
    _iconImage->SetAnchoredPosition(u - d * 115);
    _arrowImage->SetLocalRotation(std::atan2(d.Y, d.X) * 57.29578f);
}

}  // namespace Vexel
