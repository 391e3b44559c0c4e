// Inca skills shot by shot: when and where Inti's tentacles burst and his archers come, how far Illaro shoves the hero,
// where Montevar's arrows cross and what his blow deals.
#include <gtest/gtest.h>

#include <optional>

#include "client/bosses/BossArena.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class IncaBossesTest : public testing::Test, public BossArena {
protected:
    std::vector<Vec2> Tentacles() const { return AreaEffectsWithin({0, 0}, 100); }
};

TEST_F(IncaBossesTest, IntisTentaclesBurstUnderTheHeroThenRingItWhileHisArchersCome) {
    const BossRow& row = *FindBoss(MonsterAIType::IncaIntiAI);
    Monster& inti = SpawnBoss(row);
    const Vec2 hero = Hero->Pos();
    StartBossSkill(*TheStage, inti, Hero, SkillNamed(row, "IntiRangeSummonAndAreaEffectAction"));
    // The stand-in's wind-up lasts 1 s: the first tentacle comes at its end, the archers a second later.
    Seconds(0.96f);
    EXPECT_TRUE(Tentacles().empty());
    Seconds(0.08f);
    ASSERT_EQ(Tentacles().size(), 1u);
    EXPECT_NEAR(Distance(Tentacles().front(), hero), 0, 1e-3f);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 1u);
    Seconds(1);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 9u);

    // 4.5 s after the wind-up, eight round the hero, 5 out and straight above it first; the third single one is
    // still up. The archers walking up may nudge the hero, so the ring is checked round where the hero stood in the
    // frame it burst.
    std::optional<Vec2> heroAtBurst;
    for (int frame = 0; frame < 175; ++frame) {
        Frames(1);
        if (!heroAtBurst && Tentacles().size() == 9u)
            heroAtBurst = Hero->Pos();
    }
    ASSERT_TRUE(heroAtBurst);
    std::vector<Vec2> ring;
    for (const Vec2 at : Tentacles())
        if (Distance(at, hero) > 1)
            ring.push_back(at);
    EXPECT_EQ(Tentacles().size(), 9u);
    ASSERT_EQ(ring.size(), 8u);
    for (const Vec2 at : ring)
        EXPECT_NEAR(Distance(at, *heroAtBurst), 5, 1e-4f);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, *heroAtBurst, ring);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -180 + 45 * static_cast<float>(i), 1e-2f) << i;
}

// The dungeon's Inti calls the dungeon's own bats and archers, as strong as he was made.
TEST_F(IncaBossesTest, TheDungeonsIntiCallsDungeonMonstersWeightedAsHeIs) {
    const BossRow& row = *FindBoss(MonsterAIType::Dungeon_Boss_IntiAI);
    for (const auto& [skill, type] :
         {std::pair{"Dungeon_Boss_IntiSummonDungeonFastAction", CharacterType::Dungeon_Fast},
          std::pair{"Dungeon_Boss_IntiSummonDungeonRangeAction", CharacterType::Dungeon_Range}}) {
        SCOPED_TRACE(skill);
        Monster& inti = SpawnBoss(row);
        inti.InitialHPWeight = 7;
        inti.InitialAttackPowerWeight = 3;
        StartBossSkill(*TheStage, inti, Hero, SkillNamed(row, skill));
        Seconds(2.1f);
        int called = 0;
        for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters)) {
            auto* summon = dynamic_cast<Monster*>(monster);
            if (!summon || summon == &inti)
                continue;
            ++called;
            EXPECT_EQ(summon->Type, type);
            EXPECT_EQ(summon->InitialHPWeight, 7);
            EXPECT_EQ(summon->InitialAttackPowerWeight, 3);
        }
        EXPECT_EQ(called, 8);
        inti.ForceKillSelf(*TheStage);
        for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
            if (auto* summon = dynamic_cast<Monster*>(monster))
                summon->ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

class IncaRowTest : public testing::Test, public BossRowArena {};

