#include <gtest/gtest.h>

#include "client/stage/characters/SpriteMonsterAnimationController.h"
#include "client/stage/characters/actions/ForwardAreaAttackActions.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterAttackStarts.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/ForwardAreaStrategies.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "engine/render/AnimatedRenderers.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using enum CharacterType;

class SpriteBodiesTest : public MonsterStageTest {
protected:
    SpriteMonsterAnimationController& ClipsOf(Monster& monster) {
        auto* clips = dynamic_cast<SpriteMonsterAnimationController*>(&monster.AnimationController());
        EXPECT_NE(clips, nullptr) << EnumName(monster.Type);
        return *clips;
    }

    // Stands still and does nothing of its own, so that the test starts what it wants.
    Monster& Idle(Monster& monster) {
        monster.Controller()->ChangeTo(
            *TheStage, std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                               [](Stage&, Monster&, Character&) { return nullptr; }));
        monster.SetCheckHitOnCollisionArea(false);
        RunFor(0.4f);  // past its appearance
        return monster;
    }
};

// The attacks that play on clips: the dashers, the healers, the drop ships and the forward-area strikers.
bool PlaysOnClips(MonsterAIType type) {
    const std::string name(EnumName(type));
    return name.find("Dash") != std::string::npos || name.find("Heal") != std::string::npos ||
           name.find("DropShip") != std::string::npos || name.find("ForwardArea") != std::string::npos;
}

TEST_F(SpriteBodiesTest, EveryMonsterWhoseAttackPlaysOnClipsHasABodyOfClipsWithAShortAttack) {
    int checked = 0;
    for (const auto& [type, row] : TheStage->Data().Monsters().Monsters()) {
        if (!PlaysOnClips(row.AIType))
            continue;
        ++checked;
        EXPECT_FALSE(row.SkeletonDataPath.ends_with(".asset")) << EnumName(type) << " would start nothing on a rig";
        Monster& monster = Spawn(type, {10, 10});
        SpriteMonsterAnimationController& clips = ClipsOf(monster);
        for (const char* name : {"idle", "move", "attack", "hitted", "die", "appear"})
            EXPECT_NE(clips.FindClip(name), nullptr) << EnumName(type) << " " << name;
        if (row.AIType == MonsterAIType::HealAI || row.AIType == MonsterAIType::ShieldHealAI) {
            EXPECT_NE(clips.FindClip("heal"), nullptr) << EnumName(type);
        }
        EXPECT_GT(clips.AttackAnimationDuration(), 0) << EnumName(type);
        EXPECT_LE(clips.AttackAnimationDuration(), 2) << EnumName(type);
        EXPECT_LT(clips.FindHitTimeOnAttackAnimation(), 1.6f) << EnumName(type);
        monster.DisappearFromStage(*TheStage, false);
    }
    EXPECT_GE(checked, 16);
}

TEST_F(SpriteBodiesTest, OneClipPlaysAtATimeAndAHitReturnsToWhatPlayedBefore) {
    Monster& sabertooth = Idle(Spawn(Primitive_EliteSabertooth, {6, 0}));
    SpriteMonsterAnimationController& clips = ClipsOf(sabertooth);
    EXPECT_EQ(clips.GetAnimationNames(),
              (std::vector<std::string>{"idle", "move", "hitted", "attack", "die", "appear"}));
    EXPECT_FLOAT_EQ(clips.AttackAnimationDuration(), 0.8f);
    EXPECT_FLOAT_EQ(clips.FindHitTimeOnAttackAnimation(), 0.4f);
    EXPECT_FLOAT_EQ(clips.DisappearAnimationDuration(), clips.DeadAnimationDuration()) << "no clip of its own";

    clips.PlayMoveInfinitely({1, 0});
    EXPECT_TRUE(clips.IsPlayingMovement());
    clips.UpdateBodyDirectionByMoveDirection({1, 0});
    EXPECT_TRUE(clips.IsFlippedX()) << "the art faces left";
    clips.PlayHitted(true);
    EXPECT_EQ(clips.GetCurrentAnimation(), clips.FindClip("hitted"));
    EXPECT_TRUE(clips.FindClip("hitted")->Picture->FlipX);
    EXPECT_FALSE(clips.FindClip("move")->Player->GetNode().IsActive());
    Step(20);  // the 0.2 s hit is over
    EXPECT_EQ(clips.GetCurrentAnimation(), clips.FindClip("move"));
    EXPECT_EQ(clips.QueuedAnimations(), 0u);

    // An attack stretched to twice its length plays at half speed.
    clips.PlayAttackForce(1.6f);
    EXPECT_FLOAT_EQ(clips.FindClip("attack")->Player->Speed, 0.5f);
    clips.StopAttack();
    EXPECT_EQ(clips.GetCurrentAnimation(), clips.FindClip("idle"));
}

