// Mixed-era bosses from the bomb master on: where their skills lay what they make, and what those leave behind once
// the skills are over, or once the boss has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class MixedAToCBossesTest : public testing::Test, public BossRowArena {};

TEST_F(MixedAToCBossesTest, RuydelsFireballSpraysItsRingsOnAfterHeHasLeftTheStage) {
    Monster& ruydel = Spawn(MonsterAIType::EraMix_Boss_RuydelAI);
    const CharacterHandle handle(ruydel);
    Hero->GetNode().SetPosition({0, -20});
    Start(ruydel, "EraMix_Boss_RuydelFollowUpReflectionObjectAction");
    Seconds(4);
    ASSERT_EQ(TheStage->AliveAreaEffectCount(), 1) << "the great fireball is bouncing about";
    TheStage->KillAllMonsterAllianceCharacters();
    for (int frame = 0; frame < 10 * 50 && handle.Get(); ++frame)
        Frames(1);
    ASSERT_EQ(handle.Get(), nullptr) << "his body has gone back to its pool";
    ASSERT_EQ(TheStage->AliveAreaEffectCount(), 1) << "the fireball outlives him";
    // Those fired while he was here have flown their 36 units by then.
    Seconds(3.1f);
    EXPECT_GE(TheStage->AliveProjectileCount(), 10) << "rings of ten go on, on his side and with his power";
    Seconds(10);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0) << "gone at the end of its 12 s";
}

TEST_F(MixedAToCBossesTest, TheBlackCyclopsRingsCloseInOnWhereTheHeroStoodAtTheFirst) {
    Monster& cyclops = Spawn(MonsterAIType::EraMix_Boss_BlackCyclopsAI);
    const Vec2 first = Hero->CenterPos();
    Start(cyclops, "EraMix_Boss_BlackCyclopsOutSideInAreaEffectAction");
    // Every tentacle seen over the skill, each once: they stand where they rise.
    std::vector<Vec2> tentacles;
    for (int frame = 0; frame < 10 * 50; ++frame) {
        Frames(1);
        for (const Vec2 at : AreaEffectsOf<WoodTentacleObject>())
            if (std::ranges::none_of(tentacles, [&](Vec2 seen) { return Distance(seen, at) < 1e-3f; }))
                tentacles.push_back(at);
        if (tentacles.size() == 8)
            Hero->GetNode().SetPosition({6, -2});
    }
    std::vector<float> distances;
    for (const Vec2 at : tentacles)
        distances.push_back(Distance(at, first));
    std::ranges::sort(distances);
    ASSERT_EQ(distances.size(), 24u);
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_NEAR(distances[i], 4.0f * static_cast<float>(1 + i / 8), 1e-3f) << "rings of 4, 8 and 12";
}

