// The fields that the bosses lay on the ground or drop from above: sand, ink, meteors and puddles.
#include <cmath>
#include <functional>
#include <vector>

#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

class BossGroundFieldsTest : public MonsterBodiesFixture {};

// The times add up over the runs: 1 s of delay and 1 s of warning put the hits at 2, 2.5 and 3 s,
// and 3 s of life end the field at 5 s. The checks fall just before and just after these moments.
TEST_F(BossGroundFieldsTest, AFieldWarnsHurtsOnceAPeriodAndSlowsWhileTheHeroStaysIn) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    // Counted after the spawns, so that rings which hero or boss may have brought along are not
    // taken for the field's.
    const int rings = TheStage->AliveIndicatorCount();
    auto& field = CreateSandAreaEffectObject(*TheStage, {.Owner = &boss,
                                                         .Delay = 1,
                                                         .IndicatorDuration = 1,
                                                         .Damage = 1,
                                                         .AttackPeriod = 0.5f,
                                                         .LifeTime = 3,
                                                         .ObjectRadius = 2,
                                                         .SlowMoveSpeedRate = 0.5f});
    RunFor(0.95f);
    EXPECT_EQ(TheStage->AliveIndicatorCount(), rings);
    RunFor(0.1f);
    EXPECT_EQ(TheStage->AliveIndicatorCount(), rings + 1);
    RunFor(0.9f);
    EXPECT_TRUE(HitAt.empty());
    // The field itself stays hidden through the whole warning; only the ring is seen.
    EXPECT_FALSE(field.BodyImage()->IsActive());
    RunFor(0.1f);
    ASSERT_EQ(HitAt.size(), 1u);
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(SkeletalBodyAreaEffectObject::SLOW_STATUS_EFFECT_KEY));
    // Once each half second while inside; the slow wears off a period after leaving.
    RunFor(1);
    EXPECT_EQ(HitAt.size(), 3u);
    hero.GetNode().SetPosition({6, 0});
    // The last hit, at 3 s, slowed him until about 3.5 s, and this run ends near 3.65 s. The field
    // still has more than a second to live, so the slow ended because he left and not because the
    // field did.
    RunFor(0.6f);
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect(SkeletalBodyAreaEffectObject::SLOW_STATUS_EFFECT_KEY));
    EXPECT_TRUE(field.IsAlive());
    // Brings the clock to about 5.15 s, just past the field's end at 5 s.
    RunFor(1.5f);
    EXPECT_FALSE(field.IsAlive());
}

TEST_F(BossGroundFieldsTest, ASandMakerLaysPairsBesideItsPathFromItsStart) {
    SpawnHero({-15, -15});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& stone = CreateQollanSandMakeObject(
        *TheStage, {.Owner = &boss, .StartPosition = {-20, 0}, .Direction = {1, 0}, .AreaEffectDamage = 1});
    // What is made during one update is on the stage from the next, so the first pair needs two
    // steps to be found.
    Step(2);
    auto fields = AliveOf(AreaEffectType::RaAreaEffectObject);
    ASSERT_EQ(fields.size(), 2u);
    // 3 units to either side of where it started.
    EXPECT_NEAR(std::abs(fields[0]->Position().Y), 3, 1e-3f);
    // Opposite signs are asked for without saying which side comes first, hence the absolute value
    // in the check above.
    EXPECT_NEAR(fields[0]->Position().Y, -fields[1]->Position().Y, 1e-3f);
    EXPECT_NEAR(fields[0]->Position().X, -20 + 0.3f, 1e-3f);
    // Steps until the stone ends by itself, however long its way is. A stone that never ended
    // would hang the test here.
    while (stone.IsAlive())
        Step();
    // One more frame, for anything laid in the stone's last update to reach the stage.
    Step();
    // Seven pairs in all. The first must still lie there when the last is laid, or the count would
    // fall short.
    EXPECT_EQ(AliveOf(AreaEffectType::RaAreaEffectObject).size(), 14u);
}

