/*
 * Asks for one yes or no and passes it to the caller's callback. Buy answers true, while a call to
 * Close answers false; the callback is given up on its first use, so the two paths cannot both
 * report. ShowStorePurchaseSheet is the way in: it hands the request to the current scene's UI
 * root or, without one, answers false at once.
 */
#include "client/ui/common/popups/StorePurchaseSheet.h"

#include <utility>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

StorePurchaseSheet::StorePurchaseSheet() {
    // A store's sheet rises from the foot of the screen, apart from the game's own popups in the middle.
    Image& panel = PopupPanel(*this, "_panel", 1000);
    panel.PinTo(Anchor::Bottom, {0, 60});
    _storeText = &AddText(panel, "_storeText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                          {.Size = {900, 56}, .Input = false});
    _titleText = &AddText(panel, "_titleText", "", HeadingText(), {.Size = {900, 120}, .Input = false});
    _priceText = &AddText(panel, "_priceText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {900, 110}, .Input = false});
    _noteText = &AddText(panel, "_noteText", "", CaptionText(), {.Size = {900, 70}, .Input = false});
    Widget& buttons = AddRow(panel, "_buttons");
    _cancelButton = &SecondaryButton(buttons, "_cancelButton");
    _buyButton = &PrimaryButton(buttons, "_buyButton");
}

void StorePurchaseSheet::Initialize(const std::string& productTitle, const std::string& priceText, OnAnswer onAnswer,
                                    CloseRequester closeRequester) {
    // A tap beside the sheet does nothing, so a second tap on the product's own button cannot cancel the first.
    InitializeBase(std::move(closeRequester), false);
    _onAnswer = std::move(onAnswer);
    _storeText->SetText(Localize("UI_STORE_SHEET_TITLE"));
    _titleText->SetPlainText(productTitle);
    _priceText->SetPlainText(priceText);
    _noteText->SetText(Localize("UI_STORE_SHEET_NOTE"));
    _buyButton->ButtonText()->SetText(Localize("UI_STORE_SHEET_BUY"));
    _cancelButton->ButtonText()->SetText(Localize("UI_CANCEL"));
    _buyButton->onClick().Clear();
    _buyButton->onClick().Add([this] {
        // Answers before closing, and then goes straight to the base Close, because this class's
        // own Close is the one that reports a cancel.
        Answer(true);
        BasePopup::Close(false);
    });
    _cancelButton->onClick().Clear();
    _cancelButton->onClick().Add([this] { Close(false); });
}

void StorePurchaseSheet::Close(bool skipAnimation) {
    Answer(false);
    BasePopup::Close(skipAnimation);
}

void StorePurchaseSheet::Answer(bool bought) {
    // Empties _onAnswer before the call, so a callback that closes the sheet again finds nothing
    // left to answer. An empty callback is skipped.
    if (OnAnswer answer = std::exchange(_onAnswer, nullptr))
        answer(bought);
}

void ShowStorePurchaseSheet(const std::string& productTitle, const std::string& priceText,
                            StorePurchaseSheet::OnAnswer onAnswer) {
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<BaseSceneUIRoot>();
    if (!root) {
        // Here the callback runs before this function returns, and it is called without a test, so
        // it must not be empty.
        onAnswer(false);
        return;
    }
    root->AddStorePurchaseSheet(productTitle, priceText, std::move(onAnswer));
}

}  // namespace Vexel
