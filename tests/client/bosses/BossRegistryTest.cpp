// Every registered skill of every boss, run to its end and cut short by a stun.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/UncalledSkills.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

struct Case {
    const BossRow* Row;
    const SkillDefinition* Skill;
};

// With those that no strategy draws, which can still be started by name.
std::vector<Case> AllSkills() {
    BossArena arena;  // registers the bosses
    std::vector<Case> cases;
    for (const BossRow* row : RegisteredBosses()) {
        for (const SkillDefinition* skill : SkillsOf(*row))
            cases.push_back({row, skill});
        for (const SkillDefinition* skill : UncalledSkillsOf(*row))
            cases.push_back({row, skill});
    }
    return cases;
}

// The three-leaps bug's two old skills, of every era, stop its hit clip for good.
bool LeavesTheHitClipOff(const Case& c) {
    const std::string& skill = c.Skill->Name;
    return c.Row->Name == "ThreeLeapsBug" || skill.ends_with("ThreeLeapsBugPoisonAction") ||
           skill.ends_with("ThreeLeapsBugMultipleDirectionFiringAction");
}

bool IsHoldingNothing(const Monster& boss, const Case& c) {
    return !boss.IsImmuneToHit() && boss.AnimationController().IsSkipHitAnimation() == LeavesTheHitClipOff(c) &&
           boss.IsCheckHitOnCollisionArea();
}

// A skill all of whose shots bounce off the fence throws nothing on an open arena, so it is run inside one.
bool ThrowsOnlyInsideAFence(const Case& c) {
    return c.Row->Name == "Lava" && c.Skill->Name == "SectorFiringSkill";
}

// The skills in which the boss shows its idle clip for a while by design: a pause or a closing idle in the chain, the
// idle as the skill's only clip (the circling blades and the like), no clip of the skill's own, so that the body goes
// on with what it played, or a clip queued behind what the body plays. In any other skill the idle clip means the
// skill's own clips were wiped, as a stop after they are set does.
bool ShowsIdleMidSkill(const Case& c) {
    static const std::set<std::string> skills{
        // A pause or a closing idle in the chain.
        "CircleFiringSkill", "SectorFiringSkill", "Poison", "Thorn", "IceThreeLeapsBugPoisonAction",
        "IceThreeLeapsBugMultipleDirectionFiringAction", "DoIceThreeLeapsBugPoisonAction",
        "DoIceThreeLeapsBugMultipleDirectionFiringAction", "ReturningSpear", "GreekGeneralReturningSpearAction",
        "PortalReflectionProjectileSkill", "SectorProjectile", "CircleProjectile", "CrossProjectileSkill",
        "LightningMachineHardAreaEffectAction",
        "EarthGuardian_Boss_LightningMachineHard2CircleWaveFollowUpProjectileAction",
        "EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction",
        "EarthGuardian_Boss_LightningMachineHard2RandomLightningFollowUpAction",
        "EarthGuardian_Boss_LightningMachineHard3CirecleWaveFollowUpProjectileAction",
        "EarthGuardian_Boss_LightningMachineHard3MultipleCircleProjectileAction",
        "EarthGuardian_Boss_LavaMachineHard2CircleProjectileAction",
        "EarthGuardian_Boss_LavaMachineHard2ReflectionBoomerangAction",
        "EarthGuardian_Boss_LavaMachineHard3CircleProjectileAction",
        "EarthGuardian_Boss_LavaMachineHard3ReflectionBoomerangAction", "EraHard_Boss_LavaCirculerProjectileAction",
        "EraHard_Boss_LavaSpinAreaEffectAction", "EraHard_Boss_TriceratopsCircularFireProjectileAction",
        "EraHard_Boss_AnubisMaskMultiProjectileAction", "EraHard_Boss_AnubisMask2MultiProjectileAction",
        "EraHard_Boss_AnubisMaskDashReflectionObjectAction", "EraMixAnubisMask2DashReflectionObjectAction",
        "EraMixAnubisMaskDashRandomAreaEffectAction", "EraMixAnubisMaskMeleeAttackSplitObjectAction",
        "EraMixAnubisMaskMultiProjectileAction", "EraHard_Boss_LokiRandomPosAttackAction",
        "EraMixLokiRandomPosAttackAction", "EraMix_Boss_LokiHardCircleFollowUpProjectileAction",
        "EraMixLokiReflectionHomingSplitObjectAction", "EraHard_Boss_PharaohSummonAction",
        "EraMixPharaohDiagonalMultipleProjectileAction", "EraMixPharaohRandomAreaEffectAction",
        "EraMixPharaohSummonAction", "EraMix_Boss_EdmarrHardSectorLightningAction",
        "EraMix_BossHibikiSectorReflectionObjectAction", "EraMixMingluSpinMoveObjectAction",
        // The idle clip as the skill's only clip.
        "EarthGuardian_Boss_GruffinHard3SpinBladeAction", "EarthGuardian_Boss_MonoEyeHardSpinBladeAction",
        "EarthGuardian_Boss_LeaderBHard2SpinbladeAction", "Spaceship_Boss_HackedRobotHardSpineBladeAction",
        "EraMix_Boss_ThorHardSpinBladeAction", "EraMix_Boss_RaizenSpinBladeAction",
        "EraMix_Boss_BombMasterSpinBladeAction", "EraMix_Boss_BlackCyclopsSpinBladeAction",
        "EraMix_Boss_BlackCyclopsHardSpinBladeAction", "EraMix_Boss_ColterSpinbladeAction",
        "EraMix_Boss_HeadMinerSpinBladeAction", "EraMix_Boss_RuydelSummonTentacleCreatObjectAndSpinBladeAction",
        "EarthGuardian_Boss_Dr_LeeHard2CreateDropStoneCreateObject",
        "EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction",
        "EraHard_Boss_TrojanHorseRandomMultipleAreaEffectAction",
        // No clip of the skill's own.
        "AllShooting", "DoIceGolemFiring", "EraHard_Boss_IceGolemSectorRapidFireReflectionProjectileAction",
        "EraHard_Boss_IceGolemEnragedSectorRapidFireReflectionProjectileAction",
        "EarthGuardian_Boss_NeoStarCloakPeriodicCreateLinearWallAction",
        "EarthGuardian_Boss_SuperSoldierHard3SpinBladeObjectAction",
        // Queued behind what the body plays.
        "LightningMachineHardHomingSplitSpinMoveObjectAction",
        "EarthGuardian_Boss_LightningMachineHard2HomingSplitSpinMoveObjectAction",
        "Spaceship_Boss_BalephanatHardParabolicPoisonObjectAction",
        "Spaceship_Boss_GressEatingFlowerHardParabolicPoisonObjectAction"};
    return skills.contains(c.Skill->Name);
}

