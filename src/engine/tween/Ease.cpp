/*
 * Computes each curve from the ease-in of its family: the out form is that curve turned about its
 * centre, and the in-out form joins a half-size copy of both.
 */
#include "engine/tween/Ease.h"

#include "base/Math.h"

namespace Engine {

namespace {

float OutBounce(float t) {
    constexpr float Stiffness = 7.5625f, Unit = 2.75f;
    // A parabola with its lowest point, `height`, at top / Unit; neighbouring arcs meet at 1,
    // where the ball hits the ground.
    const auto arc = [&](float top, float height) { return Stiffness * (t - top / Unit) * (t - top / Unit) + height; };
    if (t < 1 / Unit)
        return arc(0, 0);
    if (t < 2 / Unit)
        return arc(1.5f, 0.75f);
    return t < 2.5f / Unit ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        default: return 1 - OutBounce(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return Clamp01(progress);

    // These make the back eases overshoot by a tenth.
    constexpr float Overshoot = 1.70158f, InOutOvershoot = Overshoot * 1.525f;
    // Relies on the order of the enum: OutQuad is 5, so its form is (5 - 1) % 3 = 1 and its family
    // 5 - 1 = 4, InQuad.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return EaseIn(family, progress, Overshoot);
    if (form == 1)
        return 1 - EaseIn(family, 1 - progress, Overshoot);
    // InOutQuad at 0.75 eases 0.5 to 0.25 and gives 1 - 0.125 = 0.875.
    return progress < 0.5f ? EaseIn(family, 2 * progress, InOutOvershoot) / 2
                           : 1 - EaseIn(family, 2 - 2 * progress, InOutOvershoot) / 2;
}

}  // namespace Engine
