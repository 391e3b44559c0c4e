/*
 * Ties the API client, the chat client and the camera to one job dispatcher and answers questions
 * from the player data that the API client caches. `Initialize` has to run before the maintenance
 * check, since it creates the clients; the player-data queries cope without it and answer false or
 * null. After that, `Update` pumps the dispatcher, and errors that escape a job come back through
 * `OnDispatcherError`. Chat events go to the current scene's UI if it can show guild chat, and
 * otherwise end there.
 */
#include "client/services/GameClient.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

GameClient::GameClient() = default;

// Both clients were given a pointer or reference to the dispatcher, so they are disposed first and
// the dispatcher last. The null checks cover an object that was never initialized.
GameClient::~GameClient() {
    if (_ciClient)
        _ciClient->Dispose();
    if (_csClient)
        _csClient->Dispose();
    if (_asyncDispatcher)
        _asyncDispatcher->Dispose();
}

void GameClient::Initialize(GameClientSettings settings) {
    if (_hasInitialized)
        return;
    _hasInitialized = true;
    _settings = std::move(settings);
    // The dispatcher comes first because both clients below receive its address. The callback
    // captures `this`, which holds because this object owns the dispatcher and cannot be copied.
    _asyncDispatcher = std::make_unique<PassiveSequentialAsyncDispatcher>(
        [this](std::exception_ptr error) { return OnDispatcherError(std::move(error)); });
    _csClient = std::make_unique<CSClient>(CSClient::Settings{.RestServerUri = _settings.ServerAddress,
                                                              .ApplicationVersion = _settings.ApplicationVersion,
                                                              .Logger = _settings.Logger,
                                                              .AsyncDispatcher = _asyncDispatcher.get(),
                                                              .Transport = _settings.Transport,
                                                              .Clock = _settings.Clock,
                                                              .Delay = _settings.Delay});
    // The logger and the clock are dereferenced here, so the settings must carry both, although
    // their defaults are null. Passing `this` makes the chat client report its events to the
    // `On...` methods below.
    _ciClient = std::make_unique<CIClient>(*_settings.Logger, *_asyncDispatcher, this, *_settings.Clock);
}

bool GameClient::IsAdsRemoved() const {
    const Shared::UserGameData* data = _csClient ? _csClient->UserGameData() : nullptr;
    // The subscription is tested against the API client's `UtcNow`, not the device clock read
    // directly. Non-null `data` also proves that `_csClient` exists, so the call needs no check of
    // its own.
    return data && IsSubscriptionActivated(data->Subscriptions, SubscriptionId::Monthly_Gem_VVIP, _csClient->UtcNow());
}

bool GameClient::IsSubCharacterUnlocked() const {
    const Shared::UserGameData* data = _csClient ? _csClient->UserGameData() : nullptr;
    if (!data)
        return false;
    // The sub hero shares the lock row of `SpaceDefence`. The bound is inclusive: with an
    // `OpenConditionValue` of 10, a highest cleared chapter of 10 unlocks it and 9 does not.
    const ContentLockStaticData* lock = StaticData().ContentLocks().Get(ContentType::SpaceDefence);
    // Without the lock's row there is no chapter that opens it, so the sub hero stays locked.
    return lock && data->ClearedHighestChapter >= lock->OpenConditionValue;
}

bool GameClient::IsWatchSlotUnlocked() const {
    const Shared::UserGameData* data = _csClient ? _csClient->UserGameData() : nullptr;
    if (!data)
        return false;
    // Owning one piece of equipment for the watch slot is enough; whether it is worn is not looked
    // at. The slot is known only from the static row, so an item without a row is skipped.
    for (const auto& [id, equipment] : data->Equipments)
        if (const EquipmentStaticData* row = StaticData().Equipments().Find(equipment.EquipmentId);
            row && row->Slot == EquipmentSlot::Watch)
            return true;
    return false;
}

void GameClient::CheckMaintenance(std::function<void(NoticeInformation&)> onService,
                                  std::function<void(NoticeInformation&)> onMaintenance,
                                  CSClient::ErrorResponseHandler onError) {
    _csClient->ReserveGetRequest<NoticeInformation>(
        GetMaintenanceUrl(),
        [onService = std::move(onService), onMaintenance = std::move(onMaintenance)](NoticeInformation& notice) {
            // An id of 0 stands for "no maintenance", so a successful answer can still lead to
            // either callback. Both receive the notice by reference.
            if (notice.Id != 0)
                onMaintenance(notice);
            else
                onService(notice);
        },
        std::move(onError), CSClient::MaintenanceRetryCount);
}