// A series of shots has no end of its own: a body of clips that fires one plays its attack once at its own speed, where
// stretched over the endless series the clip would stand on its first frame. No body of clips shoots a series today,
// so the sabertooth is handed a summoner's series.
TEST_F(SpriteBodiesTest, ASeriesOnABodyOfClipsPlaysItsAttackClipAtItsOwnSpeed) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& summoner = Idle(Spawn(Primitive_EliteSabertooth, {5, 0}));
    SpriteMonsterAnimationController& clips = ClipsOf(summoner);
    DoMultipleVerticalRangeAttackAndMonsterSummonAction(
        *TheStage, summoner, hero, {.ProjectileAmount = 3, .FirePeriod = 0.3f},
        SummonOf(summoner, 1, summoner.InitialAttackPowerWeight, summoner.InitialHPWeight));
    ASSERT_EQ(clips.GetCurrentAnimation(), clips.FindClip("attack"));
    EXPECT_FLOAT_EQ(clips.FindClip("attack")->Player->Speed, 1);
}

TEST_F(SpriteBodiesTest, TheAttacksOfClipBodiesDoNotStartOnARigAndSayWhy) {
    SpawnHero({0, 0});
    Monster& rigged = Idle(Spawn(Primitive_Caveman, {3, 0}));
    rigged.DoDashAction(*TheStage, *TheStage->PC(), 10, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(rigged.Action().IsIdle());
    EXPECT_FALSE(DoForwardAreaAttack(*TheStage, rigged, *TheStage->PC(), false));
    const Lines errors = TakeStageErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("DoDashAction"), std::string::npos);
    EXPECT_NE(errors[0].find("Primitive_Caveman"), std::string::npos);

    Monster& clipped = Idle(Spawn(Primitive_EliteSabertooth, {-3, 0}));
    clipped.DoDashAction(*TheStage, *TheStage->PC(), 10, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(clipped.Action().IsSkilling());
}

// The charge is announced along the lane it will sweep, as wide as the body's reach, until it sets off.
TEST_F(SpriteBodiesTest, ADashIsAnnouncedAlongItsLaneUntilItSetsOff) {
    SpawnHero({0, 0});
    Monster& dasher = Idle(Spawn(Primitive_EliteSabertooth, {-3, 0}));
    const auto shown = [&](const char* kind) {
        std::vector<Node*> found;
        for (const auto& root : TheStage->RelatedScene().Roots())
            if (root->Name() == kind && root->IsActive())
                found.push_back(root.get());
        return found;
    };
    dasher.DoDashAction(*TheStage, *TheStage->PC(), 10, 0.5f, 0.4f, 0.5f);
    ASSERT_TRUE(dasher.Action().IsSkilling());
    Step();
    const std::vector<Node*> lanes = shown("SquareAttackRange");
    ASSERT_EQ(lanes.size(), 1u);
    EXPECT_EQ(shown("DirectionalSquareRange").size(), 1u);
    EXPECT_NEAR(Distance(lanes[0]->Position(), Vec2{-3 + 2, 0}), 0, 1e-3f) << "half of 10 x 0.4 towards the hero";
    EXPECT_NEAR(lanes[0]->LocalRotation(), 0, 1e-3f);
    RunFor(0.6f);
    EXPECT_TRUE(shown("SquareAttackRange").empty());
    EXPECT_TRUE(shown("DirectionalSquareRange").empty());
}

TEST_F(SpriteBodiesTest, AForwardStrikeBurnsOnlyTheStripTowardsTheTargetAtItsHitMoment) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // The flame-thrower's strip is 10 long and 0.8 wide, from its centre towards the hero.
    Monster& near = Idle(Spawn(WorldWar_Flamethrower, {6, 0}));
    Monster& far = Idle(Spawn(WorldWar_Flamethrower, {0, 14}));
    const float full = hero.MaxHP();
    hero.SetCurrnetHP(full);
    ASSERT_TRUE(DoForwardAreaAttack(*TheStage, far, hero, false));
    RunFor(0.4f);
    EXPECT_EQ(hero.CurrentHP(), full) << "started out of reach, it hits nothing";

    ASSERT_TRUE(DoForwardAreaAttack(*TheStage, near, hero, false));
    EXPECT_TRUE(near.Action().IsAttacking());
    Step(10);
    EXPECT_EQ(hero.CurrentHP(), full) << "not before the hit moment at 0.25 s";
    RunFor(0.3f);
    EXPECT_LT(hero.CurrentHP(), full);
    RunFor(0.1f);
    EXPECT_TRUE(near.Action().IsIdle()) << "the strike lasts its clip";
}

