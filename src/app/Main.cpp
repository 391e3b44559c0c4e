// vexel: the game in a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) {
    Vexel::AppOptions options;
    CLI::App command("Vexel: one hero against waves and bosses.");
    std::string server;
    command.add_option("--server", server, "Base address of a game server; without one the game runs its own");
    command.add_option("--home", options.Home, "Folder for settings, downloads and the log");
    command.add_flag("--dev", options.Development, "Run in the Development environment, with the developer tools");
    command.add_flag("--verbose", options.Verbose,
                     "Log down to Debug, the stand-ins' haptics, notifications and analytics too");
    // When the arguments are wrong or ask for help, this macro prints the message and returns from
    // main with CLI11's exit code, so nothing below runs.
    CLI11_PARSE(command, argc, argv);
    // The option fills a plain string, so an empty one stands for no address and leaves Server
    // unset.
    if (!server.empty())
        options.Server = server;
    try {
        return Vexel::RunInWindow(options);
    } catch (const std::exception& error) {
        std::cerr << "vexel: " << error.what() << '\n';
        return 1;
    }
}
