/*
 * Pins down rules of the mission, harvest, roulette and linear pass data that other code builds
 * on. Constants and lookups are read from the shared data, and the wheel sizes are also tested by
 * removing rows and loading again.
 */
#include <gtest/gtest.h>

#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

TEST(MissionResets, TheWeekOfMissionsTurnsAtWednesdayMidnightUtc) {
    EXPECT_EQ(ResetSchedule::WEEKLY_MISSIONS_UPDATE_DAY, Base::DayOfWeek::Wednesday);
    const DateTime claimed = DateTime::Parse("2026-03-04T09:00:00Z");  // a Wednesday
    // The week turns at a fixed moment, not seven days after the claim, which would be 09:00 on
    // the 11th. One second before midnight is still the old week.
    EXPECT_FALSE(ResetSchedule::HasNewMissionWeekBegun(claimed, DateTime::Parse("2026-03-10T23:59:59Z")));
    EXPECT_TRUE(ResetSchedule::HasNewMissionWeekBegun(claimed, DateTime::Parse("2026-03-11T00:00:00Z")));
}

TEST(HarvestData, TheHarvestFillsForADayAtMost) {
    EXPECT_EQ(GameConstants::MAX_HARVEST_TIME, TimeSpan::FromHours(24));
}

TEST(RouletteData, BothWheelsHaveEightPrizes) {
    for (const RouletteId id : {RouletteId::Normal, RouletteId::Special}) {
        const RouletteStaticData* wheel = SampleData().Roulettes().FindRoulette(id);
        // The wheel is a pointer and is read on the next line, so a missing one must stop the
        // test.
        ASSERT_TRUE(wheel) << EnumName(id);
        EXPECT_EQ(wheel->RouletteRewards.size(), static_cast<std::size_t>(RouletteStaticData::ROULETTE_REWARDS_COUNT));
    }
    // Rows 0 and 8 are the first prizes of the normal and the special wheel.
    const struct {
        // Row 8 is the ninth row, since the eight normal prizes come first.
        std::size_t Row;
        const char* Failure;
    } removed[] = {
        {0, "Normal 룰렛 보상의 개수가 7개입니다. 8개가 되도록 수정해주세요."},
        {8, "Special 룰렛 보상의 개수가 7개입니다. 8개가 되도록 수정해주세요."},
    };
    for (const auto& c : removed) {
        EditedSampleData data;
        data.Sheets.RemoveRow("ShopRewardDataTable.RouletteRewards", c.Row);
        EXPECT_EQ(data.LoadFailure(), c.Failure) << c.Row;
    }
}

TEST(LinearPassData, OnlyTheFirstSixPassesHaveRows) {
    const LinearPassStaticDataRepository& passes = SampleData().LinearPasses();
    for (const LinearPassId id : {LinearPassId::Ostrel3, LinearPassId::Ostrel_Hyper3, LinearPassId::Ostrel_Special3}) {
        // Both lookups answer with null, so a pass without a row has no reward list either.
        EXPECT_EQ(passes.FindLinearPass(id), nullptr) << EnumName(id);
        EXPECT_EQ(passes.FindAllLinearPassRewards(id), nullptr) << EnumName(id);
    }
}

}  // namespace
}  // namespace Shared
