// The later hard earth-guardian bosses: when the second hard Dr. Lee's blow lands after his charge, the third hard
// lightning machine's shield and lanes, and how many rings the hard lava machines fire.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class EarthGuardianHardSecondTest : public testing::Test, public BossRowArena {};

// The blow is warned of as the run stops and lands the blow clip's hit time later, whatever the landing clip's length:
// here well before the blow clip, which waits for the landing, has even begun.
TEST_F(EarthGuardianHardSecondTest, DrLeesBlowLandsItsHitTimeAfterTheChargeWhateverTheLandingClip) {
    Monster& lee = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_LeeHard2AI, {0, 4});
    ReplaceClip(lee, {.Name = "DashEnd", .Duration = 2});
    Hero->GetNode().SetPosition({0, -10});
    BossSkill& skill = Start(lee, "EarthGuardian_Boss_Dr_LeeHard2CircleWaveProjectileAction");
    const float runEnd = skill.Measure("DashBegin") + 1;
    const float hit = skill.MeasureHit("AreaAttack");
    ASSERT_GT(hit, 0.1f);
    Seconds(runEnd - 0.04f);
    EXPECT_EQ(Laid({IndicatorType::CircularAttackRange}), 0);
    Seconds(0.08f);
    EXPECT_EQ(Laid({IndicatorType::CircularAttackRange}), 1);
    Seconds(hit - 0.08f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    Seconds(0.08f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 8);
    EXPECT_EQ(BodyClip(lee), "DashEnd");
}

// The hard lightning machines' homing attack clip queues behind what the body plays, while the ball leaves on time,
// the clip's hit time after the skill begins.
TEST_F(EarthGuardianHardSecondTest, TheHardLightningMachinesHomingAttackWaitsBehindWhatItPlays) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::size_t()> Balls;
    } cases[] = {
        {MonsterAIType::EarthGuardian_LightningMachineHardAI, "LightningMachineHardHomingSplitSpinMoveObjectAction",
         [this] { return AreaEffectsOf<LightningMachineHardHomingSplitSpinMoveObject>().size(); }},
        {MonsterAIType::EarthGuardian_Boss_LightningMachineHard2AI,
         "EarthGuardian_Boss_LightningMachineHard2HomingSplitSpinMoveObjectAction",
         [this] { return AreaEffectsOf<LightningMachineHard2HomingSplitSpinMoveObject>().size(); }},
    };
    for (const auto& machineCase : cases) {
        SCOPED_TRACE(machineCase.Skill);
        Monster& machine = Spawn(machineCase.Type, {0, 4});
        ReplaceClip(machine, {.Name = "idle", .Duration = 2});
        static_cast<SkeletalMonsterAnimationController&>(machine.AnimationController())
            .Body()
            .SetAnimation(3, "idle", false);
        BossSkill& skill = Start(machine, machineCase.Skill);
        const float hit = skill.MeasureHit("attack");
        ASSERT_GT(hit, 0.1f);
        EXPECT_FLOAT_EQ(skill.Duration(), skill.Measure("attack"));
        Seconds(hit - 0.04f);
        EXPECT_EQ(BodyClip(machine), "idle");
        EXPECT_EQ(machineCase.Balls(), 0u);
        Seconds(0.08f);
        EXPECT_EQ(machineCase.Balls(), 1u);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(13);
    }
}

// The stone dropper's second of idling plays the idle clip at its own pace, however long the clip is, and the skill
// still ends after that second.
TEST_F(EarthGuardianHardSecondTest, DrLeesStoneDropperIdlesAtTheClipsOwnPaceForOneSecond) {
    Monster& lee = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_LeeHard2AI, {0, 4});
    ReplaceClip(lee, {.Name = "idle", .Duration = 2.5f});
    Start(lee, "EarthGuardian_Boss_Dr_LeeHard2CreateDropStoneCreateObject");
    Seconds(0.5f);
    const Engine::TrackEntry* idle = BodyTrack(lee);
    ASSERT_EQ(idle->Clip->Name, "idle");
    EXPECT_FLOAT_EQ(idle->TimeScale, 1);
    EXPECT_FALSE(idle->Loop);
    Seconds(0.46f);
    EXPECT_FALSE(lee.Action().IsIdle());
    Seconds(0.08f);
    EXPECT_TRUE(lee.Action().IsIdle());
}

