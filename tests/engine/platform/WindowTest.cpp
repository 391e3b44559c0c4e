// A real window, worked by real key presses and clicks. It needs a display and xdotool, so it runs only where both
// are, as under `xvfb-run -s "-screen 0 1280x1024x24" engine_platform_tests`. The display libraries keep a few
// allocations of their own to the end, so the address sanitizer wants ASAN_OPTIONS=detect_leaks=0 here.
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "engine/platform/DesktopHand.h"
#include "engine/platform/Host.h"
#include "engine/platform/SharedImages.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/support/HeldFrames.h"
#include "engine/support/Pictures.h"
#include "engine/support/WorldTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

// A screen with a button, a list of buttons and a text field. Another thread works it through `OnAppThread`, as
// its widgets are the app's own while it runs.
class CheckApp final : public IHostedApp {
public:
    explicit CheckApp(ITextInput& textInput) : _ui(&textInput) {
        Node::Create("Camera").AddComponent<Camera>();
        Theme::AddBackdrop(_canvas, "Backdrop");
        _canvas.SetChildLayout(
            {.Kind = LayoutKind::Column, .Spacing = 40, .Padding = 60, .Horizontal = Align::Stretch});
        Theme::AddTitle(_canvas, "Title", "Window check · 창 확인");
        Button = &Theme::AddPrimaryButton(_canvas, "Press", "Press me");
        Button->SetOnClick([this] { ++Clicks; });
        List = &Theme::AddList(_canvas, "List");
        List->SetHeight(700);
        for (int i = 0; i < 12; ++i) {
            auto& item = Theme::AddSecondaryButton(List->Content(), "Item", "Item " + std::to_string(i));
            item.SetOnClick([this] { ++ItemClicks; });
        }
        Field = &_canvas.AddChild<InputField>("Name", Theme::BodyText());
        Field->SetShape(Theme::InsetShape());
        Field->SetHeight(110);
        Field->Placeholder = "Type here";
        _canvas.RebuildLayout();
    }

    // Runs `job` on the app's thread before its next step and waits for what it gives.
    template <class Job>
    auto OnAppThread(Job job) {
        std::packaged_task<decltype(job())()> task(std::move(job));
        auto result = task.get_future();
        {
            const std::scoped_lock lock(_jobsMutex);
            _jobs.emplace_back([&task] { task(); });
        }
        return result.get();
    }

    void Step(float realSeconds, const std::vector<InputEvent>& input) override {
        std::deque<std::function<void()>> jobs;
        {
            const std::scoped_lock lock(_jobsMutex);
            jobs.swap(_jobs);
        }
        for (const std::function<void()>& job : jobs)
            job();
        _world.Step(realSeconds, [&] {
            for (const InputEvent& event : input)
                _ui.HandleEvent(event);
            // As a screen's update reads it.
            BackPresses += _ui.WasBackPressed();
        });
    }

    void Draw(DrawList& list) override {
        DrawWorld(list);
        _ui.Draw(list);
        LastWidth = list.Output().OutputWidth;
        LastHeight = list.Output().OutputHeight;
        ++Frames;
    }

    bool WantsToQuit() const override { return Quit; }

    RecordingLogger Logger;
    std::atomic<bool> Quit = false;
    std::atomic<int> LastWidth = 0, LastHeight = 0, Frames = 0;
    int Clicks = 0, ItemClicks = 0, BackPresses = 0;
    Theme::ThemedButton* Button;
    ScrollView* List;
    InputField* Field;

private:
    World _world{Logger};
    UISystem _ui;
    Canvas& _canvas = Node::Create<Canvas>("Canvas");
    std::mutex _jobsMutex;
    std::deque<std::function<void()>> _jobs;
};

// Average difference per channel, 0 to 255.
float Difference(const Bitmap& a, const Bitmap& b) {
    double total = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            total += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B);
        }
    return static_cast<float>(total / (3.0 * a.Width() * a.Height()));
}

