// The lobby's events: attendance, the roulettes and the dice board games.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/EventTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/EventStatusData.h"

namespace Shared {

// Defines the messages for the lobby events, giving each operation a result enum, a response
// struct and a request struct built on SessionRequestBase. A request type carries its endpoint in
// Path and its answer type in Response, so generic sending code can find both from the type alone.
// The caller reads ResultCode first and then tests the optional fields, since any of them can be
// absent. Several operations hand back the same kinds of state, such as AttendanceStatus,
// DiceBoardGameData and AchievementUpdates, so one client routine can take in the answers of more
// than one operation.
VEXEL_ENUM(CheckAttendanceStatusesResultCode, Success, InvalidSessionInfo, SystemError);

struct CheckAttendanceStatusesResponse {
    CheckAttendanceStatusesResultCode ResultCode{};
    // Absent and empty differ here: no value means that no list was delivered, while an empty
    // vector is a delivered list without entries. Test the optional before replacing a stored
    // list.
    std::optional<std::vector<AttendanceStatus>> AttendanceStatuses;
    std::optional<AchievementUpdates> UpdatedAchievements;

    // The members are listed by hand, so a new field must be added here as well; whatever works
    // from this list cannot see a member left out of it.
    VEXEL_FIELDS(ResultCode, AttendanceStatuses, UpdatedAchievements)
};

// Adds no members, so it needs no field list of its own and relies on what SessionRequestBase
// holds.
struct CheckAttendanceStatusesRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CheckAttendanceStatuses/";
    using Response = CheckAttendanceStatusesResponse;
};

// Inherits Response but hides the Path of its base. Path is static and chosen by the compile-time
// type, so handing this object to code typed on CheckAttendanceStatusesRequest would pick the
// ordinary endpoint and leave the offset behind.
struct TEST_CheckAttendanceStatusesRequest : CheckAttendanceStatusesRequest {
    static constexpr std::string_view Path = "api/Game/TEST_CheckAttendanceStatuses/";

    TimeSpan OffsetToFuture;

    // Names the direct base rather than SessionRequestBase, so fields later added to the ordinary
    // request stay part of the chain.
    VEXEL_FIELDS_AFTER(CheckAttendanceStatusesRequest, OffsetToFuture)
};

VEXEL_ENUM(GetAttendanceRewardResultCode, Success, InvalidSessionInfo, SystemError, InvalidEventId,
           NoRightToReceiveReward);

struct GetAttendanceRewardResponse {
    GetAttendanceRewardResultCode ResultCode{};
    AttendanceEventId EventId{};
    // A plain int that starts at 0, unlike the optionals below, so a 0 here cannot be told apart
    // from a value that was never filled in.
    int TargetDayNumber = 0;
    std::optional<int> ResultAttendancePoints;
    // The member has the same name as its type, so the type is written with Shared:: to keep the
    // name from changing its meaning inside the struct.
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<std::vector<AttendanceStatus>> AttendanceStatuses;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, EventId, TargetDayNumber, ResultAttendancePoints, AcquiredItemWrapper, AttendanceStatuses,
                 UpdatedAchievements)
};

struct GetAttendanceRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetAttendanceReward/";
    using Response = GetAttendanceRewardResponse;

    AttendanceEventId EventId{};
    int TargetDayNumber = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, EventId, TargetDayNumber)
};

VEXEL_ENUM(GetAttendancePointRewardResultCode, Success, InvalidSessionInfo, SystemError, InvalidEventId,
           NoRewardAvailable);

struct GetAttendancePointRewardResponse {
    GetAttendancePointRewardResultCode ResultCode{};
    AttendanceEventId EventId{};
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<std::vector<AttendanceStatus>> AttendanceStatuses;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, EventId, AcquiredItemWrapper, AttendanceStatuses, UpdatedAchievements)
};

// Takes the event alone, with no day or point threshold, so the caller cannot choose which point
// reward it gets; NoRewardAvailable covers the case where there is none.
struct GetAttendancePointRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetAttendancePointReward/";
    using Response = GetAttendancePointRewardResponse;

    AttendanceEventId EventId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, EventId)
};