// Whether others bump into it; some bosses switch that off for good as they stand idle.
bool IsSolid(Monster& boss) {
    const auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>();
    return collider && collider->IsEnabled();
}

// No wall stops a dash, so a skill may leave its boss beyond the arena's edge; under its own strategy it must come
// back to where the hero can reach it. The dire-wolf chief's three dashes can leave it some twenty units out, and the
// skills it draws on the way back may stand it still a while: it has 40 s.
bool ComesBackOntoTheArena(BossArena& arena, Monster& boss, const BossRow& row) {
    const auto onTheArena = [&] { return arena.TheStage->WalkableArea().Contains(boss.Pos()); };
    if (onTheArena())
        return true;
    boss.Controller()->InitializeWith(boss, *arena.TheStage, CreateBossIdleStrategy(row));
    for (int frame = 0; frame < 40 * 50; ++frame) {
        // A hero killed by the skill leaves the boss nobody to come back for.
        if (arena.Hero->IsDead())
            arena.Hero = &arena.SpawnHero({0, -8});
        arena.Frames(1);
        if (onTheArena())
            return true;
    }
    return false;
}

TEST(BossRegistry, EveryBossHasABodyAndSkills) {
    BossArena arena;
    ASSERT_FALSE(RegisteredBosses().empty());
    for (const BossRow* row : RegisteredBosses()) {
        EXPECT_NE(BossBodyOf(*arena.TheStage, *row), CharacterType::None) << row->Name;
        EXPECT_FALSE(row->Skills.empty()) << row->Name;
    }
}

// The boss tool finds a boss by its row's name, so no two rows may share one.
TEST(BossRegistry, EveryBossRowHasANameOfItsOwn) {
    BossArena arena;
    std::set<std::string> names;
    for (const BossRow* row : RegisteredBosses())
        EXPECT_TRUE(names.insert(row->Name).second) << row->Name;
}

