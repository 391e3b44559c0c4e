/*
 * Plays the events of the game against a server in a GameWorld and checks both the replies and the
 * resulting account. A test signs in a guest, sends requests with Call, compares the result code,
 * then reads what the client holds in UserGameData. Time moves when a test moves world.Clock, or
 * when a TEST_ request brings its own time, so days and sales pass without waiting. States that
 * are slow to reach by play, such as a pile of tickets, are written with EditStoredData before the
 * next call. Comparing CachedData with StoredData at the end catches a change that reached one
 * copy of the account and not the other.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/EventOperations.h"
#include "shared/protocols/StoreOperations.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Server {
namespace {

// Scans the client's statuses for the Basic book and throws if there is none, so a missing book
// fails the test with a message. The result is a reference into the client's own data, which is
// why the tests look it up again after each call instead of keeping it.
const AttendanceStatus& Basic(const GameWorld& world) {
    for (const AttendanceStatus& status : world.Client->UserGameData()->AttendanceStatuses)
        if (status.Id == AttendanceEventId::Basic)
            return status;
    throw std::logic_error("no basic attendance");
}

// Every book in progress counts the day, but the player checks in once: a new account's weekly "Check in" read 5 of 5
// on its first day, one for each book.
TEST(Events, CheckingInCountsOnceADayHoweverManyBooksCountTheDay) {
    GameWorld world;
    world.StartGuest();
    // The period is a pointer to a member of Achievement, so one lambda reads the daily, weekly
    // and lifetime counts.
    const auto checkedIn = [&](auto period) {
        return AchievementExtension::GetAchievedAmountOrDefaultValue(world.Client->UserGameData()->Achievement.*period,
                                                                     AchievementId::Attend);
    };
    world.Call(CheckAttendanceStatusesRequest{});
    // With a single book the counts below would be 1 even if each book counted separately, so the
    // test needs at least two in progress.
    ASSERT_GT(world.Client->UserGameData()->AttendanceStatuses.size(), 1u);
    // A second check-in on the same day must leave both counts at 1.
    world.Call(CheckAttendanceStatusesRequest{});
    EXPECT_EQ(checkedIn(&Achievement::DailyAchievements), 1);
    EXPECT_EQ(checkedIn(&Achievement::WeeklyAchievements), 1);
    // The weekly count reaches 2 because this day and the one before fall in the same week; a
    // starting clock on the last day of a week would break that expectation.
    world.Clock.Advance(TimeSpan::FromDays(1));
    world.Call(CheckAttendanceStatusesRequest{});
    EXPECT_EQ(checkedIn(&Achievement::WeeklyAchievements), 2);
    EXPECT_EQ(checkedIn(&Achievement::LifetimeAchievements), 2);
}

TEST(Events, AttendanceCountsOneDayADayAndPaysDaysInOrder) {
    GameWorld world;
    world.StartGuest();
    world.Call(CheckAttendanceStatusesRequest{});
    world.Call(CheckAttendanceStatusesRequest{});
    EXPECT_EQ(Basic(world).AttendedDays, 1);
    // Builds the claim for one numbered day of the Basic book.
    const auto day = [](int number) {
        GetAttendanceRewardRequest request;
        request.EventId = AttendanceEventId::Basic;
        request.TargetDayNumber = number;
        return request;
    };
    EXPECT_EQ(Basic(world).AttendancePoint, 0) << "attending alone adds no points";
    // One day is attended so far, so day 2 is not yet earned although day 1 is still unclaimed.
    EXPECT_EQ(world.Call(day(2)).ResultCode, GetAttendanceRewardResultCode::NoRightToReceiveReward);
    const GetAttendanceRewardResponse first = world.Call(day(1));
    EXPECT_EQ(first.ResultCode, GetAttendanceRewardResultCode::Success);
    // The first day's row holds 10 points among its cards.
    EXPECT_EQ(first.ResultAttendancePoints, 10);
    EXPECT_EQ(Basic(world).AttendancePoint, 10);
    // A day already paid is refused with the same code as a day not yet reached.
    EXPECT_EQ(world.Call(day(1)).ResultCode, GetAttendanceRewardResultCode::NoRightToReceiveReward);
    EXPECT_EQ(Basic(world).AttendancePoint, 10) << "a refused claim adds nothing";
    world.Clock.Advance(TimeSpan::FromDays(1));
    world.Call(CheckAttendanceStatusesRequest{});
    EXPECT_EQ(Basic(world).AttendedDays, 2);
    // The same claim that was refused above now succeeds, since AttendedDays is 2 and day 1 has
    // been taken.
    EXPECT_EQ(world.Call(day(2)).ResultCode, GetAttendanceRewardResultCode::Success);
    GetAttendancePointRewardRequest points;
    points.EventId = AttendanceEventId::Basic;
    // The 10 points of day 1 plus whatever day 2 paid do not yet open a point reward.
    EXPECT_EQ(world.Call(points).ResultCode, GetAttendancePointRewardResultCode::NoRewardAvailable);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Events, ASpinDrawsARowAndAClaimPaysEverythingReached) {
    GameWorld world;
    world.StartGuest();
    SpinEventRouletteRequest spin;
    spin.EventRouletteId = EventRouletteId::LunarNewYear2026;
    EXPECT_EQ(world.Call(spin).ResultCode, SpinEventRouletteResultCode::NotEnoughTickets);
    // A spin costs one ticket, so 40 tickets cover exactly the 40 turns below and must end at 0.
    world.EditStoredData(
        [](UserGameData& data) { data.EventRouletteStatusDatas.At(EventRouletteId::LunarNewYear2026).Tickets = 40; });
    const auto* rows = StaticDataRepository::Instance().EventRoulettes().FindEventRoulettePointsGroup(
        EventRouletteId::LunarNewYear2026);
    // The rows are dereferenced inside the loop, so a missing group has to stop the test here.
    ASSERT_NE(rows, nullptr);
    std::int64_t total = 0;
    for (int turn = 0; turn < 40; ++turn) {
        const auto spun = world.Call(spin);
        ASSERT_EQ(spun.ResultCode, SpinEventRouletteResultCode::Success);
        // The row is drawn by chance, so the test accepts the points of any row and adds up what
        // the replies report.
        EXPECT_TRUE(std::ranges::any_of(*rows, [&](const auto& row) { return row.Points == *spun.RewardPoints; }));
        total += *spun.RewardPoints;
    }
    const auto& status = world.Client->UserGameData()->EventRouletteStatusDatas.At(EventRouletteId::LunarNewYear2026);
    // The sum of the 40 replies must match the total the account kept, so no spin is lost or
    // counted twice.
    EXPECT_EQ(status.TotalPoints, total);
    EXPECT_EQ(status.Tickets, 0);

    ClaimEventRouletteRewardRequest claim;
    claim.EventRouletteId = EventRouletteId::LunarNewYear2026;
    const auto claimed = world.Call(claim);
    ASSERT_EQ(claimed.ResultCode, ClaimEventRouletteRewardResultCode::Success);
    // One claim pays all thresholds up to the total, so the last rewarded one is the highest not
    // above it. With thresholds of, say, 100, 200 and 300 and a total of 250, the loop ends at
    // 200.
    std::int64_t highestReached = 0;
    for (const auto& reward : *StaticDataRepository::Instance().EventRoulettes().FindEventRouletteRewardsGroup(
             EventRouletteId::LunarNewYear2026))
        if (reward.Points <= total)
            highestReached = std::max(highestReached, reward.Points);
    EXPECT_EQ(*claimed.ResultLastRewardedPoints, highestReached);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

#include "shared/protocols/ChapterOperations.h"

namespace Server {
namespace {

TEST(Events, TheUnlimitedStaminaEventStartsOnceOnTheDevicesClock) {
    GameWorld world;
    world.StartGuest();
    StartUnlimitedStaminaEventRequest start;
    // Twenty hours ahead of UTC is further than any real time zone. The clock is the same for this
    // call and the next, so the code returned here shows that the offset is checked before the day
    // of the event.
    start.ClientNow = LocalizedLogicTime::FromUtcTime(world.Clock.UtcNow().AddHours(20));
    EXPECT_EQ(world.Call(start).ResultCode, StartUnlimitedStaminaEventResultCode::InvalidClientTimeOffset);
    start.ClientNow = LocalizedLogicTime::FromUtcTime(world.Clock.UtcNow().AddHours(9));
    EXPECT_EQ(world.Call(start).ResultCode, StartUnlimitedStaminaEventResultCode::NoEventInProgress);  // a Monday
    world.Clock.Set(DateTime::Parse("2026-03-04T09:00:00Z"));                                          // a Wednesday
    // ClientNow has to be built again after the clock moves, because it is judged against the
    // server's time. Nine hours ahead makes it 18:00 on the same Wednesday for the device.
    start.ClientNow = LocalizedLogicTime::FromUtcTime(world.Clock.UtcNow().AddHours(9));
    const auto started = world.Call(start);
    ASSERT_EQ(started.ResultCode, StartUnlimitedStaminaEventResultCode::Success);
    // The start is kept as the server's UTC time, not as the device's local time.
    EXPECT_EQ(world.Client->UserGameData()->UnlimitedStaminaEventStatusData.StartAt, world.Clock.UtcNow());
    // The event is still in progress here, and a second start is refused rather than restarting
    // it.
    EXPECT_EQ(world.Call(start).ResultCode, StartUnlimitedStaminaEventResultCode::CanNotStart);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// While the event lasts a main chapter is entered without paying one chapter's stamina, as the start button shows it;
// once it is over the whole price is due again.
TEST(Events, TheUnlimitedStaminaEventWaivesOneChaptersStamina) {
    GameWorld world;
    world.StartGuest();
    world.Clock.Set(DateTime::Parse("2026-03-04T09:00:00Z"));  // a Wednesday, with a 30-minute event
    StartUnlimitedStaminaEventRequest start;
    start.ClientNow = LocalizedLogicTime::FromUtcTime(world.Clock.UtcNow().AddHours(9));
    ASSERT_EQ(world.Call(start).ResultCode, StartUnlimitedStaminaEventResultCode::Success);
    const int cost = StaticDataRepository::Instance().Chapters().FindChapter(1)->RequiredStamina;
    // A free chapter would hide the waiver, and cost - 1 below would be negative.
    ASSERT_GT(cost, 0);
    // Puts the account back to the same state before each entry, so that an earlier entry does not
    // affect the next, then returns the result code with the stamina left. StaminaLastUsedAt is
    // set to the current clock so that no elapsed time counts towards the stamina just planted.
    const auto enter = [&](int multiplier, int stamina) {
        world.EditStoredData([stamina, &world](UserGameData& data) {
            data.ClearedHighestChapter = 0;
            data.StagePlayStatus = StagePlayStatus::NotInStage;
            data.Stamina = stamina;
            data.StaminaLastUsedAt = world.Clock.UtcNow();
        });
        EnterChapterRequest request;
        request.ChapterNumber = 1;
        request.MainChapterRewardMultiplier = multiplier;
        request.EnterChapterOption = EnterChapterOption::Normal;
        const auto entered = world.Call(request);
        return std::pair{entered.ResultCode, world.Client->UserGameData()->Stamina};
    };
    // A multiplier of 1 costs one chapter, which the event waives in full, so entry works with no
    // stamina at all.
    EXPECT_EQ(enter(1, 0), std::pair(EnterChapterResultCode::Success, 0));
    // A multiplier of 2 costs two chapters and one is waived, so one is still due. If a chapter
    // cost 5, 4 would be refused and 5 would pass and leave 0.
    EXPECT_EQ(enter(2, cost - 1).first, EnterChapterResultCode::InsufficientStamina);
    EXPECT_EQ(enter(2, cost), std::pair(EnterChapterResultCode::Success, 0));
    // An hour later the 30-minute event is over, and a multiplier of 1 needs the full cost again.
    world.Clock.Set(world.Clock.UtcNow().AddHours(1));
    EXPECT_EQ(enter(1, cost - 1).first, EnterChapterResultCode::InsufficientStamina);
    EXPECT_EQ(enter(1, cost), std::pair(EnterChapterResultCode::Success, 0));
}

TEST(Events, TheDailyRouletteSpinsFreeThenForAnAdvertAndPaysOneOfItsRows) {
    GameWorld world;
    world.StartGuest();
    const RouletteStaticData& wheel = *StaticDataRepository::Instance().Roulettes().FindRoulette(RouletteId::Normal);
    // The value is the state expected after the spin: the free spin leaves the advert spin open,
    // and the advert spin completes the day.
    for (const RouletteState next : {RouletteState::NormalRouletteForWatchingAd, RouletteState::Completed}) {
        // This is a copy, because the client's data changes with the call and the old balances are
        // needed afterwards.
        const UserGameData before = *world.Client->UserGameData();
        const auto spun = world.Call(SpinNormalRouletteRequest{});
        ASSERT_EQ(spun.ResultCode, SpinNormalRouletteResultCode::Success);
        EXPECT_EQ(spun.DailyRouletteStatusData->RouletteState, next);
        // Gems, gold and boxes must all match the same row; matching them separately would let a
        // mix of two rows pass.
        EXPECT_TRUE(std::ranges::any_of(wheel.RouletteRewards, [&](const RouletteRewardStaticData& row) {
            return row.GetTotalGemAmount() == *spun.RewardGems && row.Golds == *spun.RewardGolds &&
                   row.SupplyBoxes == *spun.RewardSupplyBoxes;
        }));
        EXPECT_EQ(*spun.ResultGolds, before.Gold + *spun.RewardGolds);
        // Free and paid gems are added on both sides, so the check holds however the reward is
        // split between them.
        EXPECT_EQ(*spun.ResultFreeGems + *spun.ResultPaidGems, before.GetTotalGemAmount() + *spun.RewardGems);
        EXPECT_EQ(world.CachedData(), world.StoredData());
    }
    EXPECT_EQ(world.Call(SpinNormalRouletteRequest{}).ResultCode, SpinNormalRouletteResultCode::AlreadyCompleted);
    // This request carries its own time, so a new day opens for the wheel while world.Clock stays
    // where it was.
    TEST_SpinNormalRouletteRequest tomorrow;
    tomorrow.TestTime = world.Clock.UtcNow().AddDays(1);
    EXPECT_EQ(world.Call(tomorrow).ResultCode, SpinNormalRouletteResultCode::Success);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // Plants a special wheel whose sale is still open, which must block the normal spin even
    // though the clock has not been moved.
    world.EditStoredData([](UserGameData& data) {
        data.DailyRouletteStatusData.RouletteState = RouletteState::SpecialRouletteForPurchase;
        data.DailyRouletteStatusData.EndOfSpecialRouletteAt = DateTime::Parse("2027-01-01T00:00:00Z");
    });
    EXPECT_EQ(world.Call(SpinNormalRouletteRequest{}).ResultCode, SpinNormalRouletteResultCode::SpecialRouletteOnSale);
}

// The special wheel comes once the day's two spins are used, for a day, a week into the game and a week after its
// last sale; one bought spin pays a row of the special wheel and ends the day's spins.
TEST(Events, TheSpecialRouletteGoesOnSaleForADayAtMostOnceAWeek) {
    GameWorld world;
    world.StartGuest();
    const RouletteStaticData& special = *StaticDataRepository::Instance().Roulettes().FindRoulette(RouletteId::Special);
    const std::string product = StaticDataRepository::Instance().GameService().SpecialRoulettePlatformProductId;
    // Uses both spins of the day at the given time and returns the second reply, since it is the
    // second spin that decides between Completed and a special sale.
    const auto spinBoth = [&](DateTime at) {
        world.Clock.Set(at);
        EXPECT_EQ(world.Call(SpinNormalRouletteRequest{}).ResultCode, SpinNormalRouletteResultCode::Success);
        return world.Call(SpinNormalRouletteRequest{});
    };
    DeliverStorePurchaseRequest buy;
    buy.PlatformProductId = product;

    const DateTime start = TestStart();
    EXPECT_EQ(spinBoth(start).DailyRouletteStatusData->RouletteState, RouletteState::Completed);
    // The product cannot be bought while no sale is open, even with both spins used.
    EXPECT_EQ(world.Call(buy).ResultCode, DeliverStorePurchaseResultCode::NotOnSale);
    // Six days into the game is one day short of the week required.
    EXPECT_EQ(spinBoth(start.AddDays(6)).DailyRouletteStatusData->RouletteState, RouletteState::Completed);

    const DateTime offeredAt = start.AddDays(7);
    const auto offered = spinBoth(offeredAt);
    EXPECT_EQ(offered.DailyRouletteStatusData->RouletteState, RouletteState::SpecialRouletteForPurchase);
    EXPECT_EQ(offered.DailyRouletteStatusData->EndOfSpecialRouletteAt, offeredAt.AddDays(1));
    EXPECT_EQ(world.Call(SpinNormalRouletteRequest{}).ResultCode, SpinNormalRouletteResultCode::SpecialRouletteOnSale);

    const UserGameData before = *world.Client->UserGameData();
    const auto bought = world.Call(buy);
    ASSERT_EQ(bought.ResultCode, DeliverStorePurchaseResultCode::Success);
    const UserGameData& after = *world.Client->UserGameData();
    EXPECT_EQ(after.DailyRouletteStatusData.RouletteState, RouletteState::Completed);
    // Supply boxes are held as NormalSupplyBox keys, so the number paid is the difference between
    // the two balances.
    const std::int64_t boxes = after.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox) -
                               before.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox);
    // The row drawn is worked out from what the purchase added to the account, and one row must
    // explain gems, gold and boxes together.
    EXPECT_TRUE(std::ranges::any_of(special.RouletteRewards, [&](const RouletteRewardStaticData& row) {
        return row.GetTotalGemAmount() == after.GetTotalGemAmount() - before.GetTotalGemAmount() &&
               row.Golds == after.Gold - before.Gold && row.SupplyBoxes == boxes;
    }));
    EXPECT_EQ(bought.AcquiredItemWrapper->GetTotalAcquiredGemAmount(),
              after.GetTotalGemAmount() - before.GetTotalGemAmount());
    // The purchase moved the state to Completed, so the same sale cannot be used twice.
    EXPECT_EQ(world.Call(buy).ResultCode, DeliverStorePurchaseResultCode::NotOnSale);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // A week after the sale ended, and not before.
    EXPECT_EQ(spinBoth(offeredAt.AddDays(7)).DailyRouletteStatusData->RouletteState, RouletteState::Completed);
    EXPECT_EQ(spinBoth(offeredAt.AddDays(8)).DailyRouletteStatusData->RouletteState,
              RouletteState::SpecialRouletteForPurchase);
}

TEST(Events, TheDevelopersTwinsAttendAndStartTheStaminaEventAtTheTimeGiven) {
    GameWorld world;
    world.StartGuest();
    world.Call(CheckAttendanceStatusesRequest{});
    // The offset stands in for moving the clock: the ordinary check-in above was day one, and this
    // one counts as the next day.
    TEST_CheckAttendanceStatusesRequest tomorrow;
    tomorrow.OffsetToFuture = TimeSpan::FromDays(1);
    ASSERT_EQ(world.Call(tomorrow).ResultCode, CheckAttendanceStatusesResultCode::Success);
    EXPECT_EQ(Basic(world).AttendedDays, 2);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    TEST_StartUnlimitedStaminaEventRequest start;
    start.TestTime = DateTime::Parse("2026-03-04T09:00:00Z");  // a Wednesday
    // The device's time is set against TestTime, not world.Clock, because the offset is judged
    // from the time the request gives.
    start.ClientNow = LocalizedLogicTime::FromUtcTime(start.TestTime.AddHours(9));
    ASSERT_EQ(world.Call(start).ResultCode, StartUnlimitedStaminaEventResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->UnlimitedStaminaEventStatusData.StartAt, start.TestTime);
    // CallRefused hands back the result code itself, so it is compared directly.
    EXPECT_EQ(world.CallRefused(start), StartUnlimitedStaminaEventResultCode::CanNotStart);
}

}  // namespace
}  // namespace Server
