#include "client/ui/lobby/shell/mail/MailManager.h"

#include <algorithm>

#include "base/JsonBinding.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/services/NotificationService.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/platform/Preferences.h"
#include "shared/protocols/MailOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/PeriodicMailStaticDataRepository.h"

namespace Vexel {

MailManager::MailManager(const Shared::MailListData& mailList, const PeriodicMailDays& periodicMailLastRewardedYmds,
                         const Setting& setting)
    : _mailList(mailList),
      _periodicMailLastRewardedYmds(periodicMailLastRewardedYmds),
      _completedMailsKey(std::to_string(setting.AccountId) + COMPLETED_MAILS_SUFFIX),
      _languageType(setting.Language),
      _deviceNow(Shared::LocalizedLogicTime::FromUtcTime(setting.UtcNow + setting.LocalUtcOffset)),
      _localUtcOffset(setting.LocalUtcOffset) {
    LoadMailInfos();
    LoadCompletedMails();
    LoadPeriodicMails();
}

void MailManager::LoadMailInfos() {
    Preferences& prefs = Preferences::Current();
    const std::string stored = prefs.GetString(MAIL_INFOS_LANGUAGE_TYPE_KEY);
    const std::optional<LanguageType> language = TryParseEnum<LanguageType>(stored);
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
        _completedMails.clear();
        prefs.DeleteKey(_completedMailsKey);
    }
}

// A send counts as claimed when the server's last payment for the mail fell on or after the day it began.
void MailManager::LoadPeriodicMails() {
    const auto& periodicMails = Shared::StaticDataRepository::Instance().PeriodicMails();
    _periodicMailInfos = periodicMails.GetValidPeriodicMailInfos(_deviceNow, _localUtcOffset);
    for (const auto& [id, info] : _periodicMailInfos) {
        const Shared::YearMonthDay* lastRewarded = _periodicMailLastRewardedYmds.Find(id);
        const Shared::PeriodicMailStaticData* mail = periodicMails.FindPeriodicMail(id);
        const auto sentAt = mail ? mail->GetLatestPeriodValidTime(_deviceNow) : std::nullopt;
        if (lastRewarded && sentAt && *sentAt <= _deviceNow && *lastRewarded >= sentAt->ClampAndChangeToYmdFormat())
            _completedPeriodicMails.insert(id);
    }
}

void MailManager::SaveMailInfos() const {
    Preferences::Current().SetString(MAIL_INFOS_KEY, ToJson(_mailInfos).Dump());
    Preferences::Current().SetString(MAIL_INFOS_LANGUAGE_TYPE_KEY, EnumName(_languageType));
}

void MailManager::SaveCompletedMails() const {
    Preferences::Current().SetString(_completedMailsKey, ToJson(_completedMails).Dump());
}

std::vector<const Shared::MailInfo*> MailManager::GetMailInfosOrderedByDescendingValidAt() const {
    std::vector<const Shared::MailInfo*> mails;
    for (const auto& [id, info] : _mailInfos)
        if (_mailList.Contains(id))
            mails.push_back(&info);
    for (const auto& [id, info] : _periodicMailInfos)
        mails.push_back(&info);
    std::stable_sort(mails.begin(), mails.end(), [](const auto* a, const auto* b) { return a->ValidAt > b->ValidAt; });
    return mails;
}

bool MailManager::IsPeriodicMail(std::int64_t mailId) const {
    if (_periodicMailInfos.Contains(mailId))
        return true;
    if (_mailInfos.contains(mailId))
        return false;
    throw KeyNotFoundException(Format("식별자가 {0}인 우편은 일반 우편도 아니고 정기 우편도 아닙니다.", mailId));
}

bool MailManager::HasCompleted(std::int64_t mailId) const {
    return _periodicMailInfos.Contains(mailId) ? _completedPeriodicMails.contains(mailId)
                                               : _completedMails.contains(mailId);
}

// Only the listed mails count, so that another account's cached mails never light the badge.
bool MailManager::HasAnyUncompletedMails() const {
    for (const Shared::MailInfo* mail : GetMailInfosOrderedByDescendingValidAt())
        if (!HasCompleted(mail->Id))
            return true;
    return false;
}

std::string MailManager::GetMailSenderImagePath(Shared::MailSender mailSender) {
    using Shared::MailSender;
    switch (mailSender) {
        case MailSender::Zavod:
        case MailSender::Direraz:
        case MailSender::Alpha:
        case MailSender::Zodovevo:
        case MailSender::Yoyo:
        case MailSender::Dice:
        case MailSender::Gum:
        case MailSender::Doduz: return "Lobbys/UIs/MailBoxes/MailSender_" + EnumName(mailSender);
        default: return "Lobbys/UIs/MailBoxes/MailSender_Brindlecove";
    }
}

void MailManager::ApplyValidMailList(const Shared::MailListData& answered) {
    std::erase_if(_completedMails, [&](std::int64_t id) {
        return std::find(answered.UnrewardedMails.begin(), answered.UnrewardedMails.end(), id) ==
               answered.UnrewardedMails.end();
    });
    _completedMails.insert(answered.RewardedMails.begin(), answered.RewardedMails.end());
    SaveCompletedMails();
}

