// The game's analytics events, sent to three services at once: the online service, crash reports (which hear only of
// levels started and ended) and marketing attribution, each in its own form. A failing service never stops the others.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/ProcessWide.h"
#include "shared/protocols/Protocol.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/Inventories.h"

namespace Shared {
// Declares the client that turns happenings in the game into named events with an ordered list of
// parameters. A caller picks the Log method for what happened; a run event builds its parameters
// with Begin and the Add helpers and then goes through LogAnalyticsEvent, and the private methods
// at the end each take the same event and parameters for one service. The client itself holds its
// settings and the last event, while the counters of started runs live in the device's
// preferences, outside the object. A start has to be logged before its end, because the end of a
// chapter or challenge reads the counter that the start raised.
struct UserGameData;
}

namespace Vexel {

enum class EnvironmentType;

// The run events come in four groups, started, running, ended and given up, each in the mode order
// chapter, challenge, raid, defence, dungeon. PlayerDead is one event for both chapter and
// challenge deaths, which differ only in their parameters.
VEXEL_ENUM(AnalyticsEvent, StarterSceneAppeared, IntroCutSceneProgressChanged, ChapterStarted, ChapterChallengeStarted,
           RaidStarted, DefenceStarted, DungeonStarted, ChapterRunning, ChapterChallengeRunning, RaidRunning,
           DefenceRunning, DungeonRunning, ChapterEnded, ChapterChallengeEnded, RaidEnded, DefenceEnded, DungeonEnded,
           ChapterGivenUp, ChapterChallengeGivenUp, RaidGivenUp, DefenceGivenUp, DungeonGivenUp, GainMoney,
           ConsumeMoney, GainEquipment, ConsumeEquipment, GainHero, ApplicationQuit, PlayerDead, LoadingStart,
           LoadingEnd, RollDice);

VEXEL_ENUM(MoneyType, Gold, Gem);
// The reasons cover gains and spendings alike, and the equipment events use them too, so a reason
// alone does not tell which way an amount moved.
VEXEL_ENUM(MoneyChangeReason, Cheat, AttendanceReward, AttendancePointReward, ConquestReward, CombineEquipment,
           ResetEquipmentLevel, ResetHeroLevel, Harvest, QuickHarvest, FinishChapter, FinishChapterChallenge,
           SubscriptionReward, SpecialQuestLastReward, BuyDailyShopProduct, BuyConsumableProduct, BuyPackageShopProduct,
           MissionReward, EquipmentReinforcement, HeroReinforcement, BasicEvolution, SpecialEvolution, Resurrect,
           BattlePassReward, BuyLimitedTimeIAPProduct);
// IAA: the rewards of watched adverts.
VEXEL_ENUM(MoneyChangeCategory, Content, IAP, IAA);

namespace AnalyticsEvents {
// The name that every service sees.
const std::string& EventName(AnalyticsEvent analyticsEvent);
}  // namespace AnalyticsEvents

// The client takes these by value when it is built, so a later change to the caller's object does
// not reach it. What AccountKey returns may still change, since the run events call it anew for
// each counter key.
struct AnalyticsSettings {
    // The attribution service's token per event name; an event without one is not sent there.
    std::map<std::string, std::string> AttributionEventTokens;
    bool IsDeviceTestLab = false;
    // Decides the player key and the retry counters.
    std::function<std::string()> AccountKey = [] { return std::string("Guest"); };
};

// The gems and gold that a screen notes before a request whose answer may change them.
struct NotedMoney {
    // Zero is a real amount here and not a mark for an unknown one; unknown amounts are an empty
    // optional of this type.
    std::int64_t Gem = 0;
    std::int64_t Gold = 0;

    // None without player data, so that an answer never counts the whole purse as gained.
    static std::optional<NotedMoney> Of(const UserGameData* userGameData);
};

// The app owns it; `Instance` is a view on that one.
class AnalyticsClient {
public:
    using Parameters = JsonValue::Object;

