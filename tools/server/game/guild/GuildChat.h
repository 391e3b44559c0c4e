// The local server's guild chat: the chat server itself, brought up when the first member enters, and the answers to
// what it asks of the game server (whose token is whose, who an account is now, what its guild has news of).
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "server/chat/ChatServer.h"
#include "server/game/GameServer.h"

namespace Server {

class GuildChatHost final : public IGuildChatAdmission, public IChatDirectory {
public:
    // Attaches itself to the game server until it is destroyed. The chat listens on ip:port; port 0 takes a free one.
    GuildChatHost(GameServer& game, std::string ip = "127.0.0.1", int port = 0);
    GuildChatHost(const GuildChatHost&) = delete;
    ~GuildChatHost() override;

    // Brings the chat server up now rather than at the first entry. Throws a SystemErrorException when it cannot
    // listen.
    IPEndPoint Start();

    // A member's token replaces the one handed to the same account before; only its digest is kept.
    std::pair<ChattingServerInfo, std::string> Admit(std::int64_t accountId) override;

    bool IsChatTokenValid(int64_t accountId, std::string_view accessToken) override;
    std::optional<ChattingMemberPublicInfo> FindChatMember(int64_t accountId) override;
    std::vector<std::string> TakeSystemMessages(int64_t guildId) override;

private:
    GameServer& _game;
    const std::string _ip;
    const int _port;
    std::mutex _mutex;
    std::map<std::int64_t, std::string> _tokenDigests;
    DateTime _startedAt;
    // Last, so that its threads have ended before anything they use goes.
    std::unique_ptr<ChatServer> _chat;
};

}  // namespace Server
