/*
 * Runs the side quests of a chapter challenge from schedule to reward. QuestScheduler begins a
 * quest when the stage's running time reaches its start, then updates it until it finishes and
 * counts the successes. QuestBase owns the state machine, the time limits and the display row, and
 * calls the hooks with which the boss and rescue quests spawn their monsters, test their goals and
 * tidy up. Monsters are held by handle, and what their death handlers record sits in shared
 * pointers, because a monster's body and a quest can each outlast the other.
 */
#include "client/stage/events/Quests.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/items/EnvironmentObjects.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/StageHost.h"
#include "engine/animation/RigDefinition.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using Shared::QuestObjective;
using Shared::QuestReward;

namespace {

// 20 units from the hero in a random direction, inside the arena.
Vec2 QuestPoint(Stage& stage, float modifyingRatio = 1) {
    // Without a hero the distance is measured from the origin. Confining the point to the arena
    // may bring it closer than 20.
    const Vec2 hero = stage.PC() ? stage.PC()->Pos() : Vec2{};
    return stage.ConfineToWalkableArea(hero + stage.GetRandom().Direction() * 20, modifyingRatio);
}

// A point for the prison off any low wall, which would keep the hero from ever reaching it; a hundred draws at most.
Vec2 PrisonPoint(Stage& stage) {
    constexpr int MaxAttempts = 100;
    const auto onWall = [](Vec2 point) {
        return Engine::Physics::Current().OverlapPoint(point, Engine::PhysicsLayer::LowWall) != nullptr;
    };
    Vec2 point = QuestPoint(stage, 0.95f);
    // The bound ends the search even where walls cover much of the ground; the last point drawn is
    // then returned as it is.
    for (int attempt = 0; attempt < MaxAttempts && onWall(point); ++attempt)
        point = QuestPoint(stage, 0.95f);
    return point;
}

// A quest's monsters are weighted like the stage's opening row, so that its rows scale with the chapter.
MonsterInstanceInitialData QuestMonsterData(const Stage& stage, Vec2 at) {
    // Both weights stay at 1 when the stage has no event rows.
    float hpWeight = 1;
    float attackPowerWeight = 1;
    if (const auto* rows = stage.Data().Stages().FindStageEvents(stage.StageNumber()); rows && !rows->empty()) {
        hpWeight = rows->front().MonsterHPWeight;
        attackPowerWeight = rows->front().MonsterAttackPowerWeight;
    }
    return MonsterInstanceInitialData::CreateForStageMonster(at, hpWeight, attackPowerWeight, 0, 0, {});
}

Monster& SpawnQuestMonster(Stage& stage, CharacterType type, Vec2 at) {
    return CreateMonster(stage, {.Type = type, .Data = QuestMonsterData(stage, at)});
}

// Seconds of the monster's "appear" clip; a body without a rig appears at once.
float AppearLength(const Stage& stage, CharacterType type) {
    const std::string& body = stage.Data().Monsters().Get(type).SkeletonDataPath;
    if (!body.ends_with(".asset"))
        return 0;
    const auto rig = ResourcePool::Instance().LoadResource<Engine::RigDefinition>(body);
    const Engine::RigClip* appear = rig ? rig->FindClip("appear") : nullptr;
    // A missing rig or clip also counts as 0, so the guards' first step is then not held back.
    return appear ? appear->Duration : 0;
}

// The guard's orders, while it still takes them.
ISummonedMonsterCommandSender* GuardOrders(const CharacterHandle& guard) {
    // Null when the handle no longer leads to a monster, when the monster is dead or has no
    // controller, or when its current strategy does not take orders. Callers test for this before
    // they send a command.
    auto* monster = dynamic_cast<Monster*>(guard.Get());
    if (!monster || monster->IsDead() || !monster->Controller())
        return nullptr;
    return dynamic_cast<ISummonedMonsterCommandSender*>(monster->Controller()->Current());
}

}  // namespace

// The life of a quest

void QuestBase::Initialize(Stage& stage, float now) {
    // The display row has to exist before the hook runs, since the start and finish of the quest
    // are shown on that same row.
    _questState = QuestState::WaitingToStart;
    _begunWaitAt = now;
    IStageView& view = stage.Host().View;
    _displayRow = view.AddQuestDisplayer(StaticData.QuestObjective == QuestObjective::KillBoss);
    view.DisplayCreateQuest(_displayRow, StaticData.RewardIconPath,
                            StaticData.QuestObjective == QuestObjective::RescueCharacter,
                            StaticData.StartGoalDescription, now, QUEST_START_WAIT_TIME);
    BegunWaitingToStart(stage, now);
}

