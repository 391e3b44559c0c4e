// Skills of the mixed-era bosses of the later chapters whose timing or clean-up matters: trails that end with their
// shots, paths drawn before the warnings, and what every exit gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/Shield.h"
#include "engine/physics/Collider.h"

namespace Vexel {
namespace {

class MixedRivalsTest : public testing::Test, public BossRowArena {
protected:
    void CutShort(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }
};

TEST_F(MixedRivalsTest, RuvovurusSlashesRaiseTentaclesBehindThemUntilTheyAreSpent) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_RuvovuruAI);
    Start(boss, "EraMix_Boss_RuvovuruCircleFollowUpProjectileAction");
    // The ring leaves at the repeat's hit, 1.3 s in; a tenth of a second later each slash has raised its first.
    Seconds(1.36f);
    EXPECT_EQ(ShotsWithin(boss.CenterPos(), 5).size(), 8u);
    const std::size_t early = AreaEffectsOf<WoodTentacleObject>().size();
    EXPECT_GE(early, 8u);
    Seconds(1);
    EXPECT_GT(AreaEffectsOf<WoodTentacleObject>().size(), early + 8 * 8);
    // 60 units at 12 a second and speeding up: spent within 5 s, and the last tentacles strike a second later.
    Seconds(6);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    EXPECT_TRUE(AreaEffectsOf<WoodTentacleObject>().empty());
}

TEST_F(MixedRivalsTest, RuvovurusArrowsAreAllAimedAsTheSkillBeginsAndEachWaveIsWarnedFromItsLoopsStart) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_RuvovuruAI);
    const int before = TheStage->AliveIndicatorCount();
    Start(boss, "EraMix_Boss_RuvovuruMultiRectProjectileAction");
    Frames(1);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - before, 17);
    // The second wave's strips come a loop later, while the first still warns until its arrows leave at 1.3 s.
    Seconds(1.02f);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - before, 34);
    Seconds(0.3f);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - before, 17);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 17);
    CutShort(boss);
    Seconds(1);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 17) << "the later waves never leave";
}

// Cut short at any moment, from the walk out to the last dash onto the hero, and even while he waits beyond the
// arena after his last dash across, the boss stands inside the arena with his collider on.
TEST_F(MixedRivalsTest, TheDashesAcrossLeaveTheBossInsideTheArenaWithItsColliderHoweverTheyEnd) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_GekkouHardAI, "EraMix_Boss_GekkouHardOutsideDashProjectileAction"},
        {MonsterAIType::EraMix_Boss_SorajinAI, "EraMix_Boss_SorajinOutsideDashProjectileAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        bool seenOutside = false;
        for (int cut = 5; cut <= 400; cut += 5) {
            BossRowArena arena;
            Monster& boss = arena.Spawn(c.Boss);
            const Rect inside = arena.TheStage->WalkableArea();
            arena.Start(boss, c.Skill);
            arena.Frames(cut);
            if (boss.Action().IsIdle())
                break;
            seenOutside = seenOutside || !inside.Contains(boss.Pos());
            boss.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
            EXPECT_TRUE(inside.Contains(boss.Pos())) << cut << " frames in";
            EXPECT_TRUE(boss.GetNode().GetComponent<Engine::CircleCollider>().IsEnabled()) << cut << " frames in";
        }
        EXPECT_TRUE(seenOutside);
    }
}

// The stones land 7 s after they are warned of, long after the skill, and each throws its ring of thorns then.
TEST_F(MixedRivalsTest, SorajinsStonesThrowTheirThornsAsTheyLand) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_SorajinAI);
    Start(boss, "EraMix_Boss_SorajinRandomDropStoneAction");
    Seconds(2.5f);
    ASSERT_EQ(AreaEffectsOf<FallingRockAreaEffectObject>().size(), 8u);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    Seconds(7);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 8 * 6);
}

// The Crooner's shield stays after his skill, as it is the skill's point.
TEST_F(MixedRivalsTest, TheHardCroonersShieldStaysAfterHisSkill) {
    Monster& crooner = Spawn(MonsterAIType::EraMix_Boss_CroonerHardAI);
    Start(crooner, "EraMix_Boss_CroonerHardShieldAction");
    Seconds(4);
    ASSERT_TRUE(crooner.GetShield());
    EXPECT_EQ(crooner.GetShield()->Amount(), 30);
}

