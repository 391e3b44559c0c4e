// How a stage reaches beyond itself: what it shows, what it asks the player, what it stores and what it reports. The
// stage scene implements these; tests use a recording stand-in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Vec2.h"
#include "client/stage/objects/OneOffEffectId.h"

namespace Engine {
class Node;
}

namespace Shared {
struct SkillKey;
struct DefenceAssignmentStaticData;
struct SpecialDefenceAssignmentStaticData;
struct GetDynamicMonsterBaseStatsRequest;
struct GetDynamicMonsterBaseStatsResponse;
enum class CharacterType : std::int32_t;
enum class ChallengeObjectiveType : std::int32_t;
enum class SkillId : std::int32_t;
enum class StageEventType : std::int32_t;
}  // namespace Shared

namespace Vexel {

using namespace Base;

class Character;
class PlayerCharacter;
class Stage;

VEXEL_ENUM(StagePlayResult, Cleared = 0, Failed);

// Why the defence mode asks which of its heroes gets a reward.
VEXEL_ENUM(CharacterChoice, LevelUp = 0, SkillAfterFirstRevival, SkillBox, StarCoreBonus);

// What the stage shows on its screen. The calls only draw.
class IStageView {
public:
    virtual ~IStageView() = default;
    virtual void UpdateKillCount(std::int64_t count) = 0;
    virtual void UpdateLevel(const PlayerCharacter& hero) = 0;
    virtual void UpdateExp(const PlayerCharacter& hero) = 0;
    virtual void UpdateGold(std::int64_t gold) = 0;
    virtual void UpdateGem(std::int64_t gem) = 0;
    // The hero is about to rise again.
    virtual void PlayResurrectSequence(const PlayerCharacter& hero) = 0;
    // The result screen of the stage's mode.
    virtual void ShowStageResult(Stage& stage, StagePlayResult result) = 0;
    // An arrow at the edge of the screen that points at the target while it is out of sight (with `showAlways`, also
    // while in sight), with a short text by its icon; the number takes it away again.
    virtual int AddNavigationArrow(Engine::Node& target, const std::string& arrowTemplatePath, bool showAlways = false,
                                   const std::string& iconText = "") = 0;
    virtual void RemoveNavigationArrow(int arrowId) = 0;
    // A boss fight begins and ends; in between its bar follows the boss's hit points.
    virtual void OnBossStageEventBegin(const std::string& /*bossName*/) {}
    // The same, for a boss whose coming the screen may stage with an entrance of its own.
    virtual void OnBossStageEventBegin(const std::string& bossName, Shared::CharacterType /*bossType*/,
                                       bool /*showBossAppearingPopup*/) {
        OnBossStageEventBegin(bossName);
    }
    virtual void UpdateBossHPBar(float /*hp*/, float /*maxHP*/) {}
    virtual void OnBossStageEventEnd() {}
    // The banner that tells of a boss turned enraged, until the warning is ended.
    virtual void BeginBossEnragedWarning() {}
    // The banner of a warning row of the schedule, a rush, a boss or a stage effect, with its alarm, until the warning
    // is ended.
    virtual void BeginScheduledWarning(Shared::StageEventType /*warningRow*/) {}
    virtual void EndWarning() {}
    // The boss's name alone, for a boss that comes without its entrance, such as a quest's.
    virtual void ShowBossNameUI(const std::string& /*bossName*/) {}
    // The countdown of a boss with a time limit, in seconds left, and whether its bomb hurries.
    virtual void ShowBossTimeAttackTimer() {}
    virtual void UpdateBossTimeAttackTimer(float /*remainingSeconds*/, bool /*isHurry*/) {}
    virtual void HideBossTimeAttackTimer() {}
    // A numbered scripted talk over the stage, which holds play while it is open; `onDialogEnded` runs when it ends
    // or is skipped. With no screen the stage goes straight on.
    virtual void AddDialogPopup(int /*dialogIndex*/, std::function<void()> onDialogEnded) {
        if (onDialogEnded)
            onDialogEnded();
    }
    // A cartoon over the stage, which holds play while it is open; `onCartoonEnded` runs when it has closed. With no
    // screen the stage goes straight on.
    virtual void AddCartoonPopup(const std::string& /*cartoonGroupPath*/, std::function<void()> onCartoonEnded) {
        if (onCartoonEnded)
            onCartoonEnded();
    }
    // The stage's title as it starts: its number and name, its element and the hero's bonus there.
    virtual void ShowStageInfo(const Stage& /*stage*/) {}
    // Gives the hero to the player's stick, or takes it away with the stick out of sight.
    virtual void SetHeroControl(bool /*isOn*/) {}
    // The damage the hero dealt a second over the last five seconds, and the best such figure of the run.
    virtual void UpdateDPS(float /*currentDPS*/, float /*maxDPS*/) {}
    // The hero's attack power and hit points counted up beside it as the stage starts; the show's length.
    virtual float DisplayPlayerCharacterStat(const Stage& /*stage*/, PlayerCharacter& /*hero*/) { return 0; }
    // A short text beside the hero that announces a bonus it has just gained, already localised and formatted.
    virtual void DisplayPlayerCharacterBuff(const PlayerCharacter& hero, const std::string& text) = 0;

