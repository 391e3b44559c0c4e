// Attendance, roulettes, collections and the other lobby events.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Identifies attendance events, roulettes, collections and sculptures, and the period over which
// content repeats. The digits in a name are part of the name and not its value: Ostrel2 is 3 here,
// since Basic, Beginner and Ostrel come first. The lists also disagree on what zero means, so a
// check for "none" has to be written for the type at hand.
VEXEL_ENUM(AttendanceEventId, Basic = 0, Beginner, Ostrel, Ostrel2, Ostrel3, Cindergrave);

VEXEL_ENUM(AttendanceRepeatType, Repeat = 0, Once);

VEXEL_ENUM(RouletteId, Normal = 0, Special);

// Zero is the free normal roulette, so a state left at zero reads as a spin on offer and not as
// Completed, which is 3.
VEXEL_ENUM(RouletteState, NormalRouletteForFree = 0, NormalRouletteForWatchingAd, SpecialRouletteForPurchase,
           Completed);

VEXEL_ENUM(EventRouletteId, LunarNewYear2026 = 0);

// Each set of collections is one unbroken block: the Pellow ones take 0 to 8, the FirstYear ones 9
// to 24, and the Cindergrave ones end at 68. A value is the start of its block plus the name's
// digit less one, so FirstYearCollection12 is 9 + 11 = 20, the number written beside it. Extending
// an earlier block would break the agreement with the written values that follow.
VEXEL_ENUM(CollectionId, Invalid = -1, PellowCollection1 = 0, PellowCollection2, PellowCollection3, PellowCollection4,
           PellowCollection5, PellowCollection6, PellowCollection7, PellowCollection8, PellowCollection9,
           FirstYearCollection1, FirstYearCollection2, FirstYearCollection3, FirstYearCollection4, FirstYearCollection5,
           FirstYearCollection6, FirstYearCollection7, FirstYearCollection8, FirstYearCollection9,
           FirstYearCollection10, FirstYearCollection11, FirstYearCollection12 = 20, FirstYearCollection13,
           FirstYearCollection14, FirstYearCollection15, FirstYearCollection16, Ostrel2ACollection1,
           Ostrel2ACollection2, Ostrel2ACollection3, Ostrel2ACollection4, Ostrel2ACollection5, Ostrel2ACollection6,
           Ostrel2ACollection7, Ostrel2ACollection8, Ostrel2ACollection9, Ostrel2ACollection10, Ostrel2ACollection11,
           Ostrel2ACollection12, Ostrel2ShardCollection1, Ostrel2BCollection1, Ostrel2BCollection2,
           Ostrel2BCollection3 = 40, Ostrel2BCollection4, Ostrel2BCollection5, Ostrel2BCollection6, Ostrel2BCollection7,
           Ostrel2BCollection8, Ostrel2BCollection9, Ostrel2BCollection10, Ostrel2BCollection11, Ostrel2BCollection12,
           CindergraveCollection1, CindergraveCollection2, CindergraveCollection3, CindergraveCollection4,
           CindergraveCollection5, CindergraveCollection6, CindergraveCollection7, CindergraveCollection8,
           CindergraveCollection9, CindergraveCollection10, CindergraveCollection11 = 60, CindergraveCollection12,
           CindergraveCollection13, CindergraveCollection14, CindergraveCollection15, CindergraveCollection16,
           CindergraveCollection17, CindergraveCollection18, CindergraveCollection19);

// Not interchangeable with AcquisitionType, where Hero is 1 and DisguiseKit is 2.
VEXEL_ENUM(CollectionTargetType, Hero = 0, DisguiseKit);

// Here 0 is Invalid, unlike CollectionId, where 0 is a real collection. ItemType holds the
// sculptures in the same order 115 higher: Ostrel2A is 5 here and 120 there.
VEXEL_ENUM(SculptureId, Invalid = 0, Beauty, Tavick, FirstYearA, FirstYearB, Ostrel2A, Ostrel2B, CindergraveA,
           CindergraveB);

// Runs in the opposite direction to NormalMissionType, where Lifetime is 0 and Daily is 2. Only
// Weekly agrees, so a cast between the two would swap daily and lifetime content.
VEXEL_ENUM(PeriodicContentType, Daily = 0, Weekly, Lifetime);

}  // namespace Shared