// Cut short mid-dash, the hard Denbei's cut goes back to its pool hidden and still, to be taken by the next skill.
TEST_F(MixedRivalsTest, TheHardDenbeisCutGoesBackStillWhenHisDashIsCutShort) {
    static constexpr const char* Path = "Stages/AttackActionEffects/Tiehan_Pen_effect";
    Engine::Node& cut = ResourcePool::Instance().InstantiateFromResource(Path);
    ResourcePool::Instance().PutBackInstance(Path, cut);
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_DenbeiHardAI);
    Start(boss, "EraMix_Boss_DenbeiHardDashAndHomingProjectileAction");
    // The slash clip's hit comes 2.3 s in, after the 1 s wind-up and the 1 s run.
    Seconds(2.5f);
    EXPECT_TRUE(cut.IsActive());
    EXPECT_EQ(FirstTrackClip(cut), "slash_eff");
    CutShort(boss);
    EXPECT_FALSE(cut.IsActive());
    EXPECT_EQ(FirstTrackClip(cut), "");
    EXPECT_EQ(&ResourcePool::Instance().InstantiateFromResource(Path), &cut);
}

// From his vanishing until his blow the hard Loki cannot be hit, touched or hurt by touch; cut short meanwhile, he is
// all of it again.
TEST_F(MixedRivalsTest, TheHardLokiCutShortWhileVanishedCanBeHitAgain) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_LokiHardAI);
    Start(boss, "EraMix_Boss_LokiHardCircleFollowUpProjectileAction");
    Seconds(1.1f);
    EXPECT_TRUE(boss.IsImmuneToHit());
    EXPECT_FALSE(boss.IsCheckHitOnCollisionArea());
    EXPECT_FALSE(boss.GetNode().GetComponent<Engine::CircleCollider>().IsEnabled());
    CutShort(boss);
    EXPECT_FALSE(boss.IsImmuneToHit());
    EXPECT_TRUE(boss.IsCheckHitOnCollisionArea());
    EXPECT_TRUE(boss.GetNode().GetComponent<Engine::CircleCollider>().IsEnabled());
}

// The hard Gekkou's stream of slashes runs a full second from the attack clip's hit, and the hard Edmarr's lightning
// counts his 2 s attack clip and 0.4 s of idle: both clips are longer than a rig's usual second.
TEST_F(MixedRivalsTest, TheHardGekkousStreamAndTheHardEdmarrsLightningFitTheirLongAttackClips) {
    {
        Monster& boss = Spawn(MonsterAIType::EraMix_Boss_GekkouHardAI);
        Start(boss, "EraMix_Boss_GekkouHardDirectedMultipleProjectileAction");
        // Ready 1 s, then the hit 0.6 s into the attack: ten slashes a tenth of a second apart, all still flying.
        Seconds(2.9f);
        EXPECT_GE(TheStage->AliveProjectileCount(), 10);
        EXPECT_LE(TheStage->AliveProjectileCount(), 11);
    }
    BossRowArena arena;
    Monster& boss = arena.Spawn(MonsterAIType::EraMix_Boss_EdmarrHardAI);
    arena.Start(boss, "EraMix_Boss_EdmarrHardSectorLightningAction");
    // Ready, wait, the 2 s attack and 0.4 s of idle.
    arena.Seconds(4.2f);
    EXPECT_FALSE(boss.Action().IsIdle());
    arena.Seconds(0.4f);
    EXPECT_TRUE(boss.Action().IsIdle());
}

