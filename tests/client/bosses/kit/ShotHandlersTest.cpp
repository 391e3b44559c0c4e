// Shots with handlers of their own: in place of the ordinary hit or after it, and what they learn as they end.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {
namespace {

struct Journal {
    int Hits = 0;
    int Finishes = 0;
    bool EndedEarly = false;
    Vec2 HitAt;
    Vec2 FinishedAt;
};
Journal Seen;
bool CountsTheHit = true;
bool CallsStandardHit = false;
bool AtTheShot = false;

// A ball straight down from the boss's feet, at 10 a second over 6 units.
void HandledShot(BossSkill& skill) {
    static constexpr Straight Ball{
        .Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.5f, .Speed = 10, .AliveDistance = 6};
    skill.SetLength(0.1f);
    const Cast now = skill.Present();
    Fire(now, Ball, now.Feet(), {0, -1}, 100,
         ShotHandlers{.OnHit =
                          [](Stage&, const RememberedBoss&, Character&, Vec2 at) {
                              ++Seen.Hits;
                              Seen.HitAt = at;
                              return CountsTheHit;
                          },
                      .CallsStandardHit = CallsStandardHit,
                      .AtTheShot = AtTheShot,
                      .OnFinish =
                          [](Stage&, const RememberedBoss&, Vec2 at, bool endedEarly) {
                              ++Seen.Finishes;
                              Seen.EndedEarly = endedEarly;
                              Seen.FinishedAt = at;
                          }});
}

class ShotHandlersTest : public testing::Test, public BossArena {
protected:
    // Fires the shot with the hero at the place and returns the damage he took meanwhile, the boss then taken away.
    float Run(Vec2 hero) {
        static const SkillDefinition skill{"HandledShot", HandledShot};
        Seen = {};
        Monster& boss = SpawnBoss(*FindBoss(MonsterAIType::IceGolemAI), std::make_unique<StillStrategy>(), {0, 0});
        Hero->GetNode().SetPosition(hero);
        const float before = Hero->CurrentHP();
        StartBossSkill(*TheStage, boss, Hero, skill);
        for (int i = 0; i < 60; ++i)
            Step();
        const float damage = before - Hero->CurrentHP();
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
        return damage;
    }
};

TEST_F(ShotHandlersTest, TheHandlerTakesThePlaceOfTheHitOrFollowsIt) {
    const struct {
        bool Standard;
        bool Counts;
        bool Hurts;
        int Hits;
        bool EndedEarly;
    } cases[] = {
        {false, true, false, 1, true},  // in place of the hit: nobody hurt, the shot spent
        {true, true, true, 1, true},    // after the ordinary hit
        // Neither hurt nor spent: the shot flies on through, told of the touch each frame, and ends with its travel.
        {false, false, false, 0, false},
    };
    for (const auto& c : cases) {
        CallsStandardHit = c.Standard;
        CountsTheHit = c.Counts;
        const float damage = Run({0, -3});
        EXPECT_EQ(damage > 0, c.Hurts) << c.Standard << c.Counts;
        if (c.Hits > 0)
            EXPECT_EQ(Seen.Hits, c.Hits) << c.Standard << c.Counts;
        else
            EXPECT_GE(Seen.Hits, 1) << c.Standard << c.Counts;
        EXPECT_EQ(Seen.Finishes, 1) << c.Standard << c.Counts;
        EXPECT_EQ(Seen.EndedEarly, c.EndedEarly) << c.Standard << c.Counts;
    }
}

// The point touched lies between the shot and the hero's centre; a handler told where the shot is gets the place
// where the spent shot ends.
TEST_F(ShotHandlersTest, AHandlerIsToldThePointTouchedOrWhereTheShotIs) {
    CallsStandardHit = false;
    CountsTheHit = true;
    for (const bool atTheShot : {false, true}) {
        AtTheShot = atTheShot;
        Run({0, -3});
        ASSERT_EQ(Seen.Hits, 1) << atTheShot;
        EXPECT_EQ(Distance(Seen.HitAt, Seen.FinishedAt) < 1e-4f, atTheShot) << atTheShot;
    }
    AtTheShot = false;
}

TEST_F(ShotHandlersTest, AShotThatMeetsNobodyEndsWhereItsTravelRunsOut) {
    CallsStandardHit = false;
    CountsTheHit = true;
    EXPECT_EQ(Run({8, 8}), 0);
    EXPECT_EQ(Seen.Hits, 0);
    EXPECT_EQ(Seen.Finishes, 1);
    EXPECT_FALSE(Seen.EndedEarly);
    EXPECT_NEAR(Seen.FinishedAt.Y, -6, 0.25f);
}

}  // namespace
}  // namespace Vexel
