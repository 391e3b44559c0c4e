#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/actions/MonsterAttackActions.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"

namespace Vexel {
namespace {

class MonsterAttackActionsTest : public MonsterStageTest {
protected:
    MonsterAnimationController& Animator(Monster& monster) {
        return static_cast<MonsterAnimationController&>(monster.AnimationController());
    }
};

TEST_F(MonsterAttackActionsTest, AStunnedChargeGivesTheMonsterItsTouchBack) {
    SpawnHero();
    Monster& monster = Spawn(CharacterType::IceAge_Penguin, {5, 0});
    Step(2);
    Node& body = TheStage->RelatedScene().CreateNode("Body");
    auto& rig =
        body.AddComponent<Rig>(ResourcePool::Instance().LoadResource<RigDefinition>("Stages/Monsters/IceAge_Penguin"));
    SkeletalMonsterAnimationController animator(rig, nullptr, false, monster.Type);
    monster.Action().ChangeTo(
        TheStage.get(),
        std::make_unique<MonsterDashAction>(
            monster, *TheStage->PC(), animator,
            MonsterDashAction::Setup{
                .DashAnimationName = "move", .PrepareDuration = 0.5f, .DashDuration = 1, .DashDistance = 5}));
    EXPECT_FALSE(monster.IsCheckHitOnCollisionArea());
    monster.StatusEffects().AddOrUpdateStatusEffect(*TheStage, monster, StatusEffectType::Stun, 1, TheStage->Now());
    EXPECT_TRUE(monster.Action().IsStunned());
    EXPECT_TRUE(monster.IsCheckHitOnCollisionArea());
}

}  // namespace
}  // namespace Vexel
