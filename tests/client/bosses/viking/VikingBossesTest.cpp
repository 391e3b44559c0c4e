// Viking skills shot by shot: where Thor's lightning and the axe leader's axes go, what comes back after a stun,
// Thor fighting on without a pause once the hero is back, the dungeon Odin's runners, and the frames in which Freya's
// chariot ends and the viking leader's dust rises.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class VikingBossesTest : public testing::Test, public BossArena {
protected:
    static const SkillDefinition& SkillOf(MonsterAIType type, const std::string& name) {
        const BossRow& row = *FindBoss(type);
        return *std::ranges::find_if(row.Skills, [&](const SkillDefinition& skill) { return skill.Name == name; });
    }

    // Frames of the stage up to one that lands exactly on the moment.
    void LandOn(float moment) {
        while (moment - GameTime::Now() > Engine::FrameClock::TargetDelta)
            Frames(1);
        Frame.Step(moment - GameTime::Now());
    }

    std::vector<Vec2> AreaEffectPositions() const {
        std::vector<Vec2> positions;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            positions.push_back(effect.Position());
            return true;
        });
        return positions;
    }
};

// Degrees counter-clockwise from the direction to the point.
float DegreesFrom(Vec2 direction, Vec2 point) {
    return SignedAngle(direction, point);
}

TEST_F(VikingBossesTest, ThorsLightningWalksAwayInRowsOfOneTwoAndThreeStrikes) {
    Monster& thor = SpawnBoss(*FindBoss(MonsterAIType::VikingThorAI));
    const Vec2 centre = thor.CenterPos();
    const Vec2 aim = (Hero->CenterPos() - centre).Normalized();
    StartBossSkill(*TheStage, thor, Hero, SkillOf(MonsterAIType::VikingThorAI, "LightningThrow"));
    // The rows come at the throw's hit (1.3 s into the stand-in's clips) and a quarter of a second apart.
    Seconds(1.28f);
    EXPECT_TRUE(AreaEffectPositions().empty());
    Seconds(0.04f);
    EXPECT_EQ(AreaEffectPositions().size(), 1u);
    Seconds(0.6f);
    std::vector<std::pair<float, float>> strikes;  // distance, angle
    for (const Vec2 at : AreaEffectPositions())
        strikes.emplace_back(Distance(centre, at), DegreesFrom(aim, at - centre));
    std::ranges::sort(strikes);
    const std::vector<std::pair<float, float>> expected{{4, 0},      {9, -11.25f}, {9, 11.25f},
                                                        {14, -15.f}, {14, 0},      {14, 15.f}};
    ASSERT_EQ(strikes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(strikes[i].first, expected[i].first, 1e-3f) << i;
        EXPECT_NEAR(strikes[i].second, expected[i].second, 1e-2f) << i;
    }
}

TEST_F(VikingBossesTest, TheAxeLeaderThrowsAFanOfThreeAxesThirtyDegreesApart) {
    Monster& leader = SpawnBoss(*FindBoss(MonsterAIType::VikingAxeLeaderAI));
    Hero->SetImmuneToHit();  // no axe is spent on him
    StartBossSkill(*TheStage, leader, Hero, SkillOf(MonsterAIType::VikingAxeLeaderAI, "ReflectingAxes"));
    Seconds(1.32f);  // the first throw, strictly after 1.3 s
    const Vec2 from = leader.Pos();
    const Vec2 aim = (Hero->Pos() - from).Normalized();
    std::vector<float> angles;
    for (const Vec2 at : AreaEffectPositions())
        angles.push_back(DegreesFrom(aim, at - from));
    std::ranges::sort(angles);
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], -30, 0.5f);
    EXPECT_NEAR(angles[1], 0, 0.5f);
    EXPECT_NEAR(angles[2], 30, 0.5f);
}

const Engine::RigClip* Playing(Monster& boss) {
    return static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body().CurrentAnimation(3);
}

