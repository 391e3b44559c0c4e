/*
 * Loads the quests into a map by id and, alongside it, lists of ids grouped by objective. A caller
 * draws a random id for an objective and then passes it to FindQuest to get the quest itself. Both
 * maps are filled in the same pass, which keeps the listed ids resolvable.
 */
#include "shared/static_data/stages/QuestStaticDataRepository.h"

#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Quests.h"

namespace Shared {

QuestStaticDataRepository::QuestStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::Quests>()) {
        _quests.Add(row.quest_id, {
                                      .QuestId = row.quest_id,
                                      .QuestObjective = row.quest_objective,
                                      .QuestReward = row.buff_quest_reward,
                                      .RewardIconPath = row.reward_icon_path,
                                      .StartGoalDescription = source.Text(row.start_goal_description_key),
                                      .ProgressGoalDescription = source.Text(row.progress_goal_description_key),
                                      .QuestTime = row.quest_time,
                                      .QuestCharacter1 = row.quest_character1,
                                      .QuestCharacter2 = row.quest_character2,
                                      .QuestCharacter3 = row.quest_character3,
                                  });
        // Stores the id alone, so the quest's data lives in one place.
        _questsByObjectives.GetOrAdd(row.quest_objective).push_back(row.quest_id);
    }
}

const QuestStaticData* QuestStaticDataRepository::FindQuest(QuestId questId) const {
    return _quests.Find(questId);
}

QuestId QuestStaticDataRepository::GetRandomQuestByObjective(QuestObjective objective, Random& random) const {
    // A list is created just before its first id is pushed, so one found here has something to
    // pick from.
    const auto& quests = _questsByObjectives.At(objective);
    // Nothing records the draw, so successive calls may return the same quest.
    return random.Pick(quests);
}

}  // namespace Shared
