// Dashes that bosses write for themselves run their course as the kit's dash does: no edge of the arena stops them.
#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace Vexel
