// A few threads that share out the rows of a picture being painted. Stand-in art is painted the first time a picture
// is shown, and one picture took up to 37 ms on one thread alone.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Art {

class RowCrew {
public:
    // A band's rows are painted by one thread; each row's pixels must depend on that row alone.
    static constexpr int BandRows = 8;
    // Below this many pixels waking the others costs more than it saves.
    static constexpr std::int64_t SharedPixels = 64 * 64;

    static RowCrew& Get();
    explicit RowCrew(int threads);
    RowCrew(const RowCrew&) = delete;
    RowCrew& operator=(const RowCrew&) = delete;
    ~RowCrew();

    // Calls `paint(first, end)` for bands of rows covering `[first, end)`, in any order and on any thread, and
    // returns once all are painted; what one of them throws is thrown here. Calls from several threads take turns.
    void ForEachBand(int first, int end, std::int64_t pixels, const std::function<void(int, int)>& paint);

private:
    void PaintBands();
    void Help();

    std::mutex _turn;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    const std::function<void(int, int)>* _paint = nullptr;
    int _first = 0;
    int _end = 0;
    std::atomic<int> _nextBand = 0;
    int _working = 0;
    std::uint64_t _job = 0;
    std::exception_ptr _error;
    bool _isLeaving = false;
    std::vector<std::thread> _helpers;
};

}  // namespace Engine::Art
