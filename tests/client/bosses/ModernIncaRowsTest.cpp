// The rows of the table-driven bosses of the modern, Inca, spaceship, world-war, western, steampunk and earth-guardian
// eras and of their dungeon twins: whom they aim at, how long they wait and rest, how they move, and their skills in
// the order the draw rotates.
#include <gtest/gtest.h>

#include <span>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

// One boss's expected values, filled by position in the tables below, so the order of the members
// is part of the format: type, cool time, mover, skills. Adding or moving a member means touching
// the entries of both tables. What holds for all of these bosses alike, such as the family, the
// first wait and the picker, is not kept here but written out in ExpectRows.
struct Row {
    // The key by which ExpectRows looks the boss up. It also decides whether an opening skill is
    // expected, as one type has one and the others must have none.
    MonsterAIType Type;
    // Compared with no tolerance. Values such as 0.75f and 1.5f are exact in binary, but 0.8f and
    // 1.2f are rounded, so the boss's row has to hold the same rounded value for the check to
    // pass.
    float CoolTime;
    BossMover Mover;
    // Names in the order the boss's row lists them. An empty list means that the names are not
    // checked, not that the boss has no skills, so an entry whose names are left out by mistake
    // still passes.
    std::vector<std::string> Skills;
};

// A dungeon twin need not copy its era's boss, so each has an entry of its own. Montevar keeps the
// same three skills in the dungeon but rests 1.2 seconds instead of 2.5; the glory statue rests
// 0.75 instead of 1.5 and drops the last of its four skills, the summoning one. A change to one
// twin's row therefore calls for a change to that twin's entry alone.
const Row Rows[] = {
    {MonsterAIType::Modern_BeggarKingAI,
     2,
     BossMover::WalkAtTarget,
     {"BeggarKingDashAction", "BeggarKingSectorReflectionObjectAction", "BeggarKingSectorPoisonObjectAction"}},
    {MonsterAIType::Modern_DriverAI,
     2,
     BossMover::WalkAtTarget,
     {"DriverDashSectorProjectileAction", "DriverReflectionObjectAction", "DriverBoomerangAction",
      "DriverSummonAction"}},
    {MonsterAIType::Modern_GloryStatueAI,
     1.5f,
     BossMover::WalkAtTarget,
     {"GloryStatueDashProjectileAction", "GloryStatueRandomHomingObjectAction",
      "GloryStatueSectorReflectionObjectAction", "GloryStatueSummonAction"}},
    {MonsterAIType::Modern_InvestmentKingAI,
     2,
     BossMover::WalkAtTarget,
     {"InvestmentSpinAreaEffectAction", "InvestmentMultiDashAction", "InvestmentCircleBoomerangAction",
      "InvestmentSummonAction"}},
    {MonsterAIType::Modern_CroonerAI,
     2,
     BossMover::WalkAtTarget,
     {"CroonerSectorReflectionObjectDelayFireAction", "CroonerSectorMultiReflectionObjectFireAction",
      "CroonerMultiDashAction", "CroonerSummonAction"}},
    {MonsterAIType::Modern_ShiningRockStarAI,
     2,
     BossMover::WalkAtTarget,
     {"ShiningRockStarDashAreaEffectAction", "ShiningRockStarSectorFireAreaEffectAction",
      "ShiningRockStarCircleAreaEffectAction"}},
    {MonsterAIType::Modern_ShootingChampionAI,
     2,
     BossMover::WalkAtTarget,
     {"ShootingChampionSplitProjectileAction", "ShootingChampionHomingProjectileAction"}},
    {MonsterAIType::Modern_WhiskerlyAI,
     2,
     BossMover::WalkAtTarget,
     {"WhiskerlyMultiDashAction", "WhiskerlyMultiSplitObjectAction", "WhiskerlyHomingObjectAction",
      "WhiskerlySummonAction"}},
    {MonsterAIType::Modern_WeightliftingGiantAI,
     2,
     BossMover::WalkAtTarget,
     {"WeightliftingGiantRandomDirectionProjectileFireAction", "WeightliftingGiantReflectionObjectAction",
      "WeightliftingGiantSummonAction"}},
    {MonsterAIType::IncaRuydelAI,
     1.5f,
     BossMover::WalkAtTarget,
     {"RuydelProjectileAction", "RuydelSplitObjectAction", "RuydelDashAction"}},
    {MonsterAIType::IncaMontevarAI,
     2.5f,
     BossMover::WalkAtTarget,
     {"MontevarArrowAction", "MontevarHomingProjectileAction", "MontevarDashProjectileAction"}},
    {MonsterAIType::IncaBastiarAI,
     2,
     BossMover::WalkAtTarget,
     {"BastiarDashAction", "BastiarSummonAction", "BastiarReflectionProjectileAction"}},
    {MonsterAIType::IncaTomaz1AI,
     2,
     BossMover::WalkAtTarget,
     {"Tomaz1DashAction", "Tomaz1ReflectionObjectAction", "Tomaz1SummonAction"}},
    {MonsterAIType::IncaEstevanAI,
     3,
     BossMover::WalkAtTarget,
     {"EstevanDashProjectileAction", "EstevanMeleeProjectileAction"}},
    {MonsterAIType::IncaIllaroAI,
     2,
     BossMover::WalkAtTarget,
     {"IllaroCircleProjectileAction", "IllaroKnobackAttackAction", "IllaroDashProjectileAction"}},
    {MonsterAIType::IncaQollanAI,
     2,
     BossMover::WalkAtTarget,
     {"QollanRandomSandAttackAction", "QollanProjectileSandAction", "QollanFireAction"}},
    // Rows whose skills were named before: only their timing and movement are checked here.
    {MonsterAIType::IncaIntiAI, 1, BossMover::Stand, {}},
    {MonsterAIType::IncaWayrakAI, 2, BossMover::WalkAtTarget, {}},
    {MonsterAIType::IncaViracochaAI, 2, BossMover::WalkAtTarget, {}},
    {MonsterAIType::Dungeon_Boss_IntiAI,
     1,
     BossMover::Stand,
     {"Dungeon_Boss_IntiSummonDungeonFastAction", "Dungeon_Boss_IntiSummonDungeonRangeAction",
      "IntiHomingProjectileAction"}},
    {MonsterAIType::Dungeon_Boss_MontevarAI,
     1.2f,
     BossMover::WalkAtTarget,
     {"MontevarArrowAction", "MontevarHomingProjectileAction", "MontevarDashProjectileAction"}},
    {MonsterAIType::Dungeon_Boss_GloryStatueAI,
     0.75f,
     BossMover::WalkAtTarget,
     {"GloryStatueDashProjectileAction", "GloryStatueRandomHomingObjectAction",
      "GloryStatueSectorReflectionObjectAction"}},
    {MonsterAIType::Dungeon_Boss_InvestmentKingAI,
     0.75f,
     BossMover::WalkAtTarget,
     {"InvestmentSpinAreaEffectAction", "InvestmentMultiDashAction", "InvestmentCircleBoomerangAction"}},
    {MonsterAIType::Dungeon_Boss_CroonerAI,
     1,
     BossMover::WalkAtTarget,
     {"CroonerSectorReflectionObjectDelayFireAction", "CroonerSectorMultiReflectionObjectFireAction",
      "CroonerMultiDashAction"}},
};

