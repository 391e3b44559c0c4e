// vexel-drive boss: fights one boss, or each in turn, against a hero who cannot die, until the boss has used every
// one of its skills or has fallen (it keeps a tenth of its life until it has used them all); then kills what is left,
// lets what it left behind run out, and prints a JSON line per boss. With --shots it draws each skill three times, the
// first time the boss uses it: as it first shows, at its most and as it dies away.
#include "drive/BossCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/Format.h"
#include "client/bosses/Bosses.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/scenes/BaseScene.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "client/stage/skills/SkillSet.h"
#include "drive/Driver.h"
#include "drive/UnattendedStage.h"
#include "engine/platform/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// A boss that has not used every skill by then never will.
constexpr float FightLimit = 300;
// What a boss leaves behind has mostly run out by then: Freya's homing shots live 20 s. What lasts longer is waited
// for while it lasts, up to the longest life of all: the relic Neo helmet rider's red ball bounces for 120 s.
constexpr float AfterMath = 25;
constexpr float LongestAfterMath = 125;
// A hero who only stands never sees the skills that a boss keeps for the near: after so long without a new skill he
// steps up to the boss between its skills.
constexpr float StepUpAfter = 30;
constexpr float StepUpDistance = 3;
// Quest bosses keep base rows that the stage weights up; left at a weight of one the hero's opening blows fell one
// before it has shown its skills, so every boss is fought with at least this much life.
constexpr float LeastBossLife = 3000;
// A boss draws its next skill at random, so over the two minutes that the hero takes to fell it one of four may never
// come up. Until it has shown every skill it keeps this share of its life, below the lowest share at which any boss
// changes (enrages, calls its clone, speeds up), so that those changes still come.
constexpr float LifeKeptUntilEverySkill = 0.1f;

struct BossRun {
    std::string Name;
    bool All = false;
    std::filesystem::path Shots;
};

// A twin, a mirror or a clone falls with its boss, so once the boss is down only a boss that outlived it keeps the
// fight going.
bool NoBossStands(Stage& stage) {
    return std::ranges::none_of(stage.CharactersOf(AllianceType::Monsters),
                                [](const Character* monster) { return monster->IsBoss() && !monster->IsDead(); });
}

bool IsEmpty(Stage& stage) {
    return stage.AliveProjectileCount() == 0 && stage.AliveAreaEffectCount() == 0 && stage.AliveIndicatorCount() == 0 &&
           stage.Extension<AreaIndicatorManager>().AliveCount() == 0 &&
           stage.CharactersOf(AllianceType::Monsters).empty();
}

const Shared::ChapterStaticData& RectangleChapter(const Shared::StaticDataRepository& data) {
    for (const auto& [number, chapter] : data.Chapters().ImplementedChapters())
        if (number >= 1 && chapter.StageStaticData->StageFormType == Shared::StageFormType::Rectangle)
            return chapter;
    throw DataErrorException("No chapter is played on a walled stage.");
}

// A walled stage brings a boss in at the same spot wherever the hero stands, most in its middle; one that it sets apart
// (a giant octopus at one side and its mirror at the other, a Kraken or a ship at the side, an ice golem or a sphinx
// far up) comes in there, as it fights from there. The others come in 10 above the hero, with room for their volleys.
Vec2 WhereTheBossComesIn(std::optional<Shared::StageFormType> form, Vec2 ownStageSpot) {
    static constexpr Vec2 AboveTheHero{0, 4};
    return form == Shared::StageFormType::Rectangle && ownStageSpot != Vec2{} ? ownStageSpot : AboveTheHero;
}

// The form of the first stage that brings this boss in, if one does.
std::optional<Shared::StageFormType> OwnStageFormOf(const Shared::StaticDataRepository& data, CharacterType boss) {
    for (const Shared::StageEventStaticData& event : data.Stages().StageEventStaticDatas)
        if (event.EventType == Shared::StageEventType::BossSpawn && event.MonsterType == boss)
            if (const Shared::StageStaticData* own = data.Stages().Find(event.StageNumber))
                return own->StageFormType;
    return std::nullopt;
}

