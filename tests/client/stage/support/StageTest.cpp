#include "client/stage/support/StageTest.h"

#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"

#include "client/foundation/scenes/BaseScene.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {

// Stores the number and not the hero, so later level-ups do not change what was recorded.
void RecordingStageHost::UpdateLevel(const PlayerCharacter& hero) {
    Levels.push_back(hero.Level().Level());
}

// Appends the whole set of offers, so the size of SkillOffers is the number of times a choice was
// asked. The flag stays up until a test lowers it.
void RecordingStageHost::AskSkillChoice(PlayerCharacter&, const std::vector<std::vector<Shared::SkillKey>>& offers) {
    SkillOffers.push_back(offers);
    SkillChoiceOpen = true;
}

// The answer is kept and not called. A test resolves it itself, for example with
// ResurrectionAnswers.back()(true).
void RecordingStageHost::AskResurrection(PlayerCharacter&, std::function<void(bool)> answer) {
    Calls.push_back("AskResurrection");
    ResurrectionAnswers.push_back(std::move(answer));
}

void RecordingStageHost::OpenSkillBox(PlayerCharacter&, int selectSkillCount) {
    SkillBoxes.push_back(selectSkillCount);
    SkillBoxOpen = true;
}

// Both maps get the same number, which moves on only at the return. Numbers start at 1 and are not
// reused: after adding 1 and 2 and removing 1, the next arrow is 3. The target is held as a plain
// pointer, so its node must still exist when a test follows it.
int RecordingStageHost::AddNavigationArrow(Engine::Node& target, const std::string& arrowTemplatePath, bool showAlways,
                                           const std::string& iconText) {
    NavigationArrows.emplace(NextNavigationArrow, &target);
    NavigationArrowLooks.emplace(NextNavigationArrow, ArrowLook{arrowTemplatePath, showAlways, iconText});
    return NextNavigationArrow++;
}

// Also noted in Calls, which tells it apart from ReportStageResult, since both add to Reports.
void RecordingStageHost::FinishChapterWithoutStageResultPopup(const StageReport& report) {
    Calls.push_back("FinishChapterWithoutStageResultPopup");
    Reports.push_back(report);
}

// Requests pile up but only the newest callback is kept; a second request replaces an answer not
// yet given.
void RecordingStageHost::ReportMonsterBaseStats(
    const Shared::GetDynamicMonsterBaseStatsRequest& request,
    std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered) {
    MonsterBaseStatsReports.push_back(request);
    MonsterBaseStatsAnswer = std::move(onAnswered);
}

// One number keys all four maps, so a test can look up the path, alpha, place and scale of the
// same animation.
int RecordingVisuals::AttachEffectAnimation(const std::string& address, Character&, Vec2 localPosition, float scale,
                                            float alpha) {
    Attached.emplace(_nextId, address);
    AttachedAlpha.emplace(_nextId, alpha);
    AttachedAt.emplace(_nextId, localPosition);
    AttachedScale.emplace(_nextId, scale);
    return _nextId++;
}

// Only the Attached entry goes; alpha, place and scale remain readable after the end. A number
// that is no longer or never was attached counts in DetachedTwice: attaching 1 and detaching it
// twice leaves Detached at 1 and DetachedTwice at 1.
void RecordingVisuals::DetachEffectAnimation(int id) {
    if (Attached.erase(id) == 0)
        ++DetachedTwice;
    else
        ++Detached;
}

float TestMonster::RangeAttackPower() const {
    return Stats().AttackPower.Value();
}

// Made on first use and then reused, so repeated calls return the same shield.
Shield& TestMonster::CreateShield() {
    if (!_shield)
        _shield = std::make_unique<PlayerShield>(*this);
    return *_shield;
}

void TestMonster::Initialize(const BaseStats& stats, bool isBoss, bool isElite) {
    InitializeCharacter(AllianceType::Monsters, stats, 1, 5);
    _isBoss = isBoss;
    _isElite = isElite;
    // A monster initialized again starts counting hits from zero.
    DamagePopups = 0;
}

std::unique_ptr<CharacterAnimationController> TestMonster::CreateCharacterAnimationController(Node&,
                                                                                              const std::string&) {
    // Ignores the body and the path it is given, so no art has to be loaded.
    return std::make_unique<NullAnimationController>(false);
}

