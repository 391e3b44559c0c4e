/*
 * Plays a client's requests against a game world and checks result codes, account data and stored
 * state for defences, their time rewards and the space coin exchange shop. Each test builds its
 * own world, starts a guest, then writes the state it needs straight into the stored data rather
 * than playing up to it. Requests go through the world's Call, and the client's user data is read
 * afterwards to see their effect. Comparing cached with stored data shows that both copies agree
 * after the changes. Within a test the order of calls matters, since fuel, coins, chances and the
 * stage being played carry over from one call to the next.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Server {
namespace {

// Entries use ForcePlay unless a test names another option, and Invalid stands for entering
// without an assignment.
EnterDefenceRequest Enter(int defence, SpecialDefenceAssignmentId assignment = SpecialDefenceAssignmentId::Invalid,
                          EnterChapterOption option = EnterChapterOption::ForcePlay) {
    EnterDefenceRequest request;
    request.DefenceNumber = defence;
    request.EnterChapterOption = option;
    request.SelectedSpecialDefenceAssignment = assignment;
    return request;
}

// The fixed values reappear in the tests' expectations: 3 coins are added to each expected reward,
// and 140.0f seconds becomes a best time of 140. Changing one here means changing those sums too.
// The flag for a completed assignment is left at its default, so a test that needs it sets it on
// the returned request.
FinishDefenceRequest Finish(int defence, StagePlayResult result, std::int64_t gold = 50) {
    FinishDefenceRequest request;
    request.DefenceNumber = defence;
    request.PlayResult = result;
    request.GainedGold = gold;
    request.GainedTemporarySpaceCoins = 3;
    request.PlayedTime = 140.0f;
    request.EliminatedMonsters = 60;
    return request;
}

// The lookup is dereferenced at once, so the number must be one that exists in the static data.
const DefenceStaticData& Defence(int number) {
    return *StaticDataRepository::Instance().Defences().FindDefence(number);
}

// Heroes of kinds the player has not got yet follow the main hero, one for each of the rocket's sectors.
void GiveSubHeroes(UserGameData& data, std::size_t count) {
    // The count is a total to reach, not a number to add: with two templates present and a count
    // of 3, one hero is added. If the static data ran out of unowned kinds, the list would stay
    // shorter than the count.
    for (const auto& [type, hero] : StaticDataRepository::Instance().Heroes().HeroStaticDatas()) {
        // Ownership is looked up by hero type across the whole roster, which also rules out the
        // main hero's kind and followers added on earlier passes.
        const bool isOwned =
            std::ranges::any_of(data.Heroes, [&](const auto& owned) { return owned.second.HeroType == type; });
        if (isOwned || data.SubHeroTemplates.size() >= count)
            continue;
        // The template refers to its hero by instance id alone, so the same new id has to go into
        // both the roster and the template.
        const HeroData follower{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = type, .Level = 1};
        data.Heroes.Add(follower.InstanceId, follower);
        data.SubHeroTemplates.push_back({.SelectedHero = follower.InstanceId, .EquipmentSlots = {}});
    }
}

// Brings a guest to where defences can be entered: three followers, a cleared chapter high enough
// for the opening condition, and the given fuel. The timestamps are set to the world clock's
// present, so no time has passed since the last update and the exact fuel counts the tests expect
// start from a known point.
void OpenDefences(GameWorld& world, int fuels) {
    world.EditStoredData([&](UserGameData& data) {
        GiveSubHeroes(data, 3);
        data.ClearedHighestChapter = 10;
        data.RocketFuelData = {.RocketFuels = fuels, .RemainingChancesToRefuel = 1, .UpdatedAt = world.Clock.UtcNow()};
        data.SpecialDefenceAssignmentStatusData.UpdatedAt = world.Clock.UtcNow();
        data.SpecialDefenceAssignmentStatusData.Candidates = {SpecialDefenceAssignmentId::AcquireHearts,
                                                              SpecialDefenceAssignmentId::AcquireExpMagnets};
    });
}

// Four fuels match the four accepted entries: a plain clear, a lost and a won run with the
// assignment, then defence 2, taking the count from 4 to 0. The refused repeat of the assignment
// costs none, and the last entry fails for want of fuel.
TEST(Defences, AClearPaysTheDefenceAndAnAssignmentIsCompletedOnceADay) {
    GameWorld world;
    world.StartGuest();
    OpenDefences(world, 4);
    const UserGameData& data = *world.Client->UserGameData();
    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDefenceResultCode::Success);
    EXPECT_EQ(data.RocketFuelData.RocketFuels, 3);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::InDefenceStage);
    EXPECT_EQ(data.CurrentStageNumber, Defence(1).StageStaticData->StageNumber);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Copies, not references: the balances have to be those from before the finish, while data
    // shows the ones after it.
    const std::int64_t coins = data.TemporarySpaceCoin;
    const std::int64_t gold = data.Gold;
    const auto cleared = world.Call(Finish(1, StagePlayResult::Cleared));
    ASSERT_EQ(cleared.ResultCode, FinishdefenceResultCode::Success);
    EXPECT_EQ(data.ClearedHighestDefenceNumber, 1);
    EXPECT_EQ(data.TemporarySpaceCoin, coins + Defence(1).RewardTemporarySpaceCoins + 3);
    // The account's level-ups may pay gold of their own.
    EXPECT_GE(data.Gold, gold + 50);
    EXPECT_EQ(*cleared.ResultGold, data.Gold);
    EXPECT_EQ(*cleared.RewardAccountExp, Defence(1).RewardAccountExp);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::NotInStage);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // The assignment's objective met in a lost defence completes nothing; met in a won one it pays its coins.
    const auto* hearts = StaticDataRepository::Instance().Defences().FindSpecialDefenceAssignment(
        SpecialDefenceAssignmentId::AcquireHearts);
    ASSERT_NE(hearts, nullptr);
    // The lost run must come first, because the won one uses up the day's completion and a further
    // entry with the assignment is refused.
    for (const StagePlayResult result : {StagePlayResult::Failed, StagePlayResult::Cleared}) {
        ASSERT_EQ(world.Call(Enter(1, SpecialDefenceAssignmentId::AcquireHearts)).ResultCode,
                  EnterDefenceResultCode::Success);
        EXPECT_EQ(data.SpecialDefenceAssignmentStatusData.Selected, SpecialDefenceAssignmentId::AcquireHearts);
        auto withAssignment = Finish(1, result);
        withAssignment.HasCompletedSpecialDefenceAssignment = true;
        const auto finished = world.Call(withAssignment);
        ASSERT_EQ(finished.ResultCode, FinishdefenceResultCode::Success);
        const bool isCleared = result == StagePlayResult::Cleared;
        // The lost run earns only the 3 coins gained in play: 0 + 3 + 0. The won one earns the
        // defence's reward, those 3, and the assignment's default and additional coins together.
        const std::int64_t assignmentCoins =
            isCleared ? hearts->DefaultTemporarySpaceCoins + hearts->AdditionalTemporarySpaceCoins : 0;
        EXPECT_EQ(*finished.RewardTemporarySpaceCoins,
                  (isCleared ? Defence(1).RewardTemporarySpaceCoins : 0) + 3 + assignmentCoins);
        EXPECT_EQ(data.SpecialDefenceAssignmentStatusData.TodayCompletedCount, isCleared ? 1 : 0);
        EXPECT_EQ(data.SpecialDefenceAssignmentStatusData.Selected, SpecialDefenceAssignmentId::Invalid);
    }
    EXPECT_EQ(world.Call(Enter(1, SpecialDefenceAssignmentId::AcquireHearts)).ResultCode,
              EnterDefenceResultCode::AlreadyCompletedToday);

    ASSERT_EQ(world.Call(Enter(2)).ResultCode, EnterDefenceResultCode::Success);
    // Losing the defence after the highest cleared one still records its time, while the highest
    // cleared number stays at 1.
    ASSERT_EQ(world.Call(Finish(2, StagePlayResult::Failed)).ResultCode, FinishdefenceResultCode::Success);
    EXPECT_EQ(data.HighestDefenceTime, 140);
    EXPECT_EQ(data.ClearedHighestDefenceNumber, 1);
    EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterDefenceResultCode::InsufficientRocketFuel);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Defences, RerollsAreFreeThenForGemsAndAQuickEscapePaysAShareOfTheClearedDefence) {
    GameWorld world;
    world.StartGuest();
    OpenDefences(world, 3);
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(world.Call(QuickEnterAndFinishDefenceRequest{}).ResultCode,
              QuickEnterAndFinishDefenceResultCode::NoClearedDefence);
    // One free reroll and 60 free gems with no paid ones let the gem balance alone decide the
    // third reroll. The first costs nothing, the second takes 50 and leaves 10, and the third is
    // refused for gems although one gem chance remains.
    world.EditStoredData([&](UserGameData& stored) {
        stored.ClearedHighestDefenceNumber = 1;
        stored.FreeGem = 60;
        stored.PaidGem = 0;
        stored.SpecialDefenceAssignmentStatusData.RemainingRerollChancesForFree = 1;
        stored.SpecialDefenceAssignmentStatusData.RemainingRerollChancesByGem = 2;
    });
    // This has to be a copy, since the reroll replaces the candidates that data refers to and the
    // new ones are compared with the old.
    const auto before = data.SpecialDefenceAssignmentStatusData.Candidates;
    ASSERT_EQ(world.Call(RerollSpecialDefenceAssignmentCandidatesRequest{}).ResultCode,
              RerollSpecialDefenceAssignmentCandidatesResultCode::Success);
    const auto& status = data.SpecialDefenceAssignmentStatusData;
    EXPECT_EQ(status.RemainingRerollChancesForFree, 0);
    EXPECT_EQ(data.FreeGem, 60);
    ASSERT_EQ(status.Candidates.size(), 2u);
    for (const SpecialDefenceAssignmentId id : status.Candidates)
        EXPECT_THAT(before, testing::Not(testing::Contains(id)));
    ASSERT_EQ(world.Call(RerollSpecialDefenceAssignmentCandidatesRequest{}).ResultCode,
              RerollSpecialDefenceAssignmentCandidatesResultCode::Success);
    EXPECT_EQ(data.FreeGem, 10);
    EXPECT_EQ(status.RemainingRerollChancesByGem, 1);
    EXPECT_EQ(world.Call(RerollSpecialDefenceAssignmentCandidatesRequest{}).ResultCode,
              RerollSpecialDefenceAssignmentCandidatesResultCode::NotEnoughGem);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    const std::int64_t coins = data.TemporarySpaceCoin;
    QuickEnterAndFinishDefenceRequest byFuel;
    const auto escaped = world.Call(byFuel);
    ASSERT_EQ(escaped.ResultCode, QuickEnterAndFinishDefenceResultCode::Success);
    // The share is cut down to a whole coin by the cast, not rounded: a reward of 15 would give
    // 10.5 and pay 10.
    EXPECT_EQ(*escaped.RewardTemporarySpaceCoins,
              static_cast<std::int64_t>(Defence(1).RewardTemporarySpaceCoins * 0.7f));
    EXPECT_EQ(data.TemporarySpaceCoin, coins + *escaped.RewardTemporarySpaceCoins);
    EXPECT_EQ(data.RocketFuelData.RocketFuels, 2);
    EXPECT_EQ(data.QuickEscapeStatusData.RemainingChancesByRocketFuels,
              QuickEscapeStatusData::DEFAULT_MAX_CHANCES_BY_ROCKET_FUELS - 1);
    // Escapes by advertisement have their own allowance, here a single one, so the second is
    // refused although fuel is left.
    QuickEnterAndFinishDefenceRequest byAd;
    byAd.ByWatchingAd = true;
    ASSERT_EQ(world.Call(byAd).ResultCode, QuickEnterAndFinishDefenceResultCode::Success);
    EXPECT_EQ(world.Call(byAd).ResultCode, QuickEnterAndFinishDefenceResultCode::NoRemainingChances);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Snapshots of the whole stored state are taken before each group of refused calls and compared
// after it, so a change to any stored field would show, not just to those a request is about. A
// new snapshot is needed after each deliberate edit.
TEST(Defences, RefusalsChangeNothing) {
    GameWorld world;
    world.StartGuest();
    EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterDefenceResultCode::NotClearedOpenConditionChapter);
    EXPECT_EQ(world.Call(GiveUpDefenceRequest{}).ResultCode, GiveUpDefenceResultCode::NotInStage);
    OpenDefences(world, 2);
    const std::string ready = world.StoredData();
    // With no defence cleared yet, defence 2 is still locked and defence 1 cannot take an
    // assignment. Re-entering fails because no defence is being played.
    const struct {
        EnterDefenceRequest Request;
        EnterDefenceResultCode Expected;
    } entries[] = {
        {Enter(99), EnterDefenceResultCode::InvalidDefenceNumber},
        {Enter(2), EnterDefenceResultCode::NotClearedPreviousDefence},
        {Enter(1, SpecialDefenceAssignmentId::AcquireHearts), EnterDefenceResultCode::NotClearedHighestDefence},
        {Enter(1, SpecialDefenceAssignmentId::Invalid, EnterChapterOption::ReEnterPlay),
         EnterDefenceResultCode::InvalidDefenceNumber},
    };
    for (const auto& entry : entries)
        EXPECT_EQ(world.Call(entry.Request).ResultCode, entry.Expected);
    EXPECT_EQ(world.StoredData(), ready);
    // A sector without a hero: the defence does not start.
    world.EditStoredData([](UserGameData& data) { data.SubHeroTemplates.pop_back(); });
    const std::string unmanned = world.StoredData();
    EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterDefenceResultCode::InsufficientSubHeroes);
    EXPECT_EQ(world.StoredData(), unmanned);
    // The hero whose template was removed is still in the roster, so its kind counts as owned and
    // the empty place goes to a hero of another kind.
    world.EditStoredData([](UserGameData& data) { GiveSubHeroes(data, 3); });
    // With two defences held, an assignment is taken on the second alone.
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestDefenceNumber = 2; });
    const std::string held = world.StoredData();
    EXPECT_EQ(world.Call(Enter(1, SpecialDefenceAssignmentId::AcquireHearts)).ResultCode,
              EnterDefenceResultCode::NotClearedHighestDefence);
    EXPECT_EQ(world.Call(Enter(3, SpecialDefenceAssignmentId::AcquireHearts)).ResultCode,
              EnterDefenceResultCode::NotClearedHighestDefence);
    EXPECT_EQ(world.StoredData(), held);
    ASSERT_EQ(world.Call(Enter(2, SpecialDefenceAssignmentId::AcquireHearts)).ResultCode,
              EnterDefenceResultCode::Success);
    EXPECT_EQ(world.Call(GiveUpDefenceRequest{}).ResultCode, GiveUpDefenceResultCode::Success);
    // Undoes the accepted entry and the raised progress, so the part below starts with nothing
    // cleared, two fuels and no assignment.
    world.EditStoredData([&](UserGameData& data) {
        data.ClearedHighestDefenceNumber = 0;
        data.RocketFuelData.RocketFuels = 2;
        data.SpecialDefenceAssignmentStatusData.Selected = SpecialDefenceAssignmentId::Invalid;
    });

    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDefenceResultCode::Success);
    const std::string before = world.StoredData();
    // Normal is passed in place of the helper's ForcePlay, and with it an entry during a running
    // defence is refused.
    EXPECT_EQ(world.Call(Enter(1, SpecialDefenceAssignmentId::Invalid, EnterChapterOption::Normal)).ResultCode,
              EnterDefenceResultCode::AlreadyPlaying);
    // The defence stays in play through all of these: a wrong number, negative gold, gold of 2 to
    // the power 50, and a play result cast from 9. One is widened to 64 bits before the shift,
    // which a 32-bit int could not hold.
    const struct {
        FinishDefenceRequest Request;
        FinishdefenceResultCode Expected;
    } finishes[] = {
        {Finish(2, StagePlayResult::Cleared), FinishdefenceResultCode::InvalidDefenceNumber},
        {Finish(1, StagePlayResult::Cleared, -5), FinishdefenceResultCode::SystemError},
        {Finish(1, StagePlayResult::Cleared, std::int64_t(1) << 50), FinishdefenceResultCode::SystemError},
        {Finish(1, static_cast<StagePlayResult>(9)), FinishdefenceResultCode::SystemError},
    };
    for (const auto& finish : finishes)
        EXPECT_EQ(world.Call(finish.Request).ResultCode, finish.Expected);
    EXPECT_EQ(world.StoredData(), before);
    EXPECT_EQ(world.CachedData(), before);

    // Giving up succeeds only because the refused finishes left the defence running. It sets the
    // stage number to -1, after which even a well-formed finish is refused.
    EXPECT_EQ(world.Call(GiveUpDefenceRequest{}).ResultCode, GiveUpDefenceResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->CurrentStageNumber, -1);
    EXPECT_EQ(world.Call(Finish(1, StagePlayResult::Cleared)).ResultCode, FinishdefenceResultCode::NotPlaying);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The next defence's rewards open with the best time, a cleared one's all at once; each is taken once, in order.
TEST(Defences, TimeRewardsAreTakenInOrderOnceTheirTimeIsReached) {
    GameWorld world;
    world.StartGuest();
    // The best time is set to exactly the first reward's time, so reaching it is enough and it
    // need not be passed.
    const auto& rewards = *StaticDataRepository::Instance().Defences().FindDefenceReward(1);
    const int firstTime = rewards.AvailableTimesAndRewards[0].Time;
    world.EditStoredData([&](UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDefenceNumber = 0;
        data.HighestDefenceTime = firstTime;
    });
    const auto take = [&](int defence, int index) {
        AcquireDefenceRewardRequest request;
        request.DefenceNumber = defence;
        request.DefenceRewardIndex = index;
        return world.Call(request).ResultCode;
    };
    using Code = AcquireDefenceRewardResultCode;
    EXPECT_EQ(take(1, 1), Code::NotAvailable);  // out of order, and its time is not reached
    EXPECT_EQ(take(1, 5), Code::InvalidDefenceReward);
    EXPECT_EQ(take(2, 0), Code::NotAvailable);
    EXPECT_EQ(take(1, 0), Code::Success);
    EXPECT_EQ(take(1, 0), Code::AlreadyAcquired);
    EXPECT_EQ(take(1, 1), Code::NotAvailable);
    // The status holds how many rewards have been taken, which is also the index of the next one:
    // 1 after index 0, and 5 once all five are gone.
    EXPECT_EQ(world.Client->UserGameData()->DefenceRewardStatuses.GetOr(1, 0), 1);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Only the cleared number changes. The best time stays at the first reward's, so the other
    // four open through the clear alone.
    world.EditStoredData([&](UserGameData& data) { data.ClearedHighestDefenceNumber = 1; });
    for (int index = 1; index < 5; ++index)
        EXPECT_EQ(take(1, index), Code::Success) << index;
    EXPECT_EQ(world.Client->UserGameData()->DefenceRewardStatuses.GetOr(1, 0), 5);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The first look in a shop period resets the purchases and turns the temporary coins permanent; exchanges are paid
// from temporary coins first and stop at each product's allowance.
TEST(Defences, TheExchangeShopResetsEachPeriodAndSellsWithinTheAllowance) {
    GameWorld world;
    world.StartGuest();
    const auto& shops = StaticDataRepository::Instance().SpaceCoinExchangeShops();
    const auto* schedule = shops.FindSpaceCoinExchangeShopScheduleInProgress(world.Clock.UtcNow());
    ASSERT_NE(schedule, nullptr);
    const SpaceCoinExchangeShopProductId id = schedule->ProductsInRows[0].front();
    const auto& product = *shops.FindSpaceCoinExchangeShopProduct(id);
    // The status is stamped with the very start of the period and the product is already sold out.
    // The purchase is answered with a required reset, so a stamp equal to the start still counts
    // as stale, and that is reported ahead of the used-up allowance.
    world.EditStoredData([&](UserGameData& data) {
        data.TemporarySpaceCoin = 10;
        data.PermanentSpaceCoin = product.RequiredSpaceCoins * product.PurchasableCount;
        data.SpaceCoinExchangeShopStatusData = {.ProductPurchaseCount = {}, .UpdatedAt = schedule->BeginAt};
        data.SpaceCoinExchangeShopStatusData.ProductPurchaseCount.Set(id, product.PurchasableCount);
    });
    PurchaseSpaceCoinExchangeShopProductRequest purchase;
    purchase.TargetSpaceCoinExchangeShopProduct = id;
    using PurchaseCode = PurchaseSpaceCoinExchangeShopProductResultCode;
    EXPECT_EQ(world.Call(purchase).ResultCode, PurchaseCode::StatusResetRequired);

    const auto reset = world.Call(ResetSpaceCoinExchangeShopStatusRequest{});
    ASSERT_EQ(reset.ResultCode, ResetSpaceCoinExchangeShopStatusResultCode::Success);
    EXPECT_EQ(*reset.ConvertedTemporarySpaceCoins, 10);
    EXPECT_EQ(world.Client->UserGameData()->TemporarySpaceCoin, 0);
    EXPECT_EQ(world.Call(ResetSpaceCoinExchangeShopStatusRequest{}).ResultCode,
              ResetSpaceCoinExchangeShopStatusResultCode::AlreadyReset);

    // The reset turns the 10 temporary coins permanent and clears the purchase count, so the full
    // allowance can be bought again. At a price of 30 and an allowance of 2, the balance would go
    // from 70 to 10, which is why 10 remain.
    for (int bought = 1; bought <= product.PurchasableCount; ++bought)
        ASSERT_EQ(world.Call(purchase).ResultCode, PurchaseCode::Success) << bought;
    EXPECT_EQ(world.Call(purchase).ResultCode, PurchaseCode::NoRemainingPurchaseChances);
    EXPECT_EQ(world.Client->UserGameData()->PermanentSpaceCoin, 10);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// These requests carry their own time, and the shop period is looked up by it and not by the
// world's clock. In 2001 no schedule is running, so the reset is refused; the same request given
// the clock's present succeeds.
TEST(Defences, TheExchangeShopsTestTwinsActAtTheTimeTheyName) {
    GameWorld world;
    world.StartGuest();
    TEST_ResetSpaceCoinExchangeShopStatusRequest early;
    early.TestTime = DateTime::Parse("2001-01-01T00:00:00Z");
    EXPECT_EQ(world.Call(early).ResultCode, ResetSpaceCoinExchangeShopStatusResultCode::InvalidExchangeShopSchedule);
    TEST_PurchaseSpaceCoinExchangeShopProductRequest purchase;
    purchase.TestTime = early.TestTime;
    purchase.TargetSpaceCoinExchangeShopProduct = static_cast<SpaceCoinExchangeShopProductId>(0);
    // Only the lack of success is checked here, so the test does not depend on which refusal is
    // returned.
    EXPECT_NE(world.Call(purchase).ResultCode, PurchaseSpaceCoinExchangeShopProductResultCode::Success);
    early.TestTime = world.Clock.UtcNow();
    EXPECT_EQ(world.Call(early).ResultCode, ResetSpaceCoinExchangeShopStatusResultCode::Success);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
