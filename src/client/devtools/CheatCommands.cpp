/*
 * Carries out the console's commands on the running stage and its main hero. A typical command
 * reads its arguments, answers or throws on bad ones, looks up the hero and quietly stops if there
 * is none, then acts through the stage's own objects. Timed spawning is the exception: the command
 * only queues a job in a list shared by the whole process, and UpdateTimedSpawnJobs must be called
 * each frame to move it on. Typed commands count on ApplyCheatCommand having checked for a stage,
 * while those that buttons also reach check for themselves.
 */
#include "client/devtools/CheatCommandConsole.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "base/Clock.h"
#include "base/Enum.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageHost.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

// What each command of the console does to the running stage, and the buttons beside it.

namespace Vexel {
namespace {

// A member's name, or the number of one: a number that names no member would only fail further on, after the
// console had answered as if it had worked.
template <NamedEnum E>
std::optional<E> ParseMember(std::string_view text, bool ignoreCase) {
    const auto value = TryParseEnum<E>(text, ignoreCase);
    return value && IsDefined(*value) ? value : std::nullopt;
}

// A kind of monster the stage can make; any other type stops the command before anything is made.
std::optional<CharacterType> ParseMonsterType(const Stage& stage, std::string_view text, bool ignoreCase) {
    const auto type = ParseMember<CharacterType>(text, ignoreCase);
    return type && stage.Data().Monsters().Find(*type) ? type : std::nullopt;
}

// A skill a hero can learn: `Invalid` is a member but names none, and learning it would fail further on.
std::optional<Shared::SkillId> ParseSkill(std::string_view text) {
    const auto skill = ParseMember<Shared::SkillId>(text, true);
    // An empty optional also compares unequal to Invalid, so a failed parse is returned as it is,
    // still empty.
    return skill != Shared::SkillId::Invalid ? skill : std::nullopt;
}

// Empty data means one; otherwise a whole number, or a format error.
int OptionalCount(const std::string& data) {
    // "3" gives 3 and "-2" gives -2, so callers must cope with counts below 1. A format error ends
    // up in EnterLine, which logs it.
    return data.empty() ? 1 : ParseInt(Trim(data));
}

Vec2 NearHero(Stage& stage, const PlayerCharacter& hero) {
    // A random point of the unit circle scaled by 5, so at most 5 units from the hero's centre.
    return hero.CenterPos() + stage.GetRandom().InsideUnitCircle() * 5;
}

bool IsDefence(const Stage& stage) {
    return stage.GetStageType() == StageType::Defence;
}

// Both weights stay at 1 when the stage has no schedule rows.
struct MonsterWeights {
    float Hp = 1;
    float AttackPower = 1;
};

// The first row of the stage's schedule. The monster adds the stage's difficulty to them itself as it spawns, as it
// does for a monster of the schedule, so adding it here as well would count it twice.
MonsterWeights ConsoleMonsterWeights(Stage& stage) {
    MonsterWeights weights;
    if (const auto* rows = stage.Data().Stages().FindStageEvents(stage.StageNumber()); rows && !rows->empty()) {
        weights.Hp = rows->front().MonsterHPWeight;
        weights.AttackPower = rows->front().MonsterAttackPowerWeight;
    }
    return weights;
}

void CreateConsoleMonster(Stage& stage, CharacterType type, Vec2 at, MonsterWeights weights) {
    // Made as an ordinary monster even when the type belongs to a boss: neither the boss nor the
    // elite flag is set.
    CreateMonster(stage, {.Alliance = AllianceType::Monsters,
                          .Type = type,
                          .Data = MonsterInstanceInitialData::CreateForStageMonster(at, weights.Hp, weights.AttackPower,
                                                                                    10, 0, {}),
                          .IsBoss = false,
                          .IsElite = false});
}

// Drops n of something near the hero; a count below 1 drops nothing.
void DropNearHero(Stage& stage, const std::string& data, const std::function<void(Vec2)>& drop) {
    // Read before the hero is looked up, so a malformed count is reported even when there is no
    // hero.
    const int count = OptionalCount(data);
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    for (int i = 0; i < count; ++i)
        drop(NearHero(stage, *hero));
}

// Sends batches of monsters from a ring around the world's origin, one batch a second of real time, while the stage
// that started it is still running.
struct TimedSpawnJob {
    // Kept as a handle together with the stage number, so that a job can tell when its stage has
    // been replaced.
    Handle<Stage> StartedOn;
    int StageNumber = 0;
    CharacterType Type = CharacterType::None;
    int PerBatch = 0;
    // In seconds, and compared with Batch, since batches go out one second apart.
    float Duration = 0;
    MonsterWeights Weights;
    // The number of the batch that is due or was last sent, from 0.
    int Batch = 0;
    // Starts true, so the first batch goes out at the job's next step, even while the console
    // keeps the stage paused.
    bool BatchDue = true;
    // Seconds of real time left before the next look at the clock.
    float Waiting = 0;
};

std::vector<TimedSpawnJob>& TimedSpawnJobs() {
    static std::vector<TimedSpawnJob> jobs;
    return jobs;
}

bool IsStillOnItsStage(const TimedSpawnJob& job) {
    Stage* current = Stage::Current();
    // The running stage must be the same object and still carry the same number; if either
    // differs, the job ends.
    return current && job.StartedOn.Get() == current && current->StageNumber() == job.StageNumber;
}

// Returns false once the job is over.
bool RunTimedSpawnJob(TimedSpawnJob& job, float realDeltaTime) {
    if (!IsStillOnItsStage(job))
        return false;
    Stage& stage = *job.StartedOn;
    // A job is in one of two states: a batch is due, or it is waiting for the next one.
    if (job.BatchDue) {
        // A duration of 2.5 sends batches 0, 1 and 2 and ends when batch 3 falls due. The negated
        // comparison also ends a job whose duration is not a number.
        if (!(job.Duration > static_cast<float>(job.Batch)))
            return false;
        Random& random = stage.GetRandom();
        for (int i = 0; i < job.PerBatch; ++i) {
            // The random vector gives only the direction; the distance from the origin is drawn
            // separately, from 20 to 30 units.
            const Vec2 direction = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}.Normalized();
            CreateConsoleMonster(stage, job.Type, direction * (20 + random.Range(0.0f, 10.0f)), job.Weights);
        }
        job.BatchDue = false;
        job.Waiting = 1;
        return true;
    }
    // Time beyond the end of the wait is not carried over: a step of 3 seconds still brings one
    // batch, and the next wait starts from a full second.
    job.Waiting -= realDeltaTime;
    if (job.Waiting > 0)
        return true;
    // Paused: look again every tenth of a second.
    if (GameTime::Scale() <= 0) {
        // The batch number does not move while paused, so a pause delays the remaining batches
        // instead of using them up.
        job.Waiting = 0.1f;
        return true;
    }
    ++job.Batch;
    job.BatchDue = true;
    // Sends the new batch in this same step, or ends the job if its duration is reached. The
    // recursion goes one level deep, because the branch for a due batch returns in every case.
    return RunTimedSpawnJob(job, 0);
}

}  // namespace

