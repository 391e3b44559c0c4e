#include "client/stage/bosses/Bosses.h"

namespace Vexel {

void RegisterPrimitiveBosses();
void RegisterIceAgeBosses();
void RegisterWorldWarBosses();

void RegisterBosses() {
    RegisterPrimitiveBosses();
    RegisterIceAgeBosses();
    RegisterWorldWarBosses();
}

}  // namespace Vexel