std::string GameClient::GetMaintenanceUrl() const {
    // The English notice is the starting value, so a language without a case below, English
    // included, gets that file.
    const char* file = "maintenance/maintenance_and_eng.json";
    switch (Localizer::Instance().CurrentLanguage()) {
        case LanguageType::Korean: file = "maintenance/maintenance_and_kor.json"; break;
        case LanguageType::TraditionalChinese: file = "maintenance/maintenance_and_tw.json"; break;
        case LanguageType::SimplifiedChinese: file = "maintenance/maintenance_and_cn.json"; break;
        case LanguageType::Japanese: file = "maintenance/maintenance_and_jp.json"; break;
        case LanguageType::Portuguese: file = "maintenance/maintenance_and_pt.json"; break;
        case LanguageType::Vietnamese: file = "maintenance/maintenance_and_vi.json"; break;
        case LanguageType::Thai: file = "maintenance/maintenance_and_th.json"; break;
        case LanguageType::Spanish: file = "maintenance/maintenance_and_sp.json"; break;
        default: break;
    }
    const std::string& store = _settings.ServiceDataStoreAddress;
    // With an empty store address the path is resolved against the API client's base address, and
    // only then is `_csClient` needed.
    return (store.empty() ? _csClient->BaseAddress() : Uri(store)).Resolve(file).ToString();
}

Shared::UserGameData* GameClient::CachedPlayerData() {
    // `IsInitialized` is tested before `CS()`, which dereferences the client pointer unchecked.
    // The result points into the API client's own data, so callers must not delete it.
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    return client && client->IsInitialized() ? client->CS().UserGameData() : nullptr;
}

const Shared::StaticDataRepository& GameClient::StaticData() {
    return Shared::StaticDataRepository::Instance();
}

CSClient::ErrorResponseHandler GameClient::StandardOnError() {
    // The handler captures nothing, so it can be stored and called without depending on the
    // lifetime of a `GameClient`.
    return
        [](std::string reason, std::string url, std::string version, std::int64_t accountId, std::exception_ptr error) {
            EngineGlobal::HandleInternalServerError_LogAndRestart(reason, url, version, accountId, std::move(error));
        };
}

CSClient::WaitBeforeRetry GameClient::StandardWaitBeforeRetry() {
    return [] { return EngineGlobal::HandleNetworkErrorAndContinueRetry(); };
}

bool GameClient::OnDispatcherError(std::exception_ptr error) {
    Log::I().Error(Format("Error from JobDispatcher [{0}]", MessageOf(error)));
    // An answer with status 500 ends its request without a callback, so the player would wait for ever: it gets the
    // standard internal-error popup and restart here.
    try {
        // An `exception_ptr` does not reveal its type, so it is rethrown to let the handlers below
        // pick out the internal server error. Any other exception ends in the empty `catch (...)`,
        // having been logged above.
        std::rethrow_exception(error);
    } catch (const InternalServerErrorException& serverError) {
        // The account id is -1 when there is no API client to ask.
        EngineGlobal::HandleInternalServerError_LogAndRestart(serverError.what(), serverError.ErrorResponse.RequestInfo,
                                                              _settings.ApplicationVersion,
                                                              _csClient ? _csClient->CachedAccountId() : -1, error);
    } catch (...) {
    }
    return true;
}

void GameClient::Update(SceneType sceneType) {
    // The camera moves only in the stage scene, and before the dispatcher runs, so jobs of this
    // frame see its updated state.
    if (sceneType == SceneType::Stage)
        _cameraController.Update();
    if (_asyncDispatcher)
        _asyncDispatcher->Dispatch();
}

void GameClient::ClearBeforeChangingScene(Scene&, SceneType) {}

Task<> GameClient::OnMemberEntered(ChattingMemberPublicInfo) {
    co_return;
}

Task<> GameClient::OnMemberLeft(ChattingMemberPublicInfo) {
    co_return;
}

Task<> GameClient::OnNewChattingMessage(ChattingMemberPublicInfo memberInfo, std::string message,
                                        GlobalTime createdAt) {
    // The cast gives null both when there is no scene UI and when that UI has no guild chat. The
    // message is then neither shown nor counted as unread.
    auto* view = dynamic_cast<IGuildChatView*>(EngineGlobal::Scenes().GetCurrentSceneUI());
    if (!view)
        co_return;
    bool isShown = false;
    // System messages arrive under a reserved account id, and their text is data to be parsed and
    // localized on this device, not a line to show as it is.
    if (memberInfo.AccountId == ChattingMemberPublicInfo::SYSTEM.AccountId) {
        isShown = view->AddNewGuildChattingSystemMessage(
            ChattingSystemMessageAssembler::ParseAndMakeLocalizedSystemMessage(message), createdAt);
    } else {
        // The cached account decides, as for the lines read back from the channel: the chat session's own id is
        // unset before it opens and outlives a disconnect.
        const Shared::UserGameData* data = _csClient ? _csClient->UserGameData() : nullptr;
        const bool isMyself = data && data->Id == memberInfo.AccountId;
        isShown = view->AddNewGuildChattingMessage(memberInfo, message, createdAt, isMyself);
    }
    // For example, with a count of 2, a message that no window showed makes it 3 where the view
    // counts unread messages; a shown one leaves it at 2.
    if (!isShown && view->CountsUnreadMessages())
        ++UnreadChattingMessageCount;
}

}  // namespace Vexel
