// The earth guardians' dashes that open a skill wind up in its first frame: the lane and the turn to the hero come as
// a step at the skill's start does, in the frame after it begins.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

TEST(EarthGuardianDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierDashAction"},
        {MonsterAIType::EarthGuardian_AssaultLeaderHardAI, "AssaultLeaderHardDashAreaEffectAction"},
        {MonsterAIType::EarthGuardian_Boss_AssaultLeaderHard2AI, "EarthGuardian_Boss_AssaultLeaderHard2DashAction"},
        {MonsterAIType::EarthGuardian_CaptainLoveAI, "CaptainLoveDashAction"},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardDashSplitObjectAction"},
        {MonsterAIType::EarthGuardian_CatusMenAI, "CatusMenMultiDashProjectileAction"},
        {MonsterAIType::EarthGuardian_DrLeeHardAI, "DrLeeHardDashAction"},
        {MonsterAIType::EarthGuardian_GruffinHardAI, "GruffinHardDashSideReflectionObjectAction"},
        {MonsterAIType::EarthGuardian_Boss_GruffinHard2AI, "EarthGuardian_Boss_GruffinHard2DashSectorProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_GruffinHard3AI, "EarthGuardian_Boss_GruffinHard3DashCircleProjectileAction",
         false},
        {MonsterAIType::EarthGuardianLeaderBAI, "DashAndProjectiles"},
        {MonsterAIType::EarthGuardian_LeaderBHardAI, "LeaderBHardDashProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_MonoEyeHardAI, "EarthGuardian_Boss_MonoEyeHardDashHomingProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI, "EarthGuardian_Boss_NeoCatusMenDashAction", false},
        {MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI,
         "EarthGuardian_Boss_NeoCatusMenDashAndFireDualExplosionAction", false},
        {MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI,
         "EarthGuardian_Boss_NeoThunderboltDashCircularFireProjectilesAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoValorRangerAI, "EarthGuardian_Boss_NeoValorRangerDashAction", false},
        {MonsterAIType::EarthGuardianStarCloakAI, "DashAndProjectiles"},
        {MonsterAIType::EarthGuardianSuppressionCaptainHardAI, "SuppressionCaptainHardDashProjectileAction"},
        {MonsterAIType::EarthGuardian_Boss_SuppressionCaptainHard3AI,
         "EarthGuardian_Boss_SuppressionCaptainHard3DashProjectileAction", false},
        {MonsterAIType::EarthGuardianThunderboltAI, "ThunderboltDashAreaEffectAction"},
        {MonsterAIType::EarthGuardianValorRangerAI, "ValorRangerDashAction"},
        {MonsterAIType::EarthGuardianDrBinAI, "MultiDashSkill"},
        {MonsterAIType::EarthGuardianDrKimAI, "MultiDashSkill"},
        {MonsterAIType::EarthGuardianDrLeeAI, "MultiDashSkill"},
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction"},
        // Nothing before the run: the ring chargers aim as they begin without turning, the side-firing ones aim and
        // turn in the run's first frame.
        {MonsterAIType::EarthGuardianCaptainMilitaryAI, "DashAndProjectileSkill", false, false},
        {MonsterAIType::EarthGuardianHelmetRiderAI, "DashAndProjectileSkill", false, false},
        {MonsterAIType::EarthGuardianHelmetRiderAI, "ProjectileDashSkill", false, false},
        {MonsterAIType::EarthGuardianXxperManAI, "ProjectileDashSkill", false, false},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// The Neo helmet rider's lane is a short one, 7.5 long, and it warns for a quarter of a second of his wind-up only.
TEST(NeoHelmetRiderDash, TheLaneWarnsForTheFirstQuarterSecondOfTheWindUp) {
    for (const char* skill : {"EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction",
                              "EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction"}) {
        SCOPED_TRACE(skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI);
        arena.Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});
        arena.Start(boss, skill);
        arena.Frames(1);
        EXPECT_EQ(arena.LaidLanes(), 1);
        arena.Seconds(0.2f);
        EXPECT_EQ(arena.LaidLanes(), 1);
        arena.Seconds(0.1f);
        EXPECT_EQ(arena.LaidLanes(), 0);
        EXPECT_FALSE(boss.Action().IsIdle()) << "the wind-up goes on after its lane";
    }
}

// The impact chargers' run clip is one pass quickened to last their 0.5 s run: halfway through the run, halfway
// through the clip.
TEST(EarthGuardianDashes, TheImpactChargersRunClipIsOnePassOverTheRun) {
    static constexpr float DashDuration = 0.5f;
    const OpeningDash chargers[] = {
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction"},
        {MonsterAIType::Dungeon_Boss_NeoXxperManAI, "Dungeon_Boss_NeoXxperManDashImpactChainExplosionAction"},
    };
    for (const OpeningDash& charger : chargers) {
        SCOPED_TRACE(charger.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(charger.Type);
        arena.Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});
        BossSkill& skill = arena.Start(boss, charger.Skill);
        arena.Seconds(skill.Measure("DashBegin") + DashDuration / 2);
        const Engine::TrackEntry* run = BodyTrack(boss);
        ASSERT_EQ(run->Clip->Name, "DashRepeat");
        const float clip = skill.Measure("DashRepeat");
        EXPECT_NEAR(run->TimeScale, clip / DashDuration, 1e-4f);
        EXPECT_NEAR(run->TrackTime, clip / 2, 0.03f * clip / DashDuration);
    }
}

// The plain LeaderB and StarCloak take their charge's way once, as the run begins: standing on the hero then, they stay
// put for the whole run even once the hero steps away. The hard LeaderB takes it again each frame until it has one.
TEST(EarthGuardianDashes, ThePlainSideFiringChargersTakeTheirWayOnceTheHardLeaderBUntilItHasOne) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        bool StaysPut;
    } chargers[] = {
        {MonsterAIType::EarthGuardianLeaderBAI, "DashAndProjectiles", true},
        {MonsterAIType::EarthGuardianStarCloakAI, "DashAndProjectiles", true},
        {MonsterAIType::EarthGuardian_LeaderBHardAI, "LeaderBHardDashProjectileAction", false},
    };
    for (const auto& charger : chargers) {
        SCOPED_TRACE(charger.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(charger.Type, {0, 0});
        arena.Hero->GetNode().SetPosition(boss.Pos());
        BossSkill& running = arena.Start(boss, charger.Skill);
        // Frames driven by hand, so that nothing else moves either of them.
        const float runStart = running.Start() + running.Measure("DashBegin");
        running.Update(arena.TheStage.get(), 0.02f, runStart + 0.01f);
        arena.Hero->GetNode().SetPosition({0, -20});
        for (int frame = 1; frame <= 10; ++frame)
            running.Update(arena.TheStage.get(), 0.02f, runStart + 0.01f + 0.02f * static_cast<float>(frame));
        EXPECT_NEAR(boss.Pos().Y, charger.StaysPut ? 0 : -3, 0.01f);
        EXPECT_NEAR(boss.Pos().X, 0, 0.01f);
    }
}

}  // namespace
}  // namespace Vexel
