#include "client/ui/lobby/missions/BattlePassPopup.h"

#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/missions/BattlePassButton.h"
#include "client/ui/lobby/missions/MissionBadges.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/MissionGoNow.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::BattlePassRewardType;

namespace {

bool HasAcquired(const Shared::BattlePassStatusData& status, BattlePassRewardType type, int level) {
    const std::set<int>* levels = status.AcquiredRewards.Find(type);
    return levels && levels->contains(level);
}

// Every level reached whose reward of `type` is still to be claimed.
std::vector<int> UnclaimedLevels(const Shared::BattlePassStatusData& status, BattlePassRewardType type) {
    std::vector<int> levels;
    for (int level = 1; level <= status.BattlePassLevel; ++level)
        if (!HasAcquired(status, type, level))
            levels.push_back(level);
    return levels;
}

void SendAcquireBattlePassReward(LobbySceneUIRoot& root, Shared::BattlePassId pass,
                                 OrderedMap<BattlePassRewardType, std::vector<int>> levels, const char* name,
                                 std::function<void(bool succeeded)> onAnswer) {
    Shared::AcquireBattlePassRewardRequest request;
    request.TargetBattlePass = pass;
    request.BattlePassLevelsToAcquireRewards = std::move(levels);
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    LobbySceneUIRoot* lobby = &root;
    auto onCompleted = [lobby, pass, noted, name, onAnswer = std::move(onAnswer),
                        alive = Handle<LobbySceneUIRoot>(&root)](Shared::AcquireBattlePassRewardResponse& response) {
        CSClient& cs = GameClient::Instance().CS();
        const bool succeeded = response.ResultCode == Shared::AcquireBattlePassRewardResultCode::Success;
        if (succeeded)
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::BattlePassReward, MoneyChangeCategory::IAP,
                                                     EnumName(pass), ToNumber(pass), noted, cs.UserGameData());
        // A refusal is handled even when the lobby has gone; only the rewards it would show are lost.
        if (!succeeded) {
            ReactToAbuse(name);
            return;
        }
        if (!alive.Get())
            return;
        lobby->DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
        onAnswer(true);
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Where the free and the premium cards of a level row begin, which the column heads above the list follow.
constexpr float FreeColumnLeft = 110;
constexpr float PremiumColumnLeft = 370;
constexpr float RowWidth = 860;
constexpr float LastRowHeight = 200;
// The lists inside the tabs' background, which keeps a margin of its own round them.
constexpr float ListWidth = 896;
constexpr float ListHeight = 714;
constexpr float BackgroundMargin = 12;

const Shared::BattlePassStaticData& PassOf(const Shared::BattlePassStatusData& status) {
    return *Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(status.TargetBattlePass);
}

}  // namespace

TimeSpan BattlePassLeftTime(DateTime endAt, DateTime utcNow) {
    const TimeSpan span = endAt - utcNow;
    return span < TimeSpan{} ? TimeSpan{} : span;
}

BattlePassRewardsDisplayer::BattlePassRewardsDisplayer() {
    SetSize({RowWidth, LastRowHeight});
    Image& background = AddImage(*this, "_background");
    background.SetShape(InsetShape());
    background.StretchOverParent();
    // The plate under the level number, which gives way while the level can be claimed.
    _levelBackground =
        &AddImage(*this, "_levelBackground", {.Size = {90, 80}, .Pin = {Anchor::Left, {10, 0}}, .Input = false});
    _levelBackground->SetShape(PillShape(Colors::Panel));
    _levelText = &AddText(*this, "_levelText", "", HeadingText().OnOneLine(),
                          {.Size = {90, 80}, .Pin = {Anchor::Left, {10, 0}}, .Input = false});
    _freeRewardsGroup =
        &Place(AddRow(*this, "_freeRewardsGroup"), {.Size = {250, 130}, .Pin = {Anchor::Left, {FreeColumnLeft, 12}}});
    _freeRewardsStatusText =
        &AddText(*this, "_freeRewardsStatusText", "", CaptionText().OnOneLine(),
                 {.Size = {250, 40}, .Pin = {Anchor::BottomLeft, {FreeColumnLeft, 6}}, .Input = false});
    _premiumRewardsGroup = &Place(AddRow(*this, "_premiumRewardsGroup"),
                                  {.Size = {250, 130}, .Pin = {Anchor::Left, {PremiumColumnLeft, 12}}});
    _premiumRewardsStatusText =
        &AddText(*this, "_premiumRewardsStatusText", "", CaptionText().OnOneLine(),
                 {.Size = {250, 40}, .Pin = {Anchor::BottomLeft, {PremiumColumnLeft, 6}}, .Input = false});
    for (Widget* group : {_freeRewardsGroup, _premiumRewardsGroup})
        group->ChildLayout.Spacing = 8;
    Image& cover = AddImage(*this, "_rewardsLocked", {.Input = false});
    cover.SetShape(Shape{.Top = {0, 0, 0, 0.5f}, .Radius = 24});
    cover.StretchOverParent();
    _rewardsLocked = &cover;
    _acquireButton =
        &Place(PrimaryButton(*this, "_acquireButton"), {.Size = {220, 100}, .Pin = {Anchor::Right, {-10, 0}}});
    _acquireButton->MinSize = {};
    _redDotSensor = &AddBadge(*_acquireButton, {});
    // On the corner, clear of the caption's last letter.
    PinBadgeOnCorner(*_redDotSensor);
}

void BattlePassRewardsDisplayer::AddRewardItemCards(const std::vector<const Shared::ItemWrapperStaticData*>& rewards,
                                                    Widget& group, std::vector<RewardItemCard*>& cards) {
    for (RewardItemCard* card : cards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    cards.clear();
    for (const Shared::ItemWrapperStaticData* bundle : rewards)
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*bundle, cards);
    for (RewardItemCard* card : cards) {
        card->SetParent(&group, Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
        card->SetSize({120, 120});
    }
    group.RebuildLayout();
}

void BattlePassRewardsDisplayer::Initialize(LobbySceneUIRoot& root, Shared::BattlePassRewardGroup rewardGroup,
                                            Shared::BattlePassStatusData& battlePassStatus, int rewardLevel,
                                            std::function<void()> onRewardsAcquired) {
    _root = &root;
    _battlePassStatus = &battlePassStatus;
    _rewardLevel = rewardLevel;
    _onRewardsAcquired = std::move(onRewardsAcquired);
    _levelText->SetPlainText(std::to_string(rewardLevel));
    _acquireButton->ButtonText()->SetText(Localize("UI_ACQUIRE"));
    const auto& passes = Shared::StaticDataRepository::Instance().BattlePasses();
    PutBackIcons();
    AddRewardItemCards(passes.FindBattlePassRewards(rewardGroup, rewardLevel, BattlePassRewardType::Free),
                       *_freeRewardsGroup, _freeRewardItemCards);
    AddRewardItemCards(passes.FindBattlePassRewards(rewardGroup, rewardLevel, BattlePassRewardType::Premium),
                       *_premiumRewardsGroup, _premiumRewardItemCards);
    UpdateRewardsDisplayer();
    _redDotSensor->Initialize([this] { return CanAcquire(); });
}

// Before the cards go back to the pool, so that no card leaves with a mark of this row on it.
void BattlePassRewardsDisplayer::PutBackIcons() {
    ResourcePool& pool = ResourcePool::Instance();
    for (Node* icon : _lockIcons)
        pool.PutBackInstance(LOCK_ICON_PATH, icon);
    for (Node* icon : _dimmedIcons)
        pool.PutBackInstance(DIMMED_ICON_PATH, icon);
    _lockIcons.clear();
    _dimmedIcons.clear();
}

void BattlePassRewardsDisplayer::UpdateRewardsDisplayer() {
    const Shared::BattlePassStatusData& status = *_battlePassStatus;
    ResourcePool& pool = ResourcePool::Instance();
    PutBackIcons();
    _canAcquire = false;
    if (!status.HasPurchasedPremiumBattlePass) {
        for (RewardItemCard* card : _premiumRewardItemCards) {
            auto& lock = pool.InstantiateFromResource<Image>(LOCK_ICON_PATH);
            lock.SetParent(card, Keep::Local);
            lock.PinTo(Anchor::Center, {-45, 45});
            lock.SetSize({56, 56});
            lock.SetLocalScale(1);
            _lockIcons.push_back(&lock);
        }
        _premiumRewardsStatusText->SetText(Localize("UI_BATTLE_PASS_LOCKED"));
    }
    _acquireButton->onClick().Clear();
    if (status.BattlePassLevel < _rewardLevel) {
        _rewardsLocked->SetActive(true);
        _freeRewardsStatusText->SetText(Localize("UI_BATTLE_PASS_LOCKED"));
        _premiumRewardsStatusText->SetText(Localize("UI_BATTLE_PASS_LOCKED"));
        _levelBackground->SetActive(true);
        _acquireButton->SetActive(false);
        return;
    }
    _rewardsLocked->SetActive(false);
    auto showColumn = [this, &pool](BattlePassRewardType type, Label& statusText, std::vector<RewardItemCard*>& cards) {
        const bool acquired = HasAcquired(*_battlePassStatus, type, _rewardLevel);
        if (acquired)
            for (RewardItemCard* card : cards) {
                auto& dimmed = pool.InstantiateFromResource<Image>(DIMMED_ICON_PATH);
                dimmed.SetParent(card, Keep::Local);
                dimmed.StretchOverParent();
                dimmed.SetLocalScale(1);
                _dimmedIcons.push_back(&dimmed);
            }
        statusText.SetText(Localize(acquired ? "UI_BATTLE_PASS_ACQUIRED" : "UI_BATTLE_PASS_ACQUIRABLE"));
        _canAcquire = _canAcquire || !acquired;
    };
    showColumn(BattlePassRewardType::Free, *_freeRewardsStatusText, _freeRewardItemCards);
    if (status.HasPurchasedPremiumBattlePass)
        showColumn(BattlePassRewardType::Premium, *_premiumRewardsStatusText, _premiumRewardItemCards);
    _levelBackground->SetActive(!_canAcquire);
    _acquireButton->SetActive(_canAcquire);
    _acquireButton->SetInteractable(_canAcquire);
    if (_canAcquire)
        _acquireButton->onClick().Add([this] { RequestAcquireBattlePassReward(); });
}

void BattlePassRewardsDisplayer::RequestAcquireBattlePassReward() {
    RequestButtonLock::TrySend(*_acquireButton, [this](std::function<void()> unlock) {
        const Shared::BattlePassStatusData& status = *_battlePassStatus;
        OrderedMap<BattlePassRewardType, std::vector<int>> levels;
        if (!HasAcquired(status, BattlePassRewardType::Free, _rewardLevel))
            levels.Set(BattlePassRewardType::Free, {_rewardLevel});
        if (status.HasPurchasedPremiumBattlePass && !HasAcquired(status, BattlePassRewardType::Premium, _rewardLevel))
            levels.Set(BattlePassRewardType::Premium, {_rewardLevel});
        SendAcquireBattlePassReward(
            *_root, status.TargetBattlePass, std::move(levels), "RequestAcquireBattlePassReward",
            [unlock, self = Handle<BattlePassRewardsDisplayer>(this)](bool) {
                unlock();
                if (BattlePassRewardsDisplayer* row = self.Get(); row && row->_onRewardsAcquired)
                    row->_onRewardsAcquired();
            });
    });
}

BattlePassMissionDisplayer::BattlePassMissionDisplayer() : MissionRow(false) {
    Image& plate = AddImage(*this, "_rewardExps",
                            {.Size = {RewardSize, RewardSize}, .Pin = {Anchor::Left, {RewardLeft, 0}}, .Input = false});
    plate.SetShape(CardShape(Colors::Secondary));
    _rewardExpsText = &AddText(plate, "_rewardExpsText", "", NumberText().Sized(56),
                               {.Size = {RewardSize, RewardSize}, .Pin = Anchor::Center, .Input = false});
}

void BattlePassMissionDisplayer::Initialize(LobbySceneUIRoot& root, const Shared::BattlePassMissionStaticData& mission,
                                            Shared::BattlePassId targetBattlePass, Shared::UserGameData& data,
                                            std::function<void()> onMissionCompleted) {
    _root = &root;
    _targetBattlePass = targetBattlePass;
    _data = &data;
    _onMissionCompleted = std::move(onMissionCompleted);
    ShowMission(mission);
    UpdateMissionProgressStatus();
}

void BattlePassMissionDisplayer::GoNowForMission() {
    const auto& achievement =
        Shared::StaticDataRepository::Instance().Missions().GetAchievement(_mission->TargetAchievement);
    GoNowForContent(*_root, BattlePassPopup::TEMPLATE_PATH, achievement.MetaGameContent, _mission->TargetAchievement);
}

void BattlePassMissionDisplayer::RequestCompleteBattlePassMission() {
    RequestButtonLock::TrySend(*_button, [this](std::function<void()> unlock) {
        SendCompleteBattlePassMissions(*_root, _targetBattlePass, {_mission->Id}, "RequestCompleteBattlePassMission",
                                       std::move(unlock), [self = Handle<BattlePassMissionDisplayer>(this)] {
                                           if (BattlePassMissionDisplayer* row = self.Get()) {
                                               row->DisplayNextBattlePassMission();
                                               if (row->_onMissionCompleted)
                                                   row->_onMissionCompleted();
                                           }
                                       });
    });
}

void SendCompleteBattlePassMissions(LobbySceneUIRoot& root, Shared::BattlePassId pass,
                                    std::vector<Shared::BattlePassMissionId> ids, const char* name,
                                    std::function<void()> unlock, std::function<void()> onSucceeded) {
    Shared::CompleteBattlePassMissionRequest request;
    request.TargetBattlePass = pass;
    request.BattlePassMissionIds = std::move(ids);
    auto onCompleted = [lobby = Handle<LobbySceneUIRoot>(&root), name, unlock = std::move(unlock),
                        onSucceeded = std::move(onSucceeded)](Shared::CompleteBattlePassMissionResponse& response) {
        using Code = Shared::CompleteBattlePassMissionResultCode;
        unlock();
        // Without the lobby only what it would show is lost: a stale session, a forged request or a restart still
        // happens.
        LobbySceneUIRoot* root = lobby.Get();
        if (!root && response.ResultCode == Code::Success)
            return;
        switch (response.ResultCode) {
            case Code::Success:
                root->AddRewardDisplayerPopup(
                    {Shared::RewardItemData{.RewardItemType = RewardItemType::BattlePassExp,
                                            .Amount = response.RewardBattlePassExps.value_or(0)}});
                onSucceeded();
                return;
            case Code::InvalidSession: ReactToInvalidSession(name); return;
            case Code::NotAchievedTargetAmount:
            case Code::AlreadyCompletedMission:
            case Code::NotCompletedPreviousMission:
            case Code::InvalidMission:
            case Code::InvalidBattlePass:
            case Code::BattlePassNotInProgress:
            case Code::DifferentTargetBattlePass: ReactToAbuse(name); return;
            default: ReactToSystemError(name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void BattlePassMissionDisplayer::ShowMission(const Shared::BattlePassMissionStaticData& mission) {
    _mission = &mission;
    _rewardExpsText->SetPlainText(std::to_string(mission.RewardExps));
    const auto& achievement =
        Shared::StaticDataRepository::Instance().Missions().GetAchievement(mission.TargetAchievement);
    SetDescription(Format(achievement.Description, mission.TargetAmount));
}

void BattlePassMissionDisplayer::UpdateMissionProgressStatus() {
    static const Shared::AchievementAmounts none;
    static const std::set<Shared::BattlePassMissionId> noneCompleted;
    const Shared::AchievementAmounts* amounts = _data->Achievement.BattlePassAchievements.Find(_targetBattlePass);
    const auto* completed = _data->MissionStatusData.CompletedBattlePassMissions.Find(_targetBattlePass);
    const MissionProgress progress{.AchievedAmount = Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                                       amounts ? *amounts : none, _mission->TargetAchievement),
                                   .TargetAmount = _mission->TargetAmount,
                                   .HasCompleted = (completed ? *completed : noneCompleted).contains(_mission->Id)};
    ShowProgress(
        progress, [this] { GoNowForMission(); }, [this] { RequestCompleteBattlePassMission(); });
}

void BattlePassMissionDisplayer::DisplayNextBattlePassMission() {
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    if (const auto next = missions.FindNextBattlePassMission(_mission->Id))
        if (const Shared::BattlePassMissionStaticData* mission = missions.FindBattlePassMission(*next))
            ShowMission(*mission);
}

BattlePassPopup::BattlePassPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _bannerAnimation = &Place(panel.AddChild<RigView>("_bannerAnimation"), {.Size = {920, 150}, .Input = false});
    // The time left stands in the banner's corner and the two descriptions close together, so that the rewards list
    // keeps room for two rows and more above its pinned last one in a phone's window.
    _leftTimeText =
        &AddText(*_bannerAnimation, "_leftTimeText", "", CaptionText().Aligned(TextAlign::Right).OnOneLine(),
                 {.Size = {420, 44}, .Pin = {Anchor::BottomRight, {-24, 10}}, .Input = false});
    Widget& descriptions = AddColumn(panel, "_descriptions");
    descriptions.ChildLayout.Spacing = 0;
    _battlePassRewardsDescriptionText = &AddText(descriptions, "_battlePassRewardsDescriptionText", "", CaptionText(),
                                                 {.Size = {900, 50}, .Input = false});
    _battlePassDescriptionText = &AddText(descriptions, "_battlePassDescriptionText", "",
                                          CaptionText().Tinted(Colors::TextDim), {.Size = {900, 50}, .Input = false});
    Widget& level = AddRow(panel, "_level");
    level.ChildLayout.Vertical = Align::Center;
    _battlePassLevelText = &AddText(level, "_battlePassLevelText", "", HeadingText().OnOneLine(), {.Size = {120, 80}});
    _battlePassExpsSlider =
        &Place(level.AddChild<Slider>("_battlePassExpsSlider", 4.0f), {.Size = {420, 44}, .Input = false});
    _battlePassExpsSlider->SetShape(InsetShape());
    _battlePassExpsSlider->FillImage().SetShape(PillShape(Colors::Primary));
    _battlePassExpsText = &AddText(*_battlePassExpsSlider, "_battlePassExpsText", "", CaptionText().OnOneLine(),
                                   {.Size = {420, 44}, .Pin = Anchor::Center, .Input = false});
    _buyButton = &Place(PrimaryButton(level, "_buyButton"), {.Size = {300, SmallButtonHeight}});
    _buyButton->MinSize = {};
    _priceText = _buyButton->ButtonText();
    _buyButton->ChildLayout.Kind = LayoutKind::Column;
    _buyButton->ChildLayout.Vertical = Align::Center;
    _buyButton->ChildLayout.Spacing = 0;
    _priceText->SetHeight(46);
    _buyText = &AddText(*_buyButton, "_buyText", "", CaptionText().OnOneLine(), {.Size = {220, 32}, .Input = false});
    _boughtText =
        &AddText(level, "_boughtText", "", BodyText().Tinted(Colors::Positive).OnOneLine(), {.Size = {300, 80}});
    _battlePassBackground = &AddImage(panel, "_battlePassBackground");
    Image& background = *_battlePassBackground;
    background.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = panel.ChildLayout.Spacing, .Padding = BackgroundMargin};
    Widget& tabs = AddRow(background, "_tabs");
    tabs.ChildLayout.Spacing = 12;
    _rewardsButton =
        &Place(SecondaryButton(tabs, "_rewardsButton"), {.Size = {(ListWidth - 12) / 2, SmallButtonHeight}});
    _missionsButton =
        &Place(SecondaryButton(tabs, "_missionsButton"), {.Size = {(ListWidth - 12) / 2, SmallButtonHeight}});
    _rewardsRedDotSensor = &_rewardsButton->AddChild<BattlePassRewardsRedDotSensor>("_rewardsRedDotSensor");
    _missionsRedDotSensor = &_missionsButton->AddChild<BattlePassMissionsRedDotSensor>("_missionsRedDotSensor");
    for (RedDotSensorBase* badge :
         std::initializer_list<RedDotSensorBase*>{_rewardsRedDotSensor, _missionsRedDotSensor})
        badge->PinTo(Anchor::TopRight, {-10, -10});
    _columnHeads = &Place(background.AddChild<Widget>("_columnHeads"), {.Size = {ListWidth, 44}});
    const float rowLeft = (ListWidth - RowWidth) / 2;
    _freeRewardsText =
        &AddText(*_columnHeads, "_freeRewardsText", "", CaptionText().OnOneLine(),
                 {.Size = {250, 44}, .Pin = {Anchor::Left, {rowLeft + FreeColumnLeft, 0}}, .Input = false});
    _premiumRewardsText =
        &AddText(*_columnHeads, "_premiumRewardsText", "", CaptionText().OnOneLine(),
                 {.Size = {250, 44}, .Pin = {Anchor::Left, {rowLeft + PremiumColumnLeft, 0}}, .Input = false});
    for (Engine::ScrollView** list : {&_rewardsDisplayersScrollView, &_missionDisplayersScrollView}) {
        *list = &background.AddChild<ScrollView>(
            list == &_rewardsDisplayersScrollView ? "_rewardsDisplayersScrollView" : "_missionDisplayersScrollView",
            Axis::Y);
        (*list)->SetShape(InsetShape());
        (*list)->SetSize({ListWidth, ListHeight});
        (*list)->Content().ChildLayout = {
            .Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center};
    }
    // The fixed last row sits right under the rewards list, which gives up its height, so that both tabs keep one
    // size; at the list's bottom the pooled rows end just above it. The list holds two whole rows with its gaps, so
    // that at rest no cut row shows above the last one; the box of the last row takes what is left.
    const float rowGap = _rewardsDisplayersScrollView->Content().ChildLayout.Spacing;
    const float rewardsListHeight = 2 * LastRowHeight + 3 * rowGap;
    const float lastRowBoxHeight = ListHeight - rewardsListHeight - background.ChildLayout.Spacing;
    _lastRewardsBackground =
        &Place(background.AddChild<Image>("_lastRewardsBackground"), {.Size = {ListWidth, lastRowBoxHeight}});
    _lastRewardsBackground->SetSiblingIndex(_rewardsDisplayersScrollView->SiblingIndex() + 1);
    _lastRewardsBackground->SetShape(InsetShape());
    _lastRewardsDisplayer = &Place(
        _lastRewardsBackground->AddChild<BattlePassRewardsDisplayer>("_lastRewardsDisplayer"), {.Pin = Anchor::Center});
    _rewardsDisplayersScrollView->SetHeight(rewardsListHeight);
    _rewardsDisplayersScrollView->OnValueChanged.Add(
        [this](Vec2 position) { SetLastRewardBackgroundTransparent(position); });
    _acquireAllButton = &Place(PrimaryButton(panel, "_acquireAllButton"), {.Size = {460, SmallButtonHeight}});
    _acquireAllRedDotSensor = &AddBadge(*_acquireAllButton, {});
}

void BattlePassPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                 Shared::UserGameData& data, Shared::BattlePassStatusData& battlePassStatus) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _data = &data;
    _battlePassStatus = &battlePassStatus;
    _battlePass = &PassOf(battlePassStatus);
    _isPriceTextUpdated = false;
    _bannerAnimation->Load(_battlePass->BannerAnimationPath);
    _bannerAnimation->Play("animation", true);
    _titleText->SetPlainText(_battlePass->Name);
    _battlePassRewardsDescriptionText->SetPlainText(_battlePass->RewardsDescription);
    _battlePassDescriptionText->SetText(Localize("UI_BATTLE_PASS_DESCRIPTION"));
    _priceText->SetPlainText("-");
    _buyText->SetText(Localize("UI_BATTLE_PASS_BUY_NOW"));
    _freeRewardsText->SetText(Localize("UI_BATTLE_PASS_FREE_REWARDS"));
    _premiumRewardsText->SetText(Localize("UI_BATTLE_PASS_PREMIUM_REWARDS"));
    _boughtText->SetText(Localize("UI_BATTLE_PASS_BOUGHT"));
    _acquireAllButton->ButtonText()->SetText(Localize("UI_ACQUIRE_ALL"));
    _rewardsButton->ButtonText()->SetText(Localize("UI_BATTLE_PASS_REWARDS"));
    _missionsButton->ButtonText()->SetText(Localize("UI_BATTLE_PASS_MISSIONS"));
    _buyButton->SetInteractable(false);
    _buyButton->onClick().Clear();
    const bool bought = battlePassStatus.HasPurchasedPremiumBattlePass;
    _buyButton->SetActive(!bought);
    _boughtText->SetActive(bought);
    if (!bought)
        _buyButton->onClick().Add([this] { RequestPurchasePremiumBattlePass(); });
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { Close(true); });
    // The Ostrel event's banner leaves the close button its own corner.
    if (_battlePass->RewardGroup == Shared::BattlePassRewardGroup::OstrelEvent) {
        _closeButton->SetParent(_closeButton->Parent()->Parent(), Keep::Local);
        _closeButton->PinTo(Anchor::TopRight, {-35, -245});
    }
    _rewardsButton->onClick().Clear();
    _rewardsButton->onClick().Add([this] { DisplayRewards(); });
    _missionsButton->onClick().Clear();
    _missionsButton->onClick().Add([this] { DisplayMissions(); });
    _rewardsRedDotSensor->Initialize(data, battlePassStatus.TargetBattlePass);
    _missionsRedDotSensor->Initialize(data, battlePassStatus.TargetBattlePass);
    SetBattlePassLevelAndExps();
    DisplayRewards();
    SetLeftTime();
}

