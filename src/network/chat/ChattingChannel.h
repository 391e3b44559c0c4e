// The client's picture of a guild's chat channel. Screens read it; only CIClient changes it.
#pragma once

#include <deque>
#include <map>

#include "network/chat/protocol/ChattingTypes.h"

namespace VexelClient {

class ChattingChannel {
public:
    explicit ChattingChannel(int64_t chattingChannelId) : Id(chattingChannelId) {}

    // A member who is active already is only replaced there; the cache keeps what it knew first.
    void AddMember(const ChattingMemberPublicInfo& newMemberPublicInfo);
    void CacheMemberInfo(const ChattingMemberPublicInfo& memberInfo);
    void RemoveMember(int64_t memberAccountId);
    // An active member, else a cached one, else null.
    const ChattingMemberPublicInfo* FindMember(int64_t memberAccountId) const;
    void AddMessage(ChattingMessage message);

    int64_t Id;
    std::map<int64_t, ChattingMemberPublicInfo> ActiveMembers;
    std::deque<ChattingMessage> Messages;                           // the newest ones, oldest first
    std::map<int64_t, ChattingMemberPublicInfo> CachedMemberInfos;  // kept after a member leaves
};

}  // namespace VexelClient