void CheatCommandConsole::UpdateTimedSpawnJobs(float realDeltaTime) {
    std::vector<TimedSpawnJob>& jobs = TimedSpawnJobs();
    // The index moves on only when the job stays; after an erase the next job already stands at
    // `i`.
    for (std::size_t i = 0; i < jobs.size();) {
        if (RunTimedSpawnJob(jobs[i], realDeltaTime))
            ++i;
        else
            jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int CheatCommandConsole::TimedSpawnJobCount() {
    return static_cast<int>(TimedSpawnJobs().size());
}

StageRunTotals CheatStageClearTotals(const Stage& stage, Shared::RaidRewardType selectedRewardType) {
    // Every stage type starts from this cleared report; types without a case below add nothing to
    // it.
    StageRunTotals totals{
        .Report = {.Result = StagePlayResult::Cleared, .StageNumber = stage.StageNumber(), .PlayedTime = 999}};
    StageReport& report = totals.Report;
    const PlayerCharacter* hero = stage.PC();
    switch (stage.GetStageType()) {
        case StageType::Chapter:
            report.Gold = 999;
            report.Gem = 9;
            report.RandomEquipmentElements = 3;
            // Taken from what the hero really collected, unlike the fixed amounts above; without a
            // hero it is 0.
            totals.EventRouletteTickets = hero ? hero->AcquiredEventRouletteTickets : 0;
            break;
        case StageType::Raid:
            // Raid rewards are read from the hero, so without one the report keeps its starting
            // amounts.
            if (!hero)
                break;
            // Only the chosen kind counts.
            using Shared::RaidRewardType;
            // With Gold chosen, the hero's gold is reported and the three other kinds are set to
            // 0.
            report.Gold = selectedRewardType == RaidRewardType::Gold ? hero->Gold() : 0;
            totals.RandomEquipmentBoxes =
                selectedRewardType == RaidRewardType::RandomEquipmentBox ? hero->AcquiredRandomEquipmentBox : 0;
            report.RandomEquipmentElements =
                selectedRewardType == RaidRewardType::RandomEquipmentElement ? hero->AcquiredRandomEquipmentElement : 0;
            totals.MainHeroElements =
                selectedRewardType == RaidRewardType::MainHeroElement ? hero->AcquiredMainHeroElement : 0;
            break;
        case StageType::Defence: report.Gold = 999; break;
        default: break;
    }
    return totals;
}

// The commands

void CheatCommandConsole::CheatSpawnHero(const std::string& data) {
    // Invalid is a member of the enum and would pass the parse, so it is refused separately.
    const auto type = ParseMember<Shared::HeroType>(data, true);
    if (!type || *type == Shared::HeroType::Invalid) {
        Answer("You entered an invalid characterType value.");
        return;
    }
    Stage& stage = *Stage::Current();
    PlayerCharacter* leader = stage.PC();
    if (!leader)
        return;
    Answer(EnumName(*type) + " Spawn");
    // A fresh hero of grade D and level 1 with a new instance id, not the one the player owns. The
    // default kit is set first and stays if no user data is found below.
    HeroLoadout loadout{.StaticData = &stage.Data().Heroes().Get(*type),
                        .HeroData = {.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = *type,
                                     .Grade = Shared::Grade::D,
                                     .PromotionPoint = 0,
                                     .Level = 1,
                                     .CreatedAt = SystemClock().UtcNow()},
                        .DisguiseKitId = Shared::DisguiseExtension::GetDefaultKitId(*type)};
    // The player's deck, guild and the kit the player's selection shows, when the client is signed in.
    if (GameClient* client = ProcessWide<GameClient>::TryGet()) {
        loadout.UserSkillDeck = client->CS().UserSkillDeck();
        loadout.GuildReputationLevel = client->CS().GuildReputationLevel();
        loadout.GuildRank = client->CS().GuildRank();
        if (const Shared::UserGameData* user = client->CS().UserGameData())
            loadout.DisguiseKitId = Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
                user->SelectedDisguiseKits, user->HiddenDisguiseKits, *type);
    }
    // Appears where the leader stands and is steered by the AI that follows the leader.
    stage.CreateAIPC(PCAIType::FollowLeader, loadout, false, leader->Pos(), DefenceSector::None, 0);
}

void CheatCommandConsole::ChangeTimeSpeed(const std::string& data) {
    // Empty data changes nothing, whereas text that is not a number is a format error.
    if (data.empty())
        return;
    const float scale = ParseFloat(data);
    // A negative speed would run the stage backwards.
    if (scale < 0) {
        Answer("The speed must not be negative.");
        return;
    }
    _timeScale.ChangeTimeScale(scale);
    // The stage stays paused after the change of speed; CheatConsoleOnOff resumes it when the
    // console closes.
    _timeScale.PauseTimeScale();
}

void CheatCommandConsole::CheatDropGoldBox(const std::string& data) {
    Stage& stage = *Stage::Current();
    // Outside a Defence stage the command does nothing, and its count is not even read.
    if (IsDefence(stage))
        DropNearHero(stage, data, [&](Vec2 at) { CreateGoldBoxObject(stage, at, 1000); });
}

void CheatCommandConsole::CheatSpawnMonstersByTime(const std::string& data) {
    if (data.empty()) {
        Answer("You entered invalid arguments. [CharacterType] [SpawnAmount] [{SpawnDuration}]");
        return;
    }
    const std::vector<std::string> pieces = Split(data, " ");
    // Pieces after the third are ignored.
    if (pieces.size() < 3) {
        Answer("You entered invalid arguments. [CharacterType] [SpawnAmount] [SpawnDuration] but [" + data + "]");
        return;
    }
    // Upper and lower case must match here, while CheatSpawnMonster ignores them.
    const auto type = ParseMonsterType(*Stage::Current(), pieces[0], false);
    if (!type) {
        Answer("You entered invalid CharacterType. [CharacterType] but [" + pieces[0] + "]");
        return;
    }
    const auto amount = TryParseInt(pieces[1]);
    if (!amount) {
        Answer("You entered invalid amount. [int] but [" + pieces[1] + "]");
        return;
    }
    const auto duration = TryParseFloat(pieces[2]);
    if (!duration) {
        Answer("You entered invalid SpawnDuration. [float] but [" + pieces[2] + "]");
        return;
    }
    Stage& stage = *Stage::Current();
    // The amount is shared out by whole-number division: 10 monsters over 3 seconds make three
    // batches of 3. A duration under one second has no whole seconds, so the batch size is set to
    // 0 instead of dividing by zero.
    const int wholeSeconds = static_cast<int>(*duration);
    // The weights are read now and kept for the whole job. Nothing is spawned here; the first
    // batch waits for UpdateTimedSpawnJobs.
    TimedSpawnJobs().push_back({.StartedOn = Handle<Stage>(stage),
                                .StageNumber = stage.StageNumber(),
                                .Type = *type,
                                .PerBatch = wholeSeconds == 0 ? 0 : *amount / wholeSeconds,
                                .Duration = *duration,
                                .Weights = ConsoleMonsterWeights(stage)});
}

void CheatCommandConsole::CheatDropItemBox(const std::string& data) {
    Stage& stage = *Stage::Current();
    DropNearHero(stage, data, [&](Vec2 at) { CreateItemBoxObject(stage, at); });
}

// With a level, the skill is forced to it and success gives no answer. Without one, the skill is
// acquired or upgraded through the hero's skill set and the console confirms it.
void CheatCommandConsole::CheatAcquireSkill(const std::string& data) {
    Stage& stage = *Stage::Current();
    const std::vector<std::string> pieces = Split(data, " ");
    const auto skill = ParseSkill(pieces[0]);
    if (pieces.size() >= 2) {
        // Read before the skill is checked, so a malformed level is reported as a format error
        // even when the skill is wrong too.
        const int level = ParseInt(pieces[1]);
        if (!skill) {
            Answer("You entered an invalid skill id value.");
            return;
        }
        if (PlayerCharacter* hero = stage.PC())
            hero->ForceAcquireSkill(*skill, level, stage);
        return;
    }
    if (!skill) {
        Answer("You entered an invalid skill id value.");
        return;
    }
    if (PlayerCharacter* hero = stage.PC(); hero && hero->Skills()) {
        // Past the deck: any skill can be tried.
        hero->Skills()->AcquireOrUpgradeSkill(*skill, *hero, stage);
        Answer(EnumName(*skill) + " Acquired");
    }
}

void CheatCommandConsole::CheatStageRunningTimeChange(const std::string& data) {
    Stage& stage = *Stage::Current();
    // Missing or unreadable text counts as 0, the lowest time the answer below allows.
    const float time = TryParseFloat(data).value_or(0);
    auto* schedule = dynamic_cast<StageEventController*>(stage.Schedule());
    // The same answer covers a stage without a StageEventController and a time that the schedule
    // refuses.
    if (!schedule || !schedule->Test_MoveStageRunningtime_only_use_CheatCommand(time))
        AnswerTimeLimit(schedule);
}

void CheatCommandConsole::CheatStageRunningTimeChange_And_Want_ExP_Item(const std::string& data) {
    Stage& stage = *Stage::Current();
    const float time = TryParseFloat(data).value_or(0);
    auto* schedule = dynamic_cast<StageEventController*>(stage.Schedule());
    // Differs from the plain time change only in this call, which is given the stage as well as
    // the time.
    if (!schedule || !schedule->Test_MoveStageRunningTime_And_GainEXP_And_DropItem_Only_Use_CheatCommand(stage, time))
        AnswerTimeLimit(schedule);
}

void CheatCommandConsole::AnswerTimeLimit(const StageEventController* schedule) {
    // Without a schedule the limit is given as 0.
    Answer(Format("The time must lie from 0 to before {0} seconds.", schedule ? schedule->MaxStageTime() : 0));
}

// Four command names lead here and behave alike. The data is an effect name with up to two
// numbers.
void CheatCommandConsole::CheatEffect(const std::string& data) {
    Stage& stage = *Stage::Current();
    const std::vector<std::string> pieces = Split(data, " ");
    // A parameter left out is 0, while a malformed one is a format error and stops the command
    // before any effect is added.
    const float parameter1 = pieces.size() > 1 ? ParseFloat(pieces[1]) : 0;
    const float parameter2 = pieces.size() > 2 ? ParseFloat(pieces[2]) : 0;
    PlayerCharacter* hero = stage.PC();
    // Without a hero, or with effects managed by another type, the command ends with no answer.
    auto* effects = hero ? dynamic_cast<ConditionalEffectManager*>(hero->ConditionalEffects()) : nullptr;
    if (!effects)
        return;
    if (!effects->AddConditionalEffectFromCheatCommandConsole(pieces[0], parameter1, parameter2, &stage, hero))
        Answer("You entered an invalid EffectType id value.");
}

void CheatCommandConsole::CheatMassExpDrop() {
    Stage& stage = *Stage::Current();
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    Random& random = stage.GetRandom();
    for (int i = 0; i < 50; ++i) {
        // Both offsets are positive, so the objects land on one diagonal side of the hero, about
        // 2.8 to 14.1 units away, and not on top of the hero.
        const Vec2 offset{random.Range(2.0f, 10.0f), random.Range(2.0f, 10.0f)};
        CreateExpObject(stage, 50, hero->CenterPos() + offset);
    }
}

void CheatCommandConsole::CheatDropGoldObejct(const std::string& data) {
    Stage& stage = *Stage::Current();
    DropNearHero(stage, data, [&](Vec2 at) {
        // Logged once for each piece of gold, since DropNearHero calls this for every drop. It
        // warns that the server will refuse gold gained this way when the run ends.
        Log::I().Warn("치트로 골드 오브젝트 생성했음. 이후 종료시점에 서버에서 치트로 사용한 골드 거부합니다.");
        CreateGoldObject(stage, stage.GetRandom().Range(1, 51), at);
    });
}

void CheatCommandConsole::CheatKillMonster() {
    // The stage is checked here because the kill button and PressBoss arrive without going through
    // ApplyCheatCommand.
    if (Stage* stage = Stage::Current())
        stage->KillAllMonsterAllianceCharacters();
}

void CheatCommandConsole::CheatInvincibility() {
    if (PlayerCharacter* hero = Stage::Current()->PC())
        hero->SetImmuneToHit();
}

void CheatCommandConsole::CheatClearSession() {
    auto* service = ProcessWide<GameService>::TryGet();
    auto* client = ProcessWide<GameClient>::TryGet();
    // Both are needed: the service clears the sign-in data, and the client supplies the address it
    // is filed under.
    if (!service || !client)
        return;
    // Cleared before the scene change is requested, so the restart does not begin with the old
    // data still in place.
    service->ClearAuthenticationData(client->CS().BaseAddress());
    EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                    "치트 세션 클리어");
}

