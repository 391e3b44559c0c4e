// A player who taps anything: visible buttons and random points, drags, the back key, lines typed into a field and
// restarts, on a seed. It fails on an error logged, a frame that never ends and a screen that stays put with nothing
// on it to tap.
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "base/Format.h"
#include "base/Random.h"
#include "client/ui/framework/BasePopup.h"
#include "drive/AccountCheck.h"
#include "drive/Driver.h"
#include "drive/OnScreen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIProbe.h"

namespace Vexel {
namespace {

struct TapFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<Button*> ClickableButtons() {
    std::vector<Button*> buttons;
    for (Canvas* canvas : UISystem::Current().Canvases())
        VisitActive(*canvas, [&](Widget& widget, int) {
            if (auto* button = dynamic_cast<Button*>(&widget); button && button->IsClickable())
                buttons.push_back(button);
        });
    return buttons;
}

// The buttons that a finger on their middle would press: not those under a popup, nor those scrolled out of sight.
std::vector<Button*> ButtonsInReach(const std::vector<Button*>& buttons) {
    std::vector<Button*> inReach;
    for (Button* button : buttons)
        if (const Widget* hit = UISystem::Current().HitTest(button->CanvasRect().Center());
            hit && (hit == button || hit->IsDescendantOf(*button)))
            inReach.push_back(button);
    return inReach;
}

// What the player sees, roughly: the scene and the widgets at the top of each canvas.
std::string ScreenOf() {
    std::string screen = World::Current().ActiveScene().Name();
    for (Canvas* canvas : UISystem::Current().Canvases())
        VisitActive(*canvas, [&](Widget& widget, int depth) {
            if (depth == 1)
                screen += " " + widget.Name();
        });
    return screen;
}

// The lobby's pages and the popups over them that show now, by name: a page by its widget, a popup by its template.
void AddPagesAndPopups(std::set<std::string>& seen) {
    if (World::Current().ActiveScene().Name() != "Lobby")
        return;
    for (Canvas* canvas : UISystem::Current().Canvases())
        VisitActive(*canvas, [&](Widget& widget, int depth) {
            if (depth == 1 && (widget.Name().ends_with("Page") || widget.Name().ends_with("Popup")))
                seen.insert(widget.Name());
        });
}

// How long a player watches a popup they put away by hand go.
constexpr float PutAwaySeconds = 0.3f;

// The lobby's topmost popup, the last one drawn; none outside the lobby.
Widget* TopPopup() {
    Widget* top = nullptr;
    if (World::Current().ActiveScene().Name() != "Lobby")
        return top;
    for (Canvas* canvas : UISystem::Current().Canvases())
        VisitActive(*canvas, [&](Widget& widget, int depth) {
            if (depth == 1 && widget.Name().ends_with("Popup"))
                top = &widget;
        });
    return top;
}

// Whether a popup seen on top some frames ago, which may be gone by now, is the one on top still and not on its way
// out.
bool StillStands(const Widget* popup) {
    Widget* top = TopPopup();
    const auto* closing = dynamic_cast<const BasePopup*>(top);
    return top && top == popup && !(closing && closing->IsClosing());
}

// The button that puts a popup away, in reach: its close or cancel button, or the backdrop that a reward popup is
// dismissed by.
Button* WayOutOf(const Widget& popup, const std::vector<Button*>& inReach) {
    for (const char* name : {"_closeButton", "_cancelButton", "_blackBackgroundTouchScreen"})
        for (Button* button : inReach)
            if (button->Name() == name && button->IsDescendantOf(popup))
                return button;
    return nullptr;
}

// What a player might type into a field and send with Return: the developer console's commands, right and wrong, and
// lines that no command expects.
constexpr const char* TypedLines[] = {
    "setlevel 20",
    "setlevel -5",
    "setlevel many",
    "spawnmonster Primitive_Raptor 5",
    "spawnmonster Nobody 3",
    "killmonster",
    "massmonster",
    "massexp",
    "damagemonster 30",
    "gainexp 500",
    "timechange 120",
    "timechange -1",
    "changespeed 4",
    "dropskillbox",
    "dropbomb",
    "stageclear",
    "killself",
    "invincibility",
    "learnskill nothing",
    "addeffect",
    "spawnhero Gum",
    "dropgold 9",
    "zzz",
    "  ",
    "이름 바꾸기",
    "spawnmonstersbytime Primitive_Raptor 10 3",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};

Rect ScreenRect() {
    const std::vector<Canvas*> canvases = UISystem::Current().Canvases();
    return canvases.empty() ? Rect{} : canvases.front()->CanvasRect();
}

// Ends the process when no frame ends for that long: a hang cannot be caught on the thread that hangs.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit, std::ostream& out)
        : _thread([this, limit, &out](std::stop_token stop) {
              std::int64_t seen = -1;
              auto since = std::chrono::steady_clock::now();
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (const std::int64_t now = _frames.load(); now != seen) {
                      seen = now;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > limit) {
                      out << Format("No frame ended for {0} s: the client hangs.\n", limit.count()) << std::flush;
                      std::_Exit(3);
                  }
              }
          }) {}

