/*
 * Opens, places and closes a speech bubble anchored at a point on the screen. The pivot sits on
 * that point and carries the body, so scaling the pivot makes the bubble grow out of the point,
 * while only the body shifts sideways. AddDescriptionBubbleOver finds the root, creates the bubble
 * and initializes it; from then on Update waits for a new press and starts the closing tween,
 * whose end closes the popup.
 */
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"

#include <algorithm>
#include <cmath>

#include "client/foundation/Localize.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace Vexel {

using namespace ScreenKit;

// With a right edge of 540, a width of 620 and an offset of 260, the shift starts at |x| = 210 and
// is full at 470: x = 340 gives -130 and x = -500 gives 260. Comparing |x| with the right edge
// presumes a root centred on 0. An offset of 0 makes both limits equal, and the test avoids
// dividing by zero; a negative one would break the order clamp requires.
float BubbleBodyOffsetX(float x, float rootRight, float bodyWidth, int maxOffsetX) {
    const float limit = rootRight - (bodyWidth * 0.5f + 20);
    const float max = limit + static_cast<float>(maxOffsetX);
    const float t =
        limit == max ? 0 : std::clamp((std::clamp(std::abs(x), limit, max) - limit) / (max - limit), 0.0f, 1.0f);
    return -(x < 0 ? -1.0f : 1.0f) * t * static_cast<float>(maxOffsetX);
}

void PopBubbleOpen(Tween& sequence, BasePopup& bubble, Widget& pivot, Vec2 pivotWorldPosition) {
    pivot.SetLocalPosition(bubble.InverseTransformPoint(pivotWorldPosition));
    pivot.SetLocalScale(0);
    // The previous sequence is stopped first, or two tweens would drive the same scale.
    sequence.Kill();
    sequence =
        Tweens::Sequence(bubble).Append(Tweens::Scale(pivot, 1.1f, 0.1f)).Append(Tweens::Scale(pivot, 1.0f, 0.1f));
}

void PopBubbleClosed(Tween& sequence, BasePopup& bubble, Widget& pivot) {
    sequence.Kill();
    sequence = Tweens::Sequence(bubble)
                   .Append(Tweens::Scale(pivot, 1.1f, 0.1f))
                   .Append(Tweens::Scale(pivot, 0.0f, 0.1f))
                   .OnComplete([&bubble] { bubble.Close(true); });
}

DescriptionBubblePopup::DescriptionBubblePopup(int textCount) {
    StretchOverParent();
    _pivot = &AddChild<Widget>("_pivot");
    _pivot->SetSize({0, 0});
    constexpr float TextHeight = 150;
    // One text gives a height of 216 and two give 376; the 56 covers the padding of 28 above and
    // below.
    _background = &Place(AddImage(*_pivot, "_background"),
                         {.Size = {620, 56 + (TextHeight + 10) * static_cast<float>(textCount)}, .Input = false});
    _background->SetShape(PanelShape());
    _background->SetPivot({0.5f, 0});
    _background->SetAnchoredPosition({0, 30});
    _background->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Padding = 28});
    for (int i = 0; i < textCount; ++i) {
        const TextStyle style = i == 0 && textCount > 1 ? HeadingText().Tinted(Colors::Gold) : BodyText();
        Label& text = AddText(*_background, "_text" + std::to_string(i), "", style);
        text.SetSize({564, TextHeight});
        _texts.push_back(&text);
    }
}

void DescriptionBubblePopup::Initialize(CloseRequester closeRequester, const Widget& uiRoot, Vec2 pivotWorldPosition) {
    InitializeBase(std::move(closeRequester), false);
    const Rect root = uiRoot.LocalRect();
    const float x = uiRoot.InverseTransformPoint(pivotWorldPosition).X;
    // Only X changes, so the body keeps its height above the pivot.
    _background->SetAnchoredPosition(
        {BubbleBodyOffsetX(x, root.X + root.Width, _background->Size().X, _backgroundMaxOffsetX),
         _background->AnchoredPosition().Y});
    PopBubbleOpen(_scaleSequence, *this, *_pivot, pivotWorldPosition);
    _canClosePopup = true;
    // Update needs a count above this one, so the press already counted cannot close the bubble.
    _pressesWhenOpened = UISystem::Current().PressCount();
}

void DescriptionBubblePopup::SetText(int textIndex, const std::string& text) {
    // An index outside the texts, negative ones included, throws std::out_of_range.
    _texts.at(static_cast<std::size_t>(textIndex))->SetText(text);
}

void DescriptionBubblePopup::Update() {
    const UISystem& ui = UISystem::Current();
    if (!_canClosePopup || !ui.WasPointerPressed() || ui.PressCount() <= _pressesWhenOpened)
        return;
    // Cleared at once, so further presses during the closing tween do not restart it.
    _canClosePopup = false;
    PopBubbleClosed(_scaleSequence, *this, *_pivot);
}

namespace {

// The search begins at the node itself and climbs through its parents, giving null for a node
// under no scene root.
BaseSceneUIRoot* RootHolding(Node& node) {
    for (Node* at = &node; at; at = at->Parent())
        if (auto* root = dynamic_cast<BaseSceneUIRoot*>(at))
            return root;
    return nullptr;
}

}  // namespace

DescriptionBubblePopup* AddDescriptionBubbleOver(Widget& target, const char* templatePath) {
    BaseSceneUIRoot* root = RootHolding(target);
    if (!root)
        return nullptr;
    const Rect rect = target.LocalRect();
    // Adding the rect's own origin finds the true centre wherever the target's pivot lies.
    const Vec2 centre = target.TransformPoint({rect.X + rect.Width / 2, rect.Y + rect.Height / 2});
    auto& bubble = root->CreateAndAddPopup<DescriptionBubblePopup>(templatePath, true, true, false);
    bubble.Initialize(
        [root, popup = Handle<DescriptionBubblePopup>(&bubble)](bool skipAnimation) {
            if (DescriptionBubblePopup* open = popup.Get())
                root->CloseAndDestroyPopup(*open, {}, skipAnimation);
        },
        *root, centre);
    return &bubble;
}

void AddDescriptionBubblePopup(Widget& buttonRectTransform, const std::string& descriptionKey) {
    if (DescriptionBubblePopup* bubble =
            AddDescriptionBubbleOver(buttonRectTransform, DescriptionBubblePopup::TEMPLATE_PATH))
        bubble->SetText(0, Localize(descriptionKey));
}

}  // namespace Vexel