void CheatCommandConsole::CheatDropDefenceSupportBox(const std::string& data) {
    Stage& stage = *Stage::Current();
    if (IsDefence(stage))
        DropNearHero(stage, data, [&](Vec2 at) { CreateDefenceSupportBoxObject(stage, at); });
}

void CheatCommandConsole::CheatBombDrop(const std::string& data) {
    Stage& stage = *Stage::Current();
    DropNearHero(stage, data, [&](Vec2 at) { CreateBombObject(stage, at); });
}

void CheatCommandConsole::CheatGainExp(const std::string& data) {
    // Unreadable text counts as 0.
    if (PlayerCharacter* hero = Stage::Current()->PC())
        hero->ReserveToGainExp(TryParseLong(data).value_or(0));
}

void CheatCommandConsole::CheatPlayerStatInfo() {
    // The result goes to the log and not to the console's history.
    if (PlayerCharacter* hero = Stage::Current()->PC())
        Log::I().Info(hero->Stats().ToString());
}

// Success gives no answer. The level button passes "99", which is cut to the account's highest
// level if that is lower.
void CheatCommandConsole::CheatSetLevel(const std::string& data) {
    const auto level = TryParseInt(data);
    // A mistyped level, read as 0, or any level below the first would leave the hero at a level that does not exist.
    if (!level || *level < 1) {
        Answer("Invalid parameter. Set a level with a integer.");
        return;
    }
    // No further than an account can grow; the run's own table goes higher.
    const int capped = std::min(*level, Shared::StaticDataRepository::Instance().AccountLevels().MaxLevel());
    if (Stage* stage = Stage::Current())
        if (PlayerCharacter* hero = stage->PC())
            hero->Level().TEST_ForceSetLevel(capped);
}

