/*
 * Loads the alchemy tables, checks them, and answers questions about effects, odds and points from
 * the resulting maps. The probability rows form a curve over a factor from 0 to 1: the odds for a
 * factor are interpolated between two rows, a random draw picks a tier by those odds, and a second
 * draw picks one of that tier's parameters. That path leans on the checks made at load time,
 * namely ordered rows with fixed ends and at least three rising values per tier. Whether a piece
 * of equipment may be alchemized or changed depends partly on which grades have a row in the point
 * tables.
 */
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/user_data/EquipmentData.h"
#include "tables/GameDataTable.AlchemyAdditionalEffectParameters.h"
#include "tables/GameDataTable.AlchemyAdditionalEffectProbabilities.h"
#include "tables/GameDataTable.AlchemyEffects.h"
#include "tables/GameDataTable.EquipmentAlchemyEffects.h"
#include "tables/GameDataTable.GuaranteedSuccessAlchemyPoints.h"
#include "tables/GameDataTable.GuaranteedTopTierAlchemyPoints.h"
#include "tables/GameDataTable.MaterialAlchemyPoints.h"

namespace Shared {
namespace {

using enum AlchemyAdditionalEffectTier;

// Serves the error text of CheckParameters, which shows the whole list so that the value out of
// order can be spotted.
std::string JoinValues(const std::vector<float>& values) {
    std::vector<std::string> texts;
    for (const float value : values)
        texts.push_back(Format("{0}", value));
    return Join(texts, ", ");
}

// Makes sure that front() is the smallest and back() the largest value of a tier, which both
// description methods use, and that a draw has values to choose from.
void CheckParameters(AlchemyAdditionalEffectType type, AlchemyGrade grade, AlchemyAdditionalEffectTier tier,
                     const std::vector<float>& values) {
    if (values.size() < 3)
        FailValidation(
            "연금술 추가 효과 파라미터의 개수는 3개 이상이어야 합니다. Type[{0}], Grade[{1}], Tier[{2}], "
            "Count[{3}]",
            type, grade, tier, values.size());
    // The values must rise strictly: 1, 2, 3 passes and 1, 2, 2 fails. Negating the comparison
    // also rejects NaN, for which every ordering test is false.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        if (!(values[i] < values[i + 1]))
            FailValidation(
                "연금술 추가 효과 파라미터는 단조 증가해야 합니다. Type[{0}], Grade[{1}], Tier[{2}], "
                "Parameters[{3}]",
                type, grade, tier, JoinValues(values));
}

}  // namespace

std::string AlchemyEffectStaticData::GetDescription() const {
    return Format(DescriptionFormat, Parameter1, Parameter2);
}

// The colour follows from the value alone, not from the tier it was drawn from. If Tier1 starts at
// 30 and Tier2 at 20, then 30 is red, 25 is blue and 19 is black. Tier1 has to be tested first,
// because a value that reaches it would normally reach Tier2 as well.
std::string AlchemyAdditionalEffectParameterStaticData::GetDescription(float parameter) const {
    const char* colour = parameter >= ParametersByTier.At(Tier1).front()   ? "red"
                         : parameter >= ParametersByTier.At(Tier2).front() ? "blue"
                                                                           : "black";
    return Format(DescriptionFormat, parameter, colour);
}

// Shows a whole tier instead of one value, so the values 1, 2, 3 appear as "1-3". The colours
// match those of GetDescription, with Tier3 and Tier4 sharing black.
std::string AlchemyAdditionalEffectParameterStaticData::GetDescriptionWithMinMaxRange(
    AlchemyAdditionalEffectTier tier) const {
    const std::vector<float>& values = ParametersByTier.At(tier);
    const char* colour = tier == Tier2 ? "blue" : tier == Tier1 ? "red" : "black";
    return Format(DescriptionFormat, Format("{0}-{1}", values.front(), values.back()), colour);
}

AlchemyStaticDataRepository::AlchemyStaticDataRepository(const StaticDataSource& source,
                                                         const EquipmentStaticDataRepository& equipments)
    : _equipments(equipments) {
    LoadEffects(source);
    LoadParameters(source);
    LoadProbabilities(source);
    LoadPoints(source);
}

void AlchemyStaticDataRepository::LoadEffects(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::AlchemyEffects>())
        _alchemyEffects.Add(row.Type, {row.Type, row.Parameter1, row.Parameter2, source.Text(row.DescriptionKey)});
    std::vector<EquipmentAlchemyEffectStaticData> effects;
    for (const auto& row : source.Rows<GameDataTable::EquipmentAlchemyEffects>())
        effects.push_back({row.EquipmentId, row.AlchemyGrade, row.AlchemyEffectType, row.AlchemyAdditionalEffectType});
    // Effects are filed in two levels, by equipment and then by alchemy grade, so a grade may
    // recur across equipment but is a key within one.
    for (auto& [id, byEquipment] : GroupBy(effects, &EquipmentAlchemyEffectStaticData::EquipmentId))
        FileAll(_equipmentAlchemyEffects.GetOrAdd(id), std::move(byEquipment),
                &EquipmentAlchemyEffectStaticData::AlchemyGrade);
    // Only equipment that has at least one row is held to this rule; it must then cover each grade
    // with effects.
    for (const auto& [id, byGrade] : _equipmentAlchemyEffects)
        for (const AlchemyGrade grade : GameConstants::ALCHEMY_GRADES_WITH_EFFECT)
            if (!byGrade.Contains(grade))
                FailValidation("장비 {0}의 연금술 등급 {1}에 해당하는 연금술 효과가 없습니다.", id, grade);
}

