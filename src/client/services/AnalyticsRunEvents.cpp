// The analytics events of a run in each mode: its start with the counter of starts kept on the device, the periodic
// running event, its end, a give-up, and the hero's death.
#include "base/Format.h"
#include "client/services/AnalyticsClient.h"
#include "engine/platform/Preferences.h"

namespace Vexel {

// Builds the events of a run from plain values and passes each one to LogAnalyticsEvent. Every
// event starts with Begin, which puts the account key first, and then the Add helpers append
// heroes, equipment or skills, so the order of the calls is the order of the fields. The only
// state used here is a set of counters in the device's preferences, keyed by account, mode and
// number. Starts raise them, except for raids; the ends of chapters and challenges read them;
// running events, give-ups and deaths leave them alone. A start must therefore be logged before
// its end, or the end reports one run too few.
std::string AnalyticsClient::CHAPTER_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber) {
    return Format("{0}.CHAPTER_RETRIED_COUNT_{1}", accountKey, chapterNumber);
}

std::string AnalyticsClient::CHAPTER_CHALLENGE_RETRY_COUNT_KEY(const std::string& accountKey, int chapterNumber,
                                                               ChapterChallengeType challengeType) {
    // For the account key Guest and chapter 3 this gives Guest.CHAPTER_CHALLENGE_RETRIED_COUNT_3_
    // followed by the type's name. The name is part of a stored key, so if it changes, the old
    // counter is no longer found and counting begins again from 0.
    return Format("{0}.CHAPTER_CHALLENGE_RETRIED_COUNT_{1}_{2}", accountKey, chapterNumber, EnumName(challengeType));
}

std::string AnalyticsClient::DEFENCE_RETRY_COUNT_KEY(const std::string& accountKey, int defenceNumber) {
    // The word for the mode keeps the counters apart: defence 3 and chapter 3 of one account have
    // different keys. Among the run events only the start uses this counter.
    return Format("{0}.DEFENCE_RETRIED_COUNT_{1}", accountKey, defenceNumber);
}

std::string AnalyticsClient::DUNGEON_RETRY_COUNT_KEY(const std::string& accountKey, int dungeonNumber) {
    // As with defences, the dungeon's end does not report this counter; only its start does.
    return Format("{0}.DUNGEON_RETRIED_COUNT_{1}", accountKey, dungeonNumber);
}

// Returns the count as it was before any increase. The first start of a chapter returns 0 and
// stores 1, the second returns 1 and stores 2, and the end of that second run, which passes false,
// reads 2.
int AnalyticsClient::RetryCount(const std::string& key, bool count) {
    Preferences& prefs = Preferences::Current();
    // A key that was never stored reads as 0, so new content and new accounts need no setup.
    const int retryCount = prefs.GetInt(key, 0);
    // Ends pass false. If they counted too, each finished run would be counted twice.
    if (count)
        prefs.SetInt(key, retryCount + 1);
    return retryCount;
}

// The watch slot is not reported.
void AnalyticsClient::AddEquipmentBlock(Parameters& parameters, const EquipmentInventory& equipmentInventory) {
    // Kept in a local for the whole loop, since the pointers that Find returns may point into it.
    const EquippedEquipments equipped = equipmentInventory.GetEquippedEquipments();
    // The texts are the beginnings of the field names and do not always match the slot's own name:
    // Gloves becomes gloveLevel and gloveGrade.
    const std::pair<EquipmentSlot, const char*> slots[] = {{EquipmentSlot::Armor, "armor"},
                                                           {EquipmentSlot::Gloves, "glove"},
                                                           {EquipmentSlot::Shoes, "shoes"},
                                                           {EquipmentSlot::Necklace, "necklace"},
                                                           {EquipmentSlot::Ring, "ring"}};
    for (const auto& [slot, name] : slots) {
        // Null when nothing is worn in the slot, which both fields below allow for.
        const EquipmentData* item = equipped.Find(slot);
        // An empty slot still gets its two fields, so the block has ten fields whatever the player
        // wears.
        parameters.emplace_back(std::string(name) + "Level", item ? item->Level : 0);
        // Grade::D also stands for no item, so the grade alone does not tell an empty slot from a
        // worn D item; the level of 0 has to be read with it.
        parameters.emplace_back(std::string(name) + "Grade", EnumName(item ? item->Grade : Grade::D));
    }
}

