/*
 * Builds a popup with a title, a message, three reward cards and one button, then fills it from
 * converted amounts. The constructor creates the widgets once and keeps pointers to them;
 * Initialize must follow before the popup shows anything useful, and it can run again because it
 * resets what it sets. Pressing the button runs the caller's action and then closes the popup.
 */
#include "client/ui/lobby/events/dice_board_games/ConvertRemainingDicePopup.h"

#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

ConvertRemainingDicePopup::ConvertRemainingDicePopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton");
    // With the frame's own close button hidden, _button is the one control built here that closes
    // the popup.
    frame.HideCloseButton();
    _titleText = &frame.Title;
    _messageText = &AddText(frame.Panel, "_messageText", "", BodyText(), {.Size = {840, 200}, .Input = false});
    Widget& cards = AddRow(frame.Panel, "_cards");
    for (auto [field, name] :
         {std::pair{&_convertedGemsCard, "_convertedGemsCard"}, std::pair{&_convertedGoldsCard, "_convertedGoldsCard"},
          std::pair{&_convertedMoonCandiesCard, "_convertedMoonCandiesCard"}})
        *field = &Place(cards.AddChild<RewardItemCard>(name), {.Size = {CardWidth, CardWidth}});
    _button = &Place(PrimaryButton(frame.Panel, "_button"), {.Size = {460, ButtonHeight}});
}

void ConvertRemainingDicePopup::Initialize(CloseRequester closeRequester, const std::string& title,
                                           const std::string& message, std::int64_t convertedGems,
                                           std::int64_t convertedGolds, std::int64_t convertedMoonCandies,
                                           const std::string& buttonText, std::function<void()> buttonAction) {
    InitializeBase(std::move(closeRequester), false);
    _titleText->SetText(title);
    _messageText->SetText(message);
    const std::pair<RewardItemCard*, std::pair<RewardItemType, std::int64_t>> cards[] = {
        {_convertedGemsCard, {RewardItemType::Gem, convertedGems}},
        {_convertedGoldsCard, {RewardItemType::Gold, convertedGolds}},
        {_convertedMoonCandiesCard, {RewardItemType::MoonCandy, convertedMoonCandies}},
    };
    // A card shows from an amount of 1 up: with 30 gems, 0 gold and 5 moon candies, the gold card
    // is hidden and left uninitialized.
    for (const auto& [card, item] : cards) {
        card->SetActive(item.second >= 1);
        if (item.second >= 1)
            card->Initialize(item.first, item.second);
    }
    _button->ButtonText()->SetText(buttonText);
    _button->SetInteractable(true);
    // Drops the handler of an earlier Initialize, which would otherwise run its action too.
    _button->onClick().Clear();
    _button->onClick().Add([this, buttonAction = std::move(buttonAction)] {
        // Calling an empty std::function throws, so a caller may pass none and the button just
        // closes.
        if (buttonAction)
            buttonAction();
        Close(true);
    });
}

}  // namespace Vexel
