// Records that the protocol declares for other programs. The game has no path for them.
#pragma once

#include "base/Json.h"
#include "shared/protocols/Protocol.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared {

// The three Adjust codes are answers rather than refusals: they tell which of the two rates in the
// response to apply. Code that treats whatever is not Success as a failure would drop them.
VEXEL_ENUM(GetDungeonDynamicMonsterBaseStatsResultCode, Success, InvalidSessionInfo, SystemError,
           AdjustMonsterBaseMaxHpRate, AdjustMonsterBaseAttackPowerRate, AdjustBothRates);

struct GetDungeonDynamicMonsterBaseStatsResponse {
    GetDungeonDynamicMonsterBaseStatsResultCode ResultCode{};
    std::optional<float> MonsterBaseMaxHpRate;
    std::optional<float> MonsterBaseAttackPowerRate;

    VEXEL_FIELDS(ResultCode, MonsterBaseMaxHpRate, MonsterBaseAttackPowerRate)
};

// Has neither a Path nor a Response alias, so a template that asks a request for these does not
// compile with it.
struct GetDungeonDynamicMonsterBaseStatsRequest : SessionRequestBase {
    int DungeonNumber = 0;
    int StageNumber = 0;
    float StageRunningTime = 0;
    std::vector<SkillKey> ActiveSkills;
    std::vector<SkillKey> PassiveSkills;
    float AttackPower = 0;
    float AttackPowerMin = 0;
    float AttackPowerMax = 0;
    float CharacterAttackSpeed = 0;
    float SkillAttackSpeed = 0;
    float CriticalChance = 0;
    float CriticalCoefficient = 0;
    // Spelled with HP here but Hp in the members around it. The field list uses the same
    // spellings, so a renamed member has to change in both places.
    float MaxHP = 0;
    float MaxHpMin = 0;
    float MaxHpMax = 0;
    float HpMin = 0;
    float HpMax = 0;
    // Damage dealt, damage taken and raw damage taken each come as average, first, last, minimum
    // and maximum; only damage dealt has a further figure based on frames. All start at 0, so no
    // hit recorded looks the same as a hit of 0.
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
    float AverageRawDamageTaken = 0;
    float FirstRawDamageTaken = 0;
    float LastRawDamageTaken = 0;
    float MinRawDamageTaken = 0;
    float MaxRawDamageTaken = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, DungeonNumber, StageNumber, StageRunningTime, ActiveSkills, PassiveSkills,
                       AttackPower, AttackPowerMin, AttackPowerMax, CharacterAttackSpeed, SkillAttackSpeed,
                       CriticalChance, CriticalCoefficient, MaxHP, MaxHpMin, MaxHpMax, HpMin, HpMax, AverageDamageDealt,
                       FirstDamageDealt, LastDamageDealt, MinDamageDealt, MaxDamageDealt,
                       MaxAverageOfFrameMaxDamagesDealt, AverageDamageTaken, FirstDamageTaken, LastDamageTaken,
                       MinDamageTaken, MaxDamageTaken, AverageRawDamageTaken, FirstRawDamageTaken, LastRawDamageTaken,
                       MinRawDamageTaken, MaxRawDamageTaken)
};

// Has no SystemError, so the codes after InvalidSessionInfo do not line up with those of the enums
// that do.
VEXEL_ENUM(UpdateCustomSkillDeckResultCode, Success, InvalidSessionInfo, InvalidHero, DontHaveSkillBook,
           InvalidCustomSkillDeckInfo, DuplicatedSkillBook, SeasonSkill);

struct UpdateCustomSkillDeckResponse {
    UpdateCustomSkillDeckResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

struct UpdateCustomSkillDeckRequest : SessionRequestBase {
    HeroType Hero{};
    // The same skill must not appear twice, as DuplicatedSkillBook refuses it.
    std::vector<SkillId> CustomSkillDeck;

    VEXEL_FIELDS_AFTER(SessionRequestBase, Hero, CustomSkillDeck)
};

VEXEL_ENUM(SubmitCouponResultCode, Success, SystemError, InvalidCoupon, InvalidAccountInformation);

struct SubmitCouponResponse {
    SubmitCouponResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

// Does not derive from SessionRequestBase, so it fails the SessionRequest concept and has no
// SetSessionInfo. The player is identified by account name and service name instead of by id and
// token.
struct SubmitCouponRequest {
    std::string CouponId;
    std::string AccountName;
    std::string ServiceName;

    VEXEL_FIELDS(CouponId, AccountName, ServiceName)
};

// A fighter of a stadium team, kept whole as the server sent it: the game reads none of its fields.
struct FighterData {
    // Starts as an empty object, so a fighter that was never filled in is still written as a JSON
    // object.
    JsonValue Fields = JsonValue::Object();

    // These two functions take the place of a field list: the JSON is stored whole and handed back
    // unchanged, so members unknown to this program survive a round trip.
    JsonValue ToJson() const { return Fields; }
    static FighterData FromJson(const JsonValue& json) { return {json}; }
};

// A position in a stadium team, by the name the server gives it.
using FighterPosition = std::string;

struct StadiumTeamData {
    std::int64_t AccountId = 0;
    std::string Nickname;
    OrderedMap<FighterPosition, FighterData> Fighters;

    VEXEL_FIELDS(AccountId, Nickname, Fighters)
};

VEXEL_ENUM(ReadMyStadiumStatusResultCode, Success, InvalidSessionInfo, SystemError);

// A status without candidates can come as an absent list or as an empty one, so check
// CandidateTeams for a value before reading its size.
struct ReadMyStadiumStatusResponse {
    ReadMyStadiumStatusResultCode ResultCode{};
    std::optional<std::int64_t> LeagueId;
    std::optional<std::int64_t> StadiumScore;
    std::optional<std::int64_t> Rank;
    std::optional<std::vector<StadiumTeamData>> CandidateTeams;
    std::optional<DateTime> TeamMatchedAt;
    std::optional<int> RenewCount;
    std::optional<int> FightCountOnToday;

    VEXEL_FIELDS(ResultCode, LeagueId, StadiumScore, Rank, CandidateTeams, TeamMatchedAt, RenewCount, FightCountOnToday)
};

struct ReadMyStadiumStatusRequest : SessionRequestBase {
    // False unless set, so merely reading the status does not ask for a new list of defenders.
    bool RenewDefenderList = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, RenewDefenderList)
};

}  // namespace Shared