// Makes at most one change of state per call, so a quest that starts in this call is tested for
// completion in the next one at the earliest. In both running states the time limit is tested
// first, and the per-frame hook runs only if neither limit nor goal was reached.
void QuestBase::Update(Stage& stage, float now) {
    switch (_questState) {
        case QuestState::WaitingToStart:
            // The comparison is strict: a wait begun at 100 can still turn into a start at exactly
            // 115, and fails at the first update after that.
            if (_begunWaitAt + QUEST_START_WAIT_TIME < now) {
                Fail(stage, now);
            } else if (IsAbleToStartQuest(stage, now)) {
                _startedAt = now;
                _questState = QuestState::InProgress;
                stage.Host().View.DisplayStartQuest(_displayRow, StaticData.ProgressGoalDescription, now,
                                                    StaticData.QuestTime);
                Started(stage, now);
            } else {
                WaitedToStart(stage, now);
            }
            return;
        case QuestState::InProgress:
            // With a start at 110 and a QuestTime of 60, reaching the goal at 170 still counts. At
            // the first update past 170 the quest fails, even if the goal is met in that same
            // update.
            if (now > _startedAt + StaticData.QuestTime) {
                Fail(stage, now);
            } else if (IsAbleToCompleteQuest(stage, now)) {
                _questState = QuestState::FinishedWithSuccess;
                stage.Host().View.DisplayFinishQuest(_displayRow, true);
                CompletedWithSuccess(stage, now);
            } else {
                Progressed(stage, now);
            }
            return;
        // A quest that has ended, or was never initialized, ignores further updates.
        case QuestState::FinishedWithSuccess:
        case QuestState::Failed:
        case QuestState::Invalid: return;
    }
    throw NotImplementedException(Format("{0} 상태 구현 안 됨. 구현해주세요.", _questState));
}

// Besides the two time limits, a quest's own per-frame hooks may call this. Update returns right
// after those hooks, so the new state is not overwritten.
void QuestBase::Fail(Stage& stage, float now) {
    _questState = QuestState::Failed;
    stage.Host().View.DisplayFinishQuest(_displayRow, false);
    FinishedWithFailure(stage, now);
}

void QuestBase::GiveReward(Stage& stage, Vec2 spawnPosition) const {
    switch (StaticData.QuestReward) {
        case QuestReward::SkillBox: CreateSkillBoxObject(stage, spawnPosition); return;
        case QuestReward::CombatNPC: {
            const Shared::HeroType heroType = Shared::HeroTypeExtension::ToHeroType(StaticData.QuestCharacter1);
            const Shared::DisguiseKitId kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
            // A new recruit in its plain kit, fighting with what the player's hero wears and the account has earned.
            HeroLoadout loadout{.StaticData = &stage.Data().Heroes().Get(heroType),
                                .HeroData = {.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                             .HeroType = heroType,
                                             .Grade = Shared::Grade::D,
                                             .Level = 1},
                                .DisguiseKitId = kit,
                                .AffinityLevel = AffinityLevelOfOwnedKit ? AffinityLevelOfOwnedKit(kit) : 0};
            // The player's gear and progress are copied into the recruit's loadout. Without a hero
            // on the stage these fields keep their defaults and the companion still joins.
            if (const PlayerCharacter* leader = stage.PC()) {
                const HeroLoadout& led = leader->Loadout();
                loadout.UserSkillDeck = led.UserSkillDeck;
                loadout.EquippedEquipments = led.EquippedEquipments;
                loadout.EvolutionData = led.EvolutionData;
                loadout.CompletedCollections = led.CompletedCollections;
                loadout.GuildReputationLevel = led.GuildReputationLevel;
                loadout.GuildRank = led.GuildRank;
            }
            // The companion draws from a deck of the challenge's chapter.
            if (const auto* chapter = stage.Data().Chapters().FindChapterByStageNumber(stage.StageNumber()))
                loadout.SkillCounts = std::pair{chapter->ActiveSkillCount, chapter->PassiveSkillCount};
            stage.CreateAIPC(PCAIType::FollowLeader, loadout, false, spawnPosition, DefenceSector::None, 0);
            return;
        }
    }
    throw NotImplementedException(
        Format("{0} 퀘스트 보상이 구현되지 않았습니다. 퀘스트 보상을 구현해주세요.", StaticData.QuestReward));
}

// Kill a boss

