// The rows of the early bosses, from the stone age to the earth-guardian soldiers and the raids: whom they aim at and
// how they compare the clock, how long they rest between skills, how they pick and move, and their skills in the
// order the draw and the distance choice read them.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

// What differs from boss to boss in a registered BossRow. Values that are the same for all of
// them, such as the first wait, and values that follow from the picker or the mover are written in
// the test instead of taking a column here. The entries below are filled by position, so a field
// moved or put in between changes the meaning of each entry.
struct Row {
    // The key by which FindBoss looks up the registered row; the other fields are what that row is
    // expected to hold.
    MonsterAIType Type;
    // Decides how the boss aims as well as whose list it fights from. The second test shows the
    // difference: its StaticList bosses cast nothing at a hero that cannot be hit, while its
    // InstanceList and Hybrid ones do.
    BossFamily Family;
    // The rest between skills, compared exactly. The values used, such as 1.5 and 2.5, have exact
    // float forms, so no tolerance is needed.
    float CoolTime;
    // Two movers bring more checks with them: StopAndGo its step times and KeepDistance its
    // distances. The others are compared by kind alone.
    BossMover Mover;
    // The names in the row's own order, compared letter for letter. The order is part of what is
    // checked: for a ByDistance boss the last skill is the one for a near hero, so {"Dash",
    // "AreaAttack"} turned round would be another boss.
    std::vector<std::string> Skills;
    // Comes last and has a default so that most entries can leave it out. Only the two Anubis
    // masks and the two raid bosses name a picker of their own.
    BossPicker Picker = BossPicker::RandomWithoutRepeat;
};

