// A hero's attack power, hit points and battle power, from the hero, its equipment and the player's research.
#pragma once

#include <cstdint>
#include <span>

#include "shared/types/ElementType.h"
#include "shared/types/StatType.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/EvolutionData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {

struct UserGameData;

struct EquipmentStat {
    StatType Type;
    float Value;
};

namespace AvatarLogic {

inline constexpr float DOMINANT_BONUS_RATE = 0.15f;
inline constexpr float RECESSIVE_BONUS_RATE = 0;
inline constexpr float EQUAL_BONUS_RATE = 0.05f;

// What each part of a hero adds to its battle power: the figures that lists and rankings compare.
namespace BattlePower {
inline constexpr float PER_ATTACK_POWER = 1;
inline constexpr float PER_MAX_HP = 0.2f;
inline constexpr std::int64_t KIT_GRADE_C = 500;
inline constexpr std::int64_t KIT_GRADE_B = 1000;
inline constexpr std::int64_t KIT_GRADE_A = 1500;
inline constexpr std::int64_t PER_BASIC_EVOLUTION = 10;
inline constexpr std::int64_t PER_SPECIAL_EVOLUTION = 200;
}  // namespace BattlePower

float CalculateElementBonusRate(ElementType heroElement, ElementType stageElement);

float CalculateHeroBasicAttackPower(Rarity rarity, Grade grade, int level);
float CalculateHeroBasicAttackPower(const HeroData& hero);
float CalculateHeroBasicMaxHp(Rarity rarity, Grade grade, int level);
float CalculateHeroBasicMaxHp(const HeroData& hero);

EquipmentStat CalculateEquipmentStat(EquipmentSlot slot, Rarity rarity, Grade grade, int level);
EquipmentStat CalculateEquipmentStat(const EquipmentData& equipment);

float CalculateEvolutionAttackPowerIncrements(EvolutionData evolution);
float CalculateEvolutionMaxHpIncrements(EvolutionData evolution);

// The figures that the lobby shows: hero, equipment and evolution, before any in-stage effect.
float CalculateAttackPower(const HeroData& selectedHero, std::span<const EquipmentData> equippedEquipments,
                           EvolutionData evolution);
float CalculateMaxHp(const HeroData& selectedHero, std::span<const EquipmentData> equippedEquipments,
                     EvolutionData evolution);

// The hero's own share: its attack power and hit points at its level and grade.
std::int64_t CalculateHeroBasicBattlePower(const HeroData& hero);
std::int64_t CalculateEquipmentBattlePower(const EquipmentData& equipment);
// The kit may be null. A worn piece that is not owned is logged and skipped.
std::int64_t CalculateHeroBattlePower(const HeroData& hero, const DisguiseKitData* kit,
                                      const EquipmentSlotMap& equippedEquipments, const EquipmentMap& ownedEquipments);
// The whole account's: research, every owned hero at level 1, the team with what it wears and its kits, and every kit.
std::int64_t CalculateRankingBattlePower(int highestBasicEvolutionID, int highestSpecialEvolutionID,
                                         HeroInstanceId mainHero, const EquipmentSlotMap& mainEquipments,
                                         std::span<const HeroTemplate> subHeroTemplates, const HeroMap& heroes,
                                         const EquipmentMap& equipments, const DisguiseKitMap& disguiseKits,
                                         const SelectedDisguiseKitMap& selectedDisguiseKits);
std::int64_t CalculateRankingBattlePower(const UserGameData& data);

}  // namespace AvatarLogic
}  // namespace Shared
