/*
 * Plays dungeon runs against a game server held in a test world, checking both the answers and the
 * player data left behind. A test starts a guest, writes the purse and progress it needs straight
 * into the stored data, sends requests through the world, then reads result codes and the client's
 * copy of the data. Several tests also compare cached with stored data, so a handler that changes
 * one and not the other is caught. Order matters: a run must be entered, at the price of a disc,
 * before it can be finished, given up, revived in or drawn for. The last test skips requests and
 * calls the skill draw directly.
 */
#include <gmock/gmock.h>

#include "server/game/stages/DungeonStartingSkills.h"
#include "server/support/GameServerTesting.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"

namespace Server {
namespace {

EnterDungeonRequest Enter(int dungeon, EnterChapterOption option = EnterChapterOption::Normal) {
    EnterDungeonRequest request;
    request.DungeonNumber = dungeon;
    request.EnterChapterOption = option;
    return request;
}

// A cleared run reports the dungeon's own clear time, because a clear whose played time strays
// from it is refused. Other results, including an unknown number cast to the enum, report a flat
// 30 seconds. The monster count is a parameter so that a test can send one out of range.
FinishDungeonRequest Finish(int dungeon, StagePlayResult result, std::int64_t monsters = 30) {
    FinishDungeonRequest request;
    request.DungeonNumber = dungeon;
    request.PlayResult = result;
    request.PlayedStageTime = result == StagePlayResult::Cleared ? ClearedDungeonTime(dungeon) : 30.0f;
    request.EliminatedMonsters = monsters;
    request.EliminatedBosses = 1;
    return request;
}

// The number must exist in the static data, since the found pointer is dereferenced without a
// check. Expected rewards and stage numbers are read from here, so the tests follow the data when
// it is rebalanced.
const DungeonStaticData& Dungeon(int number) {
    return *StaticDataRepository::Instance().Dungeons().FindDungeon(number);
}

// A guest who has opened the first dungeons and holds the given discs.
void OpenDungeons(GameWorld& world, int discs) {
    // Without the cleared chapters an entry is answered with NotClearedOpenConditionChapter. The
    // refill stamp is taken from the world's own clock, so no refill time has built up when the
    // test starts counting discs.
    world.EditStoredData([&](UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.HologramDiscData.HologramDiscs = discs;
        data.HologramDiscData.LastRefilledAt = world.Clock.UtcNow();
    });
}

// The three discs pay for three entries: dungeon 1 twice, then dungeon 2. That takes the count
// from 3 to 2, 1 and 0, and the fourth entry is refused for want of a disc.
TEST(Dungeons, AFirstClearPaysItsRewardsOnceAndThenTheRepeatReward) {
    GameWorld world;
    world.StartGuest();
    OpenDungeons(world, 3);
    const auto entered = world.Call(Enter(1));
    ASSERT_EQ(entered.ResultCode, EnterDungeonResultCode::Success);
    // This reference is read again after later calls, so the checks hold only while the client
    // keeps updating the same object in place.
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(data.HologramDiscData.HologramDiscs, 2);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::InDungeonStage);
    EXPECT_EQ(data.CurrentStageNumber, Dungeon(1).StageStaticData->StageNumber);
    EXPECT_GT(data.LeftDungeonSkillSelectChances, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Both balances are read after the entry and before the finish, so the differences checked
    // below come from the clear alone.
    const std::int64_t gems = data.FreeGem;
    const std::int64_t cores = data.EnergyCore;
    const auto first = world.Call(Finish(1, StagePlayResult::Cleared));
    ASSERT_EQ(first.ResultCode, FinishDungeonResultCode::Success);
    EXPECT_EQ(data.ClearedHighestDungeonNumber, 1);
    EXPECT_EQ(data.FreeGem, gems + Dungeon(1).FirstClearRewardGem);
    EXPECT_EQ(data.EnergyCore, cores + Dungeon(1).FirstClearRewardEnergyCore);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::NotInStage);
    // A stage number of -1 together with NotInStage marks a player outside any run. Both have to
    // be put back when a run closes.
    EXPECT_EQ(data.CurrentStageNumber, -1);
    EXPECT_TRUE(first.UpdatedAchievements.has_value());
    EXPECT_GE(AchievementExtension::GetAchievedAmountOrDefaultValue(data.Achievement.LifetimeAchievements,
                                                                    AchievementId::EnterDungeon),
              1);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::Success);
    // Gold and watch elements are sampled again at this point because the first clear may have
    // changed them; comparing with older values would mix two rewards.
    const std::int64_t gold = data.Gold;
    const std::int64_t watch = data.GetEquipmentElementAmount(EquipmentSlot::Watch);
    const auto repeat = world.Call(Finish(1, StagePlayResult::Cleared));
    ASSERT_EQ(repeat.ResultCode, FinishDungeonResultCode::Success);
    // A repeated clear still fills in the gem reward, as zero, rather than leaving the optional
    // empty.
    EXPECT_EQ(*repeat.RewardFreeGem, 0);
    EXPECT_EQ(data.Gold, gold + Dungeon(1).RepeatClearRewardGold);
    EXPECT_EQ(data.GetEquipmentElementAmount(EquipmentSlot::Watch),
              watch + Dungeon(1).RepeatClearRewardWatchEquipmentTicket);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Clearing dungeon 1 opened dungeon 2. A failed run is still a valid finish, so the request
    // answers Success while the highest cleared dungeon stays at 1.
    ASSERT_EQ(world.Call(Enter(2)).ResultCode, EnterDungeonResultCode::Success);
    ASSERT_EQ(world.Call(Finish(2, StagePlayResult::Failed)).ResultCode, FinishDungeonResultCode::Success);
    EXPECT_EQ(data.ClearedHighestDungeonNumber, 1);
    EXPECT_EQ(data.HologramDiscData.HologramDiscs, 0);
    EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::InsufficientHologramDisc);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Dungeons, RefusalsChangeNothing) {
    GameWorld world;
    world.StartGuest();
    // A snapshot of the whole stored record lets one comparison show that none of the three
    // refusals wrote anything.
    const std::string fresh = world.StoredData();
    EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::NotClearedOpenConditionChapter);
    EXPECT_EQ(world.Call(Finish(1, StagePlayResult::Cleared)).ResultCode, FinishDungeonResultCode::NotInStage);
    EXPECT_EQ(world.Call(GiveUpDungeonRequest{}).ResultCode, GiveUpDungeonResultCode::NotInStage);
    EXPECT_EQ(world.StoredData(), fresh);

    // Two discs leave one over after the entry, so the refused entries below cannot be put down to
    // an empty disc count.
    OpenDungeons(world, 2);
    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::Success);
    const std::string before = world.StoredData();
    // Dungeon 1 is running, so finishing any other number is refused. The counts of -1 and 2 to
    // the 50th mark monster totals below and above what is accepted; the cast to 64 bits comes
    // before the shift because shifting a 32-bit int by 50 is undefined.
    const struct {
        FinishDungeonRequest Request;
        FinishDungeonResultCode Expected;
    } finishes[] = {
        {Finish(2, StagePlayResult::Cleared), FinishDungeonResultCode::InvalidDungeon},
        {Finish(99, StagePlayResult::Cleared), FinishDungeonResultCode::InvalidDungeon},
        {Finish(1, static_cast<StagePlayResult>(7)), FinishDungeonResultCode::InvalidClearCondition},
        {Finish(1, StagePlayResult::Cleared, -1), FinishDungeonResultCode::SystemError},
        {Finish(1, StagePlayResult::Cleared, std::int64_t(1) << 50), FinishDungeonResultCode::SystemError},
    };
    for (const auto& finish : finishes)
        EXPECT_EQ(world.Call(finish.Request).ResultCode, finish.Expected);
    // These entries arrive while dungeon 1 is still being played. A normal entry is stopped for
    // that reason, and a resume must name the running dungeon. ForcePlay gets past the running
    // dungeon, so the last two rows reach the checks on progress (dungeon 2 is not cleared) and on
    // the number itself.
    const struct {
        EnterDungeonRequest Request;
        EnterDungeonResultCode Expected;
    } entries[] = {
        {Enter(1), EnterDungeonResultCode::AlreadyPlayingDungeonStage},
        {Enter(2, EnterChapterOption::ReEnterPlay), EnterDungeonResultCode::InvalidReEnter},
        {Enter(3, EnterChapterOption::ForcePlay), EnterDungeonResultCode::NotClearedPreviousDungeon},
        {Enter(0, EnterChapterOption::ForcePlay), EnterDungeonResultCode::InvalidDungeon},
    };
    for (const auto& entry : entries)
        EXPECT_EQ(world.Call(entry.Request).ResultCode, entry.Expected);
    // The snapshot dates from after the successful entry, so equality also proves that the run is
    // still open and its disc was not taken twice.
    EXPECT_EQ(world.StoredData(), before);
    EXPECT_EQ(world.CachedData(), before);
}

