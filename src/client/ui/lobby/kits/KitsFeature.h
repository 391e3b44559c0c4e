// The disguise kits, their affinity and talks: registered with the lobby beside the other features.
#pragma once

namespace Vexel {

class LobbyFeatures;
class ResourcePool;

void RegisterKitsFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
