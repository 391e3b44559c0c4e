/*
 * A mutex guards one waiting text and two counters, and a single condition variable wakes both the
 * writing thread and those waiting in Flush.
 */
#include "base/BackgroundWriter.h"

namespace Base {

BackgroundWriter::BackgroundWriter(WriteText write)
    : _write(std::move(write)), _thread([this](const std::stop_token& stopping) { Run(stopping); }) {}

BackgroundWriter::~BackgroundWriter() {
    Flush();
    _thread.request_stop();
    _thread.join();
}

void BackgroundWriter::Hand(std::string text) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting = std::move(text);
        ++_handed;
    }
    _changed.notify_all();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    const std::uint64_t handed = _handed;
    _changed.wait(lock, [&] { return _written >= handed; });
}

void BackgroundWriter::Run(const std::stop_token& stopping) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stopping, [&] { return _waiting.has_value(); })) {
        std::string text = std::move(*_waiting);
        _waiting.reset();
        // Read under the same lock that took the text, the count also covers replaced texts: if 2
        // and 3 arrive during write 1, the next write sets _written to 3.
        const std::uint64_t handed = _handed;
        lock.unlock();
        _write(text);
        lock.lock();
        _written = handed;
        _changed.notify_all();
    }
}

}  // namespace Base
