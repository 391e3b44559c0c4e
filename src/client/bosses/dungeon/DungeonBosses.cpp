// The bosses of the dungeons: twins of the chapters' bosses with rows of their own.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// Names the boss rows that are defined elsewhere and hands each of them to RegisterBoss in one
// pass. The declarations come first because the lists in RegisterDungeonBosses take the rows'
// addresses, so the compiler must know each name before it reaches them. Each of the 44 rows
// declared here stands once in one of three lists, and the rows are registered in list order. A
// new boss needs both a declaration and a list entry: without the entry it compiles but is not
// registered here, and without a definition the program does not link.
extern const BossRow DungeonMammothChiefBoss;
extern const BossRow DungeonIceGolemBoss;
extern const BossRow DungeonSphinxBoss;
extern const BossRow DungeonRaBoss;
extern const BossRow DungeonAchillesBoss;
extern const BossRow DungeonZeusBoss;
extern const BossRow DungeonGrimwaldBoss;
extern const BossRow DungeonZaydunBoss;
extern const BossRow DungeonHelmetRiderBoss;
extern const BossRow DungeonOrlekBoss;
extern const BossRow DungeonKidBoss;
extern const BossRow DungeonQuillanBoss;
extern const BossRow DungeonVoltmarBoss;
extern const BossRow DungeonEdmarrBoss;
extern const BossRow DungeonSinbadBoss;
extern const BossRow DungeonStarCloakBoss;
// A row of its own beside the plain one, so both are registered and neither replaces the other in
// the list.
extern const BossRow DungeonStarCloakHardBoss;
extern const BossRow DungeonSusanooBoss;
extern const BossRow DungeonLumericBoss;
extern const BossRow DungeonThunderWarriorBoss;
extern const BossRow DungeonFennricBoss;
extern const BossRow DungeonMarshdenBoss;
extern const BossRow DungeonXxperManBoss;
extern const BossRow DungeonKrakenBoss;
extern const BossRow DungeonWuyanBoss;
extern const BossRow DungeonRaizenBoss;
extern const BossRow DungeonViracochaBoss;
extern const BossRow DungeonGekkouBoss;
extern const BossRow DungeonBaolinBoss;
extern const BossRow DungeonSolderManBoss;
extern const BossRow DungeonMingluBoss;
// The earth-guardian era's dungeon bosses and Inti.
extern const BossRow DungeonIntiBoss;
// The earth guardians' cactus men, hard military captain and Captain Love.
extern const BossRow DungeonCatusMenBoss;
// The hard captain goes in with the second list, while the plain one goes in with the first, so
// the hard row is registered later.
extern const BossRow DungeonCaptainMilitaryHardBoss;
extern const BossRow DungeonCaptainLoveBoss;
extern const BossRow DungeonCaptainMilitaryBoss;
extern const BossRow DungeonNeoCaptainMilitaryBoss;
extern const BossRow DungeonNeoXxperManBoss;
// The row's definition repeats extern because a const at namespace scope is otherwise private to
// its own source file, and the address taken below would not link.
extern const BossRow DungeonNeoHelmetRiderBoss;
extern const BossRow DungeonCaptainLoveHardBoss;
// The file that defines this row also defines NeoSolderManBoss, which is not registered here.
extern const BossRow DungeonNeoSolderManBoss;
extern const BossRow DungeonCatusMenHardBoss;
// The dungeon's hard one-eyed boss, who fights as the earth guardians' one does.
extern const BossRow DungeonMonoEyeHardBoss;
// The dungeon's own Odin, who calls fast runners out of his circles.
extern const BossRow DungeonOdinBoss;

// Reads the rows through their addresses, so they must be fully initialised by the time this is
// called; calling it from another file's static initialiser would not guarantee that.
void RegisterDungeonBosses() {
    // The list holds pointers because an initializer list copies its elements; this way each
    // RegisterBoss call gets the one global row and not a temporary copy.
    for (const BossRow* row : {&DungeonMammothChiefBoss,
                               &DungeonIceGolemBoss,
                               &DungeonSphinxBoss,
                               &DungeonRaBoss,
                               &DungeonAchillesBoss,
                               &DungeonZeusBoss,
                               &DungeonGrimwaldBoss,
                               &DungeonZaydunBoss,
                               &DungeonHelmetRiderBoss,
                               &DungeonOrlekBoss,
                               &DungeonKidBoss,
                               &DungeonQuillanBoss,
                               &DungeonVoltmarBoss,
                               &DungeonEdmarrBoss,
                               &DungeonSinbadBoss,
                               &DungeonStarCloakBoss,
                               &DungeonStarCloakHardBoss,
                               &DungeonSusanooBoss,
                               &DungeonLumericBoss,
                               &DungeonThunderWarriorBoss,
                               &DungeonFennricBoss,
                               &DungeonMarshdenBoss,
                               &DungeonXxperManBoss,
                               &DungeonKrakenBoss,
                               &DungeonWuyanBoss,
                               &DungeonRaizenBoss,
                               &DungeonViracochaBoss,
                               &DungeonGekkouBoss,
                               &DungeonBaolinBoss,
                               &DungeonSolderManBoss,
                               &DungeonMingluBoss,
                               &DungeonIntiBoss,
                               &DungeonCaptainMilitaryBoss,
                               &DungeonNeoCaptainMilitaryBoss,
                               &DungeonNeoXxperManBoss,
                               &DungeonNeoHelmetRiderBoss,
                               &DungeonCaptainLoveHardBoss,
                               &DungeonNeoSolderManBoss,
                               &DungeonCatusMenHardBoss})
        RegisterBoss(*row);
    // These three follow the 39 above.
    for (const BossRow* row : {&DungeonCatusMenBoss, &DungeonCaptainMilitaryHardBoss, &DungeonCaptainLoveBoss})
        RegisterBoss(*row);
    // The last two bring the total to 44.
    for (const BossRow* row : {&DungeonMonoEyeHardBoss, &DungeonOdinBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
