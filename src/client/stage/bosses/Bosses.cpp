#include "client/stage/bosses/Bosses.h"

namespace Vexel {

void RegisterPrimitiveBosses();
void RegisterIceAgeBosses();
void RegisterEgyptBosses();
void RegisterWorldWarBosses();
void RegisterTroyBosses();
void RegisterDungeonBosses();

void RegisterBosses() {
    RegisterPrimitiveBosses();
    RegisterIceAgeBosses();
    RegisterEgyptBosses();
    RegisterWorldWarBosses();
    RegisterTroyBosses();
    RegisterDungeonBosses();
}

}  // namespace Vexel
