/*
 * Checks in which order a passive dispatcher runs its jobs, where failures go and which thread
 * resumes a waiting task. Most tests post jobs that append letters to one trace, call Dispatch by
 * hand and compare the whole string, in which a failure shows as "!" and its message. Because the
 * test's own thread does the pumping, the trace between two Dispatch calls shows what one pass did
 * and what it left for the next.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/async/PassiveSequentialAsyncDispatcher.h"

namespace Tessel {
namespace {

class Dispatcher : public testing::Test {
protected:
    // Declared before the dispatcher, so it is destroyed after it; the handler and the jobs write
    // here.
    std::string _trace;
    // Optional, so that a test can destroy the dispatcher halfway with reset().
    std::optional<PassiveSequentialAsyncDispatcher> _dispatcher{[this](std::exception_ptr error) {
        _trace += "!" + MessageOf(error);
        return true;
    }};

    void Post(std::string step) {
        // The step is captured by value because the job may run long after Post has returned.
        _dispatcher->RunOrReserveJob([this, step] { _trace += step; });
    }
};

// Both parameters live in the coroutine's frame, so the task stays valid across the wait, but the
// string behind the pointer must outlive it. If the task failed, co_await throws and nothing is
// appended.
Task<> AppendWhenDone(Task<std::string> task, std::string* trace) {
    const std::string text = co_await task;
    *trace += text;
}

TEST_F(Dispatcher, AFailureDefersTheRestOfTheQueueOnePass) {
    Post("a");
    // The throw ends the pass: "c" stays queued and runs only in the second Dispatch, hence "a!b"
    // and then "a!bc".
    _dispatcher->RunOrReserveJob([] { throw LogicErrorException("b"); });
    Post("c");
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "a!b");
    EXPECT_EQ(SynchronizationContext::Current(), nullptr);
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "a!bc");
}

TEST_F(Dispatcher, AnAsyncFailureIsReportedAfterWhatWasAlreadyQueued) {
    _dispatcher->RunOrReserveAsyncJob([]() -> Task<> {
        throw LogicErrorException("a");
        // Never reached, but it makes the lambda a coroutine, so the exception is kept in the task
        // instead of leaving the call directly.
        co_return;
    });
    Post("b");
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "b!a");
}

// A plain job is dropped once called, so a coroutine given as one would go on with its captures gone.
TEST_F(Dispatcher, RefusesAJobThatReturnsATaskOfAnyKindAsAPlainOne) {
    const auto refuses = [this](const auto& job) {
        try {
            _dispatcher->RunOrReserveJob(job);
            ADD_FAILURE() << "taken as a plain job";
        } catch (const InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "Call RunOrReserveAsyncJob instead.");
        }
    };
    // This lambda is no coroutine itself; returning a task is enough to be refused.
    refuses([] { return CompletedTask(); });
    refuses([]() -> Task<int> { co_return 1; });
    refuses([]() -> Task<std::string> { co_return "a"; });
    // A refusal must also leave nothing behind in the queue.
    EXPECT_TRUE(_dispatcher->Context->IsEmpty());
}

TEST_F(Dispatcher, ATaskCompletedOnAnotherThreadResumesOnThePumpingOne) {
    const TaskCompletionSource<int> answer;
    std::thread::id resumedOn;
    _dispatcher->RunOrReserveAsyncJob([&]() -> Task<> {
        _trace = std::to_string(co_await answer.GetTask());
        resumedOn = std::this_thread::get_id();
    });
    _dispatcher->Dispatch();
    // After the join the result is certainly set, yet the trace is still empty: the completing
    // thread does not run the continuation, the next Dispatch does.
    std::thread([&] { answer.TrySetResult(7); }).join();
    EXPECT_EQ(_trace, "");
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "7");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(Dispatcher, AnUnawaitedTaskRunsToItsEndAndItsFailureIsNotLost) {
    const TaskCompletionSource<std::string> good, bad;
    _dispatcher->RunOrReserveJob([&] {
        // The returned tasks are dropped at once, so the coroutines must keep themselves going,
        // and the second one's exception has no awaiter to go to but still reaches the handler.
        AppendWhenDone(good.GetTask(), &_trace);
        AppendWhenDone(bad.GetTask(), &_trace);
    });
    _dispatcher->Dispatch();
    good.TrySetResult("a");
    bad.TrySetException(LogicErrorException("b"));
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "a!b");
}

TEST_F(Dispatcher, JobsThatStillWaitEndWithIt) {
    const TaskCompletionSource<> late;
    const auto captured = std::make_shared<int>();
    _dispatcher->RunOrReserveAsyncJob([&, captured]() -> Task<> {
        co_await late.GetTask();
        _trace += "resumed";
    });
    _dispatcher->Dispatch();
    _dispatcher.reset();
    late.TrySetResult();
    // A count of one means that the waiting job and its copy of the pointer were destroyed with
    // the dispatcher; the late result finds nothing to resume.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(_trace, "");
}

TEST_F(Dispatcher, AJobPostedWhileDispatchingRunsInTheSamePassBehindWhatCameBefore) {
    _dispatcher->RunOrReserveJob([this] {
        _trace += "a";
        // "b" is already queued when "a" runs, so "c" lines up behind it.
        Post("c");
    });
    Post("b");
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "abc");
}

// The pumping thread gets its own context back however the pass ends, even when the handler itself throws.
TEST(DispatcherHandler, ThatThrowsLeavesDispatchWithTheThreadsContextRestored) {
    PassiveSequentialAsyncDispatcher outer([](std::exception_ptr) { return true; });
    PassiveSequentialAsyncDispatcher dispatcher(
        [](std::exception_ptr error) -> bool { std::rethrow_exception(error); });
    std::string trace;
    dispatcher.RunOrReserveJob([] { throw LogicErrorException("a"); });
    dispatcher.RunOrReserveJob([&] { trace += "b"; });

    // The outer dispatcher is never pumped; it only lends a context that differs from null, so
    // that restoring can be told from clearing.
    const SynchronizationContext::Scope pumpedFromOuter(outer.Context.get());
    EXPECT_THROW(dispatcher.Dispatch(), LogicErrorException);
    EXPECT_EQ(SynchronizationContext::Current(), outer.Context.get());
    EXPECT_EQ(trace, "");
    dispatcher.Dispatch();
    EXPECT_EQ(trace, "b");
}

TEST_F(Dispatcher, TerminationFailsSendButKeepsTheQueueWorking) {
    std::jthread sender([&] { _dispatcher->Context->Send([&] { _trace += "a"; }); });
    // The sender may not have queued its job by the first pass, so one Dispatch might find
    // nothing.
    while (_trace.empty())
        _dispatcher->Dispatch();
    sender.join();

    _dispatcher->Dispose();
    EXPECT_THROW(_dispatcher->Context->Send([&] { _trace += "b"; }), OperationCanceledException);
    // Send threw, but its job was queued all the same and runs now, which makes the trace "ab".
    _dispatcher->Dispatch();
    EXPECT_EQ(_trace, "ab");
}

}  // namespace
}  // namespace Tessel
