// The coroutine type. A task starts at once, runs to its end even if nobody keeps it, and carries exceptions to whoever
// awaits it. A failure that nobody looks at goes to the dispatcher the task started on.
//
// Take parameters by value. And g++ 12 destroys a capturing lambda or an aggregate temporary twice when it stands
// inside a co_await expression: put it in a named local first.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/async/SynchronizationContext.h"

namespace Base {

template <class T = void>
class Task;

namespace TaskDetail {

// The part of a task's outcome that does not depend on its result type.
class Outcome {
public:
    ~Outcome();

    bool IsCompleted() const;
    bool IsFaulted() const;
    // False when the task had already ended. Otherwise runs storeResult, then wakes the waiters.
    bool TryComplete(std::exception_ptr error, const std::function<void()>& storeResult = {});
    void ReportUnobservedFailureTo(SynchronizationContext* context);
    // False when the task has ended meanwhile and the coroutine may simply go on.
    bool Suspend(std::coroutine_handle<> coroutine);
    void ThrowUnlessSucceeded();

private:
    mutable std::mutex _mutex;
    bool _isCompleted = false;
    bool _isObserved = false;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _waiters;
    std::weak_ptr<SynchronizationContext> _reportTo;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct State : Outcome {
    std::optional<Stored<T>> Result;
};

template <class T>
struct PromiseBase {
    std::shared_ptr<State<T>> Shared = std::make_shared<State<T>>();
    std::exception_ptr Error;

    // Completes the task only after the coroutine's locals and parameters are gone.
    struct Finisher : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
            const auto state = std::move(coroutine.promise().Shared);
            std::exception_ptr error = std::move(coroutine.promise().Error);
            coroutine.destroy();
            state->TryComplete(std::move(error));
        }
    };

    Task<T> get_return_object() {
        Shared->ReportUnobservedFailureTo(SynchronizationContext::Current());
        return Task<T>(Shared);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finisher final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T value) { this->Shared->Result.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace TaskDetail

// Copies refer to the same task.
template <class T>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : _state(std::move(state)) {}

    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsFaulted() const { return _state->IsFaulted(); }

    // The result of a task that has ended, or its exception. A result that cannot be copied is moved out.
    T Result() const {
        _state->ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>)
            return *_state->Result;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*_state->Result);
    }

    bool await_ready() const { return IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> coroutine) const {
        // Another thread may resume the coroutine, and so destroy this object, before Suspend returns.
        const auto state = _state;
        return state->Suspend(coroutine);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskDetail::State<T>> _state;
};

// Turns a callback into a task. Copies share the task; any thread may end it, and the first to do so wins.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    bool TrySetResult(TaskDetail::Stored<T> result) const {
        const auto state = _state;
        return state->TryComplete(nullptr, [&] { state->Result.emplace(std::move(result)); });
    }
    bool TrySetResult() const requires std::is_void_v<T> { return TrySetResult({}); }

    template <std::derived_from<std::exception> Error>
    bool TrySetException(Error error) const {
        return TrySetException(std::make_exception_ptr(std::move(error)));
    }
    bool TrySetException(std::exception_ptr error) const {
        const auto state = _state;
        return state->TryComplete(std::move(error));
    }

private:
    std::shared_ptr<TaskDetail::State<T>> _state = std::make_shared<TaskDetail::State<T>>();
};

Task<> CompletedTask();

}  // namespace Base
