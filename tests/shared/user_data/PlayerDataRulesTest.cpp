/*
 * Checks the rules that work on a player's record against the numbers in the shipped sheets. Every
 * test but the harvest one and the one with an edited sheet starts with SampleData(), because the
 * logic looks its numbers up in the published repository and not in an argument. The edited sheet
 * lives in an EditedSampleData that hides the shared data only until that test ends. Expected
 * values are worked out from the shipped rows, so a balance change in a sheet has to be followed
 * here. Team gives the inventory and battle power tests the same small roster, built anew with
 * fresh ids each time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/account/ProgressRepositories.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace {

using testing::ElementsAre;

TEST(AchievementData, MovesEveryCounterButThoseOfLifetimeOnlyAchievements) {
    SampleData();
    Achievement achievement;
    const BattlePassId pass{};
    const BattlePassSeason passes[] = {{pass, DateTime(2026, 5, 6)}};
    // This check has to run before the update: it opens the counter map of each running pass, and
    // At(pass) below relies on that map being there.
    achievement.CheckAndClearAchievements(DateTime(2026, 5, 6), passes);

    achievement.UpdateAchievements(
        {{AchievementId::ClearMainChapter, 2}, {AchievementId::ClearedHighestMainChapter, 7}});

    EXPECT_EQ(achievement.DailyAchievements.At(AchievementId::ClearMainChapter), 2);
    EXPECT_EQ(achievement.BattlePassAchievements.At(pass).At(AchievementId::ClearMainChapter), 2);
    EXPECT_EQ(achievement.LifetimeAchievements.At(AchievementId::ClearedHighestMainChapter), 7);
    // A lifetime-only achievement leaves no entry at all in the shorter counters, not an entry of
    // zero. Readers therefore go through GetAchievedAmountOrDefaultValue, which falls back to the
    // achievement's default, 0 for this one.
    EXPECT_FALSE(achievement.WeeklyAchievements.Contains(AchievementId::ClearedHighestMainChapter));
    EXPECT_EQ(AchievementExtension::GetAchievedAmountOrDefaultValue(achievement.WeeklyAchievements,
                                                                    AchievementId::ClearedHighestMainChapter),
              0);
}

TEST(AchievementData, RefusesDataThatLacksAnAchievement) {
    EditedSampleData data;
    // The row is found by its id and not by a fixed number, so the test keeps working when rows
    // are added above it in the sheet.
    data.Sheets.RemoveRow("Achievements", data.Sheets.FindRow("Achievements", "Id", "RecoveryEmail"));
    // The error has to name the missing id, since that is what tells whoever edits the sheet which
    // row to restore.
    EXPECT_THAT([&] { data.Load(); },
                testing::ThrowsMessage<StaticDataValidationError>(testing::HasSubstr("RecoveryEmail")));
}

// A main hero and one sub hero, each wearing some of the player's pieces.
struct Team {
    // Data.EquipmentSlots is what the main hero wears, while a sub hero's pieces sit in its own
    // template. The ids are member initialisers, so they exist before the constructor body uses
    // them as keys.
    UserGameData Data;
    HeroInstanceId Zavod = HeroInstanceId::CreateNew();
    HeroInstanceId Dice = HeroInstanceId::CreateNew();
    HeroInstanceId Gum = HeroInstanceId::CreateNew();
    EquipmentInstanceId Armour = EquipmentInstanceId::CreateNew();
    EquipmentInstanceId Ring = EquipmentInstanceId::CreateNew();
    EquipmentInstanceId SpareArmour = EquipmentInstanceId::CreateNew();
    EquipmentInstanceId OldArmour = EquipmentInstanceId::CreateNew();

    Team() {
        Data.Heroes.Add(Zavod, {Zavod, HeroType::Zavod, Grade::D, 0, 10, {}});
        Data.Heroes.Add(Dice, {Dice, HeroType::Dice, Grade::C, 0, 3, {}});
        Data.Heroes.Add(Gum, {Gum, HeroType::Gum, Grade::D, 0, 1, {}});
        Data.SelectedHero = Zavod;
        Data.Equipments.Add(Armour, {Armour, EquipmentId::PredatorArmor, Grade::D, 10, {}});
        Data.Equipments.Add(Ring, {Ring, EquipmentId::PredatorRing, Grade::D, 4, {}});
        Data.Equipments.Add(SpareArmour, {SpareArmour, EquipmentId::PredatorArmor, Grade::D, 2, {}});
        Data.Equipments.Add(OldArmour, {OldArmour, EquipmentId::PredatorArmor, Grade::D, 7, {}});
        Data.EquipmentSlots.Add(EquipmentSlot::Armor, Armour);
        // A slot can be present and still hold no piece. Lookups have to treat the Invalid id as
        // an empty slot and not search the equipment for it.
        Data.EquipmentSlots.Add(EquipmentSlot::Gloves, EquipmentInstanceId::Invalid);
        HeroTemplate dice{.SelectedHero = Dice};
        dice.EquipmentSlots.Add(EquipmentSlot::Ring, Ring);
        // push_back stores a copy, so the ring must be put into the template before this line.
        Data.SubHeroTemplates.push_back(dice);
    }
};

TEST(UserInventory, FindsWhoWearsWhat) {
    SampleData();
    const Team team;
    const UserInventory inventory = team.Data.CreateUserInventory();

    EXPECT_EQ(inventory.MainHero().InstanceId, team.Zavod);
    // ASSERT ends the test on a wrong size, so the index below never reads past the end.
    ASSERT_EQ(inventory.SubHeroes().size(), 1u);
    EXPECT_EQ(inventory.SubHeroes()[0].InstanceId, team.Dice);
    EXPECT_TRUE(inventory.IsSelected(team.Dice));
    EXPECT_FALSE(inventory.IsSelected(team.Gum));
    EXPECT_EQ(inventory.FindHero(HeroType::Gum)->InstanceId, team.Gum);
    EXPECT_EQ(inventory.FindHero(HeroType::Alpha), nullptr);
    // The search covers the sub heroes' templates as well as the main hero's slots: the ring is
    // worn by Dice, who is not the main hero.
    EXPECT_EQ(inventory.FindEquippedHero(team.Ring)->InstanceId, team.Dice);
    EXPECT_EQ(inventory.FindEquippedHero(team.SpareArmour), nullptr);
    EXPECT_EQ(inventory.FindEquipmentOnSlot(team.Zavod, EquipmentSlot::Gloves), nullptr);
    // Gum is owned but not in the team. The armour in the main slots must not be taken for hers.
    EXPECT_EQ(inventory.FindEquipmentOnSlot(team.Gum, EquipmentSlot::Armor), nullptr);
    // Only the main hero's slots are counted: the armour makes 1, and the ring that Dice wears is
    // not added.
    EXPECT_EQ(team.Data.EquipmentInventory().GetEquippedEquipments().Count(), 1);  // the empty gloves slot is skipped
    EXPECT_TRUE(inventory.GetEquippedEquipments(team.Gum).empty());

    const EquipmentsGroup group = inventory.EquipmentsGroup();
    const auto& armours =
        group.GroupedEquipments.At(EquipmentSlot::Armor).At(Grade::D).At(Rarity::Common).At(EquipmentId::PredatorArmor);
    ASSERT_EQ(armours.Equipped.size(), 1u);
    EXPECT_THAT(armours.Unequipped, testing::SizeIs(2));
    // The two spare pieces have levels 2 and 7 and were added in that order, so the level 7 piece
    // coming first shows that the list is sorted.
    EXPECT_EQ(armours.Unequipped[0].InstanceId, team.OldArmour);  // the highest level first
}

// Base values, worn pieces and research are checked one on top of the other, so a failure points
// at the first term that went wrong.
TEST(AvatarLogic, AddsHeroEquipmentAndResearchAndWeighsThemIntoBattlePower) {
    SampleData();
    Team team;
    const HeroData& zavod = team.Data.Heroes.At(team.Zavod);
    const EquipmentData& armour = team.Data.Equipments.At(team.Armour);

    // A common hero of grade D at level 10: 92 + 8 x 10 attack power, 920 + 80 x 10 hit points.
    EXPECT_FLOAT_EQ(AvatarLogic::CalculateHeroBasicAttackPower(zavod), 172);
    EXPECT_FLOAT_EQ(AvatarLogic::CalculateHeroBasicMaxHp(zavod), 1720);
    // Common armour of grade D at level 10: 60 + 3 x 10 hit points. Two research steps: 5 attack power, 50 hit points.
    const EquipmentData worn[] = {armour};
    // 1720 from the hero, 90 from the armour and 50 from research make 1860. The armour has no
    // attack power, so the next line gains only the 5 from research.
    EXPECT_FLOAT_EQ(AvatarLogic::CalculateMaxHp(zavod, worn, {2, 0}), 1720 + 90 + 50);
    EXPECT_FLOAT_EQ(AvatarLogic::CalculateAttackPower(zavod, worn, {2, 0}), 172 + 5);

    // 172 + 0.2 x 1720, the armour's 0.2 x 90, and 1000 for a kit of grade B.
    const DisguiseKitData kit{.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::B};
    // 172 + 344 = 516 for the hero, 18 for the armour and 1000 for the kit make 1534. The empty
    // gloves slot adds nothing.
    EXPECT_EQ(AvatarLogic::CalculateHeroBattlePower(zavod, &kit, team.Data.EquipmentSlots, team.Data.Equipments),
              516 + 18 + 1000);
    // A null kit and an empty slot map are valid input and leave the hero's own 516.
    EXPECT_EQ(AvatarLogic::CalculateHeroBattlePower(zavod, nullptr, {}, team.Data.Equipments), 516);
}

TEST(AcquiredItems, AddCurrenciesAndReplaceTheRecordsTheyCarry) {
    SampleData();
    UserGameData data;
    data.Gold = 100;
    data.Stamina = 5;
    const DateTime now(2026, 5, 6, 9, 0, 0);
    // Stamped a day back with no fuel left, so acquiring has to run the daily refill first. Adding
    // first would let the refill overwrite the fuel just gained.
    data.RocketFuelData = {.RocketFuels = 0, .UpdatedAt = now.AddDays(-1)};
    AcquiredItemWrapper wrapper{.AcquiredGolds = 50,
                                .AcquiredFreeGems = 7,
                                .ResultStamina = 30,
                                .ResultStaminaLastUsedAt = now,
                                .AcquiredRocketFuels = 1};
    wrapper.AcquiredEquipmentElements.Add(EquipmentSlot::Ring, 3);
    wrapper.AcquiredPackageBoxKeys.Add(PackageBoxKey::NormalSupplyBox, 2);
    wrapper.AcquiredEventRouletteTickets.Add(EventRouletteId::LunarNewYear2026, 4);
    const EquipmentInstanceId piece = EquipmentInstanceId::CreateNew();
    wrapper.AcquiredEquipments.push_back({piece, EquipmentId::PredatorRing, Grade::C, 1, now});

    // Fields named Acquired are added to what the player has, while fields named Result replace
    // it: gold goes from 100 to 150, but stamina goes from 5 to 30 and not to 35.
    data.AcquireItemsInAcquiredItemWrapper(wrapper, now);

    EXPECT_EQ(data.Gold, 150);
    EXPECT_EQ(data.GetTotalGemAmount(), 7);
    EXPECT_EQ(data.Stamina, 30);
    EXPECT_EQ(data.RocketFuelData.RocketFuels, RocketFuelData::DEFAULT_MAX_ROCKET_FUELS + 1);  // refilled, then added
    EXPECT_EQ(data.EquipmentElementRing, 3);
    EXPECT_EQ(data.PackageBoxKeys.At(PackageBoxKey::NormalSupplyBox), 2);
    // The player had no record for this roulette, so taking tickets also has to create one.
    EXPECT_EQ(data.EventRouletteStatusDatas.At(EventRouletteId::LunarNewYear2026).Tickets, 4);
    EXPECT_EQ(data.Equipments.At(piece).Grade, Grade::C);
}

TEST(AccountLevelUp, SumsTheRewardsOfEveryLevelReached) {
    SampleData();
    const DateTime now(2026, 5, 6);
    // Levels 2 and 3 each give 2,000 gold, 20 gems, 10 stamina and 5 hero tickets; level 1 gives nothing. The
    // tickets are a newcomer's first, as the first two chapters take the account to level 3.
    const auto reward = AccountLogic::GetAccountLevelUpReward(1, 3, now);
    // ASSERT guards the optional, which is dereferenced in the lines below.
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->IncrementGold, 4000);
    EXPECT_EQ(reward->IncrementGem, 40);
    EXPECT_EQ(reward->IncrementStamina, 20);
    EXPECT_EQ(reward->CharacterTickets, 10);
    // With no level gained the answer is an empty optional, not a reward full of zeros.
    EXPECT_EQ(AccountLogic::GetAccountLevelUpReward(2, 2, now), std::nullopt);
}

TEST(Harvest, PaysHoursAtTheShareOfAFullHarvest) {
    // A full harvest of 144 ten-minute steps holding 1,440 gold pays 60 gold an hour.
    EXPECT_EQ(ShopLogic::GetHarvestHoursGolds(3, 1440, 144), 180);
    // 100 / 24 is about 4.17, which is cut to 4.
    EXPECT_EQ(ShopLogic::GetHarvestHoursGolds(1, 100, 144), 4);  // whole gold, rounded down
}

TEST(SpaceCoinExchangeShop, StartsAfreshWithEachSchedule) {
    SampleData();
    // The shipped schedules change on 1 July 2026.
    const DateTime july(2026, 7, 1, 0, 0, 1);
    EXPECT_TRUE(SpaceCoinExchangeShopStatusData{.UpdatedAt = DateTime(2026, 6, 30, 23, 0, 0)}.IsResetRequired(july));
    // A stamp at the very moment of the change still belongs to the old schedule, so one second
    // later a reset is due.
    EXPECT_TRUE(SpaceCoinExchangeShopStatusData{.UpdatedAt = DateTime(2026, 7, 1)}.IsResetRequired(july));
    EXPECT_FALSE(SpaceCoinExchangeShopStatusData{.UpdatedAt = july}.IsResetRequired(july));
    // A new day alone does not reset this shop, as both dates fall under the same schedule.
    EXPECT_FALSE(
        SpaceCoinExchangeShopStatusData{.UpdatedAt = DateTime(2026, 6, 1)}.IsResetRequired(DateTime(2026, 6, 2)));
}

TEST(DailyShop, RefillsEachWatchSlotWithItsProductsCountAndGivesTheFirstTicketsFree) {
    SampleData();
    DailyShopStatusData shop;
    shop.CheckAndRefillChances(DateTime(2026, 5, 6));
    using enum DailyShopProductAvailability;
    // Every watch product of the shipped shop sells twice a day; the watch ticket stands in slot 7.
    EXPECT_EQ(shop.GetLeftChanceOnWatchSlot(1), 2);
    // The ticket's state follows from the chances left: 2, the full count, is free, 1 costs an ad
    // and 0 is sold out.
    EXPECT_EQ(shop.CheckProductAvailabilityOnWatchSlot(7), Free);
    shop.LeftChancesOnWatchSlots.Set(7, 1);
    EXPECT_EQ(shop.CheckProductAvailabilityOnWatchSlot(7), FreeForWatchingAd);
    shop.LeftChancesOnWatchSlots.Set(7, 0);
    EXPECT_EQ(shop.CheckProductAvailabilityOnWatchSlot(7), NotAvailable);
    shop.LeftChancesOnWatchSlots.Set(1, 1);
    // The same count of 1 on another product gives Available, so the free and ad states belong to
    // the ticket and not to the slot's count alone.
    EXPECT_EQ(shop.CheckProductAvailabilityOnWatchSlot(1), Available);
    EXPECT_EQ(shop.CheckProductAvailability(1), Free);
    shop.LeftChances.Set(2, 3);
    EXPECT_EQ(shop.CheckProductAvailability(2), Available);
    // The ordinary slots and the watch slots are numbered apart: 7 is a valid watch slot but out
    // of range here. Both count from 1, so 0 is refused below.
    EXPECT_THAT([&] { shop.CheckProductAvailability(7); },
                testing::ThrowsMessage<ArgumentOutOfRangeException>(testing::HasSubstr("slotNumber: 7")));
    EXPECT_THROW(shop.GetLeftChanceOnWatchSlot(0), ArgumentOutOfRangeException);
}

TEST(SubscriptionStatusData, ARecordThatNeverNotedARewardCountsFromItsOwnFirstDay) {
    SampleData();
    // The length is read from the sheet, so the end date and the cap below follow it.
    const int days = StaticDataRepository::Instance()
                         .SubscriptionRewards()
                         .GetSubscriptionRewardsData(SubscriptionId::Monthly_Gem_VIP)
                         .Days;
    const DateTime started(2026, 3, 10, 9, 0, 0);
    // As a subscription bought at `started` is kept, less the date of its last reward.
    const SubscriptionStatusData unset{.Id = SubscriptionId::Monthly_Gem_VIP,
                                       .EndAt = started + TimeSpan::FromDays(days)};
    EXPECT_EQ(unset.GetAvailableDailyRewardsCount(started), 1) << "the first day's reward";
    EXPECT_EQ(unset.GetAvailableDailyRewardsCount(started + TimeSpan::FromDays(2)), 3);
    // The run starts and ends at 9:00, so it touches days + 1 calendar dates, and each date is
    // worth one reward.
    EXPECT_EQ(unset.GetAvailableDailyRewardsCount(started + TimeSpan::FromDays(days + 40)), days + 1)
        << "never more than its own days";
    const SubscriptionStatusData noted{
        .Id = SubscriptionId::Monthly_Gem_VIP, .EndAt = unset.EndAt, .RewardReceivedAt = started.AddDays(-1)};
    // A missing reward date has to act like one on the day before the start: by 15 March both
    // records count the dates from the 10th on.
    EXPECT_EQ(unset.GetAvailableDailyRewardsCount(started + TimeSpan::FromDays(5)),
              noted.GetAvailableDailyRewardsCount(started + TimeSpan::FromDays(5)));
}

}  // namespace
}  // namespace Shared