// They fight under the shared list of their class: only a hittable enemy is aimed at, and the first wait and each
// cool time end at their moment.
void ExpectRows(std::span<const Row> rows) {
    // The span takes a table of any length, so both tables of Row go through this one loop.
    // Entries are taken by reference, which spares copying each one's list of strings.
    for (const Row& expected : rows) {
        // Only the boss's table row is read: nothing is spawned and no frame runs. The tests that
        // call this therefore say what a row holds, not how a fight under it goes.
        const BossRow* row = FindBoss(expected.Type);
        // A boss that isn't found ends the whole function, not just this entry, so the entries
        // after it go unchecked in that run. The type is printed as its number because without a
        // row there is no name to show. An ASSERT like this one returns without a value, which is
        // why the function must return void.
        ASSERT_NE(row, nullptr) << static_cast<int>(expected.Type);
        // Puts the boss's name on every failure up to the end of this pass of the loop; without it
        // a wrong cool time would not say whose it is. It reads the row, so it has to stay below
        // the null check.
        SCOPED_TRACE(row->Name);
        // From here on the checks are EXPECTs: a wrong value is reported and the rest of the row
        // is still compared, so one run shows everything that is off in it. The family is also all
        // that stands for the aiming rule in the tests' names; no target is picked here.
        EXPECT_EQ(row->Family, BossFamily::StaticList);
        // The same two seconds for every entry, whatever its cool time: a boss that rests 0.75
        // seconds and one that rests 3 both wait 2 before the first skill. A boss with another
        // first wait can't join these tables unless the wait becomes a member of Row.
        EXPECT_EQ(row->FirstWait, 2);
        EXPECT_EQ(row->CoolTime, expected.CoolTime);
        // The rest between skills is expected in CoolTime alone. A row that moved part of it here
        // would fail even if the two added up to the expected time.
        EXPECT_EQ(row->SkillCoolTime, 0);
        // The draw is random, but the row's list is fixed, which is why the names can be compared
        // in order further down.
        EXPECT_EQ(row->Picker, BossPicker::RandomWithoutRepeat);
        EXPECT_EQ(row->Mover, expected.Mover);
        // Only the hard hacked robot opens with a skill of its own: its blades.
        EXPECT_EQ(row->Opening != nullptr, expected.Type == MonsterAIType::Spaceship_Boss_HackedRobotHardAI);
        // Skips only the names: the family, the waits, the picker, the mover and the opening have
        // been checked by now. IncaIntiAI, for one, is still held to a cool time of 1 and to
        // standing still. A new check meant for every entry has to go above this line.
        if (expected.Skills.empty())
            continue;
        // Made anew for each entry, so that no names carry over from the boss before.
        std::vector<std::string> skills;
        for (const SkillDefinition& skill : row->Skills)
            skills.push_back(skill.Name);
        // Equal means the same length, the same order and the same spelling. A fourth skill added
        // to Dungeon_Boss_CroonerAI fails against its three names, and so do the right three in
        // another order. Renaming a skill means changing each entry that lists it, as several
        // skills are shared between bosses.
        EXPECT_EQ(skills, expected.Skills);
    }
}