void AlchemyStaticDataRepository::LoadParameters(const StaticDataSource& source) {
    // Every row is read and checked before any is filed, so a faulty row is told before a repeated type and grade.
    std::vector<AlchemyAdditionalEffectParameterStaticData> records;
    for (const auto& row : source.Rows<GameDataTable::AlchemyAdditionalEffectParameters>()) {
        AlchemyAdditionalEffectParameterStaticData parameters{
            .Type = row.Type,
            .Grade = row.Grade,
            .ParametersByTier = {{Tier4, row.Tier4Parameters},
                                 {Tier3, row.Tier3Parameters},
                                 {Tier2, row.Tier2Parameters},
                                 {Tier1, row.Tier1Parameters}},
            .DescriptionFormat = source.Text(row.DescriptionKey),
        };
        for (const auto& [tier, values] : parameters.ParametersByTier)
            CheckParameters(row.Type, row.Grade, tier, values);
        records.push_back(std::move(parameters));
    }
    // The same two levels as for equipment effects, here by effect type and then by grade.
    for (auto& [type, byType] : GroupBy(records, &AlchemyAdditionalEffectParameterStaticData::Type))
        FileAll(_alchemyAdditionalEffectParameters.GetOrAdd(type), std::move(byType),
                &AlchemyAdditionalEffectParameterStaticData::Grade);
    // A type with any row must have one for each grade with effects, so a later lookup by type and
    // grade does not meet a gap.
    for (const auto& [type, byGrade] : _alchemyAdditionalEffectParameters)
        for (const AlchemyGrade grade : GameConstants::ALCHEMY_GRADES_WITH_EFFECT)
            if (!byGrade.Contains(grade))
                FailValidation(
                    "연금술 추가 효과 {0}의 연금술 등급 {1}에 해당하는 연금술 추가 효과 파라미터가 없습니다.", type,
                    grade);
}