// A peer reported a dungeon cleared straight after entering it.
TEST(Dungeons, AClearIsNoQuickerThanTheStageAtDoubleSpeedAndNoLongerThanTheStage) {
    // In a world built with false as its second argument, a clear sent straight after the entry is
    // refused, whereas the tests that use the default world have it accepted.
    GameWorld world(":memory:", false);
    world.StartGuest();
    OpenDungeons(world, 3);
    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::Success);
    const float clear = ClearedDungeonTime(1);
    FinishDungeonRequest finish = Finish(1, StagePlayResult::Cleared);
    // The reported time is already the right one here, so the refusal comes from the clock, which
    // has not moved far enough since the entry.
    EXPECT_EQ(world.CallRefused(finish), FinishDungeonResultCode::SystemError);
    // Half the clear time plus a second is just past what double speed needs. For a clear time of
    // 600 seconds that is 301, and from here on only the reported time can be at fault.
    world.Clock.Advance(TimeSpan::FromSeconds(clear / 2 + 1));
    // With the same 600 seconds, 598 and 605 are refused while 600 passes below. The huge and the
    // negative value cover numbers no run could report.
    for (const float played : {clear - 2, clear + 5, 1e18f, -1.0f}) {
        finish.PlayedStageTime = played;
        EXPECT_EQ(world.CallRefused(finish), FinishDungeonResultCode::SystemError) << played;
    }
    // The same run accepts the corrected time, which shows that refused finishes leave it open.
    finish.PlayedStageTime = clear;
    const auto cleared = world.Call(finish);
    ASSERT_EQ(cleared.ResultCode, FinishDungeonResultCode::Success);
    EXPECT_EQ(cleared.ClearedHighestDungeonNumber, 1);
}

