/*
 * Checks the lobby's mission centre and battle pass screens: countdowns, row order, badges, tab
 * looks, reward rows, season changes and go-now links. The first three tests call plain functions
 * and values, while the others run on a fixture that opens a lobby for a built player record, adds
 * a popup or a single widget to it, steps frames and then reads the widgets' state. Time comes
 * from the shared UI services, so a test that depends on a date swaps the clock before it builds
 * the record or opens the lobby. Changes made after a popup is open go to the lobby's own player
 * record or to the clock, followed by a frame or an explicit redisplay before the next check.
 */
#include <utility>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/missions/BattlePassButton.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/missions/MissionBadges.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/missions/MissionGoNow.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::AchievementId;
using Shared::NormalMissionId;
using Shared::NormalMissionType;

// Each case gives a moment in UTC and the parts of the time left. Monday 2026-03-02 at 23:00 is 25
// hours before Wednesday's midnight, so it reads 1 day 1 hour 0 minutes with days shown. Tuesday
// at 23:30 leaves 30 minutes, and days are not shown. The parts are whole units rounded down:
// 23:59:30 leaves half a minute and reads 0 minutes.
TEST(MissionResetCountdown, DailyRunsToMidnightAndWeeklyToTheWednesdayAfterToday) {
    const struct {
        NormalMissionType Type;
        const char* Now;
        bool ShowsDays;
        int Days, Hours, Minutes;
    } cases[] = {
        {NormalMissionType::Daily, "2026-03-04T10:00:00Z", false, 0, 14, 0},
        {NormalMissionType::Daily, "2026-03-04T23:59:30Z", false, 0, 0, 0},
        // 2026-03-04 is a Wednesday: its own reset has passed, so the next is a week on.
        {NormalMissionType::Weekly, "2026-03-04T10:00:00Z", true, 6, 14, 0},
        {NormalMissionType::Weekly, "2026-03-04T00:00:01Z", true, 6, 23, 59},
        {NormalMissionType::Weekly, "2026-03-03T23:30:00Z", false, 0, 0, 30},
        {NormalMissionType::Weekly, "2026-03-02T23:00:00Z", true, 1, 1, 0},
    };
    for (const auto& c : cases) {
        const auto left = GetMissionResetLeftTime(c.Type, DateTime::Parse(c.Now));
        // The result is optional, so it has to be present before the lines below read through it.
        // An ASSERT ends the test here, where an EXPECT would go on to dereference an empty value.
        ASSERT_TRUE(left) << c.Now;
        EXPECT_EQ(left->ShowsDays, c.ShowsDays) << c.Now;
        EXPECT_EQ(left->Span.Days(), c.Days) << c.Now;
        EXPECT_EQ(left->Span.Hours(), c.Hours) << c.Now;
        EXPECT_EQ(left->Span.Minutes(), c.Minutes) << c.Now;
    }
    // A lifetime mission never resets, so the answer is an empty result rather than a zero span,
    // which would read as a reset happening now.
    EXPECT_FALSE(GetMissionResetLeftTime(NormalMissionType::Lifetime, DateTime::Parse("2026-03-04T10:00:00Z")));
}

// From 10:30 to 12:00 is 90 minutes. At the very end the span is zero, and twelve hours later it
// is still zero rather than minus twelve hours, so a label built from it cannot show negative
// time.
TEST(BattlePassCountdown, StopsAtZeroOnceThePassHasEnded) {
    const DateTime end = DateTime::Parse("2026-03-10T12:00:00Z");
    EXPECT_EQ(BattlePassLeftTime(end, DateTime::Parse("2026-03-10T10:30:00Z")), TimeSpan::FromMinutes(90));
    EXPECT_EQ(BattlePassLeftTime(end, end), TimeSpan{});
    EXPECT_EQ(BattlePassLeftTime(end, DateTime::Parse("2026-03-11T00:00:00Z")), TimeSpan{});
}

// The strict comparisons fix three rules. The share is not capped at the target, as 9 of 5 ranks
// above 5 of 5; a reached mission ranks above 1 of 2; and a claimed one falls below them all
// although its share is full. HasCompleted therefore has to outweigh the amounts, both in the
// priority and in CanComplete.
TEST(MissionProgressOrder, ClaimableFirstThenByShareDoneAndClaimedLast) {
    const MissionProgress claimed{.AchievedAmount = 5, .TargetAmount = 5, .HasCompleted = true};
    const MissionProgress justDone{.AchievedAmount = 5, .TargetAmount = 5};
    const MissionProgress pastTarget{.AchievedAmount = 9, .TargetAmount = 5};
    const MissionProgress half{.AchievedAmount = 1, .TargetAmount = 2};
    EXPECT_TRUE(justDone.CanComplete());
    EXPECT_TRUE(pastTarget.CanComplete());
    EXPECT_FALSE(claimed.CanComplete());
    EXPECT_FALSE(half.CanComplete());
    EXPECT_GT(pastTarget.Priority(), justDone.Priority());
    EXPECT_GT(justDone.Priority(), half.Priority());
    EXPECT_GT(half.Priority(), claimed.Priority());
}

// Puts the lobby on a clock of the test's own until the end of the test.
struct ClockSwap {
    // The exchange installs the new clock and keeps the previous pointer in one step. Only the
    // address is stored, so the clock must outlive this object: declare the clock first and the
    // swap after it, and the swap is destroyed first.
    explicit ClockSwap(const IClock& clock) : Device(std::exchange(UIServices::Current().Clock, &clock)) {}
    // Runs when the test body ends, also when a failed ASSERT returns early, and so before the
    // fixture's own teardown. Without it the services would keep pointing at a clock on a stack
    // frame that is gone, and later tests would read it.
    ~ClockSwap() { UIServices::Current().Clock = Device; }
    // A copy would put the old clock back twice, the first time while the other object still
    // counts on its own clock being in place.
    ClockSwap(const ClockSwap&) = delete;
    ClockSwap& operator=(const ClockSwap&) = delete;
    // The clock that was in place before, not owned here. Nested swaps unwind properly because
    // each one restores what it found.
    const IClock* Device;
};

// Adds to the lobby fixture the ways into the two popups under test. Open and OpenFestivalPass
// each build a lobby from the given record, add the popup without its usual gate, initialise it
// and run a frame, so that a test starts from a popup that has been through one update.
class MissionCenterTest : public LobbyFixture {
protected:
    // The feature is registered in the constructor, which runs before any test body, so it is in
    // place by the time a test opens its lobby.
    MissionCenterTest() { RegisterMissionsFeature(Features, Resources); }

