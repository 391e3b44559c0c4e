#include "client/stage/bosses/Bosses.h"

namespace Vexel {

void RegisterIceAgeBosses();
void RegisterWorldWarBosses();

void RegisterBosses() {
    RegisterIceAgeBosses();
    RegisterWorldWarBosses();
}

}  // namespace Vexel
