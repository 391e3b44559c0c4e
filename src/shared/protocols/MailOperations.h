// The mailbox, and the channel that announces what other players have found.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/static_data/localization/LanguageType.h"
#include "shared/types/ContentTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/LocalizedLogicTime.h"
#include "shared/user_data/MailData.h"
#include "shared/user_data/PublicInfos.h"

namespace Shared {

// Defines the messages for listing mails, fetching their texts, claiming their rewards, adding or
// invalidating a mail, and reading the announcement channel. Listing and text are separate calls:
// the list depends on the session, while the texts are asked for by id and language without one.
// Claiming works on a single mail per request and has two forms, one for ordinary and one for
// periodic mails, with their own codes and answers. The messages that add or invalidate a mail
// carry no session either.
VEXEL_ENUM(GetValidMailListResultCode, Success, InvalidSessionInfo, SystemError);

struct GetValidMailListResponse {
    GetValidMailListResultCode ResultCode{};
    // The type is written with Shared:: because the member has the same name. Unqualified, the
    // name would mean the type first and the member afterwards within one class, which C++ doesn't
    // allow.
    std::optional<Shared::MailListData> MailListData;

    VEXEL_FIELDS(ResultCode, MailListData)
};

// Adds no fields to SessionRequestBase, so it needs no field list of its own; the type exists for
// its Path and Response.
struct GetValidMailListRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetValidMailList/";
    using Response = GetValidMailListResponse;
};

VEXEL_ENUM(GetMailInfoResultCode, Success, SystemError);

struct GetMailInfoResponse {
    GetMailInfoResultCode ResultCode{};
    // Not an optional, so an empty list alone doesn't tell a failure from a request that matched
    // nothing. Read ResultCode first.
    std::vector<MailInfo> MailInfos;

    VEXEL_FIELDS(ResultCode, MailInfos)
};

struct GetMailInfoRequest {
    static constexpr std::string_view Path = "api/Game/GetMailInfo/";
    using Response = GetMailInfoResponse;

    // A set drops duplicates and keeps ascending order: inserting 7, 3 and 7 leaves 3 and 7. The
    // answer is a plain vector, so don't match texts to ids by position.
    std::set<std::int64_t> MailIds;
    Shared::LanguageType LanguageType{};

    VEXEL_FIELDS(MailIds, LanguageType)
};

VEXEL_ENUM(AcquireMailRewardResultCode, Success, InvalidSessionInfo, SystemError, NotInUnrewardedMails, InvalidMailId,
           InvalidDate, MailWithoutReward);

struct AcquireMailRewardResponse {
    AcquireMailRewardResultCode ResultCode{};
    // Carries a whole MailListData, the same type that GetValidMailListResponse returns, so one
    // handler can take in both.
    std::optional<Shared::MailListData> MailListData;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, MailListData, AcquiredItemWrapper, UpdatedAchievements)
};

struct AcquireMailRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireMailReward/";
    using Response = AcquireMailRewardResponse;

    std::int64_t MailId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, MailId)
};

VEXEL_ENUM(AcquirePeriodicMailRewardResultCode, Success, InvalidSessionInfo, SystemError, InvalidLocalTimeOffset,
           InvalidPeriodicMailId, InvalidPeriodicMail, AlreadyAcquired);

struct AcquirePeriodicMailRewardResponse {
    AcquirePeriodicMailRewardResultCode ResultCode{};
    // Optional in the answer but a plain number in the request, so test it before comparing the
    // two.
    std::optional<std::int64_t> PeriodicMailId;
    std::optional<YearMonthDay> LastRewardedYmd;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, PeriodicMailId, LastRewardedYmd, AcquiredItemWrapper, UpdatedAchievements)
};

struct AcquirePeriodicMailRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquirePeriodicMailReward/";
    using Response = AcquirePeriodicMailRewardResponse;

    std::int64_t PeriodicMailId = 0;
    // Counted in minutes, not hours: an offset of five and a half hours has a size of 330.
    // InvalidLocalTimeOffset is the code for a value that is refused.
    double ClientTimeOffsetInMinutes = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, PeriodicMailId, ClientTimeOffsetInMinutes)
};