TEST(WindowHost, TakesRealClicksKeysAndTextAndLetterboxesWhenResized) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host({.Title = "Vexel window check", .Width = 540, .Height = 960});
    CheckApp app(host);
    const TemporaryFolder folder;
    Bitmap tall, wide, drawnWide;
    std::thread player([&] {
        const DesktopHand hand = DesktopHand::FindWindow("Vexel window check", [&app] {
            return Vec2(static_cast<float>(app.LastWidth), static_cast<float>(app.LastHeight));
        });
        const auto centreOf = [&app](const Widget& widget) {
            return app.OnAppThread([&widget] { return widget.CanvasRect().Center(); });
        };
        hand.Tap(centreOf(*app.Button));
        const Vec2 list = centreOf(*app.List);
        hand.Drag(list + Vec2{0, -200}, list + Vec2{0, 250});
        hand.Tap(centreOf(*app.Field));
        // Keys pressed before the field has taken the tap type nothing, as there is no caret yet.
        for (int step = 0; step < 500 && !app.OnAppThread([&app] { return app.Field->IsFocused(); }); ++step)
            DesktopHand::Pause(0.01f);
        hand.Type("Hero 1");
        hand.Press("BackSpace");
        hand.Press("Escape");  // ends the editing
        hand.Press("Escape");  // goes back
        // The list glides on after the drag; the pictures are taken once it stands still.
        float offset = -1, last = -2;
        for (int step = 0; step < 100 && offset != last; ++step) {
            last = offset;
            DesktopHand::Pause(0.1f);
            offset = app.OnAppThread([&app] { return app.List->Offset(); });
        }
        tall = hand.Screenshot(folder.Path() / "tall.png");
        hand.Resize(900, 600);
        // A frame is on the screen once the next one is drawn. The texts at the new size are painted in between, and
        // show in the frames after.
        const auto framesGoBy = [&app](int frames) {
            const int from = app.Frames;
            for (int step = 0; step < 1000 && app.Frames < from + frames; ++step)
                DesktopHand::Pause(0.01f);
        };
        framesGoBy(3);
        WaitForThePictureQueue();
        framesGoBy(3);
        wide = hand.Screenshot(folder.Path() / "wide.png");
        drawnWide = app.OnAppThread([&app] { return HeadlessHost::Capture(app, {900, 600}); });
        app.Quit = true;
    });
    host.Run(app);
    player.join();

    EXPECT_EQ(app.Clicks, 1);
    EXPECT_EQ(app.ItemClicks, 0) << "a drag that starts on a button scrolls and does not click";
    EXPECT_GT(app.List->Offset(), 100);
    EXPECT_EQ(app.Field->Text(), "Hero ");
    EXPECT_FALSE(app.Field->IsFocused());
    EXPECT_EQ(app.BackPresses, 1);
    EXPECT_EQ(app.Logger.Errors(), std::vector<std::string>{});

    KeepPicture(tall, "window-tall");
    KeepPicture(wide, "window-wide");
    KeepPicture(drawnWide, "window-wide-drawn");
    ASSERT_EQ(wide.Width(), 900);
    ASSERT_EQ(wide.Height(), 600);
    EXPECT_EQ(wide.At(20, 300), (Pixel{0, 0, 0, 255})) << "bars beside the canvas";
    EXPECT_LT(Difference(wide, drawnWide), 4) << "the window shows what a picture drawn without it shows";
}

// Three squares, on pages of their own by default, two of them sealed by the next one.
class SquaresApp final : public IHostedApp {
public:
    explicit SquaresApp(int pageSize = 64) : _atlas(pageSize) {
        for (const Pixel colour : {Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255}})
            _squares.emplace_back("Square", _atlas, SpriteLayout{}, [this, colour] {
                ++Paints;
                return Bitmap(40, 40, colour);
            });
    }

    void Step(float, const std::vector<InputEvent>&) override {}
    void Draw(DrawList& list) override {
        for (int i = 0; i < Shown; ++i)
            list.AddSprite(_squares[i], {-450 + 320.0f * i, -100, 260, 260});
        if (IsUnfinished)
            list.MarkUnfinished();
    }
    bool WantsToQuit() const override { return false; }
    const Sprite& Square(int i) const { return _squares[i]; }

    int Paints = 0;
    int Shown = 3;
    bool IsUnfinished = false;

private:
    Atlas _atlas;
    std::deque<Sprite> _squares;
};

