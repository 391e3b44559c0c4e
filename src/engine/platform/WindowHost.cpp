#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <thread>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/ProcessorTime.h"
#include "engine/platform/Host.h"
#include "engine/platform/SharedImages.h"
#include "engine/platform/TrimSchedule.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/GameTime.h"

namespace Engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> Require(T* created, void (*destroy)(T*), const std::string& what) {
    if (!created)
        throw SystemErrorException("Cannot create " + what + ": " + SDL_GetError());
    return {created, destroy};
}

// What the process holds in memory now, as the system counts it; 0 where it cannot be read.
std::int64_t ResidentBytes() {
    const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[128] = {};
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    long long size = 0, resident = 0;
    if (length <= 0 || std::sscanf(text, "%lld %lld", &size, &resident) != 2)
        return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

const char* CurrentOpenGLRendererName() {
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(GlRenderer)) : nullptr;
}

// What opening the display came to.
enum class VideoStart { OnDisplay, NoDisplay, Failed };

// With no display SDL falls back to drawing where nobody can see or close the window.
VideoStart StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return VideoStart::Failed;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return VideoStart::NoDisplay;
    }
    return VideoStart::OnDisplay;
}

// Runs in a child that writes the name and a line end to `answer`, then stays connected to the display until the
// parent closes its end or ends.
[[noreturn]] void WriteOpenGLRendererName(int answer) {
    const char* name = nullptr;
    if (StartVideo() == VideoStart::OnDisplay)
        if (SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
            if (SDL_GL_CreateContext(probe))
                name = CurrentOpenGLRendererName();
    if (!name)
        _exit(1);
    const std::string line = std::string(name) + "\n";
    if (write(answer, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        _exit(1);
    // A pipe's writing end reports an error once nobody holds the reading end.
    pollfd parent{.fd = answer, .events = 0, .revents = 0};
    while (poll(&parent, 1, -1) < 0 && errno == EINTR) {
    }
    _exit(0);
}

// Which OpenGL the display offers, asked by a child process, because a software OpenGL loads its shader compiler and
// rasteriser into whoever opens it, some eighty megabytes that stay until the program ends. Once this process is
// connected the child would talk over its connection to the display, so then nobody asks. The child stays connected
// until this process has its own connection, or its leaving could start the display afresh just as this process
// connects.
class OpenGLProbe {
public:
    OpenGLProbe() {
        int ends[2];
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || pipe2(ends, O_CLOEXEC) != 0)
            return;
        _child = fork();
        if (_child == 0) {
            close(ends[0]);
            WriteOpenGLRendererName(ends[1]);
        }
        close(ends[1]);
        _answer = ends[0];
        if (_child > 0)
            ReadAnswer();
    }
    OpenGLProbe(const OpenGLProbe&) = delete;
    OpenGLProbe& operator=(const OpenGLProbe&) = delete;
    ~OpenGLProbe() {
        if (_answer >= 0)
            close(_answer);
        if (_child > 0) {
            kill(_child, SIGKILL);
            waitpid(_child, nullptr, 0);
        }
    }

    // Empty when it cannot be told.
    const std::string& RendererName() const { return _name; }

private:
    void ReadAnswer() {
        constexpr auto Patience = std::chrono::seconds(3);
        const auto due = std::chrono::steady_clock::now() + Patience;
        std::string line;
        while (!line.ends_with('\n')) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            pollfd answer{.fd = _answer, .events = POLLIN, .revents = 0};
            char buffer[256];
            if (left.count() <= 0 || poll(&answer, 1, static_cast<int>(left.count())) <= 0)
                return;
            const ssize_t read = ::read(_answer, buffer, sizeof buffer);
            if (read <= 0)
                return;
            line.append(buffer, static_cast<std::size_t>(read));
        }
        _name = line.substr(0, line.size() - 1);
    }

    pid_t _child = -1;
    int _answer = -1;
    std::string _name;
};

// Set once the connection to the display is broken, as when the X server ends under a running game. From then on
// anything said to the display may wait for an answer that never comes, so the window and the connection are left as
// they are and the game ends as when its window is closed.
std::atomic<bool> displayLost = false;
// The connection's socket where the display speaks X, else -1.
std::atomic<int> displaySocket = -1;

// Where the display speaks X: a broken connection notes the loss instead of ending the process at once, which would
// run the exit handlers inside Xlib's error path and wait on the dead connection for ever.
void WatchForLostDisplay(SDL_Window* window);
// Null where the window is not on an X11 display, or that display has no shared images for it.
std::unique_ptr<SharedImages> SharedImagesFor(SDL_Window* window);

// Whether the display has gone, asked before the frame's first word to it: the socket tells of an X server that has
// ended before Xlib trips over it in the middle of a call, whose way out of its error path is less tidy.
bool DisplayIsGone() {
    if (displayLost)
        return true;
    pollfd connection{.fd = displaySocket, .events = POLLRDHUP, .revents = 0};
    if (connection.fd >= 0 && poll(&connection, 1, 0) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR)))
        displayLost = true;
    return displayLost;
}

