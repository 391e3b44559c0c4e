// The curves that shape a tween's progress.
#pragma once

namespace Engine {

// Each family comes as in, out and in-out, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps a progress of 0 to 1 onto the curve; both ends are exact.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