// After the third dash across the boss is warned of one more dash, onto the hero's spot, and ends its skill there.
TEST_F(MixedRivalsTest, TheDashesAcrossEndWithADashOntoTheHero) {
    for (const MonsterAIType type : {MonsterAIType::EraMix_Boss_GekkouHardAI, MonsterAIType::EraMix_Boss_SorajinAI}) {
        BossRowArena arena;
        Monster& boss = arena.Spawn(type);
        arena.Start(boss, type == MonsterAIType::EraMix_Boss_SorajinAI
                              ? "EraMix_Boss_SorajinOutsideDashProjectileAction"
                              : "EraMix_Boss_GekkouHardOutsideDashProjectileAction");
        int frames = 0;
        while (!boss.Action().IsIdle() && frames < 3000) {
            arena.Frames(1);
            ++frames;
        }
        ASSERT_TRUE(boss.Action().IsIdle());
        EXPECT_LT((boss.Pos() - arena.Hero->Pos()).Magnitude(), 1.0f);
    }
}

// Wave n holds n strikes 4.5 × n out in a fan of 90 degrees, a quarter of a second after the last, all in the way
// taken at the first.
TEST_F(MixedRivalsTest, TheHardEdmarrsLightningMarchesOutAlongTheWayOfItsFirstWave) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_EdmarrHardAI);
    Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{10, 0});
    Start(boss, "EraMix_Boss_EdmarrHardSectorLightningAction");
    while (AreaEffectsOf<ZeusLightningAreaEffectObject>().empty() && !boss.Action().IsIdle())
        Frames(1);
    const std::vector<Vec2> first = AreaEffectsOf<ZeusLightningAreaEffectObject>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR((first[0] - boss.CenterPos()).Magnitude(), 4.5f, 1e-3f);
    EXPECT_NEAR(SortedAnglesFrom({1, 0}, boss.CenterPos(), first)[0], 0, 1e-2f);
    // The hero goes below him; the next waves keep to the right.
    Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{0, -10});
    Seconds(0.25f);
    std::vector<Vec2> second;
    for (const Vec2 at : AreaEffectsOf<ZeusLightningAreaEffectObject>())
        if ((at - first[0]).Magnitude() > 1e-3f)
            second.push_back(at);
    ASSERT_EQ(second.size(), 2u);
    for (const Vec2 at : second)
        EXPECT_NEAR((at - boss.CenterPos()).Magnitude(), 9, 1e-3f);
    const std::vector<float> angles = SortedAnglesFrom({1, 0}, boss.CenterPos(), second);
    EXPECT_NEAR(angles[0], -22.5f, 1e-2f);
    EXPECT_NEAR(angles[1], 22.5f, 1e-2f);
    Seconds(0.5f);
    EXPECT_EQ(AreaEffectsOf<ZeusLightningAreaEffectObject>().size(), 1u + 2 + 3 + 4);
}

// Each of the six releases of the hard Dravin's spin leaves three pairs 120 degrees apart, the two of a pair turning
// opposite ways; the releases alternate between pairs at 0, 120 and 240 degrees and pairs at 60, 180 and 300.
TEST_F(MixedRivalsTest, TheHardDravinsSpinReleasesAlternatePairsTurningOppositeWays) {
    Hero->SetImmuneToHit();
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_DravinHardAI);
    Start(boss, "EraMix_Boss_DravinHardSpinAreaEffectAction");
    std::map<const void*, Vec2> seen;
    int releases = 0;
    for (int frame = 0; frame < 50 * 20 && !boss.Action().IsIdle(); ++frame) {
        std::map<const void*, Vec2> now;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<SpinMoveObject*>(&effect))
                now[&effect] = effect.Position();
            return true;
        });
        std::vector<Vec2> fresh;
        for (const auto& [body, at] : now)
            if (!seen.contains(body))
                fresh.push_back(at);
        seen = std::move(now);
        Frames(1);
        if (fresh.empty())
            continue;
        SCOPED_TRACE(releases);
        ASSERT_EQ(fresh.size(), 6u);
        // One frame on, the two of each pair have turned a little, one each way, from their common start.
        const Vec2 axis = Vec2{1, 0}.Rotated(releases % 2 == 0 ? 0.0f : 60.0f);
        const std::vector<float> angles = SortedAnglesFrom(axis, boss.CenterPos(), fresh);
        for (int pair = 0; pair < 3; ++pair) {
            const float lower = angles[static_cast<std::size_t>(2 * pair)];
            const float upper = angles[static_cast<std::size_t>(2 * pair + 1)];
            EXPECT_NEAR((lower + upper) / 2, -120.0f + 120.0f * static_cast<float>(pair), 0.05f);
            EXPECT_GT(upper - lower, 0.1f);
            EXPECT_LT(upper - lower, 5.0f);
        }
        ++releases;
    }
    EXPECT_EQ(releases, 6);
}

