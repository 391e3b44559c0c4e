// The lobby's model of the player's mailbox: the server's list of mail ids, the contents cached on the device in the
// player's language, which mails this account has completed (claimed, or opened when they carry nothing), and the
// periodic mails that the static data sends by the device's own clock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/static_data/localization/LanguageType.h"
#include "shared/user_data/LocalizedLogicTime.h"
#include "shared/user_data/MailData.h"

namespace Vexel {

class MailManager {
public:
    static constexpr const char* COMPLETED_MAILS_SUFFIX = ".CompletedMails";
    static constexpr const char* MAIL_INFOS_KEY = "MailInfos";
    static constexpr const char* MAIL_INFOS_LANGUAGE_TYPE_KEY = "MailInfosLanguageType";
    static constexpr const char* NO_REWARD = "Invalid";

    using PeriodicMailDays = OrderedMap<std::int64_t, Shared::YearMonthDay>;

    // What the manager reads once, at construction.
    struct Setting {
        std::int64_t AccountId = 0;
        LanguageType Language = LanguageType::English;
        DateTime UtcNow;
        // The device's offset from UTC at that moment.
        TimeSpan LocalUtcOffset;
    };

    // `mailList` and `periodicMailLastRewardedYmds` are the cached player data's own, which the client keeps up to
    // date; they must outlive the manager.
    MailManager(const Shared::MailListData& mailList, const PeriodicMailDays& periodicMailLastRewardedYmds,
                const Setting& setting);

    // Asks the server for the valid mails and the contents the device lacks; `onSynced` runs once both are in.
    void GetValidMailList(std::function<void()> onSynced = {});
    // One local notification for the next send of each periodic mail that announces itself.
    void SchedulePeriodicMailNotifications();

    // Newest first, a normal mail before a periodic one of the same time. The contents cache is shared by the
    // device's accounts, so only this account's normal mails are listed.
    std::vector<const Shared::MailInfo*> GetMailInfosOrderedByDescendingValidAt() const;
    bool HasCompleted(std::int64_t mailId) const;
    // Throws for an id that is neither a cached normal mail nor a valid periodic one.
    bool IsPeriodicMail(std::int64_t mailId) const;
    bool HasAnyUncompletedMails() const;
    // A normal mail without reward is completed at once; any other is claimed from the server first.
    void CompleteMail(std::int64_t mailId, std::function<void()> onCompleted);

    // Run when a mail leaves the list while the lobby stands, so that an open mailbox can draw it again.
    void SetOnListChanged(std::function<void()> onListChanged) { _onListChanged = std::move(onListChanged); }

    // The picture of whoever signed a mail.
    static std::string GetMailSenderImagePath(Shared::MailSender mailSender);

    // What the server answered, applied to the device's records.
    void ApplyValidMailList(const Shared::MailListData& answered);
    void ApplyMailInfos(const std::vector<Shared::MailInfo>& infos);
    void ValidateCompletedMails();

private:
    void LoadMailInfos();
    void LoadCompletedMails();
    void LoadPeriodicMails();
    void SaveMailInfos() const;
    void SaveCompletedMails() const;
    std::set<std::int64_t> MissingMailIds();
    void GetMailInfos(std::function<void()> onSynced);
    void ReportListChanged() const;
    bool HasSendEnded(std::int64_t periodicMailId) const;
    void RequestAcquireMailReward(std::int64_t mailId, std::function<void()> onCompleted);
    void RequestAcquirePeriodicMailReward(std::int64_t mailId, std::function<void()> onCompleted);

    const Shared::MailListData& _mailList;
    const PeriodicMailDays& _periodicMailLastRewardedYmds;
    std::string _completedMailsKey;
    LanguageType _languageType;
    Shared::LocalizedLogicTime _deviceNow;
    TimeSpan _localUtcOffset;
    std::map<std::int64_t, Shared::MailInfo> _mailInfos;
    std::set<std::int64_t> _completedMails;
    OrderedMap<std::int64_t, Shared::MailInfo> _periodicMailInfos;
    std::set<std::int64_t> _completedPeriodicMails;
    std::set<std::int64_t> _claimingMails;
    std::function<void()> _onListChanged;
    // An answer that comes after the lobby has let this go, as a retried one can, finds it expired and is dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vexel