TEST_F(VikingBossesTest, ThorCatchesHisHammerAndEndsButAStunnedThorIsLeftAloneWhenItComesBack) {
    Hero->GetNode().SetPosition({0, -4});
    for (const bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "whole");
        BossArena arena;
        arena.Hero->GetNode().SetPosition({0, -4});
        Monster& thor = arena.SpawnBoss(*FindBoss(MonsterAIType::VikingThorAI));
        StartBossSkill(*arena.TheStage, thor, arena.Hero, SkillOf(MonsterAIType::VikingThorAI, "MjolnirBoomerang"));
        arena.Seconds(1.4f);  // thrown at 1.3 s; a circle of diameter 8 takes 8π / 15 ≈ 1.68 s
        ASSERT_EQ(arena.TheStage->AliveAreaEffectCount(), 1);
        if (stunned)
            thor.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(thor.AnimationController(), 3));
        arena.Seconds(1.5f);
        EXPECT_FALSE(thor.Action().IsIdle());
        arena.Seconds(0.5f);  // the hammer is back at 3.08 s
        EXPECT_EQ(arena.TheStage->AliveAreaEffectCount(), 0);
        const Engine::RigClip* playing = Playing(thor);
        EXPECT_EQ(playing && playing->Name == "attack03_end", !stunned);
        EXPECT_FALSE(thor.Action().IsIdle());  // catching, or still stunned
        arena.Seconds(1.2f);
        EXPECT_TRUE(thor.Action().IsIdle());
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

