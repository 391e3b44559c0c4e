// Skills that time some steps by one clip and their end by others: with clips long enough, those steps fall past the
// skill's end and never come, and that is no fault to report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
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
    // Counts the boss's projectiles rather than its area effects.
    bool Projectiles = false;
};

class LateStepsTest : public testing::Test, public BossRowArena {
protected:
    // Every area effect, or projectile, that came of the skill: while it ran, and over the next two seconds, for
    // those that come into play only a while after they are made. One that the pool hands out again in the frame it
    // came back counts anew.
    template <class T>
    std::size_t MadeByTheSkill(Monster& boss, const std::function<std::vector<Handle<T>>()>& alive) {
        std::vector<Handle<T>> before;
        std::size_t made = 0;
        for (int after = 2 * 50; after > 0; after -= boss.Action().IsIdle() ? 1 : 0) {
            Frames(1);
            std::vector<Handle<T>> now = alive();
            for (const Handle<T>& thing : now)
                made += std::ranges::find(before, thing) == before.end() ? 1 : 0;
            before = std::move(now);
        }
        return made;
    }
    std::vector<Handle<AreaEffectObjectBase>> AliveAreaEffects() {
        std::vector<Handle<AreaEffectObjectBase>> alive;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            alive.emplace_back(&dynamic_cast<AreaEffectObjectBase&>(effect));
            return true;
        });
        return alive;
    }
    std::vector<Handle<ProjectileObject>> AliveProjectiles() {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
        std::vector<Handle<ProjectileObject>> alive;
        for (IStageProjectile* projectile : found)
            alive.emplace_back(&dynamic_cast<ProjectileObject&>(*projectile));
        return alive;
    }

    std::size_t Run(const LateCase& c, const std::vector<Engine::RigClip>& clips) {
        // Straight below the boss, wherever the skill before pushed him.
        Hero->GetNode().SetPosition({0, -8});
        Monster& boss = Spawn(c.Boss);
        for (const Engine::RigClip& clip : clips)
            ReplaceClip(boss, clip);
        Start(boss, c.Skill);
        const std::size_t made =
            c.Projectiles ? MadeByTheSkill<ProjectileObject>(boss, [this] { return AliveProjectiles(); })
                          : MadeByTheSkill<AreaEffectObjectBase>(boss, [this] { return AliveAreaEffects(); });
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
         "EraHard_Boss_RongbaoOutsideInAreaEffectAction",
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
        // Seven columns over the 22-wide half on the hero's side, the left one for a hero right below: the right hand
        // strikes as its wind-up ends, 5 s in with a held wind-up of 4 s, while the skill lasts the left hand's 4 s.
        {MonsterAIType::EgyptSphinxAI,
         "FenceHalfProjectileSkill",
         {},
         7,
         {{.Name = "PrepareSingleExecutionRepeat_r", .Duration = 4}},
         0},
        // The boomerang at 2.3 s and ten zones a second later; a finish of 0.2 s ends the skill at 3.2.
        {MonsterAIType::EraMix_ZaydunAI,
         "EraMixZaydunBoomerangAreaEffectAction",
         {},
         11,
         {{.Name = "attack02_finish", .Duration = 0.2f}},
         1},
        // A ring of six at the 1.5 s clip's hit, 0.45 s in; a clip of its own 0.4 s ends the skill before it.
        {MonsterAIType::EraHard_Boss_ZeusAI,
         "EraHard_Boss_ZeusCircleWaveFollowUpProjectileAction",
         {},
         6,
         {{.Name = "attack01", .Duration = 0.4f, .Events = {{"hit", 0.12f}}}},
         0,
         true},
        // Three thorns at each of four tentacles, 1.3 s in and a quarter of each one's clip apart, the fourth always
        // last; a fourth clip of 4 s puts its slam 3 s later, past the skill's 3 s.
        {MonsterAIType::VikingKrakenAI, "TentacleShockWave", {}, 12, {{.Name = "attack01_d", .Duration = 4}}, 9, true},
        // Six ink balls 0.1 s apart as the one throwing loop ends; a wait of 0.1 s and a close of 0.15 s end the skill
        // 0.25 s later, after the third.
        {MonsterAIType::VikingKrakenAI,
         "InkBallThrow",
         {},
         6,
         {{.Name = "attack03_idle", .Duration = 0.1f}, {.Name = "attack03_end", .Duration = 0.15f}},
         3},
        {MonsterAIType::EraHard_Boss_KrakenAI,
         "EraHard_Boss_KrakenTentacleShockWaveAction",
         {},
         12,
         {{.Name = "attack01_d", .Duration = 4}},
         9},
        // Arcs of one to four pillars at 1.3 to 2.2 s; with the hit at 0.9 s and a close of 0.3 s the skill ends at
        // 2.3, after the arcs at 1.9 and 2.2.
        {MonsterAIType::Modern_ShiningRockStarAI,
         "ShiningRockStarSectorFireAreaEffectAction",
         {},
         10,
         {{.Name = "skill02_attack", .Duration = 1, .Events = {{"hit", 0.9f}}},
          {.Name = "skill02_end", .Duration = 0.3f}},
         3},
        // Fans of three at each of three loops' hits and one loop on, 2.3 to 5.3 s; a close of 0.2 s ends the skill
        // at 5.2, before the fourth.
        {MonsterAIType::EraMix_Boss_WayrakAI,
         "EraMix_Boss_WayrakMultipleSectorReflectionObjectAction",
         {},
         12,
         {{.Name = "attack03_end", .Duration = 0.2f}},
         9},
        // Volleys of eight homing slashes one pass of the attack clip's own length apart from its hit, while the
        // skill counts 0.4 s a pass: passes of 0.4 s give all four by 2.6 s, passes of 1 s only those at 1.3 and 2.3.
        {MonsterAIType::EraMix_Boss_WuyanAI,
         "EraMix_Boss_WuyanCircleProjectileAction",
         {{.Name = "attack_slash_ation", .Duration = 0.4f, .Events = {{"hit", 0.1f}}}},
         32,
         {{.Name = "attack_slash_ation", .Duration = 1, .Events = {{"hit", 0.3f}}}},
         16},
        // Waves of one to five strikes 0.2 s apart from the hit; with the hit at 0.5 s the skill ends at 2 s, after the
        // third at 1.9.
        {MonsterAIType::EraHard_Boss_ThorAI,
         "EraHard_Boss_ThorSectorLightningAttackAction",
         {{.Name = "attack02", .Duration = 1, .Events = {{"hit", 0.1f}}}},
         15,
         {{.Name = "attack02", .Duration = 1, .Events = {{"hit", 0.5f}}}},
         6},
        // Fans of three every 0.2 s from the swing's hit for 1.2 s, while the skill ends half a second after the
        // swing: the 2 s swing with its hit at 0.6 s gives all seven, a swing of 1 s with its hit at 0.85 s only four.
        {MonsterAIType::EraMix_BossHibikiAI,
         "EraMix_BossHibikiSectorReflectionObjectAction",
         {},
         21,
         {{.Name = "attack02", .Duration = 1, .Events = {{"hit", 0.85f}}}},
         12},
        // Slashes every 0.02 s for a second from the attack's hit, 0.71 s in: an attack of 1.5 s takes all 51, one of
        // 0.73 s ends the skill at 1.23 s, and the last frame, at 1.24 s, still takes the one at 1.23 s.
        {MonsterAIType::EraMix_BossGekkouAI,
         "EraMix_BossGekkouRandomDirectionProjectileAction",
         {{.Name = "attack01_03_ready", .Duration = 0.5f},
          {.Name = "attack01", .Duration = 1.5f, .Events = {{"hit", 0.21f}}}},
         51,
         {{.Name = "attack01_03_ready", .Duration = 0.5f},
          {.Name = "attack01", .Duration = 0.73f, .Events = {{"hit", 0.21f}}}},
         27,
         true},
        // Three waves of three; with a swing of 0.5 s whose hit is at 0.4 each wave waits for its third shot, 0.3 s
        // past the swing, so the third wave's shots come past the skill's 4.5 s.
        {MonsterAIType::SengokuKazemonAI,
         "ContinuousRangeSlashes",
         {},
         9,
         {{.Name = "attack01_at1", .Duration = 0.5f, .Events = {{"hit", 0.4f}}}},
         6},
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
