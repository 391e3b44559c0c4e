// What the common screens ask of the client's services, which the app fills in when it wires everything. A hook that
// is left empty means the service is not there: the screen then does without it.
#pragma once

#include <functional>
#include <string>

#include "base/ProcessWide.h"
#include "base/async/Task.h"

namespace Vexel {

struct UIServices {
    // The bytes of a picture on the web.
    std::function<Task<std::string>(std::string url)> DownloadImage;
    // Analytics: how far a new player watched the intro, as the key of the step that started.
    std::function<void(int progress)> LogIntroCutSceneProgressChanged;

    // The app owns one for as long as the client runs; none in a test that does not make one.
    static UIServices* TryCurrent() { return ProcessWide<UIServices>::TryGet(); }

    UIServices() = default;
    UIServices(const UIServices&) = delete;

private:
    ProcessWide<UIServices> _current{*this};
};

}  // namespace Vexel
