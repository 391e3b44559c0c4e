// How many threads paint a window's frames where there is no graphics card to draw them.
#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// How many threads paint a window's frames in software, for `threads` hardware threads of which `cores` are
// cores of their own (0 where that is not known).
int PaintersFor(int threads, int cores);

// The cores among the online processors under `processors`, laid out as /sys/devices/system/cpu is: the distinct
// pairs of package and core, so two threads sharing a core count once. Nothing where a file cannot be read.
std::optional<int> CountCores(const std::filesystem::path& processors);

// The painters of this machine.
int SoftwarePainters();

}  // namespace Engine
