// Which way the mixed era's fans leave. A fan thrown as a dash ends keeps to the dash's way when the hero has stepped
// aside since the run began; the others are aimed at where he stands as they leave. Either way each member keeps its
// own angle about that way. Some volleys leave at a fixed moment of a clip or of a run, and some rings from a circle
// about the boss's centre, the hard Voltmar's each ball at the hero from its own place.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class MixedFanAimsTest : public testing::Test, public BossRowArena {
protected:
    enum class Aim { AlongTheDash, AtTheHeroAfterTheDash, AtTheHero };
    struct Volley {
        Vec2 Centre;
        std::vector<Vec2> Bodies;
    };

    // Every living projectile and area effect, with where it is.
    std::vector<std::pair<const void*, Vec2>> Bodies() {
        std::vector<std::pair<const void*, Vec2>> bodies;
        std::vector<IStageProjectile*> projectiles;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), projectiles);
        for (const IStageProjectile* projectile : projectiles)
            bodies.emplace_back(projectile, projectile->Position());
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            bodies.emplace_back(&effect, effect.Position());
            return true;
        });
        return bodies;
    }

    // Seconds from the skill's start to the frame in which its first body is seen.
    float FirstVolleyAfter(Monster& boss, const BossSkill& skill) {
        std::set<const void*> before;
        for (const auto& [body, at] : Bodies())
            before.insert(body);
        for (int frame = 0; frame < 50 * 10 && !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            for (const auto& [body, at] : Bodies())
                if (!before.contains(body))
                    return TheStage->Now() - skill.Start();
        }
        ADD_FAILURE() << "no volley";
        return 0;
    }

    // Kills the boss and waits until everything he loosed is gone, so that the next boss starts on a clear stage.
    void ClearAway(Monster& boss) {
        boss.ForceKillSelf(*TheStage);
        for (int frame = 0; frame < 50 * 40 && !Bodies().empty(); ++frame)
            Frames(1);
        Hero->GetNode().SetPosition({0, -8});
    }

    // The bodies of the skill's first volley where they are first seen, and the boss's centre then. With
    // `stepAside` the hero moves off to the boss's side once the boss has begun to move.
    Volley FirstVolley(Monster& boss, bool stepAside) {
        std::set<const void*> before;
        for (const auto& [body, at] : Bodies())
            before.insert(body);
        const Vec2 start = boss.Pos();
        bool stepped = false;
        for (int frame = 0; frame < 50 * 10 && !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            if (stepAside && !stepped && Distance(boss.Pos(), start) > 0.05f) {
                Hero->GetNode().SetPosition({boss.Pos().X + 10, boss.Pos().Y});
                stepped = true;
            }
            Volley volley{.Centre = boss.CenterPos()};
            for (const auto& [body, at] : Bodies())
                if (!before.contains(body))
                    volley.Bodies.push_back(at);
            if (!volley.Bodies.empty()) {
                EXPECT_EQ(stepAside, stepped);
                return volley;
            }
        }
        ADD_FAILURE() << "no volley";
        return {};
    }
};

