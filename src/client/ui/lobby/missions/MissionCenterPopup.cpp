/*
 * Runs the popup that lists daily and weekly missions and claims their gems, one row at a time or
 * all at once. Showing a tab returns the old rows to the pool, clears outdated records, builds
 * rows for the missions to display, then refreshes, sorts and sets the "acquire all" button. A
 * claim goes to the server, and its answer moves the claimed rows to the next mission of their
 * chain or, if refused as outdated, builds the list again. Rows and popup read the same
 * achievement and completion records through pointers, so these must outlive them. Answers arrive
 * later, so they reach their row or popup through handles.
 */
#include "client/ui/lobby/missions/MissionCenterPopup.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/MissionBadges.h"
#include "client/ui/lobby/missions/MissionGoNow.h"
#include "client/ui/lobby/missions/guide/MissionGuide.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::NormalMissionType;

// Daily missions end at the next UTC midnight, weekly ones at the next Wednesday's. The search
// starts from tomorrow, so on a Wednesday it finds the one a week later, not the midnight already
// past. Monday 10:00 steps to Tuesday, then Wednesday; its midnight is 38 hours away, which is
// over a day, so ShowsDays is set. Lifetime missions have no reset and give nullopt.
std::optional<MissionResetLeftTime> GetMissionResetLeftTime(NormalMissionType type, DateTime utcNow) {
    if (type == NormalMissionType::Lifetime)
        return std::nullopt;
    DateTime day = utcNow.AddDays(1);
    if (type == NormalMissionType::Weekly)
        while (day.DayOfWeek() != Base::DayOfWeek::Wednesday)
            day = day.AddDays(1);
    const TimeSpan span = day.Date() - utcNow;
    return MissionResetLeftTime{.Span = span, .ShowsDays = span > TimeSpan::FromDays(1)};
}

// Empty for lifetime missions, which have no time left to show.
std::string MissionResetLeftTimeText(NormalMissionType type, DateTime utcNow) {
    const auto left = GetMissionResetLeftTime(type, utcNow);
    if (!left)
        return {};
    if (left->ShowsDays)
        return Localize("UI_LEFT_TIME_DAYS_HOURS", left->Span.Days(), left->Span.Hours());
    return Localize("UI_LEFT_TIME_HOURS_MINUTES", left->Span.Hours(), left->Span.Minutes());
}

// Rows come from a pool, so everything an earlier use left must be overwritten here. The two
// callbacks serve the two outcomes of a claim: onMissionCompleted runs after a success,
// onClaimOutdated when the server finds the claim no longer fits its records.
void NormalMissionDisplayer::Initialize(LobbySceneUIRoot& root,
                                        const Shared::NormalMissionStaticData& missionStaticData,
                                        Shared::Achievement& achievement, Shared::MissionStatusData& missionStatus,
                                        std::function<void()> onMissionCompleted,
                                        std::function<void()> onClaimOutdated) {
    _root = &root;
    _achievement = &achievement;
    _missionStatus = &missionStatus;
    _onMissionCompleted = std::move(onMissionCompleted);
    _onClaimOutdated = std::move(onClaimOutdated);
    ShowMission(missionStaticData);
    UpdateMissionProgressStatus();
}

// Sets only what depends on the mission itself: reward and description. Progress bar and button
// still show the former mission until UpdateMissionProgressStatus runs, so each caller has to see
// to that afterwards.
void NormalMissionDisplayer::ShowMission(const Shared::NormalMissionStaticData& mission) {
    _missionStaticData = &mission;
    _achievementStaticData =
        &Shared::StaticDataRepository::Instance().Missions().GetAchievement(mission.TargetAchievement);
    _rewardItemCard->Initialize(RewardItemType::Gem, mission.RewardGems);
    // The achievement's description is a pattern shared between missions; the target amount fills
    // its placeholder.
    SetDescription(Format(_achievementStaticData->Description, mission.TargetAmount));
}

