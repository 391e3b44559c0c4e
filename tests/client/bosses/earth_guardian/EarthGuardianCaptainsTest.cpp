// The rail gunner, the cactus men, the hard military captain, Captain Love and the assassination squad soldier: how
// many bodies each skill looses, the calls that give their marks back and refill the captain's shield, the rail
// gunner's ball that goes on spraying rings after its boss, his sand that follows the hero, and where the squares
// of laser balls begin, when the callers' signal closes, and how far the captains' rows of fire pillars reach.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigDefinition.h"

namespace Vexel {
namespace {

class EarthGuardianCaptainsTest : public testing::Test, public BossRowArena {
protected:
    void Stun(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }

    int Monsters() { return static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size()); }
};

TEST_F(EarthGuardianCaptainsTest, EachSkillLoosesItsCountOfBodies) {
    ExpectBodiesOverOneUse({
        {MonsterAIType::EarthGuardianBarnabyRailGunAI, "BarnabyRailGunSplitObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<SplitAreaEffectObject>, 3},
        // One a loop, four loops.
        {MonsterAIType::EarthGuardianBarnabyRailGunAI, "BarnabyRailGunReflectionObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ReflectionAreaEffectObject>, 4},
        {MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHardAI, "BarnabyRailGunHardAreaEffectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<SkeletalBodyAreaEffectObject>, 4},
        // Pairs at 0, 0.5, 1 and 1.5 s of the run.
        {MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHardAI, "BarnabyRailGunHardDashSplitObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ReflectionSplitAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardian_CatusMenAI, "CatusMenSplitObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<SplitAreaEffectObject>, 3},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardBoomerangAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ReflectionHomingBoomerangObject>, 4},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardDashSplitObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<SplitAreaEffectObject>, 1},
        {MonsterAIType::EarthGuardian_CaptainLoveAI, "CaptainLoveCircleAreaEffectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ExplosionAreaEffect>, 6},
        // Four pairs in each of two charges.
        {MonsterAIType::EarthGuardian_CaptainLoveAI, "CaptainLoveDashAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ReflectionAreaEffectObject>, 16},
        {MonsterAIType::EarthGuardian_CaptainLoveAI, "CaptainLoveSectorProjectileAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ReflectionAreaEffectObject>, 21},
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI,
         "AssassinationSquadSoldierCircleHomingObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 7},
        // At 0, 1 and 2 s of the run, the last as it ends.
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierDashAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<ReflectionHomingAreaEffectObject>, 3},
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI,
         "AssassinationSquadSoldierDiagonalProjectilesAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<DiagonalProjectileCreateObject>, 1},
        // Three squares of sixteen.
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierSpinMoveObjectAction",
         &EarthGuardianCaptainsTest::CameUntilIdle<SpinMoveObject>, 48},
    });
}

// The pool's mark and signal are lent before the call: the call takes these very ones first, and when it has given
// them back the pool hands them out again, whether the call ran its course or a stun cut it short.
TEST_F(EarthGuardianCaptainsTest, ACallGivesItsMarksAndSignalBackAndACutShortOneBringsNobody) {
    static constexpr const char* Mark = "Stages/ETCEffects/edf_summon_eff";
    static constexpr const char* Signal = "Stages/SkillEffects/FX_EarthGuardian_Wifi";
    const auto lend = [](const char* path) {
        Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(path);
        ResourcePool::Instance().PutBackInstance(path, lent);
        return &lent;
    };
    const auto takenAgain = [](const char* path) {
        Engine::Node* again = &ResourcePool::Instance().InstantiateFromResource(path);
        ResourcePool::Instance().PutBackInstance(path, *again);
        return again;
    };
    for (const bool cutShort : {false, true}) {
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_CatusMenAI);
        Engine::Node* mark = lend(Mark);
        Engine::Node* signal = lend(Signal);
        const int before = Monsters();
        Start(boss, "CatusMenSummonAction");
        Frames(2);
        if (cutShort)
            Stun(boss);
        while (!boss.Action().IsIdle())
            Frames(1);
        Seconds(1);
        EXPECT_EQ(takenAgain(Mark), mark) << cutShort;
        EXPECT_EQ(takenAgain(Signal), signal) << cutShort;
        EXPECT_EQ(Monsters(), before + (cutShort ? 0 : 1)) << cutShort;
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// The first assault leader closes his signal as his soldiers come, a second after his own wind-up; the later
// guardians queue the close as the call begins, a second into the signal's held clip after its own opening. An
// opening of 0.3 s and a wind-up of 0.8 s tell the two apart.
TEST_F(EarthGuardianCaptainsTest, TheSignalClosesAsTheSoldiersComeOrASecondIntoItsHeldClip) {
    static constexpr const char* Signal = "Stages/SkillEffects/FX_EarthGuardian_Wifi";
    static constexpr float Opening = 0.3f, WindUp = 0.8f;
    const struct {
        MonsterAIType Type;
        const char* Skill;
        const char* WindUpClip;
        float ClosesAt;
    } cases[] = {
        {MonsterAIType::EarthGuardianAssaultLeaderAI, "SummonSkill", "PrepareSingleExecutionBegin", WindUp + 1},
        {MonsterAIType::EarthGuardian_Boss_AssaultLeaderHard2AI, "EarthGuardian_Boss_AssaultLeaderHard2SummonAction",
         "PrepareSingleExecutionBegin", Opening + 1},
        {MonsterAIType::EarthGuardian_CatusMenAI, "CatusMenSummonAction", "SummonExecutionBegin", Opening + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        ReplaceClip(boss, {.Name = c.WindUpClip, .Duration = WindUp});
        Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Signal);
        Engine::Rig& rig = *lent.FindComponent<Engine::Rig>();
        auto definition = std::make_shared<Engine::RigDefinition>(rig.Definition());
        definition->AddClip({.Name = "SummonExecutionBegin", .Duration = Opening});
        rig.SetDefinition(std::move(definition));
        ResourcePool::Instance().PutBackInstance(Signal, lent);
        const float start = TheStage->Now();
        Start(boss, c.Skill);
        const auto closing = [&rig] {
            const Engine::RigClip* clip = rig.CurrentAnimation(0);
            return clip && clip->Name == "SummonExecutionEnd";
        };
        for (int frame = 0; frame < 200 && !closing(); ++frame)
            Frames(1);
        ASSERT_TRUE(closing());
        EXPECT_NEAR(TheStage->Now() - start, c.ClosesAt, 0.05f);
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// Ten exoskeletons, then the shield at 50 whatever it stood at; a call cut short leaves the shield as it was.
TEST_F(EarthGuardianCaptainsTest, TheHardCaptainsCallSetsHisShieldToFifty) {
    const struct {
        int Before;
        bool CutShort;
        int Expected;
    } cases[] = {{-1, false, 50}, {10, false, 50}, {10, true, 10}};
    for (const auto& c : cases) {
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_CaptainMilitaryHardAI);
        if (c.Before >= 0)
            boss.CreateShield().ChangeShieldAmount(c.Before);
        const int before = Monsters();
        Start(boss, "CaptainMilitaryHardSummonAction");
        Frames(2);
        if (c.CutShort)
            Stun(boss);
        while (!boss.Action().IsIdle())
            Frames(1);
        Seconds(1);
        ASSERT_NE(boss.GetShield(), nullptr);
        EXPECT_EQ(boss.GetShield()->Amount(), c.Expected) << c.Before << c.CutShort;
        EXPECT_EQ(Monsters() - before, c.CutShort ? 0 : 10);
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// The second hard captain's run clip is one pass quickened to last his 0.4 s run: halfway through the run, halfway
// through the clip.
TEST_F(EarthGuardianCaptainsTest, TheSecondHardCaptainsRunClipIsOnePassOverHisRun) {
    static constexpr float DashDuration = 0.4f;
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_CaptainMilitaryHard2AI);
    BossSkill& skill = Start(boss, "EarthGuardian_Boss_CaptainMilitaryHard2DashAction");
    Seconds(skill.Measure("DashBegin2") + DashDuration / 2);
    const Engine::TrackEntry* run = BodyTrack(boss);
    ASSERT_EQ(run->Clip->Name, "DashRepeat");
    const float clip = skill.Measure("DashRepeat");
    EXPECT_NEAR(run->TimeScale, clip / DashDuration, 1e-4f);
    EXPECT_NEAR(run->TrackTime, clip / 2, 0.03f * clip / DashDuration);
}

// The hard captain's four rings of eight, each turned 15 degrees further than the one before, the first from straight
// up: 0, 15, 30 and 45 degrees, so the last flies along the first one's ways.
TEST_F(EarthGuardianCaptainsTest, TheHardCaptainsRingsTurnBy15DegreesEach) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, {0, 0});
    Hero->GetNode().SetPosition({0, -20});
    Start(boss, "CaptainMilitaryHardMultiCircleProjectileAction");
    // A spent ball may come back from its pool, so a new one is one that the frame before lacked.
    std::set<const IStageProjectile*> before;
    std::vector<std::vector<float>> rings;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        std::vector<IStageProjectile*> alive;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({}, 500), alive);
        std::vector<float> ring;
        for (const IStageProjectile* shot : alive)
            if (const auto* ball = dynamic_cast<const ProjectileObject*>(shot); ball && !before.contains(shot)) {
                // Degrees counter-clockwise from straight up, in [0, 45).
                const Vec2 way = ball->Direction();
                const float degrees = std::atan2(-way.X, way.Y) * 180 / 3.14159265f + 360;
                ring.push_back(std::fmod(degrees + 0.5f, 45.0f) - 0.5f);
            }
        if (!ring.empty())
            rings.push_back(ring);
        before = {alive.begin(), alive.end()};
    }
    ASSERT_EQ(rings.size(), 4u);
    for (std::size_t r = 0; r < rings.size(); ++r) {
        ASSERT_EQ(rings[r].size(), 8u) << r;
        for (const float degrees : rings[r])
            EXPECT_NEAR(degrees, std::fmod(15.0f * static_cast<float>(r), 45.0f), 0.1f) << "ring " << r;
    }
}

// Rings of ten at 1, 2, ... 11 s of the ball's 12-s life, the first a second after it leaves, all eleven even when
// the boss dies just after throwing it.
TEST_F(EarthGuardianCaptainsTest, TheRailGunnersBallSpraysElevenRingsAfterHisDeath) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHardAI);
    Hero->GetNode().SetPosition({12, -12});
    Start(boss, "BarnabyRailGunHardFollowUpAttackReflectionObjectAction");
    while (AreaEffectsOf<ReflectionAreaEffectMultiHitObject>().empty())
        Frames(1);
    boss.ForceKillSelf(*TheStage);
    std::vector<int> rings;
    int last = TheStage->AliveProjectileCount();
    for (int frame = 1; frame <= 13 * 50; ++frame) {
        Frames(1);
        const int now = TheStage->AliveProjectileCount();
        if (now >= last + 10)
            rings.push_back(frame);
        last = now;
    }
    ASSERT_EQ(rings.size(), 11u);
    // Seen a frame or two after the ball's own moments: the ball shows itself, then each ring fires past its moment.
    EXPECT_NEAR(rings.front(), 50, 2);
    EXPECT_NEAR(rings.back() - rings.front(), 500, 1);
}

