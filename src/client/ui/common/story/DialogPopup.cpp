/*
 * Turns a talk's events into steps of tween sequences and plays one step at a time. Initialize
 * resets the state, loads and sorts the events and builds the sequences paused; Update then starts
 * the step under the cursor once the open animation has ended. The sequences of a step run side by
 * side, and the step is over when all have completed. The next button completes a running step or
 * moves the cursor past a finished one; moving past the last step reports the end and may close
 * the popup.
 */
#include "client/ui/common/story/DialogPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/story/DialogScripts.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

constexpr Tweens::Shake PortraitShake{.Strength = 20, .Vibrato = 20, .Randomness = 90, .FadeOut = true};
constexpr Vec2 PortraitSize{500, 620};
constexpr float PanelHeight = 380;
constexpr float SkipButtonTop = 160;

}  // namespace

DialogPopup::DialogPopup() {
    using namespace ScreenKit;
    _nextButton = &AddChild<Button>("_nextButton");
    _nextButton->StretchOverParent();
    _nextButton->SetColor(Color::Clear);

    Widget& portraits = AddChild<Widget>("Portraits");
    portraits.StretchOverParent();
    portraits.ReceivesInput = false;
    _leftImage = &portraits.AddChild<Image>("_leftImage");
    _rightImage = &portraits.AddChild<Image>("_rightImage");

    _bottomMarginAdjuster = &AddChild<Image>("_bottomMarginAdjuster", PanelShape());
    _bottomMarginAdjuster->ReceivesInput = false;
    _bottomMarginAdjuster->SetSize({CanvasWidth - 2 * ScreenMargin, PanelHeight});
    _bottomMarginAdjuster->SetChildLayout({.Kind = LayoutKind::Column,
                                           .Spacing = Spacing / 2,
                                           .Padding = Padding,
                                           .Horizontal = Align::Stretch,
                                           .Vertical = Align::Start});
    TextStyle nameStyle = HeadingText().OnOneLine();
    nameStyle.Horizontal = TextAlign::Left;
    _nickNameText = &AddText(*_bottomMarginAdjuster, "_nickNameText", "", nameStyle);
    TextStyle speechStyle = BodyText();
    speechStyle.Horizontal = TextAlign::Left;
    speechStyle.Vertical = Align::Start;
    speechStyle.Size = 44;
    _speechText = &AddText(*_bottomMarginAdjuster, "_speechText", "", speechStyle);
    _speechText->SetHeightMode(Sizing::Fill);

    _skipButton = &SecondaryButton(*this, "_skipButton");
    _skipButton->SetSize({ButtonHeight * 2.4f, SmallButtonHeight});
    _skipButton->PinTo(Anchor::TopRight, {-ScreenMargin, -SkipButtonTop});
}

void DialogPopup::Initialize(int dialogIndex, float bottomMargin, bool willClosePopupOnDialogEnded,
                             std::function<void()> onDialogEnded, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _bottomMarginAdjuster->PinTo(Anchor::Bottom, {0, bottomMargin});
    // The panel's top edge is at bottomMargin + 380, so the portraits start 40 below it and the
    // two overlap: a margin of 50 gives 390 against a top edge of 430.
    const float portraitsBottom = bottomMargin + PanelHeight - 40;
    _leftImage->PinTo(Anchor::BottomLeft, {0, portraitsBottom});
    _rightImage->PinTo(Anchor::BottomRight, {0, portraitsBottom});

    _willClosePopupOnDialogEnded = willClosePopupOnDialogEnded;
    _onDialogEnded = std::move(onDialogEnded);
    _isDialogEnd = _isClosed = _isOpenAnimationEnd = false;
    // Both colours have to be set before the sequences are built, because MakeSequence copies them
    // into its callbacks.
    _transparentColor = {1, 1, 1, 0};
    _disabledColor = {0.5f, 0.5f, 0.5f, 1};

    for (Image* portrait : {_leftImage, _rightImage}) {
        portrait->SetActive(true);
        portrait->SetColor(_transparentColor);
        portrait->SetSprite(nullptr);
        portrait->SetSize(PortraitSize);
    }
    _skipButton->SetActive(true);
    _skipButton->ButtonText()->SetText(Localize("UI_SKIP"));
    _skipButton->SetEnabled(false);
    // Clearing first keeps a second Initialize from leaving two handlers for one click.
    _skipButton->onClick().Clear();
    _skipButton->onClick().Add([this] { OnClickSkipButton(); });
    _nextButton->SetActive(true);
    _nextButton->SetEnabled(false);
    _nextButton->SetOnClick([this] { OnClickNextButton(); });
    _nickNameText->SetActive(true);
    _nickNameText->SetText("");
    _speechText->SetActive(true);
    _speechText->SetText("");

    // Old steps go first, since AddSequenceData appends to a step that has the same index and
    // would mix two talks.
    _sequenceDatas.clear();
    LoadDialogDatas(dialogIndex);
    MakeDialogSequenceAnimations();
    _sequenceDatasIterator = 0;
}

