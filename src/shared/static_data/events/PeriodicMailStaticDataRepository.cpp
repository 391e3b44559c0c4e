/*
 * Works out the repeating sends of each mail from FirstSendAt, Period and ExpiryTime, and loads
 * those mails from the table. Send n starts at FirstSendAt + n * Period, and nothing is stored
 * about sends already made. GetLatestPeriodUntil holds this arithmetic and the other time queries
 * build on it. All comparisons are made on the player's local clock; only
 * GetLatestValidPeriodicMail turns the times into UTC. The constructor's checks on the dates and
 * on Period are what make the arithmetic sound.
 */
#include "shared/static_data/events/PeriodicMailStaticDataRepository.h"

#include <cmath>

#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/ItemWrapperId.h"
#include "tables/ShopRewardDataTable.PeriodicMails.h"

namespace Shared {
namespace {

LocalizedLogicTime ReadClock(std::int64_t id, std::string_view column, const std::string& cell) {
    const std::optional<DateTime> time = TryParseDateTimeCell(cell);
    if (!time)
        FailValidation(std::string("{0}의 ").append(column).append("[{1}]가 잘못됨."), id, cell);
    return LocalizedLogicTime::FromUtcTime(*time);
}

}  // namespace

// Counts the whole periods since the first send. With a first send on day 1 at 12:00 and a period
// of one day, day 3 at 18:00 is 2.25 periods on, which truncates to 2 and gives the send of day 3
// at 12:00. The send may already have expired; IsValid checks that.
std::optional<PeriodicMailStaticData::Send> PeriodicMailStaticData::GetLatestPeriodUntil(
    LocalizedLogicTime deviceNow) const {
    // Without this, half a period too early would truncate from -0.5 to 0 and report a send that
    // has not started.
    if (deviceNow < FirstSendAt)
        return std::nullopt;
    // After closing, the count stays at the last send made by ClosingDate. The expiry of that send
    // is not cut and may lie beyond it.
    const LocalizedLogicTime until = ClosingDate < deviceNow ? ClosingDate : deviceNow;
    const double elapsed = static_cast<double>((until.ToDateTimeFormat() - FirstSendAt.ToDateTimeFormat()).Ticks());
    const auto sends = static_cast<std::int64_t>(std::trunc(elapsed / static_cast<double>(Period.Ticks())));
    const LocalizedLogicTime start = FirstSendAt + Period * sends;
    return Send{start, start + ExpiryTime};
}

// Gives the first send if none has started, otherwise the one after the latest. A send starting
// exactly now counts as the latest, so the result then is the following one.
std::optional<PeriodicMailStaticData::Send> PeriodicMailStaticData::GetNearestFuturePeriodSince(
    LocalizedLogicTime deviceNow) const {
    if (ClosingDate < deviceNow)
        return std::nullopt;
    LocalizedLogicTime next = FirstSendAt;
    if (const auto latest = GetLatestPeriodUntil(deviceNow)) {
        next = latest->first + Period;
        // A send falling exactly on ClosingDate still goes out; a later one does not.
        if (ClosingDate < next)
            return std::nullopt;
    }
    return Send{next, next + ExpiryTime};
}

// The mail must be inside its opening window and its latest send unexpired, all ends included. A
// send at 12:00 lasting 2 hours is valid through 14:00, but closing at 13:00 ends it then.
bool PeriodicMailStaticData::IsValid(LocalizedLogicTime deviceNow) const {
    if (deviceNow < OpeningDate || ClosingDate < deviceNow)
        return false;
    const auto latest = GetLatestPeriodUntil(deviceNow);
    return latest && latest->first <= deviceNow && deviceNow <= latest->second;
}

// Gives the start of the latest send even when that send has expired.
std::optional<LocalizedLogicTime> PeriodicMailStaticData::GetLatestPeriodValidTime(LocalizedLogicTime deviceNow) const {
    const auto latest = GetLatestPeriodUntil(deviceNow);
    return latest ? std::optional(latest->first) : std::nullopt;
}

// The offset is how far the device clock is ahead of UTC, hence the subtraction: at nine hours
// ahead, a send at 12:00 local becomes 03:00 UTC.
std::optional<MailInfo> PeriodicMailStaticData::GetLatestValidPeriodicMail(LocalizedLogicTime deviceNow,
                                                                           TimeSpan deviceTimeOffsetToUtcZero) const {
    const auto latest = GetLatestPeriodUntil(deviceNow);
    if (!latest)
        return std::nullopt;
    return MailInfo{
        .Id = Id,
        .MailSender = Sender,
        .ValidAt = (latest->first - deviceTimeOffsetToUtcZero).ToDateTimeFormat(),
        .ExpiredAt = (latest->second - deviceTimeOffsetToUtcZero).ToDateTimeFormat(),
        .RewardItemWrapperId = RewardItemWrapper->Id,
        .Subject = Subject,
        .Body = Body,
    };
}

PeriodicMailStaticDataRepository::PeriodicMailStaticDataRepository(
    const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers) {
    for (const auto& row : source.Rows<ShopRewardDataTable::PeriodicMails>()) {
        PeriodicMailStaticData mail{.Id = row.Id};
        mail.OpeningDate = ReadClock(row.Id, "OpeningDate", row.OpeningDate);
        mail.ClosingDate = ReadClock(row.Id, "ClosingDate", row.ClosingDate);
        mail.FirstSendAt = ReadClock(row.Id, "FirstSendAt", row.FirstSendAt);
        mail.Period = TimeSpan::FromDays(row.Period);
        mail.ExpiryTime = TimeSpan::FromHours(row.ExpiryTime);
        mail.Sender = row.Sender;
        mail.Subject = source.Text(row.SubjectKey);
        mail.Body = source.Text(row.BodyKey);
        mail.RewardItemWrapper = &itemWrappers.Get(row.RewardItemWrapperId);
        mail.NotificationMessageId = row.NotificationMessageId;
        if (mail.Id < PeriodicMailStaticData::PERIODIC_MAIL_START_ID)
            FailValidation("정기 우편의 식별자는 {0} 이상이어야 합니다. Id[{1}]",
                           PeriodicMailStaticData::PERIODIC_MAIL_START_ID, mail.Id);
        // The first send may fall on either date itself. This order also lets
        // GetNearestFuturePeriodSince return FirstSendAt without comparing it to ClosingDate.
        if (mail.FirstSendAt < mail.OpeningDate || mail.ClosingDate < mail.FirstSendAt)
            FailValidation(
                "정기 우편 {0}의 {1}이 잘못되었습니다. {2}은 {3}보다 크고 {4}보다 작아야 합니다. "
                "FirstSendAt[{5}], OpeningDate[{6}], ClosingDate[{7}]",
                mail.Id, "FirstSendAt", "FirstSendAt", "OpeningDate", "ClosingDate",
                mail.FirstSendAt.ToDateTimeFormat(), mail.OpeningDate.ToDateTimeFormat(),
                mail.ClosingDate.ToDateTimeFormat());
        // GetLatestPeriodUntil divides by the period, so zero must never get through, and a
        // negative one would step backwards.
        if (mail.Period <= TimeSpan())
            FailValidation("정기 우편의 주기는 양이어야 합니다. Id[{0}], Period[{1}]", mail.Id, mail.Period);
        if (mail.ExpiryTime <= TimeSpan())
            FailValidation("정기 우편의 유효 기간은 양이어야 합니다. Id[{0}], ExpiryTime[{1}]", mail.Id,
                           mail.ExpiryTime);
        if (mail.RewardItemWrapper->Id == ItemWrapperId::Invalid)
            FailValidation("정기 우편의 보상은 Invalid가 아니어야 합니다. Id[{0}], RewardItemWrapper.Id[{1}]", mail.Id,
                           mail.RewardItemWrapper->Id);
        // The key is taken from the row because mail is given up in the same call.
        _periodicMails.Add(row.Id, std::move(mail));
    }
}

// The pointers refer to the repository's own entries, in the order of the map, and must not
// outlive it.
std::vector<const PeriodicMailStaticData*> PeriodicMailStaticDataRepository::GetAllPeriodicMails() const {
    std::vector<const PeriodicMailStaticData*> mails;
    for (const auto& [id, mail] : _periodicMails)
        mails.push_back(&mail);
    return mails;
}

OrderedMap<std::int64_t, MailInfo> PeriodicMailStaticDataRepository::GetValidPeriodicMailInfos(
    LocalizedLogicTime deviceNow, TimeSpan deviceTimeOffsetToUtcZero) const {
    OrderedMap<std::int64_t, MailInfo> infos;
    // The dereference holds because IsValid is true only if there is a latest send, and both calls
    // get the same deviceNow.
    for (const auto& [id, mail] : _periodicMails)
        if (mail.IsValid(deviceNow))
            infos.Add(id, *mail.GetLatestValidPeriodicMail(deviceNow, deviceTimeOffsetToUtcZero));
    return infos;
}

}  // namespace Shared