void AlchemyStaticDataRepository::LoadProbabilities(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::AlchemyAdditionalEffectProbabilities>()) {
        // The sum is taken in double and rounded to float once, which absorbs the tiny errors of
        // decimal fractions. The floats nearest to 0.1, 0.2, 0.3 and 0.4 add up to about
        // 1.00000002, which rounds to exactly 1, while a sum of 0.999 still fails.
        const double sum = static_cast<double>(row.Tier4Probability) + row.Tier3Probability + row.Tier2Probability +
                           row.Tier1Probability;
        if (static_cast<float>(sum) != 1.0f)
            FailValidation(
                "연금술 추가 효과 확률 테이블의 확률 결정 인자가 {0}인 행의 티어별 확률의 총합이 1이 아닙니다. "
                "총합이 1이 되도록 수정해주세요.",
                row.ProbabilityDeterminantFactor);
        _alchemyAdditionalEffectProbabilities.push_back({row.ProbabilityDeterminantFactor,
                                                         {{Tier4, row.Tier4Probability},
                                                          {Tier3, row.Tier3Probability},
                                                          {Tier2, row.Tier2Probability},
                                                          {Tier1, row.Tier1Probability}}});
    }
    const auto& rows = _alchemyAdditionalEffectProbabilities;
    // Has to come before the checks below, which call front() and back().
    if (rows.empty())
        FailValidation("연금술 추가 효과 확률 테이블이 비어 있습니다.");
    // The rows are kept in table order and never sorted, so the table itself must list rising
    // factors. The interpolation divides by the gap between two neighbouring factors, which this
    // keeps above zero.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (!(rows[i].ProbabilityDeterminantFactor < rows[i + 1].ProbabilityDeterminantFactor))
            FailValidation("연금술 추가 효과 확률 테이블의 확률 결정 인자는 단조 증가해야 합니다.");
    // From here on the ends of the curve are pinned: factor 0 gives Tier4 for certain and factor 1
    // gives Tier1 for certain. As the first and last factors differ, there are at least two rows,
    // and any factor in between has a row on both sides.
    if (rows.front().ProbabilityDeterminantFactor != 0)
        FailValidation(
            "연금술 추가 효과 확률 테이블의 처음 행의 확률 결정 인자는 0이어야 합니다. [{0}]으로 입력되어 "
            "있습니다.",
            rows.front().ProbabilityDeterminantFactor);
    if (rows.front().ProbabilitiesByTier.At(Tier4) != 1)
        FailValidation(
            "연금술 추가 효과 확률 테이블의 처음 행의 티어 4 확률은 1이어야 합니다. [{0}]으로 입력되어 "
            "있습니다.",
            rows.front().ProbabilitiesByTier.At(Tier4));
    if (rows.back().ProbabilityDeterminantFactor != 1)
        FailValidation(
            "연금술 추가 효과 확률 테이블의 마지막 행의 확률 결정 인자는 1이어야 합니다. [{0}]으로 입력되어 "
            "있습니다.",
            rows.back().ProbabilityDeterminantFactor);
    if (rows.back().ProbabilitiesByTier.At(Tier1) != 1)
        FailValidation(
            "연금술 추가 효과 확률 테이블의 마지막 행의 티어 1 확률은 1이어야 합니다. [{0}]으로 입력되어 "
            "있습니다.",
            rows.back().ProbabilitiesByTier.At(Tier1));
}

void AlchemyStaticDataRepository::LoadPoints(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::GuaranteedSuccessAlchemyPoints>())
        _guaranteedSuccessAlchemyPoints.Add(row.AlchemyGrade, row.GuaranteedSuccessAlchemyPoint);
    for (const auto& row : source.Rows<GameDataTable::GuaranteedTopTierAlchemyPoints>())
        _guaranteedTopTierAlchemyPoints.Add(row.AlchemyGrade, row.GuaranteedSuccessAlchemyPoint);
    const auto& rows = source.Rows<GameDataTable::MaterialAlchemyPoints>();
    // Each table row carries one value per rarity, so the table is walked once for each. Only
    // Special and Common get an entry.
    for (const auto& row : rows)
        _materialAlchemyPoints.GetOrAdd(Rarity::Special).Add(row.Grade, row.SpecialEquipmentMaterialAlchemyPoint);
    for (const auto& row : rows)
        _materialAlchemyPoints.GetOrAdd(Rarity::Common).Add(row.Grade, row.CommonEquipmentMaterialAlchemyPoint);
}

OrderedMap<AlchemyAdditionalEffectTier, float>
AlchemyStaticDataRepository::CalculateAlchemyAdditionalEffectProbabilitiesByTier(float factor) const {
    const auto& rows = _alchemyAdditionalEffectProbabilities;
    // Factors outside the range are clamped to the end rows.
    if (factor <= 0)
        return rows.front().ProbabilitiesByTier;
    if (factor >= 1)
        return rows.back().ProbabilitiesByTier;
    // Ends up at the last row whose factor does not exceed the given one, while high is the first
    // row that is not below it.
    auto low = rows.begin();
    for (auto row = rows.begin(); row != rows.end(); ++row)
        if (row->ProbabilityDeterminantFactor <= factor)
            low = row;
    const auto high =
        std::ranges::find_if(rows, [factor](const auto& row) { return row.ProbabilityDeterminantFactor >= factor; });
    // Both searches meet on one row when the factor equals that row's own. Its chances are
    // returned as they are, since the division below would be by zero.
    if (low == high)
        return low->ProbabilitiesByTier;
    const float t = (factor - low->ProbabilityDeterminantFactor) /
                    (high->ProbabilityDeterminantFactor - low->ProbabilityDeterminantFactor);
    OrderedMap<AlchemyAdditionalEffectTier, float> chances;
    // Each tier moves by the same t, so the chances still add up to 1 apart from float rounding.
    for (const AlchemyAdditionalEffectTier tier : GameConstants::ALCHEMY_ADDITIONAL_EFFECT_TIERS) {
        const float lowChance = low->ProbabilitiesByTier.At(tier);
        const float step = t * (high->ProbabilitiesByTier.At(tier) - lowChance);
        chances.Add(tier, lowChance + step);
    }
    return chances;
}