TEST(WindowHost, LetsPixelsOnTheCardGoAndMakesAgainWhatTheAtlasDropsForIt) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host(
        {.Title = "Vexel lost copies", .Width = 540, .Height = 960, .Drawing = WindowDrawing::GraphicsCard});
    SquaresApp app;
    const Bitmap before = host.Capture(app);
    EXPECT_FALSE(app.Square(0).Region().Source->HasPixels()) << "sealed and on the card";
    EXPECT_FALSE(app.Square(2).Region().Source->HasPixels()) << "the open page is on the card as well";
    ASSERT_EQ(app.Paints, 3);

    host.Step(app, 1 / 60.0f);
    EXPECT_LT(Difference(before, host.Capture(app)), 0.5f) << "drawn from the card's copies";
    EXPECT_EQ(app.Paints, 3);

    // What the window does when the card has lost its copies.
    Atlas::DropPagesWithoutPixels();
    const Bitmap after = host.Capture(app);
    EXPECT_EQ(app.Paints, 3) << "the pages whose pixels had gone are made from the paintings they keep";
    EXPECT_LT(Difference(before, after), 0.5f);
    const Viewport pixels = host.Pixels();
    const Vec2 red = pixels.ToOutput({-450 + 130, 30});
    EXPECT_EQ(after.At(static_cast<int>(red.X), static_cast<int>(red.Y)), (Pixel{255, 0, 0, 255}));
}

// A page still open for pictures lets its pixels go once it is on the card; a picture put on it later is sent on
// its own and leaves the rest of the card's copy as it was.
TEST(WindowHost, APictureAddedToAPageWhosePixelsWentReachesTheCard) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host({.Title = "Vexel open page", .Width = 540, .Height = 960, .Drawing = WindowDrawing::GraphicsCard});
    SquaresApp app(256);
    app.Shown = 1;
    host.Capture(app);
    const Texture* page = app.Square(0).Region().Source;
    ASSERT_FALSE(page->IsSealed());
    EXPECT_FALSE(page->HasPixels());

    app.Shown = 3;
    const Bitmap shown = host.Capture(app);
    EXPECT_EQ(app.Square(2).Region().Source, page) << "the later squares share the open page";
    EXPECT_FALSE(page->HasPixels());
    EXPECT_EQ(app.Paints, 3);
    const Viewport pixels = host.Pixels();
    for (int i = 0; i < 3; ++i) {
        const Vec2 centre = pixels.ToOutput({-450 + 320.0f * i + 130, 30});
        const Pixel colour{static_cast<std::uint8_t>(i == 0 ? 255 : 0), static_cast<std::uint8_t>(i == 1 ? 255 : 0),
                           static_cast<std::uint8_t>(i == 2 ? 255 : 0), 255};
        EXPECT_EQ(shown.At(static_cast<int>(centre.X), static_cast<int>(centre.Y)), colour) << "square " << i;
    }
}

// Without a graphics card the window's frame is the picture drawn without a window, and the pixels stay in memory.
TEST(WindowHost, DrawnByTheRasteriserShowsWhatAPictureWithoutAWindowShows) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host({.Title = "Vexel rasterised", .Width = 540, .Height = 960, .Drawing = WindowDrawing::Rasteriser});
    SquaresApp app;
    const Bitmap shown = host.Capture(app);
    ASSERT_EQ(shown.Width(), host.Pixels().OutputWidth);
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), HeadlessHost::Capture(app, host.Pixels()).Pixels()));
    EXPECT_TRUE(app.Square(0).Region().Source->HasPixels()) << "there is no card to hold them";
    const Vec2 red = host.Pixels().ToOutput({-450 + 130, 30});
    EXPECT_EQ(shown.At(static_cast<int>(red.X), static_cast<int>(red.Y)), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(app.Paints, 3);
    // The screen shows the frame's colours, whatever byte order the window's surface takes.
    const TemporaryFolder folder;
    const Bitmap onScreen = DesktopHand::FindWindow("Vexel rasterised", [] {
                                return Vec2(540, 960);
                            }).Screenshot(folder.Path() / "shown.png");
    ASSERT_EQ(onScreen.Width(), shown.Width());
    for (int i = 0; i < 3; ++i) {
        const Vec2 centre = host.Pixels().ToOutput({-450 + 320.0f * i + 130, 30});
        const Pixel pixel = shown.At(static_cast<int>(centre.X), static_cast<int>(centre.Y));
        EXPECT_EQ(onScreen.At(static_cast<int>(centre.X), static_cast<int>(centre.Y)), pixel) << "square " << i;
    }
}

