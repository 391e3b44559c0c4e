// The board game's three move requests: one card picked by the player, ten cards picked by chance, and dice.

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/EventOperations.h"

namespace Vexel {

namespace {

// Without a current lobby there is nothing to hang the popup on, and the message is dropped
// silently.
void ShowMessage(const std::string& title, const std::string& message) {
    if (LobbySceneUIRoot* root = CurrentLobby())
        root->AddCommonMessagePopup(title, message, Localize("UI_OK"), {});
}

// The pick of each draw, read from the cards the server spread.
std::vector<int> PickedNumbers(const Shared::SelectCardResponse& response) {
    std::vector<int> numbers;
    // A reply without spreads counts as no draws and gives an empty list. The reference binds to
    // the temporary that value_or returns, which keeps it alive to the end of the function.
    const auto& spreads = response.SpreadCards.value_or(std::vector<std::vector<int>>{});
    // Stops at the shorter list, so a spread without a pick adds nothing. Spreads {4, 1, 6, 2, 3}
    // and {2, 5, 1, 3, 6} with indexes 2 and 0 give 6 and 2. An index past the end of its spread
    // makes at() throw.
    for (std::size_t i = 0; i < spreads.size() && i < response.SelectedCardIndexes.size(); ++i)
        numbers.push_back(spreads[i].at(static_cast<std::size_t>(response.SelectedCardIndexes[i])));
    return numbers;
}

// A move spends moves only, but its spaces may pay gems or gold.
void LogMoveMoney(const std::optional<NotedMoney>& noted) {
    AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::MissionReward, MoneyChangeCategory::Content,
                                             "ManyNormalMissions", -1, noted,
                                             GameClient::Instance().CS().UserGameData());
}

// The picked card rises before the pick goes out.
Task<> RaiseThenSend(Task<> raise, int index, std::function<void(int)> send) {
    // The arguments are held by value, so the lambda that starts this may return while the card is
    // still rising. The page can go in the meantime, which is why `send` looks it up again through
    // its handle.
    co_await raise;
    send(index);
}

}  // namespace

// Chooses where the player does not: the single card of a fast move and the ten of an automatic
// draw. Without UI services or their random source the answer is index 0, the first card.
int DiceBoardGamePage::RandomCardIndex() const {
    Random* draw = UIServices::TryCurrent() ? UIServices::TryCurrent()->Draw : nullptr;
    return draw ? draw->Range(0, BoardGameCardDisplayer::CardCount) : 0;
}

// The roll button doubles as the record of a move in progress, so there is no separate flag; a
// hidden button refuses as well. A caller that gets true has taken two locks, the button and the
// parent's blocker, and relies on OnMoveAnswered to give them back.
bool DiceBoardGamePage::BeginMoveRequest() {
    if (!_rollButton->IsActiveInHierarchy() || !_rollButton->IsEnabled())
        return false;
    _rollButton->SetEnabled(false);
    if (_activateParentBlockerScreen)
        _activateParentBlockerScreen(true);
    return true;
}

// Last step of a successful move, handed to UpdateGameStatus as its completion callback. It gives
// back the button and the blocker that OnMoveAnswered took again for the display.
void DiceBoardGamePage::FinishMove(const std::optional<Shared::AcquiredItemWrapper>& acquired) {
    // The items popup calls back later, when the page may already be gone, so the lambdas keep a
    // handle and look the page up instead of holding `this`.
    const Handle<DiceBoardGamePage> self(this);
    auto release = [self] {
        if (DiceBoardGamePage* page = self.Get()) {
            if (page->_activateParentBlockerScreen)
                page->_activateParentBlockerScreen(false);
            page->_rollButton->SetEnabled(true);
        }
    };
    if (acquired)
        if (LobbySceneUIRoot* root = CurrentLobby())
            root->DisplayAcquiredItems(*acquired, [self] {
                if (DiceBoardGamePage* page = self.Get())
                    page->CheckAndOpenAdditionalRewardPopup();
            });
    release();
}

