// The mission guide's pointer, which stands with its tip on the control to press, and the dimmed screen that an
// emphasis lays over the lobby with its message.
#pragma once

#include "base/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

namespace MissionGuideWidgets {
inline constexpr const char* POINTER_IMAGE_PATH = "Lobbys/UIs/MissionGuides/PointerImage";
inline constexpr const char* BORDER_ANIMATION_PATH = "Lobbys/UIs/MissionGuides/BorderAnimation";
}  // namespace MissionGuideWidgets

// At no turn the finger points to the right, its tip on the node's origin; it takes no taps.
class MissionGuidePointer final : public Widget {
public:
    MissionGuidePointer();
    void LateUpdate() override;

    Image* _pointerImage = nullptr;

private:
    void PlaceImage(bool mirrored);

    static constexpr Vec2 ImagePosition{-95, 0};
};

// Covers the whole lobby and takes its taps, so that only what an emphasis raises above it can be pressed.
class MissionGuideDimmedScreen final : public Widget {
public:
    MissionGuideDimmedScreen();
    void SetMessage(const std::string& message) { _guideMessageText->SetText(message); }
    // The raised control, which the message keeps clear of; none leaves the message over the centre.
    void SetTarget(Widget* target) { _target = Handle<Widget>(target); }
    void LateUpdate() override;

    Image* _dimImage = nullptr;
    Label* _guideMessageText = nullptr;

private:
    Handle<Widget> _target;
    Vec2 _messageOffset = MessageOffset;

    static constexpr Vec2 MessageOffset{0, 120};
};

}  // namespace Vexel
