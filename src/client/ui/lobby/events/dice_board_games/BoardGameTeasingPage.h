// The tab of a board game that has not opened yet: its title and the days left until it opens.
#pragma once

#include "base/Time.h"
#include "engine/ui/Label.h"

namespace Vexel {

class BoardGameTeasingPage final : public Widget {
public:
    BoardGameTeasingPage();
    void Initialize(const std::string& titleText, DateTime openDateTime);
    void Update() override;
    // Whole days to the opening, truncated toward zero, plus the day of the opening itself.
    static int DaysUntilOpening(DateTime openDateTime, DateTime utcNow);

    Label* _titleText = nullptr;
    Label* _teasingDescriptionText = nullptr;

private:
    DateTime _openDateTime;
};

}  // namespace Vexel
