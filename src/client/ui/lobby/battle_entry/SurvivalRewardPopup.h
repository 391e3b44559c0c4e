// The chapters' survival rewards, taken in order: the one to take now between the one before and the one after, each
// with the time to survive in its chapter.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RigView.h"
#include "shared/protocols/ChapterOperations.h"

namespace Shared {
struct ConquestRewardStaticData;
}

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

// One of the popup's three targets. The previous and the next one show their chapter, their time and their rewards;
// the one to take now stands out in the middle with its time pulsing, its rewards being laid out below the three.
class SurvivalRewardTargetInfo final : public Image {
public:
    // The cards of a bundle stand at this size, whichever target they belong to.
    static constexpr Vec2 CardSize{230, 230};

    SurvivalRewardTargetInfo();
    void InitializePrevTargetInfo(const Shared::ConquestRewardStaticData& data);
    void InitializeCurretTargetInfo(const Shared::ConquestRewardStaticData& data);
    void InitializeNextTargetInfo(const Shared::ConquestRewardStaticData& data);
    // Stops the pulse and gives the cards back.
    void Clear();

    Label* _titleText = nullptr;
    Label* _prevTargetText = nullptr;
    Label* _nextTargetText = nullptr;
    Label* _currentTargetText = nullptr;
    Label* _surviveText = nullptr;
    Image* _frontPanelImage = nullptr;
    Widget* _rewardItemGroup = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;

private:
    enum class Role { Previous, Current, Next };
    void InitializeAs(Role role, const Shared::ConquestRewardStaticData& data);

    Tween _currentTargetTextSequence;
};

// The cards of a bundle, laid out in `group` at the size every survival reward card takes, after the old ones have
// gone back to the pool.
void LayOutSurvivalRewardCards(const Shared::ConquestRewardStaticData& data, Widget& group,
                               std::vector<RewardItemCard*>& cards);
void ClearSurvivalRewardCards(std::vector<RewardItemCard*>& cards);

class SurvivalRewardPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/SurvivalReward/SurvivalRewardPopup";
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbySceneUIRoot::PopupKind Kind{
        .TemplatePath = TEMPLATE_PATH,
        .PlaySound = false,
        .OpenTwiceError = "생존 보상창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.",
        .BackKeyOrder = BackKeyOrder::SurvivalReward,
        .BackKeyWaitsFor = OpensOverIt};
    // The side targets stand back at this share of their size, so that two cards of 230 fit beside the middle one.
    static constexpr float SideTargetScale = 0.56f;

    SurvivalRewardPopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester);
    void Close(bool skipAnimation) override;
    void AcquireConquestRewardRequest();
    VexelButton& RewardAcquireButton() const { return *_acquireButton; }

    Image* _chapterImage = nullptr;
    Label* _titleText = nullptr;
    SurvivalRewardTargetInfo* _prevTargetInfo = nullptr;
    SurvivalRewardTargetInfo* _currentTargetInfo = nullptr;
    SurvivalRewardTargetInfo* _nextTargetInfo = nullptr;
    Label* _currentSurvivalRewardLabelText = nullptr;
    Widget* _currentSurvivalRewardGroup = nullptr;
    Label* _centerText = nullptr;
    VexelButton* _acquireButton = nullptr;
    VexelButton* _cancleButton = nullptr;

private:
    void ShowTargets(const SurvivalRewardTargets& targets);

    LobbySceneUIRoot* _root = nullptr;
    std::optional<Shared::ConquestRewardId> _currentTargetRewardData;
    std::vector<RewardItemCard*> _rewardItemCards;
};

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

    VexelButton* _conquestRewardButton = nullptr;
    RigView* _conquestRewardSkeletal = nullptr;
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
