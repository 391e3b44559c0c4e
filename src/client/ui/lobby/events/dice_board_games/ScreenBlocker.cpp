#include "client/ui/lobby/events/dice_board_games/ScreenBlocker.h"

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Twice the canvas each way, centred on the page: it covers the canvas wherever on it the page stands.
constexpr Vec2 BlockerSize{2 * 1080, 2 * 1920};

}  // namespace

Engine::Image& AddScreenBlocker(Engine::Widget& page) {
    Engine::Image& blocker = Place(AddImage(page, "_blockingBackground"), {.Size = BlockerSize, .Pin = Anchor::Center});
    blocker.SetShape(ScrimShape());
    blocker.BlocksPointer = true;
    return blocker;
}

}  // namespace Vexel
