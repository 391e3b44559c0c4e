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

// The kit may be null. A worn piece that is not owned is logged and skipped.
std::int64_t CalculateHeroBattlePower(const HeroData& hero, const DisguiseKitData* kit,
                                      const EquipmentSlotMap& equippedEquipments, const EquipmentMap& ownedEquipments);
// The whole account's: research, every owned hero and kit, and the team with what it wears.
std::int64_t CalculateRankingBattlePower(const UserGameData& data);

}  // namespace AvatarLogic
}  // namespace Shared
