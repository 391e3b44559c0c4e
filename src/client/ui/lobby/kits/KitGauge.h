// The bars of the kit screens: a dark well with a fill of the screen's colour.
#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"

namespace Vexel {

inline void StyleKitGauge(Engine::Slider& gauge, Engine::Color fill) {
    gauge.SetShape(Engine::Theme::PillShape(Engine::Theme::Colors::Inset));
    gauge.FillImage().SetShape(Engine::Theme::PillShape(fill));
}

}  // namespace Vexel
