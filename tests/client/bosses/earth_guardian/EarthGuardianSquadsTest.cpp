// The search and elimination squads, the rangers, the thunderbolts and the hard doctor, eagle and lava machine: how
// many bodies each skill looses, the stars that burst where their flight ends, the slam's sand that a stun stops,
// and the boomerang's reach.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigDefinition.h"

namespace Vexel {
namespace {

class EarthGuardianSquadsTest : public testing::Test, public BossRowArena {
protected:
    template <typename Body>
    bool AnyOf() {
        return !AreaEffectsOf<Body>().empty();
    }
    void Stun(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }
};

TEST_F(EarthGuardianSquadsTest, EachSkillLoosesItsCountOfBodies) {
    ExpectBodiesOverOneUse({
        // Four pairs, from the start of the run to its end.
        {MonsterAIType::EarthGuardian_GruffinHardAI, "GruffinHardDashSideReflectionObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardian_GruffinHardAI, "GruffinHardSectorSplitObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<SplitAreaEffectObject>, 3},
        // Three salvos of five.
        {MonsterAIType::EarthGuardian_DrLeeHardAI, "DrLeeHardHomingMissileAction",
         &EarthGuardianSquadsTest::CameUntilIdle<DrHomingSmallMissileAreaEffectObject>, 15},
        {MonsterAIType::EarthGuardian_DrLeeHardAI, "DrLeeHardReflectionObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionHomingAreaEffectObject>, 2},
        {MonsterAIType::EarthGuardian_SearchLeaderAI, "SearchLeaderMultipleHomingProjectionAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 6},
        // Six events in each of two plays of the attack.
        {MonsterAIType::EarthGuardian_Boss_EliminationSquadLeaderAI,
         "EliminationSquadLeaderRandomDirHomingObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardian_Boss_EliminationSquadLeaderAI, "EliminationSquadLeaderSectorSplitObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionSplitAreaEffectObject>, 5},
        // Six pairs 0.3 s apart, the last as the run ends.
        {MonsterAIType::EarthGuardianValorRangerAI, "ValorRangerDashAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardianValorRangerAI, "ValorRangerHomingObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 2},
        {MonsterAIType::EarthGuardianValorRangerAI, "ValorRangerSplitObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<SplitAreaEffectObject>, 3},
        // Every 0.1 s over a second, both ends included.
        {MonsterAIType::EarthGuardian_Boss_ValorRangerHardAI, "ValorRangerHardHomingProjectileAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 11},
        // Four fans of ten over 0.3 s.
        {MonsterAIType::EarthGuardian_Boss_ValorRangerHardAI, "ValorRangerHardSectorProjectileAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 40},
        {MonsterAIType::EarthGuardian_Boss_ValorRangerHardAI, "ValorRangerHardSectorProjectileAction2",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 6},
        {MonsterAIType::EarthGuardian_Boss_ValorRangerHardAI, "ValorRangerHardStoneDropAction",
         &EarthGuardianSquadsTest::CameUntilIdle<FallingRockAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardianThunderboltAI, "ThunderboltDashAreaEffectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ExplosionAreaEffect>, 6},
        {MonsterAIType::EarthGuardianThunderboltAI, "ThunderboltReflectionObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 3},
        {MonsterAIType::EarthGuardianThunderboltAI, "ThunderboltSandAreaAction",
         &EarthGuardianSquadsTest::CameUntilIdle<SkeletalBodyAreaEffectObject>, 18},
        {MonsterAIType::EarthGuardian_Boss_ThunderboltHardAI, "ThunderboltHardCircleHomingObjectAndProjectileAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardianSuppressionCaptainHardAI, "SuppressionCaptainHardReflectionObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardian_SuppressionCaptainHard2AI, "SuppressionCaptainHardSpinAreaEffectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<SpinMoveObject>, 30},
        // Three bursts of six arms each way.
        {MonsterAIType::EarthGuardian_SolderManHardAI, "SolderManHardSpinAreaEffectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<SpinMoveObject>, 36},
        {MonsterAIType::EarthGuardian_SolderManHardAI, "SolderManHardRandomDirectionHomingObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 10},
        // Two squares of sixteen, the second folding into a cross.
        {MonsterAIType::EarthGuardian_LightningMachineHardAI, "LightningMachineHardSpinMoveObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<SpinMoveObject>, 32},
        {MonsterAIType::EarthGuardian_LightningMachineHardAI, "LightningMachineHardAreaEffectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ZeusLightningAreaEffectObject>, 5},
        {MonsterAIType::EarthGuardianSuperSoldierAI, "SuperSoldierBoomerangAction",
         &EarthGuardianSquadsTest::CameUntilIdle<BoomerangObject>, 4},
        {MonsterAIType::EarthGuardian_SuperSoldierHardAI, "SuperSoldierHomingProjectileAction",
         &EarthGuardianSquadsTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardian_Boss_SuperSoldierHard2AI, "SuperSoldierHard2ReflectionHomingBoomerangAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionHomingBoomerangObject>, 4},
        // Eight fans of five over 0.7 s of an end clip that lasts a second.
        {MonsterAIType::EarthGuardian_Boss_ThunderboltHardAI, "ThunderboltHardSectorReflectionObjectAction",
         &EarthGuardianSquadsTest::CameUntilIdle<ReflectionAreaEffectObject>, 40},
    });
}

// A warning at a skill's start is laid in its first frame, not as the skill begins, and is gone once the blow it
// warns of has come.
TEST_F(EarthGuardianSquadsTest, WarningsAtTheStartComeInTheSkillsFirstFrame) {
    using Came = bool (EarthGuardianSquadsTest::*)();
    const struct {
        MonsterAIType Type;
        const char* Skill;
        IndicatorType Kind;
        Came Struck;
    } cases[] = {
        {MonsterAIType::EarthGuardianValorRangerAI, "ValorRangerHomingObjectAction", IndicatorType::CircularAttackRange,
         &EarthGuardianSquadsTest::AnyOf<HomingProjectileAreaEffectObject>},
        {MonsterAIType::EarthGuardian_LavaMachineHardAI, "LavaHardBoomerangObjectAction", IndicatorType::BoneToTarget,
         &EarthGuardianSquadsTest::AnyOf<BoomerangAreaEffectObject>},
    };
    Hero->SetImmuneToHit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type, {0, 4});
        const int before = Laid({c.Kind});
        Start(boss, c.Skill);
        EXPECT_EQ(Laid({c.Kind}), before) << "as it begins";
        Frames(1);
        EXPECT_EQ(Laid({c.Kind}), before + 1) << "after its first frame";
        for (int frame = 0; frame < 400 && !(this->*c.Struck)(); ++frame)
            Frames(1);
        ASSERT_TRUE((this->*c.Struck)());
        Frames(2);
        EXPECT_EQ(Laid({c.Kind}), before) << "once the blow has come";
        EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(10);
    }
}

// The blast's picture stays hidden through the wind-up, then shows at his middle and plays its clip once.
TEST_F(EarthGuardianSquadsTest, TheValorRangersBlastPlaysItsClipOnceAtHisMiddleAsTheWindUpEnds) {
    static constexpr const char* Blast = "Stages/SkillEffects/Egypt_BossSphinx_eff2";
    Hero->SetImmuneToHit();
    Monster& boss = Spawn(MonsterAIType::EarthGuardianValorRangerAI);
    Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Blast);
    ResourcePool::Instance().PutBackInstance(Blast, lent);
    const float readyEnds =
        TheStage->Now() + Start(boss, "ValorRangerHomingObjectAction").Measure("PrepareSingleExecutionBegin");
    while (TheStage->Now() + 0.02f < readyEnds)
        Frames(1);
    EXPECT_FALSE(lent.IsActive());
    EXPECT_EQ(FirstTrackClip(lent), "");
    Frames(2);
    EXPECT_TRUE(lent.IsActive());
    EXPECT_EQ(FirstTrackClip(lent), "attacK_eff");
    const Engine::TrackEntry* entry = lent.GetComponent<Engine::Rig>().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->Loop);
    EXPECT_NEAR(Distance(lent.Position(), boss.CenterPos()), 0, 0.01f);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// With the hero out of reach each star flies its 8 units and bursts there into eight spiralling bodies.
TEST_F(EarthGuardianSquadsTest, StarsThatMeetNobodyBurstWhereTheirFlightEnds) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_SearchLeaderHardAI, {0, 10});
    Hero->GetNode().SetPosition({0, -14});
    const Vec2 centre = boss.CenterPos();
    Start(boss, "SearchLeaderHardSplitSpinMoveObjectAction");
    std::vector<Vec2> spirals;
    for (int frame = 0; frame < 400 && spirals.size() < 16; ++frame) {
        Frames(1);
        spirals = AreaEffectsOf<SpinMoveObject>();
    }
    ASSERT_EQ(spirals.size(), 16u);
    // Fresh spirals stand within their start radius of 0.5 and a frame's growth of the burst point.
    for (const Vec2 spiral : spirals)
        EXPECT_NEAR(Distance(spiral, centre), 8, 0.8f);
}

TEST_F(EarthGuardianSquadsTest, TheHardDoctorsSlamLeavesSixSandPoolsUnlessAStunStopsIt) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_DrLeeHardAI);
    Start(boss, "DrLeeHardDashAction");
    EXPECT_EQ(CameUntilIdle<SkeletalBodyAreaEffectObject>(boss), 6u);
    Seconds(6);
    ASSERT_TRUE(AreaEffectsOf<SkeletalBodyAreaEffectObject>().empty());

    Start(boss, "DrLeeHardDashAction");
    Seconds(1.5f);
    Stun(boss);
    Seconds(6);
    EXPECT_TRUE(AreaEffectsOf<SkeletalBodyAreaEffectObject>().empty());
}

// Out in 1.8 s, slowing, to 15 units along the way from the launcher to the hero as it was thrown.
TEST_F(EarthGuardianSquadsTest, TheHardLavaMachinesBoomerangTurnsFifteenUnitsOut) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_LavaMachineHardAI);
    Hero->GetNode().SetPosition({10, -6});
    Start(boss, "LavaHardBoomerangObjectAction");
    auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    std::vector<Vec2> boomerangs;
    while (boomerangs.empty()) {
        Frames(1);
        boomerangs = AreaEffectsOf<BoomerangAreaEffectObject>();
    }
    const Vec2 launcher = body.FindBone("attack")->WorldPosition();
    const Vec2 way = (Hero->Pos() - launcher).Normalized();
    float farthest = 0;
    for (int frame = 0; frame < 150 && !AreaEffectsOf<BoomerangAreaEffectObject>().empty(); ++frame) {
        Frames(1);
        for (const Vec2 at : AreaEffectsOf<BoomerangAreaEffectObject>()) {
            farthest = std::max(farthest, Distance(at, launcher));
            EXPECT_NEAR(Dot((at - launcher).Normalized(), way), 1, 0.01f);
        }
    }
    EXPECT_NEAR(farthest, 15, 0.1f);
}

// Sand every half second of the axe's 12 s but the last, long after the skill, and a wider patch as it goes.
TEST_F(EarthGuardianSquadsTest, TheSecondHardSuperSoldiersAxeLaysTwentyFivePatchesOfSand) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_SuperSoldierHard2AI);
    Start(boss, "SuperSoldierHard2ReflectionHomingObjectAction");
    std::set<const IStageAreaEffect*> before;
    std::size_t laid = 0;
    float widest = 0;
    for (int frame = 0; frame < 15 * 50; ++frame) {
        Frames(1);
        std::set<const IStageAreaEffect*> alive;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* sand = dynamic_cast<SkeletalBodyAreaEffectObject*>(&effect)) {
                alive.insert(sand);
                if (!before.contains(sand)) {
                    ++laid;
                    widest = std::max(widest, sand->ObjectRadius());
                }
            }
            return true;
        });
        before = std::move(alive);
    }
    EXPECT_EQ(laid, 25u);
    EXPECT_FLOAT_EQ(widest, 3);
}

// Each of six plays squeezed to 0.2 s fires at the hit of its own play. With the hit late in the clip, dividing it by
// the interval put four shots past the skill's end.
TEST_F(EarthGuardianSquadsTest, TheStarCloaksVolleyFiresAllSixShotsWhateverItsClipsHit) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianStarCloakAI);
    auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
    auto& clip = const_cast<Engine::RigClip&>(*animator.FindAnimation("SingleExecutionAction"));
    const std::vector<Engine::RigEvent> events = clip.Events;
    for (Engine::RigEvent& event : clip.Events)
        event.Time = event.Name == "hit" ? 0.9f : event.Time;
    Start(boss, "MultipleHomingProjectiles");
    const std::size_t fired = CameUntilIdle<HomingProjectileAreaEffectObject>(boss);
    clip.Events = events;
    EXPECT_EQ(fired, 6u);
}

