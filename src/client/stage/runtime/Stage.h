// One play session on one arena: it owns the characters, projectiles, area effects, indicators, pickups and
// breakables of the run, updates them in a fixed order each frame, answers area and proximity searches, and decides
// when the run is cleared or failed. What it shows, asks, stores and reports goes through its `StageHost`.
//
// Each frame, unless the game is paused: the zone grid, the characters, the projectiles, the area effects, the
// indicators, the pickups, the pending box rewards, the breakables, the delayed calls, the saved progress, then
// (while no result is decided) the schedule, and then the result test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "base/Handle.h"
#include "base/ProcessWide.h"
#include "base/Random.h"
#include "base/Rect.h"
#include "client/stage/characters/AllianceType.h"
#include "client/stage/runtime/StageHost.h"
#include "shared/types/DefenceTypes.h"
#include "shared/types/ElementType.h"
#include "shared/types/StageTypes.h"

namespace Engine {
class Node;
class Scene;
}  // namespace Engine

namespace Shared {
class StaticDataRepository;
struct StageStaticData;
enum class DropItemType : std::int32_t;
}  // namespace Shared

namespace Vexel {

class Character;
class CharacterPool;
class CircularSectorTargetArea;
class DelayedCalls;
class DynamicMonsterBaseStatsAdjuster;
class IStageAcquirableItem;
class IStageAreaEffect;
class IStageBreakableItem;
class IStageIndicator;
class IStageProjectile;
class IHealingTomatoAreas;
class IStageVisuals;
class PlayerCharacter;
class ZoneManager;
struct ZoneEntry;
enum class DefenceSector : std::int32_t;
enum class PCAIType : std::int32_t;
class PCAIController;
struct CircularTargetArea;
struct HeroLoadout;
struct SquareTargetArea;

using Shared::StageType;
using CharacterCondition = std::function<bool(Character&)>;

// A part of a stage that others add: pools, managers, mode rules. Made on first use and cleared, by rank, when the
// scene is left.
class StageExtension {
public:
    virtual ~StageExtension() = default;
    virtual void ClearBeforeChangingScene(Engine::Scene& /*scene*/) {}
    // Lower ranks clear first.
    virtual int ClearRank() const { return 100; }
};

// The timed events of a stage: waves, bosses, hazards. The stage runs it while no result is decided.
class IStageSchedule {
public:
    virtual ~IStageSchedule() = default;
    virtual void Update(Stage& stage, float now) = 0;
    // The last event is over.
    virtual bool IsFinished() const = 0;
    virtual float StageRunningTime() const = 0;
    virtual float MaxStageTime() const = 0;
};

struct StageSetup {
    StageType Type = StageType::Chapter;
    int StageNumber = 0;
    // The chapter of a chapter stage; 0 is the tutorial.
    int ChapterNumber = -1;
    const Shared::StaticDataRepository& Data;
    Engine::Scene& Scene;
    StageHost Host;
    Base::Random& Random;
    // Once in the run the player's statue pops up near the hero and shields it.
    bool IsSpawnUserStatue = false;
    // The player's option of fainter effects, which only changes how they look.
    bool IsPlayerEffectWeakActivated = false;
    // The special assignment that the player chose for a defence run.
    Shared::SpecialDefenceAssignmentId SpecialDefenceAssignmentId{};
    // The element of the chapter, challenge, defence or dungeon, against which each hero's element earns its bonus.
    std::optional<Shared::ElementType> StageElement;
    // The player's highest cleared chapter, when the player's data is at hand; some chapters open or close with a
    // talk the first time.
    std::optional<int> ClearedHighestChapter;
};

// The talk that opens a chapter the player has not cleared yet, and the one that follows a chapter's end (the
// tutorial's either way, a few others' first clear), when there is one; none without the player's highest cleared
// chapter.
std::optional<int> FirstVisitDialog(StageType type, int stageNumber, int chapterNumber,
                                    std::optional<int> clearedHighestChapter);
// Chapter 53 opens with a cartoon instead, on the same terms.
inline constexpr const char* FIRST_VISIT_CARTOON_PATH = "Stages/UIs/Cartoons/ChapterCartoon1/Cartoon1Group";
const char* FirstVisitCartoon(StageType type, int stageNumber, int chapterNumber,
                              std::optional<int> clearedHighestChapter);
std::optional<int> ChapterEndDialog(StageType type, int chapterNumber, std::optional<int> clearedHighestChapter,
                                    StagePlayResult result);

class Stage : public Tracked {
public:
    explicit Stage(const StageSetup& setup);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage of the scene being played, or null.
    static Stage* Current() { return ProcessWide<Stage>::TryGet(); }

