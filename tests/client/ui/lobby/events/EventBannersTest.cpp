/*
 * Checks the banner slot on the lobby's main page in two ways. The rotation tests open a lobby for
 * a player with a chosen chapter progress, fetch the real banner group from the page, move it with
 * StepSeconds or its buttons, and read its index, active flags and X positions. The rule tests
 * open no lobby: they pass a player, a data record and a moment straight to static functions and
 * compare the answer. Chapter progress is the main switch here, as a player with 0 cleared is
 * offered no banner and one with 4 cleared is offered at least three.
 */
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/banners/EventBannerGroup.h"
#include "client/ui/lobby/events/banners/SpaceDefenceBanner.h"
#include "client/ui/lobby/events/roulette/EventRouletteBanner.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"

namespace Vexel {
namespace {

class EventBannersTest : public LobbyFixture {
protected:
    // Members are built before this body runs, so Clock already holds its date when its address is
    // handed to the services.
    EventBannersTest() {
        Services.Clock = &Clock;
        RegisterEventsFeature(Features, Resources);
    }

    // A missing node, or one of another type, makes dynamic_cast return null, and the throw turns
    // that into a readable failure. The reference points into the lobby just opened, so a test
    // that opens another one has to fetch the group again.
    EventBannerGroup& OpenGroup(int clearedHighestChapter) {
        OpenLobby(Player(clearedHighestChapter));
        auto* group = dynamic_cast<EventBannerGroup*>(Lobby->FindDescendant("_eventBannerGroup"));
        if (!group)
            throw std::runtime_error("the main page has no banner group");
        return *group;
    }

    // Needs a banner on show. With none the index is -1, which the cast turns into the largest
    // size_t, and at() then throws std::out_of_range.
    static std::string Shown(const EventBannerGroup& group) {
        return group.BannersToShow().at(static_cast<std::size_t>(group.CurrentBannerIndex()))->Name();
    }

    // Days into the sample events, which run for years.
    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
};

TEST_F(EventBannersTest, AnEmptySlotHasNoPreviousButtonAndNeverTurns) {
    EventBannerGroup& group = OpenGroup(0);
    EXPECT_FALSE(group.Initialize());
    EXPECT_EQ(group.CurrentBannerIndex(), -1);
    EXPECT_FALSE(group._previousButtonBackground->IsActive());
    for (const EventBanner* banner : group.Banners())
        EXPECT_FALSE(banner->IsActive()) << banner->Name();
    // Six seconds is longer than one five-second turn, so a timer left running would have moved
    // the index by now.
    StepSeconds(6);
    EXPECT_EQ(group.CurrentBannerIndex(), -1);
}

// The slot's frame stands on the page only while a banner is on offer.
TEST_F(EventBannersTest, TheSlotsFrameShowsOnlyWithABannerOnOffer) {
    for (const int cleared : {0, 4}) {
        const EventBannerGroup& group = OpenGroup(cleared);
        const auto* frame = dynamic_cast<const Widget*>(Lobby->FindDescendant("_eventBannerView"));
        ASSERT_TRUE(frame);
        EXPECT_EQ(group.BannersToShow().empty(), cleared == 0);
        EXPECT_EQ(group.IsActive(), cleared == 4) << cleared;
        EXPECT_EQ(frame->IsActive(), cleared == 4) << cleared;
    }
}

TEST_F(EventBannersTest, TheBannersTakeTurnsEveryFiveSecondsAndPreviousStepsBackAndPutsOffTheNextTurn) {
    EventBannerGroup& group = OpenGroup(4);
    ASSERT_TRUE(group.Initialize());
    const auto& shown = group.BannersToShow();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0]->Name(), "EventRouletteBanner");
    EXPECT_TRUE(group._previousButtonBackground->IsActive());
    EXPECT_FLOAT_EQ(shown[0]->AnchoredPosition().X, 0);
    // Waiting banners are parked at X -600 and inactive; the one on show stands at 0.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(shown[i]->AnchoredPosition().X, -600) << shown[i]->Name();
        EXPECT_FALSE(shown[i]->IsActive()) << shown[i]->Name() << " waits out of sight";
    }

    // 4.9 s stops just short of the turn, and 0.2 s more makes 5.1 s and crosses it exactly once.
    StepSeconds(4.9f);
    EXPECT_EQ(group.CurrentBannerIndex(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(group.CurrentBannerIndex(), 1);
    // Leaves the slide time to finish. About 6.4 s have passed, still well before a second turn at
    // 10 s.
    StepSeconds(1.3f);
    EXPECT_FALSE(shown[0]->IsActive()) << "the old banner goes once it has slid out";
    EXPECT_NEAR(shown[1]->AnchoredPosition().X, 0, 0.5f);

    group._previousButton->onClick().Invoke();
    EXPECT_EQ(group.CurrentBannerIndex(), 0);
    // The old rhythm would turn about 3.6 s after the tap. Standing still for 4.8 s shows that the
    // tap restarted the five seconds.
    StepSeconds(4.8f);
    EXPECT_EQ(group.CurrentBannerIndex(), 0) << "the next turn counts from the tap";
    group._previousButton->onClick().Invoke();
    EXPECT_EQ(Shown(group), shown.back()->Name()) << "back from the first is the last";
    group.ShowNextBanner();
    EXPECT_EQ(group.CurrentBannerIndex(), 0);

    // Quick steps cut the slides short, and none of them leaves its banner half way.
    group.ShowPreviousBanner();
    Step();
    group.ShowPreviousBanner();
    Step();
    group.ShowPreviousBanner();
    // Long enough for the last slide to end, too short for the timer to turn the banner itself.
    StepSeconds(1.5f);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->IsActive(), static_cast<int>(i) == group.CurrentBannerIndex()) << shown[i]->Name();
}