void BattlePassPopup::Update() {
    BasePopup::Update();
    SetLeftTime();
    if (!_isPriceTextUpdated && StoreService::Instance().HasInitialized() &&
        !_battlePassStatus->HasPurchasedPremiumBattlePass) {
        const std::string price =
            StoreService::Instance().GetLocalizedPriceString(_battlePass->PremiumPassIAPProductId);
        if (!price.empty()) {
            _priceText->SetPlainText(price);
            _buyButton->SetInteractable(true);
            _isPriceTextUpdated = true;
        }
    }
}

void BattlePassPopup::SetBattlePassLevelAndExps() {
    const auto& passes = Shared::StaticDataRepository::Instance().BattlePasses();
    const Shared::BattlePassStatusData& status = *_battlePassStatus;
    _battlePassLevelText->SetPlainText(std::to_string(status.BattlePassLevel));
    if (status.BattlePassLevel < _battlePass->MaxLevel) {
        const int need = passes.GetExpsForLevelUp(status.BattlePassLevel);
        _battlePassExpsText->SetPlainText(Format("{0}/{1}", status.BattlePassExps, need));
        _battlePassExpsSlider->SetValue(static_cast<float>(status.BattlePassExps) / static_cast<float>(need), false);
    } else {
        const int need = passes.GetExpsForLevelUp(_battlePass->MaxLevel - 1);
        _battlePassExpsText->SetPlainText(Format("{0}/{1}", need, need));
        _battlePassExpsSlider->SetValue(1, false);
    }
}

