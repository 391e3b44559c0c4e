// The constants of the rules that the client and the server share and that are not in the data files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Time.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/RewardItemType.h"
#include "shared/types/ShopTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared::GameConstants {

// Stage, combat and skills

inline constexpr float AI_TARGET_SEARCH_MAX_DISTANCE = 48.0f;
inline constexpr float PC_TARGET_SEARCH_MAX_DISTANCE = 20.0f;
inline constexpr float ZONE_WIDTH = 5.0f;
inline constexpr float ZONE_HEIGHT = 5.0f;
inline constexpr float SLOWEST_MOVE_SPEED = 0.01f;
inline constexpr int SKILL_MAX_LEVEL = 5;
// One above SKILL_MAX_LEVEL, so a check against that maximum alone turns this level away.
inline constexpr int SKILL_TRANSCENDENT_LEVEL = 6;
inline constexpr int SKILLSLOT_NUMBER_OF_PASSIVE_SLOTS = 5;
inline constexpr int SKILLSLOT_NUMBER_OF_ACTIVE_SLOTS = 5;
// Equals the number of entries in SKILLDECK_DEFAULT_SEASON_SKILLDECK, whose size the compiler
// takes from its list. Nothing ties the two, so change them together.
inline constexpr int SKILLDECK_NUMBER_OF_SEASON_SLOTS = 30;
inline constexpr int SKILLDECK_NUMBER_OF_HEROBASIC_SLOTS = 1;
// The 30 season slots plus the 1 hero basic slot, written out as a number: a change to either has
// to be carried over here by hand.
inline constexpr int SKILLDECK_NUMBER_OF_SKILL_SLOTS = 31;
inline constexpr std::array SKILLDECK_DEFAULT_SEASON_SKILLDECK{
    SkillId::SpinBlade,
    SkillId::Glutton,
    SkillId::PlasmaDrill,
    SkillId::AmbushMonster,
    SkillId::DeathTouch,
    SkillId::RuneTrap,
    SkillId::DefensiveField,
    SkillId::RangeUp,
    SkillId::DurationUp,
    SkillId::AcquisitionDistanceUp,
    SkillId::ProjectileSpeedUp,
    SkillId::AttackSpeedUp,
    SkillId::GoldAmountUp,
    SkillId::HealOverTime,
    SkillId::ExpUp,
    SkillId::IncommingDamageDown,
    SkillId::ShockBomb,
    SkillId::BouncingClaw,
    SkillId::ShootingStar,
    SkillId::MoveSpeedUp,
    SkillId::MaxHPUp,
    SkillId::DamageUp,
    SkillId::Tornado,
    SkillId::DodgeRateUp,
    SkillId::ChargeHPBufferOverTime,
    SkillId::Meteor,
    SkillId::SpaceShip,
    SkillId::LandWhale,
    SkillId::BossDamageUp,
    SkillId::EnergyOrb,
};

// Grades, equipment, disguise kits, affinity and alchemy

inline constexpr std::array VALID_EQUIPMENT_SLOTS{
    EquipmentSlot::Armor,    EquipmentSlot::Gloves, EquipmentSlot::Shoes,
    EquipmentSlot::Necklace, EquipmentSlot::Ring,   EquipmentSlot::Watch,
};
// Whole letters only: steps such as A1 or S3 have a maximum level in HeroMaxLevel but no entry
// here.
inline constexpr std::array GRADES_WITH_EFFECT{
    Grade::D, Grade::C, Grade::B, Grade::A, Grade::S, Grade::SS,
};
// The last entry of GRADES_WITH_EFFECT and the top row of the table in HeroMaxLevel, with level
// 150. A higher grade needs a row there, or the lookup throws.
inline constexpr Grade IMPLEMENTED_MAX_GRADE = Grade::SS;
inline constexpr std::array DISGUISE_GRADES_WITH_EFFECT{DisguiseGrade::C, DisguiseGrade::B, DisguiseGrade::A};
inline constexpr DisguiseGrade IMPLEMENTED_MAX_DISGUISE_GRADE = DisguiseGrade::A;
inline constexpr std::int64_t MAX_DISGUISE_KIT_AFFINITY_LEVEL = 5;
inline constexpr int MAX_CONVERSATION_COUNT_PER_ACCOUNT = 5;
inline constexpr int MAX_DAILY_COMPANION_COUNT = 2;
inline constexpr int MAX_DAILY_CONVERSATION_COUNT = 2;
// Times MAX_DAILY_COMPANION_COUNT this makes 2 x 5 = 10 points; the conversations make 2 x 2 = 4.
inline constexpr std::int64_t AFFINITY_POINTS_ON_DAILY_COMPANION = 5;
inline constexpr std::int64_t AFFINITY_POINTS_ON_DAILY_CONVERSATION = 2;
inline constexpr std::array ALCHEMY_GRADES_WITH_EFFECT{AlchemyGrade::C, AlchemyGrade::B, AlchemyGrade::A};
// Moves with ALCHEMY_GRADES_WITH_EFFECT, whose last entry it repeats.
inline constexpr AlchemyGrade IMPLEMENTED_MAX_ALCHEMY_GRADE = AlchemyGrade::A;
// Runs from Tier4 down to Tier1, while the grade list above runs from C to A, so a loop that stops
// at its first match meets Tier4 first.
inline constexpr std::array ALCHEMY_ADDITIONAL_EFFECT_TIERS{
    AlchemyAdditionalEffectTier::Tier4, AlchemyAdditionalEffectTier::Tier3, AlchemyAdditionalEffectTier::Tier2,
    AlchemyAdditionalEffectTier::Tier1};