TEST_F(EarthGuardianHardSecondTest, TheLightningGridsShieldGoesAtItsEndAndItsLanesCoverTheArena) {
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        Monster& machine = Spawn(MonsterAIType::EarthGuardian_Boss_LightningMachineHard3AI, {0, 4});
        Start(machine, "EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction");
        Frames(2);
        ASSERT_NE(machine.GetShield(), nullptr);
        EXPECT_EQ(machine.GetShield()->Amount(), 50);
        // The first grid: every other one of seven columns, each with as many strikes as fit the arena's height.
        const Rect arena = TheStage->FenceRect().value_or(TheStage->WalkableArea());
        const float lane = arena.Width / 7;
        const auto perLane = static_cast<std::size_t>(std::ceil(arena.Height / lane));
        const std::size_t strikes = AreaEffectsOf<ZeusLightningAreaEffectObject>().size();
        EXPECT_TRUE(strikes == 4 * perLane || strikes == 3 * perLane) << strikes;
        if (cutShort)
            machine.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(machine.AnimationController(), 1));
        else
            Seconds(5.1f);
        // Cut short, it leaves the shield standing.
        EXPECT_EQ(machine.GetShield()->Amount(), cutShort ? 50 : 0);
        machine.ForceKillSelf(*TheStage);
        Seconds(6);
    }
}

// The gun turned on the hero goes back to rest however the skill ends.
TEST_F(EarthGuardianHardSecondTest, DrKimsGunGoesBackToRestWhenHisBurstsAreCutShort) {
    for (const bool cutShort : {true, false}) {
        SCOPED_TRACE(cutShort);
        Monster& kim = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_KimHard3AI, {0, 4});
        Hero->GetNode().SetPosition({8, -6});
        auto& body = static_cast<SkeletalMonsterAnimationController&>(kim.AnimationController()).Body();
        Engine::RigBone& muzzle = *body.FindBone("muzzle");
        const Vec2 rest = muzzle.WorldPosition();
        BossSkill& skill = Start(kim, "EarthGuardian_Boss_Dr_KimHard3ProjectileAction");
        Seconds(skill.Measure("1/PrepareSingleExecutionBegin") + 0.1f);
        EXPECT_GT(Distance(muzzle.WorldPosition(), rest), 1);
        if (cutShort)
            kim.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(kim.AnimationController(), 1));
        else
            Seconds(skill.Duration());
        EXPECT_LT(Distance(muzzle.WorldPosition(), rest), 0.01f);
        kim.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// The dungeon's Baolin wakes his keepers once his wind-up, the summoning and the end clip are over, so that none of
// them is lost to a long wind-up.
TEST_F(EarthGuardianHardSecondTest, TheDungeonBaolinsKeepersAllWakeAfterHisWindUpSummoningAndEnd) {
    Monster& baolin = Spawn(MonsterAIType::Dungeon_Boss_BaolinAI, {0, 4});
    BossSkill& skill = Start(baolin, "Dungeon_Boss_BaolinSummonAction");
    const float windUp = skill.Measure("SummonExecutionBegin");
    const float wake = windUp + 1.2f + skill.Measure("SummonExecutionEnd");
    ASSERT_GT(windUp, 0.2f);
    const auto keepers = [&] {
        std::vector<Character*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Dungeon_Melee)
                found.push_back(character);
        return found;
    };
    Seconds(wake - 0.1f);
    ASSERT_EQ(keepers().size(), 10u);
    for (Character* keeper : keepers())
        EXPECT_TRUE(keeper->Action().IsBeingSummoned());
    Seconds(0.2f);
    for (Character* keeper : keepers())
        EXPECT_FALSE(keeper->Action().IsBeingSummoned());
}

