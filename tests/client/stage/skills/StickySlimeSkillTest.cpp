/*
 * Checks the ball-throwing skill, the slimes its balls split into and what a slime's kill drops.
 * The stage tests spawn a Vavodo hero, who holds the skill from the start, and read the balls as
 * projectiles and the slimes as area effects. Where the slime alone matters, a test clears the
 * skills and creates the slime directly, or calls its drop roll without any kill. The last fixture
 * runs on a chapter challenge instead, because the stage's kind and chapter are fixed when the
 * fixture is built.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/area_effects/hero/attacks/StickySlimeObject.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/StickySlimeSkill.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::SkillId;

using StickySlimeSkillTest = HeroSkillTest;

TEST(StickySlimeSkill, SpreadsItsSlimesEvenlyOverTheFan) {
    // The fan is cut into equal slices and a slime goes down the middle of each. Three slimes over
    // 60 degrees get slices of 20, so the first flies at -30 + 10 = -20. Four get slices of 15 and
    // start at -22.5.
    EXPECT_EQ(StickySlimeSkill::SplitAngles(3, 60), (std::vector<float>{-20, 0, 20}));
    EXPECT_EQ(StickySlimeSkill::SplitAngles(4, 60), (std::vector<float>{-22.5f, -7.5f, 7.5f, 22.5f}));
    EXPECT_EQ(StickySlimeSkill::LooksFor(Shared::DisguiseKitId::Vavodo_IceQueen, true).Pop,
              "Stages/AreaEffects/StickySlime/IceQueen/IceBoom_EffectWeak");
    EXPECT_THROW(StickySlimeSkill::LooksFor(Shared::DisguiseKitId::Gum_Default), InvalidOperationException);
}

TEST_F(StickySlimeSkillTest, ABallSplitsIntoSlimesThatComeHomeAndNoThrowCountsAsABasicSkillUse) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Vavodo);
    TestMonster& dummy = Dummy({0, 4});
    RunFor(0.5f);
    EXPECT_TRUE(IsHurt(dummy));
    // Level 1 splits into two slimes, after the splash and the pop.
    EXPECT_EQ(Alive<StickySlimeObject>(), 2);
    // Unlike the volleys of the dice skill, these throws leave the counter alone.
    EXPECT_EQ(Effects.Uses, 0);
    // Stops further throws, so that after four seconds the slimes and balls already out must have
    // ended by themselves.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(4);
    EXPECT_EQ(Alive<StickySlimeObject>(), 0);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(StickySlimeSkillTest, WithoutATargetNothingIsThrownAndTheCadenceWaits) {
    SpawnHero({}, Shared::HeroType::Vavodo);
    RunFor(2);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    Dummy({0, 3});
    // The throw that fell due during the empty two seconds goes out almost at once. The count of
    // exactly one shows that the time spent waiting is not made up for with extra balls.
    Step(3);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 1);
}

TEST_F(StickySlimeSkillTest, EveryThirdThrowIsARingOfSixBalls) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Vavodo);
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::MultipleCircleFireStickySlimeStackCount, 3);
    Skills.AcquireOrUpgradeSkill(SkillId::StickySlime, hero, *TheStage);
    Dummy({0, 9});
    // Each ball has met the dummy before the next throw.
    std::vector<int> thrown;
    // A frame in which the projectile count grows is a throw, and the growth is its size. Taking
    // the count anew each frame lets the balls that hit lower it again before the next throw. The
    // frame limit ends the loop if fewer than four throws come.
    for (int frame = 0, before = TheStage->AliveProjectileCount(); thrown.size() < 4 && frame < 500; ++frame) {
        Step();
        if (const int now = TheStage->AliveProjectileCount(); now > before)
            thrown.push_back(now - before);
        before = TheStage->AliveProjectileCount();
    }
    // The single ball after the ring shows that the count to three starts over.
    EXPECT_EQ(thrown, (std::vector<int>{1, 1, 6, 1}));
}

TEST_F(StickySlimeSkillTest, ASlimeHitsOnTheWayOutAndBackAndOnlyTheReturnStuns) {
    PlayerCharacter& vavodo = SpawnHero({0, -3}, Shared::HeroType::Vavodo);
    // Without this the hero's own balls would add to the damage measured below.
    Skills.DeactivateAndClearAllSkills(vavodo, *TheStage);
    TestMonster& enemy = Dummy({0, 0});
    TestMonster& boss = Dummy({0.3f, 0});
    // Initialized a second time to turn the spawned dummy into a boss. At 0.3 beside the enemy it
    // is still inside the slime's radius of 0.6, so both are passed over together.
    boss.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 2}, /*isBoss=*/true);
    Step(2);
    // The slime flies 10 x 0.3 = 3 units, from y = -1 to y = 2, across both monsters at y = 0.
    // Then it turns back to the hero at y = -3 and crosses them again.
    CreateStickySlimeNormalObject(*TheStage, vavodo,
                                  {.Damage = 10,
                                   .ObjectRadius = 0.6f,
                                   .StartPosition = {0, -1},
                                   .ForwardDirection = {0, 1},
                                   .ForwardMoveSpeed = 10,
                                   .ForwardMoveDuration = 0.3f,
                                   .BackwardMoveSpeed = 12,
                                   .SlowDuration = 5,
                                   .SlowedMoveSpeedRate = 0.5f,
                                   .ReturningSlimeStunDuration = 5});
    // Long enough for the hit on the way out, but not for the one on the return.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(enemy.MaxHP() - enemy.CurrentHP(), 10);
    EXPECT_FALSE(enemy.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    // The boss is slowed from 2 to 2 x 0.5 = 1 like any monster; further down it is the stun that
    // spares it.
    EXPECT_FLOAT_EQ(boss.Stats().MoveSpeed.Value(), 1);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(enemy.MaxHP() - enemy.CurrentHP(), 20);
    EXPECT_TRUE(enemy.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    EXPECT_EQ(Alive<StickySlimeObject>(), 0);
}

TEST_F(StickySlimeSkillTest, AKillRollsOnceForGoldOrAGem) {
    // Chances of 0 and 1 take the luck out of the rolls. The drop chance decides whether anything
    // falls, the gold chance what it is.
    const struct {
        float DropChance, GoldChance;
        DropItemType Expected;
    } cases[] = {{1, 1, DropItemType::Gold}, {1, 0, DropItemType::Gem}};
    for (const auto& c : cases) {
        StickySlimeObject::DropCheckGoldOrGem(*TheStage, c.DropChance, c.GoldChance, 30, {});
        ASSERT_FALSE(TheStage->AcquirableItems().empty());
        // The item of the earlier case still lies on the stage, so the newest one is read from the
        // back of the list.
        EXPECT_EQ(TheStage->AcquirableItems().back()->ItemType(), c.Expected);
    }
    const std::size_t before = TheStage->AcquirableItems().size();
    // A gold chance of 1 does not help when the drop chance is 0.
    StickySlimeObject::DropCheckGoldOrGem(*TheStage, 0, 1, 30, {});
    EXPECT_EQ(TheStage->AcquirableItems().size(), before);
}

// The gems come out of the run's own supply: once it is spent, a kill that rolls a gem drops nothing.
TEST_F(StickySlimeSkillTest, AKillDropsNoGemOnceTheRunsGemsAreSpent) {
    MonsterDrops& drops = TheStage->Extension<MonsterDrops>();
    // Empties the supply in portions of up to 1000, until a request yields nothing.
    while (drops.TakeMonsterDropGems(1000) > 0) {
    }
    const std::size_t before = TheStage->AcquirableItems().size();
    // A sure drop with no chance of gold must come up as a gem, so the empty supply is what keeps
    // the item list unchanged.
    StickySlimeObject::DropCheckGoldOrGem(*TheStage, 1, 0, 30, {});
    EXPECT_EQ(TheStage->AcquirableItems().size(), before);
}

// A chapter challenge pays its slimes' gold by the chapter it challenges: a ten-thousandth of that chapter's reward.
constexpr int ChallengedChapter = 58;

// The sample data must hold a Hard challenge for this chapter, as the result is dereferenced
// unchecked. A free function can be called from the fixture's base initializer, before the fixture
// itself exists.
const Shared::ChapterChallengeStaticData& Challenge() {
    return *Shared::SampleData().Chapters().FindChapterChallenge(ChallengedChapter, Shared::ChapterChallengeType::Hard);
}

// Cannot derive from HeroSkillTest, which builds an ordinary stage, so it passes the challenge's
// stage to StageTest and sets the two hero pointers itself.
class StickySlimeChallengeTest : public SkillTestKit, public StageTest {
protected:
    StickySlimeChallengeTest()
        : StageTest(Challenge().TargetStage->StageNumber, StageType::ChapterChallenge, ChallengedChapter) {
        HeroSkills = &Skills;
        HeroEffects = &Effects;
    }
};

TEST_F(StickySlimeChallengeTest, ASlimesGoldIsSizedByTheChallengedChapter) {
    const auto& chapters = Shared::SampleData().Chapters();
    const std::int64_t reward = Challenge().TargetChapter->RewardGold;
    // The neighbours pay otherwise, and the amount is above the floor of 10, so another chapter would show.
    ASSERT_NE(chapters.FindChapter(ChallengedChapter - 1)->RewardGold / 10000, reward / 10000);
    ASSERT_NE(chapters.FindChapter(ChallengedChapter + 1)->RewardGold / 10000, reward / 10000);
    ASSERT_GT(reward / 10000, 10);
    SpawnHero({}, Shared::HeroType::Vavodo);
    EXPECT_EQ(dynamic_cast<StickySlimeSkill&>(*Skills.Find(Shared::SkillId::StickySlime)).DropGoldAmount(),
              reward / 10000);
}

}  // namespace
}  // namespace Vexel
