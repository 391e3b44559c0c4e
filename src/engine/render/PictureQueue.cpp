/*
 * Runs painting functions on one background thread, started with the first job, and hands the
 * results to whoever calls `Finish`. The worker takes from `_queuedAhead` only when `_queued` is
 * empty. One mutex guards both lanes and the state of the jobs but is released while painting;
 * `_wake` tells the worker about jobs, and `_done` tells waiting callers about results.
 */
#include "engine/render/PictureQueue.h"

#include <algorithm>
#include <utility>

namespace Engine {

PictureQueue& PictureQueue::Get() {
    static PictureQueue queue;
    return queue;
}

PictureQueue::~PictureQueue() {
    {
        const std::scoped_lock lock(_mutex);
        _isLeaving = true;
    }
    // The lock must be released before joining, since the worker needs it to finish. A painting
    // under way is completed; jobs still queued are abandoned.
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

std::shared_ptr<PictureQueue::Job> PictureQueue::Start(std::function<Bitmap()> paint) {
    return Queue(std::move(paint), _queued);
}

std::shared_ptr<PictureQueue::Job> PictureQueue::StartAhead(std::function<Bitmap()> paint) {
    return Queue(std::move(paint), _queuedAhead);
}

std::shared_ptr<PictureQueue::Job> PictureQueue::Queue(std::function<Bitmap()> paint,
                                                       std::deque<std::shared_ptr<Job>>& lane) {
    auto job = std::make_shared<Job>();
    job->_paint = std::move(paint);
    {
        const std::scoped_lock lock(_mutex);
        lane.push_back(job);
        // Checked under the lock, so two callers can't both start a thread.
        if (!_thread.joinable())
            _thread = std::thread([this] { Work(); });
    }
    _wake.notify_one();
    return job;
}

void PictureQueue::Hurry(const Job& job) {
    const std::scoped_lock lock(_mutex);
    const auto ahead =
        std::ranges::find_if(_queuedAhead, [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
    if (ahead == _queuedAhead.end())
        return;
    // The job joins the back of the lane, behind those already there.
    _queued.push_back(std::move(*ahead));
    _queuedAhead.erase(ahead);
}

bool PictureQueue::IsDone(const Job& job) {
    const std::scoped_lock lock(_mutex);
    return job._state == Job::State::Done;
}

bool PictureQueue::IsPainted(const Job& job) {
    const std::scoped_lock lock(_mutex);
    return job._state == Job::State::Done && !job._error;
}

PictureQueue::Finished PictureQueue::Finish(Job& job) {
    std::unique_lock lock(_mutex);
    if (job._state == Job::State::Queued) {
        // Instead of waiting its turn, the job is painted on the caller's thread. Once it is out
        // of the lanes the worker can't reach it, so no lock is needed, and an exception goes
        // straight to the caller.
        Unqueue(job);
        lock.unlock();
        Bitmap painting = job._paint();
        PackedBitmap packed(painting);
        return {std::move(painting), std::move(packed)};
    }
    _done.wait(lock, [&] { return job._state == Job::State::Done; });
    if (job._error)
        std::rethrow_exception(job._error);
    // The result is moved out, so it can be collected only once.
    return std::move(job._finished);
}

void PictureQueue::Drop(Job& job) {
    std::unique_lock lock(_mutex);
    if (job._state == Job::State::Queued)
        return Unqueue(job);
    // After this wait the paint function is no longer running, so what it refers to may go away.
    _done.wait(lock, [&] { return job._state == Job::State::Done; });
}

bool PictureQueue::WaitUntilIdle(std::chrono::milliseconds most) {
    std::unique_lock lock(_mutex);
    // `_isPainting` covers the job that has left its lane but isn't done. The result is false if
    // time runs out first.
    return _done.wait_for(lock, most, [this] { return _queued.empty() && _queuedAhead.empty() && !_isPainting; });
}

// The caller must hold `_mutex`. A job doesn't record its lane, so both are searched.
void PictureQueue::Unqueue(const Job& job) {
    const auto isJob = [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; };
    std::erase_if(_queued, isJob);
    std::erase_if(_queuedAhead, isJob);
}

void PictureQueue::Work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isLeaving || !_queued.empty() || !_queuedAhead.empty(); });
            if (_isLeaving)
                return;
            std::deque<std::shared_ptr<Job>>& lane = _queued.empty() ? _queuedAhead : _queued;
            job = std::move(lane.front());
            lane.pop_front();
            // Changed under the same lock as the removal, so nobody finds a job that is marked as
            // queued but already taken.
            job->_state = Job::State::Painting;
            _isPainting = true;
        }
        Finished finished;
        std::exception_ptr error;
        try {
            finished.Painting = job->_paint();
            finished.Packed = PackedBitmap(finished.Painting);
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for `Finish` to rethrow.
            error = std::current_exception();
        }
        {
            const std::scoped_lock lock(_mutex);
            job->_finished = std::move(finished);
            job->_error = error;
            job->_state = Job::State::Done;
            _isPainting = false;
        }
        // Wakes all, as callers may be waiting for different jobs or for an idle queue.
        _done.notify_all();
    }
}

}  // namespace Engine
