// The statue of another player that a stage raises, and the reward of the hero who comes to it.
#include <string>
#include <vector>

#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/UserStatueAreaEffectObject.h"
#include "client/stage/characters/Shield.h"

namespace Vexel {
namespace {

class UserStatueTest : public MonsterBodiesFixture {};

TEST_F(UserStatueTest, AStatueRewardsTheFirstLivingHeroThatComesOnceAndStopsBlinking) {
    PlayerCharacter& hero = SpawnHero({10, 10});
    int rewards = 0;
    auto& statue = CreateUserStatueAreaEffectObject(
        *TheStage, {.Position = {0, 0},
                    .BodyPath = "Stages/AreaEffects/UserStatue/DiceBronze",
                    .NameText = "Hero",
                    .SpeechBubbleText = "Hello",
                    .OnPlayerCharacterNear = [&](Stage&, PlayerCharacter&) { ++rewards; }});
    // 13.5 s is late in the 15 s that an unvisited statue stands, so it is already blinking but
    // not yet gone. The hero waits about 14 units off, too far to count as having come.
    RunFor(13.5f);
    EXPECT_TRUE(statue.IsBlinking());
    hero.GetNode().SetPosition({0, -0.5f});
    Step();
    EXPECT_EQ(statue.State(), UserStatueAreaEffectObject::StatueState::Approached);
    EXPECT_FALSE(statue.IsBlinking());
    EXPECT_FLOAT_EQ(statue.BodyAlpha(), 1);
    // The hero stays beside the statue for this second, so a reward given per step instead of per
    // visit would raise the count above 1.
    RunFor(1);
    EXPECT_EQ(rewards, 1);
    // It goes 5 s after it was reached, however long it had left.
    RunFor(4.5f);
    // By now about 19 s have passed since it was made, so reaching it replaced the 15 s limit
    // instead of merely cutting it short.
    EXPECT_FALSE(statue.IsAlive());
    EXPECT_EQ(rewards, 1);
}

// It pops up on the tweens' own curve: 0.3 of the way into its appearing it is already half seen.
TEST_F(UserStatueTest, AStatueFadesInFastAndEasesOffAsItAppears) {
    auto& statue = CreateUserStatueAreaEffectObject(*TheStage, {.Position = {0, 0},
                                                                .BodyPath = "Stages/AreaEffects/UserStatue/DiceBronze",
                                                                .NameText = "Hero",
                                                                .SpeechBubbleText = "Hello"});
    const float madeAt = GameTime::Now();
    RunFor(0.14f);
    // Taken from the clock and not from 0.14, as the run is made of whole steps. At 0.14 s the
    // share is about 0.30 and the curve gives 1 - 0.7 x 0.7 = 0.51.
    const float share = (GameTime::Now() - madeAt) / 0.47f;
    EXPECT_NEAR(statue.BodyAlpha(), 1 - (1 - share) * (1 - share), 0.02f);
    // A straight fade would show only the share itself, about 0.30, so this margin rules it out.
    EXPECT_GT(statue.BodyAlpha(), share + 0.15f);
}

class StatueStageTest : public testing::Test, public StageFixture {
protected:
    StatueStageTest() : StageFixture(4, StageType::Chapter, 1, true) { RegisterMonsterAreaEffects(Families); }
    // The body of the destructor runs before the member Families is destroyed, so the stage drops
    // its effects while their families still exist.
    ~StatueStageTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    std::vector<UserStatueAreaEffectObject*> Statues() {
        std::vector<UserStatueAreaEffectObject*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* statue = dynamic_cast<UserStatueAreaEffectObject*>(&effect))
                found.push_back(statue);
            return true;
        });
        return found;
    }

    AreaEffectFamilies Families;
};

TEST_F(StatueStageTest, TheStageRaisesTheStatueOnceASecondInFiveAwayAndItShieldsTheHeroWhoComes) {
    PlayerCharacter& hero = SpawnHero({2, 1});
    // Starts the schedule's clock from zero, which puts 0.9 s before the first second and 1.2 s
    // after it.
    Schedule->RunningTime = 0;
    RunFor(0.9f);
    EXPECT_TRUE(Statues().empty());
    RunFor(0.3f);
    ASSERT_EQ(Statues().size(), 1u);
    UserStatueAreaEffectObject& statue = *Statues().front();
    EXPECT_NEAR(Distance(statue.Position(), hero.CenterPos()), 5, 0.05f);
    EXPECT_EQ(hero.GetShield(), nullptr);

    hero.GetNode().SetPosition(statue.Position());
    RunFor(1);
    ASSERT_NE(hero.GetShield(), nullptr);
    EXPECT_EQ(hero.GetShield()->Amount(), 1);
    // Far longer than the 5 s a visited statue has left. The empty list shows that no second one
    // was raised, and the unchanged shield that the reward was not repeated.
    RunFor(20);
    EXPECT_TRUE(Statues().empty());
    EXPECT_EQ(hero.GetShield()->Amount(), 1);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

TEST_F(UserStatueTest, AStatueLeftAloneGoesAfterFifteenSeconds) {
    SpawnHero({10, 10});
    auto& statue = CreateUserStatueAreaEffectObject(
        *TheStage, {.Position = {0, 0}, .BodyPath = "Stages/AreaEffects/UserStatue/DiceBronze"});
    // 14.9 s and then 15.4 s bracket the limit of 15 s.
    RunFor(14.9f);
    EXPECT_TRUE(statue.IsAlive());
    RunFor(0.5f);
    EXPECT_FALSE(statue.IsAlive());
}

}  // namespace
}  // namespace Vexel
