// Wearing equipment: a piece goes into the slot of its kind on the main hero or a follower, one hero at a time. Its
// level costs gold and the elements of its slot and can be paid back, and a high grade comes apart into materials.
#include "shared/protocols/EquipmentOperations.h"
#include "server/game/Grants.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Server {
namespace {

// The slots of the main hero or of a follower; null for a hero outside the team.
EquipmentSlotMap* SlotsOf(UserGameData& data, HeroInstanceId hero) {
    // The result points into the player's own data, so setting or removing through it changes what
    // the hero wears at once.
    if (hero == data.SelectedHero)
        return &data.EquipmentSlots;
    for (HeroTemplate& follower : data.SubHeroTemplates)
        if (follower.SelectedHero == hero)
            return &follower.EquipmentSlots;
    return nullptr;
}

// Looks through the main hero and all followers, because a piece may be worn by one hero only and
// EquipEquipment relies on this to keep it so.
bool IsWorn(const UserGameData& data, EquipmentInstanceId equipment) {
    const auto wears = [&](const EquipmentSlotMap& slots) {
        return std::ranges::any_of(slots, [&](const auto& entry) { return entry.second == equipment; });
    };
    return wears(data.EquipmentSlots) || std::ranges::any_of(data.SubHeroTemplates, [&](const HeroTemplate& follower) {
               return wears(follower.EquipmentSlots);
           });
}

EquipEquipmentResponse EquipEquipment(OperationContext& context, const EquipEquipmentRequest& request) {
    using Code = EquipEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentSlotMap* slots = SlotsOf(data, request.TargetHero);
    if (!slots)
        return {.ResultCode = Code::InvalidTargetHero};
    const EquipmentData* equipment = data.Equipments.Find(request.EquipmentToEquip);
    // Stays null both when the player does not own the piece and when the static data does not
    // know its kind, so the one check below covers both.
    const EquipmentStaticData* kind =
        equipment ? StaticDataRepository::Instance().Equipments().Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentToEquip};
    // This also refuses a piece already in this very slot of the target hero. To move a piece
    // between heroes it must first be unequipped.
    if (IsWorn(data, request.EquipmentToEquip))
        return {.ResultCode = Code::AlreadyEquipped};
    // A request to carry the level over is turned down here, before the slot is touched.
    if (request.InheritLevel)
        return {.ResultCode = Code::CanNotInheritLevel};
    // Read before Set overwrites the slot; an empty slot gives Invalid.
    const EquipmentInstanceId previous = slots->GetOr(kind->Slot, EquipmentInstanceId::Invalid);
    slots->Set(kind->Slot, request.EquipmentToEquip);
    // The replaced piece leaves the slot but stays in Equipments, which is why it can still be
    // looked up for the answer.
    const EquipmentData* unequipped = data.Equipments.Find(previous);
    // Pairs a slot with the achievement for filling it. A slot without a row here is equipped in
    // the same way but counts towards no achievement.
    const std::pair<EquipmentSlot, AchievementId> wearing[] = {{EquipmentSlot::Armor, AchievementId::EquipArmor},
                                                               {EquipmentSlot::Gloves, AchievementId::EquipGloves},
                                                               {EquipmentSlot::Shoes, AchievementId::EquipShoes},
                                                               {EquipmentSlot::Necklace, AchievementId::EquipNecklace},
                                                               {EquipmentSlot::Ring, AchievementId::EquipRing}};
    for (const auto& [slot, achievement] : wearing)
        if (slot == kind->Slot)
            context.Achieve(achievement, 1);
    // The whole team is answered, not just the changed hero, and the achievements are taken after
    // the one counted above.
    return {.ResultCode = Code::Success,
            .MainHeroTemplate = HeroTemplate{data.SelectedHero, data.EquipmentSlots},
            .SubHeroTemplates = data.SubHeroTemplates,
            .EquippedEquipment = *equipment,
            .UnequippedEquipment = unequipped ? std::optional(*unequipped) : std::nullopt,
            .ResultGolds = data.Gold,
            .EquipmentSlot = kind->Slot,
            .ResultEquipmentElements = data.GetEquipmentElementAmount(kind->Slot),
            .UpdatedAchievements = context.TakeAchievements()};
}

UnequipEquipmentResponse UnequipEquipment(OperationContext& context, const UnequipEquipmentRequest& request) {
    using Code = UnequipEquipmentResultCode;
    UserGameData& data = context.Player();
    // Asked first to tell two refusals apart: a hero the player does not have is invalid, while
    // one who is owned but outside the team is not selected.
    if (!data.Heroes.Contains(request.TargetHero))
        return {.ResultCode = Code::InvalidTargetHero};
    EquipmentSlotMap* slots = SlotsOf(data, request.TargetHero);
    if (!slots)
        return {.ResultCode = Code::NotSelectedHero};
    // An empty slot is refused, so success means that a piece was really taken off.
    if (!slots->Contains(request.EquipmentSlot))
        return {.ResultCode = Code::InvalidEquipmentSlot};
    // Only the slot's entry goes. The piece stays in Equipments with its level and grade.
    slots->Remove(request.EquipmentSlot);
    return {.ResultCode = Code::Success,
            .MainHeroTemplate = HeroTemplate{data.SelectedHero, data.EquipmentSlots},
            .SubHeroTemplates = data.SubHeroTemplates};
}