void AnalyticsClient::AddHeroBlock(Parameters& parameters, const HeroData& mainHero, const HeroData& subHero1,
                                   const HeroData& subHero2, const HeroData& subHero3) {
    // Pointers, so that no HeroData is copied. They refer to the caller's objects and are used
    // only within this call.
    const std::pair<const char*, const HeroData*> heroes[] = {
        {"mainHero", &mainHero}, {"subHero1", &subHero1}, {"subHero2", &subHero2}, {"subHero3", &subHero3}};
    for (const auto& [name, hero] : heroes) {
        // The prefix keeps the four heroes apart in one flat list, as in mainHero_Type or
        // subHero2_Level, twelve fields in all.
        parameters.emplace_back(std::string(name) + "_Type", EnumName(hero->HeroType));
        parameters.emplace_back(std::string(name) + "_Grade", EnumName(hero->Grade));
        parameters.emplace_back(std::string(name) + "_Level", hero->Level);
    }
}

void AnalyticsClient::AddSkillBlock(Parameters& parameters, const std::vector<SkillKey>& acquiredSkills) {
    // Counts from 1 because the number goes into the field name, hence the n - 1 for the index.
    // Two skills give skillType1, skillLevel1, skillType2 and skillLevel2; an empty list adds
    // nothing. A skill that occurs twice gets two numbers.
    for (std::size_t n = 1; n <= acquiredSkills.size(); ++n) {
        parameters.emplace_back(Format("skillType{0}", n), EnumName(acquiredSkills[n - 1].Id));
        parameters.emplace_back(Format("skillLevel{0}", n), acquiredSkills[n - 1].Level);
    }
}

// For modes played with a single hero. The names have no prefix or underscore, unlike those of
// AddHeroBlock, so the two blocks cannot collide.
void AnalyticsClient::AddPlayedHero(Parameters& parameters, HeroType heroType, int heroLevel, Grade heroGrade) {
    parameters.emplace_back("heroType", EnumName(heroType));
    parameters.emplace_back("heroLevel", heroLevel);
    parameters.emplace_back("heroGrade", EnumName(heroGrade));
}

// Starts

void AnalyticsClient::LogChapterStarted(int chapterNumber, int highestChapterNumber, HeroType heroType, int heroLevel,
                                        Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    // Reads and raises the counter in one step. What is sent is the number of earlier starts: 0 on
    // the first try, 1 on the second.
    const int retryCount = RetryCount(CHAPTER_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber), true);
    // Numbers and texts in the braces turn into JsonValue by themselves, so each mode can list
    // fields of different types.
    Parameters parameters = Begin({{"chapterNumber", chapterNumber}, {"highestChapterNumber", highestChapterNumber}});
    AddPlayedHero(parameters, heroType, heroLevel, heroGrade);
    parameters.emplace_back("retryCount", retryCount);
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::ChapterStarted, parameters);
}

void AnalyticsClient::LogChapterChallengeStarted(int chapterNumber, ChapterChallengeType challengeType,
                                                 int highestChapterNumber, HeroType heroType, int heroLevel,
                                                 Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    // Each chapter and challenge type has its own count, so a first try at a new type sends 0 even
    // if the chapter itself was often played.
    const int retryCount =
        RetryCount(CHAPTER_CHALLENGE_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber, challengeType), true);
    Parameters parameters = Begin({{"chapterNumber", chapterNumber},
                                   {"challengeType", EnumName(challengeType)},
                                   {"highestChapterNumber", highestChapterNumber}});
    AddPlayedHero(parameters, heroType, heroLevel, heroGrade);
    parameters.emplace_back("retryCount", retryCount);
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::ChapterChallengeStarted, parameters);
}

// The shortest start: no counter, no hero and no equipment.
void AnalyticsClient::LogRaidStarted(int raidNumber, int highestChapterNumber) {
    LogAnalyticsEvent(AnalyticsEvent::RaidStarted,
                      Begin({{"raidNumber", raidNumber}, {"highestChapterNumber", highestChapterNumber}}));
}

