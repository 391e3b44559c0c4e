// Accounts well into the game, for tests and screen previews: a development server makes them on request, each with
// rival players in a guild of their own.
#pragma once

#include <optional>
#include <string_view>

#include "server/game/GameServer.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/EvolutionData.h"

namespace Server {

VEXEL_ENUM(SampleAccountStage, MidGame, RisingGame, LateGame, EndGame, SeasonedGame, MixedGame, HardGame, VeteranGame,
           MasterGame);

// The stage that `--account` names: "mid", "rising", "late", "end", "seasoned", "mixed", "hard", "veteran" or
// "master"; none for any other name.
std::optional<SampleAccountStage> SampleAccountStageNamed(std::string_view name);

struct SampleAccount {
    std::int64_t AccountId = 0;
    std::string AccountName;
};

// How far a sample account has come: the highest chapter it has cleared, of those the data holds, the grade and level
// of its heroes, within the grade's cap, the pieces its leader wears, one in each slot (each sub hero wears a set like
// it), the evolutions its account level has learnt, and the kits its heroes wear, each hero its first kit that is not
// a default one, with an effect in each slot that the kit's grade opens.
struct SampleAccountProgress {
    int ClearedHighestChapter = -1;
    Shared::Grade HeroGrade = Shared::Grade::D;
    int HeroLevel = 1;
    std::vector<Shared::EquipmentData> Equipments;
    Shared::EvolutionData Evolution;
    Shared::DisguiseKitMap DisguiseKits;
};
SampleAccountProgress ProgressOfSampleAccount(SampleAccountStage stage);

// Grows an account's heroes, the pieces its leader and sub heroes wear, its kits, its account level and its
// evolutions to those of a player who has cleared that chapter, between the sample accounts on either side of it, its
// heroes some levels behind.
void GrowAsFarAsChapter(Shared::UserGameData& data, int clearedHighestChapter, int levelsBehind, DateTime now);

// Throws unless the server runs in development mode. The secret is the one the client would send; the rivals get
// secrets of their own, which nobody is told.
SampleAccount MakeSampleAccount(GameServer& server, SampleAccountStage stage, const std::string& accountName,
                                const std::string& accountSecret);

}  // namespace Server
