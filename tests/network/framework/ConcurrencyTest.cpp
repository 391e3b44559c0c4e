/*
 * Runs jobs through a dispatcher on a thread pool and through a job processor, and judges both by
 * the marks that jobs and the failure handler leave in one guarded list. A gate that the test
 * opens or fails holds an async job at its await, which fixes what can happen meanwhile. The
 * dispatcher lets other jobs in at that await, while the processor keeps them queued until the job
 * ends. The remaining tests cover lock timeouts, bounded retries and object reuse.
 */
#include <gmock/gmock.h>

#include <future>

#include "network/framework/concurrency/AsyncLock.h"
#include "network/framework/concurrency/SequentialAsyncDispatcher.h"
#include "network/framework/concurrency/SequentialJobProcessor.h"
#include "network/support/NetworkTesting.h"

namespace Tessel {
namespace {

using testing::ElementsAre;

// Jobs that leave a mark, and a handler that marks failures.
struct Jobs : testing::Test {
    void Mark(std::string mark) {
        const std::lock_guard lock(Mutex);
        Marks.push_back(std::move(mark));
    }

    // Takes the lock anew for each check, so workers can add marks in between. The whole list is
    // returned, so surplus marks already there fail the caller's comparison.
    std::vector<std::string> MarksOnceThereAre(size_t count) {
        WaitUntil([&] {
            const std::lock_guard lock(Mutex);
            return Marks.size() >= count;
        });
        const std::lock_guard lock(Mutex);
        return Marks;
    }

    // True tells the processor to go on with its queue, false to stop.
    std::function<bool(std::exception_ptr)> Handler(bool answer) {
        return [this, answer](std::exception_ptr error) {
            Mark("failed: " + MessageOf(error));
            return answer;
        };
    }

    IJobProcessor::Job Marking(std::string mark) {
        return [=, this] { Mark(mark); };
    }
    static void Fail() { throw DataErrorException("boom"); }

    // If the gate fails, the await throws: "through" is left out and the error leaves with the
    // task.
    Task<> PassGate() {
        Mark("waiting");
        co_await Gate.GetTask();
        Mark("through");
    }

