// The bosses of the mixed-era chapters, each in its own file in the folder of the chapters it first appears in, and
// the twins that some of them have in the dungeons' hard vaults.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"

namespace Vexel {

// Gathers the rows that describe the mixed-era bosses and hands them to the boss registry. The
// rows and three skills are only declared here and are defined elsewhere, so the linker joins them
// by name. `RegisterMixedBosses` walks eight lists, one for each group of rows declared below, and
// then registers the three skills, each with its boss's row. A new boss needs both a declaration
// and a place in a list: a row that is declared but not listed still builds, yet this function
// does not register it.
extern const SkillDefinition EraMixRaizen2SpinBlade, EraMixKadirunSummon, EraMixAladdinMixCircleProjectile;
// `extern` is needed because a constant at namespace scope is otherwise private to its own source
// file. The defining file must give its row external linkage as well, or the link fails on the
// name.
extern const BossRow EraMixGekkouBoss, DungeonGekkouHardBoss, EraMixVoltmarHardBoss, EraMixKazemonBoss,
    EraMixDenbeiBoss, EraMixCroonerBoss, DungeonCroonerHardBoss, EraMixMammothChiefBoss, EraMixHochmeisterBoss,
    EraMixFengshaBoss, EraMixTiehanBoss, EraMixHectorBoss, EraMixJouzenBoss, EraMixOrlekBoss, DungeonOrlekHardBoss,
    EraMixGreekGeneralBoss, EraMixLokiBoss, EraMixInvestmentKingBoss, DungeonInvestmentKingHardBoss,
    EraMixGloryStatueBoss, DungeonGloryStatueHardBoss, EraMixFreyaBoss, EraMixDriverBoss, EraMixCrusadesCaptainBoss;

// The bosses from Heiyun on, in a list of their own so that each series grows without touching the other.
extern const BossRow EraMixDravinBoss, EraMixHeiyunBoss, EraMixTrojanHorseBoss, EraMixThunderWarriorBoss,
    EraMixFennricBoss, EraMixZeusBoss, EraMixKadirunBoss, EraMixHibikiBoss, EraMixWhiskerlyBoss, EraMixWaffenSSBoss,
    EraMixWeightliftingGiantBoss, EraMixRaBoss, EraMixMingluBoss, EraMixEdmarrBoss, EraMixThreeLeapsBugBoss,
    EraMixTrickWarriorBoss, EraMixSnakeDruidBoss, EraMixSusanooBoss, EraMixRaizenBoss, EraMixPharaohBoss,
    EraMixPharaoh2Boss, EraMixOdinBoss;

// Their hard twins of the dungeon.
extern const BossRow DungeonRaHardBoss, DungeonZeusHardBoss, DungeonOdinHardBoss, DungeonThunderWarriorHardBoss,
    DungeonSusanooHardBoss, DungeonRaizenHardBoss, DungeonEdmarrHardBoss, DungeonFennricHardBoss;

// The second series, Rongbao to Raizen, with the hard selves of some of them, and their twins of the dungeon.
extern const BossRow EraMixRongbaoBoss, EraMixMarshdenBoss, DungeonMarshdenHardBoss, EraMixWitchQueenBoss,
    EraMixWeightliftingGiantHardBoss, EraMixWatchManBoss, EraMixWaffenSSHardBoss, EraMixVikingLeaderBoss,
    EraMixQollanBoss, EraMixThorBoss, EraMixThorHardBoss, EraMixLumericBoss, EraMixLumericHardBoss,
    DungeonLumericHardBoss, EraMixSusanooHardBoss, EraMixWhiskerlyHardBoss, EraMixSinbadBoss, EraMixSinbadHardBoss,
    DungeonSinbadHardBoss, EraMixShootingChampionBoss, EraMixRaizen2Boss;

// The second series from Ruvovuru on, with their hard twins of the dungeon.
extern const BossRow EraMixRuvovuruBoss, DungeonRuvovuruHardBoss, EraMixKadirunHardBoss, EraMixEdmarrHardBoss,
    EraMixDravinHardBoss, EraMixWayrakBoss, EraMixGekkouHardBoss, EraMixSorajinBoss, EraMixVoltmarBoss,
    DungeonVoltmarHardBoss, EraMixQuillanBoss, DungeonQuillanHardBoss, EraMixMiningKingBoss, DungeonMiningKingBoss,
    DungeonMiningKingHardBoss, EraMixCroonerHardBoss, EraMixDenbeiHardBoss, EraMixIllaroBoss, EraMixLokiHardBoss,
    EraMixQuillanHardBoss, EraMixQuillanHard2Boss;

// The second series from the Kid on, with the Kid's hard twin of the dungeon.
extern const BossRow EraMixKidBoss, DungeonKidHardBoss, EraMixSivertBoss, EraMixPanshiBoss, EraMixOrlekHardBoss,
    EraMixColterBoss, EraMixBrasselBoss, EraMixBrasselHardBoss, EraMixInvestmentKingHardBoss, EraMixKuroganeBoss,
    EraMixBastiarBoss, EraMixHeadMinerBoss, EraMixQasimirBoss, EraMixQasimirHardBoss, EraMixEstevanBoss,
    EraMixGenieBoss, EraMixDriverHardBoss, EraMixBaolinBoss;

// The bosses from A to C of both series.
extern const BossRow EraMixBombMasterBoss, EraMixWuyanBoss, EraMixBlackCyclopsBoss, EraMixBlackCyclopsHardBoss,
    EraMixDustreyBoss, EraMixBattleGolemBoss, EraMixRuydelBoss, EraMixTheodrinBoss, EraMixTheodrinHardBoss,
    EraMixAlchemyGuildLeaderBoss, EraMixAlchemyGuildLeaderHardBoss, EraMixAladdinBoss, EraMixAladdinHardBoss,
    EraMixGrimwaldHardBoss, EraMixAbandonedSpeciMenBoss, EraMixAbandonedSpeciMenHardBoss, EraMixYukimonBoss,
    EraMixTorvaneBoss, EraMixBatteringRamBoss, EraMixAxeLeaderBoss, EraMixAresBoss, EraMixAnubisMaskBoss,
    EraMixAnubisMask2Boss, EraMixZaydunBoss, EraMixGrimwaldBoss, EraMixAchillesBoss,
    EarthGuardianAssaultLeaderHard2Boss;

// Their hard twins of the dungeon's vaults.
extern const BossRow DungeonGrimwaldHardBoss, DungeonAladdinHardBoss, DungeonZaydunHardBoss;

// The lists hold addresses, so no row is copied on the way into a loop. The rows have to be
// constructed before this runs: if any needs initialising at run time, a call from another file's
// static initialiser could come too early, as the order between source files is not fixed.
void RegisterMixedBosses() {
    // The 21 rows from Rongbao to the second Raizen, dungeon twins among them. The hard selves of
    // the weightlifting giant, Waffen SS, Susanoo and Whiskerly go in here, ahead of their plain
    // selves, which wait for a later list; a row's registration must not count on its plain self
    // being there already.
    for (const BossRow* row : {&EraMixRongbaoBoss,
                               &EraMixMarshdenBoss,
                               &DungeonMarshdenHardBoss,
                               &EraMixWitchQueenBoss,
                               &EraMixWeightliftingGiantHardBoss,
                               &EraMixWatchManBoss,
                               &EraMixWaffenSSHardBoss,
                               &EraMixVikingLeaderBoss,
                               &EraMixQollanBoss,
                               &EraMixThorBoss,
                               &EraMixThorHardBoss,
                               &EraMixLumericBoss,
                               &EraMixLumericHardBoss,
                               &DungeonLumericHardBoss,
                               &EraMixSusanooHardBoss,
                               &EraMixWhiskerlyHardBoss,
                               &EraMixSinbadBoss,
                               &EraMixSinbadHardBoss,
                               &DungeonSinbadHardBoss,
                               &EraMixShootingChampionBoss,
                               &EraMixRaizen2Boss})
        RegisterBoss(*row);
    // 21 rows again. Voltmar's plain row and his dungeon twin are here, but his hard self of the
    // chapters is in the list that starts with Gekkou. The mining king has three rows, two of them
    // for the dungeon.
    for (const BossRow* row :
         {&EraMixRuvovuruBoss,    &DungeonRuvovuruHardBoss, &EraMixKadirunHardBoss,     &EraMixEdmarrHardBoss,
          &EraMixDravinHardBoss,  &EraMixWayrakBoss,        &EraMixGekkouHardBoss,      &EraMixSorajinBoss,
          &EraMixVoltmarBoss,     &DungeonVoltmarHardBoss,  &EraMixQuillanBoss,         &DungeonQuillanHardBoss,
          &EraMixMiningKingBoss,  &DungeonMiningKingBoss,   &DungeonMiningKingHardBoss, &EraMixCroonerHardBoss,
          &EraMixDenbeiHardBoss,  &EraMixIllaroBoss,        &EraMixLokiHardBoss,        &EraMixQuillanHardBoss,
          &EraMixQuillanHard2Boss})
        RegisterBoss(*row);
    // The largest list, with 27 rows. Its last row is the only one in these lists whose name
    // starts with neither `EraMix` nor `Dungeon`, so a search by those two prefixes misses it.
    // Grimwald's hard self stands well before his plain one.
    for (const BossRow* row : {&EraMixBombMasterBoss,
                               &EraMixWuyanBoss,
                               &EraMixBlackCyclopsBoss,
                               &EraMixBlackCyclopsHardBoss,
                               &EraMixDustreyBoss,
                               &EraMixBattleGolemBoss,
                               &EraMixRuydelBoss,
                               &EraMixTheodrinBoss,
                               &EraMixTheodrinHardBoss,
                               &EraMixAlchemyGuildLeaderBoss,
                               &EraMixAlchemyGuildLeaderHardBoss,
                               &EraMixAladdinBoss,
                               &EraMixAladdinHardBoss,
                               &EraMixGrimwaldHardBoss,
                               &EraMixAbandonedSpeciMenBoss,
                               &EraMixAbandonedSpeciMenHardBoss,
                               &EraMixYukimonBoss,
                               &EraMixTorvaneBoss,
                               &EraMixBatteringRamBoss,
                               &EraMixAxeLeaderBoss,
                               &EraMixAresBoss,
                               &EraMixAnubisMaskBoss,
                               &EraMixAnubisMask2Boss,
                               &EraMixZaydunBoss,
                               &EraMixGrimwaldBoss,
                               &EraMixAchillesBoss,
                               &EarthGuardianAssaultLeaderHard2Boss})
        RegisterBoss(*row);
    // The dungeon twins of three bosses whose chapter rows, plain and hard, are all in the list
    // just above.
    for (const BossRow* row : {&DungeonGrimwaldHardBoss, &DungeonAladdinHardBoss, &DungeonZaydunHardBoss})
        RegisterBoss(*row);
    // Eight dungeon twins that go in before the plain bosses they belong to, which are all in the
    // next list. The two lists are ordered differently, so they can't be matched by position.
    for (const BossRow* row :
         {&DungeonRaHardBoss, &DungeonZeusHardBoss, &DungeonOdinHardBoss, &DungeonThunderWarriorHardBoss,
          &DungeonSusanooHardBoss, &DungeonRaizenHardBoss, &DungeonEdmarrHardBoss, &DungeonFennricHardBoss})
        RegisterBoss(*row);
    // 22 plain rows with no hard self among them. Seven of these bosses have their hard chapter
    // rows in the first two lists: Dravin, Kadirun, Edmarr, Whiskerly, Waffen SS, the
    // weightlifting giant and Susanoo. The two Pharaohs are separate rows, and each needs its own
    // entry.
    for (const BossRow* row : {&EraMixDravinBoss,
                               &EraMixHeiyunBoss,
                               &EraMixTrojanHorseBoss,
                               &EraMixThunderWarriorBoss,
                               &EraMixFennricBoss,
                               &EraMixZeusBoss,
                               &EraMixKadirunBoss,
                               &EraMixHibikiBoss,
                               &EraMixWhiskerlyBoss,
                               &EraMixWaffenSSBoss,
                               &EraMixWeightliftingGiantBoss,
                               &EraMixRaBoss,
                               &EraMixMingluBoss,
                               &EraMixEdmarrBoss,
                               &EraMixThreeLeapsBugBoss,
                               &EraMixTrickWarriorBoss,
                               &EraMixSnakeDruidBoss,
                               &EraMixSusanooBoss,
                               &EraMixRaizenBoss,
                               &EraMixPharaohBoss,
                               &EraMixPharaoh2Boss,
                               &EraMixOdinBoss})
        RegisterBoss(*row);
    // 24 rows, five of them dungeon twins that stand right after their plain selves. Voltmar's
    // hard self is the exception, as his other rows are in the list that starts with Ruvovuru.
    for (const BossRow* row : {&EraMixGekkouBoss,
                               &DungeonGekkouHardBoss,
                               &EraMixVoltmarHardBoss,
                               &EraMixKazemonBoss,
                               &EraMixDenbeiBoss,
                               &EraMixCroonerBoss,
                               &DungeonCroonerHardBoss,
                               &EraMixMammothChiefBoss,
                               &EraMixHochmeisterBoss,
                               &EraMixFengshaBoss,
                               &EraMixTiehanBoss,
                               &EraMixHectorBoss,
                               &EraMixJouzenBoss,
                               &EraMixOrlekBoss,
                               &DungeonOrlekHardBoss,
                               &EraMixGreekGeneralBoss,
                               &EraMixLokiBoss,
                               &EraMixInvestmentKingBoss,
                               &DungeonInvestmentKingHardBoss,
                               &EraMixGloryStatueBoss,
                               &DungeonGloryStatueHardBoss,
                               &EraMixFreyaBoss,
                               &EraMixDriverBoss,
                               &EraMixCrusadesCaptainBoss})
        RegisterBoss(*row);
    // The last 18 rows. The hard selves of Orlek, the investment king and the driver are here,
    // apart from their plain rows in the list above, while Brassel and Qasimir have both of theirs
    // side by side.
    for (const BossRow* row :
         {&EraMixKidBoss, &DungeonKidHardBoss, &EraMixSivertBoss, &EraMixPanshiBoss, &EraMixOrlekHardBoss,
          &EraMixColterBoss, &EraMixBrasselBoss, &EraMixBrasselHardBoss, &EraMixInvestmentKingHardBoss,
          &EraMixKuroganeBoss, &EraMixBastiarBoss, &EraMixHeadMinerBoss, &EraMixQasimirBoss, &EraMixQasimirHardBoss,
          &EraMixEstevanBoss, &EraMixGenieBoss, &EraMixDriverHardBoss, &EraMixBaolinBoss})
        RegisterBoss(*row);
    // The skills come after all the lists, so the three rows they name are registered by now; keep
    // new ones below the loops too. This one goes to the second Raizen's row, not to the first
    // Raizen or his dungeon twin.
    RegisterUncalledSkill(EraMixRaizen2Boss, EraMixRaizen2SpinBlade);
    // Tied to the plain Kadirun alone; his hard self has a row of its own that is not given this
    // skill here.
    RegisterUncalledSkill(EraMixKadirunBoss, EraMixKadirunSummon);
    // Likewise only for the plain Aladdin, and neither for his hard self nor for his dungeon twin.
    RegisterUncalledSkill(EraMixAladdinBoss, EraMixAladdinMixCircleProjectile);
}

}  // namespace Vexel