bool IsSoftwareOpenGL(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

// The process's connection to the display, made with its first window and kept until the process ends. A virtual X
// server starts afresh whenever its last client leaves, and drops whoever connects meanwhile: were the connection
// closed with each window, the next window, or the tool that works it from outside, could find no display there.
class DisplayConnection {
public:
    // Throws where there is no display; the next window tries again.
    static const DisplayConnection& Open() {
        static const DisplayConnection connection;
        return connection;
    }
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    bool UsesRasteriser(WindowDrawing drawing) const {
        return drawing == WindowDrawing::Chosen ? IsSoftwareOpenGL(_renderer) : drawing == WindowDrawing::Rasteriser;
    }

private:
    DisplayConnection() {
        // Asked before this process connects, and its child leaves only once it has.
        const OpenGLProbe probe;
        _renderer = probe.RendererName();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Or SDL would open OpenGL to learn whether a window's own surface is best drawn through it. Only windows
        // drawn by the rasteriser use their surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        switch (StartVideo()) {
            case VideoStart::OnDisplay: return;
            case VideoStart::NoDisplay: throw SystemErrorException("There is no display to open a window on.");
            case VideoStart::Failed:
                throw SystemErrorException(std::string("Cannot open the display: ") + SDL_GetError());
        }
    }
    ~DisplayConnection() {
        if (!displayLost)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Which OpenGL the display offers; empty when it cannot be told.
    std::string _renderer;
};

// Whether the window is drawn by the rasteriser, once the display is open for it.
bool OpenDisplay(WindowDrawing drawing) {
    if (displayLost)
        throw SystemErrorException("The display has gone.");
    const bool usesRasteriser = DisplayConnection::Open().UsesRasteriser(drawing);
    // What was left for the window before, such as its closing, is not the next one's.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return usesRasteriser;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int height = options.Height > 0 ? options.Height : screen.h * 9 / 10;
    const int width = options.Width > 0 ? options.Width : RoundToInt(height * CanvasWidth / CanvasHeight);
    return SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::string TakeText(char* text) {
    const Owned<void> owner(text, SDL_free);
    return text ? text : "";
}

// How many threads draw a frame where the display has no graphics card to draw it: half the cores, the rest left to
// the game's own threads. A frame does not wait for a painter that the system holds back, as the others paint its
// rows, so on a busy machine more painters spread a frame's rows over the cores that are free at the time.
int SoftwarePainters() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 8);
}

