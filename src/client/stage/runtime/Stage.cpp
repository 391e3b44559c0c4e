/*
 * Runs one stage from building its floor to handing its objects back before the scene changes.
 * Update drives the frame in a fixed order: monsters are confined and filed into zones, characters
 * and objects move, delayed calls and the schedule run, and the result is checked last. New
 * characters wait in a creation list until TakeInCreatedCharacters files them by side, and
 * finished ones leave through RemoveFinishedCharacters to the pool. A decided result freezes the
 * fight until its popup is shown, unless OnResurrected lifts it. Progress, reports, prompts and
 * display go out through the host.
 */
#include "client/stage/runtime/Stage.h"

#include <algorithm>
#include <map>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/area_effects/monster/UserStatueAreaEffectObject.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/characters/actions/Deaths.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/ZoneManager.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/DynamicMonsterBaseStatsAdjuster.h"
#include "client/stage/runtime/StageCallbacks.h"
#include "client/stage/runtime/StageLists.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using StageLists::Contains;
using StageLists::Erase;

namespace {

// In seconds of game time, like the save period below, so a pause stretches both.
constexpr float ResultPopupDelay = 1.85f;
constexpr float ProgressSavePeriod = 10;
constexpr float RePositionDistanceRatio = 1.77f;
constexpr const char* ResurrectionFloorEffectPath = "Stages/GradeEffects/StunEnemies.prefab";
constexpr const char* ResurrectionSoundPath = "Sounds/SoundEffects/CommonSkills/Resurrection_SFX.prefab";

// Once a result is decided nothing of the fight moves; only the wait for the result's popup goes on.
class ResultPopupWait final : public StageExtension {
public:
    explicit ResultPopupWait(Stage&) {}
    // A popup still waiting is dropped here, so it cannot open once the scene is being left.
    void ClearBeforeChangingScene(Engine::Scene&) override { Calls.Clear(); }

    DelayedCalls Calls;
};

// Without a camera controller the initial size stands in, so the reposition distance is still
// defined.
float TargetOrthographicSize() {
    const CameraController* camera = ProcessWide<CameraController>::TryGet();
    return camera ? camera->TargetOrthographicSize() : CameraController::InitialOrthographicSize;
}

}  // namespace

// The zones are sized from _staticData, and members are initialized in the order of their
// declaration, so _staticData must stay declared before _zones. BuildArena needs the scene and the
// static data and therefore runs in the body, after the members are set.
Stage::Stage(const StageSetup& setup)
    : _type(setup.Type),
      _stageNumber(setup.StageNumber),
      _chapterNumber(setup.ChapterNumber),
      _stageElement(setup.StageElement),
      _clearedHighestChapter(setup.ClearedHighestChapter),
      _data(setup.Data),
      _staticData(&setup.Data.Stages().Get(setup.StageNumber)),
      _scene(setup.Scene),
      _host(setup.Host),
      _random(setup.Random),
      _zones(std::make_unique<ZoneManager>(_staticData->Width, _staticData->Height)),
      _characterPool(std::make_unique<CharacterPool>(setup.Data, setup.Scene)),
      _delays(std::make_unique<DelayedCalls>()),
      _unscaledDelays(std::make_unique<DelayedCalls>()),
      _monsterBaseStatsAdjuster(std::make_unique<DynamicMonsterBaseStatsAdjuster>()),
      _pcAI(std::make_unique<PCAIController>()),
      _isSpawnUserStatue(setup.IsSpawnUserStatue),
      _specialDefenceAssignmentId(setup.SpecialDefenceAssignmentId),
      _isPlayerEffectWeakActivated(setup.IsPlayerEffectWeakActivated) {
    BuildArena();
}

void Stage::BuildArena() {
    Node& floor = _scene.CreateNode("@Floor");
    const Sprite* tile = ResourcePool::Instance().LoadResource<Sprite>(_staticData->FloorTileResourcePath);
    auto& renderer = floor.AddComponent<FloorRenderer>(tile);
    renderer.SetSize(WalkableArea().Size());
    renderer.SetSorting(SortingLayer::Floor, 0);
    _floor = floor;
    // A stage without a track leaves the music as it is.
    if (!_staticData->BGMPath.empty())
        EngineGlobal::Sounds().PlayBGM(_staticData->BGMPath, BGMPlayRule::SkipRePlayIfSameBGM);
}

Stage::~Stage() {
    // Calls that are still waiting end with the stage.
    _delays->Clear();
    _unscaledDelays->Clear();
}

// The arena is centred on the origin: a width of 20 and a height of 30 give x from -10 to 10 and y
// from -15 to 15.
Rect Stage::WalkableArea() const {
    return {-_staticData->Width / 2, -_staticData->Height / 2, _staticData->Width, _staticData->Height};
}

Vec2 Stage::ConfineToWalkableArea(Vec2 position) const {
    const Rect area = WalkableArea();
    return {Clamp(position.X, area.XMin(), area.XMax()), Clamp(position.Y, area.YMin(), area.YMax())};
}

