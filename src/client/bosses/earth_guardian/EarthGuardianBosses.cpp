// The bosses of the earth-guardian chapters and quests, each in the folder of the chapters it first appears in.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// A const object at namespace scope is private to its own source file unless it is declared
// extern, so these declarations give the rows external linkage and let this file take their
// addresses. They create nothing: the definition of each row must sit in namespace Vexel and be
// marked extern itself or follow such a declaration, or the link fails with an undefined symbol.
// To add a boss, declare its row here and put its address in one of the lists below; a row that is
// only declared compiles without complaint but is not registered by this function.
extern const BossRow QuestEarthGuardianBoss;
extern const BossRow SolderManBoss;
extern const BossRow AssaultLeaderBoss;
extern const BossRow SuppressionCaptainBoss;
extern const BossRow CaptainMilitaryBoss;
extern const BossRow DrBinBoss;
extern const BossRow DrKimBoss;
extern const BossRow DrLeeBoss;
extern const BossRow HelmetRiderBoss;
extern const BossRow XxperManBoss;
extern const BossRow GruffinBoss;
extern const BossRow LeaderBBoss;
extern const BossRow PoisonMachineBoss;
extern const BossRow StarCloakBoss;
extern const BossRow LavaMachineBoss;
// The linker matches the whole identifier, so this name must keep exactly the spelling of its
// definition, ending included. The hard rows of similar name further down are spelled without that
// ending, which matters when searching for or renaming them together.
extern const BossRow LightningMachinecsBoss;
extern const BossRow LeaderBHardBoss;
extern const BossRow PoisonMachineHardBoss;
extern const BossRow StarCloakHardBoss;
extern const BossRow DrLeeHardBoss;
extern const BossRow GruffinHardBoss;
extern const BossRow LavaMachineHardBoss;
extern const BossRow SearchLeaderBoss;
extern const BossRow SearchLeaderHardBoss;
extern const BossRow EliminationSquadLeaderBoss;
extern const BossRow ValorRangerBoss;
extern const BossRow ValorRangerHardBoss;
extern const BossRow ThunderboltBoss;
extern const BossRow ThunderboltHardBoss;
extern const BossRow SuppressionCaptainHardBoss;
extern const BossRow SuppressionCaptainHard2Boss;
extern const BossRow LightningMachineHardBoss;
extern const BossRow SuperSoldierBoss;
extern const BossRow SuperSoldierHardBoss;
extern const BossRow SuperSoldierHard2Boss;
extern const BossRow AssaultLeaderHardBoss;
extern const BossRow SolderManHardBoss;
// The Dungeon rows are objects of their own, not aliases of the rows with the same name minus the
// prefix. Both are registered, so a change to one does not carry over to the other through
// anything in this file.
extern const BossRow DungeonValorRangerBoss;
extern const BossRow DungeonValorRangerHardBoss;
extern const BossRow DungeonThunderboltBoss;
extern const BossRow DungeonThunderboltHardBoss;
extern const BossRow DungeonSolderManHardBoss;
// Gruffin's later selves and the Neo bosses.
extern const BossRow GruffinHard2Boss;
extern const BossRow GruffinHard3Boss;
extern const BossRow SuppressionCaptainHard3Boss;
extern const BossRow SuperSoldierHard3Boss;
extern const BossRow NeoValorRangerBoss;
extern const BossRow NeoCatusMenBoss;
extern const BossRow MonoEyeHardBoss;
extern const BossRow NeoSolderManBoss;
// The later hard lightning machines, doctors, squad leaders and captains.
extern const BossRow LightningMachineHard2Boss;
extern const BossRow LightningMachineHard3Boss;
extern const BossRow AssassinationSquadSoldierHardBoss;
extern const BossRow CatusMenHardBoss;
extern const BossRow BarnabyRailGunHard2Boss;
extern const BossRow CaptainLoveHardBoss;
extern const BossRow LeaderBHard2Boss;
extern const BossRow NeoXxperManBoss;
extern const BossRow NeoCaptainMilitaryBoss;
extern const BossRow CaptainMilitaryHard2Boss;
extern const BossRow DrBinHard2Boss;
extern const BossRow DrKimHard3Boss;
extern const BossRow DrLeeHard2Boss;
extern const BossRow LavaMachineHard3Boss;
extern const BossRow LavaMachineHard2Boss;
extern const BossRow EliminationSquadLeader2Boss;
extern const BossRow EliminationSquadLeaderHardBoss;
// The specialists: the special-operations soldiers, the one-eyed boss, the hard riders and XxperMan, the doctors.
extern const BossRow SpecialOperationsSoldierBoss;
extern const BossRow SpecialOperationsSoldierHardBoss;
extern const BossRow MonoEyeBoss;
extern const BossRow DungeonMonoEyeBoss;
extern const BossRow HelmetRiderHardBoss;
extern const BossRow DungeonHelmetRiderHardBoss;
extern const BossRow XxperManHardBoss;
extern const BossRow DungeonXxperManHardBoss;
extern const BossRow DrKooBoss;
extern const BossRow DrKooHardBoss;
extern const BossRow DrKimHardBoss;
extern const BossRow DrKimHard2Boss;
extern const BossRow DrBinHardBoss;
// The rail gunner, the cactus men, the hard military captain, Captain Love and the assassination squad soldier.
extern const BossRow BarnabyRailGunBoss;
extern const BossRow BarnabyRailGunHardBoss;
extern const BossRow CatusMenBoss;
extern const BossRow CaptainMilitaryHardBoss;
extern const BossRow CaptainLoveBoss;
extern const BossRow AssassinationSquadSoldierBoss;
// The Neo star cloak and thunderbolt, and the second hard special-operations soldier.
extern const BossRow NeoStarCloakBoss;
extern const BossRow NeoThunderboltBoss;
extern const BossRow SpecialOperationsSoldierHard2Boss;
// The era's own Neo helmet rider and the third hard Dr. Bin.
extern const BossRow NeoHelmetRiderBoss;
extern const BossRow DrBinHard3Boss;
// Declared by hand, with no header to check it against. The name, the parameter list and the
// namespace must stay in step with the definition, or the call below no longer links.
void RegisterEliteEarthGuardian();