    // What the player is asked to do. A quest's row is named by the number its adding returns; times are game time.
    virtual int AddQuestDisplayer(bool /*isSpecial*/) { return 0; }
    virtual void DisplayCreateQuest(int /*row*/, const std::string& /*rewardIconPath*/, bool /*showClock*/,
                                    const std::string& /*description*/, float /*createdAt*/, float /*waitTime*/) {}
    virtual void DisplayStartQuest(int /*row*/, const std::string& /*description*/, float /*startedAt*/,
                                   float /*questTime*/) {}
    virtual void DisplayFinishQuest(int /*row*/, bool /*success*/) {}
    virtual void InitializeChallengeObjectiveDisplayer(Shared::ChallengeObjectiveType /*type*/, float /*targetAmount*/,
                                                       Shared::SkillId /*targetSkill*/) {}
    virtual void SetChallengeObjectiveAmountText(int /*achieved*/, int /*target*/) {}
    virtual void InitializeDefenceAssignmentDisplayer(const Shared::DefenceAssignmentStaticData& /*assignment*/) {}
    virtual void SetDefenceAssignmentAmountText(float /*achieved*/, float /*target*/) {}
    virtual void SetDefenceAssignmentRemainingTimeText(int /*secondsLeft*/) {}
    virtual void FinalizeDefenceAssignment(bool /*achieved*/) {}
    virtual void InitializeSpecialDefenceAssignmentDisplayer(
        const Shared::SpecialDefenceAssignmentStaticData& /*assignment*/) {}
    virtual void SetSpecialDefenceAssignmentAmountText(float /*achieved*/, float /*target*/) {}
    // A small panel for an ally of the player's: a hero at its side, or the rocket it defends.
    virtual void AddAllyCharacterDisplayer(Character& /*ally*/, const std::string& /*portraitPath*/,
                                           Color /*hpBarColor*/) {}
};

// What the stage asks the player. Each question ends in its callback, possibly frames later.
class IStagePrompts {
public:
    virtual ~IStagePrompts() = default;
    // The skills offered at a level-up: the first set, and one more for each re-roll the hero has left. The choice
    // comes back through the hero's `AcquireOrUpgradeSkill`.
    virtual void AskSkillChoice(PlayerCharacter& hero, const std::vector<std::vector<Shared::SkillKey>>& offers) = 0;
    // Whether to revive; `answer` gets true for a revival, false to accept the failure.
    virtual void AskResurrection(PlayerCharacter& hero, std::function<void(bool)> answer) = 0;
    // Open until the player has taken its skills.
    virtual void OpenSkillBox(PlayerCharacter& owner, int selectSkillCount) = 0;
    virtual bool IsSkillBoxOpen() const = 0;
    virtual bool IsSkillChoiceOpen() const = 0;
    // The gold roulette of a gold box, which multiplies its amount for the player's hero.
    virtual void OpenGoldRoulette(PlayerCharacter& hero, std::int64_t defaultGoldAmount) = 0;
    // The defence mode's choice among one-off bonuses; the chosen one is invoked on the stage.
    virtual void OpenOneOffEffectChoice(PlayerCharacter& owner, const std::vector<OneOffEffectId>& offers) = 0;
    // Which of the stage's heroes receives a reward; `onChosen` gets the hero picked. A skill choice wears the title
    // sticker of the hero it comes from.
    virtual void ChooseCharacter(CharacterChoice choice, const PlayerCharacter& from,
                                 std::function<void(PlayerCharacter&)> onChosen) = 0;
    virtual bool IsCharacterChoiceOpen() const = 0;
};

// The run record of an unfinished stage, kept so that the player can resume it.
struct StageProgressRecord {
    int StageNumber = 0;
    float StageRunningTime = 0;
    int Level = 0;
    float Exp = 0;
    float CurrentHP = 0;
    std::int64_t EliminatedMonsters = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedBosses = 0;
    std::int64_t Gold = 0;
    std::int64_t Gem = 0;
    std::vector<std::string> Skills;
};

class IStageProgressStore {
public:
    virtual ~IStageProgressStore() = default;
    virtual void WriteCurrentStageProgress(const StageProgressRecord& record) = 0;
    virtual void ClearCurrentStageProgress() = 0;
};

// What a finished stage tells the game: its totals, for the server and for the lobby that follows.
struct StageReport {
    StagePlayResult Result = StagePlayResult::Failed;
    int StageNumber = 0;
    std::int64_t Gold = 0;
    std::int64_t Gem = 0;
    std::int64_t RandomEquipmentElements = 0;
    std::int64_t EliminatedMonsters = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedBosses = 0;
    float PlayedTime = 0;
};

class IStageReporter {
public:
    virtual ~IStageReporter() = default;
    // A failed tutorial chapter ends without a result screen: the report is sent and the lobby follows.
    virtual void FinishChapterWithoutStageResultPopup(const StageReport& report) = 0;
    virtual void ReportStageResult(const StageReport& report) = 0;
    // A developer's test run that has done its work goes back to the lobby, giving the reason for the log.
    virtual void LeaveForLobby(const std::string& /*reason*/) {}
    // The hero's fight statistics, for the server to tune the monsters by. `onAnswered` gets an answer that was no
    // error, possibly frames later.
    virtual void ReportMonsterBaseStats(
        const Shared::GetDynamicMonsterBaseStatsRequest& request,
        std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered) = 0;
};

struct StageHost {
    IStageView& View;
    IStagePrompts& Prompts;
    IStageProgressStore& Progress;
    IStageReporter& Reports;
};

}  // namespace Vexel
