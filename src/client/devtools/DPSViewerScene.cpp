/*
 * Runs a practice scene in which one hero fights dummies and the damage they take is measured. The
 * stage and its UI stand from initialization, but the stage is only updated once a hero has been
 * spawned. Each dummy reports its hits through a handler to the DPS checker, which keeps them only
 * while recording. The viewer UI gets a reference to the scene and is updated every frame, hero or
 * not. Two display settings switch between the normal view and a dark one without characters and
 * damage popups.
 */
#include "client/devtools/DPSViewerScene.h"

#include <limits>

#include "base/Clock.h"
#include "client/devtools/DPSViewerUIRoot.h"
#include "client/foundation/CameraController.h"
#include "client/services/GameClient.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/monsters/Monster.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

DPSViewerScene::DPSViewerScene() : BaseScene(SceneType::DPSViewer) {}

// Defaulted here, where the types held by the unique pointers are complete, as destroying them
// requires.
DPSViewerScene::~DPSViewerScene() = default;

// The UI root comes first because the stage takes its host from it. FloorChapter must exist in the
// static data, since the lookup result is dereferenced at once.
void DPSViewerScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    Scene& scene = GetScene();
    _stageRoot = &scene.CreateNode<StageSceneUIRoot>(ISceneUIRoot::NodeName);
    // Seeds from the unscaled time in milliseconds; 2.5 seconds gives 2501. Adding 1 keeps the
    // seed above 0 at time 0.
    _random = Random(static_cast<std::uint64_t>(GameTime::UnscaledNow() * 1000) + 1);
    // The stage stands from the start, so that its floor shows under the hero selection; it runs no events.
    _stage = std::make_unique<Stage>(
        StageSetup{.Type = StageType::Chapter,
                   .StageNumber = data.Chapters().FindChapter(FloorChapter)->StageStaticData->StageNumber,
                   .ChapterNumber = FloorChapter,
                   .Data = data,
                   .Scene = scene,
                   .Host = _stageRoot->Host(),
                   .Random = _random});
    _dpsViewerUIRoot = &_stageRoot->AddChild<DPSViewerUIRoot>("DPSViewerUIRoot");
    _dpsViewerUIRoot->Initialize(*this);
    _dpsChecker.Initialize();
}

// Null before a hero is spawned and again after Clear has dropped the stage, so callers can use it
// as the test for both.
PlayerCharacter* DPSViewerScene::Hero() const {
    return _stage ? _stage->PC() : nullptr;
}

// One hero per scene: while one is present, a further call does nothing, even for another type or
// grade.
void DPSViewerScene::SpawnPlayerCharacter(Shared::HeroType heroType, Shared::Grade grade) {
    if (Hero())
        return;
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    // Opened from the starter, the viewer has usually logged nobody in; the hero then draws from the whole default
    // deck.
    const CSClient& cs = GameClient::Instance().CS();
    HeroLoadout loadout{
        .UserSkillDeck = cs.UserGameData()
                             ? cs.UserSkillDeck()
                             : data.Skills().GetUserSkillDeck(Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK,
                                                              std::numeric_limits<int>::max()),
        .StaticData = &data.Heroes().Get(heroType),
        .HeroData = {.InstanceId = Shared::HeroInstanceId::CreateNew(),
                     .HeroType = heroType,
                     .Grade = grade,
                     .PromotionPoint = 0,
                     .Level = 1,
                     .CreatedAt = SystemClock().UtcNow()},
        .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType),
        // Ranked past every ranking reward, so that the guild adds nothing to what is measured.
        .GuildRank = std::numeric_limits<std::int64_t>::max()};
    // The HUD without the speed button, which is the player's to earn.
    _stageRoot->InitializeHUD(SceneType::DPSViewer, heroType, StageType::Chapter, FloorChapter);
    PlayerCharacter& hero = _stage->CreatePlayerCharacter(loadout);
    // Nothing schedules its entry here, so it stands in at once.
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*_stage);
    // The dummies cannot end a measurement by killing the hero.
    hero.SetInvincible(true);
    hero.SetMaxMassAndDrag();
    _controller = std::make_unique<PlayerCharacterController>(hero, *_stageRoot);
    // The UI root gets a plain pointer; ownership stays with _controller.
    _stageRoot->Controller = _controller.get();
    CameraController::Current().SetupMainCamera(GetScene(), _stage->WalkableArea(), hero.GetNode());
    _dpsViewerUIRoot->InitializeForSpawnHero();
    // Comes after the camera setup so that the measuring size is the last one applied.
    CameraController::Current().SetOrthographicSize(MeasuringOrthographicSize);
}

