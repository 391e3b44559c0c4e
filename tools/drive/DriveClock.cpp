/*
 * Carries a simulated time of day between runs as one line of text in the home folder, read when a
 * clock is built, moved in memory frame by frame and written back by Keep or on destruction.
 */
#include "drive/DriveClock.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

std::filesystem::path FileOf(const std::filesystem::path& home) {
    return home / "drive-clock.txt";
}

}  // namespace

// A missing or empty file and a line that does not parse all give the first morning.
DateTime DriveClock::TimeOf(const std::filesystem::path& home) {
    std::ifstream file(FileOf(home));
    std::string text;
    if (!std::getline(file, text))
        return FirstMorning();
    const std::optional<DateTime> time = DateTime::TryParse(text);
    return time.value_or(FirstMorning());
}

void DriveClock::SetTime(const std::filesystem::path& home, DateTime time) {
    std::filesystem::create_directories(home);
    std::ofstream(FileOf(home)) << time.ToString() << '\n';
}

// _home is declared before _clock, so TimeOf reads the member already filled, not the moved-from
// parameter.
DriveClock::DriveClock(std::filesystem::path home) : _home(std::move(home)), _clock(TimeOf(_home)) {
    setenv("TZ", "UTC0", 1);
    // Makes the C library take up the changed TZ at once.
    tzset();
}

void DriveClock::Advance() {
    _clock.Advance(TimeSpan(TimeSpan::TicksPerSecond / FrameClock::TargetFrameRate));
}

void DriveClock::Keep() const {
    SetTime(_home, _clock.UtcNow());
}

DriveClock::~DriveClock() {
    // Creating the home folder may throw, and an exception leaving a destructor would end the
    // process.
    try {
        Keep();
    } catch (const std::exception&) {
        // A home that cannot be written keeps no time; the next run starts on the first morning.
    }
}

}  // namespace Vexel
