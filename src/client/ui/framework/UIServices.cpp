/*
 * Gives the time from the set clock or the system's.
 */
#include "client/ui/framework/UIServices.h"

namespace Vexel {

DateTime UIServices::UtcNow() const {
    return Clock ? Clock->UtcNow() : SystemClock().UtcNow();
}

}  // namespace Vexel