void CheatCommandConsole::CheatDamageMonster(const std::string& data) {
    const float percent = TryParseFloat(data).value_or(0);
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negatives.
    if (!(percent > 0)) {
        Answer("Invalid parameter. [MaxHPPercent] ex) damagemonster 30");
        return;
    }
    Stage& stage = *Stage::Current();
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    std::vector<Character*> monsters;
    const auto& row = stage.StaticData();
    // Width plus height is more than the stage's diagonal, so the circle reaches all of it from
    // wherever the hero stands inside. For 30 by 40 the radius is 70 and the diagonal 50.
    stage.FindAliveCharactersInArea(AllianceType::Monsters,
                                    CircularTargetArea(hero->CenterPos(), row.Width + row.Height), monsters);
    // The percentage is of each monster's own maximum: 30 takes 60 from one with 200. No attacker
    // is passed, so the hits are not credited to the hero.
    for (Character* monster : monsters)
        monster->Hitted(stage, nullptr, monster->MaxHP() * percent * 0.01f, false, {}, monster->UIPos(), "");
    Answer(Format("Damaged {0} monsters by {1}% of MaxHP.", monsters.size(), percent));
}

void CheatCommandConsole::CheatStageClear() {
    Stage* stage = Stage::Current();
    if (!stage)
        return;
    const StageType type = stage->GetStageType();
    // Thrown before any result is saved or shown, so an unsupported stage type is left as it was.
    if (type == StageType::Dungeon || type == StageType::Dominion)
        throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(type)));
    // The stage screen takes the fixed totals and shows them; a stage without one hears of the report alone. A
    // laboratory's report sends nothing to the server, but its result screen, like every other, waits for it. The
    // result screen opens even where a real clear would ask for a comment instead.
    if (auto* root = dynamic_cast<StageSceneUIRoot*>(&stage->Host().Reports)) {
        const StageRunTotals totals = CheatStageClearTotals(*stage, root->Run.RaidRewardType);
        // The totals are saved before the popup is added, and the popup is given the same object.
        root->SaveStageResult(totals);
        root->AddStageResultPopup(*stage, StagePlayResult::Cleared, &totals);
        return;
    }
    // There is no screen here to hold a choice of reward, so the default reward type is passed.
    stage->Host().Reports.ReportStageResult(CheatStageClearTotals(*stage, {}).Report);
    stage->Host().View.ShowStageResult(*stage, StagePlayResult::Cleared);
}

