/*
 * Runs status effects on live characters in a stage and checks their timing, stacking,
 * replacement, damage and clean-up. Effects are added through the owner's set with the stage's
 * current time, and the stage's frames then update and end them. An effect is found by its type or
 * by a key, and the way it is added decides whether a second one is refused, replaces the first or
 * stacks on it. What an effect changes on its owner must be undone when it ends, whether it ran
 * out, was cleared or its owner died. Visuals are recorded, so the tests can count what was
 * attached and handed back.
 */
#include "client/stage/support/StageTest.h"

#include "client/stage/characters/StatusEffectKinds.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "engine/animation/Rig.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class StatusEffectsTest : public StageTest {
protected:
    float Now() const { return TheStage->Now(); }

    // Steps once after spawning, so the tests begin a frame into the monster's life. The move
    // speed of 2 is the base for the slow checks below.
    TestMonster& Monster(Vec2 at = {0, 0}, float hp = 1000) {
        TestMonster& monster = SpawnMonster(at, {.MaxHP = hp, .MoveSpeed = 2});
        Step();
        return monster;
    }
};

TEST_F(StatusEffectsTest, AnEffectUpdatesInTheFrameItExpiresAndEndsThen) {
    TestMonster& monster = Monster();
    StatusEffectSet& effects = monster.StatusEffects();
    EXPECT_TRUE(effects.TryAddStatusEffect(*TheStage, monster, StatusEffectType::SlowMove, 2, Now(), 0.5f));
    EXPECT_FLOAT_EQ(monster.Stats().MoveSpeed.Value(), 1);
    // TryAdd refuses a second effect of a type that is still running. The refused call changes
    // nothing: the slow still ends after 2 s, not 5.
    EXPECT_FALSE(effects.TryAddStatusEffect(*TheStage, monster, StatusEffectType::SlowMove, 5, Now(), 0.1f));
    RunFor(1.98f);
    EXPECT_TRUE(effects.HasStatusEffect(StatusEffectType::SlowMove));
    RunFor(0.04f);
    EXPECT_FALSE(effects.HasStatusEffect(StatusEffectType::SlowMove));
    EXPECT_FLOAT_EQ(monster.Stats().MoveSpeed.Value(), 2);
}

// A character with no effects left skips its set; one that comes later, after frames without any, still runs.
TEST_F(StatusEffectsTest, AnEffectThatComesAfterTheLastHasEndedStillRunsItsCourse) {
    TestMonster& monster = Monster();
    StatusEffectSet& effects = monster.StatusEffects();
    ASSERT_TRUE(effects.TryAddStatusEffect(*TheStage, monster, StatusEffectType::SlowMove, 0.5f, Now(), 0.5f));
    RunFor(1);
    ASSERT_EQ(effects.Count(), 0);
    effects.AddOrUpdateStatusEffect(*TheStage, monster, StatusEffectType::SlowMove, "Slow", 1, Now(), 0.5f);
    // The last argument is the share of speed that remains, so 2 * 0.75 = 1.5. Had the first slow
    // left its modifier behind, the speed would be 0.75.
    effects.AddOrUpdateStatusEffect(*TheStage, monster, StatusEffectType::SlowMove, "Slow", 1, Now(), 0.75f);
    EXPECT_FLOAT_EQ(monster.Stats().MoveSpeed.Value(), 1.5f) << "the second slow replaced the first";
    RunFor(0.98f);
    EXPECT_TRUE(effects.HasStatusEffect("Slow"));
    RunFor(0.04f);
    EXPECT_FALSE(effects.HasStatusEffect("Slow"));
    EXPECT_FLOAT_EQ(monster.Stats().MoveSpeed.Value(), 2);
}

