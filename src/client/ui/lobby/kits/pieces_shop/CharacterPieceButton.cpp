/*
 * Shows one hero's piece offer and opens the purchase popup for it. Initialize takes name, icon,
 * price and daily limit from the static data, then UpdateCharacterPieceButtonStatus draws the
 * state and rechecks the badge. A click reads the player's data afresh and passes the popup a
 * callback, through which a purchase comes back to the same status method.
 */
#include "client/ui/lobby/kits/pieces_shop/CharacterPieceButton.h"

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

namespace {

// Scans the heroes by type, since the map's key is not the type, and passes over entries with an
// invalid instance id. The result points into the given player data and is null when no hero
// matches.
const Shared::HeroData* OwnedHero(const Shared::UserGameData& data, HeroType heroType) {
    for (const auto& [id, hero] : data.Heroes)
        if (hero.HeroType == heroType && hero.InstanceId != Shared::HeroInstanceId::Invalid)
            return &hero;
    return nullptr;
}

}  // namespace

CharacterPieceButton::CharacterPieceButton() {
    SetPriceIcon("Commons/Icon/StarCandyIcon");
    // The condition reads the price member each time it runs, so a button given another hero by
    // Initialize is judged by that hero's price.
    _characterPieceButtonRedDotSensor = &AddBadge(*_button, [this] {
        const Shared::UserGameData* data = GameClient::CachedPlayerData();
        return _button->IsClickable() && _button->Interactable() && data && data->StarCandy >= _starCandiesPerPiece;
    });
}

void CharacterPieceButton::Initialize(const Shared::PiecesShopStatusData& piecesShopStatus,
                                      const Shared::UserInventory& heroInventory, HeroType heroType) {
    const auto& data = Shared::StaticDataRepository::Instance();
    const Shared::HeroStaticData& hero = data.Heroes().Get(heroType);
    _heroType = heroType;
    // Named after its hero, so that a script finds it among the pooled buttons.
    SetName(Format("CharacterPieceButton_{0}", heroType));
    _characterNameText->SetText(hero.HeroName);
    _characterPieceIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(data.CharacterImagePaths().Get(heroType).DatachipIconPath));
    // The result is dereferenced at once, so the shop's static data needs an entry for the rarity
    // of each hero put on sale.
    const Shared::CharacterPieceStaticData& piece = *data.PiecesShop().FindCharacterPieceByRarity(hero.Rarity);
    // The limit and the price have to be stored before the status update below, which reads the
    // limit for the display and the price through the badge.
    _maxPiecesPerDay = piece.MaxPiecesPerDay;
    _starCandiesPerPiece = piece.StarCandiesPerPiece;
    _priceText->SetText(std::to_string(piece.StarCandiesPerPiece));
    // With a limit of 10 and 3 pieces bought today, 7 are left.
    UpdateCharacterPieceButtonStatus(heroInventory.FindHero(heroType),
                                     _maxPiecesPerDay - piecesShopStatus.PurchasedCharacterPieces.GetOr(heroType));
    _button->onClick().Clear();
    _button->onClick().Add([this] {
        // The hero and the count are read at the click, not kept from Initialize, so the popup
        // starts from the purchases made since then.
        const Shared::UserGameData& player = KitRequests::PlayerData(*this);
        const Shared::HeroData* current = OwnedHero(player, _heroType);
        if (!current)
            return;
        const std::int64_t left =
            _maxPiecesPerDay - player.PiecesShopStatusData.PurchasedCharacterPieces.GetOr(_heroType);
        AddCharacterPiecePopup(
            *current, left,
            [handle = Handle<CharacterPieceButton>(this)](const Shared::HeroData& hero, std::int64_t piecesLeft) {
                // The popup can outlive this button, so its callback goes through a handle and
                // does nothing once the button is gone.
                if (CharacterPieceButton* button = handle.Get())
                    button->UpdateCharacterPieceButtonStatus(&hero, piecesLeft);
            });
    });
}

void CharacterPieceButton::UpdateCharacterPieceButtonStatus(const Shared::HeroData* heroData,
                                                            std::int64_t leftCharacterPieces) {
    ShowStatus({.IsOwned = heroData != nullptr,
                .Left = leftCharacterPieces,
                .DailyMaximum = _maxPiecesPerDay,
                .IsAtHighestGrade = heroData && heroData->Grade >= Grade::SS,
                .NotOwnedKey = "UI_PIECES_SHOP_CHARACTER_NOT_OWNED"});
    // The badge depends on whether the button is clickable and interactable, so it is checked
    // after ShowStatus.
    CheckBadgeNow(*_characterPieceButtonRedDotSensor);
}

}  // namespace Vexel
