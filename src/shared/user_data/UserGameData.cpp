/*
 * Merges what a server answer granted into the player's state, and maps equipment slots to their
 * element fields. Currencies and stamina come first, then heroes, kits, equipment and the counted
 * items. Some parts of the wrapper are amounts to add and others are finished records or results
 * that replace the stored ones. Because of the amounts, a wrapper must be applied once: a second
 * pass would add the gold again.
 */
#include "shared/user_data/UserGameData.h"

#include "shared/user_data/AcquiredItemWrapper.h"

namespace Shared {
namespace {

// Returns a pointer to the member and not a value, so that reading, setting and adding share this
// one switch. A new slot needs a case here, or all three throw for it.
std::int64_t UserGameData::*ElementsOf(EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::Armor: return &UserGameData::EquipmentElementArmor;
        case EquipmentSlot::Gloves: return &UserGameData::EquipmentElementGloves;
        case EquipmentSlot::Shoes: return &UserGameData::EquipmentElementShoes;
        case EquipmentSlot::Necklace: return &UserGameData::EquipmentElementNecklace;
        case EquipmentSlot::Ring: return &UserGameData::EquipmentElementRing;
        case EquipmentSlot::Watch: return &UserGameData::EquipmentElementWatch;
        default: throw NotImplementedException(Format("{0} 구현 안 됨.", slot));
    }
}

void AcquireCurrencies(UserGameData& data, const AcquiredItemWrapper& wrapper, DateTime utcNow) {
    data.Gold += wrapper.AcquiredGolds;
    data.PaidGem += wrapper.AcquiredPaidGems;
    data.FreeGem += wrapper.AcquiredFreeGems;
    data.ResurrectionCoin += wrapper.AcquiredResurrectionCoins;
    data.StarCandy += wrapper.AcquiredStarCandies;
    data.MoonCandy += wrapper.AcquiredMoonCandies;
    data.HeroElement += wrapper.AcquiredMainHeroElements;
    data.SubHeroElement += wrapper.AcquiredSubHeroElements;
    data.TemporarySpaceCoin += wrapper.AcquiredTemporarySpaceCoins;
    data.PermanentSpaceCoin += wrapper.AcquiredPermanentSpaceCoins;
    data.EnergyCore += wrapper.AcquiredEnergyCores;

    // Stamina arrives as a final result, so it replaces the old value together with its time. If
    // either is at its default, both stored values stay as they are.
    if (wrapper.ResultStamina != 0 && wrapper.ResultStaminaLastUsedAt != DateTime()) {
        data.Stamina = wrapper.ResultStamina;
        data.StaminaLastUsedAt = wrapper.ResultStaminaLastUsedAt;
    }

    // A refill only tops up, so one that is due must come first or it would swallow the reward.
    data.RocketFuelData.CheckAndUpdateFuels(utcNow, data.Subscriptions);
    data.RocketFuelData.RocketFuels += wrapper.AcquiredRocketFuels;
    data.HologramDiscData.CheckAndRefillChances(utcNow);
    data.HologramDiscData.HologramDiscs += wrapper.AcquiredHologramDiscs;
}

}  // namespace

std::int64_t UserGameData::GetEquipmentElementAmount(EquipmentSlot slot) const {
    return this->*ElementsOf(slot);
}

void UserGameData::SetEquipmentElementAmount(EquipmentSlot slot, std::int64_t amount) {
    this->*ElementsOf(slot) = amount;
}

const HeroData* UserGameData::GetSelectedHeroData() const {
    return Heroes.Find(SelectedHero);
}

void UserGameData::AcquireItemsInAcquiredItemWrapper(const AcquiredItemWrapper& wrapper, DateTime utcNow) {
    AcquireCurrencies(*this, wrapper, utcNow);

    // Updated heroes are whole records that take the place of the old ones under the same id, so
    // nothing is added up.
    for (const auto& [id, hero] : wrapper.UpdatedHeroes)
        Heroes.Set(id, hero);
    for (const auto& [id, kit] : wrapper.UpdatedDisguiseKits)
        DisguiseKits.Set(id, kit);
    // Keyed by instance, so two pieces of the same equipment stay separate entries.
    for (const EquipmentData& piece : wrapper.AcquiredEquipments)
        Equipments.Set(piece.InstanceId, piece);
    for (const auto& [slot, amount] : wrapper.AcquiredEquipmentElements)
        this->*ElementsOf(slot) += amount;

    DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(DiceBoardGameDatas, utcNow);
    for (const auto& [gameName, amount] : wrapper.AcquiredDices) {
        // At needs an entry to exist, so a game without a record first gets one that holds just
        // its name.
        DiceBoardGameDatas.TryAdd(gameName, {.GameName = gameName});
        DiceBoardGameDatas.At(gameName).AvailableDices += amount;
    }
    for (const auto& [sculpture, amount] : wrapper.AcquiredSculptures)
        Sculptures.GetOrAdd(sculpture) += amount;
    for (const auto& [key, amount] : wrapper.AcquiredPackageBoxKeys)
        PackageBoxKeys.GetOrAdd(key) += amount;
    // Tickets are added straight to the record that Get returns for this roulette and time, so it
    // has to be a reference into EventRouletteStatusDatas.
    for (const auto& [roulette, amount] : wrapper.AcquiredEventRouletteTickets)
        EventRouletteStatusDataExtension::Get(EventRouletteStatusDatas, roulette, utcNow).Tickets += amount;
}

}  // namespace Shared
