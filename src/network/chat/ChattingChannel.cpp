/*
 * Keeps a guild channel's members and recent messages, bounding the messages but not the
 * remembered members.
 */
#include "network/chat/ChattingChannel.h"

namespace VexelClient {

void ChattingChannel::AddMember(const ChattingMemberPublicInfo& newMemberPublicInfo) {
    // The flag is true only for a new entry, so a member who left and comes back refreshes the
    // cache as well.
    if (ActiveMembers.insert_or_assign(newMemberPublicInfo.AccountId, newMemberPublicInfo).second)
        CacheMemberInfo(newMemberPublicInfo);
}

void ChattingChannel::CacheMemberInfo(const ChattingMemberPublicInfo& memberInfo) {
    CachedMemberInfos.insert_or_assign(memberInfo.AccountId, memberInfo);
}

void ChattingChannel::RemoveMember(int64_t memberAccountId) {
    ActiveMembers.erase(memberAccountId);
}

const ChattingMemberPublicInfo* ChattingChannel::FindMember(int64_t memberAccountId) const {
    for (const auto* members : {&ActiveMembers, &CachedMemberInfos}) {
        // ActiveMembers is searched first because a cached entry may be older.
        if (const auto found = members->find(memberAccountId); found != members->end())
            return &found->second;
    }
    return nullptr;
}

void ChattingChannel::AddMessage(ChattingMessage message) {
    Messages.push_back(std::move(message));
    // At a capacity of 256, the 257th message pushes out the oldest.
    while (Messages.size() > ChattingConstants::MESSAGE_CACHE_CAPACITY_PER_CHANNEL)
        Messages.pop_front();
}

}  // namespace VexelClient
