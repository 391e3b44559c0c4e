// Skills of the mixed-era bosses from the Kid on that must hold however they end: Sivert's crosses step by his run
// clip and a run clip of no length throws none, Panshi's great ball is drawn as wide as it hits, pictures are given
// back when a skill is cut short, Kurogane's volleys stop at the skill's end, Baolin's soldiers come one by one and
// wake together, and Colter's homing boomerangs close straight after their one attack clip; a dash that opens a skill
// winds up in its first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "engine/animation/RigDefinition.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class MixedSecondSeriesTest : public testing::Test, public BossRowArena {
protected:
    using Lines = std::vector<std::string>;

    void TearDown() override { EXPECT_EQ(TakeStageErrors(), Lines{}); }

    void CutShort(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }

    int Summoned() { return static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size()) - 1; }

    // The pool hands out what it was given back last, so the next skill to take a picture of the address takes this
    // very one.
    static Engine::Node& Lend(const std::string& address) {
        Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(address);
        ResourcePool::Instance().PutBackInstance(address, lent);
        return lent;
    }
    static bool BackInThePool(const std::string& address, Engine::Node& lent) {
        Engine::Node& next = ResourcePool::Instance().InstantiateFromResource(address);
        ResourcePool::Instance().PutBackInstance(address, next);
        return &next == &lent;
    }
};

TEST_F(MixedSecondSeriesTest, SivertThrowsACrossAtEachHitOfTheRunClipWithinTheRunAndNoneForARunClipOfNoLength) {
    const struct {
        float Length;
        int Slashes;
        Lines Errors;
    } cases[] = {
        // Hits at 0.1, 0.5 and 0.9 s of the 1.2 s run; the next, at 1.3 s, is past it.
        {0.4f, 12, {}},
        // A clip of no length would step on the same moment for ever.
        {0, 0, {"EraMix_Boss_SivertDashCircleObjectAction: DashRepeat leaves a period of 0 s, so it is skipped."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Length);
        // Far enough apart that no slash reaches the hero within the test.
        Hero->GetNode().SetPosition({18, -18});
        Monster& sivert = Spawn(MonsterAIType::EraMix_Boss_SivertAI, {-18, 18});
        ReplaceClip(sivert, {.Name = "DashRepeat", .Duration = c.Length, .Events = {{.Name = "hit", .Time = 0.1f}}});
        const BossSkill& dash = Start(sivert, "EraMix_Boss_SivertDashCircleObjectAction");
        EXPECT_EQ(TakeStageErrors(), c.Errors);
        const float end = dash.Start() + 1 + 1.2f + 1;
        while (TheStage->Now() < end + 0.1f)
            Frames(1);
        EXPECT_TRUE(sivert.Action().IsIdle()) << "the skill ends at its length";
        EXPECT_EQ(TheStage->AliveProjectileCount(), c.Slashes);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

TEST_F(MixedSecondSeriesTest, PanshisSlashPictureGoesBackToItsPoolWhenTheSlashIsCutShort) {
    static const std::string Pen = "Stages/CommonAttackEffect/Pen_effect";
    for (const char* skill :
         {"EraMix_Boss_PanshiSlashCircleProjectileAction", "EraMix_Boss_PanshiSlashSectorProjectileAction"}) {
        SCOPED_TRACE(skill);
        Engine::Node& lent = Lend(Pen);
        Monster& panshi = Spawn(MonsterAIType::EraMix_Boss_PanshiAI);
        Start(panshi, skill);
        // Past the slash's hit, with the picture shown.
        Seconds(1.5f);
        ASSERT_TRUE(lent.IsActive());
        CutShort(panshi);
        EXPECT_FALSE(lent.IsActive());
        EXPECT_TRUE(BackInThePool(Pen, lent));
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(2);
    }
}

// The great ball hits 1.5 about it, from a picture drawn 1 across each way for the smaller balls that share it.
TEST_F(MixedSecondSeriesTest, PanshisGreatLightningBallIsDrawnAsWideAsItHits) {
    Monster& panshi = Spawn(MonsterAIType::EraMix_Boss_PanshiAI);
    Start(panshi, "EraMix_Boss_PanshiFireSpinMoveObjectReflectionObjectAction");
    ReflectionAreaEffectMultiHitObject* ball = nullptr;
    for (int frame = 0; frame < 250 && !ball; ++frame) {
        Frames(1);
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            ball = dynamic_cast<ReflectionAreaEffectMultiHitObject*>(&effect);
            return ball == nullptr;
        });
    }
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->GetNode().LocalScale().X, 1.5f);
    TheStage->KillAllMonsterAllianceCharacters();
}

