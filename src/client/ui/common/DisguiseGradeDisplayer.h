// A disguise kit's grade as a row of diamonds, one lit per grade above D, in the grade's colour. The package cards
// and the acquisition show it.
#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

using namespace Engine;

class DisguiseGradeDisplayer final : public Widget {
public:
    static constexpr int MaxDiamonds = 3;

    DisguiseGradeDisplayer();
    void Initialize(Shared::DisguiseGrade grade);
    Shared::DisguiseGrade GetGrade() const { return _grade; }
    int LitDiamonds() const;

private:
    std::array<Label*, MaxDiamonds> _diamonds{};
    Shared::DisguiseGrade _grade = Shared::DisguiseGrade::D;
};

}  // namespace Vexel