    StageType GetStageType() const { return _type; }
    int StageNumber() const { return _stageNumber; }
    int ChapterNumber() const { return _chapterNumber; }
    bool IsTutorialChapter() const { return _type == StageType::Chapter && _chapterNumber == 0; }
    // A dungeon's fight starts when its starting skills are chosen; until then its skills wait.
    bool IsDungeonStarted() const { return _type == StageType::Dungeon && _isDungeonStarted; }
    void ActivateDungeonStarted() { _isDungeonStarted = true; }
    std::optional<int> ClearedHighestChapter() const { return _clearedHighestChapter; }
    // `Invalid` outside a defence run that carries one.
    Shared::SpecialDefenceAssignmentId SpecialDefenceAssignment() const { return _specialDefenceAssignmentId; }
    const Shared::StageStaticData& StaticData() const { return *_staticData; }
    bool IsPlayerEffectWeakActivated() const { return _isPlayerEffectWeakActivated; }
    // The alpha of an effect's body that is drawn fully opaque without the option, and `weakAlpha` with it.
    float EffectAlpha(float weakAlpha = WeakEffectAlpha) const { return _isPlayerEffectWeakActivated ? weakAlpha : 1; }
    static constexpr float WeakEffectAlpha = 0.35f;
    // For an object built outside the stage's calls: the option of the stage being played, off without one.
    static float CurrentEffectAlpha(float weakAlpha = WeakEffectAlpha) {
        const Stage* stage = Current();
        return stage ? stage->EffectAlpha(weakAlpha) : 1;
    }
    static bool IsCurrentPlayerEffectWeak() { return CurrentEffectAlpha(0) == 0; }
    const Shared::StaticDataRepository& Data() const { return _data; }
    Engine::Scene& RelatedScene() const { return _scene; }
    StageHost& Host() { return _host; }
    Random& GetRandom() const { return _random; }
    // The rectangle (-Width / 2, -Height / 2, Width, Height) of the stage's row.
    Rect WalkableArea() const;
    Vec2 ConfineToWalkableArea(Vec2 position) const;
    // Into the walkable area scaled about the origin.
    Vec2 ConfineToWalkableArea(Vec2 position, float modifyingRatio) const;
    // The rectangle that the fence of a fight encloses, or that bounds it when the fence is round.
    const std::optional<Rect>& FenceRect() const { return _fenceRect; }
    void SetFenceRect(std::optional<Rect> fenceRect) {
        _fenceRect = fenceRect;
        _fenceRadius = 0;
    }
    // A round fence of that diameter; the bosses still take the square round it for their arena.
    void SetRoundFence(Vec2 center, float diameter) {
        _fenceRect = Rect::FromCenter(center, {diameter, diameter});
        _fenceRadius = diameter / 2;
    }
    bool IsFenceRound() const { return _fenceRect && _fenceRadius > 0; }
    // Keeps a character inside the fence while one is up, and always inside the arena.
    void ForceClampCharacterToCurrentRect(Character& character) const;

    // The frame

    void Update();
    float Now() const;
    DelayedCalls& Delays() { return *_delays; }
    // The same on the unscaled clock, which runs on through a pause or a slowed game.
    DelayedCalls& UnscaledDelays() { return *_unscaledDelays; }
    void SetSchedule(std::unique_ptr<IStageSchedule> schedule);
    IStageSchedule* Schedule() const { return _schedule.get(); }
    float StageRunningTime() const;
    float MaxStageTime() const;
    void SetVisuals(IStageVisuals* visuals) { _visuals = visuals; }
    // Where bleeding monsters drop healing areas; none are dropped without it.
    IHealingTomatoAreas* HealingTomatoAreas = nullptr;
    IStageVisuals* Visuals() const { return _visuals; }

    // A part that others add, made with `T(Stage&)` on first use.
    template <class T>
    T& Extension() {
        if (auto* found = FindExtension(typeid(T)))
            return static_cast<T&>(*found);
        return static_cast<T&>(AddExtension(typeid(T), std::make_unique<T>(*this)));
    }

    // Characters

