// What the hard era's bosses keep and give back: the Kraken's tentacle walls, the ice golem's aim.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {
namespace {

class HardBossesTest : public testing::Test, public BossArena {
protected:
    static const BossRow& Row(MonsterAIType type) { return *FindBoss(type); }

    // The Kraken's walls stand in the scene as nodes named after its tentacle bones.
    int TentacleWalls() const {
        int walls = 0;
        for (const auto& root : TheStage->RelatedScene().Roots())
            if (root->IsActive() && !root->IsDestroyed() &&
                (root->Name().starts_with("arm_r") || root->Name().starts_with("hand_r")))
                ++walls;
        return walls;
    }
};

TEST_F(HardBossesTest, TheKrakensTentaclesStandAsWallsOnlyWhileItFightsAndFallWithIt) {
    const BossRow& kraken = Row(MonsterAIType::EraHard_Boss_KrakenAI);
    EXPECT_EQ(TentacleWalls(), 0);
    Monster& boss = SpawnBoss(kraken, CreateBossIdleStrategy(kraken, true), {6, 4});
    Seconds(3);
    EXPECT_EQ(TentacleWalls(), 34);
    // With nobody it may hit it goes idle once its skill is over, and its walls go.
    Hero->SetImmuneToHit();
    Seconds(20);
    EXPECT_EQ(TentacleWalls(), 0);
    Hero->UnsetImmuneToHit();
    Seconds(4);
    ASSERT_EQ(TentacleWalls(), 34);
    // Its death ends no strategy, but the walls fall with it all the same.
    boss.SetCurrnetHP(1);
    TheStage->KillAllMonsterAllianceCharacters();
    Frames(2);
    EXPECT_EQ(TentacleWalls(), 0);
}

// The Kraken's own touch: idle only its body hurts, every 0.2 s; fighting, its body and tentacles hurt once a contact
// period, and an enemy standing in the body's circle and a tentacle's at once is hit once a check, not once a circle.
TEST_F(HardBossesTest, TheKrakensTouchHitsAnEnemyOnceACheckHoweverManyOfItsCirclesItStandsIn) {
    static constexpr float TentacleRadius = 1.2f;
    const BossRow& kraken = Row(MonsterAIType::EraHard_Boss_KrakenAI);
    Monster& boss = SpawnBoss(kraken, std::make_unique<StillStrategy>(), {6, 4});
    const std::unique_ptr<BossHook> touch = kraken.Hook();
    // Every touch that comes must land.
    Hero->HeroStats().DodgeRate.SetBaseValue(0);
    HitsTaken taken(*Hero);
    // The hits of the touch alone, not of the body's ordinary contact that every monster has.
    int touches = 0;
    const auto run = [&](float seconds, void (BossHook::*frame)(Stage&, Monster&)) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            const std::size_t before = taken.Hits.size();
            ((*touch).*frame)(*TheStage, boss);
            touches += static_cast<int>(taken.Hits.size() - before);
            Hero->RecoverHP(*TheStage, Hero->MaxHP());
            Frames(1);
        }
    };

    touch->BeginIdle(*TheStage, boss);
    Hero->GetNode().SetPosition(boss.Pos());
    run(1, &BossHook::IdleFrame);
    EXPECT_EQ(touches, 5);

    touch->BeginCombat(*TheStage, boss);
    auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    std::optional<Vec2> overlap;
    for (const char* bone : {"arm_rb", "arm_rb2", "arm_ra", "arm_ra2", "hand_r", "hand_ra"})
        if (const Engine::RigBone* found = body.FindBone(bone); found && !overlap) {
            const Vec2 at = found->WorldPosition();
            const float apart = Distance(at, boss.Pos());
            if (apart < boss.ColliderRadius() + TentacleRadius - 0.2f)
                overlap = boss.Pos() + (at - boss.Pos()).Normalized() * std::max(0.0f, apart - TentacleRadius + 0.1f);
        }
    ASSERT_TRUE(overlap.has_value());
    Hero->GetNode().SetPosition(*overlap);
    touches = 0;
    // Its row's contact speed is one a second; the first check comes in the fight's first frame.
    run(0.9f, &BossHook::CombatFrame);
    EXPECT_EQ(touches, 1);
    run(0.2f, &BossHook::CombatFrame);
    EXPECT_EQ(touches, 2);
}

