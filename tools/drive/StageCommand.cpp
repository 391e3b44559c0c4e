// vexel-drive stage: plays one stage of a mode on auto-play, as fast as the machine runs it, and prints one JSON line
// with its result and totals. The same seed gives the same run and the same state hash.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>

#include "base/Format.h"
#include "client/bosses/Bosses.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/scenes/BaseScene.h"
#include "client/scenes/StageScene.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "drive/Driver.h"
#include "drive/UnattendedStage.h"
#include "engine/platform/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"
#include "server/game/account/SampleAccounts.h"
#include "server/game/stages/DungeonStartingSkills.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"

namespace Vexel {
namespace {

struct StageRun {
    std::string Mode = "chapter";
    int Number = 1;
    std::string Hero = "Zavod";
    bool Invincible = false;
    bool WeakEffects = false;
    std::filesystem::path Shots;
    int Runs = 1;
    float ShotEvery = 30;
};

// The memory the process holds now, in megabytes.
long ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6)) / 1024;
    return -1;
}

StageType TypeOf(const std::string& mode) {
    static const std::map<std::string, StageType> modes = {
        {"chapter", StageType::Chapter}, {"challenge", StageType::ChapterChallenge},
        {"raid", StageType::Raid},       {"defence", StageType::Defence},
        {"dungeon", StageType::Dungeon}, {"laboratory", StageType::Laboratory}};
    return modes.at(mode);
}

// A chapter and its hard challenge are named by the chapter's number, every other mode by its stage.
int StageNumberOf(const Shared::StaticDataRepository& data, const StageRun& run) {
    if (run.Mode == "challenge") {
        const auto* challenge = data.Chapters().FindChapterChallenge(run.Number, Shared::ChapterChallengeType::Hard);
        if (!challenge || !challenge->TargetStage)
            throw ArgumentException(Format("Chapter {0} has no challenge.", run.Number));
        return challenge->TargetStage->StageNumber;
    }
    if (run.Mode != "chapter")
        return run.Number;
    const auto* chapter = data.Chapters().FindChapter(run.Number);
    if (!chapter || !chapter->StageStaticData)
        throw ArgumentException(Format("There is no chapter {0}.", run.Number));
    return chapter->StageStaticData->StageNumber;
}

// Raids, defences, dungeons and laboratories are named by their stage here, and their own numbers hold their skill
// counts, elements and boss timers.
template <typename Find>
int ModeOfStage(const char* mode, int stageNumber, Find find) {
    for (int number = 1; const auto* row = find(number); ++number)
        if (row->StageStaticData && row->StageStaticData->StageNumber == stageNumber)
            return number;
    throw ArgumentException(Format("No {0} plays stage {1}.", mode, stageNumber));
}

int ModeNumberOf(const Shared::StaticDataRepository& data, StageType type, int stageNumber) {
    if (type == StageType::Laboratory)
        return ModeOfStage("laboratory", stageNumber,
                           [&](int number) { return data.Laboratories().FindLaboratory(number); });
    if (type == StageType::Defence)
        return ModeOfStage("defence", stageNumber, [&](int number) { return data.Defences().FindDefence(number); });
    if (type == StageType::Raid)
        return ModeOfStage("raid", stageNumber, [&](int number) { return data.Raids().FindRaid(number); });
    if (type == StageType::Dungeon)
        return ModeOfStage("dungeon", stageNumber, [&](int number) { return data.Dungeons().FindDungeon(number); });
    return stageNumber;
}

// How far the account has come: a new account has just reached the chapter, a sample account is as the server makes
// it.
Server::SampleAccountProgress ProgressOf(const std::string& account, int chapterNumber) {
    if (account == "new")
        return {.ClearedHighestChapter = std::max(chapterNumber, 1) - 1, .HeroLevel = 1};
    return Server::ProgressOfSampleAccount(
        Server::SampleAccountStageNamed(account).value_or(Server::SampleAccountStage::LateGame));
}

