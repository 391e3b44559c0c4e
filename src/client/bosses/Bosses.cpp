/*
 * Calls the registration function of each boss group in turn, so that bosses are registered when
 * the app asks for it and not during static initialisation.
 */
#include "client/bosses/Bosses.h"

namespace Vexel {

// Declared here and not through headers, so a name without a matching definition shows up only
// when linking. A new group needs both a declaration here and a call in RegisterBosses; without
// the call it still compiles, but its bosses stay unregistered.
void RegisterPrimitiveBosses();
void RegisterIceAgeBosses();
void RegisterEgyptBosses();
void RegisterWorldWarBosses();
void RegisterSteampunkBosses();
void RegisterWesternBosses();
void RegisterTroyBosses();
void RegisterThreeKingdomsBosses();
void RegisterVikingBosses();
void RegisterSengokuBosses();
void RegisterCrusadesBosses();
void RegisterIncaBosses();
void RegisterSeaBosses();
void RegisterRaidBosses();
void RegisterEarthGuardianBosses();
void RegisterDungeonBosses();
void RegisterArabianBosses();
void RegisterModernBosses();
void RegisterSpaceshipBosses();
void RegisterHardBosses();
void RegisterMixedBosses();

void RegisterBosses() {
    RegisterPrimitiveBosses();
    RegisterIceAgeBosses();
    RegisterEgyptBosses();
    RegisterWorldWarBosses();
    RegisterSteampunkBosses();
    RegisterWesternBosses();
    RegisterTroyBosses();
    RegisterThreeKingdomsBosses();
    RegisterVikingBosses();
    RegisterSengokuBosses();
    RegisterCrusadesBosses();
    RegisterIncaBosses();
    RegisterSeaBosses();
    RegisterRaidBosses();
    RegisterEarthGuardianBosses();
    RegisterDungeonBosses();
    RegisterArabianBosses();
    RegisterModernBosses();
    RegisterSpaceshipBosses();
    RegisterHardBosses();
    RegisterMixedBosses();
}

}  // namespace Vexel