inline constexpr int ALCHEMY_MAX_MATERIALS_FOR_EQUIPMENT_ALCHEMY = 3;
inline constexpr int ALCHEMY_MAX_MATERIALS_FOR_PARAMETER_CHANGE = 4;

// Shops, costs and chances

inline constexpr TimeSpan AD_REWARD_NORMAL_SUPPLYBOX_PERIOD = TimeSpan::FromHours(4);
// Two hours short of a day: a period begun at 20:00 is over at 18:00 the next day, so the same
// hour works day after day.
inline constexpr TimeSpan AD_REWARD_RARE_SUPPLYBOX_PERIOD = TimeSpan::FromHours(22);
inline constexpr std::int64_t RESURRECTION_GEM_COST = 75;
// Given to the 64-bit ToShortNumericText as its threshold, it leaves 100000 written out, since
// only larger amounts are shortened; 100001 becomes 100.0K.
inline constexpr std::int64_t GEM_THRESHOLD_TO_SHORTEN = 100000;
inline constexpr int MAX_CHANCES_FOR_STAMINA_BY_WATCHING_AD = 3;
inline constexpr int MAX_CHANCES_FOR_STAMINA_BY_GEMS = 4;
inline constexpr std::int64_t WATCH_CREATOR_ENERGYCORE_COST = 2;
inline constexpr int DAILY_SHOP_MAX_SLOTS = 6;
inline constexpr int DAILY_SHOP_MAX_WATCH_SLOTS = 7;
inline constexpr DayOfWeek WEEKLY_CONTENTS_UPDATE_DAY = DayOfWeek::Sunday;
inline constexpr TimeSpan SPECIAL_ROULETTE_SALE_PERIOD = TimeSpan::FromHours(24);
// Laid end to end with the 24 hours of SPECIAL_ROULETTE_SALE_PERIOD, this makes a cycle of eight
// days, which moves on by one weekday each time.
inline constexpr TimeSpan SPECIAL_ROULETTE_WAITING_TIME = TimeSpan::FromDays(7);
inline constexpr std::int64_t SPECIAL_DEFENCE_ASSIGNMENT_CANDIDATES_REROLL_GEM_COST = 50;
inline constexpr std::int64_t MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT = 10;
// MoonCandyShoopGetRequiredGemsForCatalogReroll asks 300 gems at count 0 and 500 at count 1, so
// two rerolls come to 800.
inline constexpr int MOON_CANDY_SHOP_MAX_DAILY_GEM_REROLL_COUNT = 2;

// Modes, harvest, stadium, holograms, guilds and heroes