    MissionCenterPopup& Open(Shared::UserGameData& data) {
        OpenLobby(data);
        // This kind names the template alone and leaves its other fields at their defaults, so the
        // popup opens without the conditions that its own Kind may carry. A test about rows then
        // needs no unlocked account.
        static constexpr LobbySceneUIRoot::PopupKind Ungated{.TemplatePath = MissionCenterPopup::TEMPLATE_PATH};
        BasePopup::CloseRequester close;
        MissionCenterPopup* popup = Lobby->AddPopupOfKind<MissionCenterPopup>(Ungated, close);
        // The popup is filled from the record the test passed in, whereas OpenFestivalPass below
        // uses the lobby's player data. Keep the record alive for as long as the popup is used;
        // the tests hold it in a local declared before the call.
        popup->Initialize(close, true, *Lobby, data.Achievement, data.MissionStatusData, data.ClearedHighestChapter);
        Step();
        return *popup;
    }

    // Today's records, so that the reset rules keep them.
    static Shared::UserGameData Today(int clearedHighestChapter) {
        Shared::UserGameData data = Player(clearedHighestChapter);
        // The time is read from the services and not from the system, so a ClockSwap must already
        // be in place when this is called. Stamped with another day's time, the daily and weekly
        // records would count as old and the reset rules could drop what the test sets in them.
        const DateTime now = UIServices::Current().UtcNow();
        data.Achievement.DailyAchievementsUpdatedAt = data.Achievement.WeeklyAchievementsUpdatedAt = now;
        data.MissionStatusData.DailyMissionsUpdatedAt = data.MissionStatusData.WeeklyMissionsUpdatedAt = now;
        return data;
    }

    // The popup itself, past the pass's lock, which the lobby's own tests cover.
    BattlePassPopup* OpenFestivalPass(Shared::UserGameData& data) {
        OpenLobby(data);
        static constexpr LobbyPopupKind Ungated{.TemplatePath = BattlePassPopup::TEMPLATE_PATH};
        BasePopup::CloseRequester close;
        BattlePassPopup* popup = Lobby->AddPopupOfKind<BattlePassPopup>(Ungated, close);
        if (!popup)
            return nullptr;
        // The pass status is taken from the lobby's own player data, not from the argument. Tests
        // that change the pass while the popup is open therefore edit MutablePlayerData, since
        // that is the record the popup was given.
        Shared::UserGameData& player = Lobby->MutablePlayerData();
        popup->Initialize(close, true, *Lobby, player,
                          player.BattlePassStatuses.At(Shared::BattlePassId::ZodovevoFestival));
        Step();
        return popup;
    }

    static const NormalMissionDisplayer* RowOf(const MissionCenterPopup& popup, NormalMissionId id) {
        for (const NormalMissionDisplayer* row : popup.MissionDisplayers())
            if (row->NormalMissionId() == id)
                return row;
        return nullptr;
    }
};

// Three daily missions cover the three states. EnterMainChapter has 7 of 2 and can be claimed,
// KillMonsters has 150 of 300 and is half done, and Attend is reached but already listed as
// completed. The order must be claimable, in progress, claimed, so Attend comes last in spite of
// its full progress.
TEST_F(MissionCenterTest, RowsShowTheirStateAndSortClaimableFirstAndClaimedLast) {
    Shared::UserGameData data = Today(10);
    data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    data.Achievement.DailyAchievements.Set(AchievementId::EnterMainChapter, 7);
    data.Achievement.DailyAchievements.Set(AchievementId::KillMonsters, 150);
    data.MissionStatusData.CompletedDailyMissions = {NormalMissionId::Daily_Attend};
    MissionCenterPopup& popup = Open(data);
    const auto& rows = popup.MissionDisplayers();
    ASSERT_FALSE(rows.empty());
    // Past its target, it shows the target on both sides.
    EXPECT_EQ(rows.front()->NormalMissionId(), NormalMissionId::Daily_EnterMainChapter);
    EXPECT_EQ(rows.front()->_missionProgressStatusText->Text(), "2/2");
    EXPECT_TRUE(rows.front()->_button->Interactable());
    EXPECT_EQ(rows[1]->NormalMissionId(), NormalMissionId::Daily_KillMonsters);
    EXPECT_EQ(rows[1]->_missionProgressStatusText->Text(), "150/300");
    EXPECT_EQ(rows.back()->NormalMissionId(), NormalMissionId::Daily_Attend);
    EXPECT_TRUE(rows.back()->_missionCompleted->IsActive());
    EXPECT_FALSE(rows.back()->_button->Interactable());
    // One claimable row is enough to enable the button for claiming everything.
    EXPECT_TRUE(popup._acquireAllButton->Interactable());
    // Screen order follows the sort.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1]->SiblingIndex(), rows[i]->SiblingIndex());
}

// The claimable row's badge stands clear of its button's caption, and the progress reads in white on the green bar.
TEST_F(MissionCenterTest, AClaimableRowsBadgeLeavesItsCaptionWhole) {
    Shared::UserGameData data = Today(10);
    data.Achievement.DailyAchievements.Set(AchievementId::EnterMainChapter, 7);
    MissionCenterPopup& popup = Open(data);
    // The rectangles read below come from the layout pass, so it is run explicitly after the popup
    // is built. Otherwise the overlap checks could compare positions that have not been worked out
    // yet.
    UISystem::Current().UpdateLayout();
    const auto& row = *popup.MissionDisplayers().front();
    // The badge and the caption matter together only on a row that can be claimed, so this
    // condition is settled before the geometry is judged.
    ASSERT_TRUE(row.CanComplete());
    EXPECT_FALSE(row._buttonText->Overflows());
    EXPECT_FALSE(row._redDotSensor->CanvasRect().Overlaps(row._buttonText->CanvasRect()));
    EXPECT_EQ(row._missionProgressStatusText->Style().Tint, Theme::Colors::Text);
}

