// The lobby's model of the player's mailbox: the server's list of mail ids, the contents cached on the device in the
// player's language, and which mails this account has completed (claimed, or opened when they carry nothing).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "shared/static_data/localization/LanguageType.h"
#include "shared/user_data/MailData.h"

namespace Vexel {

class MailManager {
public:
    static constexpr const char* COMPLETED_MAILS_SUFFIX = ".CompletedMails";
    static constexpr const char* MAIL_INFOS_KEY = "MailInfos";
    static constexpr const char* MAIL_INFOS_LANGUAGE_TYPE_KEY = "MailInfosLanguageType";
    static constexpr const char* NO_REWARD = "Invalid";

    // `mailList` is the cached player data's own list, which the client keeps up to date.
    MailManager(const Shared::MailListData& mailList, std::int64_t accountId, LanguageType languageType);

    // Asks the server for the valid mails and the contents the device lacks.
    void GetValidMailList();
    // Newest first. The contents cache is shared by the device's accounts, so only this account's mails are listed.
    std::vector<const Shared::MailInfo*> GetMailInfosOrderedByDescendingValidAt() const;
    bool HasCompleted(std::int64_t mailId) const { return _completedMails.contains(mailId); }
    bool HasAnyUncompletedMails() const;
    // A mail without reward is completed at once; one with a reward is claimed from the server first.
    void CompleteMail(std::int64_t mailId, std::function<void()> onCompleted);
    bool IsClaiming(std::int64_t mailId) const { return _claimingMails.contains(mailId); }

    // What the server answered, applied to the device's records.
    void ApplyValidMailList(const Shared::MailListData& answered);
    void ApplyMailInfos(const std::vector<Shared::MailInfo>& infos);

private:
    void LoadMailInfos();
    void LoadCompletedMails();
    void SaveMailInfos() const;
    void SaveCompletedMails() const;
    std::set<std::int64_t> MissingMailIds();

    const Shared::MailListData& _mailList;
    std::string _completedMailsKey;
    LanguageType _languageType;
    std::map<std::int64_t, Shared::MailInfo> _mailInfos;
    std::set<std::int64_t> _completedMails;
    std::set<std::int64_t> _claimingMails;
    // An answer that comes after the lobby has let this go, as a retried one can, finds it expired and is dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vexel
