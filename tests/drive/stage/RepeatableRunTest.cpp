// A driven run on one seed is the same run however busy the machine is: the server inside the program answers on a
// thread of its own, and a slow or a fast answer must not move what the game does.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "drive/Driver.h"
#include "drive/TestHomes.h"
#include "drive/UnattendedStage.h"

namespace Vexel {
namespace {

// Through the sample account's announcements into a chapter challenge, and some seconds of it on auto-play.
constexpr const char* IntoAChallenge = R"(
wait _mainLobbyPage
wait UnlockContentPopup
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
until ReviewPopup/_closeButton DisplayCharacterPopup/_confirmButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton
until !ReviewPopup ReviewPopup/_closeButton
tap _goToChallengePageButton
wait _chapterChallengeButton
tap _chapterChallengeButton/_button
run 1
tap ChapterChallengeBar1/_challengeButton
wait ChapterChallengeDetailPopup/_startButton
tap ChapterChallengeDetailPopup/_startButton
wait _pauseButton
run 25
)";

// Keeps every core spinning while it lives.
class BusyMachine {
public:
    BusyMachine() {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            _spinners.emplace_back([this] {
                std::uint64_t sink = 0;
                while (!_stop.load(std::memory_order_relaxed))
                    sink = sink * 6364136223846793005ull + 1;
                _sunk += sink;
            });
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;
    ~BusyMachine() {
        _stop = true;
        for (std::thread& spinner : _spinners)
            spinner.join();
    }

private:
    std::atomic<bool> _stop = false;
    std::atomic<std::uint64_t> _sunk = 0;
    std::vector<std::thread> _spinners;
};

struct Outcome {
    std::uint64_t Hash = 0;
    std::int64_t Kills = 0;
    std::vector<Shared::SkillKey> Skills;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << "hash " << outcome.Hash << ", kills " << outcome.Kills << ", skills";
    for (const Shared::SkillKey& key : outcome.Skills)
        out << ' ' << static_cast<int>(key.Id) << '/' << key.Level;
    return out;
}

Outcome PlayOnce(const std::string& name, std::ostringstream& log) {
    const std::filesystem::path home = FreshHome("repeatable-" + name);
    Driver driver(DriveOptions{.App = {.Home = home, .Seed = 5}, .Account = "mid"}, log);
    std::istringstream steps(IntoAChallenge);
    if (driver.RunSteps(steps, name) != 0)
        return {};
    const Stage& stage = *Stage::Current();
    return {.Hash = StateHash(stage, 0),
            .Kills = stage.EliminatedMonsters(),
            .Skills = stage.PC()->Skills()->GetAcquiredSkillKeys()};
}

TEST(RepeatableRun, AChallengeOnOneSeedIsTheSameOnAnIdleAndABusyMachine) {
    std::ostringstream log;
    const Outcome idle = PlayOnce("idle", log);
    ASSERT_NE(idle.Hash, 0u) << log.str();
    ASSERT_GT(idle.Kills, 0);
    Outcome busy;
    {
        const BusyMachine machine;
        busy = PlayOnce("busy", log);
    }
    ASSERT_NE(busy.Hash, 0u) << log.str();
    EXPECT_EQ(busy, idle);
}

}  // namespace
}  // namespace Vexel
