// A frame of the whole client without a window, after which the server inside the program hands over every answer
// due, as the driver does: an answer then reaches the same frame however busy the machine is, and a wait counted in
// frames cannot run out while the answer is still on its way.
#pragma once

#include <chrono>

#include "app/App.h"
#include "engine/platform/Host.h"

namespace Vexel {

inline void StepAndTakeAnswers(HeadlessHost& host, App& app) {
    host.Step(app);
    app.WaitForLocalServer(std::chrono::seconds(10));
}

}  // namespace Vexel
