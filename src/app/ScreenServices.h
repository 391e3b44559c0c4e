// What the screens reach of the client's services, wired once by the app.
#pragma once

#include <string>

#include "client/services/ClientSettings.h"
#include "client/ui/framework/UIServices.h"

namespace Vexel {

void ConnectScreenServices(UIServices& screens, const ClientSettings& settings, const std::string& appVersion);

// Reads the service-group list, then opens the account login over the current screen.
void OpenAccountLogin();

}  // namespace Vexel
