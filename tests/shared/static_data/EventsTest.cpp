/*
 * Checks the repositories behind events, seasons, mails, guilds, missions and shops against the
 * sample sheets, both the values they give and the messages with which they refuse bad rows. Many
 * tests read the shared SampleData(); FailureWith and EditedSampleData load a separate copy, where
 * needed with a cell changed. The tests of dates and of New Year first call SetDataYear, which
 * fixes the year that cells such as Y+0 count from, and then load the sheets, so the order
 * matters. That year is shared state, so a test that moves it sets it back to 2026 at its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <set>

#include "base/Format.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/Seasons.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/events/PeriodicMailStaticDataRepository.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/static_data/events/UnlimitedStaminaEventStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"
#include "shared/static_data/social/StadiumStaticDataRepository.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/EventStatusData.h"

namespace Shared {
namespace {

// Each call edits a fresh copy of the sheets, so changes do not add up from one call to the next.
// Rows count from zero. What comes back is the message of the failed load, or "loaded" when
// nothing was wrong.
std::string FailureWith(const std::string& sheet, const std::string& column, std::size_t row, const std::string& text) {
    EditedSampleData data;
    data.Sheets.SetCell(sheet, column, row, text);
    return data.LoadFailure();
}

DateTime At(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0);
}

TEST(Rankings, FindTheRangeOfARankAndChainTheirSeasons) {
    const RankingStaticDataRepository& rankings = SampleData().Rankings();
    const std::int64_t season = rankings.RankingSeasons().begin()->first;
    // Ranks on both sides of each border: 2 still belongs to the range from 1 and 3 opens the
    // next, likewise 9 and 10, 99 and 100. The last range has no end, so 123456 lands in it.
    const struct {
        std::int64_t Rank;
        std::int64_t ExpectedStart;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {9, 3}, {10, 10}, {99, 10}, {100, 100}, {123456, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(rankings.GetSeasonRewardForRank(season, false, c.Rank).StartRank, c.ExpectedStart) << c.Rank;
    EXPECT_THROW(rankings.GetSeasonRewardForRank(season, false, -1), InvalidStaticDataException);
    EXPECT_EQ(rankings.GetDailyRewardForRank(season, true, 5).StartRank, 1);
    // The season has daily rewards for the champions league and none for the normal one: the Find
    // method answers nullptr, the Get method throws.
    EXPECT_EQ(rankings.FindEntireDailyRewardsByRankingSeasonId(season, false), nullptr);
    EXPECT_THAT([&] { rankings.GetDailyRewardForRank(season, false, 0); },
                testing::ThrowsMessage<InvalidStaticDataException>(
                    Format("일일 보상 그룹을 찾지 못함. RankingSeasonId[{0}], IsChampionsLeague[False]", season)));
    EXPECT_THROW(rankings.GetRankingSeason(0), InvalidStaticDataException);

    // January 2026 is the 313th month from January 2000.
    EXPECT_EQ(FailureWith("ShopRewardDataTable.RankingSeasons", "startAt", 2, "2026-02-01T00:00:01"),
              "RankingSeason의 EndAt[2026-02-01T00:00:00Z]와 다음 Season의 StartAt[2026-02-01T00:00:01Z]이 연결되어야 "
              "합니다. SeasonId[313]");
    // The range before ends at rank 2, so the next must start at 3; with 4, rank 3 would have no
    // reward.
    EXPECT_EQ(FailureWith("ShopRewardDataTable.RankingRewards", "startRank", 2, "4"),
              "랭킹보상은 비는 순위가 없도록 촘촘히 배치되어야 합니다. [NormalSeason] LastRank[2] StartRank[4]");
    EXPECT_EQ(FailureWith("ShopRewardDataTable.RankingRewards", "endRank", 4, "1000"),
              "랭킹보상의 마지막 범위의 EndRank는 반드시 -1 (무한대) 여야 합니다. 입력된 EndRank[1000]");
}

TEST(Stadium, RewardsEveryTierButTheLast) {
    const StadiumSeasonStaticData& season = SampleData().Stadiums().GetStadiumSeason(CountedRankingSeasonId(1));
    EXPECT_EQ(season.StadiumRewardGroup->TierEnteringRewards.size(), 8u);
    // Eight tiers, 0 to 7, have an entering reward. An 8 fails the range check, while 7 passes it
    // and fails because another row already holds that key.
    EXPECT_EQ(FailureWith("ShopRewardDataTable.StadiumTierEnteringRewards", "tier", 3, "8"),
              "Stadium Tier must be a number between [0] and [7]. [8]");
    EXPECT_EQ(FailureWith("ShopRewardDataTable.StadiumTierEnteringRewards", "tier", 3, "7"),
              "An item with the same key has already been added. Key: 7");
}

TEST(Roulettes, DrawBySectorWeight) {
    const RouletteStaticData& wheel = *SampleData().Roulettes().FindRoulette(RouletteId::Normal);
    ASSERT_EQ(wheel.RouletteRewards.size(), 8u);
    EXPECT_EQ(wheel.TotalWeight, 100);
    std::map<const RouletteRewardStaticData*, int> drawn;
    // The fixed seed makes the counts repeatable. Of 2000 draws the heaviest sector should get
    // about 2000 × 25 / 100 = 500 and the lightest about 40, so the limits of 400 and 100 leave
    // ample room.
    Random random(3);
    for (int i = 0; i < 2000; ++i)
        ++drawn[&wheel.GetRandomRouletteReward(random)];
    // The heaviest sector, 25 of 100, against the lightest, 2 of 100.
    EXPECT_GT(drawn[&wheel.RouletteRewards[1]], 400);
    EXPECT_LT(drawn[&wheel.RouletteRewards[7]], 100);

    // Row 0 already gives 30 free gems. Adding paid gems breaks the rule for the normal wheel, and
    // adding gold in the next case makes two kinds of reward where one is allowed.
    EXPECT_EQ(FailureWith("ShopRewardDataTable.RouletteRewards", "PaidGems", 0, "5"),
              "일반 룰렛에 유료 보석이 포함되어 있습니다. RouletteRewards 테이블을 확인해주세요. TargetRoulette: "
              "[Normal], PaidGems: [5], FreeGems: [30]");
    EXPECT_EQ(
        FailureWith("ShopRewardDataTable.RouletteRewards", "Golds", 0, "5"),
        "룰렛 보상의 종류는 반드시 1개여야 합니다. RouletteRewards 테이블을 확인해주세요. TargetRoulette: [Normal], "
        "Gems: [30], Golds: [5], SupplyBoxes: [0], Weight: [20]");
}

TEST(UnlimitedStamina, RunsOnItsDaysWithinItsWindowBothEndsIncluded) {
    const auto& events = SampleData().UnlimitedStaminaEvents();
    // 2026-01-03 is a Saturday, 2026-01-07 a Wednesday and 2026-01-05 a Monday; the windows open in January 2025, and
    // 2024-12-25 is a Wednesday before them.
    const auto at = [](DateTime time) { return LocalizedLogicTime::FromUtcTime(time); };
    ASSERT_NE(events.FindEventInProgress(at(At(2026, 1, 3, 18))), nullptr);
    EXPECT_EQ(events.FindEventInProgress(at(At(2026, 1, 3, 18)))->EventName, "Weekend Free Stamina");
    EXPECT_EQ(events.FindEventInProgress(at(At(2026, 1, 7, 12)))->Duration, TimeSpan::FromMinutes(30));
    EXPECT_EQ(events.FindEventInProgress(at(At(2026, 1, 5, 12))), nullptr);
    EXPECT_EQ(events.FindEventInProgress(at(At(2024, 12, 25, 12))), nullptr);

    // A cell is split at commas, and each part must be a full English day name. Case and
    // surrounding spaces do not matter and a repeated day is accepted, but a short form is
    // refused, and so is the empty part behind a trailing comma.
    const struct {
        const char* Cell;
        const char* Expected;
    } days[] = {{"Saturday,Funday", "Funday은 유효한 요일이 아닙니다."},
                {"Mon", "Mon은 유효한 요일이 아닙니다."},
                {"Saturday,", "은 유효한 요일이 아닙니다."},
                {"", "은 유효한 요일이 아닙니다."},
                {"monday , FRIDAY,Saturday,Saturday", "loaded"}};
    for (const auto& c : days)
        EXPECT_EQ(FailureWith("UnlimitedStaminaEvents", "DaysOfWeek", 0, c.Cell), c.Expected) << c.Cell;
    // The table above proves that such a cell loads; this proves which days it stands for. Row 1
    // is the Wednesday event, so after the edit Monday the 5th and Friday the 9th find it, and
    // Wednesday the 7th finds nothing.
    EditedSampleData weekdays;
    weekdays.Sheets.SetCell("UnlimitedStaminaEvents", "DaysOfWeek", 1, "monday , FRIDAY");
    const auto& edited = weekdays.Load().UnlimitedStaminaEvents();
    EXPECT_NE(edited.FindEventInProgress(at(At(2026, 1, 5, 12))), nullptr);
    EXPECT_NE(edited.FindEventInProgress(at(At(2026, 1, 9, 12))), nullptr);
    EXPECT_EQ(edited.FindEventInProgress(at(At(2026, 1, 7, 12))), nullptr);
    EXPECT_EQ(FailureWith("UnlimitedStaminaEvents", "OpenAt", 0, "2026-01-01 18:00:00"),
              "1의 OpenAt[2026-01-01 18:00:00]이 잘못됨.");
}

TEST(EventRoulettes, WinPointsByWeightAndGiveSingleRewards) {
    const auto& roulettes = SampleData().EventRoulettes();
    const EventRouletteStaticData& lunar = *roulettes.FindEventRoulette(EventRouletteId::LunarNewYear2026);
    // EndAt itself still counts as in progress, while one second before StartAt does not.
    EXPECT_TRUE(lunar.IsInProgress(lunar.EndAt));
    EXPECT_FALSE(lunar.IsInProgress(lunar.StartAt - TimeSpan::FromSeconds(1)));
    // Comparing the whole set asks for two things: no value outside the five, and each of the five
    // drawn at least once. With this seed 500 draws are enough; changing the weights or the seed
    // may call for more.
    Random random(5);
    std::set<std::int64_t> points;
    for (int i = 0; i < 500; ++i)
        points.insert(roulettes.GetRandomEventRoulettePoints(EventRouletteId::LunarNewYear2026, random));
    EXPECT_EQ(points, (std::set<std::int64_t>{10, 20, 50, 100, 500}));

    EXPECT_EQ(FailureWith("EventRouletteRewards", "RewardItemWrapperId", 0, "NewRankingSeasonEnter"),
              "LunarNewYear2026 보상의 아이템 래퍼에 있는 아이템이 한 종류가 아닙니다.");
}

TEST(DateCells, CountTheirYearFromTheDataYear) {
    // Relative cells are resolved against this year: Y+0 gives 2026, Y-1 gives 2025 and Y+12 gives
    // 2038, while a full year such as 2030 is taken as it stands.
    SetDataYear(At(2026, 3, 4));
    const struct {
        const char* Cell;
        // No value means the cell is refused. After Y must come a sign and one or two digits, so
        // Y0, Y+, Y+100 and Y+a fail; the rest must still be a real date with a time, so month 13
        // and a bare date fail too.
        std::optional<DateTime> Expected;
    } cases[] = {
        {"2030-12-31T23:59:59", DateTime(2030, 12, 31, 23, 59, 59)},
        {"Y+0-01-01T00:00:00", At(2026, 1, 1)},
        {"Y-1-07-01T06:00:00", At(2025, 7, 1, 6)},
        {"Y+12-12-31T00:00:00", At(2038, 12, 31)},
        {"Y0-01-01T00:00:00", std::nullopt},
        {"Y+-01-01T00:00:00", std::nullopt},
        {"Y+100-01-01T00:00:00", std::nullopt},
        {"Y+a-01-01T00:00:00", std::nullopt},
        {"Y+1-13-01T00:00:00", std::nullopt},
        {"Y+1-01-01", std::nullopt},
        {"Y+1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TryParseDateTimeCell(c.Cell), c.Expected) << c.Cell;
}

// Read in any year, the events, their shops, the attendance books and the seasons are open on that year's days.
TEST(DateCells, OpenTheSampleEventsInTheYearTheDataIsReadIn) {
    // Two years far apart, so that dates fixed to one year would show up as failures in the other.
    for (const int year : {2026, 2041}) {
        SCOPED_TRACE(year);
        SetDataYear(At(year, 6, 1));
        EditedSampleData edited;
        const StaticDataRepository& data = edited.Load();
        for (const DateTime day : {At(year, 1, 1), At(year, 12, 31, 23)}) {
            EXPECT_TRUE(data.EventRoulettes().FindEventRoulette(EventRouletteId::LunarNewYear2026)->IsInProgress(day));
            EXPECT_THAT(data.DiceBoardGames().FindDiceBoardGamesInProgress(day),
                        testing::IsSupersetOf({"CindergraveA", "Ostrel2A"}));
            const AttendanceEventStaticData* book = data.Attendances().Get(AttendanceEventId::Cindergrave);
            EXPECT_TRUE(book->BeginAt <= day && day <= book->EndAt);
            const PeriodicProductStaticData* free =
                data.Shops().FindPeriodicProduct(PeriodicProductId::Ostrel_Package_Free);
            EXPECT_TRUE(free->StartAt <= day && day <= free->EndAt);
            EXPECT_NE(data.Rankings().FindRankingSeasonAt(day), nullptr);
        }
        // The roulette and the boards run for years, but what they count down is a season of a few weeks.
        const EventRouletteStaticData* roulette =
            data.EventRoulettes().FindEventRoulette(EventRouletteId::LunarNewYear2026);
        std::vector<const DiceBoardGameScheduleStaticData*> boards;
        for (const char* game : {"FirstYearA", "Ostrel2A", "CindergraveA", "CindergraveB", "Tavick"})
            boards.push_back(data.DiceBoardGames().FindSchedule(game));
        // Steps of seven hours fall on changing hours of the day: 0, 7, 14, 21, then 4 and so on,
        // since 24 is not a multiple of 7.
        for (DateTime day = At(year, 1, 1); day < At(year + 1, 1, 1); day = day.AddHours(7)) {
            const TimeSpan rouletteLeft = roulette->SeasonEndAt(day) - day;
            // A roulette season lasts 14 days and a board season 28, so both limits sit one day
            // above. Some time must be left at each step, because seasons end at 23:59:59 and the
            // steps land on whole hours.
            EXPECT_TRUE(TimeSpan{} < rouletteLeft && rouletteLeft < TimeSpan::FromDays(15)) << day.ToString();
            for (const DiceBoardGameScheduleStaticData* board : boards) {
                const TimeSpan left = board->SeasonEndAt(day) - day;
                EXPECT_TRUE(TimeSpan{} < left && left < TimeSpan::FromDays(29)) << board->GameName << day.ToString();
            }
        }
    }
    SetDataYear(At(2026, 3, 4));
}

// A home kept across New Year meets the sample's schedules again when the game is next started, in data read in the
// new year. Hands the data read in that moment's year to look, and the tests' data year back after.
void WithDataReadAt(DateTime now, const std::function<void(const StaticDataRepository&)>& look) {
    // Must come before the load below, which turns relative cells into dates counted from this
    // year.
    SetDataYear(now);
    {
        EditedSampleData edited;
        look(edited.Load());
    }
    SetDataYear(At(2026, 3, 4));
}

// Without a restart the rounds run on past midnight; with one they must end where they would have.
TEST(AcrossNewYear, TheRoundOfTheRouletteAndTheBoardsThatRunsAtMidnightRunsOnAfterARestart) {
    const char* boards[] = {"FirstYearA",   "FirstYearB", "Ostrel2A", "CindergraveA",
                            "CindergraveB", "Ostrel2B",   "Tavick"};
    // Rounds count from 1 January 2026. By 31 December 2026, 364 days have passed, which is 26
    // rounds of 14 days or 13 of 28, so new ones begin that day and end on 13 and 27 January. A
    // year later 728 days are full on 30 December 2027, which gives 12 and 26 January.
    const struct {
        int Year;
        DateTime RouletteEnd;  // of the round under way at 00:10 on 1 January, two weeks from 1 January 2026 on
        DateTime BoardEnd;     // four weeks
    } cases[] = {
        {2025, DateTime(2026, 1, 14, 23, 59, 59), DateTime(2026, 1, 28, 23, 59, 59)},  // rounds end at midnight
        {2026, DateTime(2027, 1, 13, 23, 59, 59), DateTime(2027, 1, 27, 23, 59, 59)},  // began on 31 December
        {2027, DateTime(2028, 1, 12, 23, 59, 59), DateTime(2028, 1, 26, 23, 59, 59)},  // began on 30 December
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        const DateTime lateAt(c.Year, 12, 31, 23, 50, 0);
        const DateTime afterMidnight(c.Year + 1, 1, 1, 0, 10, 0);
        for (const DateTime launchedAt : {lateAt, afterMidnight})
            WithDataReadAt(launchedAt, [&](const StaticDataRepository& data) {
                SCOPED_TRACE(launchedAt.ToString());
                const EventRouletteStaticData& roulette =
                    *data.EventRoulettes().FindEventRoulette(EventRouletteId::LunarNewYear2026);
                EXPECT_TRUE(roulette.IsInProgress(afterMidnight));
                EXPECT_EQ(roulette.SeasonEndAt(afterMidnight), c.RouletteEnd);
                for (const char* board : boards) {
                    const DiceBoardGameScheduleStaticData& schedule = *data.DiceBoardGames().FindSchedule(board);
                    // The end date alone does not prove that the board has opened, because a
                    // season end is also given for a moment before the run, namely that of the
                    // first season.
                    EXPECT_LE(schedule.StartAt, afterMidnight) << board;
                    EXPECT_EQ(schedule.SeasonEndAt(afterMidnight), c.BoardEnd) << board;
                }
            });
    }
}

// Free stamina started late on 31 December lasts as long as the window it was started in gives, also when the game is
// started again after midnight and reads the windows of the new year.
TEST(AcrossNewYear, FreeStaminaStartedOnNewYearsEveRunsItsWholeTime) {
    // Both starts are late enough to run past midnight: 23:50 plus 30 minutes ends at 00:20, and
    // 23:30 plus 60 minutes at 00:30, so 00:10 lies inside either.
    const struct {
        DateTime StartedAt;
        TimeSpan Duration;
    } cases[] = {
        {DateTime(2025, 12, 31, 23, 50, 0), TimeSpan::FromMinutes(30)},  // a Wednesday
        {DateTime(2028, 12, 31, 23, 30, 0), TimeSpan::FromMinutes(60)},  // a Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StartedAt.ToString());
        // The status is given no duration, just its two start times. EndAt has to find it from the
        // windows that were read, which is why the checks run inside WithDataReadAt although they
        // ignore the repository they are handed.
        const UnlimitedStaminaEventStatusData status{.ClientStartAt = LocalizedLogicTime::FromUtcTime(c.StartedAt),
                                                     .StartAt = c.StartedAt};
        const DateTime afterMidnight = c.StartedAt.Date().AddDays(1).AddMinutes(10);
        for (const DateTime launchedAt : {c.StartedAt, afterMidnight})
            WithDataReadAt(launchedAt, [&](const StaticDataRepository&) {
                SCOPED_TRACE(launchedAt.ToString());
                EXPECT_EQ(status.EndAt(), c.StartedAt + c.Duration);
                EXPECT_TRUE(status.IsActivated(afterMidnight));
            });
    }
}

// Stadium seasons keep their ids across years as the ranking seasons do, and the December before stays readable.
TEST(AcrossNewYear, AStadiumSeasonKeepsItsIdAfterARestart) {
    // Months are counted with January 2000 as 1: 27 full years make 324, so January 2027 is 325
    // and the December before it 324.
    const std::int64_t january2027 = 12 * 27 + 1;
    // Read in 2026, the data must already hold the coming January; read in 2027, it must still
    // hold the past December.
    for (const DateTime launchedAt : {DateTime(2026, 12, 31, 23, 50, 0), DateTime(2027, 1, 1, 0, 10, 0)})
        WithDataReadAt(launchedAt, [&](const StaticDataRepository& data) {
            SCOPED_TRACE(launchedAt.ToString());
            const StadiumSeasonStaticData* january = data.Stadiums().FindStadiumSeason(january2027);
            ASSERT_NE(january, nullptr);
            EXPECT_EQ(january->StartAt, At(2027, 1, 1));
            const StadiumSeasonStaticData* december = data.Stadiums().FindStadiumSeason(january2027 - 1);
            ASSERT_NE(december, nullptr);
            EXPECT_EQ(december->StartAt, At(2026, 12, 1));
        });
}

TEST(Seasons, CountDownTheSeasonThatRunsNowAndNeverPastTheEndOfTheRun) {
    const DateTime begin = At(2026, 1, 1);
    const DateTime end = DateTime(2026, 3, 31, 23, 59, 59);
    // Seasons of 28 days from 1 January are followed by new ones on 29 January, 26 February and 26
    // March. A last second such as 28 January 23:59:59 still belongs to the ending season. The
    // fourth would run to 22 April, so the end of the run on 31 March replaces it.
    const struct {
        DateTime Now;
        int RepeatDays;
        DateTime Expected;
    } cases[] = {
        {At(2026, 1, 1), 28, DateTime(2026, 1, 28, 23, 59, 59)},
        {DateTime(2026, 1, 28, 23, 59, 59), 28, DateTime(2026, 1, 28, 23, 59, 59)},
        {At(2026, 1, 29), 28, DateTime(2026, 2, 25, 23, 59, 59)},
        {At(2026, 3, 27), 28, end},                                // the fourth season is cut short by the run
        {At(2025, 12, 1), 28, DateTime(2026, 1, 28, 23, 59, 59)},  // before the run: its first season
        {At(2026, 2, 1), 0, end},                                  // a run without seasons
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeasonEndAt(begin, end, c.RepeatDays, c.Now), c.Expected) << c.Now.ToString() << " " << c.RepeatDays;
    EXPECT_EQ(RepeatStartAt(begin, 28, At(2026, 2, 25, 12)), At(2026, 1, 29));

    EXPECT_EQ(FailureWith("EventRoulettes", "RepeatDays", 0, "-14"),
              "이벤트 룰렛 LunarNewYear2026의 반복 주기[-14일]가 잘못됨.");
    EXPECT_EQ(FailureWith("DiceBoardGameSchedules", "repeat_days", 3, "-1"),
              "DiceBoardGameSchedule[CindergraveA]의 반복 주기[-1일]가 잘못됨.");
}

TEST(Attendance, CountsPointRewardsReachedAndChecksTheOrderOfDays) {
    const auto& attendances = SampleData().Attendances();
    const AttendanceEventStaticData& basic = *attendances.Get(AttendanceEventId::Basic);
    EXPECT_EQ(basic.DayCount(), 7);
    // A box counts as reached at exactly its points: the first at 30, the third at 70. With 1000
    // points the count still stops at three.
    const struct { int Points, Reached; } cases[] = {{0, 0}, {29, 0}, {30, 1}, {69, 2}, {70, 3}, {1000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(basic.CalculatePointRewardAmount(c.Points), c.Reached) << c.Points;
    // Day numbers start at 1, so 0 and 8 lie just outside a book of seven days and give nullptr
    // instead of an exception.
    EXPECT_EQ(attendances.GetReward(AttendanceEventId::Basic, 0), nullptr);
    EXPECT_EQ(attendances.GetReward(AttendanceEventId::Basic, 8), nullptr);
    EXPECT_EQ(attendances.GetReward(AttendanceEventId::Basic, 7)->DayNumber, 7);
    EXPECT_EQ(attendances.GetPointReward(AttendanceEventId::Cindergrave, 0), nullptr);

    EditedSampleData data;
    // Day 3 is turned into a second 4. Unlike the failures elsewhere, this one does not stop the
    // load: it is written to the logger, and ValidateData then answers false.
    data.Sheets.SetCell("ShopRewardDataTable.AttendanceRewards", "day_number", 2, "4");
    const StaticDataRepository& root = data.Load();
    EXPECT_THAT(data.Logger.Errors(), testing::ElementsAre("Basic, 4 가 잘 못됨. [3]가 없음."));
    EXPECT_FALSE(root.ValidateData(data.Logger));
}

// The lobby's books hold seven days at most, the daily book three point boxes, and the beginner book is a week.
TEST(Attendance, EveryBookFitsItsPopupAndRunsThroughTheDrivesDays) {
    const auto& attendances = SampleData().Attendances();
    const DateTime firstMorning(2026, 3, 4);
    for (const AttendanceEventId id :
         {AttendanceEventId::Basic, AttendanceEventId::Beginner, AttendanceEventId::Ostrel, AttendanceEventId::Ostrel2,
          AttendanceEventId::Ostrel3, AttendanceEventId::Cindergrave}) {
        const AttendanceEventStaticData* book = attendances.Get(id);
        ASSERT_TRUE(book) << EnumName(id);
        EXPECT_GE(book->DayCount(), 1) << EnumName(id);
        EXPECT_LE(book->DayCount(), 7) << EnumName(id);
        EXPECT_LE(book->BeginAt, firstMorning) << EnumName(id);
        // More than a year must be left after the first morning, so a book that ends with the
        // calendar year 2026 would fail here.
        EXPECT_GT(book->EndAt, firstMorning + TimeSpan::FromDays(365)) << EnumName(id);
    }
    EXPECT_EQ(attendances.Get(AttendanceEventId::Beginner)->DayCount(), 7);
    EXPECT_LE(attendances.Get(AttendanceEventId::Basic)->PointRewardsCount(), 3);
}

TEST(PeriodicMails, ArriveEveryPeriodAndStayValidUntilTheyExpire) {
    const PeriodicMailStaticData& lunch = *SampleData().PeriodicMails().FindPeriodicMail(100000001);
    const auto local = [](int day, int hour, int minute = 0) {
        return LocalizedLogicTime::FromUtcTime(DateTime(2026, 3, day, hour, minute, 0));
    };
    // Daily from 12:00, valid for two hours.
    EXPECT_TRUE(lunch.IsValid(local(10, 12)));
    // Two hours after noon is still valid and one minute later is not: the moment of expiry itself
    // is included.
    EXPECT_TRUE(lunch.IsValid(local(10, 14)));
    EXPECT_FALSE(lunch.IsValid(local(10, 14, 1)));
    EXPECT_FALSE(lunch.IsValid(local(10, 11, 59)));
    // One minute before noon on the 10th, the latest sending is still that of the 9th, while the
    // nearest future one is the same day's.
    EXPECT_EQ(lunch.GetLatestPeriodUntil(local(10, 11, 59))->first, local(9, 12));
    EXPECT_EQ(lunch.GetNearestFuturePeriodSince(local(10, 11, 59))->first, local(10, 12));
    EXPECT_FALSE(lunch.GetLatestPeriodUntil(LocalizedLogicTime::FromUtcTime(DateTime(2025, 12, 31))));

    // Nine hours ahead of UTC, the noon mail is valid from 03:00 UTC.
    const auto mails = SampleData().PeriodicMails().GetValidPeriodicMailInfos(local(10, 13), TimeSpan::FromHours(9));
    // The time passed in is the local 13:00, inside the two hours from noon; ValidAt comes back in
    // UTC, 12:00 less 9 hours.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails.At(100000001).ValidAt, DateTime(2026, 3, 10, 3, 0, 0));
    EXPECT_EQ(mails.At(100000001).RewardItemWrapperId, "PeriodicMail_Lunch");

    EXPECT_EQ(
        FailureWith("ShopRewardDataTable.PeriodicMails", "FirstSendAt", 0, "2025-12-31T12:00:00"),
        "정기 우편 100000001의 FirstSendAt이 잘못되었습니다. FirstSendAt은 OpeningDate보다 크고 ClosingDate보다 작아야 "
        "합니다. FirstSendAt[2025-12-31T12:00:00Z], OpeningDate[2026-01-01T00:00:00Z], "
        "ClosingDate[2035-12-31T23:59:59Z]");
    EXPECT_EQ(FailureWith("ShopRewardDataTable.PeriodicMails", "RewardItemWrapperId", 0, "Invalid"),
              "정기 우편의 보상은 Invalid가 아니어야 합니다. Id[100000001], RewardItemWrapper.Id[Invalid]");
}

TEST(Guilds, PlaceReputationPointsInTheirLevelAndGrowByTheirRewards) {
    const GuildStaticDataRepository& guilds = SampleData().Guilds();
    // Level L needs 500 L points, so level 3 starts at 1500 and level 10 at 22500.
    const struct {
        std::int64_t Points;
        int Level;
        std::int64_t Remaining;
    } cases[] = {{0, 1, 0},        {499, 1, 499},  {500, 2, 0},       {1500, 3, 0},
                 {22499, 9, 4499}, {22500, 10, 0}, {99999, 10, 77499}};
    // The second number is what is left above the level's own start. Level 9 starts at 500 × (1 +
    // 2 + ... + 8) = 18000, so 22499 leaves 4499. Level 10 is the last, so points beyond it pile
    // up as remainder: 99999 - 22500 = 77499.
    for (const auto& c : cases)
        EXPECT_EQ(guilds.GetReputationLevelAndRemainingPoint(c.Points), std::pair(c.Level, c.Remaining)) << c.Points;
    // The search narrows to the first level before it compares, so a point below every level lands there.
    EXPECT_EQ(guilds.GetReputationLevelAndRemainingPoint(-1), std::pair(1, std::int64_t{-1}));

    // Levels 3 and 7 each add five members to the ten of a new guild.
    EXPECT_EQ(guilds.GetMaxMembersCountByReputationLevel(2), 10);
    // The bonuses of the levels reached add up: 10 members below level 3, 15 from there on and 20
    // once level 7 is included. Level 11 does not exist and throws rather than falling back to the
    // last level.
    EXPECT_EQ(guilds.GetMaxMembersCountByReputationLevel(3), 15);
    EXPECT_EQ(guilds.GetMaxMembersCountByReputationLevel(10), 20);
    EXPECT_THROW(guilds.GetMaxMembersCountByReputationLevel(11), ArgumentOutOfRangeException);
    EXPECT_EQ(guilds.GuildRankingRewards().front().RequiredRank, 100);
    EXPECT_TRUE(guilds.GetReputationEffect(ReputationEffectType::AcquireDailyGem1).IsMetaGameEffect);
    EXPECT_EQ(guilds.GetReputationEffect(ReputationEffectType::AddMaxHp).GetDescription(50), "Max HP +50");
    EXPECT_EQ(guilds.GetContributionPoint(ContributionPointCategory::ClearRaid), 15);

    // Row 2 is level 3, whose stored total must equal the sum of the steps before it, 500 + 1000 =
    // 1500.
    EXPECT_EQ(FailureWith("ReputationLevels", "AccumulatedPointForThisLevel", 2, "1400"),
              "현재 레벨까지의 누적 명성 포인트가 [1500]여야 하는데 [1400]가 나왔습니다.");
}

TEST(DiceBoardGames, RollOntoOneOfTheSixCellsAheadAndPayForLaps) {
    const DiceBoardGameStaticDataRepository& games = SampleData().DiceBoardGames();
    EXPECT_EQ(games.SpaceCount("FirstYearA"), 12);
    // An unknown game has zero spaces here, whereas GetDiceBoardGame throws for it further down.
    EXPECT_EQ(games.SpaceCount("Nothing"), 0);
    EXPECT_EQ(games.FindDiceBoardGamesInProgress(DateTime(2027, 1, 1)),
              (std::vector<std::string>{"FirstYearA", "FirstYearB", "Ostrel2A", "CindergraveA", "CindergraveB",
                                        "Ostrel2B", "Tavick", "Ostrel", "Pellow"}));
    Random random(9);
    for (int i = 0; i < 200; ++i) {
        const auto [dice, cell, lapped] = games.RollADice("FirstYearA", 9, random);
        ASSERT_GE(dice, 1);
        ASSERT_LE(dice, 6);
        // The board is a ring of 12 cells. From cell 9 a roll of 2 ends on 11 without a lap; a
        // roll of 3 gives 12 % 12 = 0 and counts as one.
        EXPECT_EQ(cell->SpaceIndex, (9 + dice) % 12);
        EXPECT_EQ(lapped, 9 + dice >= 12);
    }
    // The sheet also has a reward for lap 1. It is not returned for the bounds 1 and 4, so the
    // lower bound is exclusive, and the reward for lap 3 is what remains.
    const auto rewards = games.CollectAvailableCompletionRewards("FirstYearA", 1, 4);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front()->CompletionCount, 3);
    EXPECT_THAT([&] { games.GetDiceBoardGame("Nothing"); },
                testing::ThrowsMessage<InvalidStaticDataException>("No DiceBoardGame found for game Nothing"));
    // A pawn before the first cell is refused, not rolled from; the first and last cells roll.
    for (const int pawn : {-1, -7, -12, -13})
        EXPECT_THAT([&] { games.RollADice("FirstYearA", pawn, random); },
                    testing::ThrowsMessage<InvalidStaticDataException>(
                        Format("DiceBoardGame[FirstYearA]에 말의 위치[{0}] 칸이 없습니다.", pawn)))
            << pawn;
    // The third part of the tuple is the lap flag. Six is the highest roll, so from cell 0 the end
    // of the board is out of reach, while from cell 11 even a 1 passes it.
    EXPECT_FALSE(std::get<2>(games.RollADice("FirstYearA", 0, random)));
    EXPECT_TRUE(std::get<2>(games.RollADice("FirstYearA", 11, random)));

    EXPECT_EQ(FailureWith("DiceBoardGames", "space_index", 3, "4"),
              "DiceBoardGame테이블의 SpaceIndex 순서가 어긋남. [FirstYearA] [4]");
    EXPECT_EQ(
        FailureWith("DiceBoardGameCompletionRewards", "completion_count", 1, "1"),
        "완주보상은 단조증가해야합니다. 꺼꾸로 가지 않게 데이터 정렬해주세요. [FirstYearA] [1] lastCompletionCount[1]");
}

// Without a source of the caller's, each roll draws with a generator of its own: the numbers still come up by the
// weights of the six cells ahead. From the first cell of FirstYearA they weigh 10, 10, 8, 8, 5 and 8 of 49.
TEST(DiceBoardGames, ARollWithAGeneratorOfItsOwnFollowsTheWeightsAhead) {
    const DiceBoardGameStaticDataRepository& games = SampleData().DiceBoardGames();
    // The six weights add up to 49, so 4900 rolls give 100 expected hits per unit of weight: 10
    // becomes 1000, 8 becomes 800 and 5 becomes 500.
    constexpr int Rolls = 4900;
    std::array<int, 7> counts{};
    for (int roll = 0; roll < Rolls; ++roll) {
        const auto [dice, cell, lapped] = games.RollADice("FirstYearA", 0);
        ASSERT_GE(dice, 1);
        ASSERT_LE(dice, 6);
        EXPECT_EQ(cell->SpaceIndex, dice);
        EXPECT_FALSE(lapped);
        ++counts[static_cast<std::size_t>(dice)];
    }
    // Some thirty rolls either way is one standard deviation; 150 is five.
    const int expected[] = {0, 1000, 1000, 800, 800, 500, 800};
    for (int dice = 1; dice <= 6; ++dice)
        EXPECT_NEAR(counts[static_cast<std::size_t>(dice)], expected[dice], 150) << dice;
}

TEST(Missions, ChainByRisingTargetAndShowTheFirstOpenOneOfEachChain) {
    const MissionStaticDataRepository& missions = SampleData().Missions();
    using enum NormalMissionId;
    EXPECT_EQ(missions.FindNextNormalMission(Lifetime_KillMonsters_Level1), Lifetime_KillMonsters_Level2);
    EXPECT_EQ(missions.FindPreviousNormalMission(Lifetime_KillMonsters_Level1), std::nullopt);
    EXPECT_EQ(missions.FindNextNormalMission(Lifetime_KillMonsters_Level3), std::nullopt);
    // The whole KillMonsters chain is passed in as done, and its last mission is still shown, so a
    // finished chain does not vanish. KillBosses has nothing done and shows its first.
    const auto shown = missions.GetNormalMissionsToDisplay(
        NormalMissionType::Lifetime,
        {Lifetime_KillMonsters_Level1, Lifetime_KillMonsters_Level2, Lifetime_KillMonsters_Level3});
    EXPECT_THAT(shown, testing::Contains(Lifetime_KillMonsters_Level3));
    EXPECT_THAT(shown, testing::Contains(Lifetime_KillBosses_Level1));
    EXPECT_EQ(missions.GetBattlePassMissionsToDisplay(BattlePassMissionGroup::ZodovevoFestival, {}).size(), 4u);
    // Guides are numbered from zero, and a number past the last gives no mission instead of an
    // error.
    EXPECT_EQ(missions.FindMissionToGuide(0), Lifetime_ConsumeSupplyBox_Level1);
    EXPECT_EQ(missions.FindMissionToGuide(99), std::nullopt);
    EXPECT_EQ(missions.GetAllEventMissions("Ostrel").size(), 4u);
    EXPECT_TRUE(missions.GetAllEventMissions("Nothing").empty());

    EXPECT_EQ(FailureWith("MissionGuides", "TargetNormalMission", 1, "Daily_Attend"),
              "가이드할 미션은 반드시 평생 미션이어야 합니다. [Daily_Attend] 미션은 평생 미션이 아닙니다.");
    EXPECT_EQ(FailureWith("Achievements", "IsOnlyForLifetimeMissions", 0, ""),
              "ClearMainChapter 업적의 IsOnlyForLifetimeMissions 값은 true 혹은 false가 되어야합니다.(대소문자 무관)");
}

// Every board game in progress is walked by cards of 1 to 6 on a board of at least six spaces with lap rewards, so a
// draw of five cards always lands on a space and the strip is never empty.
TEST(BoardGameData, EveryGameInProgressHasABoardLapRewardsAndMovesOfOneToSix) {
    const DiceBoardGameStaticDataRepository& games = SampleData().DiceBoardGames();
    const auto inProgress = games.FindDiceBoardGamesInProgress(DateTime(2026, 3, 4));
    ASSERT_THAT(inProgress, testing::IsSupersetOf(
                                {"CindergraveA", "CindergraveB", "Ostrel2A", "FirstYearA", "FirstYearB", "Tavick"}));
    Random random(3);
    for (const std::string& game : inProgress) {
        SCOPED_TRACE(game);
        // Must stop the test when it fails: the space count is the divisor of the remainder below,
        // and an unknown game has a count of 0.
        ASSERT_GE(games.SpaceCount(game), 6);
        EXPECT_FALSE(games.GetCompletionRewards(game).empty());
        for (const auto& space : games.GetDiceBoardGame(game))
            EXPECT_NE(space.RewardItem, nullptr);
        // These are 200 rolls whose starting cell moves on by one each time and wraps round, so on
        // a board of 12 each cell is started from at least 16 times.
        for (int card = 0; card < 5 * 40; ++card) {
            const int number = std::get<0>(games.RollADice(game, card % games.SpaceCount(game), random));
            ASSERT_GE(number, 1);
            ASSERT_LE(number, 6);
        }
    }
}

// Each event's shop, with the board games its dice are for and the sculptures it may hand out.
struct EventShop {
    std::vector<PeriodicProductId> Products;
    std::set<std::string> Games;
    std::set<SculptureId> Sculptures;
};

std::vector<EventShop> EventShops() {
    const auto ids = [](const auto& array) { return std::vector<PeriodicProductId>(array.begin(), array.end()); };
    // Depends on the products of the event having consecutive ids from first to last. An id in
    // between without a row makes the product test below fail.
    const auto run = [](PeriodicProductId first, PeriodicProductId last) {
        std::vector<PeriodicProductId> products;
        for (int id = ToNumber(first); id <= ToNumber(last); ++id)
            products.push_back(static_cast<PeriodicProductId>(id));
        return products;
    };
    // Dice of Ostrel2B are sold in two shops: the shared one feeds both boards, the other just its
    // own.
    return {{ids(GameConstants::CINDERGRAVE_EVENT_PACKAGE_IDS),
             {"CindergraveA", "CindergraveB"},
             {GameConstants::CINDERGRAVE_SCULPTURE_IDS.begin(), GameConstants::CINDERGRAVE_SCULPTURE_IDS.end()}},
            {run(PeriodicProductId::Ostrel_Package_Free, PeriodicProductId::Ostrel_Package_Level5), {"Ostrel"}, {}},
            {ids(GameConstants::OSTREL2SHARED_EVENT_PACKAGE_IDS),
             {"Ostrel2A", "Ostrel2B"},
             {GameConstants::OSTREL2_SCULPTURE_IDS.begin(), GameConstants::OSTREL2_SCULPTURE_IDS.end()}},
            {ids(GameConstants::OSTREL2B_EVENT_PACKAGE_IDS),
             {"Ostrel2B"},
             {GameConstants::OSTREL2_SCULPTURE_IDS.begin(), GameConstants::OSTREL2_SCULPTURE_IDS.end()}},
            {ids(GameConstants::FIRSTYEAR_EVENT_PACKAGE_IDS),
             {"FirstYearA", "FirstYearB"},
             {SculptureId::FirstYearA, SculptureId::FirstYearB}},
            {run(PeriodicProductId::Tavick_Package_Free, PeriodicProductId::Tavick_Package_Level5),
             {"Tavick"},
             {SculptureId::Beauty, SculptureId::Tavick}},
            {run(PeriodicProductId::Pellow_Package_Free, PeriodicProductId::Pellow_Package_Level6), {"Pellow"}, {}}};
}

// An event's shop lists the day's free product until it is taken, so it needs exactly one free daily gem product;
// the compensation section always sells both of its products.
TEST(BoardGameData, EachEventShopHasOneFreeDailyProductAndTheCompensationProducts) {
    const ShopStaticDataRepository& shops = SampleData().Shops();
    for (const EventShop& shop : EventShops()) {
        const std::vector<PeriodicProductId>& ids = shop.Products;
        int free = 0;
        for (const PeriodicProductId id : ids) {
            const PeriodicProductStaticData* product = shops.FindPeriodicProduct(id);
            ASSERT_NE(product, nullptr) << EnumName(id);
            // Each product adds 1 or 0. All three conditions are needed: a daily gem product with
            // a price, or a free one with another reset period, does not count.
            free += product->ProductSaleType == ProductSaleType::ByGem &&
                    product->ResetPeriod == PeriodicContentType::Daily && product->GemPrice == 0;
        }
        EXPECT_EQ(free, 1) << EnumName(ids.front());
    }
    for (const PeriodicProductId id :
         {PeriodicProductId::Cindergrave_Package_ErrorReward1, PeriodicProductId::Cindergrave_Package_ErrorReward2}) {
        const PeriodicProductStaticData* product = shops.FindPeriodicProduct(id);
        ASSERT_NE(product, nullptr) << EnumName(id);
        EXPECT_GE(product->PurchaseChances, 1);
        ASSERT_NE(product->RewardItemWrapper, nullptr);
    }
}

// The shop is where the dice of the event's own board games are bought: the Ostrel packages once handed out another
// event's sculptures and no dice at all, so its board could only be played with the missions' few.
TEST(BoardGameData, EachEventShopSellsDiceOfItsOwnBoardGamesAndNoOtherEventsSculptures) {
    const ShopStaticDataRepository& shops = SampleData().Shops();
    const DiceBoardGameStaticDataRepository& games = SampleData().DiceBoardGames();
    for (const EventShop& shop : EventShops()) {
        SCOPED_TRACE(EnumName(shop.Products.front()));
        std::set<std::string> fed;
        for (const PeriodicProductId id : shop.Products) {
            const ItemWrapperStaticData* rewards = shops.FindPeriodicProduct(id)->RewardItemWrapper;
            ASSERT_NE(rewards, nullptr) << EnumName(id);
            for (const auto& [game, amount] : rewards->Dices) {
                EXPECT_TRUE(shop.Games.contains(game)) << EnumName(id) << " " << game;
                EXPECT_GT(amount, 0) << EnumName(id);
                fed.insert(game);
            }
            for (const auto& [sculpture, amount] : rewards->Sculptures)
                EXPECT_TRUE(shop.Sculptures.contains(sculpture)) << EnumName(id) << " " << EnumName(sculpture);
        }
        // The check in the loop refuses dice of foreign games; equality adds the reverse, that
        // each of the shop's games gets dice from some product. The shared Ostrel2 shop would fail
        // if it sold dice for Ostrel2A alone.
        EXPECT_EQ(fed, shop.Games);
        for (const std::string& game : shop.Games)
            EXPECT_GE(games.SpaceCount(game), 6) << game;
    }
}

}  // namespace
}  // namespace Shared
