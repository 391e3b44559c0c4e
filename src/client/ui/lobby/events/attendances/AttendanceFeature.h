// The attendance books and the event roulette in the lobby: their popups, the beginner book's side button and the
// checks of the automatic popups that fetch the books once per visit and open those with something to claim.
#pragma once

namespace Vexel {

class LobbyFeatures;
class ResourcePool;

void RegisterAttendanceFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