// Six patches within 1.25 of the middles of cells of 5 laid over the middle 90 % of the stage, no two cells sharing
// an edge.
TEST_F(EarthGuardianSquadsTest, TheHardAssaultLeadersSandFallsOnCellsThatShareNoEdge) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_AssaultLeaderHardAI);
    Start(boss, "AssaultLeaderHardRandomAreaEffectsAction");
    std::vector<Vec2> patches;
    while (patches.empty() && !boss.Action().IsIdle()) {
        Frames(1);
        patches = AreaEffectsOf<SkeletalBodyAreaEffectObject>();
    }
    ASSERT_EQ(patches.size(), 6u);
    const Rect walkable = TheStage->WalkableArea();
    const Vec2 corner{-0.45f * walkable.Width, -0.45f * walkable.Height};
    std::vector<std::pair<int, int>> cells;
    for (const Vec2 patch : patches) {
        const Vec2 inCells = (patch - corner - Vec2{2.5f, 2.5f}) * (1 / 5.f);
        const std::pair cell{static_cast<int>(std::lround(inCells.X)), static_cast<int>(std::lround(inCells.Y))};
        EXPECT_LE(std::abs(patch.X - (corner.X + 5.f * static_cast<float>(cell.first) + 2.5f)), 1.25f + 1e-4f);
        EXPECT_LE(std::abs(patch.Y - (corner.Y + 5.f * static_cast<float>(cell.second) + 2.5f)), 1.25f + 1e-4f);
        for (const auto& [x, y] : cells)
            EXPECT_GT((x - cell.first) * (x - cell.first) + (y - cell.second) * (y - cell.second), 1);
        cells.push_back(cell);
    }
}