void BattlePassPopup::SetLeftTime() {
    const DateTime now = UIServices::Current().UtcNow();
    const TimeSpan span = BattlePassLeftTime(_battlePass->SeasonEndAt(now), now);
    _leftTimeText->SetText(span > TimeSpan::FromDays(1)
                               ? Localize("UI_LEFT_TIME_DAYS_HOURS", span.Days(), span.Hours())
                               : Localize("UI_LEFT_TIME_HOURS_MINUTES", span.Hours(), span.Minutes()));
    // The premium pass is sold until two hours before the pass ends.
    if (span < TimeSpan::FromHours(2) && _buyButton->IsActive() && _buyButton->Interactable()) {
        _buyButton->onClick().Clear();
        _buyButton->SetInteractable(false);
        _buyText->SetText(Localize("UI_BATTLE_PASS_SALE_ENDED"));
        _isPriceTextUpdated = true;
    }
}

void BattlePassPopup::ShowTabButtons(bool rewards) {
    _showsRewards = rewards;
    VexelButton& shown = rewards ? *_rewardsButton : *_missionsButton;
    VexelButton& other = rewards ? *_missionsButton : *_rewardsButton;
    ShowMissionTab(shown, other, *_battlePassBackground, rewards ? BACKGROUND_LEFT_PATH : BACKGROUND_RIGHT_PATH,
                   {.ShownButton = NOT_INTERACTABLE_BUTTON_PATH,
                    .OtherButton = INTERACTABLE_BUTTON_PATH,
                    .ShownColor = NOT_INTERACTABLE_BUTTON_COLOR,
                    .OtherColor = INTERACTABLE_BUTTON_COLOR});
    _rewardsDisplayersScrollView->SetActive(rewards);
    _lastRewardsBackground->SetActive(rewards);
    _columnHeads->SetActive(rewards);
    _missionDisplayersScrollView->SetActive(!rewards);
}