// One entry for each boss, in the order of Row's fields. The test walks this table and not the
// registered bosses, so a boss that is registered but not listed here goes unnoticed, while a
// listed one that is not registered stops the test.
const Row Rows[] = {
    // Stone and ice ages.
    {MonsterAIType::MammothChiefAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashSkill", "HalfMoonSlashSkill"}},
    {MonsterAIType::LavaAI, BossFamily::InstanceList, 3, BossMover::Stand, {"CircleFiringSkill", "SectorFiringSkill"}},
    {MonsterAIType::TriceratopsAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashSkill", "ProjectileSkill"}},
    {MonsterAIType::IceThreeLeapsBugAI, BossFamily::InstanceList, 1, BossMover::WalkAtTarget, {"Poison", "Thorn"}},
    {MonsterAIType::IceDireWolfChiefAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashSkill", "HalfMoonSlashSkill"}},
    {MonsterAIType::IceGolemAI,
     BossFamily::InstanceList,
     1.5f,
     BossMover::Stand,
     {"YShockWave", "XHook", "AllShooting"}},
    // Egypt: the masks take their last skill for a hero nearer than 6.
    {MonsterAIType::EgyptAnubisMaskAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"Dash", "AreaAttack"},
     BossPicker::ByDistance},
    {MonsterAIType::EgyptAnubisMaskHardAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"Dash", "AreaAttack"},
     BossPicker::ByDistance},
    {MonsterAIType::EgyptSnakeDruidProjectileAI,
     BossFamily::InstanceList,
     2,
     BossMover::Stand,
     {"SlowProjectileSkill", "FastProjectileSkill", "MultiplyProjectileSkill"}},
    {MonsterAIType::EgyptPharaohAI,
     BossFamily::InstanceList,
     1.5f,
     BossMover::Stand,
     {"SummonMummy", "SummonBat", "SummonArcher", "AttackAreaEffect"}},
    {MonsterAIType::EgyptRaAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"MultiProjectile", "Dash", "ProjectileDash"}},
    {MonsterAIType::EgyptSphinxAI,
     BossFamily::InstanceList,
     2,
     BossMover::Stand,
     {"FenceHalfProjectileSkill", "SandAreaEffectSkill", "ReflectionProjectileSkill"}},
    {MonsterAIType::EgyptStoneStatueAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"Projectile", "AreaAttack"}},
    // Troy and the Greeks.
    {MonsterAIType::TroyGreekGeneralAI,
     BossFamily::StaticList,
     1.5f,
     BossMover::KeepDistance,
     {"ReturningSpear", "Summon"}},
    {MonsterAIType::TroyAchillesAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"Dash", "DashAndRangeAttacks", "RandomRangeAttacks"}},
    {MonsterAIType::TroyHectorAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"FanShapeReflectiveShields", "LinearReflectiveShields", "MultipleDash"}},
    {MonsterAIType::TroyTrojanHorseAI,
     BossFamily::InstanceList,
     2,
     BossMover::Own,
     {"SummonArmySkill", "ProjectileSkill"}},
    {MonsterAIType::TroyAresAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashSkill", "LandingAttackSkill"}},
    {MonsterAIType::TroyZeusAI,
     BossFamily::InstanceList,
     2,
     BossMover::Stand,
     {"CircleLightningSkill", "RandomLightningSkill", "ReflectionHomingSkill"}},
    // The Three Kingdoms.
    {MonsterAIType::ThreekingdomsWuyanAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"AreaEffectProjectileSkill", "FallingRockAttackSkill", "RainOfArrowsSkill", "SummonSkill"}},
    {MonsterAIType::ThreeKingdomBaolinAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"CircleAreaEffectSkill", "SectorAreaEffectSkill", "SummonSkill"}},
    {MonsterAIType::ThreekingdomsTiehanAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"AreaEffectProjectileSkill", "ProjectileDashSkill"}},
    {MonsterAIType::ThreeKingdomQiuranAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"SectorProjectileSkill", "CircleProjectileSkill"}},
    {MonsterAIType::ThreeKingdomFengshaAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"ProjectileDashSkill", "AreaEffectProjectileSkill"}},
    {MonsterAIType::ThreekingdomsRongbaoAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"AreaEffectProjectileSkill", "ProjectileDashSkill"}},
    {MonsterAIType::ThreekingdomsPanshiAI,
     BossFamily::InstanceList,
     2.5f,
     BossMover::WalkAtTarget,
     {"SlashCircleProjectileSkill", "SlashSectorProjectileSkill", "FireAreaSkill"}},
    {MonsterAIType::ThreekingdomsHeiyunAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"ArrowSkill", "DashSlashSectorSkill", "AreaAttackSkill"}},
    {MonsterAIType::ThreekingdomsMingluAI,
     BossFamily::InstanceList,
     1.5f,
     BossMover::Stand,
     {"FireAreaSkill", "FireArrowSkill", "SummonSkill", "ReflectionObjectSkill"}},
    // The Vikings and the sea.
    {MonsterAIType::VikingThunderWarriorAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashProjectileSkill", "ThrowLightningHammer"}},
    {MonsterAIType::VikingAxeLeaderAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"ReflectingAxes", "ReturningAxes"}},
    {MonsterAIType::VikingFreyaAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"CatChariotDash", "EliteSummon", "ProjectileShoot", "MagicCircle"}},
    {MonsterAIType::VikingLeaderAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashProejctileSkill", "CircleProjectileSkill"}},
    {MonsterAIType::VikingLokiAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"HomingSpearSkill", "PortalDashSkill", "PortalReflectionProjectileSkill"}},
    {MonsterAIType::VikingOdinAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"RandomLightning", "EliteSummon", "MassMonsterSummon", "ReflectionHoming"}},
    {MonsterAIType::VikingThorAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"MjolnirSwing", "LightningThrow", "MjolnirBoomerang"}},
    {MonsterAIType::VikingTrickWarriorAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"SlowHomingSpearThrow", "ReflectionObjectSkill"}},
    {MonsterAIType::VikingKrakenAI,
     BossFamily::InstanceList,
     2,
     BossMover::Stand,
     {"TentacleShockWave", "WaterLaser", "InkBallThrow", "InkShoot"}},
    // The raids: the two skills by turns, each also resting 4 s from its own end.
    {MonsterAIType::RaidGoldPigAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashSkill", "AreaAttackSkill"},
     BossPicker::RandomThenAlternating},
    {MonsterAIType::SpaceShipMushroomAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashSkill", "AreaAttackSkill"},
     BossPicker::RandomThenAlternating},
    // Sengoku.
    {MonsterAIType::SengokuKuroganeAI,
     BossFamily::Hybrid,
     2,
     BossMover::Stand,
     {"CircleReflectionObjectSkill", "SplitObjectskill", "FallingRock"}},
    {MonsterAIType::SengokuSusanooAI,
     BossFamily::InstanceList,
     2,
     BossMover::Bounce,
     {"OutsideDashSkill", "RandomLightningSkill", "CircleLightningSkill"}},
    {MonsterAIType::SengokuDenbeiAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"DashAndHomingProjectile", "ThreeSlashesRangeAttack"}},
    {MonsterAIType::SengokuSorajinAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"ReflectionObjectSkill", "ExplosionAttack", "SurpriseAttack"}},
    {MonsterAIType::SengokuRaizenAI,
     BossFamily::StaticList,
     1,
     BossMover::WalkAtTarget,
     {"DashAndProjectile", "NinjaAttack", "SummonMonsters"}},
    {MonsterAIType::SengokuHibikiAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"SectorProjectiles", "ContinuousProjectiles", "StraightProjectiles"}},
    {MonsterAIType::SengokuJouzenAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"SpinBeads", "SectorSplitingProjectiles", "CircleProjectiles"}},
    {MonsterAIType::SengokuGekkouAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"ReflectingProjectiles", "SplitingProejctiles", "Summon", "OutsideDash"}},
    {MonsterAIType::SengokuYukimonAI,
     BossFamily::StaticList,
     2,
     BossMover::StopAndGo,
     {"TripleSlashes", "HalfCircleSlash"}},
    {MonsterAIType::SengokuKazemonAI,
     BossFamily::StaticList,
     3,
     BossMover::WalkAtTarget,
     {"ContinuousRangeSlashes", "DashAndSlash", "RandomRangeSlashes"}},
    // The earth guardians' soldiers and machines.
    {MonsterAIType::EarthGuardianAssaultLeaderAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"ProjectileSkill", "SummonSkill"}},
    {MonsterAIType::EarthGuardianCaptainMilitaryAI,
     BossFamily::InstanceList,
     1,
     BossMover::WalkAtTarget,
     {"DashAndProjectileSkill", "BoomerangSkill", "SummonSkill"}},
    {MonsterAIType::EarthGuardianDrBinAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"FireAreaEffectSkill", "HomingMissileSkill", "MultiDashSkill"}},
    {MonsterAIType::EarthGuardianDrKimAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"MultiProjectileSkill", "MultiDashSkill", "WeekHomingMissileSkill"}},
    {MonsterAIType::EarthGuardianDrLeeAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"ReflectionProjectileSkill", "MultiDashSkill", "HomingMissileSkill"}},
    {MonsterAIType::EarthGuardianHelmetRiderAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashAndProjectileSkill", "MultiProjectileSkill", "ProjectileDashSkill", "SummonSkill"}},
    {MonsterAIType::EarthGuardianLavaMachineAI,
     BossFamily::InstanceList,
     2,
     BossMover::Stand,
     {"SlowReflectionSkill", "SectorCrossSplitProjectileSkill", "FastProjectileSkill"}},
    {MonsterAIType::EarthGuardianLeaderBAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"CircleProjectiles", "FanShapeProjectiles", "DashAndProjectiles"}},
    {MonsterAIType::EarthGuardianLightningMachineAI,
     BossFamily::InstanceList,
     2,
     BossMover::Stand,
     {"HomingAttackSkill", "AreaEffectSkill"}},
    {MonsterAIType::EarthGuardianPoisonMachineAI,
     BossFamily::StaticList,
     2.5f,
     BossMover::Stand,
     {"RandomPoisonousAreaEffects", "HomingPoisonousAreaEffects"}},
    {MonsterAIType::EarthGuardianSolderManAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"DashAndMultiProjectileSkill", "SplitProjectileSkill", "SummonSkill"}},
    {MonsterAIType::EarthGuardianStarCloakAI,
     BossFamily::StaticList,
     2,
     BossMover::WalkAtTarget,
     {"DashAndProjectiles", "HomingProjectile", "MultipleHomingProjectiles"}},
    {MonsterAIType::EarthGuardianSuppressionCaptainAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"ProjectileFiveSkill", "DashProjectileSkill", "SummonSkill"}},
    {MonsterAIType::EarthGuardianGruffinAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"SectorProjectile", "CircleProjectile", "CrossProjectileSkill"}},
    {MonsterAIType::EarthGuardianXxperManAI,
     BossFamily::InstanceList,
     2,
     BossMover::WalkAtTarget,
     {"MultiProjectileSkill", "ProjectileDashSkill", "MultiDashSkill", "SummonSkill"}},
};

