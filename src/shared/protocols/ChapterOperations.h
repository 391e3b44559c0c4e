// A run of a main chapter or of its challenges, from entering to finishing or giving up.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/ConquestTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EventStatusData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/LocalizedLogicTime.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {

// The only result codes in this file without a SystemError, and the only ones with
// InsufficientStamina: entering a challenge has no such code, and its answer carries no stamina.
VEXEL_ENUM(EnterChapterResultCode, Success, InvalidSession, InsufficientStamina, NotClearedPreviousChapter,
           InvalidChapter, AlreadyChapterPlaying, RequestedChapterLocked);

struct EnterChapterResponse {
    EnterChapterResultCode ResultCode{};
    std::optional<int> ResultStamina;
    // Goes with ResultStamina, because recovery is counted from this time. With an interval of 5
    // minutes, 20 points at 12:00 read as 22 at 12:11 if the maximum allows. Taking over one
    // without the other shifts that count.
    std::optional<DateTime> StaminaLastUsedAt;
    // Qualified because the member bears the name of its type; the bare name would change its
    // meaning inside the class, which C++ does not allow.
    std::optional<Shared::StagePlayStatus> StagePlayStatus;
    std::optional<int> CurrentStageNumber;
    // The request has a member of the same name, but as a plain int. Here it may be missing, so
    // test it before reading it.
    std::optional<int> MainChapterRewardMultiplier;
    std::optional<AchievementUpdates> UpdatedAchievements;
    std::optional<std::int64_t> DailyEnterMainChapterCount;

    VEXEL_FIELDS(ResultCode, ResultStamina, StaminaLastUsedAt, StagePlayStatus, CurrentStageNumber,
                 MainChapterRewardMultiplier, UpdatedAchievements, DailyEnterMainChapterCount)
};

struct EnterChapterRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/EnterChapter/";
    using Response = EnterChapterResponse;

    int ChapterNumber = 0;
    // Starts at 0, not 1, and goes out that way unless the caller sets it.
    int MainChapterRewardMultiplier = 0;
    Shared::EnterChapterOption EnterChapterOption{};

    // Names the base first and then this struct's own members, in the order they are declared.
    VEXEL_FIELDS_AFTER(SessionRequestBase, ChapterNumber, MainChapterRewardMultiplier, EnterChapterOption)
};

// Finishing needs a run that was entered before, and NotInStage is the code for having none. Its
// counterpart is AlreadyChapterPlaying, which EnterChapter has for a run that is still open.
VEXEL_ENUM(FinishChapterResultCode, Success, InvalidSession, SystemError, NotInStage, NotClearedPreviousChapter,
           InvalidChapter);

// By their names the Result members are totals after the run, and the Reward, Increment and Gained
// members parts of the change. A client that sets its balance from ResultGold must not add
// IncrementGold as well: with a total of 530 and an increment of 30 it would show 560.
struct FinishChapterResponse {
    FinishChapterResultCode ResultCode{};
    std::optional<int> ClearedHighestChapter;
    std::optional<int> ResultAccountLevel;
    std::optional<std::int64_t> ResultAccountExp;
    std::optional<std::int64_t> IncrementAccountExp;
    std::optional<std::int64_t> ResultGold;
    std::optional<std::int64_t> RewardGold;
    std::optional<std::int64_t> IncrementGold;
    std::optional<std::int64_t> GainedGem;
    // Whole seconds, while the request reports PlayedStageTime as a float: a run of 61.7 cannot
    // come back exactly as it was sent.
    std::optional<std::int64_t> HighestStageTimeInSeconds;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultResurrectionCoin;
    std::optional<int> ResultStamina;
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<std::int64_t> ResultNormalSupplyBoxes;
    std::optional<std::int64_t> ResultRareSupplyBoxes;
    // Not an optional, unlike the members around it, so it cannot say by itself whether it was
    // filled in. Go by ResultCode.
    SlotAmounts ResultEquipmentTickets;
    std::optional<std::int64_t> ResultCharacterTickets;
    SlotAmounts RandomEquipmentTicketResults;
    std::optional<std::int64_t> RandomCharacterTicketResults;
    std::optional<std::int64_t> GainedEventRouletteTickets;
    std::optional<std::int64_t> ResultEventRouletteTickets;
    std::optional<std::int64_t> ResultDailyAcquiredTickets;
    std::optional<Shared::FirstClearRewardData> FirstClearRewardData;
    // Needs no Shared:: because the member is named differently from its type.
    std::optional<AccountLevelUpRewardData> LevelUpRewardData;
    // An optional around a list: unset and empty are two different states, and both have to be
    // ruled out before a hero is taken from it.
    std::optional<std::vector<HeroData>> AcquiredHeroesByLevelUp;
    std::optional<AchievementUpdates> UpdatedAchievements;
    std::optional<DisguiseKitMap> ResultDisguiseKits;
    std::optional<std::int64_t> DailyCompanionRewardPoint;
    // One count here, whereas FinishDefenceResponse has a map of counts by DisguiseKitId.
    std::optional<int> DailyCompanionCount;