void BattlePassPopup::DisplayRewards() {
    ShowTabButtons(true);
    AddRewardsDisplayers();
}

// Every level below the highest is a pooled row in the list; the highest is the popup's own row under it.
void BattlePassPopup::AddRewardsDisplayers() {
    for (BattlePassRewardsDisplayer* row : _rewardsDisplayers)
        if (row != _lastRewardsDisplayer)
            ResourcePool::Instance().PutBackInstance(BattlePassRewardsDisplayer::TEMPLATE_PATH, *row);
    _rewardsDisplayers.clear();
    for (int level = 1; level < _battlePass->MaxLevel; ++level) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<BattlePassRewardsDisplayer>(
            BattlePassRewardsDisplayer::TEMPLATE_PATH);
        row.SetName(Format("BattlePassRewardsDisplayer{0}", level));
        row.Initialize(*_root, _battlePass->RewardGroup, *_battlePassStatus, level,
                       [this] { UpdateRewardsDisplayersAndSetAcquireAllButton(); });
        row.SetParent(&_rewardsDisplayersScrollView->Content(), Keep::Local);
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        _rewardsDisplayers.push_back(&row);
    }
    _lastRewardsDisplayer->Initialize(*_root, _battlePass->RewardGroup, *_battlePassStatus, _battlePass->MaxLevel,
                                      [this] { UpdateRewardsDisplayersAndSetAcquireAllButton(); });
    _rewardsDisplayers.push_back(_lastRewardsDisplayer);
    UpdateRewardsDisplayersAndSetAcquireAllButton();
    SetLastRewardBackgroundTransparent(_rewardsDisplayersScrollView->NormalizedPosition());
}