TEST(BossRegistry, EverySkillEndsHavingDoneSomethingAndLeavesTheBossAsItWas) {
    for (const Case& c : AllSkills()) {
        SCOPED_TRACE(c.Row->Name + " " + c.Skill->Name);
        BossArena arena;
        if (ThrowsOnlyInsideAFence(c))
            arena.TheStage->SetFenceRect(arena.TheStage->WalkableArea());
        Monster& boss = arena.SpawnBoss(*c.Row);
        const int before = arena.Things();
        const Vec2 from = boss.Pos();
        const bool solid = IsSolid(boss);
        StartBossSkill(*arena.TheStage, boss, arena.Hero, *c.Skill);
        int most = before;
        float farthest = 0;
        bool shielded = false;
        int idleFrames = 0;
        for (int frame = 0; frame < 30 * 50 && !boss.Action().IsIdle(); ++frame) {
            arena.Frames(1);
            idleFrames += !boss.Action().IsIdle() && BodyClip(boss) == "idle" ? 1 : 0;
            most = std::max(most, arena.Things());
            farthest = std::max(farthest, Distance(from, boss.Pos()));
            shielded = shielded || (boss.GetShield() && boss.GetShield()->IsActive());
        }
        EXPECT_TRUE(boss.Action().IsIdle());
        // What a skill brings in as it finishes is on the stage from the next frame.
        arena.Frames(1);
        most = std::max(most, arena.Things());
        // It fired, warned or called in something, or at least ran somewhere or raised a shield.
        EXPECT_TRUE(most > before || farthest > 1 || shielded) << "nothing happened";
        EXPECT_TRUE(IsHoldingNothing(boss, c));
        if (!ShowsIdleMidSkill(c)) {
            EXPECT_EQ(idleFrames, 0) << "stood idle mid-skill";
        }
        EXPECT_EQ(IsSolid(boss), solid);
        EXPECT_TRUE(ComesBackOntoTheArena(arena, boss, *c.Row));
        // A step that would come after the skill's end is reported as an error.
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// What the boss carries once the skill has run its whole length and the boss has stood idle a while.
int ChildrenAfterTheWholeSkill(const Case& c) {
    BossArena arena;
    Monster& boss = arena.SpawnBoss(*c.Row);
    StartBossSkill(*arena.TheStage, boss, arena.Hero, *c.Skill);
    for (int frame = 0; frame < 30 * 50 && !boss.Action().IsIdle(); ++frame)
        arena.Frames(1);
    arena.Seconds(1.5f);
    return boss.GetNode().ChildCount();
}

TEST(BossRegistry, EverySkillCutShortGivesEverythingBack) {
    for (const Case& c : AllSkills()) {
        SCOPED_TRACE(c.Row->Name + " " + c.Skill->Name);
        int children = 0, left = 0;
        {
            BossArena arena;
            Monster& boss = arena.SpawnBoss(*c.Row);
            const bool solid = IsSolid(boss);
            children = boss.GetNode().ChildCount();
            BossSkill& skill = StartBossSkill(*arena.TheStage, boss, arena.Hero, *c.Skill);
            // Halfway, or a few seconds into one that ends itself.
            arena.Seconds(std::min(skill.Duration(), 6.0f) / 2);
            boss.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
            EXPECT_TRUE(IsHoldingNothing(boss, c));
            EXPECT_EQ(IsSolid(boss), solid);
            arena.Seconds(1.5f);
            EXPECT_TRUE(boss.Action().IsIdle());
            // A shield raised for the skill stays with what is left of it, and hits use it up as they would any.
            if (Shield* shield = boss.GetShield(); shield && shield->IsActive()) {
                for (int hits = shield->Amount(); hits > 0; --hits)
                    boss.Hitted(*arena.TheStage, arena.Hero, 1, false, {0, 1}, boss.Pos(), {});
                EXPECT_FALSE(shield->IsActive());
            }
            left = boss.GetNode().ChildCount();
            EXPECT_TRUE(ComesBackOntoTheArena(arena, boss, *c.Row));
            EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
        }
        // Nothing else the skill held stays on the boss, beyond what it leaves there when it runs its whole length; a
        // slash struck before the stun plays on the boss only until then.
        if (left > children) {
            EXPECT_LE(left, ChildrenAfterTheWholeSkill(c));
        }
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// A monster row is a boss's when its monster or its AI type is named for one, or when a stage spawns it as its boss.
bool IsBossRow(const Shared::StaticDataRepository& data, const MonsterStaticData& monster) {
    if (Base::EnumName(monster.MonsterType).find("Boss") != std::string::npos ||
        Base::EnumName(monster.AIType).find("Boss") != std::string::npos)
        return true;
    return std::ranges::any_of(data.Stages().StageEventStaticDatas, [&](const auto& event) {
        return event.EventType == StageEventType::BossSpawn && event.MonsterType == monster.MonsterType;
    });
}

// A boss row whose AI type has no strategy would fight as nothing, or as a plain melee monster: a row added without
// its boss fails here.
TEST(BossRegistry, EveryBossRowOfTheMonsterSheetsHasAStrategy) {
    BossArena arena;  // registers the bosses
    const Shared::StaticDataRepository& data = arena.TheStage->Data();
    std::vector<std::string> missing;
    for (const auto& [type, monster] : data.Monsters().Monsters())
        if (IsBossRow(data, monster) && !FindBoss(monster.AIType))
            missing.push_back(Base::EnumName(type) + " (" + Base::EnumName(monster.AIType) + ")");
    std::string list;
    for (const std::string& line : missing)
        list += "\n  " + line;
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " boss rows of data/sheets/GameDataTable/Monsters fight under an AI type that no "
                                    "boss registers (src/client/bosses):"
                                 << list;
}

}  // namespace
}  // namespace Vexel
