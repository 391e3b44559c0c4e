// The Three Kingdoms bosses: rings of slashes, charges that shed them, Wuyan's rocks, Baolin's slam, blades and
// soldiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// Plays single boss skills on a test stage and checks the shots, area effects, soldiers and clips
// they bring. The volley tests share one path: spawn a boss, start a skill by name, step frame by
// frame until something shows up close to his middle, then compare its angles with an axis. That
// search has to stop in the first frame that finds anything, while the shots are still near enough
// to be told from older ones. Fifty frames make a second, so the frame limits in the loops are
// time limits: 150 frames are 3 s.
class ThreeKingdomsBossesTest : public testing::Test, public BossRowArena {};

TEST_F(ThreeKingdomsBossesTest, RongbaoRingsHimselfTwiceWithTheSecondRingBetweenTheRaysOfTheFirst) {
    Monster& rongbao = Spawn(MonsterAIType::ThreekingdomsRongbaoAI);
    const Vec2 centre = rongbao.CenterPos();
    Start(rongbao, "AreaEffectProjectileSkill");
    // Each volley is three clips of a second; the ring leaves at the second clip's hit, 1.3 s into the volley.
    for (const float offset : {0.0f, 11.25f}) {
        std::vector<Vec2> ring;
        // The search radius of 1 catches a ring only as it leaves. The limit of 200 frames, or 4
        // s, ends the wait if no ring comes, and the size check below then fails.
        for (int frame = 0; frame < 200 && ring.empty(); ++frame) {
            Frames(1);
            ring = ShotsWithin(centre, 1);
        }
        const std::vector<float> angles = SortedAnglesFrom({0, 1}, centre, ring);
        ASSERT_EQ(angles.size(), 16u) << offset;
        for (std::size_t k = 0; k < 16; ++k) {
            float expected = offset + 22.5f * static_cast<float>(k);
            // Sorted angles run from -180 up, while the expected ones count up from the offset, so
            // those from 180 on wrap round and the index is shifted by eight. With offset 11.25, k
            // = 7 gives 168.75 at index 15, and k = 8 gives 191.25, which becomes -168.75 at index
            // 0.
            expected = expected >= 180 ? expected - 360 : expected;
            EXPECT_NEAR(angles[(k + 8) % 16], expected, 1) << offset << " " << k;
        }
        // Gives the slashes time to fly out of the search radius; otherwise the next pass would
        // find the first ring again and take it for the second.
        Seconds(0.5f);
    }
}

TEST(ThreeKingdomsRings, TheWindUpAndItsCircleComeInTheSkillsFirstFrame) {
    const OpeningClip rings[] = {
        {MonsterAIType::ThreekingdomsWuyanAI, "AreaEffectProjectileSkill", "attack_slash_ready", 0, true},
        {MonsterAIType::Dungeon_Boss_WuyanAI, "WuyanAreaEffectProjectileAction", "attack_slash_ready", 0, true},
        {MonsterAIType::ThreekingdomsTiehanAI, "AreaEffectProjectileSkill", "attack_ready", 0, true},
        {MonsterAIType::ThreeKingdomFengshaAI, "AreaEffectProjectileSkill", "attack_ready", 0, true},
        {MonsterAIType::ThreekingdomsRongbaoAI, "AreaEffectProjectileSkill", "PeriodicExecutionBegin", 0, true},
        {MonsterAIType::EraMix_Boss_TiehanAI, "TiehanAreaEffectProjectileAction", "attack_ready", 0, true},
        {MonsterAIType::EraMix_Boss_FengshaAI, "FengshaAreaEffectProjectileAction", "attack_ready", 0, true},
    };
    for (const OpeningClip& ring : rings)
        ExpectTheFirstClipInTheSkillsFirstFrame(ring);
}

