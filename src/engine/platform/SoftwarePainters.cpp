#include "engine/platform/SoftwarePainters.h"

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "base/Files.h"
#include "base/Text.h"

namespace Engine {

// Half the hardware threads, the rest left to the game's own threads, or every core but one where the cores are not
// shared by two threads, whichever is more: there half the threads would leave half the cores idle while a frame
// waits on its painting. A frame does not wait for a painter that the system holds back, as the others paint its
// rows, so on a busy machine more painters spread a frame's rows over the cores that are free at the time. At most
// 21, as a crew paints three shares a painter and marks at most 64.
int PaintersFor(int threads, int cores) {
    return std::clamp(std::max(threads / 2, cores - 1), 1, 21);
}

std::optional<int> CountCores(const std::filesystem::path& processors) {
    const std::optional<std::string> online = TryReadFile(processors / "online");
    if (!online)
        return std::nullopt;
    std::set<std::pair<int, int>> cores;
    for (const std::string_view range : SplitViews(Trim(*online), ",")) {
        const std::size_t dash = range.find('-');
        const std::optional<int> first = TryParseInt(range.substr(0, dash));
        const std::optional<int> last = dash == std::string_view::npos ? first : TryParseInt(range.substr(dash + 1));
        if (!first || !last || *first < 0 || *last < *first)
            return std::nullopt;
        for (int processor = *first; processor <= *last; ++processor) {
            const auto topology = processors / ("cpu" + std::to_string(processor)) / "topology";
            const std::optional<std::string> package = TryReadFile(topology / "physical_package_id");
            const std::optional<std::string> core = TryReadFile(topology / "core_id");
            const std::optional<int> packageId = package ? TryParseInt(Trim(*package)) : std::nullopt;
            const std::optional<int> coreId = core ? TryParseInt(Trim(*core)) : std::nullopt;
            if (!packageId || !coreId)
                return std::nullopt;
            cores.emplace(*packageId, *coreId);
        }
    }
    if (cores.empty())
        return std::nullopt;
    return static_cast<int>(cores.size());
}

int SoftwarePainters() {
    return PaintersFor(static_cast<int>(std::thread::hardware_concurrency()),
                       CountCores("/sys/devices/system/cpu").value_or(0));
}

}  // namespace Engine