// Hands every row declared above to RegisterBoss exactly once, batch by batch, with the elite
// registration in between. Nothing here remembers an earlier run, so a second call would pass all
// the rows again. Rows that need construction at run time are ready only after static
// initialisation, so call this from normal start-up code and not from another global's
// initialiser.
void RegisterEarthGuardianBosses() {
    // Each braced list becomes an initializer_list of pointers, since such a list cannot hold
    // references. Only addresses are gathered and no row is copied on the way; the dereference in
    // the loop body passes the original object on.
    for (const BossRow* row :
         {&QuestEarthGuardianBoss, &SolderManBoss, &AssaultLeaderBoss, &SuppressionCaptainBoss, &CaptainMilitaryBoss})
        RegisterBoss(*row);
    for (const BossRow* row : {&DrBinBoss, &DrKimBoss, &DrLeeBoss, &HelmetRiderBoss, &XxperManBoss, &GruffinBoss})
        RegisterBoss(*row);
    for (const BossRow* row :
         {&LeaderBBoss, &PoisonMachineBoss, &StarCloakBoss, &LavaMachineBoss, &LightningMachinecsBoss})
        RegisterBoss(*row);
    for (const BossRow* row : {&LeaderBHardBoss, &PoisonMachineHardBoss, &StarCloakHardBoss, &DrLeeHardBoss,
                               &GruffinHardBoss, &LavaMachineHardBoss})
        RegisterBoss(*row);
    for (const BossRow* row : {&SearchLeaderBoss, &SearchLeaderHardBoss, &EliminationSquadLeaderBoss, &ValorRangerBoss,
                               &ValorRangerHardBoss, &ThunderboltBoss, &ThunderboltHardBoss})
        RegisterBoss(*row);
    for (const BossRow* row :
         {&SuppressionCaptainHardBoss, &SuppressionCaptainHard2Boss, &LightningMachineHardBoss, &SuperSoldierBoss,
          &SuperSoldierHardBoss, &SuperSoldierHard2Boss, &AssaultLeaderHardBoss, &SolderManHardBoss})
        RegisterBoss(*row);
    // The dungeon rows go through the same call as the others; nothing here marks them as
    // different, so whatever sets them apart has to be in the rows themselves.
    for (const BossRow* row : {&DungeonValorRangerBoss, &DungeonValorRangerHardBoss, &DungeonThunderboltBoss,
                               &DungeonThunderboltHardBoss, &DungeonSolderManHardBoss})
        RegisterBoss(*row);
    // Gruffin's later selves and the Neo bosses.
    for (const BossRow* row :
         {&GruffinHard2Boss, &GruffinHard3Boss, &SuppressionCaptainHard3Boss, &SuperSoldierHard3Boss,
          &NeoValorRangerBoss, &NeoCatusMenBoss, &MonoEyeHardBoss, &NeoSolderManBoss})
        RegisterBoss(*row);
    // The specialists.
    for (const BossRow* row :
         {&SpecialOperationsSoldierBoss, &SpecialOperationsSoldierHardBoss, &MonoEyeBoss, &DungeonMonoEyeBoss,
          &HelmetRiderHardBoss, &DungeonHelmetRiderHardBoss, &XxperManHardBoss, &DungeonXxperManHardBoss, &DrKooBoss,
          &DrKooHardBoss, &DrKimHardBoss, &DrKimHard2Boss, &DrBinHardBoss})
        RegisterBoss(*row);
    for (const BossRow* row : {&BarnabyRailGunBoss, &BarnabyRailGunHardBoss, &CatusMenBoss, &CaptainMilitaryHardBoss,
                               &CaptainLoveBoss, &AssassinationSquadSoldierBoss})
        RegisterBoss(*row);
    // Runs after the assassination squad soldier's batch and before the second hard lightning
    // machine's. Whatever it registers therefore lands in the middle of the sequence, which is
    // worth knowing if registration order ever comes to matter.
    RegisterEliteEarthGuardian();
    // Hard variants here are listed apart from their base rows, which went in further up.
    // DrKimHard3Boss, for example, follows DrKimBoss, DrKimHardBoss and DrKimHard2Boss from
    // earlier batches, so look through all the lists before adding a row, to keep it from being
    // registered twice.
    for (const BossRow* row :
         {&LightningMachineHard2Boss, &LightningMachineHard3Boss, &AssassinationSquadSoldierHardBoss, &CatusMenHardBoss,
          &BarnabyRailGunHard2Boss, &CaptainLoveHardBoss, &LeaderBHard2Boss, &NeoXxperManBoss, &NeoCaptainMilitaryBoss,
          &CaptainMilitaryHard2Boss, &DrBinHard2Boss, &DrKimHard3Boss, &DrLeeHard2Boss, &LavaMachineHard3Boss,
          &LavaMachineHard2Boss, &EliminationSquadLeader2Boss, &EliminationSquadLeaderHardBoss})
        RegisterBoss(*row);
    // The Neo star cloak and thunderbolt, and the second hard special-operations soldier.
    for (const BossRow* row : {&NeoStarCloakBoss, &NeoThunderboltBoss, &SpecialOperationsSoldierHard2Boss})
        RegisterBoss(*row);
    // The era's own Neo helmet rider and the third hard Dr. Bin.
    for (const BossRow* row : {&NeoHelmetRiderBoss, &DrBinHard3Boss})
        RegisterBoss(*row);
}

}  // namespace Vexel
