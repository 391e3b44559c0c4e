// The lobby's events: the collaboration events' banner buttons on the main page and their popups.
#pragma once

namespace Vexel {

class LobbyFeatures;
class ResourcePool;

void RegisterEventsFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
