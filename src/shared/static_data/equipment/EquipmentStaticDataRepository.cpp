/*
 * Loads the equipment tables into keyed maps once, in the constructor, and then serves read-only
 * lookups. Faults are handled in two stages: loading throws on rows it can't accept, such as a
 * combination that takes a higher grade than it raises, while CheckValidity runs on the finished
 * maps, logs what it finds and returns false. The combination table also gives the worth of a
 * grade in pieces of a lower one, and the disassembly table is checked against that worth. Several
 * lookups lean on the order of rows that CheckValidity confirms, so it belongs before their first
 * use.
 */
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/user_data/EquipmentData.h"
#include "tables/GameDataTable.EquipmentCombinations.h"
#include "tables/GameDataTable.EquipmentDisassemblies.h"
#include "tables/GameDataTable.EquipmentGradeEffects.h"
#include "tables/GameDataTable.EquipmentReinforcementCosts.h"
#include "tables/GameDataTable.EquipmentStats.h"
#include "tables/GameDataTable.Equipments.h"

namespace Shared {

EquipmentStaticDataRepository::EquipmentStaticDataRepository(const StaticDataSource& source) : _logger(source.Logger) {
    for (const auto& row : source.Rows<GameDataTable::Equipments>())
        _equipments.Add(row.equipmentId, {
                                             .Id = row.equipmentId,
                                             .Slot = row.equipmentSlot,
                                             .Rarity = row.Rarity,
                                             .Name = source.Text(row.equipmentNameKey),
                                             .Description = source.Text(row.descriptionKey),
                                             .IconPath = row.iconPath,
                                         });
    // Filed by slot, then rarity, then grade; GetEquipmentStat walks the keys in the same order.
    // The outer levels are created on demand, so rows of different slots may be mixed.
    for (const auto& row : source.Rows<GameDataTable::EquipmentStats>()) {
        auto& byGrade = _equipmentStats.GetOrAdd(row.EquipmentSlot).GetOrAdd(row.Rarity);
        byGrade.TryAdd(row.Grade, {row.EquipmentSlot, row.Rarity, row.Grade, row.StatType, row.DefaultValue,
                                   row.IncrementalValue});
    }
    // Kept in table order, because the cost of level L is later read by position, at L - 1.
    for (const auto& row : source.Rows<GameDataTable::EquipmentReinforcementCosts>())
        _reinforcementCosts.push_back({row.level, row.requiredGolds, row.requiredElements});
    LoadCombinations(source);
    for (const auto& row : source.Rows<GameDataTable::EquipmentGradeEffects>())
        _gradeEffects.GetOrAdd(row.equipmentId)
            .Add(row.grade, {row.equipmentId, row.grade, row.gradeEffectType, row.parameter1, row.parameter2});

    // Must come before back() below, which is undefined on an empty vector.
    if (_reinforcementCosts.empty())
        throw InvalidOperationException("Sequence contains no elements: EquipmentReinforcementCosts");
    // The last row sets the cap, so rows for levels 1 to 50 give 50. This equals the highest level
    // only while the rows rise, which FindFault checks.
    MAX_EQUIPMENT_LEVEL = _reinforcementCosts.back().EquipmentLevel;
}

void EquipmentStaticDataRepository::LoadCombinations(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::EquipmentCombinations>()) {
        // Empty when the cell is not a readable flag, which is kept apart from a plain false so
        // that a typing error stops the load.
        const std::optional<bool> needsSame = TryParseFlag(row.NeedsSameEquipments);
        if (!needsSame)
            throw NotImplementedException(
                Format("{0} 등급 장비 합성의 {1} 값은 true 혹은 false가 되어야합니다.(대소문자 무관)",
                       row.TargetEquipmentGrade, "NeedsSameEquipments"));
        // A piece may consume pieces of its own grade or below; one above it would make the worth of a piece endless.
        if (row.SourceEquipmentGrade > row.TargetEquipmentGrade)
            FailValidation("{0} 등급 장비 합성의 재료 등급 {1}가 합성 대상 등급보다 높습니다. 합성표가 순환합니다.",
                           row.TargetEquipmentGrade, row.SourceEquipmentGrade);
        // The key is the grade of the piece before it rises: the row under grade 3 describes the
        // step from 3 to 4.
        _equipmentCombinationDatas.Add(row.TargetEquipmentGrade, {row.TargetEquipmentGrade, row.SourceEquipmentGrade,
                                                                  row.RequiredSourceEquipmentsAmount, *needsSame});
    }
    for (const auto& row : source.Rows<GameDataTable::EquipmentDisassemblies>())
        _equipmentDisassemblyDatas.Add(row.TargetEquipmentGrade, {row.TargetEquipmentGrade, row.DisassembledGrade,
                                                                  row.EquipmentMaterialsAmount, row.RequiredGems});
}

