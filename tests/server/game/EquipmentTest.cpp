/*
 * Checks how equipment pieces are worn, levelled, reset, taken apart, combined and alchemized,
 * through requests sent to a game server in a test world. Pieces and purses are written straight
 * into the stored data; a request then changes them, and the test compares its answer, the
 * client's cached data and the stored data. Most amounts are chosen one short of, or just above, a
 * price, so a refusal has one possible cause and the remainder shows what was charged. Expected
 * costs and refunds are summed from the static data tables. Several tests reuse the same pieces
 * after a refusal, which works only if refused requests consume nothing.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Server {
namespace {

TEST(Equipment, APieceReplacesTheOneInItsSlotAndComesOffAgain) {
    GameWorld world;
    world.StartGuest();
    const auto& kinds = StaticDataRepository::Instance().Equipments();
    std::vector<EquipmentData> pieces;
    EquipmentId armor = EquipmentId::Invalid;
    // Takes the first armor kind the enum lists. Some enum members may have no static data, so the
    // pointer is tested before its slot is read.
    for (const auto& member : EnumTableOf(EquipmentId{}).Members())
        if (const auto* kind = kinds.Find(static_cast<EquipmentId>(member.Value));
            kind && kind->Slot == EquipmentSlot::Armor) {
            armor = kind->Id;
            break;
        }
    ASSERT_NE(armor, EquipmentId::Invalid);
    // Both copies are the same kind and differ in instance id alone, so the server has to tell
    // pieces apart by instance and not by kind.
    for (int copy = 0; copy < 2; ++copy)
        pieces.push_back({.InstanceId = EquipmentInstanceId::CreateNew(), .EquipmentId = armor, .Level = 1});
    // The pieces are added to the inventory and not to a slot: owned, but not yet worn.
    world.EditStoredData([&](UserGameData& data) {
        for (const EquipmentData& piece : pieces)
            data.Equipments.Add(piece.InstanceId, piece);
    });
    const HeroInstanceId hero = world.Client->UserGameData()->SelectedHero;
    EquipEquipmentRequest wear;
    wear.TargetHero = hero;
    wear.EquipmentToEquip = pieces[0].InstanceId;
    const auto first = world.Call(wear);
    ASSERT_EQ(first.ResultCode, EquipEquipmentResultCode::Success);
    // Nothing was worn in the armor slot before, so no replaced piece is reported. The second
    // piece, put on below, does report the first.
    EXPECT_FALSE(first.UnequippedEquipment);
    EXPECT_EQ(world.Call(wear).ResultCode, EquipEquipmentResultCode::AlreadyEquipped);
    wear.EquipmentToEquip = pieces[1].InstanceId;
    const auto second = world.Call(wear);
    ASSERT_EQ(second.ResultCode, EquipEquipmentResultCode::Success);
    EXPECT_EQ(second.UnequippedEquipment->InstanceId, pieces[0].InstanceId);
    EXPECT_EQ(world.Client->UserGameData()->EquipmentSlots.At(EquipmentSlot::Armor), pieces[1].InstanceId);

    UnequipEquipmentRequest takeOff;
    takeOff.TargetHero = hero;
    takeOff.EquipmentSlot = EquipmentSlot::Armor;
    EXPECT_EQ(world.Call(takeOff).ResultCode, UnequipEquipmentResultCode::Success);
    // The first take-off removed the slot's entry altogether, and a slot without an entry is
    // answered as invalid.
    EXPECT_EQ(world.Call(takeOff).ResultCode, UnequipEquipmentResultCode::InvalidEquipmentSlot);
    EXPECT_FALSE(world.Client->UserGameData()->EquipmentSlots.Contains(EquipmentSlot::Armor));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The piece comes back by value, as it was when given. Levels and grades changed later have to be
// read from an answer or from the client's data.
EquipmentData GiveArmor(GameWorld& world, Grade grade, int level) {
    return world.GivePiece(EquipmentSlot::Armor, grade, level);
}

TEST(Equipment, ALevelCostsGoldAndElementsUpToItsGradesMaximumAndIsPaidBackOnAReset) {
    GameWorld world;
    world.StartGuest();
    const auto& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentData piece = GiveArmor(world, Grade::D, 9);
    // Costs are filed under the level being reached, so going from 9 to 10 is priced by the row
    // for 10.
    const auto& cost = kinds.GetReinforcementCostForTargetLevel(10);
    world.EditStoredData([&](UserGameData& data) {
        // Gold is one short while the elements are exact, so gold is the one thing that can
        // refuse.
        data.Gold = cost.RequiredGoldsForReinforcement - 1;
        data.EquipmentElementArmor = cost.RequiredElementsForReinforcement;
    });
    ReinforceEquipmentRequest reinforce;
    reinforce.TargetEquipment = piece.InstanceId;
    EXPECT_EQ(world.Call(reinforce).ResultCode, ReinforceEquipmentResultCode::InsufficientGold);
    world.EditStoredData([&](UserGameData& data) {
        // Now the elements are one short and gold has 5 to spare. Gold is not set again before the
        // successful raise, so the 5 left over also proves that this refusal charged nothing.
        data.Gold = cost.RequiredGoldsForReinforcement + 5;
        data.EquipmentElementArmor = cost.RequiredElementsForReinforcement - 1;
    });
    EXPECT_EQ(world.Call(reinforce).ResultCode, ReinforceEquipmentResultCode::InsufficientElement);
    world.EditStoredData(
        [&](UserGameData& data) { data.EquipmentElementArmor = cost.RequiredElementsForReinforcement; });
    const auto raised = world.Call(reinforce);
    ASSERT_EQ(raised.ResultCode, ReinforceEquipmentResultCode::Success);
    EXPECT_EQ(raised.ResultEquipment->Level, 10);
    EXPECT_EQ(raised.ResultGold, 5);
    // The purse now holds 5 gold and no elements, yet the next attempt is answered with MaxLevel,
    // so the grade's limit is checked before the price.
    EXPECT_EQ(raised.ResultEquipmentElements, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // Grade D stops at level 10.
    EXPECT_EQ(world.Call(reinforce).ResultCode, ReinforceEquipmentResultCode::MaxLevel);

    ResetEquipmentLevelRequest reset;
    reset.TargetEquipment = piece.InstanceId;
    const auto back = world.Call(reset);
    ASSERT_EQ(back.ResultCode, ResetEquipmentLevelResultCode::Success);
    // Starts from what the raise left in the purse, 5 gold and no elements, and adds the refund to
    // it.
    std::int64_t gold = 5, elements = 0;
    // A reset to level 1 pays back the rows for levels 2 to 10, nine in all. That includes levels
    // the piece was given with, since the refund follows from the level alone and not from what
    // the player paid.
    for (int level = 2; level <= 10; ++level) {
        gold += kinds.GetReinforcementCostForTargetLevel(level).RequiredGoldsForReinforcement;
        elements += kinds.GetReinforcementCostForTargetLevel(level).RequiredElementsForReinforcement;
    }
    EXPECT_EQ(back.ResultEquipment->Level, 1);
    EXPECT_EQ(back.ResultGold, gold);
    EXPECT_EQ(back.ResultEquipmentElements, elements);
    // A piece already at level 1 has nothing to pay back and is refused, so repeating a reset
    // cannot pay twice.
    EXPECT_EQ(world.Call(reset).ResultCode, ResetEquipmentLevelResultCode::EquipmentLevelOne);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // A freshly made id belongs to no piece the player owns, and both requests must report it as
    // such.
    reinforce.TargetEquipment = reset.TargetEquipment = EquipmentInstanceId::CreateNew();
    EXPECT_EQ(world.Call(reinforce).ResultCode, ReinforceEquipmentResultCode::InvalidEquipmentInstanceId);
    EXPECT_EQ(world.Call(reset).ResultCode, ResetEquipmentLevelResultCode::InvalidEquipmentInstanceId);
}

// What a piece put on over another asks to take over, and what both pieces and the purse hold after.
struct InheritCase {
    const char* name;
    Grade newGrade;
    int newLevel;
    // Zero means that no piece was worn; the test then creates no old piece and leaves the slot
    // empty.
    int oldLevel;
    bool inherit;
    // Any result other than Success ends the case early, so the two levels and the refund below
    // are not checked for it.
    EquipEquipmentResultCode result;
    int newLevelAfter;
    int oldLevelAfter;
    int refundedFrom;  // the first level paid back, up to the old level; 0 when nothing is paid back
};

TEST(Equipment, APiecePutOnTakesOverTheReplacedLevelWithinItsGradeAndNothingIsMadeOrLost) {
    // Inheriting swaps the two levels when the new piece can gain by it. With A at 5 over 30, the
    // pieces end at 30 and 5. When the new piece is level with the old one, above it, or at its
    // own grade's cap, nothing moves. With D at 3 over 40, the new piece takes 10, the old one
    // gets the 3, and levels 11 to 40 are paid back.
    const InheritCase cases[] = {
        {"lower into higher", Grade::A, 5, 30, true, EquipEquipmentResultCode::Success, 30, 5, 0},
        {"lower kept when not asked", Grade::A, 5, 30, false, EquipEquipmentResultCode::Success, 5, 30, 0},
        {"equal levels move nothing", Grade::A, 30, 30, true, EquipEquipmentResultCode::Success, 30, 30, 0},
        {"higher than the replaced keeps its own", Grade::A, 40, 30, true, EquipEquipmentResultCode::Success, 40, 30,
         0},
        // A grade D piece holds ten levels: the rest of the replaced piece's are paid back.
        {"beyond the new grade's cap", Grade::D, 3, 40, true, EquipEquipmentResultCode::Success, 10, 3, 11},
        {"already at the new grade's cap", Grade::D, 10, 40, true, EquipEquipmentResultCode::Success, 10, 40, 0},
        {"into an empty slot", Grade::A, 5, 0, true, EquipEquipmentResultCode::CanNotInheritLevel, 5, 0, 0},
    };
    const auto& kinds = SampleData().Equipments();
    for (const InheritCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own world, so pieces and purse from one row cannot reach the next.
        GameWorld world;
        world.StartGuest();
        std::optional<EquipmentData> old;
        if (test.oldLevel > 0)
            old = GiveArmor(world, Grade::A, test.oldLevel);
        const EquipmentData piece = GiveArmor(world, test.newGrade, test.newLevel);
        const HeroInstanceId hero = world.Client->UserGameData()->SelectedHero;
        world.EditStoredData([&](UserGameData& data) {
            // The slot is cleared first, so that the empty-slot row really starts empty and the
            // other rows replace exactly the old piece made here.
            data.EquipmentSlots.Remove(EquipmentSlot::Armor);
            if (old)
                data.EquipmentSlots.Set(EquipmentSlot::Armor, old->InstanceId);
            // Small non-zero balances show that a refund is added to the purse rather than written
            // over it.
            data.Gold = 1000;
            data.EquipmentElementArmor = 7;
        });
        EquipEquipmentRequest wear;
        wear.TargetHero = hero;
        wear.EquipmentToEquip = piece.InstanceId;
        wear.InheritLevel = test.inherit;
        // This must come before the checks below, which dereference the old piece; the refused row
        // has none.
        if (test.result != EquipEquipmentResultCode::Success) {
            EXPECT_EQ(world.CallRefused(wear), test.result);
            continue;
        }
        const auto answer = world.Call(wear);
        ASSERT_EQ(answer.ResultCode, test.result);
        std::int64_t gold = 1000, elements = 7;
        // A refund start of 0 skips the loop. For the capped grade D row it runs from 11 to 40 and
        // adds up 30 levels.
        for (int level = test.refundedFrom; test.refundedFrom > 0 && level <= test.oldLevel; ++level) {
            gold += kinds.GetReinforcementCostForTargetLevel(level).RequiredGoldsForReinforcement;
            elements += kinds.GetReinforcementCostForTargetLevel(level).RequiredElementsForReinforcement;
        }
        EXPECT_EQ(answer.EquippedEquipment->Level, test.newLevelAfter);
        EXPECT_EQ(answer.UnequippedEquipment->Level, test.oldLevelAfter);
        EXPECT_EQ(answer.ResultGolds, gold);
        EXPECT_EQ(answer.ResultEquipmentElements, elements);
        const UserGameData& cached = *world.Client->UserGameData();
        // Both pieces are looked up in the client's inventory too, because the change touches two
        // records and an answer could be right while one of them was left as it was.
        EXPECT_EQ(cached.Equipments.Find(piece.InstanceId)->Level, test.newLevelAfter);
        EXPECT_EQ(cached.Equipments.Find(old->InstanceId)->Level, test.oldLevelAfter);
        EXPECT_EQ(cached.EquipmentSlots.At(EquipmentSlot::Armor), piece.InstanceId);
        EXPECT_EQ(world.CachedData(), world.StoredData());
    }
}

// The piece comes back at the lower grade and at level 1, as the break-down popup shows it, with every level paid
// back as a reset pays them.
TEST(Equipment, AHighGradeComesApartIntoMaterialsForGems) {
    GameWorld world;
    world.StartGuest();
    const auto& kinds = StaticDataRepository::Instance().Equipments();
    const EquipmentData low = GiveArmor(world, Grade::A, 1);
    const EquipmentData high = GiveArmor(world, Grade::S, 60);
    const auto* disassembly = kinds.FindEquipmentDisassemblyData(Grade::S);
    ASSERT_TRUE(disassembly);
    world.EditStoredData([&](UserGameData& data) {
        // One gem short in total, as paid gems are zero.
        data.FreeGem = disassembly->RequiredGems - 1;
        data.PaidGem = 0;
    });
    DisassembleEquipmentRequest request;
    request.TargetEquipment = low.InstanceId;
    // The answer is about the grade although the purse is short as well, so the grade is checked
    // before the gems.
    EXPECT_EQ(world.Call(request).ResultCode, DisassembleEquipmentResultCode::InvalidTargetGrade);
    request.TargetEquipment = high.InstanceId;
    EXPECT_EQ(world.Call(request).ResultCode, DisassembleEquipmentResultCode::NotEnoughGems);
    // The total is now two above the price. Free gems are used up first and a single paid gem
    // covers the rest, which is why 0 free and 2 paid remain.
    world.EditStoredData([&](UserGameData& data) { data.PaidGem = 3; });
    const std::int64_t goldBefore = world.Client->UserGameData()->Gold;
    const std::int64_t elementsBefore = world.Client->UserGameData()->EquipmentElementArmor;
    std::int64_t goldPaid = 0;
    std::int64_t elementsPaid = 0;
    // The refund covers the rows for levels 2 to 60, the same way a reset counts them; level 1
    // costs nothing.
    for (int level = 2; level <= 60; ++level) {
        goldPaid += kinds.GetReinforcementCostForTargetLevel(level).RequiredGoldsForReinforcement;
        elementsPaid += kinds.GetReinforcementCostForTargetLevel(level).RequiredElementsForReinforcement;
    }
    const auto apart = world.Call(request);
    ASSERT_EQ(apart.ResultCode, DisassembleEquipmentResultCode::Success);
    EXPECT_EQ(apart.ResultEquipment->Grade, disassembly->DisassembledGrade);
    EXPECT_EQ(apart.ResultEquipment->Level, 1);
    EXPECT_EQ(*apart.ResultGolds, goldBefore + goldPaid);
    EXPECT_EQ(*apart.ResultEquipmentElements, elementsBefore + elementsPaid);
    EXPECT_EQ(apart.ResultFreeGem, 0);
    EXPECT_EQ(apart.ResultPaidGem, 2);
    EXPECT_EQ(apart.ResultEquipmentMaterials, disassembly->EquipmentMaterialsAmount);
    // The piece is changed in place and keeps its instance id, so it stays in the inventory under
    // the id the request named.
    EXPECT_TRUE(world.Client->UserGameData()->Equipments.Contains(high.InstanceId));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Equipment, PiecesOfTheGradeBelowOrMaterialsCombineAPieceIntoTheNextGrade) {
    GameWorld world;
    world.StartGuest();
    const EquipmentData target = world.GivePiece(EquipmentSlot::Armor, Grade::D, 3);
    // The level of 4 matters later: the gold paid back when this piece is spent comes from its
    // levels.
    const EquipmentData same = world.GivePiece(EquipmentSlot::Armor, Grade::D, 4);
    const EquipmentData worn = world.GivePiece(EquipmentSlot::Armor, Grade::D, 1);
    const EquipmentData gloves = world.GivePiece(EquipmentSlot::Gloves, Grade::D, 1);
    const EquipmentData top = world.GivePiece(EquipmentSlot::Armor, Grade::SS, 1);
    EquipEquipmentRequest wear;
    wear.TargetHero = world.Client->UserGameData()->SelectedHero;
    wear.EquipmentToEquip = worn.InstanceId;
    // Wearing this piece through a real request gives the refusals below a source that is in use.
    ASSERT_EQ(world.Call(wear).ResultCode, EquipEquipmentResultCode::Success);

    const auto combine = [&](const EquipmentData& into, std::vector<EquipmentInstanceId> sources, int materials) {
        CombineEquipmentRequest request;
        request.TargetEquipment = into.InstanceId;
        request.SourceEquipments = std::move(sources);
        request.EquipmentMaterials = materials;
        return world.Call(request);
    };
    using Code = CombineEquipmentResultCode;
    // A grade D target needs two sources. Apart from the first row, each list pairs one good piece
    // with one bad one, so the code names the fault of the second: the target itself, the same
    // piece twice, a worn piece, another slot, or another grade.
    const std::pair<std::vector<EquipmentInstanceId>, Code> refusals[] = {
        {{same.InstanceId}, Code::InvalidSourceEquipmentsAmount},
        {{same.InstanceId, target.InstanceId}, Code::InvalidEquipmentInstanceId},
        {{same.InstanceId, same.InstanceId}, Code::InvalidEquipmentInstanceId},
        {{same.InstanceId, worn.InstanceId}, Code::EquippedSourceEquipment},
        {{same.InstanceId, gloves.InstanceId}, Code::NotSameEquipmentSlot},
        {{same.InstanceId, top.InstanceId}, Code::InvalidSourceEquipmentGrade},
    };
    for (const auto& [sources, code] : refusals)
        EXPECT_EQ(combine(target, sources, 0).ResultCode, code);
    // Grade D combines from pieces and takes no materials, even next to a valid source. The grade
    // SS piece is refused because it has no next grade to reach here.
    EXPECT_EQ(combine(target, {same.InstanceId}, 1).ResultCode, Code::EquipmentMaterialsNotAvaliable);
    EXPECT_EQ(combine(top, {}, 1).ResultCode, Code::MaxGrade);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // The spent piece's levels come back as gold.
    const std::int64_t gold = world.Client->UserGameData()->Gold;
    // Stands in for the worn piece as second source. At level 1 it has no levels to pay back, so
    // the gold gained comes from the piece at level 4.
    const EquipmentData other = world.GivePiece(EquipmentSlot::Armor, Grade::D, 1);
    const auto combined = combine(target, {same.InstanceId, other.InstanceId}, 0);
    ASSERT_EQ(combined.ResultCode, Code::Success);
    EXPECT_EQ(combined.ResultEquipment->Grade, Grade::C);
    // The target keeps its own level 3; the levels of the spent pieces turn into gold and do not
    // add to it.
    EXPECT_EQ(combined.ResultEquipment->Level, 3);
    EXPECT_GT(*combined.ResultGold, gold);
    EXPECT_EQ(combined.RemovedEquipments->size(), 2u);
    EXPECT_FALSE(world.Client->UserGameData()->Equipments.Contains(same.InstanceId));
    EXPECT_EQ(world.CachedData(), world.StoredData());

    const EquipmentData high = world.GivePiece(EquipmentSlot::Armor, Grade::A, 1);
    // From grade A on, materials are accepted, so the complaint is now about the amount held and
    // no longer about materials as such.
    EXPECT_EQ(combine(high, {}, 1).ResultCode, Code::NotEnoughtEquipmentMaterials);
    // Two materials are stored: one for this combination and one for the test request further
    // down, after which the count must be 0.
    world.EditStoredData(
        [](UserGameData& data) { data.EquipmentMaterialsData.SetAmount(EquipmentSlot::Armor, Grade::A, 2); });
    const auto byMaterial = combine(high, {}, 1);
    ASSERT_EQ(byMaterial.ResultCode, Code::Success);
    EXPECT_EQ(byMaterial.ResultEquipment->Grade, Grade::A1);
    EXPECT_EQ(byMaterial.ResultEquipmentMaterials, 1);

    TEST_CombineEquipmentRequest test;
    // This request names a kind and a grade instead of an owned instance. The piece used above has
    // already moved on to A1, so the server has to make the target itself, and the result turns up
    // in the inventory under an id of its own.
    test.TargetEquipment = {high.EquipmentId, Grade::A};
    test.EquipmentMaterials = 1;
    const auto made = world.Call(test);
    ASSERT_EQ(made.ResultCode, Code::Success);
    EXPECT_EQ(made.ResultEquipment->Grade, Grade::A1);
    EXPECT_TRUE(world.Client->UserGameData()->Equipments.Contains(made.ResultEquipment->InstanceId));
    EXPECT_EQ(world.Client->UserGameData()->EquipmentMaterialsData.GetAmount(EquipmentSlot::Armor, Grade::A), 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Equipment, SeveralCombinationsRunInOneRequestOrNotAtAll) {
    GameWorld world;
    world.StartGuest();
    std::vector<EquipmentData> pieces;
    for (int piece = 0; piece < 6; ++piece)
        pieces.push_back(world.GivePiece(EquipmentSlot::Armor, Grade::D, 1));
    CombineMultipleEquipmentsRequest request;
    EXPECT_EQ(world.Call(request).ResultCode, CombineMultipleEquipmentsResultCode::EmtpyCombinableSets);
    // Piece 1 is listed as a source in both sets. The first set could be carried out alone, but
    // the second would then find its source gone, so the request as a whole is refused.
    request.CombinableSets = {{pieces[0].InstanceId, {pieces[1].InstanceId, pieces[2].InstanceId}},
                              {pieces[3].InstanceId, {pieces[4].InstanceId, pieces[1].InstanceId}}};
    EXPECT_EQ(world.Call(request).ResultCode, CombineMultipleEquipmentsResultCode::SystemError);
    EXPECT_EQ(world.CachedData(), world.StoredData());
    // Only the shared source is swapped. The first set goes through unchanged, which shows that
    // the refused request had not already used up its pieces.
    request.CombinableSets[1].second[1] = pieces[5].InstanceId;
    const auto both = world.Call(request);
    ASSERT_EQ(both.ResultCode, CombineMultipleEquipmentsResultCode::Success);
    ASSERT_EQ(both.ResultEquipments->size(), 2u);
    EXPECT_EQ((*both.ResultEquipments)[1].Grade, Grade::C);
    // Two sets of two sources make four removed pieces; the targets, pieces 0 and 3, stay and rise
    // to grade C.
    EXPECT_EQ(both.RemovedEquipments->size(), 4u);
    EXPECT_FALSE(world.Client->UserGameData()->Equipments.Contains(pieces[5].InstanceId));
    EXPECT_TRUE(world.Client->UserGameData()->Equipments.Contains(pieces[3].InstanceId));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Pieces given to the player, their ids in the order asked.
std::vector<EquipmentInstanceId> GivePieces(GameWorld& world, std::vector<std::pair<EquipmentId, Grade>> pieces) {
    std::vector<EquipmentInstanceId> ids;
    // Used where a test needs an exact kind as well as a grade. The ids are collected inside the
    // edit, so the callback must run once per call or the list would hold extra entries.
    world.EditStoredData([&](UserGameData& data) {
        for (const auto& [id, grade] : pieces) {
            const EquipmentData piece{
                .InstanceId = EquipmentInstanceId::CreateNew(), .EquipmentId = id, .Grade = grade, .Level = 1};
            data.Equipments.Add(piece.InstanceId, piece);
            ids.push_back(piece.InstanceId);
        }
    });
    return ids;
}

TEST(Alchemy, MaterialsBuyAChanceAtTheNextAlchemyGradeAndAFailureStillSpendsThem) {
    GameWorld world;
    world.StartGuest();
    const EquipmentInstanceId target = GivePieces(world, {{EquipmentId::PredatorArmor, Grade::SS}}).front();
    const auto alchemize = [&](std::vector<EquipmentInstanceId> materials) {
        AlchemizeEquipmentRequest request;
        request.TargetEquipmentId = target;
        request.MaterialEquipmentIds = std::move(materials);
        return request;
    };
    // One grade-D piece is worth 5 of the 100 points that make it sure.
    const auto weak = GivePieces(world, std::vector(12, std::pair{EquipmentId::InvaderArmor, Grade::D}));
    int failures = 0;
    // Offers one piece at a time, which makes each try a small chance, and stops as soon as the
    // target's grade has moved, because the checks in the loop expect it to be D.
    for (const EquipmentInstanceId material : weak) {
        const auto answer = world.Call(alchemize({material}));
        // The code says that the request was carried out; whether the roll came off is in
        // HasSucceeded. The material is gone either way.
        ASSERT_EQ(answer.ResultCode, AlchemizeEquipmentResultCode::Success);
        EXPECT_FALSE(world.Client->UserGameData()->Equipments.Contains(material));
        if (!*answer.HasSucceeded) {
            ++failures;
            EXPECT_EQ(answer.ResultEquipment->AlchemyGrade(), AlchemyGrade::D);
        }
        if (answer.ResultEquipment->AlchemyGrade() != AlchemyGrade::D)
            break;
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Two grade-SS3 pieces are worth 140: sure.
    world.EditStoredData([&](UserGameData& data) { data.Equipments.At(target).AlchemyData.reset(); });
    const auto strong =
        GivePieces(world, {{EquipmentId::InvaderArmor, Grade::SS3}, {EquipmentId::GuardianArmor, Grade::SS3}});
    const auto raised = world.Call(alchemize(strong));
    ASSERT_EQ(raised.ResultCode, AlchemizeEquipmentResultCode::Success);
    EXPECT_TRUE(*raised.HasSucceeded);
    EXPECT_EQ(raised.ResultEquipment->AlchemyGrade(), AlchemyGrade::C);
    // Reaching a grade also rolls that grade's additional effect, so its parameter must be present
    // at once.
    EXPECT_TRUE(raised.ResultEquipment->AlchemyData->AdditionalEffectParametersByGrade.Contains(AlchemyGrade::C));
    EXPECT_EQ(*raised.RemovedEquipmentIds, strong);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Alchemy, AnOpenedGradesAdditionalEffectIsRolledAgainAndBadMaterialsAreRefused) {
    GameWorld world;
    world.StartGuest();
    // The order fixes the indexes used below: 0 is the target, 1 a good material, 2 the worn
    // piece, 3 a piece for another slot, and 4 to 7 are spare armor of low grade.
    const auto ids = GivePieces(world, {{EquipmentId::PredatorArmor, Grade::SS},
                                        {EquipmentId::InvaderArmor, Grade::SS3},
                                        {EquipmentId::GuardianArmor, Grade::A},
                                        {EquipmentId::PredatorGloves, Grade::A},
                                        {EquipmentId::InvaderArmor, Grade::C},
                                        {EquipmentId::InvaderArmor, Grade::D},
                                        {EquipmentId::InvaderArmor, Grade::D},
                                        {EquipmentId::InvaderArmor, Grade::D}});
    const EquipmentInstanceId target = ids[0];
    const EquipmentInstanceId worn = ids[2];
    world.EditStoredData([&](UserGameData& data) {
        // Puts the target at alchemy grade C with a known parameter of 1, with no roll involved.
        // Grade D gets no parameter and B is not reached, which two of the refusals rely on.
        data.Equipments.At(target).AlchemyData = AlchemyData{.Grade = AlchemyGrade::C};
        data.Equipments.At(target).AlchemyData->AdditionalEffectParametersByGrade.Set(AlchemyGrade::C, 1);
        data.EquipmentSlots.Set(EquipmentSlot::Armor, worn);
    });
    // A default id stands for the usual target, so most calls leave the last argument out. As a
    // result, this helper cannot send a default id as the target.
    const auto change = [&](AlchemyGrade grade, std::vector<EquipmentInstanceId> materials,
                            EquipmentInstanceId onto = EquipmentInstanceId()) {
        ChangeAlchemyAdditionalEffectParameterRequest request;
        request.TargetEquipmentId = onto == EquipmentInstanceId() ? target : onto;
        request.TargetAlchemyGrade = grade;
        request.MaterialEquipmentIds = std::move(materials);
        return request;
    };
    using Code = ChangeAlchemyAdditionalEffectParameterResultCode;
    const EquipmentInstanceId stranger = EquipmentInstanceId::CreateNew();
    // A duplicate and the target used as its own material share one code. Five materials are too
    // many, while two are accepted below. The three rows expecting CanNotChange ask for a grade
    // not yet reached, a grade without a stored parameter, and a piece without alchemy data.
    const struct {
        ChangeAlchemyAdditionalEffectParameterRequest Request;
        Code Expected;
    } refusals[] = {
        {change(AlchemyGrade::C, {ids[1], ids[1]}), Code::InvalidEquipmentInstanceId},
        {change(AlchemyGrade::C, {target}), Code::InvalidEquipmentInstanceId},
        {change(AlchemyGrade::C, {}), Code::NoMaterialEquipment},
        {change(AlchemyGrade::C, {ids[1], ids[4], ids[5], ids[6], ids[7]}), Code::TooManyMaterialEquipments},
        {change(AlchemyGrade::C, {ids[1]}, stranger), Code::NotOwnedTargetEquipment},
        {change(AlchemyGrade::B, {ids[1]}), Code::CanNotChangeAlchemyAdditionalEffectParameter},
        {change(AlchemyGrade::D, {ids[1]}), Code::CanNotChangeAlchemyAdditionalEffectParameter},
        {change(AlchemyGrade::C, {ids[1]}, ids[4]), Code::CanNotChangeAlchemyAdditionalEffectParameter},
        {change(AlchemyGrade::C, {stranger}), Code::NotOwnedMaterialEquipment},
        {change(AlchemyGrade::C, {ids[3]}), Code::NotSameEquipmentSlot},
        {change(AlchemyGrade::C, {worn}), Code::EquippedMaterialEquipment},
    };
    // The good material appears in several rows and is spent for real afterwards, so a refusal
    // that consumed it would make the last call fail.
    for (const auto& refusal : refusals)
        EXPECT_EQ(world.CallRefused(refusal.Request), refusal.Expected) << EnumName(refusal.Expected);

    const auto changed = world.Call(change(AlchemyGrade::C, {ids[1], ids[4]}));
    ASSERT_EQ(changed.ResultCode, Code::Success);
    // The parameter was set to 1 above, so any other value proves that a new one was rolled. The
    // alchemy grade itself must stay at C, since this request changes the effect and does not
    // advance the piece.
    EXPECT_NE(changed.ResultEquipment->AlchemyData->AdditionalEffectParametersByGrade.At(AlchemyGrade::C), 1);
    EXPECT_EQ(changed.ResultEquipment->AlchemyGrade(), AlchemyGrade::C);
    EXPECT_FALSE(world.Client->UserGameData()->Equipments.Contains(ids[1]));
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
