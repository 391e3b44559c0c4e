/*
 * Turns game events into records for three analytics sinks: online, attribution and telemetry. The
 * named Log methods build a parameter list that starts with the account key and pass it to
 * LogAnalyticsEvent, which notes the event as the latest and offers it to the sinks in turn. Each
 * sink has its own rules for names, null values and which events it takes. Standard exceptions
 * raised while a record is prepared or sent are logged there, so one sink's failure does not keep
 * the event from the next or reach the game. Money and equipment changes pass through shared
 * helpers, so that gains and losses carry the same fields.
 */
#include "client/services/AnalyticsClient.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "engine/platform/Platform.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

IAnalytics& Services() {
    return IPlatform::Current().Analytics();
}

// "ChapterStarted" is seen as "chapterStarted".
std::string LowerFirst(std::string name) {
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF. The name must not be empty.
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

// A string is taken as it is, since Dump would put quotes around it. A number such as 12 becomes
// the text 12.
std::string TextOf(const JsonValue& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

// The table is built on the first call and lives until the process ends, so the returned reference
// stays valid. A value outside the enumeration makes at() throw.
const std::string& AnalyticsEvents::EventName(AnalyticsEvent analyticsEvent) {
    static const std::map<AnalyticsEvent, std::string> names = [] {
        std::map<AnalyticsEvent, std::string> made;
        for (const AnalyticsEvent each : EnumValues<AnalyticsEvent>())
            made.emplace(each, LowerFirst(EnumName(each)));
        return made;
    }();
    return names.at(analyticsEvent);
}

// Only the telemetry sink gets the id as its user. The events themselves carry the account key
// from the settings instead.
void AnalyticsClient::SetAccountId(std::int64_t accountId) {
    Services().SetUserId(AnalyticsSink::Telemetry, std::to_string(accountId));
}

// An exception from the attribution sink's start passes to the caller, unlike in
// InitializeAsyncServices. On a test lab device no sink is started, though both log lines still
// appear.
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
            // The try sits inside the loop so that a telemetry failure does not keep the online
            // sink from starting.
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
    // Noted before sending, so the event counts as the latest even if a sink fails.
    // LogApplicationQuit reads it.
    _lastEvent = analyticsEvent;
    LogEngineAnalytics(analyticsEvent, eventParameters);
    LogAttributionAnalytics(analyticsEvent, eventParameters);
    LogTelemetryAnalytics(analyticsEvent, eventParameters);
}

// The most lenient sink: a null parameter is left out and the rest of the event still goes, with
// numbers kept as numbers.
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

// Sends the event under its token from the settings rather than under its name. The parameters go
// as text, and a single null one stops the whole event here, whereas the online sink just skips
// it.
void AnalyticsClient::LogAttributionAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters) {
    const std::string& name = AnalyticsEvents::EventName(analyticsEvent);
    try {
        const auto token = _settings.AttributionEventTokens.find(name);
        // Thrown only to reach the catch below, so an event without a token ends as a log entry
        // and the telemetry sink still gets its turn.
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

// Reduces six events to a level start or a level end and ignores the rest. A ChapterStarted with
// chapterNumber 12 is recorded as level_start with level_name 12.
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
        // Stays in place when the event has no chapterNumber parameter, so the record always has a
        // level name.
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

// Read from the settings anew for each event, so an event carries the key as it is at that moment.
AnalyticsClient::Parameters AnalyticsClient::Begin() const {
    return {{"accountKey", _settings.AccountKey()}};
}

// The account key comes first and the fields follow in the order given. Duplicate names are not
// merged.
AnalyticsClient::Parameters AnalyticsClient::Begin(
    std::initializer_list<std::pair<const char*, JsonValue>> fields) const {
    Parameters parameters = Begin();
    for (const auto& [name, value] : fields)
        parameters.emplace_back(name, value);
    return parameters;
}

void AnalyticsClient::LogStarterSceneAppeared() {
    LogAnalyticsEvent(AnalyticsEvent::StarterSceneAppeared, Begin());
}

void AnalyticsClient::LogIntroCutSceneProgressChanged(int progress) {
    Parameters parameters = Begin();
    parameters.emplace_back("introCutSceneProgress", progress);
    LogAnalyticsEvent(AnalyticsEvent::IntroCutSceneProgressChanged, parameters);
}

void AnalyticsClient::LogLoadingStart() {
    LogAnalyticsEvent(AnalyticsEvent::LoadingStart, Begin());
}

void AnalyticsClient::LogLoadingEnd() {
    LogAnalyticsEvent(AnalyticsEvent::LoadingEnd, Begin());
}

// The event alone tells a gain from a loss, because amount is meant as the size of the change,
// without a sign. resultAmount is the balance after it. Enumerations go out by name, so renaming a
// value changes what the sinks receive.
void AnalyticsClient::LogMoney(AnalyticsEvent analyticsEvent, MoneyType moneyType, std::int64_t amount,
                               std::int64_t resultAmount, MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                               const std::string& productName, int accountLevel, int highestChapterNumber,
                               int additionalData) {
    LogAnalyticsEvent(analyticsEvent, Begin({{"moneyType", EnumName(moneyType)},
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
    // A negative amount is only reported to the log; the event is still sent with the amount as
    // given.
    if (amount < 0)
        Log::I().Error(Format("LogConsumeMoney 에 입력된 amount 가 음의 값입니다. 뭔가 잘못됨. Amount[{0}] Source[{1}]",
                              amount, EnumName(source)));
    LogMoney(AnalyticsEvent::ConsumeMoney, moneyType, amount, resultAmount, source, sourceCategory, productName,
             accountLevel, highestChapterNumber, additionalData);
}

// Picks the event from the two balances and passes on their difference as a positive amount. Going
// from 500 to 320 logs a consumption of 180 with a result of 320, going from 320 to 500 a gain of
// 180, and equal balances log nothing.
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

// The previous balances must be noted before the change and the user data must already hold the
// new ones, since the difference is taken here. Gems and gold are compared separately, so one
// purchase that costs gems and gives gold logs two events.
void AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                              const std::string& productId, int additionalData,
                                              std::int64_t previousGem, std::int64_t previousGold,
                                              const UserGameData& userGameData) {
    LogMoneyChanged(MoneyType::Gem, previousGem, userGameData.GetTotalGemAmount(), source, sourceCategory, productId,
                    userGameData.AccountLevel, userGameData.ClearedHighestChapter, additionalData);
    LogMoneyChanged(MoneyType::Gold, previousGold, userGameData.Gold, source, sourceCategory, productId,
                    userGameData.AccountLevel, userGameData.ClearedHighestChapter, additionalData);
}

// Take this before the change and hand it to CheckAndLogMoneyChanged afterwards. It copies the two
// balances, so later updates to the user data do not alter it. Without user data there is no note,
// and the later call then logs nothing.
std::optional<NotedMoney> NotedMoney::Of(const UserGameData* userGameData) {
    if (!userGameData)
        return std::nullopt;
    return NotedMoney{.Gem = userGameData->GetTotalGemAmount(), .Gold = userGameData->Gold};
}

// Callers need no checks of their own: with no client in the process, no noted balances or no user
// data, this does nothing. Otherwise it unpacks the note and passes it to the overload above.
void AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                              const std::string& productId, int additionalData,
                                              const std::optional<NotedMoney>& noted,
                                              const UserGameData* userGameData) {
    AnalyticsClient* analytics = ProcessWide<AnalyticsClient>::TryGet();
    if (analytics && noted && userGameData)
        analytics->CheckAndLogMoneyChanged(source, sourceCategory, productId, additionalData, noted->Gem, noted->Gold,
                                           *userGameData);
}

// Sends one event per item, so an empty list sends none. All of them carry the same account level
// and highest chapter, read from the user data at the time of the call.
void AnalyticsClient::LogGainEquipments(const std::vector<EquipmentData>& equipments, MoneyChangeReason source,
                                        MoneyChangeCategory sourceCategory, const UserGameData* userGameData) {
    AnalyticsClient* analytics = ProcessWide<AnalyticsClient>::TryGet();
    if (!analytics || !userGameData)
        return;
    for (const EquipmentData& equipment : equipments)
        analytics->LogGainEquipment(equipment, source, sourceCategory, userGameData->AccountLevel,
                                    userGameData->ClearedHighestChapter);
}

// Gains and losses share these fields, and the event alone tells them apart. The instance id lets
// the two be matched for one item, because several items can have the same equipment id, grade and
// level.
void AnalyticsClient::LogEquipment(AnalyticsEvent analyticsEvent, const EquipmentData& equipment,
                                   MoneyChangeReason source, MoneyChangeCategory sourceCategory, int accountLevel,
                                   int highestChapterNumber) {
    LogAnalyticsEvent(analyticsEvent, Begin({{"equipmentId", EnumName(equipment.EquipmentId)},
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

// Either figure may be unknown, for instance when the game quits before user data exists. It is
// then left out rather than sent as null, because a null parameter would stop the attribution
// event.
void AnalyticsClient::LogApplicationQuit(std::optional<int> accountLevel, std::optional<int> highestChapterNumber) {
    Parameters parameters = Begin();
    // Must be read before LogAnalyticsEvent below, which overwrites _lastEvent with the quit
    // itself. With no earlier event the text "null" is sent, which is an ordinary string and so
    // passes the attribution sink's null check.
    parameters.emplace_back("previousEvent", _lastEvent ? AnalyticsEvents::EventName(*_lastEvent) : "null");
    if (accountLevel)
        parameters.emplace_back("accountLevel", *accountLevel);
    if (highestChapterNumber)
        parameters.emplace_back("highestChapterNumber", *highestChapterNumber);
    LogAnalyticsEvent(AnalyticsEvent::ApplicationQuit, parameters);
}

// The three figures reach the online sink as numbers and the attribution sink as text. Telemetry
// ignores this event.
void AnalyticsClient::LogRollDice(const std::string& boardGameName, std::int64_t availableDice, int numberOfCompletion,
                                  int pawnPosition) {
    LogAnalyticsEvent(AnalyticsEvent::RollDice, Begin({{"boardGameName", boardGameName},
                                                       {"availableDice", availableDice},
                                                       {"numberOfCompletion", numberOfCompletion},
                                                       {"pawnPosition", pawnPosition}}));
}

}  // namespace Vexel
