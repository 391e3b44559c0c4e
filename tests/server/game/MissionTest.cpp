/*
 * Writes progress straight into the stored achievements, then claims missions, pass rewards and
 * adventure rewards with requests and checks what is paid. Claims are tried first in ways that
 * must be refused and then in the way that pays, often by changing one field of the same request,
 * so a success also shows that the refusals before it left nothing behind. Repeating a paid claim
 * must fail, and CachedData must equal StoredData after the payments. Daily and seasonal progress
 * depends on the world's clock, which some tests move across a day or a season.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"

namespace Server {
namespace {

// The member pointer picks the period, such as daily or lifetime. Outdated amounts are cleared
// before the new one is set, so that it belongs to the period of the world's clock; set first, it
// would be lost to a clear that was due.
void SetAchieved(GameWorld& world, AchievementAmounts Achievement::*period, AchievementId id, std::int64_t amount) {
    world.EditStoredData([&](UserGameData& data) {
        data.Achievement.CheckAndClearAchievements(world.Clock.UtcNow());
        (data.Achievement.*period).Set(id, amount);
    });
}

TEST(Mission, AMissionPaysItsGemsOnceItsTargetIsReachedAndItsChainFollowsInOrder) {
    GameWorld world;
    world.StartGuest();
    const std::int64_t gems = world.Client->UserGameData()->FreeGem;
    CompleteNormalMissionRequest daily;
    daily.NormalMissionIds = {NormalMissionId::Daily_EnterMainChapter};
    // The target is 2: with 1 the claim is refused, with 2 the same request pays 10 gems.
    SetAchieved(world, &Achievement::DailyAchievements, AchievementId::EnterMainChapter, 1);
    EXPECT_EQ(world.Call(daily).ResultCode, CompleteNormalMissionResultCode::NotAchievedTargetAmount);
    SetAchieved(world, &Achievement::DailyAchievements, AchievementId::EnterMainChapter, 2);
    const auto paid = world.Call(daily);
    ASSERT_EQ(paid.ResultCode, CompleteNormalMissionResultCode::Success);
    EXPECT_EQ(paid.RewardGems, 10);
    EXPECT_EQ(paid.ResultFreeGems, gems + 10);
    EXPECT_TRUE(world.Client->UserGameData()->MissionStatusData.CompletedDailyMissions.contains(
        NormalMissionId::Daily_EnterMainChapter));
    EXPECT_EQ(world.Call(daily).ResultCode, CompleteNormalMissionResultCode::AlreadyCompletedMission);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Six chapters are enough for both levels of the chapter mission. The refusal that follows is
    // therefore about the missing first level and not about the amount.
    SetAchieved(world, &Achievement::LifetimeAchievements, AchievementId::ClearMainChapter, 6);
    SetAchieved(world, &Achievement::LifetimeAchievements, AchievementId::EquipArmor, 1);
    SetAchieved(world, &Achievement::LifetimeAchievements, AchievementId::ConsumeSupplyBox, 5);
    CompleteNormalMissionRequest chain;
    chain.NormalMissionIds = {NormalMissionId::Lifetime_ClearMainChapter_Level2};
    EXPECT_EQ(world.Call(chain).ResultCode, CompleteNormalMissionResultCode::NotCompletedPreviousMission);
    // The guide's first two steps are done in one go, so it moves past both.
    chain.NormalMissionIds = {
        NormalMissionId::Lifetime_ConsumeSupplyBox_Level1, NormalMissionId::Lifetime_ClearMainChapter_Level1,
        NormalMissionId::Lifetime_ClearMainChapter_Level2, NormalMissionId::Lifetime_EquipArmor_OnlyOnce};
    // Level 1 stands before level 2 in the same request, and that satisfies the chain; level 1
    // need not have been claimed by an earlier request.
    const auto both = world.Call(chain);
    ASSERT_EQ(both.ResultCode, CompleteNormalMissionResultCode::Success);
    // One request pays the sum for its four missions, 130 gems.
    EXPECT_EQ(both.RewardGems, 30 + 30 + 40 + 30);
    EXPECT_EQ(both.MissionGuideOrder, 2);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The mission, the event it belongs to and the progress of the day must all fit before any dice
// are paid; the refusals go through them one at a time.
TEST(Mission, AnEventMissionPaysDiceOfItsOwnRunningGameForTheDaysProgressAlone) {
    GameWorld world;
    world.StartGuest();
    // The lifetime count of 10 is a decoy: the event's chapter mission is still refused below,
    // since today's count was never set.
    SetAchieved(world, &Achievement::LifetimeAchievements, AchievementId::EnterMainChapter, 10);
    SetAchieved(world, &Achievement::DailyAchievements, AchievementId::Attend, 1);
    CompleteEventMissionRequest request;
    request.TargetEvents = {"Nothing"};
    request.EventMissionIds = {EventMissionId::Ostrel_Attend};
    EXPECT_EQ(world.Call(request).ResultCode, CompleteEventMissionResultCode::NotAvailableGame);
    // The game is now a running one, but the mission belongs to another event.
    request.TargetEvents = {"Ostrel2A"};
    request.EventMissionIds = {EventMissionId::FirstYear_Attend};
    EXPECT_EQ(world.Call(request).ResultCode, CompleteEventMissionResultCode::DifferentTargetEvent);
    // Both events are targets from here on, and the mission has to find its own among them.
    request.TargetEvents = {"FirstYearA", "Ostrel2A"};
    request.EventMissionIds = {EventMissionId::FirstYear_EnterMainChapter};
    EXPECT_EQ(world.Call(request).ResultCode, CompleteEventMissionResultCode::NotAchievedTargetAmount);
    request.EventMissionIds = {EventMissionId::FirstYear_Attend};
    const auto paid = world.Call(request);
    ASSERT_EQ(paid.ResultCode, CompleteEventMissionResultCode::Success);
    // The three dice go to FirstYearA. Ostrel2A, though also a target, gets an entry with no
    // completed mission in it.
    EXPECT_EQ(paid.RewardDiceAmountByEventName->At("FirstYearA"), 3);
    const MissionStatusData& status = world.Client->UserGameData()->MissionStatusData;
    EXPECT_TRUE(status.CompletedEventMissions.At("FirstYearA").contains(EventMissionId::FirstYear_Attend));
    EXPECT_TRUE(status.CompletedEventMissions.At("Ostrel2A").empty());
    EXPECT_EQ(world.Client->UserGameData()->DiceBoardGameDatas.At("FirstYearA").AvailableDices, 3);
    EXPECT_EQ(world.Call(request).ResultCode, CompleteEventMissionResultCode::AlreadyCompletedMission);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// A list shown before midnight offers yesterday's finished daily missions; claimed a minute after, the day's missions
// have begun again, which the mission centre and the event pages take as an outdated claim, not a forged one.
TEST(Mission, YesterdaysFinishedDailyMissionsAreNotReachedOnceTheDayHasTurned) {
    GameWorld world;
    world.StartGuest();
    // Midnight of the next day less one minute is 23:59 today. The attendance is recorded then,
    // and two minutes later it is 00:01 and the daily count has begun again.
    world.Clock.Set(world.Clock.UtcNow().Date().AddDays(1) - TimeSpan::FromMinutes(1));
    SetAchieved(world, &Achievement::DailyAchievements, AchievementId::Attend, 1);
    world.Clock.Advance(TimeSpan::FromMinutes(2));
    CompleteNormalMissionRequest daily;
    daily.NormalMissionIds = {NormalMissionId::Daily_Attend};
    EXPECT_EQ(world.Call(daily).ResultCode, CompleteNormalMissionResultCode::NotAchievedTargetAmount);
    CompleteEventMissionRequest event;
    event.TargetEvents = {"FirstYearA"};
    event.EventMissionIds = {EventMissionId::FirstYear_Attend};
    EXPECT_EQ(world.Call(event).ResultCode, CompleteEventMissionResultCode::NotAchievedTargetAmount);
}

// Goes through one season of a pass from missions to experience, level and rewards, then moves to
// the next season and checks that each of these has started over.
TEST(Mission, APassesMissionsRaiseItsLevelWhoseRewardsAreClaimedOnce) {
    GameWorld world;
    world.StartGuest();
    const BattlePassId pass = BattlePassId::ZodovevoFestival;
    // Four attendances meet the targets of levels 1 and 2 but not of level 3. The pass may have no
    // achievements yet, hence GetOrAdd.
    world.EditStoredData([&](UserGameData& data) {
        data.Achievement.CheckAndClearAchievements(world.Clock.UtcNow());
        data.Achievement.BattlePassAchievements.GetOrAdd(pass).Set(AchievementId::Attend, 4);
    });
    CompleteBattlePassMissionRequest complete;
    // The mission stays the same while the target pass changes, so these refusals depend on the
    // pass named.
    complete.TargetBattlePass = BattlePassId::FullMoonFestival;
    complete.BattlePassMissionIds = {BattlePassMissionId::ZodovevoFestival_Attend_Level1};
    EXPECT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::InvalidBattlePass);
    complete.TargetBattlePass = BattlePassId::LunarNewYearFestival;
    EXPECT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::BattlePassNotInProgress);
    complete.TargetBattlePass = pass;
    complete.BattlePassMissionIds = {BattlePassMissionId::ZodovevoFestival_Attend_Level2};
    EXPECT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::NotCompletedPreviousMission);
    // The list now reads level 1, 2, 3. Level 3 is out of reach and the whole request is refused.
    // Once it is taken off, levels 1 and 2 succeed, which they could not if the refused request
    // had completed them.
    complete.BattlePassMissionIds.push_back(BattlePassMissionId::ZodovevoFestival_Attend_Level3);
    complete.BattlePassMissionIds.insert(complete.BattlePassMissionIds.begin(),
                                         BattlePassMissionId::ZodovevoFestival_Attend_Level1);
    EXPECT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::NotAchievedTargetAmount);
    complete.BattlePassMissionIds.pop_back();
    const auto raised = world.Call(complete);
    ASSERT_EQ(raised.ResultCode, CompleteBattlePassMissionResultCode::Success);
    // 60 and 80 make 140 experience. Going from level 1 to 2 uses 120 of it, and 20 remain towards
    // level 3.
    EXPECT_EQ(raised.RewardBattlePassExps, 60 + 80);
    EXPECT_EQ(raised.ResultBattlePassLevel, 2);
    EXPECT_EQ(raised.ResultBattlePassExps, 140 - 120);
    EXPECT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::AlreadyCompletedMission);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    AcquireBattlePassRewardRequest claim;
    claim.TargetBattlePass = pass;
    // Level 1 is reached, so the refusal is about the premium pass, which was not bought.
    claim.BattlePassLevelsToAcquireRewards.Set(BattlePassRewardType::Premium, {1});
    EXPECT_EQ(world.Call(claim).ResultCode, AcquireBattlePassRewardResultCode::NotPurchasedPremiumBattlePass);
    // Emptied first, or the premium entry would stay in the request and have it refused again.
    claim.BattlePassLevelsToAcquireRewards = {};
    // The pass is at level 2, so asking for 3 refuses the whole list. Levels 1 and 2 can still be
    // claimed afterwards, so nothing was handed out for them.
    claim.BattlePassLevelsToAcquireRewards.Set(BattlePassRewardType::Free, {1, 2, 3});
    EXPECT_EQ(world.Call(claim).ResultCode, AcquireBattlePassRewardResultCode::InvalidLevelRequested);
    claim.BattlePassLevelsToAcquireRewards.At(BattlePassRewardType::Free) = {1, 2};
    const auto claimed = world.Call(claim);
    ASSERT_EQ(claimed.ResultCode, AcquireBattlePassRewardResultCode::Success);
    ASSERT_TRUE(claimed.AcquiredItemWrapper);
    EXPECT_EQ(world.Client->UserGameData()->BattlePassStatuses.At(pass).AcquiredRewards.At(BattlePassRewardType::Free),
              (std::set<int>{1, 2}));
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // This claim for level 2 is sent again in the next season, where it gets a different answer.
    claim.BattlePassLevelsToAcquireRewards.At(BattlePassRewardType::Free) = {2};
    EXPECT_EQ(world.Call(claim).ResultCode, AcquireBattlePassRewardResultCode::AlreadyAcquiredReward);

    // The pass runs on into its next season, which starts again from level 1 with nothing claimed or completed.
    const BattlePassStaticData& festival = *StaticDataRepository::Instance().BattlePasses().FindBattlePass(pass);
    // One second after the season's end is the first moment of the next, as the check of
    // SeasonBeginAt below confirms. The pass must still be in progress then, or the claims would
    // be refused for that instead.
    const DateTime nextSeason = festival.SeasonEndAt(world.Clock.UtcNow()) + TimeSpan::FromSeconds(1);
    ASSERT_TRUE(festival.IsInProgress(nextSeason));
    world.Clock.Set(nextSeason);
    // Level 2 was claimed last season, yet the answer is not AlreadyAcquiredReward: the pass is
    // back at level 1, so level 2 is simply not reached.
    EXPECT_EQ(world.Call(claim).ResultCode, AcquireBattlePassRewardResultCode::InvalidLevelRequested);
    claim.BattlePassLevelsToAcquireRewards.At(BattlePassRewardType::Free) = {1};
    ASSERT_EQ(world.Call(claim).ResultCode, AcquireBattlePassRewardResultCode::Success);
    // Level 1 is claimed a second time here, and it is the only reward recorded; last season's 1
    // and 2 are gone.
    const BattlePassStatusData& renewed = world.Client->UserGameData()->BattlePassStatuses.At(pass);
    EXPECT_EQ(renewed.BattlePassLevel, 1);
    EXPECT_EQ(renewed.BattlePassExps, 0);
    EXPECT_EQ(renewed.AcquiredRewards.At(BattlePassRewardType::Free), (std::set<int>{1}));
    EXPECT_EQ(renewed.SeasonBeginAt, nextSeason);
    // Neither AlreadyCompletedMission nor a success: the completed missions and the four
    // attendances both ended with the season.
    complete.BattlePassMissionIds = {BattlePassMissionId::ZodovevoFestival_Attend_Level1};
    EXPECT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::NotAchievedTargetAmount);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Rewards are numbered, and a claim has to name the one right after the last taken. The pass also
// has a chapter range, and not all of its rewards are gems.
TEST(Mission, ALinearPassesGemRewardsAreTakenInOrderWithinItsChapters) {
    GameWorld world;
    world.StartGuest();
    // Chapter 0 lies before the pass's range and chapter 1 within it; the same claim for reward 1
    // is refused at the first and paid at the second.
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 0; });
    AcquireLinearPassFreeRewardRequest claim;
    claim.TargetLinearPassId = LinearPassId::Ostrel;
    claim.RewardOrder = 1;
    using Code = AcquireLinearPassFreeRewardResultCode;
    EXPECT_EQ(world.Call(claim).ResultCode, Code::ChapterOutOfRange);
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 1; });
    // Reward 2 is refused for its kind although reward 1 has not been taken either, so the kind is
    // judged before the order.
    claim.RewardOrder = 2;
    EXPECT_EQ(world.Call(claim).ResultCode, Code::NotForGemReward);
    claim.RewardOrder = 1;
    const auto taken = world.Call(claim);
    ASSERT_EQ(taken.ResultCode, Code::Success);
    EXPECT_EQ(taken.RewardOrder, 1);
    EXPECT_EQ(world.Client->UserGameData()->LinearPassLastAcquiredRewardOrders.At(LinearPassId::Ostrel), 1);
    // After reward 1 the next in order is 2, so claiming 1 again is answered as out of order;
    // there is no separate code for a repeat here.
    EXPECT_EQ(world.Call(claim).ResultCode, Code::NotAcquiredPreviousReward);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // The pass has no reward 99, which is told apart from a reward that is out of order.
    claim.RewardOrder = 99;
    EXPECT_EQ(world.Call(claim).ResultCode, Code::SystemError);
}

TEST(Mission, AnAdventureClaimPaysEveryRewardUpToTheTargetReached) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) { data.AccountLevel = 3; });
    // A copy and not a reference, because the claim changes the client's data and the sums below
    // need the amounts from before it.
    const UserGameData before = *world.Client->UserGameData();
    AcquireAdventureRewardRequest claim;
    claim.TargetAdventureId = AdventureId::LevelAdventure_01;
    claim.TargetAdventureType = AdventureType::Normal;
    // At account level 3 a target of 5 is not reached, while 3 is met exactly.
    claim.TargetAmount = 5;
    using Code = AcquireAdventureRewardResultCode;
    EXPECT_EQ(world.Call(claim).ResultCode, Code::NotAchivedTargetAmount);
    claim.TargetAmount = 3;
    const auto paid = world.Call(claim);
    ASSERT_EQ(paid.ResultCode, Code::Success);
    // The 5000 gold and 40 gems are the total of the normal rewards up to target 3, all paid by
    // the one claim.
    EXPECT_EQ(paid.ResultGolds, before.Gold + 5000);
    EXPECT_EQ(paid.ResultFreeGems, before.FreeGem + 40);
    EXPECT_EQ(paid.AdventureStatusData->AcquiredNormalRewardsHighestTargetAmount, 3);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // The highest target paid is now 3, so a claim has to name a higher one.
    EXPECT_EQ(world.Call(claim).ResultCode, Code::InvalidTargetAmount);
    // The same target is asked of the advanced rewards, which are refused because they were not
    // bought.
    claim.TargetAdventureType = AdventureType::Advanced;
    EXPECT_EQ(world.Call(claim).ResultCode, Code::NotBought);
}

// The developer's twins of the two pass requests take their time from TestTime. The world's clock
// is not moved in this test.
TEST(Mission, ThePassTwinsCompleteAndClaimAtTheTimeGiven) {
    GameWorld world;
    world.StartGuest();
    const BattlePassId pass = BattlePassId::ZodovevoFestival;
    world.EditStoredData([&](UserGameData& data) {
        data.Achievement.CheckAndClearAchievements(world.Clock.UtcNow());
        data.Achievement.BattlePassAchievements.GetOrAdd(pass).Set(AchievementId::Attend, 4);
    });
    TEST_CompleteBattlePassMissionRequest complete;
    complete.TargetBattlePass = pass;
    complete.BattlePassMissionIds = {BattlePassMissionId::ZodovevoFestival_Attend_Level1};
    complete.TestTime = world.Clock.UtcNow().AddHours(1);
    ASSERT_EQ(world.Call(complete).ResultCode, CompleteBattlePassMissionResultCode::Success);
    EXPECT_EQ(world.CallRefused(complete), CompleteBattlePassMissionResultCode::AlreadyCompletedMission);
    TEST_AcquireBattlePassRewardRequest claim;
    claim.TargetBattlePass = pass;
    claim.BattlePassLevelsToAcquireRewards.Set(BattlePassRewardType::Free, {1});
    // The claim uses the same moment as the completion, so both fall in the same season of the
    // pass.
    claim.TestTime = complete.TestTime;
    ASSERT_EQ(world.Call(claim).ResultCode, AcquireBattlePassRewardResultCode::Success);
    EXPECT_EQ(world.CallRefused(claim), AcquireBattlePassRewardResultCode::AlreadyAcquiredReward);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