    VEXEL_FIELDS(ResultCode, ClearedHighestChapter, ResultAccountLevel, ResultAccountExp, IncrementAccountExp,
                 ResultGold, RewardGold, IncrementGold, GainedGem, HighestStageTimeInSeconds, ResultPaidGem,
                 ResultFreeGem, ResultResurrectionCoin, ResultStamina, StaminaLastUsedAt, ResultNormalSupplyBoxes,
                 ResultRareSupplyBoxes, ResultEquipmentTickets, ResultCharacterTickets, RandomEquipmentTicketResults,
                 RandomCharacterTicketResults, GainedEventRouletteTickets, ResultEventRouletteTickets,
                 ResultDailyAcquiredTickets, FirstClearRewardData, LevelUpRewardData, AcquiredHeroesByLevelUp,
                 UpdatedAchievements, ResultDisguiseKits, DailyCompanionRewardPoint, DailyCompanionCount)
};

// The client's own account of the run: how it ended, how long it took, what was picked up and what
// was beaten. The numbers default to 0, so one that the caller forgets is reported as none.
struct FinishChapterRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/FinishChapter/";
    using Response = FinishChapterResponse;

    int ChapterNumber = 0;
    // Has to be set by the caller. The braces only keep it from being indeterminate and say
    // nothing about how the run went.
    StagePlayResult PlayResult{};
    float PlayedStageTime = 0;
    std::int64_t GainedGolds = 0;
    std::int64_t GainedGems = 0;
    std::int64_t GainedRandomEquipmentElement = 0;
    std::int64_t GainedEventRouletteTickets = 0;
    std::int64_t EliminatedBosses = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedMonsters = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ChapterNumber, PlayResult, PlayedStageTime, GainedGolds, GainedGems,
                       GainedRandomEquipmentElement, GainedEventRouletteTickets, EliminatedBosses, EliminatedElites,
                       EliminatedMonsters)
};

VEXEL_ENUM(GiveUpChapterResultCode, Success, InvalidSession, SystemError, NotInStage, InvalidChapter);

struct GiveUpChapterResponse {
    GiveUpChapterResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

// Names no chapter, so which run is given up has to follow from the session. FinishChapterRequest,
// by contrast, sends its ChapterNumber.
struct GiveUpChapterRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GiveUpChapter/";
    using Response = GiveUpChapterResponse;
};

// InsufficientGemOrCoin is one code for both currencies, so which of them ran short has to be seen
// from the balances. InsufficientWatchingAdChance belongs to the other way of paying.
VEXEL_ENUM(ResurrectResultCode, Success, InvalidSession, SystemError, NotInStage, InvalidChapter,
           InsufficientResurrectCount, InsufficientGemOrCoin, InsufficientWatchingAdChance);

struct ResurrectResponse {
    ResurrectResultCode ResultCode{};
    // The one value besides the code that is not optional, so it reads 0 when it was not filled
    // in.
    int StageNumber = 0;
    std::optional<int> StageResurrectCount;
    // This total and the two after it are separate because gems and coins can both pay for a
    // resurrection; take over each one that is set.
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<std::int64_t> ResultResurrectionCoins;
    std::optional<DateTime> ResurrectedByWatchingAdAt;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, StageNumber, StageResurrectCount, ResultPaidGems, ResultFreeGems, ResultResurrectionCoins,
                 ResurrectedByWatchingAdAt, UpdatedAchievements)
};

