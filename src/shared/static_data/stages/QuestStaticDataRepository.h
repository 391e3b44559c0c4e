// The side quests of a run: defeat a named boss, or rescue a hero.
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/types/CharacterType.h"
#include "shared/types/StageTypes.h"

namespace Shared {

struct StaticDataSource;

struct QuestStaticData {
    Shared::QuestId QuestId{};
    Shared::QuestObjective QuestObjective{};
    Shared::QuestReward QuestReward{};
    std::string RewardIconPath;
    std::string StartGoalDescription;
    std::string ProgressGoalDescription;
    // Seconds from the quest's start.
    float QuestTime = 0;
    // The boss to defeat, or the hero to rescue.
    CharacterType QuestCharacter1{};
    // The prison's guard and its patroller.
    CharacterType QuestCharacter2{};
    CharacterType QuestCharacter3{};
};

class QuestStaticDataRepository {
public:
    explicit QuestStaticDataRepository(const StaticDataSource& source);

    const QuestStaticData* FindQuest(QuestId questId) const;
    QuestId GetRandomQuestByObjective(QuestObjective objective, Random& random) const;

private:
    OrderedMap<QuestId, QuestStaticData> _quests;
    OrderedMap<QuestObjective, std::vector<QuestId>> _questsByObjectives;
};

}  // namespace Shared
