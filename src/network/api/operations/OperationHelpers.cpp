/*
 * Gives the answer handlers their way to the cached player data, and the steps they share for
 * folding achievements, equipment and heroes into it.
 */
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {

UserGameData& CachedData(CSClient& client) {
    if (!client.UserGameData())
        throw InvalidOperationException("An answer arrived before the player's data was read.");
    return *client.UserGameData();
}

void RefreshAchievements(CSClient& client, const std::optional<AchievementUpdates>& updatedAchievements) {
    RefreshAchievementsAt(client, updatedAchievements, client.UtcNow());
}

void RefreshAchievementsAt(CSClient& client, const std::optional<AchievementUpdates>& updatedAchievements,
                           DateTime clearAt) {
    // Read before the cache is touched, so an answer without updates throws with no counter
    // cleared.
    const AchievementUpdates& updates = ValueOf(updatedAchievements, "UpdatedAchievements");
    // Clearing comes first; the other way round, progress this answer reports could be wiped with
    // the old counters.
    CachedData(client).Achievement.CheckAndClearAchievements(clearAt).UpdateAchievements(updates);
}

void InsertNewEquipments(UserGameData& data, const std::vector<EquipmentData>& equipments) {
    for (const EquipmentData& equipment : equipments)
        data.Equipments.Add(equipment.InstanceId, equipment);
}

void StoreHeroes(UserGameData& data, const std::vector<HeroData>& heroes) {
    for (const HeroData& hero : heroes)
        data.Heroes.Set(hero.InstanceId, hero);
}

}  // namespace VexelClient
