// An event's board game: a ring of spaces with a reward on each, the player's token, the moves left, the laps
// completed with the strip of lap rewards, and the time left. A move is drawn on the server, by card (five dealt, one
// picked) or by die, and only then shown: the overlay, then the token's walk, then the space's reward.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/dice_board_games/BoardGameCardDisplayer.h"
#include "client/ui/lobby/events/dice_board_games/CompletionRewardButton.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePlayer.h"
#include "client/ui/lobby/events/dice_board_games/DiceDisplayer.h"
#include "engine/ui/ScrollView.h"
#include "shared/user_data/AcquiredItemWrapper.h"

namespace Vexel {

class DiceBoardGameRollDiceRedDotSensor;

// How a roll-one toggle and the moves held decide one press: one move or ten.
int MovesPerPress(std::int64_t availableDices, bool isRollOneOn);
// The token's steps of a walk, in seconds: a single move walks slowly, several quickly.
struct BoardGameWalkDurations {
    float Begin = 0;
    float Move = 0;
    float End = 0;
};
BoardGameWalkDurations WalkDurationsFor(std::size_t numberCount);
// The spaces a walk passes, from the one after `from` to where it ends, on a ring of `spaceCount`.
std::vector<int> WalkedSpaces(int from, int steps, int spaceCount);
// The completion rewards that a strip lists: a game with additional rewards lists them only once `comparedCount`
// has reached its threshold.
std::vector<const Shared::DiceBoardGameCompletionRewardStaticData*> ListedCompletionRewards(const std::string& gameName,
                                                                                            int comparedCount);

class DiceBoardGamePage final : public Widget {
public:
    static constexpr bool IS_CARD_BOARD_GAME = true;
    static const std::map<std::string, int, std::less<>>& ADDITIONAL_REWARD_OPEN_NUMBER_OF_COMPLETIONS();
    static constexpr const char* LEFT_TIME_FORMAT = "{0}D {1:00}:{2:00}:{3:00}";
    static constexpr const char* ADDITIONAL_REWARD_KEY_FORMAT = "HasOpenedAdditionalRewardPopup_{0}_{1}";
    static constexpr const char* GUIDE_PAGE_FORMAT = "live/Packages/{0}_{1}.html";
    static constexpr const char* SPACE_SPRITE_PATH = "Lobbys/UIs/Events/DiceBoardGames/BoardSpace.png";

    DiceBoardGamePage();
    void Initialize(const std::string& eventName, const std::string& titleText,
                    const Shared::DiceBoardGameData& boardGameData,
                    std::function<void(bool)> activateParentBlockerScreen);
    void UpdateGameStatus(const Shared::DiceBoardGameData& data, bool moveFast, std::vector<int> diceNumbers,
                          std::function<void()> onComplete);
    void RefreshGameDataDisplay(const Shared::DiceBoardGameData& data);
    void MovePlayerToSpace(int spaceIndex, bool moveFast, std::vector<int> diceNumbers,
                           std::function<void()> onComplete);
    void UpdateCompletionRewardStatus(const Shared::DiceBoardGameData& data);
    void SetCompletionRewardButtonsInteractable(bool interactable);
    void CheckAndOpenAdditionalRewardPopup();
    void RequestManualCardSelect(const std::string& eventName);
    void RequestAutoCardSelect(const std::string& eventName);
    void RequestRollDice(const std::string& eventName, int rollCount);
    static bool CheckIsAdditionalRewardOpened(const std::string& gameName);
    void UpdateLeftTimeText();
    void Update() override;
    const std::vector<Widget*>& Spaces() const { return _spaces; }

    Label* _titleText = nullptr;
    VexelButton* _infoButton = nullptr;
    Widget* _board = nullptr;
    // Origin at the board's middle: the spaces, their rewards and the token stand on it.
    Widget* _spaceLayer = nullptr;
    DiceBoardGamePlayer* _player = nullptr;
    VexelButton* _rollButton = nullptr;
    DiceBoardGameRollDiceRedDotSensor* _rollDiceRedDotSensor = nullptr;
    RewardItemCard* _availableDiceIcon = nullptr;
    Label* _availableDiceText = nullptr;
    Label* _completionCountLabel = nullptr;
    Label* _completionCountText = nullptr;
    Label* _completionRewardGuideText = nullptr;
    ScrollView* _completionRewardsScrollRect = nullptr;
    Label* _leftTimeLabel = nullptr;
    Label* _leftTimeText = nullptr;
    DiceDisplayer* _diceDisplayer = nullptr;
    BoardGameCardDisplayer* _cardDisplayer = nullptr;
    ScreenKit::ThemedToggle* _rollOneToggle = nullptr;
    ScreenKit::ThemedToggle* _effectToggle = nullptr;
    ScreenKit::ThemedToggle* _cardAutoSelectToggle = nullptr;
    Label* _rollOneToggleText = nullptr;
    Label* _effectToggleText = nullptr;
    Label* _cardAutoSelectToggleText = nullptr;

private:
    void BuildSpaces(int count);
    void PlaceSpaceRewards();
    void RebuildCompletionRewardStrip(const Shared::DiceBoardGameData& data, int comparedCount);
    void DestroyCompletionRewardButtons();
    void OnRollOneToggleChanged(bool isOn);
    void SetRollButtonText(const std::string& text, Color color);
    Task<> WalkPlayer(std::vector<int> diceNumbers, std::function<void()> onComplete);
    // Before a move request: false, and nothing sent, while one is unanswered.
    bool BeginMoveRequest();
    // The answer of every move request, whichever the variant: the shared codes and the move's display.
    template <class Response>
    void OnMoveAnswered(const std::string& requestName, Response& response, std::vector<int> numbers, bool moveFast,
                        std::function<void(std::vector<int>, std::function<void()>)> showOverlay);
    void ShowShortage();
    void FinishMove(const std::optional<Shared::AcquiredItemWrapper>& acquired);
    int RandomCardIndex() const;

    std::vector<Widget*> _spaces;
    std::vector<CompletionRewardButton*> _completionRewardButtons;
    bool _isAutoSelecting = false;
    std::string _eventName;
    const Shared::DiceBoardGameScheduleStaticData* _scheduleData = nullptr;
    const std::vector<Shared::DiceBoardGameStaticData>* _spaceDatas = nullptr;
    std::function<void(bool)> _activateParentBlockerScreen;
    std::vector<Node*> _rewards;
    int _currentSpaceIndex = 0;
    bool _isWalking = false;
};

}  // namespace Vexel
