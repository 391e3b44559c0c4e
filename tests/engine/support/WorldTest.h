// A test with a world of its own. It fails when an error is logged that the test did not take.
#pragma once

#include <gtest/gtest.h>

#include "base/support/RecordingLogger.h"
#include "engine/scene/World.h"

namespace Engine {

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ") is not (" << expected.X << ", "
                                       << expected.Y << ")";
}

class WorldTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    void TearDown() override { EXPECT_EQ(Logger.Errors(), Lines{}); }

    Lines TakeErrors() {
        Lines errors = Logger.Errors();
        Logger.Clear();
        return errors;
    }

    // A callback that writes its name into `Calls`.
    auto Note(std::string name) {
        return [this, name = std::move(name)] { Calls.push_back(name); };
    }

    Lines Calls;
    RecordingLogger Logger;
    World Frame{Logger};
};

}  // namespace Engine
