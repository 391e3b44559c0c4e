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
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::ChapterStarted, parameters);
}

void AnalyticsClient::LogFields(AnalyticsEvent analyticsEvent,
                                std::initializer_list<std::pair<const char*, JsonValue>> fields) {
    Parameters parameters = Begin();
    for (const auto& [name, value] : fields)
        parameters.emplace_back(name, value);
    LogAnalyticsEvent(analyticsEvent, parameters);
}

// The watch slot is not reported.
void AnalyticsClient::AddEquipmentBlock(Parameters& parameters, const EquipmentInventory& equipmentInventory) {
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
}

void AnalyticsClient::LogChapterEnded(int chapterNumber, int highestChapterNumber, int chapterPlayedTime,
                                      const std::string& stagePlayResult,
                                      const std::vector<Shared::SkillKey>& acquiredSkills, HeroType heroType,
                                      int heroLevel, Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    Parameters parameters = Begin();
    parameters.emplace_back("chapterNumber", chapterNumber);
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    parameters.emplace_back("chapterPlayedTime", chapterPlayedTime);
    parameters.emplace_back("stagePlayResult", stagePlayResult);
    parameters.emplace_back("heroType", EnumName(heroType));
    parameters.emplace_back("heroLevel", heroLevel);
    parameters.emplace_back("heroGrade", EnumName(heroGrade));
    // The starts so far, this run's included.
    parameters.emplace_back(
        "retryCount", Preferences::Current().GetInt(CHAPTER_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber), 0));
    AddEquipmentBlock(parameters, equipmentInventory);
    for (std::size_t i = 0; i < acquiredSkills.size(); ++i) {
        parameters.emplace_back(Format("skillType{0}", i + 1), EnumName(acquiredSkills[i].Id));
        parameters.emplace_back(Format("skillLevel{0}", i + 1), acquiredSkills[i].Level);
    }
    LogAnalyticsEvent(AnalyticsEvent::ChapterEnded, parameters);
}

void AnalyticsClient::LogChapterChallengeEnded(int chapterNumber, Shared::ChapterChallengeType challengeType,
                                               int highestChapterNumber, int chapterPlayedTime,
                                               const std::string& stagePlayResult, HeroType heroType, int heroLevel,
                                               Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    Parameters parameters = Begin();
    parameters.emplace_back("chapterNumber", chapterNumber);
    parameters.emplace_back("challengeType", EnumName(challengeType));
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    parameters.emplace_back("chapterPlayedTime", chapterPlayedTime);
    parameters.emplace_back("stagePlayResult", stagePlayResult);
    parameters.emplace_back("heroType", EnumName(heroType));
    parameters.emplace_back("heroLevel", heroLevel);
    parameters.emplace_back("heroGrade", EnumName(heroGrade));
    parameters.emplace_back("retryCount", Preferences::Current().GetInt(
                                              Format("{0}.CHAPTER_CHALLENGE_RETRIED_COUNT_{1}_{2}",
                                                     _settings.AccountKey(), chapterNumber, EnumName(challengeType)),
                                              0));
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::ChapterChallengeEnded, parameters);
}

void AnalyticsClient::LogRaidEnded(int raidNumber, int highestChapterNumber, int chapterPlayedTime,
                                   const std::string& stagePlayResult) {
    LogFields(AnalyticsEvent::RaidEnded, {{"raidNumber", raidNumber},
                                          {"highestChapterNumber", highestChapterNumber},
                                          {"chapterPlayedTime", chapterPlayedTime},
                                          {"stagePlayResult", stagePlayResult}});
}

void AnalyticsClient::LogDefenceEnded(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                      int chapterPlayedTime, const std::string& stagePlayResult,
                                      const std::array<Shared::HeroData, 4>& heroes) {
    Parameters parameters = Begin();
    parameters.emplace_back("defenceNumber", defenceNumber);
    parameters.emplace_back("highestDefenceNumber", highestDefenceNumber);
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    parameters.emplace_back("chapterPlayedTime", chapterPlayedTime);
    parameters.emplace_back("stagePlayResult", stagePlayResult);
    static constexpr const char* names[] = {"mainHero", "subHero1", "subHero2", "subHero3"};
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        parameters.emplace_back(Format("{0}_Type", names[i]), EnumName(heroes[i].HeroType));
        parameters.emplace_back(Format("{0}_Grade", names[i]), EnumName(heroes[i].Grade));
        parameters.emplace_back(Format("{0}_Level", names[i]), heroes[i].Level);
    }
    LogAnalyticsEvent(AnalyticsEvent::DefenceEnded, parameters);
}

void AnalyticsClient::LogDungeonEnded(int dungeonNumber, int highestChapterNumber, int chapterPlayedTime,
                                      const std::string& stagePlayResult) {
    LogFields(AnalyticsEvent::DungeonEnded, {{"dungeonNumber", dungeonNumber},
                                             {"highestChapterNumber", highestChapterNumber},
                                             {"chapterPlayedTime", chapterPlayedTime},
                                             {"stagePlayResult", stagePlayResult}});
}

void AnalyticsClient::LogChapterGivenUp(int chapterNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogFields(AnalyticsEvent::ChapterGivenUp, {{"chapterNumber", chapterNumber},
                                               {"highestChapterNumber", highestChapterNumber},
                                               {"chapterPlayedTime", chapterPlayedTime}});
}

void AnalyticsClient::LogChapterChallengeGivenUp(int chapterNumber, Shared::ChapterChallengeType challengeType,
                                                 int highestChapterNumber, int chapterPlayedTime) {
    LogFields(AnalyticsEvent::ChapterChallengeGivenUp, {{"chapterNumber", chapterNumber},
                                                        {"challengeType", EnumName(challengeType)},
                                                        {"highestChapterNumber", highestChapterNumber},
                                                        {"chapterPlayedTime", chapterPlayedTime}});
}

void AnalyticsClient::LogRaidGivenUp(int raidNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogFields(AnalyticsEvent::RaidGivenUp, {{"raidNumber", raidNumber},
                                            {"highestChapterNumber", highestChapterNumber},
                                            {"chapterPlayedTime", chapterPlayedTime}});
}

void AnalyticsClient::LogDefenceGivenUp(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                        int chapterPlayedTime) {
    LogFields(AnalyticsEvent::DefenceGivenUp, {{"defenceNumber", defenceNumber},
                                               {"highestDefenceNumber", highestDefenceNumber},
                                               {"highestChapterNumber", highestChapterNumber},
                                               {"chapterPlayedTime", chapterPlayedTime}});
}

void AnalyticsClient::LogDungeonGivenUp(int dungeonNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogFields(AnalyticsEvent::DungeonGivenUp, {{"dungeonNumber", dungeonNumber},
                                               {"highestChapterNumber", highestChapterNumber},
                                               {"chapterPlayedTime", chapterPlayedTime}});
}

void AnalyticsClient::LogLoadingStart() {
    LogAnalyticsEvent(AnalyticsEvent::LoadingStart, Begin());
}

void AnalyticsClient::LogLoadingEnd() {
    LogAnalyticsEvent(AnalyticsEvent::LoadingEnd, Begin());
}

}  // namespace Vexel