// The roulette and dice-rolling codes say InvalidSession where attendance says InvalidSessionInfo.
// Each operation has its own enum, so shared session handling has to map both spellings.
VEXEL_ENUM(SpinNormalRouletteResultCode, Success, InvalidSession, SystemError, SpecialRouletteOnSale, AlreadyCompleted,
           InvalidRoulette);

struct SpinNormalRouletteResponse {
    SpinNormalRouletteResultCode ResultCode{};
    std::optional<Shared::DailyRouletteStatusData> DailyRouletteStatusData;
    // The Reward fields hold what the spin gave and the Result fields the balances afterwards. Set
    // the balances from Result and use Reward for display only, because adding both would count
    // the prize twice.
    std::optional<std::int64_t> RewardGems;
    std::optional<std::int64_t> RewardGolds;
    std::optional<std::int64_t> RewardSupplyBoxes;
    // Gems come back as two balances although the reward is a single number: 300 paid and 50 free
    // make 350 in total.
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<std::int64_t> ResultGolds;
    std::optional<std::int64_t> ResultSupplyBoxes;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, DailyRouletteStatusData, RewardGems, RewardGolds, RewardSupplyBoxes, ResultPaidGems,
                 ResultFreeGems, ResultGolds, ResultSupplyBoxes, UpdatedAchievements)
};

struct SpinNormalRouletteRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/SpinNormalRoulette/";
    using Response = SpinNormalRouletteResponse;
};

// Takes an absolute DateTime, whereas the attendance test request takes a TimeSpan offset, so the
// two values are not interchangeable.
struct TEST_SpinNormalRouletteRequest : SpinNormalRouletteRequest {
    static constexpr std::string_view Path = "api/Game/TEST_SpinNormalRoulette/";

    DateTime TestTime;

    VEXEL_FIELDS_AFTER(SpinNormalRouletteRequest, TestTime)
};

VEXEL_ENUM(SpinEventRouletteResultCode, Success, InvalidSession, SystemError, InvalidEventRouletteId, NotInProgress,
           NotEnoughTickets);

struct SpinEventRouletteResponse {
    SpinEventRouletteResultCode ResultCode{};
    std::optional<Shared::EventRouletteId> EventRouletteId;
    std::optional<std::int64_t> ResultTickets;
    // The total already includes this spin: a player at 40 points who wins 10 gets RewardPoints 10
    // and ResultTotalPoints 50.
    std::optional<std::int64_t> ResultTotalPoints;
    std::optional<std::int64_t> RewardPoints;

    VEXEL_FIELDS(ResultCode, EventRouletteId, ResultTickets, ResultTotalPoints, RewardPoints)
};

struct SpinEventRouletteRequest : SessionRequestBase {
    // This path ends without a slash, while the normal roulette's path has one, so code that joins
    // or compares paths cannot count on either form.
    static constexpr std::string_view Path = "api/Game/SpinEventRoulette";
    using Response = SpinEventRouletteResponse;

    Shared::EventRouletteId EventRouletteId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, EventRouletteId)
};

VEXEL_ENUM(ClaimEventRouletteRewardResultCode, Success, InvalidSession, SystemError, InvalidEventRouletteId,
           NotInProgress);

struct ClaimEventRouletteRewardResponse {
    ClaimEventRouletteRewardResultCode ResultCode{};
    std::optional<Shared::EventRouletteId> EventRouletteId;
    // Kept apart from ResultTotalPoints of the spin response; storing it over the total would lose
    // the points the player has gathered.
    std::optional<std::int64_t> ResultLastRewardedPoints;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, EventRouletteId, ResultLastRewardedPoints, AcquiredItemWrapper, UpdatedAchievements)
};

struct ClaimEventRouletteRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ClaimEventRouletteReward";
    using Response = ClaimEventRouletteRewardResponse;

    Shared::EventRouletteId EventRouletteId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, EventRouletteId)
};

VEXEL_ENUM(RollDiceResultCode, Success, InvalidSession, SystemError, NotAvailableGame, ShortOfDice, Unknown);

