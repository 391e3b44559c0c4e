/*
 * Plays main chapters and chapter challenges through GameWorld's client and checks the account
 * that comes out. A run is entered, then finished or given up, and each request is judged against
 * the state that the one before it left. EditStoredData puts an account where a case needs it,
 * such as a cleared chapter or full stamina, without playing up to it. Equal CachedData and
 * StoredData show that client and server reached the same account; StoredData unchanged around a
 * request shows that it wrote nothing.
 */
#include <gmock/gmock.h>

#include "server/game/guild/Guilds.h"
#include "server/support/GameServerTesting.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"

namespace Server {
namespace {

// A Normal entry is answered AlreadyChapterPlaying while a run is open, so the tests use ForcePlay
// unless the option is what they look at. The multiplier of 1 keeps rewards at their plain
// amounts.
EnterChapterRequest Enter(int chapter, EnterChapterOption option = EnterChapterOption::ForcePlay) {
    EnterChapterRequest request;
    request.ChapterNumber = chapter;
    request.MainChapterRewardMultiplier = 1;
    request.EnterChapterOption = option;
    return request;
}

// A cleared run reports the stage's full time, because a time that falls short of it or goes
// beyond it can be refused. A lost run reports 95.5 seconds. Tests that are about the time
// overwrite it afterwards.
FinishChapterRequest Finish(int chapter, StagePlayResult result, std::int64_t golds = 10) {
    FinishChapterRequest request;
    request.ChapterNumber = chapter;
    request.PlayResult = result;
    request.PlayedStageTime = result == StagePlayResult::Cleared ? ClearedChapterTime(chapter) : 95.5f;
    request.GainedGolds = golds;
    request.EliminatedMonsters = 40;
    request.EliminatedBosses = 1;
    return request;
}

TEST(Chapters, ANewGuestStartsAtTheFirstChapter) {
    GameWorld world;
    world.StartGuest();
    const UserGameData& data = *world.Client->UserGameData();
    // Chapters count from 0, so -1 is what says that none has been cleared. The ids and the stage
    // number below use -1 for none in the same way.
    EXPECT_EQ(data.ClearedHighestChapter, -1);
    EXPECT_EQ(data.AccountLevel, 1);
    EXPECT_EQ(data.GuildId, -1);
    EXPECT_EQ(data.RankingGroupId, -1);
    EXPECT_EQ(data.CurrentStageNumber, -1);
    EXPECT_EQ(data.RocketFuelData.RocketFuels, 5);
    EXPECT_THAT(data.Nickname, testing::HasSubstr("#"));
    ASSERT_EQ(data.Heroes.Count(), 1);
    // Looks the only hero up by the selected key, so the check also fails if the selection points
    // at no hero.
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).HeroType, HeroType::Zavod);
    EXPECT_GT(data.Stamina, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Chapters, AClearedFirstChapterMovesTheGuestOn) {
    GameWorld world;
    world.StartGuest();
    // Copied as a number, because entering changes the client's data in place.
    const int staminaBefore = world.Client->UserGameData()->Stamina;
    const auto entered = world.Call(Enter(0));
    ASSERT_EQ(entered.ResultCode, EnterChapterResultCode::Success);
    const int cost = StaticDataRepository::Instance().Chapters().FindChapter(0)->RequiredStamina;
    EXPECT_EQ(world.Client->UserGameData()->Stamina, staminaBefore - cost);
    EXPECT_EQ(world.Client->UserGameData()->StagePlayStatus, StagePlayStatus::InMainChapterStage);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    const std::int64_t goldBefore = world.Client->UserGameData()->Gold;
    const auto finished = world.Call(Finish(0, StagePlayResult::Cleared));
    ASSERT_EQ(finished.ResultCode, FinishChapterResultCode::Success);
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(data.ClearedHighestChapter, 0);
    EXPECT_EQ(data.StagePlayStatus, StagePlayStatus::NotInStage);
    EXPECT_EQ(data.CurrentStageNumber, -1);
    // What was picked up and the clear reward come separately in the answer, and the account gets
    // both.
    EXPECT_EQ(data.Gold, goldBefore + *finished.IncrementGold + *finished.RewardGold);
    EXPECT_EQ(*finished.ResultGold, data.Gold);
    EXPECT_TRUE(finished.UpdatedAchievements.has_value());
    EXPECT_GE(AchievementExtension::GetAchievedAmountOrDefaultValue(data.Achievement.LifetimeAchievements,
                                                                    AchievementId::ClearMainChapter),
              1);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Chapter 1 can be entered only because the finish above counted as a clear.
    EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success);
}

