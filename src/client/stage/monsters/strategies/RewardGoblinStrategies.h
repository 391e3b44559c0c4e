// The reward goblin: a harmless bonus monster that wanders and juggles until the hero comes near or hits it, then
// runs away. Each hit makes it drop gold, gems or event tickets, and after its last hit it drops a final reward and
// dies. Its arrow at the edge of the screen goes with it, however it leaves.
#pragma once

#include <functional>

#include <memory>
#include <optional>
#include <span>

#include "client/stage/characters/Character.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/MonsterAI.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/RewardGoblinStaticDataRepository.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

using Shared::RewardGoblinType;

class RewardGoblinAIBlackboard final : public MonsterAIBlackboardBase,
                                       public std::enable_shared_from_this<RewardGoblinAIBlackboard> {
public:
    static constexpr const char* GEM_GOBLIN_NAVIGATION_ARROW_PATH =
        "Stages/UIs/HUDs/RewardGoblinNavigationArrow/GemGoblinNavigationArrow.prefab";
    static constexpr const char* GOLD_GOBLIN_NAVIGATION_ARROW_PATH =
        "Stages/UIs/HUDs/RewardGoblinNavigationArrow/GoldGoblinNavigationArrow.prefab";
    static constexpr const char* EVENT_ROULETTE_GOBLIN_NAVIGATION_ARROW_PATH =
        "Stages/UIs/HUDs/RewardGoblinNavigationArrow/EventRouletteGoblinNavigationArrow.prefab";

    RewardGoblinAIBlackboard(RewardGoblinType goblinType, int maxHpCount, int hitRewardMin, int hitRewardMax,
                             int deadRewardMin, int deadRewardMax);
    // The tutorial's gem goblin, which pays its gems without asking the stage for them.
    static std::unique_ptr<RewardGoblinAIBlackboard> CreateForTutorial();

    void OnEnterredIntoStage(Stage& stage, Monster& owner) override;
    // Counts a hit and drops its reward; within a second of the last hit nothing more is counted.
    std::int64_t DecreaseHitPointAndDropRewards(Stage& stage, Vec2 ownerPosition);
    void RemoveNavigationArrow(Stage& stage);
    bool HasNavigationArrow() const { return _navigationArrow.has_value(); }

    const RewardGoblinType GoblinType;
    const int MaxHpCount;
    int LeftHitPoint;

private:
    std::int64_t DropRewards(Stage& stage, Vec2 position, int requestedAmount, bool isOnDead);

    int _hitRewardMin, _hitRewardMax, _deadRewardMin, _deadRewardMax;
    float _lastHittedAt = 0;
    std::optional<int> _navigationArrow;
    bool _isGone = false;
    bool _bringsOwnGems = false;
};

class RewardGoblinIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float SEARCHING_PERIOD = 0.1f;
    static constexpr float SEARCHING_DISTANCE = 5;

    explicit RewardGoblinIdleAIStrategy(std::shared_ptr<MonsterAIBlackboardBase> blackboard)
        : _blackboard(std::move(blackboard)) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;
    StrategyPtr OnDead(Stage& stage, Monster& owner) override;
    StrategyPtr OnDisappearing(Stage& stage, Monster& owner) override;
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _blackboard; }

private:
    void Juggle(Stage& stage, Monster& owner);

    float _searchedAt = 0;
    Vec2 _patrolDirection{1, 0};
    std::optional<float> _patrolEndAt;
    std::optional<float> _jougleEndAt;
    std::shared_ptr<MonsterAIBlackboardBase> _blackboard;
};

class RewardGoblinRunAwayAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float SQUARED_SAFE_DISTANCE_FROM_CHASER = 144;
    static constexpr float MOVING_DURATION = 3;
    static constexpr float RECOVERING_DURATION = 1;
    static constexpr float CHASER_TRACKING_PERIOD = 0.33f;
    static constexpr float RUNNING_SPEED_ADD = 2.75f;

    RewardGoblinRunAwayAIStrategy(Character& chaser, std::shared_ptr<MonsterAIBlackboardBase> blackboard);

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage& stage, Monster& owner) override;
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _blackboard; }
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;
    StrategyPtr OnDead(Stage& stage, Monster& owner) override;
    StrategyPtr OnDisappearing(Stage& stage, Monster& owner) override;
    const Character* Target() const override { return _chaser.Get(); }

private:
    StrategyPtr TrackChaser(Monster& owner, float now);
    void StartToRunAway(Monster& owner, Vec2 direction, float now);
    void StartToRecover(Stage& stage, Monster& owner, float now);
    void Walk(Monster& owner);

    CharacterHandle _chaser;
    std::optional<Vec2> _moveDirection;
    float _trackedChaserAt = 0;
    bool _isRunning = false;
    std::optional<float> _movingStartedAt;
    std::optional<float> _recoveringStartedAt;
    StatModifierRef _runningSpeed;
    std::shared_ptr<MonsterAIBlackboardBase> _blackboard;
};

// Brings a chapter's reward goblins at their seconds, each by its chance, eight units above the hero.
class RewardGoblinSpawner final : public StageExtension {
public:
    explicit RewardGoblinSpawner(Stage& stage);

    void CheckAndSpawn(Stage& stage);
    // The tutorial's gem goblin, eight units above the hero; none without a hero.
    static void SpawnTutorialGemGoblin(Stage& stage);

    // Whether the event roulette may be paid now: the player has cleared chapter 1 and the roulette still hands out
    // tickets today. Then half of the gem rows bring the ticket goblin instead. The stage scene asks the player's
    // data; a stage without it never does.
    std::function<bool()> IsEventRouletteTicketAcquirable;

private:
    static void Spawn(Stage& stage, CharacterType type, Vec2 at, std::unique_ptr<RewardGoblinAIBlackboard> board);

    std::span<const Shared::RewardGoblinStaticData> _rewardGoblinsOnThisChapter;
    std::size_t _nextSpawnIndex = 0;
};

void RegisterRewardGoblinAI();

}  // namespace Vexel
