/*
 * Decides the badge of a hero card from the hero's seen state, the cached player data and the
 * hero's disguise kits. The static check covers the hero alone; the override runs it first and
 * asks IdentityButtonRedDotSensor only if it finds nothing. A tap records the hero in SeenItems,
 * which removes the new state at a later check.
 */
#include "client/ui/common/badges/CharacterCardRedDotSensor.h"

#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/common/badges/SeenItems.h"
#include "shared/game_logic/CharacterCardLogic.h"

namespace Vexel {

void CharacterCardRedDotSensor::Initialize(const Shared::HeroData& heroData) {
    InitializeBase();
    _heroData = heroData;
}

RedDotStatus CharacterCardRedDotSensor::Check(const Shared::HeroData& heroData,
                                              const Shared::UserGameData* userGameData) {
    if (!userGameData || heroData.InstanceId == Shared::HeroInstanceId::Invalid)
        return RedDotStatus::None;
    // Unseen wins over level-up, so a new main hero shows New first.
    if (SeenItems::IsNew(heroData.InstanceId))
        return RedDotStatus::New;
    // The hero is looked up again by id, so the level-up test uses current player data instead of
    // the copy stored at Initialize.
    const Shared::HeroData* hero = userGameData->Heroes.Find(heroData.InstanceId);
    return hero && heroData.InstanceId == userGameData->SelectedHero &&
                   Shared::CharacterCardLogic::IsCharacterAbleToLevelUp(*userGameData, *hero)
               ? RedDotStatus::Updated
               : RedDotStatus::None;
}

// On screen the card also carries the news of the hero's disguise kits.
RedDotStatus CharacterCardRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return RedDotStatus::None;
    if (const RedDotStatus status = Check(_heroData, data); status != RedDotStatus::None)
        return status;
    return IdentityButtonRedDotSensor::Check(_heroData.HeroType);
}

void CharacterCardRedDotSensor::OnClicked() {
    // Without the game's services, as on a preview, nothing is kept.
    if (_heroData.InstanceId != Shared::HeroInstanceId::Invalid && ProcessWide<GameService>::TryGet())
        SeenItems::OnClicked(_heroData.InstanceId);
}

}  // namespace Vexel
