/*
 * Checks the stage's scenery: pooled decorations that are handed out again, and a prison that
 * opens and fades. A decoration has to come back from the pool with no trace of its last use. The
 * prison object outlives its fade, with its parts switched off.
 */
#include "client/stage/objects/items/EnvironmentObjects.h"
#include "client/stage/support/StageTest.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

class EnvironmentTest : public StageTest {
protected:
    EnvironmentObjectPool& Pool() { return TheStage->Extension<EnvironmentObjectPool>(); }
};

TEST_F(EnvironmentTest, AReusedDecorationStartsWholeAndDrawsByItsNewPlace) {
    EnvironmentObject& flag = Pool().CreateEnvironmentObject(EnvironmentObjectType::QuestTargetPositionFlag, {1, 2});
    // The order is -100 times Y: 2 gives -200 and, further down, -3 gives 300, so whatever stands
    // lower is drawn in front.
    EXPECT_EQ(flag.Body().Order, -200);
    // Spoils the scale so that the reuse below has something to reset.
    flag.GetNode().SetLocalScale(3);
    Pool().RemoveEnvironmentObject(flag);
    EnvironmentObject& again = Pool().CreateEnvironmentObject(EnvironmentObjectType::QuestTargetPositionFlag, {0, -3});
    EXPECT_EQ(&again, &flag);
    EXPECT_EQ(again.GetNode().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(again.Body().Order, 300);
    EXPECT_EQ(Pool().InUseCount(), 1);
    EXPECT_THROW(EnvironmentObject::GetBodySpritePath(static_cast<EnvironmentObjectType>(1)), NotImplementedException);
}

TEST_F(EnvironmentTest, APrisonFreesItsCaptiveAtOnceAndFadesTheCeilingBeforeTheFloor) {
    PrisonObject& prison = PrisonObject::Create({4, 4}, Shared::HeroType::Alpha);
    EXPECT_EQ(prison.Captive().Skins(), (std::vector<std::string>{"BasicBody", "BasicHead"}));
    // Y = 4 gives -400 by the flag's rule; the ceiling lies 10 above that.
    EXPECT_EQ(prison.Ceiling().Order, -390);
    prison.LiberateCharacter();
    // Checked without a step: the captive and the collider go at once, while the pictures take
    // their time.
    EXPECT_FALSE(prison.Captive().GetNode().IsActive());
    EXPECT_FALSE(prison.Collider().GetNode().IsActive());
    RunFor(1.05f);
    EXPECT_LT(prison.Ceiling().Alpha(), 0.01f);
    EXPECT_GT(prison.Floor().Alpha(), 0.5f);
    // The handle turns false if the prison is destroyed, so it can be tested where a plain
    // reference could not.
    const Handle<PrisonObject> left(prison);
    RunFor(1.1f);
    ASSERT_TRUE(left) << "the empty prison stays until the stage ends";
    EXPECT_FALSE(prison.Ceiling().GetNode().IsActive());
    EXPECT_FALSE(prison.Floor().GetNode().IsActive());
}

}  // namespace
}  // namespace Vexel