TEST(Dungeons, AResumeSpendsNoDiscAndGivingUpClosesTheRun) {
    GameWorld world;
    world.StartGuest();
    OpenDungeons(world, 2);
    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::Success);
    // One of the two discs went on the entry. If the resume were charged as well, the count below
    // would be 0 instead of 1.
    ASSERT_EQ(world.Call(Enter(1, EnterChapterOption::ReEnterPlay)).ResultCode, EnterDungeonResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->HologramDiscData.HologramDiscs, 1);
    EXPECT_EQ(world.Call(GiveUpDungeonRequest{}).ResultCode, GiveUpDungeonResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->StagePlayStatus, StagePlayStatus::NotInStage);
    EXPECT_EQ(world.Client->UserGameData()->CurrentStageNumber, -1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The ranking shows when the highest dungeon was first cleared; a repeated clear or a failed deeper run keeps it.
TEST(Dungeons, TheRankingShowsWhenTheHighestDungeonWasFirstCleared) {
    GameWorld world;
    world.StartGuest();
    // Four plays follow, so five discs leave one spare.
    OpenDungeons(world, 5);
    GetUserInfosInUnifiedRankingRangeRequest page;
    page.UnifiedRankingType = UnifiedRankingType::Dungeon;
    // Ranks count from 0 and both ends are included, so 0 to 0 asks for a single row, that of the
    // lone guest.
    page.StartRankInclusive = 0;
    page.EndRankInclusive = 0;
    // This lambda returns a value, which rules out ASSERT macros. An empty page therefore yields a
    // default time that fails the caller's comparison instead of being indexed.
    const auto recordTime = [&] {
        const auto ranked = world.Call(page);
        EXPECT_EQ(ranked.UserInfos.size(), 1u);
        return ranked.UserInfos.empty() ? DateTime{} : ranked.UserInfos[0].Time;
    };
    const auto play = [&](int dungeon, StagePlayResult result) {
        // The step of an hour keeps the finishes apart, so a record time wrongly moved by a later
        // play cannot equal the first one.
        world.Clock.Advance(TimeSpan::FromHours(1));
        ASSERT_EQ(world.Call(Enter(dungeon)).ResultCode, EnterDungeonResultCode::Success);
        ASSERT_EQ(world.Call(Finish(dungeon, result)).ResultCode, FinishDungeonResultCode::Success);
    };
    play(1, StagePlayResult::Cleared);
    const DateTime firstClear = world.Clock.UtcNow();
    EXPECT_EQ(recordTime(), firstClear);
    play(1, StagePlayResult::Cleared);
    play(2, StagePlayResult::Failed);
    EXPECT_EQ(recordTime(), firstClear);
    play(2, StagePlayResult::Cleared);
    EXPECT_EQ(recordTime(), world.Clock.UtcNow());
}

}  // namespace
}  // namespace Server