TEST_F(MixedFanAimsTest, FansKeepTheirAnglesAboutTheDashOrTheHeroAsTheyLeave) {
    const Vec2 down{0, -1};
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        // The dash's way is straight down at the hero below; the way to him is taken as the volley leaves, after he
        // has stepped aside from a dash.
        Aim Aimed;
        std::vector<float> Angles;
    } cases[] = {
        // Six shuriken at 120 / 6 apart, none along the dash itself; Fengsha's one great slash along it.
        {MonsterAIType::EraMix_BossKazemonAI,
         "EraMix_BossKazemonDashReflectionObjectAction",
         Aim::AlongTheDash,
         {-50, -30, -10, 10, 30, 50}},
        {MonsterAIType::EraMix_Boss_FengshaAI, "EraMixFengshaDashSlashAction", Aim::AlongTheDash, {0}},
        // Orlek's cannonballs and Freya's orbs follow a dash but are aimed afresh, at the hero where he stepped to.
        {MonsterAIType::EraMix_OrlekAI,
         "EraMixOrlekDashSectorSplitObjectAction",
         Aim::AtTheHeroAfterTheDash,
         {-60, -30, 0, 30, 60}},
        {MonsterAIType::EraMix_Boss_FreyaAI,
         "EraMixFreyaDashSplitObjectAction",
         Aim::AtTheHeroAfterTheDash,
         {-48, -24, 0, 24, 48}},
        // Even fans leave nothing straight at the hero; a fan of n over S degrees has its members S / n apart.
        {MonsterAIType::EraMix_HectorAI,
         "EraMixHectorSectorReflectionObjectAction",
         Aim::AtTheHero,
         {-62.5f, -37.5f, -12.5f, 12.5f, 37.5f, 62.5f}},
        {MonsterAIType::EraMix_CrusadesCaptainAI,
         "EraMixCrusadesCaptainSectorReflectionObjectAction",
         Aim::AtTheHero,
         {-62.5f, -37.5f, -12.5f, 12.5f, 37.5f, 62.5f}},
        {MonsterAIType::EraMix_MammothChiefAI,
         "EraMixMammothChiefSectorReflectionObjectAction",
         Aim::AtTheHero,
         {-72, -36, 0, 36, 72}},
        {MonsterAIType::EraMix_BossJouzenAI,
         "EraMix_BossJouzenHomingReflectionSplitObjectAction",
         Aim::AtTheHero,
         {-72, -36, 0, 36, 72}},
        {MonsterAIType::EraMix_HochmeisterAI,
         "EraMixHochmeisterSectorReflectionObjectAction",
         Aim::AtTheHero,
         {-64.29f, -42.86f, -21.43f, 0, 21.43f, 42.86f, 64.29f}},
        {MonsterAIType::EraMix_BossGreekGeneralAI,
         "EraMix_BossGreekGeneralSectorReflectionObjectAction",
         Aim::AtTheHero,
         {-20, 0, 20}},
        {MonsterAIType::EraMix_Boss_DriverAI, "EraMixDriverReflectionSplitObjectAction", Aim::AtTheHero, {-40, 0, 40}},
        {MonsterAIType::EraMix_BossGekkouAI,
         "EraMix_BossGekkouSectorReflectionSplitObjectAction",
         Aim::AtTheHero,
         {-32, -16, 0, 16, 32}},
        {MonsterAIType::EraMix_BossGekkouAI,
         "EraMix_BossGekkouSectorProjectileAction",
         Aim::AtTheHero,
         {-51.43f, -34.29f, -17.14f, 0, 17.14f, 34.29f, 51.43f}},
        // The first of the eight turning fans of six, 25 degrees apart, turned 17.5 degrees clockwise of the aim.
        {MonsterAIType::EraMix_Boss_FreyaAI,
         "EraMixFreyaMultiSectorProjectileAction",
         Aim::AtTheHero,
         {-80, -55, -30, -5, 20, 45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        Start(boss, c.Skill);
        const Volley volley = FirstVolley(boss, c.Aimed != Aim::AtTheHero);
        const Vec2 axis = c.Aimed == Aim::AlongTheDash ? down : (Hero->Pos() - volley.Centre).Normalized();
        const std::vector<float> angles = SortedAnglesFrom(axis, volley.Centre, volley.Bodies);
        ASSERT_EQ(angles.size(), c.Angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 0.5f) << i;
        ClearAway(boss);
    }
}

// A volley timed by a fixed part of its attack clip, or by the end of a clip or a run rather than by a hit, leaves in
// the first frame past that moment.
TEST_F(MixedFanAimsTest, FirstVolleysLeaveAtTheirOwnMoments) {
    using Moment = float (*)(const BossSkill&);
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        Moment At;
    } cases[] = {
        // 0.2 s into the attack, whatever its events.
        {MonsterAIType::EraMix_HectorAI, "EraMixHectorSectorReflectionObjectAction",
         [](const BossSkill& s) {
             return s.Measure("PrepareSingleExecutionBegin") + s.Measure("PrepareSingleExecutionRepeat") + 0.2f;
         }},
        {MonsterAIType::EraMix_HectorAI, "EraMixHectorSpinMoveObjectAction",
         [](const BossSkill& s) {
             return s.Measure("PrepareSingleExecutionBegin") + s.Measure("PrepareSingleExecutionRepeat") + 0.2f;
         }},
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaCircleHomingObjectAction",
         [](const BossSkill& s) { return s.Measure("attack03_ready") + 0.33f; }},
        // Halfway through the attack.
        {MonsterAIType::EraMix_Boss_CroonerAI, "EraMixCroonerCircleWaveProjectileAction",
         [](const BossSkill& s) {
             return s.Measure("skill01_ready") + s.Measure("skill01_ready_idle") + 0.5f * s.Measure("skill01_attack");
         }},
        {MonsterAIType::EraMix_Boss_CroonerAI, "EraMixCroonerReflectionSplitObjectAction",
         [](const BossSkill& s) {
             return s.Measure("skill01_ready") + s.Measure("skill01_ready_idle") + 0.5f * s.Measure("skill01_attack");
         }},
        // Halfway through the held clip of its own time.
        {MonsterAIType::EraMix_Boss_GloryStatueAI, "EraMix_GloryStatueDiagonalProjectilesAction",
         [](const BossSkill& s) { return s.Measure("SummonExecutionBegin") + 0.3f; }},
        {MonsterAIType::EraMix_BossGekkouAI, "EraMix_BossGekkouRandomAreaEffectObjectAction",
         [](const BossSkill& s) { return s.Measure("attack02_ready") + 0.1f; }},
        // As the wind-up ends, not at the attack's hit.
        {MonsterAIType::EraMix_HochmeisterAI, "EraMixHochmeisterSectorReflectionObjectAction",
         [](const BossSkill& s) { return s.Measure("attack02_ready"); }},
        // As the run ends, not at the landing's hit; the chief's thorns 0.6 s into his run.
        {MonsterAIType::EraMix_Boss_InvestmentKingAI, "EraMixInvestmentKingDashCircleHomingObjectAction",
         [](const BossSkill& s) { return s.Measure("DashBegin") + 0.7f; }},
        {MonsterAIType::EraMix_Boss_GloryStatueAI, "EraMix_GloryStatueDashCircleAreaEffectAction",
         [](const BossSkill& s) { return s.Measure("DashBegin") + 0.5f; }},
        {MonsterAIType::EraMix_MammothChiefAI, "EraMixMammothChiefDashHomingProjectileAction",
         [](const BossSkill& s) { return s.Measure("dash_ready") + 0.6f; }},
        // As the three casting loops end.
        {MonsterAIType::EraMix_Boss_DriverAI, "EraMixDriverDiagonalProjecilesAction",
         [](const BossSkill& s) { return s.Measure("SummonExecutionBegin") + 3 * s.Measure("SummonExecutionRepeat"); }},
        // At the throw's hit after a held second.
        {MonsterAIType::EraMix_BossKazemonAI, "EraMix_BossKazemonBigProjectileAction",
         [](const BossSkill& s) { return s.Measure("attack03_ready") + 1 + s.MeasureHit("attack03"); }},
        {MonsterAIType::EraMix_BossDenbeiAI, "EraMix_BossDenbeiBigProjectileAction",
         [](const BossSkill& s) { return s.Measure("attack02_ready") + 1 + s.MeasureHit("attack02_slash"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        const BossSkill& skill = Start(boss, c.Skill);
        const float moment = c.At(skill);
        const float seen = FirstVolleyAfter(boss, skill);
        EXPECT_GT(seen, moment - 1e-4f);
        EXPECT_LE(seen, moment + 0.02f + 1e-4f);
        ClearAway(boss);
    }
}

// Rings that leave from a circle about the boss's centre, the first member straight above it.
TEST_F(MixedFanAimsTest, RingsLeaveFromTheirOwnDistanceFromTheCentre) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::size_t Count;
        float Distance;
        // Units a body moves before it is first seen.
        float Speed;
    } cases[] = {
        // Up, left, down and right, 2.5 units out.
        {MonsterAIType::EraMix_Boss_FengshaAI, "EraMixFengshaCrossSplitObjectAction", 4, 2.5f, 7},
        {MonsterAIType::EraMix_Boss_FreyaAI, "EraMixFreyaCircleHomingObjectAction", 8, 0.5f, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        Start(boss, c.Skill);
        const Volley volley = FirstVolley(boss, false);
        const std::vector<float> angles = SortedAnglesFrom({0, 1}, volley.Centre, volley.Bodies);
        ASSERT_EQ(angles.size(), c.Count);
        const float step = 360.0f / static_cast<float>(c.Count);
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], -180 + step * static_cast<float>(i), 2) << i;
        for (const Vec2 body : volley.Bodies) {
            EXPECT_GE(Distance(body, volley.Centre), c.Distance - 1e-3f);
            EXPECT_LE(Distance(body, volley.Centre), c.Distance + c.Speed * 0.02f + 0.1f);
        }
        ClearAway(boss);
    }
}

