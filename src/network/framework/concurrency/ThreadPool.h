// Worker threads for the job processors that nobody pumps. It must outlive whatever it is given to.
#pragma once

#include <functional>
#include <memory>

#include "base/Time.h"

namespace Tessel {

class ThreadPool {
public:
    explicit ThreadPool(size_t threadCount);
    // Waits for the work in hand and drops the rest.
    ~ThreadPool();

    // The work must not throw.
    void Run(std::function<void()> work);
    void RunAfter(TimeSpan delay, std::function<void()> work);

private:
    struct Workers;
    std::unique_ptr<Workers> _workers;
};

}  // namespace Tessel
