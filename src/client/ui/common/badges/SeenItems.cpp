/*
 * Each IsNew looks an id up in the matching seen set read from GameService, and each OnClicked
 * hands that same set to one shared template, Add, together with the save method that belongs to
 * it.
 */
#include "client/ui/common/badges/SeenItems.h"

#include "client/services/GameService.h"

namespace Vexel::SeenItems {

namespace {

template <class Id>
void Add(const std::set<Id>& seen, const Id& id, void (GameService::*save)(std::set<Id>)) {
    if (seen.contains(id))
        return;
    // The set arrives as const and the save takes a whole set, not one id, so a copy is extended:
    // with {1, 2} seen and 3 tapped, {1, 2, 3} is saved.
    std::set<Id> changed = seen;
    changed.insert(id);
    (GameService::Instance().*save)(std::move(changed));
}

}  // namespace

bool IsNew(EquipmentInstanceId id) {
    return !GameService::Instance().ReadLastSeenEquipmentIds().contains(id);
}

bool IsNew(HeroInstanceId id) {
    return !GameService::Instance().ReadLastSeenHeroes().contains(id);
}

bool IsNew(DisguiseKitId id) {
    return !GameService::Instance().ReadLastSeenDisguiseKits().contains(id);
}

void OnClicked(EquipmentInstanceId id) {
    Add(GameService::Instance().ReadLastSeenEquipmentIds(), id, &GameService::SaveLastSeenEquipmentIds);
}

void OnClicked(HeroInstanceId id) {
    Add(GameService::Instance().ReadLastSeenHeroes(), id, &GameService::SaveLastSeenHeroes);
}

void OnClicked(DisguiseKitId id) {
    Add(GameService::Instance().ReadLastSeenDisguiseKits(), id, &GameService::SaveLastSeenDisguiseKits);
}

}  // namespace Vexel::SeenItems