TEST_F(MissionCenterTest, TheTabsCaptionsLeaveTheirBadgesCornersFree) {
    Shared::UserGameData data = Today(10);
    MissionCenterPopup& popup = Open(data);
    UISystem::Current().UpdateLayout();
    const struct {
        VexelButton* Tab;
        Label* Caption;
        RedDotSensorBase* Badge;
    } tabs[] = {
        {popup._dailyMissionsButton, popup._dailyMissionsText, popup._dailyMissionsRedDotSensor},
        {popup._weeklyMissionsButton, popup._weeklyMissionsText, popup._weeklyMissionsRedDotSensor},
    };
    for (const auto& tab : tabs) {
        // The two overlap checks belong together. The badge must keep off the caption but still
        // touch its tab, so moving it away from the button altogether would not pass.
        EXPECT_FALSE(tab.Badge->CanvasRect().Overlaps(tab.Caption->CanvasRect())) << tab.Caption->Text();
        EXPECT_TRUE(tab.Tab->CanvasRect().Overlaps(tab.Badge->CanvasRect())) << tab.Caption->Text();
        // Compares the horizontal centres. A tab at 100 with a width of 200 has its centre at 200,
        // and a caption 80 wide must then start at 160. Room for the badge may not be made by
        // pushing the caption to one side.
        EXPECT_FLOAT_EQ(tab.Caption->CanvasRect().X + tab.Caption->CanvasRect().Width / 2,
                        tab.Tab->CanvasRect().X + tab.Tab->CanvasRect().Width / 2);
    }
}

// A row's gem card says what gems are when tapped, as every reward card does, and the next touch closes it again.
// The tap comes between two frames, as a script's does, and its press still counts in the frame that follows: that
// press is not the next touch.
TEST_F(MissionCenterTest, ATapOnARowsRewardCardOpensItsBriefPopup) {
    Shared::UserGameData data = Today(10);
    MissionCenterPopup& popup = Open(data);
    StepSeconds(0.5f);
    ASSERT_FALSE(popup.MissionDisplayers().empty());
    RewardItemCard& card = *popup.MissionDisplayers().front()->_rewardItemCard;
    UIProbe::Tap(card);
    // Three frames are run, not one, because the press of the tap is still seen in the first of
    // them. A popup that took its own opening press for the next touch would be closed again by
    // the time it is looked up.
    Step(3);
    BriefPopup* brief = Root->OpenBriefPopup();  // the scene's root
    ASSERT_TRUE(brief);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_itemName")), Localize("BRIEF_NAME_GEM"));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_itemDescription")), Localize("BRIEF_DESCRIPTION_GEM"));
    EXPECT_TRUE(popup.IsActiveInHierarchy()) << "the mission centre stays open under it";
    // The second tap lands on the same card on purpose: it has to close the brief popup and must
    // not open it anew.
    UIProbe::Tap(card);
    Step();
    EXPECT_FALSE(Root->OpenBriefPopup());
}

TEST_F(MissionCenterTest, AnAdvancedRowShowsTheNextMissionsTargetAndReward) {
    Shared::UserGameData data = Today(10);
    OpenLobby(data);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    // The row stands directly in the lobby without a mission centre around it, so its move along
    // the chain is tested apart from the popup's sorting and claiming.
    auto& row = Lobby->AddChild<NormalMissionDisplayer>("_row");
    row.Initialize(*Lobby, *missions.FindNormalMission(NormalMissionId::Lifetime_KillMonsters_Level1), data.Achievement,
                   data.MissionStatusData, {});
    EXPECT_EQ(row._rewardItemCard->AmountText(), "30");
    row.DisplayNextNormalMission();
    // The move to the next mission and the refresh of the progress text are separate calls, and
    // the text is read after both. No kills are recorded for this player, so level 2 shows 0 of
    // its target of 2000.
    row.UpdateMissionProgressStatus();
    EXPECT_EQ(row.NormalMissionId(), NormalMissionId::Lifetime_KillMonsters_Level2);
    EXPECT_EQ(row._rewardItemCard->AmountText(), "40");
    EXPECT_EQ(row._missionProgressStatusText->Text(), "0/2000");
    // The chain's last stays.
    row.DisplayNextNormalMission();
    // The first of these two calls goes from level 2 to level 3, the second finds no further
    // mission. The row must then keep level 3 and not become empty or wrap round to level 1.
    row.DisplayNextNormalMission();
    EXPECT_EQ(row.NormalMissionId(), NormalMissionId::Lifetime_KillMonsters_Level3);
}

// With no chapter cleared, a row may stay only if its achievement requires chapter 0 or lower. No
// progress is set either, so nothing can be claimed and the button for claiming everything is off.
TEST_F(MissionCenterTest, MissionsOfChaptersNotClearedAreLeftOut) {
    Shared::UserGameData data = Today(0);
    MissionCenterPopup& popup = Open(data);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    for (const NormalMissionDisplayer* row : popup.MissionDisplayers())
        EXPECT_LE(missions.GetAchievement(row->MissionStaticData().TargetAchievement).RequiredChapterNumber, 0);
    EXPECT_FALSE(popup._acquireAllButton->Interactable());
}

TEST_F(MissionCenterTest, TheButtonBadgeFollowsAChainPastItsClaimedMissions) {
    Shared::UserGameData data = Today(10);
    OpenLobby(data);
    auto& badge = Lobby->AddChild<MissionCenterButtonRedDotSensor>("_badge");
    // A reference to the same record, not a copy. The badge is initialised once and must notice
    // the later edits at its next Check, without being initialised again.
    Shared::UserGameData& cached = data;
    badge.Initialize(cached, true, false, false);
    EXPECT_EQ(badge.Check(), RedDotStatus::None);
    cached.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    EXPECT_EQ(badge.Check(), RedDotStatus::Updated);
    // The progress stays at its target here; only the claim is added. The badge goes out because a
    // completed mission no longer counts, not because the achievement was reset.
    cached.MissionStatusData.CompletedDailyMissions.insert(NormalMissionId::Daily_Attend);
    EXPECT_EQ(badge.Check(), RedDotStatus::None);
}

