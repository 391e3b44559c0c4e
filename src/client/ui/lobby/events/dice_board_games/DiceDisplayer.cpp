/*
 * Plays a roll whose numbers are already known as a timed overlay. Initialize chooses one of two
 * die rigs and looks up its clips, and has to run before Show, which uses them. Show makes the
 * parts visible, starts the fade and leaves the rest to Roll, a coroutine that shakes the die,
 * steps through the numbers, fades out, hides the parts and calls back. Tweens and waits run on
 * the unscaled clock. One number takes 1.5 + 0.4 + 0.5 + 0.15 = 2.55 seconds, ten take 6.15.
 */
#include "client/ui/lobby/events/dice_board_games/DiceDisplayer.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/dice_board_games/OwnedWait.h"
#include "client/ui/lobby/events/dice_board_games/ScreenBlocker.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

DiceDisplayer::DiceDisplayer() {
    StretchOverParent();
    // The parts placed after it have Input off, so presses over them are left to this blocker.
    _blockingBackground = &AddScreenBlocker(*this);
    _background = &Place(AddImage(*this, "_background"), {.Size = {1080, 520}, .Pin = Anchor::Center, .Input = false});
    _background->SetShape(Shape{.Top = Colors::PanelLow.WithAlpha(0.9f), .Radius = 0});
    _countText = &AddText(*this, "_countText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {600, 100}, .Pin = {Anchor::Center, {0, 190}}, .Input = false});
    _originalDiceSkeleton = &Place(AddChild<RigView>("_originalDiceSkeleton", ORIGINAL_DICE_PATH),
                                   {.Size = {320, 320}, .Pin = Anchor::Center, .Input = false});
    _newDiceSkeleton = &Place(AddChild<RigView>("_newDiceSkeleton", NEW_DICE_PATH),
                              {.Size = {320, 320}, .Pin = Anchor::Center, .Input = false});
}

void DiceDisplayer::Initialize(const std::string& diceName) {
    const bool isNew = diceName == "DiceA" || diceName == "DiceB";
    _activatedDice = isNew ? _newDiceSkeleton : _originalDiceSkeleton;
    // ShowParts switches only the chosen die, so the other one has to be put away here.
    _originalDiceSkeleton->SetActive(!isNew);
    _newDiceSkeleton->SetActive(isNew);
    Rig& rig = _activatedDice->GetRig();
    rig.SetSkins({diceName == "DiceA" ? "dice_green" : diceName == "DiceB" ? "dice_red" : "default"});
    _appear = rig.FindAnimation("appear");
    _die = rig.FindAnimation("die");
    // Emptied first, so that a second Initialize replaces the clips of the former die. Face n sits
    // at index n - 1: 3 is at index 2, with "3_start" and "3_loop".
    _faces.clear();
    for (int number = 1; number <= 6; ++number)
        _faces.emplace_back(rig.FindAnimation(Format("{0}_start", number)),
                            rig.FindAnimation(Format("{0}_loop", number)));
    rig.SetAnimation(0, _die, false);
    ShowParts(false);
}

std::pair<const RigClip*, const RigClip*> DiceDisplayer::SelectAnimation(int diceNumber) const {
    // Roll tests the same range before it calls, so a bad number from the server does not throw in
    // the middle of a roll.
    if (diceNumber < 1 || diceNumber > 6)
        throw std::invalid_argument(Format("Invalid diceNumber {0}", diceNumber));
    return _faces.at(static_cast<std::size_t>(diceNumber - 1));
}

void DiceDisplayer::ShowParts(bool show) {
    _blockingBackground->SetActive(show);
    _background->SetActive(show);
    _countText->SetActive(show);
    _activatedDice->SetActive(show);
}

void DiceDisplayer::FadeIn() {
    // Die and band are set to their starting values first, so the tweens begin from nothing
    // whatever state the parts were in. The band also opens sideways from width 0.
    _activatedDice->SetColor(_activatedDice->GetColor().WithAlpha(0));
    Tweens::Fade(*_activatedDice, 1, FADE_DURATION).SetUnscaled();
    _background->SetColor(_background->GetColor().WithAlpha(0));
    Tweens::Fade(*_background, 1, FADE_DURATION).SetUnscaled();
    _background->SetLocalScale({0, 1});
    Tweens::ScaleX(*_background, 1, FADE_DURATION).SetEase(Ease::OutQuad).SetUnscaled();
}

// Count text and blocker are not faded; they stay until ShowParts(false) at the end of Roll.
void DiceDisplayer::FadeOut() {
    Tweens::Fade(*_activatedDice, 0, FADE_DURATION).SetUnscaled();
    Tweens::Fade(*_background, 0, FADE_DURATION).SetUnscaled();
    Tweens::ScaleX(*_background, 0, FADE_DURATION).SetEase(Ease::OutQuad).SetUnscaled();
}

void DiceDisplayer::Show(std::vector<int> diceNumbers, std::function<void()> onComplete) {
    ShowParts(true);
    // Clears the count of the previous roll, such as "10 / 10", which would otherwise stand there
    // during the shake.
    _countText->SetText("");
    FadeIn();
    Roll(std::move(diceNumbers), std::move(onComplete));
}

// The overlay owns every wait, so the roll ends with it when it goes with its page meanwhile.
Task<> DiceDisplayer::Roll(std::vector<int> diceNumbers, std::function<void()> onComplete) {
    // The overlay can be destroyed during any wait, so each wait is followed by a check of this
    // handle before a member is touched. A roll cut short this way never calls `onComplete`.
    const Handle<DiceDisplayer> self(this);
    Rig& rig = _activatedDice->GetRig();
    rig.SetAnimation(0, _appear, false);
    Tweens::ShakeRotation(*_activatedDice, SHAKE_DURATION, {.Strength = 45, .Vibrato = 20, .Randomness = 30})
        .SetUnscaled();
    EngineGlobal::Sounds().PlayBySoundPrefab(ROLL_SOUND);
    co_await WaitUnscaled(*this, SHAKE_DURATION);
    const auto count = static_cast<int>(diceNumbers.size());
    for (int i = 0; i < count; ++i) {
        // Covers the shake's wait on the first pass and the previous number's wait on later ones;
        // the check after the loop covers the last.
        if (!IsHere(self))
            co_return;
        const int number = diceNumbers[static_cast<std::size_t>(i)];
        if (number < 1)
            Log::I().Error(Format("DiceNumber number {0} is less than 1.", number));
        else if (number > 6)
            Log::I().Error(Format("DiceNumber number {0} is greater than 6.", number));
        if (count > 1)
            _countText->SetText(Format("{0} / {1}", i + 1, count));
        // A number no face shows is left out, and the rest of the roll plays on.
        if (number >= 1 && number <= 6) {
            const auto [start, loop] = SelectAnimation(number);
            rig.SetAnimation(0, start, false);
            rig.AddAnimation(0, loop, false);
        }
        // Outside the range check, so a skipped number still takes its sound, its count and its
        // 0.4 seconds.
        EngineGlobal::Sounds().PlayBySoundPrefab(NUMBER_SOUND);
        co_await WaitUnscaled(*this, NUMBER_INTERVAL);
    }
    if (!IsHere(self))
        co_return;
    co_await WaitUnscaled(*this, LAST_NUMBER_HOLD);
    if (!IsHere(self))
        co_return;
    FadeOut();
    co_await WaitUnscaled(*this, FADE_DURATION);
    if (!IsHere(self))
        co_return;
    // Hidden before the callback, which therefore finds the overlay closed and may even start
    // another roll.
    ShowParts(false);
    if (onComplete)
        onComplete();
}

}  // namespace Vexel