// The pixels of `area` of the frame in the byte order of a window surface of the screen's usual kind, blue first,
// where SDL's general conversion would take several times as long on the main thread, in every frame.
// Out of line: inlined into the loop over the boxes of a change, its row loop lost its registers to that loop's and
// handing over the main page's frames took a fifth longer.
[[gnu::noinline]] void CopyWithRedAndBlueSwapped(const Bitmap& frame, const DrawList::PixelRect& area,
                                                 std::uint8_t* surface, int pitch) {
    const auto swapped = [](std::uint32_t pixel) {
        return (pixel & 0xff00ff00u) | (pixel >> 16 & 0xffu) | (pixel & 0xffu) << 16;
    };
    for (int row = area.Top; row < area.Bottom; ++row) {
        const Pixel* from = &frame.At(0, row);
        std::uint8_t* const to = surface + static_cast<std::ptrdiff_t>(row) * pitch;
        int column = area.Left;
#ifdef __SSE2__
        const __m128i greenAndAlpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
        for (; column + 4 <= area.Right; column += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + column));
            // Red and blue are the two halves of each pixel's other bytes, so they trade places as 16-bit words.
            const __m128i redAndBlue = _mm_andnot_si128(greenAndAlpha, four);
            const __m128i traded = _mm_shufflehi_epi16(_mm_shufflelo_epi16(redAndBlue, 0xb1), 0xb1);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + column * 4),
                             _mm_or_si128(traded, _mm_and_si128(four, greenAndAlpha)));
        }
#endif
        for (; column < area.Right; ++column) {
            const std::uint32_t pixel = swapped(std::bit_cast<std::uint32_t>(from[column]));
            std::memcpy(to + column * 4, &pixel, sizeof pixel);
        }
    }
}

// Times one step of a frame into its record when stopped.
class Stopwatch {
public:
    Stopwatch(FramePhases::Step& step, double (*processor)())
        : _step(step), _processor(processor), _start(std::chrono::steady_clock::now()), _startProcessor(processor()) {}

    void Stop() {
        _step = {.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count(),
                 .ProcessorMs = _processor() - _startProcessor};
    }

private:
    FramePhases::Step& _step;
    double (*_processor)();
    std::chrono::steady_clock::time_point _start;
    double _startProcessor;
};

// Throws where the frame that the painters drew differs from the list painted whole: what was kept of the frames
// before went wrong somewhere.
void CheckAgainstWholePainting(const DrawList& list, const Bitmap& frame, std::int64_t number,
                               const PaintCount& painted) {
    const Bitmap whole = Rasterize(list);
    if (std::ranges::equal(frame.Pixels(), whole.Pixels()))
        return;
    std::int64_t differ = 0;
    DrawList::PixelRect box{whole.Width(), whole.Height(), 0, 0};
    std::optional<std::pair<int, int>> first;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x) {
            if (frame.At(x, y) == whole.At(x, y))
                continue;
            ++differ;
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                   std::max(box.Bottom, y + 1)};
            if (!first)
                first = {x, y};
        }
    const auto channels = [](const Pixel& pixel) {
        return Format("{0}/{1}/{2}/{3}", int{pixel.R}, int{pixel.G}, int{pixel.B}, int{pixel.A});
    };
    const auto [x, y] = *first;
    throw LogicErrorException(Format(
        "Drawn frame {0} differs from its whole painting in {1} pixels, from ({2}, {3}) to ({4}, {5}); at ({6}, {7}) "
        "it is {8} where the whole painting is {9}. Of the frame, {10} shares were painted again, {11} batches kept, "
        "{12} laid over from the still layer and {13} pixels moved.",
        number, differ, box.Left, box.Top, box.Right, box.Bottom, x, y, channels(frame.At(x, y)),
        channels(whole.At(x, y)), painted.SharesPaintedAgain, painted.KeptBatches, painted.StillBatches,
        painted.MovedPixels));
}

}  // namespace

