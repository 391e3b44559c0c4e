/*
 * Plays a bonus monster that pays for being hit. An idle strategy walks to and fro and juggles; a
 * runaway strategy flees in bouts with rests between. They replace one another through the
 * strategies they return and hand on one shared board with the hits left, the payouts and the
 * screen arrow, so a change of strategy loses none of these. Hits come in through OnHitted and are
 * counted and paid by the board, and the last one kills the goblin. The spawner brings goblins in
 * row order, and the registered factory turns the given board into a shared one.
 */
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

namespace {

// Null when the monster has another kind of animation controller; the callers then leave the
// visuals alone and the behaviour goes on without them.
SkeletalMonsterAnimationController* Skeleton(Monster& owner) {
    return dynamic_cast<SkeletalMonsterAnimationController*>(&owner.AnimationController());
}

void PlayWholeBody(Monster& owner, const char* clip) {
    if (SkeletalMonsterAnimationController* skeleton = Skeleton(owner))
        if (const Engine::RigClip* found = skeleton->FindAnimation(clip))
            skeleton->SetAnimation(found, true);
}

void ChangeMoveAnimation(Monster& owner, const char* clip) {
    if (SkeletalMonsterAnimationController* skeleton = Skeleton(owner))
        if (const Engine::RigClip* found = skeleton->FindAnimation(clip))
            skeleton->ChangeMoveAnimation(found);
}

const char* ArrowPathOf(RewardGoblinType type) {
    switch (type) {
        case RewardGoblinType::Gold: return RewardGoblinAIBlackboard::GOLD_GOBLIN_NAVIGATION_ARROW_PATH;
        case RewardGoblinType::Gem: return RewardGoblinAIBlackboard::GEM_GOBLIN_NAVIGATION_ARROW_PATH;
        case RewardGoblinType::EventRouletteTicket:
            return RewardGoblinAIBlackboard::EVENT_ROULETTE_GOBLIN_NAVIGATION_ARROW_PATH;
    }
    throw NotImplementedException(Format("RewardGoblinType {0} is NOT implemented.", type));
}

// The cast is unchecked. It holds because the registered factory gives the idle strategy a
// RewardGoblinAIBlackboard in both of its branches, and the strategies pass that same pointer on.
RewardGoblinAIBlackboard& BoardOf(const MonsterAIStrategyBase& strategy) {
    return static_cast<RewardGoblinAIBlackboard&>(*strategy.Blackboard());
}

// Counts the hit; true once the goblin has taken its last.
bool CountHit(Stage& stage, Monster& owner, RewardGoblinAIBlackboard& board) {
    if (board.DecreaseHitPointAndDropRewards(stage, owner.Pos()) < 1)
        Log::I().Warn(
            Format("RewardGoblin의 보상 드롭 실패. 스테이지에서 발급할 수 있는 수량을 넘어서 지급하지 못했습니다. "
                   "StageNumber[{0}] [{1}]",
                   stage.StageNumber(), board.GoblinType));
    return board.LeftHitPoint < 1;
}

}  // namespace

// The hit points count hits, not damage: however strong a blow is, it takes one. The two reward
// ranges are amounts per payout, the first for hits that leave it alive and the second for the
// last.
RewardGoblinAIBlackboard::RewardGoblinAIBlackboard(RewardGoblinType goblinType, int maxHpCount, int hitRewardMin,
                                                   int hitRewardMax, int deadRewardMin, int deadRewardMax)
    : GoblinType(goblinType),
      MaxHpCount(maxHpCount),
      LeftHitPoint(maxHpCount),
      _hitRewardMin(hitRewardMin),
      _hitRewardMax(hitRewardMax),
      _deadRewardMin(deadRewardMin),
      _deadRewardMax(deadRewardMax) {}

std::unique_ptr<RewardGoblinAIBlackboard> RewardGoblinAIBlackboard::CreateForTutorial() {
    using Goblin = Shared::ChapterLogic::TutorialGemGoblin;
    auto board =
        std::make_unique<RewardGoblinAIBlackboard>(RewardGoblinType::Gem, Goblin::HpCount, Goblin::HitRewardMin,
                                                   Goblin::HitRewardMax, Goblin::DeadRewardMin, Goblin::DeadRewardMax);
    board->_bringsOwnGems = true;
    return board;
}

