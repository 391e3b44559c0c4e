// What the splash runs once it has been up long enough: the tracking question, the stored credentials, the maintenance
// check, and then the login that leads to the first scene.
#pragma once

#include "client/scenes/StartUpScenes.h"

namespace Vexel {

void StartGameFromSplash(SplashScene& splash);

}  // namespace Vexel