// A sample account's hero wears its kit, with the kit's effects; any other, its default kit.
std::pair<Shared::DisguiseKitId, std::vector<Shared::DisguiseEffectData>> KitOf(
    const Server::SampleAccountProgress& progress, Shared::HeroType hero) {
    Shared::DisguiseKitId kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(hero);
    for (const auto& [id, owned] : progress.DisguiseKits)
        if (Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKit(id).TargetHero == hero)
            kit = id;
    return {kit, Shared::DisguiseExtension::GetAllDisguiseEffects(progress.DisguiseKits, kit)};
}

// The hero as the account brings it: a new account's at level 1, a sample account's at its level, in its kit, with its
// evolutions and the skill deck of the chapters it has cleared.
HeroLoadout LoadoutOf(const Shared::StaticDataRepository& data, const StageRun& run, const std::string& account,
                      StageType type, int chapterNumber) {
    const auto heroType = TryParseEnum<Shared::HeroType>(run.Hero, true);
    if (!heroType)
        throw ArgumentException("There is no hero \"" + run.Hero + "\".");
    const Server::SampleAccountProgress progress = ProgressOf(account, chapterNumber);
    auto [kit, kitEffects] = KitOf(progress, *heroType);
    HeroLoadout loadout{.UserSkillDeck = data.Skills().GetUserSkillDeck(
                            Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK, progress.ClearedHighestChapter),
                        .StaticData = &data.Heroes().Get(*heroType),
                        .HeroData = {.HeroType = *heroType, .Grade = progress.HeroGrade, .Level = progress.HeroLevel},
                        .DisguiseKitId = kit,
                        .DisguiseEffects = std::move(kitEffects),
                        .EquippedEquipments = progress.Equipments,
                        .EvolutionData = progress.Evolution};
    StageSceneInitialData setup;
    setup.Type = type;
    setup.ChapterNumber = chapterNumber;
    setup.ModeNumber = ModeNumberOf(data, type, run.Number);
    loadout.SkillCounts = SkillCountsOf(data, setup);
    // As the challenge's entry does: the objective's skill is always in the deck.
    if (type == StageType::ChapterChallenge)
        if (const auto* challenge =
                data.Chapters().FindChapterChallenge(chapterNumber, Shared::ChapterChallengeType::Hard);
            challenge && challenge->ChallengeObjectiveTargetSkill != Shared::SkillId::Invalid)
            loadout.ForcedSkill = challenge->ChallengeObjectiveTargetSkill;
    return loadout;
}

// A player on auto-play takes the dungeon's first draw of starting skills and starts the fight: the skills drawn as
// the server draws them, from a source of their own so that the stage's run is the same as without them.
std::vector<Shared::SkillKey> DrawnStartingSkills(const PlayerCharacter& hero, std::uint64_t seed) {
    Random random(seed ^ 0x5eedu);
    const Shared::HeroData heroData{.HeroType = hero.StaticData().HeroType};
    Shared::SelectDungeonStartingSkillsResponse drawn;
    Server::DrawDungeonStartingSkills(&heroData, random, drawn);
    std::vector<Shared::SkillKey> skills = *drawn.SelectedActiveSkills;
    skills.insert(skills.end(), drawn.SelectedPassiveSkills->begin(), drawn.SelectedPassiveSkills->end());
    return skills;
}

// The guards of the top, left and right sectors. A sample account deploys its three sub heroes, the heroes of the data
// after its leader, at its heroes' level, in their kits and their sets of pieces, leaving out the hero that leads here;
// a new account has none, so the leader's own kind stands in at level 1.
std::vector<HeroLoadout> GuardsOf(const Shared::StaticDataRepository& data, const PlayerCharacter& leader,
                                  const std::string& account) {
    std::vector<HeroLoadout> guards;
    if (account == "new") {
        for (int i = 0; i < 3; ++i)
            guards.push_back({.StaticData = &leader.StaticData(),
                              .HeroData = {.HeroType = leader.StaticData().HeroType, .Level = 1},
                              .DisguiseKitId = leader.DisguiseKitId()});
        return guards;
    }
    const Server::SampleAccountProgress progress = ProgressOf(account, -1);
    for (const auto& [type, row] : data.Heroes().HeroStaticDatas()) {
        if (guards.size() == 3)
            break;
        if (type == leader.StaticData().HeroType)
            continue;
        auto [kit, kitEffects] = KitOf(progress, type);
        guards.push_back({.StaticData = &row,
                          .HeroData = {.HeroType = type, .Grade = progress.HeroGrade, .Level = progress.HeroLevel},
                          .DisguiseKitId = kit,
                          .DisguiseEffects = std::move(kitEffects),
                          .EquippedEquipments = progress.Equipments,
                          .EvolutionData = progress.Evolution});
    }
    return guards;
}