void DialogPopup::LoadDialogDatas(int dialogIndex) {
    dialogEvents = DialogScript(dialogIndex);
    // Stable, so events with the same index keep their script order. That order decides which
    // closing callback writes a portrait's colour last.
    std::ranges::stable_sort(dialogEvents, SortDialogEvent);
}

void DialogPopup::OnPopupOpenAnimationFinished() {
    _isOpenAnimationEnd = true;
    _skipButton->SetEnabled(true);
    _nextButton->SetEnabled(true);
}

// All steps are built up front, so each sequence must wait paused until Update restarts it.
// Auto-kill is off because a finished sequence is still asked whether it is complete, and unscaled
// time keeps the talk independent of the game's time scale.
Tween DialogPopup::NewSequence() {
    return Tweens::Sequence(*this).SetUnscaled().SetAutoKill(false).Pause();
}

Image* DialogPopup::ImageOf(DialogEventTargetType target) const {
    switch (target) {
        case DialogEventTargetType::LeftImage: return _leftImage;
        case DialogEventTargetType::RightImage: return _rightImage;
        case DialogEventTargetType::Text: return nullptr;
    }
    return nullptr;
}

// Apart from the shake, each kind of event ends in a callback that writes its final state
// outright, so a step cut short by a tap ends like one played through. The typing callbacks hold
// data by value, as dialogEvents is refilled by a later Initialize.
Tween DialogPopup::MakeSequence(const DialogEventData& data) {
    Tween sequence = NewSequence();
    if (data.DialogEvent() == DialogEventType::TypingText) {
        Label& speech = *_speechText;
        Label& name = *_nickNameText;
        // The old line is blanked and the new speaker named before the delay, so the wait shows
        // the name over an empty line.
        sequence
            .AppendCallback([&speech, &name, data] {
                speech.SetText("");
                name.SetText(data.NickName());
            })
            .AppendInterval(data.Delay())
            .Append(Tweens::TypeText(speech, "", 0))
            .Append(Tweens::TypeText(speech, data.SpeechText(), data.Duration()).SetEase(Ease::OutCirc))
            .AppendInterval(data.WaitingTime())
            .OnComplete([&speech, &name, data] {
                speech.SetText(data.SpeechText());
                name.SetText(data.NickName());
            });
        return sequence;
    }
    Image* target = ImageOf(data.DialogEventTarget());
    if (!target)
        return sequence;
    Image& image = *target;
    const Color transparent = _transparentColor, disabled = _disabledColor;
    switch (data.DialogEvent()) {
        case DialogEventType::LoadImage: {
            const auto load = [&image, path = data.ImagePath()] {
                image.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(path));
            };
            sequence.AppendCallback(load).OnComplete(load);
            break;
        }
        case DialogEventType::FadeInImage:
            sequence.AppendInterval(data.Delay())
                .Append(Tweens::Fade(image, 1, data.Duration()))
                .AppendInterval(data.WaitingTime())
                .OnComplete([&image] { image.SetColor(Color::White); });
            break;
        case DialogEventType::FadeOutImage:
            sequence.AppendInterval(data.Delay())
                .Append(Tweens::Fade(image, 0, data.Duration()))
                .AppendInterval(data.WaitingTime())
                .OnComplete([&image, transparent] { image.SetColor(transparent); });
            break;
        // Moves the portrait in front of the other one before the delay. Both share the Portraits
        // parent, so their order against the panel is unchanged.
        case DialogEventType::EnableImage:
            sequence.AppendCallback([&image] { image.SetAsLastSibling(); })
                .AppendInterval(data.Delay())
                .Append(Tweens::Tint(image, Color::White, data.Duration()))
                .AppendInterval(data.WaitingTime())
                .OnComplete([&image] { image.SetColor(Color::White); });
            break;
        // The dimmed colour has alpha 1, so this also reveals a portrait that was still
        // transparent; script 3 brings in its left portrait this way.
        case DialogEventType::DisableImage:
            sequence.AppendInterval(data.Delay())
                .Append(Tweens::Tint(image, disabled, data.Duration()))
                .AppendInterval(data.WaitingTime())
                .OnComplete([&image, disabled] { image.SetColor(disabled); });
            break;
        case DialogEventType::ShakeImage:
            sequence.AppendInterval(data.Delay())
                .Append(Tweens::ShakePosition(image, data.Duration(), PortraitShake))
                .AppendInterval(data.WaitingTime());
            break;
        case DialogEventType::TypingText: break;
    }
    return sequence;
}

