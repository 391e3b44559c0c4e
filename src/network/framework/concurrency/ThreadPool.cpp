#include "network/framework/concurrency/ThreadPool.h"

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

namespace Tessel {

struct ThreadPool::Workers : asio::thread_pool {
    using thread_pool::thread_pool;
};

ThreadPool::ThreadPool(size_t threadCount) : _workers(std::make_unique<Workers>(threadCount)) {}

ThreadPool::~ThreadPool() {
    _workers->stop();
    _workers->join();
}

void ThreadPool::Run(std::function<void()> work) {
    asio::post(_workers->get_executor(), std::move(work));
}

void ThreadPool::RunAfter(TimeSpan delay, std::function<void()> work) {
    const auto timer =
        std::make_shared<asio::steady_timer>(_workers->get_executor(), std::chrono::microseconds(delay.Ticks() / 10));
    timer->async_wait([timer, work = std::move(work)](const asio::error_code&) { work(); });
}

}  // namespace Tessel
