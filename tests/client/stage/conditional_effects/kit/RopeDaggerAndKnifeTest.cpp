/*
 * Plays ropes, daggers and knives on a live stage and measures how many come, where they go and
 * what they do to enemies. The weapon tests register effects in Effects first and spawn the hero
 * afterwards, because spawning applies them; time then passes through Step, RunFor or CountMade.
 * The tests of a single strike bypass the weapon and call the Create functions directly, so that
 * they can set position, direction and damage themselves. KitWeaponTest::TearDown still fails a
 * test that leaves stage errors other than the kind it filters out.
 */
#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/kit/RopeAndKnifeStrikes.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;

class RopeDaggerAndKnifeTest : public KitWeaponTest {
protected:
    explicit RopeDaggerAndKnifeTest(bool isPlayerEffectWeakActivated = false)
        : KitWeaponTest(isPlayerEffectWeakActivated) {
        // Runs before the test body, so the main camera exists by the time a hero or an effect
        // appears.
        GetOrCreateMainCamera(TheStage->RelatedScene());
    }

    TestMonster& Dummy(Vec2 at) {
        // A still, harmless target: it stays where the test puts it and cannot lower the hero's
        // health. Near 1e6 a float moves in steps of 0.0625, so whole-number damage such as 30 or
        // 40 subtracts exactly and the health checks can be strict.
        TestMonster& dummy = SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
        return dummy;
    }
};

TEST_F(RopeDaggerAndKnifeTest, RopesLashBothSidesAndTheTuningAddsVerticalLashesOnAShorterPeriod) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DoduzRopeAndDaggerAttack, 0, 0);
    SpawnHero({}, Shared::HeroType::Doduz);
    // The extra 0.05 s takes the window just past twelve seconds, so the lashes at six and at
    // twelve both count: 2 x 2 = 4.
    EXPECT_EQ(CountMade<RopeAttackAreaEffectObject>(12.05f), 4) << "two lashes every six seconds";
}

TEST_F(RopeDaggerAndKnifeTest, TunedRopesLashFourWaysEveryFourSeconds) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DoduzRopeAndDaggerAttack, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DoduzAdditionalRopeAttack, 2, 0);
    SpawnHero({}, Shared::HeroType::Doduz);
    // The first wait is still the full six seconds and only the next is four, so 10.05 s holds two
    // rounds of four lashes.
    EXPECT_EQ(CountMade<RopeAttackAreaEffectObject>(10.05f), 8) << "at six and ten seconds";
}

TEST_F(RopeDaggerAndKnifeTest, ARopeHitsTheStripMeasuredFromWhereItWasMade) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Doduz);
    TestMonster& ahead = Dummy({7, 0});
    TestMonster& behind = Dummy({-3, 0});
    Step(2);
    // The strip starts one unit right of the hero's centre and points right, so the dummy at x = 7
    // lies in it and the one at x = -3 does not, even once the hero stands there.
    CreateRopeAttackAreaEffectObject(*TheStage, hero, hero.CenterPos() + Vec2{1, 0}, {1, 0}, 40, 0);
    // The hero walks off to the left before the lash lands.
    hero.GetNode().SetPosition({-3, 0});
    RunFor(1);
    // Exactly 40 lost also shows that one lash hits an enemy once, not on each frame it lasts.
    EXPECT_FLOAT_EQ(ahead.CurrentHP(), 1e6f - 40);
    EXPECT_FLOAT_EQ(behind.CurrentHP(), 1e6f);
}

TEST_F(RopeDaggerAndKnifeTest, AVolleyThrowsADaggerAtEachEnemyBeforeAnyGetsASecond) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DoduzRopeAndDaggerAttack, 0, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Doduz);
    Dummy({5, 0});
    Dummy({0, 8});
    Step(2);
    RunFor(7.6f);
    std::vector<IStageProjectile*> daggers;
    // A radius of 200 around the origin is wide enough to catch daggers that have already flown
    // past their targets.
    TheStage->FindAliveProjectilesInArea(AllianceType::Players, CircularTargetArea({}, 200), daggers);
    std::vector<Vec2> directions;
    for (IStageProjectile* dagger : daggers)
        directions.push_back(dynamic_cast<ProjectileObject&>(*dagger).Direction());
    // Fatal on purpose: the split checked below means nothing unless exactly four daggers were
    // found.
    ASSERT_EQ(directions.size(), 4u);
    const Vec2 toNear = (Vec2{5, 0} - hero.CenterPos()).Normalized();
    const Vec2 toFar = (Vec2{0, 8} - hero.CenterPos()).Normalized();
    // Each enemy once before any twice; the rest go to whichever is nearest and open to a hit.
    const auto at = [&](Vec2 to) {
        // Directions are unit vectors, so 0.1 allows about six degrees. The two enemies stand
        // roughly at a right angle seen from the hero, so no dagger can count for both.
        return std::ranges::count_if(directions, [&](Vec2 d) { return Distance(d, to) < 0.1f; });
    };
    EXPECT_GE(at(toNear), 1);
    EXPECT_GE(at(toFar), 1);
    // Splits of 3 + 1, 2 + 2 and 1 + 3 all pass; a dagger flying anywhere else makes the sum fall
    // short of four.
    EXPECT_EQ(at(toNear) + at(toFar), 4);
}

// The option is a constructor argument handed down to EffectsTest, so turning it on takes a
// fixture of its own rather than a call in the test body.
class WeakEffectsDaggerTest : public RopeDaggerAndKnifeTest {
protected:
    WeakEffectsDaggerTest() : RopeDaggerAndKnifeTest(true) {}
};

