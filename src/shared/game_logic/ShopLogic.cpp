#include "shared/game_logic/ShopLogic.h"

#include "shared/user_data/UserGameData.h"

namespace Shared {

bool AdventureGoalExtension::HasAchievedAdventureTargetAmount(const UserGameData& data, AdventureGoal goal,
                                                              std::int64_t targetAmount) {
    switch (goal) {
        case AdventureGoal::AccountLevel: return data.AccountLevel >= targetAmount;
        case AdventureGoal::MainChapter: return data.ClearedHighestChapter >= targetAmount;
    }
    throw NotImplementedException(Format("모험 목표 {0}이(가) 구현되지 않았습니다.", goal));
}

}  // namespace Shared
