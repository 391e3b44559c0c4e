/*
 * Computes a hero's attack power and hit points, and from them the battle power. Base values come
 * from static tables by rarity and grade and grow linearly with level; equipment and research then
 * add flat amounts. Battle power weighs these stats, and the ranking figure sums it over the team,
 * the owned heroes and the disguise kits. Nothing here changes the user's data, and lookups go
 * through the shared static data repository.
 */
#include "shared/game_logic/AvatarLogic.h"

#include "shared/game_logic/ElementLogic.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace AvatarLogic {
namespace {

const StaticDataRepository& Data() {
    return StaticDataRepository::Instance();
}

// Research adds flat amounts: each strength step to attack power, each stamina step to hit points.
float SumBasicEvolutions(EvolutionType type, int highestBasicEvolutionID) {
    float sum = 0;
    // Goes through the whole table and compares ids, so the result does not depend on the table's
    // order. With a highest id of 5, steps 1 to 5 count if they have the wanted type.
    for (const auto& [id, evolution] : Data().BasicEvolutions().BasicEvolutionStaticDatas())
        if (id <= highestBasicEvolutionID && evolution.basicEvolutionType == type)
            sum += evolution.param1;
    return sum;
}

float TotalOf(StatType type, std::span<const EquipmentData> equippedEquipments) {
    float total = 0;
    // A piece carries a single stat, so it adds to either the attack total or the hit point total,
    // never to both.
    for (const EquipmentData& piece : equippedEquipments)
        if (const EquipmentStat stat = CalculateEquipmentStat(piece); stat.Type == type)
            total += stat.Value;
    return total;
}

std::int64_t KitBattlePower(DisguiseGrade grade) {
    switch (grade) {
        case DisguiseGrade::C: return BattlePower::KIT_GRADE_C;
        case DisguiseGrade::B: return BattlePower::KIT_GRADE_B;
        case DisguiseGrade::A: return BattlePower::KIT_GRADE_A;
        // Other grades add nothing to battle power.
        default: return 0;
    }
}

}  // namespace

float CalculateElementBonusRate(ElementType heroElement, ElementType stageElement) {
    // Same and Equal are distinct results of the comparison but share one rate.
    switch (ElementLogic::Compare(heroElement, stageElement)) {
        case ElementComparisonResult::Same:
        case ElementComparisonResult::Equal: return EQUAL_BONUS_RATE;
        case ElementComparisonResult::Recessive: return RECESSIVE_BONUS_RATE;
        case ElementComparisonResult::Dominant: return DOMINANT_BONUS_RATE;
    }
    // Reached only when the comparison yields a value outside the cases above.
    throw Unhandled(ElementLogic::Compare(heroElement, stageElement));
}

float CalculateHeroBasicAttackPower(Rarity rarity, Grade grade, int level) {
    const HeroStatStaticData& stat = Data().Heroes().GetHeroStat(rarity, grade);
    // The level is multiplied as it is, so level 1 already includes one increment: a default of
    // 100 with an increment of 10 gives 110 at level 1 and 130 at level 3.
    return stat.AttackPowerDefaultValue + stat.AttackPowerIncrementalValue * static_cast<float>(level);
}

float CalculateHeroBasicAttackPower(const HeroData& hero) {
    // Rarity belongs to the hero type and is read from the static data, while grade and level
    // belong to this particular hero.
    return CalculateHeroBasicAttackPower(Data().Heroes().Get(hero.HeroType).Rarity, hero.Grade, hero.Level);
}

float CalculateHeroBasicMaxHp(Rarity rarity, Grade grade, int level) {
    const HeroStatStaticData& stat = Data().Heroes().GetHeroStat(rarity, grade);
    return stat.MaxHpDefaultValue + stat.MaxHpIncrementalValue * static_cast<float>(level);
}

float CalculateHeroBasicMaxHp(const HeroData& hero) {
    return CalculateHeroBasicMaxHp(Data().Heroes().Get(hero.HeroType).Rarity, hero.Grade, hero.Level);
}

EquipmentStat CalculateEquipmentStat(EquipmentSlot slot, Rarity rarity, Grade grade, int level) {
    // Slot, rarity and grade select the row, which decides both the kind of stat and its growth;
    // the level only scales the value.
    const EquipmentStatStaticData& stat = Data().Equipments().GetEquipmentStat(slot, rarity, grade);
    return {stat.StatType, stat.DefaultValue + stat.IncrementalValue * static_cast<float>(level)};
}

EquipmentStat CalculateEquipmentStat(const EquipmentData& equipment) {
    const EquipmentStaticData& piece = Data().Equipments().Get(equipment.EquipmentId);
    return CalculateEquipmentStat(piece.Slot, piece.Rarity, equipment.Grade, equipment.Level);
}

float CalculateEvolutionAttackPowerIncrements(EvolutionData evolution) {
    return SumBasicEvolutions(EvolutionType::Strength, evolution.HighestBasicEvolutionID);
}

float CalculateEvolutionMaxHpIncrements(EvolutionData evolution) {
    return SumBasicEvolutions(EvolutionType::Stamina, evolution.HighestBasicEvolutionID);
}

