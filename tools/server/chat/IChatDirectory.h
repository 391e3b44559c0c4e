// What the chat server has to ask the game server. Every call comes from the chat server's one job thread.
#pragma once

#include <optional>

#include "network/chat/protocol/ChattingTypes.h"

namespace Server {

using namespace Shared;

class IChatDirectory {
public:
    virtual ~IChatDirectory() = default;

    // Whether PrepareEnterGuildChattingChannel handed this token to this account.
    virtual bool IsChatTokenValid(int64_t accountId, std::string_view accessToken) = 0;
    // The account as it is now, with GuildId -1 outside a guild; nothing when there is no such account.
    virtual std::optional<ChattingMemberPublicInfo> FindChatMember(int64_t accountId) = 0;
    // The guild's news since the last call, oldest first, as ChattingSystemMessageAssembler writes it.
    virtual std::vector<std::string> TakeSystemMessages(int64_t guildId) = 0;
};

}  // namespace Server