// The tutorial's first play cannot be won; losing it must still move the new player on to the first chapter and pay
// the chapter's reward, where losing any other chapter keeps the player where they were. Neither counts for the
// missions as a cleared chapter.
TEST(Chapters, LosingTheTutorialClearsItButLosingAChapterDoesNot) {
    GameWorld world;
    world.StartGuest();
    ASSERT_EQ(world.Call(Enter(0)).ResultCode, EnterChapterResultCode::Success);
    // Read after entering, so the differences below come from the finish alone.
    const std::int64_t goldBefore = world.Client->UserGameData()->Gold;
    const auto lost = world.Call(Finish(0, StagePlayResult::Failed, 3));
    ASSERT_EQ(lost.ResultCode, FinishChapterResultCode::Success);
    const std::int64_t rewardGold = StaticDataRepository::Instance().Chapters().FindChapter(0)->RewardGold;
    ASSERT_GT(rewardGold, 0);
    EXPECT_EQ(*lost.RewardGold, rewardGold);
    EXPECT_EQ(world.Client->UserGameData()->ClearedHighestChapter, 0);
    // The 3 gold picked up are paid along with the full clear reward, although the run was lost.
    EXPECT_EQ(world.Client->UserGameData()->Gold, goldBefore + 3 + rewardGold);

    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success);
    const std::int64_t goldAfterTutorial = world.Client->UserGameData()->Gold;
    const auto lostFirst = world.Call(Finish(1, StagePlayResult::Failed, 3));
    ASSERT_EQ(lostFirst.ResultCode, FinishChapterResultCode::Success);
    // From chapter 1 on a lost run pays just the 3 gold picked up, and the highest cleared chapter
    // stays 0.
    EXPECT_EQ(*lostFirst.RewardGold, 0);
    EXPECT_EQ(world.Client->UserGameData()->ClearedHighestChapter, 0);
    EXPECT_EQ(world.Client->UserGameData()->Gold, goldAfterTutorial + 3);
    // Still 0 although the tutorial now counts as passed: progress and the mission count are
    // separate.
    EXPECT_EQ(AchievementExtension::GetAchievedAmountOrDefaultValue(
                  world.Client->UserGameData()->Achievement.LifetimeAchievements, AchievementId::ClearMainChapter),
              0);
}

// A lost run earns the share of the chapter's account experience that it lasted of the stage's time, never more than
// all of it; a cleared run earns all of it, however long it reports.
TEST(Chapters, AccountExperienceFollowsThePlayedShareOfTheStage) {
    const ChapterStaticData& chapter = *SampleData().Chapters().FindChapter(1);
    const float total = chapter.StageStaticData->TotalStageTimeSec;
    const std::int64_t all = chapter.RewardAccountExp;
    // With an amount of 1 the half would round to 0 and could not be told from a run of no length.
    ASSERT_GT(all, 1);
    const struct {
        StagePlayResult Result;
        float Played;
        std::int64_t Expected;
    } cases[] = {
        {StagePlayResult::Failed, 0, 0},
        {StagePlayResult::Failed, total / 2, all / 2},
        {StagePlayResult::Failed, total + 1, all},
        {StagePlayResult::Cleared, total + 1, all},
    };
    // Each case gets a new account, so experience from one run cannot level up the next. For a
    // stage of 600 seconds worth 75 experience, the lost runs last 0, 300 and 601 seconds and earn
    // 0, 37 and 75. The half is cut down to a whole number.
    for (const auto& c : cases) {
        GameWorld world;
        world.StartGuest();
        // Chapter 1 opens once chapter 0 is cleared, so the record is set straight to that point.
        world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 0; });
        ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success);
        FinishChapterRequest finish = Finish(1, c.Result);
        finish.PlayedStageTime = c.Played;
        const auto finished = world.Call(finish);
        ASSERT_EQ(finished.ResultCode, FinishChapterResultCode::Success);
        // An answer without the amount is shown as -1, which no case expects, instead of reading
        // an empty optional.
        EXPECT_EQ(finished.IncrementAccountExp.value_or(-1), c.Expected) << "played " << c.Played << " of " << total;
    }
}

