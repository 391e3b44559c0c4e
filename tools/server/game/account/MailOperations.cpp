// The mailbox: mails for everyone, their texts in each language, their rewards, and the channel that announces what
// players found.
#include <cmath>

#include "server/game/Grants.h"
#include "shared/protocols/MailOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/PeriodicMailStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Server {
namespace {

// A mail as the server keeps it, texts in every language.
struct KeptMail {
    AddMailRequest Mail;
    // Set by InvalidateMail. The record itself stays in the database, so a second invalidation can
    // be told from an unknown id.
    bool IsInvalidated = false;

    VEXEL_FIELDS(Mail, IsInvalidated)
};

// The window includes ValidAt and excludes ExpiredAt: a mail valid from 10:00 to 12:00 can be
// claimed at 10:00 sharp but no longer at 12:00 sharp.
bool IsValidAt(const KeptMail& mail, DateTime now) {
    return !mail.IsInvalidated && mail.Mail.ValidAt <= now && now < mail.Mail.ExpiredAt;
}

// The pointers lead into the given mail, so it must outlive them; never pass a temporary. A
// language without texts of its own gets the English ones.
std::pair<const std::string*, const std::string*> TextsIn(const AddMailRequest& mail, LanguageType language) {
    switch (language) {
        case LanguageType::Korean: return {&mail.KoreanSubject, &mail.KoreanBody};
        case LanguageType::TraditionalChinese: return {&mail.TraditionalChineseSubject, &mail.TraditionalChineseBody};
        case LanguageType::SimplifiedChinese: return {&mail.SimplifiedChineseSubject, &mail.SimplifiedChineseBody};
        case LanguageType::Japanese: return {&mail.JapaneseSubject, &mail.JapaneseBody};
        case LanguageType::Portuguese: return {&mail.PortugueseSubject, &mail.PortugueseBody};
        case LanguageType::Vietnamese: return {&mail.VietnameseSubject, &mail.VietnameseBody};
        case LanguageType::Thai: return {&mail.ThaiSubject, &mail.ThaiBody};
        case LanguageType::Spanish: return {&mail.SpanishSubject, &mail.SpanishBody};
        default: return {&mail.EnglishSubject, &mail.EnglishBody};
    }
}

// The valid mails, split by whether this player took their reward.
MailListData ValidMails(OperationContext& context) {
    const UserGameData& data = context.Player();
    MailListData mails;
    for (const StoredMail& stored : context.Database.MailsFor(context.AccountId)) {
        // Expired, invalidated and not yet valid mails land in neither list. As the callers store
        // the result as the player's new lists, the ids of rewarded mails drop out once the mails
        // are over, and the lists do not grow forever.
        if (!IsValidAt(FromJsonText<KeptMail>(stored.Record), context.Now))
            continue;
        const bool isRewarded = std::ranges::count(data.MailListData.RewardedMails, stored.Id) > 0;
        (isRewarded ? mails.RewardedMails : mails.UnrewardedMails).push_back(stored.Id);
    }
    return mails;
}

std::optional<KeptMail> FindMail(OperationContext& context, std::int64_t id) {
    for (const StoredMail& stored : context.Database.MailsFor(context.AccountId))
        if (stored.Id == id)
            return FromJsonText<KeptMail>(stored.Record);
    return std::nullopt;
}

GetValidMailListResponse GetValidMailList(OperationContext& context, const GetValidMailListRequest&) {
    UserGameData& data = context.Player();
    // ValidMails reads the old rewarded ids and builds a separate result, so the old lists are
    // replaced only after they have been used.
    data.MailListData = ValidMails(context);
    return {.ResultCode = GetValidMailListResultCode::Success, .MailListData = data.MailListData};
}

GetMailInfoResponse GetMailInfo(OperationContext& context, const GetMailInfoRequest& request) {
    GetMailInfoResponse response{.ResultCode = GetMailInfoResultCode::Success};
    // Looks among the mails stored under -1, which is where AddMail puts them. Ids that are not
    // found are left out of the answer without an error, and the mails come in the database's
    // order, not the request's. Validity is not checked, so an expired mail is still described.
    for (const StoredMail& stored : context.Database.MailsFor(-1)) {
        if (!request.MailIds.contains(stored.Id))
            continue;
        // A named copy, as the subject and body pointers below lead into it.
        const AddMailRequest mail = FromJsonText<KeptMail>(stored.Record).Mail;
        auto [subject, body] = TextsIn(mail, request.LanguageType);
        // An empty subject switches both texts to English, so that subject and body stay in one
        // language. An empty body under a subject that is filled in is sent as it is.
        if (subject->empty())
            std::tie(subject, body) = TextsIn(mail, LanguageType::English);
        response.MailInfos.push_back({.Id = stored.Id,
                                      .MailSender = mail.MailSender,
                                      .ValidAt = mail.ValidAt,
                                      .ExpiredAt = mail.ExpiredAt,
                                      .RewardItemWrapperId = mail.RewardItemWrapperId,
                                      .Subject = *subject,
                                      .Body = *body});
    }
    return response;
}

AcquireMailRewardResponse AcquireMailReward(OperationContext& context, const AcquireMailRewardRequest& request) {
    using Code = AcquireMailRewardResultCode;
    const std::optional<KeptMail> mail = FindMail(context, request.MailId);
    if (!mail)
        return {.ResultCode = Code::InvalidMailId};
    // An invalidated mail is also answered with InvalidDate, as IsValidAt covers both cases.
    if (!IsValidAt(*mail, context.Now))
        return {.ResultCode = Code::InvalidDate};
    UserGameData& data = context.Player();
    // Asks the player's stored list, and must come before the grant: this check is what keeps a
    // mail from paying twice.
    if (std::ranges::count(data.MailListData.RewardedMails, request.MailId) > 0)
        return {.ResultCode = Code::NotInUnrewardedMails};
    const ItemWrapperStaticData* reward =
        StaticDataRepository::Instance().ItemWrappers().Find(mail->Mail.RewardItemWrapperId);
    if (!reward)
        return {.ResultCode = Code::MailWithoutReward};
    AcquiredItemWrapper granted = GrantItemWrapper(context, *reward);
    // The id must be added before the lists are rebuilt, because ValidMails sorts by the rewarded
    // ids it finds in the player's data. In the other order the mail would be reported as
    // unrewarded.
    data.MailListData.RewardedMails.push_back(request.MailId);
    data.MailListData = ValidMails(context);
    return {.ResultCode = Code::Success,
            .MailListData = data.MailListData,
            .AcquiredItemWrapper = std::move(granted),
            .UpdatedAchievements = context.TakeAchievements()};
}

// Local clocks run at most fourteen hours off UTC.
constexpr double MostLocalOffsetMinutes = 14 * 60;

// A periodic mail pays once a send, the send being the latest one begun on the player's own clock.
// sentAt is when the player asks; the achievements are cleared by clearedAt.
AcquirePeriodicMailRewardResponse AcquirePeriodicMailRewardAt(OperationContext& context,
                                                              const AcquirePeriodicMailRewardRequest& request,
                                                              DateTime askedAt, DateTime clearedAt) {
    using Code = AcquirePeriodicMailRewardResultCode;
    const double offset = request.ClientTimeOffsetInMinutes;
    // The finite check is needed by itself: a NaN compares false with everything and would pass
    // the range check, and then reach llround, which has no defined result for it.
    if (!std::isfinite(offset) || std::abs(offset) > MostLocalOffsetMinutes)
        return {.ResultCode = Code::InvalidLocalTimeOffset};
    const PeriodicMailStaticData* mail =
        StaticDataRepository::Instance().PeriodicMails().FindPeriodicMail(request.PeriodicMailId);
    if (!mail)
        return {.ResultCode = Code::InvalidPeriodicMailId};
    // The offset is added to UTC, so it is positive east of it: 330 minutes move the time on by
    // 19800 seconds, or five and a half hours. The shifted time is then read as if it were UTC,
    // which gives the player's local date.
    const LocalizedLogicTime deviceNow =
        LocalizedLogicTime::FromUtcTime(askedAt + TimeSpan::FromSeconds(std::llround(offset * 60)));
    const std::optional<LocalizedLogicTime> sentAt = mail->GetLatestPeriodValidTime(deviceNow);
    if (!mail->IsValid(deviceNow) || !sentAt || !mail->RewardItemWrapper)
        return {.ResultCode = Code::InvalidPeriodicMail};
    UserGameData& data = context.Player();
    const YearMonthDay* last = data.PeriodicMailLastRewardedYmds.Find(mail->Id);
    // Compares the day of the last claim with the day of the latest send. For a send on the 10th
    // claimed on the 12th, asking again on the 13th is refused as 12 is not before 10, while a
    // send on the 17th pays again.
    if (last && *last >= sentAt->ClampAndChangeToYmdFormat())
        return {.ResultCode = Code::AlreadyAcquired};
    AcquiredItemWrapper granted = GrantItemWrapper(context, *mail->RewardItemWrapper);
    const YearMonthDay today = deviceNow.ClampAndChangeToYmdFormat();
    // Stores the day of the claim, not that of the send; the check above relies on it being no
    // earlier than the send it paid for.
    data.PeriodicMailLastRewardedYmds.Set(mail->Id, today);
    // Only the achievements see clearedAt; the grant above has already run at the real time, and
    // the real time is put back before returning. In an ordinary request both times are the same
    // and the swap changes nothing.
    const DateTime now = std::exchange(context.Now, clearedAt);
    AchievementUpdates achievements = context.TakeAchievements();
    context.Now = now;
    return {.ResultCode = Code::Success,
            .PeriodicMailId = mail->Id,
            .LastRewardedYmd = today,
            .AcquiredItemWrapper = std::move(granted),
            .UpdatedAchievements = std::move(achievements)};
}

AcquirePeriodicMailRewardResponse AcquirePeriodicMailReward(OperationContext& context,
                                                            const AcquirePeriodicMailRewardRequest& request) {
    return AcquirePeriodicMailRewardAt(context, request, context.Now, context.Now);
}

// The same as if asked at a time of the tester's choosing; what is paid is paid now.
AcquirePeriodicMailRewardResponse TestAcquirePeriodicMailReward(OperationContext& context,
                                                                const TEST_AcquirePeriodicMailRewardRequest& request) {
    // The day recorded as last rewarded follows TestTime too. After a test at a future date, real
    // sends up to that day are answered with AlreadyAcquired.
    return AcquirePeriodicMailRewardAt(context, request, request.TestTime, request.TestTime);
}

AddMailResponse AddMail(OperationContext& context, const TEST_AddMailRequest& request) {
    const AddMailRequest& mail = request.AddMailRequest;
    // Equal times are refused as well, since a window that excludes its end would then hold no
    // moment at all.
    if (mail.ExpiredAt <= mail.ValidAt)
        return {.ResultCode = AddMailResultCode::InvalidExpiredAt};
    // A mail may come without a reward, but a reward that is named must exist, so that the mistake
    // shows here and not when a player claims it.
    if (!mail.RewardItemWrapperId.empty() &&
        !StaticDataRepository::Instance().ItemWrappers().Find(mail.RewardItemWrapperId))
        return {.ResultCode = AddMailResultCode::InvalidItemWrapperId};
    const std::int64_t id = context.Database.InsertMail(-1, ToJsonText(KeptMail{.Mail = mail}));
    return {.ResultCode = AddMailResultCode::Success, .MailId = id};
}

InvalidateMailResponse InvalidateMail(OperationContext& context, const InvalidateMailRequest& request) {
    for (const StoredMail& stored : context.Database.MailsFor(-1)) {
        if (stored.Id != request.MailId)
            continue;
        KeptMail mail = FromJsonText<KeptMail>(stored.Record);
        if (mail.IsInvalidated)
            return {.ResultCode = InvalidateMailResultCode::AlreadyInvalidated};
        // Takes effect for players through IsValidAt: claims fail from now on, and the mail leaves
        // a player's lists when they are next rebuilt. Rewards already paid are not taken back.
        mail.IsInvalidated = true;
        context.Database.ReplaceMail(stored.Id, ToJsonText(mail));
        return {.ResultCode = InvalidateMailResultCode::Success};
    }
    return {.ResultCode = InvalidateMailResultCode::InvalidMailId};
}

ReadAcquisitionMessageChannelResponse ReadAcquisitionMessageChannel(
    OperationContext& context, const ReadAcquisitionMessageChannelRequest& request) {
    std::vector<PublicAcquisitionMessage> messages;
    // Strictly later, so a reader that passes the time of the newest message it has does not get
    // that message again.
    for (PublicAcquisitionMessage& message : ReadAcquisitionMessages(context.Database))
        if (message.CreatedAt > request.LastReadAt)
            messages.push_back(std::move(message));
    return {.ResultCode = ReadAcquisitionMessageChannelResultCode::Success, .Messages = std::move(messages)};
}

}  // namespace

// Ties each handler to its request type. The handlers are local to this file, so a new operation
// must be registered here to be reachable.
void ServeMailOperations(GameServer& server) {
    server.Serve<GetValidMailListRequest>(&GetValidMailList);
    server.Serve<GetMailInfoRequest>(&GetMailInfo);
    server.Serve<AcquireMailRewardRequest>(&AcquireMailReward);
    server.Serve<AcquirePeriodicMailRewardRequest>(&AcquirePeriodicMailReward);
    server.Serve<TEST_AcquirePeriodicMailRewardRequest>(&TestAcquirePeriodicMailReward);
    server.Serve<TEST_AddMailRequest>(&AddMail);
    server.Serve<InvalidateMailRequest>(&InvalidateMail);
    server.Serve<ReadAcquisitionMessageChannelRequest>(&ReadAcquisitionMessageChannel);
}

}  // namespace Server
