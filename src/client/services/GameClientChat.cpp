// The connection to the guild's chat channel.
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"

namespace Vexel {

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

void GameClient::OnEnteredIntoGuildChattingRoom(std::int64_t guildId, std::int64_t chattingChannelId) {
    Log::I().Info(Format("길드 채팅방 입장 완료. GuildId[{0}] ChattingChannelID[{1}]", guildId, chattingChannelId));
}

}  // namespace Vexel
