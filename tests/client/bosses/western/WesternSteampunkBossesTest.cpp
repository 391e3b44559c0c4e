// The Kid's run round the outside of the arena and his fire from beyond its edges, the riders at his sides, what
// Colter and the mining king throw at a fallen hero, the alchemy guild leader's harmless potions, and Brassel's ring
// of strikes round himself.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/Bodies.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class WesternSteampunkBossesTest : public testing::Test, public BossRowArena {
protected:
    static bool IsSolid(Monster& boss) { return boss.GetNode().FindComponent<Engine::CircleCollider>()->IsEnabled(); }

    Rect Arena() const { return TheStage->FenceRect().value_or(TheStage->WalkableArea()); }
};

TEST_F(WesternSteampunkBossesTest, TheKidRunsOutHalfAnArenaBeyondItsEdgeAndEndsExactlyOnItsMiddle) {
    Monster& kid = Spawn(MonsterAIType::WesternKidAI);
    const Rect arena = Arena();
    Start(kid, "KidOutSideDashReflectionObjetAction");
    float farthestRight = kid.Pos().X, farthestOut = 0;
    int mostBullets = 0;
    bool solidMeanwhile = false;
    for (int frame = 0; frame < 30 * 50 && !kid.Action().IsIdle(); ++frame) {
        Frames(1);
        farthestRight = std::max(farthestRight, kid.Pos().X);
        farthestOut = std::max(
            farthestOut, std::max(std::abs(kid.Pos().X) - arena.Width / 2, std::abs(kid.Pos().Y) - arena.Height / 2));
        mostBullets = std::max(mostBullets, static_cast<int>(AreaEffectsOf<ReflectionAreaEffectObject>().size()));
        solidMeanwhile = solidMeanwhile || (!kid.Action().IsIdle() && IsSolid(kid));
    }
    ASSERT_TRUE(kid.Action().IsIdle());
    // The hero stands straight below him, so he backs out to the right, as far as the margin's edge.
    EXPECT_GE(farthestRight, arena.XMax() + arena.Width / 2 - 0.2f);
    EXPECT_LT(farthestOut, arena.Width / 2 + 1);
    EXPECT_FALSE(solidMeanwhile);
    EXPECT_TRUE(IsSolid(kid));
    EXPECT_EQ(kid.Pos(), arena.Center());
    // Pairs left while he crossed the margin and the arena, twice.
    EXPECT_GE(mostBullets, 8);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

TEST_F(WesternSteampunkBossesTest, TheKidWarnsOfEachRunAtAFallenHeroToo) {
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    Monster& kid = Spawn(MonsterAIType::WesternKidAI);
    Start(kid, "KidOutSideDashReflectionObjetAction");
    int lanes = 0, before = 0;
    for (int frame = 0; frame < 30 * 50 && !kid.Action().IsIdle(); ++frame) {
        Frames(1);
        const int now = Laid({IndicatorType::DashAttackRange});
        lanes += std::max(now - before, 0);
        before = now;
    }
    ASSERT_TRUE(kid.Action().IsIdle());
    EXPECT_EQ(lanes, 2);
}

TEST_F(WesternSteampunkBossesTest, TheKidStoppedOutsideTheArenaStepsBackOntoIt) {
    Monster& kid = Spawn(MonsterAIType::WesternKidAI);
    const Rect arena = Arena();
    Start(kid, "KidOutSideDashReflectionObjetAction");
    for (int frame = 0; frame < 10 * 50 && arena.Contains(kid.Pos()); ++frame)
        Frames(1);
    ASSERT_FALSE(arena.Contains(kid.Pos()));
    kid.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(kid.AnimationController(), 1));
    EXPECT_TRUE(arena.Expanded(-kid.ColliderRadius() + 0.01f).Contains(kid.Pos()));
    EXPECT_TRUE(IsSolid(kid));
    Seconds(1.5f);
    EXPECT_TRUE(kid.Action().IsIdle());
    EXPECT_TRUE(arena.Contains(kid.Pos()));
}

