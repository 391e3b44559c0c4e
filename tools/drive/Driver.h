// Runs the real client without a window, on simulated time, the way tests and CI drive it: a script of steps, or a
// picture of every screen preview.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/App.h"
#include "drive/DriveClock.h"
#include "drive/FrameTimes.h"
#include "drive/OnScreen.h"
#include "engine/platform/DesktopHand.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

struct DriveOptions {
    AppOptions App;
    // "new" starts with no account.
    std::string Account = "new";
    // Off where errors are expected, as on a network that loses answers: the client logs each failed request.
    bool ErrorsFail = true;
    // Scripts run in a real window on the display, their taps and keys sent through the desktop.
    bool InWindow = false;
    // Where a script in a window writes how long each frame took; the summary of a stage's drawn frames is printed.
    std::filesystem::path FrameTimes;
    // In a window, each frame takes as long as it does in the game's own loop and is drawn, as a player's screen
    // shows it, instead of the frames coming as fast as they can with one drawn for each refresh of the screen.
    bool AtPlayersPace = false;
    // In a window, each frame drawn is painted whole as well, and the script fails at the first that differs.
    bool ChecksPainting = false;
};

class Driver {
public:
    // How long a `wait` looks for its widget, in game seconds.
    static constexpr float WaitSeconds = 30;
    // How long an `until` plays on, in game seconds.
    static constexpr float UntilSeconds = 600;
    // How long a `pilot` plays on, in game seconds: the longest chapter from the lobby to its result, with room. A
    // stage's clock stands while its bosses are fought, so a cleared chapter runs up to some 640 s of frames.
    static constexpr float PilotSeconds = 1200;
    // How long a `roam` walks one way before it turns.
    static constexpr float RoamSideSeconds = 1.5f;

    Driver(DriveOptions options, std::ostream& out);
    ~Driver();

    // One step a line; empty lines and those that begin with "#" are skipped. The exit code: 0 when every step held
    // and no error was logged.
    int RunScript(const std::filesystem::path& script);
    int RunSteps(std::istream& steps, const std::string& scriptName);
    // Goes on with the client that the last script left running, so that a test can look at it between two scripts.
    int Continue(std::istream& steps, const std::string& scriptName);
    // A PNG for each registered screen preview, named after it. Fails on a missing text or asset, and on a label that
    // does not fit its box.
    int DrawScreens(const std::filesystem::path& folder);
    // Taps visible buttons and random points, drags, presses Escape and restarts, that many steps drawn from the seed.
    // Fails on an error logged, on a screen with nothing to tap for StuckSeconds, and on a client's copy of the
    // account that is not the server's once every request has been answered, and ends the process when no frame
    // ends for HangSeconds of real time.
    int Tap(std::uint64_t seed, int steps);
    // The lobby's pages and popups that the last `Tap` saw, by widget name and template address.
    const std::set<std::string>& PagesAndPopupsSeen() const { return _pagesAndPopupsSeen; }

    static constexpr float StuckSeconds = 120;
    static constexpr float HangSeconds = 60;
    // How long the tapper plays on after its last step for the requests under way to be answered or given up: a
    // request's tries and the growing pauses between them take some two minutes.
    static constexpr float SettleSeconds = 300;

private:
    void Start();
    void RunStep(const std::string& line);
    void Frames(float seconds);
    void SaveShot(const std::filesystem::path& file);
    void StepWindow();
    // Presents the frame that the window handed out, once painted, and fills in its row of the frame times.
    void FinishWindowFrame();
    // Whether the window showed the frame, which it does not while the frame is held as unfinished. Before an act,
    // which lays the page out to find where it goes and so may write what the painters read, the frame is painted
    // and presented at once.
    bool ShowWindow();
    // The same, the frame only handed out to the painters, as it is in a frame of the script.
    bool HandOutWindowFrame();
    void ReportFrameTimes();
    void CheckErrors();
    // Once no request is under way, whether the client's copy of the account is the server's: 0 when it is.
    int CompareAccountsOnceSettled(const std::function<void()>& frameEnded);
    // Closes the popup that stands over a retry prompt, as a player who wants the prompt would.
    void PutAwayWhatCoversThePrompt();

    // The player's acts. In a window each goes through the desktop and waits until the window hands its event back,
    // which goes to the UI at once, as a probe's tap does, so that a script plays the same frames in both.
    void TapWidget(Widget& widget);
    void SendKey(Key key, bool down);
    void PressKey(Key key);
    void TypeText(const std::string& text);
    void ScrollToEnd(ScrollView& list);
    // Scrolls the list that holds the widget until the widget shows whole.
    void Reveal(Widget& widget);
    // Hands the window's events to the UI until one that `awaited` accepts has come.
    void AwaitFromWindow(const std::function<bool(const InputEvent&)>& awaited, const std::string& what);

    // What `keep` remembers of a widget and `changed` and `changes` compare: its texts, a bar's fill and its place.
    struct Look {
        std::string Texts;
        float Value = 0;
        Vec2 Centre;
    };
    static Look LookOf(const std::string& name);
    // Whether a widget's texts or fill differ from what was kept, or it has moved by more than half a pixel.
    static bool Differs(const Look& now, const Look& kept);

    DriveOptions _options;
    std::ostream& _out;
    DriveClock _clock;
    HeadlessHost _host;
    std::unique_ptr<WindowHost> _window;
    std::unique_ptr<DesktopHand> _hand;
    std::chrono::steady_clock::time_point _nextDrawing;
    // When the next frame is due at a player's pace.
    std::chrono::steady_clock::time_point _nextFrame;
    FrameTimes _frameTimes;
    // The row of the frame handed out and not yet finished, and what finishing the frames before the next row took
    // the main thread, and how much of it was waiting for the painters.
    std::optional<std::size_t> _paintedRow;
    double _finishingMs = 0;
    double _waitingMs = 0;
    ScreenWatch _screenWatch;
    bool _wasInStage = false;
    // Whether the window has shown a frame of the running stage since it came in.
    bool _stageShown = false;
    std::string _loadAtStart;
    std::unique_ptr<App> _app;
    int _launches = 0;
    Random _launchFaultSeeds;
    int _errorsSeen = 0;
    std::map<std::string, Look> _kept;
    std::set<std::string> _pagesAndPopupsSeen;
};

}  // namespace Vexel