// The highest level reached in a slot counts up to the new level, never down.
void CountHighestLevel(OperationContext& context, EquipmentSlot slot, int level) {
    // As in EquipEquipment, a slot needs a row here to be counted.
    const std::pair<EquipmentSlot, AchievementId> highest[] = {
        {EquipmentSlot::Armor, AchievementId::ReinforcedHighestArmorLevel},
        {EquipmentSlot::Gloves, AchievementId::ReinforcedHighestGlovesLevel},
        {EquipmentSlot::Shoes, AchievementId::ReinforcedHighestShoesLevel},
        {EquipmentSlot::Necklace, AchievementId::ReinforcedHighestNecklaceLevel},
        {EquipmentSlot::Ring, AchievementId::ReinforcedHighestRingLevel}};
    // Achieve takes an amount to add, not a new total, so the gap to the lifetime record is
    // passed: a record of 12 and a new level of 13 pass 1.
    for (const auto& [candidate, achievement] : highest)
        if (candidate == slot)
            context.Achieve(achievement, level - AchievementExtension::GetAchievedAmountOrDefaultValue(
                                                     context.Player().Achievement.LifetimeAchievements, achievement));
}

// Builds the answer that reinforcing and resetting have in common. It takes the achievements out
// of the context, so every Achieve call has to come before it.
template <class Response>
Response LevelAnswer(OperationContext& context, const EquipmentData& equipment, EquipmentSlot slot) {
    const UserGameData& data = context.Player();
    // The result code is left at its default because each response has its own code type; the
    // caller sets it afterwards.
    return {.ResultCode = {},
            .ResultEquipment = equipment,
            .ResultGold = data.Gold,
            .EquipmentSlot = slot,
            .ResultEquipmentElements = data.GetEquipmentElementAmount(slot),
            .UpdatedAchievements = context.TakeAchievements()};
}

// Pays back every level above the given one.
void RefundLevelsAbove(UserGameData& data, EquipmentData& equipment, EquipmentSlot slot, int level) {
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    std::int64_t elements = data.GetEquipmentElementAmount(slot);
    // Costs are kept by the level they lead to, so the walk starts one above the level that stays.
    // Going from 5 back to 1 pays back the costs of levels 2, 3, 4 and 5. A piece already at or
    // below the given level gets nothing.
    for (int paid = level + 1; paid <= equipment.Level; ++paid) {
        const EquipmentReinforcementCostStaticData& cost = kinds.GetReinforcementCostForTargetLevel(paid);
        data.Gold += cost.RequiredGoldsForReinforcement;
        elements += cost.RequiredElementsForReinforcement;
    }
    // The elements are summed in a local and written once, while the gold goes straight to the
    // player.
    data.SetEquipmentElementAmount(slot, elements);
    // The minimum keeps a piece that is already lower from being raised: level 3 with a limit of
    // 10 stays at 3.
    equipment.Level = std::min(equipment.Level, level);
}

ReinforceEquipmentResponse ReinforceEquipment(OperationContext& context, const ReinforceEquipmentRequest& request) {
    using Code = ReinforceEquipmentResultCode;
    UserGameData& data = context.Player();
    // Points at the stored piece, so raising the level below changes the player's data directly.
    EquipmentData* equipment = data.Equipments.Find(request.TargetEquipment);
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentStaticData* kind = equipment ? kinds.Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    // The lower of the two limits counts: if all equipment ended at 30 and this grade at 20, a
    // piece of level 20 would be refused.
    if (equipment->Level >= std::min(kinds.MAX_EQUIPMENT_LEVEL, GameConstants::EquipmentMaxLevel(equipment->Grade)))
        return {.ResultCode = Code::MaxLevel};
    // The cost is looked up by the level to reach, so going from 4 to 5 reads the row for 5. The
    // limit check above has to come first, so that no level past the maximum is asked for.
    const EquipmentReinforcementCostStaticData& cost = kinds.GetReinforcementCostForTargetLevel(equipment->Level + 1);
    const std::int64_t elements = data.GetEquipmentElementAmount(kind->Slot);
    // Both costs are checked before either is taken, so a refusal costs nothing. A player short of
    // both is told about the gold.
    if (data.Gold < cost.RequiredGoldsForReinforcement)
        return {.ResultCode = Code::InsufficientGold};
    if (elements < cost.RequiredElementsForReinforcement)
        return {.ResultCode = Code::InsufficientElement};
    data.Gold -= cost.RequiredGoldsForReinforcement;
    data.SetEquipmentElementAmount(kind->Slot, elements - cost.RequiredElementsForReinforcement);
    ++equipment->Level;
    context.Achieve(AchievementId::ReinforceEquipment, 1);
    context.Achieve(AchievementId::ConsumeGold, cost.RequiredGoldsForReinforcement);
    // Comes after the level was raised, since the new level is the one to compare with the record.
    CountHighestLevel(context, kind->Slot, equipment->Level);
    auto response = LevelAnswer<ReinforceEquipmentResponse>(context, *equipment, kind->Slot);
    response.ResultCode = Code::Success;
    return response;
}

