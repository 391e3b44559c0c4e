// Tweens that many screens share.
#pragma once

#include "engine/tween/Tweens.h"

namespace Vexel::UITweenExtension {

// The little pop with which a button draws the eye as its screen opens.
inline Tween DOButtonInitialTween(Node& target, float delay = 0.185f, Vec2 scaleUpOffset = {0.09f, 0.09f}) {
    const Vec2 scale = target.LocalScale();
    return Tweens::Sequence(target)
        .AppendInterval(delay)
        .Append(Tweens::Scale(target, scale + scaleUpOffset, 0.07f).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(target, scale, 0.03f).SetEase(Ease::InCubic))
        .SetUnscaled();
}

}  // namespace Vexel::UITweenExtension
