/*
 * Builds the popup's widgets in the constructor, then fills and wires them in Initialize. Each
 * change of the multiplier goes through SetMainChapterRewardMultiplier, which passes it to the
 * start button, the label, the stored preference and the two step buttons. The current value lives
 * in the start button, and the step buttons read it back from there.
 */
#include "client/ui/lobby/battle/TimeAcceleratorPopup.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/platform/Preferences.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Kept per account; a preview without one keeps nothing.
std::optional<std::string> MultiplierKey() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    if (!client || !client->IsInitialized())
        return std::nullopt;
    // The account id comes first, so an id of 42 gives "42.MainChapterRewardMultiplier".
    return Format("{0}{1}", client->CS().CachedAccountId(), TimeAcceleratorPopup::MAIN_CHAPTER_REWARD_MULTIPLIER_KEY);
}

VexelButton& StepButton(Widget& row, std::string name, const std::string& text) {
    VexelButton& button = SecondaryButton(row, std::move(name), text);
    // Drops the button's minimum size, so that the square size set next can take hold.
    button.SetMinSize({});
    button.SetSize({ButtonHeight, ButtonHeight});
    return button;
}

}  // namespace

TimeAcceleratorPopup::TimeAcceleratorPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    Image& panel = frame.Panel;
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText().Tinted(Colors::TextDim));
    _descriptionText->SetSize({840, 150});
    Widget& stepper = AddRow(panel, "_stepper");
    stepper.EditChildLayout()->Vertical = Align::Center;
    _minusButton = &StepButton(stepper, "_minusButton", "-");
    _rewardMultiplierText = &AddText(stepper, "_rewardMultiplierText", "", TitleText().OnOneLine());
    _rewardMultiplierText->SetSize({300, 120});
    _plusButton = &StepButton(stepper, "_plusButton", "+");
    _mainChapterStartButton = &panel.AddChild<MainChapterStartButton>("_mainChapterStartButton");
}

void TimeAcceleratorPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                      int selectedChapter) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _titleText->SetText(Localize("UI_TIME_ACCELERATOR_TITLE", selectedChapter));
    _descriptionText->SetText(Localize("UI_TIME_ACCELERATOR_DESCRIPTION"));
    // Clearing first keeps a repeated Initialize from stacking handlers, which would make one tap
    // step twice.
    _minusButton->onClick().Clear();
    _minusButton->onClick().Add(
        [this] { SetMainChapterRewardMultiplier(_mainChapterStartButton->MainChapterRewardMultiplier() - 1); });
    _plusButton->onClick().Clear();
    _plusButton->onClick().Add(
        [this] { SetMainChapterRewardMultiplier(_mainChapterStartButton->MainChapterRewardMultiplier() + 1); });
    const std::optional<std::string> key = MultiplierKey();
    const int stored = key ? Preferences::Current().GetInt(*key, 1) : 1;
    _mainChapterStartButton->Initialize(root, selectedChapter, stored, false);
    // Runs the stored value through the clamp: with 5 stored and a maximum of 3, the button, the
    // label and the preference all end up at 3.
    SetMainChapterRewardMultiplier(stored);
}

void TimeAcceleratorPopup::SetMainChapterRewardMultiplier(int value) {
    const int max = MaxMainChapterRewardMultiplier();
    // std::clamp needs a maximum of at least 1 here.
    value = std::clamp(value, 1, max);
    _mainChapterStartButton->SetMainChapterRewardMultiplier(value);
    _rewardMultiplierText->SetText(Localize("UI_TIME_ACCELERATOR_REWARD_MULTIPLIER", value));
    if (const std::optional<std::string> key = MultiplierKey())
        Preferences::Current().SetInt(*key, value);
    // At 1 only plus can work, at the maximum only minus; with a maximum of 1 both are off.
    _minusButton->SetInteractable(value > 1);
    _plusButton->SetInteractable(value < max);
}

}  // namespace Vexel
