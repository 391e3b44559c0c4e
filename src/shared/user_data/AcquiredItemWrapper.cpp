/*
 * Turns everything a player has acquired into one flat list of reward entries. Currencies come
 * first from a fixed table, then heroes, disguise kits, equipment and the remaining items, each
 * group in the order its container gives. The wrapper itself is left unchanged.
 */
#include "shared/user_data/AcquiredItemWrapper.h"

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Shared {

// Appends to the list and never clears it, so entries already there stay in front and a second
// call adds everything again.
void AcquiredItemWrapper::GetRewardItemDatas(std::vector<RewardItemData>& rewards) const {
    // The order of the rows is the order of the entries. Gems are the one row taken from a total
    // rather than from a field.
    const std::pair<RewardItemType, std::int64_t> currencies[] = {
        {RewardItemType::Gold, AcquiredGolds},
        {RewardItemType::Gem, GetTotalAcquiredGemAmount()},
        {RewardItemType::ResurrectionCoin, AcquiredResurrectionCoins},
        {RewardItemType::StarCandy, AcquiredStarCandies},
        {RewardItemType::MoonCandy, AcquiredMoonCandies},
        {RewardItemType::MainCharacterTicket, AcquiredMainHeroElements},
        {RewardItemType::SubCharacterTicket, AcquiredSubHeroElements},
        {RewardItemType::TemporarySpaceCoin, AcquiredTemporarySpaceCoins},
        {RewardItemType::PermanentSpaceCoin, AcquiredPermanentSpaceCoins},
        {RewardItemType::EnergyCore, AcquiredEnergyCores},
        {RewardItemType::Stamina, AcquiredStamina},
        {RewardItemType::RocketFuel, AcquiredRocketFuels},
        {RewardItemType::HologramDisc, AcquiredHologramDiscs},
    };
    // Currencies that are zero or negative get no entry. The loops further down have no such test
    // and pass their amounts on as they are.
    for (const auto& [type, amount] : currencies) {
        if (amount > 0)
            rewards.push_back(RewardItemData::Create(type, amount));
    }

    // A hero's grade is not stored with it but derived from the rarity in the static data. Each
    // hero gives an entry of one, so a hero listed twice appears twice.
    for (const HeroType hero : AcquiredHeroes) {
        const Rarity rarity = StaticDataRepository::Instance().Heroes().Get(hero).Rarity;
        rewards.push_back(RewardItemData::CreateForCharacter(hero, GameConstants::InitialGrade(rarity), 1));
    }
    // Points for heroes already listed are separate entries, with the point total as the amount.
    for (const auto& [hero, points] : PromotedHeroes)
        rewards.push_back(RewardItemData::CreateForCharacterPromotionPoint(hero, points));
    for (const DisguiseKitId kit : AcquiredDisguiseKits)
        rewards.push_back(RewardItemData::CreateForDisguiseKit(kit, 1));
    for (const auto& [kit, points] : PromotedDisguiseKits)
        rewards.push_back(RewardItemData::CreateForDisguiseKitPromotionPoint(kit, points));
    // Equal pieces are not merged: three of the same id and grade give three entries of one. Of
    // the piece, only these two values reach the entry.
    for (const EquipmentData& piece : AcquiredEquipments)
        rewards.push_back(RewardItemData::CreateForEquipment(piece.EquipmentId, piece.Grade, 1));
    for (const auto& [slot, amount] : AcquiredEquipmentElements)
        rewards.push_back(RewardItemData::CreateForEquipmentTicket(slot, amount));
    // The reward type depends on the game's name, so dice of different games can end up as
    // different kinds of reward.
    for (const auto& [gameName, amount] : AcquiredDices)
        rewards.push_back(RewardItemData::Create(GameConstants::GetBoardGameDiceRewardItemType(gameName), amount));
    for (const auto& [sculpture, amount] : AcquiredSculptures)
        rewards.push_back(RewardItemData::CreateForSculpture(sculpture, amount));
    for (const auto& [key, amount] : AcquiredPackageBoxKeys)
        rewards.push_back(RewardItemData::CreateForPackageBoxKey(key, amount));
    // An entry carries the type and amount but not the roulette: 3 tickets for one and 2 for
    // another give two EventRouletteTicket entries, 3 and 2, not one of 5.
    for (const auto& [roulette, amount] : AcquiredEventRouletteTickets)
        rewards.push_back(RewardItemData::Create(RewardItemType::EventRouletteTicket, amount));
}

}  // namespace Shared