// A stage camera looks past the arena's edge when its target nears it; the pictures stay on the arena's floor,
// edge to edge, as long as the boss stands on it. Dashes are not held to the arena, so a boss may run off the floor
// and fight from there for a while; the view then follows it as far as it must to keep the whole boss in sight.
void KeepTheViewOnTheArena(const Stage& stage, const Character& boss) {
    // Besides its hit box, room for the picture drawn round it, its health bar and its shadow.
    static constexpr float RoomAroundBoss = 3;
    Camera& camera = CameraController::Current().MainCamera();
    const Rect arena = stage.WalkableArea();
    const Vec2 half = camera.VisibleRect().Size() / 2;
    const Vec2 at = camera.GetNode().Position();
    const auto onFloor = [](float centre, float low, float high, float reach) {
        return high - low <= 2 * reach ? (low + high) / 2 : Clamp(centre, low + reach, high - reach);
    };
    const Vec2 onArena{onFloor(at.X, arena.XMin(), arena.XMax(), half.X),
                       onFloor(at.Y, arena.YMin(), arena.YMax(), half.Y)};
    const Vec2 body = boss.GetHitBoxSize() / 2 + Vec2{RoomAroundBoss, RoomAroundBoss};
    const Vec2 centre = boss.CenterPos();
    const auto inSight = [](float view, float middle, float reach) {
        return reach <= 0 ? middle : Clamp(view, middle - reach, middle + reach);
    };
    camera.GetNode().SetPosition(
        {inSight(onArena.X, centre.X, half.X - body.X), inSight(onArena.Y, centre.Y, half.Y - body.Y)});
}

// Who made what the arena shows: each warning, body in flight or lying, and monster called in is put down to one
// standing boss as it first shows, and stays that boss's while it lasts, past the boss's fall too. A mirror or a twin
// fights beside the boss on its own, so a count of everything would take its warnings for the boss's. The maker is a
// boss whose skill began in that frame, else one whose skill is under way, else any that stands, and of those the
// nearest, since most of what a skill lays out starts at its boss. Nothing is put down to itself, and what the hero's
// side fires is nobody's.
class Makers {
public:
    void Update(Stage& stage) {
        const float now = GameTime::Now();
        std::vector<Candidate> bosses;
        for (Character* monster : stage.CharactersOf(AllianceType::Monsters))
            if (monster->IsBoss() && !monster->IsDead()) {
                const auto* skill = dynamic_cast<const BossSkill*>(&monster->Action().CurrentAction());
                bosses.push_back({monster, !skill ? 0 : skill->Start() > _updatedAt ? 2 : 1});
            }
        std::map<const void*, Made> made;
        const auto see = [&](const void* thing, Vec2 at, const Character* itself = nullptr) {
            const auto known = _made.find(thing);
            made.emplace(thing, known != _made.end() ? known->second : Made{MakerOf(bosses, at, itself), now});
        };
        stage.ForAllAliveProjectiles([&](IStageProjectile& projectile) {
            if (projectile.IsAlive() && projectile.Alliance() == AllianceType::Monsters)
                see(&projectile, projectile.Position());
            return true;
        });
        stage.ForAllAliveAreaEffects([&](IStageAreaEffect& areaEffect) {
            if (areaEffect.IsAlive() && areaEffect.Alliance() == AllianceType::Monsters)
                see(&areaEffect, areaEffect.Position());
            return true;
        });
        stage.ForAllAliveIndicators([&](IStageIndicator& indicator) {
            if (indicator.IsAlive())
                see(&indicator, indicator.SceneObject().Position());
            return true;
        });
        for (const auto& [id, indicator] : stage.Extension<AreaIndicatorManager>().Alive())
            see(&indicator, PlaceOf(indicator));
        for (Character* monster : stage.CharactersOf(AllianceType::Monsters))
            see(monster, monster->Pos(), monster);
        _made = std::move(made);
        _updatedAt = now;
    }