// The arrow comes two and a half seconds after the goblin, unless the goblin is gone by then.
void RewardGoblinAIBlackboard::OnEnterredIntoStage(Stage& stage, Monster& owner) {
    // Looked up now, so an unknown type throws here and not inside the delayed call. The pointer
    // is to a string constant and stays valid until then.
    const char* path = ArrowPathOf(GoblinType);
    stage.Delays().At(GameTime::Now() + 2.5f, stage,
                      [&stage, board = weak_from_this(), goblin = CharacterHandle(owner), path] {
                          // The board is held weakly, so a waiting arrow does not keep it alive.
                          // This needs a board already owned by a shared_ptr, as the factory below
                          // arranges; otherwise weak_from_this is empty and no arrow would come.
                          const auto kept = board.lock();
                          Character* body = goblin.Get();
                          if (!kept || kept->_isGone || !body || body->IsDead())
                              return;
                          kept->_navigationArrow = stage.Host().View.AddNavigationArrow(body->GetNode(), path);
                      });
    owner.AddEmphasisCircle(Color::Blue);
    owner.AddMonsterNameDisplayer(Color::Blue);
}

void RewardGoblinAIBlackboard::RemoveNavigationArrow(Stage& stage) {
    // Set even when there is no arrow yet, so that one still waiting on its delay does not appear
    // for a goblin that has left.
    _isGone = true;
    // The exchange empties the id before the view is told, so the last hit and the OnDead or
    // OnDisappearing that follows can all call this and the arrow is removed once.
    if (_navigationArrow)
        stage.Host().View.RemoveNavigationArrow(*std::exchange(_navigationArrow, std::nullopt));
}

std::int64_t RewardGoblinAIBlackboard::DecreaseHitPointAndDropRewards(Stage& stage, Vec2 ownerPosition) {
    const float now = GameTime::Now();
    // The pause applies only once the points are used up; while some are left, quick hits all
    // count. With 1 left, a hit at 20.0 s brings it to 0 and pays the final reward, and another at
    // 20.4 pays nothing. A refused hit does not renew the time.
    if (now < _lastHittedAt + 1 && LeftHitPoint < 1)
        return 0;
    _lastHittedAt = now;
    --LeftHitPoint;
    Random& random = stage.GetRandom();
    if (LeftHitPoint > 0)
        return DropRewards(stage, ownerPosition, random.Range(_hitRewardMin, _hitRewardMax + 1), false);
    RemoveNavigationArrow(stage);
    return DropRewards(stage, ownerPosition, random.Range(_deadRewardMin, _deadRewardMax + 1), true);
}

// Returns what was really paid, which can differ from the request when the stage's drops grant
// another amount. Gold lies as one object worth the whole sum, gems as single pieces: a grant of 7
// makes one gold object or seven gem objects.
std::int64_t RewardGoblinAIBlackboard::DropRewards(Stage& stage, Vec2 position, int requestedAmount, bool isOnDead) {
    Random& random = stage.GetRandom();
    // Draws a new offset on each call, so the pieces of one payout spread over a square reaching
    // 1.4 units to each side.
    const auto scattered = [&] { return position + Vec2{random.Range(-1.4f, 1.4f), random.Range(-1.4f, 1.4f)}; };
    MonsterDrops& drops = stage.Extension<MonsterDrops>();
    switch (GoblinType) {
        case RewardGoblinType::Gold: {
            const std::int64_t granted = drops.TakeRewardMonsterDropGolds(requestedAmount);
            if (granted > 0)
                CreateGoldObject(stage, granted, scattered());
            return granted;
        }
        case RewardGoblinType::EventRouletteTicket:
            // Tickets come with the last hit alone. Earlier hits fall through and pay gems, drawn
            // from the same stage allowance as a gem goblin's.
            if (isOnDead) {
                for (int i = 0; i < requestedAmount; ++i)
                    CreateEventRouletteTicketObject(stage, scattered());
                return requestedAmount;
            }
            [[fallthrough]];
        case RewardGoblinType::Gem: {
            const std::int64_t granted = _bringsOwnGems ? requestedAmount : drops.TakeMonsterDropGems(requestedAmount);
            for (std::int64_t i = 0; i < granted; ++i)
                CreateGemObject(stage, 1, scattered());
            return granted;
        }
    }
    throw NotImplementedException(Format("{0} 구현 안 됨", GoblinType));
}

// Idle

void RewardGoblinIdleAIStrategy::Begin(Stage&, Monster& owner) {
    // Zero makes the search due at the first update, so a goblin that starts idling beside a hero
    // does not wait out a period.
    _searchedAt = 0;
    if (SkeletalMonsterAnimationController* skeleton = Skeleton(owner)) {
        if (owner.Type == CharacterType::Special_Gold_Goblin)
            skeleton->Body().SetSkins({"gold"});
        else if (owner.Type == CharacterType::Special_Gem_Goblin)
            skeleton->Body().SetSkins({"jewel"});
    }
    _patrolEndAt = GameTime::Now() + 2;
    _jougleEndAt.reset();
    _patrolDirection = {-1, 0};
}