// The attack clip replaces the wind-up in the first frame past the wind-up's end, and the second volley's wind-up the
// attack clip in the first frame past the first volley's end.
TEST_F(ThreeKingdomsBossesTest, EachClipOfTheRingsComesInTheFramePastItsMoment) {
    Monster& tiehan = Spawn(MonsterAIType::ThreekingdomsTiehanAI);
    const BossSkill& skill = Start(tiehan, "AreaEffectProjectileSkill");
    const float start = skill.Start(), ready = skill.Measure("attack_ready"), attack = skill.Measure("attack2");
    // Running sums of the clip lengths. With a wind-up of 1 s and an attack of 2 s the changes
    // would be due at 0, 1, 3 and 4 s.
    const float moments[] = {0, ready, ready + attack, 2 * ready + attack};
    const std::string clips[] = {"attack_ready", "attack2", "attack_ready", "attack2"};
    std::vector<std::pair<std::string, float>> changes;
    // Read after the start but before any frame has run. The opening wind-up is expected to count
    // as a change, so it must not be showing yet at this point.
    std::string last = BodyClip(tiehan);
    // Stops 0.03 s short of the second volley's end, so that whatever clip follows the skill is
    // not noted as a fifth change.
    while (TheStage->Now() < start + 2 * (ready + attack) - 0.03f) {
        Frames(1);
        if (BodyClip(tiehan) != last) {
            last = BodyClip(tiehan);
            changes.emplace_back(last, TheStage->Now() - start);
        }
    }
    ASSERT_EQ(changes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].first, clips[i]);
        EXPECT_GT(changes[i].second, moments[i]);
        // One frame of 0.02 s is the most a change may lag, with a little slack for rounding. The
        // strict check before it rules out a change that comes exactly on the moment or early.
        EXPECT_LE(changes[i].second, moments[i] + 0.02f + 1e-4f);
    }
}

TEST_F(ThreeKingdomsBossesTest, FengshaShedsASlashToEachSideOfHisCharge) {
    Monster& fengsha = Spawn(MonsterAIType::ThreeKingdomFengshaAI, {-8, 4});
    Start(fengsha, "ProjectileDashSkill");
    // The line of the charge is taken before any frame runs, as the boss moves afterwards and his
    // position would no longer give the way he set out on.
    const Vec2 charge = (Hero->Pos() - fengsha.Pos()).Normalized();
    std::vector<Vec2> pair;
    for (int frame = 0; frame < 100 && pair.empty(); ++frame) {
        Frames(1);
        pair = ShotsWithin(fengsha.CenterPos(), 1.5f);
    }
    const std::vector<float> angles = SortedAnglesFrom(charge, fengsha.CenterPos(), pair);
    ASSERT_EQ(angles.size(), 2u);
    // The angles come sorted, so the slash on the negative side is first. The 10 degrees of
    // tolerance leave room for the boss moving on while the pair flies.
    EXPECT_NEAR(angles[0], -90, 10);
    EXPECT_NEAR(angles[1], 90, 10);
}

// Only the rings' slashes grow in; those shed along a charge leave at the size they fly at.
TEST_F(ThreeKingdomsBossesTest, TheSlashesShedAlongAChargeLeaveAtTheirFullSize) {
    for (const MonsterAIType type : {MonsterAIType::ThreekingdomsTiehanAI, MonsterAIType::ThreeKingdomFengshaAI,
                                     MonsterAIType::ThreekingdomsRongbaoAI}) {
        SCOPED_TRACE(static_cast<int>(type));
        Monster& general = Spawn(type, {-8, 4});
        Start(general, "ProjectileDashSkill");
        std::vector<IStageProjectile*> slashes;
        for (int frame = 0; frame < 150 && slashes.empty(); ++frame) {
            Frames(1);
            // The projectiles themselves are kept, not their positions, because the same slash has
            // to be measured twice.
            TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(general.CenterPos(), 2),
                                                 slashes);
        }
        ASSERT_FALSE(slashes.empty());
        std::vector<float> leaving;
        for (IStageProjectile* slash : slashes)
            leaving.push_back(slash->SceneObject().LocalScale().X);
        // A slash that grew in would have a larger scale after this wait than the one noted as it
        // left.
        Seconds(0.2f);
        for (std::size_t i = 0; i < slashes.size(); ++i)
            EXPECT_NEAR(slashes[i]->SceneObject().LocalScale().X, leaving[i], 1e-4f) << i;
        // The search takes in shots of the whole monster side, and the next general spawns on the
        // same spot. Slashes left over from this one would be measured as his.
        KillAndTakeAway(general);
        Seconds(2);
    }
}

