// The two side quests of a chapter challenge: kill a marked boss, or free a captured hero from a guarded prison. A
// quest begins one second after a boss fight, waits up to 15 s for the hero to engage it, then runs against its own
// time and, on success, drops its reward: a skill box, or the freed hero as a companion who follows the player.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "client/stage/characters/Character.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class PrisonObject;

class StageEventController;
using Shared::QuestId;
using Shared::QuestStaticData;

VEXEL_ENUM(QuestState, Invalid = -1, WaitingToStart = 0, InProgress, FinishedWithSuccess, Failed);

class QuestBase {
public:
    static constexpr float QUEST_START_WAIT_TIME = 15.0f;
    static constexpr const char* QUEST_NAVIGATION_ARROW_PATH =
        "Stages/UIs/HUDs/QuestNavigationArrow/QuestNavigationArrow";

    explicit QuestBase(const QuestStaticData& staticData) : StaticData(staticData) {}
    virtual ~QuestBase() = default;

    void Initialize(Stage& stage, float now);
    void Update(Stage& stage, float now);
    QuestState State() const { return _questState; }
    bool IsFinished() const {
        return _questState == QuestState::FinishedWithSuccess || _questState == QuestState::Failed;
    }
    void GiveReward(Stage& stage, Vec2 spawnPosition) const;

    const QuestStaticData& StaticData;
    // The affinity the player has reached with a kit, 0 for one not owned; a freed hero joins in its plain kit with it.
    std::function<std::int64_t(Shared::DisguiseKitId)> AffinityLevelOfOwnedKit;

protected:
    virtual void BegunWaitingToStart(Stage& stage, float now) = 0;
    virtual bool IsAbleToStartQuest(Stage& stage, float now) = 0;
    // Each frame of the wait in which the quest could not start yet.
    virtual void WaitedToStart(Stage&, float) {}
    virtual void Started(Stage& stage, float now) = 0;
    virtual void Progressed(Stage& stage, float now) = 0;
    virtual bool IsAbleToCompleteQuest(Stage& stage, float now) = 0;
    virtual void CompletedWithSuccess(Stage& stage, float now) = 0;
    virtual void FinishedWithFailure(Stage& stage, float now) = 0;
    void Fail(Stage& stage, float now);

private:
    QuestState _questState = QuestState::Invalid;
    float _begunWaitAt = std::numeric_limits<float>::max();
    float _startedAt = std::numeric_limits<float>::max();
    int _displayRow = 0;
};

class KillBossQuest final : public QuestBase {
public:
    using QuestBase::QuestBase;
    Character* Boss() const { return _boss.Get(); }

protected:
    void BegunWaitingToStart(Stage& stage, float now) override;
    bool IsAbleToStartQuest(Stage& stage, float now) override;
    void WaitedToStart(Stage& stage, float now) override { FailOnceTheBossIsGone(stage, now); }
    // The boss's name comes up as the hunt begins.
    void Started(Stage& stage, float now) override;
    void Progressed(Stage& stage, float now) override { FailOnceTheBossIsGone(stage, now); }
    bool IsAbleToCompleteQuest(Stage& stage, float now) override;
    void CompletedWithSuccess(Stage& stage, float now) override;
    void FinishedWithFailure(Stage& stage, float now) override;

private:
    // A boss that left the arena without dying, as the stage's own boss sweeps it away, can no longer be beaten.
    void FailOnceTheBossIsGone(Stage& stage, float now);

    CharacterHandle _boss;
    Vec2 _bossSpawnPosition;
    // Set when the boss dies; shared with its death handler, which the boss may keep past the quest.
    std::shared_ptr<bool> _hasBossDied = std::make_shared<bool>(false);
};

class RescueCharacterQuest final : public QuestBase {
public:
    static constexpr int MAX_GUARD_MONSTERS_AMOUNT = 12;
    static constexpr int MAX_PATROLLER_MONSTERS_AMOUNT = 20;
    // Seconds between two steps of the guards' ring round the prison.
    static constexpr float PATROL_INTERVAL = 2.0f;

    using QuestBase::QuestBase;
    Vec2 PrisonPosition() const { return _rescueTargetPosition; }
    const PrisonObject* Prison() const { return _prison.Get(); }
    int LivingPatrollers() const;

protected:
    void BegunWaitingToStart(Stage& stage, float now) override;
    bool IsAbleToStartQuest(Stage& stage, float now) override;
    void Started(Stage& stage, float now) override;
    void Progressed(Stage& stage, float now) override;
    bool IsAbleToCompleteQuest(Stage& stage, float now) override;
    void CompletedWithSuccess(Stage& stage, float now) override;
    void FinishedWithFailure(Stage& stage, float now) override;

private:
    void SpawnPatroller(Stage& stage, std::size_t slot);
    void ClearPrison(Stage& stage);
    void RemoveNavigationArrow(Stage& stage);

    struct Patroller {
        CharacterHandle Monster;
        std::shared_ptr<float> RemovedAt;
    };

    Vec2 _rescueTargetPosition;
    Handle<PrisonObject> _prison;
    std::optional<int> _navigationArrow;
    // Kept by handle: a monster that died may already serve another wave. Guard i belongs at guard point i.
    std::vector<CharacterHandle> _guards;
    std::vector<Vec2> _guardPositions;
    float _guardMonstersMoveAt = 0;
    std::vector<Patroller> _patrollerMonsters;
};

class QuestScheduler final {
public:
    QuestScheduler(StageType stageType, const StageEventController& schedule, const std::vector<QuestId>& questIds);

    void Update(Stage& stage, float stageRunningTime, float now);
    QuestBase* Current() const { return _questInProgress.get(); }
    int CompletedQuests() const { return _completedQuests; }

    // Handed to every quest it begins.
    std::function<std::int64_t(Shared::DisguiseKitId)> AffinityLevelOfOwnedKit;

private:
    std::vector<std::pair<QuestId, float>> _questSchedules;
    std::size_t _nextQuestIndex = 0;
    std::unique_ptr<QuestBase> _questInProgress;
    int _completedQuests = 0;
};

}  // namespace Vexel
