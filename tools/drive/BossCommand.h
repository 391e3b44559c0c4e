// vexel-drive's boss command: one boss at a time on a walled stage of its own, against a hero who cannot die, until it
// has used every one of its skills or has fallen.
#pragma once

#include <cstdint>
#include <filesystem>

namespace Vexel {

struct BossRow;
class HeadlessStageWorld;

// What the command prints of one fight, and how long it went on.
struct BossReport {
    int SkillsUsed = 0;
    int Errors = 0;
    bool PoolsAtBaseline = false;
    // Game seconds from the boss's coming in to the end of the fight, before what is left is killed and run out.
    float FightSeconds = 0;
};

// Fights the row's boss in the world's stage scene and leaves the scene empty. With a folder it draws each skill there
// three times.
BossReport FightBoss(HeadlessStageWorld& world, std::uint64_t seed, const BossRow& row,
                     const std::filesystem::path& shots);

}  // namespace Vexel