// As the deployment's automatic choice: the strongest guard takes the sector whose guard arrives first, ties keeping
// the order top, left, right and the guards' own order. The account's research, collections and guild are the leader's.
void PostGuards(Stage& stage, const Shared::DefenceStaticData& defence, const HeroLoadout& leader,
                std::vector<HeroLoadout> guards) {
    std::vector<std::pair<std::size_t, float>> sectors = {{0, defence.TopSectorCharacterArrivalTime},
                                                          {1, defence.LeftSectorCharacterArrivalTime},
                                                          {2, defence.RightSectorCharacterArrivalTime}};
    std::ranges::stable_sort(sectors, {}, &std::pair<std::size_t, float>::second);
    std::ranges::stable_sort(guards, std::greater{}, [](const HeroLoadout& guard) {
        return Shared::AvatarLogic::CalculateHeroBasicAttackPower(guard.HeroData);
    });
    if (guards.size() != sectors.size())
        throw LogicErrorException("A defence deploys a guard in each of its three sectors.");
    std::vector<HeroLoadout> bySector(sectors.size());
    for (std::size_t i = 0; i < bySector.size(); ++i)
        bySector[sectors[i].first] = std::move(guards[i]);
    InitializeDefenceStage(stage, leader, bySector);
}

// The seconds that a dungeon gives its boss, or none for another mode.
float DungeonBossTimerOf(const Shared::StaticDataRepository& data, const StageSceneInitialData& setup) {
    if (setup.Type != StageType::Dungeon)
        return 0;
    return data.Dungeons().FindDungeon(setup.ModeNumber)->BossTimer;
}

// Tells a run that goes on, however slowly, from one that stands still: it moves on while the stage's clock runs,
// when a boss comes or falls, and, while the clock waits for a boss, each time the bosses' life falls below the
// lowest it has been since.
class StallWatch {
public:
    bool HasStalled(const Stage& stage, float now, float limit) {
        const auto [bosses, life] = Bosses(stage);
        if (const float clock = stage.StageRunningTime(); clock > _clock || bosses != _bosses) {
            // A boss that comes or goes is a step on as well: the clock often stops a moment before the boss it
            // waits for comes, when no life is there to fall.
            _clock = std::max(_clock, clock);
            _bosses = bosses;
            _lowestBossLife = bosses > 0 ? life : std::numeric_limits<float>::infinity();
            _movedAt = now;
        } else if (bosses > 0 && life < _lowestBossLife) {
            _lowestBossLife = life;
            _movedAt = now;
        }
        return now - _movedAt >= limit;
    }

private:
    // The bosses alive and their life together.
    static std::pair<int, float> Bosses(const Stage& stage) {
        int bosses = 0;
        float life = 0;
        for (const Character* character : stage.CharactersOf(AllianceType::Monsters))
            if (character->IsBoss() && !character->IsDead()) {
                ++bosses;
                life += character->CurrentHP();
            }
        return {bosses, life};
    }

    float _clock = 0;
    int _bosses = 0;
    float _lowestBossLife = std::numeric_limits<float>::infinity();
    float _movedAt = 0;
};