void AnalyticsClient::LogDefenceStarted(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                        const HeroData& mainHero, const HeroData& subHero1, const HeroData& subHero2,
                                        const HeroData& subHero3) {
    // Must run before the list below is built, because here the count is one of the first fields
    // and not appended after the hero.
    const int retryCount = RetryCount(DEFENCE_RETRY_COUNT_KEY(_settings.AccountKey(), defenceNumber), true);
    Parameters parameters = Begin({{"defenceNumber", defenceNumber},
                                   {"highestDefenceNumber", highestDefenceNumber},
                                   {"retryCount", retryCount},
                                   {"highestChapterNumber", highestChapterNumber}});
    // Four heroes take part, so the prefixed block is used instead of AddPlayedHero, and no
    // equipment is sent.
    AddHeroBlock(parameters, mainHero, subHero1, subHero2, subHero3);
    LogAnalyticsEvent(AnalyticsEvent::DefenceStarted, parameters);
}

void AnalyticsClient::LogDungeonStarted(int dungeonNumber, int highestDungeonNumber, int highestChapterNumber,
                                        HeroType heroType, int heroLevel, Grade heroGrade,
                                        const EquipmentInventory& equipmentInventory) {
    // The key uses the dungeon's own number. The highest dungeon is only reported and does not
    // affect the count.
    const int retryCount = RetryCount(DUNGEON_RETRY_COUNT_KEY(_settings.AccountKey(), dungeonNumber), true);
    Parameters parameters = Begin({{"dungeonNumber", dungeonNumber},
                                   {"highestDungeonNumber", highestDungeonNumber},
                                   {"highestChapterNumber", highestChapterNumber}});
    AddPlayedHero(parameters, heroType, heroLevel, heroGrade);
    parameters.emplace_back("retryCount", retryCount);
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::DungeonStarted, parameters);
}

// Progress, which the running and given-up events share

AnalyticsClient::Parameters AnalyticsClient::ChapterProgress(int chapterNumber, int highestChapterNumber,
                                                             int chapterPlayedTime) const {
    // Both the running event and the give-up use this list, so a field added here appears in both.
    // The end builds its own list and would need the same change.
    return Begin({{"chapterNumber", chapterNumber},
                  {"highestChapterNumber", highestChapterNumber},
                  {"chapterPlayedTime", chapterPlayedTime}});
}

AnalyticsClient::Parameters AnalyticsClient::ChallengeProgress(int chapterNumber, ChapterChallengeType challengeType,
                                                               int highestChapterNumber, int chapterPlayedTime) const {
    // The type is sent by name and sits next to the chapter number, as the two together identify
    // the challenge.
    return Begin({{"chapterNumber", chapterNumber},
                  {"challengeType", EnumName(challengeType)},
                  {"highestChapterNumber", highestChapterNumber},
                  {"chapterPlayedTime", chapterPlayedTime}});
}

AnalyticsClient::Parameters AnalyticsClient::RaidProgress(int raidNumber, int highestChapterNumber,
                                                          int chapterPlayedTime) const {
    // The time is called chapterPlayedTime in the other modes as well, so one field name holds the
    // played time for all of them.
    return Begin({{"raidNumber", raidNumber},
                  {"highestChapterNumber", highestChapterNumber},
                  {"chapterPlayedTime", chapterPlayedTime}});
}

