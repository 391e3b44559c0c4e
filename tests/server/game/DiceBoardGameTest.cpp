/*
 * Plays the dice board games through whole requests: a test starts a guest in a GameWorld of its
 * own, writes a balance or a lap count straight into the stored data, sends a request and checks
 * the answer against the client's copy of the user data. Whether a game is open, running or ended
 * follows from the world's clock, so a test sets the clock before the call that depends on it. The
 * closing comparison of CachedData with StoredData catches a change that reached one copy and not
 * the other.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"

namespace Server {
namespace {

// Passes the count through unchecked, so that a test can also send 0 or more dice than the guest
// holds.
RollDiceRequest Roll(std::string game, int count) {
    RollDiceRequest request;
    request.GameName = std::move(game);
    request.RollCount = count;
    return request;
}

ClaimDiceBoardGameCompletionRewardRequest Claim(std::string game) {
    ClaimDiceBoardGameCompletionRewardRequest request;
    request.GameName = std::move(game);
    return request;
}

// Hands the names over as given, empty list and repeats included, because the tests below send
// both.
ConvertRemainingDiceRequest Convert(std::vector<std::string> games) {
    ConvertRemainingDiceRequest request;
    request.GameNames = std::move(games);
    return request;
}

// Sets the balance and does not add to it: giving 4 twice leaves 4, not 8. GetOrAdd covers a guest
// who has no record of the game yet, and an existing record keeps its other fields, such as the
// pawn's position.
void GiveDice(GameWorld& world, const std::string& game, std::int64_t dice) {
    world.EditStoredData([&](UserGameData& data) {
        auto& record = data.DiceBoardGameDatas.GetOrAdd(game);
        record.GameName = game;
        record.AvailableDices = dice;
    });
}

TEST(DiceBoardGames, RollsSpendDiceWalkThePawnAndPayTheCells) {
    GameWorld world;
    world.StartGuest();
    EXPECT_EQ(world.Call(Roll("NoSuchGame", 1)).ResultCode, RollDiceResultCode::NotAvailableGame);
    world.Clock.Set(DateTime::Parse("2025-12-31T23:00:00Z"));
    EXPECT_EQ(world.Call(Roll("FirstYearB", 1)).ResultCode, RollDiceResultCode::NotAvailableGame);  // not begun
    // The clock has to come back before the rolls below, since FirstYearA has not begun either at
    // the December time.
    world.Clock.Set(TestStart());
    GiveDice(world, "FirstYearA", 30);
    // One die more than the balance is a shortage, while a count of 0 gets the general code.
    // Neither refusal may cost dice, because the next roll needs all 30.
    EXPECT_EQ(world.Call(Roll("FirstYearA", 31)).ResultCode, RollDiceResultCode::ShortOfDice);
    EXPECT_EQ(world.Call(Roll("FirstYearA", 0)).ResultCode, RollDiceResultCode::Unknown);

    const auto rolled = world.Call(Roll("FirstYearA", 30));
    ASSERT_EQ(rolled.ResultCode, RollDiceResultCode::Success);
    ASSERT_EQ(rolled.DiceNumbers.size(), 30u);
    int walked = 0;
    for (const int number : rolled.DiceNumbers) {
        EXPECT_THAT(number, testing::AllOf(testing::Ge(1), testing::Le(6)));
        walked += number;
    }
    const int spaces = StaticDataRepository::Instance().DiceBoardGames().SpaceCount("FirstYearA");
    const DiceBoardGameData& game = world.Client->UserGameData()->DiceBoardGameDatas.At("FirstYearA");
    // The pawn starts on cell 0 with no laps, so the sum of the dice gives both values. On a board
    // of 20 spaces, for example, a walk of 105 would end on cell 5 after 5 laps.
    EXPECT_EQ(game.PawnPosition, walked % spaces);
    EXPECT_EQ(game.NumberOfCompletions, walked / spaces);
    EXPECT_TRUE(rolled.AcquiredItemWrapper.has_value());
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// A server started with a seed rolls the same dice from the same start, so that a run repeats; one started without
// rolls each with a generator that nobody can foretell.
TEST(DiceBoardGames, AServerStartedWithASeedRollsAlikeAndOneWithoutRollsAfresh) {
    // Builds a new world for each call, so that two runs share nothing but the seed. The result
    // code is checked with EXPECT_EQ because ASSERT_EQ needs a function that returns void.
    const auto rolled = [](std::uint64_t seed) {
        GameWorld world(":memory:", true, false, seed);
        world.StartGuest();
        GiveDice(world, "FirstYearA", 40);
        const auto rolls = world.Call(Roll("FirstYearA", 40));
        EXPECT_EQ(rolls.ResultCode, RollDiceResultCode::Success);
        return rolls.DiceNumbers;
    };
    EXPECT_EQ(rolled(7), rolled(7));
    // Seed 0 means no seed. With fair dice, two runs of 40 would agree by chance about once in
    // 6^40 tries, so the comparison is stable.
    EXPECT_NE(rolled(0), rolled(0));
}

TEST(DiceBoardGames, EachCardPickedOutOfFiveWalksThePawnByItsNumber) {
    GameWorld world;
    world.StartGuest();
    const auto pick = [](std::string game, std::vector<int> indexes) {
        SelectCardRequest request;
        request.GameName = std::move(game);
        request.SelectedCardIndexes = std::move(indexes);
        return request;
    };
    using Code = SelectCardResultCode;
    EXPECT_EQ(world.CallRefused(pick("NoSuchGame", {0})), Code::NotAvailableGame);
    // The index is valid here, which leaves the missing dice as the reason for the refusal.
    EXPECT_EQ(world.CallRefused(pick("FirstYearA", {0})), Code::ShortOfDice);
    GiveDice(world, "FirstYearA", 10);
    // With 10 dice in hand the balance cannot be the reason: an empty list and indexes outside 0
    // to 4 are refused for themselves.
    EXPECT_EQ(world.CallRefused(pick("FirstYearA", {})), Code::SystemError);
    EXPECT_EQ(world.CallRefused(pick("FirstYearA", {5})), Code::SystemError);
    EXPECT_EQ(world.CallRefused(pick("FirstYearA", {-1})), Code::SystemError);
    // Eleven picks of index 2 against 10 dice. The parentheses matter: braces would make a list of
    // the two picks 11 and 2.
    EXPECT_EQ(world.CallRefused(pick("FirstYearA", std::vector<int>(11, 2))), Code::ShortOfDice);

    // Ten picks spend the whole balance and use each of the five positions twice.
    const std::vector<int> indexes{0, 4, 2, 2, 1, 3, 0, 4, 1, 3};
    const auto picked = world.Call(pick("FirstYearA", indexes));
    ASSERT_EQ(picked.ResultCode, Code::Success);
    EXPECT_EQ(picked.SelectedCardIndexes, indexes);
    ASSERT_EQ(picked.SpreadCards->size(), indexes.size());
    int walked = 0;
    for (std::size_t move = 0; move < indexes.size(); ++move) {
        ASSERT_EQ(picked.SpreadCards->at(move).size(), 5u);
        for (const int number : picked.SpreadCards->at(move))
            EXPECT_THAT(number, testing::AllOf(testing::Ge(1), testing::Le(6)));
        // Only the picked card moves the pawn: index 4 in a spread of 3, 1, 6, 2, 5 adds 5.
        walked += picked.SpreadCards->at(move).at(indexes[move]);
    }
    const int spaces = StaticDataRepository::Instance().DiceBoardGames().SpaceCount("FirstYearA");
    EXPECT_EQ(picked.ResultDiceBoardGameData->PawnPosition, walked % spaces);
    EXPECT_EQ(picked.ResultDiceBoardGameData->NumberOfCompletions, walked / spaces);
    EXPECT_EQ(world.Client->UserGameData()->DiceBoardGameDatas.At("FirstYearA").PawnPosition, walked % spaces);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(DiceBoardGames, CompletionRewardsArePaidOnceForTheLapsReached) {
    GameWorld world;
    world.StartGuest();
    EXPECT_EQ(world.Call(Claim("FirstYearA")).ResultCode, ClaimDiceBoardGameCompletionRewardResultCode::NothingToClaim);
    world.EditStoredData([](UserGameData& data) {
        auto& record = data.DiceBoardGameDatas.GetOrAdd("FirstYearA");
        record.GameName = "FirstYearA";
        // The laps are written without any rolls, and no claim has been paid yet, so everything up
        // to lap 4 is open.
        record.NumberOfCompletions = 4;
    });
    const auto claimed = world.Call(Claim("FirstYearA"));
    ASSERT_EQ(claimed.ResultCode, ClaimDiceBoardGameCompletionRewardResultCode::Success);
    EXPECT_EQ(claimed.AcquiredItemWrappers->size(), 2u);  // the rewards of laps 1 and 3
    // The mark moves to the laps completed, 4, and not to the last lap that had a reward, 3.
    EXPECT_EQ(world.Client->UserGameData()->DiceBoardGameDatas.At("FirstYearA").LastRewardedCompletionCount, 4);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.Call(Claim("FirstYearA")).ResultCode, ClaimDiceBoardGameCompletionRewardResultCode::NothingToClaim);
    // The same record now gets a different refusal, so the schedule is checked before the question
    // of what is left to claim.
    world.Clock.Set(DateTime::Parse("2025-12-31T23:00:00Z"));
    EXPECT_EQ(world.Call(Claim("FirstYearA")).ResultCode,
              ClaimDiceBoardGameCompletionRewardResultCode::NotAvailableGame);  // not begun
}

TEST(DiceBoardGames, AnEndedGamesDiceAndItemsAreCashedIn) {
    GameWorld world;
    world.StartGuest();
    EXPECT_EQ(world.Call(Convert({})).ResultCode, ConvertRemainingDiceResultCode::NoTargetGame);
    EXPECT_EQ(world.Call(Convert({"NoSuchGame"})).ResultCode, ConvertRemainingDiceResultCode::NoTargetGame);
    EXPECT_EQ(world.Call(Convert({"FirstYearA"})).ResultCode, ConvertRemainingDiceResultCode::NotEndedGame);

    world.Clock.Set(DateTime::Parse("2031-02-01T09:00:00Z"));
    GiveDice(world, "FirstYearA", 4);
    // The second sculpture is a control: converting FirstYearA must leave it alone.
    world.EditStoredData([](UserGameData& data) {
        data.Sculptures.Set(SculptureId::FirstYearA, 2);
        data.Sculptures.Set(SculptureId::Beauty, 7);
    });
    // Both balances are read after the edits and before the conversion, since the checks below
    // compare differences.
    const std::int64_t gemsBefore = world.Client->UserGameData()->GetTotalGemAmount();
    const std::int64_t goldBefore = world.Client->UserGameData()->Gold;
    // One game that still runs refuses the whole request. FirstYearA has ended and could be
    // converted, yet its dice must survive for the next call.
    EXPECT_EQ(world.Call(Convert({"FirstYearA", "Ostrel2A"})).ResultCode, ConvertRemainingDiceResultCode::NotEndedGame);
    const auto converted = world.Call(Convert({"FirstYearA"}));
    ASSERT_EQ(converted.ResultCode, ConvertRemainingDiceResultCode::Success);
    EXPECT_GT(*converted.ConvertedGems, 0);
    EXPECT_GT(*converted.ConvertedGolds, 0);
    EXPECT_EQ(*converted.ConvertedMoonCandies, 0);
    const UserGameData& data = *world.Client->UserGameData();
    EXPECT_EQ(data.GetTotalGemAmount(), gemsBefore + *converted.ConvertedGems);
    EXPECT_EQ(data.Gold, goldBefore + *converted.ConvertedGolds);
    EXPECT_EQ(data.DiceBoardGameDatas.At("FirstYearA").AvailableDices, 0);
    EXPECT_EQ(data.Sculptures.At(SculptureId::FirstYearA), 0);
    EXPECT_EQ(data.Sculptures.At(SculptureId::Beauty), 7);  // another game's
    EXPECT_EQ(world.CachedData(), world.StoredData());
    EXPECT_EQ(world.Call(Convert({"FirstYearA"})).ResultCode, ConvertRemainingDiceResultCode::NoRemainingDices);
}

// The event button counts a game as ended from the very moment its schedule ends, and asks for the remainder then.
TEST(DiceBoardGames, TheRemainderIsCashedInFromTheMomentTheGameEnds) {
    GameWorld world;
    world.StartGuest();
    // The end comes from the schedule itself, so the test follows the static data when the dates
    // change.
    const DateTime end = StaticDataRepository::Instance().DiceBoardGames().FindSchedule("FirstYearA")->EndAt;
    GiveDice(world, "FirstYearA", 4);
    // One unit of TimeSpan before the end the game still counts as running; the end itself already
    // belongs to the ended side.
    world.Clock.Set(end - TimeSpan(1));
    EXPECT_EQ(world.CallRefused(Convert({"FirstYearA"})), ConvertRemainingDiceResultCode::NotEndedGame);
    world.Clock.Set(end);
    const auto converted = world.Call(Convert({"FirstYearA"}));
    ASSERT_EQ(converted.ResultCode, ConvertRemainingDiceResultCode::Success);
    // Each die left over is worth 5 gems, so 4 dice give 20.
    EXPECT_EQ(*converted.ConvertedGems, 4 * 5);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The names come from the client: a game named twice is still one game's remainder.
TEST(DiceBoardGames, AGameNamedTwiceIsCashedInOnce) {
    GameWorld world;
    world.StartGuest();
    world.Clock.Set(DateTime::Parse("2031-02-01T09:00:00Z"));
    GiveDice(world, "FirstYearA", 4);
    const auto once = world.Call(Convert({"FirstYearA"}));
    ASSERT_EQ(once.ResultCode, ConvertRemainingDiceResultCode::Success);
    // The first conversion emptied the balance. Setting it to 4 again gives both conversions the
    // same start, so their gems can be compared.
    GiveDice(world, "FirstYearA", 4);
    const std::int64_t gemsBefore = world.Client->UserGameData()->GetTotalGemAmount();
    const auto twice = world.Call(Convert({"FirstYearA", "FirstYearA"}));
    ASSERT_EQ(twice.ResultCode, ConvertRemainingDiceResultCode::Success);
    // Counting the name twice would pay 40 gems for these 4 dice instead of 20.
    EXPECT_EQ(*twice.ConvertedGems, *once.ConvertedGems);
    EXPECT_EQ(world.Client->UserGameData()->GetTotalGemAmount(), gemsBefore + *once.ConvertedGems);
    EXPECT_EQ(twice.ResultDiceBoardGameDatasByEventName->size(), 1u);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