void CheatCommandConsole::KillSelf() {
    Stage& stage = *Stage::Current();
    if (PlayerCharacter* hero = stage.PC())
        hero->ForceKillSelf(stage);
}

// With a count, the monsters scatter within 5 units of a point 5 above the hero, and no answer
// follows. Without one, a single monster stands exactly on that point and the console confirms it.
void CheatCommandConsole::CheatSpawnMonster(const std::string& data) {
    Stage& stage = *Stage::Current();
    const std::vector<std::string> pieces = Split(data, " ");
    const auto type = ParseMonsterType(stage, pieces[0], true);
    PlayerCharacter* hero = stage.PC();
    if (pieces.size() >= 2) {
        // Read before the type is checked, so a malformed count is a format error whatever the
        // type. Zero or less makes no monsters.
        const int count = ParseInt(pieces[1]);
        if (!type) {
            Answer("You entered an invalid characterType value.");
            return;
        }
        if (!hero)
            return;
        // Looked up once, as the whole group shares the stage's first schedule row.
        const MonsterWeights weights = ConsoleMonsterWeights(stage);
        for (int i = 0; i < count; ++i)
            CreateConsoleMonster(stage, *type,
                                 hero->CenterPos() + Vec2{0, 5} + stage.GetRandom().InsideUnitCircle() * 5, weights);
        return;
    }
    if (!type) {
        Answer("You entered an invalid characterType value.");
        return;
    }
    if (!hero)
        return;
    CreateConsoleMonster(stage, *type, hero->CenterPos() + Vec2{0, 5}, ConsoleMonsterWeights(stage));
    Answer(EnumName(*type) + " Spawn");
}

