// One daily affinity mission: what to do, how often it was done today, and a check once it is done.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class AffinityMissionDisplayer final : public Widget {
public:
    AffinityMissionDisplayer();
    void Initialize(const std::string& descriptionText, int currentCount, int maxCount);

    Label* _descriptionText = nullptr;
    Label* _progressText = nullptr;
    Label* _check = nullptr;
};

}  // namespace Vexel
