// Attendance events: a reward for each day attended, and rewards for the points that days of attendance add up to.
#pragma once

#include <string>
#include <vector>

#include "base/ILogger.h"
#include "base/OrderedMap.h"
#include "base/Time.h"
#include "shared/types/EventTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct AttendanceRewardStaticData {
    AttendanceEventId EventId{};
    // From 1.
    int DayNumber = 0;
    int AttendancePoints = 0;
    const ItemWrapperStaticData* AttendanceReward = nullptr;
};

struct AttendancePointRewardStaticData {
    AttendanceEventId EventId{};
    int RequiredAttendancePoints = 0;
    const ItemWrapperStaticData* AttendancePointReward = nullptr;
};

struct AttendanceEventStaticData {
    AttendanceEventId Id{};
    std::string Name;
    std::string Description;
    DateTime BeginAt;
    DateTime EndAt;
    Shared::AttendanceRepeatType AttendanceRepeatType{};
    // Day n at n - 1.
    std::vector<AttendanceRewardStaticData> Rewards;
    // By rising points.
    std::vector<AttendancePointRewardStaticData> PointRewards;

    int DayCount() const { return static_cast<int>(Rewards.size()); }
    int PointRewardsCount() const { return static_cast<int>(PointRewards.size()); }
    // For a day from 1 to DayCount.
    const AttendanceRewardStaticData& GetReward(int dayNumber) const { return Rewards.at(dayNumber - 1); }
    const AttendancePointRewardStaticData* FindPointReward(int pointIndex) const;
    // The number of point rewards reached with that many points.
    int CalculatePointRewardAmount(int attendancePoint) const;
    bool CheckValidity(ILogger& logger) const;
};

class AttendanceStaticDataRepository {
public:
    AttendanceStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    AttendanceStaticDataRepository(const AttendanceStaticDataRepository&) = delete;

    std::vector<AttendanceEventId> AttendanceEventIds;

    // Null for an unknown event.
    const AttendanceEventStaticData* Get(AttendanceEventId eventId) const { return _attendanceEvents.Find(eventId); }
    const AttendanceRewardStaticData* GetReward(AttendanceEventId eventId, int dayNumber) const;
    const AttendancePointRewardStaticData* GetPointReward(AttendanceEventId eventId, int pointIndex) const;
    // Logs the first fault at Error level.
    bool CheckValidity(ILogger& logger) const;

private:
    OrderedMap<AttendanceEventId, AttendanceEventStaticData> _attendanceEvents;
};

}  // namespace Shared