// Compares each entry with the registered row as plain data: nothing is spawned and no frame runs,
// so one arena serves the whole table. How a family behaves in a fight is left to the test below.
TEST(EarlyBossRows, EachRowAimsRestsPicksAndMovesAsItsBossDoes) {
    BossArena arena;  // registers the bosses
    for (const Row& expected : Rows) {
        const BossRow* row = FindBoss(expected.Type);
        // An assertion and not an expectation, because everything below reads through the pointer.
        // It ends the whole test, so the entries after the missing one are not looked at. The type
        // is printed as a number since the name would have to come from the row itself.
        ASSERT_NE(row, nullptr) << static_cast<int>(expected.Type);
        // Puts the boss's name on each failure below, which would otherwise show only the two
        // values and not whose they are. It lasts until the end of this turn of the loop.
        SCOPED_TRACE(row->Name);
        EXPECT_EQ(row->Family, expected.Family);
        // The wait before the first skill does not follow the rest between skills: SengokuRaizenAI
        // rests 1 and SengokuKazemonAI 3, yet both first wait 2.
        EXPECT_EQ(row->FirstWait, 2);
        EXPECT_EQ(row->CoolTime, expected.CoolTime);
        // The picker tells the raid bosses from the rest, as no other entry takes its skills by
        // turns. They have both a CoolTime of 2 and a SkillCoolTime of 4; for any other boss the
        // second must be 0. A new entry with this picker is therefore held to 4 as well.
        const bool raid = expected.Picker == BossPicker::RandomThenAlternating;
        EXPECT_EQ(row->SkillCoolTime, raid ? 4 : 0);
        EXPECT_EQ(row->Picker, expected.Picker);
        // The near distance is checked only where the picker reads it. For the other pickers the
        // field may hold anything without failing the test.
        if (expected.Picker == BossPicker::ByDistance) {
            EXPECT_EQ(row->NearDistance, 6);
        }
        EXPECT_EQ(row->Mover, expected.Mover);
        // Reached by SengokuYukimonAI alone, which moves for half a second and stands for half a
        // second.
        if (expected.Mover == BossMover::StopAndGo) {
            EXPECT_EQ(row->Steps.MoveTime, 0.5f);
            EXPECT_EQ(row->Steps.StopTime, 0.5f);
        }
        // Reached by TroyGreekGeneralAI alone. A second boss with this mover would have to share
        // the distance of 8, the scatter of 4 and the reaim of 1, or these numbers would need a
        // column in Row.
        if (expected.Mover == BossMover::KeepDistance) {
            EXPECT_EQ(row->Keep.Distance, 8);
            EXPECT_EQ(row->Keep.Scatter, 4);
            EXPECT_EQ(row->Keep.Reaim, 1);
        }
        // Only Thor, losing his target, fights on at once rather than going idle.
        EXPECT_EQ(row->RestartsCombatWithoutTarget, expected.Type == MonsterAIType::VikingThorAI);
        // None of the bosses in the table has an opening or an enrage. One that gains either fails
        // here until the expectation is made to depend on the entry.
        EXPECT_EQ(row->Opening, nullptr);
        EXPECT_EQ(row->Enrage, nullptr);
        // Only the names are taken out of the definitions; the rest of each skill is not compared
        // here.
        std::vector<std::string> skills;
        for (const SkillDefinition& skill : row->Skills)
            skills.push_back(skill.Name);
        // Comparing whole lists catches a skill that is missing, added, renamed or moved, and the
        // failure prints both lists.
        EXPECT_EQ(skills, expected.Skills);
    }
}

