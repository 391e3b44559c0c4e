/*
 * Turns the event rows into one list of timed calls, sorted once, and walks it with an index that
 * marks the next call to run. While an event holds the clock, the index stands still and only that
 * event is updated. Start gives the stage its schedule first, then sets up the defence, then
 * starts the clock, and plays the entry show only if the run is not resumed. Quests, the
 * difficulty timer and the extensions of the stage type are updated after the calls in every
 * frame, whether or not the clock is held.
 */
#include "client/stage/events/StageEventController.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/Log.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/events/DefenceAssignments.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/Quests.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

// Events

StageEventBase::StageEventBase(const StageEventStaticData& row)
    : StageNumber(row.StageNumber),
      BeginAt(row.BeginAt),
      EndAt(row.EndAt),
      StageEventTickMaxNumber(row.TickPeriod == 0 ? 0 : static_cast<int>((row.EndAt - row.BeginAt) / row.TickPeriod)),
      _row(row) {}

// The camera is optional here; without one the event still begins.
void StageEventBase::Begin(Stage&) {
    if (auto* camera = ProcessWide<CameraController>::TryGet())
        camera->SetOrthographicSize(TargetCameraOrthographicSize());
}

void StageEventBase::RunBegin(Stage& stage) {
    Begin(stage);
}

// Ticks are laid out in advance, so those left over after an early end still come due and are
// dropped here.
void StageEventBase::RunUpdate(Stage& stage, int tick) {
    if (!_hasEnded)
        Update(stage, tick);
}

void StageEventBase::RunEnd(Stage& stage) {
    if (_hasEnded)
        return;
    // Set before End runs, so that an End which leads back here cannot run twice.
    _hasEnded = true;
    End(stage);
}

bool StageEventExecutionInfo::operator<(const StageEventExecutionInfo& other) const {
    // Calls due at the same time go by row order, then Begin, Update, End. An event's first tick
    // shares its begin time, and this last key is what puts Begin before it.
    return std::tuple(ExecutingAt, PriorityIndex, ToNumber(CallType)) <
           std::tuple(other.ExecutingAt, other.PriorityIndex, ToNumber(other.CallType));
}

// The schedule

StageEventController::StageEventController(const std::vector<StageEventStaticData>& rows,
                                           const StageStaticData& stageStaticData) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StageEventStaticData& row = rows[i];
        // The events receive the controller while it is still being built, so their constructors
        // may keep the reference but cannot count on a finished schedule.
        std::unique_ptr<StageEventBase> event = CreateStageEvent(row, stageStaticData, *this);
        if (!event) {
            Log::I().Warn("stageEventType이 잘못되었습니다.");
            continue;
        }
        const int priority = static_cast<int>(i);
        StageEventBase* raw = event.get();
        _entries.push_back({priority, StageEventCallType::Begin, raw->BeginAt, raw, 0});
        // Bosses are kept in row order and not sorted by time, so the "last" boss is the one in
        // the last boss row.
        if (row.EventType == Shared::StageEventType::BossSpawn)
            _bossSpawnEvents.push_back(raw);
        if (row.EventType == Shared::StageEventType::StageEnterInit && !_stageEnterEvent)
            _stageEnterEvent = raw;
        // Ticks start at the begin time and none is added for the end: an event of 10 seconds with
        // a period of 3 has 3 ticks, at 0, 3 and 6 seconds after its begin.
        for (int k = 0; k < raw->StageEventTickMaxNumber; ++k)
            _entries.push_back(
                {priority, StageEventCallType::Update, raw->BeginAt + row.TickPeriod * static_cast<float>(k), raw, k});
        // A boss fight ends itself when the boss dies.
        if (row.EventType != Shared::StageEventType::BossSpawn)
            _entries.push_back({priority, StageEventCallType::End, raw->EndAt, raw, 0});
        _events.push_back(std::move(event));
    }
    // Must come before the maximum time is read, which is taken from the last entry.
    std::stable_sort(_entries.begin(), _entries.end());
    if (!_entries.empty())
        _maxStageTime = _entries.back().ExecutingAt;
}

StageEventController::~StageEventController() = default;

std::unique_ptr<StageEventController> StageEventController::ForStage(const Stage& stage) {
    const auto* rows = stage.Data().Stages().FindStageEvents(stage.StageNumber());
    if (!rows || rows->empty())
        throw DataErrorException(Format("스테이지 이벤트가 없습니다. StageNumber[{0}]", stage.StageNumber()));
    return std::make_unique<StageEventController>(*rows, stage.StaticData());
}

