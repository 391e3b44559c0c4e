#include "base/async/IJobProcessor.h"

namespace Tessel {

Task<> IJobProcessor::RunToEnd(AsyncJob asyncJob) {
    co_await asyncJob();
}

}  // namespace Tessel