// Runs real fights against a hero that is immune from the start, and looks at whether the boss
// casts anything at all.
TEST(EarlyBossRows, OnlyTheSharedListBossesOverlookAHeroThatCannotBeHit) {
    // Three StaticList bosses, then two InstanceList ones, then the Hybrid one, so each family in
    // the table above is covered.
    const struct {
        MonsterAIType Type;
        // Whether the boss is expected to start a skill although the hero cannot be hit.
        bool Fights;
    } cases[] = {
        {MonsterAIType::VikingAxeLeaderAI, false},
        {MonsterAIType::SengokuDenbeiAI, false},
        {MonsterAIType::EarthGuardianPoisonMachineAI, false},
        {MonsterAIType::VikingThunderWarriorAI, true},
        {MonsterAIType::EarthGuardianLightningMachineAI, true},
        // Fights from a shared list, but aims as the bosses with lists of their own.
        {MonsterAIType::SengokuKuroganeAI, true},
    };
    // Each case builds its own arena, so neither a boss nor its shots from the case before can
    // reach into this one. The arena also has to come before FindBoss, whose result is
    // dereferenced without a test.
    for (const auto& c : cases) {
        BossArena arena;
        const BossRow& row = *FindBoss(c.Type);
        SCOPED_TRACE(row.Name);
        // Set before the boss is spawned, so there is no frame in which the boss could take the
        // hero for a target that can be hit.
        arena.Hero->SetImmuneToHit();
        // The boss gets the idle strategy built from its own row, because the choice of target and
        // skill is what is being tested; a boss that was merely told to stand still would prove
        // nothing.
        Monster& boss = arena.SpawnBoss(row, CreateBossIdleStrategy(row, true));
        bool fought = false;
        // At 50 frames a second this is 150 frames, or 3 s. The first wait of 2 s passes within it
        // and leaves a second for a skill to begin. The loop stops at the first skill seen, so
        // only a boss that never casts runs all 150.
        for (int frame = 0; frame < 50 * 3 && !fought; ++frame) {
            arena.Frames(1);
            // The cast gives null while the current action is something other than a boss skill,
            // such as idling or walking. Looking after every single frame means that even a short
            // skill is not missed.
            fought = dynamic_cast<const BossSkill*>(&boss.Action().CurrentAction()) != nullptr;
        }
        // Checked in both directions: a boss expected to fight must have cast within the 3 s, and
        // one that overlooks the hero must have got through all of them without a skill.
        EXPECT_EQ(fought, c.Fights);
    }
}

}  // namespace
}  // namespace Vexel
