// Hands texts to a thread of their own, so that the disk's wait falls on it and not on the frame.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Base {

// Writes the texts handed to it one at a time, in the order handed. A text handed while another waits takes its place,
// as only the newest matters: an older one is never written after a newer. The write reports its own failures and
// throws nothing.
class BackgroundWriter {
public:
    using WriteText = std::function<void(std::string_view text)>;

    explicit BackgroundWriter(WriteText write);
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Writes what it was handed before it ends.
    ~BackgroundWriter();

    void Hand(std::string text);
    // Returns once every text handed so far is written or replaced by a newer one that is.
    void Flush();

private:
    void Run(const std::stop_token& stopping);

    WriteText _write;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<std::string> _waiting;
    std::uint64_t _handed = 0;
    std::uint64_t _written = 0;
    std::jthread _thread;
};

}  // namespace Base