// Scaling the bounds shrinks or widens the area evenly because it is centred on the origin. With x
// from -10 to 10, a ratio of 0.9 confines x to -9 to 9.
Vec2 Stage::ConfineToWalkableArea(Vec2 position, float modifyingRatio) const {
    const Rect area = WalkableArea();
    return {Clamp(position.X, area.XMin() * modifyingRatio, area.XMax() * modifyingRatio),
            Clamp(position.Y, area.YMin() * modifyingRatio, area.YMax() * modifyingRatio)};
}

// Applies the arena first and the fence second, so the fence has the last word where the two
// disagree. The arena holds the character's centre, while the fence holds its whole collider by
// drawing its border in by the collider's radius.
void Stage::ForceClampCharacterToCurrentRect(Character& character) const {
    Vec2 position = ConfineToWalkableArea(character.Pos());
    if (_fenceRect) {
        const float reach = character.ColliderRadius();
        if (IsFenceRound()) {
            const Vec2 center = _fenceRect->Center();
            // For a fence radius of 5 and a collider radius of 0.5, a centre 6 away is pulled in
            // along its own direction to 4.5. A collider wider than the fence gives 0, which puts
            // the character at the fence's centre.
            const float inner = std::max(_fenceRadius - reach, 0.0f);
            if (Distance(position, center) > inner)
                position = center + (position - center).Normalized() * inner;
        } else {
            const Rect inner = _fenceRect->Expanded(-reach);
            position = {Clamp(position.X, inner.XMin(), inner.XMax()), Clamp(position.Y, inner.YMin(), inner.YMax())};
        }
    }
    // The node is written to only if the position has really changed.
    if (position != character.Pos())
        character.GetNode().SetPosition(position);
}

float Stage::Now() const {
    return GameTime::Now();
}

void Stage::SetSchedule(std::unique_ptr<IStageSchedule> schedule) {
    _schedule = std::move(schedule);
}

// Stays 0 until a schedule is set, which also holds back the user statue, since that waits for a
// running time of 1.
float Stage::StageRunningTime() const {
    return _schedule ? _schedule->StageRunningTime() : 0;
}

float Stage::MaxStageTime() const {
    return _schedule ? _schedule->MaxStageTime() : _staticData->TotalStageTimeSec;
}

// Null means that no extension of this type has been added yet.
StageExtension* Stage::FindExtension(std::type_index type) const {
    for (const auto& [key, extension] : _extensions)
        if (key == type)
            return extension.get();
    return nullptr;
}

// Does not look for an entry of the same type. A second one would never be found, because
// FindExtension stops at the first, so look there before adding. The returned reference is to the
// object itself, not to its place in the list, and stays valid as the list grows.
StageExtension& Stage::AddExtension(std::type_index type, std::unique_ptr<StageExtension> extension) {
    _extensions.emplace_back(type, std::move(extension));
    return *_extensions.back().second;
}

// The frame

void Stage::Update() {
    // Runs ahead of the pause check, so these calls still come due while game time stands still.
    _unscaledDelays->Update(GameTime::UnscaledNow());
    if (GameTime::Scale() <= 0)
        return;
    const float now = GameTime::Now();
    // _delays is not updated past this point, which is why the popup's wait has a queue of its
    // own. Clearing _result lets the whole frame run again.
    if (_result) {
        Extension<ResultPopupWait>().Calls.Update(now);
        return;
    }
    const float deltaTime = GameTime::Delta();
    // Zones are filed before anyone moves, so they hold the positions from the start of the frame.
    // Characters still in the creation list are not in them until the next frame.
    KeepMonstersInsideArenaAndFileZones();
    UpdateCharacters(now);
    UpdateProjectiles(now, deltaTime);
    UpdateAreaEffects(now, deltaTime);
    UpdateIndicators(deltaTime);
    UpdateAcquirableItemObjects();
    UpdatePendingBoxRewards();
    UpdateBreakableItemObjects(now);
    Extension<ItemBoxSpawner>().Update(now);
    _delays->Update(now);
    // Saving before CheckResult matters: if this frame decides the stage as failed or cleared,
    // DecideResult then clears the record just written. The other way round, a finished stage
    // could leave a record behind.
    CheckAndSaveCurrentProgress(now);
    UpdateInvincibleTime(deltaTime);
    // Comes before CheckResult, so a schedule that finishes now clears the stage in this same
    // frame.
    if (_schedule)
        _schedule->Update(*this, now);
    CheckAndSpawnUserStatue();
    CheckResult(now);
}