const EquipmentStaticData& EquipmentStaticDataRepository::Get(EquipmentId id) const {
    return _equipments.At(id);
}

// Only Special equipment has a floor; other rarities pass at any grade. The piece is returned for
// convenience, and a caller that wants just the check can drop it.
const EquipmentStaticData& EquipmentStaticDataRepository::RequireAcquirableGrade(EquipmentId id, Grade grade) const {
    const EquipmentStaticData& equipment = Get(id);
    const Grade minimum = GameConstants::InitialGrade(Rarity::Special);
    if (equipment.Rarity == Rarity::Special && grade < minimum)
        FailValidation("특급 장비의 등급은 {0} 이상이어야 합니다. {1} 장비가 특급 장비임에도 불구하고 {2} 등급입니다.",
                       minimum, id, grade);
    return equipment;
}

// The player's piece supplies id and grade; slot and rarity are fixed per id and come from the
// static data.
const EquipmentStatStaticData& EquipmentStaticDataRepository::GetEquipmentStat(
    const EquipmentData& equipmentData) const {
    const EquipmentStaticData& equipment = Get(equipmentData.EquipmentId);
    return GetEquipmentStat(equipment.Slot, equipment.Rarity, equipmentData.Grade);
}

const EquipmentStatStaticData& EquipmentStaticDataRepository::GetEquipmentStat(EquipmentSlot slot, Rarity rarity,
                                                                               Grade grade) const {
    return _equipmentStats.At(slot).At(rarity).At(grade);
}

// Level 1 is the first that costs anything and reads index 0; level 0 is refused, as a piece is
// never reinforced to it.
const EquipmentReinforcementCostStaticData& EquipmentStaticDataRepository::GetReinforcementCostForTargetLevel(
    int targetLevel) const {
    if (targetLevel < 1 || targetLevel > MAX_EQUIPMENT_LEVEL)
        throw ArgumentOutOfRangeException("targetLevel");
    return _reinforcementCosts.at(targetLevel - 1);
}

// Null has two causes that callers can't tell apart here: the piece has no grade effects, or it
// has some but none at this grade.
const EquipmentGradeEffectStaticData* EquipmentStaticDataRepository::GetEquipmentGradeEffect(EquipmentId id,
                                                                                             Grade grade) const {
    const GradeEffects* effects = GetEquipmentGradeEffects(id);
    return effects ? effects->Find(grade) : nullptr;
}

// Works down by recursion. Say raising grade 1 takes 2 pieces of grade 1, and raising grade 2
// takes 2 of grade 2. Then grade 2 is worth 1 + 2 * 1 = 3 pieces of grade 1, and grade 3 is worth
// 3 + 2 * 3 = 9. It ends because both calls get a lower grade than the target: one step down, or a
// source grade that LoadCombinations holds at or below that step.
int EquipmentStaticDataRepository::GetRequiredSourceGradesForTargetGrade(Grade targetGrade, Grade sourceGrade) const {
    if (targetGrade == sourceGrade)
        return 1;
    // The row that produces the target grade is stored under the grade one below it.
    const auto& combination = _equipmentCombinationDatas.At(static_cast<Grade>(static_cast<int>(targetGrade) - 1));
    // If the step consumes pieces below the asked grade, the worth can't be counted in whole
    // pieces of that grade. This also keeps the recursion from running past sourceGrade, where the
    // equality test above would no longer stop it.
    if (combination.SourceEquipmentGrade < sourceGrade)
        FailValidation("{0} 등급은 {1} 등급을 합성 재료로 사용하지 않습니다.", targetGrade, sourceGrade);
    // The first term is the piece being raised, the second the pieces it consumes.
    return GetRequiredSourceGradesForTargetGrade(combination.TargetEquipmentGrade, sourceGrade) +
           combination.RequiredSourceEquipmentsAmount *
               GetRequiredSourceGradesForTargetGrade(combination.SourceEquipmentGrade, sourceGrade);
}

