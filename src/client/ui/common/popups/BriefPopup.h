// The item tooltip: a small bubble with an item's name and description above the thing that was tapped, with a tail
// that points at it. The next touch anywhere closes it.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "engine/ui/Label.h"
#include "shared/types/ItemType.h"

namespace Vexel {

class BriefPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/BriefPopup/BriefPopup";

    BriefPopup();

    // In the lobby and the stage only; an item without texts opens nothing.
    static void AddBriefPopupToUIRoot(ItemType itemType, Widget& targetRect);

    void Initialize(Widget& targetRect, const std::string& itemName, const std::string& itemDescription,
                    CloseRequester closePopupAction, bool isCloseOnOutsideClick);
    void UpdateLogic();
    void Update() override { UpdateLogic(); }
    void Close(bool skipAnimation) override;

    bool IsOpen() const { return isOpen; }
    Widget& Bubble() const { return *_rectTransform; }
    Widget& Tail() const { return *_tailRectTransform; }

private:
    Label* _itemName;
    Label* _itemDescription;
    Widget* _tailRectTransform;
    Vec2 _saveTailLocalPosition;
    bool isOpen = false;
    Image* _rectTransform;
    std::int64_t _pressesWhenOpened = 0;
};

}  // namespace Vexel