struct ResurrectRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/Resurrect/";
    using Response = ResurrectResponse;

    int StageNumber = 0;
    // Chooses between the two ways to pay. By default no ad is used, so a caller that wants to pay
    // with one has to ask for it.
    bool PayByWatchingAd = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, StageNumber, PayByWatchingAd)
};

// A code added here also needs a look at ToFinishChapterChallengeResultCode below, which otherwise
// turns it into a SystemError.
VEXEL_ENUM(EnterChapterChallengeResultCode, Success, InvalidSession, SystemError, NotEligibleToChallenge,
           InvalidChapterChallenge, AlreadyChapterPlaying, AlreadyChapterCleared, RequestedChapterLocked);

struct EnterChapterChallengeResponse {
    EnterChapterChallengeResultCode ResultCode{};
    // Not an optional: a refused entry and an entry without quests can both show an empty list, so
    // test ResultCode first.
    std::vector<QuestId> QuestIdsToProgress;
    std::optional<Shared::StagePlayStatus> StagePlayStatus;
    std::optional<int> CurrentStageNumber;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, QuestIdsToProgress, StagePlayStatus, CurrentStageNumber, UpdatedAchievements)
};

// Chapter and challenge type name the challenge together. Unlike EnterChapterRequest it has no
// reward multiplier.
struct EnterChapterChallengeRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/EnterChapterChallenge/";
    using Response = EnterChapterChallengeResponse;

    int ChapterNumber = 0;
    ChapterChallengeType ChallengeType{};
    Shared::EnterChapterOption EnterChapterOption{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, ChapterNumber, ChallengeType, EnterChapterOption)
};

// The missing run is called NotInChapterChallenge here, but NotInStage when a challenge is given
// up.
VEXEL_ENUM(FinishChapterChallengeResultCode, Success, InvalidSession, SystemError, NotInChapterChallenge,
           NotEligibleToChallenge, InvalidChapterChallenge);

// Names the challenge again by chapter and type, so the answer can be read without its request.
// Neither is optional, so unfilled they hold their defaults and not a challenge.
struct FinishChapterChallengeResponse {
    FinishChapterChallengeResultCode ResultCode{};
    int ChapterNumber = 0;
    ChapterChallengeType ChallengeType{};
    std::optional<std::int64_t> ResultGold;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultResurrectionCoin;
    std::optional<std::int64_t> ResultSpecialDNA;
    std::optional<int> ResultStamina;
    std::optional<DateTime> StaminaLastUsedAt;
    // The first clear's own share, beside the totals in ResultPaidGem and ResultFreeGem. Use it
    // for display and do not add it to them.
    std::optional<std::int64_t> FirstClearRewardGem;
    std::optional<std::int64_t> FirstClearRewardSpecialDNA;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ChapterNumber, ChallengeType, ResultGold, ResultPaidGem, ResultFreeGem,
                 ResultResurrectionCoin, ResultSpecialDNA, ResultStamina, StaminaLastUsedAt, FirstClearRewardGem,
                 FirstClearRewardSpecialDNA, UpdatedAchievements)
};

struct FinishChapterChallengeRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/FinishChapterChallenge/";
    using Response = FinishChapterChallengeResponse;

    int ChapterNumber = 0;
    ChapterChallengeType ChallengeType{};
    StagePlayResult PlayResult{};
    // A number, not the ids that EnterChapterChallengeResponse gave in QuestIdsToProgress.
    int CompletedQuests = 0;
    float PlayedStageTime = 0;
    std::int64_t EliminatedBosses = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedMonsters = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ChapterNumber, ChallengeType, PlayResult, CompletedQuests, PlayedStageTime,
                       EliminatedBosses, EliminatedElites, EliminatedMonsters)
};

