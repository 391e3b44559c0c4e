// Skills that time some steps by one clip and their end by others: with clips long enough, those steps fall past the
// skill's end and never come, and that is no fault to report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

struct LateCase {
    MonsterAIType Boss;
    const char* Skill;
    // Clips with which every step comes in time, in place of the stand-ins, and the area effects the skill then
    // makes; and clips with which some fall past the end, and what it then makes.
    std::vector<Engine::RigClip> InTime;
    std::size_t Whole;
    std::vector<Engine::RigClip> TooLong;
    std::size_t Cut;
};

class LateStepsTest : public testing::Test, public BossRowArena {
protected:
    // Every area effect that came of the skill: while it ran, and over the next two seconds, for those that come
    // into play only a while after they are made. One that the pool hands out again in the frame it came back
    // counts anew.
    std::size_t MadeByTheSkill(Monster& boss) {
        std::vector<Handle<AreaEffectObjectBase>> before;
        std::size_t made = 0;
        for (int after = 2 * 50; after > 0; after -= boss.Action().IsIdle() ? 1 : 0) {
            Frames(1);
            std::vector<Handle<AreaEffectObjectBase>> alive;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                alive.emplace_back(&dynamic_cast<AreaEffectObjectBase&>(effect));
                return true;
            });
            for (const Handle<AreaEffectObjectBase>& effect : alive)
                made += std::ranges::find(before, effect) == before.end() ? 1 : 0;
            before = std::move(alive);
        }
        return made;
    }

    std::size_t Run(const LateCase& c, const std::vector<Engine::RigClip>& clips) {
        Monster& boss = Spawn(c.Boss);
        for (const Engine::RigClip& clip : clips)
            ReplaceClip(boss, clip);
        Start(boss, c.Skill);
        const std::size_t made = MadeByTheSkill(boss);
        boss.ForceKillSelf(*TheStage);
        Seconds(16);
        return made;
    }
};