TEST(ThreeKingdomsRocks, FewerRocksFallWhereTheGridHasTooFewCellsThatDoNotTouch) {
    // 4 columns by 3 rows of 7: at most six cells are pairwise apart.
    const Rect arena{0, 0, 28, 21};
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        // Seven rocks are asked for and at most six fit, so each seed runs into the shortfall.
        // Fixed seeds make a failure repeatable.
        const auto rocks = ScatteredOnGrid(arena, 7, 3.5f, 7, random, GridShortfall::LeaveOut);
        EXPECT_LE(rocks.size(), 6u);
        // Cells may meet at a corner but not along a side. If cells are taken until none is free,
        // a 4 by 3 grid cannot be blocked by fewer than four of them, however unlucky the draw.
        EXPECT_GE(rocks.size(), 4u);
        for (const Vec2 rock : rocks) {
            EXPECT_GE(rock.X, 3.5f / 2);
            EXPECT_GE(rock.Y, 3.5f / 2);
        }
    }
}

TEST_F(ThreeKingdomsBossesTest, BaolinThrowsFourBladesOneStepOffCentreOnlyInsideAFence) {
    // The bosses of both passes stay on the stage, so they stand 12 apart and the search round one
    // does not reach the blades of the other.
    for (const bool fenced : {false, true}) {
        SCOPED_TRACE(fenced);
        TheStage->SetFenceRect(fenced ? std::optional<Rect>(Rect::FromCenter({0, 0}, {30, 30})) : std::nullopt);
        Monster& baolin = Spawn(MonsterAIType::ThreeKingdomBaolinAI, {fenced ? 6.0f : -6.0f, 4});
        const Vec2 aim = (Hero->Pos() - baolin.Pos()).Normalized();
        Start(baolin, "SectorAreaEffectSkill");
        std::vector<Vec2> blades;
        for (int frame = 0; frame < 150 && blades.empty(); ++frame) {
            Frames(1);
            blades = AreaEffectsWithin(baolin.CenterPos(), 1.5f);
        }
        if (!fenced) {
            // Here the loop has run its full 150 frames, 3 s, without finding a blade.
            EXPECT_TRUE(blades.empty());
            Seconds(2);
            continue;
        }
        const std::vector<float> angles = SortedAnglesFrom(aim, baolin.CenterPos(), blades);
        ASSERT_EQ(angles.size(), 4u);
        // Steps of 15 degrees with one blade straight at the hero. A centred fan of four would lie
        // at -22.5, -7.5, 7.5 and 22.5 and have none on the aim.
        const float expected[] = {-30, -15, 0, 15};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(angles[i], expected[i], 3) << i;
    }
}

TEST_F(ThreeKingdomsBossesTest, BaolinsTenSoldiersRiseOneByOneAndWakeTogether) {
    Monster& baolin = Spawn(MonsterAIType::ThreeKingdomBaolinAI);
    Start(baolin, "SummonSkill");
    std::set<Character*> soldiers;
    std::vector<float> arrivals;
    bool anyAwakeEarly = false;
    // The wind-up lasts a second, the soldiers come 0.12 s apart and wake 2.2 s after the start.
    for (int frame = 0; frame < 108; ++frame) {
        Frames(1);
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Threekingdoms_YellowHeavySoldier) {
                // The insertion succeeds only at the first sighting of a soldier, so each gives
                // one arrival time. The frame has already run, hence the + 1: index 49 stands for
                // 1.0 s.
                if (soldiers.insert(character).second)
                    arrivals.push_back(static_cast<float>(frame + 1) / 50);
                anyAwakeEarly = anyAwakeEarly || !character->Action().IsBeingSummoned();
            }
    }
    ASSERT_EQ(soldiers.size(), 10u);
    EXPECT_FALSE(anyAwakeEarly);
    EXPECT_NEAR(arrivals.front(), 1.0f, 0.05f);
    EXPECT_NEAR(arrivals.back(), 1.0f + 0.12f * 9, 0.05f);
    // Brings the clock to 2.36 s, past the common waking.
    Seconds(0.2f);
    for (Character* soldier : soldiers)
        EXPECT_FALSE(soldier->Action().IsBeingSummoned());
}

