#include "client/services/AnalyticsClient.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "shared/user_data/UserGameData.h"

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

// Events of the account key and named values, in order.
namespace {

AnalyticsClient::Parameters WithValues(AnalyticsClient::Parameters parameters,
                                       std::initializer_list<std::pair<const char*, JsonValue>> values) {
    for (const auto& [key, value] : values)
        parameters.emplace_back(key, value);
    return parameters;
}

}  // namespace

std::string AnalyticsClient::CHAPTER_CHALLENGE_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber,
                                                               ChapterChallengeType challengeType) {
    return Format("{0}.CHAPTER_CHALLENGE_RETRIED_COUNT_{1}_{2}", accountKey, chapterNumber, EnumName(challengeType));
}

std::string AnalyticsClient::DEFENCE_RETRY_COUNT_KEY(const std::string& accountKey, int defenceNumber) {
    return Format("{0}.DEFENCE_RETRIED_COUNT_{1}", accountKey, defenceNumber);
}

std::string AnalyticsClient::DUNGEON_RETRY_COUNT_KEY(const std::string& accountKey, int dungeonNumber) {
    return Format("{0}.DUNGEON_RETRIED_COUNT_{1}", accountKey, dungeonNumber);
}

int AnalyticsClient::RetryCount(const std::string& key, bool count) {
    Preferences& prefs = Preferences::Current();
    const int retryCount = prefs.GetInt(key, 0);
    if (count)
        prefs.SetInt(key, retryCount + 1);
    return retryCount;
}

void AnalyticsClient::AddHeroBlock(Parameters& parameters, const HeroData& mainHero, const HeroData& subHero1,
                                   const HeroData& subHero2, const HeroData& subHero3) {
    const std::pair<const char*, const HeroData*> heroes[] = {
        {"mainHero", &mainHero}, {"subHero1", &subHero1}, {"subHero2", &subHero2}, {"subHero3", &subHero3}};
    for (const auto& [name, hero] : heroes) {
        parameters.emplace_back(std::string(name) + "_Type", EnumName(hero->HeroType));
        parameters.emplace_back(std::string(name) + "_Grade", EnumName(hero->Grade));
        parameters.emplace_back(std::string(name) + "_Level", hero->Level);
    }
}

void AnalyticsClient::AddSkillBlock(Parameters& parameters, const std::vector<SkillKey>& acquiredSkills) {
    for (std::size_t n = 1; n <= acquiredSkills.size(); ++n) {
        parameters.emplace_back(Format("skillType{0}", n), EnumName(acquiredSkills[n - 1].Id));
        parameters.emplace_back(Format("skillLevel{0}", n), acquiredSkills[n - 1].Level);
    }
}

void AnalyticsClient::LogChapterChallengeStarted(int chapterNumber, ChapterChallengeType challengeType,
                                                 int highestChapterNumber, HeroType heroType, int heroLevel,
                                                 Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    const int retryCount =
        RetryCount(CHAPTER_CHALLENGE_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber, challengeType), true);
    Parameters parameters = Begin();
    parameters.emplace_back("chapterNumber", chapterNumber);
    parameters.emplace_back("challengeType", EnumName(challengeType));
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    parameters.emplace_back("heroType", EnumName(heroType));
    parameters.emplace_back("heroLevel", heroLevel);
    parameters.emplace_back("heroGrade", EnumName(heroGrade));
    parameters.emplace_back("retryCount", retryCount);
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::ChapterChallengeStarted, parameters);
}

void AnalyticsClient::LogRaidStarted(int raidNumber, int highestChapterNumber) {
    Parameters parameters = Begin();
    parameters.emplace_back("raidNumber", raidNumber);
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    LogAnalyticsEvent(AnalyticsEvent::RaidStarted, parameters);
}

void AnalyticsClient::LogDefenceStarted(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                        const HeroData& mainHero, const HeroData& subHero1, const HeroData& subHero2,
                                        const HeroData& subHero3) {
    const int retryCount = RetryCount(DEFENCE_RETRY_COUNT_KEY(_settings.AccountKey(), defenceNumber), true);
    Parameters parameters = Begin();
    parameters.emplace_back("defenceNumber", defenceNumber);
    parameters.emplace_back("highestDefenceNumber", highestDefenceNumber);
    parameters.emplace_back("retryCount", retryCount);
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    AddHeroBlock(parameters, mainHero, subHero1, subHero2, subHero3);
    LogAnalyticsEvent(AnalyticsEvent::DefenceStarted, parameters);
}