struct WindowHost::Window {
    bool UsesRasteriser;
    Owned<SDL_Window> Frame;
    // Null where the frame is drawn by `Painters` and copied to the window's own surface.
    Owned<SDL_Renderer> Graphics;
    std::optional<ParallelRasterizer> Painters;
    // The graphics card's copies, for as long as their textures live.
    std::map<std::weak_ptr<const Texture>, Owned<SDL_Texture>, std::owner_less<>> Copies;
    // Where the display shares memory with the process, the frame goes to it through these instead of the surface.
    std::unique_ptr<SharedImages> Images;
    bool IsClosed = false;
    // Until the window's surface has had a whole frame, or after the display may have lost what it showed, the next
    // frame goes to it whole; otherwise only where it changed.
    bool PresentsWhole = true;
    const SDL_Surface* PresentedTo = nullptr;
    DrawList List;
    FramePhases Phases;
    int FramesSinceTrim = 0;
    TrimSchedule Trims;
    bool ChecksPainting;
    std::int64_t FramesDrawn = 0;
    // Whether `List` is handed out to `Painters` and waits to be finished and presented.
    bool IsPainting = false;
    // What they painted for the last frame finished, kept apart from theirs, which they write as they paint.
    PaintCount LastPainted;

    explicit Window(const WindowOptions& options)
        : UsesRasteriser(OpenDisplay(options.Drawing)),
          Frame(Require(OpenWindow(options), SDL_DestroyWindow, "the window")),
          Graphics(nullptr, SDL_DestroyRenderer),
          ChecksPainting(options.ChecksPainting) {
        Atlas::PackForWindow();
        List.ForeseesHiding = true;
        if (UsesRasteriser && SDL_GetWindowSurface(Frame.get())) {
            Painters.emplace(SoftwarePainters());
            Images = SharedImagesFor(Frame.get());
        } else {
            Graphics = Require(SDL_CreateRenderer(Frame.get(), -1, 0), SDL_DestroyRenderer, "the renderer");
        }
        SDL_SetWindowMinimumSize(Frame.get(), 180, 320);
        SDL_StopTextInput();
        WatchForLostDisplay(Frame.get());
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() {
        // The painters may still read the list and its pictures; whatever went wrong there is past telling.
        try {
            if (Painters)
                static_cast<void>(Painters->Finish());
        } catch (const std::exception&) {
        }
        if (!displayLost)
            return;
        for (auto& [texture, copy] : Copies)
            static_cast<void>(copy.release());
        static_cast<void>(Graphics.release());
        static_cast<void>(Images.release());
        static_cast<void>(Frame.release());
    }

    // The rasteriser's frame is the size of the surface it is copied to, which SDL makes again after a resize.
    Viewport Pixels() const {
        Viewport viewport;
        if (!Painters)
            SDL_GetRendererOutputSize(Graphics.get(), &viewport.OutputWidth, &viewport.OutputHeight);
        else if (const SDL_Surface* surface = SDL_GetWindowSurface(Frame.get()))
            viewport = {surface->w, surface->h};
        return viewport;
    }

    // Pointer positions come in these units, which on a dense screen are larger than pixels.
    Viewport DesktopUnits() const {
        Viewport viewport;
        SDL_GetWindowSize(Frame.get(), &viewport.OutputWidth, &viewport.OutputHeight);
        return viewport;
    }

    InputEvent PointerEvent(InputEventType type, int x, int y) const {
        return {.Type = type, .Position = DesktopUnits().ToCanvas({static_cast<float>(x), static_cast<float>(y)})};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        using enum InputEventType;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT)
                    break;
                return PointerEvent(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x,
                                    event.button.y);
            case SDL_MOUSEMOTION: return PointerEvent(PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = PointerEvent(Wheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.WheelDelta = {event.wheel.preciseX, event.wheel.preciseY};
                return wheel;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return InputEvent{.Type = event.type == SDL_KEYDOWN ? KeyDown : KeyUp,
                                  .Code = static_cast<Key>(event.key.keysym.scancode),
                                  .IsRepeat = event.key.repeat != 0,
                                  .Control = (event.key.keysym.mod & KMOD_CTRL) != 0};
            case SDL_TEXTINPUT: return InputEvent{.Type = TextInput, .Text = event.text.text};
            case SDL_TEXTEDITING: return InputEvent{.Type = TextComposition, .Text = event.edit.text};
            case SDL_TEXTEDITING_EXT: return InputEvent{.Type = TextComposition, .Text = TakeText(event.editExt.text)};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    return InputEvent{.Type = FocusLost};
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    return InputEvent{.Type = FocusGained};
                break;
        }
        return std::nullopt;
    }

    std::vector<InputEvent> PollInput() {
        std::vector<InputEvent> input;
        for (SDL_Event event; !DisplayIsGone() && SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                IsClosed = true;
            else if (event.type == SDL_WINDOWEVENT && event.window.event != SDL_WINDOWEVENT_MOVED)
                PresentsWhole = true;
            else if (event.type == SDL_RENDER_DEVICE_RESET)
                ForgetCopies();
            else if (auto translated = Translate(event))
                input.push_back(std::move(*translated));
        }
        if (displayLost)
            IsClosed = true;
        return input;
    }

    // The card's copies are gone, and so are the pictures whose only copy they were: their sprites paint them
    // again when they are next drawn.
    void ForgetCopies() {
        Copies.clear();
        Atlas::DropPagesWithoutPixels();
    }

    // Null for a texture that let its pixels go before its copy was lost; the next frame paints it again.
    SDL_Texture* UpToDateCopy(const std::shared_ptr<const Texture>& texture) {
        const Bitmap& pixels = texture->Pixels();
        Texture::RowRange rows = texture->TakeChangedRows();
        const std::vector<Texture::Patch> patches = texture->TakePatches();
        auto copy = Copies.find(texture);
        if (copy == Copies.end()) {
            if (!texture->HasPixels())
                return nullptr;
            SDL_Texture* created = SDL_CreateTexture(Graphics.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     pixels.Width(), pixels.Height());
            copy = Copies.emplace(texture, Require(created, SDL_DestroyTexture, "a texture")).first;
            rows = {0, pixels.Height()};
        }
        if (rows.Begin < rows.End) {
            const SDL_Rect area{0, rows.Begin, pixels.Width(), rows.End - rows.Begin};
            SDL_UpdateTexture(copy->second.get(), &area, &pixels.At(0, rows.Begin), pixels.Width() * sizeof(Pixel));
        }
        for (const Texture::Patch& patch : patches) {
            const SDL_Rect area{patch.X, patch.Y, patch.Pixels.Width(), patch.Pixels.Height()};
            SDL_UpdateTexture(copy->second.get(), &area, patch.Pixels.Pixels().data(),
                              patch.Pixels.Width() * static_cast<int>(sizeof(Pixel)));
        }
        // What is on the card is needed in main memory no more: a picture written later is sent on its own.
        texture->ReleasePixels();
        return copy->second.get();
    }

    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture) {
        const SDL_BlendMode blend = batch.Blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (batch.Source && !texture)
            return;
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(Graphics.get(), blend);
        const auto& [left, top, right, bottom] = batch.Clip;
        const SDL_Rect clip{left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(Graphics.get(), &clip);

        // SDL checks every vertex it is given, so it gets only the batch's own.
        const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
        const auto [lowest, highest] = std::ranges::minmax(indices);
        std::vector<int> rebased(indices.begin(), indices.end());
        for (int& index : rebased)
            index -= lowest;
        const DrawList::Vertex& first = list.Vertices()[lowest];
        constexpr int Stride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(Graphics.get(), texture, &first.X, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.Tint), Stride, &first.U, Stride,
                              highest - lowest + 1, rebased.data(), batch.IndexCount, sizeof(int));
    }