void CheatCommandConsole::CheatMassSpawnMonsters() {
    Stage& stage = *Stage::Current();
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    const MonsterWeights weights = ConsoleMonsterWeights(stage);
    Random& random = stage.GetRandom();
    for (int i = 0; i < 50; ++i) {
        // The same spread as in CheatMassExpDrop: one diagonal side of the hero, at least 2 units
        // away on each axis.
        const Vec2 offset{random.Range(2.0f, 10.0f), random.Range(2.0f, 10.0f)};
        CreateConsoleMonster(stage, CharacterType::Primitive_Raptor, hero->CenterPos() + offset, weights);
    }
}

void CheatCommandConsole::CheatSkillBoxDrop(const std::string& data) {
    Stage& stage = *Stage::Current();
    DropNearHero(stage, data, [&](Vec2 at) { CreateSkillBoxObject(stage, at); });
}

void CheatCommandConsole::CheatDropStarCore(const std::string& data) {
    Stage& stage = *Stage::Current();
    // Like the gold box and the support box, this works in Defence stages only.
    if (IsDefence(stage))
        DropNearHero(stage, data, [&](Vec2 at) { CreateStarCoreObject(stage, at); });
}

// The buttons

void CheatCommandConsole::PressBoss(int k) {
    // The times were collected when the console opened. A stage with two bosses leaves the third
    // and fourth buttons without effect, and an empty list all four.
    if (static_cast<int>(_bossEventTimes.size()) <= k)
        return;
    // Killing comes first, so it clears the monsters of the present moment and not those that the
    // jump brings in.
    CheatKillMonster();
    // The time is written out as text because the typed command takes text; both then follow the
    // same path and give the same answer when refused.
    CheatStageRunningTimeChange(Format("{0}", _bossEventTimes[static_cast<std::size_t>(k)]));
}

