// The logger that shared code writes to, installed when the shared layer starts.
#pragma once

#include "base/ILogger.h"

namespace Shared {

class SharedLogger {
public:
    static ILogger& I();
    // Replaces the logger from before, if any. The new one must outlive its use.
    static void Initialize(ILogger& logger);
};

}  // namespace Shared