    void Build(IHostedApp& app, Unpainted unpainted) {
        List.Reset(Pixels(), unpainted);
        app.Draw(List);
        Phases.Lists = 1;
        if (List.NeedsRedrawing()) {
            List.StartOver();
            app.Draw(List);
            Phases.Lists = 2;
        }
    }

    bool Show(IHostedApp& app) {
        Finish();
        Phases = {};
        if (DisplayIsGone() || SDL_GetWindowFlags(Frame.get()) & SDL_WINDOW_MINIMIZED)
            return false;
        Stopwatch listing(Phases.List, ThreadProcessorMs);
        Build(app, Unpainted::ShowLater);
        listing.Stop();
        if (List.IsUnfinished())
            return false;
        HandOut();
        return true;
    }

    void Paint(const DrawList& list) {
        std::erase_if(Copies, [](const auto& copy) { return copy.first.expired(); });
        SDL_RenderSetClipRect(Graphics.get(), nullptr);
        SDL_SetRenderDrawColor(Graphics.get(), 0, 0, 0, 255);
        SDL_RenderClear(Graphics.get());
        // A texture written to between two draws makes the renderer finish the draws before it first, so every
        // copy is brought up to date before the first draw of the frame.
        const auto batches = list.Batches();
        std::vector<SDL_Texture*> textures(batches.size());
        for (std::size_t index = 0; index < batches.size(); ++index)
            if (batches[index].Source)
                textures[index] = UpToDateCopy(batches[index].Source);
        for (std::size_t index = 0; index < batches.size(); ++index)
            DrawBatch(list, batches[index], textures[index]);
    }

