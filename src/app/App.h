// The whole client: it owns every service in the order they depend on each other, wires the scenes and runs frames
// for a window or for a script. Several can be made one after another in one process.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Clock.h"
#include "base/Json.h"
#include "engine/platform/Host.h"
#include "network/api/FaultyHttpTransport.h"

namespace Vexel {

struct AppOptions {
    // The game server's base address; without one a server runs inside the program.
    std::optional<std::string> Server;
    // Where the preferences, the downloaded data and the log live.
    std::filesystem::path Home;
    // No window, sound device or desktop: frames run on simulated time.
    bool Headless = false;
    std::uint64_t Seed = 0;
    // A language name such as "Korean", to start with instead of the stored or the system's one.
    std::optional<std::string> Language;
    // The Development environment, whatever the settings say: it offers the developer tools.
    bool Development = false;
    // The log, on the console and in its file, down to Debug: what the stand-ins of the device were asked to do.
    bool Verbose = false;
    // Off, no scene opens: a tool builds what it wants to see.
    bool OpensSplash = true;
    // "mid", "rising", "late", "end", "seasoned", "mixed", "hard", "veteran" or "master": start as a new account well
    // into the game, which the server inside the program makes for this home. The server then also serves the
    // developers' operations.
    std::optional<std::string> SampleAccount;
    // For tests: the answers come through a network that loses, delays and garbles some of them.
    std::optional<VexelClient::NetworkFaults> NetworkFaults;
    // Where the game, its screens and the server inside the program read the time of day; the machine's without one.
    // It must outlive the app.
    const Base::IClock* Clock = nullptr;
};

class App final : public IHostedApp {
public:
    // Throws when a setting, the data or the assets cannot be read. A window passes itself for text input.
    explicit App(const AppOptions& options, ITextInput* textInput = nullptr);
    App(const App&) = delete;
    ~App() override;

    void Step(float realSeconds, const std::vector<InputEvent>& input) override;
    void Draw(DrawList& list) override;
    bool WantsToQuit() const override;
    void Quit();

    // The errors logged so far.
    int ErrorCount() const;
    // Waits, at most the limit, until the server inside the program has answered every request sent to it, so that
    // answers reach a driven client at the same frame in every run. From the first wait on, answers are handed over
    // only here, between frames, never from the server's thread while a frame runs. Does nothing against another
    // server.
    void WaitForLocalServer(std::chrono::milliseconds limit);

    // The account as the client holds it and as the server inside the program keeps it, for a check that the two
    // agree once every answer is in.
    struct AccountCopies {
        JsonValue Client;
        JsonValue Server;
        // The client's time of day.
        DateTime Now;
        // The guild's level that the client reads the account's chances with.
        int GuildReputationLevel = 0;
    };
    // Empty against another server and before the client has read the account; the server's half is null when it
    // keeps no such account.
    std::optional<AccountCopies> Accounts() const;
    // True while no request is on its way to the server or waiting to be tried again.
    bool HasNoRequestUnderWay() const;

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

// Opens the window and plays until it is closed; the exit code of the program.
int RunInWindow(const AppOptions& options);

}  // namespace Vexel
