// The root of the running client: the main-thread dispatcher that every asynchronous job runs on, the chat client and
// the camera. Every scene drives it once a frame. The app owns it; `Instance` is a view on that one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Clock.h"
#include "base/ProcessWide.h"
#include "base/async/PassiveSequentialAsyncDispatcher.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/scenes/SceneType.h"
#include "network/api/CSClient.h"
#include "network/chat/CIClient.h"
#include "shared/protocols/ChattingServerInfo.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Shared {
class StaticDataRepository;
}

namespace Vexel {

// A scene's UI root that shows guild chat. Each call answers whether an open chat window showed the message.
class IGuildChatView {
public:
    virtual ~IGuildChatView() = default;

    virtual bool AddNewGuildChattingMessage(const ChattingMemberPublicInfo& memberInfo, const std::string& message,
                                            GlobalTime createdAt, bool isMyself) = 0;
    virtual bool AddNewGuildChattingSystemMessage(const std::string& localizedMessage, GlobalTime createdAt) = 0;
    // Messages that no window showed count as unread only where the player can open the chat later.
    virtual bool CountsUnreadMessages() const = 0;
};

struct GameClientSettings {
    Uri ServerAddress{"http://127.0.0.1/"};
    std::string ApplicationVersion;
    ILogger* Logger = nullptr;
    IHttpTransport* Transport = nullptr;
    const IClock* Clock = nullptr;
    // Waits between a server call's attempts; real time when empty.
    CSClient::DelayFunction Delay;
    // Where the maintenance notices are kept: the game server's base address when empty.
    std::string ServiceDataStoreAddress;
    // The device's copy of the sheet data, which an update replaces.
    std::filesystem::path SheetDataFolder;
};

class GameClient final : public IGuildChattingEventHandler {
public:
    GameClient();
    GameClient(const GameClient&) = delete;
    ~GameClient() override;

    static GameClient& Instance() { return ProcessWide<GameClient>::Get("GameClient"); }

    // Once; later calls change nothing.
    void Initialize(GameClientSettings settings);
    bool IsInitialized() const { return _hasInitialized; }

    PassiveSequentialAsyncDispatcher& AsyncDispatcher() const { return *_asyncDispatcher; }
    CSClient& CS() const { return *_csClient; }
    CIClient& CI() const { return *_ciClient; }
    CameraController& Cameras() { return _cameraController; }
    const GameClientSettings& Settings() const { return _settings; }
    // The player's data as the API client keeps it; null while no client runs or before it has read them, as in a
    // screen's preview.
    static Shared::UserGameData* CachedPlayerData();
    // The static data that stages are built from: always the current one, also after a data update.
    static const Shared::StaticDataRepository& StaticData();

    // The standard reactions of a server call: log, show the error and restart; ask the player before a retry.
    static CSClient::ErrorResponseHandler StandardOnError();
    static CSClient::WaitBeforeRetry StandardWaitBeforeRetry();

    // Logs what escaped a job; the dispatcher goes on with the rest of its queue at the next update.
    bool OnDispatcherError(std::exception_ptr error);
    void Update(SceneType sceneType);
    void ClearBeforeChangingScene(Scene& clearingScene, SceneType clearingSceneType);

    // From the cached player data; all false before it is read. The top monthly subscription removes adverts.
    bool IsAdsRemoved() const;
    bool IsSubCharacterUnlocked() const;
    bool IsWatchSlotUnlocked() const;

    // Asks the service-data store whether the game is under maintenance: a notice with an id other than 0.
    void CheckMaintenance(std::function<void(NoticeInformation&)> onService,
                          std::function<void(NoticeInformation&)> onMaintenance,
                          CSClient::ErrorResponseHandler onError);
    std::string GetMaintenanceUrl() const;

    // A notice's picture may be no larger than this.
    static constexpr std::size_t MaxNoticePictureBytes = 4 << 20;
    // The raw bytes at an address, read through the game's transport on the game's dispatcher. Fails on a status
    // other than a success, and on a body past `maxBytes`, which the transport stops reading.
    Task<std::string> DownloadBytes(std::string url, std::size_t maxBytes);

    // Downloads the sheet data that the list names and, once every file has arrived whole, replaces the device's copy
    // and offers to restart. A failed download leaves the device's copy as it was and offers to try again.
    void UpdateSheetDataAndRestart(std::string sheetDataServiceInfoListUrl);

    // What each account has been shown, and its run in progress, kept on the device under the account's id. Without a
    // session the readers answer as for nobody and the writers do nothing, with a warning.
    static constexpr std::string_view KEY_LAST_CHECKED_LEVEL_FOR_LEVEL_UP = ".LAST_CHECKED_LEVEL_FOR_LEVEL_UP";
    static constexpr std::string_view KEY_LAST_CHECKED_DISTINCT_HERO_LIST = ".LAST_CHECKED_DISTINCT_HERO_LIST";
    static constexpr std::string_view KEY_LAST_CHECKED_HEROES_GRADES = ".LAST_CHECKED_HEROES_GRADES";
    static constexpr std::string_view KEY_LAST_CHEKCED_DISGUISE_KIT_IDS = ".LAST_CHEKCED_DISGUISE_KIT_IDS";
    static constexpr std::string_view KEY_LAST_CHECKED_DISGUISE_KIT_GRADES = ".LAST_CHECKED_DISGUISE_KIT_GRADES";
    static constexpr std::string_view KEY_CURRENT_STAGE_PROGRESS = ".CURRENT_STAGE_PROGRESS";
    static constexpr std::string_view KEY_IS_SKIP_CONVERT_EXCESS_PROMOTION_POINT_ANIMATION =
        ".IS_SKIP_CONVERT_EXCESS_PROMOTION_POINT_ANIMATION";
    static constexpr std::string_view KEY_BOOKMARKED_CHAPTER_NUMBER = ".BOOKMARKED_CHAPTER_NUMBER";
    // A whole key, the same for every account on the device.
    static constexpr std::string_view KEY_LAST_SEEN_NOTICE_ID = "KEY_LAST_SEEN_NOTICE_ID";
    static std::string CreateKey_LABORATORY_ENTERED_AT(std::int64_t accountId);
    static std::string CreateKey_LABORATORY_LEFT_ENTER_CHANCES(std::int64_t accountId);

