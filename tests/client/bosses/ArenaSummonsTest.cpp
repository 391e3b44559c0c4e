// The bosses that call monsters to random points of the arena draw the points as the skill begins and show their
// circles from its first frame; every circle gets its monster.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

int MonstersOn(const BossRowArena& arena) {
    return static_cast<int>(arena.TheStage->CharactersOf(AllianceType::Monsters).size());
}

TEST(ArenaSummons, TheCirclesShowFromTheSkillsFirstFrameAndEachGetsItsMonster) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::WorldWar_FennricAI, "FennricSummonAction"},
        {MonsterAIType::WorldWar_TorvaneAI, "TorvaneSummonAction"},
        {MonsterAIType::WorldWar_OrlekHardAI, "OrlekHardSummonAction"},
        {MonsterAIType::WesternHeadMinerAI, "HeadMinerSummonAction"},
        {MonsterAIType::WesternHeadMinerHardAI, "HeadMinerHardSummonAction"},
        {MonsterAIType::Steampunk_AlchemyGuildLeaderAI, "AlchemyGuildLeaderSummonAction"},
        {MonsterAIType::Steampunk_QuillanAI, "QuillanSummonAction"},
        {MonsterAIType::Steampunk_WatchManAI, "WatchManSummonAction"},
        {MonsterAIType::Steampunk_LumericAI, "LumericSummonAction"},
        {MonsterAIType::Modern_DriverAI, "DriverSummonAction"},
        {MonsterAIType::Modern_GloryStatueAI, "GloryStatueSummonAction"},
        {MonsterAIType::Modern_WhiskerlyAI, "WhiskerlySummonAction"},
        {MonsterAIType::Modern_WeightliftingGiantAI, "WeightliftingGiantSummonAction"},
        // Blinking circles.
        {MonsterAIType::IncaBastiarAI, "BastiarSummonAction"},
        {MonsterAIType::Arabian_AladdinAI, "AladdinSummonAction"},
        {MonsterAIType::Arabian_QasimirAI, "QasimirSummonAction"},
        {MonsterAIType::Arabian_SinbadAI, "SinbadSummonAction"},
        // The mixed bosses' one summon, each with its own clips.
        {MonsterAIType::EraMix_FennricAI, "EraMixFennricSummonAction"},
        {MonsterAIType::EraMix_DravinAI, "EraMixDravinSummonAction"},
        {MonsterAIType::EraMix_Boss_WeightliftingGiantAI, "EraMix_WeightliftingGiantSummonAction"},
        {MonsterAIType::EraMix_Boss_CroonerAI, "EraMixCroonerSummonAction"},
        {MonsterAIType::EraMix_CrusadesCaptainAI, "EraMixCrusadesCaptainSummonAction"},
        {MonsterAIType::EraMix_Boss_KidAI, "EraMix_Boss_KidSummonAction"},
        {MonsterAIType::EraMix_Boss_QasimirAI, "EraMix_Boss_QasimirSummonAction"},
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericSummonAction"},
        {MonsterAIType::EraMix_BossSusanooAI, "EraMix_BossSusanooSummonAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        const int circles = arena.LaidCircles(), monsters = MonstersOn(arena);
        arena.Start(boss, c.Skill);
        EXPECT_EQ(arena.LaidCircles(), circles) << "no circle as the skill begins";
        arena.Frames(1);
        const int laid = arena.LaidCircles() - circles;
        EXPECT_GT(laid, 0);
        int frames = 0;
        while (MonstersOn(arena) == monsters && frames++ < 500)
            arena.Frames(1);
        EXPECT_EQ(MonstersOn(arena) - monsters, laid);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Vexel