void AnalyticsClient::LogDungeonStarted(int dungeonNumber, int highestDungeonNumber, int highestChapterNumber,
                                        HeroType heroType, int heroLevel, Grade heroGrade,
                                        const EquipmentInventory& equipmentInventory) {
    const int retryCount = RetryCount(DUNGEON_RETRY_COUNT_KEY(_settings.AccountKey(), dungeonNumber), true);
    Parameters parameters = Begin();
    parameters.emplace_back("dungeonNumber", dungeonNumber);
    parameters.emplace_back("highestDungeonNumber", highestDungeonNumber);
    parameters.emplace_back("highestChapterNumber", highestChapterNumber);
    parameters.emplace_back("heroType", EnumName(heroType));
    parameters.emplace_back("heroLevel", heroLevel);
    parameters.emplace_back("heroGrade", EnumName(heroGrade));
    parameters.emplace_back("retryCount", retryCount);
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::DungeonStarted, parameters);
}

AnalyticsClient::Parameters AnalyticsClient::ChapterProgress(int chapterNumber, int highestChapterNumber,
                                                             int chapterPlayedTime) const {
    return WithValues(Begin(), {{"chapterNumber", chapterNumber},
                                {"highestChapterNumber", highestChapterNumber},
                                {"chapterPlayedTime", chapterPlayedTime}});
}

AnalyticsClient::Parameters AnalyticsClient::ChallengeProgress(int chapterNumber, ChapterChallengeType challengeType,
                                                               int highestChapterNumber, int chapterPlayedTime) const {
    return WithValues(Begin(), {{"chapterNumber", chapterNumber},
                                {"challengeType", EnumName(challengeType)},
                                {"highestChapterNumber", highestChapterNumber},
                                {"chapterPlayedTime", chapterPlayedTime}});
}

AnalyticsClient::Parameters AnalyticsClient::RaidProgress(int raidNumber, int highestChapterNumber,
                                                          int chapterPlayedTime) const {
    return WithValues(Begin(), {{"raidNumber", raidNumber},
                                {"highestChapterNumber", highestChapterNumber},
                                {"chapterPlayedTime", chapterPlayedTime}});
}

AnalyticsClient::Parameters AnalyticsClient::DefenceProgress(int defenceNumber, int highestDefenceNumber,
                                                             int highestChapterNumber, int chapterPlayedTime) const {
    return WithValues(Begin(), {{"defenceNumber", defenceNumber},
                                {"highestDefenceNumber", highestDefenceNumber},
                                {"highestChapterNumber", highestChapterNumber},
                                {"chapterPlayedTime", chapterPlayedTime}});
}

