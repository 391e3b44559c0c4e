// A reward that stands on a board game's space as itself, a kit's figure or a sculpture, rather than as a card: it
// shrinks a little while pressed and opens the item's brief popup when tapped.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RigView.h"
#include "shared/types/ItemType.h"

namespace Vexel {

class BoardRewardFigure final : public Button {
public:
    static constexpr float BLINK_PERIOD = 3;
    static constexpr float POINT_PERIOD = 7;

    // `restScale` while free, `pressedScale` while held.
    BoardRewardFigure(ItemType itemType, float restScale, float pressedScale);
    // A kit's figure: it idles, blinks every 3 s and points every 7 s for as long as it stands.
    void ShowKit(const std::string& animationPath);
    void ShowSculpture(const std::string& iconPath);
    // Faces the figure to the board's middle.
    void FaceInward();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    ItemType _itemType;
    float _restScale;
    float _pressedScale;
    RigView* _figure = nullptr;
};

}  // namespace Vexel