namespace Server {
namespace {

// The stage offers a revival after every fall, so each one that is paid for is granted, and only an empty purse
// refuses.
TEST(Dungeons, AHeroRevivesInADungeonRunAsOftenAsItPays) {
    GameWorld world;
    world.StartGuest();
    OpenDungeons(world, 1);
    // The purse holds exactly two revivals: one coin, and free gems for one more. Paid gems are
    // set to zero so that they cannot fund a third.
    world.EditStoredData([](UserGameData& data) {
        data.ResurrectionCoin = 1;
        data.PaidGem = 0;
        data.FreeGem = GameConstants::RESURRECTION_GEM_COST;
    });
    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::Success);
    ResurrectRequest revive;
    revive.StageNumber = Dungeon(1).StageStaticData->StageNumber;
    ASSERT_EQ(world.Call(revive).ResultCode, ResurrectResultCode::Success);
    // The coin goes first; gems are touched once no coin is left.
    EXPECT_EQ(world.Client->UserGameData()->ResurrectionCoin, 0);
    EXPECT_EQ(world.Client->UserGameData()->StageResurrectCount, 1);
    ASSERT_EQ(world.Call(revive).ResultCode, ResurrectResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->GetTotalGemAmount(), 0);
    EXPECT_EQ(world.Client->UserGameData()->StageResurrectCount, 2);
    EXPECT_EQ(world.Call(revive).ResultCode, ResurrectResultCode::InsufficientGemOrCoin);
    EXPECT_EQ(world.Client->UserGameData()->StageResurrectCount, 2);
    // The purse is empty by now, yet the answer names the wrong stage, so the stage is checked
    // before the payment. After giving up, the same wrong number gets NotInStage, so the open run
    // is checked before the stage.
    revive.StageNumber += 1;
    EXPECT_EQ(world.Call(revive).ResultCode, ResurrectResultCode::InvalidChapter);
    ASSERT_EQ(world.Call(GiveUpDungeonRequest{}).ResultCode, GiveUpDungeonResultCode::Success);
    EXPECT_EQ(world.Call(revive).ResultCode, ResurrectResultCode::NotInStage);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Three discs a day for 60 gems each; a fourth is refused, and the next day opens three purchases again.
TEST(Dungeons, DiscsAreBoughtForGemsAsOftenAsTheDayAllows) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([&](UserGameData& data) {
        data.FreeGem = 1000;
        data.HologramDiscData = {
            .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 3, .LastRefilledAt = world.Clock.UtcNow()};
    });
    for (int bought = 1; bought <= 3; ++bought) {
        const auto answer = world.Call(BuyHologramDiscShopProductRequest{});
        ASSERT_EQ(answer.ResultCode, BuyHologramDiscShopProductResultCode::Success);
        EXPECT_EQ(answer.HologramDiscData->HologramDiscs, bought);
    }
    // There are still 820 gems at this point, so it is the daily count that refuses the fourth
    // disc.
    EXPECT_EQ(world.Call(BuyHologramDiscShopProductRequest{}).ResultCode,
              BuyHologramDiscShopProductResultCode::NoChancesLeft);
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(data.FreeGem + data.PaidGem, 1000 - 3 * 60);
    EXPECT_EQ(data.HologramDiscData.HologramDiscs, 3);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    world.Clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(world.Call(BuyHologramDiscShopProductRequest{}).ResultCode,
              BuyHologramDiscShopProductResultCode::Success);
    // The new day puts the count back to 3 before this purchase takes one, leaving 2.
    EXPECT_EQ(world.Client->UserGameData()->HologramDiscData.LeftDailyGemPurchaseCount, 2);
}

TEST(Dungeons, ADiscIsRefusedWithoutTheGemsForIt) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([&](UserGameData& data) {
        // One gem short of the price of 60, with three purchases left, so the gems are the sole
        // reason to refuse.
        data.FreeGem = 59;
        data.HologramDiscData = {
            .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 3, .LastRefilledAt = world.Clock.UtcNow()};
    });
    const std::string before = world.StoredData();
    EXPECT_EQ(world.Call(BuyHologramDiscShopProductRequest{}).ResultCode,
              BuyHologramDiscShopProductResultCode::InsufficientGem);
    EXPECT_EQ(world.StoredData(), before);
}

