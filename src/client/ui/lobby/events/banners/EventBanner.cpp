/*
 * Gives a banner's caption a looping scale animation that can be started again at any time.
 */
#include "client/ui/lobby/events/banners/EventBanner.h"

#include "engine/tween/Tweens.h"

namespace Vexel {

void StartCaptionPulse(Widget& caption, Tween& pulse) {
    pulse.Kill();
    // A killed pulse may have stopped in mid-swell, say at 1.02, so the scale is put back before
    // the new one starts.
    caption.SetLocalScale({1, 1});
    // One round lasts 2.5 seconds: the wait of 2, four scalings of 0.1 and the pause of 0.1
    // between the swells.
    pulse = Tweens::Sequence(caption)
                .AppendInterval(2)
                .Append(Tweens::Scale(caption, 1.03f, 0.1f))
                .Append(Tweens::Scale(caption, 1, 0.1f))
                .AppendInterval(0.1f)
                .Append(Tweens::Scale(caption, 1.03f, 0.1f))
                .Append(Tweens::Scale(caption, 1, 0.1f))
                .SetLoops(Tween::Forever);
}

}  // namespace Vexel