void KillBossQuest::BegunWaitingToStart(Stage& stage, float) {
    // The boss is on the stage from the wait onwards, so it can be killed before the quest has
    // started. The flag then stays set, and once the start condition holds, the next update
    // completes the quest.
    _bossSpawnPosition = QuestPoint(stage);
    Monster& boss = SpawnQuestMonster(stage, StaticData.QuestCharacter1, _bossSpawnPosition);
    boss.AddEmphasisCircle(Color::Blue);
    boss.AddMonsterNameDisplayer(Color::Blue);
    boss.ShowHPBar({0, -0.4f}, {1, 1}, HPBar::MONSTER_COLOR);
    boss.AddNavigationArrow(stage, false, QUEST_NAVIGATION_ARROW_PATH, "QUEST");
    boss.EventHandlers().AddOnDeadHandler([hasDied = _hasBossDied](Stage&, Character&, Vec2) { *hasDied = true; });
    _boss = boss;
}

void KillBossQuest::Started(Stage& stage, float) {
    if (const auto* boss = dynamic_cast<const Monster*>(_boss.Get()))
        stage.Host().View.ShowBossNameUI(boss->StaticData.MonsterName);
}

// Either the spawn point comes into the camera's view or the boss starts to move. The camera is
// tested against the stored spawn point, not the boss's present place, and is left out while there
// is no camera controller.
bool KillBossQuest::IsAbleToStartQuest(Stage&, float) {
    const Character* boss = _boss.Get();
    const bool seen = ProcessWide<CameraController>::TryGet() &&
                      CameraController::Current().GetWorldRectInCamera().Contains(_bossSpawnPosition);
    return seen || (boss && boss->MoveDir != Vec2{});
}

bool KillBossQuest::IsAbleToCompleteQuest(Stage&, float) {
    return *_hasBossDied;
}

// The handle counts as dead both for a killed boss and for one that has left, so the flag set by
// the death handler tells them apart: a dead handle with the flag still false means that it left.
void KillBossQuest::FailOnceTheBossIsGone(Stage& stage, float now) {
    if (!*_hasBossDied && _boss.IsDead())
        Fail(stage, now);
}

void KillBossQuest::CompletedWithSuccess(Stage& stage, float) {
    // The reward drops where the handle reports the boss, which may be far from the spawn point.
    GiveReward(stage, _boss.Pos());
    if (auto* boss = dynamic_cast<Monster*>(_boss.Get()))
        boss->RemoveNavigationArrow();
}

// Leaving the stage takes its markers with it.
void KillBossQuest::FinishedWithFailure(Stage& stage, float) {
    // A boss that still lives when time runs out is taken off the stage. One that has already gone
    // needs nothing more.
    if (Character* boss = _boss.Get(); boss && !boss->IsDead())
        boss->DisappearFromStage(stage);
}

// Free a hero

void RescueCharacterQuest::BegunWaitingToStart(Stage& stage, float) {
    // This point anchors the rest of the quest: the start and finish distances, the guards' ring,
    // the patrollers and the reward are all measured from it.
    _rescueTargetPosition = PrisonPoint(stage);
    PrisonObject& prison =
        PrisonObject::Create(_rescueTargetPosition, Shared::HeroTypeExtension::ToHeroType(StaticData.QuestCharacter1));
    _prison = prison;
    _navigationArrow =
        stage.Host().View.AddNavigationArrow(prison.GetNode(), QUEST_NAVIGATION_ARROW_PATH, false, "Quest");
}

void RescueCharacterQuest::RemoveNavigationArrow(Stage& stage) {
    // The stored id is cleared as it is handed over, so a second call does nothing.
    if (_navigationArrow)
        stage.Host().View.RemoveNavigationArrow(*std::exchange(_navigationArrow, std::nullopt));
}

bool RescueCharacterQuest::IsAbleToStartQuest(Stage& stage, float) {
    // The distance is squared, so the hero must come within 10 units. An offset of (6, 7) gives 85
    // and starts the quest; (6, 8) gives exactly 100 and does not.
    return stage.PC() && SqrDistance(stage.PC()->Pos(), _rescueTargetPosition) < 100;
}