// A frame that changes only in part is handed to the display only there, and the screen shows it whole: the squares
// taken away leave the window, the one kept stays, and a frame that changes nothing leaves the screen as it was.
TEST(WindowHost, ShowsAFrameThatChangedInPartWholeOnTheScreen) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host({.Title = "Vexel in part", .Width = 540, .Height = 960, .Drawing = WindowDrawing::Rasteriser});
    SquaresApp app;
    host.Capture(app);
    app.Shown = 1;
    const Bitmap expected = host.Capture(app);
    EXPECT_TRUE(host.Show(app));
    host.Finish();
    const TemporaryFolder folder;
    const Bitmap onScreen =
        DesktopHand::FindWindow("Vexel in part", [] { return Vec2(540, 960); }).Screenshot(folder.Path() / "shown.png");
    ASSERT_EQ(onScreen.Width(), expected.Width());
    ASSERT_EQ(onScreen.Height(), expected.Height());
    for (int i = 0; i < 3; ++i) {
        const Vec2 centre = host.Pixels().ToOutput({-450 + 320.0f * i + 130, 30});
        EXPECT_EQ(onScreen.At(static_cast<int>(centre.X), static_cast<int>(centre.Y)),
                  expected.At(static_cast<int>(centre.X), static_cast<int>(centre.Y)))
            << "square " << i;
    }
    EXPECT_EQ(Difference(onScreen, expected), 0);
    EXPECT_TRUE(host.Show(app));
    host.Finish();
    EXPECT_EQ(Difference(DesktopHand::FindWindow("Vexel in part", [] { return Vec2(540, 960); })
                             .Screenshot(folder.Path() / "again.png"),
                         expected),
              0);
}

// A backdrop picture that each step writes afresh, and a band of its own colour that the app may add.
class ShadesApp final : public IHostedApp {
public:
    void Step(float, const std::vector<InputEvent>&) override {
        ++Steps;
        const auto level = static_cast<std::uint8_t>(Steps * 37 % 256);
        _backdrop->Write(0, 0, Bitmap(16, 16, Pixel{level, 80, static_cast<std::uint8_t>(255 - level), 255}));
    }
    void Draw(DrawList& list) override {
        list.AddQuad({.Source = _backdrop.get(), .Width = 16, .Height = 16}, {-540, -960, 1080, 1920}, Color::White);
        if (HasBand)
            list.AddRect({-540, -200, 1080, 400}, Color{0.9f, 0.8f, 0.1f, 1});
    }
    bool WantsToQuit() const override { return false; }

    int Steps = 0;
    bool HasBand = false;

private:
    std::shared_ptr<Texture> _backdrop = std::make_shared<Texture>(Bitmap(16, 16, Pixel{0, 0, 0, 255}));
};

// The frame handed out is painted while the caller goes on, and the next step, which writes the picture that the
// frame drew, waits for that painting first: under the thread sanitizer the write would show as a race. The frame is
// the one presented next, and a capture right after a frame was handed out draws the frame asked for.
TEST(WindowHost, PresentsTheFrameHandedOutOncePaintedAndCapturesTheFrameAskedFor) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host({.Title = "Vexel handed out", .Width = 180, .Height = 320, .Drawing = WindowDrawing::Rasteriser});
    ShadesApp app;
    for (int frame = 0; frame < 20; ++frame) {
        app.HasBand = frame % 2 == 1;
        host.Step(app, 0.02f);
        ASSERT_TRUE(host.Show(app));
    }
    host.Finish();
    EXPECT_EQ(host.LastPaint().Triangles, 4) << "the last frame's, with its band";
    const Bitmap expected = HeadlessHost::Capture(app, host.Pixels());
    const TemporaryFolder folder;
    const DesktopHand window = DesktopHand::FindWindow("Vexel handed out", [] { return Vec2(180, 320); });
    EXPECT_EQ(Difference(window.Screenshot(folder.Path() / "shown.png"), expected), 0);

    host.Step(app, 0.02f);
    ASSERT_TRUE(host.Show(app));
    app.HasBand = false;
    const Bitmap captured = host.Capture(app);
    EXPECT_TRUE(std::ranges::equal(captured.Pixels(), HeadlessHost::Capture(app, host.Pixels()).Pixels()));
    EXPECT_EQ(Difference(window.Screenshot(folder.Path() / "captured.png"), captured), 0);
}

