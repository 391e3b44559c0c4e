// How long each skill of the hard Loki, Fengsha, mammoth chief, Odin, pharaoh, snake druid and Minglu and of the
// mixed-era Wuyan lasts. The strategies time the next skill by it, so each length is the sum of the clips, stretched
// and looped times and fixed waits that the skill is made of, and never the time its last step happens to land on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

// Declared outside the unnamed namespace below, because inside it the name would refer to a
// separate object with internal linkage. The explicit extern also makes this a declaration, not a
// second definition.
extern const SkillDefinition OdinMassMonsterSummon;

namespace {

using ClipLength = std::function<float(const char*)>;

// One row of the table. The length is held as a recipe, not a number, because the clip durations
// are known only once the row's boss has been spawned and his animator can be asked.
struct LengthCase {
    MonsterAIType Type;
    const char* Skill;
    // Returns seconds. It reads clips only through the lookup it is handed, so a retimed clip
    // moves the expected length with it, while the fixed waits stay written out in the row.
    std::function<float(const ClipLength&)> Expected;
};

TEST(HardSkillLengths, EachSkillLastsAsLongAsItsClipsAndWaits) {
    // With an attack2 clip of 1 s, for example, Fengsha's first row gives (0.8 + 1) * 2 = 3.6 s. A
    // row that ignores the lookup, as FirePillarWaveSkill does, expects the same length whatever
    // the clips last.
    const LengthCase cases[] = {
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiHomingSpearAction",
         [](const ClipLength& d) { return d("attack01_ready") + d("attack01"); }},
        // The whole hiding clip counts, though he hides for only 0.3 s of it.
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiRandomPosAttackAction",
         [](const ClipLength& d) { return d("die") + d("hide") + d("attack02") + d("idle"); }},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaAreaEffectProjectileAction",
         [](const ClipLength& d) { return (0.8f + d("attack2")) * 2; }},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaCrossSplitObjectAction",
         [](const ClipLength& d) { return d("attack_ready") + d("attack2"); }},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaDashFireProjectileAction",
         [](const ClipLength& d) { return (d("attack_ready") + 1 + d("attack")) * 3; }},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaDashSlashAction",
         [](const ClipLength& d) { return (d("attack_ready") + 0.8f + d("attack")) * 2; }},
        {MonsterAIType::EraHard_Boss_MammothChiefAI, "EraHard_Boss_MammothChiefDashSectorFireProjectileAction",
         [](const ClipLength& d) {
             // Three charges of 1 s each: the first opens with dash_ready, the other two with
             // dash_ready_02, and dash_end is counted after each of them.
             return d("dash_ready") + 1 + d("dash_end") + (d("dash_ready_02") + 1 + d("dash_end")) * 2;
         }},
        {MonsterAIType::EraHard_Boss_OdinAI, "EraHard_Boss_OdinEliteSummonAction",
         [](const ClipLength& d) { return d("attack02_04_05_ready") + d("attack02_04_05_end"); }},
        {MonsterAIType::EraHard_Boss_OdinAI, "EraHard_Boss_OdinMassMonsterSummonAction",
         [](const ClipLength& d) { return d("attack02_04_05_ready") + 5 + d("attack02_04_05_end"); }},
        {MonsterAIType::EraHard_Boss_OdinAI, "EraHard_Boss_OdinPortalProjectileAction",
         [](const ClipLength& d) {
             return d("attack02_04_05_ready") + d("attack02_04_05_act") + d("attack02_04_05_end");
         }},
        {MonsterAIType::EraHard_Boss_OdinAI, "EraHard_Boss_OdinSectorFollowupProjectileAction",
         [](const ClipLength& d) { return d("attack01_ready") + d("attack01_ing") + d("attack01_end"); }},
        {MonsterAIType::EraHard_Boss_PharaohAI, "EraHard_Boss_PharaohSummonAction",
         [](const ClipLength& d) { return d("attack_ready") + 1 + d("idle"); }},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction",
         [](const ClipLength& d) {
             // The repeat clip counts once at its own length here, while the druid's two sector
             // skills put a fixed 1.2 s or 1.5 s in its place.
             return d("PeriodicExecutionBegin") + d("PeriodicExecutionRepeat") + d("PeriodicExecutionEnd");
         }},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction",
         [](const ClipLength& d) { return d("PeriodicExecutionBegin") + 1.2f + d("PeriodicExecutionEnd"); }},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction",
         [](const ClipLength& d) { return d("PeriodicExecutionBegin") + 1.5f + d("PeriodicExecutionEnd"); }},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHard_Boss_SnakeDruidSummonAction",
         [](const ClipLength& d) { return d("_skill01") + 0.2f; }},
        {MonsterAIType::EraHard_Boss_MingluAI, "FirePillarSkill",
         [](const ClipLength& d) { return d("attack01_ready") + d("attack01_fire"); }},
        {MonsterAIType::EraHard_Boss_MingluAI, "FirePillarWaveSkill", [](const ClipLength&) { return 4.2f; }},
        {MonsterAIType::EraHard_Boss_MingluAI, "SummonSkill",
         [](const ClipLength& d) { return d("attack02_ready") + d("attack02_wind"); }},
        {MonsterAIType::EraMix_Boss_WuyanAI, "EraMix_Boss_WuyanCircleProjectileAction",
         [](const ClipLength& d) { return d("attack_slash_ready") + 0.4f * 4; }},
        {MonsterAIType::EraMix_Boss_WuyanAI, "EraMix_Boss_WuyanCircleWaveFollowUpDropStoneAction",
         [](const ClipLength& d) {
             return d("PeriodicExecutionBegin") + d("PeriodicExecutionRepeat") + d("PeriodicExecutionEnd");
         }},
        {MonsterAIType::EraMix_Boss_WuyanAI, "EraMix_Boss_WuyanDropStoneAction",
         [](const ClipLength& d) {
             return d("PeriodicExecutionBegin") + d("PeriodicExecutionRepeat") + d("PeriodicExecutionEnd");
         }},
        {MonsterAIType::EraMix_Boss_WuyanAI, "EraMix_Boss_WuyanSummonAction",
         [](const ClipLength& d) { return d("SummonExecutionBegin") + 0.5f + d("SummonExecutionEnd"); }},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.Skill);
        // A fresh arena for each row, so no boss, body or running skill of one row reaches the
        // next.
        BossRowArena arena;
        Monster& boss = arena.Spawn(c.Type);
        // The cast is unchecked, so a boss added to the table must have a skeletal animation
        // controller.
        auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
        // A clip the rig lacks fails the row by name and counts as 0, so the remaining rows still
        // run. ASSERT_NE would not compile here, since it returns without a value and this lambda
        // returns a float.
        const ClipLength d = [&animator](const char* name) {
            const auto* clip = animator.FindAnimation(name);
            EXPECT_NE(clip, nullptr) << name;
            return clip ? clip->Duration : 0.0f;
        };
        const std::string name = c.Skill;
        // Odin's flock is started straight from its definition, the other skills by name through
        // the arena.
        BossSkill& skill = name == OdinMassMonsterSummon.Name
                               ? StartBossSkill(*arena.TheStage, boss, arena.Hero, OdinMassMonsterSummon)
                               : arena.Start(boss, name);
        // The length is read from the skill just started, without playing it through. The
        // tolerance only absorbs float rounding in the sums.
        EXPECT_NEAR(skill.Duration(), c.Expected(d), 1e-4f);
    }
}

