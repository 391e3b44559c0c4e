/*
 * Reads the account levels into a map that has to run from 1 without a gap, because MaxLevel is
 * simply the number of entries and the lookups compare against it.
 */
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/heroes/ExpTable.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "tables/GameDataTable.AccountLevels.h"

namespace Shared {

AccountLevelStaticDataRepository::AccountLevelStaticDataRepository(
    const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<GameDataTable::AccountLevels>()) {
        ExpectNextNumber(
            _accountLevels, row.level,
            "{0}데이터가 없이 {1} 데이터가 나옴. AccountLevel이 단조증가하도록 테이블의 데이터를 확인해주세요.");
        // The entry keeps this pointer, so the item wrappers must outlive this repository.
        const ItemWrapperStaticData* reward = itemWrappers.Find(row.accountLevelUpRewards);
        if (!reward)
            FailValidation(
                "계정 레벨 [{0}]에 입력된 accountLevelUpReward[{1}]의 보상 데이터의 아이템 정보가 존재하지 "
                "않습니다.",
                row.level, row.accountLevelUpRewards);
        _accountLevels.Add(row.level, {row.level, row.expForLevelUp, reward});
    }
    // Without a row MaxLevel would be 0 and Get would refuse every level.
    if (_accountLevels.size() == 0)
        throw InvalidOperationException("Sequence contains no elements: AccountLevels");
}

const AccountLevelStaticData& AccountLevelStaticDataRepository::Get(int level) const {
    if (level < 1 || level > MaxLevel())
        throw ArgumentOutOfRangeException("level");
    return _accountLevels.At(level);
}

// With 50 levels, 49 gives its row's value, while 50 and above give UnreachableExp. A level below
// 1 is not caught here but goes on to At.
std::int64_t AccountLevelStaticDataRepository::GetExpForLevelUp(int currentLevel) const {
    return currentLevel < MaxLevel() ? _accountLevels.At(currentLevel).ExpForLevelUp : UnreachableExp;
}

}  // namespace Shared
