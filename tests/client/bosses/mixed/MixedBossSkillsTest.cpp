// Skills of the mixed-era bosses that must hold at their edges: the glory statue's sweeping warnings reach every
// column of a wide fence without a late step and its pillars keep inside the fence, Loki never stays outside the arena
// or out of reach, and the crusades captain gives his bow's glows back. Loki's runs follow the hero's height and shed
// their pillars, his vanishing strike comes out inside the fence and lasts all of its clips, Tiehan's and Hochmeister's
// wide blows hurt by their own powers, the thunder warrior holds his pose once, and some steps wait for their skill's
// first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "engine/physics/Collider.h"

namespace Vexel {
namespace {

class MixedBossSkillsTest : public testing::Test, public BossRowArena {
protected:
    void CutShort(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }
};

TEST_F(MixedBossSkillsTest, TheGloryStatuesSweepWarnsAColumnATenthOfASecondApart) {
    Monster& statue = Spawn(MonsterAIType::EraMix_Boss_GloryStatueAI);
    const int before = TheStage->AliveIndicatorCount();
    Start(statue, "EraMix_GloryStatueAreaEffectAction");
    Frames(1);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - before, 5) << "the first column at once";
    Frames(4);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - before, 5) << "the second a tenth of a second later";
    Frames(2);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - before, 10);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// In a wide fence the columns outnumber what 0.1 s apart fits in the skill: the sweep still warns every column, left