StrategyPtr RewardGoblinIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    if (now > _searchedAt) {
        _searchedAt = now + SEARCHING_PERIOD;
        // Living is the sole condition on the chaser. The new strategy gets the same board, so
        // hits already taken still count.
        if (Character* chaser =
                stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), owner.Pos(), SEARCHING_DISTANCE,
                                           [](Character& c) { return !c.IsDead(); }))
            return std::make_unique<RewardGoblinRunAwayAIStrategy>(*chaser, Blackboard());
    }
    // Normally one of the two end times is set and the other empty. From Begin it walks left for 2
    // s, juggles for 3 s, walks right for 1.66 s, juggles again, then goes left.
    if (_patrolEndAt) {
        if (now >= *_patrolEndAt) {
            _patrolEndAt.reset();
            _jougleEndAt = now + 3;
            // Turned as the juggling starts, ready for the next walk.
            _patrolDirection = _patrolDirection.X < 0 ? Vec2{1, 0} : Vec2{-1, 0};
            Juggle(stage, owner);
        } else {
            owner.Move(_patrolDirection);
        }
    }
    if (_jougleEndAt && now >= *_jougleEndAt) {
        _jougleEndAt.reset();
        _patrolEndAt = now + 1.66f;
    }
    return nullptr;
}

void RewardGoblinIdleAIStrategy::Juggle(Stage& stage, Monster& owner) {
    owner.Do(stage, std::make_unique<IdleAction>(owner.AnimationController()));
    // Set after the idle action, so that the clip has the last word over whatever that action
    // plays.
    PlayWholeBody(owner, "aggro");
}

StrategyPtr RewardGoblinIdleAIStrategy::OnHitted(Stage& stage, Monster& owner, Character* attacker) {
    // A hit without an attacker is not counted here, as there would be nobody to run from. The
    // runaway strategy already has its chaser and counts such hits too.
    if (!attacker)
        return nullptr;
    if (CountHit(stage, owner, BoardOf(*this))) {
        // Guards against killing it a second time when the blow itself was deadly.
        if (!owner.IsDead())
            owner.ForceKillSelf(stage);
        return nullptr;
    }
    return std::make_unique<RewardGoblinRunAwayAIStrategy>(*attacker, Blackboard());
}

StrategyPtr RewardGoblinIdleAIStrategy::OnDead(Stage& stage, Monster&) {
    BoardOf(*this).RemoveNavigationArrow(stage);
    return nullptr;
}

StrategyPtr RewardGoblinIdleAIStrategy::OnDisappearing(Stage& stage, Monster&) {
    // Covers leaving the stage without dying, when no last hit has removed the arrow.
    BoardOf(*this).RemoveNavigationArrow(stage);
    return nullptr;
}

// Running away

RewardGoblinRunAwayAIStrategy::RewardGoblinRunAwayAIStrategy(Character& chaser,
                                                             std::shared_ptr<MonsterAIBlackboardBase> blackboard)
    : _chaser(chaser),
      _runningSpeed(MakeModifier(RUNNING_SPEED_ADD, StatModType::Flat)),
      _blackboard(std::move(blackboard)) {}

void RewardGoblinRunAwayAIStrategy::Begin(Stage&, Monster& owner) {
    Walk(owner);
    owner.Move(_chaser.Pos() - owner.Pos());
}

StrategyPtr RewardGoblinRunAwayAIStrategy::Update(Stage&, Monster& owner) {
    if (_chaser.IsDead())
        return std::make_unique<RewardGoblinIdleAIStrategy>(Blackboard());
    // Repeated at every update, while the direction itself is refreshed at the tracking checks or
    // by a hit.
    if (_moveDirection)
        owner.Move(*_moveDirection);
    const float now = GameTime::Now();
    if (now >= _trackedChaserAt + CHASER_TRACKING_PERIOD)
        return TrackChaser(owner, now);
    return nullptr;
}