    // The surface is made again after the window changes size, so it is asked for on every frame; where the frame
    // goes through the shared images, it still tells the frame's size. A still page changes a few tiles a frame, and
    // only they are copied and handed to the display: the box of the change, or the boxes within it where the
    // painters know them, as where the shop's logos drift between its cards.
    void Present(const Bitmap& frame, const std::optional<DrawList::PixelRect>& change,
                 std::span<const DrawList::PixelRect> changeBoxes) {
        SDL_Surface* surface = SDL_GetWindowSurface(Frame.get());
        if (!surface || surface->w != frame.Width() || surface->h != frame.Height()) {
            PresentsWhole = true;
            return;
        }
        std::optional<SharedImages::Image> image;
        if (Images && !(image = Images->Next(frame.Width(), frame.Height()))) {
            // The window's surface has not had the frames before.
            Images.reset();
            PresentsWhole = true;
        }
        if (!image && SDL_LockSurface(surface) != 0) {
            PresentsWhole = true;
            return;
        }
        const DrawList::PixelRect whole{0, 0, frame.Width(), frame.Height()};
        const bool isWhole = PresentsWhole || surface != PresentedTo || !change;
        std::vector<DrawList::PixelRect> areas;
        const auto add = [&](const DrawList::PixelRect& box) {
            const DrawList::PixelRect area{std::max(box.Left, 0), std::max(box.Top, 0),
                                           std::min(box.Right, whole.Right), std::min(box.Bottom, whole.Bottom)};
            if (area.Left < area.Right && area.Top < area.Bottom)
                areas.push_back(area);
        };
        if (isWhole)
            add(whole);
        else if (changeBoxes.empty())
            add(*change);
        else
            for (const DrawList::PixelRect& box : changeBoxes)
                add(box);
        if (image) {
            for (const DrawList::PixelRect& area : areas)
                CopyWithRedAndBlueSwapped(frame, area, image->Pixels, image->Pitch);
            Images->Put(areas);
        } else {
            CopyToSurface(frame, areas, *surface);
            SDL_UnlockSurface(surface);
            std::vector<SDL_Rect> rects;
            for (const DrawList::PixelRect& area : areas)
                rects.push_back({area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top});
            if (!rects.empty())
                SDL_UpdateWindowSurfaceRects(Frame.get(), rects.data(), static_cast<int>(rects.size()));
        }
        if (areas.empty())
            return;
        PresentsWhole = false;
        PresentedTo = surface;
    }

