// The rows of the modern and Inca bosses and of their dungeon twins: whom they aim at, how long they wait and rest,
// how they move, and their skills in the order the draw rotates.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

struct Row {
    MonsterAIType Type;
    float CoolTime;
    BossMover Mover;
    std::vector<std::string> Skills;
};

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
TEST(ModernIncaRows, EachRowAimsOnlyAtHittableEnemiesWaitsTwoSecondsAndRestsAndMovesAsItsEraSays) {
    BossArena arena;  // registers the bosses
    for (const Row& expected : Rows) {
        const BossRow* row = FindBoss(expected.Type);
        ASSERT_NE(row, nullptr) << static_cast<int>(expected.Type);
        SCOPED_TRACE(row->Name);
        EXPECT_EQ(row->Family, BossFamily::StaticList);
        EXPECT_EQ(row->FirstWait, 2);
        EXPECT_EQ(row->CoolTime, expected.CoolTime);
        EXPECT_EQ(row->SkillCoolTime, 0);
        EXPECT_EQ(row->Picker, BossPicker::RandomWithoutRepeat);
        EXPECT_EQ(row->Mover, expected.Mover);
        EXPECT_EQ(row->Opening, nullptr);
        if (expected.Skills.empty())
            continue;
        std::vector<std::string> skills;
        for (const SkillDefinition& skill : row->Skills)
            skills.push_back(skill.Name);
        EXPECT_EQ(skills, expected.Skills);
    }
}

}  // namespace
}  // namespace Vexel