TEST_F(BossGroundFieldsTest, GenieStoneDropsSandOnItsWayAndALastPatchWhereItEnds) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({-15, -15});
    // The trail is given no damage, so the one hit counted at the end is the stone's own. Five
    // seconds of life keep the patches of both stones lying until the last check.
    const GroundTrail sand{.CreationPeriod = 0.4f, .Lifetime = 5, .TickPeriod = 0.25f, .Radius = 1};
    // Lists the radius of each patch now on the stage. The checks rely on the list running in the
    // order of laying, since they compare it whole and look at its last entry.
    const auto radii = [&] {
        std::vector<float> found;
        for (auto* field : AliveOf(AreaEffectType::RaAreaEffectObject))
            found.push_back(field->SceneObject().FindComponent<SkeletalBodyAreaEffectObject>()->ObjectRadius());
        return found;
    };
    // Too slow to reach the hero: three patches on the way, then the last one of its own radius.
    auto& slow = CreateGenieSandHomingObject(*TheStage, {.Owner = &boss,
                                                         .Target = &hero,
                                                         .StartPosition = {0, 5},
                                                         .MoveSpeed = 1,
                                                         .Lifetime = 1.5f,
                                                         .HomingPower = 2,
                                                         .HomingObjectRadius = 0.5f,
                                                         .Sand = sand,
                                                         .LastAreaEffectRadius = 3});
    while (slow.IsAlive())
        Step();
    Step();
    // With a period of 0.4 s the patches fall at 0.4, 0.8 and 1.2 s; the next would be due at 1.6
    // s, after the stone's 1.5 s. In that time it covers 1.5 of the 25 units to the hero.
    EXPECT_EQ(radii(), (std::vector<float>{1, 1, 1, 3}));
    // One that reaches the hero leaves twice the trail's radius where it hits.
    hero.GetNode().SetPosition({0, 4});
    const std::size_t before = radii().size();
    // The hero is now 1 unit from the start, which takes 0.2 s at most at this speed. That is
    // before the first patch is due at 0.4 s, so the only new patch is the one from the hit.
    auto& fast = CreateGenieSandHomingObject(*TheStage, {.Owner = &boss,
                                                         .Target = &hero,
                                                         .StartPosition = {0, 5},
                                                         .MoveSpeed = 5,
                                                         .Lifetime = 3,
                                                         .HomingPower = 2,
                                                         .HomingObjectDamage = 1,
                                                         .HomingObjectRadius = 0.5f,
                                                         .Sand = sand,
                                                         .LastAreaEffectRadius = 3});
    while (fast.IsAlive())
        Step();
    Step();
    EXPECT_EQ(HitAt.size(), 1u);
    ASSERT_EQ(radii().size(), before + 1);
    // Twice the trail's radius of 1, and not the LastAreaEffectRadius of 3, which is for a stone
    // that ends without a hit.
    EXPECT_EQ(radii().back(), 2);
}

TEST_F(BossGroundFieldsTest, AnInkBallSplashesOnceAfterItsFallAndKeepsARunningBlindnessAsItIs) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({0, 0});
    // Shared by the first two balls, so that the second differs from the first in nothing but its
    // time.
    const KrakenInkBallParameters ink{.Owner = &boss,
                                      .DropTime = 0.3f,
                                      .Damage = 1,
                                      .Radius = 1.5f,
                                      .VisionRadius = 3,
                                      .VisionRestrictionDuration = 2};
    const float start = GameTime::Now();
    auto& ball = CreateKrakenInkBallAreaEffectObject(*TheStage, ink);
    while (ball.IsAlive())
        Step();
    ASSERT_EQ(HitAt.size(), 1u);
    // The splash belongs at the end of the 0.3 s fall, with 0.03 s allowed for whole frames.
    EXPECT_GT(HitAt[0] - start, 0.3f);
    EXPECT_LT(HitAt[0] - start, 0.33f);
    ASSERT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
    // A second splash a second later does not renew the first blindness, which ends 2 s after the first.
    CreateKrakenInkBallAreaEffectObject(*TheStage, ink);
    RunFor(1.6f);
    // Had the second splash renewed the blindness, it would run for 0.3 + 2 = 2.3 s from that
    // ball's making, well past the 1.6 s run here.
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
    // The short form never blinds.
    KrakenInkBallParameters plain = ink;
    // Both the radius and the duration are set to zero; the damage stays.
    plain.VisionRadius = plain.VisionRestrictionDuration = 0;
    CreateKrakenInkBallAreaEffectObject(*TheStage, plain);
    RunFor(0.5f);
    // One hit for each of the three balls: the second hurt him although he was blind already, and
    // so did the one that does not blind.
    EXPECT_EQ(HitAt.size(), 3u);
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction));
}