    // The settings are taken by value and moved in, so a caller that passes a temporary pays for
    // no copy. The member _current also receives this object during construction.
    explicit AnalyticsClient(AnalyticsSettings settings) : _settings(std::move(settings)) {}
    // It returns a reference, so it has no way to tell the caller that there is no client. Code
    // that may run without one has the static methods below, which cover that case.
    static AnalyticsClient& Instance() { return ProcessWide<AnalyticsClient>::Get("AnalyticsClient"); }

    // Both set the crash reports' user id to the account id in decimal.
    static void SetAccountId(std::int64_t accountId);
    // It is static like SetAccountId, so it needs no client and can be handed over as a plain
    // function.
    static void OnAccountIdChanged(std::int64_t accountId) { SetAccountId(accountId); }

    void InitializeNormalServices(const std::string& environment);
    void InitializeAsyncServices(const std::string& environment);

    // The run events all end here, with their parameters already complete. The list is taken as
    // const, so the caller's parameters stay as they were.
    void LogAnalyticsEvent(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);
    // Empty in a new client. The value is returned as a copy, so what a caller holds does not
    // follow later events.
    std::optional<AnalyticsEvent> LastEvent() const { return _lastEvent; }

    // The key builders are static and public, so other code can reach the same counter without a
    // client. It must pass the same account key that AccountKey gives, or it will look at another
    // player's counter.
    static std::string CHAPTER_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber);

    void LogStarterSceneAppeared();
    void LogIntroCutSceneProgressChanged(int progress);
    // Besides sending the event, this raises the chapter's counter by one. Call it once per run,
    // since a second call for the same run would count as another start.
    void LogChapterStarted(int chapterNumber, int highestChapterNumber, HeroType heroType, int heroLevel,
                           Grade heroGrade, const EquipmentInventory& equipmentInventory);
    void LogLoadingStart();
    void LogLoadingEnd();

    // A run ended and its result was kept on the server.
    void LogChapterEnded(int chapterNumber, int highestChapterNumber, int chapterPlayedTime,
                         const std::string& stagePlayResult, const std::vector<Shared::SkillKey>& acquiredSkills,
                         HeroType heroType, int heroLevel, Grade heroGrade,
                         const EquipmentInventory& equipmentInventory);
    // Unlike the end of a normal chapter, this takes no list of acquired skills.
    void LogChapterChallengeEnded(int chapterNumber, Shared::ChapterChallengeType challengeType,
                                  int highestChapterNumber, int chapterPlayedTime, const std::string& stagePlayResult,
                                  HeroType heroType, int heroLevel, Grade heroGrade,
                                  const EquipmentInventory& equipmentInventory);
    void LogRaidEnded(int raidNumber, int highestChapterNumber, int chapterPlayedTime,
                      const std::string& stagePlayResult);
    // The array's order matters: the main hero comes first, then the three sub heroes, as in
    // LogDefenceStarted.
    void LogDefenceEnded(int defenceNumber, int highestDefenceNumber, int highestChapterNumber, int chapterPlayedTime,
                         const std::string& stagePlayResult, const std::array<Shared::HeroData, 4>& heroes);
    void LogDungeonEnded(int dungeonNumber, int highestChapterNumber, int chapterPlayedTime,
                         const std::string& stagePlayResult);
    // The player left a run through the pause menu.
    void LogChapterGivenUp(int chapterNumber, int highestChapterNumber, int chapterPlayedTime);
    // Giving up neither raises nor lowers the counter, so a run that was left still counts as
    // started.
    void LogChapterChallengeGivenUp(int chapterNumber, Shared::ChapterChallengeType challengeType,
                                    int highestChapterNumber, int chapterPlayedTime);
    void LogRaidGivenUp(int raidNumber, int highestChapterNumber, int chapterPlayedTime);
    void LogDefenceGivenUp(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                           int chapterPlayedTime);
    void LogDungeonGivenUp(int dungeonNumber, int highestChapterNumber, int chapterPlayedTime);