// An empty string from FindFault means no fault. FindFault leaves the logging to this method,
// while CheckDisassemblies logs for itself, so its result is passed straight on.
bool EquipmentStaticDataRepository::CheckValidity() const {
    const std::string fault = FindFault();
    if (!fault.empty()) {
        _logger.Error(fault);
        return false;
    }
    return CheckDisassemblies();
}

std::string EquipmentStaticDataRepository::FindFault() const {
    // Each id of the enum except Invalid needs a row, so a new enum value without table data is
    // caught here.
    for (const EquipmentId id : EnumValues<EquipmentId>())
        if (id != EquipmentId::Invalid && !_equipments.Contains(id))
            return Format(
                "{0} 가 EquipmentStaticDataRepository에 존재하지 않습니다. 데이터테이블 확인 후 수정해주세요.", id);

    // Levels must run 1, 2, 3 and so on without gaps or repeats; otherwise the lookup by position
    // would return the cost of another level.
    int expectedLevel = 1;
    for (const auto& cost : _reinforcementCosts) {
        if (cost.EquipmentLevel != expectedLevel)
            return Format(
                "EquipmentReinforcementCosts 테이블에 기록된 장비 레벨의 순서가 잘못되었습니다. 기대값 Level[{0}] "
                "실제값 Level[{1}]",
                expectedLevel, cost.EquipmentLevel);
        ++expectedLevel;
    }

    // Pieces without any grade effect are not in this map and pass. For the others, an equal count
    // plus the presence of each expected grade rules out an extra one, provided the list of grades
    // repeats none.
    const auto& gradesWithEffect = GameConstants::GRADES_WITH_EFFECT;
    for (const auto& [id, effects] : _gradeEffects) {
        if (effects.size() != gradesWithEffect.size())
            return Format("EquipmentId[{0}] 장비의 등급 효과가 {1}개입니다. 장비의 등급 효과는{2}개여야 합니다.", id,
                          effects.size(), gradesWithEffect.size());
        for (const Grade grade : gradesWithEffect)
            if (!effects.Contains(grade))
                return Format(
                    "EquipmentGradeEffects 테이블의 값이 누락되거나 순서가 잘못 됨. EquipmentId[{0}] Grade[{1}]", id,
                    grade);
    }
    return {};
}

// Compares two tables that must agree: taking a piece apart has to give back exactly what
// combining it consumed.
bool EquipmentStaticDataRepository::CheckDisassemblies() const {
    for (const auto& [grade, disassembly] : _equipmentDisassemblyDatas) {
        int worth = 0;
        // A refusal from the worth calculation becomes a log entry and a false result; exceptions
        // of other types are not caught here.
        try {
            worth =
                GetRequiredSourceGradesForTargetGrade(disassembly.TargetEquipmentGrade, disassembly.DisassembledGrade);
        } catch (const StaticDataValidationError& error) {
            _logger.Error(Format("{0} 등급은 {1} 등급을 합성 재료로 사용하지 않습니다.",
                                 disassembly.TargetEquipmentGrade, disassembly.DisassembledGrade));
            _logger.Error(std::string("문제가 된 부분: ") + error.what());
            return false;
        }
        // The 1 is the piece itself, which comes back at the lower grade beside the materials. A
        // grade worth 9 pieces must therefore return 8 materials.
        if (disassembly.EquipmentMaterialsAmount + 1 != worth) {
            _logger.Error(
                Format("장비 분해에서 기대된 {0} 등급의 가치는 {1} 등급의 {2}배인데 장비 합성을 통해 계산된 "
                       "실제 가치는 {3}배입니다.",
                       disassembly.TargetEquipmentGrade, disassembly.DisassembledGrade,
                       disassembly.EquipmentMaterialsAmount + 1, worth));
            return false;
        }
    }
    return true;
}

}  // namespace Shared