TEST_F(WesternSteampunkBossesTest, TheKidsThirtyBulletsLeaveTogetherFromBeyondTheEdgesDownTheirBands) {
    Monster& kid = Spawn(MonsterAIType::WesternKidAI);
    const Rect arena = Arena();
    const auto bands = [this] {
        return TheStage->AliveIndicatorCount() + TheStage->Extension<AreaIndicatorManager>().AliveCount();
    };
    const int before = bands();
    Start(kid, "KidConcentratedFireAction");
    Frames(1);
    EXPECT_EQ(bands() - before, 30);
    // Stand-in clips last 1 s with their hit at 0.3 s: the bullets leave 2.3 s in.
    Seconds(2.26f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    Seconds(0.06f);
    const std::vector<Vec2> bullets = ShotsWithin(arena.Center(), 200);
    ASSERT_EQ(bullets.size(), 30u);
    for (const Vec2 bullet : bullets) {
        EXPECT_FALSE(arena.Contains(bullet));
        // At most 15 beyond a side and 15 past its ends, less the little they have flown.
        EXPECT_TRUE(arena.Expanded(15).Contains(bullet));
    }
}

TEST_F(WesternSteampunkBossesTest, EachSideOfTheKidGetsItsOwnRider) {
    Monster& kid = Spawn(MonsterAIType::WesternKidAI);
    Start(kid, "KidEliteSummonAction");
    // The call, half a second's wait, and a moment more.
    Seconds(1.56f);
    std::vector<std::pair<CharacterType, Vec2>> riders;
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
        if (character != &kid)
            riders.emplace_back(character->Type, character->Pos());
    ASSERT_EQ(riders.size(), 2u);
    std::ranges::sort(riders, {}, [](const auto& rider) { return rider.second.X; });
    EXPECT_EQ(riders[0].first, CharacterType::Western_EliteGunslingerRider_B);
    EXPECT_EQ(riders[1].first, CharacterType::Western_EliteGunslingerRider);
    EXPECT_NEAR(Distance(riders[0].second, kid.Pos() - Vec2{5, 0}), 0, 0.5f);
    EXPECT_NEAR(Distance(riders[1].second, kid.Pos() + Vec2{5, 0}), 0, 0.5f);
}

TEST_F(WesternSteampunkBossesTest, TheRidersAtTheSidesComeFightingTheSkillsTarget) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
    } cases[] = {{MonsterAIType::WesternKidAI, "KidEliteSummonAction"},
                 {MonsterAIType::WesternMiningKingAI, "MiningKingSummonAction"}};
    std::vector<Character*> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        seen.push_back(&boss);
        Start(boss, c.Skill);
        // Taken up as soon as they have come, before any search of their own could have found the hero.
        std::vector<Monster*> riders;
        for (int frame = 0; frame < 100 && riders.empty(); ++frame) {
            Frames(1);
            for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
                if (std::ranges::find(seen, character) == seen.end())
                    riders.push_back(static_cast<Monster*>(character));
        }
        ASSERT_EQ(riders.size(), 2u);
        while (riders[0]->Action().IsBeingSummoned() || riders[1]->Action().IsBeingSummoned())
            Frames(1);
        Frames(1);
        for (Monster* rider : riders) {
            EXPECT_EQ(rider->Controller()->Current()->Target(), Hero);
            seen.push_back(rider);
        }
        boss.ForceKillSelf(*TheStage);
    }
}

