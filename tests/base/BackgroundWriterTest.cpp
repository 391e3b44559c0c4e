#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "base/BackgroundWriter.h"

namespace Base {
namespace {

using Texts = std::vector<std::string>;

// A write that records what it was given and, while `_held` is set, waits to be let go.
class HeldWrites : public testing::Test {
protected:
    BackgroundWriter::WriteText Write() {
        return [this](std::string_view text) {
            std::unique_lock lock(_mutex);
            _started.push_back(std::string(text));
            _changed.notify_all();
            _changed.wait(lock, [&] { return !_held; });
            _written.push_back(std::string(text));
        };
    }
    void WaitUntilStarted(std::size_t count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _started.size() >= count; });
    }
    void LetGo() {
        {
            const std::scoped_lock lock(_mutex);
            _held = false;
        }
        _changed.notify_all();
    }
    Texts Written() {
        const std::scoped_lock lock(_mutex);
        return _written;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = true;
    Texts _started, _written;
};

TEST_F(HeldWrites, TheNewestTextReplacesOneStillWaitingAndNoneIsWrittenOutOfOrder) {
    BackgroundWriter writer(Write());
    writer.Hand("1");
    WaitUntilStarted(1);
    // While the first is on its way, three more come: only the last of them is worth writing.
    writer.Hand("2");
    writer.Hand("3");
    writer.Hand("4");
    auto flushed = std::async(std::launch::async, [&] { writer.Flush(); });
    EXPECT_EQ(flushed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "the flush returned before the write it waits for";
    LetGo();
    flushed.get();
    EXPECT_EQ(Written(), (Texts{"1", "4"}));
}

TEST_F(HeldWrites, EndingWritesWhatWasHandedAndAFlushWithNothingHandedReturns) {
    {
        BackgroundWriter writer(Write());
        writer.Flush();
        writer.Hand("first");
        WaitUntilStarted(1);
        writer.Hand("last");
        LetGo();
    }
    EXPECT_EQ(Written(), (Texts{"first", "last"}));
}

}  // namespace
}  // namespace Base