// Three rings of eight as the run begins, halfway and as it ends, the last once the boss has stopped.
TEST_F(EarthGuardianSquadsTest, TheHardSuppressionCaptainsChargeDropsThreeRings) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianSuppressionCaptainHardAI);
    Start(boss, "SuppressionCaptainHardDashProjectileAction");
    int launched = 0;
    while (!boss.Action().IsIdle()) {
        const int before = TheStage->AliveProjectileCount();
        Frames(1);
        launched += std::max(0, TheStage->AliveProjectileCount() - before);
    }
    EXPECT_EQ(launched, 24);
}

// The third hard captain's shells fly on through the hero's spinning blades: each frame's living shells, none of them
// one that a blade may sweep away.
TEST_F(EarthGuardianSquadsTest, TheThirdHardSuppressionCaptainsShellsCannotBeSweptAway) {
    for (const char* skill : {"EarthGuardian_Boss_SuppressionCaptainHard3DashProjectileAction",
                              "EarthGuardian_Boss_SuppressionCaptainHard3SectorFireProjectilesAction"}) {
        SCOPED_TRACE(skill);
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_SuppressionCaptainHard3AI);
        Start(boss, skill);
        std::set<const ProjectileObject*> shells, sweepable;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            std::vector<IStageProjectile*> found;
            TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(boss.CenterPos(), 200),
                                                 found);
            for (IStageProjectile* projectile : found)
                if (const auto* shell = dynamic_cast<const ProjectileObject*>(projectile)) {
                    shells.insert(shell);
                    if (shell->IsRemovableBySpinBladeObject())
                        sweepable.insert(shell);
                }
        }
        EXPECT_FALSE(shells.empty());
        EXPECT_TRUE(sweepable.empty());
        boss.ForceKillSelf(*TheStage);
        Seconds(10);
    }
}

// The hard lightning machine's warning circles come every 0.1 s, the moments summed one upon another, while before
// 0.3 s ahead of its last strike. With the attack's hit at 0.3 s that bound is 2 s: the summed moments pass it after
// the circle at 1.9 s, where twenty tenths would still lay one more at 2 s.
TEST_F(EarthGuardianSquadsTest, TheHardLightningMachinesWarningCirclesComeAtSummedTenths) {
    Monster& machine = Spawn(MonsterAIType::EarthGuardian_LightningMachineHardAI, {0, 4});
    Hero->GetNode().SetPosition({0, -8});
    BossSkill& skill = Start(machine, "LightningMachineHardAreaEffectAction");
    ASSERT_FLOAT_EQ(skill.MeasureHit("attack"), 0.3f);
    Frames(108);
    EXPECT_EQ(Laid({IndicatorType::CircularAttackRange}), 1);
    Frames(5);
    EXPECT_EQ(Laid({IndicatorType::CircularAttackRange}), 0);
}

}  // namespace
}  // namespace Vexel