TEST(Dungeons, StartingSkillsAreDrawnInsideTheRunWhileChancesLast) {
    GameWorld world;
    world.StartGuest();
    OpenDungeons(world, 2);
    const auto draw = [](int dungeon) {
        SelectDungeonStartingSkillsRequest request;
        request.DungeonNumber = dungeon;
        return request;
    };
    // An unknown number is reported even outside a run, so the number is checked before the run.
    // Dungeon 1 exists and gets as far as NotInDungeon.
    EXPECT_EQ(world.CallRefused(draw(999)), SelectDungeonStartingSkillsResultCode::InvalidDungeonNumber);
    EXPECT_EQ(world.CallRefused(draw(1)), SelectDungeonStartingSkillsResultCode::NotInDungeon);
    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterDungeonResultCode::Success);
    // Entering grants the chances, so they are read after it. At least one is required, or the
    // draw below could not succeed.
    const int chances = world.Client->UserGameData()->LeftDungeonSkillSelectChances;
    ASSERT_GT(chances, 0);
    const auto drawn = world.Call(draw(1));
    ASSERT_EQ(drawn.ResultCode, SelectDungeonStartingSkillsResultCode::Success);
    EXPECT_EQ(drawn.LeftDungeonSelectChances, chances - 1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Every hero keeps its own attack in a dungeon: the draw always holds its basic skill at the top level, first among
// four actives, and never another hero's basic skill.
TEST(Dungeons, StartingSkillsAlwaysKeepTheHerosBasicSkill) {
    GameWorld world;
    const StaticDataRepository& repository = StaticDataRepository::Instance();
    for (const auto& [heroType, heroRow] : repository.Heroes().HeroStaticDatas()) {
        const HeroData hero{.HeroType = heroType};
        // Fixed seeds make a failing draw repeatable, and the trace names the hero and seed to
        // repeat it with.
        for (std::uint64_t seed = 0; seed < 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(heroType) << " seed " << seed);
            Base::Random random(seed);
            SelectDungeonStartingSkillsResponse response;
            DrawDungeonStartingSkills(&hero, random, response);
            const std::vector<SkillKey>& actives = response.SelectedActiveSkills.value();
            // This has to stop the test on a mismatch, because the lines below call front() on the
            // list.
            ASSERT_EQ(actives.size(), static_cast<std::size_t>(GameConstants::DUNGEON_ACTIVE_SKILL_COUNT));
            EXPECT_EQ(actives.front().Id, heroRow.BasicSkill);
            EXPECT_GE(actives.front().Level, GameConstants::SKILL_MAX_LEVEL);
            for (std::size_t i = 1; i < actives.size(); ++i) {
                EXPECT_NE(actives[i].Id, actives.front().Id);
                // A skill that is some hero's basic attack carries that hero as owner in its
                // static data; an empty owner marks one that may be drawn for any hero.
                const auto owner = repository.Skills().GetSkills(actives[i].Id).front().HeroBasicSkillOwner;
                EXPECT_FALSE(owner.has_value());
            }
            EXPECT_EQ(response.SelectedPassiveSkills.value().size(),
                      static_cast<std::size_t>(GameConstants::DUNGEON_PASSIVE_SKILL_COUNT));
        }
    }
}

}  // namespace
}  // namespace Server
