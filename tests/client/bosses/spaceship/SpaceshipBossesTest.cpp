// The spaceship's bosses: the ways their fans leave, the spots their rocks fall on, the lanes and stripes the first
// mate's twins fill, the leap that every exit gives back, and the hacked robot's blades that come once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/support/RecordingLogger.h"
#include "client/bosses/BossArena.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class SpaceshipBossesTest : public testing::Test, public BossRowArena {
protected:
    void Stun(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }

    std::vector<Vec2> Explosions() const { return AreaEffectsOf<ExplosionAreaEffect>(); }
};

// The hero stands straight below each boss, so every aim points down.
TEST_F(SpaceshipBossesTest, EachFanLeavesItsOwnWayAboutTheAim) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::vector<float> Angles;
    } cases[] = {
        // Centred: S / n apart about the aim.
        {MonsterAIType::Spaceship_FirstMateAI, "FirstMateSectorReflectionObjectAction", {-33.33f, 0, 33.33f}},
        {MonsterAIType::Spaceship_MushroomHeadAI, "MushroomHeadSectorReflectionObjectAction", {-36, -18, 0, 18, 36}},
        // Lopsided: from −S / 2, none at the hero.
        {MonsterAIType::Spaceship_Boss_MushroomHeadHardAI,
         "Spaceship_Boss_MushroomHeadHardSectorReflectionObjectAction",
         {-45, -27, -9, 9, 27}},
        {MonsterAIType::Spaceship_Boss_FirstMateHard2AI,
         "Spaceship_Boss_FirstMateHard2SectorReflectionObjectAction",
         {-37.5f, -12.5f, 12.5f, 37.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss, {0, 4});
        const Vec2 centre = boss.CenterPos();
        Start(boss, c.Skill);
        // The first volley comes at the first attack's hit, 2.3 s in; the bodies fly 0.2 s or so.
        Seconds(2.5f);
        std::vector<Vec2> bodies;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            bodies.push_back(effect.Position());
            return true;
        });
        const std::vector<float> angles = SortedAnglesFrom({0, -1}, centre, bodies);
        ASSERT_EQ(angles.size(), c.Angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 0.5f) << i;
        boss.ForceKillSelf(*TheStage);
        Seconds(20);
    }
}

TEST_F(SpaceshipBossesTest, TheVerticalGridLeavesOneLaneSafeInEachWaveAndFillsTheOthersFromTheBottomUp) {
    // The arena is 44 wide: five lanes of 8 between margins of 2, each a column of six explosions of radius 4.
    Monster& mate = Spawn(MonsterAIType::Spaceship_Boss_FirstMateHard2AI, {0, 4});
    Start(mate, "Spaceship_Boss_FirstMateHard2VerticalGridAreaEffectAction");
    Seconds(1.1f);  // the first wave, as the summoning clip begins
    const std::vector<Vec2> wave = Explosions();
    ASSERT_EQ(wave.size(), 24u);
    std::vector<int> lanes(5);
    for (const Vec2 at : wave) {
        const float lane = (at.X + 22 - 2 - 4) / 8;
        EXPECT_NEAR(lane, std::round(lane), 0.01f);
        ++lanes[static_cast<std::size_t>(std::round(lane))];
        EXPECT_NEAR(std::fmod(at.Y + 22 - 4, 8), 0, 0.01f);
    }
    EXPECT_EQ(std::ranges::count(lanes, 0), 1);
    EXPECT_EQ(std::ranges::count(lanes, 6), 4);
    Seconds(7);
    EXPECT_TRUE(mate.Action().IsIdle());
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

TEST_F(SpaceshipBossesTest, TheLeapLeavesTheBossUntouchableOnlyWhileItIsInTheAir) {
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "stunned in the air" : "landed");
        Monster& captain = Spawn(MonsterAIType::Spaceship_PirateViceCaptainAI, {0, 4});
        const Vec2 heroCentre = Hero->CenterPos();
        Start(captain, "PirateViceCaptainJumpLandingAction");
        Seconds(1.2f);  // past the take-off
        EXPECT_TRUE(captain.IsImmuneToHit());
        EXPECT_FALSE(captain.IsCheckHitOnCollisionArea());
        EXPECT_FALSE(captain.GetNode().FindComponent<Engine::CircleCollider>()->IsEnabled());
        EXPECT_LT(Distance(captain.Pos(), heroCentre), 0.01f);
        if (cutShort)
            Stun(captain);
        else
            Seconds(2.8f);  // through the landing's hit, 3.8 s in
        EXPECT_FALSE(captain.IsImmuneToHit());
        EXPECT_TRUE(captain.IsCheckHitOnCollisionArea());
        EXPECT_TRUE(captain.GetNode().FindComponent<Engine::CircleCollider>()->IsEnabled());
        // Six explosions on the rim of the landing circle after a landing, none after a stun in the air.
        EXPECT_EQ(Explosions().size(), cutShort ? 0u : 6u);
        captain.ForceKillSelf(*TheStage);
        Seconds(5);
    }
}