AnalyticsClient::Parameters AnalyticsClient::DefenceProgress(int defenceNumber, int highestDefenceNumber,
                                                             int highestChapterNumber, int chapterPlayedTime) const {
    // Carries both the highest defence and the highest chapter. The heroes are left out here and
    // are sent with the start and the end.
    return Begin({{"defenceNumber", defenceNumber},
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
    // Same fields as the give-up of a challenge; only the event tells the two apart.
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

// A dungeon's running event names its highest dungeon; its give-up does not.
void AnalyticsClient::LogDungeonRunning(int dungeonNumber, int highestDungeonNumber, int highestChapterNumber,
                                        int chapterPlayedTime) {
    // Built in place, because a shared list would also put highestDungeonNumber into the give-up,
    // which has no such value to send.
    LogAnalyticsEvent(AnalyticsEvent::DungeonRunning, Begin({{"dungeonNumber", dungeonNumber},
                                                             {"highestDungeonNumber", highestDungeonNumber},
                                                             {"highestChapterNumber", highestChapterNumber},
                                                             {"chapterPlayedTime", chapterPlayedTime}}));
}

// The counter stays as the start left it. After a first run that was given up, the next start of
// the chapter sends a retry count of 1.
void AnalyticsClient::LogChapterGivenUp(int chapterNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::ChapterGivenUp,
                      ChapterProgress(chapterNumber, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogChapterChallengeGivenUp(int chapterNumber, Shared::ChapterChallengeType challengeType,
                                                 int highestChapterNumber, int chapterPlayedTime) {
    // Gives no result field: that the run was left is told by the event itself.
    LogAnalyticsEvent(AnalyticsEvent::ChapterChallengeGivenUp,
                      ChallengeProgress(chapterNumber, challengeType, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogRaidGivenUp(int raidNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::RaidGivenUp, RaidProgress(raidNumber, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogDefenceGivenUp(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                        int chapterPlayedTime) {
    // Names no heroes, so they have to be taken from the start event of the same run.
    LogAnalyticsEvent(AnalyticsEvent::DefenceGivenUp,
                      DefenceProgress(defenceNumber, highestDefenceNumber, highestChapterNumber, chapterPlayedTime));
}

void AnalyticsClient::LogDungeonGivenUp(int dungeonNumber, int highestChapterNumber, int chapterPlayedTime) {
    LogAnalyticsEvent(AnalyticsEvent::DungeonGivenUp, Begin({{"dungeonNumber", dungeonNumber},
                                                             {"highestChapterNumber", highestChapterNumber},
                                                             {"chapterPlayedTime", chapterPlayedTime}}));
}

// Ends

void AnalyticsClient::LogChapterEnded(int chapterNumber, int highestChapterNumber, int chapterPlayedTime,
                                      const std::string& stagePlayResult,
                                      const std::vector<Shared::SkillKey>& acquiredSkills, HeroType heroType,
                                      int heroLevel, Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    // The result is passed on as the text that the caller gives, without a check against known
    // values.
    Parameters parameters = Begin({{"chapterNumber", chapterNumber},
                                   {"highestChapterNumber", highestChapterNumber},
                                   {"chapterPlayedTime", chapterPlayedTime},
                                   {"stagePlayResult", stagePlayResult}});
    AddPlayedHero(parameters, heroType, heroLevel, heroGrade);
    // The starts so far, this run's included.
    parameters.emplace_back("retryCount",
                            RetryCount(CHAPTER_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber), false));
    // Equipment is read from the inventory as it is now, so a change since the start shows up as a
    // difference between the two events.
    AddEquipmentBlock(parameters, equipmentInventory);
    // Comes last because its length varies with the number of skills; the fields before it keep
    // their places.
    AddSkillBlock(parameters, acquiredSkills);
    LogAnalyticsEvent(AnalyticsEvent::ChapterEnded, parameters);
}

void AnalyticsClient::LogChapterChallengeEnded(int chapterNumber, Shared::ChapterChallengeType challengeType,
                                               int highestChapterNumber, int chapterPlayedTime,
                                               const std::string& stagePlayResult, HeroType heroType, int heroLevel,
                                               Grade heroGrade, const EquipmentInventory& equipmentInventory) {
    Parameters parameters = Begin({{"chapterNumber", chapterNumber},
                                   {"challengeType", EnumName(challengeType)},
                                   {"highestChapterNumber", highestChapterNumber},
                                   {"chapterPlayedTime", chapterPlayedTime},
                                   {"stagePlayResult", stagePlayResult}});
    AddPlayedHero(parameters, heroType, heroLevel, heroGrade);
    // Passes false, so the value includes this run: a challenge started for the first time sends 0
    // at its start and 1 at its end. The account key is fetched again here, so if it changed
    // during the run, another counter is read.
    parameters.emplace_back(
        "retryCount",
        RetryCount(CHAPTER_CHALLENGE_RETRY_COUNT_KEY(_settings.AccountKey(), chapterNumber, challengeType), false));
    AddEquipmentBlock(parameters, equipmentInventory);
    LogAnalyticsEvent(AnalyticsEvent::ChapterChallengeEnded, parameters);
}

void AnalyticsClient::LogRaidEnded(int raidNumber, int highestChapterNumber, int chapterPlayedTime,
                                   const std::string& stagePlayResult) {
    // Like the raid's start, it carries neither a hero nor a retry count.
    LogAnalyticsEvent(AnalyticsEvent::RaidEnded, Begin({{"raidNumber", raidNumber},
                                                        {"highestChapterNumber", highestChapterNumber},
                                                        {"chapterPlayedTime", chapterPlayedTime},
                                                        {"stagePlayResult", stagePlayResult}}));
}

void AnalyticsClient::LogDefenceEnded(int defenceNumber, int highestDefenceNumber, int highestChapterNumber,
                                      int chapterPlayedTime, const std::string& stagePlayResult,
                                      const std::array<Shared::HeroData, 4>& heroes) {
    Parameters parameters = Begin({{"defenceNumber", defenceNumber},
                                   {"highestDefenceNumber", highestDefenceNumber},
                                   {"highestChapterNumber", highestChapterNumber},
                                   {"chapterPlayedTime", chapterPlayedTime},
                                   {"stagePlayResult", stagePlayResult}});
    // The array's type fixes its size at four, so these indexes are always valid. Index 0 is sent
    // as mainHero and 1 to 3 as subHero1 to subHero3, whatever the caller put there.
    AddHeroBlock(parameters, heroes[0], heroes[1], heroes[2], heroes[3]);
    LogAnalyticsEvent(AnalyticsEvent::DefenceEnded, parameters);
}

void AnalyticsClient::LogDungeonEnded(int dungeonNumber, int highestChapterNumber, int chapterPlayedTime,
                                      const std::string& stagePlayResult) {
    // Although the start counted the run and sent the hero, the end repeats neither, nor does it
    // name the highest dungeon.
    LogAnalyticsEvent(AnalyticsEvent::DungeonEnded, Begin({{"dungeonNumber", dungeonNumber},
                                                           {"highestChapterNumber", highestChapterNumber},
                                                           {"chapterPlayedTime", chapterPlayedTime},
                                                           {"stagePlayResult", stagePlayResult}}));
}

// Deaths

void AnalyticsClient::LogPlayerDeadFromMainChapter(int chapterNumber, int chapterPlayedTime, int playerLevel,
                                                   bool isBoss, bool isEliteMonster, int numberOfMonsters,
                                                   const std::vector<SkillKey>& acquiredSkills) {
    // The challenge id is sent here too, so that both kinds of death have the same fields in the
    // same order.
    Parameters parameters = Begin({{"chapterNumber", chapterNumber},
                                   {"chapterChallengeId", std::string()},
                                   {"chapterPlayedTime", chapterPlayedTime},
                                   {"playerLevel", playerLevel},
                                   {"isBoss", isBoss},
                                   {"isEliteMonster", isEliteMonster},
                                   {"numberOfMonsters", numberOfMonsters}});
    // Skills follow the fixed fields, numbered from 1 in the order of the list, so a death before
    // the first skill simply has none.
    AddSkillBlock(parameters, acquiredSkills);
    LogAnalyticsEvent(AnalyticsEvent::PlayerDead, parameters);
}

void AnalyticsClient::LogPlayerDeadFromChapterChallenge(int chapterNumber, ChapterChallengeType challengeType,
                                                        int chapterPlayedTime, int playerLevel, bool isBoss,
                                                        bool isEliteMonster, int numberOfMonsters,
                                                        const std::vector<SkillKey>& acquiredSkills) {
    // The -1 keeps challenge deaths out of the figures for the normal chapter. The real number
    // moves into the id: chapter 3 gives 3_ and the type's name.
    Parameters parameters = Begin({{"chapterNumber", -1},
                                   {"chapterChallengeId", Format("{0}_{1}", chapterNumber, EnumName(challengeType))},
                                   {"chapterPlayedTime", chapterPlayedTime},
                                   {"playerLevel", playerLevel},
                                   {"isBoss", isBoss},
                                   {"isEliteMonster", isEliteMonster},
                                   {"numberOfMonsters", numberOfMonsters}});
    AddSkillBlock(parameters, acquiredSkills);
    // The same event as for a normal chapter, so whoever reads it must look at chapterNumber to
    // tell the two apart.
    LogAnalyticsEvent(AnalyticsEvent::PlayerDead, parameters);
}

}  // namespace Vexel