ResetEquipmentLevelResponse ResetEquipmentLevel(OperationContext& context, const ResetEquipmentLevelRequest& request) {
    using Code = ResetEquipmentLevelResultCode;
    UserGameData& data = context.Player();
    EquipmentData* equipment = data.Equipments.Find(request.TargetEquipment);
    const EquipmentStaticData* kind =
        equipment ? StaticDataRepository::Instance().Equipments().Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    // Nothing was paid for level 1, the level a reset returns to, so there is nothing to give
    // back.
    if (equipment->Level <= 1)
        return {.ResultCode = Code::EquipmentLevelOne};
    // Gives back the full gold and elements of every level above 1. The record of the highest
    // level is not touched.
    RefundLevelsAbove(data, *equipment, kind->Slot, 1);
    auto response = LevelAnswer<ResetEquipmentLevelResponse>(context, *equipment, kind->Slot);
    response.ResultCode = Code::Success;
    return response;
}

// The piece falls back to the disassembled grade and stays owned; levels above that grade's maximum are paid back.
DisassembleEquipmentResponse DisassembleEquipment(OperationContext& context,
                                                  const DisassembleEquipmentRequest& request) {
    using Code = DisassembleEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentData* equipment = data.Equipments.Find(request.TargetEquipment);
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentStaticData* kind = equipment ? kinds.Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    // The static data decides which grades can be taken apart; a grade without an entry is
    // refused. Whether the piece is worn is not asked, and a worn one stays in its slot.
    const EquipmentDisassemblyStaticData* disassembly = kinds.FindEquipmentDisassemblyData(equipment->Grade);
    if (!disassembly)
        return {.ResultCode = Code::InvalidTargetGrade};
    // Checked before SpendGems, so that gems are taken only when the whole price can be met.
    if (data.GetTotalGemAmount() < disassembly->RequiredGems)
        return {.ResultCode = Code::NotEnoughGems};
    SpendGems(data, disassembly->RequiredGems);
    context.Achieve(AchievementId::ConsumeGem, disassembly->RequiredGems);
    // The grade has to change before the refund, which reads the level limit from the new grade.
    // With a new limit of 20, a piece of level 25 gets levels 21 to 25 paid back and ends at 20.
    equipment->Grade = disassembly->DisassembledGrade;
    RefundLevelsAbove(data, *equipment, kind->Slot, GameConstants::EquipmentMaxLevel(equipment->Grade));
    EquipmentMaterialsData& materials = data.EquipmentMaterialsData;
    // Materials are kept by slot and grade, and the gain is booked under the grade the piece falls
    // to, not the one it had. Holding 5 and gaining 10 stores 15.
    materials.SetAmount(
        kind->Slot, disassembly->DisassembledGrade,
        materials.GetAmount(kind->Slot, disassembly->DisassembledGrade) + disassembly->EquipmentMaterialsAmount);
    // Everything is read after the changes: gold and elements already include the refund, and both
    // gem balances are given.
    return {.ResultCode = Code::Success,
            .ResultEquipment = *equipment,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .ResultGolds = data.Gold,
            .EquipmentSlot = kind->Slot,
            .ResultEquipmentElements = data.GetEquipmentElementAmount(kind->Slot),
            .EquipmentMaterialsGrade = disassembly->DisassembledGrade,
            .ResultEquipmentMaterials = materials.GetAmount(kind->Slot, disassembly->DisassembledGrade),
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

// Registers a handler for each equipment request; the handlers cannot be reached from outside this
// file in any other way.
void ServeEquipmentOperations(GameServer& server) {
    server.Serve<EquipEquipmentRequest>(&EquipEquipment);
    server.Serve<UnequipEquipmentRequest>(&UnequipEquipment);
    server.Serve<ReinforceEquipmentRequest>(&ReinforceEquipment);
    server.Serve<ResetEquipmentLevelRequest>(&ResetEquipmentLevel);
    server.Serve<DisassembleEquipmentRequest>(&DisassembleEquipment);
}

}  // namespace Server
