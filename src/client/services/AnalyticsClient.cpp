#include "client/services/AnalyticsClient.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace Vexel {
namespace {

IAnalytics& Services() {
    return IPlatform::Current().Analytics();
}

// "ChapterStarted" is seen as "chapterStarted".
std::string LowerFirst(std::string name) {
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

std::string TextOf(const JsonValue& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

const std::string& AnalyticsEvents::EventName(AnalyticsEvent analyticsEvent) {
    static const std::map<AnalyticsEvent, std::string> names = [] {
        std::map<AnalyticsEvent, std::string> made;
        for (const AnalyticsEvent each : EnumValues<AnalyticsEvent>())
            made.emplace(each, LowerFirst(EnumName(each)));
        return made;
    }();
    return names.at(analyticsEvent);
}

void AnalyticsClient::SetAccountId(std::int64_t accountId) {
    Services().SetUserId(AnalyticsSink::Telemetry, std::to_string(accountId));
}

void AnalyticsClient::InitializeNormalServices(const std::string& environment) {
    Log::I().Info(Format("Initialize Normal Analytics Services. Environment [{0}]", environment));
    if (!_settings.IsDeviceTestLab)
        Services().Start(AnalyticsSink::Attribution, environment);
    Log::I().Info(Format("Done Initialize Normal Analytics Services. Environment [{0}]", environment));
}

void AnalyticsClient::InitializeAsyncServices(const std::string& environment) {
    Log::I().Info(Format("Initialize Async Analytics Services. Environment [{0}]", environment));
    if (!_settings.IsDeviceTestLab) {
        for (const AnalyticsSink sink : {AnalyticsSink::Telemetry, AnalyticsSink::Online}) {
            try {
                Services().Start(sink, environment);
            } catch (const std::exception& error) {
                Log::I().Error(Format("Analytics {0} did not start. Environment [{1}]", EnumName(sink), environment),
                               error);
            }
        }
    }
    Log::I().Info(Format("Done Initialize Async Analytics Services. Environment [{0}]", environment));
}

void AnalyticsClient::LogAnalyticsEvent(AnalyticsEvent analyticsEvent, const Parameters& eventParameters) {
    _lastEvent = analyticsEvent;
    LogEngineAnalytics(analyticsEvent, eventParameters);
    LogAttributionAnalytics(analyticsEvent, eventParameters);
    LogTelemetryAnalytics(analyticsEvent, eventParameters);
}

void AnalyticsClient::LogEngineAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters) {
    try {
        Parameters sent;
        for (const auto& [key, value] : eventParameters)
            if (!value.IsNull())
                sent.emplace_back(key, value);
        Services().Record(AnalyticsSink::Online, AnalyticsEvents::EventName(analyticsEvent), sent);
    } catch (const std::exception& error) {
        Log::I().Error("The online analytics event " + AnalyticsEvents::EventName(analyticsEvent) + " was lost.",
                       error);
    }
}

void AnalyticsClient::LogAttributionAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters) {
    const std::string& name = AnalyticsEvents::EventName(analyticsEvent);
    try {
        const auto token = _settings.AttributionEventTokens.find(name);
        if (token == _settings.AttributionEventTokens.end())
            throw KeyNotFoundException("The attribution service has no token for " + name + ".");
        Parameters sent;
        for (const auto& [key, value] : eventParameters) {
            if (value.IsNull())
                throw ArgumentException("The parameter " + key + " has no value.");
            sent.emplace_back(key, TextOf(value));
        }
        Services().Record(AnalyticsSink::Attribution, token->second, sent);
    } catch (const std::exception& error) {
        Log::I().Error("The attribution event " + name + " was not sent.", error);
    }
}

void AnalyticsClient::LogTelemetryAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters) {
    std::string levelEvent;
    switch (analyticsEvent) {
        case AnalyticsEvent::ChapterStarted:
        case AnalyticsEvent::ChapterChallengeStarted:
        case AnalyticsEvent::RaidStarted: levelEvent = "level_start"; break;
        case AnalyticsEvent::ChapterEnded:
        case AnalyticsEvent::ChapterChallengeEnded:
        case AnalyticsEvent::RaidEnded: levelEvent = "level_end"; break;
        default: return;
    }
    try {
        std::string levelName = "Unknown";
        for (const auto& [key, value] : eventParameters)
            if (key == "chapterNumber")
                levelName = TextOf(value);
        Services().Record(AnalyticsSink::Telemetry, levelEvent, {{"level_name", levelName}});
    } catch (const std::exception& error) {
        Log::I().Error("The crash-report event " + AnalyticsEvents::EventName(analyticsEvent) + " was not sent.",
                       error);
    }
}

AnalyticsClient::Parameters AnalyticsClient::Begin() const {
    return {{"accountKey", _settings.AccountKey()}};
}

std::string AnalyticsClient::CHAPTER_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber) {
    return Format("{0}.CHAPTER_RETRIED_COUNT_{1}", accountKey, chapterNumber);
}

void AnalyticsClient::LogStarterSceneAppeared() {
    LogAnalyticsEvent(AnalyticsEvent::StarterSceneAppeared, Begin());
}

void AnalyticsClient::LogIntroCutSceneProgressChanged(int progress) {
    Parameters parameters = Begin();
    parameters.emplace_back("introCutSceneProgress", progress);
    LogAnalyticsEvent(AnalyticsEvent::IntroCutSceneProgressChanged, parameters);
}

void AnalyticsClient::LogChapterStarted(int chapterNumber, int highestChapterNumber, HeroType heroType, int heroLevel,
                                        Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    Preferences& prefs = Preferences::Current();
    const std::string counter = CHAPTER_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber);
    const int retryCount = prefs.GetInt(counter, 0);
    prefs.SetInt(counter, retryCount + 1);

    Parameters parameters = Begin();
    parameters.emplace_back("chapterNumber", chapterNumber);
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    parameters.emplace_back("heroType", EnumName(heroType));
    parameters.emplace_back("heroLevel", heroLevel);
    parameters.emplace_back("heroGrade", EnumName(heroGrade));
    parameters.emplace_back("retryCount", retryCount);
    const EquippedEquipments equipped = equipmentInventory.GetEquippedEquipments();
    const std::pair<EquipmentSlot, const char*> slots[] = {{EquipmentSlot::Armor, "armor"},
                                                           {EquipmentSlot::Gloves, "glove"},
                                                           {EquipmentSlot::Shoes, "shoes"},
                                                           {EquipmentSlot::Necklace, "necklace"},
                                                           {EquipmentSlot::Ring, "ring"}};
    for (const auto& [slot, name] : slots) {
        const EquipmentData* item = equipped.Find(slot);
        parameters.emplace_back(std::string(name) + "Level", item ? item->Level : 0);
        parameters.emplace_back(std::string(name) + "Grade", EnumName(item ? item->Grade : Grade::D));
    }
    LogAnalyticsEvent(AnalyticsEvent::ChapterStarted, parameters);
}

void AnalyticsClient::LogLoadingStart() {
    LogAnalyticsEvent(AnalyticsEvent::LoadingStart, Begin());
}

void AnalyticsClient::LogLoadingEnd() {
    LogAnalyticsEvent(AnalyticsEvent::LoadingEnd, Begin());
}

}  // namespace Vexel
