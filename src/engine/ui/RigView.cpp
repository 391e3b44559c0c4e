/*
 * Plays a rig on a child node and refits that node to the widget in both Animate and Draw.
 */
#include "engine/ui/RigView.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/AnimatedRenderers.h"

namespace Engine {

RigView::RigView(std::string_view address)
    : _body(AddChild("Body")), _rig(_body.AddComponent<Rig>()), _renderer(_body.AddComponent<RigRenderer>(_rig)) {
    _rig.UseUnscaledTime = true;
    if (!address.empty())
        Load(address);
}

void RigView::Load(std::string_view address) {
    _rig.SetDefinition(AssetLibrary::Current().GetRig(address));
    _isLoaded = true;
}

void RigView::FitBody() {
    _renderer.SetEnabled(_isLoaded && IsEnabled());
    const Rect body = _isLoaded ? _renderer.BodyBounds() : Rect{};
    // A body of no size must not reach the divisions below.
    if (body.IsEmpty())
        return;
    // The smaller ratio fits both ways: a 200 by 100 body in a 100 by 100 view gets 0.5.
    const float scale = std::min(Size().X / body.Width, Size().Y / body.Height);
    _body.SetLocalScale(scale);
    _body.SetLocalPosition(LocalRect().Center() - body.Center() * scale);
}

}  // namespace Engine