    void FrameEnded() { ++_frames; }

private:
    std::atomic<std::int64_t> _frames = 0;
    std::jthread _thread;
};

// A button by where it stands: its name after those of the widgets it lies in, so that the many buttons that share a
// name, each popup's "_closeButton" and each banner's "_button", count apart.
std::string PlaceOf(const Button& button) {
    std::string place = button.Name();
    for (const Node* node = button.Parent(); node; node = node->Parent())
        place = node->Name() + "/" + place;
    return place;
}

// A button tapped less often is likelier to be tapped next, so that a spell goes on to what it has not tried yet
// rather than round the same few buttons: its weight is one over the square of one more than the taps it has had
// there, so that one never tried outweighs the many that a page keeps showing.
Button& LeastTriedButton(const std::vector<Button*>& buttons, std::map<std::string, int>& taps, Random& draw) {
    std::vector<double> weights;
    double total = 0;
    for (const Button* button : buttons) {
        const auto found = taps.find(PlaceOf(*button));
        const double tried = 1 + (found == taps.end() ? 0 : found->second);
        total += weights.emplace_back(1 / (tried * tried));
    }
    double at = draw.Value() * total;
    std::size_t chosen = buttons.size() - 1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if ((at -= weights[i]) < 0) {
            chosen = i;
            break;
        }
    ++taps[PlaceOf(*buttons[chosen])];
    return *buttons[chosen];
}

// The store's sheet is answered with Buy: a cancel there is reported as a failed purchase, which the game logs as an
// error, and the tapper fails on errors.
Widget* StoreSheetsBuyButton() {
    return UIProbe::Find("StorePurchaseSheet/_buyButton");
}

}  // namespace

void Driver::PutAwayWhatCoversThePrompt() {
    for (Button* button : ButtonsInReach(ClickableButtons()))
        if (button->Name() == "_closeButton") {
            TapWidget(*button);
            return;
        }
    PressKey(Key::Escape);
}

int Driver::CompareAccountsOnceSettled(const std::function<void()>& frameEnded) {
    // A request that failed waits for the player to ask for it again, and one that has run out of tries restarts the
    // game, which reads the account afresh.
    constexpr const char* RetryButtons[] = {"ErrorMessagePopup/_centerButton", "CommonPopup/_centerButton"};
    const int mostFrames = static_cast<int>(SettleSeconds * FrameClock::TargetFrameRate);
    try {
        for (int frame = 0; !_app->HasNoRequestUnderWay(); ++frame) {
            if (frame == mostFrames) {
                _out << Format("A request was still under way {0} s after the last step.\n", SettleSeconds)
                     << UIProbe::DumpTree();
                SaveShot("drive-failure.png");
                return 1;
            }
            bool covered = false;
            for (const char* button : RetryButtons)
                if (Widget* widget = UIProbe::Find(button))
                    try {
                        TapWidget(*widget);
                    } catch (const LogicErrorException&) {
                        covered = true;
                    }
            // The lobby's next automatic popup can open over a prompt: the player puts it away by its close button,
            // or with the back key where it has none in reach, once a second so that each has gone before the next.
            if (covered && frame % FrameClock::TargetFrameRate == 0)
                PutAwayWhatCoversThePrompt();
            Frames(FrameClock::TargetDelta);
            frameEnded();
            CheckErrors();
            if (_app->WantsToQuit())
                Start();
        }
    } catch (const std::exception& failure) {
        _out << "After the last step: " << failure.what() << '\n';
        return 1;
    }
    const std::optional<App::AccountCopies> accounts = _app->Accounts();
    if (!accounts) {
        _out << "No account to compare: the client has not read one.\n";
        return 0;
    }
    const std::vector<std::string> differences =
        AccountDifferences(accounts->Client, accounts->Server, accounts->Now, accounts->GuildReputationLevel);
    if (differences.empty()) {
        _out << "The client's copy of the account is the server's.\n";
        return 0;
    }
    _out << "The client's copy of the account differs from the server's:\n";
    for (const std::string& difference : differences)
        _out << "  " << difference << '\n';
    return 1;
}

