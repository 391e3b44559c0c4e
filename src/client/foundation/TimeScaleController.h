// A scene's game speed, and pausing that remembers it.
#pragma once

#include "base/Namespaces.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

class TimeScaleController {
public:
    // Also ends a pause.
    void ChangeTimeScale(float timeScale) {
        _baseTimeScale = timeScale;
        ResumeTimeScale();
    }
    void PauseTimeScale() { GameTime::SetScale(0); }
    void ResumeTimeScale() { GameTime::SetScale(_baseTimeScale); }

private:
    float _baseTimeScale = 1;
};

}  // namespace Vexel