TEST_F(VikingBossesTest, ThorWithNobodyInReachFightsOnAndStrikesTheMomentTheHeroIsBack) {
    Hero->SetImmuneToHit();  // hit-immune heroes are still his targets
    Monster& thor = SpawnBoss(*FindBoss(MonsterAIType::VikingThorAI),
                              CreateBossIdleStrategy(*FindBoss(MonsterAIType::VikingThorAI)));
    Seconds(2.1f);
    ASSERT_FALSE(thor.Action().IsIdle());  // his first skill, after the idle's wait
    while (!thor.Action().IsIdle())
        Frames(1);
    const Vec2 at = thor.Pos();
    thor.GetNode().SetPosition({0, 100});
    Seconds(3);
    EXPECT_TRUE(thor.Action().IsIdle());
    EXPECT_EQ(thor.Pos(), Vec2(0, 100));  // no one to walk at
    thor.GetNode().SetPosition(at);
    Frames(2);
    EXPECT_FALSE(thor.Action().IsIdle());
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Each Loki's portal runs carry the speed line at order 10, whatever order the picture came back to the pool with.
// The dungeon's Odin: nine circles, each loosing its first fast runner 0.1 to 0.2 s after the wind-up and then one
// every 0.15 to 0.3 s. None comes by the earliest moment, one from each circle by the first quarter second, and
// nothing once the three seconds are over.
TEST_F(VikingBossesTest, TheDungeonOdinsCirclesLooseFastRunnersForThreeSecondsAfterTheWindUp) {
    const auto runners = [this] {
        std::size_t count = 0;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (static_cast<Monster*>(character)->Type == CharacterType::Dungeon_Fast)
                ++count;
        return count;
    };
    Monster& odin = SpawnBoss(*FindBoss(MonsterAIType::Dungeon_Boss_OdinAI));
    BossSkill& skill = StartBossSkill(
        *TheStage, odin, Hero, SkillOf(MonsterAIType::Dungeon_Boss_OdinAI, "Dungeon_Boss_OdinMassMonsterSummonAction"));
    const float spawnFrom = skill.Start() + skill.Measure("attack02_04_05_ready");
    LandOn(spawnFrom + 0.1f);
    EXPECT_EQ(runners(), 0u);
    // The first runner of each circle comes past 0.1 s, so none has a second before 0.25 s.
    while (GameTime::Now() < spawnFrom + 0.25f)
        Frame.Step(0.02f);
    EXPECT_EQ(runners(), 9u);

    Seconds(spawnFrom + 3.2f - GameTime::Now());
    const std::size_t all = runners();
    EXPECT_GE(all, 9u * 10);
    EXPECT_LE(all, 9u * 21);
    Seconds(1);
    EXPECT_EQ(runners(), all);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

TEST(LokiSpeedLine, ThePortalRunsDrawTheSpeedLineAtOrderTen) {
    static constexpr const char* Path = "Stages/CommonAttackEffect/SpeedLine";
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } lokis[] = {
        {MonsterAIType::VikingLokiAI, "PortalDashSkill"},
        {MonsterAIType::EraMix_Boss_LokiAI, "EraMixLokiPortalDashAndAreaEffectAction"},
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiPortalDashAndAreaEffectAction"},
    };
    for (const auto& loki : lokis) {
        SCOPED_TRACE(loki.Skill);
        BossRowArena arena;
        Monster& boss = arena.Spawn(loki.Type);
        // The pool hands out what it was given back last, so the skill takes this very picture.
        Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Path);
        auto& renderer = lent.GetComponent<Engine::RigRenderer>();
        renderer.Order = -400;
        ResourcePool::Instance().PutBackInstance(Path, lent);
        arena.Start(boss, loki.Skill);
        EXPECT_EQ(lent.Parent(), &boss.GetNode());
        EXPECT_EQ(renderer.Order, 10);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// A fence put up round the hero while the portals stand does not change the walls of what they shoot: the first
// shot leaves the top left portal, outside the fence, and flies straight through its edge to the hero.
TEST_F(VikingBossesTest, LokisPortalShotsBounceInTheArenaAsTheSkillBegan) {
    Hero->SetImmuneToHit();
    Monster& loki = SpawnBoss(*FindBoss(MonsterAIType::VikingLokiAI));
    ASSERT_FALSE(TheStage->FenceRect());
    const Rect arena = TheStage->WalkableArea();
    StartBossSkill(*TheStage, loki, Hero, SkillOf(MonsterAIType::VikingLokiAI, "PortalReflectionProjectileSkill"));
    Frames(1);
    const Vec2 aim = Hero->CenterPos();
    const Rect fence = Rect::FromCenter(aim, {10, 10});
    TheStage->SetFenceRect(fence);
    const int before = TheStage->AliveAreaEffectCount();
    for (int frame = 0; frame < 10 * 50 && TheStage->AliveAreaEffectCount() == before; ++frame)
        Frames(1);
    ASSERT_EQ(TheStage->AliveAreaEffectCount(), before + 1);
    const Vec2 corner{arena.XMin(), arena.YMax()};
    const std::vector<Vec2> shots = AreaEffectsWithin(corner, 2);
    ASSERT_EQ(shots.size(), 1u) << "the shot should leave the top left portal";
    ASSERT_FALSE(fence.Contains(shots[0]));
    // At 10 units a second, less a frame, it reaches the hero's middle; the next shot is still half a second off.
    bool reached = false;
    for (int frame = 0; frame < static_cast<int>(Distance(shots[0], aim) / 10 * 50) + 5 && !reached; ++frame) {
        Frames(1);
        reached = !AreaEffectsWithin(aim, 1).empty();
    }
    EXPECT_TRUE(reached);
    TheStage->SetFenceRect(std::nullopt);
}

TEST_F(VikingBossesTest, LokiRunsThreeTimesAcrossHittingTheHeroOncePerRunAndCanBeHurtOnlyBetweenThePortals) {
    Monster& loki = SpawnBoss(*FindBoss(MonsterAIType::VikingLokiAI));
    int hits = 0;
    TheStage->OnDamage = [&hits](float, AllianceType side) { hits += side == AllianceType::Players ? 1 : 0; };
    StartBossSkill(*TheStage, loki, Hero, SkillOf(MonsterAIType::VikingLokiAI, "PortalDashSkill"));
    const float portal = 0.45f * TheStage->StaticData().Width;
    int outside = 0, inside = 0;
    float last = loki.Pos().X;
    for (int frame = 0; frame < 20 * 50 && !loki.Action().IsIdle(); ++frame) {
        Frames(1);
        const float x = loki.Pos().X;
        const bool running = x < last - 0.1f;
        last = x;
        if (!running)
            continue;
        if (std::abs(x) < portal - 0.5f) {
            ++inside;
            EXPECT_FALSE(loki.IsImmuneToHit()) << x;
        } else if (std::abs(x) > portal + 0.5f) {
            ++outside;
            EXPECT_TRUE(loki.IsImmuneToHit()) << x;
        }
    }
    EXPECT_TRUE(loki.Action().IsIdle());
    EXPECT_GT(inside, 10);
    EXPECT_GT(outside, 10);
    EXPECT_EQ(hits, 3);
    EXPECT_FALSE(loki.IsImmuneToHit());
    EXPECT_TRUE(loki.IsCheckHitOnCollisionArea());
    TheStage->OnDamage = nullptr;
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(VikingBossesTest, FreyasCatSlashesDownOrUpTheSideSheFacesAndLoosesThreeBouncersFromItsBody) {
    Hero->SetImmuneToHit();
    Monster& freya = SpawnBoss(*FindBoss(MonsterAIType::VikingFreyaAI));
    auto& body = static_cast<SkeletalMonsterAnimationController&>(freya.AnimationController()).Body();
    std::set<bool> cats;
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        freya.GetNode().SetPosition({4, 4});
        Hero->GetNode().SetPosition({-20, 2});  // far to her left: she faces left, and runs short of him
        StartBossSkill(*TheStage, freya, Hero, SkillOf(MonsterAIType::VikingFreyaAI, "CatChariotDash"));
        // Ready 1 s, charge 0.8 s, then the slash's hit 0.3 s into it.
        Seconds(2.06f);
        const Vec2 leftCat = body.FindBone("C_body")->WorldPosition();
        const Vec2 rightCat = body.FindBone("C_body2")->WorldPosition();
        Frames(4);
        std::vector<Vec2> shots;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (std::min(Distance(effect.Position(), leftCat), Distance(effect.Position(), rightCat)) < 1.5f)
                shots.push_back(effect.Position());
            return true;
        });
        ASSERT_EQ(shots.size(), 3u);
        // The left cat slashes down-left, the right cat up-left; the fan is 20 degrees apart about that way.
        const bool left = Distance(shots[0], leftCat) < Distance(shots[0], rightCat);
        cats.insert(left);
        const Vec2 from = left ? leftCat : rightCat;
        const Vec2 slash = left ? Vec2{-0.5f, -0.866f} : Vec2{-0.5f, 0.866f};
        std::vector<float> angles;
        for (const Vec2 at : shots)
            angles.push_back(SignedAngle(slash, at - from));
        std::ranges::sort(angles);
        EXPECT_NEAR(angles[0], -20, 1);
        EXPECT_NEAR(angles[1], 0, 1);
        EXPECT_NEAR(angles[2], 20, 1);
        Seconds(1);
    }
    EXPECT_EQ(cats.size(), 2u);
}

