// Voltmar's coils planted on the side of the arena's middle, Lumeric's pairs of strikes along his dash, and Quillan's
// ink balls, which narrow the sight of the hero they hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {

extern const SkillDefinition QuillanCircleProjectile;

namespace {

class SteampunkBossesTest : public testing::Test, public BossRowArena {};

TEST_F(SteampunkBossesTest, VoltmarPlantsHisCoilsFiveUnitsOffSixtyDegreesEitherSideOfTheWayToTheMiddle) {
    const struct {
        Vec2 At;
        Vec2 Towards;
    } cases[] = {
        {{0, 0}, {0, 1}},   // on the middle itself: straight up
        {{8, 0}, {-1, 0}},  // right of the middle: towards the left
    };
    for (const auto& c : cases) {
        Monster& voltmar = Spawn(MonsterAIType::Steampunk_VoltmarAI, c.At);
        const Vec2 from = voltmar.Pos();
        Start(voltmar, "VoltmarSummonAction");
        while (!voltmar.Action().IsIdle())
            Frames(1);
        std::vector<Vec2> coils;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Steampunk_EliteVoltmarCoil)
                coils.push_back(character->Pos());
        ASSERT_EQ(coils.size(), 2u);
        for (const float side : {60.0f, -60.0f}) {
            const Vec2 spot = from + c.Towards.Rotated(side) * 5;
            EXPECT_TRUE(std::ranges::any_of(coils, [&](Vec2 coil) { return Distance(coil, spot) < 0.01f; }))
                << c.At.X << " " << side;
        }
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            character->ForceKillSelf(*TheStage);
        Frames(50);
    }
}

TEST_F(SteampunkBossesTest, LumericsDashLeavesFourPairsOfStrikesFourUnitsEitherSideOfItsLine) {
    // The hero straight below him, so the run goes down the y axis.
    Monster& lumeric = Spawn(MonsterAIType::Steampunk_LumericAI, {0, 8});
    Start(lumeric, "LumericDashAction");
    // The first strikes are over before the last are laid, so every one is noted as it comes.
    std::vector<Vec2> strikes;
    while (!lumeric.Action().IsIdle()) {
        Frames(1);
        for (const Vec2 strike : AreaEffectsOf<ZeusLightningAreaEffectObject>())
            if (std::ranges::none_of(strikes, [&](Vec2 seen) { return Distance(seen, strike) < 0.01f; }))
                strikes.push_back(strike);
    }
    // At 0, 0.3, 0.6 and 0.9 s of the 1 s run; the next would come at 1.2.
    ASSERT_EQ(strikes.size(), 8u);
    for (const Vec2 strike : strikes)
        EXPECT_NEAR(std::abs(strike.X), 4, 0.01f) << strike.Y;
    EXPECT_EQ(std::ranges::count_if(strikes, [](Vec2 strike) { return strike.X < 0; }), 4);
}

TEST_F(SteampunkBossesTest, AnInkBallNarrowsTheSightOfTheHeroItHits) {
    // The ring leaves the "fire" bone in fixed directions, one of them straight down onto the hero.
    Monster& quillan = Spawn(MonsterAIType::Steampunk_QuillanAI, {0, 4});
    BossSkill& skill = StartBossSkill(*TheStage, quillan, Hero, QuillanCircleProjectile);
    Hero->GetNode().SetPosition({skill.Present().Bone("fire").X, -8});
    EXPECT_FALSE(Hero->StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
    for (int frame = 0; frame < 50 * 8 && !Hero->StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction);
         ++frame)
        Frames(1);
    EXPECT_TRUE(Hero->StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Vexel