void BattlePassPopup::SetLastRewardBackgroundTransparent(Vec2 scrollViewVector) {
    const float height = _rewardsDisplayersScrollView->Content().Size().Y;
    const float threshold = height > 0 ? 10 / height : 0;
    const Color color = _lastRewardsBackground->GetColor();
    if (scrollViewVector.Y <= threshold && color.A == 1)
        _lastRewardsBackground->SetColor({1, 1, 1, 0});
    else if (scrollViewVector.Y > threshold && color.A == 0)
        _lastRewardsBackground->SetColor({1, 1, 1, 1});
}

void BattlePassPopup::UpdateRewardsDisplayersAndSetAcquireAllButton() {
    for (BattlePassRewardsDisplayer* row : _rewardsDisplayers)
        row->UpdateRewardsDisplayer();
    _rewardsDisplayersScrollView->Content().RebuildLayout();
    _rewardsDisplayersScrollView->Velocity = {};
    // The first claimable level comes to the top, a row's height and a gap for every level above it. With none the
    // index is -1, which rests the list at its start; the highest level, outside the list, takes it to its end.
    const auto first = std::ranges::find_if(_rewardsDisplayers, [](auto* row) { return row->CanAcquire(); });
    const bool any = first != _rewardsDisplayers.end();
    const float index = any ? static_cast<float>(first - _rewardsDisplayers.begin()) : -1;
    const float spacing = _rewardsDisplayersScrollView->Content().ChildLayout.Spacing;
    _rewardsDisplayersScrollView->SetOffset((_rewardsDisplayers.front()->Size().Y + spacing) * index);
    _acquireAllButton->SetInteractable(any);
    _acquireAllButton->onClick().Clear();
    if (any)
        _acquireAllButton->onClick().Add([this] { RequestAcquireAllBattlePassRewards(); });
    _acquireAllRedDotSensor->Initialize(
        [this] { return std::ranges::any_of(_rewardsDisplayers, [](auto* row) { return row->CanAcquire(); }); });
}

