#include "client/stage/bosses/Bosses.h"

namespace Vexel {

void RegisterPrimitiveBosses();
void RegisterIceAgeBosses();
void RegisterEgyptBosses();
void RegisterWorldWarBosses();
void RegisterDungeonBosses();

void RegisterBosses() {
    RegisterPrimitiveBosses();
    RegisterIceAgeBosses();
    RegisterEgyptBosses();
    RegisterWorldWarBosses();
    RegisterDungeonBosses();
}

}  // namespace Vexel