// A survival reward of the chapter being played opens with the best time and is paid once.
TEST(Chapters, ASurvivalRewardIsPaidOnceItsTimeIsReached) {
    GameWorld world;
    world.StartGuest();
    const auto& rewards = StaticDataRepository::Instance().ConquestReward();
    const auto chapterRewards = rewards.FindChapterConquestRewardData(1);
    ASSERT_FALSE(chapterRewards.empty());
    const ConquestRewardStaticData& first = *chapterRewards.front();
    // Makes chapter 1 the one being played, with no time survived in it yet, so the first request
    // fails on the time alone.
    world.EditStoredData([&](UserGameData& data) {
        data.ClearedHighestChapter = 0;
        data.HighestStageTimeInSeconds = 0;
    });
    AcquireConquestRewardRequest request;
    request.ConquestRewardID = first.ConquestRewardID;
    using Code = AcquireConquestRewardResultCode;
    EXPECT_EQ(world.Call(request).ResultCode, Code::ConditionsFail);
    world.EditStoredData([&](UserGameData& data) {
        // The cast drops any fraction, so one is added to be sure of reaching the condition: 300.5
        // becomes 300, then 301.
        data.HighestStageTimeInSeconds = static_cast<std::int64_t>(first.GetConditionClearTime()) + 1;
    });
    const auto paid = world.Call(request);
    ASSERT_EQ(paid.ResultCode, Code::Success);
    // One request pays one reward: the list holds the requested id and no other.
    EXPECT_EQ(*paid.AcquiredConquestRewardIds, std::vector<ConquestRewardId>{first.ConquestRewardID});
    EXPECT_EQ(paid.ConquestRewardItemWrapperId, first.ConquestRewardItems->Id);
    EXPECT_EQ(world.Call(request).ResultCode, Code::AlreadyAcquired);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The tutorial's gem goblin pays on top of the chapter's gems, at most its twelve; no other chapter has it.
TEST(Chapters, TheTutorialsGemsMayReachWhatItsGoblinCanPayAndNoMore) {
    const auto& chapters = SampleData().Chapters();
    // With a chapter maximum of 20 gems the tutorial accepts 32 and refuses 33. The last row asks
    // chapter 1 for one above its own maximum, which would pass if the goblin's twelve counted
    // there too.
    const std::int64_t most = chapters.FindChapter(0)->PossibleMaximumGemGaining() + 12;
    const struct {
        int Chapter;
        std::int64_t Gems;
        FinishChapterResultCode Expected;
    } finishes[] = {
        {0, most, FinishChapterResultCode::Success},
        {0, most + 1, FinishChapterResultCode::SystemError},
        {1, chapters.FindChapter(1)->PossibleMaximumGemGaining() + 1, FinishChapterResultCode::SystemError},
    };
    for (const auto& finish : finishes) {
        SCOPED_TRACE(finish.Gems);
        GameWorld world;
        world.StartGuest();
        // Opens exactly the chapter of the case. For chapter 0 this gives -1, the value a new
        // guest has anyway.
        world.EditStoredData([&](UserGameData& data) { data.ClearedHighestChapter = finish.Chapter - 1; });
        ASSERT_EQ(world.Call(Enter(finish.Chapter)).ResultCode, EnterChapterResultCode::Success);
        const std::int64_t gemsBefore = world.Client->UserGameData()->FreeGem;
        FinishChapterRequest request = Finish(finish.Chapter, StagePlayResult::Cleared);
        request.GainedGems = finish.Gems;
        if (finish.Expected == FinishChapterResultCode::Success) {
            ASSERT_EQ(world.Call(request).ResultCode, finish.Expected);
            EXPECT_EQ(world.Client->UserGameData()->FreeGem, gemsBefore + finish.Gems);
        } else {
            EXPECT_EQ(world.CallRefused(request), finish.Expected);
        }
    }
}

TEST(Chapters, RefusalsChangeNothing) {
    GameWorld world;
    world.StartGuest();
    ASSERT_EQ(world.Call(Enter(0)).ResultCode, EnterChapterResultCode::Success);
    // Taken with the run open, so the comparison at the end also shows that no refusal closed it.
    const std::string before = world.StoredData();

    const struct {
        FinishChapterRequest Request;
        FinishChapterResultCode Expected;
    } finishes[] = {
        {Finish(0, StagePlayResult::Cleared, -1), FinishChapterResultCode::SystemError},
        {Finish(0, StagePlayResult::Cleared, std::int64_t(1) << 50), FinishChapterResultCode::SystemError},
        {Finish(1, StagePlayResult::Cleared), FinishChapterResultCode::InvalidChapter},
        {Finish(0, static_cast<StagePlayResult>(7)), FinishChapterResultCode::SystemError},
    };
    // The run stays open after each refusal, so every row is judged against the same running
    // chapter 0 and not turned away for having no run.
    for (const auto& finish : finishes)
        EXPECT_EQ(world.Call(finish.Request).ResultCode, finish.Expected);
    EXPECT_EQ(world.Call(Enter(0, EnterChapterOption::Normal)).ResultCode,
              EnterChapterResultCode::AlreadyChapterPlaying);
    EXPECT_EQ(world.StoredData(), before);
    // Compares the client with the earlier text as well: it must not apply a reward from an answer
    // that was refused.
    EXPECT_EQ(world.CachedData(), before);
}

// A peer reported clears straight after entering them, and times that no stage lasts (1e18 s was kept and broke the
// ranking's ties; 3.4e38 reached a conversion to an integer that it does not fit).
TEST(Chapters, APlayedTimeBeyondTheStageOrTheWallTimeSinceItsEntryIsRefused) {
    // With false here, a played time is held against the clock time since the entry. The worlds of
    // the other tests are built without it and accept a clear right after its entry, without
    // moving the clock.
    GameWorld world(":memory:", false);
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 1; });
    const float clear = ClearedChapterTime(2);
    // Makes sure that the waits computed from the length below stay positive and well apart.
    ASSERT_GT(clear, 60);
    ASSERT_EQ(world.Call(Enter(2)).ResultCode, EnterChapterResultCode::Success);
    const std::string entered = world.StoredData();
    // Builds finishes for chapter 2 with a chosen time, in place of the one that Finish would fill
    // in.
    const auto finishing = [](StagePlayResult result, float played) {
        FinishChapterRequest finish = Finish(2, result);
        finish.PlayedStageTime = played;
        return finish;
    };
    const struct {
        StagePlayResult Result;
        float Played;
    } refused[] = {
        {StagePlayResult::Cleared, clear},  // no time has passed since the entry
        {StagePlayResult::Failed, 10},      {StagePlayResult::Cleared, 1e18f},
        {StagePlayResult::Failed, 3.4e38f}, {StagePlayResult::Failed, -1},
    };
    for (const auto& c : refused)
        EXPECT_EQ(world.Call(finishing(c.Result, c.Played)).ResultCode, FinishChapterResultCode::SystemError)
            << c.Played;
    // Past the largest float, as only a peer of its own can write it.
    const SessionInfo session = *world.Client->SessionInfo();
    // Written as text and handed straight to the server, because a float field cannot hold the
    // number. The client normally adds the session, so the empty account id and token are replaced
    // by hand. The lengths 31 and 20 are those of the texts searched for; if the JSON layout
    // changed, find would miss and replace would throw.
    std::string beyond = ToJsonText(finishing(StagePlayResult::Failed, 10));
    beyond.replace(beyond.find(R"("AccountId":-1,"AccessToken":"")"), 31,
                   Format(R"("AccountId":{0},"AccessToken":"{1}")", session.AccountId, session.AccessToken));
    beyond.replace(beyond.find(R"("PlayedStageTime":10)"), 20, R"("PlayedStageTime":3.5e38)");
    const ServerAnswer answer = world.Game->Handle("POST", FinishChapterRequest::Path, beyond);
    // Either refusal will do: the text is rejected as a bad request, or the operation answers with
    // a failing code. The body has to begin with that code, hence the comparison with position 0.
    EXPECT_TRUE(answer.Status == 400 || answer.Body.find(R"({"ResultCode":2,)") == 0) << beyond << answer.Body;
    // None of the refusals above closed the run or kept a time, so the finishes below still belong
    // to the same entry.
    EXPECT_EQ(world.StoredData(), entered);

    // At the stage's double speed, half its length in wall time is the least a clear can take.
    world.Clock.Advance(TimeSpan::FromSeconds(clear / 2 - 5));
    EXPECT_EQ(world.Call(finishing(StagePlayResult::Cleared, clear)).ResultCode, FinishChapterResultCode::SystemError);
    world.Clock.Advance(TimeSpan::FromSeconds(10));
    // Enough clock time has passed by now, so these rows are refused for the played time itself.
    const struct {
        StagePlayResult Result;
        float Played;
    } stillRefused[] = {
        {StagePlayResult::Cleared, clear - 2},  // the schedule has not run out
        {StagePlayResult::Cleared, clear + 5},  // longer than the stage
        {StagePlayResult::Failed, clear + 5},
    };
    for (const auto& c : stillRefused)
        EXPECT_EQ(world.Call(finishing(c.Result, c.Played)).ResultCode, FinishChapterResultCode::SystemError)
            << c.Played;
    const auto cleared = world.Call(finishing(StagePlayResult::Cleared, clear));
    ASSERT_EQ(cleared.ResultCode, FinishChapterResultCode::Success);
    EXPECT_EQ(cleared.ClearedHighestChapter, 2);

    // A run taken up again after the game restarted counts from its first entry.
    world.Clock.Advance(TimeSpan::FromMinutes(1));
    ASSERT_EQ(world.Call(Enter(3)).ResultCode, EnterChapterResultCode::Success);
    // The run is 40 seconds old when it is taken up again and 50 at its end, which at double speed
    // allows 100 played seconds. Counted from the second entry, the 10 seconds would allow only 20
    // and the 95 would be refused.
    world.Clock.Advance(TimeSpan::FromSeconds(40));
    ASSERT_EQ(world.Call(Enter(3, EnterChapterOption::ReEnterPlay)).ResultCode, EnterChapterResultCode::Success);
    world.Clock.Advance(TimeSpan::FromSeconds(10));
    FinishChapterRequest lost = Finish(3, StagePlayResult::Failed);
    // A whole number in place of the usual 95.5, so the best time can be compared without a
    // fraction.
    lost.PlayedStageTime = 95;
    const auto failed = world.Call(lost);
    ASSERT_EQ(failed.ResultCode, FinishChapterResultCode::Success);
    EXPECT_EQ(failed.HighestStageTimeInSeconds, 95);
}

