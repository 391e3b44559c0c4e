// The game's analytics events, sent to three services at once: the online service, crash reports (which hear only of
// levels started and ended) and marketing attribution, each in its own form. A failing service never stops the others.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/ProcessWide.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

enum class EnvironmentType;

VEXEL_ENUM(AnalyticsEvent, StarterSceneAppeared, IntroCutSceneProgressChanged, ChapterStarted, ChapterChallengeStarted,
           RaidStarted, DefenceStarted, DungeonStarted, ChapterRunning, ChapterChallengeRunning, RaidRunning,
           DefenceRunning, DungeonRunning, ChapterEnded, ChapterChallengeEnded, RaidEnded, DefenceEnded, DungeonEnded,
           ChapterGivenUp, ChapterChallengeGivenUp, RaidGivenUp, DefenceGivenUp, DungeonGivenUp, GainMoney,
           ConsumeMoney, GainEquipment, ConsumeEquipment, GainHero, ApplicationQuit, PlayerDead, LoadingStart,
           LoadingEnd, RollDice);

namespace AnalyticsEvents {
// The name that every service sees.
const std::string& EventName(AnalyticsEvent analyticsEvent);
}  // namespace AnalyticsEvents

struct AnalyticsSettings {
    // The attribution service's token per event name; an event without one is not sent there.
    std::map<std::string, std::string> AttributionEventTokens;
    bool IsDeviceTestLab = false;
    // Decides the player key and the retry counters.
    std::function<std::string()> AccountKey = [] { return std::string("Guest"); };
};

// The app owns it; `Instance` is a view on that one.
class AnalyticsClient {
public:
    using Parameters = JsonValue::Object;

    explicit AnalyticsClient(AnalyticsSettings settings) : _settings(std::move(settings)) {}
    static AnalyticsClient& Instance() { return ProcessWide<AnalyticsClient>::Get("AnalyticsClient"); }

    // Both set the crash reports' user id to the account id in decimal.
    static void SetAccountId(std::int64_t accountId);
    static void OnAccountIdChanged(std::int64_t accountId) { SetAccountId(accountId); }

    void InitializeNormalServices(const std::string& environment);
    void InitializeAsyncServices(const std::string& environment);

    void LogAnalyticsEvent(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);
    std::optional<AnalyticsEvent> LastEvent() const { return _lastEvent; }

    static std::string CHAPTER_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber);

    void LogStarterSceneAppeared();
    void LogIntroCutSceneProgressChanged(int progress);
    void LogChapterStarted(int chapterNumber, int highestChapterNumber, HeroType heroType, int heroLevel,
                           Grade heroGrade, const EquipmentInventory& equipmentInventory);
    void LogLoadingStart();
    void LogLoadingEnd();

private:
    Parameters Begin() const;
    void LogEngineAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);
    void LogAttributionAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);
    void LogTelemetryAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);

    AnalyticsSettings _settings;
    std::optional<AnalyticsEvent> _lastEvent;
    ProcessWide<AnalyticsClient> _current{*this};
};

}  // namespace Vexel