// Takes one draw for the tier and a second for the value within it. Changing the number or order
// of the draws would alter what the same Random yields afterwards.
float AlchemyStaticDataRepository::GetRandomAlchemyAdditionalEffectParameter(AlchemyAdditionalEffectType type,
                                                                             AlchemyGrade grade, float factor,
                                                                             Random& random) const {
    const auto chances = CalculateAlchemyAdditionalEffectProbabilitiesByTier(factor);
    const auto& parameters = GetAlchemyAdditionalEffectParameters(type, grade).ParametersByTier;
    const auto r = static_cast<float>(random.NextDouble());
    float sum = 0;
    for (const AlchemyAdditionalEffectTier tier : GameConstants::ALCHEMY_ADDITIONAL_EFFECT_TIERS) {
        const float chance = chances.At(tier);
        // The running sum turns the chances into adjoining intervals. If the first two tiers
        // visited have chances of 0.7 and 0.3, a draw of 0.8 passes the first, where the sum is
        // 0.7, and stops at the second, where it is 1.
        sum += chance;
        // A draw of exactly 0 would otherwise land on a first tier that has no chance at all.
        if (chance > 0 && r <= sum) {
            const std::vector<float>& values = parameters.At(tier);
            return values[random.Index(values.size())];
        }
    }
    // Reached when the summed floats end up just below the draw. It is logged, and the caller
    // still gets a usable value.
    SharedLogger::I().Error(
        Format("연금술 추가 효과 파라미터가 제대로 선택되지 않았습니다. 누적 확률[{0}], 랜덤 숫자[{1}]", sum, r));
    // The fallback takes the smallest value of the first tier that has a chance, so it cannot
    // yield a tier the odds rule out.
    for (const AlchemyAdditionalEffectTier tier : GameConstants::ALCHEMY_ADDITIONAL_EFFECT_TIERS)
        if (chances.At(tier) > 0)
            return parameters.At(tier).front();
    return parameters.At(Tier4).front();
}

// Combines the rarity from the equipment repository with the item's own Grade, not its alchemy
// grade. The rarity has to be one that LoadPoints filed.
int AlchemyStaticDataRepository::GetMaterialAlchemyPoint(const EquipmentData& equipment) const {
    return _materialAlchemyPoints.At(_equipments.Get(equipment.EquipmentId).Rarity).At(equipment.Grade);
}

// The last condition tests the item's current alchemy grade: a grade without a row in the
// guaranteed success table cannot be alchemized further. The Grade test includes its limit, so a
// value of 10 passes and 9 does not.
bool AlchemyStaticDataRepository::CanAlchemizeEquipment(const EquipmentData& equipment) const {
    return IsAlchemyTargetEquipment(equipment.EquipmentId) && static_cast<int>(equipment.Grade) >= 10 &&
           _guaranteedSuccessAlchemyPoints.Contains(equipment.AlchemyGrade());
}

// The grade passed in is the one whose effect is to change, and the item must have reached it. An
// item on the second alchemy grade qualifies for the first and second but not the third, provided
// the guaranteed top tier table has a row for the grade asked about.
bool AlchemyStaticDataRepository::CanChangeAlchemyAdditionalEffectParameter(const EquipmentData& equipment,
                                                                            AlchemyGrade grade) const {
    return IsAlchemyTargetEquipment(equipment.EquipmentId) && IsAlchemyTargetGrade(equipment.Grade) &&
           equipment.AlchemyGrade() >= grade && _guaranteedTopTierAlchemyPoints.Contains(grade);
}

}  // namespace Shared
