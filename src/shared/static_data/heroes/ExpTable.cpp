/*
 * Loads the experience rows into a map whose row count doubles as the highest level.
 */
#include "shared/static_data/heroes/ExpTable.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Exps.h"

namespace Shared {

ExpTable::ExpTable(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::Exps>()) {
        ExpectNextNumber(_expForLevelUp, row.level, "{0}데이터 없이 {1}데이터가 나옴. 데이터 확인해주세요.");
        _expForLevelUp.Add(row.level, row.expForLevelUp);
    }
}

// With 10 rows, level 9 is looked up while level 10 and above get UnreachableExp.
std::int64_t ExpTable::GetExpForLevelUp(int currentLevel) const {
    return currentLevel < MaxLevel() ? _expForLevelUp.At(currentLevel) : UnreachableExp;
}

}  // namespace Shared
