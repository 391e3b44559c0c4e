/*
 * These tests load the game's static data and check it in two ways. Lookups, totals and random
 * draws are read from the shared SampleData(), while rules about bad input get their own
 * EditedSampleData, whose sheet cells are changed before loading. A fault then shows up in one of
 * two ways: it ends the load and its message comes back from LoadFailure, or it is written to the
 * Logger while Load still returns a root whose ValidateData is false. Messages are compared whole,
 * so wording and the order of the checks both matter. Row numbers count data rows from zero and
 * depend on the order of the sample sheets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/EquipmentData.h"

namespace Shared {
namespace {

using testing::ElementsAre;
using testing::Pair;

// One edit to a row: the column to write and the raw text to put there. The sheet and the row are
// chosen by FailureOf.
struct Cell {
    std::string Column;
    std::string Text;
};

// Both item tables are sections of the same data table, so their sheet names carry its name before
// the dot.
constexpr char Bundles[] = "ShopRewardDataTable.ItemWrappers";
constexpr char Boxes[] = "ShopRewardDataTable.PackageBoxes";

// Writes the cells into one row of the sheet, loads everything, and gives what the load failed with.
std::string FailureOf(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                      const std::vector<Cell>& cells) {
    // Each call edits a data set of its own, so one case's broken cells cannot reach the next
    // case.
    EditedSampleData data;
    // The row is looked up before any cell is written. A case may therefore overwrite the key
    // column itself, as those that set id or hero to Invalid do, and its remaining cells still
    // land in the same row.
    const std::size_t row = data.Sheets.FindRow(sheet, keyColumn, key);
    for (const Cell& cell : cells)
        data.Sheets.SetCell(sheet, cell.Column, row, cell.Text);
    // LoadFailure answers with a message instead of throwing, which lets the tables below compare
    // plain strings.
    return data.LoadFailure();
}

// Edits the one bundle that the cases below share, so that nearly all their messages can start
// with the same prefix.
std::string BundleFailure(const std::vector<Cell>& cells) {
    return FailureOf(Bundles, "id", "NewRankingSeasonEnter", cells);
}

TEST(ItemWrappers, ReadPairsWithOrWithoutBracketsAndCountEachCardOnce) {
    EditedSampleData data;
    const std::size_t row = data.Sheets.FindRow(Bundles, "id", "NewRankingSeasonEnter");
    // The spacing is uneven on purpose: a blank after one comma, none after the other, and one
    // between the pairs. The dice and equipment cells below give a single pair without brackets.
    data.Sheets.SetCell(Bundles, "package_box_ids", row, "(NormalSupplyBox, 2) (RareSupplyBox,1)");
    // Zavod is listed twice to tell the two results apart: the list of heroes keeps both entries,
    // while the count of distinct items takes the hero once.
    data.Sheets.SetCell(Bundles, "heroes", row, "Zavod,Zavod,Alpha");
    data.Sheets.SetCell(Bundles, "paid_gems", row, "50");
    data.Sheets.SetCell(Bundles, "dices", row, "AnyEvent,3");
    data.Sheets.SetCell(Bundles, "equipments_id_and_grades", row, "TimeRulerRing,A");
    const auto& bundle = data.Load().ItemWrappers().Get("NewRankingSeasonEnter");

    // Stops the test here if the size is wrong, because the next lines index into the vector.
    ASSERT_EQ(bundle.PackageBoxes.size(), 2u);
    EXPECT_EQ(bundle.PackageBoxes[0].Id, PackageBoxId::NormalSupplyBox);
    EXPECT_EQ(bundle.PackageBoxes[0].Amount, 2);
    EXPECT_EQ(bundle.PackageBoxes[1].Id, PackageBoxId::RareSupplyBox);
    EXPECT_THAT(bundle.HeroesToAcquire, ElementsAre(HeroType::Zavod, HeroType::Zavod, HeroType::Alpha));
    EXPECT_THAT(bundle.Dices, ElementsAre(Pair("AnyEvent", 3)));
    // The cell written above gives 50 paid gems, so the other 100 come from what the sample row
    // already holds. Changing that row changes this total.
    EXPECT_EQ(bundle.GetTotalGemAmount(), 150);
    // Gems, stamina, two boxes, two distinct heroes, one equipment, one kind of dice.
    EXPECT_EQ(bundle.DistinctItemsCount, 8);
    // Find answers a missing key with null, while Get throws and names the table and the key.
    // Callers that cannot be sure of the key need Find.
    EXPECT_EQ(data.Load().ItemWrappers().Find(""), nullptr);
    EXPECT_THAT([&] { data.Load().ItemWrappers().Get(""); },
                testing::ThrowsMessage<InvalidStaticDataException>("ItemWrappers테이블 데이터[]가 없음."));
    // The game service settings lead to the bundle itself, so its Id can be read straight from the
    // reward.
    EXPECT_EQ(data.Load().GameService().NewRankingSeasonEnterReward.Id, "NewRankingSeasonEnter");
}

// Walks through the faults a bundle row can have. Counts are checked in two steps: 9999999999 does
// not fit an int and is reported as a malformed count, while 0 can be read and is then refused as
// not positive. Repeated boxes and sculptures are refused, not added together, although a repeated
// hero is allowed. The messages for a special equipment below grade A and for a repeated bundle id
// do not carry the common prefix, since the first speaks of the equipment and the second of the
// table.
TEST(ItemWrappers, NameTheBundleAndTheCellAtFault) {
    const std::string prefix = "아이템 주머니 NewRankingSeasonEnter";
    const struct {
        // Usually one cell, but two when the fault lies in their combination: golds 10 and
        // harvest_golds_hours 2 are each fine alone, and one of them must be 0.
        std::vector<Cell> Cells;
        std::string Expected;
    } cases[] = {
        {{{"package_box_ids", "NormalSupplyBox,2,RareSupplyBox"}},
         prefix + "의 패키지 박스 형식이 잘못되었습니다. 패키지 박스는 (PackageBoxId, int) 쌍으로 입력해야 합니다. "
                  "[NormalSupplyBox,2,RareSupplyBox]"},
        {{{"package_box_ids", "(NormalSupplyBox, 0)"}},
         prefix + "의 패키지 박스 NormalSupplyBox의 개수 0가 양이 아닙니다."},
        {{{"package_box_ids", "(NormalSupplyBox, 9999999999)"}},
         prefix + "의 패키지 박스 개수가 잘못되었습니다. [9999999999]"},
        {{{"package_box_ids", "(NormalSupplyBox,1)(NormalSupplyBox,2)"}},
         prefix + "의 패키지 박스 NormalSupplyBox가 중복됩니다."},
        {{{"heroes", ""}}, prefix + "의 획득할 영웅 타입이 잘못되었습니다. []"},
        {{{"heroes", "invalid"}}, prefix + "의 획득할 영웅 타입이 잘못되었습니다. [invalid]"},
        {{{"heroes_and_promotion_points", "(Zavod)"}},
         prefix +
             "의 승급할 영웅 형식이 잘못되었습니다. 승급할 영웅은 (HeroType, int) 쌍으로 입력해야 합니다. [(Zavod)]"},
        {{{"disguiseKits", "Zavod_Default"}}, prefix + "의 획득할 변장 키트 Zavod_Default가 기본 키트입니다."},
        {{{"equipments_id_and_grades", "(TimeRulerRing, B)"}},
         "특급 장비의 등급은 A 이상이어야 합니다. TimeRulerRing 장비가 특급 장비임에도 불구하고 B 등급입니다."},
        {{{"equipments_id_and_grades", "(PredatorRing, Z)"}}, prefix + "의 획득할 장비 등급이 잘못되었습니다. [Z]"},
        {{{"dices", "(AnyEvent, 0)"}}, prefix + "의 획득할 코인 수가 잘못되었습니다. [0]"},
        {{{"sculptures", "(Beauty, 1)(Beauty, 2)"}}, prefix + "의 획득할 조각상 Beauty가 중복됩니다."},
        {{{"package_box_keys", "(NoSuchKey, 1)"}}, prefix + "의 획득할 패키지 박스 열쇠가 잘못되었습니다. [NoSuchKey]"},
        {{{"event_roulette_tickets", "(LunarNewYear2026, -1)"}},
         prefix + "의 이벤트 룰렛 티켓 LunarNewYear2026의 개수 -1가 양이 아닙니다."},
        {{{"golds", "10"}, {"harvest_golds_hours", "2"}},
         prefix + "에서 상수로 지급할 골드와 수확 시간에 비례해 지급할 골드 둘 중 하나는 0이어야 합니다. 한 쪽을 0으로 "
                  "수정해주세요. Golds[10] HarvestGoldsHours[2]"},
        {{{"id", "Invalid"}}, "ItemWrapper 테이블에 Id[Invalid] 가 중복됨. 수정하세요."},
    };
    // The label reads the first cell, so a new case must hold at least one.
    for (const auto& c : cases)
        EXPECT_EQ(BundleFailure(c.Cells), c.Expected) << c.Cells.front().Column << " " << c.Cells.front().Text;
}

// Checks how a box sums up its equipment pools, then which rows it refuses. A row of this sheet is
// one possible prize, so a row that names two items is an error even when each item is valid.
TEST(PackageBoxes, PoolTheirNotablePrizesAndRefuseMalformedRows) {
    const PackageBoxStaticData& box = SampleData().PackageBoxes().Get(PackageBoxId::EpicOrSpecialEquipmentRandomBox);
    // A grade-A special piece is in both pools and counts once in the total.
    EXPECT_EQ(box.Equipments.size(), box.EpicEquipments.size());
    // These are as many special pieces as the harvest draw further down counts, seven in both
    // places.
    EXPECT_EQ(box.SpecialEquipments.size(), 7u);
    // The box holds nothing but equipment of the epic pool, so that pool's weight must equal the
    // weight of the whole box. Adding a special piece's weight a second time would make the two
    // differ.
    EXPECT_EQ(box.EpicEquipmentsTotalChanceWeight, box.TotalChanceWeight);
    // Raids rely on this property: a raid whose equipment box also holds other items is refused
    // when the data loads.
    EXPECT_TRUE(box.IsEquipmentOnly());
    EXPECT_FALSE(SampleData().PackageBoxes().Get(PackageBoxId::NormalSupplyBox).IsEquipmentOnly());
    EXPECT_THAT(
        [] {
            // A picked element must name a real slot, so the result cannot even be built with
            // Invalid.
            PackageBoxPickResult::PickedEquipmentElement({EquipmentSlot::Invalid, 1});
        },
        testing::Throws<ArgumentException>());

    const std::string prefix = "PackageBoxes테이블 데이터[NormalSupplyBox]가 잘못됨. ";
    const struct {
        // The edited row already gives the hero Zavod. Cases about another column first set hero
        // to Invalid, which marks the column as unused, or the rule of one item per row would
        // answer instead. The PredatorArmor case leaves the hero in place to show that very
        // message.
        std::vector<Cell> Cells;
        std::string Expected;
    } cases[] = {
        {{{"displayPreview", "yes"}},
         "NormalSupplyBox 상품의 displayPreview 값은 true 혹은 false가 되어야합니다.(대소문자 무관)"},
        {{{"equipment_id_and_grade", "PredatorArmor, A"}},
         prefix + "row에 아이템 하나만 존재해야 함. [PredatorArmor, A] [Zavod] [Invalid] [Invalid]"},
        {{{"hero", "Invalid"}, {"equipment_id_and_grade", "PredatorArmor,A,"}},
         prefix + "장비는 EquipmentID, Grade 형식으로 입력해야 함. [PredatorArmor,A,]"},
        {{{"hero", "Invalid"}, {"equipment_id_and_grade", "PredatorArmour,A"}},
         prefix + "잘못된 장비 식별자 [PredatorArmour]"},
        {{{"hero", "Invalid"}, {"equipment_element_and_amount", "Armor, 0"}}, prefix + "잘못된 갯수 [0]"},
        {{{"hero", "Invalid"}, {"disguiseKit", "Zavod_Default"}}, prefix + "변장 키트 [Zavod_Default]가 기본 키트임."},
    };
    // The last cell is the faulty one here, since the first may just clear the hero, so the label
    // shows the last.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(Boxes, "hero", "Zavod", c.Cells), c.Expected) << c.Cells.back().Text;
}

// The raid, the quick escape and the space-coin shop hand out equipment elements as this box, so the sheets must file
// it under the same name: elements only, a common handful or a rare stack for every slot.
TEST(PackageBoxes, TheEquipmentReinforceTicketBoxHoldsElementsOfEverySlot) {
    const PackageBoxStaticData& box = SampleData().PackageBoxes().Get(PackageBoxId::EquipmentReinforceTicketBox);
    EXPECT_EQ(box.Id, PackageBoxId::EquipmentReinforceTicketBox);
    // With all the other pools empty, the elements compared below are the whole content of the
    // box.
    EXPECT_TRUE(box.Heroes.empty() && box.SpecialHeroes.empty() && box.DisguiseKits.empty() && box.Equipments.empty());
    // Slot, amount and weight are flattened into tuples, which compare by value, so one comparison
    // covers the whole list.
    std::vector<std::tuple<EquipmentSlot, std::int64_t, std::int64_t>> elements;
    for (const EquipmentElementChanceInfo& element : box.EquipmentElements)
        elements.emplace_back(element.Slot, element.Amount, element.ChanceWeight);
    std::vector<std::tuple<EquipmentSlot, std::int64_t, std::int64_t>> expected;
    // Builds the expected prizes in sheet order: for each slot a stack of 5 with weight 10, then a
    // stack of 20 with weight 2. The comparison respects order, so the sheet must list its rows
    // the same way.
    for (const EquipmentSlot slot : EquipmentMaterialsData::VALID_EQUIPMENT_SLOTS) {
        expected.emplace_back(slot, 5, 10);
        expected.emplace_back(slot, 20, 2);
    }
    EXPECT_EQ(elements, expected);
    // Each slot adds 10 + 2 = 12, so a total of 72 stands for six slots. A new slot raises the
    // total and needs two more rows in the sheet.
    EXPECT_EQ(box.TotalChanceWeight, 72);
    // The box also exists as an item type of its own, and the conversion must keep the two names
    // together.
    EXPECT_EQ(ItemTypeExtension::ToItemType(PackageBoxId::EquipmentReinforceTicketBox),
              ItemType::EquipmentReinforceTicketBox);

    // The shop's bundle must hand out exactly one of these boxes and no other box.
    const ItemWrapperStaticData& offer = SampleData().ItemWrappers().Get("SpaceCoinExchange_EquipmentElement");
    ASSERT_EQ(offer.PackageBoxes.size(), 1u);
    EXPECT_EQ(offer.PackageBoxes[0].Id, PackageBoxId::EquipmentReinforceTicketBox);
    EXPECT_EQ(offer.PackageBoxes[0].Amount, 1);
}

TEST(Equipments, WorthOfAGradeFollowsTheCombinations) {
    const auto& equipments = SampleData().Equipments();
    // A grade measured in itself is worth one piece, the starting point from which the other
    // worths are multiplied up.
    EXPECT_EQ(equipments.GetRequiredSourceGradesForTargetGrade(Grade::S, Grade::S), 1);
    // D takes two D, C two C: one C is three D, one B nine D.
    EXPECT_EQ(equipments.GetRequiredSourceGradesForTargetGrade(Grade::C, Grade::D), 3);
    // A combination uses up the piece being raised as well as its materials, so each of these
    // steps costs 1 + 2 = 3 pieces, and two steps cost 3 * 3 = 9.
    EXPECT_EQ(equipments.GetRequiredSourceGradesForTargetGrade(Grade::B, Grade::D), 9);
    // Six is not a power of three, so the steps from S to SS do not all cost three pieces; the
    // worth has to come from the table and cannot be worked out from the number of steps.
    EXPECT_EQ(equipments.GetRequiredSourceGradesForTargetGrade(Grade::SS, Grade::S), 6);
    // The source must not be above the target: an A cannot be made from S pieces, and asking for
    // it throws instead of giving 0.
    EXPECT_THROW(equipments.GetRequiredSourceGradesForTargetGrade(Grade::A, Grade::S), StaticDataValidationError);
    // Equal addresses show that the cost is returned by reference to a stored row, so repeated
    // calls make no copies.
    EXPECT_EQ(&equipments.GetReinforcementCostForTargetLevel(1), &equipments.GetReinforcementCostForTargetLevel(1));
    EXPECT_EQ(equipments.GetReinforcementCostForTargetLevel(1).EquipmentLevel, 1);
    // Valid levels run from 1 to MAX_EQUIPMENT_LEVEL with both ends included, so the two nearest
    // levels outside are tried.
    EXPECT_THROW(equipments.GetReinforcementCostForTargetLevel(0), ArgumentOutOfRangeException);
    EXPECT_THROW(equipments.GetReinforcementCostForTargetLevel(equipments.MAX_EQUIPMENT_LEVEL + 1),
                 ArgumentOutOfRangeException);
    // An equipment need not have an effect at each grade. Null means that there is none, so
    // callers must test the pointer.
    ASSERT_NE(equipments.GetEquipmentGradeEffect(EquipmentId::LaserDroneWatch, Grade::D), nullptr);
    EXPECT_EQ(equipments.GetEquipmentGradeEffect(EquipmentId::LaserDroneWatch, Grade::A1), nullptr);
}

// The two faults in the combination sheet end the load. The gap in the levels and the unbalanced
// disassembly are just logged, and the caller learns of them through ValidateData.
TEST(Equipments, RefuseACyclicCombinationAndReportBrokenOrders) {
    EXPECT_EQ(FailureOf("EquipmentCombinations", "TargetEquipmentGrade", "C", {{"SourceEquipmentGrade", "B"}}),
              "C 등급 장비 합성의 재료 등급 B가 합성 대상 등급보다 높습니다. 합성표가 순환합니다.");
    EXPECT_EQ(FailureOf("EquipmentCombinations", "TargetEquipmentGrade", "C", {{"NeedsSameEquipments", "1"}}),
              "C 등급 장비 합성의 NeedsSameEquipments 값은 true 혹은 false가 되어야합니다.(대소문자 무관)");

    EditedSampleData data;
    // Levels start at 1, so the row at index 2 holds level 3. Without it the check meets level 4
    // where it expects 3, and this one gap gives one error.
    data.Sheets.RemoveRow("EquipmentReinforcementCosts", 2);
    const StaticDataRepository& root = data.Load();
    EXPECT_THAT(data.Logger.Errors(), ElementsAre("EquipmentReinforcementCosts 테이블에 기록된 장비 레벨의 순서가 "
                                                  "잘못되었습니다. 기대값 Level[3] 실제값 Level[4]"));
    // The log is compared before this call, because ValidateData is handed the same logger.
    EXPECT_FALSE(root.ValidateData(data.Logger));

    EditedSampleData unbalanced;
    // Taking equipment apart must pay in proportion to what combining it costs. By combination an
    // A1 is worth two A, but with this cell changed the materials put it at three, and the
    // mismatch is reported.
    unbalanced.Sheets.SetCell("EquipmentDisassemblies", "EquipmentMaterialsAmount", 0, "2");
    const StaticDataRepository& unbalancedRoot = unbalanced.Load();
    EXPECT_THAT(unbalanced.Logger.Errors(), ElementsAre("장비 분해에서 기대된 A1 등급의 가치는 A 등급의 3배인데 장비 "
                                                        "합성을 통해 계산된 실제 가치는 2배입니다."));
    EXPECT_FALSE(unbalancedRoot.ValidateData(unbalanced.Logger));
}

// First the lookups on good data, then the rows that are refused. A default kit stands apart from
// the others: it has no effect pool, no base effect and no promotion point icon, and each hero
// must have exactly one.
TEST(Disguises, GiveEveryHeroOneDefaultKitAndRefuseBrokenRows) {
    const auto& disguises = SampleData().Disguises();
    EXPECT_EQ(disguises.GetDefaultKitId(HeroType::Yoyo), DisguiseKitId::Yoyo_Default);
    const auto yoyo = disguises.GetAllDisguiseKitIds(HeroType::Yoyo);
    ASSERT_FALSE(yoyo.empty());
    // The default kit comes first because the list is sorted by kit id and the default has the
    // lowest id among the hero's kits. A new kit placed before it in the enum would break this.
    EXPECT_EQ(yoyo.front(), DisguiseKitId::Yoyo_Default);
    EXPECT_TRUE(std::ranges::is_sorted(yoyo));
    // Null is the normal answer for a default kit, so callers have to expect it.
    EXPECT_EQ(disguises.FindDisguiseEffectPool(DisguiseKitId::Yoyo_Default), nullptr);
    const DisguiseEffectPoolStaticData* pool = disguises.FindDisguiseEffectPool(DisguiseKitId::Yoyo_Pudlo);
    ASSERT_NE(pool, nullptr);
    // Crowns 5, 3 and 1; each grade's ordinary weights add up to 100.
    EXPECT_EQ(pool->GetTotalWeightForSlot(DisguiseGrade::C), 105);
    // A slot also draws from the grades below its own, but takes crowns from its own grade alone:
    // 100 for C plus 100 for B plus 3 crowns gives 203. For A the same sum is 3 * 100 + 1 = 301.
    EXPECT_EQ(pool->GetTotalWeightForSlot(DisguiseGrade::B), 203);
    EXPECT_EQ(pool->GetTotalWeightForSlot(DisguiseGrade::A), 301);
    // Effects begin at grade C. D has no pool, and the sheet check below refuses a D row as well.
    EXPECT_THROW(pool->GetTotalWeightForPool(DisguiseGrade::D), KeyNotFoundException);
    EXPECT_FALSE(disguises.FindBaseEffect(DisguiseKitId::Yoyo_Default));

    const struct {
        std::string Sheet, KeyColumn, Key;
        // The cells are written together before one load. Making Yoyo_Pudlo a default kit alone
        // trips the check of its base effect; with BaseEffectType set to Invalid too, the row
        // passes and the rule of one default per hero answers, this time because there are two.
        std::vector<Cell> Cells;
        // A trailing comma in a list counts as one more, empty entry, so "Yoyo_Lirpo," is refused
        // with [] in the message. Date and time must be joined by a T, and a blank between them is
        // an error.
        std::string Expected;
    } cases[] = {
        {"DisguiseKits",
         "Id",
         "Yoyo_Default",
         {{"IsDefault", "yes"}},
         "Yoyo_Default의 [IsDefault: yes] 데이터가 잘못되었습니다. 대소문자 무관 true 혹은 false만 가능합니다."},
        {"DisguiseKits",
         "Id",
         "Yoyo_Default",
         {{"IsDefault", "FALSE"}},
         "Yoyo 캐릭터의 기본 키트는 반드시 1개여야 합니다."},
        {"DisguiseKits",
         "Id",
         "Yoyo_Pudlo",
         {{"IsDefault", "True"}},
         "Yoyo_Pudlo 기본 키트의 기본 효과 종류가 Invalid가 아닌 IncreaseBattleYoYoDamage입니다."},
        {"DisguiseKits",
         "Id",
         "Yoyo_Pudlo",
         {{"IsDefault", "True"}, {"BaseEffectType", "Invalid"}},
         "Yoyo 캐릭터의 기본 키트는 반드시 1개여야 합니다."},
        {"DisguiseKits",
         "Id",
         "Yoyo_Pudlo",
         {{"DisplayForNotOwnedUserUntil", "2030-01-01 00:00:00"}},
         "Yoyo_Pudlo의 BeginAt[2030-01-01 00:00:00] 데이터가 잘못됨."},
        {"DisguiseKitImagePaths",
         "DisguiseKitId",
         "Yoyo_Default",
         {{"PromotionPointIconPath", "x"}},
         "Yoyo_Default가 기본 키트인데도 승급 포인트 아이콘 경로가 입력되어 있습니다. 기본 키트는 승급 포인트 아이콘을 "
         "가질 "
         "수 없습니다."},
        {"DisguiseEffectPools",
         "Id",
         "Yoyo_Pudlo",
         {{"Grade", "D"}},
         "변장 효과 풀 Yoyo_Pudlo의 등급 D가 유효하지 않습니다."},
        {"Sculptures",
         "SculptureId",
         "Beauty",
         {{"TargetDisguiseKits", "Yoyo_Lirpo, Yoyo_Lirpo"}},
         "조각상 Beauty의 대상 변장 키트 변장 키트 Yoyo_Lirpo가 중복됩니다."},
        {"Sculptures",
         "SculptureId",
         "Beauty",
         {{"TargetDisguiseKits", "Yoyo_Lirpo,"}},
         "조각상 Beauty의 대상 변장 키트 식별자가 잘못되었습니다. []"},
        {"Sculptures",
         "SculptureId",
         "Beauty",
         {{"TargetDisguiseKits", "Zavod_Default"}},
         "조각상 Beauty의 대상 변장 키트 변장 키트 Zavod_Default가 기본 키트입니다."},
    };
    // The label gives the sheet and the first cell, since the same column is broken in several
    // cases.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.Sheet, c.KeyColumn, c.Key, c.Cells), c.Expected)
            << c.Sheet << " " << c.Cells.front().Text;
}

}  // namespace
}  // namespace Shared

namespace Shared {
namespace {

// Draws 0 every time.
class ZeroRandom final : public Random {
public:
    std::uint64_t NextBits() override { return 0; }
};

TEST(Alchemy, InterpolatesTierChancesAndNeverDrawsATierWithoutAChance) {
    const AlchemyStaticDataRepository& alchemies = SampleData().Alchemies();
    using enum AlchemyAdditionalEffectTier;
    // Halfway between the rows at 0 (all Tier4) and 0.25 (0.6, 0.3, 0.1, 0).
    const auto chances = alchemies.CalculateAlchemyAdditionalEffectProbabilitiesByTier(0.125f);
    // At the midpoint each chance is the mean of the two rows: (1 + 0.6) / 2 = 0.8 for Tier4 and
    // (0 + 0.3) / 2 = 0.15 for Tier3.
    EXPECT_FLOAT_EQ(chances.At(Tier4), 0.8f);
    EXPECT_FLOAT_EQ(chances.At(Tier3), 0.15f);
    // A factor outside the table is held at the nearest end: -1 gives the first row, where Tier4
    // is certain, and 2 gives the last, where Tier1 is.
    EXPECT_EQ(alchemies.CalculateAlchemyAdditionalEffectProbabilitiesByTier(-1).At(Tier4), 1);
    EXPECT_EQ(alchemies.CalculateAlchemyAdditionalEffectProbabilitiesByTier(2).At(Tier1), 1);

    // At the top factor only Tier1 has a chance, so even a draw of 0 lands there.
    ZeroRandom zero;
    const auto& parameters =
        alchemies.GetAlchemyAdditionalEffectParameters(AlchemyAdditionalEffectType::MaxHp, AlchemyGrade::C);
    // Zero is the hard case for a weighted draw. If a tier of weight 0 could win on a draw of 0,
    // one of the tiers without a chance would be picked here. The same draw then takes the first
    // parameter within the tier.
    EXPECT_EQ(alchemies.GetRandomAlchemyAdditionalEffectParameter(AlchemyAdditionalEffectType::MaxHp, AlchemyGrade::C,
                                                                  1, zero),
              parameters.ParametersByTier.At(Tier1).front());
    // The text carries its own sign and colour tags, so it can be displayed as it is.
    EXPECT_EQ(parameters.GetDescription(parameters.ParametersByTier.At(Tier1).front()),
              "Max HP <color=red>+220</color>");

    // The static check looks at the grade alone: SS can be alchemized and S3 cannot.
    EXPECT_FALSE(AlchemyStaticDataRepository::IsAlchemyTargetGrade(Grade::S3));
    EXPECT_TRUE(AlchemyStaticDataRepository::IsAlchemyTargetGrade(Grade::SS));
    // The ring is built with just an id and a grade. That is enough for it to be alchemized, but
    // not for changing an additional effect parameter at grade C.
    EquipmentData ring{.EquipmentId = EquipmentId::PredatorRing, .Grade = Grade::SS};
    EXPECT_TRUE(alchemies.CanAlchemizeEquipment(ring));
    EXPECT_FALSE(alchemies.CanChangeAlchemyAdditionalEffectParameter(ring, AlchemyGrade::C));
    // Nothing but the grade changes, so the new answer is due to the grade.
    ring.Grade = Grade::S3;
    EXPECT_FALSE(alchemies.CanAlchemizeEquipment(ring));
}

// Each case changes row 0 of its sheet. Rising means strictly rising: [1,2,2] fails on its equal
// pair, and [1,2] rises but has fewer than three values. In the probability sheet row 0 gives
// Tier4 the full chance, so 0.5 more for Tier3 makes 1.5, and a factor of 0.25 fails because it
// equals the next row's.
TEST(Alchemy, RefusesParametersThatDoNotRiseAndChancesThatDoNotAddUp) {
    const struct {
        std::string Sheet, Column;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"AlchemyAdditionalEffectParameters", "Tier3Parameters", "[1,2,2]",
         "연금술 추가 효과 파라미터는 단조 증가해야 합니다. Type[MaxHp], Grade[C], Tier[Tier3], Parameters[1, 2, 2]"},
        {"AlchemyAdditionalEffectParameters", "Tier3Parameters", "[1,2]",
         "연금술 추가 효과 파라미터의 개수는 3개 이상이어야 합니다. Type[MaxHp], Grade[C], Tier[Tier3], Count[2]"},
        {"AlchemyAdditionalEffectProbabilities", "Tier3Probability", "0.5",
         "연금술 추가 효과 확률 테이블의 확률 결정 인자가 0인 행의 티어별 확률의 총합이 1이 아닙니다. 총합이 1이 "
         "되도록 "
         "수정해주세요."},
        {"AlchemyAdditionalEffectProbabilities", "ProbabilityDeterminantFactor", "0.25",
         "연금술 추가 효과 확률 테이블의 확률 결정 인자는 단조 증가해야 합니다."},
    };
    for (const auto& c : cases) {
        EditedSampleData data;
        data.Sheets.SetCell(c.Sheet, c.Column, 0, c.Text);
        EXPECT_EQ(data.LoadFailure(), c.Expected) << c.Column;
    }
}

// An effect or a kit that repeats an earlier one is told only once every row has passed its own check.
TEST(Disguises, CheckEveryEffectAndKitRowBeforeFilingThem) {
    const struct {
        // Row 1 is given the key of an earlier row and row 2 a faulty cell. Fixed is a valid text
        // for that same cell, used to take the fault away again.
        std::string Sheet, KeyColumn, Repeated, FaultyColumn, Fault, Fixed, Expected;
    } cases[] = {
        {"DisguiseEffects", "Type", "AddMaxHp", "IsCrownDisguiseEffect", "yes", "false",
         "AddAttackPower의 [IsCrownDisguiseEffect: yes] 데이터가 잘못되었습니다. 대소문자 무관 true 혹은 false만 "
         "가능합니다."},
        {"DisguiseKits", "Id", "Zavod_Default", "DisplayForNotOwnedUserUntil", "2030-01-01 00:00:00",
         "2030-01-01T00:00:00", "Alpha_Default의 BeginAt[2030-01-01 00:00:00] 데이터가 잘못됨."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sheet);
        EditedSampleData data;
        // The repeated key sits above the fault, so a loader that filed rows while reading them
        // would report the key first.
        data.Sheets.SetCell(c.Sheet, c.KeyColumn, 1, c.Repeated);
        data.Sheets.SetCell(c.Sheet, c.FaultyColumn, 2, c.Fault);
        EXPECT_EQ(data.LoadFailure(), c.Expected);
        // The repeated key stays in the sheet, so once row 2 is mended the second load must fail
        // on it.
        data.Sheets.SetCell(c.Sheet, c.FaultyColumn, 2, c.Fixed);
        EXPECT_EQ(data.LoadFailure(), "An item with the same key has already been added. Key: " + c.Repeated);
    }
}

// A repeated type and grade is told only once every row has passed its own check.
TEST(Alchemy, ChecksEveryParameterRowBeforeFilingThem) {
    EditedSampleData data;
    const std::string sheet = "AlchemyAdditionalEffectParameters";
    // Row 0 now repeats the grade of another MaxHp row, while the message below shows that row 2
    // holds grade A and is untouched by the repeat.
    data.Sheets.SetCell(sheet, "Grade", 0, "B");
    data.Sheets.SetCell(sheet, "Tier3Parameters", 2, "[1,2]");
    EXPECT_EQ(data.LoadFailure(),
              "연금술 추가 효과 파라미터의 개수는 3개 이상이어야 합니다. Type[MaxHp], Grade[A], Tier[Tier3], Count[2]");
    // Three rising values satisfy both the count and the order check, which leaves the repeated
    // grade as the one fault.
    data.Sheets.SetCell(sheet, "Tier3Parameters", 2, "[310,320,330]");
    EXPECT_EQ(data.LoadFailure(), "An item with the same key has already been added. Key: B");
}

// Each equipment's effects are keyed by grade on their own: a grade that repeats within one equipment fails.
TEST(Alchemy, RefusesAnEquipmentGradeGivenTwice) {
    EditedSampleData data;
    // Row 1 gets the grade of row 0, which belongs to the same equipment. Other equipments also
    // have a C, and that is no conflict.
    data.Sheets.SetCell("EquipmentAlchemyEffects", "AlchemyGrade", 1, "C");
    EXPECT_EQ(data.LoadFailure(), "An item with the same key has already been added. Key: C");
}

}  // namespace
}  // namespace Shared

namespace Shared {
namespace {

// Checks which lines a kit may speak at a level, then that a kit with too few effects is logged
// and not thrown.
TEST(Affinity, TalksWithLinesOfTheLevelAndTheOnesJustBelow) {
    const AffinityStaticDataRepository& affinities = SampleData().Affinities();
    EXPECT_TRUE(affinities.IsReleased(DisguiseKitId::Yoyo_Pudlo));
    EXPECT_FALSE(affinities.IsReleased(DisguiseKitId::Yoyo_Default));
    EXPECT_EQ(affinities.FindAffinityEffects(DisguiseKitId::Yoyo_Pudlo)->size(), 3u);
    const AffinityMessageSelector& selector = affinities.MessageSelector();
    // A fixed seed makes the draws the same on each run.
    Random random(11);
    std::set<std::string> spoken;
    // There are two lines to find, so 200 draws leave practically no chance of missing one, and a
    // line from a wrong level would show up as an extra key.
    for (int i = 0; i < 200; ++i) {
        const auto line = selector.SelectAffinityMessage(DisguiseKitId::Yoyo_Pudlo, 3, LanguageType::English, false,
                                                         affinities, random);
        // The selector may give nothing, so this must hold before the line is read.
        ASSERT_TRUE(line);
        spoken.insert(line->first);
    }
    // Level 3 hears the lines written for levels 2 and 3, not those of 0 or 4.
    EXPECT_EQ(spoken, (std::set<std::string>{"AFFINITY_YOYO_PUDLO_2_1", "AFFINITY_YOYO_PUDLO_2_2"}));
    // With Korean and the flag set, the choice narrows to a single key, so here each draw can be
    // checked on its own.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(
            selector
                .SelectAffinityMessage(DisguiseKitId::Yoyo_Pudlo, 3, LanguageType::Korean, true, affinities, random)
                ->first,
            "AFFINITY_YOYO_PUDLO_2_1");
    EXPECT_EQ(selector.GetText("AFFINITY_YOYO_PUDLO_2_1", LanguageType::Korean), "요즘 너랑 있으면 즐거워.");
    // A kit that is not released has no lines, and the answer is empty instead of an exception.
    EXPECT_FALSE(selector.SelectAffinityMessage(DisguiseKitId::Yoyo_Default, 3, LanguageType::Korean, false, affinities,
                                                random));

    EditedSampleData data;
    // Row 0 is one of the three effects of Yoyo_Pudlo, so two remain.
    data.Sheets.RemoveRow("AffinityEffects", 0);
    const StaticDataRepository& root = data.Load();
    EXPECT_THAT(data.Logger.Errors(),
                testing::ElementsAre("DisguiseKitId[Yoyo_Pudlo] does not have 3 affinity effects, but [2]"));
    EXPECT_FALSE(root.ValidateData(data.Logger));
}

TEST(Affinity, KeepsTheLaterVoiceOfARepeatedKeyAndReportsEveryRepeat) {
    EditedSampleData data;
    // Row 1 holds the voice Yoyo_Pudlo_2_1 and now shares its key with an earlier row. Row 4 does
    // the same for a second key, so that two repeats have to be told.
    data.Sheets.SetCell("AffinityAudios", "messageKey", 1, "AFFINITY_YOYO_PUDLO_0_1");
    data.Sheets.SetCell("AffinityAudios", "messageKey", 4, "AFFINITY_DICE_MIREL_0_1");
    const StaticDataRepository& root = data.Load();
    // The path is the one from the edited row, which shows that the later row replaced the earlier
    // one and was not added to it.
    EXPECT_THAT(*root.Affinities().FindAffinityAudioPaths("AFFINITY_YOYO_PUDLO_0_1"),
                testing::ElementsAre("Sounds/Voices/Affinity/Yoyo_Pudlo_2_1"));
    // Loading has validated the data once, and told every repeat, not only the first.
    EXPECT_THAT(
        data.Logger.Errors(),
        testing::ElementsAre("AffinityAudios에 중복된 messageKey가 있습니다. messageKey: [AFFINITY_YOYO_PUDLO_0_1]",
                             "AffinityAudios에 중복된 messageKey가 있습니다. messageKey: [AFFINITY_DICE_MIREL_0_1]"));
    EXPECT_FALSE(root.ValidateData(data.Logger));
}

}  // namespace
}  // namespace Shared

namespace Shared {
namespace {

TEST(Harvest, KeepsTheLastRowBeyondTheTableAndDrawsEquipmentByWeight) {
    const HarvestRewardStaticDataRepository& harvests = SampleData().HarvestRewards();
    // Requirements outside the table are held at its ends: -2 gives the row of chapter 0, and 99
    // gives the last row, chapter 12. The lookup therefore has an answer for players beyond the
    // last chapter.
    EXPECT_EQ(harvests.FindHarvestRewardByChapterRequirement(-2).ChapterNumber, 0);
    EXPECT_EQ(harvests.FindHarvestRewardByChapterRequirement(4).ChapterNumber, 4);
    EXPECT_EQ(harvests.FindQuickHarvestRewardByChapterRequirement(99).ChapterNumber, 12);
    Random random(2);
    // The weights sum to 7 * 1 + 23 * 93 = 2146, so about 1000 * 7 / 2146, or 3, special pieces
    // are expected. A draw that ignored the weights would give about 1000 * 7 / 30, or 233, far
    // above the limit of 20.
    int special = 0;
    for (int i = 0; i < 1000; ++i)
        special += SampleData().Equipments().Get(harvests.GetRandomHarvestEquipmentReward(random).EquipmentId).Rarity ==
                   Rarity::Special;
    // Seven special pieces of weight 1 against 23 common ones of weight 93.
    EXPECT_LT(special, 20);

    EditedSampleData data;
    // The row is found by its equipment, so the order of the sheet does not matter. Harvest
    // rewards obey the same rule as bundles, that special equipment starts at grade A, and fail
    // with the same wording.
    data.Sheets.SetCell("HarvestEquipmentRewards", "Grade",
                        data.Sheets.FindRow("HarvestEquipmentRewards", "EquipmentId", "TimeRulerArmor"), "B");
    EXPECT_THAT(
        [&] { data.Load(); },
        testing::ThrowsMessage<StaticDataValidationError>(
            "특급 장비의 등급은 A 이상이어야 합니다. TimeRulerArmor 장비가 특급 장비임에도 불구하고 B 등급입니다."));
}

}  // namespace
}  // namespace Shared
