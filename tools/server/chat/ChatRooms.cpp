/*
 * Seats accounts in their guild's channel and passes messages and arrivals on to whoever sits
 * there. An account has at most one seat, tied to the listener it came in through, so an older
 * connection cannot act on a newer one's seat. Entering and speaking both check the channel's
 * seats against the directory first, which is how former members get dropped. Nothing here takes a
 * lock, so calls must come one at a time.
 */
#include "server/chat/ChatRooms.h"

namespace Server {

void ChatRooms::Enter(const ChattingMemberPublicInfo& member, const std::shared_ptr<IChatListener>& listener) {
    // The old connection is closed and its seat removed before the new one is made. When the old
    // connection later reports its end, `Leave` sees a different listener and does nothing.
    if (const auto previous = _seatsByAccount.find(member.AccountId); previous != _seatsByAccount.end()) {
        previous->second.Listener->Kick();
        Unseat(member.AccountId);
    }
    const int64_t channelId = member.GuildId;
    UnseatFormerMembers(channelId);

    // The newcomer is not seated yet, so the loop covers only the others. With two members
    // present, the newcomer hears of the channel, then of those two, then of itself.
    listener->SEND_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(channelId);
    for (const Seat& seat : SeatsIn(channelId)) {
        listener->SEND_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(channelId, seat.Member);
        seat.Listener->SEND_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(channelId, member);
    }
    listener->SEND_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(channelId, member);
    _seatsByAccount[member.AccountId] = {member, listener};

    for (const ChattingMessage& message : _lastPageByChannel[channelId]) {
        // Expired messages are skipped but stay in the page until newer ones push them out.
        if (_clock.UtcNow() - message.CreatedAt.UtcTime() < ChattingConstants::MESSAGE_CHANNEL_EXPIRY)
            listener->SEND_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(channelId, message);
    }
}

void ChatRooms::Leave(int64_t accountId, const IChatListener& listener) {
    if (ChannelOf(accountId, listener))
        Unseat(accountId);
}

std::optional<int64_t> ChatRooms::ChannelOf(int64_t accountId, const IChatListener& listener) const {
    const auto seat = _seatsByAccount.find(accountId);
    // Compares the listener's address as well as the account, so a session that has been replaced
    // counts as sitting nowhere.
    if (seat == _seatsByAccount.end() || seat->second.Listener.get() != &listener)
        return std::nullopt;
    return seat->second.Member.GuildId;
}

void ChatRooms::Say(int64_t channelId, int64_t senderAccountId, std::string text) {
    // The reference stays valid to the end of the method, because unseating members changes only
    // the map of seats.
    auto& page = _lastPageByChannel[channelId];
    page.push_back({senderAccountId, std::move(text), GlobalTime::Now(_clock)});
    if (page.size() > ChattingConstants::MESSAGES_PER_PAGE)
        page.pop_front();

    UnseatFormerMembers(channelId);
    for (const Seat& seat : SeatsIn(channelId))
        seat.Listener->SEND_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(channelId, page.back());
}

// Returns copies, so callers can unseat members while walking the result, and the listeners stay
// alive meanwhile.
std::vector<ChatRooms::Seat> ChatRooms::SeatsIn(int64_t channelId) const {
    std::vector<Seat> seats;
    for (const auto& [accountId, seat] : _seatsByAccount) {
        if (seat.Member.GuildId == channelId)
            seats.push_back(seat);
    }
    return seats;
}

void ChatRooms::Unseat(int64_t accountId) {
    // Read before the seat is erased. `at` throws for an account without a seat, so callers make
    // sure there is one. The leaver is gone from the map by the time the others are told and is
    // not notified itself.
    const int64_t channelId = _seatsByAccount.at(accountId).Member.GuildId;
    _seatsByAccount.erase(accountId);
    for (const Seat& seat : SeatsIn(channelId))
        seat.Listener->SEND_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(channelId, accountId);
}

// Whoever has left the guild or been expelled must not go on reading along.
void ChatRooms::UnseatFormerMembers(int64_t channelId) {
    for (const Seat& seat : SeatsIn(channelId)) {
        // The seat keeps the guild from the time of entry. Someone seated in guild 7 whom the
        // directory now places in guild 9 loses the seat in 7.
        const auto current = _directory.FindChatMember(seat.Member.AccountId);
        if (!current || current->GuildId != channelId)
            Unseat(seat.Member.AccountId);
    }
}

}  // namespace Server
