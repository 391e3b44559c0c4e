// A painter held back now and then as it takes its share of a frame, or a piece of its list to mark, so that the
// calling thread paints that share again, or marks the list itself, while the painter is still away: the frame must
// come out the same either way.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace Engine {

struct HoldBack {
    // Of every `Every` shares or pieces that the painters take, the one at `At` is held for `For`.
    int Every = 13;
    int At = 5;
    std::chrono::milliseconds For{10};
};

// For a painters' crew to call as each share or piece is taken; its copies count them together. The calling thread,
// painter 0, is never held.
inline std::function<void(int painter)> HoldingSomeBack(HoldBack hold = {}) {
    auto taken = std::make_shared<std::atomic<int>>(0);
    return [hold, taken](int painter) {
        if (painter != 0 && taken->fetch_add(1) % hold.Every == hold.At)
            std::this_thread::sleep_for(hold.For);
    };
}

// For a crew of two painters: the other painter, the first time it takes a share or a piece, is held there until
// `lets`, for ten seconds at most, and sets `isHolding`; the calling thread waits for that, so that the share or piece
// it paints or marks again is the held painter's.
inline std::function<void(int painter)> HoldingTheFirstTaken(std::atomic<bool>& isHolding,
                                                             const std::atomic<bool>& lets) {
    return [&isHolding, &lets](int painter) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        if (painter == 0) {
            while (!isHolding && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            return;
        }
        if (isHolding.exchange(true))
            return;
        while (!lets && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
}

}  // namespace Engine