// to right, after the skill has ended, and nothing is left pending in the skill to be reported late.
TEST_F(MixedBossSkillsTest, TheGloryStatuesSweepWarnsEveryColumnOfAWideFenceWithoutALateStep) {
    TheStage->SetFenceRect(Rect::FromCenter(TheStage->WalkableArea().Center(), {200, 50}));
    Monster& statue = Spawn(MonsterAIType::EraMix_Boss_GloryStatueAI);
    constexpr int Columns = 200 / 4;
    int laid = 0, previous = TheStage->AliveIndicatorCount();
    bool endedBeforeTheLastColumn = false;
    Start(statue, "EraMix_GloryStatueAreaEffectAction");
    for (int frame = 0; frame < 10 * 50; ++frame) {
        Frames(1);
        const int now = TheStage->AliveIndicatorCount();
        laid += std::max(0, now - previous);
        previous = now;
        if (statue.Action().IsIdle() && laid < 5 * Columns)
            endedBeforeTheLastColumn = true;
    }
    EXPECT_TRUE(endedBeforeTheLastColumn) << "the fence is wider than the skill is long";
    EXPECT_EQ(laid, 5 * Columns);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// The sweep's pillars stand in columns 4 apart from a radius inside the fence's left edge, five rows 4 apart about
// the statue's centre; a column that would cross the fence's top or bottom is moved to stand a radius inside it, and
// in a fence too low for it the bottom wins. A fence narrower than two radii has no column.
TEST_F(MixedBossSkillsTest, TheGloryStatuesPillarsKeepARadiusInsideTheFence) {
    const Vec2 middle = TheStage->WalkableArea().Center();
    const struct {
        const char* Name;
        Vec2 Fence;
        float StatueY;
        int Columns;
        float Top, Bottom;
    } cases[] = {
        {"the top row held below the top", {30, 30}, 8, 7, 13, -3},
        {"the bottom row held above the bottom", {30, 30}, -14, 7, 3, -13},
        {"the bottom wins in a low fence", {30, 16}, 0, 7, 10, -6},
        {"no column in a narrow fence", {3, 30}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TheStage->SetFenceRect(Rect::FromCenter(middle, c.Fence));
        Monster& statue = Spawn(MonsterAIType::EraMix_Boss_GloryStatueAI, middle + Vec2{0, c.StatueY});
        ASSERT_NEAR(statue.Pos().Y, middle.Y + c.StatueY, 1e-3f);
        Start(statue, "EraMix_GloryStatueAreaEffectAction");
        std::vector<Vec2> pillars;
        for (int frame = 0; frame < 10 * 50 && pillars.empty() && !statue.Action().IsIdle(); ++frame) {
            Frames(1);
            pillars = AreaEffectsOf<FirePillarAreaEffectObject>();
        }
        ASSERT_EQ(pillars.size(), static_cast<std::size_t>(5 * c.Columns));
        if (c.Columns > 0) {
            const auto [low, high] = std::ranges::minmax(pillars, {}, &Vec2::Y);
            const auto [left, right] = std::ranges::minmax(pillars, {}, &Vec2::X);
            EXPECT_NEAR(high.Y - middle.Y, c.Top, 1e-3f);
            EXPECT_NEAR(low.Y - middle.Y, c.Bottom, 1e-3f);
            EXPECT_NEAR(left.X - middle.X, -c.Fence.X / 2 + 2, 1e-3f);
            EXPECT_NEAR(right.X - left.X, 4.0f * static_cast<float>(c.Columns - 1), 1e-3f);
        }
        statue.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

TEST_F(MixedBossSkillsTest, LokiCutShortBeyondThePortalsComesBackOntoTheArenaWithinReach) {
    Monster& loki = Spawn(MonsterAIType::EraMix_Boss_LokiAI);
    const Rect arena = TheStage->WalkableArea();
    const auto onTheArena = [&] {
        const Vec2 at = loki.Pos();
        return at.X >= arena.XMin() && at.X <= arena.XMax() && at.Y >= arena.YMin() && at.Y <= arena.YMax();
    };
    Start(loki, "EraMixLokiPortalDashAndAreaEffectAction");
    for (int frame = 0; frame < 10 * 50 && onTheArena(); ++frame)
        Frames(1);
    ASSERT_FALSE(onTheArena()) << "he waits 7 units beyond the right portal";
    // His run has begun, and beyond the portals nothing reaches him.
    Seconds(0.2f);
    ASSERT_FALSE(onTheArena());
    EXPECT_TRUE(loki.IsImmuneToHit());
    CutShort(loki);
    EXPECT_TRUE(onTheArena());
    EXPECT_FALSE(loki.IsImmuneToHit());
    EXPECT_TRUE(loki.IsCheckHitOnCollisionArea());
    EXPECT_TRUE(loki.GetNode().GetComponent<Engine::CircleCollider>().IsEnabled());
}

// Loki's four runs each open at the hero's height as the portals open again, half a unit below it, and leave a pair
// of fire pillars 4 units above and below his way every 0.3 s of the run, the first as he starts to move.
TEST_F(MixedBossSkillsTest, LokisRunsFollowTheHeroFromRunToRunAndShedPillarPairsOnTheWay) {
    Monster& loki = Spawn(MonsterAIType::EraMix_Boss_LokiAI);
    const float portal = 0.45f * TheStage->StaticData().Width;
    const float heights[] = {-8, -5, -2, 1};
    std::vector<std::vector<Vec2>> runs;
    std::set<const IStageAreaEffect*> seen;
    float last = loki.Pos().X;
    bool steppedOut = false;
    Start(loki, "EraMixLokiPortalDashAndAreaEffectAction");
    for (int frame = 0; frame < 40 * 50 && !loki.Action().IsIdle(); ++frame) {
        Frames(1);
        const float x = loki.Pos().X;
        if (x > last + 10 && runs.size() == std::size(heights)) {
            EXPECT_NEAR(x, portal, 1e-3f) << "out of the left portal, moved to the right edge of the runs";
            steppedOut = true;
        } else if (x > last + 10) {
            // Placed half a unit below the hero for this run; the hero then moves to the next run's height.
            EXPECT_NEAR(loki.Pos().Y, heights[runs.size()] - 0.5f, 1e-3f);
            runs.emplace_back();
            if (runs.size() < std::size(heights))
                Hero->GetNode().SetPosition({-portal, heights[runs.size()]});
        }
        last = x;
        // A pillar taken from the pool again is new in the frame it is taken.
        std::set<const IStageAreaEffect*> alive;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (!dynamic_cast<FirePillarAreaEffectObject*>(&effect))
                return true;
            alive.insert(&effect);
            if (!seen.contains(&effect) && !runs.empty())
                runs.back().push_back(effect.Position());
            return true;
        });
        seen = std::move(alive);
    }
    EXPECT_TRUE(loki.Action().IsIdle());
    EXPECT_TRUE(steppedOut);
    ASSERT_EQ(runs.size(), std::size(heights));
    const float across = 0.9f * TheStage->StaticData().Width + 17;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE(run);
        const std::vector<Vec2>& pillars = runs[run];
        ASSERT_EQ(pillars.size() % 2, 0u);
        // A pair each 0.3 s of the run, the first as it starts; each wait is counted from the frame that shed, so
        // it may last a frame longer.
        const auto pairs = static_cast<float>(pillars.size() / 2);
        EXPECT_GE(pairs, std::floor(across / 15 / (0.3f + 0.02f)) + 1);
        EXPECT_LE(pairs, std::floor(across / 15 / 0.3f) + 1);
        EXPECT_NEAR(pillars[0].X, portal + 7 - 15 * 0.02f, 1e-3f) << "the first pair as he starts to move";
        for (std::size_t i = 0; i < pillars.size(); i += 2) {
            const float way = heights[run] - 0.5f;
            EXPECT_NEAR(pillars[i].Y, way - 4, 1e-3f) << "below his way first";
            EXPECT_NEAR(pillars[i + 1].Y, way + 4, 1e-3f);
            EXPECT_FLOAT_EQ(pillars[i].X, pillars[i + 1].X);
            if (i >= 2) {
                EXPECT_NEAR(pillars[i - 2].X - pillars[i].X, 15 * 0.3f, 15 * 0.02f + 1e-3f);
            }
        }
    }
}

// Loki comes out within 10 units of a hero at the fence's top but never beyond the fence, strikes there and, away
// from the fence, rings his slashes out from where he stands, not from his middle; he is then ready to be hit again.
TEST_F(MixedBossSkillsTest, LokisVanishingStrikeComesOutInsideTheFenceAndRingsOutFromHisFeet) {
    const Vec2 middle = TheStage->WalkableArea().Center();
    const Rect fence = Rect::FromCenter(middle, {20, 20});
    TheStage->SetFenceRect(fence);
    const Vec2 top{middle.X, fence.YMax() - 0.5f};
    // Out of the slashes' way, which would be spent on him when Loki comes out beside him.
    Hero->SetImmuneToHit();
    int onTheEdge = 0, rings = 0;
    for (int use = 0; use < 8; ++use) {
        SCOPED_TRACE(use);
        Hero->GetNode().SetPosition(top);
        Monster& loki = Spawn(MonsterAIType::EraMix_Boss_LokiAI, middle);
        const BossSkill& strike = Start(loki, "EraMixLokiRandomPosAttackAction");
        const float strikesAt = strike.Start() + strike.Measure("die") + 0.3f + strike.MeasureHit("attack02");
        while (TheStage->Now() <= strikesAt)
            Frames(1);
        const Vec2 at = loki.Pos();
        EXPECT_TRUE(at.X >= fence.XMin() && at.X <= fence.XMax() && at.Y >= fence.YMin() && at.Y <= fence.YMax())
            << at.X << ", " << at.Y;
        EXPECT_LE(Distance(at, top), 10 + 1e-3f);
        onTheEdge += std::abs(at.Y - fence.YMax()) < 1e-3f ? 1 : 0;
        if (at.Y < fence.YMax() - 1) {
            ++rings;
            const std::vector<Vec2> slashes = ShotsWithin(at, 1);
            const std::vector<float> angles = SortedAnglesFrom({0, 1}, at, slashes);
            ASSERT_EQ(angles.size(), 8u);
            for (std::size_t i = 0; i < angles.size(); ++i)
                EXPECT_NEAR(angles[i], -180 + 45.0f * static_cast<float>(i), 0.5f);
        }
        EXPECT_FALSE(loki.IsImmuneToHit());
        EXPECT_TRUE(loki.IsCheckHitOnCollisionArea());
        EXPECT_TRUE(loki.GetNode().GetComponent<Engine::CircleCollider>().IsEnabled());
        KillAndTakeAway(loki);
    }
    EXPECT_GT(onTheEdge, 0) << "some point drawn beyond the fence is brought back onto its edge";
    EXPECT_GT(rings, 0);
    TheStage->SetFenceRect(std::nullopt);
}

// Tiehan's pen stroke hurts by his body's power alone, and Hochmeister's shock wave by his special attack power; the
// hero stands inside each, clear of what else the skill looses, and the first hit he takes is that one.
TEST_F(MixedBossSkillsTest, TheWideBlowsHurtByTheirOwnPowers) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        // Where the hero stands from the boss's centre.
        Vec2 Offset;
        bool ByTouch;
    } cases[] = {
        // Off the cross of missiles, 5.7 units out in a stroke of 8.
        {MonsterAIType::EraMix_Boss_TiehanAI, "EraMixTiehanAreaEffectProjectileAction", {4, -4}, true},
        {MonsterAIType::EraMix_HochmeisterAI, "EraMixHochmeisterSectorReflectionObjectAction", {0, -7}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        const float touch = boss.CollisionAttackPower(), special = boss.SpecialAttackPower();
        ASSERT_GT(std::abs(touch - special), 0.05f * special) << "else the powers would not tell";
        const Vec2 heroCentre = Hero->CenterPos() - Hero->Pos();
        Hero->GetNode().SetPosition(boss.CenterPos() + c.Offset - heroCentre);
        Start(boss, c.Skill);
        float lost = 0;
        for (int frame = 0; frame < 10 * 50 && lost <= 0 && !boss.Action().IsIdle(); ++frame) {
            const float before = Hero->CurrentHP();
            Step();
            lost = before - Hero->CurrentHP();
        }
        EXPECT_NEAR(lost, c.ByTouch ? touch : special, 1e-3f * special);
        TheStage->KillAllMonsterAllianceCharacters();
        Hero->RecoverHP(*TheStage, Hero->MaxHP());
        Seconds(12);
    }
}

