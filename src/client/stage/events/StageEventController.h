// The timed events of a stage. The controller builds the schedule once from the stage's event rows, keeps the stage's
// running clock, and each frame runs every call that has fallen due: an event's `Begin`, its periodic `Update` ticks
// and its `End`. An event may hold the clock (the entry show, a boss fight); the schedule is over one second after
// its last call.
#pragma once

#include <memory>
#include <vector>

#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using Shared::StageEventStaticData;
using Shared::StageStaticData;

class QuestScheduler;
class StageEventBase;

// What the events that hold the clock see of the schedule.
class IStageTimerControllable {
public:
    virtual ~IStageTimerControllable() = default;
    virtual bool StartStageTimer(float startRunningTime) = 0;
    virtual void PauseStageTimer(StageEventBase& pauser) = 0;
    virtual void ResumeStageTimer(StageEventBase& pauser) = 0;
    virtual float GetLastBossSpawnTime() const = 0;
};

class StageEventBase {
public:
    explicit StageEventBase(const StageEventStaticData& row);
    virtual ~StageEventBase() = default;

    // `tick` is 0, 1, 2 ... for the scheduled ticks and -1 for each frame in which the event holds the clock.
    virtual void Update(Stage& stage, int tick) = 0;
    // Sends the camera the event's size; kinds that override it call it first.
    virtual void Begin(Stage& stage);
    virtual void End(Stage& stage) = 0;

    // Calls from the schedule. A resumed stage replays only its last seconds, so an event that began before them
    // gets its later ticks and its end without a begin; an event that has ended (a boss fight ends itself) takes no
    // more calls.
    void RunBegin(Stage& stage);
    void RunUpdate(Stage& stage, int tick);
    void RunEnd(Stage& stage);
    bool HasEnded() const { return _hasEnded; }

    const StageEventStaticData& Row() const { return _row; }
    float TargetCameraOrthographicSize() const { return _row.CameraSize; }

    const int StageNumber;
    const float BeginAt;
    const float EndAt;
    const int StageEventTickMaxNumber;

private:
    StageEventStaticData _row;
    bool _hasEnded = false;
};

VEXEL_ENUM(StageEventCallType, Begin = 0, Update, End);

struct StageEventExecutionInfo {
    int PriorityIndex = 0;
    StageEventCallType CallType{};
    float ExecutingAt = 0;
    StageEventBase* StageEvent = nullptr;
    int StageEventTickNumber = 0;

    bool operator<(const StageEventExecutionInfo& other) const;
};

class StageEventController final : public IStageSchedule, public IStageTimerControllable {
public:
    StageEventController(const std::vector<StageEventStaticData>& rows, const StageStaticData& stageStaticData);
    ~StageEventController() override;

    // Builds the schedule of the stage's rows, throwing for a stage without any.
    static std::unique_ptr<StageEventController> ForStage(const Stage& stage);
    // Gives the stage its schedule and starts it: from the beginning with the entry show, or resumed at a saved
    // running time. Returns the schedule, which the stage owns.
    static StageEventController& Start(Stage& stage, float resumeAt = 0);

    bool StartStageTimer(float startRunningTime) override;
    // Whether the last start took up a saved run past its entry show; one saved while the show was on plays it again.
    bool ResumedPastEntry() const { return _resumedPastEntry; }
    // Sets the clock to a time before the schedule's end; what lies between the old and the new time never runs.
    // Refuses, returning false, a time below 0 or at or past the maximum stage time.
    bool Test_MoveStageRunningtime_only_use_CheatCommand(float runningTime);
    // The same jump forward, handing the hero what the skipped calls of the waves would have given: for each call
    // from the next one up to the new time, the wave's experience and its skill and item boxes, scattered 2 to 10
    // units about the hero, the experience in 100 drops. The same time limit holds.
    bool Test_MoveStageRunningTime_And_GainEXP_And_DropItem_Only_Use_CheatCommand(Stage& stage, float runningTime);
    void PauseStageTimer(StageEventBase& pauser) override;
    void ResumeStageTimer(StageEventBase& pauser) override;
    void InitializeStageEnterEvent(Stage& stage);
    // The side quests of a chapter challenge run, begun after its first two boss fights.
    void ScheduleQuests(const Stage& stage, const std::vector<Shared::QuestId>& questIds);
    QuestScheduler* Quests() const { return _quests.get(); }

    void Update(Stage& stage, float now) override;
    bool IsFinished() const override { return IsStageClear(); }
    float StageRunningTime() const override { return _stageRunningTime; }
    float MaxStageTime() const override { return _maxStageTime; }
    bool IsStageClear() const { return _stageRunningTime >= _maxStageTime + 1; }
    StageEventBase* Pauser() const { return _pauser; }

    void GetBossSpawnTimes(std::vector<float>& times) const;
    float GetLastBossSpawnTime() const override;
    int GetTotalBossAmount() const { return static_cast<int>(_bossSpawnEvents.size()); }
    const std::vector<StageEventExecutionInfo>& Entries() const { return _entries; }
    const std::vector<std::unique_ptr<StageEventBase>>& Events() const { return _events; }

private:
    bool IsWithinSchedule(float runningTime) const { return runningTime >= 0 && runningTime < _maxStageTime; }

    std::vector<std::unique_ptr<StageEventBase>> _events;
    std::vector<StageEventExecutionInfo> _entries;
    std::vector<StageEventBase*> _bossSpawnEvents;
    StageEventBase* _stageEnterEvent = nullptr;
    float _stageRunningTime = 0;
    float _maxStageTime = 0;
    bool _isStageTimerEnabled = false;
    bool _resumedPastEntry = false;
    std::size_t _prevExecutionIndex = 0;
    StageEventBase* _pauser = nullptr;
    std::unique_ptr<QuestScheduler> _quests;
};

}  // namespace Vexel