// A striker pushed aside during its wind-up still burns the strip it laid out when it began; the elite lays each of
// its strips out from where it stands at that strike.
TEST_F(SpriteBodiesTest, AStrikerPushedDuringItsWindUpBurnsTheStripOfItsStartAndTheEliteThatOfWhereItStands) {
    const struct {
        bool Elite;
        Vec2 HeroAtTheHit;
        bool Hit;
    } cases[] = {
        {false, {0, 0}, true},
        {false, {0, 2}, false},
        {true, {0, 0}, false},
        {true, {0, 2}, true},
    };
    PlayerCharacter& hero = SpawnHero({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Elite ? "elite " : "") << c.HeroAtTheHit.Y);
        hero.GetNode().SetPosition({0, 0});
        Monster& striker = Idle(Spawn(WorldWar_Flamethrower, {6, 0}));
        const float full = hero.MaxHP();
        hero.SetCurrnetHP(full);
        if (c.Elite) {
            auto series = std::make_unique<ForwardAreaAttackEliteAction>();
            series->Initialize(striker, hero, ClipsOf(striker));
            striker.Do(*TheStage, std::move(series));
        } else {
            ASSERT_TRUE(DoForwardAreaAttack(*TheStage, striker, hero, false));
        }
        Step();
        // Pushed 2 up before the hit moment at 0.25 s, with the hero standing in one strip or the other.
        striker.GetNode().SetPosition({6, 2});
        hero.GetNode().SetPosition(c.HeroAtTheHit);
        RunFor(0.3f);
        EXPECT_EQ(hero.CurrentHP() < full, c.Hit);
        striker.ForceKillSelf(*TheStage);
        RunFor(0.5f);
    }
}

TEST_F(SpriteBodiesTest, TheEliteStrikesAsManyTimesAsWholeClipsFitInTwoSecondsAimingAgainEachTime) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& elite = Idle(Spawn(WorldWar_Flamethrower, {5, 0}));
    auto series = std::make_unique<ForwardAreaAttackEliteAction>();
    series->Initialize(elite, hero, ClipsOf(elite));
    EXPECT_EQ(series->AttackCount(), 4) << "2.0 s of 0.5 s clips";
    EXPECT_FLOAT_EQ(series->Duration(), 2.0f);
    elite.Do(*TheStage, std::move(series));
    int hits = 0;
    float hp = hero.MaxHP();
    hero.SetCurrnetHP(hp);
    for (int frame = 0; frame < 130; ++frame) {
        // The hero walks round to the far side; the later strikes follow it.
        if (frame == 45)
            hero.GetNode().SetPosition({5, 5});
        Step();
        if (hero.CurrentHP() < hp)
            ++hits;
        hero.SetCurrnetHP(hp);
    }
    EXPECT_EQ(hits, 4);
    EXPECT_TRUE(elite.Action().IsIdle());
}

TEST_F(SpriteBodiesTest, InCombatAnOrdinaryStrikerStrikesAtOnceThenOncePerAttackPeriodAndWalksBetween) {
    SpawnHero({0, 0});
    Monster& striker = Idle(Spawn(WorldWar_Flamethrower, {20, 0}));
    striker.Controller()->ChangeTo(*TheStage, std::make_unique<ForwardAreaAttackCombatAIStrategy>(*TheStage->PC()));
    Step();
    EXPECT_TRUE(striker.Action().IsAttacking()) << "even though the hero is far beyond its strip";
    std::vector<float> strikes;
    bool walked = false;
    bool wasAttacking = true;
    const float begun = GameTime::Now();
    for (int frame = 0; frame < 60 * 9; ++frame) {
        const Vec2 before = striker.Pos();
        Step();
        const bool attacking = striker.Action().IsAttacking();
        if (attacking && !wasAttacking)
            strikes.push_back(GameTime::Now() - begun);
        walked |= !attacking && striker.Pos() != before;
        wasAttacking = attacking;
    }
    // Its attack speed of 0.25 gives a strike every 4 s.
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[0], 4, 0.05f);
    EXPECT_NEAR(strikes[1], 8, 0.05f);
    EXPECT_TRUE(walked);
}

}  // namespace
}  // namespace Vexel
