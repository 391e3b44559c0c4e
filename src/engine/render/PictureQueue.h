// Paints pictures on a thread of its own, in the order they were asked for, so that a window's frame need not wait
// for stand-in art: the frame leaves such a picture out, and a later one shows it once it is painted. Pictures asked
// for ahead of their first showing wait behind those that a frame is already leaving out. Each is packed for keeping
// there too, which takes as long as painting a small one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/Bitmap.h"
#include "engine/render/PackedBitmap.h"

namespace Engine {

class PictureQueue {
public:
    class Job;
    struct Finished {
        Bitmap Painting;
        PackedBitmap Packed;
    };

    // The thread starts with the first job.
    static PictureQueue& Get();
    PictureQueue() = default;
    PictureQueue(const PictureQueue&) = delete;
    PictureQueue& operator=(const PictureQueue&) = delete;
    ~PictureQueue();

    // `paint` runs on the queue's thread, so it must touch nothing that another thread changes meanwhile.
    std::shared_ptr<Job> Start(std::function<Bitmap()> paint);
    // The same, behind every job started with `Start`.
    std::shared_ptr<Job> StartAhead(std::function<Bitmap()> paint);
    // Moves a job started ahead to the end of those started with `Start`, as a frame now wants it.
    void Hurry(const Job& job);
    // Done, whether it painted or threw.
    bool IsDone(const Job& job);
    bool IsPainted(const Job& job);
    // The painting and its packed copy, waited for while the thread paints it, or made here when the thread has not
    // taken it yet. What the painting threw is thrown here.
    Finished Finish(Job& job);
    // Takes it off the queue, or waits while the thread paints it, so that nothing it uses is in use once this
    // returns.
    void Drop(Job& job);
    // Waits until nothing is queued or being painted, for at most `most`; whether it came to that. For tests of the
    // frames that wait on it, which must not lean on how soon a busy machine lets its thread run.
    bool WaitUntilIdle(std::chrono::milliseconds most);

private:
    std::shared_ptr<Job> Queue(std::function<Bitmap()> paint, std::deque<std::shared_ptr<Job>>& lane);
    void Work();
    void Unqueue(const Job& job);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<std::shared_ptr<Job>> _queued;
    std::deque<std::shared_ptr<Job>> _queuedAhead;
    bool _isPainting = false;
    bool _isLeaving = false;
    std::thread _thread;
};

class PictureQueue::Job {
    friend class PictureQueue;

    enum class State { Queued, Painting, Done };

    std::function<Bitmap()> _paint;
    State _state = State::Queued;
    Finished _finished;
    std::exception_ptr _error;
};

}  // namespace Engine
