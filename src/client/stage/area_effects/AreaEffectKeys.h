// What builds each kind of area effect: the component class (its family), the shape of its one-time set-up, and for
// the generic bodies the template of the body and of the pieces it splits into.
#pragma once

#include <string_view>

#include "client/stage/area_effects/AreaEffectType.h"

namespace Vexel {

struct AreaEffectKey {
    // How the family's one-time set-up is called.
    enum class Setup {
        // The class serves this kind alone and knows it.
        None,
        // The class serves several kinds and is told which.
        Type,
        // A generic body: the kind and its templates.
        Body,
    };

    AreaEffectType Type;
    std::string_view Class;
    Setup Shape = Setup::None;
    std::string_view Body;
    std::string_view Piece;
};

// Throws the not-implemented error for a value that is no kind.
const AreaEffectKey& FindAreaEffectKey(AreaEffectType type);

}  // namespace Vexel