// Inherits Response and the parent's fields, but its own Path hides the parent's. The choice
// follows the static type, so passing this object as the parent type to generic code would pick
// the parent's endpoint.
struct TEST_AcquirePeriodicMailRewardRequest : AcquirePeriodicMailRewardRequest {
    static constexpr std::string_view Path = "api/Game/TEST_AcquirePeriodicMailReward/";

    DateTime TestTime;

    // Names the direct parent, not SessionRequestBase, so that PeriodicMailId and the time offset
    // stay part of the message.
    VEXEL_FIELDS_AFTER(AcquirePeriodicMailRewardRequest, TestTime)
};

// Has neither Path nor Response, so it can't be sent by itself; it is the payload held by
// TEST_AddMailRequest.
struct AddMailRequest {
    Shared::MailSender MailSender{};
    DateTime ValidAt;
    DateTime ExpiredAt;
    std::string RewardItemWrapperId;
    bool IsTargetMail = false;
    // Nine languages follow, each with a subject and a body, 18 strings in all. They are plain
    // strings, so a text left out is the same as an empty one. A new language needs two members
    // and two entries in the list below.
    std::string KoreanSubject;
    std::string KoreanBody;
    std::string EnglishSubject;
    std::string EnglishBody;
    std::string TraditionalChineseSubject;
    std::string TraditionalChineseBody;
    std::string SimplifiedChineseSubject;
    std::string SimplifiedChineseBody;
    std::string JapaneseSubject;
    std::string JapaneseBody;
    std::string PortugueseSubject;
    std::string PortugueseBody;
    std::string VietnameseSubject;
    std::string VietnameseBody;
    std::string ThaiSubject;
    std::string ThaiBody;
    std::string SpanishSubject;
    std::string SpanishBody;

    VEXEL_FIELDS(MailSender, ValidAt, ExpiredAt, RewardItemWrapperId, IsTargetMail, KoreanSubject, KoreanBody,
                 EnglishSubject, EnglishBody, TraditionalChineseSubject, TraditionalChineseBody,
                 SimplifiedChineseSubject, SimplifiedChineseBody, JapaneseSubject, JapaneseBody, PortugueseSubject,
                 PortugueseBody, VietnameseSubject, VietnameseBody, ThaiSubject, ThaiBody, SpanishSubject, SpanishBody)
};

VEXEL_ENUM(AddMailResultCode, Success, SystemError, InvalidValidAt, InvalidExpiredAt, InvalidItemWrapperId);

struct AddMailResponse {
    AddMailResultCode ResultCode{};
    std::optional<std::int64_t> MailId;

    VEXEL_FIELDS(ResultCode, MailId)
};

struct TEST_AddMailRequest {
    static constexpr std::string_view Path = "api/Game/TEST_AddMail/";
    using Response = AddMailResponse;

    // Held as a member, not a base, so the mail forms a nested value beside TestTime and its
    // fields don't mix with the outer ones.
    Shared::AddMailRequest AddMailRequest;
    DateTime TestTime;

    VEXEL_FIELDS(AddMailRequest, TestTime)
};

VEXEL_ENUM(InvalidateMailResultCode, Success, SystemError, InvalidMailId, AlreadyInvalidated);

struct InvalidateMailResponse {
    InvalidateMailResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

struct InvalidateMailRequest {
    // The TEST_ prefix is in the path but not in the type name, so a search for TEST_ types won't
    // find this request.
    static constexpr std::string_view Path = "api/Game/TEST_InvalidateMail/";
    using Response = InvalidateMailResponse;

    std::int64_t MailId = 0;

    VEXEL_FIELDS(MailId)
};

VEXEL_ENUM(ReadAcquisitionMessageChannelResultCode, Success, InvalidSession, SystemError);

struct ReadAcquisitionMessageChannelResponse {
    ReadAcquisitionMessageChannelResultCode ResultCode{};
    std::optional<std::vector<PublicAcquisitionMessage>> Messages;

    VEXEL_FIELDS(ResultCode, Messages)
};

struct ReadAcquisitionMessageChannelRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReadAcquisitionMessageChannel/";
    using Response = ReadAcquisitionMessageChannelResponse;

    // The reading position is kept by the caller and travels with each request.
    DateTime LastReadAt;

    VEXEL_FIELDS_AFTER(SessionRequestBase, LastReadAt)
};

}  // namespace Shared
