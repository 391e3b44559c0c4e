// What the avatar page takes for granted of the equipment and hero rows: every grade with an effect has one, every
// grade below the top combines, a special piece never drops below grade A, every piece is worth alchemy points and a
// reset pays back no more than was spent.
#include <gtest/gtest.h>

#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

TEST(AvatarData, EveryHeroAndPieceHasAnEffectForEachGradeThatGivesOne) {
    for (const auto& [type, hero] : SampleData().Heroes().HeroStaticDatas())
        for (const Grade grade : GameConstants::GRADES_WITH_EFFECT)
            EXPECT_NE(SampleData().Heroes().GetHeroGradeEffect(type, grade), nullptr)
                << EnumName(type) << " " << EnumName(grade);
    const EquipmentStaticDataRepository& equipments = SampleData().Equipments();
    for (const auto& [id, piece] : equipments.Equipments())
        for (const Grade grade : GameConstants::GRADES_WITH_EFFECT)
            EXPECT_NE(equipments.GetEquipmentGradeEffect(id, grade), nullptr) << EnumName(id) << " " << EnumName(grade);
}

TEST(AvatarData, EveryGradeBelowTheTopCombinesAndSpecialPiecesStayAtALeast) {
    const EquipmentStaticDataRepository& equipments = SampleData().Equipments();
    for (int grade = static_cast<int>(Grade::D); grade < static_cast<int>(GameConstants::IMPLEMENTED_MAX_GRADE);
         ++grade) {
        const EquipmentCombinationStaticData* combination = equipments.FindEquipmentCombinationData(Grade(grade));
        ASSERT_NE(combination, nullptr) << EnumName(Grade(grade));
        // A generic combination takes any piece of its source grade, special ones included.
        if (!combination->NeedsSameEquipments) {
            EXPECT_GE(combination->SourceEquipmentGrade, Grade::A) << EnumName(Grade(grade));
        }
    }
    for (int grade = 0; grade <= static_cast<int>(GameConstants::IMPLEMENTED_MAX_GRADE); ++grade) {
        const EquipmentDisassemblyStaticData* disassembly = equipments.FindEquipmentDisassemblyData(Grade(grade));
        if (!disassembly)
            continue;
        EXPECT_GE(disassembly->DisassembledGrade, Grade::A) << EnumName(Grade(grade));
        EXPECT_LT(disassembly->DisassembledGrade, Grade(grade));
        EXPECT_GT(disassembly->EquipmentMaterialsAmount, 0);
    }
}

TEST(AvatarData, EveryRarityAndGradeIsWorthAlchemyPoints) {
    const AlchemyStaticDataRepository& alchemy = SampleData().Alchemies();
    const EquipmentStaticDataRepository& equipments = SampleData().Equipments();
    for (const Rarity rarity : {Rarity::Common, Rarity::Special}) {
        EquipmentId sample{};
        for (const auto& [id, piece] : equipments.Equipments())
            if (piece.Rarity == rarity)
                sample = id;
        for (int grade = 0; grade <= static_cast<int>(Grade::SS3); ++grade)
            EXPECT_GT(alchemy.GetMaterialAlchemyPoint({.EquipmentId = sample, .Grade = Grade(grade)}), 0)
                << EnumName(rarity) << " " << EnumName(Grade(grade));
    }
}

TEST(AvatarData, AResetPaysBackWhatTheLevelsCostAndNothingForLevelOne) {
    const EquipmentStaticDataRepository& equipments = SampleData().Equipments();
    EXPECT_EQ(equipments.GetReinforcementCostForTargetLevel(1).RequiredGoldsForReinforcement, 0);
    EXPECT_EQ(equipments.GetReinforcementCostForTargetLevel(1).RequiredElementsForReinforcement, 0);
    const GoldsAndElements none = EquipmentCardLogic::GetConsumedGoldsAndElements(1);
    EXPECT_EQ(none.Golds, 0);
    EXPECT_EQ(none.Elements, 0);
    // Levels 2 and 3 by the rows: 380 and 480 gold, 1 and 2 tickets.
    const GoldsAndElements three = EquipmentCardLogic::GetConsumedGoldsAndElements(3);
    EXPECT_EQ(three.Golds, 380 + 480);
    EXPECT_EQ(three.Elements, 1 + 2);
}

}  // namespace
}  // namespace Shared