// A frame that lacks its floor is not shown: the window keeps the one before. The pictures that a frame leaves out
// come in a later one.
TEST(WindowHost, GoesOnShowingTheFrameBeforeWhileAFrameIsUnfinished) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    WindowHost host({.Title = "Vexel unfinished", .Width = 540, .Height = 960, .Drawing = WindowDrawing::Rasteriser});
    SquaresApp app;
    app.Shown = 1;
    host.Capture(app);
    EXPECT_TRUE(host.Show(app));
    host.Finish();
    ASSERT_EQ(host.LastPaint().Triangles, 2);

    app.Shown = 0;
    app.IsUnfinished = true;
    EXPECT_FALSE(host.Show(app)) << "the frame was held";
    host.Finish();
    EXPECT_EQ(host.LastPaint().Triangles, 2) << "not painted";
    app.Shown = 3;
    app.IsUnfinished = false;
    for (int frame = 0; frame < 500 && host.LastPaint().Triangles < 6; ++frame) {
        WaitForThePictureQueue();
        host.Show(app);
        host.Finish();
    }
    EXPECT_EQ(host.LastPaint().Triangles, 6);
    EXPECT_EQ(app.Paints, 3);
}

// Characters that no key of the layout bears, such as Korean, come whole to a window that reads its input only once
// they have all been typed.
TEST(WindowHost, TakesTextThatNoKeyBearsWhenItReadsItLate) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    SquaresApp app;
    WindowHost host({.Title = "Vexel late reader", .Width = 180, .Height = 320});
    host.Show(app);
    const DesktopHand hand = DesktopHand::FindWindow("Vexel late reader", [] { return Vec2(180, 320); });
    hand.Tap({0, 0});
    host.StartTextInput({-100, -50, 200, 100});
    host.TakeInput();
    const std::string text = "별빛 é Rover";
    {
        const KeysForText keys(text);
        hand.Type(text);
        std::string typed;
        for (int frame = 0; frame < 500 && typed.size() < text.size(); ++frame) {
            for (const InputEvent& event : host.TakeInput())
                if (event.Type == InputEventType::TextInput)
                    typed += event.Text;
            DesktopHand::Pause(0.02f);
        }
        EXPECT_EQ(typed, text);
    }
    host.StopTextInput();
}

// A window that another window has taken the keys from, and that has closed since, gets them back when it is typed
// into, as a desktop's window manager gives them back on a click.
TEST(WindowHost, TakesTextAfterAWindowThatHadTheKeysHasClosed) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    SquaresApp app;
    WindowHost host({.Title = "Vexel first window", .Width = 180, .Height = 320});
    host.Show(app);
    const DesktopHand hand = DesktopHand::FindWindow("Vexel first window", [] { return Vec2(180, 320); });
    {
        WindowHost other({.Title = "Vexel second window", .Width = 180, .Height = 320});
        other.Show(app);
        const DesktopHand otherHand = DesktopHand::FindWindow("Vexel second window", [] { return Vec2(180, 320); });
        otherHand.Tap({0, 0});
        otherHand.Type("x");
        other.TakeInput();
    }
    hand.Tap({0, 0});
    host.StartTextInput({-100, -50, 200, 100});
    host.TakeInput();
    const std::string text = "Raid at nine <i>sharp</i>";
    hand.Type(text);
    std::string typed;
    for (int frame = 0; frame < 500 && typed.size() < text.size(); ++frame) {
        for (const InputEvent& event : host.TakeInput())
            if (event.Type == InputEventType::TextInput)
                typed += event.Text;
        DesktopHand::Pause(0.02f);
    }
    EXPECT_EQ(typed, text);
    host.StopTextInput();
}

// A virtual display with no client left starts afresh, and drops whoever connects meanwhile: here the next window, or
// a tool that works the display from outside as soon as a window has closed.
TEST(WindowHost, OpensAgainAndAgainOnADisplayThatStartsAfreshWhenItsLastClientLeaves) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    SquaresApp app;
    std::vector<bool> rasterised;
    for (int i = 0; i < 12; ++i) {
        std::string size;
        {
            WindowHost host({.Title = "Vexel again", .Width = 180, .Height = 320});
            host.Show(app);
            host.Finish();
            // Its pictures are still being painted, but the rasteriser paints the whole of a new window's frame.
            rasterised.push_back(host.LastPaint().RepaintedPixels > 0);
            size = RunCommand("xdotool getdisplaygeometry");
            ASSERT_FALSE(size.empty());
        }
        EXPECT_EQ(RunCommand("xdotool getdisplaygeometry"), size) << "after window " << i + 1;
    }
    EXPECT_EQ(std::ranges::count(rasterised, rasterised.front()), 12) << "every window drew the same way";
}

