// The popup that ends every run. It opens at once, empty, while the server keeps the result; once the answer is in
// it builds the reward cards and reveals the run line by line (name, kills or time, records, conqueror points and
// the account's level bar, gold, cards), and only then shows its buttons: back to the lobby, or the same main
// chapter again. Its timelines run on unscaled time, as play stands still beneath it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/stage/runtime/StageHost.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/stage/StageServerRequests.h"
#include "client/ui/stage/results/ChapterReentry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"

namespace Shared {
struct ChapterStaticData;
struct DefenceStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

class HudBar;
class RewardItemCard;

// How a run ended, as the result screen needs it. The root fills it from the stage and the run's mode.
struct StageResultSetup {
    StagePlayResult PlayResult = StagePlayResult::Failed;
    StageType Type = StageType::Chapter;
    std::string ChapterName;
    float StageRunningtime = 0;
    std::int64_t KillCount = 0;
    // The main chapter, or the defence, whose records the run may have beaten; null otherwise.
    const Shared::ChapterStaticData* Chapter = nullptr;
    const Shared::DefenceStaticData* Defence = nullptr;
    // The chapter challenge's objective and the defence's special assignment, each with its description and
    // "achieved / target" amount, when the run had one.
    std::optional<std::pair<std::string, std::string>> ChallengeObjective;
    std::optional<std::pair<std::string, std::string>> SpecialDefenceAssignment;
};

// "<color=green>3</color> / 5", red while below the target.
std::string ObjectiveAmountText(float achievedAmount, float targetAmount, bool isAchieved);
// "2:05": whole minutes, then seconds; 60:00 after an hour.
std::string ResultTimeText(float seconds);
// The subscription's gold bonus on its badge, rounded to whole percent: 12.9 reads "+13%".
std::string GoldBuffPercentText(float percent);

class StageResultPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/StageResultPopup/StageResultPopup";
    static constexpr const char* SUCCESS_TITLE_PATH = "Stages/UIs/Popups/StageResultPopup/SuccessTitle";
    // No record to compare with.
    static constexpr std::int64_t NoBestRecord = 9223372036854775807;

    StageResultPopup();

    // Resets every line and the buttons; the reveal waits for `OnSaved`.
    void Initialize(const StageResultSetup& setup, CloseRequester closeRequester);
    // The server has kept the run: the cards are built, the reveal plays, and the buttons come at its end.
    void OnSaved(const StageResultRewards& rewards);
    bool IsSaved() const { return _isServerRequestCompleted; }
    // Plays the reveal to its end at once, buttons and all: for the screen previews and tests. A player always
    // watches the whole reveal.
    void SkipReveal();
    bool IsRevealing() const { return _timeline.IsActive() && !_timeline.IsComplete(); }

    void Close(bool skipAnimation) override;
    // Asks the server for another run of the chapter, and goes into it once it is granted.
    void StartCurrentChapterOneMoreTime(const Shared::ChapterStaticData& chapter);
    // Changes to a new run of that main chapter; the stage scene gives it through the root.
    PlayMainChapterHook PlayMainChapter;

    void DisplayRewards(const StageResultRewards& rewards);
    void PlaySuccessAnimation();
    void PlayFailAnimation();
    static Image& CreateFadeImage(Image& target);

    const std::vector<RewardItemCard*>& RewardItems() const { return _rewardItems; }
    const VexelButton& ConfirmButton() const { return *_confirmButton; }
    // Previews draw the screen with the player's state they choose.
    void SetPreviousAccountForPreview(int level, std::int64_t exp, float goldBuffPercent);

private:
    void BuildLayout();
    void SetInitialState(const Shared::ChapterStaticData* chapter, const Shared::DefenceStaticData* defence);
    void ResetWidgets();
    void SetOneMoreButton(const Shared::ChapterStaticData* chapter);
    void OnConfirm();
    void OnOneMore();
    void ShowProcessingMessage();

    Tween TitleLine(bool cleared);
    Tween ChapterNameLine();
    Tween KillLine();
    Tween TimeLine();
    Tween BestRecordLine();
    Tween SpecialDefenceAssignmentLine();
    Tween ChallengeObjectiveLine();
    Tween ConquerorLine(bool cleared);
    void ShowRequiredExp(std::int64_t required);
    Tween RewardLine(bool cleared);
    void AppendGoldCounters(const Tween& line, bool cleared);
    void AppendCards(const Tween& line);
    void AppendButtons(const Tween& line);
    void HoldPanelHeight(bool cleared);
    void Play(bool cleared);

    // Template widgets
    RigView* _successTitle;
    Label* _failTitle;
    Image* _chapterNameLabel;
    Label* _chapterNameText;
    Label* _newRecordLabelText;
    Label* _survivalLabelText;
    Label* _survivalTimeText;
    Image* _killIconLabel;
    Label* _killIconImage;
    Label* _killCountText;
    Image* _conquerorLabel;
    Label* _conquerorLabelText;
    Label* _conquerorPointText;
    Image* _bestRecordLabel;
    Label* _bestRecordLabelText;
    Label* _bestRecordTimeText;
    Image* _challengeObjectiveLabel;
    Label* _challengeObjectiveDescriptionText;
    Label* _challengeObjectiveAmountText;
    Image* _specialDefenceAssignmentLabel;
    Label* _specialDefenceAssignmentDescriptionText;
    Label* _specialDefenceAssignmentAmountText;
    Image* _expLabel;
    Label* _levelText;
    HudBar* _expSlider;
    Label* _currentExpText;
    Label* _slashText;
    Label* _maxExpText;
    Image* _rewardBackground;
    Image* _rewardItemBackground;
    Label* _rewardTitleText;
    Label* _goldIconImage;
    Image* _goldLabel;
    Label* _goldLabelText;
    Label* _goldResultText;
    Image* _clearLabel;
    // The clear reward is gold too, and its row says so with the gold row's icon.
    Label* _clearIconImage;
    Label* _clearLabelText;
    Label* _clearResultText;
    std::vector<RewardItemCard*> _rewardItems;
    ScrollView* _rewardItemDisplayScroll;
    Image* _goldBuffBackground;
    Label* _goldBuffLabelText;
    Label* _goldBuffPercentText;
    Widget* _successGoldBuffPosition;
    Widget* _failGoldBuffPosition;
    VexelButton* _confirmButton;
    VexelButton* _oneMoreButton;
    Label* _oneMoreButtonText;
    Label* _oneMoreButtonStaminaAmount;
    Image* _oneMoreButtonStaminaBackground;
    Label* _oneMoreButtonStaminaIcon;

    // State
    StageResultSetup _setup;
    std::string _chapterName;
    std::int64_t _killCount = 0;
    std::int64_t _incrementAccountExp = 0;
    std::int64_t _dropGold = 0;
    std::int64_t _clearGold = 0;
    float _stageRunningtime = 0;
    std::int64_t _previousBestRecordStagePlayTime = NoBestRecord;
    int _previousAccountLevel = 0;
    std::int64_t _previousAccountExp = 0;
    bool _isServerRequestCompleted = false;
    float _mainChapterGoldBuffPercent = 0;
    bool _isOneMoreButtonEnable = false;
    bool _showPreviousBestRecored = false;
    bool _showSpecialDefenceAssignment = false;
    bool _showChallengeObjective = false;
    bool _showConquerorPointAndExpBar = false;
    std::vector<Image*> _fadeImages;
    Tween _timeline;
};

}  // namespace Vexel
