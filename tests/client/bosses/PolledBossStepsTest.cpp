// The skills that poll their moments ("now >= the hit") strike in the frame that lands on the moment: the earth
// guardians' war machines and officers, the three kingdoms' generals, the triceratops, the ice golem and the lightning
// balls of Zeus and Odin. The timeline skills strike a frame later, in the first frame past it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class PolledBossStepsTest : public testing::Test, public BossRowArena {};

// Seconds into the doctors' attack clip of the first launcher's event; 0 when the clip has none.
float FirstMissileAt(const BossSkill& skill) {
    return SkeletalMonsterAnimationController::FindEventTime(skill.Animator().FindAnimation("PeriodicExecutionRepeat"),
                                                             "hit1");
}

TEST_F(PolledBossStepsTest, PolledSkillsStrikeInTheFrameThatLandsOnTheirMoment) {
    // Each moment is the skill's own sum of clip lengths and hit times, in the order it adds them.
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<float(const BossSkill&)> Moment;
    } cases[] = {
        // The first of the twin guns' volleys: the wind-up, 0.3 s of waiting, then the attack clip's hit.
        {MonsterAIType::EarthGuardianDrKimAI, "MultiProjectileSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("1/PrepareSingleExecutionBegin") + 0.3f +
                    s.MeasureHit("1/SingleExecutionAction");
         }},
        {MonsterAIType::EarthGuardianCaptainMilitaryAI, "BoomerangSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.MeasureHit("SingleExecutionAction");
         }},
        {MonsterAIType::EarthGuardianLavaMachineAI, "SectorCrossSplitProjectileSkill",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack"); }},
        {MonsterAIType::ThreekingdomsPanshiAI, "FireAreaSkill",
         [](const BossSkill& s) { return s.Start() + s.Measure("attack01_ready") + s.MeasureHit("attack01"); }},
        // The triceratops's ring of thorns, and the ice golem's shards a tenth of a second before its hook's hit and
        // its
        // shock wave at the attack clip's hit.
        {MonsterAIType::TriceratopsAI, "ProjectileSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareAreaAttackBegin") + s.Measure("PrepareAreaAttackRepeat") +
                    s.MeasureHit("SingleExecutionAction");
         }},
        {MonsterAIType::IceGolemAI, "XHook",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack1") - 0.1f; }},
        {MonsterAIType::IceGolemAI, "YShockWave",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack2"); }},
        {MonsterAIType::ThreekingdomsWuyanAI, "FallingRockAttackSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PeriodicExecutionBegin") + s.MeasureHit("PeriodicExecutionRepeat");
         }},
        // The earth guardians' officers: the captain's ring where his half-second charge lands, the assault leader's
        // fan and blast, the first of the solder man's three fans, the first of XxperMan's eye rings and the first of
        // Dr. Bin's missiles.
        {MonsterAIType::EarthGuardianCaptainMilitaryAI, "DashAndProjectileSkill",
         [](const BossSkill& s) { return s.Start() + s.Measure("DashBegin") + 0.5f + s.MeasureHit("DashEnd"); }},
        {MonsterAIType::EarthGuardianAssaultLeaderAI, "ProjectileSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareAreaAttackBegin") + s.Measure("PrepareAreaAttackRepeat") +
                    s.MeasureHit("AreaAttack");
         }},
        {MonsterAIType::EarthGuardianSolderManAI, "DashAndMultiProjectileSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("DashBegin") + 0.5f + s.Measure("DashEnd_3") +
                    s.Measure("PeriodicExecutionBegin") + s.MeasureHit("PeriodicExecutionRepeat");
         }},
        {MonsterAIType::EarthGuardianXxperManAI, "MultiProjectileSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.MeasureHit("SingleExecutionAction");
         }},
        {MonsterAIType::EarthGuardianDrBinAI, "HomingMissileSkill",
         [](const BossSkill& s) { return s.Start() + s.Measure("PeriodicExecutionBegin") + FirstMissileAt(s); }},
        // Zeus's and Odin's lightning balls leave at the hit; Viracocha's waits for the frame past it.
        {MonsterAIType::TroyZeusAI, "ReflectionHomingSkill",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack01"); }},
        {MonsterAIType::VikingOdinAI, "ReflectionHoming",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack02_04_05_ready"); }},
    };
    // A stage frame after each update takes in what the update made; its clock stays far short of the moment. Only
    // shots are counted, as the shock wave's aim keeps warning until its moment.
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type);
        BossSkill& skill = Start(boss, c.Skill);
        const float moment = c.Moment(skill);
        const auto thingsAfterUpdateAt = [&](float now) {
            skill.Update(TheStage.get(), 0.02f, now);
            Frames(1);
            return TheStage->AliveProjectileCount() + TheStage->AliveAreaEffectCount();
        };
        const int atStart = thingsAfterUpdateAt(skill.Start());
        const int before = thingsAfterUpdateAt(moment - 0.01f);
        EXPECT_EQ(before, atStart) << Row->Name << ": nothing before the moment";
        EXPECT_GT(thingsAfterUpdateAt(moment), before) << Row->Name << ": the strike comes in the frame on the moment";
        boss.ForceKillSelf(*TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(4);
    }
}