    // How much of what the arena shows is this boss's.
    int Of(const Character& boss) const { return Count(boss, std::numeric_limits<float>::max()); }
    // How much of it was out before this frame: a skill that has just begun may have laid out its first warnings
    // already.
    int BeforeThisFrame(const Character& boss) const { return Count(boss, _updatedAt); }

private:
    struct Made {
        const Character* Maker;
        float Since;
    };
    struct Candidate {
        Character* Boss;
        // 2 when its skill began in this frame, 1 while one is under way, 0 between skills.
        int Acting;
    };

    // Some warnings place their group, some the picture under it and some the shapes they draw: the first thing that
    // draws shows where it is.
    static Vec2 PlaceOf(const AreaIndicatorManager::AreaIndicator& indicator) {
        if (!indicator.AreaIndicatorGroup)
            return {};
        const auto* drawn = indicator.AreaIndicatorGroup->FindComponentInChildren<Engine::Renderer>();
        return (drawn ? drawn->GetNode() : *indicator.AreaIndicatorGroup).Position();
    }

    static const Character* MakerOf(const std::vector<Candidate>& bosses, Vec2 at, const Character* itself) {
        const Candidate* maker = nullptr;
        for (const Candidate& boss : bosses) {
            if (boss.Boss == itself)
                continue;
            if (!maker || boss.Acting > maker->Acting ||
                (boss.Acting == maker->Acting && Distance(boss.Boss->Pos(), at) < Distance(maker->Boss->Pos(), at)))
                maker = &boss;
        }
        return maker ? maker->Boss : nullptr;
    }

    int Count(const Character& boss, float seenBefore) const {
        return static_cast<int>(std::ranges::count_if(_made, [&boss, seenBefore](const auto& thing) {
            return thing.second.Maker == &boss && thing.second.Since < seenBefore;
        }));
    }

    std::map<const void*, Made> _made;
    float _updatedAt = -1;
};

// Three pictures of each skill, taken where it shows something: as its first warning or body appears, when most of it
// is out, and once that has fallen by half. It is watched until the boss's next skill or for a while after its end,
// since much of what a skill leaves comes after it. Until then each picture is stood in for by one early in the skill,
// halfway and near its end, which is all a skill that shows nothing but the boss gets; one that gives way to the next
// before those moments, as a glide that ends itself does, has them taken as it gives way. Only the first use of each
// skill is drawn, so the run can end once every skill has been.
struct Shots {
    static constexpr float WatchAfter = 10;
    std::filesystem::path Folder;
    Engine::Node* Hero = nullptr;
    std::set<std::string> Drawn;
    std::string Name;
    float Start = 0;
    float Length = 0;
    int Before = 0;
    int Most = 0;
    bool Appeared = false;
    bool FellAfterMost = false;
    std::vector<std::pair<float, int>> StandIns;
    // A skill that ends itself may give way to the next within a frame, and the next one's warnings would be in
    // the pictures taken then; so while its stand-ins wait, its latest frame is kept to be saved for them.
    bool EndsItself = false;
    std::optional<Engine::Bitmap> LastFrame;

    // A picture taken a moment after what it shows may still be due as the watch ends.
    bool Watching(float now) const { return !Name.empty() && (now < Start + Length + WatchAfter || !StandIns.empty()); }

    void Begin(int showing, std::string name, float start, float length, bool endsItself) {
        if (!StandIns.empty()) {
            const Engine::Bitmap gaveWay = LastFrame ? *std::move(LastFrame) : Picture();
            for (const auto& [at, picture] : StandIns)
                Save(picture, gaveWay);
        }
        StandIns.clear();
        LastFrame.reset();
        if (!Drawn.insert(name).second) {
            Name.clear();
            return;
        }
        Name = std::move(name);
        Start = start;
        Length = length;
        EndsItself = endsItself;
        Before = showing;
        Most = 0;
        Appeared = FellAfterMost = false;
        StandIns = {
            {start + std::min(0.5f, length * 0.3f), 1}, {start + length * 0.5f, 2}, {start + length * 0.85f, 3}};
    }