// Ends the display it was started with a few frames in.
class DisplayEndingApp final : public IHostedApp {
public:
    explicit DisplayEndingApp(pid_t server) : _server(server) {}
    void Step(float, const std::vector<InputEvent>&) override {
        if (++Steps == 10) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
    }
    void Draw(DrawList&) override {}
    bool WantsToQuit() const override { return Steps > 600; }

    int Steps = 0;

private:
    pid_t _server;
};

// Starts a virtual display of its own, which this process then opens its windows on, and gives its process. Ends the
// process with 4 or 5 where it cannot.
pid_t StartOwnDisplay(bool withSharedMemory = true) {
    int ready[2];
    if (pipe(ready) != 0)
        std::_Exit(4);
    const pid_t server = fork();
    if (server == 0) {
        // Or a process that ends early would leave the display holding the test's pipes open.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ready[0]);
        const std::string answer = std::to_string(ready[1]);
        if (withSharedMemory)
            execlp("Xvfb", "Xvfb", "-displayfd", answer.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   nullptr);
        else
            execlp("Xvfb", "Xvfb", "-displayfd", answer.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   "-extension", "MIT-SHM", nullptr);
        std::_Exit(127);
    }
    close(ready[1]);
    std::string number;
    for (char c; read(ready[0], &c, 1) == 1 && c != '\n';)
        number += c;
    if (number.empty())
        std::_Exit(5);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

// Starts a display of its own, runs a window on it and ends the display under it. Exits 0 when the window closed as
// on a click of its close button and the process then ended as it does after one, 2 when the window went on running.
[[noreturn]] void RunAWindowWhoseDisplayEnds() {
    // Waiting on the dead connection would hold the process for ever.
    alarm(20);
    const pid_t server = StartOwnDisplay();
    {
        WindowHost host({.Title = "Vexel without a display", .Width = 180, .Height = 320});
        DisplayEndingApp app(server);
        host.Run(app);
        if (!host.IsClosed())
            std::exit(2);
    }
    std::exit(0);
}

// The X server ends under a running game, as a virtual display does when its session is over.
TEST(WindowHost, ClosesAsOnAClickOfItsCloseButtonWhenItsDisplayEnds) {
    if (!CanOpenWindows() || RunCommand("command -v Xvfb").empty())
        GTEST_SKIP() << "needs a display, xdotool and Xvfb";
    // In a process started afresh, as this one stays connected to its own display.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunAWindowWhoseDisplayEnds(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Engine

// Last, as its macros would stand for names of the game's own.
#include <X11/Xlib.h>

namespace Engine {
namespace {

// Fills a box of the image with one colour, blue first as the display takes it.
void Fill(const SharedImages::Image& image, const DrawList::PixelRect& box, Pixel colour) {
    for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x) {
            std::uint8_t* const pixel = image.Pixels + static_cast<std::ptrdiff_t>(y) * image.Pitch + x * 4;
            pixel[0] = colour.B;
            pixel[1] = colour.G;
            pixel[2] = colour.R;
            pixel[3] = colour.A;
        }
}

// A window of its own on a connection of its own to the display, shown once the display says so.
struct PlainWindow {
    explicit PlainWindow(const char* name, int width, int height)
        : Connection(XOpenDisplay(nullptr)),
          Id(Connection ? XCreateSimpleWindow(Connection, DefaultRootWindow(Connection), 0, 0,
                                              static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0)
                        : 0) {
        if (!Connection)
            return;
        XStoreName(Connection, Id, name);
        XSelectInput(Connection, Id, StructureNotifyMask);
        XMapWindow(Connection, Id);
        for (XEvent event; XNextEvent(Connection, &event) == 0 && event.type != MapNotify;) {
        }
    }
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;
    ~PlainWindow() {
        if (!Connection)
            return;
        XDestroyWindow(Connection, Id);
        XCloseDisplay(Connection);
    }

    Display* Connection;
    ::Window Id;
};

// The two images take turns, and each put shows on the screen only where it was put, whatever the image held
// elsewhere from an older frame.
TEST(WindowHost, HandsFramesToTheDisplayThroughTwoSharedImagesInTurn) {
    if (!CanOpenWindows())
        GTEST_SKIP() << "needs a display and xdotool";
    const PlainWindow window("Vexel shared images", 64, 48);
    ASSERT_TRUE(window.Connection);
    const auto images = SharedImages::ForWindow(window.Connection, window.Id);
    ASSERT_TRUE(images) << "the virtual display shares memory";

    constexpr Pixel grey{90, 90, 90, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const DrawList::PixelRect whole{0, 0, 64, 48}, left{4, 4, 14, 14}, right{40, 20, 52, 28};
    const std::optional<SharedImages::Image> first = images->Next(64, 48);
    ASSERT_TRUE(first);
    Fill(*first, whole, grey);
    images->Put({&whole, 1});
    const std::optional<SharedImages::Image> second = images->Next(64, 48);
    ASSERT_TRUE(second);
    EXPECT_NE(second->Pixels, first->Pixels) << "the display may still be taking the first";
    // Red everywhere in this image, of which only the box is put.
    Fill(*second, whole, red);
    images->Put({&left, 1});
    const std::optional<SharedImages::Image> third = images->Next(64, 48);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Pixels, first->Pixels);
    Fill(*third, right, green);
    images->Put({&right, 1});
    images->WaitUntilShown();

    const TemporaryFolder folder;
    const Bitmap onScreen = DesktopHand::FindWindow("Vexel shared images", [] {
                                return Vec2(64, 48);
                            }).Screenshot(folder.Path() / "shown.png");
    ASSERT_EQ(onScreen.Width(), 64);
    ASSERT_EQ(onScreen.Height(), 48);
    Bitmap expected(64, 48, grey);
    for (const auto& [box, colour] : {std::pair{left, red}, std::pair{right, green}})
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                expected.At(x, y) = colour;
    EXPECT_EQ(Difference(onScreen, expected), 0);

    // A new size makes both images again.
    const std::optional<SharedImages::Image> larger = images->Next(80, 60);
    ASSERT_TRUE(larger);
    EXPECT_GE(larger->Pitch, 80 * 4);
    Fill(*larger, {70, 50, 80, 60}, blue);
    images->Put(std::vector<DrawList::PixelRect>{{70, 50, 80, 60}});
    EXPECT_NE(images->Next(80, 60)->Pixels, larger->Pixels);
}

// Where the display cannot share memory with the process, the window's frames go through its surface: on a display
// without the extension, or on one that has it but cannot see this process's memory, as from a container. Exits 0
// when what the screen shows is the frame, 2 when there were shared images all the same, 3 when the screen shows
// something else, 6 when the process's memory could not be set apart.
[[noreturn]] void ShowAFrameWhereTheDisplayCannotShareMemory(bool displayHasTheExtension) {
    alarm(20);
    const pid_t server = StartOwnDisplay(displayHasTheExtension);
    if (displayHasTheExtension && unshare(CLONE_NEWIPC) != 0)
        std::_Exit(6);
    int outcome = 0;
    {
        const PlainWindow probe("Vexel probe", 64, 48);
        if (!probe.Connection || SharedImages::ForWindow(probe.Connection, probe.Id))
            outcome = 2;
        WindowHost host({.Title = "Vexel unshared", .Width = 180, .Height = 320, .Drawing = WindowDrawing::Rasteriser});
        SquaresApp app;
        const Bitmap shown = host.Capture(app);
        const TemporaryFolder folder;
        const Bitmap onScreen = DesktopHand::FindWindow("Vexel unshared", [] {
                                    return Vec2(180, 320);
                                }).Screenshot(folder.Path() / "shown.png");
        if (outcome == 0 && (onScreen.Width() != shown.Width() || Difference(onScreen, shown) != 0))
            outcome = 3;
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::_Exit(outcome);
}

// Whether a process may keep its shared memory apart from the display's.
bool CanSetMemoryApart() {
    const pid_t child = fork();
    if (child == 0)
        std::_Exit(unshare(CLONE_NEWIPC) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(WindowHost, ShowsItsFramesThroughItsSurfaceWhereTheDisplaySharesNoMemory) {
    if (!CanOpenWindows() || RunCommand("command -v Xvfb").empty())
        GTEST_SKIP() << "needs a display, xdotool and Xvfb";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ShowAFrameWhereTheDisplayCannotShareMemory(false), testing::ExitedWithCode(0), "");
    if (!CanSetMemoryApart())
        GTEST_SKIP() << "this process may not keep its shared memory apart";
    EXPECT_EXIT(ShowAFrameWhereTheDisplayCannotShareMemory(true), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Engine