void CheatCommandConsole::CheatGetMaxSkill() {
    Stage* stage = Stage::Current();
    PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (!hero)
        return;
    for (int i = 0; i < 50; ++i) {
        // Asked for anew in each round, because the skill just taken can change what is offered
        // next.
        const auto offers = hero->GetSkillCandidates(*stage);
        // Takes the first skill of the first group; a round with nothing to offer is skipped.
        if (!offers.empty() && !offers.front().empty())
            hero->AcquireOrUpgradeSkill(offers.front().front().Id, *stage);
    }
}

void CheatCommandConsole::CheatAddMaxHP() {
    Stage* stage = Stage::Current();
    PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (!hero)
        return;
    // The maximum is raised before the recovery, which then uses the new value as its amount. Each
    // press adds another modifier on top of the earlier ones.
    hero->Stats().MaxHP.AddModifier(MakeModifier(9999999, StatModType::Flat));
    hero->RecoverHP(*stage, hero->MaxHP());
}

void CheatCommandConsole::CheatAddSpaceShipMaxHP() {
    Stage* stage = Stage::Current();
    // The rocket is looked up only after this check, as it belongs to Defence stages.
    if (!stage || !IsDefence(*stage))
        return;
    Character& rocket = DefendedRocket(*stage);
    // Same order as for the hero: first the maximum, then the recovery up to it.
    rocket.Stats().MaxHP.AddModifier(MakeModifier(9999999, StatModType::Flat));
    rocket.RecoverHP(*stage, rocket.MaxHP());
}

}  // namespace Vexel