// The slam's shock wave plays its clip once and is then emptied, while he is still winding down.
TEST_F(ThreeKingdomsBossesTest, BaolinsSlamEffectIsEmptiedOnceItHasPlayed) {
    static constexpr const char* Path = "Stages/CommonAttackEffect/Fx_Circle_Attack";
    Monster& baolin = Spawn(MonsterAIType::ThreeKingdomBaolinAI);
    // Lent to the pool, so that the skill takes this very one.
    Engine::Node& slam = ResourcePool::Instance().InstantiateFromResource(Path);
    ResourcePool::Instance().PutBackInstance(Path, slam);
    // The length is read from the clip itself, so the wait below follows the art if the clip is
    // changed.
    const float length = slam.GetComponent<Engine::Rig>().FindAnimation("attack")->Duration;
    Start(baolin, "CircleAreaEffectSkill");
    for (int frame = 0; frame < 200 && !slam.IsActive(); ++frame)
        Frames(1);
    ASSERT_TRUE(slam.IsActive());
    EXPECT_EQ(FirstTrackClip(slam), "attack");
    Seconds(length + 0.1f);
    // He must still be in the skill here; otherwise the end of the skill, and not the end of the
    // clip, could be what emptied the effect.
    ASSERT_FALSE(baolin.Action().IsIdle());
    EXPECT_EQ(FirstTrackClip(slam), "");
}

TEST_F(ThreeKingdomsBossesTest, BaolinCallsHisSoldiersOnAnArenaWithoutAFence) {
    // Without a fence the summon still has the walkable area to place them in, so it is not put off for ever.
    ASSERT_FALSE(TheStage->FenceRect());
    Row = FindBoss(MonsterAIType::ThreeKingdomBaolinAI);
    // With his idle strategy the boss picks his skills himself, where the other tests name the
    // skill to start.
    Monster& baolin = SpawnBoss(*Row, CreateBossIdleStrategy(*Row));
    std::set<std::string> used;
    // Watches for up to a minute, or until three different skills have been seen.
    for (int frame = 0; frame < 50 * 60 && used.size() < 3; ++frame) {
        Frames(1);
        // The cast gives null while his current action is no boss skill, and such frames are
        // passed over.
        if (const auto* skill = dynamic_cast<const BossSkill*>(&baolin.Action().CurrentAction()))
            used.insert(skill->Name());
    }
    EXPECT_TRUE(used.contains("SummonSkill"));
}

TEST_F(ThreeKingdomsBossesTest, ChapterNineBladesLeaveInRingsFromStraightUpOrInAFanLeaningClockwise) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        bool AtTheHero;
        std::vector<float> Angles;
    } cases[] = {
        {MonsterAIType::ThreekingdomsPanshiAI,
         "SlashCircleProjectileSkill",
         false,
         {-180, -135, -90, -45, 0, 45, 90, 135}},
        {MonsterAIType::ThreekingdomsPanshiAI, "SlashSectorProjectileSkill", true, {-22.5f, -11.25f, 0, 11.25f}},
        {MonsterAIType::ThreekingdomsHeiyunAI, "AreaAttackSkill", false, {-180, -120, -60, 0, 60, 120}},
    };
    // The bosses come to stand at x = -3, 3 and 9. Earlier ones are not removed, and the 6 units
    // between them keep their blades out of each other's search.
    float x = -9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss, {x += 6, 6});
        // Rings are measured from straight up wherever the hero is, fans from the way to him. A
        // blade straight down is listed as -180, the low end of the sorted range.
        const Vec2 axis = c.AtTheHero ? (Hero->Pos() - boss.Pos()).Normalized() : Vec2{0, 1};
        Start(boss, c.Skill);
        std::vector<Vec2> blades;
        for (int frame = 0; frame < 150 && blades.empty(); ++frame) {
            Frames(1);
            blades = AreaEffectsWithin(boss.CenterPos(), 1.5f);
        }
        const std::vector<float> angles = SortedAnglesFrom(axis, boss.CenterPos(), blades);
        ASSERT_EQ(angles.size(), c.Angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 1) << i;
        Seconds(1);
    }
}

// Heiyun's dash ends in three bursting orbs from his middle, 60 degrees apart, the middle one at the hero's middle as
// it stands then: the hero steps aside between the end of the dash and the slash.
TEST_F(ThreeKingdomsBossesTest, HeiyunsDashEndsInThreeOrbsSixtyDegreesApartTheMiddleOneAtTheHerosMiddle) {
    Monster& heiyun = Spawn(MonsterAIType::ThreekingdomsHeiyunAI, {0, 10});
    BossSkill& skill = Start(heiyun, "DashSlashSectorSkill");
    const float dashEnd = skill.Start() + skill.Measure("attack02_ready") + skill.Measure("attack02") - 0.2f;
    std::vector<Vec2> orbs;
    Vec2 axis;
    bool stepped = false;
    for (int frame = 0; frame < 250 && orbs.empty(); ++frame) {
        // The step has to fall between the dash's end and the slash. An aim taken earlier would
        // still point at the old spot, and the middle orb would miss the 0 degrees expected below.
        if (!stepped && GameTime::Now() > dashEnd + 0.05f) {
            Hero->GetNode().Translate({7, 0});
            stepped = true;
        }
        // Taken anew before each frame, so that when the loop ends it holds the aim as it stood
        // just before the orbs left.
        axis = Hero->CenterPos() - heiyun.CenterPos();
        Frames(1);
        orbs = AreaEffectsWithin(heiyun.CenterPos(), 1.5f);
    }
    ASSERT_TRUE(stepped) << "the orbs came before the dash was over";
    const std::vector<float> angles = SortedAnglesFrom(axis, heiyun.CenterPos(), orbs);
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], -60, 1);
    EXPECT_NEAR(angles[1], 0, 1);
    EXPECT_NEAR(angles[2], 60, 1);
}