    CharacterPool& Characters() { return *_characterPool; }
    const std::vector<PlayerCharacter*>& PlayerCharacters() const { return _playerCharacters; }
    // The player's own hero; null before it is made.
    PlayerCharacter* PC() const { return _playerCharacters.empty() ? nullptr : _playerCharacters.front(); }
    // The player's hero, made from the player's data as the first hero of the stage, inactive until it enters.
    PlayerCharacter& CreatePlayerCharacter(const HeroLoadout& loadout);
    // A companion that shares the player hero's level. A defence guard waits inactive and untouchable for its
    // time; any other enters at once.
    PlayerCharacter& CreateAIPC(PCAIType aiType, const HeroLoadout& loadout, bool isAbleToAcquireItem, Vec2 spawnPos,
                                DefenceSector defenceSector, float arriveInDefenceSectorAt);
    PCAIController& PCAI() { return *_pcAI; }
    // The rocket that a defence stage's heroes guard; null in other modes and once it has left. Its death fails
    // the stage.
    Character* Rocket() const { return _rocket.Get(); }
    static constexpr const char* ROCKET_PROFILE_IMAGE_PATH =
        "Stages/UIs/HUDs/AllyCharacterDisplayer/RocketProfileImage.png";
    void SetRocket(Character* rocket);
    // Takes a character into the stage from the next update on. Heroes are also added to `PlayerCharacters`.
    void AddCharacter(Character& character);
    void AddPlayerCharacter(PlayerCharacter& hero);
    const std::vector<Character*>& CharactersOf(AllianceType alliance) const;
    // Every monster-side character dies; `RemoveAllMonsters` makes them leave without dying.
    void KillAllMonsterAllianceCharacters();
    void RemoveAllMonstersOnBossSpawn();
    // Brings a straggler back near the hero.
    void CheckAndRePosition(Character& character);
    std::function<void(Character&)> OnRePosition;
    void IncreaseMonsterKillCount(bool isBoss, bool isElite);
    std::int64_t EliminatedMonsters() const { return _eliminatedMonsters; }
    std::int64_t EliminatedElites() const { return _eliminatedElites; }
    std::int64_t EliminatedBosses() const { return _eliminatedBosses; }
    bool IsMonsterCCImmune() const { return _isMonsterCCImmune; }
    void ActivateMonsterCCImmune() { _isMonsterCCImmune = true; }
    void DeactivateMonsterCCImmune() { _isMonsterCCImmune = false; }
    // The statistics of the hero's fights that the stage reports to the server when its result shows.
    DynamicMonsterBaseStatsAdjuster& MonsterBaseStatsAdjuster() { return *_monsterBaseStatsAdjuster; }
    // A listener to the damage of every hit, by the side that took it.
    std::function<void(float damage, AllianceType alliance)> OnDamage;

    // Searches. Results are appended, never cleared first.

    void FindAliveCharactersInArea(AllianceType alliance, const CircularTargetArea& area,
                                   std::vector<Character*>& result) const;
    void FindAliveCharactersInArea(AllianceType alliance, const SquareTargetArea& area,
                                   std::vector<Character*>& result) const;
    void FindAliveCharactersInArea(AllianceType alliance, const CircularSectorTargetArea& area,
                                   std::vector<Character*>& result) const;
    void FindCharactersInArea(AllianceType alliance, const CircularTargetArea& area,
                              const CharacterCondition& condition, std::vector<Character*>& result) const;
    void FindCharactersInArea(AllianceType alliance, const SquareTargetArea& area, const CharacterCondition& condition,
                              std::vector<Character*>& result) const;
    void FindCharactersInArea(AllianceType alliance, const CircularSectorTargetArea& area,
                              const CharacterCondition& condition, std::vector<Character*>& result) const;
    void FindCharactersInStage(AllianceType alliance, const CharacterCondition& condition,
                               std::vector<Character*>& result) const;
    Character* FindClosestCharacter(AllianceType alliance, Vec2 position, float limitDistance,
                                    const CharacterCondition& condition = {}) const;
    static Character* FindClosestCharacterFromPosition(Vec2 position, const std::vector<Character*>& candidates,
                                                       const CharacterCondition& condition = {});

    // Projectiles, area effects and indicators: added now, running from the next update.

