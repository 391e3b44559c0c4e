// Which disguise kit a hero wears, what it grants, and how kits are acquired and their effects rolled.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "base/Random.h"
#include "shared/user_data/DisguiseKitData.h"

namespace Shared {

struct DisguiseEffectPoolStaticData;

namespace DisguiseExtension {

DisguiseKitId GetDefaultKitId(HeroType hero);
// The kit whose effects count.
DisguiseKitId GetSelectedDisguiseKitId(const SelectedDisguiseKitMap& selectedDisguiseKits, HeroType hero);
// The kit that is seen: the default one while the selected kit is hidden.
DisguiseKitId GetDisplayedDisguiseKitId(const SelectedDisguiseKitMap& selectedDisguiseKits,
                                        const std::set<DisguiseKitId>& hiddenDisguiseKits, HeroType hero);
// The kit's base effect, then those of the player's slots from the lowest grade up.
std::vector<DisguiseEffectData> GetAllDisguiseEffects(const DisguiseKitMap& disguiseKits, DisguiseKitId id);
bool IsDefaultKitOrOwnedDisguiseKit(const DisguiseKitMap& disguiseKits, DisguiseKitId id);
int GetDisguiseKitCountWithoutDefault(const DisguiseKitMap& disguiseKits);

// Raises the grade as far as the points reach and rolls the slot of each new grade.
void AcquirePromotionPoints(DisguiseKitData& kit, std::int64_t points, Random& random);
// A new kit starts at grade C with its C slot rolled. For a kit already owned, gives the promotion points it received
// instead.
std::optional<std::int64_t> AddNewDisguiseKitOrPromote(DisguiseKitMap& disguiseKits, DisguiseKitId id, Random& random);

DisguiseEffectTier GetRandomDisguiseEffectTier(Random& random);
DisguiseEffectType GetRandomDisguiseEffectType(const DisguiseEffectPoolStaticData& pool, DisguiseGrade slotGrade,
                                               Random& random);
// Both draws for one slot of a kit. Throws for a kit without a pool.
DisguiseEffectData GetRandomDisguiseEffect(DisguiseKitId id, DisguiseGrade slotGrade, Random& random);

}  // namespace DisguiseExtension

// The kits of each collaboration.
namespace DisguiseKitIdExtension {

constexpr bool IsPellowDisguiseKit(DisguiseKitId id) {
    return id >= DisguiseKitId::Alpha_Sugarbel && id <= DisguiseKitId::Direraz_Tuvio;
}

constexpr bool IsOstrelDisguiseKit(DisguiseKitId id) {
    return (id >= DisguiseKitId::Yoyo_Pudlo && id <= DisguiseKitId::Direraz_Oriel) ||
           (id >= DisguiseKitId::Ziduv_Album_Mirel && id <= DisguiseKitId::Vavodo_Performer_Cobalt);
}

constexpr bool IsCindergraveDisguiseKit(DisguiseKitId id) {
    return id >= DisguiseKitId::Zodovevo_Cindergrave_Razu && id <= DisguiseKitId::Gum_Explorer_Vizez;
}

}  // namespace DisguiseKitIdExtension

// A slot that keeps rolling its crown effect at one tier is in the end given the next tier.
namespace DisguiseEffectRerollLimiter {

// 0 means no limit.
std::int64_t GetFailureLimit(DisguiseGrade slotGrade, DisguiseEffectTier tier);
std::optional<DisguiseEffectTier> GetGuaranteedUpgradeTier(const DisguiseKitData& kit, DisguiseGrade slotGrade,
                                                           DisguiseEffectTier rolledTier);
void OnCrownAcquired(DisguiseKitData& kit, DisguiseGrade slotGrade, DisguiseEffectTier acquiredTier);

}  // namespace DisguiseEffectRerollLimiter
}  // namespace Shared