TEST_F(StatusEffectsTest, AThrottledUpdateLeavesARecentEffectAlone) {
    TestMonster& monster = Monster();
    StatusEffectSet& effects = monster.StatusEffects();
    effects.AddOrUpdateStatusEffect(*TheStage, monster, StatusEffectType::SlowMove, "Slow", 3, Now(), 0.5f);
    RunFor(0.3f);
    // The 0.5 after the key is the least age at which an effect may be replaced. At 0.3 s the
    // running slow is too young and keeps its 3 s; at 0.6 s it gives way to the new one of 10 s.
    effects.AddOrUpdateStatusEffectThrottled(*TheStage, monster, StatusEffectType::SlowMove, "Slow", 0.5f, 10, Now(),
                                             0.5f);
    EXPECT_FLOAT_EQ(effects.Find("Slow")->Duration(), 3);
    RunFor(0.3f);
    effects.AddOrUpdateStatusEffectThrottled(*TheStage, monster, StatusEffectType::SlowMove, "Slow", 0.5f, 10, Now(),
                                             0.5f);
    EXPECT_FLOAT_EQ(effects.Find("Slow")->Duration(), 10);
    EXPECT_FLOAT_EQ(monster.Stats().MoveSpeed.Value(), 1) << "the replaced slow took its modifier along";
}

TEST_F(StatusEffectsTest, AStageThatMakesMonstersImmuneRefusesOnlyControlOnMonsters) {
    TestMonster& monster = Monster();
    PlayerCharacter& hero = SpawnHero({5, 5});
    TheStage->ActivateMonsterCCImmune();
    EXPECT_FALSE(monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Stun, 1, Now()));
    // The refusal is an expected outcome and must not be reported as an error.
    EXPECT_EQ(TakeStageErrors(), Lines{});
    // An invisible kind hides itself in a stage whose monsters are immune, as challenges bring both.
    EXPECT_TRUE(monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Invisible, 1, Now()));
    EXPECT_EQ(TakeStageErrors(), Lines{});
    // A burn is not control, so it is let through, but unlike the invisibility above it leaves one
    // error in the log.
    EXPECT_TRUE(monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::SpreadBurn, 1, Now()));
    EXPECT_EQ(TakeStageErrors().size(), 1u);
    // The hero can still be stunned, as the immunity covers monsters only.
    EXPECT_TRUE(hero.StatusEffects().TryAddStatusEffect(*TheStage, hero, StatusEffectType::Stun, 1, Now()));
}

TEST_F(StatusEffectsTest, BleedingHitsEveryTwoThirdsOfASecondNotEveryFrame) {
    TestMonster& monster = Monster();
    monster.StatusEffects().AddOrStackStatusEffect(*TheStage, monster, StatusEffectType::Bleeding,
                                                   BleedingStatusEffect::BleedingStackStatusKey, 3, Now(), 10, 0);
    // Three ticks of 10 fit into 2.1 s, which takes 1000 to 970; a hit in each frame would take
    // far more.
    RunFor(2.1f);
    // Ticks after 0.66, 1.32 and 1.98 s.
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 970);
}

TEST_F(StatusEffectsTest, TheFifthBleedingIsFatalOnceAndTheSixthStartsAgain) {
    TestMonster& monster = Monster();
    const auto bleed = [&] {
        monster.StatusEffects().AddOrStackStatusEffect(*TheStage, monster, StatusEffectType::Bleeding,
                                                       BleedingStatusEffect::BleedingStackStatusKey, 3, Now(), 10, 0);
    };
    // No time passes between these calls, so no tick can fall due and the loss seen after the
    // fifth is the fatal blow alone: 150 hit points in one go.
    for (int i = 0; i < 4; ++i)
        bleed();
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 1000);
    bleed();
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 850);
    EXPECT_FALSE(monster.StatusEffects().HasStatusEffect(BleedingStatusEffect::BleedingStackStatusKey));
    bleed();
    // The fatal blow used up the old stack, so the sixth call has to start a new one with a count
    // of 1. The assertion stops the test before the pointer below could be null.
    ASSERT_TRUE(monster.StatusEffects().HasStatusEffect(BleedingStatusEffect::BleedingStackStatusKey));
    auto* bleeding =
        dynamic_cast<BleedingStatusEffect*>(monster.StatusEffects().Find(BleedingStatusEffect::BleedingStackStatusKey));
    EXPECT_EQ(bleeding->StackCount(), 1);
}

