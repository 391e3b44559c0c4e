// How often a window hands the memory that drawing let go back to the system. What a trim hands back that the next
// page or popup takes again comes back a page at a time, each faulted in and zeroed afresh in that frame, so a trim
// that finds little to hand back is worth less than the faults it makes.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

// Counted in the window's tidies, each `FramesBetweenTidies` shown frames, at which the atlases' unused pages go. The
// heap is trimmed at the first tidy; while each trim hands back less than `WorthwhileBytes`, the next comes twice as
// many tidies later, up to `MostTidiesBetweenTrims`; a trim that hands back more, such as one after a screen was left
// behind, brings them back to every tidy.
class TrimSchedule {
public:
    static constexpr int FramesBetweenTidies = 120;
    static constexpr int MostTidiesBetweenTrims = 8;
    static constexpr std::int64_t WorthwhileBytes = std::int64_t{2} << 20;

    // Called at each tidy: whether it trims the heap too.
    bool IsTrimDue() { return ++_tidiesSinceTrim >= _tidiesBetweenTrims; }
    // After a trim, with what it handed back.
    void Trimmed(std::int64_t handedBackBytes) {
        _tidiesSinceTrim = 0;
        _tidiesBetweenTrims =
            handedBackBytes >= WorthwhileBytes ? 1 : std::min(2 * _tidiesBetweenTrims, MostTidiesBetweenTrims);
    }
    int TidiesBetweenTrims() const { return _tidiesBetweenTrims; }

private:
    int _tidiesBetweenTrims = 1;
    int _tidiesSinceTrim = 0;
};

}  // namespace Engine
