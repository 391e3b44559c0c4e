// Collections: sets of heroes and disguise kits to own at a grade, each paying gems once and an effect in every stage.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Shared {

struct DisguiseKitData;
struct HeroData;

using OwnedHeroes = OrderedMap<HeroType, HeroData>;
using OwnedDisguiseKits = OrderedMap<DisguiseKitId, DisguiseKitData>;

struct CollectionTargetItem {
    CollectionTargetType TargetType{};
    Grade TargetGrade{};
    std::optional<HeroType> Hero;
    std::optional<DisguiseKitId> DisguiseKit;

    static CollectionTargetItem CreateHeroTargetItem(HeroType targetHero, Grade targetGrade);
    static CollectionTargetItem CreateDisguiseKit(DisguiseKitId targetDisguiseKit, Grade targetGrade);

    bool IsCompleted(const OwnedHeroes& heroes, const OwnedDisguiseKits& disguiseKits) const;
};

struct CollectionStaticData {
    Shared::CollectionId CollectionId{};
    std::string Name;
    std::vector<CollectionTargetItem> TargetItems;
    const GradeEffectStaticData* CompletionEffect = nullptr;
    float CompletionEffectParameter1 = 0;
    float CompletionEffectParameter2 = 0;
    int CompletionRewardGems = 0;

    bool IsCompleted(const OwnedHeroes& heroes, const OwnedDisguiseKits& disguiseKits) const;
    std::string MakeCompletionEffectDescription() const;
};

class CollectionStaticDataRepository {
public:
    CollectionStaticDataRepository(const StaticDataSource& source, const GradeEffectStaticDataRepository& gradeEffects);

    const CollectionStaticData& Get(CollectionId collectionId) const;
    const OrderedMap<CollectionId, CollectionStaticData>& AllCollections() const { return _collections; }
    std::set<CollectionId> GetAllCollectionIds() const;

    bool IsCompleted(CollectionId collectionId, const OwnedHeroes& heroesByHeroType,
                     const OwnedDisguiseKits& disguiseKits) const;
    std::set<CollectionId> CheckAndGetCompletedCollections(const std::set<CollectionId>& targetCollectionIds,
                                                           const OwnedHeroes& heroesByHeroType,
                                                           const OwnedDisguiseKits& disguiseKits) const;

private:
    OrderedMap<CollectionId, CollectionStaticData> _collections;
};

}  // namespace Shared