// The first challenge of the chapter, as a run of it starts: its difficulty's effects, its objective and the two
// quests it draws.
void StartHardChallenge(Stage& stage, StageEventController& schedule, const Shared::StaticDataRepository& data,
                        int chapterNumber, Random& random) {
    StageDifficulty& difficulty = stage.Extension<StageDifficulty>();
    for (DifficultyEffectType effect :
         data.Chapters().FindChapterChallenge(chapterNumber, Shared::ChapterChallengeType::Hard)->DifficultyEffectTypes)
        difficulty.AddDifficultyEffect(effect);
    difficulty.InitializeDifficultyEffects();
    const auto* challenge = data.Chapters().FindChapterChallenge(chapterNumber, Shared::ChapterChallengeType::Hard);
    stage.Extension<ChallengeObjectiveChecker>().Start(stage,
                                                       {.Type = challenge->ChallengeObjectiveType,
                                                        .TargetAmount = challenge->ChallengeObjectiveTargetAmount,
                                                        .TargetSkill = challenge->ChallengeObjectiveTargetSkill});
    schedule.ScheduleQuests(stage,
                            {data.Quests().GetRandomQuestByObjective(Shared::QuestObjective::KillBoss, random),
                             data.Quests().GetRandomQuestByObjective(Shared::QuestObjective::RescueCharacter, random)});
}

// What the command measured of a run beside what the stage counts itself.
struct RunMeasures {
    int Errors = 0;
    std::int64_t Frames = 0;
    double RealSeconds = 0;
    double WorstFrameMs = 0;
    // The hero's strength once it has entered, with what its effects add in the stage.
    float StageAttack = 0;
    float StageMaxHP = 0;
    // Below 0 when the hero never fell.
    float DiedAt = -1;
    std::string KilledBy;
};

// The run's totals as one line of JSON.
void PrintTotals(const Stage& stage, const StageEventController& schedule, const PlayerCharacter& hero,
                 const HeroLoadout& loadout, int chapterNumber, const RunMeasures& measures) {
    const auto result = stage.Result();
    const char* outcome = !result ? "unfinished" : *result == StagePlayResult::Cleared ? "cleared" : "failed";
    std::cout << "{\"result\":\"" << outcome << "\",\"stage_seconds\":" << schedule.StageRunningTime()
              << ",\"frames\":" << measures.Frames << ",\"level\":" << hero.Level().Level()
              << ",\"gold\":" << hero.Gold() << ",\"kills\":" << stage.EliminatedMonsters()
              << ",\"bosses\":" << stage.EliminatedBosses() << ",\"errors\":" << measures.Errors << ",\"state_hash\":\""
              << std::hex << StateHash(stage, measures.Frames) << std::dec
              << "\",\"real_seconds\":" << measures.RealSeconds << ",\"worst_frame_ms\":" << measures.WorstFrameMs
              << ",\"resident_mb\":" << ResidentMegabytes() << ",\"stage_attack\":" << measures.StageAttack
              << ",\"stage_max_hp\":" << measures.StageMaxHP;
    if (measures.DiedAt >= 0)
        std::cout << ",\"died_at\":" << measures.DiedAt << ",\"killed_by\":\"" << measures.KilledBy << "\"";
    // The lobby's figures, before any in-stage effect, are the ones the chapter's recommendation is weighed against.
    std::cout << ",\"attack\":"
              << Shared::AvatarLogic::CalculateAttackPower(loadout.HeroData, loadout.EquippedEquipments,
                                                           loadout.EvolutionData)
              << ",\"max_hp\":"
              << Shared::AvatarLogic::CalculateMaxHp(loadout.HeroData, loadout.EquippedEquipments,
                                                     loadout.EvolutionData);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    if (const auto* chapter = chapterNumber >= 1 ? data.Chapters().FindChapter(chapterNumber) : nullptr)
        std::cout << ",\"recommended_attack\":" << chapter->RecommendedAttackPower
                  << ",\"recommended_hp\":" << chapter->RecommendedHP;
    std::cout << "}" << std::endl;
}

