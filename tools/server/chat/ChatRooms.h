// Who is in each guild's channel and what was said there. A channel's id is its guild's. Messages are kept in memory
// only.
#pragma once

#include <deque>

#include "network/chat/protocol/ICProtocol.h"
#include "server/chat/IChatDirectory.h"

namespace Server {

class IChatListener : public IICPacketSender {
public:
    // The account has entered again on another connection.
    virtual void Kick() = 0;
};

class ChatRooms {
public:
    ChatRooms(IChatDirectory& directory, const IClock& clock) : _directory(directory), _clock(clock) {}

    // Tells the newcomer of the channel, its members and its last page of messages, and the members of the newcomer.
    void Enter(const ChattingMemberPublicInfo& member, const std::shared_ptr<IChatListener>& listener);
    // Does nothing unless the account sits in a channel through this listener.
    void Leave(int64_t accountId, const IChatListener& listener);
    std::optional<int64_t> ChannelOf(int64_t accountId, const IChatListener& listener) const;
    // Everybody in the channel hears it, the sender too.
    void Say(int64_t channelId, int64_t senderAccountId, std::string text);

private:
    struct Seat {
        ChattingMemberPublicInfo Member;
        std::shared_ptr<IChatListener> Listener;
    };

    std::vector<Seat> SeatsIn(int64_t channelId) const;
    void Unseat(int64_t accountId);
    void UnseatFormerMembers(int64_t channelId);

    IChatDirectory& _directory;
    const IClock& _clock;
    std::map<int64_t, Seat> _seatsByAccount;
    std::map<int64_t, std::deque<ChattingMessage>> _lastPageByChannel;
};

}  // namespace Server