    void Take(int showing, float now) {
        if (!Watching(now))
            return;
        const int shown = showing - Before;
        if (shown > 0 && !Appeared) {
            Appeared = true;
            TakeSoon(1, now);
        }
        if (shown > Most) {
            Most = shown;
            FellAfterMost = false;
            TakeSoon(2, now);
        } else if (Most > 0 && !FellAfterMost && shown * 2 <= Most) {
            FellAfterMost = true;
            TakeSoon(3, now);
        }
        for (auto standIn = StandIns.begin(); standIn != StandIns.end();)
            if (now >= standIn->first) {
                Save(standIn->second);
                standIn = StandIns.erase(standIn);
            } else {
                ++standIn;
            }
        if (EndsItself && !StandIns.empty())
            LastFrame = Picture();
    }

    // Ink narrows the hero's sight to a circle and darkens the rest of the view; a picture of a skill shows the
    // whole of it, so the darkness is left out of the picture, and only of the picture.
    // A warning or a body is drawn from the frame after it has come, and many grow or fade in, so the picture of a
    // moment is taken a little after it.
    void TakeSoon(int picture, float now) {
        static constexpr float Settle = 0.2f;
        std::erase_if(StandIns, [picture](const auto& standIn) { return standIn.second == picture; });
        StandIns.emplace_back(now + Settle, picture);
    }

    Engine::Bitmap Picture() const {
        std::vector<Engine::DarknessRenderer*> lifted;
        for (Engine::DarknessRenderer* darkness : Hero->ComponentsInChildren<Engine::DarknessRenderer>())
            if (darkness->IsEnabled()) {
                darkness->SetEnabled(false);
                lifted.push_back(darkness);
            }
        Engine::Bitmap picture = CaptureWorld();
        for (Engine::DarknessRenderer* darkness : lifted)
            darkness->SetEnabled(true);
        return picture;
    }

    void Save(int picture) const { Save(picture, Picture()); }
    void Save(int picture, const Engine::Bitmap& bitmap) const {
        std::filesystem::create_directories(Folder);
        bitmap.SavePng(Folder / Format("{0}_{1}.png", Name, picture));
    }
};

}  // namespace

