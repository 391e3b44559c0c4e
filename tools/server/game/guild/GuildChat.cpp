/*
 * Runs the guild chat beside the game server: it starts the chat server on demand, hands out entry
 * tokens, and answers the chat's questions from the game's data. A member's request passes through
 * PrepareEnterGuildChattingChannel to Admit, which starts the chat if needed and keeps a digest of
 * the new token. The chat later presents that token to IsChatTokenValid. One mutex guards the
 * digests and the start of the chat, while account data and guild news are read in game
 * transactions. Tokens live in memory, so a new host knows none of the old ones.
 */
#include "server/game/guild/GuildChat.h"

#include "server/game/Secrets.h"
#include "server/game/guild/Guilds.h"
#include "shared/protocols/GuildOperations.h"

namespace Server {

GuildChatHost::GuildChatHost(GameServer& game, std::string ip, int port)
    : _game(game), _ip(std::move(ip)), _port(port) {
    _game.AttachGuildChat(this);
}

// Detached first, so that the game server no longer points at this host while the chat is being
// taken down.
GuildChatHost::~GuildChatHost() {
    _game.AttachGuildChat(nullptr);
    _chat.reset();
}

// Can be called repeatedly: later calls return the end point of the chat already running. The lock
// keeps two first entries from creating two servers.
IPEndPoint GuildChatHost::Start() {
    const std::lock_guard lock(_mutex);
    if (!_chat) {
        _chat = std::make_unique<ChatServer>(*this, *_game.Settings().Clock, _ip, _port);
        _startedAt = _game.Settings().Clock->UtcNow();
    }
    return _chat->EndPoint();
}

std::pair<ChattingServerInfo, std::string> GuildChatHost::Admit(std::int64_t accountId) {
    const IPEndPoint endPoint = Start();
    std::string token = NewAccessToken();
    {
        // Locked after Start has returned, because Start takes the same mutex and a std::mutex
        // cannot be locked twice by one thread.
        const std::lock_guard lock(_mutex);
        _tokenDigests.insert_or_assign(accountId, TokenDigest(token));
    }
    ChattingServerInfo info{.ChattingServerId = 1,
                            .ServerHostDomainAddress = _ip,
                            .ServerPort = endPoint.Port,
                            .LastPingTimeUtc = _startedAt};
    return {std::move(info), std::move(token)};
}

bool GuildChatHost::IsChatTokenValid(int64_t accountId, std::string_view accessToken) {
    const std::lock_guard lock(_mutex);
    const auto found = _tokenDigests.find(accountId);
    // An account that was never admitted is refused like one with a wrong token.
    return found != _tokenDigests.end() && found->second == TokenDigest(accessToken);
}

std::optional<ChattingMemberPublicInfo> GuildChatHost::FindChatMember(int64_t accountId) {
    std::optional<ChattingMemberPublicInfo> member;
    _game.WithTransaction([&](OperationContext& context) {
        // An unknown account leaves the result empty. Any negative guild id is passed on as -1.
        if (const std::optional<UserGameData> data = AccountData(context, accountId))
            member = ChattingMemberPublicInfo{.AccountId = accountId,
                                              .GuildId = data->GuildId >= 0 ? data->GuildId : -1,
                                              .Nickname = data->Nickname,
                                              .ProfileCharacter = ShownKit(*data),
                                              .ProfileCharacterGrade = ShownGrade(*data)};
    });
    return member;
}

std::vector<std::string> GuildChatHost::TakeSystemMessages(int64_t guildId) {
    std::vector<std::string> news;
    _game.WithTransaction([&](OperationContext& context) { news = TakeGuildNews(context, guildId); });
    return news;
}

namespace {

PrepareEnterGuildChattingChannelResponse PrepareEnterGuildChattingChannel(
    OperationContext& context, const PrepareEnterGuildChattingChannelRequest&) {
    using Code = PrepareEnterGuildChattingChannelResultCode;
    // The guild's own member list decides as well as the id in the player's data, so a stale id
    // alone gives no token.
    const std::optional<KeptGuild> guild = LoadGuild(context, context.Player().GuildId);
    if (!guild || !guild->FindMember(context.AccountId))
        return {.ResultCode = Code::NotInGuild};
    if (!context.GuildChat)
        return {.ResultCode = Code::SystemError};
    auto [server, token] = context.GuildChat->Admit(context.AccountId);
    return {.ResultCode = Code::Success, .ChattingServerInfo = std::move(server), .AccessToken = std::move(token)};
}

}  // namespace

void ServeGuildChatOperations(GameServer& server) {
    server.Serve<PrepareEnterGuildChattingChannelRequest>(&PrepareEnterGuildChattingChannel);
}

}  // namespace Server
