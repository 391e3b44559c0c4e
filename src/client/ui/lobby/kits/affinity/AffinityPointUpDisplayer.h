// The floater of affinity points gained: a heart and "+ n" rise, pause and fly off in 1.5 s. A new one first jumps
// the last one to its end.
#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class AffinityPointUpDisplayer final : public Widget {
public:
    AffinityPointUpDisplayer();
    void Initialize();
    void DisplayPointUp(std::int64_t point);

    Image* _heartImage = nullptr;
    Label* _pointUpText = nullptr;
    Widget* _displayerBody = nullptr;

private:
    Tween _pointUpSequence;
};

}  // namespace Vexel