// The hero runs along; each field jumps onto him as its own delay runs out, so they lie along his track.
TEST_F(EarthGuardianCaptainsTest, TheRailGunnersSandFallsAlongTheHerosTrack) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHardAI, {0, 8});
    Hero->GetNode().SetPosition({-8, -6});
    Start(boss, "BarnabyRailGunHardAreaEffectAction");
    while (AreaEffectsOf<SkeletalBodyAreaEffectObject>().empty())
        Frames(1);
    // Two units a half second.
    for (int frame = 0; frame < 100; ++frame) {
        Hero->GetNode().SetPosition(Hero->Pos() + Vec2{0.08f, 0});
        Frames(1);
    }
    std::vector<float> xs;
    for (const Vec2 field : AreaEffectsOf<SkeletalBodyAreaEffectObject>())
        xs.push_back(field.X);
    std::ranges::sort(xs);
    ASSERT_EQ(xs.size(), 4u);
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 2, 0.2f);
}

// The first ball of the first square stands at (−2, 1.5) from his middle, of the second, turning the other way, at
// (2, 1.5): each is drawn off to its own side.
TEST_F(EarthGuardianCaptainsTest, TheSoldiersSquaresBeginOffToEitherSide) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI);
    Hero->GetNode().SetPosition({12, -12});
    const Vec2 centre = boss.CenterPos();
    Start(boss, "AssassinationSquadSoldierSpinMoveObjectAction");
    std::size_t seen = 0;
    std::vector<Vec2> firsts;
    while (firsts.size() < 2 && !boss.Action().IsIdle()) {
        Frames(1);
        const std::vector<Vec2> balls = AreaEffectsOf<SpinMoveObject>();
        if (balls.size() > seen) {
            // The nearest of the new square to where its first ball starts, a frame's turn apart.
            const Vec2 expected = centre + (firsts.empty() ? Vec2{-2, 1.5f} : Vec2{2, 1.5f});
            float nearest = 1e9f;
            for (std::size_t i = seen; i < balls.size(); ++i)
                nearest = std::min(nearest, Distance(balls[i], expected));
            EXPECT_LT(nearest, 0.3f);
            firsts.push_back(expected);
            seen = balls.size();
        }
    }
    EXPECT_EQ(firsts.size(), 2u);
}

