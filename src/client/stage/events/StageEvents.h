// The kinds of stage event: monster waves, elites, mass spawns, formations, the auto-respawning crowd, the boss
// fight, the warnings and the stage's opening show. The schedule builds one per row and calls it.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "base/Rect.h"
#include "client/stage/characters/Character.h"
#include "client/stage/events/BossTimeAttackTimer.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/objects/BossSpawnMarker.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "shared/types/DropItemType.h"

namespace Vexel {

class Monster;
class PlayerCharacter;
using Shared::DropItemType;

// The event for a row, or null for a kind that has none.
std::unique_ptr<StageEventBase> CreateStageEvent(const StageEventStaticData& row, const StageStaticData& stageData,
                                                 IStageTimerControllable& timer);

// Where waves come from: a ring around the hero, kept inside the arena.
namespace MonsterSpawnTools {

inline constexpr float SPAWN_RADIUS_RATE = 1.072f;
inline constexpr float SPAWN_OUTLINE_RATE = 0.185f;
inline constexpr float MAX_SPAWN_RADIUS_INNER = 17.0f;
inline constexpr float MAX_SPAWN_RADIUS_OUTER = 22.5f;

struct SpawnRadius {
    float Inner = 0;
    float Outer = 0;
};
SpawnRadius CalculateSpawnRadius(float targetCameraOrthographicSize, Shared::StageFormType stageFormType);
Rect CalculateSpawnBoundary(const Stage& stage, float halfWidth, float halfHeight);
Vec2 PickRandomPointFromAnnulus(Random& random, Vec2 center, float innerRadius, float outerRadius);
Vec2 PickRandomPointFromHalfAnnulus(Random& random, Vec2 center, float innerRadius, float outerRadius,
                                    Vec2 halfDirection);
Vec2 PickRandomPointFromAnnulusWithinBoundary(Random& random, const Rect& boundary, float innerRadius,
                                              float outerRadius, Vec2 pcPosition);
Vec2 PickRandomPointFromVertical(Random& random, const Rect& boundary, float beginRadius, float endRadius);
// One point by the stage's spawn logic, for an event of that camera size.
Vec2 PickSpawnPoint(Stage& stage, float targetCameraOrthographicSize);

}  // namespace MonsterSpawnTools

// A wave whose monsters share out its experience and items, so that the wave as a whole drops exactly its budget.
class MonsterSpawnStageEventBase : public StageEventBase {
public:
    explicit MonsterSpawnStageEventBase(const StageEventStaticData& row);

    void Begin(Stage& stage) override;
    void Update(Stage&, int) override {}
    void End(Stage&) override {}
    virtual void SpawnMonsters(Stage& stage, int amount);
    virtual void SpawnMonster(Stage& stage, Vec2 spawnPoint);

    std::int64_t TotalExpAmount() const { return _totalExpAmount; }
    const std::vector<DropItemType>& DropItems() const { return _dropItems; }
    int RemainingSpawnAmount() const { return _remainingSpawnAmountForThisEvent; }
    std::int64_t TakeExpToDrop(Random& random);
    std::vector<DropItemType> TakeItemsToDrop(Random& random);

protected:
    virtual bool IsElite() const { return false; }
    // Each monster of the wave once it is on the arena; an elite gets its red circle and name.
    virtual void OnMonsterSpawned(Stage& stage, Monster& monster);
    // The whole wave at once, in the kind's formation.
    void SpawnWholeWave(Stage& stage) { SpawnMonsters(stage, _remainingSpawnAmountForThisEvent); }

    CharacterType _spawnMonsterType;
    float _hpWeight = 0;
    float _attackPowerWeight = 0;
    int _totalAmount = 0;
    std::vector<DropItemType> _dropItems;
    int _remainingSpawnAmountForThisEvent = 0;
    std::int64_t _totalExpAmount = 0;
    std::int64_t _remainingExpToDrop = 0;
    std::vector<DropItemType> _remainingItemsToDrop;
    std::int64_t _averageDropExp = 0;
};

// Spread over the event's ticks; what is left comes at its end.
class MonsterSpawnStageEvent : public MonsterSpawnStageEventBase {
public:
    using MonsterSpawnStageEventBase::MonsterSpawnStageEventBase;

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage& stage) override;

private:
    float _leftoverSpawnAmountFromPreviousTick = 0;
    float _amountBySpawnPeriod = 0;
};

class EliteSpawnStageEvent final : public MonsterSpawnStageEvent {
public:
    using MonsterSpawnStageEvent::MonsterSpawnStageEvent;

protected:
    bool IsElite() const override { return true; }
};

// One pack around one point.
class MonsterMassSpawnStageEvent : public MonsterSpawnStageEventBase {
public:
    using MonsterSpawnStageEventBase::MonsterSpawnStageEventBase;
    void Begin(Stage& stage) override;
    void SpawnMonsters(Stage& stage, int amount) override;

protected:
    virtual Vec2 PackCenter(Stage& stage);
};

// Rows of monsters across the top or the bottom of the arena.
class MonsterFormationStageEvent final : public MonsterSpawnStageEventBase {
public:
    static constexpr float MaxSapwnWidth = 20.0f;

    MonsterFormationStageEvent(const StageEventStaticData& row, bool toTop)
        : MonsterSpawnStageEventBase(row), _toTop(toTop) {}
    void Begin(Stage& stage) override;
    void SpawnMonsters(Stage& stage, int amount) override;

private:
    bool _toTop;
};

// Keeps a population on the arena, sharing the event's experience out phase by phase.
class AutoRespawnMonsterStageEvent : public StageEventBase {
public:
    static constexpr int MaxSpawnsPerTick = 39;