StageFixture::StageFixture(int stageNumber, StageType stageType, int chapterNumber, bool isSpawnUserStatue,
                           bool isPlayerEffectWeakActivated, std::optional<Shared::ElementType> stageElement) {
    const Shared::StaticDataRepository& data = Shared::SampleData();
    // As the stage scene does: a hero set up from the player's data needs every effect class.
    RegisterConditionalEffects();
    Scene& scene = StartEmptyScene(SceneType::Stage).GetNode().GetScene();
    // The pool gets a TestMonster whatever type is asked for, which SpawnMonster's cast relies on.
    // The lambda captures nothing, so it holds no reference to this fixture.
    CharacterPool::RegisterMonsterAllocator([](Node& node, CharacterType type) -> Character& {
        auto& monster = node.AddComponent<TestMonster>();
        monster.AllocateSharedResources(type, {}, 0.5f, {}, {}, 1);
        return monster;
    });
    TheStage = std::make_unique<Stage>(StageSetup{.Type = stageType,
                                                  .StageNumber = stageNumber,
                                                  .ChapterNumber = chapterNumber,
                                                  .Data = data,
                                                  .Scene = scene,
                                                  .Host = Recorder.Host(),
                                                  .Random = Rng,
                                                  .IsSpawnUserStatue = isSpawnUserStatue,
                                                  .IsPlayerEffectWeakActivated = isPlayerEffectWeakActivated,
                                                  .StageElement = stageElement});
    TheStage->SetVisuals(&Visuals);
    auto schedule = std::make_unique<ScriptedSchedule>();
    // The pointer is taken before ownership moves to the stage; afterwards the local unique_ptr is
    // empty.
    Schedule = schedule.get();
    TheStage->SetSchedule(std::move(schedule));
    Level = std::make_shared<LevelCalculator>(data.ExpTable());
    // Captures this, so the destructor has to replace the hook before the members go.
    EngineGlobal::Hooks().Update = [this](SceneType) {
        if (!TheStage)
            return;
        // As the stage scene does.
        if (Controller && !TheStage->HasStagePlayResult())
            Controller->Update(*TheStage);
        TheStage->Update();
    };
}

StageFixture::~StageFixture() {
    // The hook is emptied first so that no later frame reaches this fixture. The controller refers
    // to the stage's hero and goes before the stage, which is cleared while its scene can still be
    // asked for. A test may already have reset the stage itself, hence the check.
    EngineGlobal::Hooks().Update = [](SceneType) {};
    Controller.reset();
    if (TheStage)
        TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    TheStage.reset();
}

PlayerCharacter& StageFixture::SpawnHero(Vec2 at, Shared::HeroType heroType, Shared::DisguiseKitId kit) {
    const Shared::StaticDataRepository& data = Shared::SampleData();
    // Invalid stands for the default kit of the hero's type.
    if (kit == Shared::DisguiseKitId::Invalid)
        kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
    PlayerCharacter& hero = TheStage->Characters().TakeOnePlayerCharacterFromPool(heroType, kit);
    const Shared::HeroStaticData& row = data.Heroes().Get(heroType);
    // HP, attack and attack speed are fixed so that expected damage does not depend on the hero's
    // row; only the move speed is taken from it.
    hero.InitializePlayerCharacter(
        {.StaticData = &row,
         .DisguiseKitId = kit,
         .Stats = {.MaxHP = 200, .AttackPower = 20, .SkillAttackSpeed = 1, .MoveSpeed = row.MoveSpeed},
         .Level = Level,
         .Skills = HeroSkills,
         .ConditionalEffects = HeroEffects});
    // Placed and made active before it joins, so the stage does not meet it at an earlier
    // position.
    hero.GetNode().SetPosition(at);
    hero.GetNode().SetActive(true);
    TheStage->AddPlayerCharacter(hero);
    hero.OnEnterredIntoStage(*TheStage);
    // Only the first hero that is the stage's own gets the controller; heroes spawned later leave
    // it as it is.
    if (!Controller && TheStage->PC() == &hero)
        Controller = std::make_unique<PlayerCharacterController>(hero, Input);
    // Its appearance lasts as long as its "appear" clip.
    for (int frame = 0; frame < 200 && hero.Action().IsAppearing(); ++frame)
        Step();
    return hero;
}

// Runs no frame, unlike SpawnHero. Initialize is called without flags, so the monster is neither
// boss nor elite until a test initializes it again.
TestMonster& StageFixture::SpawnMonster(Vec2 at, BaseStats stats, CharacterType type) {
    auto& monster = dynamic_cast<TestMonster&>(TheStage->Characters().TakeOne(type));
    monster.Initialize(stats);
    monster.GetNode().SetPosition(at);
    monster.GetNode().SetActive(true);
    TheStage->AddCharacter(monster);
    monster.OnEnterredIntoStage(*TheStage);
    return monster;
}

TestPickup& StageFixture::DropPickup(Vec2 at, Shared::DropItemType type) {
    // A fresh node for each pickup and not one from a pool, which is why TestPickup merely counts
    // being put back.
    auto& pickup = TheStage->RelatedScene().CreateNode("Pickup").AddComponent<TestPickup>(type);
    pickup.GetNode().SetPosition(at);
    TheStage->AddAcquirableItem(pickup);
    return pickup;
}

void StageFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Frame.Step();
}

void StageFixture::RunFor(float seconds) {
    Frame.Run(seconds);
}

std::vector<std::string> StageFixture::TakeStageErrors() {
    return TakeErrors();
}

}  // namespace Vexel
