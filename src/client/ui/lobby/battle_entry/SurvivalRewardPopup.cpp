#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"

#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/battle/BattlePage.h"

#include <cmath>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::ConquestRewardStaticDataRepository& Rewards() {
    return Shared::StaticDataRepository::Instance().ConquestReward();
}

std::set<Shared::ConquestRewardId> AcquiredOf(const Shared::UserGameData& data) {
    return {data.AcquiredConquestRewardIds.begin(), data.AcquiredConquestRewardIds.end()};
}

std::string TargetText(const char* titleKey, const char* conditionKey, Shared::ConquestRewardId id) {
    const Shared::ConquestRewardStaticData* reward = Rewards().FindConquestRewardData(id);
    if (!reward)
        return {};
    const int seconds = TargetSecondsOf(reward->GetConditionClearTime());
    return Localize(titleKey, reward->ChapterNumber()) + "\n" + Localize(conditionKey, seconds / 60, seconds % 60);
}

}  // namespace

int TargetSecondsOf(float conditionClearTime) {
    return static_cast<int>(std::floor(conditionClearTime + 0.001f));
}

SurvivalRewardTargets GetConquestRewardIDToDisplay(const Shared::UserGameData& data, int finalChapterNumber) {
    std::vector<Shared::ConquestRewardId> ids;
    for (const auto& [id, reward] : Rewards().ConquestRewardStaticDatas())
        if (reward.ChapterNumber() <= finalChapterNumber)
            ids.push_back(id);
    SurvivalRewardTargets targets;
    if (ids.empty())
        return targets;
    const std::set<Shared::ConquestRewardId> acquired = AcquiredOf(data);
    std::size_t current = ids.size();
    for (std::size_t index = 0; index < ids.size(); ++index)
        if (!acquired.contains(ids[index])) {
            current = index;
            break;
        }
    if (current == ids.size()) {
        targets.AllClaimed = true;
        current = ids.size() - 1;
    }
    targets.Current = ids[current];
    if (current > 0)
        targets.Previous = ids[current - 1];
    if (current + 1 < ids.size())
        targets.Next = ids[current + 1];
    return targets;
}

bool CheckConquestRewardRedDotStatus(const Shared::UserGameData& data) {
    const std::set<Shared::ConquestRewardId> acquired = AcquiredOf(data);
    for (int chapter = 1; chapter <= data.ClearedHighestChapter + 1; ++chapter)
        for (const Shared::ConquestRewardStaticData* reward : Rewards().FindChapterConquestRewardData(chapter))
            if (reward->IsAcquirableOnConditionClear(data.ClearedHighestChapter, data.HighestStageTimeInSeconds,
                                                     acquired))
                return true;
    return false;
}

SurvivalRewardPopup::SurvivalRewardPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center};
    AddTitle(panel, "_titleText", Localize("UI_SURVIVALREWARD_TITLE"));
    Widget& targets = AddRow(panel, "_targets");
    _previousText = &AddText(targets, "_prevTargetInfo", "", CaptionText().Tinted(Colors::TextDim));
    _previousText->SetSize({250, 130});
    _currentText = &AddText(targets, "_currentTargetInfo", "", HeadingText().Tinted(Colors::Gold));
    _currentText->SetSize({330, 130});
    _nextText = &AddText(targets, "_nextTargetInfo", "", CaptionText().Tinted(Colors::TextDim));
    _nextText->SetSize({250, 130});
    AddText(panel, "_rewardsLabelText", Localize("UI_SURVIVALREWARD_REWARD"), HeadingText());
    _currentSurvivalRewardGroup = &AddRow(panel, "_currentSurvivalRewardGroup");
    _statusText = &AddText(panel, "_statusText", "", BodyText());
    _statusText->SetSize({900, 70});
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _getButton = &PrimaryButton(buttons, "_getButton", Localize("UI_SURVIVALREWARD_GET_BUTTON"));
}

void SurvivalRewardPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester), true);
    _root = &root;
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { Close(false); });
    const Shared::UserGameData& data = root.PlayerData();
    const SurvivalRewardTargets targets = GetConquestRewardIDToDisplay(data, FinalChapterNumber());
    _previousText->SetText(
        targets.Previous ? TargetText("UI_SURVIVALREWARD_CHAPTER_LR", "UI_SURVIVALREWARD_MISSON_LR", *targets.Previous)
                         : std::string());
    _currentText->SetText(targets.Current ? TargetText("UI_SURVIVALREWARD_CHAPTER_MAIN",
                                                       "UI_SURVIVALREWARD_MISSON_MAIN", *targets.Current)
                                          : std::string());
    _nextText->SetText(targets.Next
                           ? TargetText("UI_SURVIVALREWARD_CHAPTER_LR", "UI_SURVIVALREWARD_MISSON_LR", *targets.Next)
                           : std::string());
    for (RewardItemCard* card : _cards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    _cards.clear();
    _currentTarget.reset();
    const Shared::ConquestRewardStaticData* current =
        targets.Current ? Rewards().FindConquestRewardData(*targets.Current) : nullptr;
    if (current && !targets.AllClaimed) {
        _currentTarget = targets.Current;
        if (current->ConquestRewardItems) {
            RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*current->ConquestRewardItems, _cards);
            for (RewardItemCard* card : _cards) {
                card->SetParent(_currentSurvivalRewardGroup, Keep::Local);
                card->SetLocalScale(1);
            }
        }
    }
    const bool claimable = current && !targets.AllClaimed &&
                           current->IsAcquirableOnConditionClear(data.ClearedHighestChapter,
                                                                 data.HighestStageTimeInSeconds, AcquiredOf(data));
    _getButton->SetActive(claimable);
    _getButton->onClick().Clear();
    if (claimable)
        _getButton->onClick().Add([this] { AcquireConquestRewardRequest(); });
    _statusText->SetActive(!claimable);
    _statusText->SetText(Localize(targets.AllClaimed ? "UI_SURVIVALREWARD_GET_LAST" : "UI_SURVIVALREWARD_GET"));
}

ConquestRewardClaimReaction ReactionToClaim(Shared::AcquireConquestRewardResultCode code) {
    using Code = Shared::AcquireConquestRewardResultCode;
    switch (code) {
        case Code::Success: return ConquestRewardClaimReaction::ShowAndRefresh;
        case Code::AlreadyAcquired: return ConquestRewardClaimReaction::Refresh;
        case Code::InvalidSessionInfo: return ConquestRewardClaimReaction::InvalidSession;
        default: return ConquestRewardClaimReaction::Abuse;
    }
}

