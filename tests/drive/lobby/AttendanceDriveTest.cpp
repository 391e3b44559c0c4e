// The attendance books as a player goes through them, one script step at a time, each checked against the account
// that the server keeps. The steps are tests/drive/scripts/attendance.txt, run in sections.
#include <gtest/gtest.h>

#include <fstream>

#include "drive/LobbyModes.h"
#include "engine/platform/Preferences.h"

namespace Vexel {
namespace {

using Shared::AttendanceEventId;

class AttendanceDrive : public ScriptedLobby {
protected:
    AttendanceDrive() : ScriptedLobby("attendance.txt") {}

    static Shared::AttendanceStatus StatusOf(const Shared::UserGameData& data, AttendanceEventId id) {
        const auto found = std::ranges::find(data.AttendanceStatuses, id, &Shared::AttendanceStatus::Id);
        return found == data.AttendanceStatuses.end() ? Shared::AttendanceStatus{.Id = id} : *found;
    }

    // Where the device keeps which reminders it has scheduled. The running client writes its preferences on a thread
    // of their own, so the file holds what it has set once that write has ended.
    std::string ReadPreferences() const {
        Engine::Preferences::Current().Save();
        std::ifstream in(Home / "preferences.json");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(AttendanceDrive, EachBookClaimsOnceADayByTheGamesClockAndNeverTwice) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 4;
        data.AttendanceStatuses.clear();
    });
    // Two and a half minutes before midnight, so that the next day comes during the run.
    DriveClock::SetTime(Home,
                        Now().Date() + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(57) + TimeSpan::FromSeconds(30));
    const DateTime firstDay = Now().Date();
    ASSERT_EQ(Play("open"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    for (const AttendanceEventId id :
         {AttendanceEventId::Basic, AttendanceEventId::Beginner, AttendanceEventId::Ostrel, AttendanceEventId::Ostrel2,
          AttendanceEventId::Ostrel3, AttendanceEventId::Cindergrave}) {
        EXPECT_EQ(StatusOf(data, id).AttendedDays, 1) << EnumName(id);
        EXPECT_EQ(StatusOf(data, id).RewardedCount, 0) << EnumName(id);
    }

    // The first day of the daily book pays 5,000 gold, once for a double tap.
    const std::int64_t gold = data.Gold;
    ASSERT_EQ(Play("claim the day"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(StatusOf(data, AttendanceEventId::Basic).RewardedCount, 1);
    EXPECT_EQ(data.Gold, gold + 5000);

    // The beginner's first day pays 100 gems and asks for the next morning's reminder.
    const std::int64_t gems = data.GetTotalGemAmount();
    ASSERT_EQ(Play("claim the beginner's day"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(StatusOf(data, AttendanceEventId::Beginner).RewardedCount, 1);
    EXPECT_EQ(data.GetTotalGemAmount(), gems + 100);
    EXPECT_NE(ReadPreferences().find("BeginerAttendanceRewardAvailable"), std::string::npos);

    // Ostrel's first day pays 50 gems; a second tap would have been taken for a forged claim.
    const std::int64_t gemsBefore = data.GetTotalGemAmount();
    ASSERT_EQ(Play("claim the collaboration day"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(StatusOf(data, AttendanceEventId::Ostrel).RewardedCount, 1);
    EXPECT_EQ(data.GetTotalGemAmount(), gemsBefore + 50);

    ASSERT_EQ(Play("close the other books"), 0) << Out.str();
    // Back the same day only the books with a day still unclaimed open again.
    ASSERT_EQ(Play("back the same day"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(StatusOf(data, AttendanceEventId::Basic).AttendedDays, 1);
    EXPECT_EQ(StatusOf(data, AttendanceEventId::Beginner).RewardedCount, 1);

    ASSERT_EQ(Play("the next day"), 0) << Out.str();
    data = StoredPlayer();
    ASSERT_GT(Now().Date(), firstDay);
    const Shared::AttendanceStatus basic = StatusOf(data, AttendanceEventId::Basic);
    EXPECT_EQ(basic.AttendedDays, 2);
    EXPECT_EQ(basic.RewardedCount, 2);
    EXPECT_EQ(basic.LastAttendedAt.Date(), Now().Date());
}

}  // namespace
}  // namespace Vexel
