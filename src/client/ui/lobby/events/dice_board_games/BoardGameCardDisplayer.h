// The draw of the card board games: five cards are dealt face down, one is picked (by the player, by chance at once,
// or by chance after a wait), the picked card rises and the cards flip to the numbers the server dealt. Ten draws run
// through quick rounds instead. The overlay only animates; the page sends the pick and hands back the numbers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/async/Task.h"
#include "client/ui/lobby/events/dice_board_games/BoardGameCard.h"

namespace Vexel {

class BoardGameCardDisplayer final : public Widget {
public:
    static constexpr const char* RAISE_CARD_SOUND = "Sounds/SoundEffects/UIs/BoardGameCardSound/CardSlidingSound2";
    static constexpr const char* SPREAD_SOUND = "Sounds/SoundEffects/UIs/BoardGameCardSound/DealingSound1";
    static constexpr const char* FLIP_SOUND = "Sounds/SoundEffects/UIs/BoardGameCardSound/Flip1";
    static constexpr const char* HIDE_SOUND = "Sounds/SoundEffects/UIs/BoardGameCardSound/CardSlidingSound1";
    static constexpr const char* RAPID_SOUND = "Sounds/SoundEffects/PCs/12-SpaceCoin_ultimate_SFX";
    static constexpr float AUTO_SELECT_WAIT_DURATION = 15;
    static constexpr float LEFT_WAIT_DURATION_FOR_DISPLAY_AUTO_SELECT_DESCRIPTION = 5;
    static constexpr float CARD_DEFAULT_Y_POS = -50;
    static constexpr float CARD_SPREAD_X_MIN = -420;
    static constexpr float CARD_SPREAD_X_MAX = 420;
    static constexpr float CARD_RAISE_HEIGHT = 30;
    static constexpr float CARD_WAITING_X = -670;
    static constexpr float CARD_LEAVING_X = 670;
    static constexpr int CardCount = 5;

    BoardGameCardDisplayer();
    void Initialize(const std::string& eventName);

    Task<> ShowAndWaitForManualSelectCard(bool isAutoSelect, std::function<void(int)> onSelectCard);
    Task<> ShowResultForManualSelectCard(std::vector<int> cardNumbers, int selectedCardIndex,
                                         std::function<void()> onComplete);
    Task<> ShowRapidAutoSelectCard(std::vector<std::vector<int>> cardNumbers, std::vector<int> selectedCardIndexes,
                                   std::function<void()> onComplete);

    Task<> ShowDisplayer();
    Task<> HideDisplayer();
    Task<> SpreadCards();
    Task<> WaitingForSelectCard();
    Task<> ShowResult(std::vector<int> cardNumbers, int selectedCardIndex);
    Task<> RaiseSelectedCard(int selectedCardIndex);
    Task<> RapidShowResult(std::vector<int> cardNumbers, int selectedCardIndex, int totalCount, int currentCount);
    Task<> HideCards();
    // The cards slide away and the overlay closes, after a draw or when the server refused it.
    Task<> ClearAway();
    // The rule of a card's click; true when the pick was taken.
    bool TrySelectCard(int cardIndex);
    void InitializeAutoSelectTimer(float waitDuration);
    void Update() override;
    const std::vector<BoardGameCard*>& Cards() const { return _boardGameCards; }
    static float SlotX(int index, int count);

    Image* _blockingBackground = nullptr;
    Image* _background = nullptr;
    Label* _countText = nullptr;
    Label* _autoSelectDescriptionText = nullptr;
    Label* _cardSelectDescriptionText = nullptr;
    Widget* _blockerObject = nullptr;
    Image* _flashObject = nullptr;

private:
    int DrawCardIndex() const;
    // False, after clearing the cards, when a draw's pick or its numbers cannot be shown.
    bool CheckDraw(const std::vector<int>* cardNumbers, int selectedCardIndex);
    void ResetCards();

    std::vector<BoardGameCard*> _boardGameCards;
    int _selectedCardIndex = 0;
    bool _isWaitingForSelectCard = false;
    float _autoSelectAt = 0;
};

}  // namespace Vexel