    void AddProjectile(IStageProjectile& projectile);
    void ReserveToRemoveProjectile(IStageProjectile& projectile);
    void FindAliveProjectilesInArea(AllianceType alliance, const CircularTargetArea& area,
                                    std::vector<IStageProjectile*>& result) const;
    void AddAreaEffect(IStageAreaEffect& areaEffect);
    void ReserveToRemoveAreaEffect(IStageAreaEffect& areaEffect);
    // All three stop at the first call that returns false.
    void ForAllAliveProjectiles(const std::function<bool(IStageProjectile&)>& doAction) const;
    void ForAllAliveAreaEffects(const std::function<bool(IStageAreaEffect&)>& doAction) const;
    void ForAllAliveIndicators(const std::function<bool(IStageIndicator&)>& doAction) const;
    void AddIndicator(IStageIndicator& indicator);
    int AliveProjectileCount() const { return static_cast<int>(_aliveProjectiles.size()); }
    int AliveAreaEffectCount() const { return static_cast<int>(_aliveAreaEffects.size()); }
    int AliveIndicatorCount() const { return static_cast<int>(_aliveIndicators.size()); }

    // Pickups and breakables

    void AddAcquirableItem(IStageAcquirableItem& item);
    void RemoveAcquirableItemObject(IStageAcquirableItem& item);
    // Not reserved and within the distance; for an AI hero the valuables are left; protein juice only for Dice.
    std::vector<IStageAcquirableItem*> TakeAcquirableItemObjectsInDistance(Vec2 position, float distance, bool isAIPC,
                                                                           const Character* acquirer);
    std::vector<IStageAcquirableItem*> ForAcquirableItemObjectsInDistance(Vec2 position, float distance) const;
    // Every experience pickup not reserved, off the list, for a magnet to pull.
    std::vector<IStageAcquirableItem*> TakeAllExpObjects();
    // Every pickup of the kind not reserved, off the list, wherever it lies.
    std::vector<IStageAcquirableItem*> TakeAllItemObjectsOf(Shared::DropItemType type);
    const std::vector<IStageAcquirableItem*>& AcquirableItems() const { return _acquirableItems; }
    void AddBreakableItem(IStageBreakableItem& item);
    void RemoveBreakableItemObject(IStageBreakableItem& item);
    const std::vector<IStageBreakableItem*>& BreakableItemObjects() const { return _breakableItems; }
    IStageBreakableItem* FindClosestBreakableItemObjectExceptFence(Vec2 position) const;
    void ForAllFenceObjects(const std::function<void(IStageBreakableItem&)>& doAction) const;
    void FindBreakableItemObjectsInAreaExceptFence(Vec2 position, float radius,
                                                   std::vector<IStageBreakableItem*>& result) const;

    // Rewards that open a popup, one at a time

    // In the defence mode the player first picks which hero gets the box; a star-core bonus says so in the choice.
    void EnqueueSkillBoxReward(PlayerCharacter& owner, int selectSkillCount, bool isStarCoreBonus = false);
    // The defence mode's choice of a one-off bonus, opened after every queued skill box.
    void EnqueueDefenceSupportBoxReward(PlayerCharacter& owner);
    int PendingBoxRewardCount() const { return static_cast<int>(_pendingBoxRewards.size()); }

    // The result

    bool HasStagePlayResult() const { return _result.has_value(); }
    std::optional<StagePlayResult> Result() const { return _result; }
    // The next death of the hero skips the offer to revive.
    void ActivatePlayerResurrectionSkip() { _isResurrectionSkipped = true; }
    void OnResurrected(PlayerCharacter& hero, float resurrectedHP);
    void CheckAndSaveCurrentProgress(float now);
    void ForceSaveCurrentProgress(float now);

    // Hands back what the stage holds before its scene is left.
    void ClearBeforeChangingScene(Engine::Scene& clearingScene);

private:
    // The floor of the walkable area, and the stage's music.
    void BuildArena();
    void UpdateCharacters(float now);
    // Crowds and pushes carry monsters over the edge, where the area searches no longer find them; bosses that
    // leave the arena do so on purpose and are left where they are. Then the zones are filed anew.
    void KeepMonstersInsideArenaAndFileZones();
    void TakeInCreatedCharacters();
    void RemoveFinishedCharacters(std::vector<Character*>& characters, float now);
    void UpdateProjectiles(float now, float deltaTime);
    void DoRemoveReservedProjectiles();
    void UpdateAreaEffects(float now, float deltaTime);
    void DoRemoveReservedAreaEffects();
    void UpdateIndicators(float deltaTime);
    void DoRemoveReservedIndicators();
    void UpdateAcquirableItemObjects();
    void UpdatePendingBoxRewards();
    void UpdateBreakableItemObjects(float now);
    void CheckAndSpawnUserStatue();
    void CheckResult(float now);
    void DecideResult(StagePlayResult result, float now);
    void ShowStageResultPopup(StagePlayResult result);
    // Once, for a chapter or its challenge.
    void ReportMonsterBaseStats();
    void UpdateInvincibleTime(float deltaTime);
    StageReport MakeReport(StagePlayResult result) const;
    void PutBackCharacter(Character& character);
    StageProgressRecord MakeProgressRecord() const;
    template <class Area>
    void FindInArea(AllianceType alliance, const Area& area, const CharacterCondition& condition,
                    std::vector<Character*>& result) const;
    StageExtension* FindExtension(std::type_index type) const;
    StageExtension& AddExtension(std::type_index type, std::unique_ptr<StageExtension> extension);