TEST_F(EventBannersTest, SpaceDefenceIsOfferedOnlyOnceItIsOpenFuelledAndTheOstrel2EventIsOver) {
    const auto* schedule = Shared::StaticDataRepository::Instance().DiceBoardGames().FindSchedule("Ostrel2A");
    ASSERT_NE(schedule, nullptr);
    const auto* lock = Shared::StaticDataRepository::Instance().ContentLocks().Get(Shared::ContentType::SpaceDefence);
    ASSERT_NE(lock, nullptr);
    // The chapter is read from the content lock, so the test still holds when the data moves the
    // opening.
    const int opensAt = lock->OpenConditionValue;
    const DateTime after = schedule->EndAt.AddDays(1);
    Shared::UserGameData data = Player(opensAt);
    data.RocketFuelData.RocketFuels = 1;
    EXPECT_TRUE(SpaceDefenceBanner::IsShown(&data, after));
    EXPECT_FALSE(SpaceDefenceBanner::IsShown(&data, schedule->EndAt.AddDays(-1))) << "while Ostrel2 runs";
    EXPECT_FALSE(SpaceDefenceBanner::IsShown(nullptr, after));
    // From here one condition is spoilt at a time and restored before the next, so each refusal
    // has a single cause.
    data.ClearedHighestChapter = opensAt - 1;
    EXPECT_FALSE(SpaceDefenceBanner::IsShown(&data, after)) << "before space defence opens";
    data.ClearedHighestChapter = opensAt;
    data.RocketFuelData.RocketFuels = 0;
    EXPECT_FALSE(SpaceDefenceBanner::IsShown(&data, after)) << "without fuel";
}

TEST_F(EventBannersTest, TheRouletteCountsDownInDaysAndHoursThenInClockTime) {
    Shared::EventRouletteStaticData roulette{.EndAt = DateTime(2026, 2, 10, 0, 0, 0)};
    const struct {
        TimeSpan Left;
        std::string Text;
    } cases[] = {
        {TimeSpan::FromHours(30), "1d 6h"},
        {TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9), "05:07:09"},
        {TimeSpan::FromSeconds(-3), "00:00:00"},
    };
    // The moment passed in is the end minus the time left. Thirty hours give a day and six hours,
    // anything under a day turns to clock time, and three seconds past the end stays at zero.
    for (const auto& c : cases)
        EXPECT_EQ(EventRouletteBanner::RemainingTimeText(&roulette, roulette.EndAt - c.Left), c.Text) << c.Text;
    EXPECT_EQ(EventRouletteBanner::RemainingTimeText(nullptr, roulette.EndAt), "00:00:00");

    // A run of years in seasons of two weeks counts down the season that runs now.
    const Shared::EventRouletteStaticData seasons{
        .StartAt = DateTime(2026, 1, 1, 0, 0, 0), .EndAt = DateTime(2035, 12, 31, 23, 59, 59), .RepeatDays = 14};
    // The first season ends one second before January 15, which leaves 11 days 23:59:59 and prints
    // without the minutes. On January 16 at noon the second season, ending one second before
    // January 29, has 12 days 11:59:59 left.
    EXPECT_EQ(EventRouletteBanner::RemainingTimeText(&seasons, DateTime(2026, 1, 3, 0, 0, 0)), "11d 23h");
    EXPECT_EQ(EventRouletteBanner::RemainingTimeText(&seasons, DateTime(2026, 1, 16, 12, 0, 0)), "12d 11h");
}

}  // namespace
}  // namespace Vexel
