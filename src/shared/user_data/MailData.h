// The player's mailbox and the mails in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/JsonBinding.h"
#include "base/Time.h"
#include "shared/types/ContentTypes.h"

namespace Shared {

struct MailInfo {
    std::int64_t Id = 0;
    Shared::MailSender MailSender{};
    DateTime ValidAt;
    DateTime ExpiredAt;
    std::string RewardItemWrapperId;
    std::string Subject;
    std::string Body;

    // A field added to the record must be listed here as well to take part in the JSON binding.
    VEXEL_FIELDS(Id, MailSender, ValidAt, ExpiredAt, RewardItemWrapperId, Subject, Body)
};

struct MailListData {
    // Both lists hold mail ids, not the mails themselves.
    std::vector<std::int64_t> UnrewardedMails;
    std::vector<std::int64_t> RewardedMails;

    // Looks in both lists, so a mail is still found after its reward was taken.
    bool Contains(std::int64_t mail) const;

    VEXEL_FIELDS(UnrewardedMails, RewardedMails)
};

}  // namespace Shared
