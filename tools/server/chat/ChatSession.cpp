/*
 * Answers one client's chat requests, which build on each other: a token ties the connection to an
 * account, entering takes a seat in that account's guild channel, and talking or reading member
 * details needs that seat. The session does not store its channel but asks the rooms each time,
 * and it looks up guild membership anew, so a change of guild takes effect on the next request.
 * The account is touched only in jobs, while the socket's thread records arrival times in atomics
 * for the sweep.
 */
#include "server/chat/ChatSession.h"

#include "base/Text.h"

namespace Server {

std::optional<int64_t> ChatSession::Channel() const {
    // Empty before a token is accepted, and also after another connection has taken over the
    // account's seat.
    return _accountId ? _rooms.ChannelOf(*_accountId, *this) : std::nullopt;
}

void ChatSession::LeaveChannel() {
    if (_accountId)
        _rooms.Leave(*_accountId, *this);
}

// A template because each request has its own result enum; the enum must offer the four codes
// named here.
template <class Code>
Code ChatSession::CheckChannel() const {
    if (!_accountId)
        return Code::InvalidSession;
    const auto member = _directory.FindChatMember(*_accountId);
    if (!member || member->GuildId < 0)
        return Code::NotInGuild;
    // An empty channel never equals a guild id, so a session without a seat gets NotInChannel. So
    // does one seated in guild 7 whose account now belongs to guild 9.
    return Channel() == member->GuildId ? Code::Success : Code::NotInChannel;
}

void ChatSession::OnConnectionEnded() {
    // The cleanup is queued because the account and the rooms belong to the job thread, and the
    // captured pointer keeps the session alive until it has run. A second call finds no account
    // and changes nothing.
    _jobs.RunOrReserveJob([self = SharedFrom(this)] {
        self->LeaveChannel();
        self->_accountId.reset();
    });
}

bool ChatSession::HasOutstayed(std::chrono::steady_clock::time_point now,
                               std::chrono::steady_clock::duration frameArrival,
                               std::chrono::steady_clock::duration unseatedIdle) const {
    const auto since = [&](const auto& ticks) {
        return now.time_since_epoch() - std::chrono::steady_clock::duration(ticks.load());
    };
    // 0 means that no frame is under way. Without that test it would be measured from the clock's
    // epoch and could look like a frame that is very late.
    if (_frameStartedAt.load() != 0 && since(_frameStartedAt) > frameArrival)
        return true;
    // A seated client may stay silent for as long as it likes; silence counts only without a seat.
    return !Channel() && since(_heardAt) > unseatedIdle;
}

// Stamps the arrival and works out whether a partial frame is left over. If 60 of 100 buffered
// bytes are consumed, the remaining 40 start a new frame's time. If the next call consumes 0, that
// start time is kept, so sending a few bytes at a time does not extend the limit.
int ChatSession::ParseAndProcessPackets(ByteView bufferedData) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    _heardAt.store(now);
    const int consumed =
        ForEachPacket(bufferedData, std::bind_front(CIPacketParser::ParseAndHandlePacket, SharedFrom(this)));
    // A frame's clock starts with its first byte, so a whole frame followed by part of the next restarts it.
    if (consumed < 0 || static_cast<std::size_t>(consumed) == bufferedData.size())
        _frameStartedAt.store(0);
    else if (consumed > 0 || _frameStartedAt.load() == 0)
        _frameStartedAt.store(now);
    return consumed;
}

Task<CIInitializeSessionResponse> ChatSession::HANDLE_CI_INITIALIZE_SESSION_REQ(RequestId requestId, int64_t userId,
                                                                                std::string accessToken) {
    using enum CIInitializeSessionResultCode;
    // The seat is given up before the account is forgotten, since leaving needs the account. If
    // the new token is refused, the session is left with neither.
    LeaveChannel();
    _accountId.reset();
    if (!_directory.IsChatTokenValid(userId, accessToken))
        co_return {requestId, InvalidSession};
    if (!_directory.FindChatMember(userId))
        co_return {requestId, NoChattingMemberPublicInfo};
    _accountId = userId;
    co_return {requestId, Success};
}

Task<CIEnterGuildChattingChannelResponse> ChatSession::HANDLE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(RequestId requestId) {
    using enum CIEnterGuildChattingChannelResultCode;
    if (!_accountId)
        co_return {requestId, InvalidSession};
    // A client drops its channel on this code and does not try again while connected, so only a second entry on the
    // same connection gets it. An entry on a new connection takes the old one's place and succeeds.
    if (Channel()) {
        // The seat is given up as well, so a later entry on this connection would find none and go
        // through the normal path.
        LeaveChannel();
        co_return {requestId, AlreadyEnteredAndKickedPreviousSession};
    }
    const auto member = _directory.FindChatMember(*_accountId);
    // A negative guild id counts as having no guild; 0 passes.
    if (!member || member->GuildId < 0)
        co_return {requestId, NotInGuild};
    // The member list and the last page are sent during this call, before the response is
    // produced.
    _rooms.Enter(*member, SharedFrom(this));
    co_return {requestId, Success, member->GuildId};
}

Task<CILeaveGuildChattingChannelResponse> ChatSession::HANDLE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ(RequestId requestId) {
    using enum CILeaveGuildChattingChannelResultCode;
    // Kept in a local because the channel can no longer be looked up once the seat is gone, and
    // the response has to name it.
    const auto channelId = Channel();
    if (!channelId)
        co_return {requestId, _accountId ? NotInChannel : InvalidSession};
    LeaveChannel();
    co_return {requestId, Success, *channelId};
}

Task<CISendGuildChattingMessageResponse> ChatSession::HANDLE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(RequestId requestId,
                                                                                                std::string message) {
    using Code = CISendGuildChattingMessageResultCode;
    if (const Code code = CheckChannel<Code>(); code != Code::Success)
        co_return {requestId, code};
    // Dereferenced without a test: Success means the channel equalled a guild id, and nothing
    // suspends this handler in between.
    const int64_t channelId = *Channel();
    // A message that is too long is cut to the limit, not refused.
    _rooms.Say(channelId, *_accountId, TruncateUtf16(message, ChattingConstants::MAX_MESSAGE_LENGTH));
    co_return {requestId, Code::Success, channelId};
}

Task<CIReadGuildChattingMemberInfoResponse> ChatSession::HANDLE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(
    RequestId requestId, int64_t targetAccountId) {
    using Code = CIReadGuildChattingMemberInfoResultCode;
    if (const Code code = CheckChannel<Code>(); code != Code::Success)
        co_return {requestId, code};
    // The target needs no seat. Being in the directory with the same guild is enough, so members
    // who are not in the chat can be looked up too.
    const auto target = _directory.FindChatMember(targetAccountId);
    if (!target)
        co_return {requestId, Code::InvalidTargetMember};
    if (target->GuildId != Channel())
        co_return {requestId, Code::NotInSameGuild};
    co_return {requestId, Code::Success, *target};
}

Task<> ChatSession::HANDLE_CI_PUBLISH_SYSTEM_MESSAGE_NTF() {
    // Without a seat the directory is not asked at all. Otherwise each record is posted under the
    // system account and reaches everybody in the channel, this client included.
    if (const auto channelId = Channel()) {
        for (std::string& record : _directory.TakeSystemMessages(*channelId))
            _rooms.Say(*channelId, ChattingMemberPublicInfo::SYSTEM.AccountId, std::move(record));
    }
    co_return;
}

}  // namespace Server
