// What every play mode's entry hands to the stage once the server has opened the run: the mode and its row, and the
// hero's loadout as the cached player data holds it, never as an answer carries it.
#pragma once

#include <optional>
#include <set>

#include "client/stage/heroes/HeroSetup.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

struct StageEntry {
    Shared::StageType Type = Shared::StageType::Chapter;
    // The chapter of a main chapter or a chapter challenge.
    int ChapterNumber = 0;
    std::optional<Shared::ChapterChallengeType> ChallengeType;
    std::vector<Shared::QuestId> QuestIds;
    // The number of the raid, dungeon or defence.
    std::optional<int> ModeNumber;
    std::optional<Shared::RaidRewardType> RaidRewardType;
    bool IsSpaceDefenceBuffActivated = false;
    std::optional<Shared::SpecialDefenceAssignmentId> SpecialDefenceAssignmentId;

    HeroLoadout Hero;
    // A defence's sub heroes in the top, left and right sectors.
    std::vector<Shared::HeroData> SectorHeroes;
    bool IsSpawnUserStatue = false;
};

// The loadout of the selected hero: its skill deck, kit, affinity, equipment, kit effects, the whole evolution
// research, the completed collections and the guild's values. Every mode's entry builds its run from it.
StageEntry BuildStageEntryLoadout(const Shared::UserGameData& data, std::vector<Shared::SkillId> userSkillDeck,
                                  int guildReputationLevel, std::int64_t guildRank);
// The collections whose every target the player owns at its grade; each hero type counts once.
std::set<Shared::CollectionId> CompletedCollectionsOf(const Shared::UserGameData& data);

// A laboratory run: the prepared hero of `lent` plays in place of the player's own, with its own deck.
struct LaboratoryEntrySetup {
    int LaboratoryNumber = 0;
    HeroLoadout Lent;
    std::set<Shared::CollectionId> CompletedCollections;
    int GuildReputationLevel = 0;
    std::int64_t GuildRank = -1;
};
StageEntry CreateForLaboratory(LaboratoryEntrySetup setup);

}  // namespace Vexel