// Covers the first table, its dungeon twins included.
TEST(ModernIncaRows, EachRowAimsOnlyAtHittableEnemiesWaitsTwoSecondsAndRestsAndMovesAsItsEraSays) {
    // Has to come before ExpectRows, since a boss that isn't registered yet would not be found.
    BossArena arena;  // registers the bosses
    ExpectRows(Rows);
}

// Harder versions mix skills of their own with borrowed ones: FirstMateHard3 takes its dash and
// its summon from Hard2 and has its own other two. The borrowed names are therefore right as they
// stand. The dungeon's pirate captain leaves out the summon, which is fourth of five in the
// ordinary list, and the rest keep their order, so its list is not simply the first four.
const Row SpaceshipRows[] = {
    {MonsterAIType::Spaceship_Boss_FirstMateHard2AI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_FirstMateHard2DashAction", "Spaceship_Boss_FirstMateHard2SectorReflectionObjectAction",
      "Spaceship_Boss_FirstMateHard2SummonAction", "Spaceship_Boss_FirstMateHard2VerticalGridAreaEffectAction"}},
    {MonsterAIType::Spaceship_Boss_FirstMateHard3AI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_FirstMateHard2DashAction", "Spaceship_Boss_FirstMateHard2SummonAction",
      "Spaceship_Boss_FirstMateHard3SectorReflectionObjectAction",
      "Spaceship_Boss_FirstMateHard3GridAreaEffectAction"}},
    {MonsterAIType::Spaceship_Boss_GrassEatingFlowerHardAI,
     1,
     BossMover::Stand,
     {"Spaceship_Boss_GressEatingFlowerHardSpinMoveObjectAction", "Spaceship_Boss_GressEatingFlowerHardSummonAction",
      "Spaceship_Boss_GressEatingFlowerHardParabolicPoisonObjectAction",
      "GrassEatingFlowerSectorReflectionObjectAction"}},
    {MonsterAIType::Spaceship_Boss_HackedRobotHardAI,
     1,
     BossMover::WalkAtTarget,
     {"HackedRobotSpinObjectAction", "Spaceship_Boss_HackedRobotHardMultipleCircleProjectileAction",
      "Spaceship_Boss_HackedRobotHardSummonAction",
      "Spaceship_Boss_HackedRobotHardTargetDetectionReflectionObjectAction"}},
    {MonsterAIType::Spaceship_Boss_MushroomHeadHardAI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_MushroomHeadHardMultiAreaEffectObjectAction", "Spaceship_Boss_MushroomHeadHardDashAction",
      "Spaceship_Boss_MushroomHeadHardSectorReflectionObjectAction", "MushroomHead2CircleAreaEffectAction"}},
    {MonsterAIType::Spaceship_Boss_PepperAssaultTrooperHardAI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_PepperAssaultTrooperHardSectorReflectionObjectAction",
      "Spaceship_Boss_PepperAssaultTrooperHardDashAreaEffectAction",
      "Spaceship_Boss_PepperAssaultTrooperHardMultipleRandomAreaEffectAction"}},
    {MonsterAIType::Spaceship_Boss_PirateCaptainHardAI,
     1,
     BossMover::WalkAtTarget,
     {"PirateCaptainDiagonalMultipleProjectileAction", "Spaceship_Boss_PirateCaptainHardProjectileDashAction",
      "Spaceship_Boss_PirateCaptainHardRandomMultipleAreaEffectAction",
      "Spaceshipt_Boss_PirateCaptainHardSectorProjectileAction", "Spaceship_Boss_PirateCaptainHardSummonAction"}},
    {MonsterAIType::Spaceship_Boss_PirateViceCaptainHard2AI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_PirateViceCaptainHard2DiagonalMultipleProjectileAction",
      "Spaceship_Boss_PirateViceCaptainHard2JumpLandingAction", "Spaceship_Boss_PirateViceCaptainHard2MultiDashAction",
      "Spaceship_Boss_PirateViceCaptainHard2RandomMultiAreaEffectObjectAction"}},
    {MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_BalephanatHardParabolicPoisonObjectAction", "Spaceship_Boss_BalephanatHardMultiDashAction",
      "Spaceship_Boss_BalephanatHardFollowUpProjectileAction"}},
    {MonsterAIType::Spaceship_Boss_SpaceHunterHard2AI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_SpaceHunterHard2DashSlashAction",
      "Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction",
      "Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionProjectileAction",
      "SpaceHunterReflectionHomingObjectAction"}},
    {MonsterAIType::Spaceship_Boss_SpaceHunterHard3AI,
     1,
     BossMover::WalkAtTarget,
     {"Spaceship_Boss_SpaceHunterHard3DashSlashAction",
      "Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction",
      "Spaceship_Boss_SpaceHunterHard3MassiveRandomDirectionProjectileAction",
      "Spaceship_Boss_SpaceHunterHard3SectorReflectionHomingObjectAction"}},
    {MonsterAIType::Spaceship_FirstMateAI,
     2,
     BossMover::WalkAtTarget,
     {"FirstMateDashAction", "FirstMateSectorReflectionObjectAction", "FirstMateHomingProjectileAction",
      "FirstMateSummonAction"}},
    {MonsterAIType::Spaceship_FirstMateHardAI,
     2,
     BossMover::WalkAtTarget,
     {"FirstMateDashAction", "FirstMateHardReflectionHomingObjectAction", "FirstMateHomingProjectileAction",
      "FirstMateHardSummonAction"}},
    {MonsterAIType::Spaceship_GrassEatingFlowerAI,
     2,
     BossMover::Stand,
     {"GrassEatingFlowerSectorReflectionObjectAction", "GrassEatingFlowerSpinObjectAction",
      "GrassEatingFlowerMultiProjectileAction"}},
    {MonsterAIType::Spaceship_HackedRobotAI,
     2,
     BossMover::WalkAtTarget,
     {"HackedRobotSpinObjectAction", "HackedRobotSectorReflectionObjectAction", "HackedRobotSummonAction"}},
    {MonsterAIType::SpaceShip_MushroomHead2AI,
     2,
     BossMover::WalkAtTarget,
     {"MushroomHeadDashAction", "MushroomHeadSectorReflectionObjectAction",
      "MushroomHeadRandomMultiAreaEffectObjectAction", "MushroomHead2CircleAreaEffectAction"}},
    {MonsterAIType::Spaceship_MushroomHeadAI,
     2,
     BossMover::WalkAtTarget,
     {"MushroomHeadDashAction", "MushroomHeadSectorReflectionObjectAction",
      "MushroomHeadRandomMultiAreaEffectObjectAction", "MushroomHeadSummonAction"}},
    {MonsterAIType::Spaceship_PepperAssaultTrooperAI,
     1.5f,
     BossMover::WalkAtTarget,
     {"PepperAssaultTrooperBoomerangAction", "PepperAssaultTrooperDashAreaEffectAction",
      "PepperAssaultTrooperMultipleRandomAreaEffectAction"}},
    {MonsterAIType::Spaceship_PirateCaptainAI,
     2,
     BossMover::WalkAtTarget,
     {"PirateCaptainProjectileDashAction", "PirateCaptainSectorHomingProjectileAction",
      "PirateCaptainRandomMultipleAreaEffectAction", "PirateCaptainSummonAction",
      "PirateCaptainDiagonalMultipleProjectileAction"}},
    {MonsterAIType::Spaceship_PirateViceCaptainAI,
     1.5f,
     BossMover::WalkAtTarget,
     {"PirateViceCaptainMultiDashAction", "PirateViceCaptainJumpLandingAction",
      "PirateViceCaptainRandomMultiAreaEffectObjectAction", "PirateViceCaptainDiagonalMultipleProjectileAction"}},
    {MonsterAIType::Spaceship_PirateViceCaptainHardAI,
     2,
     BossMover::WalkAtTarget,
     {"PirateViceCaptainHardAreaEffectDashAction", "PirateViceCaptainHardJumpLandingAction",
      "PirateViceCaptainRandomMultiAreaEffectObjectAction", "PirateViceCaptainDiagonalMultipleProjectileAction"}},
    {MonsterAIType::Spaceship_SpaceBalephantAI,
     2,
     BossMover::WalkAtTarget,
     {"SpaceBalephanatMultiDashAction", "SpaceBalephanatSectorAreaEffectObjectAction",
      "SpaceBalephanatRandomMultiAreaEffectObjectAction"}},
    {MonsterAIType::Spaceship_SpaceHunterAI,
     2,
     BossMover::WalkAtTarget,
     {"SpaceHunterMultiDashAction", "SpaceHunterReflectionHomingObjectAction",
      "SpaceHunterRandomDirectionHomingObjectAction", "SpaceHunterSummonAction"}},
    {MonsterAIType::Spaceship_SpaceHunterHardAI,
     2,
     BossMover::WalkAtTarget,
     {"SpaceHunterMultiDashAction", "SpaceHunterReflectionHomingObjectAction",
      "SpaceHunterRandomDirectionHomingObjectAction", "SpaceHunterHardRandomAreaEffectAction"}},
    {MonsterAIType::Dungeon_Boss_FirstMateAI,
     0.75f,
     BossMover::WalkAtTarget,
     {"FirstMateDashAction", "FirstMateSectorReflectionObjectAction", "FirstMateHomingProjectileAction"}},
    {MonsterAIType::Dungeon_Boss_PirateCaptainAI,
     0.8f,
     BossMover::WalkAtTarget,
     {"PirateCaptainProjectileDashAction", "PirateCaptainSectorHomingProjectileAction",
      "PirateCaptainRandomMultipleAreaEffectAction", "PirateCaptainDiagonalMultipleProjectileAction"}},
    {MonsterAIType::Dungeon_Boss_PirateViceCaptainAI,
     0.8f,
     BossMover::WalkAtTarget,
     {"PirateViceCaptainMultiDashAction", "PirateViceCaptainJumpLandingAction",
      "PirateViceCaptainRandomMultiAreaEffectObjectAction", "PirateViceCaptainDiagonalMultipleProjectileAction"}},
    {MonsterAIType::Dungeon_Boss_SpaceHunterAI,
     0.75f,
     BossMover::WalkAtTarget,
     {"SpaceHunterMultiDashAction", "SpaceHunterReflectionHomingObjectAction",
      "SpaceHunterRandomDirectionHomingObjectAction"}},
};