// The second hard Quillan's lanes: five across the arena 2 units in from each side, a column of strikes in each from
// the bottom edge up, and in every wave all but one safe lane struck; each safe lane lies one or two from the last.
TEST_F(MixedRivalsTest, TheSecondHardQuillansLanesLeaveOneSafeLaneEachWave) {
    Hero->SetImmuneToHit();
    const Rect arena = MonsterBodies::ArenaOf(*TheStage);
    const float w = (arena.Width - 4) / 5;
    const int column = static_cast<int>(std::ceil(arena.Height / w));
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_QuillanHard2AI);
    Start(boss, "EraMix_Boss_QuillanHard2VerticalGridAreaEffectAction");
    std::set<const IStageAreaEffect*> seen;
    std::vector<int> safeLanes;
    for (int frame = 0; frame < 50 * 20 && !boss.Action().IsIdle(); ++frame) {
        Frames(1);
        std::map<int, std::vector<float>> lanes;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<ZeusLightningAreaEffectObject*>(&effect) && seen.insert(&effect).second) {
                const float lane = (effect.Position().X - arena.XMin() - 2 - w / 2) / w;
                EXPECT_NEAR(lane, std::round(lane), 1e-3f);
                lanes[static_cast<int>(std::round(lane))].push_back(effect.Position().Y);
            }
            return true;
        });
        if (lanes.empty())
            continue;
        ASSERT_EQ(lanes.size(), 4u);
        int safe = 0;
        for (int lane = 0; lane < 5; ++lane) {
            if (!lanes.contains(lane)) {
                safe = lane;
                continue;
            }
            std::vector<float>& ys = lanes[lane];
            std::ranges::sort(ys);
            ASSERT_EQ(static_cast<int>(ys.size()), column);
            for (int m = 0; m < column; ++m)
                EXPECT_NEAR(ys[static_cast<std::size_t>(m)], arena.YMin() + w / 2 + w * static_cast<float>(m), 1e-3f);
        }
        if (!safeLanes.empty()) {
            EXPECT_GE(std::abs(safe - safeLanes.back()), 1);
            EXPECT_LE(std::abs(safe - safeLanes.back()), 2);
        }
        safeLanes.push_back(safe);
    }
    EXPECT_EQ(safeLanes.size(), 3u);
}

// Quillan's poison comes in rings of eight about the hero's centre as the first ring is warned of, 12, then 8, then
// 4 units out, however he moves meanwhile.
TEST_F(MixedRivalsTest, QuillansPoisonRingsCloseInAboutWhereTheHeroFirstStood) {
    Hero->SetImmuneToHit();
    Hero->GetNode().SetPosition({3, -5});
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_QuillanAI);
    Start(boss, "EraMix_Boss_QuillanMultiCircleAreaEffectAction");
    const Vec2 centre = Hero->CenterPos();
    std::set<const IStageAreaEffect*> seen;
    std::vector<float> rings;
    for (int frame = 0; frame < 50 * 20 && !boss.Action().IsIdle(); ++frame) {
        Frames(1);
        if (LaidCircles() > 0)
            Hero->GetNode().SetPosition({-6, 2});
        std::vector<float> distances;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<PoisonousAreaEffectObject*>(&effect) && seen.insert(&effect).second)
                distances.push_back((effect.Position() - centre).Magnitude());
            return true;
        });
        if (distances.empty())
            continue;
        ASSERT_EQ(distances.size(), 8u);
        for (const float distance : distances)
            EXPECT_NEAR(distance, distances[0], 1e-3f);
        rings.push_back(distances[0]);
    }
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_NEAR(rings[0], 12, 1e-3f);
    EXPECT_NEAR(rings[1], 8, 1e-3f);
    EXPECT_NEAR(rings[2], 4, 1e-3f);
}

}  // namespace
}  // namespace Vexel
