// The star row of a skill's level: which frames and stars show at each level, and the twinkle of the last star.
#include "client/ui/stage/popups/SkillLevelDisplayer.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/support/UITesting.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

// Per frame: '-' hidden, 'o' an empty frame, '*' a normal star, 'T' a transcendent star.
std::string Row(const SkillLevelDisplayer& stars) {
    const Sprite* normal = ResourcePool::Instance().LoadResource<Sprite>(SkillLevelDisplayer::NORMAL_STAR_PATH);
    const Sprite* special = ResourcePool::Instance().LoadResource<Sprite>(SkillLevelDisplayer::TRANSCENDENT_STAR_PATH);
    std::string row;
    for (std::size_t i = 0; i < stars.StarSlots().size(); ++i) {
        const Image& star = *stars.Stars()[i];
        if (!stars.StarSlots()[i]->IsActive())
            row += '-';
        else if (!star.IsActive())
            row += 'o';
        else
            row += star.GetSprite() == special ? 'T' : star.GetSprite() == normal ? '*' : '?';
    }
    return row;
}

using SkillLevelDisplayerTest = UITest;

TEST_F(SkillLevelDisplayerTest, ShowsAStarPerLevelEmptyFramesOnAskAndTheSixthFrameOnlyWhenTranscendent) {
    auto& stars = Root->AddChild<SkillLevelDisplayer>("_stars");
    ASSERT_EQ(stars.StarSlots().size(), 6u);
    struct Case {
        int Level;
        bool Empty;
        std::string Row;
    };
    // Each case follows another, so that a frame left over from the previous level would show.
    for (const Case& c :
         {Case{6, true, "TTTTTT"}, Case{0, true, "ooooo-"}, Case{1, true, "*oooo-"}, Case{3, true, "***oo-"},
          Case{5, true, "*****-"}, Case{6, false, "TTTTTT"}, Case{3, false, "***---"}, Case{0, false, "------"},
          Case{-1, true, "ooooo-"}, Case{5, false, "*****-"}}) {
        stars.Initialize(c.Level, c.Empty);
        EXPECT_EQ(Row(stars), c.Row) << "level " << c.Level << (c.Empty ? " with" : " without") << " empty stars";
        EXPECT_EQ(stars.Level(), c.Level);
    }
}

TEST_F(SkillLevelDisplayerTest, TheFramesShareTheRowsWidthAsSquares) {
    auto& stars = Root->AddChild<SkillLevelDisplayer>("_stars");
    stars.SetSize({120, 20});
    stars.Initialize(6, true);
    Step();
    for (const Widget* slot : stars.StarSlots()) {
        EXPECT_FLOAT_EQ(slot->Size().X, 20);
        EXPECT_FLOAT_EQ(slot->Size().Y, 20);
    }
}

TEST_F(SkillLevelDisplayerTest, TheLastStarFadesOutAndInEveryEightTenthsUntilKilledThenTurnsOpaqueWhite) {
    auto& stars = Root->AddChild<SkillLevelDisplayer>("_stars");
    stars.Initialize(3, true);
    stars.PlayLastStarTwinkleAnimation();
    const Image& last = *stars.Stars()[2];
    const Image& other = *stars.Stars()[1];
    StepSeconds(0.4f);
    EXPECT_NEAR(last.Alpha(), 0, 0.1f);
    EXPECT_FLOAT_EQ(other.Alpha(), 1);
    StepSeconds(0.4f);
    EXPECT_NEAR(last.Alpha(), 1, 0.1f);
    // It goes on looping; killed halfway down, the star is whole again.
    StepSeconds(0.4f);
    EXPECT_NEAR(last.Alpha(), 0, 0.1f);
    StepSeconds(0.4f);
    EXPECT_NEAR(last.Alpha(), 1, 0.1f);
    StepSeconds(0.2f);
    EXPECT_LT(last.Alpha(), 0.9f);
    EXPECT_TRUE(Tweens::IsTweening(stars));
    Tweens::Kill(stars);
    EXPECT_EQ(last.GetColor(), Color::White);
    // A second start after a level change twinkles the new level's star and leaves the old one opaque.
    stars.Initialize(1, true);
    stars.PlayLastStarTwinkleAnimation();
    StepSeconds(0.4f);
    EXPECT_NEAR(stars.Stars()[0]->Alpha(), 0, 0.1f);
    EXPECT_EQ(last.GetColor(), Color::White);
    // With no star lit there is nothing to twinkle.
    stars.Initialize(0, true);
    stars.PlayLastStarTwinkleAnimation();
    EXPECT_FALSE(Tweens::IsTweening(stars));
}

}  // namespace
}  // namespace Vexel
