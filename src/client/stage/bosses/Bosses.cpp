/*
 * Gathers the registration of all boss families into one call, so that a caller needs only
 * RegisterBosses.
 */
#include "client/stage/bosses/Bosses.h"

namespace Vexel {

// Declared by hand here and defined beside each family's bosses; a new family needs both a
// declaration and a call below.
void RegisterPrimitiveBosses();
void RegisterIceAgeBosses();
void RegisterEgyptBosses();
void RegisterWorldWarBosses();
void RegisterSteampunkBosses();
void RegisterTroyBosses();
void RegisterThreeKingdomsBosses();
void RegisterVikingBosses();
void RegisterSeaBosses();
void RegisterRaidBosses();
void RegisterEarthGuardianBosses();
void RegisterDungeonBosses();

void RegisterBosses() {
    RegisterPrimitiveBosses();
    RegisterIceAgeBosses();
    RegisterEgyptBosses();
    RegisterWorldWarBosses();
    RegisterSteampunkBosses();
    RegisterTroyBosses();
    RegisterThreeKingdomsBosses();
    RegisterVikingBosses();
    RegisterSeaBosses();
    RegisterRaidBosses();
    RegisterEarthGuardianBosses();
    RegisterDungeonBosses();
}

}  // namespace Vexel