// The pass stands at level 4 with free levels 1 and 2 claimed and no premium bought. That makes
// levels 1 and 2 collected, 3 and 4 claimable and 5 to 10 locked, and the checks that follow walk
// through the rewards tab, the pinned last level, the missions tab and the state after everything
// is claimed.
TEST_F(MissionCenterTest, ABattlePassOffersTheFreeRewardsOfTheLevelsReachedAndLocksThePremiumOnes) {
    Shared::UserGameData data = Today(10);
    Shared::BattlePassStatusData pass = Shared::BattlePassStatusData::CreateNew(Shared::BattlePassId::ZodovevoFestival);
    pass.BattlePassLevel = 4;
    pass.AcquiredRewards.Set(Shared::BattlePassRewardType::Free, {1, 2});
    data.BattlePassStatuses.Set(pass.TargetBattlePass, pass);
    BattlePassPopup* popup = OpenFestivalPass(data);
    ASSERT_TRUE(popup);
    std::vector<int> claimable;
    for (const BattlePassRewardsDisplayer* row : popup->RewardsDisplayers()) {
        if (row->CanAcquire())
            claimable.push_back(row->RewardLevel());
        EXPECT_EQ(row->_rewardsLocked->IsActive(), row->RewardLevel() > 4) << row->RewardLevel();
        // The level's plate stands on locked and on claimed levels, and gives way to the acquire button.
        EXPECT_EQ(row->_levelBackground->IsActive(), !row->CanAcquire()) << row->RewardLevel();
        EXPECT_EQ(row->_acquireButton->IsActive(), row->CanAcquire()) << row->RewardLevel();
        EXPECT_EQ(row->_premiumRewardsStatusText->Text(), Localize("UI_BATTLE_PASS_LOCKED"));
    }
    // The exact list checks the order as well as the levels: rows come by rising level, and
    // reached levels that are claimed or levels above 4 do not appear.
    EXPECT_EQ(claimable, (std::vector<int>{3, 4}));
    UISystem::Current().UpdateLayout();
    for (const BattlePassRewardsDisplayer* row : popup->RewardsDisplayers())
        if (row->CanAcquire()) {
            EXPECT_FALSE(row->_redDotSensor->CanvasRect().Overlaps(LettersOf(*row->_acquireButton->ButtonText())))
                << row->RewardLevel();
        }
    EXPECT_TRUE(popup->_acquireAllButton->Interactable());
    EXPECT_EQ(popup->_battlePassLevelText->Text(), "4");
    // The first claimable level, the third row, is brought to the top: two rows and their gaps above it.
    const float rowStep = popup->RewardsDisplayers().front()->Size().Y +
                          popup->_rewardsDisplayersScrollView->Content().ChildLayout().Spacing;
    EXPECT_FLOAT_EQ(popup->_rewardsDisplayersScrollView->Offset(), 2 * rowStep);
    // Above the pinned last level the list shows two whole rows at least, so that it reads as a list to scroll.
    EXPECT_GE(popup->_rewardsDisplayersScrollView->Size().Y, 2 * rowStep);
    // At rest no row shows cut by the list's edge just above the pinned one: a sliver of the next row read as a glitch.
    Tweens::Complete(*popup, true);
    UISystem::Current().UpdateLayout();
    const Rect list = popup->_rewardsDisplayersScrollView->CanvasRect();
    for (const BattlePassRewardsDisplayer* row : popup->RewardsDisplayers()) {
        // The last row is pinned outside the scrolling list, so the list's edges say nothing about
        // it.
        if (row == popup->RewardsDisplayers().back())
            continue;
        const Rect whole = row->CanvasRect();
        const Rect shown = whole.Intersection(list);
        // A row must be either fully outside the list or fully inside it, with half a unit allowed
        // for rounding. Of a row 100 high, 99.6 visible passes and 40 visible fails.
        EXPECT_TRUE(shown.IsEmpty() || shown.Height >= whole.Height - 0.5f)
            << "level " << row->RewardLevel() << " shows " << shown.Height << " of " << whole.Height;
    }
    EXPECT_FALSE(popup->_lastRewardsBackground->CanvasRect().Overlaps(list));

    // Each premium card carries a lock while the premium pass is not bought; a claimed column is dimmed card by card.
    const auto marks = [](const Widget& group, std::string_view name) {
        int count = 0;
        for (int i = 0; i < group.ChildCount(); ++i)
            for (int j = 0; j < group.Child(i).ChildCount(); ++j)
                count += group.Child(i).Child(j).Name() == name ? 1 : 0;
        return count;
    };
    // Rows are indexed from zero, so index 1 is level 2, which is claimed, and index 2 further
    // down is level 3, which is waiting to be claimed.
    const BattlePassRewardsDisplayer& collected = *popup->RewardsDisplayers()[1];
    EXPECT_EQ(marks(*collected._premiumRewardsGroup, BattlePassRewardsDisplayer::LOCK_ICON_PATH),
              collected._premiumRewardsGroup->ChildCount());
    EXPECT_EQ(marks(*collected._freeRewardsGroup, BattlePassRewardsDisplayer::DIMMED_ICON_PATH),
              collected._freeRewardsGroup->ChildCount());
    // Keeps the comparison above from passing on an empty group, where zero marks would equal zero
    // cards.
    EXPECT_GT(collected._freeRewardsGroup->ChildCount(), 0);
    const BattlePassRewardsDisplayer& ready = *popup->RewardsDisplayers()[2];
    EXPECT_EQ(marks(*ready._freeRewardsGroup, BattlePassRewardsDisplayer::DIMMED_ICON_PATH), 0);
    EXPECT_EQ(marks(*ready._freeRewardsGroup, BattlePassRewardsDisplayer::LOCK_ICON_PATH), 0);

    // The highest level is the popup's own row over the list's bottom; its background goes once the list gets there.
    ASSERT_EQ(popup->RewardsDisplayers().size(), 10u);
    EXPECT_EQ(popup->RewardsDisplayers().back(), popup->_lastRewardsDisplayer);
    EXPECT_EQ(popup->_lastRewardsDisplayer->RewardLevel(), 10);
    // Ten levels give nine rows in the list, because the tenth belongs to the popup itself.
    // RewardsDisplayers still returns all ten, so code that walks the list's children and code
    // that walks the displayers see different counts.
    EXPECT_EQ(popup->_rewardsDisplayersScrollView->Content().ChildCount(), 9);
    popup->_rewardsDisplayersScrollView->ScrollToEnd();
    // The background's alpha is read only after a frame, once the popup has had an update in which
    // to react to the new offset. It has to work both ways: 0 at the end of the list and 1 again
    // at its start.
    Step();
    EXPECT_EQ(popup->_lastRewardsBackground->GetColor().A, 0);
    popup->_rewardsDisplayersScrollView->SetOffset(0);
    Step();
    EXPECT_EQ(popup->_lastRewardsBackground->GetColor().A, 1);
    popup->DisplayMissions();
    EXPECT_FALSE(popup->_lastRewardsBackground->IsActive());
    popup->DisplayRewards();
    // Showing the rewards a second time must give nine rows again. Rows left over from the first
    // showing would make the count grow with every change of tab.
    EXPECT_EQ(popup->_rewardsDisplayersScrollView->Content().ChildCount(), 9) << "the rows go back to the pool";
    popup->DisplayMissions();
    EXPECT_FALSE(popup->MissionDisplayers().empty());
    // Levels 3 and 4 can still be claimed at this point, yet the button is off: it answers for the
    // tab on show, and no mission has been reached.
    EXPECT_FALSE(popup->_acquireAllButton->Interactable());
    // A pass mission gives pass experience, written as a number where other missions show a reward card, over the
    // medal that the reward popup shows for it.
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    const Sprite* medal = ResourcePool::Instance().LoadResource<Sprite>(RewardItemCard::BATTLE_PASS_EXP_ICON);
    // Without this check, a medal that failed to load would be null and would match an icon that
    // has no sprite either.
    ASSERT_NE(medal, nullptr);
    for (const BattlePassMissionDisplayer* row : popup->MissionDisplayers()) {
        EXPECT_EQ(row->_rewardItemCard, nullptr);
        EXPECT_EQ(row->_rewardExpsText->Text(),
                  std::to_string(missions.FindBattlePassMission(row->BattlePassMissionId())->RewardExps));
        // The cast gives null both when no descendant has this name and when one has it but is not
        // an image, so the assertion below covers both cases.
        const auto* icon = dynamic_cast<const Image*>(row->FindDescendant("_rewardExpsIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetSprite(), medal);
    }

    // With every reached level claimed the list rests at its start.
    Shared::BattlePassStatusData& status = Lobby->MutablePlayerData().BattlePassStatuses.At(pass.TargetBattlePass);
    status.AcquiredRewards.Set(Shared::BattlePassRewardType::Free, {1, 2, 3, 4});
    popup->DisplayRewards();
    EXPECT_FALSE(popup->_acquireAllButton->Interactable());
    EXPECT_EQ(popup->_rewardsDisplayersScrollView->Offset(), 0);
}

TEST_F(MissionCenterTest, ABattlePassTabShowsItsBackgroundAndDarkensItsOwnButton) {
    Shared::UserGameData data = Today(10);
    data.BattlePassStatuses.Set(Shared::BattlePassId::ZodovevoFestival,
                                Shared::BattlePassStatusData::CreateNew(Shared::BattlePassId::ZodovevoFestival));
    BattlePassPopup* popup = OpenFestivalPass(data);
    ASSERT_TRUE(popup);
    // Sprites are compared by pointer, which relies on the pool handing out the same object
    // whenever the same path is loaded.
    const auto sprite = [](const char* path) { return ResourcePool::Instance().LoadResource<Sprite>(path); };
    // Checks both buttons at once, as the tabs exclude each other. The shown tab's button has the
    // disabled look and takes no clicks, the other one is ready to be pressed, and the background
    // belongs to the shown side.
    const auto expectTabs = [&](const VexelButton& shown, const VexelButton& other, const char* background) {
        EXPECT_EQ(popup->_battlePassBackground->GetSprite(), sprite(background));
        EXPECT_EQ(shown.GetSprite(), sprite(BattlePassPopup::NOT_INTERACTABLE_BUTTON_PATH));
        EXPECT_EQ(shown.GetColor(), BattlePassPopup::NOT_INTERACTABLE_BUTTON_COLOR);
        EXPECT_FALSE(shown.Interactable());
        EXPECT_EQ(other.GetSprite(), sprite(BattlePassPopup::INTERACTABLE_BUTTON_PATH));
        EXPECT_EQ(other.GetColor(), BattlePassPopup::INTERACTABLE_BUTTON_COLOR);
        EXPECT_TRUE(other.Interactable());
    };
    expectTabs(*popup->_rewardsButton, *popup->_missionsButton, BattlePassPopup::BACKGROUND_LEFT_PATH);
    // The tabs are switched through the buttons' click events, so the wiring of the buttons is
    // tested along with the display. Going there and back shows that the first tab's look is
    // restored in full and not just set once at the start.
    popup->_missionsButton->onClick().Invoke();
    expectTabs(*popup->_missionsButton, *popup->_rewardsButton, BattlePassPopup::BACKGROUND_RIGHT_PATH);
    popup->_rewardsButton->onClick().Invoke();
    expectTabs(*popup->_rewardsButton, *popup->_missionsButton, BattlePassPopup::BACKGROUND_LEFT_PATH);
}

TEST_F(MissionCenterTest, TheMissionCentresTabsShowTheirBackgroundAndDarkenTheShownTab) {
    Shared::UserGameData data = Today(10);
    MissionCenterPopup& popup = Open(data);
    const auto sprite = [](const char* path) { return ResourcePool::Instance().LoadResource<Sprite>(path); };
    // The daily tab is shown first and goes with the left background. After the click the two
    // buttons must have traded sprite and colour, and the daily one must accept clicks again.
    EXPECT_EQ(popup._missionCenterBackground->GetSprite(), sprite(MissionCenterPopup::BACKGROUND_LEFT_PATH));
    EXPECT_EQ(popup._dailyMissionsButton->GetColor(), MissionCenterPopup::NOT_INTERACTABLE_BUTTON_COLOR);
    popup._weeklyMissionsButton->onClick().Invoke();
    EXPECT_EQ(popup._missionCenterBackground->GetSprite(), sprite(MissionCenterPopup::BACKGROUND_RIGHT_PATH));
    EXPECT_EQ(popup._weeklyMissionsButton->GetSprite(), sprite(MissionCenterPopup::NOT_INTERACTABLE_BUTTON_PATH));
    EXPECT_EQ(popup._weeklyMissionsButton->GetColor(), MissionCenterPopup::NOT_INTERACTABLE_BUTTON_COLOR);
    EXPECT_EQ(popup._dailyMissionsButton->GetSprite(), sprite(MissionCenterPopup::INTERACTABLE_BUTTON_PATH));
    EXPECT_EQ(popup._dailyMissionsButton->GetColor(), MissionCenterPopup::INTERACTABLE_BUTTON_COLOR);
    EXPECT_TRUE(popup._dailyMissionsButton->Interactable());
}

TEST_F(MissionCenterTest, ARewardRowsCardsReplaceTheCardsItHeld) {
    Shared::UserGameData data = Today(10);
    OpenLobby(data);
    const auto& passes = Shared::StaticDataRepository::Instance().BattlePasses();
    const auto group = Shared::BattlePassRewardGroup::ZodovevoFestival;
    // Level 1 gives one bundle a column and level 5 two premium ones, so that a shorter list must leave no card behind.
    const auto one = passes.FindBattlePassRewards(group, 1, Shared::BattlePassRewardType::Free);
    const auto two = passes.FindBattlePassRewards(group, 5, Shared::BattlePassRewardType::Premium);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    Widget& row = Lobby->AddChild<Widget>("_row");
    // The vector and the row's children have to stay in step: each call replaces the contents of
    // both. A card left only in the vector would point at a widget that the row no longer holds.
    std::vector<RewardItemCard*> cards;
    // The longer list goes in first. Going from two cards to one and then to none shows whether
    // old cards are removed, which a growing list would not reveal.
    BattlePassRewardsDisplayer::AddRewardItemCards(two, row, cards);
    EXPECT_EQ(cards.size(), 2u);
    EXPECT_EQ(row.ChildCount(), 2);
    BattlePassRewardsDisplayer::AddRewardItemCards(one, row, cards);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(row.ChildCount(), 1);
    // The same count could still hide a leftover card, so the row's one child must also be the
    // very card that the vector names.
    EXPECT_EQ(&row.Child(0), cards[0]);
    BattlePassRewardsDisplayer::AddRewardItemCards({}, row, cards);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(row.ChildCount(), 0);
}

TEST_F(MissionCenterTest, ABattlePassCountsDownItsCurrentSeasonAndStopsSellingInItsLastTwoHours) {
    // The festival pass comes back every four weeks; this season runs from 2026-12-31 to 2027-01-27 23:59:59.
    Base::ManualClock clock(DateTime::Parse("2027-01-27T20:00:00Z"));
    // The swap comes before the record and the lobby, so that the update stamps, the season and
    // the popup's countdown all follow the same clock.
    const ClockSwap swap(clock);
    Shared::UserGameData data = Today(10);
    data.BattlePassStatuses.Set(Shared::BattlePassId::ZodovevoFestival,
                                Shared::BattlePassStatusData::CreateNew(Shared::BattlePassId::ZodovevoFestival));
    BattlePassPopup* popup = OpenFestivalPass(data);
    ASSERT_TRUE(popup);
    // From 20:00:00 to 23:59:59 is 3 hours, 59 minutes and 59 seconds. The text drops the seconds,
    // so it reads 3 hours 59 minutes and not 4 hours.
    EXPECT_EQ(popup->_leftTimeText->Text(), Localize("UI_LEFT_TIME_HOURS_MINUTES", 3, 59));
    EXPECT_EQ(popup->_buyText->Text(), Localize("UI_BATTLE_PASS_BUY_NOW"));
    EXPECT_EQ(popup->_freeRewardsText->Text(), Localize("UI_BATTLE_PASS_FREE_REWARDS"));
    EXPECT_EQ(popup->_premiumRewardsText->Text(), Localize("UI_BATTLE_PASS_PREMIUM_REWARDS"));
    const std::string price = popup->_priceText->Text();

    clock.Set(DateTime::Parse("2027-01-27T22:30:00Z"));
    // The button is switched on by hand first, so that finding it off after the frame proves that
    // the popup turned it off. It might otherwise have been off from the start. At 22:30 there are
    // 1 hour 29 minutes left, which is inside the last two hours.
    popup->_buyButton->SetInteractable(true);
    Step();
    EXPECT_EQ(popup->_leftTimeText->Text(), Localize("UI_LEFT_TIME_HOURS_MINUTES", 1, 29));
    EXPECT_EQ(popup->_buyText->Text(), Localize("UI_BATTLE_PASS_SALE_ENDED"));
    EXPECT_EQ(popup->_priceText->Text(), price);
    EXPECT_FALSE(popup->_buyButton->Interactable());

    // The next season counts down its own four weeks.
    clock.Set(DateTime::Parse("2027-01-28T00:00:00Z"));
    Step();
    // A season of 28 days that ends one second before midnight leaves 27 days, 23 hours, 59
    // minutes and 59 seconds at its start. With more than a day to go, the text changes from hours
    // and minutes to days and hours.
    EXPECT_EQ(popup->_leftTimeText->Text(), Localize("UI_LEFT_TIME_DAYS_HOURS", 27, 23));
}

// A claim of a season that has ended is refused by the server, which has begun the next season afresh: the open popup
// moves on to that season, and between two seasons, when neither runs, it closes.
TEST_F(MissionCenterTest, APassOpenWhenItsSeasonEndsShowsTheNextSeasonOrClosesBetweenThem) {
    using Shared::BattlePassId;
    const auto claimable = [](const BattlePassPopup& popup) {
        std::vector<int> levels;
        for (const BattlePassRewardsDisplayer* row : popup.RewardsDisplayers())
            if (row->CanAcquire())
                levels.push_back(row->RewardLevel());
        return levels;
    };
    // Takes the record by value and returns the changed copy. The pass is tied explicitly to the
    // season that began on 2026-12-31, at level 4 with free levels 1 and 2 claimed, so anything
    // carried over into the next season is easy to spot.
    const auto lastSeasons = [](Shared::UserGameData data) {
        Shared::BattlePassStatusData pass = Shared::BattlePassStatusData::CreateNew(
            BattlePassId::ZodovevoFestival, DateTime::Parse("2026-12-31T00:00:00Z"));
        pass.BattlePassLevel = 4;
        pass.AcquiredRewards.Set(Shared::BattlePassRewardType::Free, {1, 2});
        data.BattlePassStatuses.Set(pass.TargetBattlePass, pass);
        return data;
    };
    Base::ManualClock clock(DateTime::Parse("2027-01-27T23:00:00Z"));
    const ClockSwap swap(clock);
    Shared::UserGameData data = lastSeasons(Today(10));
    BattlePassPopup* popup = OpenFestivalPass(data);
    ASSERT_TRUE(popup);
    EXPECT_EQ(claimable(*popup), (std::vector<int>{3, 4}));
    popup->_buyButton->SetInteractable(true);  // as once the store has named its price
    Step();
    EXPECT_EQ(popup->_buyText->Text(), Localize("UI_BATTLE_PASS_SALE_ENDED"));

    clock.Set(DateTime::Parse("2027-01-28T00:00:00Z"));
    Step();
    // Comparing with the old pointer shows that the same popup moved on to the new season, and
    // that it was not closed and replaced by another.
    ASSERT_EQ(Lobby->FindPopupOfKind({.TemplatePath = BattlePassPopup::TEMPLATE_PATH}), popup) << "still open";
    EXPECT_EQ(UIProbe::TextOf(*popup->_battlePassLevelText), "1");
    // Level 1 was claimed in the old season, so it can be claimable now only if the old claims
    // were dropped along with the old level. Keeping the claims would give an empty list, and
    // keeping the level as well would give 3 and 4.
    EXPECT_EQ(claimable(*popup), std::vector<int>{1}) << "the new season's first level";
    EXPECT_EQ(popup->_buyText->Text(), Localize("UI_BATTLE_PASS_BUY_NOW"));
    const Shared::BattlePassStatusData& renewed =
        Lobby->MutablePlayerData().BattlePassStatuses.At(BattlePassId::ZodovevoFestival);
    EXPECT_EQ(renewed.SeasonBeginAt, DateTime::Parse("2027-01-28T00:00:00Z"));
    EXPECT_EQ(renewed.BattlePassLevel, 1);

    // The last second of a season, after which the next begins.
    DestroyLobby();
    clock.Set(DateTime::Parse("2027-01-27T23:59:00Z"));
    Shared::UserGameData again = lastSeasons(Today(10));
    popup = OpenFestivalPass(again);
    ASSERT_TRUE(popup);
    // The season ends at 23:59:59 and the next begins at 00:00:00. Half a second after the end
    // neither is running, so the popup has no season to show and must close.
    clock.Set(DateTime::Parse("2027-01-27T23:59:59Z") + TimeSpan(TimeSpan::TicksPerSecond / 2));
    StepSeconds(0.5f);
    EXPECT_FALSE(Lobby->FindPopupOfKind({.TemplatePath = BattlePassPopup::TEMPLATE_PATH}));
}

// The festival pass runs to 2030 with ten levels; the lunar pass, of the same missions, opens in 2031.
TEST_F(MissionCenterTest, APassButtonLightsForReachedLevelsAndMissionsWithinItsPeriod) {
    using Shared::BattlePassId;
    using Shared::BattlePassRewardType;
    // Builds one pass record from its level, the levels claimed on the free and premium tracks,
    // and whether premium was bought. The sets are taken by value so that they can be moved into
    // the record.
    auto status = [](BattlePassId id, int level, std::set<int> free, std::set<int> premium, bool bought) {
        Shared::BattlePassStatusData pass = Shared::BattlePassStatusData::CreateNew(id);
        pass.BattlePassLevel = level;
        pass.AcquiredRewards.Set(BattlePassRewardType::Free, std::move(free));
        pass.AcquiredRewards.Set(BattlePassRewardType::Premium, std::move(premium));
        pass.HasPurchasedPremiumBattlePass = bought;
        return pass;
    };
    const std::set<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // In the first four cases the button lights exactly when its rewards or its missions do. An
    // unclaimed premium level counts only once premium is bought, as the first two cases show. In
    // the last case level 2 has rewards waiting and the rewards tab lights, but the button stays
    // dark because the pass is outside its period.
    const struct {
        const char* Case;
        Shared::BattlePassStatusData Status;
        std::int64_t Attends;
        RedDotStatus Button, Rewards, Missions;
    } cases[] = {
        {"free levels claimed, no premium", status(BattlePassId::ZodovevoFestival, 5, {1, 2, 3, 4, 5}, {}, false), 0,
         RedDotStatus::None, RedDotStatus::None, RedDotStatus::None},
        {"premium level 3 unclaimed", status(BattlePassId::ZodovevoFestival, 5, {1, 2, 3, 4, 5}, {1, 2, 4, 5}, true), 0,
         RedDotStatus::Updated, RedDotStatus::Updated, RedDotStatus::None},
        {"a mission reached", status(BattlePassId::ZodovevoFestival, 5, {1, 2, 3, 4, 5}, {}, false), 2,
         RedDotStatus::Updated, RedDotStatus::None, RedDotStatus::Updated},
        {"both tracks claimed to the top", status(BattlePassId::ZodovevoFestival, 10, all, all, true), 2,
         RedDotStatus::None, RedDotStatus::None, RedDotStatus::Updated},
        {"out of its period", status(BattlePassId::LunarNewYearFestival, 2, {}, {}, false), 0, RedDotStatus::None,
         RedDotStatus::Updated, RedDotStatus::None},
    };
    for (const auto& c : cases) {
        Shared::UserGameData data = Today(10);
        data.BattlePassStatuses.Set(c.Status.TargetBattlePass, c.Status);
        OpenLobby(data);
        Shared::UserGameData& player = Lobby->MutablePlayerData();
        // The lobby drops the record of a pass out of its period; the popup's tab may still be handed one.
        player.BattlePassStatuses.Set(c.Status.TargetBattlePass, c.Status);
        // The achievements are brought up to date before the attendance is set. In the other
        // order, the clearing of old records could wipe the count that the case depends on.
        player.Achievement.CheckAndClearAchievements(UIServices::Current().UtcNow());
        if (c.Attends > 0)
            player.Achievement.BattlePassAchievements.At(BattlePassId::ZodovevoFestival)
                .Set(AchievementId::Attend, c.Attends);
        auto& button = Lobby->AddChild<BattlePassButtonRedDotSensor>("_button");
        auto& rewards = Lobby->AddChild<BattlePassRewardsRedDotSensor>("_rewards");
        auto& missions = Lobby->AddChild<BattlePassMissionsRedDotSensor>("_missions");
        // The three sensors read the same player record and pass, and Check is called directly.
        // The results therefore do not depend on frames or on where the badges are shown.
        button.Initialize(player, c.Status.TargetBattlePass);
        rewards.Initialize(player, c.Status.TargetBattlePass);
        missions.Initialize(player, c.Status.TargetBattlePass);
        EXPECT_EQ(button.Check(), c.Button) << c.Case;
        EXPECT_EQ(rewards.Check(), c.Rewards) << c.Case;
        EXPECT_EQ(missions.Check(), c.Missions) << c.Case;
    }
}

// The account read again from the server, after a purchase, has no record of a pass the player has not touched this
// season, nor of its missions and achievements. Both halves of the badge read that as a new pass, nothing claimed and
// nothing completed: its first level's free reward waits, and so does a mission once reached, as the server grants
// them. The badge once lit for neither, and the button then opened nothing.
TEST_F(MissionCenterTest, APassWithoutItsRecordsReadsAsANewPassWithItsFirstLevelToClaim) {
    using Shared::BattlePassId;
    Shared::UserGameData data = Today(10);
    data.AccountLevel = 10;
    OpenLobby(data);
    // Opens the waiting unlock popups one after another until the call reports that none is left,
    // so that no unlock is still pending when the pass is tested.
    while (Lobby->CheckAndOpenContentUnlockPopup()) {
    }
    Shared::UserGameData& player = Lobby->MutablePlayerData();
    // Level, completed missions and achievements are kept in three separate maps, and all three
    // entries are removed. Leaving one behind would test a partly known pass and not one without
    // records.
    player.BattlePassStatuses.Remove(BattlePassId::ZodovevoFestival);
    player.MissionStatusData.CompletedBattlePassMissions.Remove(BattlePassId::ZodovevoFestival);
    player.Achievement.BattlePassAchievements.Remove(BattlePassId::ZodovevoFestival);
    auto& button = Lobby->AddChild<BattlePassButtonRedDotSensor>("_button");
    auto& rewards = Lobby->AddChild<BattlePassRewardsRedDotSensor>("_rewards");
    auto& missions = Lobby->AddChild<BattlePassMissionsRedDotSensor>("_missions");
    button.Initialize(player, BattlePassId::ZodovevoFestival);
    rewards.Initialize(player, BattlePassId::ZodovevoFestival);
    missions.Initialize(player, BattlePassId::ZodovevoFestival);
    EXPECT_EQ(button.Check(), RedDotStatus::Updated);
    EXPECT_EQ(rewards.Check(), RedDotStatus::Updated);
    EXPECT_EQ(missions.Check(), RedDotStatus::None);

    // The entry was removed above, so it is created on demand here. The sensor was initialised
    // before the entry existed and must still find it at its next Check, which means it has to
    // look the record up each time.
    player.Achievement.BattlePassAchievements.GetOrAdd(BattlePassId::ZodovevoFestival).Set(AchievementId::Attend, 2);
    EXPECT_EQ(missions.Check(), RedDotStatus::Updated);

    // Removed again right before the opening, so that the popup starts without a record whatever
    // the checks in between have done. The opening must then create one at level 1, which the
    // lookup below confirms.
    player.BattlePassStatuses.Remove(BattlePassId::ZodovevoFestival);
    BattlePassPopup* popup = AddBattlePassPopup(*Lobby, BattlePassId::ZodovevoFestival);
    ASSERT_NE(popup, nullptr);
    const Shared::BattlePassStatusData* opened = player.BattlePassStatuses.Find(BattlePassId::ZodovevoFestival);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->BattlePassLevel, 1);
}

// An account at level 5 with one chapter cleared has not unlocked the pass. The button must still
// exist in the page but be inactive, and the direct way in must return null, so hiding the button
// is not the only barrier.
TEST_F(MissionCenterTest, LockedPassesHideTheirButtonsAndOpenNothing) {
    Shared::UserGameData data = Today(1);
    data.AccountLevel = 5;
    OpenLobby(data);
    const auto* button = dynamic_cast<const Widget*>(Lobby->MainPage().FindDescendant("_battlePassButton"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(AddBattlePassPopup(*Lobby, Shared::BattlePassId::ZodovevoFestival), nullptr);
}

TEST_F(MissionCenterTest, APassButtonShowsItsPassAndOpensItsPopupOnlyWhileThePassRuns) {
    // The new year's pass runs once, until 2025-12-31 23:59:59, before the festival pass's first season.
    Base::ManualClock clock(DateTime::Parse("2025-12-31T20:00:00Z"));
    const ClockSwap swap(clock);
    Shared::UserGameData data = Today(10);
    data.AccountLevel = 10;
    OpenLobby(data);
    while (Lobby->CheckAndOpenContentUnlockPopup()) {
    }
    // Settles that the content is unlocked before the button is examined. The refusal at the end
    // of the test can then be put down to the date and not to a lock.
    ASSERT_TRUE(Lobby->Locker().IsUnlocked(Shared::ContentType::BattlePass));
    auto* node = dynamic_cast<VexelButton*>(Lobby->MainPage().FindDescendant("_battlePassButton"));
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->IsActive());
    BattlePassButton& button = node->GetComponent<BattlePassButton>();
    const Shared::BattlePassStaticData& pass = *Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(
        Shared::BattlePassId::LunarNewYearFestival);
    EXPECT_EQ(button.IconImage().GetSprite(), ResourcePool::Instance().LoadResource<Sprite>(pass.IconImagePath));
    // Two missing sprites would satisfy the comparison above, so the icon must also be a real one.
    EXPECT_NE(button.IconImage().GetSprite(), nullptr);
    EXPECT_EQ(button.BattlePassText().Text(), pass.Name);

    static constexpr LobbyPopupKind Kind{.TemplatePath = BattlePassPopup::TEMPLATE_PATH};
    // The popup is opened by a click on the button, and not by a direct call, so this covers the
    // path a player takes. The frames after opening and closing let each change take effect before
    // the lobby is asked about the popup.
    button.Button().onClick().Invoke();
    Step();
    EXPECT_TRUE(Lobby->OpenPopupOfKind<BattlePassPopup>(Kind));
    CloseBattlePassPopup(*Lobby, true);
    Step();
    EXPECT_FALSE(Lobby->OpenPopupOfKind<BattlePassPopup>(Kind));

    // A button still on screen after the pass's end opens nothing.
    clock.Set(DateTime::Parse("2026-01-01T00:00:00Z"));
    // The click comes right after the clock is moved, with no frame between, so the button has had
    // no update in which to hide itself. The check of the pass's period must therefore happen when
    // the button is clicked.
    button.Button().onClick().Invoke();
    Step();
    EXPECT_FALSE(Lobby->OpenPopupOfKind<BattlePassPopup>(Kind));
}

// A go-now to a popup of the main page closes the mission centre and opens that popup through its button.
TEST_F(MissionCenterTest, GoNowToAMainPagePopupClosesTheCentreAndOpensThePopup) {
    // The survival reward entry belongs to another feature, which the fixture's constructor does
    // not register. It has to be added before the lobby is opened in the loop.
    RegisterSurvivalRewardEntry(Features, Resources);
    const struct {
        Shared::MetaGameContent Content;
        LobbyPopupKind Opens;
    } cases[] = {
        {Shared::MetaGameContent::ConquestRewardPoup, SurvivalRewardPopup::Kind},
        {Shared::MetaGameContent::HarvestPopup, HarvestPopup::Kind},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.Content));
        Shared::UserGameData data = Today(20);
        data.AccountLevel = 40;
        Open(data);
        // Account level 40 and chapter 20 can leave several unlocks waiting. They are worked off
        // first, as their popups could otherwise get in the way of the one that the go-now should
        // open.
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
        GoNowForContent(*Lobby, MissionCenterPopup::TEMPLATE_PATH, row.Content,
                        Shared::AchievementId::ClearMainChapter);
        // Closing the centre and opening the target take place over several frames, so half a
        // second is run before both results are checked.
        StepSeconds(0.5f);
        EXPECT_FALSE(Lobby->FindPopupOfKind(MissionCenterPopup::Kind));
        EXPECT_TRUE(Lobby->FindPopupOfKind(row.Opens));
        // Each case builds its own lobby. Taking this one down keeps the popup opened here from
        // being found in the next case.
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel
