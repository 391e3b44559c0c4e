/*
 * Places a cartoon template inside the popup's black background, advances it from the popup's
 * Update and closes the popup when the cartoon reports its end.
 */
#include "client/ui/common/story/CartoonPopup.h"

#include "client/foundation/ResourcePool.h"

namespace Vexel {

CartoonPopup::CartoonPopup() {
    _background = &AddChild<Image>("_background", Shape{.Top = Color::Black});
    _background->StretchOverParent();
}

void CartoonPopup::Initialize(const std::string& cartoonGroupPath, std::function<void()>,
                              CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    auto& group = ResourcePool::Instance().InstantiateFromResource<CartoonGroup>(cartoonGroupPath);
    group.SetParent(_background, Keep::Local);
    group.SetSize(_background->Size());
    group.SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    group.SetPivot(Anchor::Center);
    group.SetAnchoredPosition({});
    group.SetLocalScale(1);
    _cartoonGroup = &group;
    // Runs once the group is in place, and hands it a callback that holds this popup, so the popup
    // must still exist when the cartoon ends.
    group.Initialize([this] { Close(false); });
    group.SetActive(true);
}

void CartoonPopup::Update() {
    // Null until Initialize has run, so earlier updates do nothing.
    if (_cartoonGroup)
        _cartoonGroup->UpdateLogic();
}

// The nine steps have the keys 1000 to 1003 and 1999, then 2000 to 2002 and 2999.
ChapterCartoon1Group::ChapterCartoon1Group() {
    using enum CartoonEffectType;
    // A cut's numbers are index, delay, duration and waiting time, so the first cut takes 0.2 +
    // 0.6 + 0.3 = 1.1 in all.
    AddCartoonPage(*this, {.PageIndex = 1, .Duration = 0.5f, .Delay = 0.8f},
                   {{{FadeIn, 1, 0.2f, 0.6f, 0.3f},
                     "Stages/UIs/Cartoons/ChapterCartoon1/Cut1",
                     "CARTOON_1_CUT_1",
                     {60, 140, 960, 820}},
                    {{FadeIn, 2, 0.1f, 0.5f, 0},
                     "Stages/UIs/Cartoons/ChapterCartoon1/Cut2",
                     "CARTOON_1_CUT_2",
                     {60, 1000, 960, 780},
                     CartoonCut::Timing{ScaleUp, 3, 0, 0.6f, 0.4f}}});
    AddCartoonPage(*this, {.PageIndex = 2, .Duration = 0.5f, .Delay = 1},
                   {{{FadeIn, 1, 0.2f, 0.6f, 0.3f},
                     "Stages/UIs/Cartoons/ChapterCartoon1/Cut3",
                     "CARTOON_1_CUT_3",
                     {60, 140, 960, 1640},
                     CartoonCut::Timing{Shake, 2, 0.2f, 0.5f, 0.3f}}});
}

}  // namespace Vexel
