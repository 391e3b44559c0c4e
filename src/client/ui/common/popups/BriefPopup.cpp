/*
 * Shows a small speech bubble with an item's name and description at a target widget, with a tail
 * pointing at that target. A request by item type looks up the texts and hands them to the scene's
 * UI root; Initialize then fills the bubble, places it and pushes it back inside the view if it
 * sticks out sideways. From then on the popup watches the pointer and closes at the next new
 * press.
 */
#include "client/ui/common/popups/BriefPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/SceneActions.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"

namespace Vexel {

namespace {

constexpr float BubbleWidth = 600;
constexpr Vec2 TailSize{44, 30};
// The canvas is the whole view, so no bar is left beside it.
constexpr float SideMargin = 0;

}  // namespace

BriefPopup::BriefPopup() {
    using namespace Theme;
    // The popup takes no input itself; UpdateLogic notices presses through the UI system instead.
    ReceivesInput = false;
    _rectTransform = &AddChild<Image>("_rectTransform", PanelShape());
    _rectTransform->SetWidth(BubbleWidth);
    _rectTransform->SetHeightMode(Sizing::Hug);
    _rectTransform->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing / 2, .Padding = Padding, .Horizontal = Align::Stretch});
    _itemName = &AddText(*_rectTransform, "_itemName", "", HeadingText());
    _itemDescription = &AddText(*_rectTransform, "_itemDescription", "", BodyText());
    // A child of the bubble, so it moves along with it. The 45 degree turn makes one corner of the
    // small box stick out of the lower edge as a point.
    _tailRectTransform =
        &_rectTransform->AddChild<Image>("_tailRectTransform", Shape{.Top = Colors::PanelLow, .Radius = 6});
    _tailRectTransform->PinTo(Anchor::Bottom, {0, -TailSize.Y / 2});
    _tailRectTransform->SetSize(TailSize);
    _tailRectTransform->SetLocalRotation(45);
}

// Does nothing for an item type without texts, without a current UI root, or in scenes other than
// the lobby and the stage.
void BriefPopup::AddBriefPopupToUIRoot(ItemType itemType, Widget& targetRect) {
    const BriefPopupStaticData* texts =
        StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(itemType);
    BaseSceneUIRoot* root = CurrentSceneUIRoot();
    if (!texts || !root)
        return;
    const SceneType scene = root->GetSceneType();
    if (scene == SceneType::Lobby || scene == SceneType::Stage)
        root->AddBriefPopup(targetRect, texts->itemName, texts->itemDescription);
}

void BriefPopup::Initialize(Widget& targetRect, const std::string& itemName, const std::string& itemDescription,
                            CloseRequester closePopupAction, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closePopupAction), isCloseOnOutsideClick);
    _itemName->SetText(itemName);
    _itemDescription->SetText(itemDescription);
    _rectTransform->SetLocalScale(1);
    // The bubble's height follows its texts, so the layout has to be rebuilt before the size is
    // read below; otherwise the height of the previous texts would be used.
    _rectTransform->RebuildLayout();

    // Worked out in the popup's own space, which its opening animation scales about the centre.
    const Vec2 target = InverseTransformPoint(targetRect.CanvasRect().Center()) * LocalScale().X;
    const Vec2 size = _rectTransform->Size();
    // Kept so that Close can undo the sideways shift of the tail; without that, shifts would add
    // up over repeated openings.
    _saveTailLocalPosition = _tailRectTransform->LocalPosition();
    const float left = target.X - size.X / 2, right = target.X + size.X / 2;
    Vec2 position{target.X, target.Y + size.Y};
    const Rect screen = LocalRect();
    bool isCorrected = true;
    // With a 600 wide bubble, a view starting at -540 and a target at -400, the left edge would
    // lie at -700, so the bubble moves 160 to the right, to -240. If both sides stick out, the
    // left edge wins.
    if (left - SideMargin < screen.X)
        position.X += SideMargin + screen.X - left;
    else if (right + SideMargin > screen.X + screen.Width)
        position.X -= right + SideMargin - (screen.X + screen.Width);
    else
        isCorrected = false;
    _rectTransform->SetLocalPosition(position);
    // Moves the tail back by as much as the bubble was pushed, so it still points at the target:
    // in the example above by -160, from -240 to -400.
    if (isCorrected)
        _tailRectTransform->SetLocalPosition(_saveTailLocalPosition + Vec2{target.X - position.X, 0});
    isOpen = true;
    _pressesWhenOpened = UISystem::Current().PressCount();
}

void BriefPopup::UpdateLogic() {
    // The press of the tap that opened it is not one that closes it.
    const UISystem& ui = UISystem::Current();
    if (!isOpen || !ui.WasPointerPressed() || ui.PressCount() <= _pressesWhenOpened)
        return;
    Close(true);
    isOpen = false;
}

void BriefPopup::Close(bool skipAnimation) {
    // Restored before the base class closes the popup, so the next Initialize reads the tail's
    // unshifted position.
    _tailRectTransform->SetLocalPosition(_saveTailLocalPosition);
    BasePopup::Close(skipAnimation);
}

}  // namespace Vexel
