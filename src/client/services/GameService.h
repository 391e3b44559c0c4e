// The client's start-up services: which environment and game server this run uses, the credentials stored for each
// server, the shipped sheet data placed on the device, the records of what the player has seen, and the client options.
// The app owns it; `Instance` is a view on that one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Handle.h"
#include "base/ProcessWide.h"
#include "base/Random.h"
#include "base/async/Task.h"
#include "client/foundation/DataFileReaders.h"
#include "client/foundation/scenes/ISceneUIRoot.h"
#include "client/services/AdvertisementService.h"
#include "client/services/ClientSettings.h"
#include "client/services/UserAuthenticationData.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ServiceDocuments.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/InstanceId.h"

namespace Shared {
struct UserGameData;
}

namespace Vexel {

class BaseScene;

VEXEL_ENUM(EnvironmentType, Production = 0, Development = 1);

// What the start-up services need from outside, so that a test can stand in for each.
struct GameServiceDevice {
    const ClientSettings* Settings = nullptr;
    const DeviceKey* Key = nullptr;
    Random* Draw = nullptr;
    // Blocks until the document at the address is read; throws when it cannot be.
    std::function<std::string(const std::string& url)> DownloadText;
    std::function<bool()> IsInternetReachable = [] { return true; };
    // The analytics client hears of each account that logs in.
    std::function<void(std::int64_t accountId)> OnAccountIdChanged = [](std::int64_t) {};
};

class GameService {
public:
    struct DefaultServerAddresses {
        Uri DevServerAddress;
        Uri LiveDefaultServerAddress;
        Uri LiveLegacyServerAddress;
        Uri ReviewFallbackServerAddress;
    };

    static constexpr std::string_view PLAYER_EFFECT_WEAK_KEY = "PLAYER_EFFECT_WEAK_TYPE";
    static constexpr int EFFECT_WEAK_UNLOCK_CHAPTER = 8;
    static constexpr std::string_view LEGACY_CLOUD_KEY = "com.Brindlecove.Gloamtide.UserAuthenticationData";
    static constexpr std::string_view KEY_LAST_SEEN_EQUIPMENT_IDS = "com.Brindlecove.LastSeenEquipmentIds.";
    static constexpr std::string_view KEY_LAST_SEEN_HEROES = "com.Brindlecove.LastSeenHeroes";
    static constexpr std::string_view KEY_LAST_SEEN_DISGUISE_KITS = "com.Brindlecove.LastSeenDisguiseKits";
    static constexpr std::string_view KEY_HAS_OPENED_ALCHEMIZE_EQUIPMENT_POPUP =
        "com.Brindlecove.HasOpenedAlchemizeEquipmentPopup";
    // Past this many seen equipment ids, the record is cut back to what the player holds.
    static constexpr std::size_t MaxSeenEquipmentIds = 2048;

    // It is the `Instance` for as long as it lives. The environment is decided here, once.
    explicit GameService(GameServiceDevice device);
    static GameService& Instance() { return ProcessWide<GameService>::Get("GameService"); }

    // Once per process; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Null before `Initialize`.
    AdvertisementService* Ads() const { return _advertisementService.Get(); }

    const ClientSettings& Settings() const { return *_device.Settings; }

    // Network checks, shown on the given screen. The first offers only a restart; the second lets the player
    // retry what failed.
    void CheckNetworkAndReconnect(ISceneUIRoot& uiRoot) const;
    static void CheckNetworkAndContinueRetry(ISceneUIRoot& uiRoot, std::function<void()> retryAction);
    // The retry prompt on the current scene, or the retry at once where the scene has no UI. A prompt that goes
    // away unanswered with its scene is asked again by `AskAgainRetriesLeftByTheirScene`; the retry runs once.
    void ContinueRetryOnCurrentScene(std::function<void()> retryAction);
    // Each frame of a live scene: the prompts whose scene has gone are asked again on this one.
    void AskAgainRetriesLeftByTheirScene();