TEST_F(MixedSecondSeriesTest, KuroganesVolleysThatWouldFallAfterTheSkillNeverCome) {
    // The hero stands far enough off that no shuriken reaches it within the test.
    Hero->GetNode().SetPosition({0, -20});
    Monster& kurogane = Spawn(MonsterAIType::EraMix_Boss_KuroganeAI, {0, 20});
    // The skill is gone once it ends: keep its start.
    const float start = Start(kurogane, "EraMix_Boss_KuroganeCircleProjectileAction").Start();
    // The loop's hit at 0.3 s after the 1 s ready clip: volleys at 1.3, 1.7, 2.1 and 2.5 s, and the fifth, at 2.9 s,
    // past the skill's end at 2.6 s.
    while (TheStage->Now() < start + 2.55f)
        Frames(1);
    EXPECT_EQ(AreaEffectsOf<EraMixKuroganeRotatingShurikenObject>().size(), 4u * 16u);
    while (TheStage->Now() < start + 3)
        Frames(1);
    EXPECT_TRUE(kurogane.Action().IsIdle());
    EXPECT_EQ(AreaEffectsOf<EraMixKuroganeRotatingShurikenObject>().size(), 4u * 16u);
}

TEST_F(MixedSecondSeriesTest, BaolinsSoldiersComeOneByOneOverTheRepeatAndAllWakeTogether) {
    const struct {
        float Begin;
        int Soldiers;
    } cases[] = {
        // The stand-in's clips of a second: thirteen soldiers from 1 s to 1 + 12/13 s, all awake at 2 s.
        {1, 13},
        // A ready clip 0.4 s longer than the close: the soldiers due from 1.4 s in steps of 1/13 s, and those due
        // from 2 s on, the common waking moment, come too late.
        {1.4f, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Begin);
        Monster& baolin = Spawn(MonsterAIType::EraMix_Boss_BaolinAI);
        ReplaceClip(baolin, {.Name = "SummonExecutionBegin", .Duration = c.Begin});
        const BossSkill& call = Start(baolin, "EraMix_Boss_BaolinSummonAction");
        const float activeAt = call.Start() + 1 + 1;
        while (TheStage->Now() < call.Start() + c.Begin + 0.25f)
            Frames(1);
        EXPECT_GT(Summoned(), 0);
        EXPECT_LT(Summoned(), c.Soldiers) << "not all at once";
        while (TheStage->Now() < activeAt - 0.04f)
            Frames(1);
        EXPECT_EQ(Summoned(), c.Soldiers);
        for (Character* soldier : TheStage->CharactersOf(AllianceType::Monsters)) {
            if (soldier != &baolin) {
                EXPECT_TRUE(static_cast<Monster*>(soldier)->Action().IsBeingSummoned()) << "still rising";
            }
        }
        Seconds(0.2f);
        for (Character* soldier : TheStage->CharactersOf(AllianceType::Monsters)) {
            if (soldier != &baolin) {
                EXPECT_FALSE(static_cast<Monster*>(soldier)->Action().IsBeingSummoned()) << "awake together";
            }
        }
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

TEST_F(MixedSecondSeriesTest, BaolinsSummoningEffectGoesBackToItsPoolWhenTheCallIsCutShort) {
    static const std::string Summoning = "Stages/ETCEffects/ThreeKingdom_Summon";
    Engine::Node& lent = Lend(Summoning);
    Monster& baolin = Spawn(MonsterAIType::EraMix_Boss_BaolinAI);
    Start(baolin, "EraMix_Boss_BaolinSummonAction");
    Seconds(1.2f);
    ASSERT_TRUE(lent.IsActive());
    CutShort(baolin);
    EXPECT_FALSE(lent.IsActive());
    EXPECT_TRUE(BackInThePool(Summoning, lent));
    EXPECT_LT(Summoned(), 13) << "the soldiers not yet due never come";
    const int soldiers = Summoned();
    Seconds(2);
    EXPECT_EQ(Summoned(), soldiers);
}

TEST_F(MixedSecondSeriesTest, ColtersHomingBoomerangsCloseStraightAfterTheOneAttackClipAndHoldItsLengthAfter) {
    Monster& colter = Spawn(MonsterAIType::EraMix_Boss_ColterAI);
    const BossSkill& throws = Start(colter, "EraMix_Boss_ColterReflectionHomingBoomernagObjectAction");
    EXPECT_NEAR(throws.Duration(), 5, 1e-4f) << "the attack clip counts twice";
    // The skill is gone once it ends: keep its start.
    const float start = throws.Start();
    const struct {
        float At;
        const char* Clip;
    } playing[] = {
        {0.5f, "PrepareSingleExecutionBegin"},
        {1.5f, "PrepareSingleExecutionRepeat"},
        {2.5f, "SingleExecutionAction"},
        {3.5f, "SingleExecutionEnd"},
    };
    for (const auto& p : playing) {
        SCOPED_TRACE(p.At);
        while (TheStage->Now() < start + p.At)
            Frames(1);
        const Engine::RigClip* clip =
            static_cast<SkeletalMonsterAnimationController&>(colter.AnimationController()).Body().CurrentAnimation(3);
        EXPECT_EQ(clip ? clip->Name : "", p.Clip);
    }
    while (TheStage->Now() < start + 5.1f)
        Frames(1);
    EXPECT_TRUE(colter.Action().IsIdle());
}

// A dash that opens its skill turns him to the hero, and lays its lane where it has one, in the skill's first frame:
// a step at the moment a skill begins comes in the frame after. The hard Denbei lays his lane then but keeps his
// facing until he runs.
TEST(MixedSecondSeriesDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::EraMix_Boss_SivertAI, "EraMix_Boss_SivertDashCircleObjectAction"},
        {MonsterAIType::EraMix_Boss_OrlekHardAI, "EraMix_Boss_OrlekHardDashSectorSplitObjectAction"},
        {MonsterAIType::EraMix_Boss_ColterAI, "EraMix_Boss_ColterDashReflectionHomingObjectAction"},
        {MonsterAIType::EraMix_Boss_BrasselAI, "EraMix_Boss_BrasselDashLightningAction"},
        {MonsterAIType::EraMix_Boss_BrasselHardAI, "EraMix_Boss_BrasselDashLightningAction"},
        {MonsterAIType::EraMix_Boss_InvestmentKingHardAI, "EraMix_Boss_InvestmentKingHardMultiDashAction", false},
        {MonsterAIType::EraMix_Boss_BastiarAI, "EraMix_Boss_BastiarDashSideProjectileAction"},
        {MonsterAIType::EraMix_Boss_GenieAI, "EraMix_Boss_GenieDashHomingProjectileAction"},
        {MonsterAIType::EraMix_Boss_DriverHardAI, "EraMix_Boss_DriverHardDashAreaEffectAction"},
        {MonsterAIType::EraMix_Boss_DriverHardAI, "EraMix_Boss_DriverHardDashHomingObjectAction"},
        {MonsterAIType::EraMix_Boss_DriverHardAI, "EraMix_Boss_DriverHardDashSpinMoveObjectAction"},
        {MonsterAIType::EraMix_Boss_DenbeiHardAI, "EraMix_Boss_DenbeiHardDashAndHomingProjectileAction", true, false},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

}  // namespace
}  // namespace Vexel