// He comes out to strike 0.3 s into his hiding clip but is busy for the whole of his four clips, the hiding one
// included.
TEST_F(MixedBossSkillsTest, LokisVanishingStrikeLastsItsFourClips) {
    Monster& loki = Spawn(MonsterAIType::EraMix_Boss_LokiAI);
    BossSkill& strike = Start(loki, "EraMixLokiRandomPosAttackAction");
    const float hide = strike.Measure("hide");
    ASSERT_GT(hide, 0.3f) << "else the hiding clip would not tell";
    EXPECT_NEAR(strike.Duration(), strike.Measure("die") + hide + strike.Measure("attack02") + strike.Measure("idle"),
                1e-4f);
}

// The thunder warrior's held pose plays once at its own length, and the skill counts one second for it whatever
// that length: a short pose hands over to the close early, a long one is still held past the second.
TEST_F(MixedBossSkillsTest, TheThunderWarriorsHeldPosePlaysOnceWhileTheSkillCountsASecondForIt) {
    const struct {
        float Held;
        float At;
        const char* Playing;
    } cases[] = {{0.6f, 0.7f, "skill04_end"}, {1.5f, 1.2f, "skill04_idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Held);
        Monster& warrior = Spawn(MonsterAIType::EraMix_Boss_ThunderWarriorAI);
        ReplaceClip(warrior, {.Name = "skill04_idle", .Duration = c.Held});
        ASSERT_NE(Row->Opening, nullptr);
        BossSkill& spin = StartBossSkill(*TheStage, warrior, Hero, *Row->Opening);
        const float ready = spin.Measure("skill04_ready");
        EXPECT_FLOAT_EQ(spin.Duration(), ready + 1 + spin.Measure("skill04_end"));
        while (TheStage->Now() < spin.Start() + ready + c.At)
            Frames(1);
        EXPECT_EQ(BodyClip(warrior), c.Playing);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

TEST_F(MixedBossSkillsTest, TheCrusadesCaptainsBowSkillsGiveTheirGlowsBackWhenCutShort) {
    const std::string folder = "Stages/Characters/SkeletalSkeletons/Crusades/Crusades_CrusadesCaptain/";
    for (const char* skill :
         {"EraMixCrusadesCaptainReflectionHomingBoomerangAction", "EraMixCrusadesCaptainSectorReflectionObjectAction"})
        for (const char* glow : {"CrusadesCaptain_Attack02_ReadyEffect", "CrusadesCaptain_Attack02_Effect"}) {
            SCOPED_TRACE(std::string(skill) + " " + glow);
            // The pool hands out what it was given back last, so the skill takes this very glow.
            Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(folder + glow);
            ResourcePool::Instance().PutBackInstance(folder + glow, lent);
            Monster& captain = Spawn(MonsterAIType::EraMix_CrusadesCaptainAI);
            Start(captain, skill);
            // Past the first draw and aim, into the first shot.
            Seconds(2.2f);
            EXPECT_TRUE(lent.IsActive()) << "shown";
            CutShort(captain);
            EXPECT_FALSE(lent.IsActive());
            Engine::Node& next = ResourcePool::Instance().InstantiateFromResource(folder + glow);
            EXPECT_EQ(&next, &lent) << "back in the pool";
            ResourcePool::Instance().PutBackInstance(folder + glow, next);
            TheStage->KillAllMonsterAllianceCharacters();
            Seconds(2);
        }
}

// Steps that come in a skill's first frame, not as it is chosen: the pharaoh draws his sand's places and warns of his
// mummies there, Edmarr of his hippos.
TEST(MixedFirstFrames, TheirStepsWaitForTheSkillsFirstFrame) {
    const auto dice = [](BossRowArena& arena) {
        Random copy = arena.TheStage->GetRandom();
        return static_cast<float>(copy.NextBits() % 1000000);
    };
    const auto circles = [](BossRowArena& arena) { return static_cast<float>(arena.LaidCircles()); };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<float(BossRowArena&)> Measure;
    } cases[] = {
        {MonsterAIType::EraMix_PharaohAI, "EraMixPharaohRandomAreaEffectAction", dice},
        {MonsterAIType::EraMix_PharaohAI, "EraMixPharaohSummonAction", circles},
        {MonsterAIType::EraMix_EdmarrAI, "EraMixEdmarrSummonAndAreaEffectAction", circles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        Monster& boss = arena.Spawn(c.Type);
        arena.Hero->GetNode().SetPosition({12, -12});
        const float before = c.Measure(arena);
        arena.Start(boss, c.Skill);
        EXPECT_EQ(c.Measure(arena), before);
        arena.Frames(1);
        EXPECT_NE(c.Measure(arena), before);
    }
}

}  // namespace
}  // namespace Vexel
