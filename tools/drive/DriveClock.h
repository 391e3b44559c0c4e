// The time of day of driven runs. A new home folder starts on a fixed morning; each run on it goes on from where the
// last one stopped and moves only with the frames the driver plays, and the device's zone is universal time. So a
// driven run is the same on any day and on any machine, and a player's return is as late as the runs before it.
#pragma once

#include <filesystem>

#include "base/Clock.h"

namespace Vexel {

using namespace Base;

class DriveClock {
public:
    // A Wednesday morning within every schedule of the sample data, with no periodic mail at hand.
    static DateTime FirstMorning() { return DateTime(2026, 3, 4, 9, 0, 0); }
    // Where the next run on the home starts.
    static DateTime TimeOf(const std::filesystem::path& home);
    // Moves the home's clock, as if the player came back then.
    static void SetTime(const std::filesystem::path& home, DateTime time);

    // Reads the home's time and puts the process in universal time.
    explicit DriveClock(std::filesystem::path home);
    // Keeps the time reached for the next run, as `Keep` does.
    ~DriveClock();
    DriveClock(const DriveClock&) = delete;
    DriveClock& operator=(const DriveClock&) = delete;

    const IClock& Clock() const { return _clock; }
    // One frame on.
    void Advance();
    void Keep() const;

private:
    std::filesystem::path _home;
    ManualClock _clock;
};

}  // namespace Vexel