int PlayStage(const DriveOptions& options, std::uint64_t seed, const StageRun& run) {
    HeadlessStageWorld world(options.App, seed);
    App& app = world.Application();
    Scene& scene = world.StageScene();
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    Random random(seed);
    const StageType type = TypeOf(run.Mode);
    const int chapterNumber = type == StageType::Chapter || type == StageType::ChapterChallenge ? run.Number : -1;
    StageSceneInitialData setup;
    setup.Type = type;
    setup.ChapterNumber = chapterNumber;
    setup.ChallengeType = Shared::ChapterChallengeType::Hard;
    setup.ModeNumber = ModeNumberOf(data, type, run.Number);
    Stage stage({.Type = type,
                 .StageNumber = StageNumberOf(data, run),
                 .ChapterNumber = chapterNumber,
                 .Data = data,
                 .Scene = scene,
                 .Host = world.Host(),
                 .Random = random,
                 .IsPlayerEffectWeakActivated = run.WeakEffects,
                 .StageElement = StageElementOf(data, setup)});

    // The stage's entry brings the hero in.
    const HeroLoadout loadout = LoadoutOf(data, run, options.Account, type, chapterNumber);
    PlayerCharacter& hero = stage.CreatePlayerCharacter(loadout);
    // Healing after each frame is not enough when one frame brings more than the hero's life.
    hero.SetInvincible(run.Invincible);
    // When the hero last fell, by the game's clock (a boss fight holds the stage's clock from the boss's arrival until
    // it dies), and what dealt the hit that felled it.
    float diedAt = -1;
    std::string lastHitBy, killedBy;
    const std::int64_t hitWatch =
        hero.EventHandlers().AddOnHittedHandler([&](Stage& stage, Character&, Character* attacker, float, Vec2) {
            // A hazard whose maker has gone still knows what made it; the ground's own hazards say "nothing".
            const std::optional<Shared::CharacterType> maker = attacker ? attacker->Type : MakerOfHitInProgress(stage);
            lastHitBy = maker ? EnumName(*maker) : "nothing";
        });
    const std::int64_t deathWatch = hero.EventHandlers().AddOnDeadHandler([&](Stage&, Character&, Vec2) {
        diedAt = GameTime::Now() - FrameClock::StartTime;
        killedBy = lastHitBy.empty() ? "nothing" : lastHitBy;
    });
    CameraController::Current().SetupMainCamera(scene, stage.WalkableArea(), hero.GetNode());
    NoInput input;
    PlayerCharacterController controller(hero, input);
    controller.SwitchAutoPlay(true);
    StageEventController& schedule = StageEventController::Start(stage);
    if (type == StageType::Defence)
        PostGuards(stage, *data.Defences().FindDefence(ModeNumberOf(data, type, run.Number)), loadout,
                   GuardsOf(data, hero, options.Account));
    if (type == StageType::ChapterChallenge)
        StartHardChallenge(stage, schedule, data, run.Number, random);

    // The dungeon's hero takes its draw once its entry is over and starts the fight, keeping the draw when it comes
    // into sight for the boss.
    std::vector<Shared::SkillKey> startingSkills;
    if (type == StageType::Dungeon)
        startingSkills = DrawnStartingSkills(hero, seed);
    bool hasTakenStartingSkills = false;
    EngineGlobal::Hooks().Update = [&](SceneType) {
        if (!startingSkills.empty() && !hasTakenStartingSkills && hero.GetNode().IsActive()) {
            hasTakenStartingSkills = true;
            ReplaceSkillsWithDungeonStartingSkills(stage, hero, startingSkills);
            stage.ActivateDungeonStarted();
        }
        world.Settle(stage);
        controller.Update(stage);
        stage.Update();
        if (run.Invincible && !hero.IsDead())
            hero.RecoverHP(stage, hero.MaxHP());
        CameraController::Current().Update();
    };
    // A run that nobody can finish (a boss that no skill can hurt) stops once it has gone on for the stage's time and
    // as much again, and a dungeon's boss's countdown too, whose end fails the run, without moving on: neither the
    // stage's clock nor a boss's life going lower. A weak hero who cannot die, as in a laboratory, may take minutes
    // over each boss and still finish.
    const float stallLimit = schedule.MaxStageTime() * 2 + 60 + DungeonBossTimerOf(data, setup);
    StallWatch stall;
    std::int64_t frames = 0;
    float nextShotAt = 0;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point startedAt = Clock::now();
    Clock::duration worstFrame{};
    // The hero's strength once it has entered, with what its effects add in the stage.
    float stageAttack = 0, stageMaxHP = 0;
    while (!stage.HasStagePlayResult() &&
           !stall.HasStalled(stage, GameTime::Now() - FrameClock::StartTime, stallLimit)) {
        const Clock::time_point frameAt = Clock::now();
        world.Step();
        // The first frame loads what the stage shows.
        if (frames > 0)
            worstFrame = std::max(worstFrame, Clock::now() - frameAt);
        ++frames;
        if (stageAttack == 0 && hero.GetEntryStatus() == EntryStatus::Entered) {
            stageAttack = hero.RangeAttackPower();
            stageMaxHP = hero.MaxHP();
        }
        // By the game's clock, which runs on while the stage's own clock waits for a boss.
        if (!run.Shots.empty() && (GameTime::Now() - FrameClock::StartTime) >= nextShotAt) {
            std::filesystem::create_directories(run.Shots);
            CaptureWorld().SavePng(run.Shots / Format("stage_{0:000}.png", static_cast<int>(nextShotAt)));
            nextShotAt += run.ShotEvery;
        }
    }
    EngineGlobal::Hooks().Update = [](SceneType) {};
    hero.EventHandlers().RemoveOnHittedHandler(hitWatch);
    hero.EventHandlers().RemoveOnDeadHandler(deathWatch);

    const auto result = stage.Result();
    PrintTotals(stage, schedule, hero, loadout, chapterNumber,
                {.Errors = app.ErrorCount(),
                 .Frames = frames,
                 .RealSeconds = std::chrono::duration<double>(Clock::now() - startedAt).count(),
                 .WorstFrameMs = std::chrono::duration<double, std::milli>(worstFrame).count(),
                 .StageAttack = stageAttack,
                 .StageMaxHP = stageMaxHP,
                 .DiedAt = diedAt,
                 .KilledBy = killedBy});
    stage.ClearBeforeChangingScene(scene);
    // A cleared run that logged an error fails as every other command does.
    return result == StagePlayResult::Cleared && app.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

void AddStageCommand(CLI::App& command, const DriveOptions& options, const std::uint64_t& seed) {
    static StageRun run;
    CLI::App* stage = command.add_subcommand("stage", "Plays one stage on auto-play and prints its totals as JSON");
    stage->add_option("--mode", run.Mode, "The mode of the stage")
        ->check(CLI::IsMember({"chapter", "challenge", "raid", "defence", "dungeon", "laboratory"}));
    stage->add_option("--number", run.Number, "The chapter's number, or the stage's in the other modes")->required();
    stage->add_option("--hero", run.Hero, "The hero to play");
    stage->add_flag("--invincible", run.Invincible, "Let nothing hurt the hero, and heal it fully every frame");
    stage->add_option("--runs", run.Runs, "Plays the stage this many times in a row, a seed after another");
    stage->add_flag("--weak-effects", run.WeakEffects, "Draw the hero's effects fainter, as the player's option does");
    stage->add_option("--shots", run.Shots, "Folder for pictures of the arena as it is played");
    stage->add_option("--shot-every", run.ShotEvery, "Seconds of play between two pictures")
        ->check(CLI::PositiveNumber);
    stage->callback([&options, &seed] {
        int code = 2;
        try {
            // Runs in a row, each with the next seed, show whether memory keeps growing.
            for (int i = 0; i < run.Runs; ++i)
                code = std::max(i == 0 ? 0 : code, PlayStage(options, seed + static_cast<std::uint64_t>(i), run));
        } catch (const std::exception& error) {
            std::cerr << "vexel-drive: " << error.what() << '\n';
        }
        std::cout.flush();
        std::exit(code);
    });
}

}  // namespace Vexel