// Reads the live records anew, so it can be called again whenever they or the shown mission
// change. The row's button gets both actions here: going to the content, and claiming.
void NormalMissionDisplayer::UpdateMissionProgressStatus() {
    const Shared::NormalMissionStaticData& mission = *_missionStaticData;
    const MissionProgress progress{.AchievedAmount = Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                                       _achievement->AmountsOfType(mission.Type), mission.TargetAchievement),
                                   .TargetAmount = mission.TargetAmount,
                                   .HasCompleted = _missionStatus->CompletedOfType(mission.Type).contains(mission.Id)};
    ShowProgress(
        progress, [this] { GoNowForMission(); }, [this] { RequestCompleteNormalMission(); });
}

// At the end of a chain, or if the next mission is not in the data, the row keeps the mission it
// has, which then shows as completed. The progress is not refreshed here; the popup does that for
// all rows when it puts them in order.
void NormalMissionDisplayer::DisplayNextNormalMission() {
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    if (const auto next = missions.FindNextNormalMission(_missionStaticData->Id))
        if (const Shared::NormalMissionStaticData* mission = missions.FindNormalMission(*next))
            ShowMission(*mission);
}

void NormalMissionDisplayer::GoNowForMission() {
    // The popup's own template path goes along as the place the player leaves from.
    GoNowForContent(*_root, MissionCenterPopup::TEMPLATE_PATH, _achievementStaticData->MetaGameContent,
                    _missionStaticData->TargetAchievement);
}