TEST_F(SpaceshipBossesTest, TheHardRobotsBladesComeOnceBeforeItsFirstSkillAndStayThroughItsReturnsToIdle) {
    const BossRow& row = *FindBoss(MonsterAIType::Spaceship_Boss_HackedRobotHardAI);
    Monster& robot = SpawnBoss(row, CreateBossIdleStrategy(row, true), {0, 4});
    const auto blades = [this] { return AreaEffectsOf<MonsterInfinitySpinBladeObject>().size(); };
    Seconds(0.4f);
    EXPECT_EQ(blades(), 0u);
    Seconds(0.3f);  // half a second into its second of idling
    EXPECT_EQ(blades(), 12u);
    Seconds(10);
    // Out of reach, so it goes back to its idle, and back within it.
    Hero->GetNode().SetPosition({0, 80});
    Seconds(4);
    Hero->GetNode().SetPosition({0, -8});
    Seconds(6);
    EXPECT_EQ(blades(), 12u);
    robot.ForceKillSelf(*TheStage);
    Seconds(1);
    EXPECT_EQ(blades(), 0u);
}

TEST_F(SpaceshipBossesTest, TheHardViceCaptainLaysFourPairsOfExplosionsFourUnitsEitherSideOfHisRun) {
    // The hero straight below, so the run goes down the y axis.
    Monster& captain = Spawn(MonsterAIType::Spaceship_PirateViceCaptainHardAI, {0, 8});
    Start(captain, "PirateViceCaptainHardAreaEffectDashAction");
    std::vector<Vec2> seen;
    while (!captain.Action().IsIdle()) {
        Frames(1);
        for (const Vec2 at : Explosions())
            if (std::ranges::none_of(seen, [&](Vec2 known) { return Distance(known, at) < 0.01f; }))
                seen.push_back(at);
    }
    // At 0, 0.4, 0.8 and 1.2 s of the 1.5 s run; the next would come at 1.6.
    ASSERT_EQ(seen.size(), 8u);
    for (const Vec2 at : seen)
        EXPECT_NEAR(std::abs(at.X), 4, 0.05f) << at.Y;
}

TEST_F(SpaceshipBossesTest, TheHardBalephantsStampSendsSixRaysOfFiftyExplosionsOutToAHundredUnits) {
    Monster& balephant = Spawn(MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI, {0, 4});
    Start(balephant, "Spaceship_Boss_BalephanatHardMultiDashAction");
    // The stamp comes a whole second's clip after the second run starts, 4.5 s in, though the run lasts half of it.
    Seconds(4.4f);
    EXPECT_TRUE(Explosions().empty());
    Seconds(0.2f);
    const Vec2 centre = balephant.Pos();
    const std::vector<Vec2> rays = Explosions();
    ASSERT_EQ(rays.size(), 300u);
    float farthest = 0;
    for (const Vec2 at : rays)
        farthest = std::max(farthest, Distance(at, centre));
    EXPECT_NEAR(farthest, 100, 0.01f);
    // The first ray goes straight up.
    EXPECT_EQ(
        std::ranges::count_if(rays, [&](Vec2 at) { return std::abs(at.X - centre.X) < 0.01f && at.Y > centre.Y; }), 50);
}