TEST_F(BossGroundFieldsTest, AMeteorIsWarnedThroughItsFallAndBurnsWhereItLands) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    std::vector<Vec2> hitPoints;
    // A handler of its own, because HitAt keeps only the times of hits and this test needs to know
    // where they landed.
    hero.EventHandlers().AddOnHittedHandler(
        [&](Stage&, Character&, Character*, float, Vec2 hitPoint) { hitPoints.push_back(hitPoint); });
    const int rings = TheStage->AliveIndicatorCount();
    // No owner is given, as this is a hazard of the stage. It drops half a unit beside the hero,
    // so that his centre and the meteor's can be told apart in the check of the hit point.
    CreateStageMeteorAreaEffectObject(*TheStage, {.IndicatorDuration = 1,
                                                  .DropPosition = {0.5f, 0},
                                                  .AttackDamage = 3,
                                                  .AttackRadius = 2,
                                                  .BurnDamage = 1,
                                                  .BurnDuration = 5});
    // One second of warning and one of fall put the landing at 2 s. The ring has to be there until
    // then, and both the hit and the ring's end are looked for at about 2.05 s.
    RunFor(1.9f);
    EXPECT_EQ(TheStage->AliveIndicatorCount(), rings + 1);
    EXPECT_TRUE(HitAt.empty());
    RunFor(0.15f);
    EXPECT_EQ(HitAt.size(), 1u);
    // Each one caught is hit at its own centre, not at the meteor's.
    ASSERT_EQ(hitPoints.size(), 1u);
    EXPECT_EQ(hitPoints[0], hero.CenterPos());
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Burn));
    EXPECT_EQ(TheStage->AliveIndicatorCount(), rings);
}

TEST_F(BossGroundFieldsTest, ASandHazardPullsAndSlowsAndTwoFieldsShareOneSlow) {
    // Inside both fields, which have a radius of 5: 3 units from the middle of the sand and 2 from
    // that of the ice.
    PlayerCharacter& hero = SpawnHero({3, 0});
    const AmbientFieldParameters sand{
        .IndicatorDuration = 0.2f, .Position = {0, 0}, .ObjectRadius = 5, .ObjectDuration = 3};
    CreateStageSandAreaEffectObject(*TheStage, sand);
    CreateStageIceAreaEffectObject(*TheStage, {.IndicatorDuration = 0.2f,
                                               .Position = {1, 0},
                                               .ObjectRadius = 5,
                                               .ObjectDuration = 3,
                                               .SlowRate = 0.3f,
                                               .SlowDuration = 0.25f});
    // Still within the 0.2 s of warning, so neither field may have moved him.
    RunFor(0.15f);
    EXPECT_NEAR(hero.Pos().X, 3, 1e-3f);
    RunFor(0.25f);
    // Pulled in at 5 a second from 0.2 s on.
    EXPECT_NEAR(hero.Pos().X, 2, 0.15f);
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect("AmbientSlow"));
    // The fields end at 0.2 + 3 = 3.2 s and a slow of 0.25 s given last runs to about 3.45 s; this
    // run ends near 3.6 s. A slow left behind by either field would show under the one key.
    RunFor(3.2f);
    EXPECT_FALSE(hero.StatusEffects().HasStatusEffect("AmbientSlow"));
}

TEST_F(BossGroundFieldsTest, AnIcePoisonBallThatHitsLateInItsTimeLeavesOnePuddle) {
    TestMonster& boss = SpawnMonster({0, 9});
    SpawnHero({0, 0});
    const Rect room{-20, -20, 40, 40};
    // It reaches the hero late in its 5 s; no second puddle comes when they run out.
    auto& ball = CreateIceThreeLeapsBugReflectionAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                              .StartPosition = {-5, 0},
                                                                              .MovingDirection = {1, 0},
                                                                              .Damage = 1,
                                                                              .MoveSpeed = 0.9f,
                                                                              .AreaEffectLifeTime = 3,
                                                                              .MoveRect = room});
    while (ball.IsAlive())
        Step();
    // Gives a wrongly made second puddle the frame it needs to show up in the count.
    Step();
    EXPECT_EQ(AliveOf(AreaEffectType::IceThreeLeapsBugPoison).size(), 1u);
}