TEST_F(StatusEffectsTest, AFatalBleedingThatKillsHandsItsAnimationBackExactlyOnce) {
    TestMonster& monster = Monster({0, 0}, 100);
    // The fatal blow of 150 exceeds the 100 hit points, so the owner dies while the effect is
    // still being applied. Death clears the owner's effects at the same moment as the blow ends
    // its own, and the animation must not be detached by both.
    for (int i = 0; i < 5; ++i)
        monster.StatusEffects().AddOrStackStatusEffect(*TheStage, monster, StatusEffectType::Bleeding,
                                                       BleedingStatusEffect::BleedingStackStatusKey, 3, Now(), 10, 0);
    EXPECT_TRUE(monster.IsDead());
    EXPECT_EQ(Visuals.FatalBleedings, 1);
    EXPECT_EQ(monster.StatusEffects().Count(), 0);
    EXPECT_EQ(Visuals.Attached.size(), 0u);
    EXPECT_EQ(Visuals.Detached, 1);
    EXPECT_EQ(Visuals.DetachedTwice, 0);
}

TEST_F(StatusEffectsTest, SuperArmourKeepsAnImmunityTheOwnerAlreadyHadAndGlowsWhileItLasts) {
    TestMonster& monster = Monster();
    // Set before the effect starts. When the effect ends it may take back only the immunities it
    // added itself, so this one has to survive while the immunity to hits goes.
    monster.SetImmuneToKnockBack();
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::SuperArmor, 0.5f, Now());
    EXPECT_TRUE(monster.IsImmuneToHit());
    ASSERT_EQ(Visuals.Attached.size(), 1u);
    EXPECT_EQ(Visuals.Attached.begin()->second, "Stages/ETCEffects/fx_ServantAura.prefab");
    EXPECT_EQ(Visuals.AttachedAt.begin()->second, Vec2{});
    RunFor(0.6f);
    EXPECT_FALSE(monster.IsImmuneToHit());
    EXPECT_TRUE(monster.IsImmuneToKnockBack());
    EXPECT_TRUE(Visuals.Attached.empty());

    // Invisibility grants immunities too and has to respect the same rule.
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Invisible, 0.5f, Now());
    RunFor(0.6f);
    EXPECT_TRUE(monster.IsImmuneToKnockBack());
}

// The body fades out over 0.3 s, stays faint, and fades back in over the last 0.3 s of the effect.
TEST_F(StatusEffectsTest, AnInvisibleBodyFadesOutAtOnceAndBackInAsTheEffectRunsOut) {
    PlayerCharacter& hero = SpawnHero();
    const Engine::Rig& body = hero.Body().GetComponent<Engine::Rig>();
    ASSERT_TRUE(hero.StatusEffects().TryAddStatusEffect(*TheStage, hero, StatusEffectType::Invisible, 2, Now()));
    // The checks fall at about 0.02, 0.17, 0.47, 1.67, 1.87 and 2.17 s of an effect of 2 s. The
    // fade out is over at 0.3 s and the fade in starts at 1.7 s, so the third and fourth lie on
    // the faint stretch and the second and fifth in the middle of a fade.
    Step();
    EXPECT_GT(body.Alpha(), 0.5f) << "not gone at once";
    RunFor(0.15f);
    EXPECT_GT(body.Alpha(), 0.05f);
    EXPECT_LT(body.Alpha(), 1);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(body.Alpha(), 0.05f);
    EXPECT_TRUE(hero.IsImmuneToHit());
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(body.Alpha(), 0.05f) << "still faint before the last 0.3 s";
    RunFor(0.2f);
    EXPECT_GT(body.Alpha(), 0.05f);
    EXPECT_LT(body.Alpha(), 1);
    RunFor(0.3f);
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Invisible));
    EXPECT_FLOAT_EQ(body.Alpha(), 1);
    EXPECT_FALSE(hero.IsImmuneToHit());
}