void BattlePassPopup::DisplayMissions() {
    ShowTabButtons(false);
    for (BattlePassMissionDisplayer* row : _missionDisplayers)
        ResourcePool::Instance().PutBackInstance(BattlePassMissionDisplayer::TEMPLATE_PATH, *row);
    _missionDisplayers.clear();
    const DateTime now = UIServices::Current().UtcNow();
    _data->Achievement.CheckAndClearAchievements(now);
    _data->MissionStatusData.CheckAndClearMissionStatus(now);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    const auto* completed = _data->MissionStatusData.CompletedBattlePassMissions.Find(_battlePass->Id);
    for (const Shared::BattlePassMissionId id : missions.GetBattlePassMissionsToDisplay(
             _battlePass->MissionGroup, completed ? *completed : std::set<Shared::BattlePassMissionId>{})) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<BattlePassMissionDisplayer>(
            BattlePassMissionDisplayer::TEMPLATE_PATH);
        row.SetName(Format("BattlePassMissionDisplayer{0}", _missionDisplayers.size()));
        row.Initialize(*_root, *missions.FindBattlePassMission(id), _battlePass->Id, *_data, [this] {
            OrderMissionDisplayersAndSetAcquireAllButton();
            SetBattlePassLevelAndExps();
        });
        row.SetParent(&_missionDisplayersScrollView->Content(), Keep::Local);
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        _missionDisplayers.push_back(&row);
    }
    OrderMissionDisplayersAndSetAcquireAllButton();
    _missionDisplayersScrollView->SetOffset(0);
}