TEST_F(IncaRowTest, IllaroShovesEveryoneInHisCircleFifteenUnitsAwayAndThenThrowsSixteenSlashes) {
    Monster& illaro = Spawn(MonsterAIType::IncaIllaroAI, {0, 4});
    // The push goes from his centre through the hero's: level with his, it goes straight right.
    const float heroCentre = Hero->CenterPos().Y - Hero->Pos().Y;
    Hero->GetNode().SetPosition({4, illaro.CenterPos().Y - heroCentre});
    const Vec2 before = Hero->Pos();
    Start(illaro, "IllaroKnobackAttackAction");
    // Ready, hold and the strike's hit at 0.3 s: 2.3 s.
    Seconds(2.28f);
    EXPECT_TRUE(ShotsWithin(illaro.CenterPos(), 3).empty());
    Seconds(0.04f);
    EXPECT_EQ(ShotsWithin(illaro.CenterPos(), 3).size(), 16u);
    Seconds(0.5f);
    EXPECT_NEAR(Hero->Pos().X - before.X, 15, 1);
    EXPECT_NEAR(Hero->Pos().Y, before.Y, 0.1f);
}

TEST_F(IncaRowTest, MontevarsArrowsAllCrossTheGroundWithinSevenOfWhereTheHeroStoodAsHeBegan) {
    Monster& montevar = Spawn(MonsterAIType::IncaMontevarAI, {0, 4});
    const Vec2 stood = Hero->Pos();
    Start(montevar, "MontevarArrowAction");
    Frames(1);
    Hero->GetNode().SetPosition({60, 60});  // the lanes were laid as the skill began
    // Loosed at the attack's hit, 1.3 s in, from 30 units off at 25 a second: 1.2 s later each is at its mark.
    Seconds(1.32f);
    EXPECT_TRUE(ShotsWithin(stood, 22).empty());
    Seconds(1.2f);
    EXPECT_EQ(ShotsWithin(stood, 7.5f).size(), 10u);
}

// The blow strikes everyone within 5 of him for nothing; only the ring of bolts that leaves with it hurts.
TEST_F(IncaRowTest, MontevarsBlowDealsNothingAndHisBoltsLeaveWithIt) {
    Monster& montevar = Spawn(MonsterAIType::IncaMontevarAI, {0, 4});
    const float heroCentre = Hero->CenterPos().Y - Hero->Pos().Y;
    Hero->GetNode().SetPosition({3.5f, montevar.CenterPos().Y - heroCentre});
    Start(montevar, "MontevarHomingProjectileAction");
    const int before = Things();
    int frames = 0;
    while (Things() <= before + 1 && frames++ < 250)
        Step();
    ASSERT_GE(Things(), before + 8) << "the ring has left";
    EXPECT_EQ(Hero->CurrentHP(), Hero->MaxHP());
}

TEST_F(IncaRowTest, RuydelCarriesHisFlameFromHisFirstRunToHisLastAndGivesItBackWhenStunned) {
    for (const bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "to the end");
        Monster& ruydel = Spawn(MonsterAIType::IncaRuydelAI, {0, 4});
        const int carried = ruydel.GetNode().ChildCount();
        Start(ruydel, "RuydelDashAction");
        Frames(1);
        ASSERT_EQ(ruydel.GetNode().ChildCount(), carried + 1);
        const Engine::Node& flame = *ruydel.GetNode().Children().back();
        // Hidden through the wind-up, shown from the first run's start, 1 s in.
        Seconds(0.9f);
        EXPECT_FALSE(flame.IsActive());
        Seconds(0.2f);
        EXPECT_TRUE(flame.IsActive());
        if (stunned)
            ruydel.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(ruydel.AnimationController(), 1));
        Seconds(7);
        EXPECT_TRUE(ruydel.Action().IsIdle() || ruydel.Action().IsStunned());
        EXPECT_EQ(ruydel.GetNode().ChildCount(), carried);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(1);
    }
}

}  // namespace
}  // namespace Vexel