TEST(SpaceshipRows, EachRowAimsOnlyAtHittableEnemiesWaitsTwoSecondsAndRestsMovesAndDrawsAsItsEraSays) {
    // Each test makes its own arena, so that it passes when run alone and doesn't lean on another
    // test having registered the bosses.
    BossArena arena;
    ExpectRows(SpaceshipRows);
}

// The rows of the world war, the west and the steam age, with their dungeon twins, under the same family.
const MonsterAIType ListedRows[] = {
    MonsterAIType::WorldWar_GrimwaldAI,
    MonsterAIType::WorldWar_TorvaneAI,
    MonsterAIType::WorldWar_HalvardAI,
    MonsterAIType::WorldWar_OrlekAI,
    MonsterAIType::WorldWar_OrlekHardAI,
    MonsterAIType::WorldWar_SivertAI,
    MonsterAIType::WorldWar_DravinAI,
    MonsterAIType::WorldWar_DravinHardAI,
    MonsterAIType::WorldWar_WaffenSSAI,
    MonsterAIType::WorldWar_FennricAI,
    MonsterAIType::WesternDustreyAI,
    MonsterAIType::WesternBombMasterAI,
    MonsterAIType::WesternBombMasterHardAI,
    MonsterAIType::WesternHeadMinerAI,
    MonsterAIType::WesternHeadMinerHardAI,
    MonsterAIType::WesternColterAI,
    MonsterAIType::WesternKidAI,
    MonsterAIType::WesternMiningKingAI,
    MonsterAIType::WesternMarshdenAI,
    MonsterAIType::Steampunk_AbandonedSpeciMenAI,
    MonsterAIType::Steampunk_AlchemyGuildLeaderAI,
    MonsterAIType::Steampunk_AlchemyGuildLeaderHardAI,
    MonsterAIType::Steampunk_BattleGolemAI,
    MonsterAIType::Steampunk_BrasselAI,
    MonsterAIType::Steampunk_QuillanAI,
    MonsterAIType::Steampunk_QuillanHardAI,
    MonsterAIType::Steampunk_VoltmarAI,
    MonsterAIType::Steampunk_LumericAI,
    MonsterAIType::Steampunk_WatchManAI,
    MonsterAIType::Dungeon_Boss_FennricAI,
    MonsterAIType::Dungeon_Boss_GrimwaldAI,
    MonsterAIType::Dungeon_Boss_OrlekAI,
    MonsterAIType::Dungeon_Boss_KidAI,
    MonsterAIType::Dungeon_Boss_MarshdenAI,
    MonsterAIType::Dungeon_Boss_LumericAI,
    MonsterAIType::Dungeon_Boss_QuillanAI,
    MonsterAIType::Dungeon_Boss_VoltmarAI,
};

