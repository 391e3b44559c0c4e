/*
 * Keeps the one developer console, opens and closes it, and turns a typed line into a call of a
 * cheat command. EnterLine takes the line, records it in the shared history and passes its first
 * word and the rest to ApplyCheatCommand, which looks the word up in a table. Commands reply by
 * appending to the same history. Opening pauses time and closing resumes it, so the two must stay
 * paired.
 */
#include "client/devtools/CheatCommandConsole.h"

#include <functional>
#include <map>

#include "base/Errors.h"
#include "base/Text.h"
#include "client/foundation/Log.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Holds null until the first toggle and again after DestroyInstance.
std::unique_ptr<CheatCommandConsole>& CanvasInstance() {
    static std::unique_ptr<CheatCommandConsole> instance;
    return instance;
}

}  // namespace

std::vector<std::string>& CheatCommandConsole::CheatLogs() {
    static std::vector<std::string> logs;
    return logs;
}

CheatCommandConsole* CheatCommandConsole::Instance() {
    return CanvasInstance().get();
}

// The controller is taken in only when the console is made; later toggles use the stored reference
// and ignore the argument. The console must therefore be destroyed before a scene with another
// controller toggles it.
void CheatCommandConsole::CheatConsoleOnOff(TimeScaleController& timeScale) {
    std::unique_ptr<CheatCommandConsole>& instance = CanvasInstance();
    if (!instance) {
        instance = std::make_unique<CheatCommandConsole>(timeScale);
        instance->UpdateCheatLog();
    }
    // A new console starts hidden, so the first toggle takes the other branch, which shows it and
    // pauses.
    if (instance->IsShown()) {
        instance->Show(false);
        instance->_timeScale.ResumeTimeScale();
    } else {
        instance->Show(true);
        instance->_timeScale.PauseTimeScale();
    }
}

void CheatCommandConsole::DestroyInstance() {
    CanvasInstance().reset();
}

void CheatCommandConsole::Show(bool shown) {
    _shown = shown;
    if (!shown)
        return;
    // Emptied first, so a stage without a StageEventController leaves no boss times and the boss
    // buttons do nothing.
    _bossEventTimes.clear();
    if (Stage* stage = Stage::Current())
        if (auto* schedule = dynamic_cast<StageEventController*>(stage->Schedule()))
            schedule->GetBossSpawnTimes(_bossEventTimes);
}

std::string CheatCommandConsole::GetInputFieldTextAndInputFieldClear() {
    std::string text = std::move(InputText);
    // A moved-from string has no guaranteed content, so it is cleared explicitly.
    InputText.clear();
    return text;
}

void CheatCommandConsole::EnterLine() {
    if (InputText.empty())
        return;
    const std::string text = GetInputFieldTextAndInputFieldClear();
    const std::size_t space = text.find(' ');
    // Without a space, `space` is npos and substr takes the whole line. "setlevel 20" splits into
    // "setlevel" and "20".
    const std::string command = text.substr(0, space);
    const std::string data = space == std::string::npos ? std::string() : std::string(Trim(text.substr(space + 1)));
    // Recorded before the command runs, so that an answer stands below the line it belongs to.
    CheatLogs().push_back(text);
    try {
        // Only format errors end here; any other exception passes on to the caller, with the typed
        // line already in the history.
        ApplyCheatCommand(command, data);
    } catch (const FormatException& error) {
        // The typed line stays in the history; the next command refreshes the display.
        Log::I().Warn("치트 명령 형식 오류", error);
        return;
    }
    UpdateCheatLog();
}

void CheatCommandConsole::UpdateCheatLog() {
    _cheatLogText.clear();
    for (const std::string& entry : CheatLogs())
        _cheatLogText += entry + "\n";
}

void CheatCommandConsole::Answer(std::string text) {
    CheatLogs().push_back(std::move(text));
}

void CheatCommandConsole::ApplyCheatCommand(const std::string& cheatCommand, const std::string& data) {
    using Action = std::function<void(CheatCommandConsole&, const std::string&)>;
    // Keys must be lower case, because the typed word is lowered before the lookup.
    static const std::map<std::string, Action, std::less<>> commands = {
        {"spawnhero", &CheatCommandConsole::CheatSpawnHero},
        {"changespeed", &CheatCommandConsole::ChangeTimeSpeed},
        {"dropgoldbox", &CheatCommandConsole::CheatDropGoldBox},
        {"spawnmonstersbytime", &CheatCommandConsole::CheatSpawnMonstersByTime},
        {"dropitembox", &CheatCommandConsole::CheatDropItemBox},
        {"learnskill", &CheatCommandConsole::CheatAcquireSkill},
        {"timechange", &CheatCommandConsole::CheatStageRunningTimeChange},
        {"massexp", [](CheatCommandConsole& c, const std::string&) { c.CheatMassExpDrop(); }},
        {"dropgold", &CheatCommandConsole::CheatDropGoldObejct},
        {"killmonster", [](CheatCommandConsole& c, const std::string&) { c.CheatKillMonster(); }},
        {"invincibility", [](CheatCommandConsole& c, const std::string&) { c.CheatInvincibility(); }},
        {"clearsession", [](CheatCommandConsole& c, const std::string&) { c.CheatClearSession(); }},
        {"dropdefencesupportbox", &CheatCommandConsole::CheatDropDefenceSupportBox},
        {"dropbomb", &CheatCommandConsole::CheatBombDrop},
        {"gainexp", &CheatCommandConsole::CheatGainExp},
        {"playerstatinfo", [](CheatCommandConsole& c, const std::string&) { c.CheatPlayerStatInfo(); }},
        {"setlevel", &CheatCommandConsole::CheatSetLevel},
        {"damagemonster", &CheatCommandConsole::CheatDamageMonster},
        {"stageclear", [](CheatCommandConsole& c, const std::string&) { c.CheatStageClear(); }},
        {"killself", [](CheatCommandConsole& c, const std::string&) { c.KillSelf(); }},
        {"spawnmonster", &CheatCommandConsole::CheatSpawnMonster},
        {"clearmainchapter", [](CheatCommandConsole&, const std::string&) {}},
        {"massmonster", [](CheatCommandConsole& c, const std::string&) { c.CheatMassSpawnMonsters(); }},
        {"gaintimechange", &CheatCommandConsole::CheatStageRunningTimeChange_And_Want_ExP_Item},
        {"addeffect", &CheatCommandConsole::CheatEffect},
        {"addgradeeffect", &CheatCommandConsole::CheatEffect},
        {"adddisguiseeffect", &CheatCommandConsole::CheatEffect},
        {"addalchemyeffect", &CheatCommandConsole::CheatEffect},
        {"dropskillbox", &CheatCommandConsole::CheatSkillBoxDrop},
        {"dropstarcore", &CheatCommandConsole::CheatDropStarCore},
    };
    const auto found = commands.find(ToLower(cheatCommand));
    // Checked before the stage, so an unknown word is answered even when no stage is running.
    if (found == commands.end()) {
        Answer("Command not found.");
        return;
    }
    // Many commands dereference `Stage::Current()` without a check of their own and rely on this
    // one.
    if (!Stage::Current())
        return;
    found->second(*this, data);
}

}  // namespace Vexel
