/*
 * Checks when a player's records start afresh: by day, by week, by season, or by a running time.
 * The clock and the rules are handed in as arguments, so no test loads the shipped sheets. A
 * record keeps a stamp, and a check compares it with the given time, clears or refills what has
 * run out, and otherwise leaves the data alone. The daily records share one table of small
 * adapters that is crossed with one list of dates, so a new daily record needs only a new entry
 * there. The season tests also rely on order, as a check must first open the entry for a pass
 * before progress can be written into it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "shared/game_logic/StaminaLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/account/ProgressRepositories.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace {

// Each daily record with the field that shows whether its day turned over. Its stamp is set first.
struct DailyRecord {
    const char* Name;
    // Builds a record stamped with the first time, runs its check at the second and tells whether
    // the day turned over. The watched field has to start at a value that a reset changes, or the
    // cases that expect no reset would fail.
    std::function<bool(DateTime stamp, DateTime now)> Resets;
};

const DailyRecord DailyRecords[] = {
    {"gold shop",
     [](DateTime stamp, DateTime now) {
         GoldShopStatusData shop{.UpdatedAt = stamp};
         shop.ProductPurchaseCounts.Add(GoldShopProductId::FreeGold, 1);
         shop.CheckAndRefillChances(now);
         return shop.ProductPurchaseCounts.empty();
     }},
    {"stamina shop",
     [](DateTime stamp, DateTime now) {
         // The chances keep their defaults, which differ from a full refill. Both counts must
         // reach their maximum for this to report a reset.
         StaminaShopStatusData shop{.UpdatedAt = stamp};
         shop.CheckAndRefillChances(now);
         return shop.RemainingChancesForByGems == GameConstants::MAX_CHANCES_FOR_STAMINA_BY_GEMS &&
                shop.RemainingChancesForByWatchingAd == GameConstants::MAX_CHANCES_FOR_STAMINA_BY_WATCHING_AD;
     }},
    {"daily roulette",
     [](DateTime stamp, DateTime now) {
         // Completed is used because a finished roulette must become free again on a new day, and
         // only then.
         DailyRouletteStatusData roulette{.RouletteState = RouletteState::Completed, .UpdatedAt = stamp};
         roulette.CheckAndUpdateRouletteState(now);
         return roulette.RouletteState == RouletteState::NormalRouletteForFree;
     }},
    {"daily shop",
     [](DateTime stamp, DateTime now) {
         DailyShopStatusData shop{.UpdatedAt = stamp};
         // Passing the counts in keeps the refill away from the shipped shop. Slots count from 1,
         // so slot 7 takes the last entry, 3, while the 4 chances of ordinary slot 2 do not come
         // from this array.
         const int watchCounts[] = {1, 1, 1, 1, 1, 2, 3};
         shop.CheckAndRefillChances(now, watchCounts);
         return shop.GetLeftChance(2) == 4 && shop.GetLeftChanceOnWatchSlot(7) == 3;
     }},
    {"pieces shop",
     [](DateTime stamp, DateTime now) {
         PiecesShopStatusData shop{.UpdatedAt = stamp};
         shop.PurchasedCharacterPieces.Add(HeroType::Gum, 3);
         shop.CheckAndClearPiecesShopStatus(now);
         return shop.PurchasedCharacterPieces.empty();
     }},
    {"moon candy reroll",
     [](DateTime stamp, DateTime now) {
         // This record has no refill step: the question itself says whether a new day has come,
         // and nothing is changed.
         return MoonCandyShopStatusData{.LastDayChangeRerollAt = stamp}.IsAbleToDayChangeReroll(now);
     }},
    {"raid",
     [](DateTime stamp, DateTime now) {
         RaidStatusData raid{.UpdatedAt = stamp};
         raid.CheckAndRefillChances(now);
         return raid.LeftChances == GameConstants::RAID_MAX_STANDARD_CHANCES;
     }},
    {"hologram discs",
     [](DateTime stamp, DateTime now) {
         HologramDiscData discs{.LastRefilledAt = stamp};
         discs.CheckAndRefillChances(now);
         return discs.HologramDiscs == GameConstants::HOLOGRAM_DISC_REFILL_AMOUNT;
     }},
    {"rocket fuel",
     [](DateTime stamp, DateTime now) {
         RocketFuelData fuel{.UpdatedAt = stamp};
         // With nothing in the second argument the refill goes to the default maximum.
         fuel.CheckAndUpdateFuels(now, {});
         return fuel.RocketFuels == RocketFuelData::DEFAULT_MAX_ROCKET_FUELS;
     }},
    {"special defence assignments",
     [](DateTime stamp, DateTime now) {
         SpecialDefenceAssignmentStatusData status{.TodayCompletedCount = 1, .UpdatedAt = stamp};
         status.CheckAndUpdateStatus(now);
         return status.TodayCompletedCount == 0;
     }},
    {"affinity talks",
     [](DateTime stamp, DateTime now) {
         DisguiseAffinityMissionStatusData status{.UpdatedAt = stamp};
         status.DailyConversationCounts.Add(DisguiseKitId::Gum_Spy, 2);
         status.CheckAndResetDaily(now);
         // Read through the getter, which counts down from the maximum: after a reset the 2 talks
         // held today no longer lower it.
         return status.GetLeftDailyConversationCount(DisguiseKitId::Gum_Spy) ==
                GameConstants::MAX_DAILY_CONVERSATION_COUNT;
     }},
    {"daily achievements",
     [](DateTime stamp, DateTime now) {
         // The weekly stamp is set to now so that only the day can turn over. Designated
         // initialisers must follow the order in which the members are declared, which is why the
         // weekly one comes first.
         Achievement achievement{.WeeklyAchievementsUpdatedAt = now, .DailyAchievementsUpdatedAt = stamp};
         achievement.DailyAchievements.Add(AchievementId::ClearMainChapter, 4);
         achievement.CheckAndClearAchievements(now, {});
         return achievement.DailyAchievements.empty();
     }},
    {"daily missions",
     [](DateTime stamp, DateTime now) {
         MissionStatusData missions{.WeeklyMissionsUpdatedAt = now, .DailyMissionsUpdatedAt = stamp};
         // Any id will do, as only the emptiness of the set is looked at.
         missions.CompletedDailyMissions.insert(NormalMissionId{});
         missions.CheckAndClearMissionStatus(now, {}, {});
         return missions.CompletedDailyMissions.empty();
     }},
};

TEST(DailyResets, TurnOverAtMidnightUtcOnEverySideOfTheCalendar) {
    // The rule is a later calendar date, not 24 hours gone by: 28 February 8:00 to 1 March 7:00 is
    // 23 hours and still resets. The pairs around the end of a month and a year catch a comparison
    // of day numbers alone, which would take 31 March for later than 1 April. A stamp ahead of the
    // clock must never reset, or setting a clock back would hand out a second refill.
    const struct {
        DateTime Stamp;
        DateTime Now;
        bool Resets;
    } cases[] = {
        {DateTime(2026, 5, 6, 0, 0, 0), DateTime(2026, 5, 6, 23, 59, 59), false},   // the same day
        {DateTime(2026, 5, 6, 23, 59, 59), DateTime(2026, 5, 7, 0, 0, 0), true},    // one second later
        {DateTime(2026, 3, 31, 23, 59, 59), DateTime(2026, 4, 1, 0, 0, 0), true},   // into a new month
        {DateTime(2026, 4, 1, 0, 10, 0), DateTime(2026, 3, 31, 23, 50, 0), false},  // a stamp from tomorrow
        {DateTime(2026, 12, 31, 12, 0, 0), DateTime(2027, 1, 1, 0, 0, 1), true},    // into a new year
        {DateTime(2027, 1, 1, 0, 0, 0), DateTime(2026, 12, 31, 23, 0, 0), false},   // back across the year
        {DateTime(2026, 2, 28, 8, 0, 0), DateTime(2026, 3, 1, 7, 0, 0), true},      // less than a day, new date
        {DateTime(), DateTime(2026, 5, 6, 9, 0, 0), true},                          // never stamped
    };
    // Every record meets every date pair. The name and both times go into the message, because a
    // failure would otherwise only show two booleans.
    for (const DailyRecord& record : DailyRecords)
        for (const auto& c : cases)
            EXPECT_EQ(record.Resets(c.Stamp, c.Now), c.Resets)
                << record.Name << ": " << c.Stamp.ToString() << " then " << c.Now.ToString();
}

TEST(DailyResets, ASpecialRouletteOnSaleWaitsForItsEnd) {
    const DateTime endOfSale(2026, 5, 7, 12, 0, 0);
    DailyRouletteStatusData roulette{.RouletteState = RouletteState::SpecialRouletteForPurchase,
                                     .UpdatedAt = DateTime(2026, 5, 6, 9, 0, 0),
                                     .EndOfSpecialRouletteAt = endOfSale};
    // The date has already moved from 6 to 7 May, yet the offer stays, since its end time takes
    // precedence over the daily turnover. The end itself still counts as on sale.
    roulette.CheckAndUpdateRouletteState(endOfSale);
    EXPECT_EQ(roulette.RouletteState, RouletteState::SpecialRouletteForPurchase);
    // This second check falls on the same date as the first, so the first one must not have used
    // up the day's reset while the offer was still running.
    roulette.CheckAndUpdateRouletteState(endOfSale.AddSeconds(1));
    EXPECT_EQ(roulette.RouletteState, RouletteState::NormalRouletteForFree);
}

// 2026-05-06 is a Wednesday and 2026-05-10 a Sunday.
TEST(WeeklyResets, MissionsTurnOverOnWednesdayAndProductsOnSunday) {
    // What counts is whether a Wednesday or a Sunday midnight lies between the two times. From
    // Thursday 7 May to Thursday 14 May both do, although the weekday is the same, so comparing
    // weekdays would not be enough. From Tuesday 28 April to Friday 1 May only Wednesday the 29th
    // is passed.
    const struct {
        DateTime Stamp;
        DateTime Now;
        bool MissionsReset;
        bool ProductsReset;
    } cases[] = {
        {DateTime(2026, 5, 5, 23, 59, 59), DateTime(2026, 5, 6, 0, 0, 0), true, false},
        {DateTime(2026, 5, 6, 0, 0, 0), DateTime(2026, 5, 9, 23, 59, 59), false, false},
        {DateTime(2026, 5, 9, 23, 59, 59), DateTime(2026, 5, 10, 0, 0, 0), false, true},
        {DateTime(2026, 5, 10, 0, 0, 0), DateTime(2026, 5, 12, 23, 59, 59), false, false},
        {DateTime(2026, 5, 7, 10, 0, 0), DateTime(2026, 5, 14, 10, 0, 0), true, true},   // a whole week
        {DateTime(2026, 4, 28, 10, 0, 0), DateTime(2026, 5, 1, 10, 0, 0), true, false},  // across the month
    };
    for (const auto& c : cases) {
        // The daily stamp is older still, since the week only turns over with a day.
        MissionStatusData missions{.WeeklyMissionsUpdatedAt = c.Stamp, .DailyMissionsUpdatedAt = c.Stamp};
        missions.CompletedWeeklyMissions.insert(NormalMissionId{});
        missions.CheckAndClearMissionStatus(c.Now, {}, {});
        EXPECT_EQ(missions.CompletedWeeklyMissions.empty(), c.MissionsReset)
            << c.Stamp.ToString() << " " << c.Now.ToString();

        Achievement achievement{.WeeklyAchievementsUpdatedAt = c.Stamp, .DailyAchievementsUpdatedAt = c.Stamp};
        achievement.WeeklyAchievements.Add(AchievementId::ClearMainChapter, 1);
        achievement.CheckAndClearAchievements(c.Now, {});
        // Weekly achievements turn over on the same Wednesday as the missions.
        EXPECT_EQ(achievement.WeeklyAchievements.empty(), c.MissionsReset) << c.Now.ToString();

        PeriodicProductStatusData products;
        // A product has no shared stamp: its own purchase time decides when its count is
        // forgotten.
        products.PurchaseTimes.Add(PeriodicProductId{}, c.Stamp);
        products.PurchaseCounts.Add(PeriodicProductId{}, 1);
        // The product must be in this list even when no reset is expected, because a product that
        // is not listed is dropped whatever its date.
        products.CheckAndReset(c.Now, {{PeriodicProductId{}, PeriodicContentType::Weekly}});
        EXPECT_EQ(products.PurchaseCounts.empty(), c.ProductsReset) << c.Now.ToString();
    }
}

TEST(PeriodicProducts, ForgetDailyAtMidnightKeepLifetimeAndDropWhatIsNoLongerSold) {
    const DateTime now(2026, 5, 6, 0, 0, 0);
    PeriodicProductStatusData products;
    const auto daily = PeriodicProductId::Ostrel_Package_Free;
    const auto lifetime = PeriodicProductId::Ostrel_Package_Level1;
    const auto gone = PeriodicProductId::Ostrel_Package_Level2;
    for (const auto product : {daily, lifetime, gone}) {
        // Bought one second before midnight, so for the daily product the day has just turned
        // over.
        products.PurchaseTimes.Add(product, now.AddSeconds(-1));
        products.PurchaseCounts.Add(product, 1);
    }
    // The third product is left out of the list, which is how the check learns that it is no
    // longer sold.
    products.CheckAndReset(now, {{daily, PeriodicContentType::Daily}, {lifetime, PeriodicContentType::Lifetime}});
    // The one count left is the lifetime product's, so both the daily one and the one off sale are
    // gone.
    EXPECT_EQ(products.PurchaseCounts.Count(), 1);
    EXPECT_TRUE(products.PurchaseCounts.Contains(lifetime));
    // The purchase time has to go together with the count, so that the two maps keep the same
    // products.
    EXPECT_FALSE(products.PurchaseTimes.Contains(daily));
}

TEST(Subscriptions, GiveOneRewardPerDayUpToTheirEnd) {
    const SubscriptionStatusData monthly{.Id = SubscriptionId::Monthly_Gem_VIP,
                                         .EndAt = DateTime(2026, 2, 3, 6, 0, 0),
                                         .RewardReceivedAt = DateTime(2026, 1, 30, 23, 0, 0)};
    // One reward is due for each calendar date after the last reward, up to the end date. On 3
    // February these are 31 January and 1, 2 and 3 February, so 4, and a month later it is still
    // 4. A time before the last reward gives 0 and not a negative count.
    const struct {
        DateTime Now;
        int Rewards;
        bool Active;
    } cases[] = {
        {DateTime(2026, 1, 30, 23, 59, 59), 0, true}, {DateTime(2026, 1, 31, 0, 0, 0), 1, true},
        {DateTime(2026, 2, 1, 0, 0, 0), 2, true},  // across the month
        {DateTime(2026, 2, 3, 5, 59, 59), 4, true},   {DateTime(2026, 2, 3, 6, 0, 0), 4, false},
        {DateTime(2026, 3, 1, 0, 0, 0), 4, false},  // nothing after the end
        {DateTime(2026, 1, 1, 0, 0, 0), 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monthly.GetAvailableDailyRewardsCount(c.Now), c.Rewards) << c.Now.ToString();
        // The end is exclusive: at 6:00:00 the subscription is no longer active, though the
        // rewards already earned can still be counted.
        EXPECT_EQ(monthly.IsActivated(c.Now), c.Active) << c.Now.ToString();
    }
    // Extending is possible only with less than 2 days left: 1 day 23:59:59 passes, exactly 2 days
    // does not, and neither does a subscription that has ended.
    EXPECT_TRUE(monthly.IsExtendable(DateTime(2026, 2, 1, 6, 0, 1), 2));
    EXPECT_FALSE(monthly.IsExtendable(DateTime(2026, 2, 1, 6, 0, 0), 2));
    EXPECT_FALSE(monthly.IsExtendable(DateTime(2026, 2, 3, 6, 0, 1), 2));
}

TEST(Stamina, ComesBackOnePointPerWholeIntervalUpToTheMaximum) {
    // The rules come in as values and a function, so the maximum of 30 and the bonus per
    // subscription are fixed by the test. The function answers 5 for any id but VVIP.
    const StaminaLogic::StaminaRules rules{
        .MaxStamina = 30, .RecoveryInterval = TimeSpan::FromMinutes(12), .AdditionalMaxStamina = [](SubscriptionId id) {
            return id == SubscriptionId::Monthly_Gem_VVIP ? 20 : 5;
        }};
    const DateTime usedAt(2026, 3, 31, 23, 50, 0);
    SubscriptionMap vvip;
    // The end lies ten minutes after usedAt plus one day, so that case still has the raised
    // maximum.
    vvip.Add(SubscriptionId::Monthly_Gem_VVIP, {SubscriptionId::Monthly_Gem_VVIP, DateTime(2026, 4, 2)});
    SubscriptionMap dungeonOnly;  // a subscription that is not a gem one adds nothing
    // If this subscription were put to the bonus function it would add 5 and give 35. The expected
    // 30 shows that it is sorted out beforehand.
    dungeonOnly.Add(SubscriptionId::DungeonSubscription, {SubscriptionId::DungeonSubscription, DateTime(2027, 1, 1)});

    // Whole intervals only: 12 * 19 + 11 = 239 minutes give 19 points, and 240 give 20. A day
    // would give 120, so those cases show the cap: 30, or 30 + 20 = 50 with VVIP. Stamina above
    // the cap is neither raised nor cut, and negative time takes nothing away.
    const struct {
        int Stored;
        DateTime Now;
        const SubscriptionMap* Subscriptions;
        int Expected;
    } cases[] = {
        {10, usedAt.AddMinutes(11).AddSeconds(59), nullptr, 10},
        {10, usedAt.AddMinutes(12), nullptr, 11},  // across midnight and the month
        {10, usedAt.AddMinutes(12 * 19 + 11), nullptr, 29},
        {10, usedAt.AddMinutes(12 * 20), nullptr, 30},
        {10, usedAt.AddDays(3), nullptr, 30},
        {10, usedAt.AddDays(1), &vvip, 50},                   // raised maximum while the VVIP runs
        {10, DateTime(2026, 4, 2).AddSeconds(1), &vvip, 30},  // and no longer once it has ended
        {10, usedAt.AddDays(1), &dungeonOnly, 30},
        {45, usedAt.AddDays(1), nullptr, 45},       // above the maximum from a reward: kept
        {10, usedAt.AddMinutes(-30), nullptr, 10},  // a clock behind the stamp gives nothing
    };
    for (const auto& c : cases) {
        // A null pointer means no subscriptions. The conditional yields a temporary map, and
        // binding it to a const reference keeps it alive for the rest of the loop body.
        const SubscriptionMap& subscriptions = c.Subscriptions ? *c.Subscriptions : SubscriptionMap();
        EXPECT_EQ(StaminaLogic::CalculateCurrentStamina(rules, c.Stored, usedAt, subscriptions, c.Now), c.Expected)
            << c.Stored << " at " << c.Now.ToString();
    }
}

TEST(Achievements, AddFromTheDefaultValueToEveryCounterTheyMove) {
    // The fields are the id, the value a missing counter starts from, and whether only the
    // lifetime counter moves.
    const AchievementStaticData lifetimeOnly{AchievementId::RecoveryEmail, 0, true};
    const AchievementStaticData startsAtOne{AchievementId::ClearedHighestMainChapter, 1, false};
    // The return type is written out so that the lambda gives a reference to the local data. Left
    // to deduction it would return a copy.
    const auto find = [&](AchievementId id) -> const AchievementStaticData& {
        return id == lifetimeOnly.Id ? lifetimeOnly : startsAtOne;
    };
    Achievement achievement;
    const DateTime now(2026, 5, 6, 10, 0, 0);
    const BattlePassId pass{};
    const BattlePassSeason passes[] = {{pass, now}};
    // Opens the counters of the pass, which the update then moves without being told about passes
    // again.
    achievement.CheckAndClearAchievements(now, passes);

    // The same id appears twice on purpose, so amounts have to add up and not replace each other.
    const AchievementUpdates updates{{startsAtOne.Id, 2}, {lifetimeOnly.Id, 1}, {startsAtOne.Id, 3}};
    achievement.UpdateAchievements(updates, find);

    // The default of 1 is applied once, when the counter is first created: 1 + 2 + 3 = 6. Applying
    // it to each update would give 7.
    EXPECT_EQ(achievement.LifetimeAchievements.At(startsAtOne.Id), 6);
    EXPECT_EQ(achievement.DailyAchievements.At(startsAtOne.Id), 6);
    EXPECT_EQ(achievement.BattlePassAchievements.At(pass).At(startsAtOne.Id), 6);
    EXPECT_EQ(achievement.LifetimeAchievements.At(lifetimeOnly.Id), 1);
    EXPECT_FALSE(achievement.WeeklyAchievements.Contains(lifetimeOnly.Id));
    // Recent updates are kept one by one, so two ids make three entries.
    EXPECT_EQ(achievement.UpdatedAchievements.size(), 3u);
    // The caller's own fallback, 7, is returned for a missing counter.
    EXPECT_EQ(AchievementExtension::GetAchievedAmountOrDefaultValue(achievement.WeeklyAchievements, lifetimeOnly.Id, 7),
              7);

    // A new day forgets the recent updates and the day's counts; the pass that ended goes with its counts.
    achievement.CheckAndClearAchievements(now.AddDays(1), {});
    EXPECT_TRUE(achievement.UpdatedAchievements.empty());
    EXPECT_TRUE(achievement.DailyAchievements.empty());
    EXPECT_TRUE(achievement.BattlePassAchievements.empty());
    // Lifetime counters outlive the day and the pass.
    EXPECT_EQ(achievement.LifetimeAchievements.At(startsAtOne.Id), 6);
}

TEST(UnlimitedStamina, RunsForTheEventsDurationAndStartsOncePerLocalDay) {
    const DateTime startedAt(2026, 5, 6, 22, 30, 0);
    // Two clocks are kept: StartAt in UTC measures how long the stamina runs, and ClientStartAt on
    // the device's clock decides which local day was used. At this start the device is already on
    // 7 May while UTC is on the 6th.
    const UnlimitedStaminaEventStatusData status{.ClientStartAt = LocalizedLogicTime::FromUtcTime(
                                                     DateTime(2026, 5, 7, 7, 30, 0)),  // the device runs 9 hours ahead
                                                 .StartAt = startedAt};
    const TimeSpan hour = TimeSpan::FromHours(1);
    EXPECT_TRUE(status.IsActivated(startedAt, hour));
    // The last moment is inclusive, and one second later the run is over.
    EXPECT_TRUE(status.IsActivated(startedAt + hour, hour));
    EXPECT_FALSE(status.IsActivated(startedAt + hour + TimeSpan::FromSeconds(1), hour));
    EXPECT_FALSE(status.IsActivated(startedAt + hour, TimeSpan()));  // no event was open at the start

    // Stands for what the device's own clock shows, whatever the UTC time passed beside it.
    const auto local = [](int day, int hourOfDay) {
        return LocalizedLogicTime::FromUtcTime(DateTime(2026, 5, day, hourOfDay));
    };
    // Two hours after the run has ended, so the next checks depend only on the local day and on
    // whether an event is open.
    const DateTime later = startedAt + TimeSpan::FromHours(3);
    EXPECT_FALSE(status.CanStart(local(7, 23), later, hour, true));            // the same local day
    EXPECT_TRUE(status.CanStart(local(8, 0), later, hour, true));              // the next one
    EXPECT_FALSE(status.CanStart(local(8, 0), later, hour, false));            // with no event open
    // The local day is a new one and an event is open, but at exactly one hour the first run still
    // counts as active.
    EXPECT_FALSE(status.CanStart(local(8, 0), startedAt + hour, hour, true));  // while still running
}

TEST(SeasonalProgress, FollowsThePassesAndBoardGamesInProgress) {
    const DateTime now(2026, 5, 6, 10, 0, 0);
    const auto ended = static_cast<BattlePassId>(0);
    const auto running = static_cast<BattlePassId>(1);
    const auto begun = static_cast<BattlePassId>(2);
    // The ended pass is recognised by its absence from this list, as no end date is passed. The
    // one that begins at now covers the first moment of a season.
    const BattlePassSeason passes[] = {{running, now.AddDays(-3)}, {begun, now}};
    const std::string events[] = {"CindergraveA"};

    // Both stamps are set to now so that no day or week turns over and only the seasonal records
    // can change.
    MissionStatusData missions{.WeeklyMissionsUpdatedAt = now, .DailyMissionsUpdatedAt = now};
    missions.CompletedBattlePassMissions.Add(ended, {BattlePassMissionId{}});
    missions.CompletedBattlePassMissions.Add(running, {BattlePassMissionId{}});
    missions.BattlePassMissionsUpdatedAt.Add(ended, now);
    // This stamp is later than the season's beginning three days ago, so the completed missions
    // belong to the running season and stay.
    missions.BattlePassMissionsUpdatedAt.Add(running, now.AddDays(-1));
    missions.CompletedEventMissions.Add("Ostrel2A", {EventMissionId{}});
    missions.CheckAndClearMissionStatus(now, passes, events);
    EXPECT_FALSE(missions.CompletedBattlePassMissions.Contains(ended));
    // The stamp goes with the missions. One left behind would outlive the record it belongs to.
    EXPECT_FALSE(missions.BattlePassMissionsUpdatedAt.Contains(ended));
    EXPECT_EQ(missions.CompletedBattlePassMissions.At(running).size(), 1u);  // what is in progress keeps its record
    EXPECT_TRUE(missions.CompletedBattlePassMissions.At(begun).empty());
    EXPECT_EQ(missions.BattlePassMissionsUpdatedAt.At(begun), now);
    EXPECT_FALSE(missions.CompletedEventMissions.Contains("Ostrel2A"));
    // Every event in progress gets a record, even before any of its missions is completed.
    EXPECT_TRUE(missions.CompletedEventMissions.Contains("CindergraveA"));

    BattlePassStatusMap statuses;
    statuses.Add(ended, BattlePassStatusData::CreateNew(ended));
    // No season beginning is given, and the level is still kept.
    statuses.Add(running, {.TargetBattlePass = running, .BattlePassLevel = 7});
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(statuses, passes);
    EXPECT_FALSE(statuses.Contains(ended));
    EXPECT_EQ(statuses.At(running).BattlePassLevel, 7);
    EXPECT_EQ(statuses.At(begun).BattlePassLevel, 1);
    // A new status already has both of its reward lists, so a reader can use At on them without
    // checking first.
    EXPECT_EQ(statuses.At(begun).AcquiredRewards.Count(), 2);

    DiceBoardGameMap games;
    games.Add("Ostrel2A", {.GameName = "Ostrel2A", .AvailableDices = 3});
    DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(games, events);
    // Unlike the missions above, board games are only added here and never cleared.
    EXPECT_EQ(games.At("Ostrel2A").AvailableDices, 3);  // an ended game's record stays
    EXPECT_EQ(games.At("CindergraveA").GameName, "CindergraveA");
}

TEST(SeasonalProgress, ANewSeasonOfAPassStartsItsProgressAfresh) {
    const BattlePassId pass{};
    const DateTime first(2026, 5, 6, 0, 0, 0);
    // The seasons follow each other without a gap under one id: 6 May, then 28 days later 3 June.
    // Only the begin date tells them apart.
    const DateTime second = first.AddDays(28);
    const DateTime lastHour = second.AddHours(-1);
    const BattlePassSeason firstSeason[] = {{pass, first}};
    const BattlePassSeason secondSeason[] = {{pass, second}};

    BattlePassStatusMap statuses;
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(statuses, firstSeason);
    EXPECT_EQ(statuses.At(pass).SeasonBeginAt, first);
    // A reference into the map, so the lines below change the stored status itself.
    BattlePassStatusData& played = statuses.At(pass);
    played.BattlePassLevel = 8;
    played.BattlePassExps = 40;
    played.HasPurchasedPremiumBattlePass = true;
    played.AcquiredRewards.At(BattlePassRewardType::Free) = {1, 2, 3};
    // Stamped at the last hour of the first season, so the checks made during that season turn
    // over neither the day nor the week.
    MissionStatusData missions{.WeeklyMissionsUpdatedAt = lastHour, .DailyMissionsUpdatedAt = lastHour};
    // Creates the pass's empty mission set. Without it At(pass) on the next line would find
    // nothing.
    missions.CheckAndClearMissionStatus(first.AddDays(1), firstSeason, {});
    missions.CompletedBattlePassMissions.At(pass).insert(BattlePassMissionId{});
    Achievement achievement;
    achievement.CheckAndClearAchievements(first.AddDays(1), firstSeason);
    achievement.BattlePassAchievements.At(pass).Set(AchievementId::ClearMainChapter, 9);

    // Still the first season: everything stays.
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(statuses, firstSeason);
    // One hour before the change is still the first season, so the check must leave missions and
    // counters as they are.
    missions.CheckAndClearMissionStatus(lastHour, firstSeason, {});
    achievement.CheckAndClearAchievements(lastHour, firstSeason);
    EXPECT_EQ(statuses.At(pass).BattlePassLevel, 8);
    EXPECT_EQ(missions.CompletedBattlePassMissions.At(pass).size(), 1u);
    EXPECT_EQ(achievement.BattlePassAchievements.At(pass).At(AchievementId::ClearMainChapter), 9);

    // The next season, though the pass never stopped running in between.
    const DateTime later = second.AddMinutes(5);
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(statuses, secondSeason);
    missions.CheckAndClearMissionStatus(later, secondSeason, {});
    achievement.CheckAndClearAchievements(later, secondSeason);
    // Looked up anew instead of being read through the earlier reference, which was taken before
    // the check that restarts the season.
    const BattlePassStatusData& fresh = statuses.At(pass);
    EXPECT_EQ(fresh.BattlePassLevel, 1);
    EXPECT_EQ(fresh.BattlePassExps, 0);
    // The purchase was made for the old season and does not carry over.
    EXPECT_FALSE(fresh.HasPurchasedPremiumBattlePass);
    EXPECT_TRUE(fresh.AcquiredRewards.At(BattlePassRewardType::Free).empty());
    EXPECT_EQ(fresh.SeasonBeginAt, second);
    EXPECT_TRUE(missions.CompletedBattlePassMissions.At(pass).empty());
    // The stamp is the season's beginning and not the time of the check, which came five minutes
    // later.
    EXPECT_EQ(missions.BattlePassMissionsUpdatedAt.At(pass), second);
    EXPECT_TRUE(achievement.BattlePassAchievements.At(pass).empty());

    // A status saved before seasons were stamped is kept for the season that runs.
    BattlePassStatusMap saved;
    // SeasonBeginAt is left unset, and unset must not be read as another season, or the player
    // would lose level 4.
    saved.Add(pass, {.TargetBattlePass = pass, .BattlePassLevel = 4});
    BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(saved, secondSeason);
    EXPECT_EQ(saved.At(pass).BattlePassLevel, 4);
    // The check also fills in the season, so from then on the status resets like any other.
    EXPECT_EQ(saved.At(pass).SeasonBeginAt, second);
}

TEST(SeasonalProgress, LevelsAPassUpWhileItsExperienceCoversTheNeed) {
    BattlePassStatusData status = BattlePassStatusData::CreateNew(BattlePassId{});
    const auto needs = [](int level) { return level * 10; };  // 10 to leave level 1, 20 to leave level 2, ...
    // 35 pays 10 for level 1 and 20 for level 2. The 5 left do not cover the 30 for level 3, so
    // the pass stops there and keeps them.
    status.AddExpsAndCalculateLevel(35, 5, needs);
    EXPECT_EQ(status.BattlePassLevel, 3);
    EXPECT_EQ(status.BattlePassExps, 5);
    // 5 + 1000 = 1005 pays 30 and 40 to reach level 5. That is the highest level given, so the
    // remaining 935 are kept and no further level is paid for.
    status.AddExpsAndCalculateLevel(1000, 5, needs);
    EXPECT_EQ(status.BattlePassLevel, 5);  // the highest level keeps what is left
    EXPECT_EQ(status.BattlePassExps, 1005 - 30 - 40);
}

}  // namespace
}  // namespace Shared