    explicit AutoRespawnMonsterStageEvent(const StageEventStaticData& row);

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage& stage) override;

protected:
    // Around the hero, inside the arena.
    virtual Vec2 RespawnPoint(Stage& stage);

private:
    void NextPhase();
    std::int64_t TakeExp(const Stage& stage);
    void CountOffRemoved();

    CharacterType _spawnMonsterType;
    float _hpWeight;
    float _attackPowerWeight;
    int _targetAmountToMaintain;
    std::int64_t _totalExpAmount;
    std::int64_t _remainingExpToDrop;
    std::int64_t _remainingExpForCurrentPhase = 0;
    std::int64_t _unitExpForCurrentPhase = 10;
    float _phasePeriod;
    int _maxPhases;
    int _currentPhase = -1;
    int _leftPhases;
    bool _isActivated = false;
    // Every monster that left the arena, however it left, makes room for another.
    std::vector<CharacterHandle> _alive;
};

// Clears the arena, fences the fight, brings the boss in after 1.2 s and holds the stage clock until it dies.
class BossSpawnStageEvent final : public StageEventBase {
public:
    static constexpr float DungeonBossTimeAttackHurryTime = 10.0f;

    BossSpawnStageEvent(IStageTimerControllable& timer, const StageEventStaticData& row,
                        const StageStaticData& stageData);

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage& stage) override;

    struct Placement {
        Vec2 FenceCenter;
        Vec2 BossPosition;
    };
    // Where a stage of this form fences the fight with a boss of this type and brings the boss in, from where the
    // hero stands.
    static Placement CalculateFenceAndBossPosition(const Stage& stage, Shared::StageFormType form, CharacterType boss);
    // The fence that a stage of this form puts up about `center` for a boss of this type; a walled stage puts up none.
    static void SpawnFence(Stage& stage, Shared::StageFormType form, CharacterType boss, Vec2 center);
    Monster* Boss() const;

private:
    void SpawnBossMonster(Stage& stage);
    // A dungeon's boss must fall within its timer, or the hero does, without a revival.
    void StartBossTimeAttack(Stage& stage);
    static void ForceKillPlayer(Stage& stage);
    void CollectLeftovers(Stage& stage);

    IStageTimerControllable& _timer;
    CharacterType _bossMonsterType;
    Shared::StageFormType _stageFormType;
    std::int64_t _dropExp;
    std::vector<DropItemType> _dropItems;
    Handle<Character> _bossMonster;
    Vec2 _bossSpawnPosition;
    Vec2 _fenceSpawnPosition;
    // Never due before `Begin` sets them: a resumed run can reach the fight's ticks without its beginning.
    float _preSpawnEffectAt = std::numeric_limits<float>::max();
    float _spawningBossAt = std::numeric_limits<float>::max();
    BossTimeAttackTimer _bossTimeAttackTimer;
    BossSpawnMarker _spawnMarker;
    bool _hasPreSpawnEffectPlayed = false;
    bool _isLastBoss = false;
    bool _hasSpawned = false;
    bool _hasBossAppearedInvoked = false;
};

// The banners before a rush, a boss or a hazard. Their screen is the stage's; the schedule only times them.
class WarningStageEvent final : public StageEventBase {
public:
    using StageEventBase::StageEventBase;
    void Begin(Stage& stage) override;
    void Update(Stage&, int) override {}
    void End(Stage& stage) override;
};

// The opening of a fresh stage: a ring of harmless monsters that the landing hero blasts into the first experience.
class StageEnterInitEvent final : public StageEventBase {
public:
    static constexpr float MoveSpeed = 60;
    static constexpr float ArrivalTimeDuration = 1;

    StageEnterInitEvent(IStageTimerControllable& timer, const StageEventStaticData& row);

    // Before the first frame of a fresh start.
    void StageEnterInitialize(Stage& stage);
    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage& stage) override;

private:
    void CreateMonsters(Stage& stage);

    struct Walker {
        CharacterHandle Monster;
        Vec2 Target;
    };

    IStageTimerControllable& _timer;
    int _monsterAmount;
    std::int64_t _totalExp;
    CharacterType _spawnCharacterType;
    float _arrivalTimeAt = 0;
    std::vector<Walker> _monsters;
    StageEnterEffect _enterEffect;
};

// A run resumed past its opening show has no landing: its hero stands in at once, as the landing leaves a hero.
void StandResumedHeroIn(Stage& stage, PlayerCharacter& hero);

// A developer's look at every monster of the data, fifty at a time in a fenced square at the middle of the arena,
// beside the defence rocket: each lot stands for 30 s, unkillable and all but harmless, and is killed off before the
// next. When all have stood, play stops on a message whose button leads back to the lobby.
class TEST_SpawnAllMonstersStageEvent final : public StageEventBase {
public:
    static constexpr float SpawnPeriod = 30;
    static constexpr int SpawnAmountPerPeriod = 50;
    static constexpr float FenceSize = 50;
    static constexpr float TestTimeScale = 3;
    static constexpr float AttackPowerWeight = 0.001f;

    // Every lot comes on a tick, so a row without ticks is warned of: it would bring nothing.
    explicit TEST_SpawnAllMonstersStageEvent(const StageEventStaticData& row);

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage&) override {}

    const std::vector<CharacterType>& MonsterTypes() const { return _monsterTypes; }

private:
    static bool IsSkipped(CharacterType type);
    void Finish(Stage& stage);

    std::vector<CharacterType> _monsterTypes;
    std::size_t _nextMonsterIndex = 0;
    float _nextSpawnAt = std::numeric_limits<float>::lowest();
    bool _isFinished = false;
};

}  // namespace Vexel