TEST_F(BossGroundFieldsTest, APuddleLandsHurtsOnlyFeetInsideAndFadesAtItsEnd) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({0, 0});
    auto& puddle = CreateIceThreeLeapsBugPoisonAreaEffect(
        *TheStage, {.Owner = &boss, .Position = {0, 0}, .LifeTime = 3, .DropTime = 1, .Damage = 1, .Radius = 1});
    // Landing is at 1 s. The run to about 1.55 s takes in the hits at 1, 1.25 and 1.5 s, and the
    // puddle ends at 1 + 3 = 4 s, just before the last check near 4.05 s.
    RunFor(0.95f);
    EXPECT_TRUE(HitAt.empty());
    RunFor(0.6f);
    // At its landing and a quarter second later twice.
    EXPECT_EQ(HitAt.size(), 3u);
    // Its hit box reaches in, its feet do not.
    hero.GetNode().SetPosition({1.2f, 0});
    RunFor(1);
    EXPECT_EQ(HitAt.size(), 3u);
    RunFor(1.5f);
    EXPECT_FALSE(puddle.IsAlive());
}

// The fields and walls fade in and out on the tweens' own curve, fast at first and easing off: 0.3 of the way into a
// half-second fade they are half there, where an even fade would be under a third.
TEST_F(BossGroundFieldsTest, FieldsAndWallsFadeOnTheTweensOwnCurve) {
    TestMonster& boss = SpawnMonster({0, 9});
    // The two fields are drawn by a skeleton somewhere below the body image, the wall by a sprite
    // on the image itself, so each needs its own way to read how faded it is.
    const auto skeletonAlpha = [](const MovingMonsterBody& body) {
        return body.BodyImage()->FindComponentInChildren<Engine::Rig>()->Alpha();
    };
    const auto spriteAlpha = [](const MovingMonsterBody& body) {
        return body.BodyImage()->FindComponent<SpriteRenderer>()->GetColor().A;
    };
    // Making the body and reading its fade are held as functions, so that one loop can time all of
    // them alike.
    struct Case {
        const char* Name;
        std::function<MovingMonsterBody&()> Make;
        std::function<float(const MovingMonsterBody&)> Alpha;
        // Seconds from its making to where its fade-out begins.
        float FadeOutAt;
        // The wall does not fade in, so for it only the fade-out is checked.
        bool FadesIn;
    };
    const std::vector<Case> cases{
        {"boss sand field",
         [&]() -> MovingMonsterBody& {
             return CreateSandAreaEffectObject(
                 *TheStage,
                 {.Owner = &boss, .AttackPeriod = 0.5f, .LifeTime = 2, .ObjectRadius = 2, .Position = {-8, 0}});
         },
         skeletonAlpha, 1.5f, true},
        {"stage sand",
         [&]() -> MovingMonsterBody& {
             return CreateStageSandAreaEffectObject(*TheStage,
                                                    {.Position = {8, 0}, .ObjectRadius = 2, .ObjectDuration = 2});
         },
         skeletonAlpha, 1.5f, true},
        {"single wall",
         [&]() -> MovingMonsterBody& {
             return CreateSingleWallObject(*TheStage, {.CreatePosition = {0, -8}, .LifeTime = 1, .Radius = 1});
         },
         spriteAlpha, 1, false},
    };
    for (const Case& c : cases) {
        MovingMonsterBody& body = c.Make();
        // Taken before the first step, since FadeOutAt counts from the making.
        const float madeAt = GameTime::Now();
        // Its fade starts on the first frame; 0.3 of the way is 0.15 s later.
        Step();
        RunFor(0.15f);
        if (c.FadesIn) {
            // An ease-out that is quadratic gives 1 - 0.7 × 0.7 = 0.51 at 0.3 of the way. An even
            // fade would give 0.3, far outside the tolerance.
            EXPECT_NEAR(c.Alpha(body), 0.51f, 0.06f) << c.Name;
        }
        // Takes off the time already spent, so the fade-out is read 0.15 s after it begins. For a
        // field that is 1.65 s from its making, with the fade filling the last half second of its
        // 2 s.
        RunFor(c.FadeOutAt + 0.15f - (GameTime::Now() - madeAt));
        Step();
        // The same curve downwards: 1 - 0.51 = 0.49, where an even fade would still stand at 0.7.
        EXPECT_NEAR(c.Alpha(body), 0.49f, 0.06f) << c.Name;
    }
}

}  // namespace
}  // namespace Vexel
