/*
 * Puts together the data a stage run starts from, either out of the cached player data or out of a
 * hero lent for a laboratory run. BuildStageEntryLoadout fills the hero part alone and leaves the
 * mode to its caller, while CreateForLaboratory sets both. Completed collections are worked out by
 * CompletedCollectionsOf in the first case and arrive ready in the setup in the second.
 */
#include "client/ui/lobby/battle_entry/StageEntry.h"

#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

// Type keeps its default, Chapter, and ModeNumber stays empty, so an entry for another mode must
// set them on the result.
StageEntry BuildStageEntryLoadout(const Shared::UserGameData& data, std::vector<Shared::SkillId> userSkillDeck,
                                  int guildReputationLevel, std::int64_t guildRank) {
    const Shared::StaticDataRepository& staticData = Shared::StaticDataRepository::Instance();
    const Shared::HeroData* hero = data.GetSelectedHeroData();
    // Everything below reads through this pointer, so a player without a selected hero ends here
    // with an exception instead of a half-filled entry.
    if (!hero)
        throw LogicErrorException("The player has no selected hero to enter a stage with.");
    // The selected kit decides effects and affinity. If it is not found among the player's kits,
    // the affinity level keeps its default.
    const Shared::DisguiseKitId selectedKit =
        Shared::DisguiseExtension::GetSelectedDisguiseKitId(data.SelectedDisguiseKits, hero->HeroType);

    StageEntry entry;
    entry.Hero.UserSkillDeck = std::move(userSkillDeck);
    // A pointer into the static data repository, whereas the hero's own data on the next line is
    // copied into the entry.
    entry.Hero.StaticData = &staticData.Heroes().Get(hero->HeroType);
    entry.Hero.HeroData = *hero;
    entry.Hero.DisguiseKitId = Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
        data.SelectedDisguiseKits, data.HiddenDisguiseKits, hero->HeroType);
    entry.Hero.DisguiseEffects = Shared::DisguiseExtension::GetAllDisguiseEffects(data.DisguiseKits, selectedKit);
    // The slot is dropped; the loadout receives the equipment alone, in the order of iteration.
    for (const auto& [slot, equipment] : data.EquipmentInventory().GetEquippedEquipments())
        entry.Hero.EquippedEquipments.push_back(equipment);
    entry.Hero.EvolutionData = data.EvolutionData();
    // The affinity is the selected kit's; the kit drawn is the displayed one.
    if (const Shared::DisguiseKitData* kit = data.DisguiseKits.Find(selectedKit))
        entry.Hero.AffinityLevel = kit->AffinityLevel;
    entry.Hero.CompletedCollections = CompletedCollectionsOf(data);
    entry.Hero.GuildReputationLevel = guildReputationLevel;
    entry.Hero.GuildRank = guildRank;
    return entry;
}

std::set<Shared::CollectionId> CompletedCollectionsOf(const Shared::UserGameData& data) {
    // The player's heroes are keyed by their own id, but the collection check wants them by type,
    // so two heroes of one type end up under one key.
    Shared::OwnedHeroes heroesByType;
    for (const auto& [id, owned] : data.Heroes)
        heroesByType.Set(owned.HeroType, owned);
    const auto& collections = Shared::StaticDataRepository::Instance().Collections();
    return collections.CheckAndGetCompletedCollections(collections.GetAllCollectionIds(), heroesByType,
                                                       data.DisguiseKits);
}

StageEntry CreateForLaboratory(LaboratoryEntrySetup setup) {
    StageEntry entry;
    entry.Type = Shared::StageType::Laboratory;
    entry.ModeNumber = setup.LaboratoryNumber;
    // This replaces the whole loadout, so it has to come before the three assignments below. In
    // the other order the lent hero's own collections and guild values would overwrite those of
    // the setup.
    entry.Hero = std::move(setup.Lent);
    entry.Hero.CompletedCollections = std::move(setup.CompletedCollections);
    entry.Hero.GuildReputationLevel = setup.GuildReputationLevel;
    entry.Hero.GuildRank = setup.GuildRank;
    return entry;
}

}  // namespace Vexel