// Works without a hero, but the dummies then stand without stage updates until one is spawned. A
// count of 0 or less creates none.
void DPSViewerScene::SpawnDummies(CharacterType type, int count) {
    for (int i = 0; i < count; ++i) {
        // The random point is scaled by the sum, so the sum bounds the distance rather than
        // setting it: a point of length 0.5 and a sum of 4 give a distance of 2.
        const Vec2 at = _random.InsideUnitCircle() *
                        (DummyInnerDistance + static_cast<float>(_random.Range(0, DummyDistanceSteps)));
        Monster& dummy = CreateMonster(*_stage, {.Type = type,
                                                 .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                                     at, DummyHPWeight, DummyAttackPowerWeight, 0, 0, {})});
        // The handler captures this scene, so it must not run after the scene is gone. Hits are
        // stamped with the same clock that UpdateScene passes to the viewer UI, which keeps times
        // comparable.
        dummy.EventHandlers().AddOnHittedHandler([this](Stage&, Character&, Character*, float damage, Vec2 hitPoint) {
            MonsterHitEvent(GameTime::Now(), damage, hitPoint);
        });
    }
}

void DPSViewerScene::KillAllDummies() {
    _stage->KillAllMonsterAllianceCharacters();
}

void DPSViewerScene::MonsterHitEvent(float now, float damage, Vec2 hitPosition) {
    _dpsChecker.MonsterHitted(now, damage, hitPosition);
}

// Both handles are emptied first, so a root that is not found now leaves no handle from an earlier
// call. SettingBasic later reuses them instead of searching again.
void DPSViewerScene::SettingShowDPS() {
    _charactersRoot = Handle<Node>();
    _damagePopupsRoot = Handle<Node>();
    if (Node* characters = GetScene().FindRoot("@CharactersRoot"))
        _charactersRoot = Handle<Node>(*characters);
    if (Node* popups = GetScene().FindRoot("@DamagePopupsRoot"))
        _damagePopupsRoot = Handle<Node>(*popups);
    SetRootsActive(false);
    if (Node* floor = GetScene().FindRoot("@Floor"))
        if (auto* sprite = floor->FindComponent<SpriteRenderer>())
            sprite->SetColor({0, 0, 0, 1});
}

// Without an earlier SettingShowDPS the handles are empty and only the floor changes. The floor is
// set to plain white, not to a remembered color.
void DPSViewerScene::SettingBasic() {
    SetRootsActive(true);
    if (Node* floor = GetScene().FindRoot("@Floor"))
        if (auto* sprite = floor->FindComponent<SpriteRenderer>())
            sprite->SetColor({1, 1, 1, 1});
}

void DPSViewerScene::SetRootsActive(bool active) {
    if (_charactersRoot)
        _charactersRoot->SetActive(active);
    if (_damagePopupsRoot)
        _damagePopupsRoot->SetActive(active);
}

// The controller runs before the stage, so its effects are in place for the stage's update of the
// same frame, and the HUD follows with the result.
void DPSViewerScene::UpdateScene() {
    BaseScene::UpdateScene();
    CameraController::Current().Update();
    if (Hero()) {
        _controller->Update(*_stage);
        _stage->Update();
        _stageRoot->UpdateLogic(_stage.get());
    }
    _dpsViewerUIRoot->UpdateLogic(GameTime::Now());
}

// The stage is cleared while the scene and controller still exist. The controller goes before the
// stage because it was built on the hero that the stage provides. The null check lets this run
// without a stage, as on a second call.
void DPSViewerScene::Clear() {
    if (_stage)
        _stage->ClearBeforeChangingScene(GetScene());
    _controller.reset();
    _stage.reset();
    BaseScene::Clear();
}

// The factory returns the component by reference; it lives on the new "@Scene" node, and the
// caller does not own it.
void RegisterDPSViewerScene(SceneChanger& scenes) {
    scenes.RegisterScene(SceneType::DPSViewer, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<DPSViewerScene>();
    });
}

}  // namespace Vexel