// Made pair by pair, each angle's inner stone first: 1.5 s on, the inner ones stand at 3 and the outer ones at 5.5,
// and each pair has turned the same way off the ray it started on, one each way.
TEST_F(MixedAToCBossesTest, TheHardBlackCyclopsMakesHisStonesAngleByAngleInnerFirst) {
    Monster& cyclops = Spawn(MonsterAIType::EraMix_Boss_BlackCyclopsHardAI);
    Hero->GetNode().SetPosition({12, -12});
    Start(cyclops, "EraMix_Boss_BlackCyclopsHardSpinBladeAction");
    Seconds(2);
    const Vec2 centre = cyclops.CenterPos();
    const std::vector<Vec2> stones = AreaEffectsOf<MonsterInfinitySpinBladeObject>();
    ASSERT_EQ(stones.size(), 12u);
    const auto degrees = [](float angle) {
        while (angle >= 180)
            angle -= 360;
        while (angle < -180)
            angle += 360;
        return angle;
    };
    for (std::size_t pair = 0; pair < 6; ++pair) {
        SCOPED_TRACE(pair);
        const Vec2 inner = stones[2 * pair] - centre, outer = stones[2 * pair + 1] - centre;
        EXPECT_NEAR(inner.Magnitude(), 3, 1e-3f);
        EXPECT_NEAR(outer.Magnitude(), 5.5f, 0.07f);
        // A stone at angle a stands at (-r, 0) turned by a.
        const float ray = 60.0f * static_cast<float>(pair) + 180;
        const float turnedIn = degrees(inner.Angle() - ray), turnedOut = degrees(ray - outer.Angle());
        EXPECT_NEAR(turnedIn, turnedOut, 1e-2f);
        EXPECT_NEAR(turnedIn, 45 * 1.5f, 1);
    }
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// The sword trail of Yukimon's combination is taken from its pool as he begins and must go back however the skill
// ends: a stun in the middle of it leaves no trail standing in the arena, and the next use takes the same one again.
// The hard Theodrin's flamed skills hold for half a second before the finish cuts in: with the blades the hold loops
// and the finish plays once, with the slashes the hold plays once, resting on its last frame when it is shorter than
// that, and the finish loops to the skill's end.
TEST_F(MixedAToCBossesTest, TheHardTheodrinsHoldLoopsForHisBladesAndPlaysOnceForHisSlashes) {
    struct Case {
        const char* Skill;
        bool HoldLoops;
        bool FinishLoops;
    };
    const Case cases[] = {
        {"EraMix_Boss_TheodrinHardSpinBladeAction", true, false},
        {"EraMix_Boss_TheodrinHardWaveProjectileAction", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& theodrin = Spawn(MonsterAIType::EraMix_Boss_TheodrinHardAI);
        ReplaceClip(theodrin, {.Name = "attack03_ready_idle", .Duration = 0.2f});
        Start(theodrin, c.Skill);
        // The wind-up is the stand-in's second; 0.4 s into the hold its own 0.2 s are over.
        Seconds(1.4f);
        ASSERT_EQ(BodyClip(theodrin), "attack03_ready_idle");
        EXPECT_EQ(BodyTrack(theodrin)->Loop, c.HoldLoops);
        Seconds(0.2f);
        ASSERT_EQ(BodyClip(theodrin), "attack03_finish");
        EXPECT_EQ(BodyTrack(theodrin)->Loop, c.FinishLoops);
        KillAndTakeAway(theodrin);
    }
}

TEST_F(MixedAToCBossesTest, YukimonsSwordTrailGoesBackToItsPoolWhenHisCombinationIsCutShort) {
    static constexpr const char* Trail = "Stages/AttackActionEffects/SengokuYukimonAttackEffects";
    Monster& yukimon = Spawn(MonsterAIType::EraMix_BossYukimonAI);
    Hero->GetNode().SetPosition({12, -12});
    // The pool hands out the instance put back last, so the skill takes this one.
    Engine::Node& trail = ResourcePool::Instance().InstantiateFromResource(Trail);
    ResourcePool::Instance().PutBackInstance(Trail, trail);
    Start(yukimon, "EraMix_BossYukimonTripleProjectileAction");
    Seconds(1.5f);
    ASSERT_TRUE(trail.IsActive()) << "the trail plays through the strokes";
    yukimon.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(yukimon.AnimationController(), 1));
    EXPECT_FALSE(trail.IsActive());
    Engine::Node& again = ResourcePool::Instance().InstantiateFromResource(Trail);
    EXPECT_EQ(&again, &trail) << "back on its pool's stack";
    ResourcePool::Instance().PutBackInstance(Trail, again);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

TEST_F(MixedAToCBossesTest, AresLeapsOutOfPlayLandsWhereTheHeroStoodAndComesBackWhenCutShort) {
    const auto inPlay = [](Monster& boss) {
        return !boss.IsImmuneToHit() && boss.IsCheckHitOnCollisionArea() &&
               boss.GetNode().GetComponent<Engine::CircleCollider>().IsEnabled();
    };
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "to its end");
        Monster& ares = Spawn(MonsterAIType::EraMix_AresAI);
        BossSkill& leap = Start(ares, "EraMixAresJumpMultiAreaEffectAction");
        const float length = leap.Duration();
        Seconds(1.2f);
        ASSERT_FALSE(inPlay(ares)) << "out of reach once the leap is over";
        if (cutShort) {
            ares.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(ares.AnimationController(), 1));
            EXPECT_TRUE(inPlay(ares));
        } else {
            const Vec2 spot = Hero->Pos();
            Seconds(length - 1.2f - 2.5f);
            Hero->GetNode().SetPosition(spot + Vec2{8, 0});
            Seconds(2.6f);
            EXPECT_TRUE(inPlay(ares));
            EXPECT_LT(Distance(ares.Pos(), spot), 1e-3f) << "on where the hero stood two seconds before the impact";
        }
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

TEST_F(MixedAToCBossesTest, ZaydunsSandRisesAboutWhereHisBoomerangIsHalfItsFlightLater) {
    Monster& zaydun = Spawn(MonsterAIType::EraMix_ZaydunAI);
    Start(zaydun, "EraMixZaydunBoomerangAreaEffectAction");
    std::vector<Vec2> zones;
    for (int frame = 0; frame < 10 * 50 && zones.empty(); ++frame) {
        Frames(1);
        zones = AreaEffectsOf<SkeletalBodyAreaEffectObject>();
    }
    ASSERT_EQ(zones.size(), 10u);
    // Thrown from his centre at the hero 12 below, it turns 15 out; by half its flight it is nearly there.
    const Vec2 turn = zaydun.CenterPos() + (Hero->Pos() - zaydun.CenterPos()).Normalized() * 15;
    for (const Vec2 at : zones)
        EXPECT_LT(Distance(at, turn), 10 + 2.5f);
}

// Torvane's square: four sides of four bodies, each side 2.4 out from his centre with its bodies 1.4 apart, so that
// the sixteen stand at the same places of every side. The second square leaves from where he stands by then.
TEST_F(MixedAToCBossesTest, TorvanesSquareFramesHisCentreEachTimeItIsMade) {
    Monster& torvane = Spawn(MonsterAIType::EraMix_TorvaneAI);
    Start(torvane, "EraMixTorvaneSpinObjectAction");
    std::set<const IStageAreaEffect*> seen;
    for (const Vec2 shift : {Vec2{0, 0}, Vec2{6, -3}}) {
        SCOPED_TRACE(shift.X == 0 ? "first square" : "second square");
        torvane.GetNode().SetPosition(torvane.Pos() + shift);
        const Vec2 centre = torvane.CenterPos();
        std::vector<Vec2> square;
        for (int frame = 0; frame < 5 * 50 && square.empty(); ++frame) {
            Frames(1);
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (dynamic_cast<SpinMoveObject*>(&effect) && seen.insert(&effect).second)
                    square.push_back(effect.Position());
                return true;
            });
        }
        ASSERT_EQ(square.size(), 16u);
        for (int side = 0; side < 4; ++side)
            for (const float along : {2.1f, 0.7f, -0.7f, -2.1f}) {
                const Vec2 expected = centre + Vec2{-2.4f, along}.Rotated(90.0f * static_cast<float>(side));
                EXPECT_TRUE(std::ranges::any_of(square, [&](Vec2 at) { return Distance(at, expected) < 0.2f; }))
                    << "side " << side << ", " << along << " along it";
            }
    }
}