// The portal dash has no length of its own: it ends itself by handing the boss back to his idle once the last run's
// end clip has played.
TEST(HardSkillLengths, LokisPortalDashEndsItselfAfterTheLastRunsEndClip) {
    BossRowArena arena;
    Monster& loki = arena.Spawn(MonsterAIType::EraHard_Boss_LokiAI);
    auto& animator = static_cast<SkeletalMonsterAnimationController&>(loki.AnimationController());
    const float start = animator.FindAnimation("attack03_ready")->Duration;
    const float end = animator.FindAnimation("attack03_end")->Duration;
    // The run's time grows with the stage's width, so it is taken from the arena's own stage: a
    // width of 20 gives (18 + 17) / 18, about 1.94 s.
    const float run = (0.9f * arena.TheStage->StaticData().Width + 7 + 10) / 18;
    // Four rounds of 0.25 s plus a run, less 0.125 s. At a width of 20 that is about 8.65 s
    // between the ready clip and the end clip.
    const float total = start + 4 * (0.25f + run) - 0.25f / 2 + end;
    arena.Start(loki, "EraHard_Boss_LokiPortalDashAndAreaEffectAction");
    // The two checks stand 0.1 s before and 0.1 s after the expected end. That is narrower than
    // the 0.125 s taken off above, so leaving that term out would fail the first check.
    arena.Seconds(total - 0.1f);
    EXPECT_FALSE(loki.Action().IsIdle());
    arena.Seconds(0.2f);
    EXPECT_TRUE(loki.Action().IsIdle());
}

}  // namespace
}  // namespace Vexel
