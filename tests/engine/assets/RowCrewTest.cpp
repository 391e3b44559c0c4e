/*
 * Checks how a RowCrew deals a range of picture rows out in bands. Rows counts the paints of each
 * row, so a row missed or done twice shows as a count other than 1, whichever thread painted it.
 * The pixel count given to ForEachBand decides whether the work is shared or stays with the
 * caller, and a call that throws must leave the crew fit for the next one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/assets/art/RowCrew.h"

namespace Engine::Art {
namespace {

constexpr std::int64_t Large = RowCrew::SharedPixels * 16;

// How many times each row was painted, and whether a band was ever larger than the crew deals out.
struct Rows {
    // Atomic because bands of one call may run on several threads at once.
    std::vector<std::atomic<int>> Painted;
    std::atomic<bool> IsBandTooLarge = false;

    explicit Rows(int count) : Painted(static_cast<std::size_t>(count)) {}
    void Paint(int first, int end) {
        if (end - first > RowCrew::BandRows)
            IsBandTooLarge = true;
        for (int row = first; row < end; ++row)
            ++Painted[static_cast<std::size_t>(row)];
    }
};

TEST(RowCrew, PaintsEachRowOfTheRangeOnceInBands) {
    RowCrew crew(4);
    // The pair {7, 7} is an empty range and must leave every count at 0.
    for (const auto& [first, end] : {std::pair{0, 1000}, {5, 13}, {3, 12}, {7, 7}, {0, 9}}) {
        Rows rows(1000);
        crew.ForEachBand(first, end, Large, [&](int a, int b) { rows.Paint(a, b); });
        for (int row = 0; row < 1000; ++row)
            EXPECT_EQ(rows.Painted[static_cast<std::size_t>(row)], row >= first && row < end ? 1 : 0)
                << "row " << row << " of " << first << " to " << end;
        EXPECT_FALSE(rows.IsBandTooLarge);
    }
}

TEST(RowCrew, PaintsASmallPictureOnTheCallingThreadInOneGo) {
    RowCrew crew(4);
    std::vector<std::pair<int, int>> calls;
    std::thread::id painter;
    // One pixel below SharedPixels keeps the work on the caller, so the lambda can write calls and
    // painter without a lock.
    crew.ForEachBand(0, 500, RowCrew::SharedPixels - 1, [&](int first, int end) {
        calls.emplace_back(first, end);
        painter = std::this_thread::get_id();
    });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 500}}));
    EXPECT_EQ(painter, std::this_thread::get_id());
}

TEST(RowCrew, ThrowsWhatABandThrewAndPaintsTheNextPicture) {
    RowCrew crew(4);
    EXPECT_THROW(crew.ForEachBand(0, 800, Large,
                                  [](int first, int) {
                                      // Reached only when a band starts exactly at row 400.
                                      if (first == 400)
                                          throw std::runtime_error("bad shape");
                                  }),
                 std::runtime_error);
    Rows rows(800);
    crew.ForEachBand(0, 800, Large, [&](int a, int b) { rows.Paint(a, b); });
    for (const std::atomic<int>& painted : rows.Painted)
        EXPECT_EQ(painted, 1);
}

TEST(RowCrew, PicturesPaintedFromTwoThreadsTakeTurns) {
    RowCrew crew(3);
    Rows left(600), right(600);
    const auto paintMany = [&](Rows& rows) {
        // Fifty ranges of 12 rows join without overlap, from 0 to 12 up to 588 to 600, so each row
        // is due once.
        for (int i = 0; i < 50; ++i)
            crew.ForEachBand(i * 12, i * 12 + 12, Large, [&](int a, int b) { rows.Paint(a, b); });
    };
    std::thread other(paintMany, std::ref(right));
    paintMany(left);
    other.join();
    for (std::size_t row = 0; row < 600; ++row) {
        EXPECT_EQ(left.Painted[row], 1);
        EXPECT_EQ(right.Painted[row], 1);
    }
}

}  // namespace
}  // namespace Engine::Art