TEST_F(ThreeKingdomsBossesTest, PanshisPillarsStandInCellsOfTheStageThatNeverShareASide) {
    Monster& panshi = Spawn(MonsterAIType::ThreekingdomsPanshiAI);
    Start(panshi, "FireAreaSkill");
    std::vector<Vec2> pillars;
    for (int frame = 0; frame < 150 && pillars.empty(); ++frame) {
        Frames(1);
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<FirePillarAreaEffectObject*>(&effect))
                pillars.push_back(effect.Position());
            return true;
        });
    }
    const auto& stage = TheStage->StaticData();
    // The stage is centred on the origin, so its lower left corner lies half its size away on both
    // axes.
    const Vec2 corner{-stage.Width / 2, -stage.Height / 2};
    ASSERT_GE(pillars.size(), 1u);
    EXPECT_LE(pillars.size(), 11u);
    std::vector<std::pair<int, int>> cells;
    for (const Vec2 pillar : pillars) {
        // Cells of 5, each pillar within 1.25 of its cell's centre.
        const Vec2 local = pillar - corner - Vec2{2.5f, 2.5f};
        // Distances are counted from the centre of the corner cell, so rounding gives the cell. A
        // pillar 8 right of and 2 above the corner has local (5.5, -0.5): column 1, row 0, and 0.5
        // off the centre each way. The shift of at most 1.25 stays below half a cell, so rounding
        // cannot land in a neighbour.
        const int column = static_cast<int>(std::lround(local.X / 5)), row = static_cast<int>(std::lround(local.Y / 5));
        EXPECT_LE(std::abs(local.X - 5.0f * static_cast<float>(column)), 1.25f + 1e-3f);
        EXPECT_LE(std::abs(local.Y - 5.0f * static_cast<float>(row)), 1.25f + 1e-3f);
        for (const auto& [c, r] : cells)
            EXPECT_GT((c - column) * (c - column) + (r - row) * (r - row), 1);
        cells.emplace_back(column, row);
    }
}

TEST_F(ThreeKingdomsBossesTest, HeiyunsArrowsAllLeaveAtTheHitAlongLanesThroughTheHerosSpot) {
    Monster& heiyun = Spawn(MonsterAIType::ThreekingdomsHeiyunAI);
    const Vec2 spot = Hero->Pos();
    Start(heiyun, "ArrowSkill");
    // A second of wind-up, then the arrows at the hit of the attack clip, 0.3 s into it.
    Seconds(1.2f);
    EXPECT_TRUE(ShotsWithin({}, 1000).empty());
    // The hero leaves at 1.2 s, before the hit at 1.3 s, while the lanes are still measured
    // against the spot noted before the start.
    Hero->GetNode().Translate({4, 0});
    Seconds(0.2f);
    const std::vector<Vec2> first = ShotsWithin({}, 1000);
    ASSERT_EQ(first.size(), 7u);
    Frames(1);
    // Two looks a frame apart give each arrow's direction. This relies on both lists naming the
    // arrows in the same order.
    const std::vector<Vec2> second = ShotsWithin({}, 1000);
    ASSERT_EQ(second.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        // Must be of length 1, as the cross product below is a distance only then. With way (0, 1)
        // and the spot at (3, 4) from the arrow it gives 3, the sideways gap.
        const Vec2 way = (second[i] - first[i]).Normalized();
        const Vec2 toSpot = spot - first[i];
        // The distance from the spot to the arrow's line.
        EXPECT_LE(std::abs(toSpot.X * way.Y - toSpot.Y * way.X), 5.01f) << i;
    }
}

}  // namespace
}  // namespace Vexel