TEST_F(LateStepsTest, StepsThatLongClipsPushPastTheEndNeverComeAndAreNotReported) {
    const LateCase cases[] = {
        // The stamp comes the run clip's length into the second run: with 2 s that is past the half-second run and
        // the 1 s close, and none of the 300 explosions come.
        {MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI,
         "Spaceship_Boss_BalephanatHardMultiDashAction",
         {},
         300,
         {{.Name = "skill01_dash02", .Duration = 2}},
         0},
        // Rings of eight at 1 + 2.5 + 0.3 + i s; without the wait the skill ends at 1 + 3 + 1, so the third is lost.
        {MonsterAIType::Spaceship_GrassEatingFlowerAI,
         "GrassEatingFlowerSpinObjectAction",
         {},
         24,
         {{.Name = "skill02_ready_idle", .Duration = 2.5f}},
         16},
        {MonsterAIType::Spaceship_Boss_GrassEatingFlowerHardAI,
         "Spaceship_Boss_GressEatingFlowerHardSpinMoveObjectAction",
         {},
         24,
         {{.Name = "skill02_ready_idle", .Duration = 2.5f}},
         16},
        // Rings of twelve at 1.6, 2.6, 3.6 and 4.6 s; a cast of 1.2 s ends the skill at 4.2.
        {MonsterAIType::EraMix_Boss_MingluAI,
         "EraMixMingluSpinMoveObjectAction",
         {},
         48,
         {{.Name = "attack01_fire", .Duration = 1.2f, .Events = {{"hit", 0.6f}}}},
         36},
        // Strikes 0.1 s apart from 1.3 s; a close of 0.45 s ends the skill at 2.45, after the strike at 2.4.
        {MonsterAIType::EraMix_Boss_ThunderWarriorAI,
         "EraMixThunderWarriorLightningObjectAction",
         {},
         16,
         {{.Name = "PeriodicExecutionEnd", .Duration = 0.45f}},
         12},
        // The stones fall as a 2.5 s waiting clip ends, but the skill counts a second for it: 1 + 1 + 1.
        {MonsterAIType::EraMix_Boss_IllaroAI,
         "EraMix_Boss_IllaroRandomDropStoneAction",
         {},
         8,
         {{.Name = "attack03_idle", .Duration = 2.5f}},
         0},
        // Tentacles every second for 5 s from one waiting clip into the wait; the skill ends at 1 + 5 + 1, after
        // all six from 1.5 s, but only four from 3.5 s.
        {MonsterAIType::EraMix_Boss_IllaroAI,
         "EraMix_Boss_IllaroTentacleAreaEffectAction",
         {{.Name = "attack03_idle", .Duration = 0.5f}},
         6,
         {{.Name = "attack03_idle", .Duration = 2.5f}},
         4},
        // Rocks 0.15 s apart from the 0.9 s hit; a close of 0.2 s ends the skill at 1 + 3.75 + 0.2.
        {MonsterAIType::Spaceship_PirateCaptainAI,
         "PirateCaptainRandomMultipleAreaEffectAction",
         {},
         25,
         {{.Name = "skill03_attack", .Duration = 1, .Events = {{"hit", 0.9f}}},
          {.Name = "skill03_end", .Duration = 0.2f}},
         21},
        // Rings of pools 2, 2.5 and 3 s in; a close of 0.2 s ends the skill at 2.7, before the last.
        {MonsterAIType::EraMix_Boss_QuillanAI,
         "EraMix_Boss_QuillanMultiCircleAreaEffectAction",
         {},
         24,
         {{.Name = "PeriodicExecutionEnd", .Duration = 0.2f}},
         16},
        // Waves of ten strikes every 0.5 s from the attack's hit for 1.5 s, while the skill counts 1.5 s and the close
        // after the opening clip: with the hit at 0.9 s and a close of 0.2 s only the waves at 1.9 and 2.4 s come.
        {MonsterAIType::EraMix_Boss_QuillanAI,
         "EraMix_Boss_QuillanStunLightningAction",
         {},
         40,
         {{.Name = "SummonExecutionRepeat", .Duration = 1, .Events = {{"hit", 0.9f}}},
          {.Name = "SummonExecutionEnd", .Duration = 0.2f}},
         20},
        // Sixteen shells one loop of the middle clip in, which the skill gives half a second.
        {MonsterAIType::EraMix_OrlekAI,
         "EraMixOrlekRandomAreaEffectAction",
         {},
         16,
         {{.Name = "PeriodicExecutionRepeat", .Duration = 2.5f}},
         0},
        // Rock rings at 1.3, 1.8 and 2.3 s; a close of 0.2 s ends the skill at 2.2.
        {MonsterAIType::EraHard_Boss_RongbaoAI,
         "OutsideInAreaEffect",
         {},
         24,
         {{.Name = "PeriodicExecutionEnd", .Duration = 0.2f}},
         16},
        // Sand rings at the hit of each of three loops and one loop on, at 1.3 to 4.3 s; a close of 0.2 s ends the
        // skill at 4.2.
        {MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHard2AI,
         "EarthGuardian_Boss_BarnabyRailGunHard2SandAreaEffectAction",
         {},
         32,
         {{.Name = "PeriodicExecutionEnd", .Duration = 0.2f}},
         24},
        // Eight fans of five every 0.1 s from 2 s, as the close plays; a close of 0.45 s ends the skill at 2.45.
        {MonsterAIType::EarthGuardian_Boss_ThunderboltHardAI,
         "ThunderboltHardSectorReflectionObjectAction",
         {},
         40,
         {{.Name = "SingleExecutionEnd", .Duration = 0.45f}},
         25},
        // Rings of sixteen every 0.4 s from the hit over 1.6 s, while the skill ends 1.6 s into the loop: from a hit
        // at 0.3 s four rings come, from one at 0.9 s two.
        {MonsterAIType::EraMix_Boss_KuroganeAI,
         "EraMix_Boss_KuroganeCircleProjectileAction",
         {},
         64,
         {{.Name = "attack01_s", .Duration = 1, .Events = {{"hit", 0.9f}}}},
         32},
    };
    for (const LateCase& c : cases) {
        SCOPED_TRACE(c.Skill);
        EXPECT_EQ(Run(c, c.InTime), c.Whole);
        EXPECT_EQ(Run(c, c.TooLong), c.Cut);
        EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Vexel