struct RollDiceResponse {
    RollDiceResultCode ResultCode{};
    // Not optional, so a refused roll shows up as an empty list rather than a missing one; go by
    // ResultCode before indexing into it.
    std::vector<int> DiceNumbers;
    std::optional<DiceBoardGameData> ResultDiceBoardGameData;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, DiceNumbers, ResultDiceBoardGameData, AcquiredItemWrapper, UpdatedAchievements)
};

struct RollDiceRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/RollDice/";
    using Response = RollDiceResponse;

    std::string GameName;
    // Starts at 0, so the caller has to set the number of rolls itself.
    int RollCount = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GameName, RollCount)
};

VEXEL_ENUM(SelectCardResultCode, Success, InvalidSession, SystemError, NotAvailableGame, ShortOfDice);

struct SelectCardResponse {
    SelectCardResultCode ResultCode{};
    // A list of lists, so reaching one number takes two indexes and both sizes need checking.
    std::optional<std::vector<std::vector<int>>> SpreadCards;
    std::vector<int> SelectedCardIndexes;
    std::optional<DiceBoardGameData> ResultDiceBoardGameData;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, SpreadCards, SelectedCardIndexes, ResultDiceBoardGameData, AcquiredItemWrapper,
                 UpdatedAchievements)
};

struct SelectCardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/SelectCard/";
    using Response = SelectCardResponse;

    std::string GameName;
    // Indexes rather than card values. The response has a field of the same name, which lets the
    // caller match the answer to its choice.
    std::vector<int> SelectedCardIndexes;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GameName, SelectedCardIndexes)
};

VEXEL_ENUM(ClaimDiceBoardGameCompletionRewardResultCode, Success, InvalidSession, SystemError, NotAvailableGame,
           NothingToClaim, Unknown);

struct ClaimDiceBoardGameCompletionRewardResponse {
    ClaimDiceBoardGameCompletionRewardResultCode ResultCode{};
    std::optional<DiceBoardGameData> ResultDiceBoardGameData;
    // Claiming can yield several wrappers, hence a vector here. The plural member name does not
    // clash with the type, so no Shared:: is needed.
    std::optional<std::vector<AcquiredItemWrapper>> AcquiredItemWrappers;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultDiceBoardGameData, AcquiredItemWrappers, UpdatedAchievements)
};

struct ClaimDiceBoardGameCompletionRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ClaimDiceBoardGameCompletionReward/";
    using Response = ClaimDiceBoardGameCompletionRewardResponse;

    std::string GameName;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GameName)
};

// NotEndedGame refuses a game still in progress, and NoRemainingDices one with nothing to convert.
VEXEL_ENUM(ConvertRemainingDiceResultCode, Success, InvalidSessionInfo, SystemError, NoTargetGame, NotEndedGame,
           NoRemainingDices);

struct ConvertRemainingDiceResponse {
    ConvertRemainingDiceResultCode ResultCode{};
    std::optional<std::int64_t> ConvertedGems;
    std::optional<std::int64_t> ConvertedGolds;
    std::optional<std::int64_t> ConvertedMoonCandies;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<std::int64_t> ResultGolds;
    std::optional<std::int64_t> ResultMoonCandies;
    // Several games can be converted in one call, so the new states come back as a map instead of
    // the single DiceBoardGameData that rolling and card selection return.
    std::optional<DiceBoardGameMap> ResultDiceBoardGameDatasByEventName;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ConvertedGems, ConvertedGolds, ConvertedMoonCandies, ResultPaidGems, ResultFreeGems,
                 ResultGolds, ResultMoonCandies, ResultDiceBoardGameDatasByEventName, UpdatedAchievements)
};

// Cashes in the dice of games that have ended.
struct ConvertRemainingDiceRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ConvertRemainingDice/";
    using Response = ConvertRemainingDiceResponse;

    // Starts empty, so the caller has to name the games to convert; nothing here stands for all of
    // them.
    std::vector<std::string> GameNames;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GameNames)
};

}  // namespace Shared