    std::mutex Mutex;
    std::vector<std::string> Marks;
    TaskCompletionSource<> Gate;
    // Declared last and so destroyed first, while the mutex, marks and gate that its jobs use
    // still exist.
    ThreadPool Workers{3};
};

TEST_F(Jobs, ThreadedDispatcherInterleavesAtAwaitsAndOutlivesFailures) {
    SequentialAsyncDispatcher dispatcher(Workers, Handler(true));
    dispatcher.RunOrReserveAsyncJob([this] { return PassGate(); });
    dispatcher.RunOrReserveJob(Fail);
    // Send comes back only after its job has run, so "sent" lands before the gate fails.
    dispatcher.Context->Send(Marking("sent"));
    Gate.TrySetException(DataErrorException("gate"));
    EXPECT_THAT(MarksOnceThereAre(4), ElementsAre("waiting", "failed: boom", "sent", "failed: gate"));
    EXPECT_THROW(dispatcher.RunOrReserveJob([this] { return PassGate(); }), InvalidOperationException);
}

TEST_F(Jobs, ThreadedDispatcherRunsNothingAfterTermination) {
    SequentialAsyncDispatcher dispatcher(Workers, Handler(false));
    dispatcher.RunOrReserveJob(Fail);
    // The handler's false ended the dispatcher at the first failure, so Send throws instead of
    // waiting for a job that will not run.
    EXPECT_THROW(dispatcher.Context->Send(Marking("never")), OperationCanceledException);
    const Task<> terminated = dispatcher.Context->WaitToBeTerminated();
    WaitUntil([&] { return terminated.IsCompleted(); });
    EXPECT_THAT(MarksOnceThereAre(1), ElementsAre("failed: boom"));
}

// The wait for termination ends as the latest run did: cancelled when the run was refused, failed when the handler
// threw.
TEST_F(Jobs, ThreadedDispatcherTellsHowItsLatestRunEnded) {
    SequentialAsyncDispatcher refusing(Workers, Handler(true));
    refusing.Dispose();
    refusing.RunOrReserveJob(Marking("never"));
    const Task<> refused = refusing.Context->WaitToBeTerminated();
    WaitUntil([&] { return refused.IsCompleted(); });
    EXPECT_THROW(refused.Result(), OperationCanceledException);

    SequentialAsyncDispatcher throwing(Workers,
                                       [](std::exception_ptr) -> bool { throw DataErrorException("handler"); });
    std::promise<void> release;
    std::atomic<bool> started = false;
    // Holds the run open until the wait for termination has been asked for, so that the wait
    // belongs to the run that fails.
    throwing.RunOrReserveJob([&, waiting = release.get_future().share()] {
        started = true;
        waiting.wait();
        Fail();
    });
    WaitUntil([&] { return started.load(); });
    const Task<> failed = throwing.Context->WaitToBeTerminated();
    release.set_value();
    WaitUntil([&] { return failed.IsCompleted(); });
    EXPECT_THROW(failed.Result(), DataErrorException);
    EXPECT_THAT(Marks, testing::IsEmpty());
}

TEST_F(Jobs, NeitherProcessorLosesOrOverlapsJobsFromManyThreads) {
    SequentialAsyncDispatcher dispatcher(Workers, Handler(true));
    SequentialJobProcessor processor(Workers, Handler(true));
    for (IJobProcessor* jobs : std::initializer_list<IJobProcessor*>{&dispatcher, &processor}) {
        // Jobs that overlapped could lose an increment of this plain int and leave it under 4 *
        // 2000 = 8000. The atomic is raised after it, so once that reads 8000 this one can be read
        // without a race.
        int unguardedCount = 0;
        std::atomic<int> finished = 0;
        std::vector<std::jthread> posters;
        for (int poster = 0; poster < 4; ++poster)
            posters.emplace_back([&] {
                for (int i = 0; i < 2000; ++i)
                    jobs->RunOrReserveAsyncJob([&] {
                        ++unguardedCount;
                        ++finished;
                        return CompletedTask();
                    });
            });
        WaitUntil([&] { return finished == 8000; });
        EXPECT_EQ(unguardedCount, 8000);
    }
}

TEST_F(Jobs, JobProcessorRunsAtOnceAndKeepsAsyncJobsWhole) {
    SequentialJobProcessor processor(Workers, Handler(true));
    // An idle processor runs the job inside the call, so the error reaches the caller and not the
    // handler.
    EXPECT_THROW(processor.RunOrReserveJob(Fail), DataErrorException);
    EXPECT_EQ(ErrorOf<InvalidOperationException>(
                  [&] { processor.RunOrReserveJob([this]() -> Task<int> { co_return Marks.size(); }); }),
              "RunOrReserveJob is non-async version. ASYNC LAMBDA is not allowed.");
    processor.RunOrReserveAsyncJob([this] { return PassGate(); });
    // Both jobs queue behind the suspended one, so this failure goes to the handler. Nothing runs
    // until the gate opens, which lets the check below read Marks without the lock.
    processor.RunOrReserveJob(Fail);
    processor.RunOrReserveJob(Marking("last"));
    EXPECT_THAT(Marks, ElementsAre("waiting"));
    Gate.TrySetResult();
    EXPECT_THAT(MarksOnceThereAre(4), ElementsAre("waiting", "through", "failed: boom", "last"));
}

TEST_F(Jobs, JobProcessorLeavesTheQueueWhenTheHandlerSaysStop) {
    SequentialJobProcessor processor(Workers, Handler(false));
    // Jobs reserved from inside a running job start only after it ends. Fail then makes the
    // handler answer false, and "left behind" stays queued until the next call, which runs its own
    // job first.
    processor.RunOrReserveJob([&] {
        processor.RunOrReserveJob(Fail);
        processor.RunOrReserveJob(Marking("left behind"));
    });
    processor.RunOrReserveJob(Marking("newcomer"));
    processor.RunOrReserveAsyncJob([this] { return PassGate(); });
    Gate.TrySetException(DataErrorException("gate"));
    EXPECT_THAT(MarksOnceThereAre(5), ElementsAre("failed: boom", "newcomer", "left behind", "waiting",
                                                  "failed: One or more errors occurred. (gate)"));
}

TEST_F(Jobs, LockThatTimesOutIsNeitherTakenNorReleased) {
    const auto lock = std::make_shared<AsyncLock>();
    ScopedAsyncLock holder = ScopedAsyncLock::Lock(lock).Result();
    const auto impatient = ScopedAsyncLock::Lock(lock, TimeSpan::FromMilliseconds(1), Workers);
    const Task<> patient = lock->LockAsync();
    EXPECT_THROW(MainLoop().Await(impatient), TimeoutException);
    // Giving up must not release the lock that holder still has.
    EXPECT_FALSE(patient.IsCompleted());

    // The lock skips the expired attempt and passes to patient. The second Dispose throws and
    // leaves it locked, or it would end patient's hold.
    holder.Dispose();
    EXPECT_TRUE(patient.IsCompleted());
    EXPECT_THROW(holder.Dispose(), InvalidOperationException);
    EXPECT_TRUE(lock->IsLocked());
    lock->Unlock();
    EXPECT_THROW(lock->Unlock(), InvalidOperationException);
}

TEST(AsyncTools, TriesNoMoreOftenThanAllowed) {
    int calls = 0;
    const auto everyThird = [&]() -> Task<bool> { co_return ++calls % 3 == 0; };
    // Succeeds on call 3. The next line makes calls 4 and 5 and gives up before 6 could succeed,
    // and a limit of 0 makes no call, so the count stays at 5.
    EXPECT_NO_THROW(AsyncTools::TryUntil(everyThird, 3).Result());
    EXPECT_THROW(AsyncTools::TryUntil(everyThird, 2).Result(), ExceededMaxTryCountException);
    EXPECT_THROW(AsyncTools::TryUntil(everyThird, 0).Result(), ExceededMaxTryCountException);
    EXPECT_EQ(calls, 5);
}

TEST(Pool, MakesObjectsOnlyWhenEmptyAndResetsThoseItTakesBack) {
    int made = 0;
    Pool<int> pool([&] { return ++made; }, [](int& item) { item = 0; }, 1);
    EXPECT_EQ(pool.TakeOne(), 1);
    EXPECT_EQ(pool.TakeOne(), 2);
    // The returned 2 is reset to 0 and handed out again; a newly made item would be 3.
    pool.PutBack(2);
    EXPECT_EQ(pool.TakeOne(), 0);
}

}  // namespace
}  // namespace Tessel
