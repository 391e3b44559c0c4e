// The chapters' survival rewards, taken in order: the one to take now between the one before and the one after, each
// with the time to survive in its chapter.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"
#include "shared/protocols/ChapterOperations.h"

namespace Vexel {

class RewardItemCard;

struct SurvivalRewardTargets {
    std::optional<Shared::ConquestRewardId> Previous;
    std::optional<Shared::ConquestRewardId> Current;
    std::optional<Shared::ConquestRewardId> Next;
    bool AllClaimed = false;
};

// The first reward not yet taken, in the data's order, within the chapters in service.
SurvivalRewardTargets GetConquestRewardIDToDisplay(const Shared::UserGameData& data, int finalChapterNumber);
// Some reward of a chapter up to the next one can be taken.
bool CheckConquestRewardRedDotStatus(const Shared::UserGameData& data);
// A target's time cut to whole seconds for its panel. A third of a stage's whole minutes lands a hair below the
// whole second in floating point, which must not cost it a second.
int TargetSecondsOf(float conditionClearTime);

// What the popup does with the server's answer to a claim: a reward already taken only refreshes the popup, as a
// taken one does; a code that a sound client never meets is handled as abuse.
enum class ConquestRewardClaimReaction { ShowAndRefresh, Refresh, InvalidSession, Abuse };
ConquestRewardClaimReaction ReactionToClaim(Shared::AcquireConquestRewardResultCode code);

class SurvivalRewardPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/SurvivalReward/SurvivalRewardPopup";
    static constexpr LobbySceneUIRoot::PopupKind Kind{
        .TemplatePath = TEMPLATE_PATH,
        .PlaySound = false,
        .OpenTwiceError = "생존 보상창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        .BackKeyOrder = BackKeyOrder::SurvivalReward};

    SurvivalRewardPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester);
    void AcquireConquestRewardRequest();

    Label* _previousText = nullptr;
    Label* _currentText = nullptr;
    Label* _nextText = nullptr;
    Widget* _currentSurvivalRewardGroup = nullptr;
    VexelButton* _getButton = nullptr;
    Label* _statusText = nullptr;
    VexelButton* _closeButton = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    std::optional<Shared::ConquestRewardId> _currentTarget;
    std::vector<RewardItemCard*> _cards;
};

// The main page's survival-reward button and its popup.
// The main page's survival-reward button, and beside it the first-clear reward of the selected chapter while that
// chapter is still to clear and has one.
class RewardShowGroup final : public Widget {
public:
    static constexpr const char* BUTTON_ANIMATION_PATH = "Lobbys/UIs/MainLobbyPages/ConquestRewardButtonIcon";

    RewardShowGroup();
    void Initialize(LobbySceneUIRoot& root);
    void ShowSpecialReward(const Shared::ChapterStaticData& chapter);
    void HideSpecialReward();
    // It moves while a reward can be taken, and rests otherwise.
    void UpdateConquestRewardPopupButtonAnimation();
    void Animate() override;

    VexelButton* _button = nullptr;
    RigView* _buttonAnimation = nullptr;
    Widget* _specialReward = nullptr;
    RewardItemCard* _specialRewardCard = nullptr;
    Label* _specialRewardText = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    std::optional<std::pair<int, int>> _shownFor;
    std::optional<bool> _isAnimatedAsClaimable;
};

void RegisterSurvivalRewardEntry(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
