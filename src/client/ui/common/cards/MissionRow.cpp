/*
 * Lays out a mission row with description, progress bar, button and an optional reward card, and
 * switches it between three states. The constructor builds the widgets once; ShowProgress can then
 * be called again whenever the progress changes, and sets bar, text, button and cleared mark anew
 * for a mission under way, ready to collect or already cleared. The description is set apart from
 * this through SetDescription.
 */
#include "client/ui/common/cards/MissionRow.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

MissionRow::MissionRow(bool withRewardCard) {
    SetSize({Width, Height});
    Image& background = AddImage(*this, "_background");
    background.SetShape(InsetShape());
    background.StretchOverParent();
    // Without the card _rewardItemCard is not assigned here, and text and bar keep their left edge
    // at 190 in both layouts.
    if (withRewardCard)
        _rewardItemCard = &Place(AddChild<RewardItemCard>("_rewardItemCard"),
                                 {.Size = {RewardSize, RewardSize}, .Pin = {Anchor::Left, {RewardLeft, 0}}});
    _missionDescriptionText = &AddText(*this, "_missionDescriptionText", "", BodyText().Aligned(TextAlign::Left),
                                       {.Size = {400, 90}, .Pin = {Anchor::TopLeft, {190, -16}}, .Input = false});
    _missionProgressStatusSlider = &Place(AddChild<Slider>("_missionProgressStatusSlider", 4.0f),
                                          {.Size = {400, 48}, .Pin = {Anchor::BottomLeft, {190, 26}}, .Input = false});
    _missionProgressStatusSlider->SetShape(InsetShape());
    _missionProgressStatusSlider->FillImage().SetShape(PillShape(Colors::Positive));
    // White and bold over the green of the bar as over the dark of its well.
    _missionProgressStatusText =
        &AddText(*_missionProgressStatusSlider, "_missionProgressStatusText", "", NumberText().Sized(32),
                 {.Size = {400, 48}, .Pin = Anchor::Center, .Input = false});
    _button =
        &Place(PrimaryButton(*this, "_button"), {.Size = {230, SmallButtonHeight}, .Pin = {Anchor::Right, {-20, 0}}});
    _button->SetMinSize({});
    _buttonText = _button->ButtonText();
    // The badge is a child of the button, so it moves with it.
    _redDotSensor = &AddBadge(*_button, {});
    PinBadgeOnCorner(*_redDotSensor);
    Image& mark = AddImage(*this, "_missionCompleted", {.Input = false});
    mark.SetShape(Shape{.Top = {0, 0, 0, 0.45f}, .Radius = 24});
    // Covers the whole row and takes no input. It starts hidden until ShowProgress meets a cleared
    // mission.
    mark.StretchOverParent();
    _missionCompleted = &mark;
    _missionCompleted->SetActive(false);
}

void MissionRow::SetDescription(const std::string& text) {
    _missionDescriptionText->SetPlainText(text);
}

// Chooses the state from the amounts first and from HasCompleted second, so a mission counts as
// cleared only once its target is reached. Only one of the two callbacks is kept, and neither for
// a cleared mission.
void MissionRow::ShowProgress(const MissionProgress& progress, std::function<void()> goNow,
                              std::function<void()> acquire) {
    _progress = progress;
    // Each call may add a handler, so the old one goes first; otherwise one tap would also run the
    // action of an earlier state.
    _button->onClick().Clear();
    // The badge gets a question instead of a fixed answer. The lambda holds this, which works as
    // the badge belongs to the row.
    _redDotSensor->Initialize([this] { return CanComplete(); });
    if (progress.AchievedAmount < progress.TargetAmount) {
        // For 3 of 10 the bar gets 0.3. Without the casts, whole number division would give 0. A
        // mission with target 0 and nothing achieved does not come here, so it causes no division
        // by zero.
        _missionProgressStatusSlider->SetValue(
            static_cast<float>(progress.AchievedAmount) / static_cast<float>(progress.TargetAmount), false);
        _missionProgressStatusText->SetPlainText(Format("{0}/{1}", progress.AchievedAmount, progress.TargetAmount));
        _missionCompleted->SetActive(false);
        _button->SetShape(SecondaryButtonShape());
        _buttonText->SetText(Localize("UI_GO_NOW"));
        _button->onClick().Add(std::move(goNow));
        _button->SetInteractable(true);
        return;
    }
    _missionProgressStatusSlider->SetValue(_missionProgressStatusSlider->MaxValue(), false);
    // Shows the target on both sides, so 12 achieved of 10 reads "10/10".
    _missionProgressStatusText->SetPlainText(Format("{0}/{1}", progress.TargetAmount, progress.TargetAmount));
    if (progress.HasCompleted) {
        _missionCompleted->SetActive(true);
        // Switched off, the button greys its face itself; a face already grey would come out near black.
        _button->SetShape(PrimaryButtonShape());
        _buttonText->SetText(Localize("UI_CLEARED"));
        _button->SetInteractable(false);
        return;
    }
    // A row that showed a cleared mission before must lose its mark again.
    _missionCompleted->SetActive(false);
    _button->SetShape(PrimaryButtonShape());
    _buttonText->SetText(Localize("UI_ACQUIRE"));
    _button->onClick().Add(std::move(acquire));
    _button->SetInteractable(true);
}

}  // namespace Vexel