// The guards are called up round the prison as a ring that turns one place every `PATROL_INTERVAL` once they have
// appeared.
void RescueCharacterQuest::Started(Stage& stage, float now) {
    const float appear = AppearLength(stage, StaticData.QuestCharacter2);
    for (int i = 0; i < MAX_GUARD_MONSTERS_AMOUNT; ++i) {
        // Twelve guards stand 30 degrees apart on a circle of radius 3.5. Guard 3, for example,
        // gets a quarter turn and stands at (0, 3.5) from the prison.
        const float angle = 2 * Pi * static_cast<float>(i) / MAX_GUARD_MONSTERS_AMOUNT;
        const Vec2 point = _rescueTargetPosition + 3.5f * Vec2{std::cos(angle), std::sin(angle)};
        // The cast is to a reference, so a summoned monster with another kind of strategy throws
        // here instead of joining the ring without being able to take orders.
        auto& orders = dynamic_cast<SummonedMonsterAIStrategy&>(
            SummonMonster(stage, {.Type = StaticData.QuestCharacter2, .Data = QuestMonsterData(stage, point)}, appear));
        _guards.emplace_back(*orders.Summoned());
        // Filled in step with _guards, because Progressed uses one index for both lists.
        _guardPositions.push_back(point);
    }
    _guardMonstersMoveAt = now + appear;
    // The slots must exist first, as SpawnPatroller assigns into its slot rather than appending.
    _patrollerMonsters.resize(MAX_PATROLLER_MONSTERS_AMOUNT);
    for (std::size_t slot = 0; slot < _patrollerMonsters.size(); ++slot)
        SpawnPatroller(stage, slot);
}

void RescueCharacterQuest::SpawnPatroller(Stage& stage, std::size_t slot) {
    // The draw is between whole numbers, so patrollers start at whole distances from the prison.
    const float distance = static_cast<float>(stage.GetRandom().Range(5, 20));
    Monster& patroller = SpawnQuestMonster(stage, StaticData.QuestCharacter3,
                                           _rescueTargetPosition + stage.GetRandom().Direction() * distance);
    // Its body may go back to the pool and serve another monster before the quest looks again, so the time of its
    // removal is kept when it dies.
    auto removedAt = std::make_shared<float>(std::numeric_limits<float>::max());
    patroller.EventHandlers().AddOnDeadHandler(
        [removedAt](Stage&, Character& owner, Vec2) { *removedAt = owner.WillBeRemovedFromStageAt; });
    _patrollerMonsters[slot] = {patroller, std::move(removedAt)};
}

void RescueCharacterQuest::Progressed(Stage& stage, float now) {
    for (std::size_t slot = 0; slot < _patrollerMonsters.size(); ++slot) {
        const Patroller& patroller = _patrollerMonsters[slot];
        // A slot is filled again more than 5 seconds after its dead patroller's removal: with a
        // removal at 40, the next one comes at the first update past 45. Until the death handler
        // has run, the stored time is the largest float, which keeps this test false.
        if (patroller.Monster.IsDead() && *patroller.RemovedAt + 5 < now)
            SpawnPatroller(stage, slot);
    }
    if (_guards.empty() || now <= _guardMonstersMoveAt)
        return;
    // Each guard walks on to the place of the one before it.
    std::rotate(_guards.begin(), _guards.begin() + 1, _guards.end());
    // With guards A, B and C at points 0, 1 and 2, the rotation gives B, C, A, so B walks to point
    // 0, C to 1 and A to 2. A dead guard keeps its entry and is skipped, so the gap it leaves
    // travels round with the ring.
    for (std::size_t i = 0; i < _guards.size(); ++i)
        if (ISummonedMonsterCommandSender* orders = GuardOrders(_guards[i]))
            orders->SendMoveCommand(stage, _guardPositions[i]);
    // Counted from this update rather than from the time the step was due, so a late frame does
    // not lead to two steps in quick succession.
    _guardMonstersMoveAt = now + PATROL_INTERVAL;
}

bool RescueCharacterQuest::IsAbleToCompleteQuest(Stage& stage, float) {
    // Also a squared distance: the hero must come within about 1.87 units, well inside the guards'
    // ring of 3.5. An offset of (1.5, 1) gives 3.25 and completes the quest; (2, 0) gives 4 and
    // does not.
    return stage.PC() && SqrDistance(stage.PC()->Pos(), _rescueTargetPosition) < 3.5f;
}

int RescueCharacterQuest::LivingPatrollers() const {
    return static_cast<int>(std::count_if(_patrollerMonsters.begin(), _patrollerMonsters.end(),
                                          [](const Patroller& patroller) { return !patroller.Monster.IsDead(); }));
}