// A hero that dodges nearly everything counts as invincible too.
void Stage::UpdateInvincibleTime(float deltaTime) {
    constexpr float InvincibleDodgeRate = 0.95f;
    const PlayerCharacter* hero = PC();
    const bool isPcInvincible = hero && (hero->IsInvincible() || hero->IsImmuneToHit() ||
                                         hero->HeroStats().DodgeRate.Value() >= InvincibleDodgeRate);
    _monsterBaseStatsAdjuster->UpdateInvincibleTime(isPcInvincible, deltaTime);
}

// Makes at most one statue for the stage, once it has run for a second and there is a hero to
// place it by. With no hero yet, the attempt is repeated in the next frame.
void Stage::CheckAndSpawnUserStatue() {
    constexpr float SpawnAfter = 1;
    constexpr float SpawnDistance = 5;
    PlayerCharacter* hero = PC();
    if (!_isSpawnUserStatue || _hasSpawnedUserStatue || !hero || StageRunningTime() < SpawnAfter)
        return;
    _hasSpawnedUserStatue = true;
    CreateUserStatueAreaEffectObject(
        *this, {.Position = hero->CenterPos() + _random.Direction() * SpawnDistance,
                .BodyPath = "Stages/AreaEffects/UserStatue/DiceBronze",
                .NameText = Localize("STATUE_HERO_NAME"),
                .SpeechBubbleText = Localize("STATUE_DICE_BANKRUPTCY_NAME"),
                .OnPlayerCharacterNear = [](Stage&, PlayerCharacter& near) { OnPlayerCharacterNearUserStatue(near); }});
}

// Characters

namespace {

// Elements count for nothing in raids and laboratories; elsewhere the hero's element meets the stage's. A stage
// without an element keeps the rate its caller gave.
float ElementBonusRateOf(StageType type, std::optional<Shared::ElementType> stageElement, const HeroLoadout& loadout) {
    if (type == StageType::Raid || type == StageType::Laboratory)
        return 0;
    // A loadout without static data has no element to compare, so its own rate stands as well.
    if (!stageElement || !loadout.StaticData)
        return loadout.ElementBonusRate;
    return Shared::AvatarLogic::CalculateElementBonusRate(loadout.StaticData->ElementType, *stageElement);
}

// A horde's characters lie apart in memory, and waiting for each of their parts in turn is most of what a large one
// costs. These start loading a character and the parts its update reads first while the ones before it update.
constexpr std::size_t PrefetchAhead = 2;
// The zones' walk knows each node's address without a load, so it can start further ahead.
constexpr std::size_t NodesAhead = 4;

// Its first two lines, which hold its parent and its transforms.
void PrefetchNode(const Node& node) {
    // The offset of 64 in the next line is the size of a cache line on common processors. A
    // prefetch is a hint and changes no result, so a wrong guess costs time but not correctness.
    __builtin_prefetch(&node);
    __builtin_prefetch(reinterpret_cast<const char*>(&node) + 64);
}

void PrefetchCharacter(const Character& character) {
    __builtin_prefetch(&character);
    __builtin_prefetch(reinterpret_cast<const char*>(&character) + 64);
}

// Only through pointers in the lines that the update reads anyway: a pointer looked up elsewhere would cost the line
// it lies in.
void PrefetchParts(const Character& character) {
    __builtin_prefetch(&character.GetNode());
    __builtin_prefetch(&character.Action());
    __builtin_prefetch(&character.AnimationController());
    __builtin_prefetch(&character.RigidBody());
}

// Works in two steps, because the parts are found through pointers inside the character. At index
// 5 it asks for character 7 itself and for the parts of character 6, whose own lines were asked
// for at index 4. Near the end of the list the steps that would run past it are skipped.
void PrefetchAfter(const std::vector<Character*>& characters, std::size_t index) {
    if (index + PrefetchAhead < characters.size())
        PrefetchCharacter(*characters[index + PrefetchAhead]);
    if (index + 1 < characters.size())
        PrefetchParts(*characters[index + 1]);
}

}  // namespace