// A client whose answer was lost sends the same finish again: it is answered as the first time and paid once, while
// another finish, or one after a new run began, is still refused.
TEST(Chapters, AFinishSentAgainIsAnsweredAsTheFirstAndPaidOnce) {
    GameWorld world;
    world.StartGuest();
    ASSERT_EQ(world.Call(Enter(0)).ResultCode, EnterChapterResultCode::Success);
    const FinishChapterRequest finish = Finish(0, StagePlayResult::Cleared);
    const auto first = world.Call(finish);
    ASSERT_EQ(first.ResultCode, FinishChapterResultCode::Success);
    // Taken after the first payment, so a second one would show as a difference.
    const std::string paid = world.StoredData();

    const auto again = world.Call(finish);
    // Compares the whole answers as text, so a lost answer can be replaced by the repeated one in
    // every field.
    EXPECT_EQ(ToJsonText(again), ToJsonText(first));
    EXPECT_EQ(world.StoredData(), paid);
    // Differs from the paid finish only in 11 gold instead of 10. That makes it another finish,
    // and there is no run for it.
    EXPECT_EQ(world.CallRefused(Finish(0, StagePlayResult::Cleared, 11)), FinishChapterResultCode::NotInStage);

    ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success);
    // With chapter 1 running, the old finish is judged as a new request and names the wrong
    // chapter.
    EXPECT_EQ(world.CallRefused(finish), FinishChapterResultCode::InvalidChapter);
    ASSERT_EQ(world.Call(GiveUpChapterRequest{}).ResultCode, GiveUpChapterResultCode::Success);
    // Giving up the newer run does not bring the old answer back: the finish now meets an account
    // that is in no stage.
    EXPECT_EQ(world.CallRefused(finish), FinishChapterResultCode::NotInStage);
}