std::set<std::int64_t> MailManager::MissingMailIds() {
    std::set<std::int64_t> missing(_mailList.UnrewardedMails.begin(), _mailList.UnrewardedMails.end());
    missing.insert(_mailList.RewardedMails.begin(), _mailList.RewardedMails.end());
    std::erase_if(_mailInfos, [&](const auto& entry) { return !_mailList.Contains(entry.first); });
    for (const auto& [id, info] : _mailInfos)
        missing.erase(id);
    return missing;
}

void MailManager::ApplyMailInfos(const std::vector<Shared::MailInfo>& infos) {
    for (const Shared::MailInfo& info : infos)
        _mailInfos.insert_or_assign(info.Id, info);
    SaveMailInfos();
    ValidateCompletedMails();
}

namespace {

std::string JoinIds(const auto& ids) {
    std::string joined;
    for (const std::int64_t id : ids)
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    return joined;
}

}  // namespace

// Repairs a completed set that disagrees with what the server says was paid.
void MailManager::ValidateCompletedMails() {
    const auto& rewarded = _mailList.RewardedMails;
    if (!std::ranges::all_of(rewarded, [&](std::int64_t id) { return _completedMails.contains(id); })) {
        Log::I().Error(
            "보상을 받은 우편 중 완료된 우편 목록에 속하지 않은 우편이 있습니다. 완료된 우편 목록에 보상을 "
            "받은 우편을 모두 추가합니다. 보상을 받은 우편 목록: [" +
            JoinIds(rewarded) + "], 완료된 우편 목록: [" + JoinIds(_completedMails) + "]");
        _completedMails.insert(rewarded.begin(), rewarded.end());
        SaveCompletedMails();
    }
    const auto& unrewarded = _mailList.UnrewardedMails;
    for (const auto& [id, info] : _mailInfos) {
        const bool isUnrewarded = std::ranges::find(unrewarded, id) != unrewarded.end();
        if (info.RewardItemWrapperId == NO_REWARD || !isUnrewarded || !_completedMails.contains(id))
            continue;
        Log::I().Error(
            "보상이 있는 우편 중 아직 보상을 받지 않았지만 완료된 우편 목록에 속한 우편이 있습니다. 완료된 "
            "우편 목록에서 보상을 받지 않은 우편을 모두 제거합니다. 보상을 받지 않은 우편 목록: [" +
            JoinIds(unrewarded) + "], 완료된 우편 목록: [" + JoinIds(_completedMails) + "]");
        for (const std::int64_t unrewardedId : unrewarded)
            _completedMails.erase(unrewardedId);
        SaveCompletedMails();
        break;
    }
}

