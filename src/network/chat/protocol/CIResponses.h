// The chat server's answers. A new response carries SystemError until it is filled in.
#pragma once

#include "base/Enum.h"
#include "network/chat/protocol/ChattingTypes.h"
#include "network/framework/packets/RequestId.h"

namespace Shared {

// In all five enums Success, InvalidSession and SystemError are 0, 1 and 2; the values from 3 on
// belong to each request alone.
VEXEL_ENUM(CIInitializeSessionResultCode, Success = 0, InvalidSession, SystemError, NoChattingMemberPublicInfo);
// Here 4 means that a previous session was kicked, while in the leave and send enums below 4 is
// NotInChannel. A code is meaningful only together with its response type.
VEXEL_ENUM(CIEnterGuildChattingChannelResultCode, Success = 0, InvalidSession, SystemError, NotInGuild,
           AlreadyEnteredAndKickedPreviousSession, NotOnThisServer);
VEXEL_ENUM(CILeaveGuildChattingChannelResultCode, Success = 0, InvalidSession, SystemError, NotInGuild, NotInChannel,
           NotOnThisServer);
VEXEL_ENUM(CISendGuildChattingMessageResultCode, Success = 0, InvalidSession, SystemError, NotInGuild, NotInChannel,
           NotOnThisServer);
// NotInChannel and NotInGuild are the other way round here.
VEXEL_ENUM(CIReadGuildChattingMemberInfoResultCode, Success = 0, InvalidSession, SystemError, NotInChannel, NotInGuild,
           InvalidTargetMember, NotInSameGuild);

// The base of every response, parameterised with the response itself so that FromError and
// TypeName can reach the concrete type. TResponse must offer a static Name and a constructor from
// a request id and a code. Tessel::RequestId is written in full because the plain name means the
// inherited member here.
template <class TResponse, class TResultCode>
struct CIResponse : ResponseBase {
    using Code = TResultCode;

    explicit CIResponse(Tessel::RequestId requestId = Tessel::RequestId::Invalid, Code resultCode = Code::SystemError)
        : ResponseBase(requestId), ResultCode(resultCode) {}

    // Fields beyond the id and code keep their defaults: a channel response gets ChattingChannelId
    // -1, and a member info response gets ChattingMemberPublicInfo::Invalid.
    static TResponse FromError(Tessel::RequestId requestId, Code errorCode) { return TResponse(requestId, errorCode); }

    // Gives the concrete response's name even through a ResponseBase reference.
    std::string_view TypeName() const override { return TResponse::Name; }

    Code ResultCode;
};

// Shared by the enter, leave and send responses, which differ in their code enum and name.
template <class TResponse, class TResultCode>
struct CIChannelResponse : CIResponse<TResponse, TResultCode> {
    CIChannelResponse() = default;
    // The default for the channel id lets FromError call this with two arguments.
    CIChannelResponse(Tessel::RequestId requestId, TResultCode resultCode, int64_t chattingChannelId = -1)
        : CIResponse<TResponse, TResultCode>(requestId, resultCode), ChattingChannelId(chattingChannelId) {}

    int64_t ChattingChannelId = -1;

    // The base depends on template parameters, so its members are found only through this->. The
    // list fixes which fields travel and in what order.
    VEXEL_PACKET_FIELDS(this->RequestId, this->ResultCode, ChattingChannelId)
};

struct CIInitializeSessionResponse : CIResponse<CIInitializeSessionResponse, CIInitializeSessionResultCode> {
    static constexpr std::string_view Name = "CIInitializeSessionResponse";

    // A default response has an invalid id and SystemError, ready to be overwritten field by
    // field.
    CIInitializeSessionResponse() = default;
    CIInitializeSessionResponse(Tessel::RequestId requestId, Code resultCode) : CIResponse(requestId, resultCode) {}

    VEXEL_PACKET_FIELDS(RequestId, ResultCode)
};

struct CIEnterGuildChattingChannelResponse
    : CIChannelResponse<CIEnterGuildChattingChannelResponse, CIEnterGuildChattingChannelResultCode> {
    static constexpr std::string_view Name = "CIEnterGuildChattingChannelResponse";
    using CIChannelResponse::CIChannelResponse;
};

struct CILeaveGuildChattingChannelResponse
    : CIChannelResponse<CILeaveGuildChattingChannelResponse, CILeaveGuildChattingChannelResultCode> {
    static constexpr std::string_view Name = "CILeaveGuildChattingChannelResponse";
    using CIChannelResponse::CIChannelResponse;
};

struct CISendGuildChattingMessageResponse
    : CIChannelResponse<CISendGuildChattingMessageResponse, CISendGuildChattingMessageResultCode> {
    static constexpr std::string_view Name = "CISendGuildChattingMessageResponse";
    using CIChannelResponse::CIChannelResponse;
};

struct CIReadGuildChattingMemberInfoResponse
    : CIResponse<CIReadGuildChattingMemberInfoResponse, CIReadGuildChattingMemberInfoResultCode> {
    static constexpr std::string_view Name = "CIReadGuildChattingMemberInfoResponse";

    CIReadGuildChattingMemberInfoResponse() = default;
    // The member is optional here for the same reason as the channel id above: FromError passes
    // only an id and a code.
    CIReadGuildChattingMemberInfoResponse(Tessel::RequestId requestId, Code resultCode,
                                          ChattingMemberPublicInfo memberInfo = ChattingMemberPublicInfo::Invalid)
        : CIResponse(requestId, resultCode), MemberInfo(std::move(memberInfo)) {}

    ChattingMemberPublicInfo MemberInfo;

    // MemberInfo is part of the body whatever the code, so an error response carries the Invalid
    // member too.
    VEXEL_PACKET_FIELDS(RequestId, ResultCode, MemberInfo)
};

}  // namespace Shared
