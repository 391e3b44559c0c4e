// Dashes that bosses write for themselves run their course as the kit's dash does: no edge of the arena stops them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

const BossRow& BossNamed(const std::string& name) {
    const auto& rows = RegisteredBosses();
    return **std::ranges::find_if(rows, [&](const BossRow* row) { return row->Name == name; });
}

TEST(BossDashes, RunTheirCourseWhereverTheArenasEdgeLies) {
    // The arena's edge is 22 from the middle. `Farthest` is how far along its way, on the x axis, the boss gets.
    const struct {
        const char* Boss;
        const char* Skill;
        float From;
        float Hero;
        float Farthest;
        float Within;
    } cases[] = {
        // From beyond the edge, rushes as long as the way to the hero end on the hero's spot, give or take the push
        // of the two bodies, and not far past it.
        {"Ra", "Dash", 30, 20, 20, 2.5f},
        {"XxperMan", "MultiDashSkill", 30, 20, 20, 2.5f},
        // From near the edge, 15 a second for half a second of the dash clip, and 25 a second for 0.4 s of it.
        {"Heiyun", "DashSlashSectorSkill", 16, 21, 23.5f, 0.6f},
        {"GoldPig", "DashSkill", 16, 21, 26, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Boss);
        BossArena arena;
        const BossRow& row = BossNamed(c.Boss);
        Monster& boss = arena.SpawnBoss(row, std::make_unique<StillStrategy>(), {c.From, 0});
        boss.GetNode().SetPosition({c.From, 0});
        arena.Hero->GetNode().SetPosition({c.Hero, 0});
        StartBossSkill(*arena.TheStage, boss, arena.Hero, SkillNamed(row, c.Skill));
        const float way = c.Hero > c.From ? 1.0f : -1.0f;
        float farthest = c.From;
        for (int frame = 0; frame < 15 * 50 && !boss.Action().IsIdle(); ++frame) {
            arena.Frames(1);
            farthest = way > 0 ? std::max(farthest, boss.Pos().X) : std::min(farthest, boss.Pos().X);
        }
        EXPECT_NEAR(farthest, c.Farthest, c.Within);
    }
}

// Which frames move the boss, at the run's start and end: a timeline's step runs in the frames strictly past its start
// and before its end; a run polled against the clock also in the frame landing on its start; one that ends its skill
// also in the frame at its end; and a three-phase dash in the frames past its start, the one landing on its end and
// the first past it included.
class DashWindowsTest : public testing::Test, public BossRowArena {};

TEST_F(DashWindowsTest, EachFamilyMovesTheBossInTheFramesOfItsOwnWindow) {
    struct Run {
        float Start;
        float End;
    };
    // Moves in the updates at: start − 0.01, start, start + 0.02, end, end + 0.02.
    using Frames = std::array<bool, 5>;
    constexpr Frames Timeline{false, false, true, false, false};
    constexpr Frames Polled{false, true, true, false, false};
    constexpr Frames PolledToItsLastFrame{false, true, true, true, false};
    constexpr Frames ThroughEnd{false, false, true, true, true};
    // A charge's slow approach, polled as its run is, which takes over at its end.
    constexpr Frames PolledIntoItsRun{false, true, true, true, true};
    const auto afterReady = [](const char* ready, float duration) {
        return [ready, duration](const BossSkill& s) {
            const float start = s.Start() + s.Measure(ready);
            return Run{start, start + duration};
        };
    };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<Run(const BossSkill&)> Window;
        Frames Moves;
    } cases[] = {
        // Timeline steps.
        {MonsterAIType::WorldWar_GrimwaldAI, "GrimwaldSectorReflectionObjectAction", afterReady("DashBegin", 1.5f),
         Timeline},
        {MonsterAIType::ThreekingdomsTiehanAI, "ProjectileDashSkill", afterReady("attack_ready", 1.5f), Timeline},
        {MonsterAIType::ThreeKingdomFengshaAI, "ProjectileDashSkill", afterReady("attack_ready", 1.5f), Timeline},
        // Polled, the run 0.2 s into the landing for Ares; the charges fire before they move.
        {MonsterAIType::TroyAresAI, "DashSkill",
         [](const BossSkill& s) {
             const float start = s.Start() + s.Measure("DashBegin");
             return Run{start, start + 1.2f + 0.2f};
         },
         Polled},
        {MonsterAIType::VikingThunderWarriorAI, "DashProjectileSkill", afterReady("DashBegin", 1.5f), Polled},
        {MonsterAIType::ThreekingdomsRongbaoAI, "ProjectileDashSkill", afterReady("DashBegin", 1.5f), Polled},
        {MonsterAIType::SengokuDenbeiAI, "DashAndHomingProjectile", afterReady("attack01_ready", 1.5f), Polled},
        // The earth guardians' half-second charges before a ring or a fan.
        {MonsterAIType::EarthGuardianCaptainMilitaryAI, "DashAndProjectileSkill", afterReady("DashBegin", 0.5f),
         Polled},
        {MonsterAIType::EarthGuardianHelmetRiderAI, "DashAndProjectileSkill", afterReady("DashBegin", 0.5f), Polled},
        {MonsterAIType::EarthGuardianSolderManAI, "DashAndMultiProjectileSkill", afterReady("DashBegin", 0.5f), Polled},
        {MonsterAIType::EarthGuardianSolderManAI, "SplitProjectileSkill", afterReady("DashBegin", 0.5f), Polled},
        // Heiyun runs from the dash clip's hit until 0.2 s before it ends.
        {MonsterAIType::ThreekingdomsHeiyunAI, "DashSlashSectorSkill",
         [](const BossSkill& s) {
             const float clip = s.Start() + s.Measure("attack02_ready");
             return Run{clip + s.MeasureHit("attack02"), clip + s.Measure("attack02") - 0.2f};
         },
         Polled},
        // Ra's run begins with a second's approach at 2.
        {MonsterAIType::EgyptRaAI, "ProjectileDash", afterReady("DashBegin", 1), PolledIntoItsRun},
        // The Anubis mask's rush ends its skill: 18 at 15.
        {MonsterAIType::EgyptAnubisMaskAI, "Dash", afterReady("attack_ready", 18.0f / 15.0f), PolledToItsLastFrame},
        // The three-phase dashes: the first of their runs.
        {MonsterAIType::MammothChiefAI, "DashSkill", afterReady("dash_ready", 1), ThroughEnd},
        {MonsterAIType::IceDireWolfChiefAI, "DashSkill", afterReady("dash_ready", 1.5f), ThroughEnd},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type);
        Hero->GetNode().SetPosition({0, -12});
        BossSkill& skill = Start(boss, c.Skill);
        const Run run = c.Window(skill);
        const auto movesAt = [&](float now) {
            const Vec2 before = boss.Pos();
            skill.Update(TheStage.get(), 0.02f, now);
            return Distance(boss.Pos(), before) > 1e-4f;
        };
        skill.Update(TheStage.get(), 0.02f, skill.Start() + 0.01f);
        Frames moved{};
        moved[0] = movesAt(run.Start - 0.01f);
        moved[1] = movesAt(run.Start);
        moved[2] = movesAt(run.Start + 0.02f);
        skill.Update(TheStage.get(), 0.02f, run.End - 0.01f);
        moved[3] = movesAt(run.End);
        moved[4] = movesAt(run.End + 0.02f);
        EXPECT_EQ(moved, c.Moves) << Row->Name << " " << c.Skill;
        boss.ForceKillSelf(*TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(4);
    }
}

}  // namespace
}  // namespace Vexel
