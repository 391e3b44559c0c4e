// vexel-server: the local game server on its own, so that several clients can meet on one machine.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "base/Clock.h"
#include "network/api/AsyncTaskProcessor.h"
#include "server/game/HttpGameServer.h"
#include "server/game/guild/GuildChat.h"
#include "server/game/shop/StandInStore.h"
#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/static_data/SharedInitializer.h"
#include "shared/static_data/SharedLayer.h"

namespace {

using namespace Server;

// A signal handler receives nothing but the signal's number, so the server it should stop has to
// be reachable from here. Null means there is nothing to stop.
Server::HttpGameServer* RunningServer = nullptr;

void StopOnSignal(int) {
    if (RunningServer)
        RunningServer->Stop();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The local game server of Vexel.");
    int port = 0;
    int chatPort = 0;
    std::string databasePath;
    std::string ip = "127.0.0.1";
    bool developmentMode = false;
    bool servesStandInStore = false;
    app.add_option("--port", port, "Port to listen on; 0 takes a free one")->required();
    app.add_option("--db", databasePath, "SQLite file that keeps the accounts")->required();
    app.add_option("--ip", ip, "Address to listen on");
    app.add_option("--chat-port", chatPort, "Port of the guild chat; 0 takes a free one");
    app.add_flag("--dev", developmentMode, "Serve the developers' operations");
    app.add_flag("--serve-stand-in-store", servesStandInStore,
                 "Deliver the stand-in store's unpaid purchases on an address other than loopback too");
    // This macro returns from `main` itself when the arguments do not parse or help is asked for,
    // so nothing below runs in those cases.
    CLI11_PARSE(app, argc, argv);

    VexelClient::DefaultConsoleLogger logger;
    SharedLayer sharedLayer;
    DataTableFileReader reader(ShippedSheetDataFolder());
    // The tables are loaded before any server object is built; if that fails, the process ends
    // with exit code 1 and no port has been opened.
    if (!SharedInitializer::Initialize(logger, SheetDataServiceInfoList::Read(reader), reader, LanguageType::English)) {
        std::cerr << "The static data could not be read.\n";
        return 1;
    }
    const SystemClock clock;
    // The clock and the logger are passed by address. Both are locals of `main` declared above the
    // `try` block, so they outlive the servers built inside it.
    GameServerSettings settings{.DatabasePath = databasePath,
                                .DevelopmentMode = developmentMode,
                                .ServesStandInStore = ServesStandInStore(ip, servesStandInStore),
                                .Clock = &clock,
                                .Logger = &logger,
                                .SeedsRivals = true};
    try {
        settings.PublicAddress = Format("http://{0}:{1}/", ip, port);
        // The chat host and the HTTP server both refer to the game, so it is built first and, as
        // locals go in reverse order, destroyed last.
        GameServer game(settings);
        GuildChatHost guildChat(game, ip, chatPort);
        HttpGameServer http(game, ip, port);
        // Set before the handlers are installed, so the first signal they catch already finds a
        // server.
        RunningServer = &http;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        // Prints the port the server reports, not the option: with `--port 0` the option is still
        // 0 here. `std::endl` flushes, so a program reading this output through a pipe gets the
        // line at once.
        std::cout << "Listening on " << ip << ":" << http.Port() << std::endl;
        const int chatPortTaken = guildChat.Start().Port;
        std::cout << "Guild chat on " << ip << ":" << chatPortTaken << std::endl;
        // Blocks until the server stops, which is what the signal handler brings about. The
        // pointer is cleared right after, before `http` is destroyed at the end of the block.
        http.Wait();
        RunningServer = nullptr;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