TEST_F(StatusEffectsTest, ALethalBurnThatSpreadsPassesToTheNearestOfItsSide) {
    // With 5 hit points the first tick of 10 kills, so the burn passes on at the death of its
    // owner.
    TestMonster& burning = Monster({0, 0}, 5);
    std::vector<TestMonster*> others;
    for (const float x : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f})
        others.push_back(&SpawnMonster({x, 0.2f}, {.MaxHP = 1000}));
    TestMonster& far = SpawnMonster({9, 0}, {.MaxHP = 1000});
    Step();
    burning.StatusEffects().AddOrUpdateStatusEffect(*TheStage, burning, StatusEffectType::SpreadBurn, "SpreadBurn", 3,
                                                    Now(), 10, 2);
    // The first tick falls due after about two thirds of a second, so 0.7 s is just enough for the
    // death and the handover.
    RunFor(0.7f);
    ASSERT_TRUE(burning.IsDead());
    EXPECT_EQ(burning.StatusEffects().Count(), 0);
    // Five candidates stand in order of distance and the burn reaches the first three, leaving out
    // the two behind them and the one at 9.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(others[i]->StatusEffects().HasStatusEffect("SpreadBurn"), i < 3) << i;
    EXPECT_FALSE(far.StatusEffects().HasStatusEffect("SpreadBurn"));
    RunFor(3);
    // The burn that was passed on deals the same 10 per tick and gets four ticks in.
    EXPECT_FLOAT_EQ(others[0]->CurrentHP(), 1000 - 4 * 10);
}

TEST_F(StatusEffectsTest, AStackableStunStunsOnTheThirdApplication) {
    TestMonster& monster = Monster();
    for (int i = 0; i < 3; ++i) {
        // Checked before each application, so the first two must leave the monster free to act and
        // only the third stuns.
        EXPECT_FALSE(monster.Action().IsStunned()) << i;
        monster.StatusEffects().AddOrStackStatusEffect(*TheStage, monster, StatusEffectType::StackableStun,
                                                       StackableStun::StackStatusKey, 5, Now(), 3, 1.5f);
    }
    EXPECT_TRUE(monster.Action().IsStunned());
    // The stun is an effect of its own under its own key. It lasts 1 s, whatever time the stack
    // was given.
    EXPECT_FLOAT_EQ(monster.StatusEffects().Find("Stun")->Duration(), 1);
}

TEST_F(StatusEffectsTest, AChillTakesAShareOfMaximumHitPointsEachQuarterSecond) {
    TestMonster& monster = Monster();
    // A share of 0.2 per second comes to 0.2 * 1000 / 4 = 50 per quarter second.
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Chill, 10, Now(), 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 1000);
    // The first tick comes with the first frame, not after a quarter second. The next 0.9 s hold
    // three more, at 0.25, 0.5 and 0.75 s, so 950 falls to 800.
    Step();
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 950);
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 800);
}

// Both slows carry the frost swirl a fifth higher than the owner's marker, at its width (kept between 1 and 2) plus a
// fifth, and hand it back whether they run out or are cleared with the owner.
TEST_F(StatusEffectsTest, ASlowedOwnerCarriesTheFrostSwirlUntilTheSlowEnds) {
    const struct {
        StatusEffectType Type;
        float P1, P2;
        Vec2 HitBox;
        float Scale;
    } cases[] = {
        {StatusEffectType::SlowMove, 0.5f, 0, {1.5f, 2}, 1.8f},
        {StatusEffectType::Chill, 0.5f, 0, {0.5f, 2}, 1.2f},
        {StatusEffectType::Chill, 0.5f, 0, {4, 2}, 2.4f},
    };
    // The widths work out as 1.5 * 1.2 = 1.8, then 0.5 raised to 1 for 1.2, then 4 cut to 2 for
    // 2.4.
    for (const auto& c : cases) {
        TestMonster& monster = Monster();
        monster.SetHitBoxSize(c.HitBox);
        const float markerHeight = monster.UIPositionOffset().Y;
        // Empties the record so that the single entry found below belongs to this monster.
        Visuals.Attached.clear();
        monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, c.Type, 1, Now(), c.P1, c.P2);
        ASSERT_EQ(Visuals.Attached.size(), 1u);
        const int id = Visuals.Attached.begin()->first;
        EXPECT_EQ(Visuals.Attached.at(id), "Stages/StatusEffects/StatusEffect_Slow.prefab");
        EXPECT_FLOAT_EQ(Visuals.AttachedAt.at(id).X, 0);
        EXPECT_FLOAT_EQ(Visuals.AttachedAt.at(id).Y, markerHeight * 1.2f);
        EXPECT_FLOAT_EQ(Visuals.AttachedScale.at(id), c.Scale);
        RunFor(1.05f);
        EXPECT_TRUE(Visuals.Attached.empty()) << "the slow ran out";

        // Second round on the same monster: the slow has 5 s to run, so the swirl can vanish here
        // only because the owner dies.
        monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, c.Type, 5, Now(), c.P1, c.P2);
        EXPECT_EQ(Visuals.Attached.size(), 1u);
        monster.ForceKillSelf(*TheStage);
        EXPECT_TRUE(Visuals.Attached.empty()) << "the owner fell";
    }
    EXPECT_EQ(Visuals.DetachedTwice, 0);
}