// Codes 1, 3 and 4 and the rest mean the same for every move request.
template <class Response>
void DiceBoardGamePage::OnMoveAnswered(const std::string& requestName, Response& response, std::vector<int> numbers,
                                       bool moveFast,
                                       std::function<void(std::vector<int>, std::function<void()>)> showOverlay) {
    // Whatever the answer, the locks of BeginMoveRequest are undone first, so the refusals below
    // need no release of their own.
    _rollButton->SetEnabled(true);
    if (_activateParentBlockerScreen)
        _activateParentBlockerScreen(false);
    using Code = decltype(response.ResultCode);
    // Code comes from the response's own field, so this one switch serves both the dice and the
    // card enum, as long as each has these four names.
    switch (response.ResultCode) {
        case Code::Success: {
            // Locked again until FinishMove, so that no second move can be requested while the
            // overlay or the walk still shows this one.
            _rollButton->SetEnabled(false);
            if (_activateParentBlockerScreen)
                _activateParentBlockerScreen(true);
            // Result and items are copied out of the response, because the callbacks below use
            // them long after this function has returned.
            const Shared::DiceBoardGameData result =
                response.ResultDiceBoardGameData.value_or(Shared::DiceBoardGameData{});
            const std::optional<Shared::AcquiredItemWrapper> acquired = response.AcquiredItemWrapper;
            const Handle<DiceBoardGamePage> self(this);
            auto finish = [self, acquired] {
                if (DiceBoardGamePage* page = self.Get())
                    page->FinishMove(acquired);
            };
            // A fast move updates the board straight away. Otherwise the overlay plays first and
            // UpdateGameStatus waits in its callback, so the board does not give away the outcome
            // before the dice or cards do.
            if (moveFast || !showOverlay) {
                UpdateGameStatus(result, true, numbers, finish);
            } else {
                showOverlay(numbers, [self, result, numbers, finish] {
                    if (DiceBoardGamePage* page = self.Get())
                        page->UpdateGameStatus(result, false, numbers, finish);
                });
            }
            // Logged as soon as the display starts and from the server's result, so closing the
            // page during the walk loses no entry.
            if (auto* analytics = ProcessWide<AnalyticsClient>::TryGet())
                analytics->LogRollDice(_eventName, result.AvailableDices, result.NumberOfCompletions,
                                       result.PawnPosition);
            return;
        }
        case Code::InvalidSession: ReactToInvalidSession(requestName); return;
        case Code::NotAvailableGame: ShowMessage(_eventName, Localize("UI_EVENT_ENDED")); return;
        case Code::ShortOfDice: ShowShortage(); return;
        default:
            Log::I().Error(Format("DiceBoardGame RollDice 실패. ResultCode [{0}]", EnumName(response.ResultCode)));
            ReactToSystemError(requestName);
            return;
    }
}

