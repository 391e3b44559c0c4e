// The developer console of a running stage: one typed command line at a time, run against `Stage::Current()` and its
// main hero, with a history that outlives the console and the scene. Shown, it keeps the stage paused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "client/foundation/TimeScaleController.h"
#include "client/ui/stage/StageServerRequests.h"

namespace Vexel {

class Stage;
class StageEventController;
class PlayerCharacter;

// What the console's stage clear reports for the running stage: fixed amounts, and of what the hero collected only
// the event-roulette tickets of a chapter and, in a raid, the kind of reward the player chose.
StageRunTotals CheatStageClearTotals(const Stage& stage, Shared::RaidRewardType selectedRewardType);

class CheatCommandConsole final {
public:
    // The history of typed lines and answers, oldest first; never trimmed.
    static std::vector<std::string>& CheatLogs();
    // The single console, or null before the first toggle or after `DestroyInstance`.
    static CheatCommandConsole* Instance();
    // Opens the console, pausing the scene, or closes it and resumes at the scene's base speed.
    static void CheatConsoleOnOff(TimeScaleController& timeScale);
    // The scene that held the console is gone: the next toggle makes a new one.
    static void DestroyInstance();
    // Runs one step of every timed spawning job; `realDeltaTime` is in seconds of real time.
    static void UpdateTimedSpawnJobs(float realDeltaTime);
    static int TimedSpawnJobCount();

    explicit CheatCommandConsole(TimeScaleController& timeScale) : _timeScale(timeScale) {}

    bool IsShown() const { return _shown; }
    // What the Return key does: takes the input field's line, writes it to the history and runs it.
    void EnterLine();
    void ApplyCheatCommand(const std::string& cheatCommand, const std::string& cheatCommandData);
    std::string GetInputFieldTextAndInputFieldClear();
    void UpdateCheatLog();
    const std::vector<float>& BossEventTimes() const { return _bossEventTimes; }

    // The buttons.
    void PressBoss(int k);
    void CheatKillMonster();
    void CheatStageClear();
    void CheatGetMaxSkill();
    void CheatAddMaxHP();
    void CheatAddSpaceShipMaxHP();
    void PressSetLevel() { CheatSetLevel("99"); }

    std::string InputText;

private:
    void Show(bool shown);
    void CheatSpawnHero(const std::string& data);
    void ChangeTimeSpeed(const std::string& data);
    void CheatDropGoldBox(const std::string& data);
    void CheatSpawnMonstersByTime(const std::string& data);
    void CheatDropItemBox(const std::string& data);
    void CheatAcquireSkill(const std::string& data);
    void CheatStageRunningTimeChange(const std::string& data);
    void CheatStageRunningTimeChange_And_Want_ExP_Item(const std::string& data);
    void CheatEffect(const std::string& data);
    void CheatMassExpDrop();
    void CheatDropGoldObejct(const std::string& data);
    void CheatInvincibility();
    void CheatClearSession();
    void CheatDropDefenceSupportBox(const std::string& data);
    void CheatBombDrop(const std::string& data);
    void CheatGainExp(const std::string& data);
    void CheatPlayerStatInfo();
    void CheatSetLevel(const std::string& data);
    void CheatDamageMonster(const std::string& data);
    void KillSelf();
    void CheatSpawnMonster(const std::string& data);
    void CheatMassSpawnMonsters();
    void CheatSkillBoxDrop(const std::string& data);
    void CheatDropStarCore(const std::string& data);

    void Answer(std::string text);
    // A jump of the clock must stay within the schedule.
    void AnswerTimeLimit(const StageEventController* schedule);
    TimeScaleController& _timeScale;
    bool _shown = false;
    std::string _cheatLogText;
    std::vector<float> _bossEventTimes;
};

}  // namespace Vexel
