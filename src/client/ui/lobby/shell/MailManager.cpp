/*
 * Keeps the mail contents and completion marks in memory and mirrors them to the device's
 * preferences as JSON. Construction loads both; GetValidMailList then reconciles them with the
 * server in two steps, first the list of ids and then the contents still lacking. The getters join
 * the cached contents with the account's list, so a mail shows only when both know it.
 * CompleteMail records a mail without reward locally and claims the others from the server,
 * marking them after a successful answer.
 */
#include "client/ui/lobby/shell/MailManager.h"

#include <algorithm>

#include "base/JsonBinding.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/platform/Preferences.h"
#include "shared/protocols/MailOperations.h"

namespace Vexel {

// `mailList` is held by reference, so it must outlive this object. The key is prefixed with the
// account, so account 42 keeps its marks under "42.CompletedMails"; both it and the language must
// be set before the loads below, which read them.
MailManager::MailManager(const Shared::MailListData& mailList, std::int64_t accountId, LanguageType languageType)
    : _mailList(mailList),
      _completedMailsKey(std::to_string(accountId) + COMPLETED_MAILS_SUFFIX),
      _languageType(languageType) {
    LoadMailInfos();
    LoadCompletedMails();
}

void MailManager::LoadMailInfos() {
    Preferences& prefs = Preferences::Current();
    const std::string stored = prefs.GetString(MAIL_INFOS_LANGUAGE_TYPE_KEY);
    const std::optional<LanguageType> language = TryParseEnum<LanguageType>(stored);
    // An unreadable or absent language gives an empty optional, which differs from every language,
    // so a device without a stored one also takes this branch. The language key itself is
    // rewritten by the next SaveMailInfos.
    if (language != _languageType) {
        Log::I().Warn(
            Format("기기에 저장된 우편 정보 언어 문자열({0})이 유효하지 않거나 우편 정보 언어({1})와 현재 "
                   "언어({2})가 서로 다릅니다. 우편 정보를 삭제합니다.",
                   stored, language ? EnumName(*language) : std::string(), EnumName(_languageType)));
        prefs.DeleteKey(MAIL_INFOS_KEY);
        return;
    }
    const std::string text = prefs.GetString(MAIL_INFOS_KEY);
    if (text.empty())
        return;
    try {
        ReadJson(JsonValue::Parse(text), _mailInfos);
    } catch (const std::exception& error) {
        Log::I().Error(Format("[{0}] 우편 정보 Json 역직렬화 실패. 우편 정보를 삭제합니다. [{1}]", error.what(), text));
        // Parsing may have filled part of the map before it threw, so memory is emptied along with
        // the stored text and the next GetValidMailList asks for the contents again.
        _mailInfos.clear();
        prefs.DeleteKey(MAIL_INFOS_KEY);
    }
}

void MailManager::LoadCompletedMails() {
    Preferences& prefs = Preferences::Current();
    const std::string text = prefs.GetString(_completedMailsKey);
    if (text.empty())
        return;
    try {
        ReadJson(JsonValue::Parse(text), _completedMails);
    } catch (const std::exception& error) {
        Log::I().Error(Format("[{0}] 완료된 우편 목록 Json 역직렬화 실패. 완료된 우편 목록을 삭제합니다. [{1}]",
                              error.what(), text));
        // Marks of claimed mails come back with the server's rewarded list, but a mail without
        // reward that was completed only here counts as uncompleted again.
        _completedMails.clear();
        prefs.DeleteKey(_completedMailsKey);
    }
}

// Contents and language are written together, since LoadMailInfos discards contents whose language
// does not match.
void MailManager::SaveMailInfos() const {
    Preferences::Current().SetString(MAIL_INFOS_KEY, ToJson(_mailInfos).Dump());
    Preferences::Current().SetString(MAIL_INFOS_LANGUAGE_TYPE_KEY, EnumName(_languageType));
}

void MailManager::SaveCompletedMails() const {
    Preferences::Current().SetString(_completedMailsKey, ToJson(_completedMails).Dump());
}

// The pointers lead into _mailInfos: they survive added entries, but not the erasing done in
// MissingMailIds, so use them at once rather than keep them.
std::vector<const Shared::MailInfo*> MailManager::GetMailInfosOrderedByDescendingValidAt() const {
    std::vector<const Shared::MailInfo*> mails;
    for (const auto& [id, info] : _mailInfos)
        if (_mailList.Contains(id))
            mails.push_back(&info);
    // The map yields ascending ids and the sort is stable, so mails with equal ValidAt stay in id
    // order: ids 1, 2, 3 with ValidAt 10, 20, 20 come out as 2, 3, 1.
    std::stable_sort(mails.begin(), mails.end(), [](const auto* a, const auto* b) { return a->ValidAt > b->ValidAt; });
    return mails;
}

bool MailManager::HasAnyUncompletedMails() const {
    for (const Shared::MailInfo* mail : GetMailInfosOrderedByDescendingValidAt())
        if (!HasCompleted(mail->Id))
            return true;
    return false;
}

// Keeps a local mark only while the server still lists the mail as unrewarded, then adds all that
// it lists as rewarded. With marks {1, 2, 3}, unrewarded {2, 4} and rewarded {3}, first 1 and 3
// go, then 3 returns, leaving {2, 3}. Mark 2 must survive, as a mail without reward is never
// reported to the server by CompleteMail.
void MailManager::ApplyValidMailList(const Shared::MailListData& answered) {
    std::erase_if(_completedMails, [&](std::int64_t id) {
        return std::find(answered.UnrewardedMails.begin(), answered.UnrewardedMails.end(), id) ==
               answered.UnrewardedMails.end();
    });
    _completedMails.insert(answered.RewardedMails.begin(), answered.RewardedMails.end());
    SaveCompletedMails();
}

// Also trims the cache, so it is more than a query: contents outside _mailList are erased from
// memory before the rest is compared. With a list of 5, 6 and 7 and contents for 6 and 9, it
// erases 9 and returns {5, 7}. Saving is left to the caller.
std::set<std::int64_t> MailManager::MissingMailIds() {
    std::set<std::int64_t> missing(_mailList.UnrewardedMails.begin(), _mailList.UnrewardedMails.end());
    missing.insert(_mailList.RewardedMails.begin(), _mailList.RewardedMails.end());
    std::erase_if(_mailInfos, [&](const auto& entry) { return !_mailList.Contains(entry.first); });
    for (const auto& [id, info] : _mailInfos)
        missing.erase(id);
    return missing;
}

void MailManager::ApplyMailInfos(const std::vector<Shared::MailInfo>& infos) {
    // A content already cached is overwritten in place, so a repeated answer leaves no duplicates.
    for (const Shared::MailInfo& info : infos)
        _mailInfos.insert_or_assign(info.Id, info);
    SaveMailInfos();
}

void MailManager::GetValidMailList() {
    CSClient& cs = GameClient::Instance().CS();
    cs.Call(
        Shared::GetValidMailListRequest{},
        [this, alive = std::weak_ptr(_alive)](Shared::GetValidMailListResponse& response) {
            // Checked before any member is used, because `this` may be gone by then; the inner
            // answer makes the same check.
            if (alive.expired())
                return;
            CSClient& client = GameClient::Instance().CS();
            using Code = Shared::GetValidMailListResultCode;
            if (response.ResultCode == Code::InvalidSessionInfo) {
                EngineGlobal::HandleInvalidSessionInfo("GetValidMailList", client.ApplicationVersion(),
                                                       client.CachedAccountId());
                return;
            }
            // Without a successful answer carrying a list, marks and contents stay as they were.
            if (response.ResultCode != Code::Success || !response.MailListData)
                return;
            ApplyValidMailList(*response.MailListData);
            std::set<std::int64_t> missing = MissingMailIds();
            if (missing.empty()) {
                // Nothing to fetch, yet MissingMailIds may have erased entries, so the trimmed
                // cache is written here. On the other path ApplyMailInfos does the writing.
                SaveMailInfos();
                return;
            }
            Shared::GetMailInfoRequest request;
            request.MailIds = std::move(missing);
            request.LanguageType = _languageType;
            client.Call(
                std::move(request),
                [this, alive](Shared::GetMailInfoResponse& answer) {
                    if (!alive.expired() && answer.ResultCode == Shared::GetMailInfoResultCode::Success)
                        ApplyMailInfos(answer.MailInfos);
                },
                GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// `onCompleted` may be empty, and runs either before this returns, for a mail without reward, or
// later with a successful claim. An id without cached contents throws, even if the server lists
// it.
void MailManager::CompleteMail(std::int64_t mailId, std::function<void()> onCompleted) {
    const auto found = _mailInfos.find(mailId);
    if (found == _mailInfos.end())
        throw KeyNotFoundException(Format("식별자가 {0}인 우편은 일반 우편도 아니고 정기 우편도 아닙니다.", mailId));
    if (found->second.RewardItemWrapperId == NO_REWARD) {
        // Completing the same mail again skips the write but still calls back.
        if (_completedMails.insert(mailId).second)
            SaveCompletedMails();
        if (onCompleted)
            onCompleted();
        return;
    }
    // A second tap before the answer would claim the same reward again.
    if (!_claimingMails.insert(mailId).second)
        return;
    Shared::AcquireMailRewardRequest request;
    request.MailId = mailId;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, mailId, onCompleted, alive = std::weak_ptr(_alive)](Shared::AcquireMailRewardResponse& response) {
            if (alive.expired())
                return;
            CSClient& client = GameClient::Instance().CS();
            // Released before the result is looked at, so whichever code came back, the mail can
            // be claimed again and IsClaiming turns false.
            _claimingMails.erase(mailId);
            using Code = Shared::AcquireMailRewardResultCode;
            switch (response.ResultCode) {
                case Code::Success:
                    // The player may have left the lobby before the answer; the items are then not
                    // displayed, but the mail is still marked completed below.
                    if (auto* lobby = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
                        lobby && response.AcquiredItemWrapper)
                        lobby->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                    // Marked and saved before the callback, so a callback that asks HasCompleted
                    // already sees the mail as completed.
                    _completedMails.insert(mailId);
                    SaveCompletedMails();
                    if (onCompleted)
                        onCompleted();
                    return;
                case Code::InvalidSessionInfo:
                    EngineGlobal::HandleInvalidSessionInfo("AcquireMailRewardRequest", client.ApplicationVersion(),
                                                           client.CachedAccountId());
                    return;
                case Code::SystemError:
                    EngineGlobal::HandleInternalServerError_LogAndRestart(
                        "AcquireMailRewardRequest", "AcquireMailRewardRequest", client.ApplicationVersion(),
                        client.CachedAccountId());
                    return;
                // Any other code is logged and handed to the abuse handler; the mail stays
                // uncompleted and `onCompleted` is not called.
                default:
                    Log::I().Error(
                        Format("{0} Result Code: {1}", "AcquireMailRewardRequest", EnumName(response.ResultCode)));
                    EngineGlobal::HandleAbusingUser("AcquireMailRewardRequest", client.ApplicationVersion(),
                                                    client.CachedAccountId());
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