// Colter's boomerang and the mining king's ball turn on the hero off the walls. Thrown while he lies fallen, they keep
// him as their target and turn on him once he is back up, rather than stopping dead at the first wall they reach.
TEST_F(WesternSteampunkBossesTest, BodiesThatTurnOffTheWallsAtAFallenHeroTurnOnHimOnceHeIsUp) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::vector<Vec2> (WesternSteampunkBossesTest::*Where)() const;
    } cases[] = {{MonsterAIType::WesternColterAI, "ColterReflectionHomingBoomerangAction",
                  &WesternSteampunkBossesTest::AreaEffectsOf<ReflectionHomingBoomerangObject>},
                 {MonsterAIType::WesternMiningKingAI, "MiningKingHomingObjectAction",
                  &WesternSteampunkBossesTest::AreaEffectsOf<ReflectionHomingSplitReflectionObject>}};
    const Rect arena = Arena();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({0, -8});
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
        Monster& boss = Spawn(c.Boss);
        Start(boss, c.Skill);
        std::vector<Vec2> thrown;
        for (int frame = 0; frame < 5 * 50 && thrown.empty(); ++frame) {
            Frames(1);
            thrown = (this->*c.Where)();
        }
        ASSERT_EQ(thrown.size(), 1u);
        // Up again off to the right, while the body still flies down to the bottom wall.
        Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
        Hero->GetNode().SetPosition({8, 0});
        float lowest = thrown.front().Y;
        Vec2 now = thrown.front();
        // For 3.5 s at most, inside the ball's 4 s.
        for (int frame = 0; frame < 175 && !(lowest < arena.YMin() + 0.5f && now.Y > lowest + 3); ++frame) {
            Frames(1);
            const std::vector<Vec2> alive = (this->*c.Where)();
            ASSERT_EQ(alive.size(), 1u);
            now = alive.front();
            lowest = std::min(lowest, now.Y);
        }
        EXPECT_LT(lowest, arena.YMin() + 0.5f) << "reached the bottom wall";
        EXPECT_GT(now.Y, lowest + 3) << "and came off it towards the hero";
        KillAndTakeAway(boss);
    }
}

TEST_F(WesternSteampunkBossesTest, APotionThatTouchesTheHeroLeavesItsPoolThereAndTheOthersAfterTwelveUnits) {
    // The hero 5 units below the leader, well inside the potions' 12 units.
    Monster& leader = Spawn(MonsterAIType::Steampunk_AlchemyGuildLeaderAI, {0, -3});
    Start(leader, "AlchemyGuildLeaderSectorPoisonPotionFireAction");
    for (int frame = 0; frame < 5 * 50 && AreaEffectsOf<PoisonousAreaEffectObject>().empty(); ++frame)
        Frames(1);
    const std::vector<Vec2> pools = AreaEffectsOf<PoisonousAreaEffectObject>();
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_LT(Distance(pools.front(), Hero->CenterPos()), 1.5f);
    Seconds(2);
    EXPECT_EQ(AreaEffectsOf<PoisonousAreaEffectObject>().size(), 5u);
}

TEST_F(WesternSteampunkBossesTest, ABodyWithAHarmlessTouchEndsOnTheHeroWithoutHurtingIt) {
    Monster& leader = Spawn(MonsterAIType::Steampunk_AlchemyGuildLeaderAI, {0, 4});
    const BossSkill& skill = Start(leader, "AlchemyGuildLeaderSectorPoisonPotionFireAction");
    static constexpr Straight Potion{.Body = "Stages/Projectiles/PoisonPotionRadius0_4",
                                     .Radius = 0.4f,
                                     .Speed = 12,
                                     .AliveDistance = 12,
                                     .HarmlessTouch = true};
    Fire(skill.Present(), Potion, Hero->CenterPos() + Vec2{0, 3}, {0, -1}, 50);
    Step();
    const int flying = TheStage->AliveProjectileCount();
    ASSERT_EQ(flying, 1);
    const float hp = Hero->CurrentHP();
    for (int frame = 0; frame < 25 && TheStage->AliveProjectileCount() == flying; ++frame)
        Step();
    EXPECT_EQ(TheStage->AliveProjectileCount(), flying - 1);
    EXPECT_EQ(Hero->CurrentHP(), hp);
}

TEST_F(WesternSteampunkBossesTest, BrasselsStrikesRingHimselfWhereverTheHeroIs) {
    Monster& brassel = Spawn(MonsterAIType::Steampunk_BrasselAI, {6, 2});
    const Vec2 centre = brassel.CenterPos();
    Start(brassel, "BrasselMultipleAreaEffectAction");
    Seconds(1.1f);
    const std::vector<Vec2> strikes = AreaEffectsOf<ZeusLightningAreaEffectObject>();
    ASSERT_EQ(strikes.size(), 6u);
    // From straight up, every 60 degrees.
    for (int i = 0; i < 6; ++i) {
        const Vec2 spot = centre + Vec2{0, 5}.Rotated(60.0f * static_cast<float>(i));
        EXPECT_TRUE(std::ranges::any_of(strikes, [&](Vec2 strike) { return Distance(strike, spot) < 0.01f; })) << i;
    }
}

}  // namespace
}  // namespace Vexel
