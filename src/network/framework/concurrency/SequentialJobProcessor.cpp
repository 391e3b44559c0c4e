#include "network/framework/concurrency/SequentialJobProcessor.h"

#include "network/framework/concurrency/ConcurrentTools.h"

namespace Tessel {

class SequentialJobProcessor::Queue : public std::enable_shared_from_this<Queue> {
public:
    Queue(ThreadPool& pool, ExceptionHandler exceptionHandler)
        : _pool(pool), _exceptionHandler(std::move(exceptionHandler)) {}

    bool TryEnter() { return _jobProcessingBarrier.TryEnter(); }

    void Reserve(AsyncJob job) {
        _jobs.Enqueue(std::move(job));
        // The busy side may have left since the caller's first try.
        if (TryEnter())
            ProcessAllJobsAndExitJobProcessingBarrier();
    }

    // Calls a job for the holder of the barrier, who must not keep it if the call throws.
    template <class Result>
    Result RunDirectly(const std::function<Result()>& job) {
        try {
            return job();
        } catch (...) {
            ProcessAllJobsAndExitJobProcessingBarrier();
            throw;
        }
    }

    // Keeps a job that ran directly until its task has ended, then goes on with the queue on a pool thread.
    Task<> ContinueAfter(Task<> previousTask, [[maybe_unused]] std::unique_ptr<AsyncJob> job) {
        const auto self = shared_from_this();
        std::exception_ptr failure;
        try {
            co_await previousTask;
        } catch (const OperationCanceledException&) {
            // Being cancelled is no failure.
        } catch (...) {
            failure = std::make_exception_ptr(AggregateException(std::current_exception()));
        }
        _pool.Run([self, failure] { self->ProcessAllJobsAndExitJobProcessingBarrier(failure); });
    }

    Task<> ProcessAllJobsAndExitJobProcessingBarrier(std::exception_ptr previousFailure = nullptr) {
        const auto self = shared_from_this();
        bool goOn = !previousFailure || Accepts(previousFailure);
        do {
            while (goOn) {
                const std::optional<AsyncJob> job = _jobs.TryDequeue();
                if (!job)
                    break;
                try {
                    co_await (*job)();
                } catch (...) {
                    goOn = Accepts(std::current_exception());
                }
            }
            _jobProcessingBarrier.Exit();
        } while (goOn && !_jobs.IsEmpty() && TryEnter());
    }

private:
    // A handler that throws ends the run as one that answers false does.
    bool Accepts(std::exception_ptr failure) const {
        try {
            return _exceptionHandler(std::move(failure));
        } catch (...) {
            return false;
        }
    }

    ThreadPool& _pool;
    const ExceptionHandler _exceptionHandler;
    CriticalSectionBarrier _jobProcessingBarrier;
    ConcurrentQueue<AsyncJob> _jobs;
};

SequentialJobProcessor::SequentialJobProcessor(ThreadPool& pool, ExceptionHandler exceptionHandler)
    : _queue(std::make_shared<Queue>(pool, std::move(exceptionHandler))) {}

void SequentialJobProcessor::RunOrReserveAsyncJob(AsyncJob asyncJob) {
    const auto queue = _queue;
    if (!queue->TryEnter())
        return queue->Reserve(std::move(asyncJob));

    auto job = std::make_unique<AsyncJob>(std::move(asyncJob));
    const Task<> task = queue->RunDirectly(*job);
    const SynchronizationContext::Scope independentOfThePoster(nullptr);
    queue->ContinueAfter(task, std::move(job));
}

void SequentialJobProcessor::RunOrReserveJob(Job job) {
    const auto queue = _queue;
    if (!queue->TryEnter())
        return queue->Reserve([job = std::move(job)] {
            job();
            return CompletedTask();
        });

    queue->RunDirectly(job);
    queue->ProcessAllJobsAndExitJobProcessingBarrier();
}

}  // namespace Tessel
