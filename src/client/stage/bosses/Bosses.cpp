#include "client/stage/bosses/Bosses.h"

namespace Vexel {

void RegisterPrimitiveBosses();
void RegisterIceAgeBosses();
void RegisterEgyptBosses();
void RegisterWorldWarBosses();

void RegisterBosses() {
    RegisterPrimitiveBosses();
    RegisterIceAgeBosses();
    RegisterEgyptBosses();
    RegisterWorldWarBosses();
}

}  // namespace Vexel
