// What the identity popup shows: one hero, the kit in focus, and the player's live kit collections, which the API
// client updates in place, so that every redraw after an answer shows the new state.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"

namespace Vexel {

struct IdentityContent {
    HeroType TargetHero{};
    bool IsTargetHeroOwned = false;
    Shared::DisguiseKitId FocusedDisguiseKitId{};
    const Shared::DisguiseKitMap* DisguiseKits = nullptr;
    const Shared::SelectedDisguiseKitMap* SelectedDisguiseKits = nullptr;
    const std::set<Shared::DisguiseKitId>* HiddenDisguiseKits = nullptr;
    // For the previous and next buttons, in the order of the avatar page's row.
    std::vector<Shared::HeroData> OrderedHeroes;
    Shared::DisguiseAffinityMissionStatusData* MissionStatus = nullptr;
};

// Re-initialises the identity popup with this kit in focus.
using ReinitializePopup = std::function<void(Shared::DisguiseKitId)>;

}  // namespace Vexel
