/*
 * Drives the disguise kit requests from wearing, hiding and rerolling to sculpture exchanges and
 * affinity. The fixture prepares a guest with one extra hero and one kit, and each test then
 * shapes the stored data with EditStoredData, sends requests with Call or CallRefused and reads
 * the outcome from the answer or from the client's data through Kit(). Steps within a test build
 * on one another: currency, counts and affinity left by one call are the starting point of the
 * next, so their order matters.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Server {
namespace {

using Grade = DisguiseGrade;

// A guest who owns Yoyo and, at grade C, the kit Yoyo_Pudlo.
struct Disguises : testing::Test {
    // Googletest builds a new fixture for each test, so kits, heroes and currency do not carry
    // over from one test to another.
    Disguises() {
        world.StartGuest();
        world.EditStoredData([](UserGameData& data) {
            // The same instance id goes into the record and serves as its key in Heroes; the two
            // have to agree.
            const HeroData yoyo{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = HeroType::Yoyo, .Level = 1};
            data.Heroes.Add(yoyo.InstanceId, yoyo);
            // A fixed seed makes whatever the extension draws for the kit the same on each run.
            Base::Random random(3);
            DisguiseExtension::AddNewDisguiseKitOrPromote(data.DisguiseKits, DisguiseKitId::Yoyo_Pudlo, random);
        });
    }

    // Looks the kit up afresh on each call, so it shows the state after the latest request. The
    // kit must be owned. A test that needs an earlier value has to copy it, as the reroll test
    // does with its candidate.
    const DisguiseKitData& Kit(DisguiseKitId id = DisguiseKitId::Yoyo_Pudlo) const {
        return world.Client->UserGameData()->DisguiseKits.At(id);
    }

    // Serves the reroll, apply and lock requests, which name their kit and slot through the same
    // two fields. The lock request needs its flag set afterwards.
    template <class Request>
    static Request Slot(DisguiseKitId kit, Grade grade) {
        Request request;
        request.TargetDisguiseKit = kit;
        request.TargetSlotGrade = grade;
        return request;
    }

    GameWorld world;
};

TEST_F(Disguises, AKitIsWornHiddenAndShownAgain) {
    const auto select = [](DisguiseKitId kit) {
        SelectDisguiseKitRequest request;
        request.TargetDisguiseKit = kit;
        return request;
    };
    const auto hide = [](DisguiseKitId kit, bool isHidden) {
        HideDisguiseKitRequest request;
        request.TargetDisguiseKit = kit;
        request.HideTargetDisguiseKit = isHidden;
        return request;
    };
    using Select = SelectDisguiseKitResultCode;
    using Hide = HideDisguiseKitResultCode;
    EXPECT_EQ(world.CallRefused(select(DisguiseKitId::Invalid)), Select::InvalidDisguiseKitId);
    EXPECT_EQ(world.CallRefused(select(DisguiseKitId::Zavod_Tesk)), Select::NotOwnedDisguiseKit);
    // Zavod's default kit counts as worn although the test has selected nothing.
    EXPECT_EQ(world.CallRefused(select(DisguiseKitId::Zavod_Default)), Select::AlreadySelected);
    // Owning a kit does not bring its hero along. This kit makes the refusal for a missing hero
    // reachable, and it is hidden further down.
    world.EditStoredData([](UserGameData& data) {
        Base::Random random(5);
        DisguiseExtension::AddNewDisguiseKitOrPromote(data.DisguiseKits, DisguiseKitId::Dice_Mirel, random);
    });
    EXPECT_EQ(world.CallRefused(select(DisguiseKitId::Dice_Mirel)), Select::NotOwnedHero);
    EXPECT_EQ(world.CallRefused(hide(DisguiseKitId::Yoyo_Default, true)), Hide::DefaultKit);
    EXPECT_EQ(world.CallRefused(hide(DisguiseKitId::Zavod_Tesk, true)), Hide::NotOwnedDisguiseKit);

    const auto selected = world.Call(select(DisguiseKitId::Yoyo_Pudlo));
    ASSERT_EQ(selected.ResultCode, Select::Success);
    // The request names only a kit; the server works out the hero it belongs to.
    EXPECT_EQ(*selected.TargetHero, HeroType::Yoyo);
    EXPECT_EQ(world.Client->UserGameData()->SelectedDisguiseKits.At(HeroType::Yoyo), DisguiseKitId::Yoyo_Pudlo);
    EXPECT_EQ(world.CallRefused(select(DisguiseKitId::Yoyo_Pudlo)), Select::AlreadySelected);
    // Going back to the default kit is an ordinary selection, though a default kit can never be
    // hidden.
    ASSERT_EQ(world.Call(select(DisguiseKitId::Yoyo_Default)).ResultCode, Select::Success);

    ASSERT_EQ(world.Call(hide(DisguiseKitId::Yoyo_Pudlo, true)).ResultCode, Hide::Success);
    // Hiding asks for the kit and not for its hero, so the kit that could not be worn above can
    // still be hidden.
    ASSERT_EQ(world.Call(hide(DisguiseKitId::Dice_Mirel, true)).ResultCode, Hide::Success);
    // ElementsAre also checks the order, so the list must keep the kits in the order in which they
    // were hidden. Showing one again takes out that entry alone.
    EXPECT_THAT(world.Client->UserGameData()->HiddenDisguiseKits,
                testing::ElementsAre(DisguiseKitId::Yoyo_Pudlo, DisguiseKitId::Dice_Mirel));
    ASSERT_EQ(world.Call(hide(DisguiseKitId::Yoyo_Pudlo, false)).ResultCode, Hide::Success);
    EXPECT_THAT(world.Client->UserGameData()->HiddenDisguiseKits, testing::ElementsAre(DisguiseKitId::Dice_Mirel));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST_F(Disguises, ASlotIsRerolledForItsPriceAppliedAndLocked) {
    using Reroll = RerollDisguiseEffectCandidateResultCode;
    using Apply = ApplyDisguiseEffectCandidateResultCode;
    using Lock = LockDisguiseEffectSlotResultCode;
    const auto reroll = [&](Grade grade, DisguiseKitId kit = DisguiseKitId::Yoyo_Pudlo) {
        return Slot<RerollDisguiseEffectCandidateRequest>(kit, grade);
    };
    const auto apply = [&](Grade grade) {
        return Slot<ApplyDisguiseEffectCandidateRequest>(DisguiseKitId::Yoyo_Pudlo, grade);
    };
    const auto lock = [&](Grade grade, bool isLocked, DisguiseKitId kit = DisguiseKitId::Yoyo_Pudlo) {
        auto request = Slot<LockDisguiseEffectSlotRequest>(kit, grade);
        request.LockTargetSlot = isLocked;
        return request;
    };
    // The first request is valid apart from its price. The ones after it are refused for their kit
    // or grade although the guest still cannot pay, so those checks come before the one for
    // currency.
    EXPECT_EQ(world.CallRefused(reroll(Grade::C)), Reroll::NotEnoughCurrency);
    EXPECT_EQ(world.CallRefused(reroll(Grade::C, DisguiseKitId::Invalid)), Reroll::InvalidDisguiseKitId);
    EXPECT_EQ(world.CallRefused(reroll(Grade::C, DisguiseKitId::Yoyo_Default)), Reroll::DefaultKit);
    // D is no slot grade at all, whereas B below is a real one that this kit of grade C has not
    // reached.
    EXPECT_EQ(world.CallRefused(reroll(Grade::D)), Reroll::InvalidTargetSlotGrade);
    EXPECT_EQ(world.CallRefused(reroll(Grade::C, DisguiseKitId::Zavod_Tesk)), Reroll::NotOwnedDisguiseKit);
    EXPECT_EQ(world.CallRefused(reroll(Grade::B)), Reroll::TargetSlotGradeOverDisguiseKitGrade);
    // There is nothing to apply until a reroll has left a candidate.
    EXPECT_EQ(world.CallRefused(apply(Grade::C)), Apply::NoDisguiseEffectCandidate);
    EXPECT_EQ(world.CallRefused(lock(Grade::A, true)), Lock::TargetSlotGradeOverDisguiseKitGrade);
    EXPECT_EQ(world.CallRefused(lock(Grade::C, true, DisguiseKitId::Zavod_Default)), Lock::DefaultKit);

    // Enough for two rerolls at 5000 gold and 10 star candies each: 12000 - 10000 leaves 2000, and
    // 25 - 20 leaves 5. A third would fall short in both.
    world.EditStoredData([](UserGameData& data) {
        data.Gold = 12000;
        data.StarCandy = 25;
    });
    ASSERT_EQ(world.Call(reroll(Grade::C)).ResultCode, Reroll::Success);
    // Rerolling again is allowed while a candidate waits. Candidates are kept by grade, so the
    // slot has one at a time.
    const auto second = world.Call(reroll(Grade::C));
    ASSERT_EQ(second.ResultCode, Reroll::Success);
    EXPECT_EQ(*second.ResultGold, 2000);
    EXPECT_EQ(*second.ResultStarCandy, 5);
    EXPECT_EQ(world.CallRefused(reroll(Grade::C)), Reroll::NotEnoughCurrency);
    // Taken as a copy, because applying the candidate removes it from the kit and a reference
    // would no longer be valid.
    const DisguiseEffectData candidate = Kit().DisguiseEffectCandidates.At(Grade::C);

    ASSERT_EQ(world.Call(lock(Grade::C, true)).ResultCode, Lock::Success);
    EXPECT_EQ(world.CallRefused(apply(Grade::C)), Apply::TargetSlotLocked);
    // The guest has only 2000 gold here, so this answer also shows that the lock is checked before
    // the price.
    EXPECT_EQ(world.CallRefused(reroll(Grade::C)), Reroll::TargetSlotLocked);
    ASSERT_EQ(world.Call(lock(Grade::C, false)).ResultCode, Lock::Success);
    ASSERT_EQ(world.Call(apply(Grade::C)).ResultCode, Apply::Success);
    // Applying moves the candidate: the slot now holds exactly what was rolled, and the candidate
    // is gone.
    EXPECT_EQ(Kit().DisguiseEffectSlots.At(Grade::C), candidate);
    EXPECT_FALSE(Kit().DisguiseEffectCandidates.Contains(Grade::C));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST_F(Disguises, RerollsCountTheirCrownsAndRaiseTheTierAtTheLimit) {
    // Five medium crowns on the C slot: the sixth comes as a high one.
    world.EditStoredData([](UserGameData& data) {
        // Pays for as many rerolls as the loop below may make, 400 at 5000 gold and 10 star
        // candies, so that currency cannot end the search early.
        data.Gold = 5000 * 400;
        data.StarCandy = 10 * 400;
        data.DisguiseKits.At(DisguiseKitId::Yoyo_Pudlo)
            .CrownDisguiseEffectAcquireCounts.GetOrAdd(Grade::C)
            .Set(DisguiseEffectTier::Medium, 5);
    });
    // The crown effect is read from the kit's own pool, so the test does not depend on which type
    // the static data names.
    const DisguiseEffectType crownType = StaticDataRepository::Instance()
                                             .Disguises()
                                             .FindDisguiseEffectPool(DisguiseKitId::Yoyo_Pudlo)
                                             ->CrownDisguiseEffects.At(Grade::C)
                                             .first;
    const auto reroll = Slot<RerollDisguiseEffectCandidateRequest>(DisguiseKitId::Yoyo_Pudlo, Grade::C);
    std::optional<DisguiseEffectData> firstCrown;
    // Which effect comes is random, so the loop rerolls until the first crown above the low tier.
    // The limit of 400 keeps it finite, and the assertion after it reports a run without such a
    // crown.
    for (int tries = 0; tries < 400 && !firstCrown; ++tries) {
        const auto answer = world.Call(reroll);
        ASSERT_EQ(answer.ResultCode, RerollDisguiseEffectCandidateResultCode::Success);
        // Refers into the answer, which lives for one pass of the loop; firstCrown therefore keeps
        // a copy.
        const DisguiseEffectData& rolled = answer.ResultDisguiseKitData->DisguiseEffectCandidates.At(Grade::C);
        if (rolled.Type == crownType && rolled.Tier != DisguiseEffectTier::Low)
            firstCrown = rolled;
    }
    ASSERT_TRUE(firstCrown.has_value());
    EXPECT_EQ(firstCrown->Tier, DisguiseEffectTier::High);
    const auto& counts = Kit().CrownDisguiseEffectAcquireCounts.At(Grade::C);
    // The raised crown is counted as high, and the medium count starts again from 0 instead of
    // going on to 6.
    EXPECT_EQ(counts.GetOr(DisguiseEffectTier::High), 1);
    EXPECT_EQ(counts.GetOr(DisguiseEffectTier::Medium), 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST_F(Disguises, SculpturesBuyAndPromoteKitsAndLeftoversBuyABundle) {
    using Exchange = ExchangeSculptureForDisguiseKitResultCode;
    using Bundle = ExchangeSculptureForItemWrapperResultCode;
    using Convert = ConvertDisguiseKitPromotionPointResultCode;
    const auto exchange = [](SculptureId sculpture, DisguiseKitId kit) {
        ExchangeSculptureForDisguiseKitRequest request;
        request.TargetSculptureId = sculpture;
        request.TargetDisguiseKitId = kit;
        return request;
    };
    const auto bundle = [](SculptureId sculpture) {
        ExchangeSculptureForItemWrapperRequest request;
        request.TargetSculptureId = sculpture;
        return request;
    };
    const auto convert = [](DisguiseKitId kit) {
        ConvertDisguiseKitPromotionPointRequest request;
        request.TargetDisguiseKitId = kit;
        return request;
    };
    // Each request mends the fault of the one before: a bad sculpture, a bad kit, two valid ids
    // that do not belong together, and at last a proper pair with no sculpture to pay for it.
    EXPECT_EQ(world.CallRefused(exchange(SculptureId::Invalid, DisguiseKitId::Yoyo_Lirpo)),
              Exchange::InvalidSculptureId);
    EXPECT_EQ(world.CallRefused(exchange(SculptureId::Beauty, DisguiseKitId::Invalid)), Exchange::InvalidDisguiseKitId);
    EXPECT_EQ(world.CallRefused(exchange(SculptureId::Beauty, DisguiseKitId::Yoyo_Pudlo)),
              Exchange::NotExchangablePair);
    EXPECT_EQ(world.CallRefused(exchange(SculptureId::Beauty, DisguiseKitId::Yoyo_Lirpo)), Exchange::HasNoSculpture);
    // Beauty buys kits but no bundle, so it is refused as an id, while FirstYearA is accepted and
    // only missing from the stock.
    EXPECT_EQ(world.CallRefused(bundle(SculptureId::Beauty)), Bundle::InvalidSculptureId);
    EXPECT_EQ(world.CallRefused(bundle(SculptureId::FirstYearA)), Bundle::HasNoSculpture);
    EXPECT_EQ(world.CallRefused(convert(DisguiseKitId::Zavod_Tesk)), Convert::NotOwnedDisguiseKit);
    EXPECT_EQ(world.CallRefused(convert(DisguiseKitId::Yoyo_Pudlo)), Convert::NotMaxGrade);

    // Two of Beauty pay for the two exchanges below, and one of each other kind pays for its
    // bundle.
    world.EditStoredData([](UserGameData& data) {
        data.Sculptures.Set(SculptureId::Beauty, 2);
        data.Sculptures.Set(SculptureId::FirstYearA, 1);
        data.Sculptures.Set(SculptureId::Ostrel2A, 1);
    });
    // One sculpture buys a kit that the guest lacks. It arrives at grade C with a single effect
    // slot filled.
    const auto acquired = world.Call(exchange(SculptureId::Beauty, DisguiseKitId::Yoyo_Lirpo));
    ASSERT_EQ(acquired.ResultCode, Exchange::Success);
    EXPECT_EQ(*acquired.ResultSculptureAmount, 1);
    EXPECT_EQ(Kit(DisguiseKitId::Yoyo_Lirpo).Grade, Grade::C);
    EXPECT_EQ(Kit(DisguiseKitId::Yoyo_Lirpo).DisguiseEffectSlots.size(), 1u);
    // The same request for a kit already owned gives promotion points instead, 10 for the
    // sculpture, and uses up the last one.
    const auto promoted = world.Call(exchange(SculptureId::Beauty, DisguiseKitId::Yoyo_Lirpo));
    ASSERT_EQ(promoted.ResultCode, Exchange::Success);
    EXPECT_EQ(*promoted.ResultSculptureAmount, 0);
    EXPECT_EQ(Kit(DisguiseKitId::Yoyo_Lirpo).PromotionPoint, 10);
    EXPECT_EQ(world.Client->UserGameData()->Sculptures.At(SculptureId::Beauty), 0);

    // The gems are compared as a difference, so the test holds whatever amount the guest started
    // with.
    const std::int64_t gems = world.Client->UserGameData()->FreeGem;
    const auto anniversary = world.Call(bundle(SculptureId::FirstYearA));
    ASSERT_EQ(anniversary.ResultCode, Bundle::Success);
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems + anniversary.AcquiredItemWrapper->AcquiredFreeGems);
    EXPECT_GT(anniversary.AcquiredItemWrapper->AcquiredFreeGems, 0);
    const auto box = world.Call(bundle(SculptureId::Ostrel2A));
    ASSERT_EQ(box.ResultCode, Bundle::Success);
    ASSERT_EQ(box.AcquiredItemWrapper->UpdatedDisguiseKits.size(), 1u);  // one kit from the random box
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // A kit at the top grade cashes its points in for moon candies, and takes no more sculptures.
    world.EditStoredData([](UserGameData& data) {
        // Grade and points are written directly, which spares the test the many exchanges needed
        // to get there.
        DisguiseKitData& kit = data.DisguiseKits.At(DisguiseKitId::Yoyo_Lirpo);
        kit.Grade = Grade::A;
        kit.PromotionPoint = 7;
        data.Sculptures.Set(SculptureId::Beauty, 1);
    });
    // One sculpture is in stock, so the refusal can only come from the grade.
    EXPECT_EQ(world.CallRefused(exchange(SculptureId::Beauty, DisguiseKitId::Yoyo_Lirpo)), Exchange::AlreadyMaxGrade);
    const std::int64_t candies = world.Client->UserGameData()->MoonCandy;
    const auto converted = world.Call(convert(DisguiseKitId::Yoyo_Lirpo));
    ASSERT_EQ(converted.ResultCode, Convert::Success);
    EXPECT_EQ(*converted.ConvertedPromotionPoints, 7);
    // The rate is not fixed here: the balance must grow by exactly the amount that the answer
    // reports.
    EXPECT_EQ(world.Client->UserGameData()->MoonCandy, candies + *converted.ConvertedMoonCandies);
    EXPECT_EQ(Kit(DisguiseKitId::Yoyo_Lirpo).PromotionPoint, 0);
    // The points were set to 0 by the conversion, so a repeated request cannot pay twice.
    EXPECT_EQ(world.CallRefused(convert(DisguiseKitId::Yoyo_Lirpo)), Convert::NoExcessPromotionPoints);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST_F(Disguises, TalksRaiseAffinityAndItsRewardsArePaidUpToTheLevelClaimed) {
    using Talk = DailyConversationResultCode;
    using Claim = ClaimAffinityLevelRewardResultCode;
    const auto talk = [](DisguiseKitId kit) {
        DailyConversationRequest request;
        request.TargetDisguiseKit = kit;
        request.Language = LanguageType::English;
        return request;
    };
    const auto claim = [](std::int64_t level, DisguiseKitId kit = DisguiseKitId::Yoyo_Pudlo) {
        ClaimAffinityLevelRewardRequest request;
        request.TargetDisguiseKit = kit;
        request.TargetAffinityLevel = level;
        return request;
    };
    EXPECT_EQ(world.CallRefused(talk(DisguiseKitId::Yoyo_Pudlo)), Talk::ContentLocked);  // one kit is not enough
    // The second kit opens the talks. Having no affinity itself, it also serves for the
    // NotReleased refusals of both requests.
    world.EditStoredData([](UserGameData& data) {
        Base::Random random(9);
        DisguiseExtension::AddNewDisguiseKitOrPromote(data.DisguiseKits, DisguiseKitId::Yoyo_Lirpo, random);
    });
    EXPECT_EQ(world.CallRefused(talk(DisguiseKitId::Invalid)), Talk::InvalidDisguiseKitId);
    EXPECT_EQ(world.CallRefused(talk(DisguiseKitId::Zavod_Tesk)), Talk::NotOwnedDisguiseKit);
    EXPECT_EQ(world.CallRefused(talk(DisguiseKitId::Yoyo_Lirpo)), Talk::NotReleased);  // it has no affinity
    // The kit is still at level 0, so even the lowest level is out of reach.
    EXPECT_EQ(world.CallRefused(claim(1)), Claim::AffinityLevelNotReached);
    EXPECT_EQ(world.CallRefused(claim(1, DisguiseKitId::Yoyo_Lirpo)), Claim::NotReleased);
    EXPECT_EQ(world.CallRefused(claim(1, DisguiseKitId::Zavod_Tesk)), Claim::NotOwnedDisguiseKit);

    // 2 points a talk, 10 to leave level 0: the fifth talk levels up, on the third day.
    for (int day = 0; day < 3; ++day) {
        for (int talks = 0; talks < GameConstants::MAX_DAILY_CONVERSATION_COUNT; ++talks) {
            const auto answer = world.Call(talk(DisguiseKitId::Yoyo_Pudlo));
            ASSERT_EQ(answer.ResultCode, Talk::Success);
            // The count starts again at 1 on each new day, which the clock step at the end of the
            // outer loop brings about.
            EXPECT_EQ(*answer.DailyConversationCount, talks + 1);
            EXPECT_FALSE(answer.MessageKey.empty());
            EXPECT_FALSE(answer.Message.empty());
        }
        // One talk beyond the daily limit is refused, and it must come before the clock moves on.
        EXPECT_EQ(world.CallRefused(talk(DisguiseKitId::Yoyo_Pudlo)), Talk::NoRemainingChances);
        EXPECT_EQ(world.CachedData(), world.StoredData());
        world.Clock.Advance(TimeSpan::FromDays(1));
    }
    // Three days of two talks give 6 * 2 = 12 points. Leaving level 0 costs 10, and the remaining
    // 2 carry over into level 1.
    EXPECT_EQ(Kit().AffinityLevel, 1);
    EXPECT_EQ(Kit().AffinityPoint, 2);

    // Jumps to a level without earning the points. A level of 9 is refused, and 4 is accepted. The
    // jump pays no rewards, so those of the levels passed stay open for the claims below.
    TEST_SetAffinityLevelRequest raise;
    raise.TargetDisguiseKit = DisguiseKitId::Yoyo_Pudlo;
    raise.AffinityLevel = 9;
    EXPECT_EQ(world.CallRefused(raise), TEST_SetAffinityLevelResultCode::Fail);
    raise.AffinityLevel = 4;
    ASSERT_EQ(world.Call(raise).ResultCode, TEST_SetAffinityLevelResultCode::Success);
    EXPECT_EQ(world.CallRefused(claim(5)), Claim::AffinityLevelNotReached);
    // Level 2 has been reached but carries no reward, which is a different refusal from that for
    // level 5, still ahead of the kit.
    EXPECT_EQ(world.CallRefused(claim(2)), Claim::NoRewardForLevel);
    const std::int64_t gems = world.Client->UserGameData()->FreeGem;
    // A claim pays everything still open up to the level named, so asking for level 3 brings the
    // 50 gems of level 1 as well.
    const auto claimed = world.Call(claim(3));
    ASSERT_EQ(claimed.ResultCode, Claim::Success);
    EXPECT_EQ(claimed.AcquiredFreeGems, 50 + 150);  // the rewards of levels 1 and 3
    EXPECT_EQ(world.Client->UserGameData()->FreeGem, gems + 200);
    // Level 1 was never asked for by name, but the claim for level 3 covered it.
    EXPECT_EQ(world.CallRefused(claim(1)), Claim::AlreadyClaimed);
    EXPECT_EQ(world.CallRefused(claim(3)), Claim::AlreadyClaimed);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The kit that a hero wears fights beside the player twice a day for 5 affinity points each, in a chapter or, with
// the sector heroes' kits, in a defence; a kit without affinity, or a player to whom it is still closed, earns none.
TEST_F(Disguises, AKitThatFightsAlongsideEarnsAffinityTwiceADay) {
    // Plays one chapter from entry to finish, since the finish request reports on the play that
    // the entry opened. A cleared run sends the time from ClearedChapterTime, a failed one a plain
    // 60. The entry is checked with EXPECT_EQ because the lambda returns a value.
    const auto chapter = [this](StagePlayResult result) {
        EnterChapterRequest enter;
        enter.ChapterNumber = 1;
        enter.MainChapterRewardMultiplier = 1;
        enter.EnterChapterOption = EnterChapterOption::ForcePlay;
        EXPECT_EQ(world.Call(enter).ResultCode, EnterChapterResultCode::Success);
        FinishChapterRequest finish;
        finish.ChapterNumber = 1;
        finish.PlayResult = result;
        finish.PlayedStageTime = result == StagePlayResult::Cleared ? ClearedChapterTime(1) : 60;
        return world.Call(finish);
    };
    world.EditStoredData([](UserGameData& data) {
        data.ClearedHighestChapter = 1;
        data.Stamina = 100;
        // The fixture did not keep Yoyo's instance id, so it is found by type. Yoyo must be the
        // selected hero and wear Yoyo_Pudlo, or another kit would go into the fight.
        for (const auto& [id, hero] : data.Heroes)
            if (hero.HeroType == HeroType::Yoyo)
                data.SelectedHero = id;
        data.SelectedDisguiseKits.Set(HeroType::Yoyo, DisguiseKitId::Yoyo_Pudlo);
    });
    // Still closed: one kit and the first chapters.
    EXPECT_FALSE(chapter(StagePlayResult::Cleared).DailyCompanionCount);
    EXPECT_EQ(Kit().AffinityPoint, 0);
    // Progress alone opens affinity here: the guest still has just the one kit from the fixture.
    world.EditStoredData([](UserGameData& data) { data.ClearedHighestChapter = 3; });
    // Each row holds the play result, the day's count and the points in the answer, then the kit's
    // level and points afterwards. A failed fight earns as much as a cleared one. The third is
    // past the daily limit, so the count stays at 2 and nothing is added.
    const struct {
        StagePlayResult Result;
        int Count;
        std::int64_t Points;
        std::int64_t AffinityLevel;
        std::int64_t AffinityPoint;
    } fights[] = {
        {StagePlayResult::Cleared, 1, 5, 0, 5},
        {StagePlayResult::Failed, 2, 5, 1, 0},  // 10 points leave level 0
        {StagePlayResult::Cleared, 2, 0, 1, 0},
    };
    // The rows have to run in this order and on the same day, because each starts from the count
    // and affinity that the previous one left.
    for (const auto& fight : fights) {
        const FinishChapterResponse finished = chapter(fight.Result);
        ASSERT_EQ(finished.ResultCode, FinishChapterResultCode::Success);
        ASSERT_TRUE(finished.DailyCompanionCount);
        EXPECT_EQ(*finished.DailyCompanionCount, fight.Count);
        EXPECT_EQ(*finished.DailyCompanionRewardPoint, fight.Points);
        // The count is present even when the limit is reached, but the changed kits are sent only
        // when points were earned.
        EXPECT_EQ(finished.ResultDisguiseKits.has_value(), fight.Points > 0);
        EXPECT_EQ(Kit().AffinityLevel, fight.AffinityLevel);
        EXPECT_EQ(Kit().AffinityPoint, fight.AffinityPoint);
        EXPECT_EQ(world.Client->UserGameData()->DisguiseAffinityMissionStatusData.GetDailyCompanionCount(
                      DisguiseKitId::Yoyo_Pudlo),
                  fight.Count);
        EXPECT_EQ(world.CachedData(), world.StoredData());
    }

    // The next day, Yoyo guards a sector of the rocket while the guest's own hero leads; the leader's and the other
    // sector heroes' default kits have no affinity.
    world.Clock.Advance(TimeSpan::FromDays(1));
    // Captures by reference because the fuel record takes its time from the world's clock, which
    // has just moved on a day.
    world.EditStoredData([&](UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.RocketFuelData = {.RocketFuels = 1, .RemainingChancesToRefuel = 1, .UpdatedAt = world.Clock.UtcNow()};
        // Picks the leader before any followers are added. Run later, this loop could settle on
        // Dice or Alpha instead of the guest's own hero.
        for (const auto& [id, hero] : data.Heroes)
            if (hero.HeroType != HeroType::Yoyo)
                data.SelectedHero = id;
        for (const HeroType type : {HeroType::Yoyo, HeroType::Dice, HeroType::Alpha}) {
            // Invalid stands for not found. Yoyo is already there and is reused with the kit
            // selected earlier; a hero that is missing is created at level 1.
            HeroInstanceId follower = HeroInstanceId::Invalid;
            for (const auto& [id, hero] : data.Heroes)
                if (hero.HeroType == type)
                    follower = id;
            if (follower == HeroInstanceId::Invalid) {
                const HeroData hero{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = type, .Level = 1};
                data.Heroes.Add(hero.InstanceId, hero);
                follower = hero.InstanceId;
            }
            // One template for each sector hero, in the order of the list above and without
            // equipment.
            data.SubHeroTemplates.push_back({.SelectedHero = follower, .EquipmentSlots = {}});
        }
    });
    EnterDefenceRequest enter;
    enter.DefenceNumber = 1;
    enter.EnterChapterOption = EnterChapterOption::ForcePlay;
    ASSERT_EQ(world.Call(enter).ResultCode, EnterDefenceResultCode::Success);
    FinishDefenceRequest finish;
    finish.DefenceNumber = 1;
    finish.PlayResult = StagePlayResult::Cleared;
    finish.PlayedTime = 120;
    const FinishDefenceResponse defended = world.Call(finish);
    ASSERT_EQ(defended.ResultCode, FinishdefenceResultCode::Success);
    ASSERT_TRUE(defended.DailyCompanionCounts);
    // A single entry means that only Yoyo's kit was counted; the default kits of the leader, Dice
    // and Alpha are left out rather than listed with 0.
    EXPECT_EQ(defended.DailyCompanionCounts->Count(), 1);
    // The count is 1 and not 3, since the two fights in the chapter belong to the day before.
    EXPECT_EQ(defended.DailyCompanionCounts->GetOr(DisguiseKitId::Yoyo_Pudlo, 0), 1);
    EXPECT_TRUE(defended.ResultDisguiseKits);
    // The kit stood at level 1 with 0 points, so the defence's 5 points are all it has.
    EXPECT_EQ(Kit().AffinityPoint, 5);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