void NormalMissionDisplayer::RequestCompleteNormalMission() {
    // The lock hands over an unlock function, which the answer has to call to free the button for
    // another tap.
    RequestButtonLock::TrySend(*_button, [this](std::function<void()> unlock) {
        Shared::CompleteNormalMissionRequest request;
        request.NormalMissionIds = {_missionStaticData->Id};
        // Copied out now, because by the time the answer comes the row may show another mission,
        // and the log must name the one claimed.
        const Shared::NormalMissionId id = _missionStaticData->Id;
        // The money is noted before the request, so that the log can compare it with the balance
        // after the answer.
        const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
        auto onCompleted = [unlock, id, noted, self = Handle<NormalMissionDisplayer>(this)](
                               Shared::CompleteNormalMissionResponse& response) {
            using Code = Shared::CompleteNormalMissionResultCode;
            constexpr const char* Name = "RequestCompleteNormalMission";
            CSClient& cs = GameClient::Instance().CS();
            // Logged before the row is looked up: the gems were granted whether or not the row
            // still exists.
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::MissionReward, MoneyChangeCategory::Content,
                                                         EnumName(id), ToNumber(id), noted, cs.UserGameData());
            // Comes before the branches below, so the button is freed on each result code,
            // including the ones that return early.
            unlock();
            // Without the row only what it would show is lost: a stale session, a forged request or a restart still
            // happens.
            NormalMissionDisplayer* row = self.Get();
            if (!row && response.ResultCode == Code::Success)
                return;
            switch (response.ResultCode) {
                case Code::Success:
                    // The row cannot be null here, as a success without it has already returned.
                    // The amount is the server's; an answer without one shows 0.
                    row->_root->AddRewardDisplayerPopup({Shared::RewardItemData{
                        .RewardItemType = RewardItemType::Gem, .Amount = response.RewardGems.value_or(0)}});
                    // The order matters: the row first takes on its next mission, then the
                    // callback refreshes progress and sorts. The other way round, the list would
                    // be sorted by the mission just claimed.
                    row->DisplayNextNormalMission();
                    if (row->_onMissionCompleted)
                        row->_onMissionCompleted();
                    ReinitializeMissionGuide(*row->_root);
                    return;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                // An honest player meets these: the row stood open while the day or the week began again, or
                // "acquire all" took the mission just before this claim arrived.
                case Code::NotAchievedTargetAmount:
                // These three codes share one reaction: a warning in the log and a rebuilt list,
                // with no error shown by this code to the player.
                case Code::AlreadyCompletedMission:
                case Code::NotCompletedPreviousMission:
                    Log::I().Warn(Format("[{0}] 지난 미션 완료 요청으로 실패함. 목록을 새로 고칩니다. [{1}]",
                                         EnumName(response.ResultCode), cs.CachedAccountId()));
                    // A copy: building the list again takes this row back to the pool and may hand it out anew.
                    if (row && row->_onClaimOutdated)
                        std::function<void()>(row->_onClaimOutdated)();
                    return;
                case Code::InvalidMission: ReactToAbuse(Name); return;
                default: ReactToSystemError(Name); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Gives a pair of tabs its look: the shown one stops taking taps and the other starts to, each
// with its own sprite and colour, over the background that belongs to the shown tab. Both buttons
// are set in full each time, so it does not matter which was shown before.
void ShowMissionTab(VexelButton& shown, VexelButton& other, Image& background, const char* backgroundPath,
                    const MissionTabFaces& faces) {
    ResourcePool& pool = ResourcePool::Instance();
    background.SetSprite(pool.LoadResource<Sprite>(backgroundPath));
    // The colour first: a button that takes no taps keeps the colour it had.
    shown.SetColor(faces.ShownColor);
    shown.SetInteractable(false, false);
    shown.SetShape(std::nullopt);
    shown.SetSprite(pool.LoadResource<Sprite>(faces.ShownButton));
    // Made to take taps before its colour is set below, since a button that takes none would keep
    // its old colour.
    other.SetInteractable(true);
    other.SetShape(std::nullopt);
    other.SetSprite(pool.LoadResource<Sprite>(faces.OtherButton));
    other.SetColor(faces.OtherColor);
}

// Builds the widgets only. Captions other than the panel's, handlers and rows come with
// Initialize, which needs the player's records.
MissionCenterPopup::MissionCenterPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_missionCenterText", "_closeButton", 1000);
    _missionCenterText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _missionCenterPopupBanner = &Place(AddImage(panel, "_missionCenterPopupBanner"), {.Size = {920, 200}});
    // The background keeps a margin of its own round what it holds.
    constexpr float margin = 12;
    // 920 less 12 on either side leaves 896 for the tabs, the time text and the list.
    constexpr float width = 920 - 2 * margin;
    _missionCenterBackground = &AddImage(panel, "_missionCenterBackground");
    Image& background = *_missionCenterBackground;
    background.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = panel.ChildLayout().Spacing, .Padding = margin});
    Widget& tabs = AddRow(background, "_tabs");
    tabs.EditChildLayout()->Spacing = 12;
    // Two tabs and the gap of 12 fill the row exactly: (896 - 12) / 2 is 442, and 442 + 12 + 442
    // is 896 again.
    const Vec2 tabSize{(width - 12) / 2, SmallButtonHeight};
    _dailyMissionsButton = &Place(SecondaryButton(tabs, "_dailyMissionsButton"), {.Size = tabSize});
    _dailyMissionsText = _dailyMissionsButton->ButtonText();
    _dailyMissionsRedDotSensor =
        &_dailyMissionsButton->AddChild<MissionCenterButtonRedDotSensor>("_dailyMissionsRedDotSensor");
    _weeklyMissionsButton = &Place(SecondaryButton(tabs, "_weeklyMissionsButton"), {.Size = tabSize});
    _weeklyMissionsText = _weeklyMissionsButton->ButtonText();
    _weeklyMissionsRedDotSensor =
        &_weeklyMissionsButton->AddChild<MissionCenterButtonRedDotSensor>("_weeklyMissionsRedDotSensor");
    for (RedDotSensorBase* badge : {_dailyMissionsRedDotSensor, _weeklyMissionsRedDotSensor})
        badge->PinTo(Anchor::TopRight, {-10, -10});
    // The captions keep clear of the badges in the tabs' corners, on both sides so that they stay centred.
    for (VexelButton* tab : {_dailyMissionsButton, _weeklyMissionsButton}) {
        // Both tabs use the daily badge's width, as the two badges are of the same type.
        const float clear = _dailyMissionsRedDotSensor->Size().X + 20;
        tab->EditChildLayout()->Padding = Insets(clear, 0, clear, 12);
    }
    _leftTimeText = &AddText(background, "_leftTimeText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                             {.Size = {width, 50}, .Input = false});
    _missionDisplayersScrollView = &background.AddChild<ScrollView>("_missionDisplayersScrollView", Axis::Y);
    _missionDisplayersScrollView->SetShape(InsetShape());
    // The margin comes off the height at top and bottom as well: 820 - 24 is 796.
    _missionDisplayersScrollView->SetSize({width, 820 - 2 * margin});
    _missionDisplayersScrollView->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center});
    _acquireAllButton = &Place(PrimaryButton(panel, "_acquireAllButton"), {.Size = {460, SmallButtonHeight}});
    _acquireAllText = _acquireAllButton->ButtonText();
    // Has no condition yet; OrderMissionDisplayersAndSetAcquireAllButton gives it one whenever the
    // list is put in order.
    _missionCenterAcquireAllButtonRedDotSensor = &AddBadge(*_acquireAllButton, {});
}

void MissionCenterPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                    Shared::Achievement& achievement, Shared::MissionStatusData& missionStatus,
                                    int clearedHighestChapter) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    // The records are stored before anything is displayed, because DisplayDailyMissions below
    // builds rows from them at once.
    _root = &root;
    _achievement = &achievement;
    _missionStatus = &missionStatus;
    _clearedHighestChapter = clearedHighestChapter;
    // Handlers are cleared before new ones are added here and below; otherwise a second Initialize
    // would make one tap act twice.
    _dailyMissionsButton->onClick().Clear();
    _dailyMissionsButton->onClick().Add([this, clearedHighestChapter] { DisplayDailyMissions(clearedHighestChapter); });
    _weeklyMissionsButton->onClick().Clear();
    _weeklyMissionsButton->onClick().Add(
        [this, clearedHighestChapter] { DisplayWeeklyMissions(clearedHighestChapter); });
    CloseOnClick(*_closeButton, true);
    _acquireAllButton->onClick().Clear();
    _acquireAllButton->onClick().Add([this] { RequestCompleteAllNormalMissionRewards(); });
    _dailyMissionsText->SetText(Localize("UI_DAILY_MISSIONS"));
    _weeklyMissionsText->SetText(Localize("UI_WEEKLY_MISSIONS"));
    _missionCenterText->SetText(Localize("UI_MISSION_CENTER"));
    _acquireAllText->SetText(Localize("UI_ACQUIRE_ALL"));
    // The popup opens on the daily tab, whatever tab an earlier use ended on.
    DisplayDailyMissions(clearedHighestChapter);
    // The cast holds because the constructor created both tab badges as this type. The flags
    // choose one kind each, so the daily badge ignores weekly missions and the other way round.
    static_cast<MissionCenterButtonRedDotSensor*>(_dailyMissionsRedDotSensor)
        ->Initialize(root.MutablePlayerData(), true, false, false);
    static_cast<MissionCenterButtonRedDotSensor*>(_weeklyMissionsRedDotSensor)
        ->Initialize(root.MutablePlayerData(), false, true, false);
}

void MissionCenterPopup::Update() {
    BasePopup::Update();
    UpdateLogic();
}

// Only the time text follows the clock. The rows keep what they show until the list is put in
// order or built again.
void MissionCenterPopup::UpdateLogic() {
    SetLeftTime(_currentDisplayingMissionType);
}

void MissionCenterPopup::DisplayDailyMissions(int clearedHighestChapter) {
    ShowTab(NormalMissionType::Daily, clearedHighestChapter);
}

void MissionCenterPopup::DisplayWeeklyMissions(int clearedHighestChapter) {
    ShowTab(NormalMissionType::Weekly, clearedHighestChapter);
}

// Building the list applies the reset rules, so a row of yesterday's missions shows today's progress.
void MissionCenterPopup::DisplayShownMissionsAgain() {
    // Uses the chapter noted in Initialize, so the same chapter limit applies as when the popup
    // opened.
    ShowTab(_currentDisplayingMissionType, _clearedHighestChapter);
}

// Noted first, since UpdateLogic and DisplayShownMissionsAgain go by the current type. Any type
// but Daily takes the weekly look.
void MissionCenterPopup::ShowTab(NormalMissionType type, int clearedHighestChapter) {
    _currentDisplayingMissionType = type;
    const bool daily = type == NormalMissionType::Daily;
    _missionCenterPopupBanner->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(daily ? DAILY_MISSION_BANNER_PATH : WEEKLY_MISSION_BANNER_PATH));
    ShowMissionTab(daily ? *_dailyMissionsButton : *_weeklyMissionsButton,
                   daily ? *_weeklyMissionsButton : *_dailyMissionsButton, *_missionCenterBackground,
                   daily ? BACKGROUND_LEFT_PATH : BACKGROUND_RIGHT_PATH,
                   {.ShownButton = NOT_INTERACTABLE_BUTTON_PATH,
                    .OtherButton = INTERACTABLE_BUTTON_PATH,
                    .ShownColor = NOT_INTERACTABLE_BUTTON_COLOR,
                    .OtherColor = INTERACTABLE_BUTTON_COLOR});
    AddMissionDisplayers(type, clearedHighestChapter);
    SetLeftTime(type);
}