// The captains' and Neo XxperMan's pillar rows: each pillar's square of side r from its lower-left corner must overlap
// the arena, so a row may reach nearly r past the left edge but never past the right one, and a row goes wholly when
// its height leaves the arena. The arena here runs from -10 to 10 both ways.
TEST(FirePillarRows, RunOutFromTheBossUntilAPillarsSquareLeavesTheArena) {
    const Rect arena{-10, -10, 20, 20};
    const PillarRun captain{.First = 2.1f, .Step = 4.2f, .Radius = 2};
    const PillarRun neo{.First = 2.6f, .Step = 5.2f, .Radius = 2.5f};
    const struct {
        PillarRun Run;
        Vec2 From;
        float Y;
        std::vector<float> Xs;
    } cases[] = {
        {captain, {0, 0}, 5, {-10.5f, -6.3f, -2.1f, 2.1f, 6.3f}},
        {neo, {0, 0}, -5, {-7.8f, -2.6f, 2.6f, 7.8f}},
        {neo, {8, 0}, 0, {-10.2f, -5, 0.2f, 5.4f}},  // nothing to his right: 10.6 is past the edge
        {captain, {0, 5}, 10, {}},                   // 5 below the top: no upper row
        {captain, {0, -7}, -12, {}},                 // 3 above the bottom: no lower row
        {captain, {0, -6.9f}, -11.9f, {-10.5f, -6.3f, -2.1f, 2.1f, 6.3f}},
    };
    for (const auto& c : cases) {
        const std::vector<Vec2> row = FirePillarRow(c.From, c.Y, arena, c.Run);
        ASSERT_EQ(row.size(), c.Xs.size()) << c.From.X << ", " << c.Y;
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_NEAR(row[i].X, c.Xs[i], 1e-4f);
            EXPECT_FLOAT_EQ(row[i].Y, c.Y);
        }
    }
}

}  // namespace
}  // namespace Vexel
