// The connection to the guild's chat channel.
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "shared/protocols/GuildOperations.h"

namespace Vexel {

void GameClient::CheckAndEnterGuildChattingChannel() {
    const Shared::UserGameData* data = CachedPlayerData();
    // A negative GuildId means no guild here, so 0 still counts as one.
    if (!data || data->GuildId < 0)
        return;
    const DateTime now = _settings.Clock->UtcNow();
    // The time limit gets past an attempt that never finished: the failure paths leave
    // _isConnectingToGuildChattingChannel set, and a new attempt may start once 10 seconds have
    // gone by. With a start at 12:00:00, a call at 12:00:09 returns and one at 12:00:10 goes on.
    if (_isConnectingToGuildChattingChannel && now - _connectGuildChattingStartedAt < TimeSpan::FromSeconds(10))
        return;
    CIClient& chat = CI();
    if (chat.IsConnectionAvailable()) {
        // An available connection that has no channel yet is left alone. Only one whose channel id
        // differs from the player's current guild id is closed and replaced.
        if (!chat.ChattingChannel() || chat.ChattingChannel()->Id == data->GuildId)
            return;
        chat.Disconnect();  // the player has changed guild
    }
    // Copied out of the cached player data because the callback runs later, when that data may
    // have changed. The answer is then logged and used with the ids that the request was made for.
    const std::int64_t accountId = data->Id;
    const std::int64_t guildId = data->GuildId;
    _isConnectingToGuildChattingChannel = true;
    _connectGuildChattingStartedAt = now;
    auto onCompleted = [this, accountId, guildId](Shared::PrepareEnterGuildChattingChannelResponse& response) {
        using Code = Shared::PrepareEnterGuildChattingChannelResultCode;
        constexpr const char* Name = "PrepareEnterGuildChattingChannelRequest";
        switch (response.ResultCode) {
            case Code::Success: break;
            case Code::NotInGuild:
                Log::I().Error(
                    Format("EnterGuildChattingChannel 하다가 갑자기 길드에 소속되지 않은 상태가 됨. 요청 "
                           "무시합니다. AccountId[{0}] GuildId[{1}]",
                           accountId, guildId));
                return;
            case Code::InvalidSessionInfo:
                EngineGlobal::HandleInvalidSessionInfo(Name, CS().ApplicationVersion(), accountId);
                return;
            default:
                EngineGlobal::HandleInternalServerError_LogAndRestart(EnumName(response.ResultCode), Name,
                                                                      CS().ApplicationVersion(), accountId);
                return;
        }
        // A success without server info ends quietly with the connecting flag still set, so the
        // next attempt waits out the 10 seconds.
        if (!response.ChattingServerInfo)
            return;
        ChattingServerInfo info = *response.ChattingServerInfo;
        std::string token = response.AccessToken;
        // The job is a plain member coroutine: its parameters live in its own frame, not in the lambda's captures.
        AsyncDispatcher().RunOrReserveAsyncJob([this, info, token, accountId, guildId] {
            return EnterGuildChattingChannel(info, accountId, token, guildId);
        });
    };
    CS().Call(Shared::PrepareEnterGuildChattingChannelRequest{}, std::move(onCompleted), StandardOnError(),
              StandardWaitBeforeRetry());
}

// Returns the channel id, or -1 when the player did not get in. The order is fixed: connect to the
// server, then open the session with the account and token, then enter the channel over that
// session.
Task<std::int64_t> GameClient::ConnectAndEnterGuildChattingChannel(ChattingServerInfo guildChattingServerInfo,
                                                                   std::int64_t accountId, std::string accessToken) {
    CIClient& chat = CI();
    const Uri server(
        Format("dns://{0}:{1}", guildChattingServerInfo.ServerHostDomainAddress, guildChattingServerInfo.ServerPort));
    co_await chat.ConnectAsync(server, guildChattingServerInfo.ServerPort);

    const CIInitializeSessionResponse session = co_await chat.InitializeSessionAsync(accountId, accessToken);
    if (session.ResultCode != CIInitializeSessionResultCode::Success) {
        switch (session.ResultCode) {
            case CIInitializeSessionResultCode::InvalidSession:
                Log::I().Error(Format("CIConnection 연결 실패. 세션정보 잘못 됨. AccountId[{0}]", accountId));
                break;
            case CIInitializeSessionResultCode::NoChattingMemberPublicInfo:
                Log::I().Error(
                    Format("CIConnection 연결하기 전에 CSConnection에서 PrepareEnterGuildChattingChannel "
                           "절차를 시작해야 함. AccountId[{0}]",
                           accountId));
                break;
            default:
                Log::I().Error(Format("InitializeSessionAsync 실패. [{0}] AccountId[{1}]", EnumName(session.ResultCode),
                                      accountId));
        }
        // A connection left open here would have no channel, and CheckAndEnterGuildChattingChannel
        // returns early when it finds one available in that state, so no new attempt would follow.
        chat.Disconnect();
        co_return -1;
    }

    const CIEnterGuildChattingChannelResponse channel = co_await chat.EnterGuildChattingChannelAsync();
    switch (channel.ResultCode) {
        case CIEnterGuildChattingChannelResultCode::Success: co_return channel.ChattingChannelId;
        case CIEnterGuildChattingChannelResultCode::AlreadyEnteredAndKickedPreviousSession: co_return -1;
        default:
            Log::I().Error(Format("EnterGuildChattingChannel 실패. [{0}] AccountId[{1}]", EnumName(channel.ResultCode),
                                  accountId));
            chat.Disconnect();
            co_return -1;
    }
}

Task<> GameClient::EnterGuildChattingChannel(ChattingServerInfo info, std::int64_t accountId, std::string accessToken,
                                             std::int64_t guildId) {
    const std::int64_t channel = co_await ConnectAndEnterGuildChattingChannel(info, accountId, accessToken);
    // A negative id leaves the connecting flag and start time untouched, so the 10-second wait
    // still holds off the next attempt. They are reset only after a real entry.
    if (channel < 0)
        co_return;
    _isConnectingToGuildChattingChannel = false;
    // With the flag false this time is not consulted; the next attempt sets both again before it
    // sends its request.
    _connectGuildChattingStartedAt = DateTime::MinValue();
    OnEnteredIntoGuildChattingRoom(guildId, channel);
}

void GameClient::OnEnteredIntoGuildChattingRoom(std::int64_t guildId, std::int64_t chattingChannelId) {
    Log::I().Info(Format("길드 채팅방 입장 완료. GuildId[{0}] ChattingChannelID[{1}]", guildId, chattingChannelId));
}

}  // namespace Vexel