// The hard Voltmar's circle of eight starts 5 units about his centre, the first straight above it, and each ball flies
// from its own place at the hero, so that the eight close in on him.
TEST_F(MixedFanAimsTest, TheHardVoltmarsCircleClosesInOnTheHeroFromAroundHim) {
    Monster& voltmar = Spawn(MonsterAIType::EraMix_Boss_VoltmarHardAI);
    Hero->GetNode().SetPosition({6, -6});
    Start(voltmar, "EraMix_Boss_VoltmarHardReflectingCircleProjectileAction");
    const Volley first = FirstVolley(voltmar, false);
    ASSERT_EQ(first.Bodies.size(), 8u);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, first.Centre, first.Bodies);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -180 + 45.0f * static_cast<float>(i), 3) << i;
    Frames(1);
    // Each ball a frame on, matched to where it was by nearness, has moved straight at the hero.
    for (const Vec2 was : first.Bodies) {
        EXPECT_NEAR(Distance(was, first.Centre), 5, 12 * 0.02f + 1e-3f);
        const std::vector<Vec2> now = AreaEffectsWithin(was, 12 * 0.02f * 1.5f);
        ASSERT_EQ(now.size(), 1u);
        const Vec2 moved = (now[0] - was).Normalized(), toHero = (Hero->Pos() - was).Normalized();
        EXPECT_GT(Dot(moved, toHero), std::cos(2.0f * 3.14159265f / 180));
    }
}

}  // namespace
}  // namespace Vexel