    static void CopyToSurface(const Bitmap& frame, std::span<const DrawList::PixelRect> areas, SDL_Surface& surface) {
        auto* const pixels = static_cast<std::uint8_t*>(surface.pixels);
        const std::uint32_t format = surface.format->format;
        for (const DrawList::PixelRect& area : areas) {
            if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
                CopyWithRedAndBlueSwapped(frame, area, pixels, surface.pitch);
            } else {
                const int bytes = surface.format->BytesPerPixel;
                SDL_ConvertPixels(
                    area.Right - area.Left, area.Bottom - area.Top, SDL_PIXELFORMAT_RGBA32,
                    &frame.At(area.Left, area.Top), frame.Width() * static_cast<int>(sizeof(Pixel)), format,
                    pixels + static_cast<std::ptrdiff_t>(area.Top) * surface.pitch + area.Left * bytes, surface.pitch);
            }
        }
    }

    // Once the frame is timed.
    void CheckPainting(const DrawList& list, const Bitmap& picture) {
        ++FramesDrawn;
        if (!ChecksPainting)
            return;
        // Checked until one differs, so that the picture of the failure can still be drawn.
        ChecksPainting = false;
        CheckAgainstWholePainting(list, picture, FramesDrawn, Painters->LastPaint());
        ChecksPainting = true;
    }

    // The painters paint the list while the main thread sleeps until the next frame is due; the graphics card is
    // handed it at once.
    void HandOut() {
        if (Painters) {
            Painters->HandOut(List);
            IsPainting = true;
            return;
        }
        Stopwatch painting(Phases.Painting, ProcessProcessorMs);
        Paint(List);
        painting.Stop();
        Stopwatch handing(Phases.HandOver, ThreadProcessorMs);
        SDL_RenderPresent(Graphics.get());
        handing.Stop();
        ++FramesSinceTrim;
    }

    // Before anything that the list's making writes is written again: the pictures that the painters read, the
    // atlases' pages and the list itself. The painting's own time is from its hand-out to its last share.
    bool Finish() {
        if (!IsPainting)
            return false;
        IsPainting = false;
        Stopwatch waiting(Phases.Waiting, ThreadProcessorMs);
        const Bitmap& picture = Painters->Finish();
        waiting.Stop();
        Phases.Painting = {.Ms = Painters->LastPaintTime().Ms, .ProcessorMs = Painters->LastPaintTime().ProcessorMs};
        LastPainted = Painters->LastPaint();
        CheckPainting(List, picture);
        // A display that has gone is told nothing more.
        if (DisplayIsGone())
            return true;
        Stopwatch handing(Phases.HandOver, ThreadProcessorMs);
        Present(picture, Painters->LastChange(), Painters->LastChangeBoxes());
        handing.Stop();
        ++FramesSinceTrim;
        return true;
    }

    // Pictures painted and let go, pages dropped and the renderer's copies of them leave tens of megabytes free
    // inside the heap within a few seconds, which the allocator keeps until it is told to hand them back. The pages
    // that no recent frame drew go first, with their copies, or a screen left behind would keep them until some
    // atlas next wants a page. Handing the memory back takes up to half a millisecond, so it is done once a frame
    // has been shown, in the time left before the next; how often, `Trims` decides from what the last trims handed
    // back.
    void ReturnFreedMemory() {
        if (FramesSinceTrim < TrimSchedule::FramesBetweenTidies)
            return;
        // The pages dropped may be the ones that the frame handed out draws.
        Finish();
        FramesSinceTrim = 0;
        Atlas::DropUnusedPagesEverywhere();
        std::erase_if(Copies, [](const auto& copy) { return copy.first.expired(); });
        if (!Trims.IsTrimDue())
            return;
        const std::int64_t before = ResidentBytes();
        malloc_trim(0);
        Trims.Trimmed(before - ResidentBytes());
    }
};

WindowHost::WindowHost(const WindowOptions& options) : _window(std::make_unique<Window>(options)) {}

WindowHost::~WindowHost() = default;