StageEventController& StageEventController::Start(Stage& stage, float resumeAt) {
    std::unique_ptr<StageEventController> owned = ForStage(stage);
    // The reference is taken before the move, because `owned` is empty afterwards.
    StageEventController& schedule = *owned;
    stage.SetSchedule(std::move(owned));
    stage.OnRePosition = [&stage](Character& character) {
        if (auto* monster = dynamic_cast<Monster*>(&character); monster && monster->Controller())
            monster->AI().OnRePosition(stage);
    };
    if (stage.GetStageType() == StageType::Defence)
        SetUpDefenceStage(stage);
    // A false result means the run starts from the beginning, the one case in which the entry
    // crowd is set up.
    if (!schedule.StartStageTimer(resumeAt))
        schedule.InitializeStageEnterEvent(stage);
    return schedule;
}

bool StageEventController::StartStageTimer(float startRunningTime) {
    _stageRunningTime = startRunningTime;
    _isStageTimerEnabled = true;
    _resumedPastEntry = startRunningTime >= 0.1f;
    if (!_resumedPastEntry) {
        _prevExecutionIndex = 0;
        return false;
    }
    // The entry show never runs again, and the last ten seconds before the saved time are replayed at once.
    _prevExecutionIndex = std::min<std::size_t>(2, _entries.size());
    // The first two entries are passed over whatever their times. Resuming at 125 then skips what
    // was due before 115, and the first update runs the calls from 115 up to 125, as the clock
    // already stands at 125.
    while (_prevExecutionIndex < _entries.size() && _entries[_prevExecutionIndex].ExecutingAt < startRunningTime - 10)
        ++_prevExecutionIndex;
    return true;
}

bool StageEventController::Test_MoveStageRunningtime_only_use_CheatCommand(float runningTime) {
    if (!IsWithinSchedule(runningTime))
        return false;
    _stageRunningTime = runningTime;
    // Searching from the start lets the clock go back as well as forward. An event that has ended
    // keeps that mark and takes no more ticks.
    _prevExecutionIndex = 0;
    while (_prevExecutionIndex < _entries.size() && _entries[_prevExecutionIndex].ExecutingAt < runningTime)
        ++_prevExecutionIndex;
    return true;
}

bool StageEventController::Test_MoveStageRunningTime_And_GainEXP_And_DropItem_Only_Use_CheatCommand(Stage& stage,
                                                                                                    float runningTime) {
    if (!IsWithinSchedule(runningTime))
        return false;
    PlayerCharacter* hero = stage.PC();
    Random& random = stage.GetRandom();
    // Reads the hero without a check, so it may be called only where a hero is known to exist.
    const auto aroundHero = [&] {
        const Vec2 direction = random.InsideUnitCircle().Normalized();
        return hero->CenterPos() + direction * random.Range(2.0f, 10.0f);
    };
    // A weight of -0.3 leaves 0.7 of the experience.
    const float expWeight = stage.Extension<StageDifficulty>().AdditionalExpDropWeight + 1;
    std::int64_t exp = 0;
    // From the next call on: calls that a hold left behind, due before the clock, are skipped too.
    std::size_t index = _prevExecutionIndex;
    for (; index < _entries.size() && runningTime > _entries[index].ExecutingAt; ++index) {
        const auto* wave = dynamic_cast<const MonsterSpawnStageEventBase*>(_entries[index].StageEvent);
        if (!wave || !hero)
            continue;
        // A wave that never began has not worked out its budget yet: the row's, weighted as a begin would.
        exp += static_cast<std::int64_t>(expWeight * static_cast<float>(wave->Row().TotalExp));
        for (DropItemType item : wave->DropItems()) {
            if (item == DropItemType::SkillBox)
                CreateSkillBoxObject(stage, aroundHero());
            else if (item == DropItemType::ItemBox)
                CreateItemBoxObject(stage, aroundHero());
        }
    }
    // The skipped events never sent the camera their sizes, so it takes the size of the event
    // whose call is next.
    if (index < _entries.size())
        if (auto* camera = ProcessWide<CameraController>::TryGet())
            camera->SetOrthographicSize(_entries[index].StageEvent->TargetCameraOrthographicSize());
    // The division drops the remainder: 12345 experience becomes 100 drops of 123.
    if (hero)
        for (int i = 0; i < 100; ++i)
            CreateExpObject(stage, exp / 100, aroundHero());
    _stageRunningTime = runningTime;
    _prevExecutionIndex = index;
    return true;
}