TEST(Chapters, GivingUpClosesTheRunAndAResumeSpendsNoStamina) {
    GameWorld world;
    world.StartGuest();
    ASSERT_EQ(world.Call(Enter(0)).ResultCode, EnterChapterResultCode::Success);
    // Read after the first entry has taken its cost, so an equal value after the resume means that
    // nothing more was spent.
    const int stamina = world.Client->UserGameData()->Stamina;
    EXPECT_EQ(world.Call(Enter(0, EnterChapterOption::ReEnterPlay)).ResultCode, EnterChapterResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->Stamina, stamina);
    EXPECT_EQ(world.Call(GiveUpChapterRequest{}).ResultCode, GiveUpChapterResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->StagePlayStatus, StagePlayStatus::NotInStage);
    // The first call closed the run, so a second finds none and is told so instead of succeeding
    // again.
    EXPECT_EQ(world.Call(GiveUpChapterRequest{}).ResultCode, GiveUpChapterResultCode::NotInStage);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The gold of a main chapter, what was picked up and the clear reward alike, grows by the percentages of the
// subscriptions running, which the result screen counts up to from the plain amounts.
TEST(Chapters, RunningSubscriptionsRaiseAChaptersGold) {
    GameWorld world;
    world.StartGuest();
    const std::int64_t clearGold = StaticDataRepository::Instance().Chapters().FindChapter(1)->RewardGold;
    ASSERT_GT(clearGold, 0);
    const DateTime now = world.Clock.UtcNow();
    const SubscriptionStatusData running{.EndAt = now.AddDays(3), .RewardReceivedAt = now};
    const SubscriptionStatusData ended{.EndAt = now.AddDays(-1), .RewardReceivedAt = now.AddDays(-2)};
    // The two gem subscriptions add up, 10 and 20 making 30 percent. The last row has one that has
    // ended and one that is running but raises no gold, and both must count for nothing.
    const struct {
        std::vector<std::pair<SubscriptionId, SubscriptionStatusData>> Subscriptions;
        int Percent;
    } cases[] = {
        {{}, 0},
        {{{SubscriptionId::Monthly_Gem_VIP, running}}, 10},
        {{{SubscriptionId::Monthly_Gem_VIP, running}, {SubscriptionId::Monthly_Gem_VVIP, running}}, 30},
        {{{SubscriptionId::Monthly_Gem_VVIP, ended}, {SubscriptionId::StarCandySubscription, running}}, 0},
    };
    for (const auto& run : cases) {
        // All cases play on one account, so this undoes what the last run left: it allows chapter
        // 1 to be entered again, refills the stamina and removes the earlier subscriptions.
        world.EditStoredData([&](UserGameData& data) {
            data.ClearedHighestChapter = 1;
            data.StagePlayStatus = StagePlayStatus::NotInStage;
            data.Stamina = 100;
            data.Subscriptions = {};
            // Takes each pair by value, since the table is const and the id is written into the
            // status before it is stored.
            for (auto [id, status] : run.Subscriptions) {
                status.Id = id;
                data.Subscriptions.Set(id, status);
            }
        });
        ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success);
        // Read anew for each case, because the gold of the earlier runs stays on the account.
        const std::int64_t gold = world.Client->UserGameData()->Gold;
        const auto finished = world.Call(Finish(1, StagePlayResult::Cleared, 100));
        ASSERT_EQ(finished.ResultCode, FinishChapterResultCode::Success);
        // The 100 gold picked up become 100, 110, 130 and 100 over the four cases. The division
        // drops fractions, so a reward of 105 at 10 percent gives 115.
        EXPECT_EQ(*finished.IncrementGold, 100 * (100 + run.Percent) / 100) << run.Percent;
        EXPECT_EQ(*finished.RewardGold, clearGold * (100 + run.Percent) / 100) << run.Percent;
        // A run may also level the account up, and that gold is in the result too. Without it the
        // sum would fail in whichever case a level is reached.
        const std::int64_t levelUpGold = finished.LevelUpRewardData ? finished.LevelUpRewardData->IncrementGold : 0;
        EXPECT_EQ(*finished.ResultGold, gold + *finished.IncrementGold + *finished.RewardGold + levelUpGold);
        EXPECT_EQ(world.CachedData(), world.StoredData());
    }
}