BossReport FightBoss(HeadlessStageWorld& world, std::uint64_t seed, const BossRow& row,
                     const std::filesystem::path& folder) {
    App& app = world.Application();
    Scene& scene = world.StageScene();
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    Random random(seed);
    SkillSet skills;
    // A walled stage round the origin, since some bosses lay out their attacks over the stage's own size from there.
    const Shared::ChapterStaticData& chapter = RectangleChapter(data);
    Stage stage({.Type = StageType::Chapter,
                 .StageNumber = chapter.StageStaticData->StageNumber,
                 .ChapterNumber = chapter.ChapterNumber,
                 .Data = data,
                 .Scene = scene,
                 .Host = world.Host(),
                 .Random = random});
    PlayerCharacter& hero = EnterHero(stage, "Zavod", skills);
    hero.GetNode().SetPosition({0, -6});
    // Healing after each frame is not enough when one frame brings more than the hero's life.
    hero.SetInvincible(true);
    NoInput input;
    PlayerCharacterController controller(hero, input);
    const int errorsBefore = app.ErrorCount();

    const CharacterType body = BossBodyOf(stage, row);
    const Shared::MonsterStaticData* sheet = data.Monsters().Monsters().Find(body);
    const float life = sheet ? sheet->MaxHP : 0;
    const float lifeWeight = life > 0 ? std::max(1.0f, LeastBossLife / life) : 1.0f;
    const std::optional<Shared::StageFormType> form = OwnStageFormOf(data, body);
    const std::optional<BossSpawnStageEvent::Placement> placement =
        form ? std::optional(BossSpawnStageEvent::CalculateFenceAndBossPosition(stage, *form, body)) : std::nullopt;
    Monster& boss = CreateMonster(
        stage, {.Type = body,
                .Data = MonsterInstanceInitialData::CreateForStageMonster(
                    WhereTheBossComesIn(form, placement ? placement->BossPosition : Vec2{}), lifeWeight, 1, 0, 0, {}),
                .IsBoss = true});
    const CharacterHandle fighting(boss);
    // Fenced as its own stage fences it when it spawns, since some skills throw nothing without a fence.
    if (form)
        BossSpawnStageEvent::SpawnFence(stage, *form, body, placement->FenceCenter);
    // The boss in the middle of the picture, with room for its volleys. Once it is down the view stays where it was.
    CameraController::Current().SetupMainCamera(scene, stage.WalkableArea(), boss.GetNode());
    CameraController::Current().SetOrthographicSize(14);
    EngineGlobal::Hooks().Update = [&](SceneType) {
        controller.Update(stage);
        stage.Update();
        if (!hero.IsDead())
            hero.RecoverHP(stage, hero.MaxHP());
        if (const Character* standing = fighting.Get(); standing && !standing->IsDead()) {
            CameraController::Current().Update();
            KeepTheViewOnTheArena(stage, *standing);
        }
    };

    // The skills that no strategy of the boss draws are started by hand, one by one, once it has used its own.
    std::vector<const SkillDefinition*> bossSkills = SkillsOf(row);
    const std::vector<const SkillDefinition*> uncalled = UncalledSkillsOf(row);
    const std::size_t drawn = bossSkills.size();
    bossSkills.insert(bossSkills.end(), uncalled.begin(), uncalled.end());
    std::set<std::string> used;
    const BossSkill* seen = nullptr;
    Shots shots{.Folder = folder, .Hero = &hero.GetNode()};
    Makers makers;
    const float startedAt = GameTime::Now();
    float newSkillAt = startedAt;
    bool fellBefore = false;
    while (GameTime::Now() - startedAt < FightLimit) {
        world.Step();
        if (!folder.empty())
            makers.Update(stage);
        // What the fallen boss's last skill left is still drawn to the end of its watch. A boss that comes in the frame
        // it falls joins the stage's lists in the next one, so standing bosses are looked for from then on.
        if (fighting.IsDead()) {
            if (!folder.empty())
                shots.Take(makers.Of(boss), GameTime::Now());
            if (std::exchange(fellBefore, true) && NoBossStands(stage) && !shots.Watching(GameTime::Now()))
                break;
            continue;
        }
        if (used.size() < bossSkills.size() && boss.CurrentHP() < boss.MaxHP() * LifeKeptUntilEverySkill)
            boss.SetCurrnetHP(boss.MaxHP() * LifeKeptUntilEverySkill);
        const auto* skill = dynamic_cast<const BossSkill*>(&boss.Action().CurrentAction());
        if (skill && skill != seen && !folder.empty()) {
            // A skill that ends itself is pictured over its first seconds.
            const bool endsItself = skill->Duration() >= ActionBase::INFINITE;
            const float length = endsItself ? 3.0f : std::min(skill->Duration(), 20.0f);
            shots.Begin(makers.BeforeThisFrame(boss), Format("{0}_{1}", row.Name, skill->Name()), skill->Start(),
                        length, endsItself);
        }
        // Each skill the boss may take up is counted once by name, its opening and its enraged list included, so that
        // none stands in for another.
        const bool ofTheRow = skill && std::ranges::any_of(bossSkills, [skill](const SkillDefinition* definition) {
                                  return definition->Name == skill->Name();
                              });
        if (ofTheRow && used.insert(skill->Name()).second)
            newSkillAt = GameTime::Now();
        if (!skill && GameTime::Now() - newSkillAt > StepUpAfter) {
            hero.GetNode().SetPosition(boss.Pos() + Vec2{0, StepUpDistance});
            stage.ForceClampCharacterToCurrentRect(hero);
            newSkillAt = GameTime::Now();
        }
        seen = skill;
        if (!folder.empty())
            shots.Take(makers.Of(boss), GameTime::Now());
        // Once its first list is used up, a boss with an enraged one is brought down to its threshold.
        if (row.Enrage && used.size() == row.Skills.size() && boss.CurrentHP() / boss.MaxHP() > row.Enrage->Threshold)
            boss.SetCurrnetHP(boss.MaxHP() * row.Enrage->Threshold);
        // A skill started by hand comes at the first moment the boss stands free, as its strategy's next would, and
        // so ends the pictures of the one before; only the last is watched to its end.
        if (used.size() >= drawn && boss.Action().IsIdle()) {
            const auto next = std::ranges::find_if(
                uncalled, [&used](const SkillDefinition* definition) { return !used.contains(definition->Name); });
            if (next != uncalled.end())
                StartBossSkill(stage, boss, &hero, **next);
            else if (!shots.Watching(GameTime::Now()))
                break;
        }
    }
    const float fightSeconds = GameTime::Now() - startedAt;
    // Killed monsters may leave others behind (a rider drops its gunmen as it dies), so the killing goes on.
    for (const float killedAt = GameTime::Now(); GameTime::Now() - killedAt < AfterMath ||
                                                 (!IsEmpty(stage) && GameTime::Now() - killedAt < LongestAfterMath);) {
        stage.KillAllMonsterAllianceCharacters();
        world.Step();
    }
    BossReport report{.SkillsUsed = static_cast<int>(used.size()),
                      .Errors = app.ErrorCount() - errorsBefore,
                      .PoolsAtBaseline = IsEmpty(stage),
                      .FightSeconds = fightSeconds};
    EngineGlobal::Hooks().Update = [](SceneType) {};
    stage.ClearBeforeChangingScene(scene);
    return report;
}

