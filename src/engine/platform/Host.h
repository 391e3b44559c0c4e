// What runs the game: a window, or nothing but a frame counter that can take pictures.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct PaintCount;

// The game as a host sees it.
class IHostedApp {
public:
    virtual ~IHostedApp() = default;

    // One frame, with what the player did since the last.
    virtual void Step(float realSeconds, const std::vector<InputEvent>& input) = 0;
    // The list comes empty. It is called for some frames only, so it must change nothing.
    virtual void Draw(DrawList& list) = 0;
    virtual bool WantsToQuit() const = 0;
};

// Who draws a window's frames.
enum class WindowDrawing {
    // The graphics card through SDL's renderer, unless the display's only OpenGL is a software one: that holds some
    // eighty megabytes more than `Rasteriser` and draws the same pictures.
    Chosen,
    GraphicsCard,
    // The software path that draws pictures without a window, on a few threads, copied to the window's own surface.
    Rasteriser,
};

// How long the steps of the last frame that a window showed took, on the wall clock and on the processor: making the
// draw list and handing the frame over are the main thread's own time, painting is every thread's, the painters'
// and the main thread's together, so that it counts the work whichever core did it.
struct FramePhases {
    struct Step {
        double Ms = 0;
        double ProcessorMs = 0;
    };
    Step List;
    // How many times the list was made: 2 where what it foresaw its panels would hide did not come, and it was made
    // again without foreseeing.
    int Lists = 0;
    // Comparing with the frame before and painting again what changed, on the painters from the frame's hand-out to
    // its last share, every thread's work meanwhile; on the graphics card path, handing it the triangles.
    Step Painting;
    Step HandOver;
    // How long the main thread waited, as it came to present the frame, for what the painters had left of it, or
    // painted it itself where the first painter had not yet come to it; the processor time is the main thread's own.
    Step Waiting;
};

struct WindowOptions {
    std::string Title = "Vexel";
    // In the desktop's units; the default fits the portrait canvas to most of the screen's height.
    int Width = 0;
    int Height = 0;
    WindowDrawing Drawing = WindowDrawing::Chosen;
    // For tests: every frame that the software painters draw from what they kept is painted whole as well, and the
    // first that differs from it throws, naming its pixels. Frames after it are not checked.
    bool ChecksPainting = false;
};

// A resizable window that letterboxes the canvas. The left mouse button is the finger.
class WindowHost final : public ITextInput {
public:
    // Throws a SystemErrorException when there is no display.
    explicit WindowHost(const WindowOptions& options = {});
    ~WindowHost() override;

    // Steps and draws at the target frame rate until the app wants to quit or the window is closed.
    void Run(IHostedApp& app);
    // For a caller that keeps its own time: one frame of that length with what the desktop sent since the last. Does
    // nothing once the window is closed. It finishes the frame handed out first.
    void Step(IHostedApp& app, float seconds);
    // Draws the app's frame as it stands and hands it out: where software paints the window, it is painted on the
    // painters' threads meanwhile and presented by `Finish`, or by the next `Step`, `Show`, `TakeInput` or
    // `Capture`, which finish it first. False when nothing was handed out: the window is minimised or gone, or the
    // frame is held as unfinished and the window goes on showing the one before.
    bool Show(IHostedApp& app);
    // Waits until the frame handed out is painted, checks it where the painting is checked, and presents it; false
    // where none was handed out. Whoever looks at the window, `LastPaint` or `LastPhases` right after `Show` finishes
    // the frame first.
    bool Finish();
    // Between frames, once some frames have been shown since the last time: hands the memory that drawing let go
    // back to the system, finishing the frame handed out first. `Run` does it at the start of each frame, once it is
    // finished; a caller that keeps its own time does it outside its frames.
    void ReturnFreedMemory();
    // What the desktop has sent since the last frame, taken now, so that the next frame does not get it.
    std::vector<InputEvent> TakeInput();
    // The app's frame as the window shows it, drawn and presented now.
    Bitmap Capture(IHostedApp& app);
    // What the software painters painted for the last frame finished; nothing where the graphics card draws.
    PaintCount LastPaint() const;
    // The list's of the last frame handed out; its painting's, presenting's and waiting's once it is finished.
    const FramePhases& LastPhases() const;
    bool IsClosed() const;
    // The drawn area in pixels.
    Viewport Pixels() const;

    void StartTextInput(const Rect& field) override;
    void StopTextInput() override;
    std::string ClipboardText() const override;

private:
    struct Window;

    std::unique_ptr<Window> _window;
};

// Runs frames of exactly the target length as fast as they compute, and draws only when asked.
class HeadlessHost final : public ITextInput {
public:
    // The app gets it with the next frame.
    void Send(InputEvent event) { _pending.push_back(std::move(event)); }
    void Step(IHostedApp& app, int frames = 1);
    static Bitmap Capture(IHostedApp& app, Viewport viewport = {540, 960});

    void StartTextInput(const Rect&) override {}
    void StopTextInput() override {}
    std::string ClipboardText() const override { return {}; }

private:
    std::vector<InputEvent> _pending;
};

// The current world through its main camera, without the UI.
Bitmap CaptureWorld(Viewport viewport = {540, 960});

}  // namespace Engine
