// What the player brings into a stage for one hero: the hero and its data, its kit, the equipment it wears, what the
// account adds to it (affinity, collections, guild), and the shape of the run's skill deck.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/user_data/DisguiseEffectData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/EvolutionData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {
struct HeroStaticData;
}

namespace Vexel {

VEXEL_ENUM(DefenceSector, None = 0, Leader, Top, Left, Right);

struct HeroLoadout {
    std::vector<Shared::SkillId> UserSkillDeck;
    const Shared::HeroStaticData* StaticData = nullptr;
    Shared::HeroData HeroData;
    Shared::DisguiseKitId DisguiseKitId{};
    // The effects in the kit's slots, in slot order.
    std::vector<Shared::DisguiseEffectData> DisguiseEffects;
    std::vector<Shared::EquipmentData> EquippedEquipments;
    Shared::EvolutionData EvolutionData;
    // The affinity of the hero's selected kit, which the kit's affinity rows are read against.
    std::int64_t AffinityLevel = 0;
    std::set<Shared::CollectionId> CompletedCollections;
    int GuildReputationLevel = 0;
    // The guild's place in the ranking; below 0 while it has none.
    std::int64_t GuildRank = -1;
    // The active and passive skills the run draws, from the mode's row; a chapter stage reads its chapter's.
    std::optional<std::pair<int, int>> SkillCounts;
    // A skill the deck must hold, as a challenge's target skill.
    std::optional<Shared::SkillId> ForcedSkill;
    // How the hero's element stands against the stage's; the stage makes it 0 where elements do not count.
    float ElementBonusRate = 0;
};

}  // namespace Vexel