// Leaves the hero inactive at the origin and, unlike CreateAIPC, does not call
// OnEnterredIntoStage; both are left to the caller.
PlayerCharacter& Stage::CreatePlayerCharacter(const HeroLoadout& loadout) {
    PlayerCharacter& hero =
        _characterPool->TakeOnePlayerCharacterFromPool(loadout.HeroData.HeroType, loadout.DisguiseKitId);
    // At the front of the list, ahead of the AI heroes that AddPlayerCharacter appends. As the
    // hero is listed here, AddCharacter is enough below.
    _playerCharacters.insert(_playerCharacters.begin(), &hero);
    // The element bonus depends on this stage, so it is set in a copy and the caller's loadout
    // stays as it was.
    HeroLoadout adjusted = loadout;
    adjusted.ElementBonusRate = ElementBonusRateOf(_type, _stageElement, loadout);
    hero.InitializePlayerCharacter(*this, adjusted);
    hero.GetNode().SetPosition({});
    // The dungeon's hologram stands for the hero itself, so it never has anyone to talk to.
    if (_type == StageType::Dungeon)
        hero.CreateHologram(*this, [] {
            return Vec2{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        });
    hero.GetNode().SetActive(false);
    AddCharacter(hero);
    return hero;
}

// Unlike the player's hero, an AI hero enters the stage here, except in a defence, where it starts
// inactive and immune to hits. The AI is attached last, when the hero has been initialized, placed
// and listed.
PlayerCharacter& Stage::CreateAIPC(PCAIType aiType, const HeroLoadout& loadout, bool isAbleToAcquireItem, Vec2 spawnPos,
                                   DefenceSector defenceSector, float arriveInDefenceSectorAt) {
    PlayerCharacter* user = PC();
    // Checked before the pool is asked, so a failure takes no character out of it.
    if (!user)
        throw LogicErrorException("An AI hero needs the player's hero first.");
    PlayerCharacter& hero =
        _characterPool->TakeOnePlayerCharacterFromPool(loadout.HeroData.HeroType, loadout.DisguiseKitId);
    HeroLoadout adjusted = loadout;
    adjusted.ElementBonusRate = ElementBonusRateOf(_type, _stageElement, loadout);
    hero.InitializeAIPC(*this, adjusted, isAbleToAcquireItem, *user, defenceSector, arriveInDefenceSectorAt);
    hero.GetNode().SetPosition(spawnPos);
    AddPlayerCharacter(hero);
    if (_type == StageType::Defence) {
        hero.SetImmuneToHit();
        // The hologram outlives nothing: once the stage is gone it has no one to talk to.
        hero.CreateHologram(*this, [this, life = CurrentLifetime()] {
            const PlayerCharacter* user = life.IsAlive() ? PC() : nullptr;
            return user ? user->Pos()
                        : Vec2{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        });
        hero.GetNode().SetActive(false);
    } else {
        hero.GetNode().SetActive(true);
        hero.OnEnterredIntoStage(*this);
    }
    _pcAI->AttachPCAI(*this, &hero, aiType);
    return hero;
}

// The character joins its side only at the next TakeInCreatedCharacters, so it can be added while
// the side lists are being walked. Adding it twice before then has no further effect.
void Stage::AddCharacter(Character& character) {
    if (!Contains(_charactersCreatedOnThisFrame, &character))
        _charactersCreatedOnThisFrame.push_back(&character);
}

void Stage::AddPlayerCharacter(PlayerCharacter& hero) {
    if (!Contains(_playerCharacters, &hero))
        _playerCharacters.push_back(&hero);
    AddCharacter(hero);
}

// This is the live list, not a copy: it changes as characters are taken in or removed, and it
// lacks those still waiting in the creation list.
const std::vector<Character*>& Stage::CharactersOf(AllianceType alliance) const {
    return alliance == AllianceType::Players ? _playerSideCharacters : _monsterSideCharacters;
}

// The side is chosen by the alliance at this moment, not at creation. The side lists and
// _allCharacters are filled together under one test, so a character that is added again while
// listed gets no second entry, and scene clearing puts it back once.
void Stage::TakeInCreatedCharacters() {
    for (Character* character : _charactersCreatedOnThisFrame) {
        auto& side = character->Alliance() == AllianceType::Players ? _playerSideCharacters : _monsterSideCharacters;
        if (!Contains(side, character)) {
            side.push_back(character);
            _allCharacters.push_back({character, &character->GetNode()});
        }
    }
    _charactersCreatedOnThisFrame.clear();
}

// One walk for both, so that a horde's nodes are fetched once for them. Each character is filed where it stands once
// it has been brought back. Only the nodes are read: the character itself is looked at only when it stands off the
// walkable area, which few ever do.
void Stage::KeepMonstersInsideArenaAndFileZones() {
    std::size_t index = 0;
    _zones->ComputeZone(_allCharacters, [&](const ZoneEntry& entry) {
        // The entry does not tell its place in the list, so the position is counted here. The
        // first entry fetches the node of the fifth, and the last four fetch nothing.
        if (const std::size_t ahead = index++ + NodesAhead; ahead < _allCharacters.size())
            PrefetchNode(*_allCharacters[ahead].TheNode);
        Node& node = *entry.TheNode;
        const Vec2 position = node.Position();
        if (const Vec2 inside = ConfineToWalkableArea(position); inside != position) {
            const Character& character = *entry.TheCharacter;
            // Bosses and the players' side keep their position even outside the area; they are
            // only filed.
            if (character.Alliance() == AllianceType::Monsters && !character.IsBoss())
                node.SetPosition(inside);
        }
    });
}

void Stage::UpdateCharacters(float now) {
    // Characters created since the last frame get their first update now; those created during the
    // walks below normally wait for the next one.
    TakeInCreatedCharacters();
    // Lists may grow while they are walked, so by index.
    for (std::size_t i = 0; i < _playerSideCharacters.size(); ++i)
        _playerSideCharacters[i]->UpdateLogic(*this);
    // The AI decides after the heroes have been updated and before the monsters act.
    _pcAI->Update(*this);
    // A monster can finish only by being dead at its own turn of the loop, or by dying after its turn; the walk that
    // takes finished monsters out is needed only then.
    const std::uint64_t deathsBefore = CharacterDeathsSoFar();
    bool mayHaveFinished = false;
    for (std::size_t i = 0; i < _monsterSideCharacters.size(); ++i) {
        PrefetchAfter(_monsterSideCharacters, i);
        Character& monster = *_monsterSideCharacters[i];
        monster.UpdateLogic(*this);
        if (!monster.IsDead())
            CheckAndRePosition(monster);
        else if (!mayHaveFinished && now >= monster.WillBeRemovedFromStageAt)
            mayHaveFinished = true;
    }
    RemoveFinishedCharacters(_playerSideCharacters, now);
    // Suppose a monster is updated and then killed during a later monster's turn: its own turn saw
    // it alive, but the death count has moved, so the walk still runs. A corpse due for removal at
    // 12.0 does not trigger it at 11.9.
    if (mayHaveFinished || CharacterDeathsSoFar() != deathsBefore)
        RemoveFinishedCharacters(_monsterSideCharacters, now);
}

// Works in two passes: finished characters are first taken out of the side list, and only then are
// their exit callbacks run. A callback that reaches back into the stage therefore never meets a
// half-compacted list.
void Stage::RemoveFinishedCharacters(std::vector<Character*>& characters, float now) {
    std::vector<Character*> leaving;
    std::erase_if(characters, [&](Character* character) {
        if (!character->IsDead() || now < character->WillBeRemovedFromStageAt)
            return false;
        // A hero that only feigns death and the player's own hero stay listed however long they
        // have been dead. CheckResult needs the latter to ask about resurrection or to fail the
        // stage.
        if (auto* hero = dynamic_cast<PlayerCharacter*>(character); hero && (hero->IsFakeDead() || hero == PC()))
            return false;
        leaving.push_back(character);
        return true;
    });
    for (Character* character : leaving) {
        if (const auto entry = std::ranges::find(_allCharacters, character, &ZoneEntry::TheCharacter);
            entry != _allCharacters.end())
            _allCharacters.erase(entry);
        if (auto* hero = dynamic_cast<PlayerCharacter*>(character)) {
            Erase(_playerCharacters, hero);
            if (_pcAI->IsAttached(*hero))
                _pcAI->DetachPCAI(*this, *hero);
        }
        // The exit must come before the return to the pool, since a pooled character may be handed
        // out again for another use.
        character->OnExitingFromStage(*this);
        PutBackCharacter(*character);
    }
}

void Stage::PutBackCharacter(Character& character) {
    _characterPool->PutBackCharacter(character);
}

// Monsters still in the creation list are taken in first, so they die too. The walk goes over a
// copy because killing may change the side list; RemoveAllMonstersOnBossSpawn does the same for
// the same reasons.
void Stage::KillAllMonsterAllianceCharacters() {
    TakeInCreatedCharacters();
    const std::vector<Character*> monsters = _monsterSideCharacters;
    for (Character* monster : monsters)
        monster->ForceKillSelf(*this);
}

void Stage::RemoveAllMonstersOnBossSpawn() {
    TakeInCreatedCharacters();
    const std::vector<Character*> monsters = _monsterSideCharacters;
    for (Character* monster : monsters)
        monster->DisappearFromStage(*this);
}

// Brings a living monster that has fallen too far behind back to the limit around the hero. With a
// limit of 17.7, one that is 20 away is placed 17.7 away in a random direction, while one at
// exactly 17.7 stays. Bosses are left alone, as are all monsters in a defence.
void Stage::CheckAndRePosition(Character& character) {
    const PlayerCharacter* hero = PC();
    if (_type == StageType::Defence || character.IsBoss() || !hero)
        return;
    const float limit = RePositionDistanceRatio * TargetOrthographicSize();
    const Vec2 center = hero->Pos();
    if (Distance(character.Pos(), center) <= limit)
        return;
    Vec2 target;
    // In this mode x is drawn from the whole width of the arena and only y is tied to the hero:
    // the limit above or below it.
    if (_staticData->SpawnLogicType == Shared::SpawnLogicType::FromVerticalBoundary) {
        const Rect area = WalkableArea();
        const float x = _random.Range(area.XMin(), area.XMax());
        const float side = _random.Range(0, 2) == 0 ? 1.0f : -1.0f;
        target = {x, center.Y + side * limit};
    } else {
        target = center + _random.Direction() * limit;
    }
    // Near the arena's border this can leave the monster closer to the hero than the limit. The
    // callback below sees the new position.
    character.GetNode().SetPosition(ConfineToWalkableArea(target));
    if (OnRePosition)
        OnRePosition(character);
}

// The counters overlap: a kill that is both boss and elite raises all three, and the view is shown
// the total.
void Stage::IncreaseMonsterKillCount(bool isBoss, bool isElite) {
    if (isBoss)
        ++_eliminatedBosses;
    if (isElite)
        ++_eliminatedElites;
    ++_eliminatedMonsters;
    _host.View.UpdateKillCount(_eliminatedMonsters);
}

// The result

void Stage::SetRocket(Character* rocket) {
    // Null takes the rocket away, and CheckResult then has none to lose.
    _rocket = rocket;
    if (rocket)
        _host.View.AddAllyCharacterDisplayer(*rocket, ROCKET_PROFILE_IMAGE_PATH, HPBar::PC_COLOR);
}

void Stage::CheckResult(float now) {
    // While the question about resurrection is open the frame goes on, but nothing can decide the
    // stage, not even a schedule that finishes meanwhile.
    if (_result || _isAskingResurrection)
        return;
    // A schedule that runs out in the frame in which the hero falls still clears the stage.
    if (_schedule && _schedule->IsFinished()) {
        DecideResult(StagePlayResult::Cleared, now);
        return;
    }
    // Only a defence is lost with its rocket; the test of every monster puts one on a chapter's arena as a target.
    if (const Character* rocket = Rocket(); _type == StageType::Defence && rocket && rocket->IsDead()) {
        DecideResult(StagePlayResult::Failed, now);
        return;
    }
    PlayerCharacter* hero = PC();
    if (!hero || !hero->IsDead() || hero->IsFakeDead())
        return;
    if (!_isResurrectionSkipped && _staticData->IsResurrectable) {
        // Set before the prompt is asked, so an answer that comes at once can clear it again.
        _isAskingResurrection = true;
        // The answer may come many frames later. If the hero is gone by then the handle gives
        // null, and even a yes counts as a failure. For the same reason the answer reads the time
        // anew instead of keeping this frame's.
        Handle<PlayerCharacter> asked = hero;
        _host.Prompts.AskResurrection(*hero, WhileAlive(*this, [this, asked](bool revive) {
            _isAskingResurrection = false;
            PlayerCharacter* revived = asked.Get();
            if (revive && revived)
                OnResurrected(*revived, revived->MaxHP());
            else
                DecideResult(StagePlayResult::Failed, Now());
        }));
        return;
    }
    DecideResult(StagePlayResult::Failed, now);
}

// Setting _result stops the fight from the next frame on. A result decided at 100 shows its popup
// at the first update at or after 101.85. The passed time must be game time, since Update runs
// that queue on the same clock.
void Stage::DecideResult(StagePlayResult result, float now) {
    _result = result;
    // Other results leave the saved progress in place.
    if (result == StagePlayResult::Failed || result == StagePlayResult::Cleared)
        _host.Progress.ClearCurrentStageProgress();
    // The result is compared again when the call comes due, because a resurrection in between
    // clears it and the popup must then stay away.
    Extension<ResultPopupWait>().Calls.At(now + ResultPopupDelay, *this, [this, result] {
        if (_result == result)
            ShowStageResultPopup(result);
    });
}

StageReport Stage::MakeReport(StagePlayResult result) const {
    StageReport report{.Result = result,
                       .StageNumber = _stageNumber,
                       .EliminatedMonsters = _eliminatedMonsters,
                       .EliminatedElites = _eliminatedElites,
                       .EliminatedBosses = _eliminatedBosses,
                       .PlayedTime = StageRunningTime()};
    // Without a hero these fields keep the report's defaults.
    if (const PlayerCharacter* hero = PC()) {
        report.Gold = hero->Gold();
        report.Gem = hero->Gem();
        report.RandomEquipmentElements = hero->AcquiredRandomEquipmentElement;
    }
    return report;
}

namespace {

// A visit counts as the first until the chapter has been cleared, so a lost attempt does not use
// it up. For chapter 50, a highest cleared chapter of 49 qualifies and 50 does not; an unknown one
// never does.
bool IsFirstVisit(StageType type, int stageNumber, int chapterNumber, std::optional<int> clearedHighestChapter) {
    return type == StageType::Chapter && stageNumber != 0 && clearedHighestChapter &&
           *clearedHighestChapter <= chapterNumber - 1;
}

}  // namespace

// Maps a chapter to the number of its opening dialog. Entering chapter 4 with chapter 3 as the
// highest cleared gives 3; a chapter that is not in the table gives nothing.
std::optional<int> FirstVisitDialog(StageType type, int stageNumber, int chapterNumber,
                                    std::optional<int> clearedHighestChapter) {
    static const std::map<int, int> dialogs = {{4, 3},    {49, 8},   {50, 9},   {51, 10},  {52, 11},
                                               {100, 13}, {101, 14}, {102, 15}, {103, 16}, {105, 18}};
    if (!IsFirstVisit(type, stageNumber, chapterNumber, clearedHighestChapter))
        return std::nullopt;
    const auto dialog = dialogs.find(chapterNumber);
    return dialog == dialogs.end() ? std::nullopt : std::optional(dialog->second);
}

// Null means no cartoon. Chapter 53 is not in the table of opening dialogs, so a visit never
// yields both.
const char* FirstVisitCartoon(StageType type, int stageNumber, int chapterNumber,
                              std::optional<int> clearedHighestChapter) {
    constexpr int CartoonChapter = 53;
    return chapterNumber == CartoonChapter && IsFirstVisit(type, stageNumber, chapterNumber, clearedHighestChapter)
               ? FIRST_VISIT_CARTOON_PATH
               : nullptr;
}

std::optional<int> ChapterEndDialog(StageType type, int chapterNumber, std::optional<int> clearedHighestChapter,
                                    StagePlayResult result) {
    if (type != StageType::Chapter)
        return std::nullopt;
    // Chapter 0 has a dialog for whatever result, and the chapters cleared so far play no part.
    if (chapterNumber == 0)
        return result == StagePlayResult::Failed ? 6 : 7;
    static const std::map<int, int> dialogs = {{4, 4}, {52, 12}, {104, 17}};
    const auto dialog = dialogs.find(chapterNumber);
    // The dialog belongs to the first clear. Clearing chapter 52 with 51 as the highest gives 12;
    // clearing it again with 52 gives nothing. The caller must therefore pass the highest chapter
    // from before this clear, as Stage does with the value from its setup.
    if (result != StagePlayResult::Cleared || dialog == dialogs.end() || !clearedHighestChapter ||
        *clearedHighestChapter >= chapterNumber)
        return std::nullopt;
    return dialog->second;
}

void Stage::ShowStageResultPopup(StagePlayResult result) {
    // The stage may be gone by the time a talk before the result ends.
    Handle<Stage> self(*this);
    const std::optional<int> dialog = ChapterEndDialog(_type, _chapterNumber, _clearedHighestChapter, result);
    if (IsTutorialChapter() && result == StagePlayResult::Failed) {
        // The dialog is read without a test, so ChapterEndDialog has to keep returning one for a
        // failed tutorial.
        _host.View.AddDialogPopup(*dialog, [self, result] {
            if (Stage* stage = self.Get()) {
                StageReport report = stage->MakeReport(result);
                // A lost tutorial is reported with the stage's full time instead of the time
                // played, and it skips the result popup.
                report.PlayedTime = stage->_staticData->TotalStageTimeSec;
                stage->_host.Reports.FinishChapterWithoutStageResultPopup(report);
            }
        });
        return;
    }
    // Used both directly and as the end of the dialog, so the report goes out only after the talk.
    // By then it may run much later, so it looks the stage up through the handle.
    const auto showResult = [self, result] {
        if (Stage* stage = self.Get()) {
            // Before the finish, which ends the run on the server.
            stage->ReportMonsterBaseStats();
            stage->_host.Reports.ReportStageResult(stage->MakeReport(result));
            stage->_host.View.ShowStageResult(*stage, result);
        }
    };
    if (dialog)
        _host.View.AddDialogPopup(*dialog, showResult);
    else
        showResult();
}

// Sends at most one report for each stage, and only for chapters and chapter challenges. The flag
// is set before sending, so a second result after a resurrection reports nothing more.
void Stage::ReportMonsterBaseStats() {
    PlayerCharacter* hero = PC();
    if (_hasReportedMonsterBaseStats || !hero || (_type != StageType::Chapter && _type != StageType::ChapterChallenge))
        return;
    _hasReportedMonsterBaseStats = true;
    const Shared::GetDynamicMonsterBaseStatsRequest request = _monsterBaseStatsAdjuster->GetDynamicMonsterBaseStats(
        _chapterNumber, _stageNumber, StageRunningTime(), hero->HeroStats(), hero->MaxHP());
    _host.Reports.ReportMonsterBaseStats(
        request, WhileAlive(*this, [this](const Shared::GetDynamicMonsterBaseStatsResponse& response) {
            _monsterBaseStatsAdjuster->ApplyResponse(response);
        }));
}

void Stage::OnResurrected(PlayerCharacter& hero, float resurrectedHP) {
    // Lets Update run the fight again and makes a result popup that is still waiting drop itself,
    // as its result no longer matches.
    _result.reset();
    hero.Action().ChangeTo(this, std::make_unique<IdleAction>(hero.AnimationController()));
    hero.RecoverHP(*this, resurrectedHP);
    hero.InitializeEffects();
    hero.StatusEffects().AddOrUpdateStatusEffect(*this, hero, StatusEffectType::SuperArmor, 1.5f, Now());
    hero.OnResurrected(*this);
    EngineGlobal::Sounds().PlayBySoundPrefab(ResurrectionSoundPath, hero.Pos());
    // Death cleared the hero's status effects, so a blinding challenge has to narrow its sight again.
    Extension<StageDifficulty>().OnPlayerResurrected(hero, hero.IsAIPC());
    // The floor flash under the risen hero goes back to its pool after two seconds, or with the hero.
    Node& flash = ResourcePool::Instance().InstantiateFromResource(ResurrectionFloorEffectPath);
    flash.SetParent(&hero.GetNode(), Keep::Local);
    flash.SetLocalPosition({});
    // The hero owns this call, and the node is held by a handle because it may be gone before the
    // two seconds are over.
    _delays->At(Now() + 2, hero, [flash = Handle<Node>(flash)] {
        if (flash)
            ResourcePool::Instance().PutBackInstance(ResurrectionFloorEffectPath, flash.Get());
    });
    // Writes the revived state at once instead of waiting out the save period, and so replaces a
    // record that a failed result has cleared.
    ForceSaveCurrentProgress(Now());
}

StageProgressRecord Stage::MakeProgressRecord() const {
    StageProgressRecord record{.StageNumber = _stageNumber,
                               .StageRunningTime = StageRunningTime(),
                               .EliminatedMonsters = _eliminatedMonsters,
                               .EliminatedElites = _eliminatedElites,
                               .EliminatedBosses = _eliminatedBosses};
    if (const PlayerCharacter* hero = PC()) {
        record.Level = hero->Level().Level();
        record.Exp = static_cast<float>(hero->Level().CurrentExp());
        record.CurrentHP = hero->CurrentHP();
        record.Gold = hero->Gold();
        record.Gem = hero->Gem();
    }
    return record;
}

// Saves ten seconds after the last save at the earliest. It refuses once there is a result, since
// a save would bring back the cleared record.
void Stage::CheckAndSaveCurrentProgress(float now) {
    if (_result || !PC() || now - _lastSavedAt < ProgressSavePeriod)
        return;
    ForceSaveCurrentProgress(now);
}

// Skips the checks for the period and the result, but still needs a hero. It restarts the period,
// so the next regular save is ten seconds from here.
void Stage::ForceSaveCurrentProgress(float now) {
    if (!PC())
        return;
    _lastSavedAt = now;
    _host.Progress.WriteCurrentStageProgress(MakeProgressRecord());
}

// Empties the stage from the outside in: waiting calls and AI first, then characters and objects
// back to their pools, and the pools and extensions last. What is put back must arrive before its
// pool is cleared.
void Stage::ClearBeforeChangingScene(Engine::Scene& clearingScene) {
    _delays->Clear();
    _unscaledDelays->Clear();
    _pcAI->Clear();
    _zones->ClearBeforeChangingScene();
    // Characters created but not yet taken in would otherwise be missed by the loop below.
    TakeInCreatedCharacters();
    for (const ZoneEntry& entry : _allCharacters)
        PutBackCharacter(*entry.TheCharacter);
    _allCharacters.clear();
    _playerSideCharacters.clear();
    _monsterSideCharacters.clear();
    _playerCharacters.clear();
    // Objects created this frame and live ones are in separate lists, so both are emptied. Each
    // object is switched off before its pool gets it.
    const auto putBack = [](const auto& lists) {
        for (auto* list : lists) {
            for (auto* object : *list) {
                object->SceneObject().SetActive(false);
                object->PutBackToPool();
            }
            list->clear();
        }
    };
    // These lists point at objects that are put back below; clearing them leaves no pointer to a
    // pooled object.
    _projectilesToRemove.clear();
    _areaEffectsToRemove.clear();
    _indicatorsToRemove.clear();
    putBack(std::array{&_projectilesCreatedOnThisFrame, &_aliveProjectiles});
    putBack(std::array{&_areaEffectsCreatedOnThisFrame, &_aliveAreaEffects});
    putBack(std::array{&_indicatorsCreatedOnThisFrame, &_aliveIndicators});
    // An item is reserved before it goes back to its pool, and one that already is must not be
    // reserved a second time.
    for (IStageAcquirableItem* item : _acquirableItems)
        if (!item->IsReserved())
            item->ReserveToPutBack();
    putBack(std::array{&_acquirableItems});
    _acquirableItemsToRemove.clear();
    putBack(std::array{&_breakableItems});
    _pendingBoxRewards.clear();
    _characterPool->ClearBeforeChangingScene(clearingScene);
    // The order is worked out on a list of pointers, so _extensions itself is neither reordered
    // nor walked while the extensions clear themselves.
    std::vector<StageExtension*> extensions;
    for (const auto& [type, extension] : _extensions)
        extensions.push_back(extension.get());
    // Lower ranks are cleared first; equal ranks keep the order in which the extensions were
    // added.
    std::stable_sort(extensions.begin(), extensions.end(),
                     [](const StageExtension* a, const StageExtension* b) { return a->ClearRank() < b->ClearRank(); });
    for (StageExtension* extension : extensions)
        extension->ClearBeforeChangingScene(clearingScene);
}

}  // namespace Vexel
