// A speech bubble that points at a target: beside it when the target reaches far past an edge of the screen, so that
// the bubble stays on screen, and under it otherwise, with its tail towards the target.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class AvatarNewMesseageBox final : public Widget {
public:
    // Half the canvas, which the camera shows whole.
    static constexpr float HalfViewWidth = 540;
    // The share of the target's width that may lie beyond an edge before the bubble moves beside it.
    static constexpr float OverhangShare = 0.4f;

    AvatarNewMesseageBox();
    // `leftPosition` and `rightPosition` are anchors on either side of the target.
    void Initialize(Widget& target, Widget& leftPosition, Widget& rightPosition, const std::string& text);
    void Update() override;

    Image* _messeageBoxImage = nullptr;
    Widget* _leftTail = nullptr;
    Widget* _rightTail = nullptr;
    Widget* _upTail = nullptr;
    Label* _text = nullptr;
    Widget* _target = nullptr;
    Widget* _leftPositionTransform = nullptr;
    Widget* _rightPositionTransform = nullptr;

private:
    void AttachTo(Widget& parent, Vec2 anchoredPosition);
    void ShowTails(bool left, bool right, bool up);
};

}  // namespace Vexel
