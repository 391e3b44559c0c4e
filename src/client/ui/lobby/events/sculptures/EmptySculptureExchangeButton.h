// A kit slot of an event's shop that a later part of the event fills.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

class EmptySculptureExchangeButton final : public Widget {
public:
    EmptySculptureExchangeButton();
    void Initialize(const std::string& title, const std::string& emptyImagePath);

    Label* _nameText = nullptr;
    Label* _exchangeText = nullptr;
    Image* _emptyImage = nullptr;
};

}  // namespace Vexel
