#include "client/ui/lobby/events/dice_board_games/OwnedWait.h"

#include <memory>

#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// Lives as long as the timer's callback: the timer of a destroyed owner is freed without being called, and then this
// wakes the routine all the same.
struct Wake {
    TaskCompletionSource<> Waited;
    Wake() = default;
    Wake(const Wake&) = delete;
    ~Wake() { Waited.TrySetResult(); }
};

}  // namespace

Task<> WaitUnscaled(const TweenOwner& owner, float seconds) {
    const auto wake = std::make_shared<Wake>();
    Task<> waited = wake->Waited.GetTask();
    Tweens::Delay(owner, seconds, [wake] { wake->Waited.TrySetResult(); }).SetUnscaled();
    return waited;
}

}  // namespace Vexel