inline constexpr int RAID_MAX_STANDARD_CHANCES = 2;
inline constexpr int RAID_MAX_GEM_CHANCES = 2;
inline constexpr std::int64_t RAID_GEM_ENTER_COST = 60;
inline constexpr int QUEST_COUNT_IN_CHAPTER_CHALLENGE = 2;
inline constexpr int QUICK_HARVEST_REQUIRED_STAMINA = 15;
// 144 steps of ten minutes are 1440 minutes, a full day. MAX_HARVEST_TIME is computed from this
// count, so the limit is changed here and the two cannot drift apart.
inline constexpr int COUNT_OF_10_MINUTES_OF_MAX_HARVEST_TIME = 144;
inline constexpr TimeSpan MAX_HARVEST_TIME = TimeSpan::FromMinutes(COUNT_OF_10_MINUTES_OF_MAX_HARVEST_TIME * 10);
inline constexpr int QUICK_HARVEST_CHANCES_PER_DAY = 3;
inline constexpr int MAX_SUB_HEROES = 3;
inline constexpr int STADIUM_MAX_TURNS = 12;
inline constexpr int STADIUM_START_TIER = 0;
// Eight tiers, 0 to 7, when both ends count; a loop written with < would leave out the last.
inline constexpr int STADIUM_END_TIER = 7;
inline constexpr int HOLOGRAM_DISC_REFILL_AMOUNT = 2;
inline constexpr int HOLOGRAM_DISC_GEM_PURCHASE_REFILL_AMOUNT = 3;
inline constexpr std::int64_t HOLOGRAM_DISC_GEM_COST = 60;
inline constexpr int DUNGEON_ACTIVE_SKILL_COUNT = 4;
inline constexpr int DUNGEON_PASSIVE_SKILL_COUNT = 4;
inline constexpr int DUNGEON_FREE_SKILL_SELECT_COUNT = 4;
inline constexpr int DUNGEON_PAIED_SKILL_SELECT_COUNT = 3;
// Times DUNGEON_PAIED_SKILL_SELECT_COUNT this is 3 x 45 = 135 gems.
inline constexpr std::int64_t DUNGEON_SKILL_SELECT_GEM_COST = 45;
inline constexpr int LABORATORY_MAX_ENTER_CHANCES = 2;
inline constexpr std::int64_t GUILD_CREATION_REQUIRED_GEMS = 1200;
inline constexpr int GUILD_DEFAULT_MAX_MEMBERS_COUNT = 10;
inline constexpr int GUILD_DEFAULT_MAX_DEPUTIES_COUNT = 3;
// A span of 24 hours, not a change of date: counted from 15:00 it ends at 15:00 the next day.
inline constexpr TimeSpan GUILD_REJOIN_BLOCK_TIME = TimeSpan::FromDays(1);
// The same 19 characters that TryParseDateTimeCell demands of an absolute date, without fraction
// or zone, so a date written this way has the shape it reads.
inline constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss";

// Collaboration and anniversary events