void AnalyticsClient::LogChapterRunning(int chapterNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::ChapterRunning,
                      ChapterProgress(chapterNumber, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogChapterChallengeRunning(int chapterNumber, ChapterChallengeType challengeType,
                                                 int highestChapterNumber, int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::ChapterChallengeRunning,
                      ChallengeProgress(chapterNumber, challengeType, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogRaidRunning(int raidNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::RaidRunning, RaidProgress(raidNumber, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogDefenceRunning(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                        int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::DefenceRunning,
                      DefenceProgress(defenceNumber, highestDefenceNumber, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogDungeonRunning(int dungeonNumber, int highestDungeonNumber, int highestChapterNumber,
                                        int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::DungeonRunning,
                      WithValues(Begin(), {{"dungeonNumber", dungeonNumber},
                                           {"highestDungeonNumber", highestDungeonNumber},
                                           {"highestChapterNumber", highestChapterNumber},
                                           {"chapterPlayedTime", chapterPlayedTime}}));
}

void AnalyticsClient::LogMoney(AnalyticsEvent analyticsEvent, MoneyType moneyType, std::int64_t amount,
                               std::int64_t resultAmount, MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                               const std::string& productName, int accountLevel, int highestChapterNumber,
                               int additionalData) {
    LogAnalyticsEvent(analyticsEvent, WithValues(Begin(), {{"moneyType", EnumName(moneyType)},
                                                           {"amount", amount},
                                                           {"resultAmount", resultAmount},
                                                           {"source", EnumName(source)},
                                                           {"sourceCategory", EnumName(sourceCategory)},
                                                           {"productName", productName},
                                                           {"accountLevel", accountLevel},
                                                           {"highestChapterNumber", highestChapterNumber},
                                                           {"additionalData", additionalData}}));
}

void AnalyticsClient::LogGainMoney(MoneyType moneyType, std::int64_t amount, std::int64_t resultAmount,
                                   MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                   const std::string& productName, int accountLevel, int highestChapterNumber,
                                   int additionalData) {
    LogMoney(AnalyticsEvent::GainMoney, moneyType, amount, resultAmount, source, sourceCategory, productName,
             accountLevel, highestChapterNumber, additionalData);
}

void AnalyticsClient::LogConsumeMoney(MoneyType moneyType, std::int64_t amount, std::int64_t resultAmount,
                                      MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                      const std::string& productName, int accountLevel, int highestChapterNumber,
                                      int additionalData) {
    if (amount < 0)
        Log::I().Error(Format("LogConsumeMoney 에 입력된 amount 가 음의 값입니다. 뭔가 잘못됨. Amount[{0}] Source[{1}]",
                              amount, EnumName(source)));
    LogMoney(AnalyticsEvent::ConsumeMoney, moneyType, amount, resultAmount, source, sourceCategory, productName,
             accountLevel, highestChapterNumber, additionalData);
}

void AnalyticsClient::LogMoneyChanged(MoneyType moneyType, std::int64_t previousAmount, std::int64_t resultAmount,
                                      MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                      const std::string& productName, int accountLevel, int highestChapterNumber,
                                      int additionalData) {
    if (resultAmount > previousAmount)
        LogGainMoney(moneyType, resultAmount - previousAmount, resultAmount, source, sourceCategory, productName,
                     accountLevel, highestChapterNumber, additionalData);
    else if (resultAmount < previousAmount)
        LogConsumeMoney(moneyType, previousAmount - resultAmount, resultAmount, source, sourceCategory, productName,
                        accountLevel, highestChapterNumber, additionalData);
}

void AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                              const std::string& productId, int additionalData,
                                              std::int64_t previousGem, std::int64_t previousGold,
                                              const UserGameData& userGameData) {
    LogMoneyChanged(MoneyType::Gem, previousGem, userGameData.GetTotalGemAmount(), source, sourceCategory, productId,
                    userGameData.AccountLevel, userGameData.ClearedHighestChapter, additionalData);
    LogMoneyChanged(MoneyType::Gold, previousGold, userGameData.Gold, source, sourceCategory, productId,
                    userGameData.AccountLevel, userGameData.ClearedHighestChapter, additionalData);
}

std::optional<NotedMoney> NotedMoney::Of(const UserGameData* userGameData) {
    if (!userGameData)
        return std::nullopt;
    return NotedMoney{.Gem = userGameData->GetTotalGemAmount(), .Gold = userGameData->Gold};
}

void AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                              const std::string& productId, int additionalData,
                                              const std::optional<NotedMoney>& noted,
                                              const UserGameData* userGameData) {
    AnalyticsClient* analytics = ProcessWide<AnalyticsClient>::TryGet();
    if (analytics && noted && userGameData)
        analytics->CheckAndLogMoneyChanged(source, sourceCategory, productId, additionalData, noted->Gem, noted->Gold,
                                           *userGameData);
}

void AnalyticsClient::LogGainEquipments(const std::vector<EquipmentData>& equipments, MoneyChangeReason source,
                                        MoneyChangeCategory sourceCategory, const UserGameData* userGameData) {
    AnalyticsClient* analytics = ProcessWide<AnalyticsClient>::TryGet();
    if (!analytics || !userGameData)
        return;
    for (const EquipmentData& equipment : equipments)
        analytics->LogGainEquipment(equipment, source, sourceCategory, userGameData->AccountLevel,
                                    userGameData->ClearedHighestChapter);
}

void AnalyticsClient::LogEquipment(AnalyticsEvent analyticsEvent, const EquipmentData& equipment,
                                   MoneyChangeReason source, MoneyChangeCategory sourceCategory, int accountLevel,
                                   int highestChapterNumber) {
    LogAnalyticsEvent(analyticsEvent, WithValues(Begin(), {{"equipmentId", EnumName(equipment.EquipmentId)},
                                                           {"grade", EnumName(equipment.Grade)},
                                                           {"level", equipment.Level},
                                                           {"equipmentInstanceId", equipment.InstanceId.ToString()},
                                                           {"source", EnumName(source)},
                                                           {"sourceCategory", EnumName(sourceCategory)},
                                                           {"accountLevel", accountLevel},
                                                           {"highestChapterNumber", highestChapterNumber}}));
}

void AnalyticsClient::LogGainEquipment(const EquipmentData& equipment, MoneyChangeReason source,
                                       MoneyChangeCategory sourceCategory, int accountLevel, int highestChapterNumber) {
    LogEquipment(AnalyticsEvent::GainEquipment, equipment, source, sourceCategory, accountLevel, highestChapterNumber);
}

void AnalyticsClient::LogConsumeEquipment(const EquipmentData& equipment, MoneyChangeReason source,
                                          MoneyChangeCategory sourceCategory, int accountLevel,
                                          int highestChapterNumber) {
    LogEquipment(AnalyticsEvent::ConsumeEquipment, equipment, source, sourceCategory, accountLevel,
                 highestChapterNumber);
}

void AnalyticsClient::LogApplicationQuit(std::optional<int> accountLevel, std::optional<int> highestChapterNumber) {
    Parameters parameters = Begin();
    parameters.emplace_back("previousEvent", _lastEvent ? AnalyticsEvents::EventName(*_lastEvent) : "null");
    if (accountLevel)
        parameters.emplace_back("accountLevel", *accountLevel);
    if (highestChapterNumber)
        parameters.emplace_back("highestChapterNumber", *highestChapterNumber);
    LogAnalyticsEvent(AnalyticsEvent::ApplicationQuit, parameters);
}

void AnalyticsClient::LogPlayerDeadFromMainChapter(int chapterNumber, int chapterPlayedTime, int playerLevel,
                                                   bool isBoss, bool isEliteMonster, int numberOfMonsters,
                                                   const std::vector<SkillKey>& acquiredSkills) {
    Parameters parameters = WithValues(Begin(), {{"chapterNumber", chapterNumber},
                                                 {"chapterChallengeId", std::string()},
                                                 {"chapterPlayedTime", chapterPlayedTime},
                                                 {"playerLevel", playerLevel},
                                                 {"isBoss", isBoss},
                                                 {"isEliteMonster", isEliteMonster},
                                                 {"numberOfMonsters", numberOfMonsters}});
    AddSkillBlock(parameters, acquiredSkills);
    LogAnalyticsEvent(AnalyticsEvent::PlayerDead, parameters);
}

void AnalyticsClient::LogPlayerDeadFromChapterChallenge(int chapterNumber, ChapterChallengeType challengeType,
                                                        int chapterPlayedTime, int playerLevel, bool isBoss,
                                                        bool isEliteMonster, int numberOfMonsters,
                                                        const std::vector<SkillKey>& acquiredSkills) {
    Parameters parameters =
        WithValues(Begin(), {{"chapterNumber", -1},
                             {"chapterChallengeId", Format("{0}_{1}", chapterNumber, EnumName(challengeType))},
                             {"chapterPlayedTime", chapterPlayedTime},
                             {"playerLevel", playerLevel},
                             {"isBoss", isBoss},
                             {"isEliteMonster", isEliteMonster},
                             {"numberOfMonsters", numberOfMonsters}});
    AddSkillBlock(parameters, acquiredSkills);
    LogAnalyticsEvent(AnalyticsEvent::PlayerDead, parameters);
}

void AnalyticsClient::LogRollDice(const std::string& boardGameName, std::int64_t availableDice, int numberOfCompletion,
                                  int pawnPosition) {
    LogAnalyticsEvent(AnalyticsEvent::RollDice, WithValues(Begin(), {{"boardGameName", boardGameName},
                                                                     {"availableDice", availableDice},
                                                                     {"numberOfCompletion", numberOfCompletion},
                                                                     {"pawnPosition", pawnPosition}}));
}

}  // namespace Vexel
