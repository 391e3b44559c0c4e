// The skills that poll their moments ("now >= the hit") strike in the frame that lands on the moment, not a frame
// later as the timeline skills do: the earth guardians' war machines and officers, and the three kingdoms' generals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class PolledBossStepsTest : public testing::Test, public BossRowArena {};

TEST_F(PolledBossStepsTest, PolledSkillsStrikeInTheFrameThatLandsOnTheirMoment) {
    // Each moment is the skill's own sum of clip lengths and hit times, in the order it adds them.
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<float(const BossSkill&)> Moment;
    } cases[] = {
        // The first of the twin guns' volleys: the wind-up, 0.3 s of waiting, then the attack clip's hit.
        {MonsterAIType::EarthGuardianDrKimAI, "MultiProjectileSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("1/PrepareSingleExecutionBegin") + 0.3f +
                    s.MeasureHit("1/SingleExecutionAction");
         }},
        {MonsterAIType::EarthGuardianCaptainMilitaryAI, "BoomerangSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PrepareSingleExecutionBegin") + s.MeasureHit("SingleExecutionAction");
         }},
        {MonsterAIType::EarthGuardianLavaMachineAI, "SectorCrossSplitProjectileSkill",
         [](const BossSkill& s) { return s.Start() + s.MeasureHit("attack"); }},
        {MonsterAIType::ThreekingdomsPanshiAI, "FireAreaSkill",
         [](const BossSkill& s) { return s.Start() + s.Measure("attack01_ready") + s.MeasureHit("attack01"); }},
        {MonsterAIType::ThreekingdomsWuyanAI, "FallingRockAttackSkill",
         [](const BossSkill& s) {
             return s.Start() + s.Measure("PeriodicExecutionBegin") + s.MeasureHit("PeriodicExecutionRepeat");
         }},
    };
    // A stage frame after each update takes in what the update made; its clock stays far short of the moment.
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type);
        BossSkill& skill = Start(boss, c.Skill);
        const float moment = c.Moment(skill);
        const auto thingsAfterUpdateAt = [&](float now) {
            skill.Update(TheStage.get(), 0.02f, now);
            Frames(1);
            return Things();
        };
        const int atStart = thingsAfterUpdateAt(skill.Start());
        const int before = thingsAfterUpdateAt(moment - 0.01f);
        EXPECT_EQ(before, atStart) << Row->Name << ": nothing before the moment";
        EXPECT_GT(thingsAfterUpdateAt(moment), before) << Row->Name << ": the strike comes in the frame on the moment";
        boss.ForceKillSelf(*TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(4);
    }
}

}  // namespace
}  // namespace Vexel