// A rock's spot round the hero: a way, as a point of the unit disc made unit, then a distance uniform up to the
// reach, each drawn in that order for every rock of the volley.
TEST_F(SpaceshipBossesTest, EachRockSpotTakesAWayFromTheDiscThenADistance) {
    static constexpr float Reach = 15;
    static constexpr int Rocks = 8;
    Monster& mushroom = Spawn(MonsterAIType::Spaceship_MushroomHeadAI);
    Start(mushroom, "MushroomHeadRandomMultiAreaEffectObjectAction");
    std::vector<Vec2> predicted;
    for (int frame = 0; frame < 500 && predicted.empty(); ++frame) {
        Random copy = TheStage->GetRandom();
        const Vec2 centre = Hero->CenterPos();
        Frames(1);
        if (AreaEffectsOf<FallingRockAreaEffectObject>().empty())
            continue;
        for (int i = 0; i < Rocks; ++i) {
            const Vec2 way = copy.InsideUnitCircle().Normalized();
            predicted.push_back(centre + way * copy.Range(0.0f, Reach));
        }
    }
    const std::vector<Vec2> rocks = AreaEffectsOf<FallingRockAreaEffectObject>();
    ASSERT_EQ(rocks.size(), static_cast<std::size_t>(Rocks));
    for (const Vec2 spot : predicted)
        EXPECT_TRUE(std::ranges::any_of(rocks, [&](Vec2 at) { return Distance(at, spot) < 1e-3f; }))
            << spot.X << ", " << spot.Y;
}

// The slam's flash shows at the circle's centre, six units to the side the boss last moved to and three down.
TEST_F(SpaceshipBossesTest, TheSlamBesideTheMushroomHeadFlashesAtTheCirclesCentre) {
    static constexpr const char* FlashPath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    Monster& head = Spawn(MonsterAIType::SpaceShip_MushroomHead2AI, {0, 4});
    Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(FlashPath);
    ResourcePool::Instance().PutBackInstance(FlashPath, lent);
    const Vec2 slam = head.CenterPos() + Vec2{-6, -3};  // it has never moved, so to its left
    Start(head, "MushroomHead2CircleAreaEffectAction");
    while (!lent.IsActive() && !head.Action().IsIdle())
        Frames(1);
    ASSERT_TRUE(lent.IsActive());
    EXPECT_LT(Distance(lent.Position(), slam), 0.01f);
    EXPECT_FLOAT_EQ(lent.LocalScale().X, 0.8f);
    EXPECT_EQ(Explosions().size(), 6u);
    head.ForceKillSelf(*TheStage);
    Seconds(5);
}

// A boss stunned after the slam puts its flash back into the pool.
TEST_F(SpaceshipBossesTest, TheMushroomHeadsFlashGoesBackToThePoolWhenTheSlamIsCutShort) {
    static constexpr const char* FlashPath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    Monster& head = Spawn(MonsterAIType::SpaceShip_MushroomHead2AI, {0, 4});
    Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(FlashPath);
    ResourcePool::Instance().PutBackInstance(FlashPath, lent);
    Start(head, "MushroomHead2CircleAreaEffectAction");
    while (!lent.IsActive() && !head.Action().IsIdle())
        Frames(1);
    ASSERT_TRUE(lent.IsActive()) << "the slam has come";
    ASSERT_EQ(FirstTrackClip(lent), "attacK2_effu");
    Stun(head);
    EXPECT_FALSE(lent.IsActive());
    EXPECT_EQ(FirstTrackClip(lent), "") << "its clip is cleared";
    Engine::Node& next = ResourcePool::Instance().InstantiateFromResource(FlashPath);
    EXPECT_EQ(&next, &lent) << "back in the pool";
    ResourcePool::Instance().PutBackInstance(FlashPath, next);
    head.ForceKillSelf(*TheStage);
    Seconds(5);
}