void DiceBoardGamePage::RequestRollDice(const std::string& eventName, int rollCount) {
    if (!_diceDisplayer) {
        Log::I().Error("The board game page has no dice overlay (diceDisplayer): check the page's template.");
        return;
    }
    // Stands after the overlay check on purpose: returning early once the locks are taken would
    // leave the button disabled and the blocker up, with no answer coming to lift them.
    if (!BeginMoveRequest())
        return;
    Shared::RollDiceRequest request;
    request.GameName = eventName;
    request.RollCount = rollCount;
    // Must be noted before the call goes out, since LogMoveMoney compares the amounts from before
    // the move with those after it.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    auto onCompleted = [self = Handle<DiceBoardGamePage>(this), noted](Shared::RollDiceResponse& response) {
        // Logged before the page is looked up, because the money has changed even if the page was
        // closed while waiting.
        if (response.ResultCode == Shared::RollDiceResultCode::Success)
            LogMoveMoney(noted);
        DiceBoardGamePage* page = self.Get();
        if (!page)
            return;
        // Read when the answer arrives, not at the press. That works here because no overlay is
        // open yet, so either display can still follow.
        const bool moveFast = page->_effectToggle->IsOn();
        page->OnMoveAnswered("RequestRollDice", response, response.DiceNumbers, moveFast,
                             [self](std::vector<int> numbers, std::function<void()> then) {
                                 if (DiceBoardGamePage* shown = self.Get())
                                     shown->_diceDisplayer->Show(std::move(numbers), std::move(then));
                             });
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void DiceBoardGamePage::RequestManualCardSelect(const std::string& eventName) {
    if (!_cardDisplayer) {
        Log::I().Error("The board game page has no card overlay (cardDisplayer): check the page's template.");
        return;
    }
    if (!BeginMoveRequest())
        return;
    // Read once at the press and kept for the whole move. It decides both whether the cards are
    // laid out and how the answer is shown, and the two must agree: a fast move has no cards on
    // screen to reveal.
    const bool moveFast = _effectToggle->IsOn();
    const Handle<DiceBoardGamePage> self(this);
    // Shared by both ways of picking: called at once for a fast move, or after the chosen card has
    // risen. If the page has gone by then, nothing is sent.
    auto send = [self, eventName, moveFast](int index) {
        DiceBoardGamePage* page = self.Get();
        if (!page)
            return;
        Shared::SelectCardRequest request;
        request.GameName = eventName;
        request.SelectedCardIndexes = {index};
        const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
        auto onCompleted = [self, noted, moveFast](Shared::SelectCardResponse& response) {
            if (response.ResultCode == Shared::SelectCardResultCode::Success)
                LogMoveMoney(noted);
            DiceBoardGamePage* answered = self.Get();
            if (!answered)
                return;
            // A refused draw closes the cards the player picked from, so the overlay does not stay over the board.
            if (response.ResultCode != Shared::SelectCardResultCode::Success && !moveFast &&
                answered->_cardDisplayer->IsActive())
                answered->_cardDisplayer->ClearAway();
            // One index was sent, so only the first spread and pick matter. This runs for refusals
            // too, where the lists may be empty and front() would be undefined, hence the empty
            // spread and index 0.
            const std::vector<int> spread = response.SpreadCards && !response.SpreadCards->empty()
                                                ? response.SpreadCards->front()
                                                : std::vector<int>{};
            const int picked = response.SelectedCardIndexes.empty() ? 0 : response.SelectedCardIndexes.front();
            // The overlay ignores the numbers handed to it, as it needs the whole spread with the
            // pick's place in it; the numbers serve the token's walk.
            answered->OnMoveAnswered("RequestManualCardSelect", response, PickedNumbers(response), moveFast,
                                     [self, spread, picked](std::vector<int>, std::function<void()> then) {
                                         if (DiceBoardGamePage* shown = self.Get())
                                             shown->_cardDisplayer->ShowResultForManualSelectCard(spread, picked,
                                                                                                  std::move(then));
                                     });
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    };
    // No cards are laid out for a fast move, so chance picks the index and the request leaves
    // immediately.
    if (moveFast) {
        send(RandomCardIndex());
        return;
    }
    auto onSelectCard = [self, send](int index) {
        DiceBoardGamePage* page = self.Get();
        if (!page)
            return;
        RaiseThenSend(page->_cardDisplayer->RaiseSelectedCard(index), index, send);
    };
    // The locks are already held while the player is still choosing, and stay so until the answer
    // to the pick.
    _cardDisplayer->ShowAndWaitForManualSelectCard(_cardAutoSelectToggle->IsOn(), onSelectCard);
}

void DiceBoardGamePage::RequestAutoCardSelect(const std::string& eventName) {
    if (!_cardDisplayer) {
        Log::I().Error("The board game page has no card overlay (cardDisplayer): check the page's template.");
        return;
    }
    if (!BeginMoveRequest())
        return;
    Shared::SelectCardRequest request;
    request.GameName = eventName;
    // Ten draws in one request, one pick for each. The picks are independent, so an index may
    // repeat, as in 0, 3, 3, 1.
    for (int i = 0; i < 10; ++i)
        request.SelectedCardIndexes.push_back(RandomCardIndex());
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    auto onCompleted = [self = Handle<DiceBoardGamePage>(this), noted](Shared::SelectCardResponse& response) {
        if (response.ResultCode == Shared::SelectCardResultCode::Success)
            LogMoveMoney(noted);
        DiceBoardGamePage* page = self.Get();
        if (!page)
            return;
        const std::vector<std::vector<int>> spreads = response.SpreadCards.value_or(std::vector<std::vector<int>>{});
        const std::vector<int> picks = response.SelectedCardIndexes;
        // All spreads and picks go to the overlay together, while PickedNumbers reduces them to
        // one number per draw for the walk.
        page->OnMoveAnswered("RequestAutoCardSelect", response, PickedNumbers(response), page->_effectToggle->IsOn(),
                             [self, spreads, picks](std::vector<int>, std::function<void()> then) {
                                 if (DiceBoardGamePage* shown = self.Get())
                                     shown->_cardDisplayer->ShowRapidAutoSelectCard(spreads, picks, std::move(then));
                             });
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