namespace EnterChapterChallengeResultCodeExtension {

// The finishing code of the same meaning; codes that finishing has not are a SystemError.
constexpr FinishChapterChallengeResultCode ToFinishChapterChallengeResultCode(EnterChapterChallengeResultCode code) {
    // Four of the eight entering codes are mapped and the other four fall to the default. No case
    // gives NotInChapterChallenge, so a caller will not get it from here.
    switch (code) {
        case EnterChapterChallengeResultCode::Success: return FinishChapterChallengeResultCode::Success;
        case EnterChapterChallengeResultCode::InvalidSession: return FinishChapterChallengeResultCode::InvalidSession;
        // The names match but the places do not: counted from 0, this is 3 in the entering list
        // and 4 in the finishing one, where 3 is NotInChapterChallenge. A cast by position would
        // report the wrong failure, so the cases go by name.
        case EnterChapterChallengeResultCode::NotEligibleToChallenge:
            return FinishChapterChallengeResultCode::NotEligibleToChallenge;
        case EnterChapterChallengeResultCode::InvalidChapterChallenge:
            return FinishChapterChallengeResultCode::InvalidChapterChallenge;
        // Takes SystemError itself, AlreadyChapterPlaying, AlreadyChapterCleared and
        // RequestedChapterLocked. Because of the default, an entering code added later lands here
        // without the usual warning about an unhandled case.
        default: return FinishChapterChallengeResultCode::SystemError;
    }
}

}  // namespace EnterChapterChallengeResultCodeExtension

// NotInStage comes second here but fourth in GiveUpChapterResultCode, so carry codes over by name
// and not by number.
VEXEL_ENUM(GiveUpChapterChallengeResultCode, Success, NotInStage, InvalidSession, SystemError);

struct GiveUpChapterChallengeResponse {
    GiveUpChapterChallengeResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

// Sends neither chapter nor challenge type; the run it ends has to be the one the session has
// open.
struct GiveUpChapterChallengeRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GiveUpChapterChallenge/";
    using Response = GiveUpChapterChallengeResponse;
};

// Comparing with Success alone would throw away the answers that carry an adjustment. The Adjust
// codes say whether the health rate, the attack rate or both are meant.
VEXEL_ENUM(GetDynamicMonsterBaseStatsResultCode, Success, InvalidSessionInfo, SystemError, AdjustMonsterBaseMaxHpRate,
           AdjustMonsterBaseAttackPowerRate, AdjustBothRates);

struct GetDynamicMonsterBaseStatsResponse {
    GetDynamicMonsterBaseStatsResultCode ResultCode{};
    // Unset means that no rate was sent. Do not read it as 0, which as a factor would leave
    // nothing of the base value.
    std::optional<float> MonsterBaseMaxHpRate;
    std::optional<float> MonsterBaseAttackPowerRate;

    VEXEL_FIELDS(ResultCode, MonsterBaseMaxHpRate, MonsterBaseAttackPowerRate)
};

// Lets the server tune a running stage's monsters to the hero. The three Adjust codes are successes too.
struct GetDynamicMonsterBaseStatsRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetDynamicMonsterBaseStats/";
    using Response = GetDynamicMonsterBaseStatsResponse;

    // The chapter and stage numbers are the only integers; the measurements after them are floats,
    // even MaxResurrectCount, which is a count by its name.
    int ChapterNumber = 0;
    int StageNumber = 0;
    float StageRunningTime = 0;
    float InvincibleTime = 0;
    float AttackPower = 0;
    float AttackPowerMin = 0;
    float AttackPowerMax = 0;
    float CharacterAttackSpeed = 0;
    float SkillAttackSpeed = 0;
    float CriticalChance = 0;
    float CriticalCoefficient = 0;
    float MaxHP = 0;
    float MaxHpMin = 0;
    float MaxHpMax = 0;
    float HpMin = 0;
    float HpMax = 0;
    float DamageReduction = 0;
    float ReceivedDamageIncrease = 0;
    float DodgeRate = 0;
    float ExpIncreaseRate = 0;
    float AdditionalExpRate = 0;
    float MaxResurrectCount = 0;
    float ResurrectHpRate = 0;
    // Zero is also the starting value, so this group cannot tell a stage without a hit from hits
    // of 0. The same holds for the two groups of damage taken.
    float AverageDamageDealt = 0;
    float FirstDamageDealt = 0;
    float LastDamageDealt = 0;
    float MinDamageDealt = 0;
    float MaxDamageDealt = 0;
    float MaxAverageOfFrameMaxDamagesDealt = 0;
    float AverageDamageTaken = 0;
    float FirstDamageTaken = 0;
    float LastDamageTaken = 0;
    float MinDamageTaken = 0;
    float MaxDamageTaken = 0;
    // Repeats the five values above for raw damage, so a value added to one group probably wants a
    // partner in the other.
    float AverageRawDamageTaken = 0;
    float FirstRawDamageTaken = 0;
    float LastRawDamageTaken = 0;
    float MinRawDamageTaken = 0;
    float MaxRawDamageTaken = 0;

    // So many neighbours are floats that the types will not show a name left out or put in
    // another's place. Compare the list with the members whenever either changes.
    VEXEL_FIELDS_AFTER(SessionRequestBase, ChapterNumber, StageNumber, StageRunningTime, InvincibleTime, AttackPower,
                       AttackPowerMin, AttackPowerMax, CharacterAttackSpeed, SkillAttackSpeed, CriticalChance,
                       CriticalCoefficient, MaxHP, MaxHpMin, MaxHpMax, HpMin, HpMax, DamageReduction,
                       ReceivedDamageIncrease, DodgeRate, ExpIncreaseRate, AdditionalExpRate, MaxResurrectCount,
                       ResurrectHpRate, AverageDamageDealt, FirstDamageDealt, LastDamageDealt, MinDamageDealt,
                       MaxDamageDealt, MaxAverageOfFrameMaxDamagesDealt, AverageDamageTaken, FirstDamageTaken,
                       LastDamageTaken, MinDamageTaken, MaxDamageTaken, AverageRawDamageTaken, FirstRawDamageTaken,
                       LastRawDamageTaken, MinRawDamageTaken, MaxRawDamageTaken)
};

