/*
 * Prices equipment levels from the static cost table, and decides which pieces can be combined. A
 * combination raises one target and uses up source pieces, under a rule looked up by the target's
 * grade. One path answers whether a given target has enough sources, counting materials as well as
 * spare pieces; the other walks the grouped equipment and proposes whole sets for automatic
 * combination. Nothing here changes the equipment: the sets only name instance ids for the caller
 * to act on.
 */
#include "shared/game_logic/EquipmentCardLogic.h"

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Shared {
namespace EquipmentCardLogic {
namespace {

const EquipmentStaticDataRepository& Equipments() {
    return StaticDataRepository::Instance().Equipments();
}

constexpr int PiecesPerCombination = 3;

void Pair(std::vector<CombinableSet>& sets, const EquipmentData& target, const EquipmentData& first,
          const EquipmentData& second) {
    sets.push_back({target.InstanceId, {first.InstanceId, second.InstanceId}});
}

// Worn pieces are raised first, each with the next two spare ones; then spare pieces in threes.
void CombineCommon(std::vector<CombinableSet>& sets, const EquipmentsGroup::Pieces& pieces, int count) {
    const auto& spare = pieces.Unequipped;
    std::size_t next = 0;
    for (const EquipmentData& worn : pieces.Equipped) {
        // The index moves only after two spare pieces are known to remain, so the unsigned
        // subtraction can't wrap. Leaving with fewer than two also skips the loop below, which
        // needs three.
        if (std::ssize(sets) >= count || spare.size() - next < 2)
            return;
        Pair(sets, worn, spare[next], spare[next + 1]);
        next += 2;
    }
    // With two worn pieces, seven spare ones and room for five sets, the worn take four and the
    // last three make a third set.
    while (std::ssize(sets) < count && spare.size() - next >= PiecesPerCombination) {
        Pair(sets, spare[next], spare[next + 1], spare[next + 2]);
        next += PiecesPerCombination;
    }
}

}  // namespace

bool IsEquipmentAbleToLevelUp(std::int64_t golds, std::int64_t elements, const EquipmentData& piece) {
    // The level cap is checked before the cost, so no cost is looked up beyond the highest level.
    if (piece.InstanceId == EquipmentInstanceId::Invalid ||
        piece.Level >= GameConstants::EquipmentMaxLevel(piece.Grade))
        return false;
    const EquipmentReinforcementCostStaticData& cost = Equipments().GetReinforcementCostForTargetLevel(piece.Level + 1);
    return golds >= cost.RequiredGoldsForReinforcement && elements >= cost.RequiredElementsForReinforcement;
}

GoldsAndElements GetConsumedGoldsAndElements(int level) {
    GoldsAndElements consumed;
    // Level 1 is a paid step as well: a piece at level 3 has used the costs of targets 1, 2 and 3,
    // and level 0 gives zero.
    for (int target = 1; target <= level; ++target) {
        const EquipmentReinforcementCostStaticData& cost = Equipments().GetReinforcementCostForTargetLevel(target);
        consumed.Golds += cost.RequiredGoldsForReinforcement;
        consumed.Elements += cost.RequiredElementsForReinforcement;
    }
    return consumed;
}

bool CanBeCombineSourceOf(const EquipmentData& sourceEquipment, const EquipmentData& targetEquipment) {
    const EquipmentCombinationStaticData* combination =
        Equipments().FindEquipmentCombinationData(targetEquipment.Grade);
    if (!combination)
        return false;
    // Slot, grade and, where the rule asks for it, equipment id are compared, but not instance
    // ids; keeping the target out of its own sources is left to the caller.
    return Equipments().Get(sourceEquipment.EquipmentId).Slot == Equipments().Get(targetEquipment.EquipmentId).Slot &&
           sourceEquipment.Grade == combination->SourceEquipmentGrade &&
           (!combination->NeedsSameEquipments || sourceEquipment.EquipmentId == targetEquipment.EquipmentId);
}

bool HasCombineSourcesIn(const EquipmentData& targetEquipment, const EquipmentsGroup& equipmentsGroup) {
    const EquipmentCombinationStaticData* combination =
        Equipments().FindEquipmentCombinationData(targetEquipment.Grade);
    if (!combination)
        return false;
    const EquipmentStaticData& target = Equipments().Get(targetEquipment.EquipmentId);
    const int required = combination->RequiredSourceEquipmentsAmount;
    // Materials carry only a slot and a grade, so they can't meet a rule that asks for the same
    // equipment. Otherwise they count together with pieces: one material and one spare piece meet
    // a requirement of two.
    int count = combination->NeedsSameEquipments
                    ? 0
                    : equipmentsGroup.EquipmentMaterialsData.GetAmount(target.Slot, combination->SourceEquipmentGrade);
    if (count >= required)
        return true;
    const auto* bySlot = equipmentsGroup.GroupedEquipments.Find(target.Slot);
    const auto* byRarity = bySlot ? bySlot->Find(combination->SourceEquipmentGrade) : nullptr;
    if (!byRarity)
        return false;
    // Worn pieces are never offered as sources, and the target is left out because it may be among
    // the spare pieces itself.
    const auto countSpare = [&](const EquipmentsGroup::Pieces& pieces) {
        for (const EquipmentData& piece : pieces.Unequipped)
            if (piece.InstanceId != targetEquipment.InstanceId)
                ++count;
    };
    if (combination->NeedsSameEquipments) {
        const auto* byId = byRarity->Find(target.Rarity);
        const auto* pieces = byId ? byId->Find(targetEquipment.EquipmentId) : nullptr;
        if (!pieces)
            return false;
        countSpare(*pieces);
        return count >= required;
    }
    // Any rarity and id of the slot will do here, so counting stops as soon as the requirement is
    // met.
    for (const auto& [rarity, byId] : *byRarity)
        for (const auto& [id, pieces] : byId) {
            countSpare(pieces);
            if (count >= required)
                return true;
        }
    return count >= required;
}

std::vector<CombinableSet> FindMultipleCombinableSetsForAutoCombination(EquipmentSlot targetSlot,
                                                                        const EquipmentsGroup& equipmentsGroup,
                                                                        int count) {
    std::vector<CombinableSet> sets;
    for (const auto& [slot, byGrade] : equipmentsGroup.GroupedEquipments) {
        // Invalid stands for every slot.
        if (targetSlot != EquipmentSlot::Invalid && slot != targetSlot)
            continue;
        for (const auto& [grade, byRarity] : byGrade) {
            if (grade >= Grade::A)
                continue;
            for (const auto& [rarity, byId] : byRarity) {
                // The data rule is that Special equipment starts at grade A, so a lower one stops
                // the search instead of being consumed.
                if (rarity == Rarity::Special)
                    throw LogicErrorException(
                        Format("{0} 장비는 모두 A 등급 이상이어야 함에도 불구하고 {1} 등급인 장비가 존재합니다.",
                               rarity, grade));
                for (const auto& [id, pieces] : byId) {
                    // The same list is passed for each group, which makes the count a limit on the
                    // whole result; a set never mixes ids or grades.
                    CombineCommon(sets, pieces, count);
                    if (std::ssize(sets) >= count)
                        return sets;
                }
            }
        }
    }
    return sets;
}

}  // namespace EquipmentCardLogic
}  // namespace Shared
