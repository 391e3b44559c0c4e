/*
 * Plays raids through their whole cycle of entering, finishing or giving up, and checks the
 * chances, rewards and refusals along the way. LeftChances is the shared thread: standard entries
 * use it down to 0, gem entries carry on below zero, and a new day refills it. Refusals are sent
 * with Call as well, and the last test compares the stored data before and after to show that they
 * change nothing. Expected rewards are read from the raid's static data, so they follow changes to
 * it.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"

namespace Server {
namespace {

// ForcePlay is the default so that a stage already in progress does not by itself stop the entry;
// a test that wants that refusal passes Normal.
EnterRaidRequest Enter(RaidRewardType reward, RaidEnterType type = RaidEnterType::Standard,
                       EnterChapterOption option = EnterChapterOption::ForcePlay) {
    EnterRaidRequest request;
    request.EnterChapterOption = option;
    request.RaidEnterType = type;
    request.RaidRewardType = reward;
    return request;
}

// Describes a plausible run. The reward type must match the one chosen on entry, or the finish is
// refused.
FinishRaidRequest Finish(RaidRewardType reward, StagePlayResult result = StagePlayResult::Cleared,
                         std::int64_t golds = 100) {
    FinishRaidRequest request;
    request.PlayResult = result;
    request.PlayedStageTime = 120.0f;
    request.GainedGolds = golds;
    request.EliminatedMonsters = 50;
    request.EliminatedBosses = 1;
    request.RaidRewardType = reward;
    return request;
}

// The result of the search is dereferenced unchecked, so pass only a chapter for which a raid
// exists.
const RaidStaticData& RaidFor(int clearedChapter) {
    return *StaticDataRepository::Instance().Raids().FindRaidByChapterRequirement(clearedChapter);
}

// Makes raids available with one standard entry and a known number of gems. UpdatedAt is set to
// the present so that the next entry does not count as a new day and refill the chances. PaidGem
// is cleared so that the total equals the gems passed in.
void OpenRaids(GameWorld& world, int clearedChapter, std::int64_t gems) {
    world.EditStoredData([&](UserGameData& data) {
        data.ClearedHighestChapter = clearedChapter;
        data.FreeGem = gems;
        data.PaidGem = 0;
        data.RaidStatusData = {.UpdatedAt = world.Clock.UtcNow(), .LeftChances = 1};
    });
}

TEST(Raids, StandardThenGemEntriesPayTheChosenRewardUntilNoneIsLeft) {
    GameWorld world;
    world.StartGuest();
    // Gems for three entries although only two are possible, so the last refusal cannot be blamed
    // on the price.
    OpenRaids(world, 10, GameConstants::RAID_GEM_ENTER_COST * 3);
    const UserGameData& data = *world.Client->UserGameData();
    const RaidStaticData& raid = RaidFor(10);

    ASSERT_EQ(world.Call(Enter(RaidRewardType::Gold)).ResultCode, EnterRaidResultCode::Success);
    EXPECT_EQ(data.RaidStatusData.LeftChances, 0);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::InRaidStage);
    EXPECT_EQ(data.CurrentStageNumber, raid.StageStaticData->StageNumber);
    // Copied by value, because data follows the account and will show the new amount after the
    // finish.
    const std::int64_t gold = data.Gold;
    const auto paid = world.Call(Finish(RaidRewardType::Gold));
    ASSERT_EQ(paid.ResultCode, FinishRaidResultCode::Success);
    // The raid's fixed reward is added to the 100 gold that Finish reports as gained during the
    // run.
    EXPECT_EQ(data.Gold, gold + raid.RewardGold + 100);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::NotInStage);
    EXPECT_TRUE(paid.UpdatedAchievements.has_value());
    EXPECT_EQ(world.CachedData(), world.StoredData());

    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold)).ResultCode, EnterRaidResultCode::NoChancesLeft);
    ASSERT_EQ(world.Call(Enter(RaidRewardType::RandomEquipmentBox, RaidEnterType::Gem)).ResultCode,
              EnterRaidResultCode::Success);
    EXPECT_EQ(data.GetTotalGemAmount(), GameConstants::RAID_GEM_ENTER_COST * 2);
    const std::size_t equipments = data.Equipments.Count();
    const auto boxes = world.Call(Finish(RaidRewardType::RandomEquipmentBox));
    ASSERT_EQ(boxes.ResultCode, FinishRaidResultCode::Success);
    ASSERT_TRUE(boxes.RewardEquipment.has_value());
    EXPECT_EQ(boxes.RewardEquipment->size(), static_cast<std::size_t>(raid.RewardRandomEquipmentBox));
    EXPECT_EQ(data.Equipments.Count(), equipments + boxes.RewardEquipment->size());
    EXPECT_EQ(world.CachedData(), world.StoredData());

    ASSERT_EQ(world.Call(Enter(RaidRewardType::RandomEquipmentElement, RaidEnterType::Gem)).ResultCode,
              EnterRaidResultCode::Success);
    // Adds up the five slots before the finish, because the slot that receives the tickets is
    // random and only the sum can be predicted.
    std::int64_t tickets = 0;
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring})
        tickets += data.GetEquipmentElementAmount(slot);
    const auto elements = world.Call(Finish(RaidRewardType::RandomEquipmentElement));
    ASSERT_EQ(elements.ResultCode, FinishRaidResultCode::Success);
    std::int64_t ticketsAfter = 0;
    // The answer lists the new balance of each slot, not the gain, so its sum is compared with the
    // old sum plus the reward.
    for (const auto& [slot, amount] : elements.ResultEquipmentElement)
        ticketsAfter += amount;
    EXPECT_EQ(ticketsAfter, tickets + raid.RewardRandomEquipmentElement);
    // The count went 1, 0, -1, -2: one standard entry, then a gem entry for each step below zero,
    // down to the negative of the gem maximum.
    EXPECT_EQ(data.RaidStatusData.LeftChances, -GameConstants::RAID_MAX_GEM_CHANCES);
    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold, RaidEnterType::Gem)).ResultCode,
              EnterRaidResultCode::NoChancesLeft);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    world.Clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(world.Call(Enter(RaidRewardType::MainHeroElement)).ResultCode, EnterRaidResultCode::Success);
    // The new day sets the count back to the standard maximum, whatever the negative value was,
    // and this entry then takes one.
    EXPECT_EQ(data.RaidStatusData.LeftChances, GameConstants::RAID_MAX_STANDARD_CHANCES - 1);
    EXPECT_EQ(world.Call(GiveUpRaidRequest{}).Resultcode, GiveUpRaidResultCode::Success);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::NotInStage);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The raid popup counts the new day's entries three seconds before midnight; an entry sent in those seconds is taken,
// and the day is not refilled a second time once midnight has passed.
TEST(Raids, TheNewDaysEntriesOpenAsThePopupShowsThem) {
    GameWorld world;
    world.StartGuest();
    const UserGameData& data = *world.Client->UserGameData();
    // Sets the clock, opens raids and then marks the day as used up. The second edit is needed
    // because OpenRaids stamps the status with the present time, whereas here it must date from
    // that morning with no chances left.
    const auto spentDay = [&](const char* now) {
        world.Clock.Set(DateTime::Parse(now));
        OpenRaids(world, 10, 0);
        world.EditStoredData([&](UserGameData& stored) {
            stored.RaidStatusData = {.UpdatedAt = DateTime::Parse("2026-03-04T08:00:00Z"),
                                     .LeftChances = -GameConstants::RAID_MAX_GEM_CHANCES};
        });
        return world.Call(Enter(RaidRewardType::Gold)).ResultCode;
    };
    // Four seconds before midnight still belongs to the old day, and two seconds before already
    // counts as the new one.
    EXPECT_EQ(spentDay("2026-03-04T23:59:56Z"), EnterRaidResultCode::NoChancesLeft);
    ASSERT_EQ(spentDay("2026-03-04T23:59:58Z"), EnterRaidResultCode::Success);
    EXPECT_EQ(data.RaidStatusData.LeftChances, GameConstants::RAID_MAX_STANDARD_CHANCES - 1);
    ASSERT_EQ(world.Call(GiveUpRaidRequest{}).Resultcode, GiveUpRaidResultCode::Success);
    world.Clock.Set(DateTime::Parse("2026-03-05T00:00:05Z"));
    ASSERT_EQ(world.Call(Enter(RaidRewardType::Gold)).ResultCode, EnterRaidResultCode::Success);
    // Had midnight refilled the chances again, this would read one less than the maximum, as after
    // the first entry. Two less shows that both entries counted against the same day.
    EXPECT_EQ(data.RaidStatusData.LeftChances, GameConstants::RAID_MAX_STANDARD_CHANCES - 2);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Raids, RefusalsChangeNothing) {
    GameWorld world;
    world.StartGuest();
    // A guest who has cleared no chapter has no raid to enter.
    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold)).ResultCode, EnterRaidResultCode::InvalidRaid);
    EXPECT_EQ(world.Call(GiveUpRaidRequest{}).Resultcode, GiveUpRaidResultCode::NotInStage);
    EXPECT_EQ(world.Call(Finish(RaidRewardType::Gold)).ResultCode, FinishRaidResultCode::NotInRaid);

    // The raid for chapter 2 does not offer the equipment box reward, and 10 gems are too few for
    // a gem entry.
    OpenRaids(world, 2, 10);
    const std::string ready = world.StoredData();
    EXPECT_EQ(world.Call(Enter(RaidRewardType::RandomEquipmentBox)).ResultCode, EnterRaidResultCode::InvalidRaid);
    // A gem entry is open only once the standard chances are used up, and one is still left here.
    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold, RaidEnterType::Gem)).ResultCode,
              EnterRaidResultCode::NoChancesLeft);
    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold, RaidEnterType::ReEnter)).ResultCode,
              EnterRaidResultCode::InvalidRaid);
    EXPECT_EQ(world.StoredData(), ready);

    ASSERT_EQ(world.Call(Enter(RaidRewardType::Gold)).ResultCode, EnterRaidResultCode::Success);
    const std::string before = world.StoredData();
    // The standard chance is now gone, so the same request gets as far as the price. ForcePlay
    // carries it past the raid in progress, which the Normal option below runs into.
    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold, RaidEnterType::Gem)).ResultCode,
              EnterRaidResultCode::InsufficientGem);
    EXPECT_EQ(world.Call(Enter(RaidRewardType::Gold, RaidEnterType::Standard, EnterChapterOption::Normal)).ResultCode,
              EnterRaidResultCode::AlreadyChapterPlaying);
    // Finishes that must be rejected during an open Gold raid: negative gold, gold far beyond any
    // real run, a play result outside the declared values, and a reward type other than the one
    // entered with.
    const struct {
        FinishRaidRequest Request;
        FinishRaidResultCode Expected;
    } finishes[] = {
        {Finish(RaidRewardType::Gold, StagePlayResult::Cleared, -1), FinishRaidResultCode::SystemError},
        {Finish(RaidRewardType::Gold, StagePlayResult::Cleared, std::int64_t(1) << 50),
         FinishRaidResultCode::SystemError},
        {Finish(RaidRewardType::Gold, static_cast<StagePlayResult>(7)), FinishRaidResultCode::SystemError},
        {Finish(RaidRewardType::RandomEquipmentBox), FinishRaidResultCode::InvalidRaid},
    };
    for (const auto& finish : finishes)
        EXPECT_EQ(world.Call(finish.Request).ResultCode, finish.Expected);
    // Both copies must still match the state taken right after entering, so the raid stays open
    // and can be finished normally below.
    EXPECT_EQ(world.StoredData(), before);
    EXPECT_EQ(world.CachedData(), before);

    const std::int64_t gold = world.Client->UserGameData()->Gold;
    // A failed run is still a valid finish: it closes the raid and pays the 100 gold gained on the
    // way, but not the raid's own reward.
    ASSERT_EQ(world.Call(Finish(RaidRewardType::Gold, StagePlayResult::Failed)).ResultCode,
              FinishRaidResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Gold, gold + 100);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