void WindowHost::Run(IHostedApp& app) {
    using Steady = std::chrono::steady_clock;
    constexpr auto FrameLength = std::chrono::microseconds(1'000'000 / FrameClock::TargetFrameRate);
    Steady::time_point due = Steady::now(), lastStep = due - FrameLength;
    // Each frame presents the one handed out before it, which the painters painted while this thread slept, then
    // steps the game and hands its own frame out: a frame reaches the screen a frame after its step.
    while (!app.WantsToQuit() && !_window->IsClosed) {
        _window->Finish();
        ReturnFreedMemory();
        const Steady::time_point now = Steady::now();
        Step(app, std::chrono::duration<float>(now - std::exchange(lastStep, now)).count());
        if (!_window->IsClosed)
            Show(app);
        due = std::max(due + FrameLength, Steady::now());
        std::this_thread::sleep_until(due);
    }
    _window->Finish();
}

void WindowHost::Step(IHostedApp& app, float seconds) {
    // What the step writes may be what the painters read.
    _window->Finish();
    std::vector<InputEvent> input = _window->PollInput();
    if (_window->IsClosed)
        return;
    app.Step(seconds, input);
}

bool WindowHost::Show(IHostedApp& app) {
    return _window->Show(app);
}

bool WindowHost::Finish() {
    return _window->Finish();
}

void WindowHost::ReturnFreedMemory() {
    _window->ReturnFreedMemory();
}

std::vector<InputEvent> WindowHost::TakeInput() {
    // The events taken go to the UI at once.
    _window->Finish();
    return _window->PollInput();
}

Bitmap WindowHost::Capture(IHostedApp& app) {
    _window->Finish();
    // What was presented is no longer the renderer's to read, so the frame is read before it is shown.
    _window->Build(app, Unpainted::PaintNow);
    if (_window->Painters) {
        const Bitmap& picture = _window->Painters->Draw(_window->List);
        _window->LastPainted = _window->Painters->LastPaint();
        _window->CheckPainting(_window->List, picture);
        _window->Present(picture, _window->Painters->LastChange(), _window->Painters->LastChangeBoxes());
        // So that whoever looks at the window next sees this frame.
        if (_window->Images)
            _window->Images->WaitUntilShown();
        return picture;
    }
    _window->Paint(_window->List);
    const Viewport pixels = _window->Pixels();
    Bitmap picture(pixels.OutputWidth, pixels.OutputHeight);
    const int failed = SDL_RenderReadPixels(_window->Graphics.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            picture.Pixels().data(), pixels.OutputWidth * sizeof(Pixel));
    SDL_RenderPresent(_window->Graphics.get());
    if (failed != 0)
        throw SystemErrorException(std::string("Cannot read the window's pixels: ") + SDL_GetError());
    return picture;
}

const FramePhases& WindowHost::LastPhases() const {
    return _window->Phases;
}

PaintCount WindowHost::LastPaint() const {
    return _window->LastPainted;
}

bool WindowHost::IsClosed() const {
    return _window->IsClosed;
}

Viewport WindowHost::Pixels() const {
    return _window->Pixels();
}

void WindowHost::StartTextInput(const Rect& field) {
    const Viewport units = _window->DesktopUnits();
    const Vec2 topLeft = units.ToOutput({field.X, field.YMax()}), size = field.Size() * units.Scale();
    const SDL_Rect area{ToInt(topLeft.X), ToInt(topLeft.Y), ToInt(size.X), ToInt(size.Y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void WindowHost::StopTextInput() {
    SDL_StopTextInput();
}

std::string WindowHost::ClipboardText() const {
    return TakeText(SDL_GetClipboardText());
}

}  // namespace Engine

// Last, as its macros would stand for names of the game's own.
#include <SDL_syswm.h>

namespace Engine {
namespace {

int NoteLostDisplay(Display*) {
    displayLost = true;
    return 0;
}

void KeepRunningWithoutDisplay(Display*, void*) {
    displayLost = true;
}

void WatchForLostDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    displaySocket = ConnectionNumber(info.info.x11.display);
    XSetIOErrorHandler(NoteLostDisplay);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunningWithoutDisplay, nullptr);
}

std::unique_ptr<SharedImages> SharedImagesFor(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return SharedImages::ForWindow(info.info.x11.display, info.info.x11.window);
}

}  // namespace
}  // namespace Engine
