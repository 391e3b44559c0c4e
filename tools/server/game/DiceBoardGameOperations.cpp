// The dice board games: rolls walk the pawn by the board's weights and pay the cells landed on, completed laps pay the
// completion rewards once, and the dice and exchange items left when a game has ended are cashed in.
#include "server/game/Grants.h"
#include "shared/game_logic/EventExchangeItems.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"

namespace Server {
namespace {

// What the remainder of an ended game is worth.
constexpr std::int64_t FreeGemsPerRemainingDice = 5;
// With these rates 8 sculptures left over pay 2400 gold, and each kind of remainder pays in its
// own currency.
constexpr std::int64_t GoldsPerRemainingSculpture = 300;
constexpr std::int64_t MoonCandiesPerRemainingBoxKey = 10;
// The most rolls one request may make.
constexpr int MaxRollsPerRequest = 100;

const DiceBoardGameStaticDataRepository& Boards() {
    return StaticDataRepository::Instance().DiceBoardGames();
}

// The board must be in the static data and also open at the given moment; the availability is
// asked only about a name that was found.
bool IsPlayable(std::string_view gameName, DateTime now) {
    return Boards().FindDiceBoardGame(gameName) && Boards().IsAvailableGame(gameName, now);
}

// Adds the record when the player has none for this game, and returns a reference into the
// player's data, so changes made through it need no storing. Call it only once a request is
// accepted, since it may create a record.
DiceBoardGameData& GameOf(UserGameData& data, const std::string& gameName) {
    DiceBoardGameData& game = data.DiceBoardGameDatas.GetOrAdd(gameName);
    game.GameName = gameName;
    return game;
}

RollDiceResponse RollDice(OperationContext& context, const RollDiceRequest& request) {
    using Code = RollDiceResultCode;
    if (!IsPlayable(request.GameName, context.Now))
        return {.ResultCode = Code::NotAvailableGame};
    if (request.RollCount < 1 || request.RollCount > MaxRollsPerRequest)
        return {.ResultCode = Code::Unknown};
    UserGameData& data = context.Player();
    // Find, not GameOf, so that a refused request leaves no empty record behind. A player without
    // a record counts as having no dice.
    const DiceBoardGameData* held = data.DiceBoardGameDatas.Find(request.GameName);
    if (!held || held->AvailableDices < request.RollCount)
        return {.ResultCode = Code::ShortOfDice};
    DiceBoardGameData& game = GameOf(data, request.GameName);
    RollDiceResponse response{.ResultCode = Code::Success};
    std::vector<const ItemWrapperStaticData*> rewards;
    for (int roll = 0; roll < request.RollCount; ++roll) {
        // Each roll starts from the cell the previous one reached, because the pawn is moved
        // before the next turn of the loop. The draw comes from the context's random source.
        const auto [number, space, completesLap] = Boards().RollADice(game.GameName, game.PawnPosition, context.Random);
        response.DiceNumbers.push_back(number);
        game.PawnPosition = space->SpaceIndex;
        if (completesLap)
            ++game.NumberOfCompletions;
        // Rewards are only gathered here and granted together after the loop, so a die won on the
        // way cannot pay for a roll of the same request.
        rewards.push_back(space->RewardItem);
    }
    // The dice are paid before the rewards are granted: with 5 dice, 3 rolls and a cell that pays
    // 1 die, the count goes to 2 and is answered as 3.
    game.AvailableDices -= request.RollCount;
    context.Achieve(AchievementId::ConsumeEventDice, request.RollCount);
    // Cells may pay dice too: the record answered is the one after the rewards.
    response.AcquiredItemWrapper = GrantItemWrappers(context, rewards);
    response.ResultDiceBoardGameData = data.DiceBoardGameDatas.At(request.GameName);
    // Taken last, so that progress made while granting the rewards is in the answer too.
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

ClaimDiceBoardGameCompletionRewardResponse ClaimDiceBoardGameCompletionReward(
    OperationContext& context, const ClaimDiceBoardGameCompletionRewardRequest& request) {
    using Code = ClaimDiceBoardGameCompletionRewardResultCode;
    if (!IsPlayable(request.GameName, context.Now))
        return {.ResultCode = Code::NotAvailableGame};
    UserGameData& data = context.Player();
    const DiceBoardGameData* held = data.DiceBoardGameDatas.Find(request.GameName);
    if (!held || !Boards().FindCompletionRewards(request.GameName))
        return {.ResultCode = Code::NothingToClaim};
    // A copy is changed and stored further down; until then a refusal leaves the record as it was.
    DiceBoardGameData game = *held;
    // The two counts bound the laps not yet rewarded. With 2 laps rewarded and 5 completed, the
    // repository is asked for what lies between 2 and 5.
    const auto rewards = Boards().CollectAvailableCompletionRewards(game.GameName, game.LastRewardedCompletionCount,
                                                                    game.NumberOfCompletions);
    // The mark is not moved when no reward is due, so those laps still count towards a later
    // claim.
    if (rewards.empty())
        return {.ResultCode = Code::NothingToClaim};
    // The mark moves to the completed laps and is stored before anything is granted, which is what
    // keeps the same laps from being paid by a second claim.
    game.LastRewardedCompletionCount = game.NumberOfCompletions;
    data.DiceBoardGameDatas.Set(game.GameName, game);
    std::vector<AcquiredItemWrapper> wrappers;
    // Granted one at a time, so the answer holds one wrapper for each completion reward, unlike
    // RollDice, which answers a single wrapper for all cells.
    for (const DiceBoardGameCompletionRewardStaticData* reward : rewards)
        wrappers.push_back(GrantItemWrapper(context, *reward->RewardItem));
    return {.ResultCode = Code::Success,
            .ResultDiceBoardGameData = data.DiceBoardGameDatas.At(request.GameName),
            .AcquiredItemWrappers = std::move(wrappers),
            .UpdatedAchievements = context.TakeAchievements()};
}

// The key type is left open so that one sum serves both the sculptures and the box keys.
template <class Key>
std::int64_t Total(const OrderedMap<Key, std::int64_t>& amounts) {
    std::int64_t total = 0;
    for (const auto& [key, amount] : amounts)
        total += amount;
    return total;
}

ConvertRemainingDiceResponse ConvertRemainingDice(OperationContext& context,
                                                  const ConvertRemainingDiceRequest& request) {
    using Code = ConvertRemainingDiceResultCode;
    if (request.GameNames.empty())
        return {.ResultCode = Code::NoTargetGame};
    // All names are checked before anything is changed, so one unknown or running game refuses the
    // whole request.
    for (const std::string& name : request.GameNames) {
        const DiceBoardGameScheduleStaticData* schedule = Boards().FindSchedule(name);
        if (!schedule)
            return {.ResultCode = Code::NoTargetGame};
        // The end itself still belongs to the game: conversion opens only after EndAt has passed.
        if (context.Now <= schedule->EndAt)
            return {.ResultCode = Code::NotEndedGame};
    }
    UserGameData& data = context.Player();
    std::int64_t dice = 0;
    // A game without a record adds nothing, and a negative count is taken as 0 so that it cannot
    // eat up the dice of another game.
    for (const std::string& name : request.GameNames)
        if (const DiceBoardGameData* game = data.DiceBoardGameDatas.Find(name))
            dice += std::max<std::int64_t>(game->AvailableDices, 0);
    // The exchange items of the games are whatever resetting them takes away.
    UserGameData reset;
    // Only the two maps that are compared below are copied. The trial reset works on this scratch
    // object, so the player keeps everything if the request is refused.
    reset.Sculptures = data.Sculptures;
    reset.PackageBoxKeys = data.PackageBoxKeys;
    for (const std::string& name : request.GameNames)
        EventExchangeItems::Reset(reset, name);
    // Items that the reset leaves alone cancel out: 12 sculptures before and 4 after mean that 8
    // belong to these games.
    const std::int64_t sculptures = Total(data.Sculptures) - Total(reset.Sculptures);
    const std::int64_t boxKeys = Total(data.PackageBoxKeys) - Total(reset.PackageBoxKeys);
    // One kind of remainder is enough: no dice but 8 sculptures still convert.
    if (dice <= 0 && sculptures <= 0 && boxKeys <= 0)
        return {.ResultCode = Code::NoRemainingDices};

    // As an example, 3 dice, 8 sculptures and 2 box keys give 15 free gems, 2400 gold and 20 moon
    // candies.
    ConvertRemainingDiceResponse response{.ResultCode = Code::Success,
                                          .ConvertedGems = dice * FreeGemsPerRemainingDice,
                                          .ConvertedGolds = sculptures * GoldsPerRemainingSculpture,
                                          .ConvertedMoonCandies = boxKeys * MoonCandiesPerRemainingBoxKey};
    data.FreeGem += *response.ConvertedGems;
    data.Gold += *response.ConvertedGolds;
    data.MoonCandy += *response.ConvertedMoonCandies;
    DiceBoardGameMap games;
    for (const std::string& name : request.GameNames) {
        // A listed game the player has no record for gets one here, so the answer has an entry for
        // every name asked.
        DiceBoardGameData& game = GameOf(data, name);
        game.AvailableDices = 0;
        games.Set(name, game);
        // The same reset as in the trial above, now on the player's own data, takes away the items
        // that were just paid for.
        EventExchangeItems::Reset(data, name);
    }
    // The balances are read after the payment, so they already include the converted amounts.
    response.ResultPaidGems = data.PaidGem;
    response.ResultFreeGems = data.FreeGem;
    response.ResultGolds = data.Gold;
    response.ResultMoonCandies = data.MoonCandy;
    response.ResultDiceBoardGameDatasByEventName = std::move(games);
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

// Ties each request type to its handler. The handlers are local to this file, so a new operation
// has to be registered here to be reached.
void ServeDiceBoardGameOperations(GameServer& server) {
    server.Serve<RollDiceRequest>(&RollDice);
    server.Serve<ClaimDiceBoardGameCompletionRewardRequest>(&ClaimDiceBoardGameCompletionReward);
    server.Serve<ConvertRemainingDiceRequest>(&ConvertRemainingDice);
}

}  // namespace Server
