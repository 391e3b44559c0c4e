// The game server that the client starts inside its own process when it is given no server: the server, its database
// and the transport that the API client is handed, with the address to give it. Its guild chat listens on loopback
// from the first time a member enters it.
//
//     LocalGameServer local({.DatabasePath = "local.db", .Clock = &clock});
//     CSClient client({.RestServerUri = Uri(LocalGameServer::Address), .Transport = &local.Transport(), ...});
#pragma once

#include "server/game/LocalServerTransport.h"
#include "server/game/guild/GuildChat.h"

namespace Server {

class LocalGameServer {
public:
    static constexpr const char* Address = LocalServerTransport::Address;

    explicit LocalGameServer(GameServerSettings settings)
        : _game(std::move(settings)), _guildChat(_game), _transport(_game) {}

    GameServer& Game() { return _game; }
    LocalServerTransport& Transport() { return _transport; }

private:
    GameServer _game;
    GuildChatHost _guildChat;
    LocalServerTransport _transport;
};

}  // namespace Server
