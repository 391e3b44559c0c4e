/*
 * Drives the character viewer through the same callbacks its fields and buttons use, then checks
 * the character and the outlines drawn over it. Showing a character fills the clip list, fields
 * and guides from it; editing a field goes the other way, changing the character and redrawing the
 * guides. The viewer holds one character at a time, either a monster or a hero, and some of its
 * buttons act on monsters alone. The geometry and number fields are tested first without a scene.
 */
#include "client/scenes/CharacterViewerScene.h"

#include <gtest/gtest.h>

#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/animation/Rig.h"
#include "engine/render/ShapeRenderers.h"

namespace Vexel {
namespace {

class CharacterViewerSceneTest : public testing::Test, public MonsterStageFixture {
protected:
    CharacterViewerSceneTest() {
        // The viewer joins the scene the characters live in, which owns it; `Viewer` merely points
        // to it.
        Viewer = &TheStage->RelatedScene().CreateNode("@CharacterViewer").AddComponent<CharacterViewerScene>();
        Viewer->Initialize();
    }

    // Showing a new monster destroys the one shown before, so a reference from an earlier call is
    // good for little more than asking whether it is destroyed.
    Monster& Show(CharacterType type) {
        Monster& monster = Spawn(type, {0, 0});
        Viewer->ChangeViewCharacterObject(monster.GetNode());
        return monster;
    }