void BattlePassPopup::OrderMissionDisplayersAndSetAcquireAllButton() {
    for (BattlePassMissionDisplayer* row : _missionDisplayers)
        row->UpdateMissionProgressStatus();
    SortByPriority(_missionDisplayers);
    _missionDisplayersScrollView->Content().RebuildLayout();
    const bool any = std::ranges::any_of(_missionDisplayers, [](auto* row) { return row->CanComplete(); });
    _acquireAllButton->SetInteractable(any);
    _acquireAllButton->onClick().Clear();
    if (any)
        _acquireAllButton->onClick().Add([this] { RequestCompleteAllBattlePassMissions(); });
    _acquireAllRedDotSensor->Initialize(
        [this] { return std::ranges::any_of(_missionDisplayers, [](auto* row) { return row->CanComplete(); }); });
}

void BattlePassPopup::RequestAcquireAllBattlePassRewards() {
    RequestButtonLock::TrySend(*_acquireAllButton, [this](std::function<void()> unlock) {
        OrderedMap<BattlePassRewardType, std::vector<int>> levels;
        levels.Set(BattlePassRewardType::Free, UnclaimedLevels(*_battlePassStatus, BattlePassRewardType::Free));
        if (_battlePassStatus->HasPurchasedPremiumBattlePass)
            levels.Set(BattlePassRewardType::Premium,
                       UnclaimedLevels(*_battlePassStatus, BattlePassRewardType::Premium));
        SendAcquireBattlePassReward(*_root, _battlePass->Id, std::move(levels), "RequestAcquireAllBattlePassRewards",
                                    [unlock, self = Handle<BattlePassPopup>(this)](bool) {
                                        unlock();
                                        if (BattlePassPopup* popup = self.Get())
                                            popup->UpdateRewardsDisplayersAndSetAcquireAllButton();
                                    });
    });
}