// The captain's two bosuns: their places are fixed as the skill begins and their circles show from its first frame;
// the summoning clip plays once at its own length while the skill counts half a second for it.
TEST_F(SpaceshipBossesTest, TheCaptainsBosunCirclesShowFromTheFirstFrameAndHisSummoningClipPlaysOnce) {
    Monster& captain = Spawn(MonsterAIType::Spaceship_PirateCaptainAI, {0, 4});
    const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(captain.AnimationController()).Body();
    // Two circles lent and given back, so that taking them shows in the pool.
    CreateCircularAttackRangeIndicator(*TheStage, {}, 1, 0.01f);
    CreateCircularAttackRangeIndicator(*TheStage, {}, 1, 0.01f);
    Frames(3);
    const auto idleCircles = [this] {
        return TheStage->Extension<IndicatorPool>().IdleCount(IndicatorType::CircularAttackRange);
    };
    const int idle = idleCircles();
    ASSERT_GE(idle, 2);
    BossSkill& skill = Start(captain, "PirateCaptainSummonAction");
    const float ready = skill.Measure("skill04_ready"), summon = skill.Measure("skill04_summon"),
                end = skill.Measure("skill04_end");
    ASSERT_GT(summon, 0.7f);
    EXPECT_FLOAT_EQ(skill.Duration(), ready + 0.5f + end);
    EXPECT_EQ(idleCircles(), idle);
    Frames(1);
    EXPECT_EQ(idleCircles(), idle - 2);
    // 0.6 s into the summoning clip: a clip looped for half a second would have handed over to the close.
    Frames(static_cast<int>((ready + 0.6f) * 50) - 1);
    ASSERT_NE(body.CurrentAnimation(3), nullptr);
    EXPECT_EQ(body.CurrentAnimation(3)->Name, "skill04_summon");
    Seconds(3);
    EXPECT_TRUE(captain.Action().IsIdle());
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
    captain.ForceKillSelf(*TheStage);
    Seconds(5);
}

// The poison swing is queued behind what the body plays, while the thirteen balls are timed from the skill's start.
TEST_F(SpaceshipBossesTest, ThePoisonSwingWaitsBehindWhatTheBodyPlays) {
    for (const auto& [type, swing] : {std::pair{MonsterAIType::Spaceship_Boss_GrassEatingFlowerHardAI, "skill03_ready"},
                                      std::pair{MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI, "slash"}}) {
        SCOPED_TRACE(swing);
        Monster& boss = Spawn(type, {0, 4});
        const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
        const Engine::RigClip* before = body.CurrentAnimation(3);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(before->Name, swing);
        const std::string skillName = type == MonsterAIType::Spaceship_Boss_GrassEatingFlowerHardAI
                                          ? "Spaceship_Boss_GressEatingFlowerHardParabolicPoisonObjectAction"
                                          : "Spaceship_Boss_BalephanatHardParabolicPoisonObjectAction";
        BossSkill& skill = Start(boss, skillName);
        EXPECT_FLOAT_EQ(skill.Duration(), skill.Measure(swing));
        EXPECT_EQ(body.CurrentAnimation(3), before);
        while (body.CurrentAnimation(3) == before && !boss.Action().IsIdle())
            Frames(1);
        ASSERT_NE(body.CurrentAnimation(3), nullptr);
        EXPECT_EQ(body.CurrentAnimation(3)->Name, swing);
        Seconds(3);
        EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
        boss.ForceKillSelf(*TheStage);
        Seconds(14);
    }
}

