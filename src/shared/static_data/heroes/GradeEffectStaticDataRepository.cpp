/*
 * Keeps one format string per effect type and fills it with two numbers when a caller wants the
 * finished sentence.
 */
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"

#include "base/Format.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.GradeEffects.h"

namespace Shared {

// Both parameters are always handed to Format, whatever the effect type.
std::string GradeEffectStaticData::MakeDescription(float parameter1, float parameter2) const {
    return Format(DescriptionFormat, parameter1, parameter2);
}

GradeEffectStaticDataRepository::GradeEffectStaticDataRepository(const StaticDataSource& source) {
    // The text is resolved once, at load, so later descriptions format the stored string without
    // going back to the source.
    for (const auto& row : source.Rows<GameDataTable::GradeEffects>())
        _gradeEffectStaticDatas.Add(row.gradeEffectType, {row.gradeEffectType, source.Text(row.description_key)});
}

const GradeEffectStaticData& GradeEffectStaticDataRepository::Get(GradeEffectType gradeEffectType) const {
    return _gradeEffectStaticDatas.At(gradeEffectType);
}

// The header's template overload ends up here too.
std::string GradeEffectStaticDataRepository::MakeGradeEffectDescription(GradeEffectType gradeEffectType,
                                                                        float parameter1, float parameter2) const {
    return Get(gradeEffectType).MakeDescription(parameter1, parameter2);
}

}  // namespace Shared
