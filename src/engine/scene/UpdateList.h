// The running behaviours that use one per-frame hook, in the order in which they started running.
#pragma once

#include "base/ILogger.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {

class UpdateList {
public:
    explicit UpdateList(UpdatePhase phase) : _phase(static_cast<std::size_t>(phase)) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    // A behaviour that starts running meanwhile gets its first call in the next frame.
    void Run(ILogger& logger);

private:
    void CloseGaps();

    std::size_t _phase;
    std::vector<Behaviour*> _behaviours;  // null where one has left since the last run
};

}  // namespace Engine
