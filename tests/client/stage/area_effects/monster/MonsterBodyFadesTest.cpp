// The bosses' beads, beams, spears, falling balls and portals fade on the tweens' own out-quad curve, fast at first
// and easing off, not at an even rate.
#include <functional>
#include <vector>

#include "client/stage/area_effects/monster/MonsterBodiesFixture.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// Reads the renderer on the picture's own node. The body must have its picture, as neither the
// image nor the component is checked for null.
float SpriteAlpha(const MovingMonsterBody& body) {
    return body.BodyImage()->FindComponent<SpriteRenderer>()->Alpha();
}

// For pictures drawn by a rig, which is looked for in the children too.
float SkeletonAlpha(const MovingMonsterBody& body) {
    return body.BodyImage()->FindComponentInChildren<Engine::Rig>()->Alpha();
}

// Each body is watched from its making until its alpha first moves; half way through the fade from there it has gone
// three quarters of the way (1 - 0.5²), where an even fade would be at half.
TEST_F(BossPatternsTest, BeadsBeamsSpearsFallingBallsAndPortalsFadeFastFirstAndEaseOff) {
    TestMonster& boss = SpawnMonster({0, 9});
    PlayerCharacter& hero = SpawnHero({-15, -15});
    struct Case {
        const char* Name;
        std::function<MovingMonsterBody&()> Make;
        std::function<float(const MovingMonsterBody&)> Alpha;
        // Length in seconds of the fade alone, not of the body's life. It must match the timing
        // given in Make, or the half-way point is wrong.
        float Duration;
        // Chooses between the share gone and what is left of it: at half time 0.75 for a fade in,
        // 0.25 for a fade out.
        bool FadesIn;
    };
    const std::vector<Case> cases{
        {"spin bead fading in",
         [&]() -> MovingMonsterBody& {
             return CreateSusanooSpinBead(*TheStage, {.Owner = &boss,
                                                      .FadeInDuration = 1,
                                                      .WaitDuration = 0.5f,
                                                      .FadeOutDuration = 1,
                                                      .Center = {5, 0},
                                                      .Spiral = {.RadiusUpSpeed = 1, .MaxRadius = 1},
                                                      .AttackRadius = 0.5f});
         },
         SpriteAlpha, 1, true},
        // From a third of its pull-back on, over 0.66 of it.
        {"banner beam pulling back",
         [&]() -> MovingMonsterBody& {
             // With an EndDuration of 1.5 the fade starts 0.5 s into the pull-back and lasts 1.5 ×
             // 0.66 = 0.99 s, the Duration given below.
             return CreateMingluLaserAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                  .AttackTickInterval = 0.3f,
                                                                  .StartPosition = {5, 5},
                                                                  .AttackDuration = 0.2f,
                                                                  .CreateDuration = 0.1f,
                                                                  .WaitDuration = 0.1f,
                                                                  .EndDuration = 1.5f});
         },
         SpriteAlpha, 0.99f, false},
        {"dashing spear waiting after its last dash",
         [&]() -> MovingMonsterBody& {
             // A single dash of 0.2 s leads straight to the last wait, and the fade takes that
             // whole second.
             return CreateLokiSpearAreaEffectObject(*TheStage, {.Target = &hero,
                                                                .Owner = &boss,
                                                                .AttackPosition = {5, -5},
                                                                .Speed = 2,
                                                                .MoveDuration = 0.2f,
                                                                .WaitDuration = 1,
                                                                .MoveCount = 1});
         },
         SpriteAlpha, 1, false},
        {"ice ball falling",
         [&]() -> MovingMonsterBody& {
             return CreateIceThreeLeapsBugPoisonAreaEffect(
                 *TheStage, {.Owner = &boss, .Position = {-5, 5}, .LifeTime = 1, .DropTime = 1, .Radius = 1});
         },
         SpriteAlpha, 1, true},
        {"summon portal",
         [&]() -> MovingMonsterBody& {
             // Equal bounds leave no chance in the summon interval. The fade's length comes from
             // the class constant, so a change to it carries over to this case.
             return CreateNeoValorRangerSummonPortalObject(
                 *TheStage, {.Owner = &boss, .Position = {-5, -5}, .SummonIntervalMin = 9, .SummonIntervalMax = 9});
         },
         SkeletonAlpha, NeoValorRangerSummonPortalObject::FADE_IN_DURATION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MovingMonsterBody& body = c.Make();
        const float before = c.Alpha(body);
        float stillAt = GameTime::Now();
        // The time is noted before each step, so on leaving the loop it belongs to the last frame
        // with the starting alpha. A body that dies without fading also ends the loop and is
        // caught by the assertion after it.
        while (c.Alpha(body) == before && body.IsAlive()) {
            stillAt = GameTime::Now();
            Step();
        }
        ASSERT_TRUE(body.IsAlive());
        // The frame in which the alpha first moved already belongs to the fade. If it took 0.02 s
        // of a fade of 1 s, 0.48 s is left to run to the middle.
        RunFor(c.Duration / 2 - (GameTime::Now() - stillAt));
        // The fade began within the frame after `stillAt`.
        const float share = (GameTime::Now() - stillAt) / c.Duration;
        const float gone = 1 - (1 - share) * (1 - share);
        // The tolerance of 0.06 allows for the uncertain start within a frame, yet is far below
        // the 0.25 between this curve and an even fade at half time.
        EXPECT_NEAR(c.Alpha(body), c.FadesIn ? gone : 1 - gone, 0.06f) << "at " << share << " of the way";
    }
}

}  // namespace
}  // namespace Vexel
