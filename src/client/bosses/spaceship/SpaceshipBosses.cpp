// The bosses of the spaceship chapters, and their twins of the dungeon.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// Declarations only: each row is defined in its boss's own file, as the hunter's are in
// SpaceHunter.cpp. A definition has to be extern const and stand in Vexel outside the unnamed
// namespace; otherwise the name here stays unresolved and the link fails.
extern const BossRow SpaceBalephanatBoss, MushroomHeadBoss, SpaceHunterBoss, GrassEatingFlowerBoss, SpaceHunterHardBoss,
    FirstMateBoss, HackedRobotBoss, FirstMateHardBoss, PirateViceCaptainBoss, PepperAssaultTrooperBoss,
    MushroomHead2Boss, PirateViceCaptainHardBoss, PirateCaptainBoss, SpaceBalephantHardBoss, MushroomHeadHardBoss,
    SpaceHunterHard2Boss, GrassEatingFlowerHardBoss, SpaceHunterHard3Boss, FirstMateHard2Boss, HackedRobotHardBoss,
    FirstMateHard3Boss, PirateViceCaptainHard2Boss, PepperAssaultTrooperHardBoss, PirateCaptainHardBoss,
    DungeonFirstMateBoss, DungeonSpaceHunterBoss, DungeonPirateViceCaptainBoss, DungeonPirateCaptainBoss;

// Call this from running code and not from the initialiser of another global, because the order in
// which globals of different source files are built is not fixed and a row might not be ready yet.
void RegisterSpaceshipBosses() {
    // The list holds pointers, so no row is copied on the way to RegisterBoss. A new boss needs
    // both a declaration above and an entry here: with the declaration alone the program still
    // builds, but this function passes the boss over.
    for (const BossRow* row : {&SpaceBalephanatBoss,
                               &MushroomHeadBoss,
                               &SpaceHunterBoss,
                               &GrassEatingFlowerBoss,
                               &SpaceHunterHardBoss,
                               &FirstMateBoss,
                               &HackedRobotBoss,
                               &FirstMateHardBoss,
                               &PirateViceCaptainBoss,
                               &PepperAssaultTrooperBoss,
                               &MushroomHead2Boss,
                               &PirateViceCaptainHardBoss,
                               &PirateCaptainBoss,
                               &SpaceBalephantHardBoss,
                               &MushroomHeadHardBoss,
                               &SpaceHunterHard2Boss,
                               &GrassEatingFlowerHardBoss,
                               &SpaceHunterHard3Boss,
                               &FirstMateHard2Boss,
                               &HackedRobotHardBoss,
                               &FirstMateHard3Boss,
                               &PirateViceCaptainHard2Boss,
                               &PepperAssaultTrooperHardBoss,
                               &PirateCaptainHardBoss,
                               &DungeonFirstMateBoss,
                               &DungeonSpaceHunterBoss,
                               &DungeonPirateViceCaptainBoss,
                               &DungeonPirateCaptainBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