// The slash-ring dashes take each run's way once, at its start: a hero on the boss then leaves him standing for the
// whole run, even once the hero steps aside; the next run aims anew.
TEST_F(SpaceshipBossesTest, ASlashRingDashTakesItsWayOnceAtTheRunsStart) {
    Hero->SetImmuneToHit();
    Hero->GetNode().FindComponent<Engine::CircleCollider>()->SetEnabled(false);
    Monster& hunter = Spawn(MonsterAIType::Spaceship_Boss_SpaceHunterHard2AI, {0, 4});
    const Vec2 start = hunter.Pos();
    Hero->GetNode().SetPosition(start);
    BossSkill& skill = Start(hunter, "Spaceship_Boss_SpaceHunterHard2DashSlashAction");
    const float ready = skill.Measure("skill01_ready");
    Frames(static_cast<int>((ready + 0.2f) * 50));
    EXPECT_LT(Distance(hunter.Pos(), start), 0.001f);
    Hero->GetNode().SetPosition(start + Vec2{10, 0});
    Seconds(0.5f);  // still within the first run's second
    EXPECT_LT(Distance(hunter.Pos(), start), 0.001f);
    while (!hunter.Action().IsIdle())
        Frames(1);
    // The second run went right at 20 a second for its second.
    EXPECT_GT(hunter.Pos().X, start.X + 15);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// Every spaceship dash opens with its aim step at the skill's start: the lane (the normal bosses only) and the turn to
// the hero come in the first frame after it begins. The space hunter's slash-ring twins have no aim step: they turn
// only as each run starts.
TEST(SpaceshipDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::Spaceship_FirstMateAI, "FirstMateDashAction"},
        {MonsterAIType::Spaceship_Boss_FirstMateHard2AI, "Spaceship_Boss_FirstMateHard2DashAction", false},
        {MonsterAIType::Spaceship_MushroomHeadAI, "MushroomHeadDashAction"},
        {MonsterAIType::Spaceship_Boss_MushroomHeadHardAI, "Spaceship_Boss_MushroomHeadHardDashAction", false},
        {MonsterAIType::Spaceship_PepperAssaultTrooperAI, "PepperAssaultTrooperDashAreaEffectAction"},
        {MonsterAIType::Spaceship_Boss_PepperAssaultTrooperHardAI,
         "Spaceship_Boss_PepperAssaultTrooperHardDashAreaEffectAction", false},
        {MonsterAIType::Spaceship_PirateViceCaptainHardAI, "PirateViceCaptainHardAreaEffectDashAction"},
        {MonsterAIType::Spaceship_PirateCaptainAI, "PirateCaptainProjectileDashAction"},
        {MonsterAIType::Spaceship_Boss_PirateCaptainHardAI, "Spaceship_Boss_PirateCaptainHardProjectileDashAction",
         false},
        {MonsterAIType::Spaceship_PirateViceCaptainAI, "PirateViceCaptainMultiDashAction"},
        {MonsterAIType::Spaceship_Boss_PirateViceCaptainHard2AI, "Spaceship_Boss_PirateViceCaptainHard2MultiDashAction",
         false},
        {MonsterAIType::Spaceship_SpaceHunterAI, "SpaceHunterMultiDashAction"},
        {MonsterAIType::Spaceship_SpaceBalephantAI, "SpaceBalephanatMultiDashAction"},
        {MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI, "Spaceship_Boss_BalephanatHardMultiDashAction", false},
        {MonsterAIType::Spaceship_Boss_SpaceHunterHard2AI, "Spaceship_Boss_SpaceHunterHard2DashSlashAction", false,
         false},
        {MonsterAIType::Spaceship_Boss_SpaceHunterHard3AI, "Spaceship_Boss_SpaceHunterHard3DashSlashAction", false,
         false},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// The hunters' sprays of slashes: each of the 36 waves is noted in the debug log, by the second hard twin only.
TEST_F(SpaceshipBossesTest, TheSecondHardHunterNotesEachWaveOfHisSprayInTheDebugLog) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::size_t Noted;
    } cases[] = {
        {MonsterAIType::Spaceship_Boss_SpaceHunterHard2AI,
         "Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionProjectileAction", 36},
        {MonsterAIType::Spaceship_Boss_SpaceHunterHard3AI,
         "Spaceship_Boss_SpaceHunterHard3MassiveRandomDirectionProjectileAction", 0},
    };
    Hero->SetImmuneToHit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& hunter = Spawn(c.Boss, {0, 4});
        RecordingLogger logger;
        const Log::Scope scope(logger);
        Start(hunter, c.Skill);
        while (!hunter.Action().IsIdle())
            Frames(1);
        const std::vector<std::string> lines = logger.Lines();
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(lines, std::string("fired"))), c.Noted);
        KillAndTakeAway(hunter);
        Seconds(3);
    }
}

}  // namespace
}  // namespace Vexel