int LivingMonsters(Stage& stage) {
    int living = 0;
    for (const Character* monster : stage.CharactersOf(AllianceType::Monsters))
        living += monster->IsDead() ? 0 : 1;
    return living;
}

TEST_F(HardBossesTest, AGiantOctopusThatFallsWhileIdleTakesItsMirrorWithIt) {
    const BossRow& octopus = Row(MonsterAIType::EraHard_Boss_GiantOctopusAI);
    // With nobody to hit it stays idle.
    Hero->SetImmuneToHit();
    Monster& boss = SpawnBoss(octopus, CreateBossIdleStrategy(octopus, true), {-9, 0});
    Frames(3);
    ASSERT_EQ(LivingMonsters(*TheStage), 2);
    boss.ForceKillSelf(*TheStage);
    Frames(3);
    EXPECT_EQ(LivingMonsters(*TheStage), 0);
}

// The mirror is summoned with no time to appear: it can be hit in its first frames, each hit falling on the octopus
// that called it in, and it faces the other way.
TEST_F(HardBossesTest, AGiantOctopussMirrorCanBeHitAsSoonAsItComesAndItsWoundsAreTheOctopuss) {
    const BossRow& octopus = Row(MonsterAIType::EraHard_Boss_GiantOctopusAI);
    Hero->SetImmuneToHit();
    Monster& boss = SpawnBoss(octopus, CreateBossIdleStrategy(octopus, true), {-9, 0});
    Frames(3);
    Monster* mirror = nullptr;
    for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
        if (monster != &boss && !monster->IsDead())
            mirror = static_cast<Monster*>(monster);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->Pos(), Vec2(9, 0));
    EXPECT_FALSE(mirror->IsImmuneToHit());
    const float before = boss.CurrentHP(), mirrorBefore = mirror->CurrentHP();
    mirror->Hitted(*TheStage, Hero, 100, false, {}, mirror->Pos(), "");
    EXPECT_LT(boss.CurrentHP(), before);
    EXPECT_EQ(mirror->CurrentHP(), mirrorBefore);
    Frames(2);
    const auto facesRight = [](Monster& monster) {
        return !static_cast<SkeletalMonsterAnimationController&>(monster.AnimationController()).Body().IsFlippedX();
    };
    EXPECT_NE(facesRight(*mirror), facesRight(boss));
}

TEST_F(HardBossesTest, AGreekGeneralsBladesComeOnceWithNobodyToAimAtAndNotAgainAfterATripToIdle) {
    const BossRow& general = Row(MonsterAIType::EraHard_Boss_GreekGeneralAI);
    Hero->SetImmuneToHit();
    SpawnBoss(general, CreateBossIdleStrategy(general, true));
    Seconds(3);
    EXPECT_EQ(AreaEffectsOf<MonsterInfinitySpinBladeObject>().size(), 6u);
    // A fight, an idle with nobody to hit, and a fight again.
    Hero->UnsetImmuneToHit();
    Seconds(8);
    Hero->SetImmuneToHit();
    Seconds(6);
    Hero->UnsetImmuneToHit();
    Seconds(8);
    EXPECT_EQ(AreaEffectsOf<MonsterInfinitySpinBladeObject>().size(), 6u);
}

TEST_F(HardBossesTest, TheGolemsAimGoesBackToItsPoseWhenTheShockWaveIsCutShort) {
    const BossRow& golem = Row(MonsterAIType::EraHard_Boss_IceGolemAI);
    Monster& boss = SpawnBoss(golem);
    Hero->GetNode().SetPosition({9, -8});
    auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    Engine::RigBone* aim = body.FindBone("aiming");
    ASSERT_NE(aim, nullptr);
    const Vec2 pose = aim->WorldPosition();
    StartBossSkill(*TheStage, boss, Hero, SkillNamed(golem, "EraHard_Boss_IceGolemShockWaveAction"));
    Seconds(1);
    ASSERT_GT(aim->WorldPosition().X - pose.X, 3);
    boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    EXPECT_NEAR(aim->WorldPosition().X, pose.X, 1e-4f);
}

}  // namespace
}  // namespace Vexel