    // The challenge type is part of the key, so two types of challenge in the same chapter are
    // counted apart.
    static std::string CHAPTER_CHALLENGE_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber,
                                                         ChapterChallengeType challengeType);
    static std::string DEFENCE_RETRY_COUNT_KEY(const std::string& accountKey, int defenceNumber);
    static std::string DUNGEON_RETRY_COUNT_KEY(const std::string& accountKey, int dungeonNumber);
    // Raises the counter for this chapter and challenge type, and leaves the normal chapter's
    // counter alone.
    void LogChapterChallengeStarted(int chapterNumber, ChapterChallengeType challengeType, int highestChapterNumber,
                                    HeroType heroType, int heroLevel, Grade heroGrade,
                                    const EquipmentInventory& equipmentInventory);
    // Raids keep no counter, so this has no effect on the stored counts and sends no retry count.
    void LogRaidStarted(int raidNumber, int highestChapterNumber);
    void LogDefenceStarted(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                           const HeroData& mainHero, const HeroData& subHero1, const HeroData& subHero2,
                           const HeroData& subHero3);
    // The three numbers are plain ints side by side, so the compiler accepts them in the wrong
    // order. They are the dungeon, the highest dungeon and the highest chapter.
    void LogDungeonStarted(int dungeonNumber, int highestDungeonNumber, int highestChapterNumber, HeroType heroType,
                           int heroLevel, Grade heroGrade, const EquipmentInventory& equipmentInventory);
    // The running events change no counter, so they can be sent as often as wanted during one run.
    void LogChapterRunning(int chapterNumber, int highestChapterNumber, int chapterPlayedTime);
    void LogChapterChallengeRunning(int chapterNumber, ChapterChallengeType challengeType, int highestChapterNumber,
                                    int chapterPlayedTime);
    void LogRaidRunning(int raidNumber, int highestChapterNumber, int chapterPlayedTime);
    void LogDefenceRunning(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                           int chapterPlayedTime);
    void LogDungeonRunning(int dungeonNumber, int highestDungeonNumber, int highestChapterNumber,
                           int chapterPlayedTime);
    // The amount is the size of the change and resultAmount what the player holds after it. A
    // purse that goes from 500 to 620 is a gain of 120 with a result of 620.
    void LogGainMoney(MoneyType moneyType, std::int64_t amount, std::int64_t resultAmount, MoneyChangeReason source,
                      MoneyChangeCategory sourceCategory, const std::string& productName, int accountLevel,
                      int highestChapterNumber, int additionalData);
    // A negative amount is logged as an error and sent all the same.
    void LogConsumeMoney(MoneyType moneyType, std::int64_t amount, std::int64_t resultAmount, MoneyChangeReason source,
                         MoneyChangeCategory sourceCategory, const std::string& productName, int accountLevel,
                         int highestChapterNumber, int additionalData);
    // A gain or a spending by the difference; nothing when the amount stayed.
    void LogMoneyChanged(MoneyType moneyType, std::int64_t previousAmount, std::int64_t resultAmount,
                         MoneyChangeReason source, MoneyChangeCategory sourceCategory, const std::string& productName,
                         int accountLevel, int highestChapterNumber, int additionalData);
    // Gems, then gold, against the amounts noted before the request.
    void CheckAndLogMoneyChanged(MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                 const std::string& productId, int additionalData, std::int64_t previousGem,
                                 std::int64_t previousGold, const UserGameData& userGameData);
    // The answer's side of `CheckAndLogMoneyChanged`, for the process-wide client when there is one.
    static void CheckAndLogMoneyChanged(MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                                        const std::string& productId, int additionalData,
                                        const std::optional<NotedMoney>& noted, const UserGameData* userGameData);
    // A gain event for each, in order, for the process-wide client when there is one.
    static void LogGainEquipments(const std::vector<EquipmentData>& equipments, MoneyChangeReason source,
                                  MoneyChangeCategory sourceCategory, const UserGameData* userGameData);
    // The source is a MoneyChangeReason here as well, so money and equipment from the same cause
    // carry the same reason.
    void LogGainEquipment(const EquipmentData& equipment, MoneyChangeReason source, MoneyChangeCategory sourceCategory,
                          int accountLevel, int highestChapterNumber);
    void LogConsumeEquipment(const EquipmentData& equipment, MoneyChangeReason source,
                             MoneyChangeCategory sourceCategory, int accountLevel, int highestChapterNumber);
    // Both values are optional, so quitting can be logged even when no level or chapter is known
    // yet.
    void LogApplicationQuit(std::optional<int> accountLevel, std::optional<int> highestChapterNumber);
    void LogPlayerDeadFromMainChapter(int chapterNumber, int chapterPlayedTime, int playerLevel, bool isBoss,
                                      bool isEliteMonster, int numberOfMonsters,
                                      const std::vector<SkillKey>& acquiredSkills);
    // Takes the real chapter number, but the event carries it inside chapterChallengeId and sends
    // -1 as its chapterNumber.
    void LogPlayerDeadFromChapterChallenge(int chapterNumber, ChapterChallengeType challengeType, int chapterPlayedTime,
                                           int playerLevel, bool isBoss, bool isEliteMonster, int numberOfMonsters,
                                           const std::vector<SkillKey>& acquiredSkills);
    void LogRollDice(const std::string& boardGameName, std::int64_t availableDice, int numberOfCompletion,
                     int pawnPosition);