// Freya ends herself in the first frame past her left slash's length, not in the frame that lands on it.
TEST_F(VikingBossesTest, FreyasChariotEndsInTheFramePastTheLeftSlashsLength) {
    Hero->SetImmuneToHit();
    Monster& freya = SpawnBoss(*FindBoss(MonsterAIType::VikingFreyaAI));
    Hero->GetNode().SetPosition({-20, 2});
    const BossSkill& skill =
        StartBossSkill(*TheStage, freya, Hero, SkillOf(MonsterAIType::VikingFreyaAI, "CatChariotDash"));
    // The wind-up, the 12 units of the charge at 15 a second, and the left slash.
    const float end = skill.Start() + skill.Measure("attack01_ready") + 12.0f / 15 + skill.Measure("attack01_slash_l");
    LandOn(end);
    EXPECT_FALSE(freya.Action().IsIdle());
    Frames(1);
    EXPECT_TRUE(freya.Action().IsIdle());
}

// The viking leader's dust rises in the frame that reaches his run, turned the way he has turned to run.
TEST_F(VikingBossesTest, TheVikingLeadersDustRisesInTheFrameThatReachesHisRun) {
    Hero->SetImmuneToHit();
    Monster& leader = SpawnBoss(*FindBoss(MonsterAIType::VikingLeaderAI));
    Hero->GetNode().SetPosition(leader.Pos() + Vec2{10, 0});
    const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(leader.AnimationController()).Body();
    const float facingBefore = body.ScaleX;
    const int carried = leader.GetNode().ChildCount();
    const BossSkill& skill =
        StartBossSkill(*TheStage, leader, Hero, SkillOf(MonsterAIType::VikingLeaderAI, "DashProejctileSkill"));
    ASSERT_EQ(leader.GetNode().ChildCount(), carried + 1);
    Engine::Node& dust = *leader.GetNode().Children().back();
    LandOn(skill.Start() + skill.Measure("DashBegin"));
    ASSERT_TRUE(dust.IsActive());
    EXPECT_NE(body.ScaleX, facingBefore) << "he has turned to the hero on his right";
    EXPECT_EQ(dust.GetComponent<Engine::Rig>().ScaleX, body.ScaleX);
}

}  // namespace
}  // namespace Vexel
