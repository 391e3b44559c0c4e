/*
 * Steps an app at a fixed frame length without a window, and rasterises draw lists into bitmaps on
 * request.
 */
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"

namespace Engine {

void HeadlessHost::Step(IHostedApp& app, int frames) {
    // The first frame takes all pending events and later ones get none. If the app already wants
    // to quit, the events stay pending.
    for (int frame = 0; frame < frames && !app.WantsToQuit(); ++frame)
        app.Step(FrameClock::TargetDelta, std::exchange(_pending, {}));
}

Bitmap HeadlessHost::Capture(IHostedApp& app, Viewport viewport) {
    DrawList list(viewport);
    app.Draw(list);
    return Rasterize(list);
}

Bitmap CaptureWorld(Viewport viewport) {
    DrawList list(viewport);
    DrawWorld(list);
    return Rasterize(list);
}

}  // namespace Engine