private:
    Parameters Begin() const;
    // The account key, then these fields, in order.
    Parameters Begin(std::initializer_list<std::pair<const char*, JsonValue>> fields) const;
    // The running events of the modes.
    Parameters ChapterProgress(int chapterNumber, int highestChapterNumber, int chapterPlayedTime) const;
    Parameters ChallengeProgress(int chapterNumber, ChapterChallengeType challengeType, int highestChapterNumber,
                                 int chapterPlayedTime) const;
    Parameters RaidProgress(int raidNumber, int highestChapterNumber, int chapterPlayedTime) const;
    // Dungeons have no such shared method, because their running and given-up events do not have
    // the same fields.
    Parameters DefenceProgress(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                               int chapterPlayedTime) const;
    // Reads the content's counter, and stores one more when `count` is set.
    static int RetryCount(const std::string& key, bool count);
    // The Add helpers are static and append to the list they are given, so the order in which an
    // event calls them is the order of its fields.
    static void AddHeroBlock(Parameters& parameters, const HeroData& mainHero, const HeroData& subHero1,
                             const HeroData& subHero2, const HeroData& subHero3);
    static void AddSkillBlock(Parameters& parameters, const std::vector<SkillKey>& acquiredSkills);
    static void AddPlayedHero(Parameters& parameters, HeroType heroType, int heroLevel, Grade heroGrade);
    // The event is a parameter, so that a gain and a spending can share one set of fields.
    void LogMoney(AnalyticsEvent analyticsEvent, MoneyType moneyType, std::int64_t amount, std::int64_t resultAmount,
                  MoneyChangeReason source, MoneyChangeCategory sourceCategory, const std::string& productName,
                  int accountLevel, int highestChapterNumber, int additionalData);
    void LogEquipment(AnalyticsEvent analyticsEvent, const EquipmentData& equipment, MoneyChangeReason source,
                      MoneyChangeCategory sourceCategory, int accountLevel, int highestChapterNumber);
    static void AddEquipmentBlock(Parameters& parameters, const EquipmentInventory& equipmentInventory);
    // These three have the same signature and take the parameters as const, so each can form its
    // own version without changing what the others get.
    void LogEngineAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);
    void LogAttributionAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);
    void LogTelemetryAnalytics(AnalyticsEvent analyticsEvent, const Parameters& eventParameters);

    AnalyticsSettings _settings;
    // An optional, so that a client which has logged nothing differs from one whose last event is
    // the first enum value.
    std::optional<AnalyticsEvent> _lastEvent;
    // Declared last on purpose of order: members are built from top to bottom and destroyed in
    // reverse, so the settings and the last event exist before this receives the client, and
    // outlive it. Moving it up would break that.
    ProcessWide<AnalyticsClient> _current{*this};
};

}  // namespace Vexel