// Looks through the owner's direct children and returns null when none of them carries a darkness.
// The tests look it up again after time has passed, because the node may be gone by then and an
// older pointer with it.
Engine::DarknessRenderer* DarknessOver(const Character& owner) {
    for (const auto& child : owner.GetNode().Children())
        if (auto* darkness = child->FindComponent<Engine::DarknessRenderer>())
            return darkness;
    return nullptr;
}

// A limited vision darkens all but a circle of its radius round the owner: fully dark within 0.2 s, lifting over its
// last second, gone when it ends; cut short, it lifts over a second from then.
TEST_F(StatusEffectsTest, ALimitedVisionDarkensAllButACircleRoundTheOwnerAndLiftsOverItsLastSecond) {
    PlayerCharacter& hero = SpawnHero();
    StatusEffectSet& effects = hero.StatusEffects();
    effects.TryAddStatusEffect(*TheStage, hero, StatusEffectType::VisionRestriction, 3, Now(), 4);
    Engine::DarknessRenderer* darkness = DarknessOver(hero);
    ASSERT_NE(darkness, nullptr);
    EXPECT_FLOAT_EQ(darkness->HoleRadius, 4);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(darkness->GetColor().A, 1);
    // This brings the effect to 2.5 s of 3, halfway through its last second, so the darkness is
    // about half lifted.
    RunFor(2.25f);
    EXPECT_GT(darkness->GetColor().A, 0.2f);
    EXPECT_LT(darkness->GetColor().A, 0.8f);
    RunFor(0.6f);
    EXPECT_FALSE(effects.HasStatusEffect(StatusEffectType::VisionRestriction));
    EXPECT_EQ(DarknessOver(hero), nullptr);

    // With 10 s to run, the effect is far from its own last second when it is cleared, so the
    // lifting seen below comes from the clearing.
    effects.TryAddStatusEffect(*TheStage, hero, StatusEffectType::VisionRestriction, 10, Now(), 4);
    RunFor(0.5f);
    effects.Clear(hero, *TheStage);
    // The darkness outlives its effect: the set is already cleared, but the overlay stays on the
    // owner until its second of lifting is over.
    ASSERT_NE(DarknessOver(hero), nullptr);
    RunFor(0.5f);
    ASSERT_NE(DarknessOver(hero), nullptr);
    EXPECT_LT(DarknessOver(hero)->GetColor().A, 0.8f);
    RunFor(0.6f);
    EXPECT_EQ(DarknessOver(hero), nullptr);
}

TEST_F(StatusEffectsTest, AddingToTheDeadDoesNothing) {
    TestMonster& monster = Monster();
    monster.ForceKillSelf(*TheStage);
    // Both ways of adding must check for death. TryAdd reports the refusal, while AddOrUpdate
    // gives no result here, so the count of 0 has to show that it added nothing.
    EXPECT_FALSE(monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Burn, 1, Now(), 1));
    monster.StatusEffects().AddOrUpdateStatusEffect(*TheStage, monster, StatusEffectType::Burn, 1, Now(), 1);
    EXPECT_EQ(monster.StatusEffects().Count(), 0);
}

}  // namespace
}  // namespace Vexel