namespace {

int FightBosses(const DriveOptions& options, std::uint64_t seed, const BossRun& run) {
    std::vector<const BossRow*> rows;
    RegisterBosses();
    for (const BossRow* row : RegisteredBosses())
        if (run.All || row->Name == run.Name)
            rows.push_back(row);
    if (rows.empty())
        throw ArgumentException("There is no boss \"" + run.Name + "\".");
    int code = 0;
    // One world for every boss: each fights on a stage of its own, which it leaves empty, and building the app again
    // for each would spend more time reading the sheets than fighting.
    HeadlessStageWorld world(options.App, seed);
    for (const BossRow* row : rows) {
        const BossReport report = FightBoss(world, seed, *row, run.Shots);
        const int total = static_cast<int>(SkillsOf(*row).size() + UncalledSkillsOf(*row).size());
        std::cout << "{\"boss\":\"" << row->Name << "\",\"skills_used\":" << report.SkillsUsed
                  << ",\"skills_total\":" << total << ",\"errors\":" << report.Errors
                  << ",\"pools_at_baseline\":" << (report.PoolsAtBaseline ? "true" : "false") << "}" << std::endl;
        if (report.SkillsUsed != total || report.Errors != 0 || !report.PoolsAtBaseline)
            code = 1;
    }
    return code;
}

}  // namespace

void AddBossCommand(CLI::App& command, const DriveOptions& options, const std::uint64_t& seed) {
    static BossRun run;
    CLI::App* boss = command.add_subcommand("boss", "Fights a boss until it has used every skill, and prints JSON");
    boss->add_option("NAME", run.Name, "The boss, as its row names it");
    boss->add_flag("--all", run.All, "Every boss in turn");
    boss->add_option("--shots", run.Shots, "Folder for three pictures of each skill");
    boss->callback([&options, &seed] {
        int code = 2;
        try {
            if (run.Name.empty() == !run.All)
                throw ArgumentException("Name one boss, or give --all.");
            code = FightBosses(options, seed, run);
        } catch (const std::exception& error) {
            std::cerr << "vexel-drive: " << error.what() << '\n';
        }
        std::cout.flush();
        std::exit(code);
    });
}

}  // namespace Vexel
