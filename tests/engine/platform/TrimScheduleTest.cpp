#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/TrimSchedule.h"

namespace Engine {
namespace {

// The tidies, counted from 1, at which the heap is trimmed, each trim handing back what `handedBack` gives for it.
template <class HandedBack>
std::vector<int> TrimmedTidies(int tidies, HandedBack handedBack) {
    TrimSchedule schedule;
    std::vector<int> trimmed;
    for (int tidy = 1; tidy <= tidies; ++tidy)
        if (schedule.IsTrimDue()) {
            trimmed.push_back(tidy);
            schedule.Trimmed(handedBack(static_cast<int>(trimmed.size())));
        }
    return trimmed;
}

constexpr std::int64_t Megabyte = std::int64_t{1} << 20;

TEST(TrimSchedule, TrimsAtEveryTidyWhileEachTrimHandsBackMuch) {
    EXPECT_EQ(TrimmedTidies(5, [](int) { return 2 * Megabyte; }), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(TrimSchedule, TrimsTwiceAsFarApartWhileTrimsHandBackLittleUpToEightTidies) {
    // Apart by 2, 4, then 8 and no further.
    EXPECT_EQ(TrimmedTidies(40, [](int) { return 2 * Megabyte - 1; }), (std::vector<int>{1, 3, 7, 15, 23, 31, 39}));
}

TEST(TrimSchedule, TrimsAtEveryTidyAgainOnceATrimHandsBackMuch) {
    // The fourth trim hands back what a screen left behind let go.
    const auto handedBack = [](int trim) { return trim == 4 ? 30 * Megabyte : Megabyte / 2; };
    EXPECT_EQ(TrimmedTidies(20, handedBack), (std::vector<int>{1, 3, 7, 15, 16, 18}));
}

}  // namespace
}  // namespace Engine