void SurvivalRewardPopup::AcquireConquestRewardRequest() {
    if (!_currentTarget)
        return;
    const Shared::ConquestRewardId id = *_currentTarget;
    RequestButtonLock::TrySend(*_getButton, [this, id](std::function<void()> unlock) {
        Shared::AcquireConquestRewardRequest request;
        request.ConquestRewardID = id;
        const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
        auto onCompleted = [this, unlock, id, noted, handle = Handle<SurvivalRewardPopup>(this)](
                               Shared::AcquireConquestRewardResponse& response) {
            using Code = Shared::AcquireConquestRewardResultCode;
            CSClient& cs = GameClient::Instance().CS();
            // The reward is the player's, whether or not the popup is still there.
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::ConquestReward,
                                                         MoneyChangeCategory::Content, EnumName(id), ToNumber(id),
                                                         noted, cs.UserGameData());
            if (!handle.Get())
                return;
            unlock();
            LobbySceneUIRoot& root = *_root;
            switch (ReactionToClaim(response.ResultCode)) {
                case ConquestRewardClaimReaction::ShowAndRefresh:
                    root.DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
                    Initialize(root, [this](bool skip) { _root->ClosePopupOfKind(TEMPLATE_PATH, skip); });
                    return;
                case ConquestRewardClaimReaction::Refresh:
                    Log::I().Warn("이미 수령한 보상을 다시 받으려 함. 무시합니다.");
                    Initialize(root, [this](bool skip) { _root->ClosePopupOfKind(TEMPLATE_PATH, skip); });
                    return;
                case ConquestRewardClaimReaction::InvalidSession:
                    ReactToInvalidSession("AcquireConquestRewardRequest");
                    return;
                case ConquestRewardClaimReaction::Abuse:
                    Log::I().Warn(Format("AcquireConquestRewardRequest Error [{0}]. 어뷰징 유저로 판단하고 대응합니다.",
                                         EnumName(response.ResultCode)));
                    ReactToAbuse("AcquireConquestRewardRequest");
                    return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

RewardShowGroup::RewardShowGroup() {
    ChildLayout = {.Kind = LayoutKind::Row, .Spacing = Spacing, .Vertical = Align::Center};
    _button = &SecondaryButton(*this, "_survivalRewardButton", Localize("UI_CHAPTER_REWARD"));
    _buttonAnimation = &_button->AddChild<RigView>("_buttonAnimation", BUTTON_ANIMATION_PATH);
    _buttonAnimation->SetSize({64, 64});
    _buttonAnimation->PinTo(Anchor::Left, {10, 0});
    _buttonAnimation->ReceivesInput = false;
    // Right of the trophy.
    _button->ButtonText()->StretchOverParent(Insets(78, 0, 8, 0));
    // The card and under it what it is, as narrow as the side column.
    _specialReward = &Theme::AddColumn(*this, "_specialReward");
    _specialReward->ChildLayout.Spacing = 4;
    _specialReward->ChildLayout.Horizontal = Align::Center;
    _specialRewardCard = &_specialReward->AddChild<RewardItemCard>("_specialRewardCard");
    _specialRewardCard->SetSize({110, 110});
    _specialRewardText = &AddText(*_specialReward, "_specialRewardText", "",
                                  CaptionText().Tinted(Colors::Gold).OnOneLine(), {.Size = {200, 44}, .Input = false});
}

void RewardShowGroup::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    _buttonAnimation->SetActive(true);
    _specialRewardText->SetText(Localize("UI_SPECIAL_REWARD"));
    HideSpecialReward();
    _button->onClick().Clear();
    _button->onClick().Add([&root] {
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close))
            popup->Initialize(root, close);
    });
    AddBadge(*_button, [&root] { return CheckConquestRewardRedDotStatus(root.PlayerData()); });
    UpdateConquestRewardPopupButtonAnimation();
}

void RewardShowGroup::UpdateConquestRewardPopupButtonAnimation() {
    const bool claimable = CheckConquestRewardRedDotStatus(_root->PlayerData());
    if (_isAnimatedAsClaimable == claimable)
        return;
    _isAnimatedAsClaimable = claimable;
    _buttonAnimation->Play(claimable ? "idle" : "unidle", true);
}

void RewardShowGroup::ShowSpecialReward(const Shared::ChapterStaticData& chapter) {
    _specialReward->SetActive(true);
    if (!InitializeForFirstClearSpecialReward(*_specialRewardCard, chapter))
        Log::I().Error("스페셜 보상 정보가 없는데 활성화 하려 합니다. 코드 확인이 필요합니다.");
    _specialRewardCard->ChangeIconTouchAction(nullptr);
}

void RewardShowGroup::HideSpecialReward() {
    _specialReward->SetActive(false);
}

// The main page shows one chapter at a time; its reward is chosen again whenever that chapter or the clears change.
void RewardShowGroup::Animate() {
    if (!_root)
        return;
    UpdateConquestRewardPopupButtonAnimation();
    const int selected = _root->SeletedChapterNumber();
    const int cleared = _root->PlayerData().ClearedHighestChapter;
    if (_shownFor == std::pair{selected, cleared})
        return;
    _shownFor = {selected, cleared};
    const auto& chapters = Shared::StaticDataRepository::Instance().Chapters();
    const Shared::ChapterStaticData* nearest = chapters.FindNearestSpecialRewardChapter(selected, cleared);
    if (nearest && nearest->ChapterNumber == selected)
        ShowSpecialReward(*nearest);
    else
        HideSpecialReward();
}

void RegisterSurvivalRewardEntry(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<SurvivalRewardPopup>(SurvivalRewardPopup::TEMPLATE_PATH);
    // The main page's button: its chapter start's badge first, else its conquest rewards'. Both are asked each time.
    features.RegisterNavigationBadge(LobbyPageType::MainLobbyPage, [](LobbySceneUIRoot& root) {
        const RedDotStatus chapterStart = CheckChapterStartButtonRedDotStatus(root, &root.PlayerData());
        const RedDotStatus conquest =
            CheckConquestRewardRedDotStatus(root.PlayerData()) ? RedDotStatus::Updated : RedDotStatus::None;
        return chapterStart != RedDotStatus::None ? chapterStart : conquest;
    });
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        auto& group = parent.AddChild<RewardShowGroup>("_rewardShowButton");
        group.Initialize(root);
        return group;
    });
}

}  // namespace Vexel