float CalculateAttackPower(const HeroData& selectedHero, std::span<const EquipmentData> equippedEquipments,
                           EvolutionData evolution) {
    // The caller passes only the pieces being worn: whatever is in the span counts, and a piece
    // listed twice counts twice.
    return CalculateHeroBasicAttackPower(selectedHero) + TotalOf(StatType::AttackPower, equippedEquipments) +
           CalculateEvolutionAttackPowerIncrements(evolution);
}

float CalculateMaxHp(const HeroData& selectedHero, std::span<const EquipmentData> equippedEquipments,
                     EvolutionData evolution) {
    return CalculateHeroBasicMaxHp(selectedHero) + TotalOf(StatType::MaxHP, equippedEquipments) +
           CalculateEvolutionMaxHpIncrements(evolution);
}

std::int64_t CalculateHeroBasicBattlePower(const HeroData& hero) {
    // The weighted stats are added as floats and converted once, so their fractions are combined
    // before the conversion.
    return ToLong(CalculateHeroBasicAttackPower(hero) * BattlePower::PER_ATTACK_POWER +
                  CalculateHeroBasicMaxHp(hero) * BattlePower::PER_MAX_HP);
}

std::int64_t CalculateEquipmentBattlePower(const EquipmentData& equipment) {
    const EquipmentStat stat = CalculateEquipmentStat(equipment);
    // A stat that is not attack power is weighted as hit points, so a new StatType would need its
    // own case here.
    return ToLong(stat.Value *
                  (stat.Type == StatType::AttackPower ? BattlePower::PER_ATTACK_POWER : BattlePower::PER_MAX_HP));
}

std::int64_t CalculateHeroBattlePower(const HeroData& hero, const DisguiseKitData* kit,
                                      const EquipmentSlotMap& equippedEquipments, const EquipmentMap& ownedEquipments) {
    std::int64_t power = CalculateHeroBasicBattlePower(hero);
    // A null kit means that none is worn, and it adds nothing.
    if (kit)
        power += KitBattlePower(kit->Grade);
    for (const auto& [slot, id] : equippedEquipments) {
        // Invalid marks an empty slot and is passed over silently. An id that is set but not among
        // the owned pieces is logged and adds nothing, and the remaining slots are still counted.
        if (id == EquipmentInstanceId::Invalid)
            continue;
        if (const EquipmentData* piece = ownedEquipments.Find(id))
            power += CalculateEquipmentBattlePower(*piece);
        else
            SharedLogger::I().Error(
                Format("EquipmentInstanceId[{0}] does not exist in OwnedEquipments. HeroInstanceId[{1}]", id.ToString(),
                       hero.InstanceId.ToString()));
    }
    return power;
}

// Adds up overlapping parts on purpose of the formula: a team hero counts once at level 1 among
// the owned heroes and again at its real level with equipment and kit. A worn kit likewise counts
// with its hero and again among the owned kits.
std::int64_t CalculateRankingBattlePower(int highestBasicEvolutionID, int highestSpecialEvolutionID,
                                         HeroInstanceId mainHero, const EquipmentSlotMap& mainEquipments,
                                         std::span<const HeroTemplate> subHeroTemplates, const HeroMap& heroes,
                                         const EquipmentMap& equipments, const DisguiseKitMap& disguiseKits,
                                         const SelectedDisguiseKitMap& selectedDisguiseKits) {
    // The ids themselves serve as the amount of progress: a highest id of 30 adds 30 times the
    // weight. They are widened first so that the product is not computed in int.
    std::int64_t power = std::int64_t{highestSpecialEvolutionID} * BattlePower::PER_SPECIAL_EVOLUTION +
                         std::int64_t{highestBasicEvolutionID} * BattlePower::PER_BASIC_EVOLUTION;
    for (const auto& [id, hero] : heroes) {
        // Works on a copy, so the user's hero keeps its level. Levelling a hero outside the team
        // therefore leaves the ranking unchanged, while its grade still matters through the stat
        // row.
        HeroData atLevelOne = hero;
        atLevelOne.Level = 1;
        power += CalculateHeroBasicBattlePower(atLevelOne);
    }
    const auto addTeamMember = [&](HeroInstanceId id, const EquipmentSlotMap& slots) {
        const HeroData* hero = heroes.Find(id);
        // A hero that is not owned, such as an unfilled team place, adds nothing, and its
        // equipment slots are not looked at either.
        if (!hero)
            return;
        // The kit is selected per hero type, not per hero, so two team members of the same type
        // both count the same kit.
        const DisguiseKitId kitId = selectedDisguiseKits.GetOr(hero->HeroType, DisguiseKitId::Invalid);
        power += CalculateHeroBattlePower(*hero, disguiseKits.Find(kitId), slots, equipments);
    };
    addTeamMember(mainHero, mainEquipments);
    for (const HeroTemplate& subHero : subHeroTemplates)
        addTeamMember(subHero.SelectedHero, subHero.EquipmentSlots);
    // Covers the owned kits whether or not a hero wears them.
    for (const auto& [id, kit] : disguiseKits)
        power += KitBattlePower(kit.Grade);
    return power;
}

std::int64_t CalculateRankingBattlePower(const UserGameData& data) {
    return CalculateRankingBattlePower(data.HighestBasicEvolutionID, data.HighestSpecialEvolutionID, data.SelectedHero,
                                       data.EquipmentSlots, data.SubHeroTemplates, data.Heroes, data.Equipments,
                                       data.DisguiseKits, data.SelectedDisguiseKits);
}

}  // namespace AvatarLogic
}  // namespace Shared