int Driver::Tap(std::uint64_t seed, int steps) {
    Random draw(seed);
    Watchdog watchdog(std::chrono::seconds(static_cast<int>(HangSeconds)), _out);
    Start();
    _pagesAndPopupsSeen.clear();
    std::string screen = ScreenOf();
    std::set<std::string> screensSeen{screen};
    float screenSeconds = 0;
    std::map<std::string, int> taps;
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * FrameClock::TargetFrameRate); ++frame) {
            Frames(FrameClock::TargetDelta);
            watchdog.FrameEnded();
            CheckErrors();
            if (_app->WantsToQuit()) {
                _out << "the player quit; starting again\n";
                Start();
            }
            AddPagesAndPopups(_pagesAndPopupsSeen);
            if (const std::string now = ScreenOf(); now != screen || !ClickableButtons().empty()) {
                screen = now;
                screensSeen.insert(now);
                screenSeconds = 0;
            } else if ((screenSeconds += FrameClock::TargetDelta) > StuckSeconds) {
                throw TapFailure(Format("The screen has had nothing to tap for {0} s: {1}", StuckSeconds, screen));
            }
        }
    };
    // In a window a tap at a point, and a drag, go through the desktop as a click and a mouse drag do.
    const auto tapAt = [&](Vec2 at) {
        if (!_window)
            return UIProbe::TapAt(at);
        ShowWindow();
        _hand->Tap(at);
        AwaitFromWindow([](const InputEvent& event) { return event.Type == InputEventType::PointerUp; }, "a click");
    };
    const auto drag = [&](Vec2 from, Vec2 to, int frames) {
        if (!_window)
            return UIProbe::Drag(from, to, frames);
        ShowWindow();
        _hand->Drag(from, to, frames);
        AwaitFromWindow([](const InputEvent& event) { return event.Type == InputEventType::PointerUp; }, "a drag");
    };
    for (int step = 1; step <= steps; ++step) {
        std::string did;
        const Widget* keyedOver = nullptr;
        try {
            // A click off the canvas misses the window, so a point keeps a pixel inside its edges.
            const Rect bounds =
                _window ? Rect::FromCenter(ScreenRect().Center(), ScreenRect().Size() - Vec2{4, 4}) : ScreenRect();
            const auto anywhere = [&] { return bounds.Min() + bounds.Size() * Vec2{draw.Value(), draw.Value()}; };
            const float roll = draw.Value();
            const std::vector<Button*> buttons = ButtonsInReach(ClickableButtons());
            if (Widget* buy = StoreSheetsBuyButton()) {
                did = "tap the store's Buy";
                try {
                    TapWidget(*buy);
                } catch (const LogicErrorException&) {
                    did += " (covered)";
                }
            } else if (UISystem::Current().FocusedField() && draw.Value() < 0.3f) {
                const std::string line = TypedLines[draw.Index(std::size(TypedLines))];
                did = "type " + line;
                TypeText(line);
                PressKey(Key::Enter);
            } else if (roll < 0.6f && !buttons.empty()) {
                Button& button = LeastTriedButton(buttons, taps, draw);
                did = "tap " + button.Name();
                try {
                    TapWidget(button);
                } catch (const LogicErrorException&) {
                    did += " (covered)";
                }
            } else if (roll < 0.75f) {
                const Vec2 at = anywhere();
                did = Format("tap at {0}, {1}", RoundToInt(at.X), RoundToInt(at.Y));
                tapAt(at);
            } else if (roll < 0.88f) {
                const Vec2 from = anywhere(), to = anywhere();
                did = Format("drag {0}, {1} to {2}, {3}", RoundToInt(from.X), RoundToInt(from.Y), RoundToInt(to.X),
                             RoundToInt(to.Y));
                drag(from, to, draw.Range(2, 20));
            } else if (roll < 0.98f) {
                // With the developer tools, a third of the keys are the backquote that opens and shuts the console.
                const Key key = _options.App.Development && draw.Value() < 1.0f / 3 ? Key::BackQuote : Key::Escape;
                did = key == Key::BackQuote ? "key BackQuote" : "key Escape";
                keyedOver = key == Key::Escape ? TopPopup() : nullptr;
                PressKey(key);
            } else {
                did = "restart";
                Start();
            }
            play(draw.Range(0.1f, 1.0f));
            // The back key passes over a popup that waits for one it opened over itself, and over the kinds it never
            // closes: a player who sees the popup on top stay where it was puts it away by hand.
            if (StillStands(keyedOver))
                if (Button* out = WayOutOf(*keyedOver, ButtonsInReach(ClickableButtons()))) {
                    did += ", which left " + keyedOver->Name() + " standing; tap " + out->Name();
                    try {
                        TapWidget(*out);
                    } catch (const LogicErrorException&) {
                        did += " (covered)";
                    }
                    play(PutAwaySeconds);
                }
        } catch (const std::exception& failure) {
            _out << Format("tap --seed {0}, step {1}: {2}: {3}\n", seed, step, did, failure.what());
            // A failure can leave no screen behind (a client that quit); the step and its reason are what counts.
            try {
                _out << UIProbe::DumpTree();
                SaveShot("drive-failure.png");
                _out << "The screen is in drive-failure.png\n";
            } catch (const std::exception& noScreen) {
                _out << Format("No screen to show: {0}\n", noScreen.what());
            }
            return 1;
        }
    }
    for (const std::string& seen : screensSeen)
        _out << "  " << seen << '\n';
    _out << "The lobby's pages and popups it saw:";
    for (const std::string& seen : _pagesAndPopupsSeen)
        _out << ' ' << seen;
    _out << Format("\n{0} steps tapped on seed {1}, through {2} different screens\n", steps, seed, screensSeen.size());
    return CompareAccountsOnceSettled([&] { watchdog.FrameEnded(); });
}

}  // namespace Vexel