// Stunned in the air, the Neo helmet rider comes down hittable, touching and solid again; landing, he stands by the
// corner away from the hero.
TEST_F(EarthGuardianHardSecondTest, TheNeoHelmetRidersJumpGivesEverythingBackHoweverItEnds) {
    for (const bool cutShort : {true, false}) {
        SCOPED_TRACE(cutShort);
        Monster& rider = Spawn(MonsterAIType::Dungeon_Boss_NeoHelmetRiderAI, {0, 4});
        Hero->GetNode().SetPosition({6, 8});
        auto* collider = rider.GetNode().FindComponent<Engine::CircleCollider>();
        ASSERT_NE(collider, nullptr);
        BossSkill& skill = Start(rider, "Dungeon_Boss_NeoHelmetRiderJumpMultiAreaEffectAction");
        Seconds(skill.Measure("AreaAttackBegin") + 0.1f);
        EXPECT_TRUE(rider.IsImmuneToHit());
        EXPECT_FALSE(collider->IsEnabled());
        EXPECT_FALSE(rider.IsCheckHitOnCollisionArea());
        if (cutShort) {
            rider.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(rider.AnimationController(), 1));
        } else {
            Seconds(0.5f);
            const Rect arena = TheStage->FenceRect().value_or(TheStage->WalkableArea());
            // The hero is up and to the right: the lower left corner, 2 in towards the middle.
            EXPECT_LT(Distance(rider.Pos(), arena.Min() + (arena.Center() - arena.Min()).Normalized() * 2), 0.01f);
        }
        EXPECT_FALSE(rider.IsImmuneToHit());
        EXPECT_TRUE(collider->IsEnabled());
        EXPECT_TRUE(rider.IsCheckHitOnCollisionArea());
        rider.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// The second hard lava machine's boomerangs come 0.3 s apart from the hit while the skill lasts: three when the hit
// lies more than 0.3 s before the attack clip's end, and never one past the skill.
TEST_F(EarthGuardianHardSecondTest, TheSecondHardLavaMachineThrowsABoomerangOnlyWhileItsSkillLasts) {
    Monster& machine = Spawn(MonsterAIType::EarthGuardian_Boss_LavaMachineHard2AI, {0, 4});
    Hero->GetNode().SetPosition({10, -10});
    BossSkill& skill = Start(machine, "EarthGuardian_Boss_LavaMachineHard2ReflectionBoomerangAction");
    const float hit = skill.MeasureHit("attack"), attack = skill.Measure("attack");
    ASSERT_GT(attack - hit, 0.3f);
    Seconds(skill.Duration() + 0.1f);
    EXPECT_EQ(AreaEffectsOf<ReflectionHomingBoomerangObject>().size(), 3u);
    EXPECT_TRUE(TakeStageErrors().empty());
}

// The second hard machine's rings come every half second from the hit to 1.5 s past it, its end included: four of
// ten; the third's are counted, three.
TEST_F(EarthGuardianHardSecondTest, TheHardLavaMachinesFireFourAndThreeRings) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::size_t Balls;
    } cases[] = {{MonsterAIType::EarthGuardian_Boss_LavaMachineHard2AI,
                  "EarthGuardian_Boss_LavaMachineHard2CircleProjectileAction", 40},
                 {MonsterAIType::EarthGuardian_Boss_LavaMachineHard3AI,
                  "EarthGuardian_Boss_LavaMachineHard3CircleProjectileAction", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& machine = Spawn(c.Boss, {0, 4});
        Hero->GetNode().SetPosition({20, -20});
        Start(machine, c.Skill);
        Seconds(3);
        EXPECT_EQ(AreaEffectsOf<ReflectionAreaEffectObject>().size(), c.Balls);
        machine.ForceKillSelf(*TheStage);
        Seconds(13);
    }
}

// The rings that pillars and lightning strikes loose as they fall belong to them: a boss who dies while they still
// warn leaves every ring to come, each of his side and at the power he last had.
TEST_F(EarthGuardianHardSecondTest, StrikesLooseTheirRingsAfterTheirBossHasDied) {
    struct Case {
        MonsterAIType Boss;
        const char* Skill;
        bool Lightning;
        int PerStrike;
    };
    const Case cases[] = {
        {MonsterAIType::EarthGuardian_Boss_Dr_BinHard2AI, "EarthGuardian_Boss_Dr_BinHard2MultiFirePillarObjectAction",
         false, 6},
        {MonsterAIType::EarthGuardian_Boss_LavaMachineHard3AI,
         "EarthGuardian_Boss_LavaMachineHard3MultiFirePillarObjectAction", false, 3},
        {MonsterAIType::EarthGuardian_Boss_LightningMachineHard2AI,
         "EarthGuardian_Boss_LightningMachineHard2RandomLightningFollowUpAction", true, 6},
        {MonsterAIType::EarthGuardian_Boss_StarCloakHardAI, "StarCloakHardLightningAction", true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        Hero->GetNode().SetPosition({12, -12});
        Start(boss, c.Skill);
        const auto strikes = [&] {
            return c.Lightning ? AreaEffectsOf<ZeusLightningAreaEffectObject>().size()
                               : AreaEffectsOf<FirePillarAreaEffectObject>().size();
        };
        for (int frame = 0; frame < 500 && strikes() == 0; ++frame)
            Frames(1);
        const std::size_t laid = strikes();
        ASSERT_GT(laid, 0u);
        boss.ForceKillSelf(*TheStage);
        int most = 0;
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            most = std::max(most, TheStage->AliveProjectileCount());
        }
        EXPECT_EQ(most, static_cast<int>(laid) * c.PerStrike);
        Seconds(10);
    }
}

}  // namespace
}  // namespace Vexel