// Aladdin's two rings, which no strategy draws: eight bullets from 5 out of his centre at the first pass of the attack,
// then eight homing bodies half a step between them at the second.
TEST_F(MixedAToCBossesTest, AladdinsTwoRingsLeaveFiveOutOfHisCentreHalfAStepApart) {
    Monster& aladdin = Spawn(MonsterAIType::EraMix_Boss_AladdinAI);
    Hero->GetNode().SetPosition({0, -14});
    Start(aladdin, "EraMix_Boss_AladdinMixCircleProjectileAction");
    const Vec2 centre = aladdin.CenterPos();
    std::vector<Vec2> bullets, homing;
    for (int frame = 0; frame < 10 * 50 && homing.empty(); ++frame) {
        Frames(1);
        if (bullets.empty())
            bullets = ShotsWithin(centre, 6);
        homing = AreaEffectsOf<HomingProjectileAreaEffectObject>();
    }
    ASSERT_EQ(bullets.size(), 8u);
    ASSERT_EQ(homing.size(), 8u);
    for (const Vec2 at : homing)
        EXPECT_NEAR(Distance(at, centre), 5, 0.5f);
    // Degrees past the last whole step of 45 from straight up, and the steps between neighbours.
    const auto ring = [&](const std::vector<Vec2>& points, float past) {
        const std::vector<float> angles = SortedAnglesFrom({0, 1}, centre, points);
        for (std::size_t i = 0; i < angles.size(); ++i) {
            EXPECT_NEAR(std::remainder(angles[i] - past, 45.0f), 0, 1) << angles[i];
            if (i > 0) {
                EXPECT_NEAR(angles[i] - angles[i - 1], 45, 1);
            }
        }
    };
    ring(bullets, 0);
    ring(homing, 22.5f);
}

// Shots whose pictures are smaller than what they hit are drawn up to it: the abandoned specimen's ring balls of 2 from
// the picture of his split balls' 0.8, and Dustrey's spiralling bullets of 1 from a picture of 0.3.
TEST_F(MixedAToCBossesTest, ShotsWithSmallerPicturesAreDrawnAsWideAsTheyHit) {
    // The scale of the first body of the kind that the skill makes, once it has made one.
    using Scaled = std::optional<float> (*)(Stage&);
    const Scaled projectile = [](Stage& stage) -> std::optional<float> {
        std::vector<IStageProjectile*> found;
        stage.FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
        if (found.empty())
            return std::nullopt;
        return dynamic_cast<ProjectileObject&>(*found.front()).GetNode().LocalScale().X;
    };
    const Scaled spinner = [](Stage& stage) -> std::optional<float> {
        std::optional<float> scale;
        stage.ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* body = dynamic_cast<SpinMoveObject*>(&effect))
                scale = body->GetNode().LocalScale().X;
            return !scale;
        });
        return scale;
    };
    struct Case {
        MonsterAIType Type;
        const char* Skill;
        Scaled Find;
        float Scale;
    };
    const Case cases[] = {
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI,
         "EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction", projectile, 2 / 0.8f},
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreySpinMoveObjectAction", spinner, 1 / 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        Hero->GetNode().SetPosition({12, -12});
        Start(boss, c.Skill);
        std::optional<float> scale;
        for (int frame = 0; frame < 10 * 50 && !scale; ++frame) {
            Frames(1);
            scale = c.Find(*TheStage);
        }
        ASSERT_TRUE(scale.has_value());
        EXPECT_FLOAT_EQ(*scale, c.Scale);
        boss.ForceKillSelf(*TheStage);
        Seconds(20);
    }
}

}  // namespace
}  // namespace Vexel