// The volleys and waves of the later eras' timelines, each of which once ran in the frame on its moment.
TEST_F(PolledBossStepsTest, TimelineVolleysWaitForTheFramePastTheirMoment) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<float(const BossSkill&)> Moment;
    } cases[] = {
        {MonsterAIType::Arabian_AladdinAI, "AladdinMultiSandAreaEffectAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PeriodicExecutionBegin") + s.MeasureHit("PeriodicExecutionRepeat");
         }},
        // The sand where Aladdin's dash stops.
        {MonsterAIType::Arabian_AladdinAI, "AladdinDashAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("DashBegin") + 1.0f; }},
        {MonsterAIType::Arabian_WitchQueenAI, "WitchQueenCircleSplitObjectAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.Measure("PrepareSingleExecutionRepeatd") +
                    s.MeasureHit("SingleExecutionAction");
         }},
        {MonsterAIType::Crusades_EasternEmpireShipAI, "EasternEmpireShipReflectionObjectAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("attaCK04_ready") + s.MeasureHit("attaCK04_fire"); }},
        {MonsterAIType::CrusadesEdmarrAI, "EdmarrDashAndProjectilesAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("attack01_ready"); }},
        {MonsterAIType::CrusadesKadirunAI, "KadirunCircleProjectilesAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("attack02_start"); }},
        {MonsterAIType::Crusades_ZaydunAI, "ZaydunProjectileAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("attack03_ready") + 0.2f + s.MeasureHit("attack03"); }},
        {MonsterAIType::EarthGuardian_Boss_MonoEyeHardAI,
         "EarthGuardian_Boss_MonoEyeHardMultipleHomingProjectileAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.MeasureHit("PrepareSingleExecutionRepeat");
         }},
        {MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI, "EarthGuardian_Boss_NeoCatusMenSectorProjectileAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.Measure("PrepareSingleExecutionRepeat") +
                    s.MeasureHit("SingleExecutionAction");
         }},
        // Inti's first tentacle under the hero as the wind-up ends, and his ring of suns at the attack's hit.
        {MonsterAIType::IncaIntiAI, "IntiPoisonSummonAndAreaEffectAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("PrepareSingleExecutionBegin"); }},
        {MonsterAIType::IncaIntiAI, "IntiHomingProjectileAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.Measure("PrepareSingleExecutionRepeat") +
                    s.MeasureHit("SingleExecutionAction");
         }},
        // The hard lava boss's first ring at the attack's hit, and the first of the hard Trojan horse's second
        // series of rings, 0.8 s after his first ten intervals.
        {MonsterAIType::EraHard_Boss_LavaAI, "EraHard_Boss_LavaCirculerProjectileAction",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack"); }},
        {MonsterAIType::EraHard_Boss_TrojanHorseAI, "EraHard_Boss_TrojanHorseMultiCircleProjectileAction",
         [](const BossSkill& s) {
             const float interval = (s.Measure("attack1") - 0.8f) / 20;
             return s.Start() + 10 * interval + 0.8f;
         }},
        {MonsterAIType::IncaViracochaAI, "ViracochaHomingProjectileAction",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack02_ready"); }},
        // The abandoned specimen's first ring of spiralling drops, as its wind-up ends.
        {MonsterAIType::Steampunk_AbandonedSpeciMenAI, "AbandonedSpeciMenSpinAreaEffectAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("PeriodicExecutionBegin"); }},
        // Dr. Koo's missiles leave on a timeline, each strictly past its event, unlike the older doctors'.
        {MonsterAIType::EarthGuardianDrKooAI, "DrKooMissileAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("PeriodicExecutionBegin") + FirstMissileAt(s); }},
        // The later earth guardians' one-off steps: the Neo star-cloak's lightning lanes, the Neo thunderbolt's ring
        // where his charge lands, his falling rocks and his rolling stone, the second hard special-operations
        // soldier's first pillar wave and his pillars all over the arena, and the elimination squad leader's stars.
        {MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI, "EarthGuardian_Boss_NeoStarCloakLightningObjectAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("PeriodicExecutionBegin"); }},
        {MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI,
         "EarthGuardian_Boss_NeoThunderboltDashCircularFireProjectilesAction",
         [](const BossSkill& s) { return s.Start() + s.Measure("DashBegin") + 0.8f + s.MeasureHit("DashEnd"); }},
        {MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI, "EarthGuardian_Boss_NeoThunderboltDropStoneAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("SummonExecutionBegin") + s.MeasureHit("SummonExecutionRepeat");
         }},
        {MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI,
         "EarthGuardian_Boss_NeoThunderboltReflectionFollowUpObjectAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.Measure("PrepareSingleExecutionRepeat") +
                    s.MeasureHit("SingleExecutionAction");
         }},
        {MonsterAIType::EarthGuardian_Boss_SpecialOperationsSoldierHard2AI,
         "EarthGuardian_Boss_SpecialOperationsSoldierHard2FirePillarWaveAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("skill01-02_ready") + s.MeasureHit("skill01-02_attack");
         }},
        {MonsterAIType::EarthGuardian_Boss_SpecialOperationsSoldierHard2AI,
         "EarthGuardian_Boss_SpecialOperationsSoldierHard2RandomAreaEffectAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("skill01-02_ready") + s.MeasureHit("skill01-02_attack");
         }},
        {MonsterAIType::EarthGuardian_Boss_EliminationSquadLeaderAI, "EliminationSquadLeaderSectorSplitObjectAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("skill02_ready") + s.Measure("skill02_ready_idle") +
                    s.MeasureHit("skill02_attack");
         }},
        // The blocking phase: its warning, its strikes and the first wall of balls.
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderMassiveProjectilesOneShotKillAction",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("AreaAttackBegin") + 0.75f + s.Measure("AreaAttack") +
                    s.Measure("SummonExecutionBegin");
         }},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type);
        BossSkill& skill = Start(boss, c.Skill);
        const float moment = c.Moment(skill);
        const auto thingsAfterUpdateAt = [&](float now) {
            skill.Update(TheStage.get(), 0.02f, now);
            Frames(1);
            return Things();
        };
        const int before = thingsAfterUpdateAt(moment - 0.01f);
        EXPECT_EQ(thingsAfterUpdateAt(moment), before) << Row->Name << ": nothing in the frame on the moment";
        EXPECT_GT(thingsAfterUpdateAt(std::nextafter(moment, moment + 1)), before)
            << Row->Name << ": the volley comes in the frame past it";
        boss.ForceKillSelf(*TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(4);
    }
}

}  // namespace
}  // namespace Vexel