void RescueCharacterQuest::ClearPrison(Stage& stage) {
    const auto kill = [&stage](const CharacterHandle& monster) {
        // Looked up and tested at the moment of the kill, since an entry may be dead already or
        // its handle may lead nowhere.
        if (Character* living = monster.Get(); living && !living->IsDead())
            living->ForceKillSelf(stage);
    };
    // A guard that still takes orders is first told to kill itself through its strategy. The
    // direct kill then catches one that is still alive or no longer listens, and passes over one
    // that the order has already finished.
    for (const CharacterHandle& guard : _guards) {
        if (ISummonedMonsterCommandSender* orders = GuardOrders(guard))
            orders->SendForceKillSelfCommand(stage);
        kill(guard);
    }
    for (const Patroller& patroller : _patrollerMonsters)
        kill(patroller.Monster);
}

void RescueCharacterQuest::CompletedWithSuccess(Stage& stage, float) {
    ClearPrison(stage);
    if (PrisonObject* prison = _prison.Get())
        prison->LiberateCharacter();
    RemoveNavigationArrow(stage);
    // Given after the guards and patrollers have been killed, so a freed hero joins at the prison
    // once they have been dealt with.
    GiveReward(stage, _rescueTargetPosition);
}

// The captive is let go all the same, without joining; the empty prison then fades away.
void RescueCharacterQuest::FinishedWithFailure(Stage& stage, float) {
    // If the quest fails during the wait, the guards and patrollers were never spawned. Both lists
    // are then empty and this does nothing.
    ClearPrison(stage);
    if (PrisonObject* prison = _prison.Get())
        prison->LiberateCharacter();
    RemoveNavigationArrow(stage);
}

// The schedule

QuestScheduler::QuestScheduler(StageType stageType, const StageEventController& schedule,
                               const std::vector<QuestId>& questIds) {
    // On other stage types the schedule stays empty, and Update then never begins a quest.
    if (stageType != StageType::ChapterChallenge)
        return;
    std::vector<float> bossTimes;
    schedule.GetBossSpawnTimes(bossTimes);
    // Each of the two quests hangs on a boss time of its own. With fewer than two the error is
    // logged and the stage goes on without quests; boss times after the second are not used.
    if (bossTimes.size() < 2) {
        Log::I().Error(Format("{0} {1} 에 보스 등장이 2개 이상이어야 합니다.", stageType,
                              schedule.Events().empty() ? 0 : schedule.Events().front()->StageNumber));
        return;
    }
    if (questIds.size() != 2) {
        Log::I().Error("챕터 도전에서 실행할 퀘스트는 2개여야 합니다.");
        return;
    }
    // Boss times of 120 and 300 give quests at 121 and 301.
    _questSchedules = {{questIds[0], bossTimes[0] + 1}, {questIds[1], bossTimes[1] + 1}};
}

// Two clocks are in play: stageRunningTime decides when a quest begins, while now drives the
// limits inside it. A call that begins a quest does not update it as well.
void QuestScheduler::Update(Stage& stage, float stageRunningTime, float now) {
    if (_nextQuestIndex < _questSchedules.size() && _questSchedules[_nextQuestIndex].second <= stageRunningTime) {
        const QuestId id = _questSchedules[_nextQuestIndex++].first;
        // The quest keeps a reference to this row, not a copy, so the row must stay in place for
        // as long as the quest lives.
        const QuestStaticData* row = stage.Data().Quests().FindQuest(id);
        if (!row)
            throw LogicErrorException(Format("{0} 퀘스트 데이터가 없습니다. 퀘스트 시작에 실패함.", id));
        switch (row->QuestObjective) {
            case QuestObjective::RescueCharacter:
                _questInProgress = std::make_unique<RescueCharacterQuest>(*row);
                break;
            case QuestObjective::KillBoss: _questInProgress = std::make_unique<KillBossQuest>(*row); break;
            default: throw NotImplementedException(Format("{0}가 구현되지 않았습니다.", row->QuestObjective));
        }
        // Handed over before the quest runs, because the reward for a rescue asks it for the freed
        // hero's affinity; left unset, the affinity is 0.
        _questInProgress->AffinityLevelOfOwnedKit = AffinityLevelOfOwnedKit;
        _questInProgress->Initialize(stage, now);
        return;
    }
    if (!_questInProgress)
        return;
    _questInProgress->Update(stage, now);
    if (_questInProgress->IsFinished()) {
        // The state has to be read before the quest is destroyed. A failed quest is dropped in the
        // same way but adds nothing to the count.
        if (_questInProgress->State() == QuestState::FinishedWithSuccess)
            ++_completedQuests;
        _questInProgress.reset();
    }
}

}  // namespace Vexel