void MailManager::GetValidMailList(std::function<void()> onSynced) {
    CSClient& cs = GameClient::Instance().CS();
    cs.Call(
        Shared::GetValidMailListRequest{},
        [this, onSynced = std::move(onSynced),
         alive = std::weak_ptr(_alive)](Shared::GetValidMailListResponse& response) {
            if (alive.expired())
                return;
            using Code = Shared::GetValidMailListResultCode;
            switch (response.ResultCode) {
                case Code::Success:
                    if (response.MailListData) {
                        ApplyValidMailList(*response.MailListData);
                        GetMailInfos(onSynced);
                    }
                    return;
                case Code::InvalidSessionInfo: ReactToInvalidSession("GetValidMailList"); return;
                case Code::SystemError: ReactToSystemError("GetValidMailList"); return;
                default: return;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void MailManager::GetMailInfos(std::function<void()> onSynced) {
    std::set<std::int64_t> missing = MissingMailIds();
    if (missing.empty()) {
        SaveMailInfos();
        ValidateCompletedMails();
        if (onSynced)
            onSynced();
        return;
    }
    Shared::GetMailInfoRequest request;
    request.MailIds = std::move(missing);
    request.LanguageType = _languageType;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, onSynced = std::move(onSynced), alive = std::weak_ptr(_alive)](Shared::GetMailInfoResponse& answer) {
            if (alive.expired())
                return;
            if (answer.ResultCode == Shared::GetMailInfoResultCode::Success) {
                ApplyMailInfos(answer.MailInfos);
                if (onSynced)
                    onSynced();
            } else if (answer.ResultCode == Shared::GetMailInfoResultCode::SystemError)
                ReactToSystemError("GetMailInfos");
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void MailManager::CompleteMail(std::int64_t mailId, std::function<void()> onCompleted) {
    if (IsPeriodicMail(mailId)) {
        RequestAcquirePeriodicMailReward(mailId, std::move(onCompleted));
        return;
    }
    if (_mailInfos.at(mailId).RewardItemWrapperId == NO_REWARD) {
        if (_completedMails.insert(mailId).second)
            SaveCompletedMails();
        if (onCompleted)
            onCompleted();
        return;
    }
    RequestAcquireMailReward(mailId, std::move(onCompleted));
}

namespace {

void ShowAcquiredItems(const std::optional<Shared::AcquiredItemWrapper>& acquired) {
    if (auto* lobby = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>(); lobby && acquired)
        lobby->DisplayAcquiredItems(*acquired);
}

}  // namespace

void MailManager::RequestAcquireMailReward(std::int64_t mailId, std::function<void()> onCompleted) {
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
            _claimingMails.erase(mailId);
            using Code = Shared::AcquireMailRewardResultCode;
            switch (response.ResultCode) {
                case Code::Success:
                    ShowAcquiredItems(response.AcquiredItemWrapper);
                    _completedMails.insert(mailId);
                    SaveCompletedMails();
                    if (onCompleted)
                        onCompleted();
                    return;
                case Code::InvalidSessionInfo: ReactToInvalidSession("AcquireMailRewardRequest"); return;
                case Code::SystemError: ReactToSystemError("AcquireMailRewardRequest"); return;
                // The mail expired while the mailbox stood open: the list is read again, which leaves it out, and
                // an open mailbox drops its row, whose mail can no longer be claimed.
                case Code::InvalidDate:
                    Log::I().Warn(
                        Format("{0} Result Code: {1}", "AcquireMailRewardRequest", EnumName(response.ResultCode)));
                    GetValidMailList([this] { ReportListChanged(); });
                    return;
                default:
                    Log::I().Error(
                        Format("{0} Result Code: {1}", "AcquireMailRewardRequest", EnumName(response.ResultCode)));
                    ReactToAbuse("AcquireMailRewardRequest");
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void MailManager::RequestAcquirePeriodicMailReward(std::int64_t mailId, std::function<void()> onCompleted) {
    if (!_claimingMails.insert(mailId).second)
        return;
    Shared::AcquirePeriodicMailRewardRequest request;
    request.PeriodicMailId = mailId;
    request.ClientTimeOffsetInMinutes = _localUtcOffset.TotalMinutes();
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, mailId, onCompleted,
         alive = std::weak_ptr(_alive)](Shared::AcquirePeriodicMailRewardResponse& response) {
            if (alive.expired())
                return;
            _claimingMails.erase(mailId);
            constexpr const char* name = "AcquirePeriodicMailRewardRequest";
            using Code = Shared::AcquirePeriodicMailRewardResultCode;
            switch (response.ResultCode) {
                case Code::Success:
                    ShowAcquiredItems(response.AcquiredItemWrapper);
                    // Not kept on the device: the next lobby derives it from the day the server recorded.
                    _completedPeriodicMails.insert(mailId);
                    if (onCompleted)
                        onCompleted();
                    return;
                case Code::InvalidSessionInfo: ReactToInvalidSession(name); return;
                case Code::SystemError:
                case Code::AlreadyAcquired:
                    Log::I().Error(Format("{0} Result Code: {1}. 정기우편보상 제대로 수령 못함.", name,
                                          EnumName(response.ResultCode)));
                    ReactToSystemError(name);
                    return;
                // The send ended by the device's own clock while the mailbox stood open: it leaves the list. A send
                // that the device still holds to be out is a clock the server disagrees with, and stays refused.
                case Code::InvalidPeriodicMail:
                    if (HasSendEnded(mailId)) {
                        Log::I().Warn(Format("{0} Result Code: {1}", name, EnumName(response.ResultCode)));
                        _periodicMailInfos.Remove(mailId);
                        ReportListChanged();
                        return;
                    }
                    [[fallthrough]];
                default:
                    Log::I().Error(Format("{0} Result Code: {1}", name, EnumName(response.ResultCode)));
                    ReactToAbuse(name);
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void MailManager::ReportListChanged() const {
    if (_onListChanged)
        std::function<void()>{_onListChanged}();
}

bool MailManager::HasSendEnded(std::int64_t periodicMailId) const {
    const Shared::PeriodicMailStaticData* mail =
        Shared::StaticDataRepository::Instance().PeriodicMails().FindPeriodicMail(periodicMailId);
    const auto deviceNow = Shared::LocalizedLogicTime::FromUtcTime(UIServices::Current().UtcNow() + _localUtcOffset);
    return mail && !mail->IsValid(deviceNow);
}

// Each periodic mail's reminder is replaced by one for its next send; a mail with no next send keeps none. The
// device's wall clock is what the player's notifications go by, so the send's written time is used as it stands.
void MailManager::SchedulePeriodicMailNotifications() {
    NotificationService& notifications = NotificationService::Instance();
    for (const Shared::PeriodicMailStaticData* mail :
         Shared::StaticDataRepository::Instance().PeriodicMails().GetAllPeriodicMails()) {
        if (mail->NotificationMessageId == Shared::NotificationMessageId::Invalid)
            continue;
        notifications.CancelNotification(mail->NotificationMessageId);
        if (const auto next = mail->GetNearestFuturePeriodSince(_deviceNow))
            notifications.ScheduleNotification(next->first.ToDateTimeFormat(), mail->NotificationMessageId);
    }
}

}  // namespace Vexel
