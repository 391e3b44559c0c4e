/*
 * Plays a card draw as a chain of coroutines, each starting its tweens and then waiting about as
 * long as they run. A manual draw takes two calls: ShowAndWaitForManualSelectCard deals the cards
 * and reports a pick, and ShowResultForManualSelectCard later flips them and clears the overlay.
 * ShowRapidAutoSelectCard does a whole series in one call. Clicks, Update and the waiting
 * coroutine meet in _isWaitingForSelectCard, _selectedCardIndex and _autoSelectAt. Since the
 * widget can disappear during a wait, the longer flows hold a Handle and test it before touching
 * members again.
 */
#include "client/ui/lobby/events/dice_board_games/BoardGameCardDisplayer.h"

#include <cmath>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/dice_board_games/OwnedWait.h"
#include "client/ui/lobby/events/dice_board_games/ScreenBlocker.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float Fade = 0.15f;

}  // namespace

BoardGameCardDisplayer::BoardGameCardDisplayer() {
    StretchOverParent();
    _blockingBackground = &AddScreenBlocker(*this);
    _background = &Place(AddImage(*this, "_background"), {.Size = {1080, 620}, .Pin = Anchor::Center, .Input = false});
    _background->SetShape(Shape{.Top = Colors::PanelLow.WithAlpha(0.92f), .Radius = 0});
    _countText = &AddText(*this, "_countText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {600, 90}, .Pin = {Anchor::Center, {0, 230}}, .Input = false});
    _cardSelectDescriptionText = &AddText(*this, "_cardSelectDescriptionText", "", BodyText(),
                                          {.Size = {960, 90}, .Pin = {Anchor::Center, {0, -250}}, .Input = false});
    _autoSelectDescriptionText = &AddText(*this, "_autoSelectDescriptionText", "", BodyText().Tinted(Colors::Gold),
                                          {.Size = {960, 90}, .Pin = {Anchor::Center, {0, -250}}, .Input = false});
    for (int i = 0; i < CardCount; ++i) {
        auto& card = AddChild<BoardGameCard>(Format("_boardGameCard{0}", i));
        card.PinTo(Anchor::Center);
        _boardGameCards.push_back(&card);
    }
    // Above the cards, so that no click reaches them while they are dealt, raised or turned.
    _blockerObject =
        &Place(AddImage(*this, "_blockerObject"), {.Size = {1080, 400}, .Pin = {Anchor::Center, {0, -40}}});
    // This image takes the pointer although it is fully transparent. Update switches it off while
    // a pick is awaited, which is what lets clicks through to the cards.
    _blockerObject->BlocksPointer = true;
    static_cast<Image*>(_blockerObject)->SetShape(Shape{.Top = Color{0, 0, 0, 0}, .Radius = 0});
    _flashObject = &AddImage(*this, "_flashObject");
    _flashObject->SetShape(Shape{.Top = Color{1, 1, 1, 1}, .Radius = 0});
    _flashObject->StretchOverParent();
    _flashObject->ReceivesInput = false;
    // Added last and stretched over the whole overlay, but with alpha 0 at rest. RapidShowResult
    // raises the alpha to white out the screen for a moment.
    _flashObject->SetColor(Color{1, 1, 1, 0});
}

// Spaces the cards evenly between the two spread limits. With five cards the step is 840 / 4 =
// 210, giving -420, -210, 0, 210 and 420. Fewer than two cards would divide by zero or less, so
// they go to the middle.
float BoardGameCardDisplayer::SlotX(int index, int count) {
    if (count < 2)
        return 0;
    return CARD_SPREAD_X_MIN + (CARD_SPREAD_X_MAX - CARD_SPREAD_X_MIN) / static_cast<float>(count - 1) * index;
}

void BoardGameCardDisplayer::Initialize(const std::string& eventName) {
    // The index is captured by value, so each card's click reports its own place in the row.
    for (int i = 0; i < CardCount; ++i)
        _boardGameCards[static_cast<std::size_t>(i)]->Initialize([this, i] { TrySelectCard(i); }, eventName);
    _blockingBackground->SetActive(false);
    _background->SetActive(false);
    _countText->SetActive(false);
    _autoSelectDescriptionText->SetActive(false);
    _cardSelectDescriptionText->SetActive(false);
}

// The first pick wins: it clears the waiting flag, so a later click, or the automatic choice in
// Update, finds nothing left to decide. Clearing the flag also ends the loop in
// WaitingForSelectCard.
bool BoardGameCardDisplayer::TrySelectCard(int cardIndex) {
    if (!_isWaitingForSelectCard)
        return false;
    _selectedCardIndex = cardIndex;
    _isWaitingForSelectCard = false;
    return true;
}

void BoardGameCardDisplayer::InitializeAutoSelectTimer(float) {
    _autoSelectAt = GameTime::Now() + AUTO_SELECT_WAIT_DURATION;
}

// Falls back to the first card when there is no current UIServices or it has no random source.
int BoardGameCardDisplayer::DrawCardIndex() const {
    Random* draw = UIServices::TryCurrent() ? UIServices::TryCurrent()->Draw : nullptr;
    return draw ? draw->Range(0, static_cast<int>(_boardGameCards.size())) : 0;
}

void BoardGameCardDisplayer::Update() {
    // Follows the flag on every update, so the blocker returns without the click handler having to
    // raise it.
    _blockerObject->SetActive(!_isWaitingForSelectCard);
    if (!_isWaitingForSelectCard)
        return;
    const float now = GameTime::Now();
    // The countdown notice takes the place of the instruction for the last 5 s. If the wait began
    // at 100, the deadline is 115, the notice appears from 110, and at 112 it shows 3. The max
    // keeps an update past the deadline from showing a negative number.
    if (now >= _autoSelectAt - LEFT_WAIT_DURATION_FOR_DISPLAY_AUTO_SELECT_DESCRIPTION) {
        _cardSelectDescriptionText->SetActive(false);
        _autoSelectDescriptionText->SetActive(true);
        _autoSelectDescriptionText->SetText(Localize("UI_EVENT_BOARD_GAME_CARD_AUTO_SELECT_NOTICE_DESCRIPTION",
                                                     Format("{0:0}", std::max(0.0f, _autoSelectAt - now))));
    }
    // Time has run out without a click, so chance decides, and the flag is cleared just as
    // TrySelectCard does it.
    if (now >= _autoSelectAt) {
        _selectedCardIndex = DrawCardIndex();
        _isWaitingForSelectCard = false;
    }
}

// Returns the cards to the start of a deal: hidden, face down and stacked at x -670, to the left
// of the first slot. The scale is restored as well, because a flip changes it.
void BoardGameCardDisplayer::ResetCards() {
    for (BoardGameCard* card : _boardGameCards) {
        card->SetActive(false);
        card->ShowBackground();
        card->SetLocalScale(1);
        card->SetLocalPosition({CARD_WAITING_X, CARD_DEFAULT_Y_POS});
    }
}

// Checks that the pick is a valid index and, when numbers are given, that there is one per card.
// RaiseSelectedCard passes null because it needs no numbers. The numbers themselves are not
// checked here; TurnToForeground rejects one without a face. On failure the step is skipped but
// its caller goes on, so ShowResultForManualSelectCard still clears away and calls onComplete.
bool BoardGameCardDisplayer::CheckDraw(const std::vector<int>* cardNumbers, int selectedCardIndex) {
    const bool badPick = selectedCardIndex < 0 || selectedCardIndex >= static_cast<int>(_boardGameCards.size());
    const bool badNumbers = cardNumbers && cardNumbers->size() != static_cast<std::size_t>(CardCount);
    if (!badPick && !badNumbers)
        return true;
    Log::I().Error(badPick ? "선택한 카드가 잘못되었습니다" : "카드의 숫자 리스트는 5개여야 합니다.");
    _blockingBackground->SetActive(false);
    _background->SetActive(false);
    _countText->SetActive(false);
    ResetCards();
    return false;
}

Task<> BoardGameCardDisplayer::ShowDisplayer() {
    _blockingBackground->SetActive(true);
    _background->SetActive(true);
    _countText->SetActive(true);
    _cardSelectDescriptionText->SetActive(true);
    _countText->SetText("");
    _autoSelectDescriptionText->SetText("");
    _autoSelectDescriptionText->SetActive(false);
    ResetCards();
    // Alpha and width are set to zero before their tweens start; otherwise a panel already at full
    // size would have nothing to animate.
    _background->SetColor(_background->GetColor().WithAlpha(0));
    Tweens::Fade(*_background, 1, Fade).SetUnscaled();
    _background->SetLocalScale({0, 1});
    Tweens::ScaleX(*_background, 1, Fade).SetEase(Ease::OutQuad).SetUnscaled();
    co_await WaitUnscaled(*this, Fade);
}

Task<> BoardGameCardDisplayer::SpreadCards() {
    EngineGlobal::Sounds().PlayBySoundPrefab(SPREAD_SOUND);
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    const auto count = static_cast<int>(_boardGameCards.size());
    // Deals from the last card to the first, so the farthest slot fills first and no card slides
    // across one already lying there. The moves are appended, not joined: card 4 goes to 420, then
    // card 3 to 210, and five moves of 0.15 s make the 0.75 s waited for below.
    for (int i = count - 1; i >= 0; --i) {
        BoardGameCard& card = *_boardGameCards[static_cast<std::size_t>(i)];
        card.SetActive(true);
        card.ShowBackground();
        card.SetLocalPosition({CARD_WAITING_X, CARD_DEFAULT_Y_POS});
        sequence.Append(Tweens::LocalMoveX(card, SlotX(i, count), Fade).SetEase(Ease::OutQuad));
    }
    co_await WaitUnscaled(*this, Fade * static_cast<float>(count));
}

Task<> BoardGameCardDisplayer::WaitingForSelectCard() {
    const Handle<BoardGameCardDisplayer> self(this);
    // The flag and the deadline are set with no co_await between them, so Update does not meet a
    // raised flag with the deadline of an earlier draw.
    _isWaitingForSelectCard = true;
    InitializeAutoSelectTimer(AUTO_SELECT_WAIT_DURATION);
    // Polls every 0.1 s, so a pick may be noticed that much later. The handle is tested before the
    // flag, as the flag cannot be read once the widget is gone.
    while (IsHere(self) && self.Get()->_isWaitingForSelectCard)
        co_await WaitUnscaled(*this, 0.1f);
}

Task<> BoardGameCardDisplayer::RaiseSelectedCard(int selectedCardIndex) {
    if (!CheckDraw(nullptr, selectedCardIndex))
        co_return;
    EngineGlobal::Sounds().PlayBySoundPrefab(RAISE_CARD_SOUND);
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    // Joined tweens start together. The picked card rises to -50 + 30 = -20 in 0.3 s while the
    // others settle at -50 in 0.2 s, and the 0.5 s wait leaves a short rest after the move.
    for (std::size_t k = 0; k < _boardGameCards.size(); ++k) {
        BoardGameCard& card = *_boardGameCards[k];
        const bool picked = static_cast<int>(k) == selectedCardIndex;
        sequence.Join(
            Tweens::LocalMoveY(card, CARD_DEFAULT_Y_POS + (picked ? CARD_RAISE_HEIGHT : 0), picked ? 0.3f : 0.2f));
    }
    co_await WaitUnscaled(*this, 0.5f);
}

Task<> BoardGameCardDisplayer::ShowResult(std::vector<int> cardNumbers, int selectedCardIndex) {
    if (!CheckDraw(&cardNumbers, selectedCardIndex))
        co_return;
    // The picked card turns first and the others 0.5 s later. A flip takes 0.2 s, so the last one
    // ends at about 0.7 s and the 1.3 s wait leaves some 0.6 s to read the numbers. The callbacks
    // hold their own copies of the numbers, so they do not depend on this coroutine's parameters.
    Tweens::Sequence(*this)
        .AppendCallback([this, cardNumbers, selectedCardIndex] {
            EngineGlobal::Sounds().PlayBySoundPrefab(FLIP_SOUND);
            _boardGameCards[static_cast<std::size_t>(selectedCardIndex)]->TurnToForeground(
                cardNumbers[static_cast<std::size_t>(selectedCardIndex)]);
        })
        .AppendInterval(0.5f)
        .AppendCallback([this, cardNumbers, selectedCardIndex] {
            EngineGlobal::Sounds().PlayBySoundPrefab(FLIP_SOUND);
            for (std::size_t k = 0; k < _boardGameCards.size(); ++k)
                if (static_cast<int>(k) != selectedCardIndex)
                    _boardGameCards[k]->TurnToForeground(cardNumbers[k]);
        })
        .SetUnscaled();
    co_await WaitUnscaled(*this, 1.3f);
}

Task<> BoardGameCardDisplayer::RapidShowResult(std::vector<int> cardNumbers, int selectedCardIndex, int totalCount,
                                               int currentCount) {
    if (!CheckDraw(&cardNumbers, selectedCardIndex))
        co_return;
    // The counter, faces and heights change in one step while the flash is fully white, so no flip
    // is needed. The flash takes 0.25 s each way, and the 0.7 s wait leaves 0.2 s to see the
    // round.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*_flashObject, 1, 0.25f).SetEase(Ease::InCubic))
        .AppendCallback([this, cardNumbers, selectedCardIndex, totalCount, currentCount] {
            _countText->SetText(Format("{0} / {1}", currentCount, totalCount));
            EngineGlobal::Sounds().PlayBySoundPrefab(RAPID_SOUND);
            for (std::size_t k = 0; k < _boardGameCards.size(); ++k) {
                BoardGameCard& card = *_boardGameCards[k];
                const bool picked = static_cast<int>(k) == selectedCardIndex;
                if (picked)
                    card.ShowForeground(cardNumbers[k]);
                else
                    card.ShowBackground();
                // Keeps the dealt x and sets the height outright, which also lowers the card that
                // was raised in the round before.
                card.SetLocalPosition({card.LocalPosition().X, CARD_DEFAULT_Y_POS + (picked ? CARD_RAISE_HEIGHT : 0)});
            }
        })
        .Append(Tweens::Fade(*_flashObject, 0, 0.25f).SetEase(Ease::OutCubic))
        .SetUnscaled();
    co_await WaitUnscaled(*this, 0.7f);
}

Task<> BoardGameCardDisplayer::HideCards() {
    EngineGlobal::Sounds().PlayBySoundPrefab(HIDE_SOUND);
    // Separate tweens, unlike the sequence used for dealing, so the cards leave together towards
    // the right.
    for (BoardGameCard* card : _boardGameCards)
        Tweens::LocalMove(*card, {CARD_LEAVING_X, CARD_DEFAULT_Y_POS}, Fade).SetUnscaled();
    co_await WaitUnscaled(*this, Fade);
}

Task<> BoardGameCardDisplayer::HideDisplayer() {
    const Handle<BoardGameCardDisplayer> self(this);
    Tweens::Fade(*_background, 0, Fade).SetUnscaled();
    Tweens::ScaleX(*_background, 0, Fade).SetEase(Ease::OutQuad).SetUnscaled();
    co_await WaitUnscaled(*this, Fade);
    // The panel may have been destroyed during the fade, and the pointers below would go with it.
    if (!IsHere(self))
        co_return;
    _blockingBackground->SetActive(false);
    _background->SetActive(false);
    _countText->SetActive(false);
    // Brings the cards back from the leaving side to the waiting side, ready for another deal.
    ResetCards();
}

Task<> BoardGameCardDisplayer::ClearAway() {
    const Handle<BoardGameCardDisplayer> self(this);
    co_await HideCards();
    if (!IsHere(self))
        co_return;
    co_await HideDisplayer();
    if (IsHere(self))
        SetActive(false);
}

// Each step ends the draw when the overlay has gone with its page meanwhile.
Task<> BoardGameCardDisplayer::ShowAndWaitForManualSelectCard(bool isAutoSelect,
                                                              std::function<void(int)> onSelectCard) {
    const Handle<BoardGameCardDisplayer> self(this);
    SetActive(true);
    _cardSelectDescriptionText->SetText(Localize(isAutoSelect ? "UI_EVENT_BOARD_GAME_CARD_AUTO_SELECT_DESCRIPTION"
                                                              : "UI_EVENT_BOARD_GAME_CARD_SELECT_DESCRIPTION"));
    co_await ShowDisplayer();
    if (!IsHere(self))
        co_return;
    co_await SpreadCards();
    if (!IsHere(self))
        co_return;
    // An automatic draw picks at once and does not raise the waiting flag, so the blocker stays up
    // and the cards cannot be clicked.
    if (isAutoSelect)
        _selectedCardIndex = DrawCardIndex();
    else
        co_await WaitingForSelectCard();
    if (!IsHere(self))
        co_return;
    // The cards stay on the table after this call. The overlay closes when
    // ShowResultForManualSelectCard or ClearAway runs.
    if (onSelectCard)
        onSelectCard(_selectedCardIndex);
}

Task<> BoardGameCardDisplayer::ShowResultForManualSelectCard(std::vector<int> cardNumbers, int selectedCardIndex,
                                                             std::function<void()> onComplete) {
    const Handle<BoardGameCardDisplayer> self(this);
    co_await ShowResult(std::move(cardNumbers), selectedCardIndex);
    if (!IsHere(self))
        co_return;
    co_await ClearAway();
    // onComplete is dropped when the overlay went away during the animation.
    if (IsHere(self) && onComplete)
        onComplete();
}

Task<> BoardGameCardDisplayer::ShowRapidAutoSelectCard(std::vector<std::vector<int>> cardNumbers,
                                                       std::vector<int> selectedCardIndexes,
                                                       std::function<void()> onComplete) {
    const Handle<BoardGameCardDisplayer> self(this);
    // A mismatch is logged and the draw goes on with the shorter length. Ten number sets with
    // eight picks play eight rounds, though the counter still reads "of 10".
    if (cardNumbers.size() != selectedCardIndexes.size())
        Log::I().Error("카드의 숫자 정보와 선택한 카드 리스트의 크기가 다릅니다. 로직이 잘못되었습니다.");
    SetActive(true);
    _cardSelectDescriptionText->SetText(Localize("UI_EVENT_BOARD_GAME_CARD_AUTO_SELECT_DESCRIPTION"));
    co_await ShowDisplayer();
    if (!IsHere(self))
        co_return;
    // Has to follow ShowDisplayer, which blanks the counter. The real count replaces it under the
    // first flash.
    _countText->SetText("0 / 0");
    co_await SpreadCards();
    const std::size_t draws = std::min(cardNumbers.size(), selectedCardIndexes.size());
    for (std::size_t k = 0; k < draws; ++k) {
        // Testing at the top of the loop covers the wait in SpreadCards as well as the round
        // before. The test after the loop covers the last round, or a series with no rounds.
        if (!IsHere(self))
            co_return;
        co_await RapidShowResult(cardNumbers[k], selectedCardIndexes[k], static_cast<int>(cardNumbers.size()),
                                 static_cast<int>(k) + 1);
    }
    if (!IsHere(self))
        co_return;
    co_await ClearAway();
    if (IsHere(self) && onComplete)
        onComplete();
}

}  // namespace Vexel