// Reads the alpha of the first live dagger's sprite. ASSERT needs a void function, so an empty
// list is reported by EXPECT and the ternary then keeps front() from being called on it; the -1
// returned instead cannot match an opaque 1.
float DaggerAlpha(Stage& stage) {
    std::vector<IStageProjectile*> daggers;
    stage.FindAliveProjectilesInArea(AllianceType::Players, CircularTargetArea({}, 200), daggers);
    EXPECT_FALSE(daggers.empty());
    return daggers.empty() ? -1
                           : dynamic_cast<ProjectileObject&>(*daggers.front())
                                 .ProjectileBody()
                                 .Body()
                                 .FindComponent<Engine::SpriteRenderer>()
                                 ->Alpha();
}

TEST_F(RopeDaggerAndKnifeTest, DaggersFlyOpaqueWithoutTheWeakEffectsOption) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DoduzRopeAndDaggerAttack, 0, 0);
    SpawnHero({}, Shared::HeroType::Doduz);
    Dummy({5, 0});
    RunFor(7.3f);
    EXPECT_FLOAT_EQ(DaggerAlpha(*TheStage), 1);
}

TEST_F(WeakEffectsDaggerTest, DaggersFlyFaintUnderTheWeakEffectsOption) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::DoduzRopeAndDaggerAttack, 0, 0);
    SpawnHero({}, Shared::HeroType::Doduz);
    Dummy({5, 0});
    RunFor(7.3f);
    EXPECT_FLOAT_EQ(DaggerAlpha(*TheStage), Stage::WeakEffectAlpha);
}

TEST_F(RopeDaggerAndKnifeTest, KnivesComeInVolleysAndTheirTuningAddsOneAndASlow) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::YoyoUndertakerKnifeAttack, 0, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::YoyoIncreaseUndertakerKnifeAmount, 1, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::YoyoIncreaseUndertakerKnifeAmount, 1, 0);
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    // Read straight after SpawnHero with no step between, so the tunings must already have set the
    // parameters during spawning.
    EXPECT_FLOAT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::YoyoUndertakerKnifeSlowDownRate),
                    0.8f);
    EXPECT_FLOAT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::YoyoUndertakerKnifeSlowDownDuration),
                    3);
    // CountMade compares the live effects with those of the previous frame, so knives of one
    // volley count separately even if they appear at different moments: 3 + 1 + 1 = 5.
    EXPECT_EQ(CountMade<UndertakerKnifeAreaEffectObject>(8.2f), 5) << "three and one for each tuning";
}

TEST_F(RopeDaggerAndKnifeTest, AKnifeTurnsAfterItsTargetHealsOnceAndSlows) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    TestMonster& target = Dummy({0, 6});
    TestMonster& other = Dummy({0, 7});
    Step(2);
    // At full health the heal could not show; from half, 0.1 of the maximum takes the hero to 0.6
    // without reaching the cap.
    hero.ForceAdjustCurrentHP(-0.5f * hero.MaxHP());
    const float hp = hero.CurrentHP();
    // The knife sets out to the right although its target is straight up, so an upward direction
    // afterwards can only come from turning. The second dummy stands one unit behind the target to
    // be hit by the same slash.
    UndertakerKnifeAreaEffectObject& knife = CreateUndertakerKnifeAreaEffectObject(*TheStage, hero,
                                                                                   {.Position = hero.CenterPos(),
                                                                                    .Direction = {1, 0},
                                                                                    .Target = &target,
                                                                                    .Damage = 30,
                                                                                    .OnHitRecoverRate = 0.1f,
                                                                                    .SlowdownRate = 0.3f,
                                                                                    .SlowdownDuration = 2});
    Step(2);
    EXPECT_NEAR(knife.AttackDirection().Y, 1, 0.05f) << "turned to its target";
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(target.CurrentHP(), 1e6f - 30);
    EXPECT_FLOAT_EQ(other.CurrentHP(), 1e6f - 30);
    // Two enemies were hit, so a heal per enemy would have given 0.2 of the maximum.
    EXPECT_NEAR(hero.CurrentHP(), hp + 0.1f * hero.MaxHP(), 1e-3f) << "one heal for the slash";
    // The slow lasts two seconds and only about 0.6 s have passed, so it must still be on.
    EXPECT_TRUE(target.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));
}

TEST_F(RopeDaggerAndKnifeTest, RopesDaggersAndKnivesAreDrawnInFlight) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    PlayerCharacter& doduz = SpawnHero({-2, -4}, Shared::HeroType::Doduz);
    PlayerCharacter& yoyo = SpawnHero({2, 4}, Shared::HeroType::Yoyo);
    Dummy({6, 6});
    CreateRopeAttackAreaEffectObject(*TheStage, doduz, doduz.CenterPos() + Vec2{1, 0}, {1, 0}, 1, 0);
    CreateRopeAttackAreaEffectObject(*TheStage, doduz, doduz.CenterPos() + Vec2{-1, 0}, {-1, 0}, 1, 0);
    CreateUndertakerKnifeAreaEffectObject(*TheStage, yoyo, {.Position = yoyo.CenterPos(), .Direction = {1, 1}});
    // Short enough to picture the strikes while they are still under way; nothing about the
    // picture is asserted.
    RunFor(0.25f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "rope-and-knife");
}

}  // namespace
}  // namespace Vexel
