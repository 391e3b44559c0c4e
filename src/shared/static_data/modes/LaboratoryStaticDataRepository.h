// The laboratories: trial runs with a prepared hero, started from shop offers.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/types/ElementType.h"

namespace Shared {

// One table row with its name already turned into text.
struct LaboratoryStaticData {
    int LaboratoryNumber = 0;
    std::string LaboratoryName;
    // Borrowed from the stage repository, which has to live at least as long.
    const Shared::StageStaticData* StageStaticData = nullptr;
    ElementType StageElement{};
    int ActiveSkillCount = 0;
    int PassiveSkillCount = 0;
};

class LaboratoryStaticDataRepository {
public:
    LaboratoryStaticDataRepository(const StaticDataSource& source, const StageStaticDataRepository& stages);

    const LaboratoryStaticData* FindLaboratory(int laboratoryNumber) const;

private:
    // Filled in table order, with numbers that have to rise by 1.
    OrderedMap<int, LaboratoryStaticData> _laboratories;
};

}  // namespace Shared