void BattlePassPopup::RequestCompleteAllBattlePassMissions() {
    std::vector<BattlePassMissionDisplayer*> claimable;
    std::vector<Shared::BattlePassMissionId> ids;
    for (BattlePassMissionDisplayer* row : _missionDisplayers)
        if (row->CanComplete()) {
            claimable.push_back(row);
            ids.push_back(row->BattlePassMissionId());
        }
    if (ids.empty())
        return;
    RequestButtonLock::TrySend(*_acquireAllButton, [this, claimable, ids](std::function<void()> unlock) {
        SendCompleteBattlePassMissions(*_root, _battlePass->Id, ids, "RequestCompleteAllBattlePassMissions",
                                       std::move(unlock), [claimable, self = Handle<BattlePassPopup>(this)] {
                                           BattlePassPopup* popup = self.Get();
                                           if (!popup)
                                               return;
                                           popup->SetBattlePassLevelAndExps();
                                           for (BattlePassMissionDisplayer* row : claimable)
                                               row->DisplayNextBattlePassMission();
                                           popup->OrderMissionDisplayersAndSetAcquireAllButton();
                                       });
    });
}

void BattlePassPopup::RequestPurchasePremiumBattlePass() {
    RequestButtonLock::TrySend(*_buyButton, [this](std::function<void()> unlock) {
        const std::string product = _battlePass->PremiumPassIAPProductId;
        StoreService::Instance().Purchase(product, [unlock, product, self = Handle<BattlePassPopup>(this)](
                                                       Shared::DeliverStorePurchaseResultCode code) {
            BattlePassPopup* popup = self.Get();
            if (!popup)
                return;
            unlock();
            if (code != Shared::DeliverStorePurchaseResultCode::Success) {
                Log::I().Error(
                    Format("Failed to purchase IAP Item. SubscriptionId[{0}]. [{1}]", product, EnumName(code)));
                popup->_root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                                    Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
                return;
            }
            popup->_buyButton->onClick().Clear();
            popup->_buyButton->SetInteractable(false);
            popup->_buyButton->SetActive(false);
            popup->_boughtText->SetActive(true);
            popup->DisplayRewards();
            popup->ClaimPremiumFirstLevel();
        });
    });
}

void BattlePassPopup::ClaimPremiumFirstLevel() {
    OrderedMap<BattlePassRewardType, std::vector<int>> levels;
    levels.Set(BattlePassRewardType::Premium, {1});
    SendAcquireBattlePassReward(*_root, _battlePass->Id, std::move(levels), "RequestAcquireAllBattlePassRewards",
                                [self = Handle<BattlePassPopup>(this)](bool) {
                                    if (BattlePassPopup* popup = self.Get())
                                        popup->UpdateRewardsDisplayersAndSetAcquireAllButton();
                                });
}

void CloseBattlePassPopup(LobbySceneUIRoot& root, bool skipAnimation) {
    root.ClosePopupOfKind(BattlePassPopup::TEMPLATE_PATH, skipAnimation);
}

BattlePassPopup* AddBattlePassPopup(LobbySceneUIRoot& root, Shared::BattlePassId pass) {
    Shared::UserGameData& data = root.MutablePlayerData();
    const Shared::BattlePassStaticData* battlePass =
        Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(pass);
    // A pass that the account as the server sent it again holds no record of opens as a new one, as its badge reads it.
    Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses,
                                                                           UIServices::Current().UtcNow());
    Shared::BattlePassStatusData* status = data.BattlePassStatuses.Find(pass);
    if (!battlePass || !status || !battlePass->IsInProgress(UIServices::Current().UtcNow()))
        return nullptr;
    BasePopup::CloseRequester close;
    BattlePassPopup* popup = root.AddPopupOfKind<BattlePassPopup>(BattlePassPopup::Kind, close);
    if (popup)
        popup->Initialize(close, true, root, data, *status);
    return popup;
}

void RegisterBattlePassTemplates(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<BattlePassPopup>(BattlePassPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<BattlePassRewardsDisplayer>(BattlePassRewardsDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<BattlePassMissionDisplayer>(BattlePassMissionDisplayer::TEMPLATE_PATH);
    for (const char* icon : {BattlePassRewardsDisplayer::LOCK_ICON_PATH, BattlePassRewardsDisplayer::DIMMED_ICON_PATH})
        pool.RegisterTemplate(icon, [&pool, icon]() -> Node& {
            Image& image =
                Node::Create<Image>(icon == BattlePassRewardsDisplayer::LOCK_ICON_PATH ? "_lockIcon" : "_dimmedIcon");
            image.SetSprite(pool.LoadResource<Sprite>(icon));
            image.ReceivesInput = false;
            return image;
        });
    features.RegisterMainPageButton(MainPageSlot::RightColumn, &BuildBattlePassButtons, &RebuildBattlePassButtons);
}

}  // namespace Vexel