// Steps are kept in order of first arrival, so the events must come in sorted. Indexes may have
// gaps, as the cursor counts positions: 1, 1, 3 makes two steps, the first with two sequences.
void DialogPopup::AddSequenceData(int sortingIndex, Tween sequence) {
    const auto step = std::ranges::find(_sequenceDatas, sortingIndex, &Step::SortingIndex);
    if (step != _sequenceDatas.end())
        step->Sequences.push_back(std::move(sequence));
    else
        _sequenceDatas.push_back({sortingIndex, {std::move(sequence)}});
}

void DialogPopup::MakeDialogSequenceAnimations() {
    for (const DialogEventData& data : dialogEvents)
        AddSequenceData(data.SortingIndex(), MakeSequence(data));
}

// Null once the cursor is past the last step, or when the talk has no events. The pointer is good
// only while _sequenceDatas is left unchanged.
DialogPopup::Step* DialogPopup::CurrentStep() {
    return _sequenceDatasIterator < _sequenceDatas.size() ? &_sequenceDatas[_sequenceDatasIterator] : nullptr;
}

bool DialogPopup::IsPlayingSequences(const SequenceList& sequences) {
    return std::ranges::any_of(sequences, &Tween::IsPlaying);
}

bool DialogPopup::IsCompleteSequences(const SequenceList& sequences) {
    return std::ranges::all_of(sequences, &Tween::IsComplete);
}

bool DialogPopup::SortDialogEvent(const DialogEventData& a, const DialogEventData& b) {
    return a.SortingIndex() < b.SortingIndex();
}

// Update calls this on a step that has not run yet; restarting is what takes its sequences out of
// their pause.
void DialogPopup::RestartCompleteSequences(const SequenceList& sequences) {
    for (const Tween& sequence : sequences)
        sequence.Restart();
}

// Runs in list order, so the later event wins on a shared portrait: in script 2 the right side
// fades in and then out, and a tap leaves it transparent.
void DialogPopup::CompletedSequences(const SequenceList& sequences) {
    for (const Tween& sequence : sequences)
        sequence.Complete(true);
}

void DialogPopup::KillSequences() {
    for (const Step& step : _sequenceDatas)
        for (const Tween& sequence : step.Sequences)
            sequence.Kill(true);
}

void DialogPopup::Update() {
    Step* step = CurrentStep();
    if (!step || !_isOpenAnimationEnd || _isClosed || _isDialogEnd)
        return;
    // Neither playing nor complete means the step is fresh, just reached by the cursor. A complete
    // step is left alone and waits for a tap.
    if (!IsPlayingSequences(step->Sequences) && !IsCompleteSequences(step->Sequences))
        RestartCompleteSequences(step->Sequences);
}

void DialogPopup::OnClickNextButton() {
    if (_isDialogEnd)
        return;
    if (Step* step = CurrentStep()) {
        if (IsPlayingSequences(step->Sequences)) {
            CompletedSequences(step->Sequences);
        } else if (IsCompleteSequences(step->Sequences)) {
            ++_sequenceDatasIterator;
            if (!CurrentStep()) {
                // Set before the callback, so code it runs already sees IsDialogEnd as true.
                _isDialogEnd = true;
                if (_onDialogEnded)
                    _onDialogEnded();
                if (_willClosePopupOnDialogEnded)
                    Close(false);
            }
        }
    }
    EngineGlobal::Sounds().PlayBySoundTemplate(VexelButton::ButtonSound);
}

void DialogPopup::OnClickSkipButton() {
    if (_onDialogEnded)
        _onDialogEnded();
    if (_willClosePopupOnDialogEnded)
        Close(false);
}

// Members are used after the base call, so the close requester must not destroy the popup while it
// runs. _isClosed then keeps Update from restarting the killed sequences.
void DialogPopup::Close(bool skipAnimation) {
    BasePopup::Close(skipAnimation);
    KillSequences();
    _isClosed = true;
}

}  // namespace Vexel