// The roulette goblins' tickets are kept while the roulette runs, up to the tickets a player may gather in a day.
TEST(Chapters, RouletteTicketsPickedUpAreKeptUpToTheDaysLimit) {
    GameWorld world;
    world.StartGuest();
    const EventRouletteStaticData& roulette =
        *StaticDataRepository::Instance().EventRoulettes().FindEventRoulette(EventRouletteId::LunarNewYear2026);
    // The repository finds the event whatever the date, so this guards against a world clock that
    // lies outside its run.
    ASSERT_TRUE(roulette.IsInProgress(world.Clock.UtcNow()));
    const std::int64_t most = roulette.MaxDailyTickets;
    ASSERT_GT(most, 2);
    // Plays chapter 1 once with the given number of tickets, after resetting what would block
    // another entry. It uses EXPECT throughout because the ASSERT macros return without a value
    // and cannot stand in a function that returns one.
    const auto run = [&](std::int64_t picked) {
        world.EditStoredData([](UserGameData& data) {
            data.ClearedHighestChapter = 1;
            data.StagePlayStatus = StagePlayStatus::NotInStage;
            data.Stamina = 100;
        });
        EXPECT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success);
        FinishChapterRequest finish = Finish(1, StagePlayResult::Cleared);
        finish.GainedEventRouletteTickets = picked;
        const auto finished = world.Call(finish);
        EXPECT_EQ(finished.ResultCode, FinishChapterResultCode::Success);
        return finished;
    };
    // Leaves room for two more tickets today. The stamp has to be the present day, or the count
    // would be taken as an earlier day's and start again.
    world.EditStoredData([&](UserGameData& data) {
        data.EventRouletteStatusDatas.Set(EventRouletteId::LunarNewYear2026, {.Id = EventRouletteId::LunarNewYear2026,
                                                                              .Tickets = 1,
                                                                              .DailyAcquiredTickets = most - 2,
                                                                              .UpdatedAt = world.Clock.UtcNow()});
    });
    // Four are picked up and two fit, so the account goes from 1 ticket to 3 and the day's count
    // reaches its limit. The next run of the day then keeps none.
    const auto capped = run(4);
    EXPECT_EQ(capped.GainedEventRouletteTickets, 2);
    EXPECT_EQ(capped.ResultEventRouletteTickets, 3);
    EXPECT_EQ(capped.ResultDailyAcquiredTickets, most);
    EXPECT_EQ(run(1).GainedEventRouletteTickets, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // A new day starts the count again; the client learns the day's stamp when it next reads the account.
    world.Clock.Advance(TimeSpan::FromDays(1));
    // The two new tickets fit again: 3 held become 5, while the day's count shows only the 2 of
    // the new day.
    const auto nextDay = run(2);
    EXPECT_EQ(nextDay.GainedEventRouletteTickets, 2);
    EXPECT_EQ(nextDay.ResultEventRouletteTickets, 5);
    EXPECT_EQ(nextDay.ResultDailyAcquiredTickets, 2);
    EXPECT_EQ(world.Client->UserGameData()->EventRouletteStatusDatas.At(EventRouletteId::LunarNewYear2026).Tickets, 5);
}

// The start button lets a guild whose reputation raises the highest multiplier pick it, and the server takes it.
TEST(Chapters, TheHighestMultiplierFollowsTheGuildsReputation) {
    GameWorld world;
    world.StartGuest();
    const std::int64_t guild = world.FoundGuild("Hasty");
    // Starts each try from no open run and with ample stamina, so the multiplier is all that can
    // decide the answer.
    const auto enter = [&](int multiplier) {
        world.EditStoredData([](UserGameData& data) {
            data.StagePlayStatus = StagePlayStatus::NotInStage;
            data.Stamina = 1000;
        });
        EnterChapterRequest request = Enter(0);
        request.MainChapterRewardMultiplier = multiplier;
        return world.Call(request).ResultCode;
    };
    // Level 0 stands for a guild without reputation, which the new guild is.
    const int plain = ChapterLogic::GetMaxMainChapterRewardMultiplier(0);
    EXPECT_EQ(enter(plain), EnterChapterResultCode::Success);
    EXPECT_EQ(enter(plain + 1), EnterChapterResultCode::InvalidChapter);

    // Raises the reputation directly in the server's record, without the play that would earn it.
    // The client does not know of it yet.
    world.Game->WithTransaction([&](OperationContext& context) {
        KeptGuild kept = *LoadGuild(context, guild);
        kept.ReputationPoint = 18000;  // level 9, which allows one more
        SaveGuild(context, kept);
    });
    // The client learns of the new level from this answer. The line after it reads the client's
    // own level, just as the start button would.
    ASSERT_EQ(world.Call(GetGuildInfoAndMemberInfosRequest{}).ResultCode,
              GetGuildInfoAndMemberInfosResultCode::Success);
    const int raised = ChapterLogic::GetMaxMainChapterRewardMultiplier(world.Client->GuildReputationLevel());
    // The number that was refused above is the one accepted now, so the reputation alone makes the
    // difference.
    ASSERT_EQ(raised, plain + 1);
    EXPECT_EQ(enter(raised), EnterChapterResultCode::Success);
    EXPECT_EQ(world.Client->UserGameData()->MainChapterRewardMultiplier, raised);
    EXPECT_EQ(enter(raised + 1), EnterChapterResultCode::InvalidChapter);
}