// For lifetime missions the text is left as it stands, not emptied.
void MissionCenterPopup::SetLeftTime(NormalMissionType type) {
    if (type == NormalMissionType::Lifetime)
        return;
    _leftTimeText->SetPlainText(MissionResetLeftTimeText(type, UIServices::Current().UtcNow()));
}

// The list is emptied along with the return, because a row in the pool may be handed out again and
// must not be touched through an old pointer.
void MissionCenterPopup::PutBackRows() {
    for (NormalMissionDisplayer* row : _missionDisplayers)
        ResourcePool::Instance().PutBackInstance(NormalMissionDisplayer::TEMPLATE_PATH, *row);
    _missionDisplayers.clear();
}

void MissionCenterPopup::AddMissionDisplayers(NormalMissionType type, int clearedHighestChapter) {
    PutBackRows();
    const DateTime now = UIServices::Current().UtcNow();
    // Both records are cleared of outdated entries before the missions are chosen, as the choice
    // depends on which ones are completed. Without this, yesterday's completed missions would
    // decide today's list.
    _achievement->CheckAndClearAchievements(now);
    _missionStatus->CheckAndClearMissionStatus(now);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    Widget& content = _missionDisplayersScrollView->Content();
    for (const Shared::NormalMissionId id :
         missions.GetNormalMissionsToDisplay(type, _missionStatus->CompletedOfType(type))) {
        const Shared::NormalMissionStaticData* mission = missions.FindNormalMission(id);
        // One mission missing from the data costs only its row: it is logged and the rest of the
        // list is still built.
        if (!mission) {
            Log::I().Error(Format("{0} 미션의 정적 데이터가 없습니다.", EnumName(id)));
            continue;
        }
        // A mission for a chapter the player has not cleared is left out: one requiring chapter 5
        // is hidden at 4 and shown from 5 on.
        if (missions.GetAchievement(mission->TargetAchievement).RequiredChapterNumber > clearedHighestChapter)
            continue;
        auto& row = ResourcePool::Instance().InstantiateFromResource<NormalMissionDisplayer>(
            NormalMissionDisplayer::TEMPLATE_PATH);
        row.SetName(Format("NormalMissionDisplayer{0}", _missionDisplayers.size()));
        // The first callback puts the present rows in order after a claim. The second replaces all
        // rows, including the one that calls it.
        row.Initialize(
            *_root, *mission, *_achievement, *_missionStatus,
            [this] { OrderMissionDisplayersAndSetAcquireAllButton(); },
            [self = Handle<MissionCenterPopup>(this)] {
                // The answer to a claim may come after the popup is gone; nothing is rebuilt then.
                if (MissionCenterPopup* popup = self.Get()) {
                    popup->DisplayShownMissionsAgain();
                    ReinitializeMissionGuide(*popup->_root);
                }
            });
        row.SetParent(&content, Keep::Local);
        // A pooled row may still carry the position and scale of its last use, so both are set
        // back after it joins the list.
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        _missionDisplayers.push_back(&row);
    }
    // The content measures itself from its rows, so an empty list is only its padding.
    OrderMissionDisplayersAndSetAcquireAllButton();
    // Stops a fling begun on the former list, which would otherwise carry the new one away from
    // its start.
    _missionDisplayersScrollView->Velocity = {};
    _missionDisplayersScrollView->SetOffset(0);
}

// Runs after each change to the rows. Progress is refreshed first, so that the sort and the button
// judge the present state; the layout follows the sort, so that the rows take their new places.
void MissionCenterPopup::OrderMissionDisplayersAndSetAcquireAllButton() {
    for (NormalMissionDisplayer* row : _missionDisplayers)
        row->UpdateMissionProgressStatus();
    SortByPriority(_missionDisplayers);
    _missionDisplayersScrollView->Content().RebuildLayout();
    const bool any =
        std::ranges::any_of(_missionDisplayers, [](const NormalMissionDisplayer* row) { return row->CanComplete(); });
    _acquireAllButton->SetInteractable(any);
    // The badge gets a function instead of the value found above, so that a later check asks the
    // rows listed at that moment.
    _missionCenterAcquireAllButtonRedDotSensor->Initialize([this] {
        return std::ranges::any_of(_missionDisplayers,
                                   [](const NormalMissionDisplayer* row) { return row->CanComplete(); });
    });
}