// The lighter check, for bosses given only by type: it compares the family and the first wait. A
// change to their cool time, mover, picker, opening or skills does not show here; a boss that
// needs those held fast belongs in a table of Row.
void ExpectListedFamily(std::span<const MonsterAIType> types) {
    for (const MonsterAIType type : types) {
        const BossRow* row = FindBoss(type);
        // As in ExpectRows, a missing boss ends the function and leaves the later types unchecked.
        // The caller goes on, though, as the return leaves only this function.
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        SCOPED_TRACE(row->Name);
        EXPECT_EQ(row->Family, BossFamily::StaticList);
        EXPECT_EQ(row->FirstWait, 2);
    }
}

// One list for three eras and their dungeon twins; the trace with the row's name tells which boss
// a failure belongs to.
TEST(WorldWarWesternSteampunkRows, EachRowAimsOnlyAtHittableEnemiesAfterTwoSeconds) {
    BossArena arena;
    ExpectListedFamily(ListedRows);
}

// The table-driven earth guardians and their dungeon twins; the older earth guardians keep their own pairs.
const MonsterAIType EarthGuardianRows[] = {
    MonsterAIType::EarthGuardianSuperSoldierAI,
    MonsterAIType::EarthGuardianThunderboltAI,
    MonsterAIType::EarthGuardian_AssaultLeaderHardAI,
    MonsterAIType::EarthGuardian_DrLeeHardAI,
    MonsterAIType::EarthGuardian_LavaMachineHardAI,
    MonsterAIType::EarthGuardian_LeaderBHardAI,
    MonsterAIType::EarthGuardian_LightningMachineHardAI,
    MonsterAIType::EarthGuardian_Boss_PoisonMachineHardAI,
    MonsterAIType::EarthGuardian_SearchLeaderAI,
    MonsterAIType::EarthGuardian_SearchLeaderHardAI,
    MonsterAIType::EarthGuardian_SolderManHardAI,
    MonsterAIType::EarthGuardian_Boss_StarCloakHardAI,
    MonsterAIType::EarthGuardian_Boss_SuperSoldierHard2AI,
    MonsterAIType::EarthGuardian_SuperSoldierHardAI,
    MonsterAIType::EarthGuardian_SuppressionCaptainHard2AI,
    MonsterAIType::EarthGuardian_Boss_ThunderboltHardAI,
    MonsterAIType::EarthGuardian_Boss_EliminationSquadLeaderAI,
    MonsterAIType::EarthGuardianSuppressionCaptainHardAI,
    MonsterAIType::EarthGuardian_GruffinHardAI,
    MonsterAIType::EarthGuardianValorRangerAI,
    MonsterAIType::EarthGuardian_Boss_ValorRangerHardAI,
    MonsterAIType::Dungeon_Boss_HelmetRiderAI,
    MonsterAIType::Dungeon_Boss_SolderManAI,
    MonsterAIType::Dungeon_Boss_SolderManHardAI,
    MonsterAIType::Dungeon_Boss_StarCloakAI,
    MonsterAIType::Dungeon_Boss_StarCloakHardAI,
    MonsterAIType::Dungeon_Boss_ThunderboltAI,
    MonsterAIType::Dungeon_Boss_ThunderboltHardAI,
    MonsterAIType::Dungeon_Boss_ValorRangerAI,
    MonsterAIType::Dungeon_Boss_ValorRangerHardAI,
    MonsterAIType::Dungeon_Boss_XxperManAI,
};

TEST(EarthGuardianRows, EachTableDrivenRowAimsOnlyAtHittableEnemiesAfterTwoSeconds) {
    BossArena arena;
    // Should a type in the list not be found, this returns early and the check on the older
    // guardian below still runs.
    ExpectListedFamily(EarthGuardianRows);
    // The counterpart to the list: this guardian must stay in the other family, although
    // EarthGuardian_SolderManHardAI and both dungeon SolderMan types are in StaticList. Adding it
    // to EarthGuardianRows would fail the family check, and moving its row to StaticList would
    // fail the one here.
    const BossRow* older = FindBoss(MonsterAIType::EarthGuardianSolderManAI);
    // Stops the test before the next line reads through a null pointer.
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->Family, BossFamily::InstanceList);
}

}  // namespace
}  // namespace Vexel