TEST(Chapters, ClearingChaptersLevelsTheAccountUpAndPaysTheLevels) {
    GameWorld world;
    world.StartGuest();
    // Enough for all six entries, so the loop cannot end early for want of stamina.
    world.EditStoredData([](UserGameData& data) { data.Stamina = 500; });
    std::optional<FinishChapterResponse> levelledUp;
    // Stops at the first finish that brings a level, without fixing which chapter that is, so
    // changed experience amounts do not break the test as long as six chapters suffice.
    for (int chapter = 0; chapter < 6 && !levelledUp; ++chapter) {
        ASSERT_EQ(world.Call(Enter(chapter)).ResultCode, EnterChapterResultCode::Success);
        const auto finished = world.Call(Finish(chapter, StagePlayResult::Cleared));
        ASSERT_EQ(finished.ResultCode, FinishChapterResultCode::Success);
        if (finished.LevelUpRewardData)
            levelledUp = finished;
    }
    ASSERT_TRUE(levelledUp) << "six chapters never levelled the account up";
    EXPECT_GT(*levelledUp->ResultAccountLevel, 1);
    // The client must have taken the level over from the answer, not merely received it.
    EXPECT_EQ(world.Client->UserGameData()->AccountLevel, *levelledUp->ResultAccountLevel);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server

namespace Server {
namespace {

EnterChapterChallengeRequest Challenge(int chapter, ChapterChallengeType type) {
    EnterChapterChallengeRequest request;
    request.ChapterNumber = chapter;
    request.ChallengeType = type;
    request.EnterChapterOption = EnterChapterOption::ForcePlay;
    return request;
}

TEST(ChapterChallenges, AClearedLevelIsKeptAndPaidOnce) {
    GameWorld world;
    world.StartGuest();
    // Only the highest cleared level is kept per chapter. With Nightmare stored, Hard counts as
    // cleared too, which the first refusal relies on.
    world.EditStoredData([](UserGameData& data) {
        data.ClearedHighestChapter = 1;
        data.ClearedChapterChallenges.Set(1, ChapterChallengeType::Nightmare);
    });
    const struct {
        EnterChapterChallengeRequest Request;
        EnterChapterChallengeResultCode Expected;
    } refusals[] = {
        {Challenge(1, ChapterChallengeType::Hard), EnterChapterChallengeResultCode::AlreadyChapterCleared},
        {Challenge(1, ChapterChallengeType::Nightmare), EnterChapterChallengeResultCode::AlreadyChapterCleared},
        {Challenge(1, ChapterChallengeType::Hell), EnterChapterChallengeResultCode::NotEligibleToChallenge},
        {Challenge(99, ChapterChallengeType::Hard), EnterChapterChallengeResultCode::InvalidChapterChallenge},
    };
    for (const auto& refusal : refusals)
        EXPECT_EQ(world.Call(refusal.Request).ResultCode, refusal.Expected);

    // Wipes the cleared levels so that Hard can be entered for the first time and its reward paid.
    world.EditStoredData([](UserGameData& data) { data.ClearedChapterChallenges = {}; });
    const EnterChapterChallengeResponse entered = world.Call(Challenge(1, ChapterChallengeType::Hard));
    ASSERT_EQ(entered.ResultCode, EnterChapterChallengeResultCode::Success);
    // The run carries its two side quests: a boss to kill, then a hero to rescue.
    const auto& quests = StaticDataRepository::Instance().Quests();
    // An ASSERT, because the two lines below index into the list.
    ASSERT_EQ(entered.QuestIdsToProgress.size(), 2u);
    EXPECT_EQ(quests.FindQuest(entered.QuestIdsToProgress[0])->QuestObjective, QuestObjective::KillBoss);
    EXPECT_EQ(quests.FindQuest(entered.QuestIdsToProgress[1])->QuestObjective, QuestObjective::RescueCharacter);
    EXPECT_EQ(world.Client->UserGameData()->StagePlayStatus, StagePlayStatus::InChapterChallengeStage);
    FinishChapterChallengeRequest finish;
    finish.ChapterNumber = 1;
    finish.ChallengeType = ChapterChallengeType::Hard;
    finish.PlayResult = StagePlayResult::Cleared;
    const auto finished = world.Call(finish);
    ASSERT_EQ(finished.ResultCode, FinishChapterChallengeResultCode::Success);
    EXPECT_EQ(*finished.FirstClearRewardGem, 50);
    EXPECT_EQ(world.Client->UserGameData()->ClearedChapterChallenges.At(1), ChapterChallengeType::Hard);
    // A challenge finish sent twice is refused, where a main chapter's is answered again.
    EXPECT_EQ(world.Call(finish).ResultCode, FinishChapterChallengeResultCode::NotInChapterChallenge);
    EXPECT_EQ(world.Call(GiveUpChapterChallengeRequest{}).ResultCode, GiveUpChapterChallengeResultCode::NotInStage);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Hard opens with the cleared chapter, and each harder level once the one before it is cleared, so no level's
// first-clear reward is skipped.
TEST(ChapterChallenges, ALevelOpensOnceTheOneBeforeItIsCleared) {
    // Cleared is the highest level already beaten, if there is one. With Hard beaten, Nightmare
    // opens and Hell stays locked, so only one step is allowed at a time.
    const struct {
        std::optional<ChapterChallengeType> Cleared;
        ChapterChallengeType Requested;
        EnterChapterChallengeResultCode Expected;
    } cases[] = {
        {std::nullopt, ChapterChallengeType::Hard, EnterChapterChallengeResultCode::Success},
        {std::nullopt, ChapterChallengeType::Nightmare, EnterChapterChallengeResultCode::RequestedChapterLocked},
        {std::nullopt, ChapterChallengeType::Hell, EnterChapterChallengeResultCode::RequestedChapterLocked},
        {ChapterChallengeType::Hard, ChapterChallengeType::Nightmare, EnterChapterChallengeResultCode::Success},
        {ChapterChallengeType::Hard, ChapterChallengeType::Hell,
         EnterChapterChallengeResultCode::RequestedChapterLocked},
    };
    for (const auto& c : cases) {
        GameWorld world;
        world.StartGuest();
        world.EditStoredData([&](UserGameData& data) {
            // Chapter 2 itself counts as cleared in every row, so a refusal can come only from the
            // order of the levels.
            data.ClearedHighestChapter = 2;
            if (c.Cleared)
                data.ClearedChapterChallenges.Set(2, *c.Cleared);
        });
        const std::string before = world.StoredData();
        EXPECT_EQ(world.Call(Challenge(2, c.Requested)).ResultCode, c.Expected) << EnumName(c.Requested);
        // An accepted entry opens a run and so changes the record; only the refusals can be
        // compared.
        if (c.Expected != EnterChapterChallengeResultCode::Success) {
            EXPECT_EQ(world.StoredData(), before) << EnumName(c.Requested);
        }
    }
}

TEST(Chapters, MonsterStatsAreAdjustedOnlyInsideTheRunningStage) {
    GameWorld world;
    world.StartGuest();
    GetDynamicMonsterBaseStatsRequest stats;
    // Asked before any run exists.
    EXPECT_EQ(world.Call(stats).ResultCode, GetDynamicMonsterBaseStatsResultCode::SystemError);  // no run
    ASSERT_EQ(world.Call(Enter(0)).ResultCode, EnterChapterResultCode::Success);
    // The number of the running stage is known only after the entry, and a report has to carry it.
    stats.StageNumber = world.Client->UserGameData()->CurrentStageNumber;
    stats.StageRunningTime = 30;
    const std::string before = world.StoredData();
    EXPECT_EQ(world.Call(stats).ResultCode, GetDynamicMonsterBaseStatsResultCode::Success);
    // At 120 seconds, with the player's health never below 95 of 100, the monsters are made
    // tougher and both rates come back. The earlier report at 30 seconds succeeds without that
    // adjustment.
    stats.StageRunningTime = 120;
    stats.MaxHP = 100;
    stats.HpMin = 95;
    const auto eased = world.Call(stats);
    EXPECT_EQ(eased.ResultCode, GetDynamicMonsterBaseStatsResultCode::AdjustBothRates);
    EXPECT_GT(*eased.MonsterBaseMaxHpRate, 1);
    stats.StageNumber += 1;
    EXPECT_EQ(world.Call(stats).ResultCode, GetDynamicMonsterBaseStatsResultCode::SystemError);
    // Reports are answered without touching the account, the adjusted one included.
    EXPECT_EQ(world.StoredData(), before);
}

// The client sends a run's last report just before its finish, and over the network the finish may come in first.
TEST(Chapters, AReportThatComesInAfterItsRunsFinishChangesNothing) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 1; });
    FinishChapterChallengeRequest challenge;
    challenge.ChapterNumber = 1;
    challenge.ChallengeType = ChapterChallengeType::Hard;
    challenge.PlayResult = StagePlayResult::Failed;
    // Each row opens and closes one kind of run. The functions return nothing, so ASSERT can be
    // used in them, but a failure leaves only that function and the loop goes on.
    const struct {
        const char* Run;
        std::function<void()> Enter;
        std::function<void()> Finish;
    } runs[] = {
        {"a chapter", [&] { ASSERT_EQ(world.Call(Enter(1)).ResultCode, EnterChapterResultCode::Success); },
         [&] {
             ASSERT_EQ(world.Call(Finish(1, StagePlayResult::Cleared)).ResultCode, FinishChapterResultCode::Success);
         }},
        {"a challenge",
         [&] {
             ASSERT_EQ(world.Call(Challenge(1, ChapterChallengeType::Hard)).ResultCode,
                       EnterChapterChallengeResultCode::Success);
         },
         [&] { ASSERT_EQ(world.Call(challenge).ResultCode, FinishChapterChallengeResultCode::Success); }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Run);
        run.Enter();
        // A report that would have tuned the running stage.
        GetDynamicMonsterBaseStatsRequest late;
        late.StageNumber = world.Client->UserGameData()->CurrentStageNumber;
        late.StageRunningTime = 120;
        late.MaxHP = 100;
        late.HpMin = 95;
        run.Finish();
        // Taken after the finish, so what is compared is the effect of the late report alone.
        const std::string before = world.StoredData();
        const auto answer = world.Call(late);
        EXPECT_EQ(answer.ResultCode, GetDynamicMonsterBaseStatsResultCode::Success);
        // The same numbers bring new rates during a run. Here the answer is a plain success
        // without them, so the client sees no error and has nothing to apply.
        EXPECT_FALSE(answer.MonsterBaseMaxHpRate);
        // The leniency covers the stage that just ended and no other: the next number is refused
        // as it would be during a run.
        late.StageNumber += 1;
        EXPECT_EQ(world.Call(late).ResultCode, GetDynamicMonsterBaseStatsResultCode::SystemError);
        EXPECT_EQ(world.StoredData(), before);
    }
}

}  // namespace
}  // namespace Server