// Steps through flight and rest; at most one of the two start times is set, and neither before the
// first check. The durations are tested only here, so a bout can overrun by about one tracking
// period. It gives up fleeing at 12 units (144 squared) while idle notices a chaser at 5, and the
// gap keeps it from flicking between the two strategies.
StrategyPtr RewardGoblinRunAwayAIStrategy::TrackChaser(Monster& owner, float now) {
    _trackedChaserAt = now;
    const Vec2 direction = owner.Pos() - _chaser.Pos();
    const float d2 = direction.SqrMagnitude();
    if (d2 >= SQUARED_SAFE_DISTANCE_FROM_CHASER)
        return std::make_unique<RewardGoblinIdleAIStrategy>(Blackboard());
    if (!_movingStartedAt && !_recoveringStartedAt) {
        StartToRunAway(owner, direction, now);
    } else if (_movingStartedAt) {
        if (now >= *_movingStartedAt + MOVING_DURATION) {
            StartToRecover(*Stage::Current(), owner, now);
        } else {
            // Within four units it runs.
            if (d2 <= SQUARED_SAFE_DISTANCE_FROM_CHASER / 9 && !_isRunning) {
                // The flag keeps the bonus from being added twice. It stays set when the chaser
                // falls back beyond four units, so the goblin keeps running until the rest, or
                // until the strategy ends.
                _isRunning = true;
                owner.Stats().MoveSpeed.AddModifier(_runningSpeed);
                ChangeMoveAnimation(owner, "run");
            }
            _moveDirection = direction;
        }
    } else if (now >= *_recoveringStartedAt + RECOVERING_DURATION) {
        StartToRunAway(owner, direction, now);
    }
    return nullptr;
}

void RewardGoblinRunAwayAIStrategy::StartToRunAway(Monster& owner, Vec2 direction, float now) {
    _movingStartedAt = now;
    _recoveringStartedAt.reset();
    _moveDirection = direction;
    // A new bout begins at walking pace, even if a hit during the rest had set it running.
    Walk(owner);
}

void RewardGoblinRunAwayAIStrategy::StartToRecover(Stage& stage, Monster& owner, float now) {
    _movingStartedAt.reset();
    _recoveringStartedAt = now;
    // With no direction Update stops moving it, so it stands until the rest is over or a hit gives
    // it a new one.
    _moveDirection.reset();
    _isRunning = false;
    Walk(owner);
    owner.StopMovement();
    owner.Do(stage, std::make_unique<IdleAction>(owner.AnimationController()));
    PlayWholeBody(owner, "drained");
}

// It stops where it is; its rounds, or its next flight, set it going again.
void RewardGoblinRunAwayAIStrategy::End(Stage&, Monster& owner) {
    // The bonus belongs to this strategy, so it has to come off before another takes over.
    Walk(owner);
    owner.StopMovement();
}

void RewardGoblinRunAwayAIStrategy::Walk(Monster& owner) {
    owner.Stats().MoveSpeed.RemoveModifier(_runningSpeed);
    if (_isRunning) {
        _isRunning = false;
        ChangeMoveAnimation(owner, "move");
    }
}

// The attacker is ignored: the goblin goes on fleeing the chaser it started with, whoever struck
// it. A hit also breaks into a rest and moves it at once, though the rest's clock runs on.
StrategyPtr RewardGoblinRunAwayAIStrategy::OnHitted(Stage& stage, Monster& owner, Character*) {
    if (CountHit(stage, owner, BoardOf(*this))) {
        if (!owner.IsDead())
            owner.ForceKillSelf(stage);
        return nullptr;
    }
    if (!_isRunning) {
        _isRunning = true;
        owner.Stats().MoveSpeed.AddModifier(_runningSpeed);
        ChangeMoveAnimation(owner, "run");
    }
    _moveDirection = owner.Pos() - _chaser.Pos();
    // Drops the old movement first so that the new direction takes effect now and not at the next
    // check.
    owner.StopMovement();
    owner.Move(*_moveDirection);
    return nullptr;
}

StrategyPtr RewardGoblinRunAwayAIStrategy::OnDead(Stage& stage, Monster&) {
    BoardOf(*this).RemoveNavigationArrow(stage);
    return nullptr;
}

StrategyPtr RewardGoblinRunAwayAIStrategy::OnDisappearing(Stage& stage, Monster&) {
    BoardOf(*this).RemoveNavigationArrow(stage);
    return nullptr;
}

// Outside a chapter the span stays empty and CheckAndSpawn returns at once. The span owns nothing,
// so the static data has to outlive the spawner.
RewardGoblinSpawner::RewardGoblinSpawner(Stage& stage) {
    if (stage.GetStageType() == StageType::Chapter)
        _rewardGoblinsOnThisChapter = stage.Data().RewardGoblins().GetRewardGoblinsOnChapter(stage.ChapterNumber());
}