// A second hold is logged but still takes over, and from then on only the newer event gets the
// per-frame updates.
void StageEventController::PauseStageTimer(StageEventBase& pauser) {
    if (_pauser)
        Log::I().Error(
            "StageEventController가 이미 멈춰있습니다. PauseStageTimer 처리가 중복요청되면 안 됩니다. "
            "상황파악 후 수정해주세요.");
    _isStageTimerEnabled = false;
    _pauser = &pauser;
}

// The argument is not compared with the holder: a call from any event releases the clock, and one
// without a holder is logged but starts the clock all the same.
void StageEventController::ResumeStageTimer(StageEventBase&) {
    if (!_pauser)
        Log::I().Error(
            "StageEventController가 비어있습니다. ResumeStageTimer 처리가 중복요청되면 안 됩니다. 상황 "
            "파악 후 수정해주세요.");
    _pauser = nullptr;
    _isStageTimerEnabled = true;
}

void StageEventController::InitializeStageEnterEvent(Stage& stage) {
    // The cast gives null for a stage without an entry event, which then starts without a crowd.
    if (auto* enter = dynamic_cast<StageEnterInitEvent*>(_stageEnterEvent))
        enter->StageEnterInitialize(stage);
}

void StageEventController::Update(Stage& stage, float) {
    if (_isStageTimerEnabled) {
        _stageRunningTime += GameTime::Delta();
        std::size_t index = _prevExecutionIndex;
        // The comparison is strict, so a call due exactly at the clock's time waits for the next
        // frame.
        while (index < _entries.size() && _entries[index].ExecutingAt < _stageRunningTime) {
            const StageEventExecutionInfo entry = _entries[index];
            ++index;
            // The index moves past the entry before the call runs, so a call that throws is not
            // repeated in the next frame.
            _prevExecutionIndex = index;
            switch (entry.CallType) {
                case StageEventCallType::Begin: entry.StageEvent->RunBegin(stage); break;
                case StageEventCallType::Update: entry.StageEvent->RunUpdate(stage, entry.StageEventTickNumber); break;
                case StageEventCallType::End: entry.StageEvent->RunEnd(stage); break;
            }
            // A Begin may have just taken the clock. The remaining calls wait, even if due in this
            // very frame, and run once the clock is resumed.
            if (!_isStageTimerEnabled)
                break;
        }
        // Overwrites whatever a call may have written to the index, so events must not move the
        // schedule from inside their calls.
        _prevExecutionIndex = index;
    } else if (_pauser) {
        // Tick -1 tells the event that this is a held frame and not a scheduled tick.
        _pauser->RunUpdate(stage, -1);
    }
    if (_quests)
        _quests->Update(stage, _stageRunningTime, GameTime::Now());
    stage.Extension<StageDifficulty>().UpdateDifficultyEffects();
    if (stage.GetStageType() == StageType::Chapter)
        stage.Extension<RewardGoblinSpawner>().CheckAndSpawn(stage);
    if (stage.GetStageType() == StageType::ChapterChallenge)
        stage.Extension<ChallengeObjectiveChecker>().Update(stage);
    if (stage.GetStageType() == StageType::Defence) {
        stage.Extension<DefenceGuardPosts>().Update(stage, _stageRunningTime);
        stage.Extension<DefenceAssignmentManager>().Update(stage, _stageRunningTime);
    }
}

void StageEventController::ScheduleQuests(const Stage& stage, const std::vector<Shared::QuestId>& questIds) {
    _quests = std::make_unique<QuestScheduler>(stage.GetStageType(), *this, questIds);
}

// Appends to the caller's list without clearing it.
void StageEventController::GetBossSpawnTimes(std::vector<float>& times) const {
    for (const StageEventBase* boss : _bossSpawnEvents)
        times.push_back(boss->BeginAt);
}

// A stage without bosses gives -1, a time no running clock takes.
float StageEventController::GetLastBossSpawnTime() const {
    return _bossSpawnEvents.empty() ? -1 : _bossSpawnEvents.back()->BeginAt;
}

}  // namespace Vexel
