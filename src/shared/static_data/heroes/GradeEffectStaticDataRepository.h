// The sentences that describe the effects of hero grades, equipment, affinity and collections.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "shared/types/GradeEffectType.h"

namespace Shared {

struct StaticDataSource;

struct GradeEffectStaticData {
    Shared::GradeEffectType GradeEffectType{};
    std::string DescriptionFormat;

    std::string MakeDescription(float parameter1, float parameter2) const;
};

class GradeEffectStaticDataRepository {
public:
    explicit GradeEffectStaticDataRepository(const StaticDataSource& source);

    const GradeEffectStaticData& Get(GradeEffectType gradeEffectType) const;
    std::string MakeGradeEffectDescription(GradeEffectType gradeEffectType, float parameter1, float parameter2) const;

    // For a HeroGradeEffectStaticData, an EquipmentGradeEffectStaticData or an AffinityEffectStaticData.
    template <class Effect>
    std::string MakeGradeEffectDescription(const Effect& effect) const {
        return MakeGradeEffectDescription(effect.GradeEffectType, effect.Parameter1, effect.Parameter2);
    }

private:
    OrderedMap<GradeEffectType, GradeEffectStaticData> _gradeEffectStaticDatas;
};

}  // namespace Shared
