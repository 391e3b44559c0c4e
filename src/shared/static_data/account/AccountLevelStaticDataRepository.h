// The levels of a player's account: the experience that leaves each and the reward for reaching it.
#pragma once

#include <cstdint>

#include "base/OrderedMap.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct AccountLevelStaticData {
    int Level = 0;
    std::int64_t ExpForLevelUp = 0;
    const ItemWrapperStaticData* AccountLevelUpRewards = nullptr;
};

class AccountLevelStaticDataRepository {
public:
    AccountLevelStaticDataRepository(const StaticDataSource& source,
                                     const ItemWrapperStaticDataRepository& itemWrappers);

    int MaxLevel() const { return _accountLevels.Count(); }
    const AccountLevelStaticData& Get(int level) const;
    // The largest 64-bit value at the highest level, so that it is never left.
    std::int64_t GetExpForLevelUp(int currentLevel) const;

private:
    OrderedMap<int, AccountLevelStaticData> _accountLevels;
};

}  // namespace Shared
