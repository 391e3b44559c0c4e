/*
 * Checks the bones and skulls thrown when a monster dies: how many fly, where they land, and that
 * they are put away afterwards. Pieces are found through the scene's root node for debris, and an
 * inactive piece counts as put away. The last test ends the stage in mid-burst and keeps stepping
 * the scene.
 */
#include "client/stage/objects/DeadEffects.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

class DeadEffectTest : public StageTest {
protected:
    DeadEffectManager& Debris() { return TheStage->Extension<DeadEffectManager>(); }
    // Waiting pieces hang under the same root but are inactive, so the filter leaves those in
    // flight or on the ground.
    std::vector<DeadEffectObjectBase*> ActivePieces() {
        std::vector<DeadEffectObjectBase*> active;
        for (const auto& root : TheStage->RelatedScene().Roots())
            if (root->Name() == "@DeadEffectsRoot")
                for (DeadEffectObjectBase* piece : root->ComponentsInChildren<DeadEffectObjectBase>())
                    if (piece->GetNode().IsActive())
                        active.push_back(piece);
        return active;
    }
};

TEST_F(DeadEffectTest, EachDeathThrowsTwoToFourBonesAndAtMostOneSkullThatComeBackAfterTheBurst) {
    Debris().InitializeForStageScene();
    TestMonster& monster = SpawnMonster({3, -2});
    Step();
    // The number of pieces varies from death to death, so the limits are tried twenty times. Each
    // burst has to be over before the next, or its pieces would be counted again.
    for (int death = 0; death < 20; ++death) {
        Debris().CreateNormalDeadEffect(monster, {});
        int bones = 0, skulls = 0;
        // Whatever is not a bone is counted as a skull.
        for (DeadEffectObjectBase* piece : ActivePieces())
            ++(piece->DeadEffectObjectType == DeadEffectType::Bone ? bones : skulls);
        EXPECT_TRUE(bones >= 2 && bones <= 4) << bones;
        EXPECT_LE(skulls, 1);
        RunFor(0.95f);
        EXPECT_EQ(Debris().RunningBurstCount(), 0);
        EXPECT_TRUE(ActivePieces().empty());
    }
}

TEST_F(DeadEffectTest, WithoutAKillingBlowThePiecesLandNearTheOwnerAndDrawByWhereItDied) {
    TestMonster& monster = SpawnMonster({3, -2});
    Step();
    Debris().CreateNormalDeadEffect(monster, {});
    RunFor(0.61f);
    for (DeadEffectObjectBase* piece : ActivePieces()) {
        EXPECT_LE(Distance(piece->GetNode().Position(), monster.Pos()), 1.0f + 1e-4f);
        // One order is expected of all the pieces, although they land at different points.
        EXPECT_EQ(piece->Sprite().Order, 300 + 3);
    }
}

// A stage may end, and be gone, while its bones still fly; the scene that held them runs on without it.
TEST_F(DeadEffectTest, AStageThatEndsMidBurstTakesItsBonesAndLeavesTheSceneRunning) {
    Debris().InitializeForStageScene();
    TestMonster& monster = SpawnMonster({3, -2});
    Step();
    Debris().CreateNormalDeadEffect(monster, {1, 0});
    Step();
    // Fetched while the stage still exists, since TheStage is empty after the reset and the scene
    // is needed until the end.
    Engine::Scene& scene = TheStage->RelatedScene();
    TheStage->ClearBeforeChangingScene(scene);
    TheStage.reset();
    RunFor(1);
    for (const auto& root : scene.Roots())
        EXPECT_NE(root->Name(), "@DeadEffectsRoot");
}

}  // namespace
}  // namespace Vexel