    static int ReadLastCheckedLevelForLevelUp();
    static void WriteLastCheckedLevelForLevelUp(int accountLevel);
    static std::vector<HeroType> ReadLastCheckedDistinctHeroList();
    static void WriteLastCheckedDistinctHeroList(const std::vector<HeroType>& heroes);
    static void AddLastCheckedDistinctHero(HeroType checkedHero);
    static std::map<HeroType, Grade> ReadLastCheckedHeroesGrades();
    static void WriteLastCheckedHeroesGrades(const std::map<HeroType, Grade>& grades);
    static void AddLastCheckedHeroesGrades(HeroType hero, Grade grade);
    static std::set<DisguiseKitId> ReadLastCheckedDisguiseKitIds();
    static void WriteLastCheckedDisguiseKitIds(const std::set<DisguiseKitId>& ids);
    static void AddLastCheckedDisguiseKitId(DisguiseKitId disguiseKitId);
    static std::map<DisguiseKitId, DisguiseGrade> ReadLastCheckedDisguiseKitGrades();
    static void WriteLastCheckedDisguiseKitGrades(const std::map<DisguiseKitId, DisguiseGrade>& grades);
    static void AddLastCheckedDisguiseKitGrade(DisguiseKitId disguiseKitId, DisguiseGrade grade);
    // The run is the stage's own record, kept as its JSON.
    static void WriteCurrentStageProgressJson(const std::string& progressJson);
    static void ClearCurrentStageProgress();
    static std::optional<JsonValue> ReadArchivedStageProgressJson();
    // -1 when nothing is stored, or nothing that reads as a number.
    static std::int64_t ReadLastSeenNoticeId();
    static void WriteLastSeenNoticeId(std::int64_t noticeId);
    static std::optional<DateTime> ReadLaboratoryEnteredAt();
    static void WriteLaboratoryEnteredAt(DateTime laboratoryEnteredAt);
    static int ReadLaboratoryLeftEnterChances();
    static void WriteLaboratoryLeftEnterChances(int laboratoryLeftEnterChances);
    static void CheckAndRefillLaboratoryEnterChances(DateTime utcNow);
    static bool ReadIsSkipConvertExcessPromotionPointAnimation();
    static void WriteIsSkipConvertExcessPromotionPointAnimation(bool isSkip);
    static int ReadBookmarkedChapterNumber();
    static void WriteBookmarkedChapterNumber(int bookmarkedChapterNumber);

    // Guild chat
    // Enters the guild's chat channel when the player is in a guild and not yet in its channel. An attempt blocks the
    // next ones for 10 s, so taps and messages sent while disconnected do not pile up attempts.
    void CheckAndEnterGuildChattingChannel();
    // Connects, opens the session and enters the guild's channel: the channel's id, or -1 when the chat server
    // refused. A refused connection is closed, so that the next attempt starts afresh.
    Task<std::int64_t> ConnectAndEnterGuildChattingChannel(ChattingServerInfo guildChattingServerInfo,
                                                           std::int64_t accountId, std::string accessToken);
    void OnEnteredIntoGuildChattingRoom(std::int64_t guildId, std::int64_t chattingChannelId);
    std::int64_t UnreadChattingMessageCount = 0;
    void MarkReadChattingMessages() { UnreadChattingMessageCount = 0; }
    Task<> OnMemberEntered(ChattingMemberPublicInfo memberInfo) override;
    Task<> OnMemberLeft(ChattingMemberPublicInfo memberInfo) override;
    Task<> OnNewChattingMessage(ChattingMemberPublicInfo memberInfo, std::string message,
                                GlobalTime createdAt) override;
    void OnDisconnectedFromCIServer() override {}

private:
    Task<> RunSheetDataUpdate(std::string listUrl);
    // False when the list or one of its files could not be had; the device's copy is then as it was.
    Task<bool> TryUpdateSheetData(std::string listUrl);
    Task<> EnterGuildChattingChannel(ChattingServerInfo info, std::int64_t accountId, std::string accessToken,
                                     std::int64_t guildId);

    bool _hasInitialized = false;
    bool _isConnectingToGuildChattingChannel = false;
    DateTime _connectGuildChattingStartedAt;
    // Names each sheet data update's staging folder.
    int _sheetDataUpdateCount = 0;
    GameClientSettings _settings;
    std::unique_ptr<PassiveSequentialAsyncDispatcher> _asyncDispatcher;
    std::unique_ptr<CSClient> _csClient;
    std::unique_ptr<CIClient> _ciClient;
    CameraController _cameraController;
    ProcessWide<GameClient> _current{*this};
};

}  // namespace Vexel