// The client sends its own time in ClientNow, and InvalidClientTimeOffset is the refusal of that
// time. NoEventInProgress and CanNotStart keep a missing event apart from one that cannot be
// started.
VEXEL_ENUM(StartUnlimitedStaminaEventResultCode, Success, InvalidSession, SystemError, InvalidClientTimeOffset,
           NoEventInProgress, CanNotStart);

struct StartUnlimitedStaminaEventResponse {
    StartUnlimitedStaminaEventResultCode ResultCode{};
    std::optional<Shared::UnlimitedStaminaEventStatusData> UnlimitedStaminaEventStatusData;

    VEXEL_FIELDS(ResultCode, UnlimitedStaminaEventStatusData)
};

struct StartUnlimitedStaminaEventRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/StartUnlimitedStaminaEvent/";
    using Response = StartUnlimitedStaminaEventResponse;

    LocalizedLogicTime ClientNow;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ClientNow)
};

// Inherits Response and ClientNow. It has to declare a Path again, since the inherited one would
// send the test call to the normal endpoint.
struct TEST_StartUnlimitedStaminaEventRequest : StartUnlimitedStaminaEventRequest {
    static constexpr std::string_view Path = "api/Game/TEST_StartUnlimitedStaminaEvent/";

    DateTime TestTime;

    // Names the direct parent, whose own list already covers ClientNow, so only TestTime is added.
    VEXEL_FIELDS_AFTER(StartUnlimitedStaminaEventRequest, TestTime)
};

// A missing reward and a missing reward item have separate codes.
VEXEL_ENUM(AcquireConquestRewardResultCode, Success, InvalidSessionInfo, SystemError, AlreadyAcquired, ConditionsFail,
           NotFoundConquestReward, NotFoundConquestRewardItem);

struct AcquireConquestRewardResponse {
    AcquireConquestRewardResultCode ResultCode{};
    Shared::ConquestRewardId ConquestRewardId{};
    std::optional<std::vector<Shared::ConquestRewardId>> AcquiredConquestRewardIds;
    // A plain string beside an optional item: when it was not filled in it is merely empty.
    std::string ConquestRewardItemWrapperId;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ConquestRewardId, AcquiredConquestRewardIds, ConquestRewardItemWrapperId,
                 AcquiredItemWrapper, UpdatedAchievements)
};

struct AcquireConquestRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireConquestReward/";
    using Response = AcquireConquestRewardResponse;

    // Spelled with a capital D, so it does not clash with its type and needs no Shared::. The
    // response spells its member ConquestRewardId, and code that handles both has to keep the two
    // names apart.
    ConquestRewardId ConquestRewardID{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, ConquestRewardID)
};

}  // namespace Shared
