// The bosses of the spaceship chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow SpaceBalephanatBoss, MushroomHeadBoss, SpaceHunterBoss, GrassEatingFlowerBoss, SpaceHunterHardBoss,
    FirstMateBoss, HackedRobotBoss, FirstMateHardBoss, PirateViceCaptainBoss, PepperAssaultTrooperBoss,
    MushroomHead2Boss, PirateViceCaptainHardBoss, PirateCaptainBoss, SpaceBalephantHardBoss, MushroomHeadHardBoss,
    SpaceHunterHard2Boss, GrassEatingFlowerHardBoss, SpaceHunterHard3Boss, FirstMateHard2Boss, HackedRobotHardBoss,
    FirstMateHard3Boss, PirateViceCaptainHard2Boss, PepperAssaultTrooperHardBoss, PirateCaptainHardBoss;

void RegisterSpaceshipBosses() {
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
                               &PirateCaptainHardBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