    // Environment
    std::pair<EnvironmentType, std::string> CheckEnvironmentType() const;
    // The devices that test the game say so in their settings.
    bool IsDeviceTestLab() const;
    EnvironmentType Environment() const { return _environment; }
    bool IsDevelopmentEnvironment() const { return _environment == EnvironmentType::Development; }
    // The account id of the credentials in use, or "Guest".
    std::string AccountKey() const;
    DefaultServerAddresses DefaultServers() const;

    // Client options
    void InitializeClientOptions();
    bool IsPlayerEffectWeakUnlocked(const Shared::UserGameData* cachedData) const;
    bool IsPlayerEffectWeakActivated() const { return _isPlayerEffectWeakActivated; }
    void ActivatePlayerEffectWeak(bool activate);
    std::optional<StageType> LastPlayedStageType() const { return _lastPlayedStageType; }
    void SetLastPlayedStageType(StageType stageType) { _lastPlayedStageType = stageType; }

    // Tracking permission: this platform never asks, so the answer is always there and positive.
    bool IsUserRespondedToAttRequest() const { return true; }
    bool IsUserApprovedToAttRequest() const { return true; }
    void CheckAndRequestATTAuthorizationTracking() {}

    // Server choice
    // A server named on the command line, or the one inside the program, takes the place of the choice.
    // That server is then the whole service-group list too, so that logging into another account stays on it.
    void UseServerForThisRun(const Uri& serverAddress) { _serverAddress = _serverForThisRun = serverAddress; }
    Uri GetOrDecideServerAddress();
    Uri ChooseServerAddressByLocalData();
    std::string ServiceGroupListURL() const;
    ServiceGroupList ReadServiceGroupListFromOrigin() const;
    // The entry that the weights give for `r`, if any.
    static const ServiceGroupInformation* PickServiceGroup(const ServiceGroupList& list, std::int64_t r);
    std::string KeyLastConnectedServiceGroupAddress() const;
    std::optional<std::string> ReadLastConnectedService() const;
    void WriteLastConnectedService(const Uri& serviceAddress);
    void ClearLastConnectedServiceIfMatch(const std::string& serviceAddress);
    void ChangeServiceByUserCommand(const Uri& serviceAddress) { WriteLastConnectedService(serviceAddress); }
    bool IsReviewFallbackMode = false;
    void SetReviewFallbackMode(bool turnOn) { IsReviewFallbackMode = turnOn; }

    // Credentials
    bool IsAuthenticationDataLoaded = false;
    void InitializeAuthenticationData(const Uri& temporaryInitialServerBaseAddress);
    std::optional<UserAuthenticationData> ReadUserAuthenticationData(const Uri& baseAddress) const;
    const UserAuthenticationData* GetUserAuthentication(const Uri& baseAddress);
    void SaveUserAuthenticationData(const Uri& baseAddress, std::int64_t accountId, const std::string& accountName,
                                    const std::string& accountAccessToken);
    void ClearAuthenticationData(const Uri& baseAddress);

    // Sheet data: the shipped set goes to the device unless the device holds a newer one. Returns the set in use.
    static SheetDataServiceInfoList PlaceLocalSheetData(IDataTableFileReader& engineAssetFileReader,
                                                        DeviceLocalDataFileReader& deviceLocalFileReader,
                                                        bool forceReplace);

    // Seen items, per account
    const std::set<EquipmentInstanceId>& ReadLastSeenEquipmentIds();
    const std::set<HeroInstanceId>& ReadLastSeenHeroes();
    const std::set<DisguiseKitId>& ReadLastSeenDisguiseKits();
    void SaveLastSeenEquipmentIds(std::set<EquipmentInstanceId> ids);
    void SaveLastSeenHeroes(std::set<HeroInstanceId> ids);
    void SaveLastSeenDisguiseKits(std::set<DisguiseKitId> ids);
    bool ReadHasOpenedAlchemizeEquipmentPopup();
    void SaveHasOpenedAlchemizeEquipmentPopup(bool hasOpenedAlchemizeEquipmentPopup);
    void SynchronizeRedDotSourceDatas(const Shared::UserGameData* userGameData, bool isCreated);

