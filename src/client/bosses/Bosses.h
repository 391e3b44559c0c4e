// Every boss of the game, era by era; the app registers them once.
#pragma once

namespace Vexel {

void RegisterBosses();

}  // namespace Vexel
