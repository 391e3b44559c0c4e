/*
 * Splits a range of rows into bands that the calling thread and waiting helpers claim from a
 * shared counter. A job is published under the mutex with a new number, which wakes the helpers,
 * and the call returns once each helper has reported back.
 */
#include "engine/assets/art/RowCrew.h"

#include <algorithm>
#include <utility>

namespace Engine::Art {

RowCrew& RowCrew::Get() {
    // As many as the window's rasteriser uses. A window has its pictures painted on a thread of their own, so they
    // may paint beside its frames.
    static RowCrew crew(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4));
    return crew;
}

RowCrew::RowCrew(int threads) {
    for (int helper = 1; helper < threads; ++helper)
        _helpers.emplace_back([this] { Help(); });
}

RowCrew::~RowCrew() {
    {
        const std::scoped_lock lock(_mutex);
        _isLeaving = true;
    }
    _wake.notify_all();
    for (std::thread& helper : _helpers)
        helper.join();
}

void RowCrew::ForEachBand(int first, int end, std::int64_t pixels, const std::function<void(int, int)>& paint) {
    if (end - first <= BandRows || pixels < SharedPixels || _helpers.empty()) {
        if (first < end)
            paint(first, end);
        return;
    }
    // Held for the whole job, so `paint` must not start another shared job from inside: it would
    // wait for itself.
    const std::scoped_lock turn(_turn);
    {
        const std::scoped_lock lock(_mutex);
        _paint = &paint;
        _first = first;
        _end = end;
        _nextBand = 0;
        _working = static_cast<int>(_helpers.size());
        ++_job;
    }
    _wake.notify_all();
    PaintBands();
    std::unique_lock lock(_mutex);
    // Helpers use the caller's `paint` and the job's fields until they report, so returning sooner
    // would leave them reading a dead reference.
    _finished.wait(lock, [this] { return _working == 0; });
    _paint = nullptr;
    if (_error)
        std::rethrow_exception(std::exchange(_error, nullptr));
}

void RowCrew::PaintBands() {
    try {
        for (;;) {
            // Rows 10 to 30 are claimed as 10-18, 18-26 and 26-30.
            const int first = _first + _nextBand.fetch_add(1, std::memory_order_relaxed) * BandRows;
            if (first >= _end)
                return;
            (*_paint)(first, std::min(first + BandRows, _end));
        }
    } catch (...) {
        const std::scoped_lock lock(_mutex);
        if (!_error)
            _error = std::current_exception();
        // The bands left are not worth painting.
        _nextBand = (_end - _first) / BandRows + 1;
    }
}

void RowCrew::Help() {
    // A helper that starts after a job was posted still sees a differing number and joins in, as
    // `_working` already counts it.
    std::uint64_t done = 0;
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _isLeaving || _job != done; });
            if (_isLeaving)
                return;
            done = _job;
        }
        PaintBands();
        {
            const std::scoped_lock lock(_mutex);
            --_working;
        }
        _finished.notify_one();
    }
}

}  // namespace Engine::Art
