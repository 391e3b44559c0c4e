/*
 * Turns the laboratory rows into a map keyed by laboratory number, with names and stages already
 * resolved, for lookup by number.
 */
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Laboratories.h"

namespace Shared {

LaboratoryStaticDataRepository::LaboratoryStaticDataRepository(const StaticDataSource& source,
                                                               const StageStaticDataRepository& stages) {
    for (const auto& row : source.Rows<GameDataTable::Laboratories>()) {
        // Text and stage are resolved before the number is checked, so a problem with either shows
        // up ahead of a gap in the numbering.
        LaboratoryStaticData laboratory{
            .LaboratoryNumber = row.LaboratoryNumber,
            .LaboratoryName = source.Text(row.LaboratoryNameKey),
            .StageStaticData = &stages.Get(row.StageNumber),
            .StageElement = row.StageElement,
            .ActiveSkillCount = row.activeSkillCount,
            .PassiveSkillCount = row.passiveSkillCount,
        };
        ExpectNextNumber(
            _laboratories, row.LaboratoryNumber,
            "실험실 [{0}]가 나와야 하는데 [{1}]가 나왔습니다. 실험실 번호를 1씩 단조증가하도록 설정해주세요");
        // The key is taken from the row, not from laboratory, which is moved from in the same
        // call.
        _laboratories.Add(row.LaboratoryNumber, std::move(laboratory));
    }
}

// Null for an unknown number.
const LaboratoryStaticData* LaboratoryStaticDataRepository::FindLaboratory(int laboratoryNumber) const {
    return _laboratories.Find(laboratoryNumber);
}

}  // namespace Shared