    CharacterViewerScene* Viewer = nullptr;
};

TEST(CharacterViewerGeometryTest, DrawsTheRectangleFromTheTopLeftAndTheCircleFrom20Degrees) {
    // Centre {1, 2} and size {2, 4} span 0 to 2 by 0 to 4. The corners run clockwise, and the
    // first is repeated to close the line.
    const auto rect = CharacterViewerRectPoints({1, 2}, {2, 4}, 0);
    EXPECT_EQ(rect, (std::vector<Vec2>{{0, 4}, {2, 4}, {2, 0}, {0, 0}, {0, 4}}));
    const auto turned = CharacterViewerRectPoints({0, 0}, {2, 2}, 90);
    EXPECT_NEAR(turned[0].X, 1, 1e-5f);  // the top left corner turned a quarter clockwise
    EXPECT_NEAR(turned[0].Y, 1, 1e-5f);
    const auto circle = CharacterViewerCirclePoints({1, 0}, 2);
    // 64 steps and a repeat of the first point. Angles count clockwise from straight up, hence
    // sine for x and cosine for y: the first point is about {1.68, 1.88}.
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_NEAR(circle[0].X, 1 + std::sin(20 * Deg2Rad) * 2, 1e-5f);
    EXPECT_NEAR(circle[0].Y, std::cos(20 * Deg2Rad) * 2, 1e-5f);
    EXPECT_EQ(circle.back(), circle.front());
}

TEST(CharacterViewerFieldTest, CallsItsListenerOnlyForANumberThatDiffers) {
    CharcterViewerInputFieldVector2 pair;
    std::vector<Vec2> heard;
    pair.RegisterListenerOnValueChanged([&](Vec2 value) { heard.push_back(value); });
    // Setting from code stays silent, so filling the fields from a character does not write back
    // to it.
    pair.SetValue(1.5f, -2);
    EXPECT_EQ(heard, std::vector<Vec2>{});
    EXPECT_EQ(pair.TextX(), "1.5");
    pair.OnChangedX("1.5");
    pair.OnChangedY("abc");  // unreadable text counts as 0
    // The X text equals the value already held and calls nobody; Y goes from -2 to 0 and makes the
    // one call.
    EXPECT_EQ(heard, (std::vector<Vec2>{{1.5f, 0}}));
    EXPECT_EQ(ReadViewerNumber("x1"), 0);
}

TEST_F(CharacterViewerSceneTest, ShowsAMonsterWithItsClipsAndGuidesAndForgetsThePreviousOne) {
    Monster& first = Show(CharacterType::Primitive_Raptor);
    Monster& raptor = Show(CharacterType::Primitive_Raptor);
    EXPECT_TRUE(first.GetNode().IsDestroyed());
    EXPECT_EQ(Viewer->Shown(), &raptor);
    const auto& names = Viewer->AnimationNames();
    for (const char* clip : {"idle", "move", "die"})
        EXPECT_NE(std::ranges::find(names, clip), names.end()) << clip;
    EXPECT_EQ(Viewer->HitBoxOffset().Value(), raptor.GetHitBoxOffset());
    EXPECT_EQ(Viewer->HitBoxSize().Value(), raptor.GetHitBoxSize());
    EXPECT_FLOAT_EQ(ReadViewerNumber(Viewer->ColliderRadiusText()), raptor.ColliderRadius());
    const auto& circle = Viewer->CollisionOutline().Points;
    ASSERT_EQ(circle.size(), 65u);
    // The monster stands at the origin, so a point's distance from there is the radius itself.
    EXPECT_NEAR(circle[0].Magnitude(), raptor.ColliderRadius(), 1e-4f);
    EXPECT_EQ(Viewer->CenterMarker().Position(), raptor.CenterPos());
    // Nothing is compared from here on: each clip and both buttons just have to work without
    // throwing.
    for (const std::string& name : names)
        Viewer->SelectedAnimation(name);
    Viewer->PressMove();
    Viewer->PressDie();
}

TEST_F(CharacterViewerSceneTest, PlaysAHerosClipsOnTheWholeBodyTrackAndLeavesItsButtonsToMonsters) {
    PlayerCharacter& hero = SpawnHero();
    Viewer->ChangeViewCharacterObject(hero.GetNode());
    EXPECT_EQ(Viewer->Shown(), &hero);
    auto& rig = *hero.Body().FindComponentInChildren<Engine::Rig>();
    EXPECT_EQ(Viewer->AnimationNames(), rig.Definition().ClipNames());
    ASSERT_NE(std::ranges::find(Viewer->AnimationNames(), "die"), Viewer->AnimationNames().end());
    const int wholeBody = ToNumber(BodyAnimationTrack::WholeBody);
    Viewer->SelectedAnimation("die");
    ASSERT_NE(rig.GetCurrent(wholeBody), nullptr);
    EXPECT_EQ(rig.GetCurrent(wholeBody)->Clip, rig.FindAnimation("die"));
    // Even "die" loops, so the viewed clip keeps playing instead of stopping at its end.
    EXPECT_TRUE(rig.GetCurrent(wholeBody)->Loop);

    // The button must leave a hero alone: he stays alive and the chosen clip stays on the track.
    Viewer->PressDie();
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(rig.CurrentAnimation(wholeBody), rig.FindAnimation("die"));
    Viewer->OnBodyOffsetChanged("150");
    EXPECT_FLOAT_EQ(hero.Body().LocalPosition().Y, 1.5f);
}

TEST_F(CharacterViewerSceneTest, EditsTheShownCharacterAndKeepsTheHitBoxOnItsFeet) {
    Monster& raptor = Show(CharacterType::Primitive_Raptor);
    // The offset is typed in hundredths of a unit, so 150 lifts the body by 1.5. The shadow size
    // below is used as the scale directly.
    Viewer->OnBodyOffsetChanged("150");
    EXPECT_FLOAT_EQ(raptor.Body().LocalPosition().Y, 1.5f);
    Viewer->OnShadowSizeChanged("1.25");
    ASSERT_NE(raptor.GetNode().FindChild("Shadow"), nullptr);
    EXPECT_EQ(raptor.GetNode().FindChild("Shadow")->LocalScale(), (Vec2{1.25f, 1.25f}));
    Viewer->HitBoxSize().OnChangedX("2");
    Viewer->HitBoxSize().OnChangedY("3");
    Viewer->HitBoxOffset().OnChangedX("0.5");
    Viewer->HitBoxOffset().OnChangedY("0");
    EXPECT_EQ(raptor.GetHitBoxOffset(), (Vec2{0.5f, 0}));
    // The offset marks the middle of the bottom edge, not the centre: size {2, 3} at {0.5, 0}
    // spans -0.5 to 1.5 across and 0 to 3 upwards.
    EXPECT_EQ(Viewer->HitBoxOutline().Points,
              (std::vector<Vec2>{{-0.5f, 3}, {1.5f, 3}, {1.5f, 0}, {-0.5f, 0}, {-0.5f, 3}}));

    Viewer->OnHitBoxToggle(false);
    EXPECT_FALSE(Viewer->HitBoxOutline().GetNode().IsActive());
    Viewer->HitBoxOffset().OnChangedX("1.5");  // a hidden outline still follows the fields
    // The left edge is the offset less half the width: 1.5 - 1 = 0.5.
    EXPECT_FLOAT_EQ(Viewer->HitBoxOutline().Points[0].X, 0.5f);
    Viewer->OnHitBoxToggle(true);
    EXPECT_TRUE(Viewer->HitBoxOutline().GetNode().IsActive());
    // Unreadable text counts as radius 0, which shrinks the circle to its centre.
    Viewer->OnColliderRadiusChanged("oops");
    EXPECT_EQ(Viewer->CollisionOutline().Points.front(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace Vexel
