// The dice board games: rolls walk the pawn by the board's weights and pay the cells landed on, completed laps pay the
// completion rewards once, and the dice and exchange items left when a game has ended are cashed in.
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "shared/game_logic/EventExchangeItems.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"

namespace Server {
namespace {

// What the remainder of an ended game is worth.
constexpr std::int64_t FreeGemsPerRemainingDice = 5;
constexpr std::int64_t GoldsPerRemainingSculpture = 300;
constexpr std::int64_t MoonCandiesPerRemainingBoxKey = 10;
// The most rolls one request may make.
constexpr int MaxRollsPerRequest = 100;

// Looked up on each call, so no function here keeps a copy of the board data. The account's own
// progress lives apart from it, in DiceBoardGameDatas.
const DiceBoardGameStaticDataRepository& Boards() {
    return StaticDataRepository::Instance().DiceBoardGames();
}

// Needs both a known board and one available at that moment. Rolling, picking cards and claiming
// completion rewards ask this first; converting the remainder goes by the end of the schedule
// instead.
bool IsPlayable(std::string_view gameName, DateTime now) {
    return Boards().FindDiceBoardGame(gameName) && Boards().IsAvailableGame(gameName, now);
}

// A roll draws with a generator of its own that nobody can foretell; a server started with a seed rolls from its own
// source instead, so that its runs repeat.
DiceBoardGameStaticDataRepository::Roll RollADice(OperationContext& context, const std::string& gameName,
                                                  int position) {
    // Seed 0 stands for no seed. With a seed, each draw advances the shared source in the context,
    // so adding, dropping or reordering draws changes the results that follow in a repeated run.
    if (context.Settings.Seed != 0)
        return Boards().RollADice(gameName, position, context.Random);
    return Boards().RollADice(gameName, position);
}

// Adds the record when the account has none yet, and writes the name so that a new record carries
// it. The result refers to the record inside the player's data, so changes through it need no
// storing back. Call it only once a request is accepted, or a refused one would leave an empty
// record behind.
DiceBoardGameData& GameOf(UserGameData& data, const std::string& gameName) {
    DiceBoardGameData& game = data.DiceBoardGameDatas.GetOrAdd(gameName);
    game.GameName = gameName;
    return game;
}

// Each move draws the spaces to walk by the board's weights: a roll takes its draw, a card move the draw of the card
// picked out of several. The moves are paid for with dice and then pay the cells landed on.
template <class Response, class Draw>
Response MovePawn(OperationContext& context, const std::string& gameName, int moves, Draw&& draw) {
    // Expects a request that CheckMoves has let through: nothing here tests the game or the dice
    // again.
    UserGameData& data = context.Player();
    DiceBoardGameData& game = GameOf(data, gameName);
    Response response{.ResultCode = {}};
    std::vector<const ItemWrapperStaticData*> rewards;
    for (int move = 0; move < moves; ++move) {
        // The draw starts from where the move before ended, so three moves are one walk of three
        // steps and not three tries from the same cell. The callback also writes what it drew into
        // the response.
        const auto [number, space, completesLap] = draw(response, move, game.PawnPosition);
        game.PawnPosition = space->SpaceIndex;
        // A lap is only counted here. Its reward waits for the separate claim, which compares this
        // count with the last one rewarded.
        if (completesLap)
            ++game.NumberOfCompletions;
        // Cells are collected in walking order, and a cell landed on twice is listed twice and so
        // paid twice. They are granted together after the walk.
        rewards.push_back(space->RewardItem);
    }
    // The dice are taken before the rewards are granted, so dice won on this walk add to what is
    // left: with 10 held, 4 moves and a cell paying 2, the account ends with 8. They cannot pay
    // for moves of the same request.
    game.AvailableDices -= moves;
    context.Achieve(AchievementId::ConsumeEventDice, moves);
    Contribute(context, ContributionPointCategory::ConsumeEventDice, moves);
    // Cells may pay dice too: the record answered is the one after the rewards.
    response.AcquiredItemWrapper = GrantItemWrappers(context, rewards);
    response.ResultDiceBoardGameData = data.DiceBoardGameDatas.At(gameName);
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// Shared by rolls and card picks, whose result enums both have the two codes used here. An empty
// result means that the moves may go ahead.
template <class Code>
std::optional<Code> CheckMoves(OperationContext& context, const std::string& gameName, int moves) {
    if (!IsPlayable(gameName, context.Now))
        return Code::NotAvailableGame;
    // Find adds nothing, so a refusal leaves the account as it was. A missing record counts as
    // having no dice, and a request for 6 moves with 5 dice is refused whole instead of walking 5.
    const DiceBoardGameData* held = context.Player().DiceBoardGameDatas.Find(gameName);
    if (!held || held->AvailableDices < moves)
        return Code::ShortOfDice;
    return std::nullopt;
}

RollDiceResponse RollDice(OperationContext& context, const RollDiceRequest& request) {
    using Code = RollDiceResultCode;
    if (!IsPlayable(request.GameName, context.Now))
        return {.ResultCode = Code::NotAvailableGame};
    // The lower bound matters as much as the upper: a count of -5 would pass the dice check, walk
    // nowhere, and then add 5 dice when the moves are subtracted.
    if (request.RollCount < 1 || request.RollCount > MaxRollsPerRequest)
        return {.ResultCode = Code::Unknown};
    if (const auto refused = CheckMoves<Code>(context, request.GameName, request.RollCount))
        return {.ResultCode = *refused};
    return MovePawn<RollDiceResponse>(context, request.GameName, request.RollCount,
                                      [&](RollDiceResponse& response, int, int position) {
                                          // The first part of a roll is the number shown to the
                                          // player; the whole roll goes back to MovePawn, which
                                          // takes the cell and the lap from it.
                                          const auto roll = RollADice(context, request.GameName, position);
                                          response.DiceNumbers.push_back(std::get<0>(roll));
                                          return roll;
                                      });
}

// Five cards are spread face down for each pick.
constexpr int SpreadCardCount = 5;

SelectCardResponse SelectCard(OperationContext& context, const SelectCardRequest& request) {
    using Code = SelectCardResultCode;
    // Each index is one move and costs one die. The same index may come up again, since every move
    // spreads new cards.
    const auto moves = static_cast<int>(request.SelectedCardIndexes.size());
    const bool isPickable = std::ranges::all_of(request.SelectedCardIndexes,
                                                [](int index) { return index >= 0 && index < SpreadCardCount; });
    // The test for an empty list is needed beside the index check, because all_of holds for an
    // empty list.
    if (moves < 1 || moves > MaxRollsPerRequest || !isPickable)
        return {.ResultCode = Code::SystemError};
    if (const auto refused = CheckMoves<Code>(context, request.GameName, moves))
        return {.ResultCode = *refused};
    return MovePawn<SelectCardResponse>(context, request.GameName, moves,
                                        [&](SelectCardResponse& response, int move, int position) {
                                            std::vector<int> spread;
                                            std::optional<DiceBoardGameStaticDataRepository::Roll> picked;
                                            // All five cards are drawn from the same position,
                                            // even after the picked one is found, because the
                                            // answer shows the whole spread. With index 2 the
                                            // third draw moves the pawn and the other four are
                                            // only shown.
                                            for (int card = 0; card < SpreadCardCount; ++card) {
                                                const auto roll = RollADice(context, request.GameName, position);
                                                spread.push_back(std::get<0>(roll));
                                                if (card == request.SelectedCardIndexes[move])
                                                    picked = roll;
                                            }
                                            if (!response.SpreadCards)
                                                response.SpreadCards.emplace();
                                            response.SpreadCards->push_back(std::move(spread));
                                            response.SelectedCardIndexes.push_back(request.SelectedCardIndexes[move]);
                                            // Always set by now: SelectCard has checked that each
                                            // index lies from 0 to 4, so one of the five cards
                                            // matched.
                                            return *picked;
                                        });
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
    DiceBoardGameData game = *held;
    // The repository picks the rewards from the two counts. With 2 laps rewarded and 5 completed
    // it is given 2 and 5; after the claim the next call gives it 5 and 5 until another lap is
    // done.
    const auto rewards = Boards().CollectAvailableCompletionRewards(game.GameName, game.LastRewardedCompletionCount,
                                                                    game.NumberOfCompletions);
    // Leaves the rewarded count untouched, so laps that earn nothing yet still count towards a
    // later claim.
    if (rewards.empty())
        return {.ResultCode = Code::NothingToClaim};
    // The change is made on a copy and stored before anything is granted. Granting may touch the
    // same records, and storing the copy afterwards would overwrite that.
    game.LastRewardedCompletionCount = game.NumberOfCompletions;
    data.DiceBoardGameDatas.Set(game.GameName, game);
    std::vector<AcquiredItemWrapper> wrappers;
    for (const DiceBoardGameCompletionRewardStaticData* reward : rewards)
        wrappers.push_back(GrantItemWrapper(context, *reward->RewardItem));
    return {.ResultCode = Code::Success,
            .ResultDiceBoardGameData = data.DiceBoardGameDatas.At(request.GameName),
            .AcquiredItemWrappers = std::move(wrappers),
            .UpdatedAchievements = context.TakeAchievements()};
}

template <class Key>
std::int64_t Total(const OrderedMap<Key, std::int64_t>& amounts) {
    // Sums over every key, not just those of one game, and gives 0 for an empty map.
    std::int64_t total = 0;
    for (const auto& [key, amount] : amounts)
        total += amount;
    return total;
}

ConvertRemainingDiceResponse ConvertRemainingDice(OperationContext& context,
                                                  const ConvertRemainingDiceRequest& request) {
    using Code = ConvertRemainingDiceResultCode;
    // Each game once, however often the request names it, so that its remainder is paid once.
    std::vector<std::string> names;
    for (const std::string& name : request.GameNames)
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
    if (names.empty())
        return {.ResultCode = Code::NoTargetGame};
    // Every name is checked before anything is paid or cleared, so one unknown or still running
    // game refuses the whole request.
    for (const std::string& name : names) {
        const DiceBoardGameScheduleStaticData* schedule = Boards().FindSchedule(name);
        if (!schedule)
            return {.ResultCode = Code::NoTargetGame};
        // Ended from its last moment on, as the event button counts it.
        if (context.Now < schedule->EndAt)
            return {.ResultCode = Code::NotEndedGame};
    }
    UserGameData& data = context.Player();
    // Dice are summed over all the named games. A count below zero is taken as 0, so that it does
    // not eat into the dice of another game.
    std::int64_t dice = 0;
    for (const std::string& name : names)
        if (const DiceBoardGameData* game = data.DiceBoardGameDatas.Find(name))
            dice += std::max<std::int64_t>(game->AvailableDices, 0);
    // The exchange items of the games are whatever resetting them takes away.
    UserGameData reset;
    // A scratch copy of just the two maps that are counted. Resetting it shows what would go while
    // the player's data stays whole in case the request is refused.
    reset.Sculptures = data.Sculptures;
    reset.PackageBoxKeys = data.PackageBoxKeys;
    for (const std::string& name : names)
        EventExchangeItems::Reset(reset, name);
    // Items of games not named stand in both totals and cancel out: 10 sculptures held and 7 left
    // after the reset make 3 to convert, worth 900 gold.
    const std::int64_t sculptures = Total(data.Sculptures) - Total(reset.Sculptures);
    const std::int64_t boxKeys = Total(data.PackageBoxKeys) - Total(reset.PackageBoxKeys);
    if (dice <= 0 && sculptures <= 0 && boxKeys <= 0)
        return {.ResultCode = Code::NoRemainingDices};

    ConvertRemainingDiceResponse response{.ResultCode = Code::Success,
                                          .ConvertedGems = dice * FreeGemsPerRemainingDice,
                                          .ConvertedGolds = sculptures * GoldsPerRemainingSculpture,
                                          .ConvertedMoonCandies = boxKeys * MoonCandiesPerRemainingBoxKey};
    // Only free gems grow; paid gems are just reported in the answer. For example, 3 dice add 15
    // free gems and 4 box keys add 40 moon candies.
    data.FreeGem += *response.ConvertedGems;
    data.Gold += *response.ConvertedGolds;
    data.MoonCandy += *response.ConvertedMoonCandies;
    DiceBoardGameMap games;
    for (const std::string& name : names) {
        // Adds a record for a named game that the account never played, so the answer holds one
        // for each name. Clearing the dice and resetting the items here is what keeps a repeated
        // request from being paid again.
        DiceBoardGameData& game = GameOf(data, name);
        game.AvailableDices = 0;
        games.Set(name, game);
        EventExchangeItems::Reset(data, name);
    }
    response.ResultPaidGems = data.PaidGem;
    response.ResultFreeGems = data.FreeGem;
    response.ResultGolds = data.Gold;
    response.ResultMoonCandies = data.MoonCandy;
    response.ResultDiceBoardGameDatasByEventName = std::move(games);
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

// Ties each request type to its handler; a new operation of these games has to be added here to be
// served.
void ServeDiceBoardGameOperations(GameServer& server) {
    server.Serve<RollDiceRequest>(&RollDice);
    server.Serve<SelectCardRequest>(&SelectCard);
    server.Serve<ClaimDiceBoardGameCompletionRewardRequest>(&ClaimDiceBoardGameCompletionReward);
    server.Serve<ConvertRemainingDiceRequest>(&ConvertRemainingDice);
}

}  // namespace Server
