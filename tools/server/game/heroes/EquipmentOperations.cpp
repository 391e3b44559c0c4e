// Wearing equipment: a piece goes into the slot of its kind on the main hero or a follower, one hero at a time. Its
// level costs gold and the elements of its slot and can be paid back, a high grade comes apart into materials, and
// pieces of the grade below, or materials standing in for them, combine a piece into the next grade. Pieces of the top
// grade are raised in alchemy, and their additional effects rolled again, by sacrificing others of their slot.
#include "shared/protocols/EquipmentOperations.h"
#include "server/game/Grants.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Server {
namespace {

// The slots of the main hero or of a follower; null for a hero outside the team.
EquipmentSlotMap* SlotsOf(UserGameData& data, HeroInstanceId hero) {
    // The main hero's slots live directly on the account and a follower's inside its template. The
    // pointer returned leads into the account's own data, so a Set or Remove through it changes
    // what the account stores.
    if (hero == data.SelectedHero)
        return &data.EquipmentSlots;
    for (HeroTemplate& follower : data.SubHeroTemplates)
        if (follower.SelectedHero == hero)
            return &follower.EquipmentSlots;
    return nullptr;
}

// Looks through the slots of the main hero and of every follower, so a piece worn by one hero
// counts as worn for all of them. Wearing is recorded only in the slot maps, which is why it is
// found by searching their values for the instance id.
bool IsWorn(const UserGameData& data, EquipmentInstanceId equipment) {
    const auto wears = [&](const EquipmentSlotMap& slots) {
        return std::ranges::any_of(slots, [&](const auto& entry) { return entry.second == equipment; });
    };
    return wears(data.EquipmentSlots) || std::ranges::any_of(data.SubHeroTemplates, [&](const HeroTemplate& follower) {
               return wears(follower.EquipmentSlots);
           });
}

// The highest level a piece of the grade reaches.
int MaxLevelOf(Grade grade) {
    // Two caps apply and the lower one wins: with a general cap of 100 and a grade cap of 60, the
    // piece stops at 60.
    return std::min(StaticDataRepository::Instance().Equipments().MAX_EQUIPMENT_LEVEL,
                    GameConstants::EquipmentMaxLevel(grade));
}

// Pays back every level above the given one.
void RefundLevelsAbove(UserGameData& data, EquipmentData& equipment, EquipmentSlot slot, int level) {
    // Expects the piece's real level and the slot whose elements paid for it. It works on the
    // reference given, which may be an owned piece or a copy of one already removed; gold and
    // elements go to the account either way.
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    std::int64_t elements = data.GetEquipmentElementAmount(slot);
    // The cost table is asked by target level, so the level kept is not refunded and the current
    // one is. A piece of level 5 going down to 1 pays back the costs of levels 2, 3, 4 and 5.
    for (int paid = level + 1; paid <= equipment.Level; ++paid) {
        const EquipmentReinforcementCostStaticData& cost = kinds.GetReinforcementCostForTargetLevel(paid);
        data.Gold += cost.RequiredGoldsForReinforcement;
        elements += cost.RequiredElementsForReinforcement;
    }
    // The element amount is gathered in a local and stored once after the loop, while gold is
    // added to the account directly.
    data.SetEquipmentElementAmount(slot, elements);
    // A piece already at or below the given level had no turn of the loop above, and the minimum
    // keeps it from being raised: level 1 with a limit of 3 stays 1 and pays nothing.
    equipment.Level = std::min(equipment.Level, level);
}

// The piece put on takes over the replaced piece's level, as far as its own grade allows, and the replaced piece
// takes the level the new one had: the two swap levels of one slot, whose costs do not depend on the piece. What the
// new piece's grade cannot hold is paid back as if reset, so no level is lost and none is made. A piece already at
// or above what it could take over keeps its level and so does the replaced one.
void InheritLevel(UserGameData& data, EquipmentData& equipment, EquipmentData& replaced, EquipmentSlot slot) {
    // Say the replaced piece has level 50, the new one level 10 and a grade cap of 40. The level
    // taken is 40, levels 41 to 50 are paid back, and the pieces end at 40 for the new one and 10
    // for the replaced one.
    const int taken = std::min(replaced.Level, MaxLevelOf(equipment.Grade));
    if (taken <= equipment.Level)
        return;
    // The refund has to come before the swap, because it counts from the replaced piece's current
    // level. After the swap that level would be the new piece's old one and the levels over the
    // cap would go unpaid.
    RefundLevelsAbove(data, replaced, slot, taken);
    replaced.Level = std::exchange(equipment.Level, taken);
}

// Puts an owned piece that nobody wears into the slot its static data names; the request chooses
// the hero but not the slot. The refusals all come before the first change, so a refused request
// leaves levels, slots, gold and elements as they were.
EquipEquipmentResponse EquipEquipment(OperationContext& context, const EquipEquipmentRequest& request) {
    using Code = EquipEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentSlotMap* slots = SlotsOf(data, request.TargetHero);
    if (!slots)
        return {.ResultCode = Code::InvalidTargetHero};
    EquipmentData* equipment = data.Equipments.Find(request.EquipmentToEquip);
    const EquipmentStaticData* kind =
        equipment ? StaticDataRepository::Instance().Equipments().Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentToEquip};
    // A piece can sit in one slot of one hero at a time. One worn by another team member, or
    // already by this hero, is refused here and not moved, so it has to be taken off first.
    if (IsWorn(data, request.EquipmentToEquip))
        return {.ResultCode = Code::AlreadyEquipped};
    // An empty slot gives the Invalid id, and the lookup that follows decides whether there is a
    // replaced piece. That pointer is needed again for inheriting the level and for the answer.
    const EquipmentInstanceId previous = slots->GetOr(kind->Slot, EquipmentInstanceId::Invalid);
    EquipmentData* unequipped = data.Equipments.Find(previous);
    // Inheriting needs a replaced piece to take the level from. Without one the request is refused
    // outright and the new piece is not put on either.
    if (request.InheritLevel) {
        if (!unequipped)
            return {.ResultCode = Code::CanNotInheritLevel};
        // Runs before the slot is overwritten, though it works only on the two pieces. When the
        // new piece's level is already high enough it changes nothing, and the equipping still
        // goes on as a success.
        InheritLevel(data, *equipment, *unequipped, kind->Slot);
    }
    // Setting the slot is all that takes the previous piece off: it stays in the account's
    // equipment and merely stops being referred to by this slot.
    slots->Set(kind->Slot, request.EquipmentToEquip);
    // Pairs each of these five slots with its own achievement. A slot missing from the table is
    // still equipped but counts towards none of them.
    const std::pair<EquipmentSlot, AchievementId> wearing[] = {{EquipmentSlot::Armor, AchievementId::EquipArmor},
                                                               {EquipmentSlot::Gloves, AchievementId::EquipGloves},
                                                               {EquipmentSlot::Shoes, AchievementId::EquipShoes},
                                                               {EquipmentSlot::Necklace, AchievementId::EquipNecklace},
                                                               {EquipmentSlot::Ring, AchievementId::EquipRing}};
    for (const auto& [slot, achievement] : wearing)
        if (slot == kind->Slot)
            context.Achieve(achievement, 1);
    // The pieces are copied into the answer after a possible level swap, so both carry their new
    // levels. Gold and elements are reported even without inheriting, as the swap may have paid
    // some back.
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

// Empties one slot of a team member. The piece is left as it is, keeping its level and grade, and
// no achievement is counted.
UnequipEquipmentResponse UnequipEquipment(OperationContext& context, const UnequipEquipmentRequest& request) {
    using Code = UnequipEquipmentResultCode;
    UserGameData& data = context.Player();
    // Ownership is asked first so that two cases get different answers: a hero the account does
    // not have is InvalidTargetHero, while an owned hero outside the current team is
    // NotSelectedHero.
    if (!data.Heroes.Contains(request.TargetHero))
        return {.ResultCode = Code::InvalidTargetHero};
    EquipmentSlotMap* slots = SlotsOf(data, request.TargetHero);
    if (!slots)
        return {.ResultCode = Code::NotSelectedHero};
    if (!slots->Contains(request.EquipmentSlot))
        return {.ResultCode = Code::InvalidEquipmentSlot};
    slots->Remove(request.EquipmentSlot);
    return {.ResultCode = Code::Success,
            .MainHeroTemplate = HeroTemplate{data.SelectedHero, data.EquipmentSlots},
            .SubHeroTemplates = data.SubHeroTemplates};
}

// The highest level reached in a slot counts up to the new level, never down.
void CountHighestLevel(OperationContext& context, EquipmentSlot slot, int level) {
    // Achieve is handed an amount to add, not a total, so the lifetime amount already reached is
    // subtracted from the new level. With 7 recorded and a piece now at level 8, the amount passed
    // is 1.
    const std::pair<EquipmentSlot, AchievementId> highest[] = {
        {EquipmentSlot::Armor, AchievementId::ReinforcedHighestArmorLevel},
        {EquipmentSlot::Gloves, AchievementId::ReinforcedHighestGlovesLevel},
        {EquipmentSlot::Shoes, AchievementId::ReinforcedHighestShoesLevel},
        {EquipmentSlot::Necklace, AchievementId::ReinforcedHighestNecklaceLevel},
        {EquipmentSlot::Ring, AchievementId::ReinforcedHighestRingLevel}};
    for (const auto& [candidate, achievement] : highest)
        if (candidate == slot)
            context.Achieve(achievement, level - AchievementExtension::GetAchievedAmountOrDefaultValue(
                                                     context.Player().Achievement.LifetimeAchievements, achievement));
}

// Builds the answer shared by raising and resetting a level. It has to be called after the level,
// gold and elements have changed, since it copies their present values, and after the last
// Achieve, since it takes the achievements gathered so far.
template <class Response>
Response LevelAnswer(OperationContext& context, const EquipmentData& equipment, EquipmentSlot slot) {
    const UserGameData& data = context.Player();
    // The two response types have different result code enums, so only an empty value can be given
    // here. Each caller must overwrite it with its own Success.
    return {.ResultCode = {},
            .ResultEquipment = equipment,
            .ResultGold = data.Gold,
            .EquipmentSlot = slot,
            .ResultEquipmentElements = data.GetEquipmentElementAmount(slot),
            .UpdatedAchievements = context.TakeAchievements()};
}

// Raises a piece by exactly one level per request. All checks come before the first deduction, so
// a refusal costs nothing, and when both gold and elements are short the answer names the gold.
ReinforceEquipmentResponse ReinforceEquipment(OperationContext& context, const ReinforceEquipmentRequest& request) {
    using Code = ReinforceEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentData* equipment = data.Equipments.Find(request.TargetEquipment);
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentStaticData* kind = equipment ? kinds.Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    // Comes before the cost lookup, so the table is not asked for a level beyond the cap. The cap
    // follows the piece's present grade, so a combination into a higher grade can open further
    // levels.
    if (equipment->Level >= MaxLevelOf(equipment->Grade))
        return {.ResultCode = Code::MaxLevel};
    // The cost belongs to the level being reached: going from 4 to 5 pays the price of level 5,
    // the same entry that RefundLevelsAbove pays back when level 5 is given up.
    const EquipmentReinforcementCostStaticData& cost = kinds.GetReinforcementCostForTargetLevel(equipment->Level + 1);
    const std::int64_t elements = data.GetEquipmentElementAmount(kind->Slot);
    if (data.Gold < cost.RequiredGoldsForReinforcement)
        return {.ResultCode = Code::InsufficientGold};
    if (elements < cost.RequiredElementsForReinforcement)
        return {.ResultCode = Code::InsufficientElement};
    data.Gold -= cost.RequiredGoldsForReinforcement;
    data.SetEquipmentElementAmount(kind->Slot, elements - cost.RequiredElementsForReinforcement);
    ++equipment->Level;
    context.Achieve(AchievementId::ReinforceEquipment, 1);
    context.Achieve(AchievementId::ConsumeGold, cost.RequiredGoldsForReinforcement);
    // Needs the level after the increment, as it compares that level with the highest one recorded
    // for the slot.
    CountHighestLevel(context, kind->Slot, equipment->Level);
    auto response = LevelAnswer<ReinforceEquipmentResponse>(context, *equipment, kind->Slot);
    response.ResultCode = Code::Success;
    return response;
}

// Takes a piece back to level 1 and returns everything its levels cost. The request itself has no
// price, and worn pieces are accepted and stay worn.
ResetEquipmentLevelResponse ResetEquipmentLevel(OperationContext& context, const ResetEquipmentLevelRequest& request) {
    using Code = ResetEquipmentLevelResultCode;
    UserGameData& data = context.Player();
    EquipmentData* equipment = data.Equipments.Find(request.TargetEquipment);
    const EquipmentStaticData* kind =
        equipment ? StaticDataRepository::Instance().Equipments().Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    // Level 1 is the floor to which a reset leads, so there would be nothing to pay back.
    if (equipment->Level <= 1)
        return {.ResultCode = Code::EquipmentLevelOne};
    RefundLevelsAbove(data, *equipment, kind->Slot, 1);
    auto response = LevelAnswer<ResetEquipmentLevelResponse>(context, *equipment, kind->Slot);
    response.ResultCode = Code::Success;
    return response;
}

// The piece falls back to the disassembled grade at level 1 and stays owned; its levels are paid back as a reset pays
// them.
DisassembleEquipmentResponse DisassembleEquipment(OperationContext& context,
                                                  const DisassembleEquipmentRequest& request) {
    using Code = DisassembleEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentData* equipment = data.Equipments.Find(request.TargetEquipment);
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentStaticData* kind = equipment ? kinds.Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    // The rule is looked up by the grade the piece has now and must be fetched before that grade
    // is lowered. A grade with no entry cannot be disassembled.
    const EquipmentDisassemblyStaticData* disassembly = kinds.FindEquipmentDisassemblyData(equipment->Grade);
    if (!disassembly)
        return {.ResultCode = Code::InvalidTargetGrade};
    // Free and paid gems count together towards the price. This is checked before SpendGems, so
    // nothing has been taken when the request is refused.
    if (data.GetTotalGemAmount() < disassembly->RequiredGems)
        return {.ResultCode = Code::NotEnoughGems};
    SpendGems(data, disassembly->RequiredGems);
    context.Achieve(AchievementId::ConsumeGem, disassembly->RequiredGems);
    equipment->Grade = disassembly->DisassembledGrade;
    // Lowering the grade first does not change the refund, because the costs are looked up by
    // level alone. The piece ends at level 1 whatever cap its new grade has.
    RefundLevelsAbove(data, *equipment, kind->Slot, 1);
    EquipmentMaterialsData& materials = data.EquipmentMaterialsData;
    // The materials gained are of the grade the piece falls to, not the one it had, and belong to
    // its slot. They are added to the stock: with 4 held and 3 gained, 7 are stored.
    materials.SetAmount(
        kind->Slot, disassembly->DisassembledGrade,
        materials.GetAmount(kind->Slot, disassembly->DisassembledGrade) + disassembly->EquipmentMaterialsAmount);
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

// What a combination consumes: pieces, each a copy of what the account held, and materials for the rest.
struct CombineSources {
    // Being copies, the pieces keep their level and id after the originals have been removed from
    // the account, and the refund in Combine reads both.
    std::vector<EquipmentData> Pieces;
    int Materials = 0;
};

// Checks one combination by the rules of the target's grade; the target and pieces need not be owned.
CombineEquipmentResultCode CheckCombination(const EquipmentData& target, const CombineSources& sources,
                                            const UserGameData& data) {
    using Code = CombineEquipmentResultCode;
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentStaticData* kind = kinds.Find(target.EquipmentId);
    if (!kind)
        return Code::InvalidEquipmentInstanceId;
    const EquipmentCombinationStaticData* combination = kinds.FindEquipmentCombinationData(target.Grade);
    if (!combination)
        return Code::MaxGrade;
    // Pieces and materials together must give exactly the required number: if 3 are required, 2
    // pieces and 1 material pass, but 3 pieces and 1 material do not. A negative count is refused
    // by itself, or 4 pieces and -1 materials would also add up to 3. The cast keeps the sum
    // signed.
    if (sources.Materials < 0 || static_cast<std::int64_t>(sources.Pieces.size()) + sources.Materials !=
                                     combination->RequiredSourceEquipmentsAmount)
        return Code::InvalidSourceEquipmentsAmount;
    for (const EquipmentData& piece : sources.Pieces) {
        const EquipmentStaticData* source = kinds.Find(piece.EquipmentId);
        if (!source)
            return Code::InvalidEquipmentInstanceId;
        if (source->Slot != kind->Slot)
            return Code::NotSameEquipmentSlot;
        if (piece.Grade != combination->SourceEquipmentGrade)
            return Code::InvalidSourceEquipmentGrade;
        // Some grades accept only sources of the target's own kind; otherwise the same slot and
        // the right grade are enough. The rule binds pieces alone, so materials may stand in even
        // where identical pieces are demanded.
        if (combination->NeedsSameEquipments && piece.EquipmentId != target.EquipmentId)
            return Code::NotSameEquipments;
    }
    // A combination made of pieces alone skips both checks, so it also works for source grades
    // that have no materials.
    if (sources.Materials > 0) {
        if (std::ranges::find(EquipmentMaterialsData::VALID_GRADES, combination->SourceEquipmentGrade) ==
            EquipmentMaterialsData::VALID_GRADES.end())
            return Code::EquipmentMaterialsNotAvaliable;
        if (data.EquipmentMaterialsData.GetAmount(kind->Slot, combination->SourceEquipmentGrade) < sources.Materials)
            return Code::NotEnoughtEquipmentMaterials;
    }
    return Code::Success;
}

// Raises the target a grade and spends the sources: owned pieces leave the account with their levels paid back.
void Combine(OperationContext& context, EquipmentData& target, const CombineSources& sources,
             std::vector<EquipmentInstanceId>& removed) {
    UserGameData& data = context.Player();
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    // The slot and source grade are read without null checks, because every caller has passed the
    // same target through CheckCombination, which refuses an unknown kind and a grade without a
    // combination rule.
    const EquipmentSlot slot = kinds.Get(target.EquipmentId).Slot;
    const Grade sourceGrade = kinds.FindEquipmentCombinationData(target.Grade)->SourceEquipmentGrade;
    // The loop takes each piece by value, since the refund lowers its level and the sources are
    // const. Only pieces actually removed from the account are paid back and reported, which lets
    // TestCombineEquipment pass pieces that were never owned.
    for (EquipmentData piece : sources.Pieces)
        if (data.Equipments.Remove(piece.InstanceId)) {
            RefundLevelsAbove(data, piece, slot, 1);
            removed.push_back(piece.InstanceId);
        }
    if (sources.Materials > 0)
        data.EquipmentMaterialsData.SetAmount(
            slot, sourceGrade, data.EquipmentMaterialsData.GetAmount(slot, sourceGrade) - sources.Materials);
    // Grades are stepped through their numeric values. The source grade had to be read before this
    // line, because a lookup afterwards would find the rule of the next grade, or none at the top.
    target.Grade = static_cast<Grade>(static_cast<int>(target.Grade) + 1);
    context.Achieve(AchievementId::CombineEquipment, 1);
}

// The owned, unworn pieces named, each once and none of them the target; null with the refusal otherwise.
std::optional<CombineSources> OwnedSources(const UserGameData& data, EquipmentInstanceId target,
                                           const std::vector<EquipmentInstanceId>& ids,
                                           CombineEquipmentResultCode& refusal) {
    // Only the pieces are filled in. The materials stay at 0 until a caller sets them, and a
    // combination of several sets leaves them so.
    CombineSources sources;
    for (const EquipmentInstanceId id : ids) {
        const EquipmentData* piece = data.Equipments.Find(id);
        // Counting the id in the whole list refuses a duplicate at its first appearance. For the
        // ids 5, 8, 5 the first 5 already counts twice, so one piece cannot fill two places.
        if (!piece || id == target || std::ranges::count(ids, id) > 1) {
            refusal = CombineEquipmentResultCode::InvalidEquipmentInstanceId;
            return std::nullopt;
        }
        if (IsWorn(data, id)) {
            refusal = CombineEquipmentResultCode::EquippedSourceEquipment;
            return std::nullopt;
        }
        sources.Pieces.push_back(*piece);
    }
    return sources;
}

// Reports the state after a combination. The materials' grade is passed in because the target has
// already been raised, and its present grade would lead to a different rule.
CombineEquipmentResponse CombineAnswer(OperationContext& context, const EquipmentData& target,
                                       std::vector<EquipmentInstanceId> removed, Grade materialsGrade) {
    const UserGameData& data = context.Player();
    const EquipmentSlot slot = StaticDataRepository::Instance().Equipments().Get(target.EquipmentId).Slot;
    return {.ResultCode = CombineEquipmentResultCode::Success,
            .ResultEquipment = target,
            .RemovedEquipments = std::move(removed),
            .ResultGold = data.Gold,
            .EquipmentSlot = slot,
            .ResultEquipmentElements = data.GetEquipmentElementAmount(slot),
            .EquipmentMaterialsGrade = materialsGrade,
            .ResultEquipmentMaterials = data.EquipmentMaterialsData.GetAmount(slot, materialsGrade),
            .UpdatedAchievements = context.TakeAchievements()};
}

// Checks in two stages: OwnedSources settles ownership and wearing, CheckCombination the rules of
// the grade. The target itself may be worn, as only the sources are tested for that.
CombineEquipmentResponse CombineEquipment(OperationContext& context, const CombineEquipmentRequest& request) {
    using Code = CombineEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentData* target = data.Equipments.Find(request.TargetEquipment);
    if (!target)
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    Code refusal = Code::Success;
    std::optional<CombineSources> sources =
        OwnedSources(data, request.TargetEquipment, request.SourceEquipments, refusal);
    if (!sources)
        return {.ResultCode = refusal};
    // Taken from the request unchecked; CheckCombination then refuses a negative count, a wrong
    // total or more than the account holds.
    sources->Materials = request.EquipmentMaterials;
    if (const Code code = CheckCombination(*target, *sources, data); code != Code::Success)
        return {.ResultCode = code};
    // Has to be remembered before Combine raises the target, so that the answer names the grade
    // whose materials could be spent here.
    const Grade materialsGrade =
        StaticDataRepository::Instance().Equipments().FindEquipmentCombinationData(target->Grade)->SourceEquipmentGrade;
    std::vector<EquipmentInstanceId> removed;
    Combine(context, *target, *sources, removed);
    return CombineAnswer(context, *target, std::move(removed), materialsGrade);
}

// Combines pieces of the kinds and grades named, as if they were owned: the result is a new piece.
CombineEquipmentResponse TestCombineEquipment(OperationContext& context, const TEST_CombineEquipmentRequest& request) {
    using Code = CombineEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentData target{.InstanceId = EquipmentInstanceId::CreateNew(),
                         .EquipmentId = request.TargetEquipment.first,
                         .Grade = request.TargetEquipment.second,
                         .Level = 1,
                         .CreateAt = context.Now};
    // The source pieces get no instance id and are never looked up in the account, but the
    // materials are real: they are checked against the account's stock and deducted by Combine.
    CombineSources sources{.Materials = request.EquipmentMaterials};
    for (const auto& [id, grade] : request.SourceEquipments)
        sources.Pieces.push_back({.EquipmentId = id, .Grade = grade, .Level = 1});
    // The grade comes straight from the request, so a value outside the enum is refused before it
    // is used to look up a combination rule.
    if (!IsDefined(target.Grade))
        return {.ResultCode = Code::InvalidEquipmentInstanceId};
    if (const Code code = CheckCombination(target, sources, data); code != Code::Success)
        return {.ResultCode = code};
    const Grade materialsGrade =
        StaticDataRepository::Instance().Equipments().FindEquipmentCombinationData(target.Grade)->SourceEquipmentGrade;
    std::vector<EquipmentInstanceId> removed;
    Combine(context, target, sources, removed);
    // The piece is added only after Combine, so the account receives it with its raised grade, at
    // level 1.
    data.Equipments.Add(target.InstanceId, target);
    // No owned piece was consumed, so the list of removed pieces is left empty.
    return CombineAnswer(context, target, {}, materialsGrade);
}

// Every set must combine; they run in order, so a piece improved by one set may be spent by a later one.
CombineMultipleEquipmentsResponse CombineMultipleEquipments(OperationContext& context,
                                                            const CombineMultipleEquipmentsRequest& request) {
    using Code = CombineMultipleEquipmentsResultCode;
    if (request.CombinableSets.empty())
        return {.ResultCode = Code::EmtpyCombinableSets};
    UserGameData& data = context.Player();
    std::vector<EquipmentInstanceId> improved;
    std::vector<EquipmentInstanceId> removed;
    for (const auto& [targetId, sourceIds] : request.CombinableSets) {
        // The target is looked up anew for every set, because an earlier set may have consumed it
        // as a source. Such a set then fails.
        EquipmentData* target = data.Equipments.Find(targetId);
        CombineEquipmentResultCode refusal = CombineEquipmentResultCode::Success;
        std::optional<CombineSources> sources =
            target ? OwnedSources(data, targetId, sourceIds, refusal) : std::nullopt;
        // The sources are null whenever the target is, so the target is only dereferenced when it
        // was found. The particular refusal is dropped: whatever the reason, the answer is
        // SystemError.
        if (!sources || CheckCombination(*target, *sources, data) != CombineEquipmentResultCode::Success)
            return {.ResultCode = Code::SystemError};
        Combine(context, *target, *sources, removed);
        // A target raised by several sets is listed once, so the answer holds one entry for it
        // with its final grade.
        if (std::ranges::find(improved, targetId) == improved.end())
            improved.push_back(targetId);
    }
    // The results are collected after the last set. If one set raises piece A and a later one
    // spends it, A is no longer found here and appears only among the removed pieces.
    std::vector<EquipmentData> results;
    for (const EquipmentInstanceId id : improved)
        if (const EquipmentData* piece = data.Equipments.Find(id))
            results.push_back(*piece);
    // The sets may belong to different slots, so the elements of all five are reported and not
    // just those of one.
    return {.ResultCode = Code::Success,
            .ResultEquipments = std::move(results),
            .RemovedEquipments = std::move(removed),
            .ResultGold = data.Gold,
            .ResultEquipmentElementArmor = data.EquipmentElementArmor,
            .ResultEquipmentElementGloves = data.EquipmentElementGloves,
            .ResultEquipmentElementShoes = data.EquipmentElementShoes,
            .ResultEquipmentElementNecklace = data.EquipmentElementNecklace,
            .ResultEquipmentElementRing = data.EquipmentElementRing,
            .UpdatedAchievements = context.TakeAchievements()};
}

// The materials of an alchemy: owned, unworn pieces of the target's slot, each named once and none of them the target.
// The first fault, in the order of the codes.
template <class Code>
std::optional<Code> CheckAlchemyMaterials(const UserGameData& data, const EquipmentData* target,
                                          const std::vector<EquipmentInstanceId>& materials, std::size_t most,
                                          std::optional<Code> notAllowed) {
    // A set drops repeated ids, so a smaller size gives away a duplicate: 7, 7 becomes a single 7.
    // Without this, one piece could bring its points twice.
    const std::set<EquipmentInstanceId> distinct(materials.begin(), materials.end());
    if (distinct.size() != materials.size() || (target && distinct.contains(target->InstanceId)))
        return Code::InvalidEquipmentInstanceId;
    if (materials.empty())
        return Code::NoMaterialEquipment;
    if (materials.size() > most)
        return Code::TooManyMaterialEquipments;
    // The caller's notAllowed is also set when the target is missing, as permission cannot be
    // established without one. Asking for the target first gives that case its own answer.
    if (!target)
        return Code::NotOwnedTargetEquipment;
    if (notAllowed)
        return notAllowed;
    const EquipmentStaticDataRepository& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentSlot slot = kinds.Get(target->EquipmentId).Slot;
    // Ownership, slot and wearing are checked in three passes over all materials, so an unowned
    // last material is reported before a wrong slot of the first. The ownership pass also ensures
    // that At finds every piece in the next one.
    for (const EquipmentInstanceId id : materials)
        if (!data.Equipments.Contains(id))
            return Code::NotOwnedMaterialEquipment;
    for (const EquipmentInstanceId id : materials)
        if (kinds.Get(data.Equipments.At(id).EquipmentId).Slot != slot)
            return Code::NotSameEquipmentSlot;
    for (const EquipmentInstanceId id : materials)
        if (IsWorn(data, id))
            return Code::EquippedMaterialEquipment;
    return std::nullopt;
}

// Spends the materials, their levels paid back as a combination does, and fills in what both answers report.
template <class Response>
int ConsumeAlchemyMaterials(OperationContext& context, const EquipmentData& target,
                            const std::vector<EquipmentInstanceId>& materials, Response& response) {
    UserGameData& data = context.Player();
    const AlchemyStaticDataRepository& alchemies = StaticDataRepository::Instance().Alchemies();
    const EquipmentSlot slot = StaticDataRepository::Instance().Equipments().Get(target.EquipmentId).Slot;
    int points = 0;
    // The list of removed ids is optional in the answer. It is created here, so it is present only
    // once materials have really been spent.
    response.RemovedEquipmentIds.emplace();
    for (const EquipmentInstanceId id : materials) {
        // A copy is taken because the piece leaves the account two lines later. Its points are
        // read while it still has its level, before the refund sets that to 1.
        EquipmentData piece = data.Equipments.At(id);
        points += alchemies.GetMaterialAlchemyPoint(piece);
        data.Equipments.Remove(id);
        RefundLevelsAbove(data, piece, slot, 1);
        response.RemovedEquipmentIds->push_back(id);
    }
    // Filled in after the loop, when the refunds of all materials have reached gold and elements.
    // One slot is enough, since CheckAlchemyMaterials lets only materials of the target's slot
    // through.
    response.ResultGolds = data.Gold;
    response.EquipmentSlot = slot;
    response.ResultEquipmentElements = data.GetEquipmentElementAmount(slot);
    return points;
}

// The materials' points over the grade's sure point are the chance; a failed attempt still spends them and is
// answered as a success. The new grade's additional effect is rolled by the same points over its top-tier point.
AlchemizeEquipmentResponse AlchemizeEquipment(OperationContext& context, const AlchemizeEquipmentRequest& request) {
    using Code = AlchemizeEquipmentResultCode;
    UserGameData& data = context.Player();
    const AlchemyStaticDataRepository& alchemies = StaticDataRepository::Instance().Alchemies();
    EquipmentData* target = data.Equipments.Find(request.TargetEquipmentId);
    const bool isAllowed = target && alchemies.CanAlchemizeEquipment(*target);
    // Nothing is changed until this check has passed. Whether the target may be alchemized is
    // worked out beforehand but handed in, so that it is reported at its place among the other
    // faults.
    if (const auto refused = CheckAlchemyMaterials<Code>(
            data, target, request.MaterialEquipmentIds, GameConstants::ALCHEMY_MAX_MATERIALS_FOR_EQUIPMENT_ALCHEMY,
            isAllowed ? std::nullopt : std::optional(Code::CanNotAlchemizeEquipment)))
        return {.ResultCode = *refused};
    AlchemizeEquipmentResponse response{.ResultCode = Code::Success};
    const int points = ConsumeAlchemyMaterials(context, *target, request.MaterialEquipmentIds, response);
    const AlchemyGrade grade = target->AlchemyGrade();
    // Both numbers are cast because integer division would cut the fraction off: 50 points against
    // a sure point of 200 give 0.25, not 0. Points at or above the sure point give 1 or more.
    const float chance =
        static_cast<float>(points) / static_cast<float>(alchemies.GetGuaranteedSuccessAlchemyPoint(grade));
    const bool hasSucceeded = context.Random.Value() < chance;
    if (hasSucceeded) {
        // The chance is measured by the present grade, but the effect and its top-tier point by
        // the next. With the same 50 points and a top-tier point of 100 for the next grade, the
        // factor is 0.5.
        const auto next = static_cast<AlchemyGrade>(static_cast<int>(grade) + 1);
        const AlchemyAdditionalEffectType effect =
            alchemies.GetEquipmentAlchemyEffect(target->EquipmentId, next).AlchemyAdditionalEffectType;
        const float factor =
            static_cast<float>(points) / static_cast<float>(alchemies.GetGuaranteedTopTierAlchemyPoint(next));
        // A piece without alchemy data gets it on its first success. A failed attempt does not
        // reach this line and leaves the piece as it was.
        AlchemyData& alchemy = target->AlchemyData ? *target->AlchemyData : target->AlchemyData.emplace();
        alchemy.Grade = next;
        // Parameters are kept per grade, so the new one is stored beside those of the grades
        // reached before.
        alchemy.AdditionalEffectParametersByGrade.Set(
            next, alchemies.GetRandomAlchemyAdditionalEffectParameter(effect, next, factor, context.Random));
    }
    response.HasSucceeded = hasSucceeded;
    response.ResultEquipment = *target;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// Rolls the effect parameter of one chosen grade again, in exchange for materials. There is no
// chance of failure as in AlchemizeEquipment: the points only set the factor for the roll, and the
// piece's alchemy grade stays the same.
ChangeAlchemyAdditionalEffectParameterResponse ChangeAlchemyAdditionalEffectParameter(
    OperationContext& context, const ChangeAlchemyAdditionalEffectParameterRequest& request) {
    using Code = ChangeAlchemyAdditionalEffectParameterResultCode;
    UserGameData& data = context.Player();
    const AlchemyStaticDataRepository& alchemies = StaticDataRepository::Instance().Alchemies();
    EquipmentData* target = data.Equipments.Find(request.TargetEquipmentId);
    // Grade D is refused before the repository is asked. A missing target ends the expression at
    // its first term, so it is not dereferenced.
    const bool isAllowed = target && request.TargetAlchemyGrade != AlchemyGrade::D &&
                           alchemies.CanChangeAlchemyAdditionalEffectParameter(*target, request.TargetAlchemyGrade);
    if (const auto refused = CheckAlchemyMaterials<Code>(
            data, target, request.MaterialEquipmentIds, GameConstants::ALCHEMY_MAX_MATERIALS_FOR_PARAMETER_CHANGE,
            isAllowed ? std::nullopt : std::optional(Code::CanNotChangeAlchemyAdditionalEffectParameter)))
        return {.ResultCode = *refused};
    ChangeAlchemyAdditionalEffectParameterResponse response{.ResultCode = Code::Success};
    const int points = ConsumeAlchemyMaterials(context, *target, request.MaterialEquipmentIds, response);
    const AlchemyGrade grade = request.TargetAlchemyGrade;
    const AlchemyAdditionalEffectType effect =
        alchemies.GetEquipmentAlchemyEffect(target->EquipmentId, grade).AlchemyAdditionalEffectType;
    const float factor =
        static_cast<float>(points) / static_cast<float>(alchemies.GetGuaranteedTopTierAlchemyPoint(grade));
    // Overwrites the parameter of the chosen grade and leaves those of the other grades alone. The
    // old value is not kept for comparison, so the new roll stands whatever it is.
    target->AlchemyData->AdditionalEffectParametersByGrade.Set(
        grade, alchemies.GetRandomAlchemyAdditionalEffectParameter(effect, grade, factor, context.Random));
    response.ResultEquipment = *target;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

// Ties each request type to its handler. The handlers sit in an unnamed namespace and cannot be
// named from other files, so a new one can only be reached once it is registered here.
void ServeEquipmentOperations(GameServer& server) {
    server.Serve<EquipEquipmentRequest>(&EquipEquipment);
    server.Serve<UnequipEquipmentRequest>(&UnequipEquipment);
    server.Serve<ReinforceEquipmentRequest>(&ReinforceEquipment);
    server.Serve<ResetEquipmentLevelRequest>(&ResetEquipmentLevel);
    server.Serve<DisassembleEquipmentRequest>(&DisassembleEquipment);
    server.Serve<CombineEquipmentRequest>(&CombineEquipment);
    server.Serve<TEST_CombineEquipmentRequest>(&TestCombineEquipment);
    server.Serve<CombineMultipleEquipmentsRequest>(&CombineMultipleEquipments);
    server.Serve<AlchemizeEquipmentRequest>(&AlchemizeEquipment);
    server.Serve<ChangeAlchemyAdditionalEffectParameterRequest>(&ChangeAlchemyAdditionalEffectParameter);
}

}  // namespace Server
