/*
 * Builds the rating popup, remembers per account that it was shown, and passes a full rating on to
 * the store. The constructor makes the widgets once; Initialize fills in the texts, wires the
 * clicks and resets the rating each time the popup opens. A heart click goes through Rate, which
 * holds the rating that Submit reads later. The store's part runs in nested callbacks that do not
 * use the popup.
 */
#include "client/ui/lobby/shell/ReviewPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/SceneActions.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The account id leads the key, so accounts sharing a device are tracked apart: id 42 gives
// "42.HasReviwed". Changing the constant's text would orphan the records already stored.
std::string HasReviewedKey() {
    return std::to_string(GameClient::Instance().CS().CachedAccountId()) + std::string(ReviewPopup::HAS_REVIEWED_KEY);
}

void ShowStoreError(const std::string& title, const std::string& message) {
    ShowCommonMessage(title, message, "OK", [] {});
}

}  // namespace

ReviewPopup::ReviewPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _requestText = &AddText(frame.Panel, "_requestText", "", BodyText());
    _requestText->SetSize({820, 160});
    Widget& hearts = AddRow(frame.Panel, "_ratingButtons");
    for (int i = 0; i < HeartCount; ++i) {
        VexelButton& heart = hearts.AddChild<VexelButton>("_ratingButton" + std::to_string(i));
        heart.SetSize({150, 150});
        _ratingButtons.push_back(&heart);
    }
    _summitButton = &PrimaryButton(frame.Panel, "_summitButton");
}

bool ReviewPopup::HasReviewed() {
    return Preferences::Current().GetInt(HasReviewedKey(), 0) == 1;
}

void ReviewPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _titleText->SetText(Localize("UI_REVIEW_POPUP_TITLE"));
    _requestText->SetText(Localize("UI_REVIEW_POPUP_REQUEST"));
    _summitButton->ButtonText()->SetText(Localize("UI_REVIEWPOPUP_SUMMIT_BUTTON"));
    // Cleared before adding, or a second opening would run Submit twice for one click.
    _summitButton->onClick().Clear();
    _summitButton->onClick().Add([this] { Submit(); });
    for (std::size_t i = 0; i < _ratingButtons.size(); ++i) {
        _ratingButtons[i]->onClick().Clear();
        // Hearts count from 0 but ratings from 1, so the third heart (i = 2) rates 3.
        _ratingButtons[i]->onClick().Add([this, i] { Rate(static_cast<int>(i) + 1); });
    }
    // Starts with no heart lit and the submit button disabled, dropping any rating left from an
    // earlier opening.
    Rate(0);
    // Asked once, whatever the player answers or even if they close it.
    Preferences::Current().SetInt(HasReviewedKey(), 1);
}

// Lights the hearts whose index is below the rating: 3 lights 0, 1 and 2 and leaves 3 and 4 off.
void ReviewPopup::Rate(int rating) {
    _rating = rating;
    for (std::size_t i = 0; i < _ratingButtons.size(); ++i)
        _ratingButtons[i]->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
            static_cast<int>(i) < rating ? HEART_ON_IMAGE_PATH : HEART_OFF_IMAGE_PATH));
    _summitButton->SetInteractable(rating > 0);
}

void ReviewPopup::Submit() {
    if (_rating <= 0)
        return;
    // Ratings below five stay on the device.
    if (_rating == ReviewPopup::HeartCount)
        RequestReview();
    Close(false);
}

void ReviewPopup::RequestReview() {
    Log::I().Info("BeginRequestReview");
    Log::I().Info("StoreReview is processing.");
    Engine::IStore& store = Engine::IPlatform::Current().Store();
    // The callback keeps a reference to the store, which must therefore outlive the request. It
    // captures nothing of the popup, which Submit closes right after this call.
    store.RequestReview([&store](Engine::StoreResult requested) {
        Log::I().Info(Format("Review Request Flow Status[{0}].", EnumName(requested)));
        if (requested != Engine::StoreResult::NoError) {
            Log::I().Error("requestFlowOperation" + EnumName(requested));
            ShowStoreError("Request Flow Operation Error", "requestFlowOperation" + EnumName(requested));
            return;
        }
        // Launched only from a successful request; a failed one has already returned with its
        // message.
        store.LaunchReview([](Engine::StoreResult launched) {
            Log::I().Info(Format("Review Request Launch Result[{0}].", EnumName(launched)));
            if (launched == Engine::StoreResult::NoError) {
                Log::I().Info("Review Request Flow has completed.");
                return;
            }
            Log::I().Error("launchFlowOperation: " + EnumName(launched));
            ShowStoreError("Launch Flow Operation Error", "launchFlowOperation" + EnumName(launched));
        });
    });
}

}  // namespace Vexel