    struct PendingBoxReward {
        Handle<PlayerCharacter> Owner;
        int SelectSkillCount;
        bool IsDefenceSupportBox = false;
        bool IsStarCoreBonus = false;
    };

    StageType _type;
    int _stageNumber;
    int _chapterNumber;
    std::optional<Shared::ElementType> _stageElement;
    std::optional<int> _clearedHighestChapter;
    const Shared::StaticDataRepository& _data;
    const Shared::StageStaticData* _staticData;
    Engine::Scene& _scene;
    StageHost _host;
    Random& _random;
    std::optional<Rect> _fenceRect;
    float _fenceRadius = 0;
    Handle<Engine::Node> _floor;
    std::unique_ptr<ZoneManager> _zones;
    std::unique_ptr<CharacterPool> _characterPool;
    std::unique_ptr<DelayedCalls> _delays;
    std::unique_ptr<DelayedCalls> _unscaledDelays;
    std::unique_ptr<DynamicMonsterBaseStatsAdjuster> _monsterBaseStatsAdjuster;
    std::unique_ptr<PCAIController> _pcAI;
    Handle<Character> _rocket;
    std::unique_ptr<IStageSchedule> _schedule;
    IStageVisuals* _visuals = nullptr;
    std::vector<std::pair<std::type_index, std::unique_ptr<StageExtension>>> _extensions;

    // Pooled objects have stable addresses; the stage alone adds them to and takes them off these lists.
    std::vector<PlayerCharacter*> _playerCharacters;
    std::vector<Character*> _playerSideCharacters;
    std::vector<Character*> _monsterSideCharacters;
    std::vector<Character*> _charactersCreatedOnThisFrame;
    // Every character of both sides beside its node, in the order they came, which is the order they are filed in.
    std::vector<ZoneEntry> _allCharacters;
    std::vector<IStageProjectile*> _projectilesCreatedOnThisFrame;
    std::vector<IStageProjectile*> _aliveProjectiles;
    std::vector<IStageProjectile*> _projectilesToRemove;
    std::vector<IStageAreaEffect*> _areaEffectsCreatedOnThisFrame;
    std::vector<IStageAreaEffect*> _aliveAreaEffects;
    std::vector<IStageAreaEffect*> _areaEffectsToRemove;
    std::vector<IStageIndicator*> _indicatorsCreatedOnThisFrame;
    std::vector<IStageIndicator*> _aliveIndicators;
    std::vector<IStageIndicator*> _indicatorsToRemove;
    std::vector<IStageAcquirableItem*> _acquirableItems;
    std::vector<IStageAcquirableItem*> _acquirableItemsToRemove;
    std::vector<IStageBreakableItem*> _breakableItems;
    std::vector<PendingBoxReward> _pendingBoxRewards;

    std::int64_t _eliminatedMonsters = 0;
    std::int64_t _eliminatedElites = 0;
    std::int64_t _eliminatedBosses = 0;
    bool _isSpawnUserStatue = false;
    Shared::SpecialDefenceAssignmentId _specialDefenceAssignmentId{};
    bool _isPlayerEffectWeakActivated = false;
    bool _isDungeonStarted = false;
    bool _hasSpawnedUserStatue = false;
    bool _isMonsterCCImmune = false;
    bool _isResurrectionSkipped = false;
    bool _isAskingResurrection = false;
    bool _hasReportedMonsterBaseStats = false;
    std::optional<StagePlayResult> _result;
    float _lastSavedAt = 0;
    ProcessWide<Stage> _current{*this};
};

}  // namespace Vexel