void RewardGoblinSpawner::CheckAndSpawn(Stage& stage) {
    // Only the next row is looked at, and one call handles one row. The rows therefore need to be
    // in order of SpawnAt, or an early one would wait behind a later one.
    if (_nextSpawnIndex >= _rewardGoblinsOnThisChapter.size())
        return;
    const Shared::RewardGoblinStaticData& row = _rewardGoblinsOnThisChapter[_nextSpawnIndex];
    if (ToInt(stage.StageRunningTime()) < row.SpawnAt)
        return;
    // The row is used up before hero and chance are tested, so it gets a single try: no hero or an
    // unlucky draw loses it for good.
    ++_nextSpawnIndex;
    const PlayerCharacter* hero = stage.PC();
    const float r = stage.GetRandom().Value();
    if (!hero)
        return;
    const Vec2 at = hero->Pos() + Vec2{0, 8};
    // One draw serves both choices. For a gem row with SpawnRate 0.8 while tickets may be paid,
    // 0.3 brings the ticket goblin, 0.6 the gem goblin and 0.9 nothing. The ticket goblin does not
    // look at SpawnRate.
    if (row.GoblinType == RewardGoblinType::Gem && IsEventRouletteTicketAcquirable &&
        IsEventRouletteTicketAcquirable() && r < 0.5f) {
        // With 5 hit points, four hits pay gems by the row's range and the fifth pays exactly one
        // ticket.
        Spawn(stage, CharacterType::Special_EventRuletteTicket_Goblin, at,
              std::make_unique<RewardGoblinAIBlackboard>(RewardGoblinType::EventRouletteTicket, 5, row.HitRewardMin,
                                                         row.HitRewardMax, 1, 1));
        return;
    }
    if (r > row.SpawnRate)
        return;
    CharacterType type = CharacterType::None;
    switch (row.GoblinType) {
        case RewardGoblinType::Gold: type = CharacterType::Special_Gold_Goblin; break;
        case RewardGoblinType::Gem: type = CharacterType::Special_Gem_Goblin; break;
        default: throw NotImplementedException(Format("{0} 구현 안 됨", row.GoblinType));
    }
    Spawn(stage, type, at,
          std::make_unique<RewardGoblinAIBlackboard>(row.GoblinType, row.HpCount, row.HitRewardMin, row.HitRewardMax,
                                                     row.DeadRewardMin, row.DeadRewardMax));
}

// Stands apart from the chapter's rows: it draws no chance and leaves the row index alone.
void RewardGoblinSpawner::SpawnTutorialGemGoblin(Stage& stage) {
    if (const PlayerCharacter* hero = stage.PC())
        Spawn(stage, CharacterType::Special_Gem_Goblin, hero->Pos() + Vec2{0, 8},
              RewardGoblinAIBlackboard::CreateForTutorial());
}

void RewardGoblinSpawner::Spawn(Stage& stage, CharacterType type, Vec2 at,
                                std::unique_ptr<RewardGoblinAIBlackboard> board) {
    CreateMonster(stage, {.Type = type,
                          .Data = MonsterInstanceInitialData::CreateForStageMonster(at, 1, 1, 1505, 0, {}),
                          .Blackboard = std::move(board)});
}

// A goblin spawned without its record is a standard gold goblin, and the error says so.
void RegisterRewardGoblinAI() {
    RegisterMonsterAI(MonsterAIType::RewardGoblinAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase> blackboard) -> StrategyPtr {
                          std::shared_ptr<MonsterAIBlackboardBase> board;
                          // A missing board fails this test as well as one of another type, and
                          // both get the default below. The shared_ptr is built from the concrete
                          // type because that is what sets up weak_from_this.
                          if (dynamic_cast<RewardGoblinAIBlackboard*>(blackboard.get())) {
                              // Shared as itself, so that its delayed arrow can tell whether it still lives.
                              board = std::shared_ptr<RewardGoblinAIBlackboard>(
                                  static_cast<RewardGoblinAIBlackboard*>(blackboard.release()));
                          } else {
                              Log::I().Error(
                                  Format("Failed To CreateMonsterAIController. AIType[{0}] requires "
                                         "Blackboard type of [{1}].",
                                         MonsterAIType::RewardGoblinAI, "RewardGoblinIdleAIStrategy"));
                              // Keeps the goblin playable after the error: five hits, with 1 to 10
                              // gold asked for at each.
                              board =
                                  std::make_shared<RewardGoblinAIBlackboard>(RewardGoblinType::Gold, 5, 1, 10, 1, 10);
                          }
                          return std::make_unique<RewardGoblinIdleAIStrategy>(std::move(board));
                      });
}

}  // namespace Vexel