inline constexpr std::string_view FIRSTYEAR_EVENT_A_NAME = "FirstYearA";
// The event names are keys: GetBoardGameDiceRewardItemType compares them letter by letter, and a
// name that matches none yields the standard dice without an error, so a different spelling goes
// unnoticed there.
inline constexpr std::string_view FIRSTYEAR_EVENT_B_NAME = "FirstYearB";
inline constexpr std::array FIRSTYEAR_SCULPTURE_IDS{SculptureId::FirstYearA, SculptureId::FirstYearB};
// Free, then Level1 to Level11: twelve ids in ascending level, so the index equals the level, with
// Free at 0.
inline constexpr std::array FIRSTYEAR_EVENT_PACKAGE_IDS{
    PeriodicProductId::FirstYear_Package_Free,    PeriodicProductId::FirstYear_Package_Level1,
    PeriodicProductId::FirstYear_Package_Level2,  PeriodicProductId::FirstYear_Package_Level3,
    PeriodicProductId::FirstYear_Package_Level4,  PeriodicProductId::FirstYear_Package_Level5,
    PeriodicProductId::FirstYear_Package_Level6,  PeriodicProductId::FirstYear_Package_Level7,
    PeriodicProductId::FirstYear_Package_Level8,  PeriodicProductId::FirstYear_Package_Level9,
    PeriodicProductId::FirstYear_Package_Level10, PeriodicProductId::FirstYear_Package_Level11,
};
inline constexpr std::string_view OSTREL2_EVENT_A_NAME = "Ostrel2A";
inline constexpr std::string_view OSTREL2_EVENT_B_NAME = "Ostrel2B";
inline constexpr std::int64_t OSTREL2A_REMAINING_SCULPTURE_RANDOM_BOX_PRICE = 1;
inline constexpr std::int64_t OSTREL2B_REMAINING_SCULPTURE_RANDOM_BOX_PRICE = 1;
inline constexpr std::string_view OSTREL2_REMINING_SCULPTURE_EXCHANGE_ITEM_WRAPPER_ID = "LimitedDisguiseKitRandomBox";
inline constexpr std::array OSTREL2_SCULPTURE_IDS{SculptureId::Ostrel2A, SculptureId::Ostrel2B};
inline constexpr std::array OSTREL2_EVENT_PACKAGE_IDS{
    PeriodicProductId::Ostrel2_Package_Free,   PeriodicProductId::Ostrel2_Package_Level1,
    PeriodicProductId::Ostrel2_Package_Level2, PeriodicProductId::Ostrel2_Package_Level3,
    PeriodicProductId::Ostrel2_Package_Level4, PeriodicProductId::Ostrel2_Package_Level5,
    PeriodicProductId::Ostrel2_Package_Level6,
};
inline constexpr std::array OSTREL2B_EVENT_PACKAGE_IDS{
    PeriodicProductId::Ostrel2B_Package_Free,   PeriodicProductId::Ostrel2B_Package_Level1,
    PeriodicProductId::Ostrel2B_Package_Level2, PeriodicProductId::Ostrel2B_Package_Level3,
    PeriodicProductId::Ostrel2B_Package_Level4, PeriodicProductId::Ostrel2B_Package_Level5,
    PeriodicProductId::Ostrel2B_Package_Level6,
};
// Holds 12 of the 14 ids of the two lists above: Free and Level1 in their Ostrel2 form only, then
// Level2 to Level6 twice each, Ostrel2 before Ostrel2B. Index and level therefore part ways from
// the fourth entry on.
inline constexpr std::array OSTREL2SHARED_EVENT_PACKAGE_IDS{
    PeriodicProductId::Ostrel2_Package_Free,   PeriodicProductId::Ostrel2_Package_Level1,
    PeriodicProductId::Ostrel2_Package_Level2, PeriodicProductId::Ostrel2B_Package_Level2,
    PeriodicProductId::Ostrel2_Package_Level3, PeriodicProductId::Ostrel2B_Package_Level3,
    PeriodicProductId::Ostrel2_Package_Level4, PeriodicProductId::Ostrel2B_Package_Level4,
    PeriodicProductId::Ostrel2_Package_Level5, PeriodicProductId::Ostrel2B_Package_Level5,
    PeriodicProductId::Ostrel2_Package_Level6, PeriodicProductId::Ostrel2B_Package_Level6,
};
inline constexpr std::string_view CINDERGRAVE_EVENT_A_NAME = "CindergraveA";
inline constexpr std::string_view CINDERGRAVE_EVENT_B_NAME = "CindergraveB";
inline constexpr std::array CINDERGRAVE_SCULPTURE_IDS{SculptureId::CindergraveA, SculptureId::CindergraveB};
inline constexpr std::array CINDERGRAVE_EVENT_PACKAGE_IDS{
    PeriodicProductId::Cindergrave_Package_Free,    PeriodicProductId::Cindergrave_Package_Level1,
    PeriodicProductId::Cindergrave_Package_Level2,  PeriodicProductId::Cindergrave_Package_Level3,
    PeriodicProductId::Cindergrave_Package_Level4,  PeriodicProductId::Cindergrave_Package_Level5,
    PeriodicProductId::Cindergrave_Package_Level6,  PeriodicProductId::Cindergrave_Package_Level7,
    PeriodicProductId::Cindergrave_Package_Level8,  PeriodicProductId::Cindergrave_Package_Level9,
    PeriodicProductId::Cindergrave_Package_Level10, PeriodicProductId::Cindergrave_Package_Level11,
};

// The highest level of a hero of that grade; grades above SS have none.
int HeroMaxLevel(Grade grade);
// Reads the hero table, so it throws for the same grades, and a change to a hero's limit moves
// equipment too.
int EquipmentMaxLevel(Grade grade);
// The grade at which a hero or a piece of equipment of that rarity is acquired.
Grade InitialGrade(Rarity rarity);
// The dice or cards of a board-game event; the standard dice for a name that is none of the events above.
RewardItemType GetBoardGameDiceRewardItemType(std::string_view eventName);
// Takes the number of gem rerolls made so far, not the number of the one about to be paid: the
// first is asked for with 0.
std::int64_t MoonCandyShoopGetRequiredGemsForCatalogReroll(int currentRerollCountByGem);

}  // namespace Shared::GameConstants