    // Login. Each sends through the game client's API client, asks before retrying and restarts the game on a
    // failure that cannot be mended here.
    Task<> WaitUntilAuthenticationDataLoaded();
    Task<> ReadAuthenticationDataAndProceedToNextScene(Uri baseAddress);
    void CreateNewAccountAndStartGame();
    // A new guest name and a secret drawn on its own, both from the secure source.
    static std::pair<std::string, std::string> CreateGuestAccountPair();

    // First scene
    void ChangeToNextScene(const Shared::UserGameData& userGameData, const std::vector<SkillId>& userSkillDeck);
    void GoToInitialChapter(const Shared::UserGameData& userGameData, const std::vector<SkillId>& userSkillDeck);
    // Offers to resume the main-chapter run kept on the device, whose record names its chapter as "MainChapterKey".
    void ShowReEnterMainChapterPopup(const Shared::UserGameData& userGameData,
                                     const std::vector<SkillId>& userSkillDeck, const JsonValue& archivedStageProgress);
    // The same offer for a chapter challenge kept on the device, named as "ChapterChallengeKey": an object of the
    // chapter's number ("Item1") and the challenge type's number ("Item2").
    void ShowReEnterChapterChallengePopup(const Shared::UserGameData& userGameData,
                                          const std::vector<SkillId>& userSkillDeck,
                                          const JsonValue& archivedStageProgress);
    // Opens a chapter challenge's stage for the player's own hero; the scenes fill it in.
    std::function<void(int chapterNumber, Shared::ChapterChallengeType challengeType, const std::string& reason)>
        PlayChapterChallenge;
    // Opens the account login over the current screen; the screens fill it in.
    std::function<void()> OpenAccountLogin;
    // Where the start stops when the next scene is not part of this build; the splash shows it.
    std::function<void(const std::string& accountName)> OnStartedWithoutNextScene = [](const std::string&) {};

private:
    struct RetryPrompt {
        std::function<void()> Retry;
        Handle<BaseScene> AskedOn;
    };
    void AskToContinueRetry(const std::shared_ptr<RetryPrompt>& prompt);
    std::vector<std::shared_ptr<RetryPrompt>> _retryPrompts;

    void GoToLobby(const Shared::UserGameData& userGameData, const std::string& reason);
    void HandleReadUserGameData(Shared::ReadUserGameDataResponse& response, bool afterCreation, bool isCreated);
    void StoreAuthentication(const UserAuthenticationData& record) const;
    // The seen-item caches belong to one account; another account's records are read afresh.
    void HoldAuthentication(std::optional<UserAuthenticationData> record);
    std::string SeenKey(std::string_view key) const;
    void DropSeenItemCaches();

    GameServiceDevice _device;
    std::mutex _initializeLock;
    bool _isInitialized = false;
    EnvironmentType _environment;
    std::string _environmentString;
    std::optional<UserAuthenticationData> _userAuthentication;
    std::optional<Uri> _serverAddress;
    std::optional<Uri> _serverForThisRun;
    Handle<AdvertisementService> _advertisementService;
    bool _isPlayerEffectWeakActivated = false;
    std::optional<StageType> _lastPlayedStageType;

    std::optional<std::set<EquipmentInstanceId>> _lastSeenEquipmentIds;
    std::optional<std::set<HeroInstanceId>> _lastSeenHeroes;
    std::optional<std::set<DisguiseKitId>> _lastSeenDisguiseKits;
    std::optional<bool> _hasOpenedAlchemizeEquipmentPopup;

    ProcessWide<GameService> _current{*this};
};

}  // namespace Vexel
