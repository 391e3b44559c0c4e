// Mails that arrive again and again by the player's local clock, such as the lunch and dinner gifts, each send valid
// for a while.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/ContentTypes.h"
#include "shared/user_data/LocalizedLogicTime.h"
#include "shared/user_data/MailData.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct PeriodicMailStaticData {
    static constexpr std::int64_t PERIODIC_MAIL_START_ID = 100000001;
    // The start and the expiry of one send.
    using Send = std::pair<LocalizedLogicTime, LocalizedLogicTime>;

    std::int64_t Id = 0;
    LocalizedLogicTime OpeningDate;
    LocalizedLogicTime ClosingDate;
    LocalizedLogicTime FirstSendAt;
    TimeSpan Period;
    TimeSpan ExpiryTime;
    MailSender Sender{};
    std::string Subject;
    std::string Body;
    const ItemWrapperStaticData* RewardItemWrapper = nullptr;
    // Invalid for none.
    Shared::NotificationMessageId NotificationMessageId{};

    std::optional<Send> GetLatestPeriodUntil(LocalizedLogicTime deviceNow) const;
    std::optional<Send> GetNearestFuturePeriodSince(LocalizedLogicTime deviceNow) const;
    bool IsValid(LocalizedLogicTime deviceNow) const;
    std::optional<LocalizedLogicTime> GetLatestPeriodValidTime(LocalizedLogicTime deviceNow) const;
    // The latest send, valid or not.
    std::optional<MailInfo> GetLatestValidPeriodicMail(LocalizedLogicTime deviceNow,
                                                       TimeSpan deviceTimeOffsetToUtcZero) const;
};

class PeriodicMailStaticDataRepository {
public:
    PeriodicMailStaticDataRepository(const StaticDataSource& source,
                                     const ItemWrapperStaticDataRepository& itemWrappers);

    const PeriodicMailStaticData* FindPeriodicMail(std::int64_t id) const { return _periodicMails.Find(id); }
    std::vector<const PeriodicMailStaticData*> GetAllPeriodicMails() const;
    OrderedMap<std::int64_t, MailInfo> GetValidPeriodicMailInfos(LocalizedLogicTime deviceNow,
                                                                 TimeSpan deviceTimeOffsetToUtcZero) const;

private:
    OrderedMap<std::int64_t, PeriodicMailStaticData> _periodicMails;
};

}  // namespace Shared