// Gathers the missions from the shown rows, so it claims for the current tab alone and leaves out
// missions hidden by their chapter.
void MissionCenterPopup::RequestCompleteAllNormalMissionRewards() {
    std::vector<Shared::NormalMissionId> claimed;
    for (const NormalMissionDisplayer* row : _missionDisplayers)
        if (row->CanComplete())
            claimed.push_back(row->NormalMissionId());
    // With nothing to claim, no request is sent and the button is not locked.
    if (claimed.empty())
        return;
    RequestButtonLock::TrySend(*_acquireAllButton, [this, claimed](std::function<void()> unlock) {
        Shared::CompleteNormalMissionRequest request;
        request.NormalMissionIds = claimed;
        const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
        auto onCompleted = [unlock, noted, claimed,
                            self = Handle<MissionCenterPopup>(this)](Shared::CompleteNormalMissionResponse& response) {
            using Code = Shared::CompleteNormalMissionResultCode;
            constexpr const char* Name = "RequestCompleteAllNormalMissionRewards";
            CSClient& cs = GameClient::Instance().CS();
            // One log entry covers the whole batch, so it carries a common name and -1 in place of
            // a mission's name and number.
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::MissionReward, MoneyChangeCategory::Content,
                                                         "ManyNormalMissions", -1, noted, cs.UserGameData());
            unlock();
            // Without the popup only what it would show is lost: a stale session, a forged request or a restart still
            // happens.
            MissionCenterPopup* popup = self.Get();
            if (!popup && response.ResultCode == Code::Success)
                return;
            switch (response.ResultCode) {
                case Code::Success:
                    // One reward popup for the whole batch, with the total the server reports.
                    popup->_root->AddRewardDisplayerPopup({Shared::RewardItemData{
                        .RewardItemType = RewardItemType::Gem, .Amount = response.RewardGems.value_or(0)}});
                    // By the missions claimed, not by the rows that showed them: a tab shown while the answer was
                    // on its way has taken those rows back to the pool and out again for other missions.
                    for (NormalMissionDisplayer* row : popup->_missionDisplayers)
                        if (std::ranges::find(claimed, row->NormalMissionId()) != claimed.end())
                            row->DisplayNextNormalMission();
                    // Rows that moved on still show their old progress, so all are refreshed and
                    // sorted again. If the other tab was opened meanwhile, no row matched the
                    // claimed missions and this merely repeats the order.
                    popup->OrderMissionDisplayersAndSetAcquireAllButton();
                    ReinitializeMissionGuide(*popup->_root);
                    return;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                // Some of the batch no longer fits the server's records, so the list is built
                // again from the present ones and the player can claim what remains.
                case Code::NotAchievedTargetAmount:
                case Code::AlreadyCompletedMission:
                case Code::NotCompletedPreviousMission:
                    Log::I().Error(Format("[{0}] 중복된 미션 완료 요청으로 실패함. 무시합니다. [{1}]",
                                          EnumName(response.ResultCode), cs.CachedAccountId()));
                    // Unlike a success, a refusal gets this far without the popup; then only the
                    // log entry is made.
                    if (popup) {
                        popup->DisplayShownMissionsAgain();
                        ReinitializeMissionGuide(*popup->_root);
                    }
                    return;
                case Code::InvalidMission: ReactToAbuse(Name); return;
                default: ReactToSystemError(Name); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Null when the root does not open the popup. The root fills in the close function while adding
// it, so Initialize has to come after. The records passed here belong to the same player data that
// the tab badges read, so rows and badges agree on what is completed.
MissionCenterPopup* AddMissionCenterPopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<MissionCenterPopup>(MissionCenterPopup::Kind, close);
    if (popup) {
        Shared::UserGameData& data = root.MutablePlayerData();
        popup->Initialize(close, true, root, data.Achievement, data.MissionStatusData, data.ClearedHighestChapter);
    }
    return popup;
}

}  // namespace Vexel
