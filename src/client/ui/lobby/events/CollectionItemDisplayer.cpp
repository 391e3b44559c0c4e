/*
 * Builds one collection's row once and then refills it from the collection's data. The constructor
 * creates the widgets and leaves the texts empty; Initialize fills them and can run again on the
 * same row. The two flags passed in decide the status text, the claim button and the badge.
 */
#include "client/ui/lobby/events/CollectionItemDisplayer.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

CollectionItemDisplayer::CollectionItemDisplayer() {
    SetSize({900, 220});
    _background = &AddImage(*this, "_background");
    _background->SetShape(CardShape(Colors::PanelBorder));
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {560, 70}, .Pin = {Anchor::TopLeft, {30, -16}}, .Input = false});
    _completionStatusText = &AddText(*this, "_completionStatusText", "", CaptionText().OnOneLine(),
                                     {.Size = {260, 60}, .Pin = {Anchor::TopRight, {-30, -20}}, .Input = false});
    _effectText = &AddText(*this, "_effectText", "", CaptionText().Tinted(Colors::TextDim),
                           {.Size = {560, 100}, .Pin = {Anchor::BottomLeft, {30, 16}}, .Input = false});
    // The button is created without a click handler here; Initialize sets its caption and whether
    // it can be pressed.
    _claimButton = &Place(PrimaryButton(*this, "_claimButton"),
                          {.Size = {240, SmallButtonHeight}, .Pin = {Anchor::BottomRight, {-30, 20}}});
    _redDotSensor = &AddBadge(*_claimButton, {});
}

void CollectionItemDisplayer::Initialize(const Shared::CollectionStaticData& collection, bool isCompleted,
                                         bool isRewarded) {
    _collectionId = collection.CollectionId;
    _isCompleted = isCompleted;
    _isRewarded = isRewarded;
    _titleText->SetText(collection.Name);
    _claimButton->ButtonText()->SetText(Format("{0}", collection.CompletionRewardGems));
    _completionStatusText->SetText(
        Localize(isCompleted ? "UI_COLLECTION_COMPLETE_LABEL" : "UI_COLLECTION_INCOMPLETE_LABEL"));
    _completionStatusText->SetColor(isCompleted ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1});
    _effectText->SetText(collection.MakeCompletionEffectDescription());
    _claimButton->SetInteractable(isCompleted && !isRewarded);
    // The flags are captured by value, so the badge keeps the answer of this call. After a claim
    // Initialize must run again with isRewarded true, which turns off both the button and the
    // badge.
    _redDotSensor->Initialize([isCompleted, isRewarded] { return isCompleted && !isRewarded; });
}

}  // namespace Vexel
