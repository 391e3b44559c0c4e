// vexel-drive: plays the real client without a window, on simulated time, from a script or through its screens.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "server/game/account/SampleAccounts.h"

namespace Vexel {
// Both take the options and the seed by reference because the values are not there yet when the
// command is added: the stage's callback reads them once the command line is parsed, so they must
// outlive the parsing, as `main`'s locals do.
void AddStageCommand(CLI::App& command, const DriveOptions& options, const std::uint64_t& seed);
void AddBossCommand(CLI::App& command, const DriveOptions& options, const std::uint64_t& seed);
}  // namespace Vexel

// Declares the whole command line, carries what was given over into the options, refuses
// combinations that make no sense, and hands the rest to the driver. A refused combination and an
// exception both end with 2; otherwise the driver's own result is the exit code.
int main(int argc, char** argv) {
    Vexel::DriveOptions options;
    std::string server, language;
    std::uint64_t seed = 0;
    CLI::App command("Drives the Vexel client without a window.");
    command.add_option("--server", server, "Base address of a game server; without one the client runs its own");
    command.add_option("--home", options.App.Home, "Folder for settings, downloads and the log")->required();
    command.add_option("--seed", seed, "Seed of the random source");
    command.add_option("--language", language, "Language to play in, such as English or Korean");
    command.add_option("--account", options.Account, "Account to start with")
        ->check(CLI::Validator(
            [](const std::string& name) {
                // CLI11 takes an empty string as approval and any other text as the error to show.
                return name == "new" || Server::SampleAccountStageNamed(name) ? std::string{}
                                                                              : "There is no account " + name + ".";
            },
            "new or a sample account"));
    // Optional, so that a fault seed of 0 still turns the faults on; not giving the option is what
    // leaves them off.
    std::optional<std::uint64_t> faults;
    command.add_option("--faults", faults, "Lose, delay and garble some answers of the server, drawn from this seed");
    command.add_flag("--dev", options.App.Development, "Run in the Development environment, with the developer tools");
    command.add_flag("--verbose", options.App.Verbose,
                     "Log down to Debug, the stand-ins' haptics, notifications and analytics too");
    command.add_flag(
        "--window", options.InWindow,
        "Run the script or the tapper in a real window on the display, tapping and typing through the desktop");
    command.add_option("--frame-times", options.FrameTimes,
                       "With --window, write how long each frame took to this file and sum up a stage's drawn frames");
    command.add_flag("--players-pace", options.AtPlayersPace,
                     "With --window, play each frame in as long as the game's own loop gives it and draw every one");
    command.add_flag("--check-painting", options.ChecksPainting,
                     "With --window, paint each frame drawn whole as well and fail at the first that differs");
    // Exactly one command must be given, which the choice at the end of `main` builds on.
    command.require_subcommand(1);
    std::filesystem::path script, folder;
    CLI::App* run = command.add_subcommand("run", "Runs the steps of a script, one a line");
    run->add_option("SCRIPT", script)->required();
    CLI::App* screens = command.add_subcommand("screens", "Draws a PNG of every screen preview");
    screens->add_option("DIR", folder)->required();
    int tapSteps = 200;
    CLI::App* tap = command.add_subcommand("tap", "Taps, drags, presses Escape and restarts at random");
    tap->add_option("--steps", tapSteps, "How many actions to take");
    // The same variable as the seed above, so it can be given before or after the word "tap".
    tap->add_option("--seed", seed, "Seed of the random source");
    Vexel::AddStageCommand(command, options, seed);
    Vexel::AddBossCommand(command, options, seed);
    // Returns from `main` by itself on a bad command line or a call for help. The stage command
    // also plays within this line, from its callback, and ends the process there, so nothing below
    // runs for it.
    CLI11_PARSE(command, argc, argv);

    // Left out, the server and the language keep what the options hold by default instead of being
    // overwritten with an empty text.
    if (!server.empty())
        options.App.Server = server;
    if (!language.empty())
        options.App.Language = language;
    options.App.Seed = seed;
    if (faults) {
        options.App.NetworkFaults = VexelClient::NetworkFaults{.Seed = *faults};
        // Each request that meets a fault is logged as an error, so only crashes, hangs and stuck screens fail.
        options.ErrorsFail = false;
    }
    // The developer tools log an error for each field they cannot read, which random typing and tapping meet all the
    // time: there too only crashes, hangs and stuck screens fail.
    if (tap->parsed() && options.App.Development)
        options.ErrorsFail = false;
    // These checks come before the driver is made, so a refused combination ends before any client
    // starts.
    if (options.InWindow && !run->parsed() && !tap->parsed()) {
        std::cerr << "vexel-drive: --window runs scripts and the tapper only, with run SCRIPT or tap.\n";
        return 2;
    }
    if (options.AtPlayersPace && !options.InWindow) {
        std::cerr << "vexel-drive: --players-pace paces a window, with --window.\n";
        return 2;
    }
    if (options.ChecksPainting && !options.InWindow) {
        std::cerr << "vexel-drive: --check-painting checks a window's painting, with --window.\n";
        return 2;
    }
    try {
        // Made inside the try, so a failure to start is reported and ends with 2 just as one
        // during the run does.
        Vexel::Driver driver(options, std::cout);
        if (tap->parsed())
            return driver.Tap(seed, tapSteps);
        // Whatever is neither tap nor run draws the screens: a new command that returns from the
        // parsing needs a branch of its own before this.
        return run->parsed() ? driver.RunScript(script) : driver.DrawScreens(folder);
    } catch (const std::exception& error) {
        std::cerr << "vexel-drive: " << error.what() << '\n';
        return 2;
    }
}
