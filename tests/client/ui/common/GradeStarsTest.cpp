// The two rows of grade stars: a hero's coloured stars twinkling above a grade, and the plain row's forms and steps.
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/GradeStarDisplayer.h"
#include "client/ui/support/UITesting.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

class GradeStarsTest : public UITest {
protected:
    // Which lit stars are faded below opaque.
    static std::vector<bool> Faded(const CharacterGradeStarDisplayer& stars) {
        std::vector<bool> faded;
        for (int i = 0; i < stars.EnabledStars(); ++i)
            faded.push_back(stars.Stars()[static_cast<std::size_t>(i)]->GetColor().A < 0.9f);
        return faded;
    }

    static std::vector<bool> Lit(const GradeStarDisplayer& stars) {
        std::vector<bool> lit;
        for (int i = 0; i < GradeStarDisplayer::MaxStars; ++i)
            lit.push_back(stars.StarSlots()[static_cast<std::size_t>(i)]->IsActive() &&
                          stars.Stars()[static_cast<std::size_t>(i)]->IsEnabled());
        return lit;
    }

    static std::vector<bool> SlotsShown(const GradeStarDisplayer& stars) {
        std::vector<bool> shown;
        for (int i = 0; i < GradeStarDisplayer::MaxStars; ++i)
            shown.push_back(stars.StarSlots()[static_cast<std::size_t>(i)]->IsActive());
        return shown;
    }
};

TEST_F(GradeStarsTest, OnlyTheStarsGainedAboveTheThresholdTwinkleUnlessTheColourChanged) {
    auto& stars = Root->AddChild<CharacterGradeStarDisplayer>("_stars");
    const struct {
        Grade Threshold;
        std::vector<bool> Faded;
    } cases[] = {
        {Grade::S, {false, true, true}},     // S2 has three red stars, S one
        {Grade::A2, {true, true, true}},     // gold to red: every star
        {Grade::S2, {false, false, false}},  // the grade itself stops the twinkle
    };
    for (const auto& c : cases) {
        stars.Initialize(Grade::S2, false);
        stars.TwinkleStarsAboveThresholdGrade(c.Threshold, 0.5f);
        StepSeconds(0.45f);
        EXPECT_EQ(Faded(stars), c.Faded) << EnumName(c.Threshold);
        // A threshold at the grade ends it and leaves every star opaque.
        stars.TwinkleStarsAboveThresholdGrade(Grade::S2, 0.5f);
        EXPECT_EQ(Faded(stars), (std::vector<bool>{false, false, false}));
    }
}

TEST_F(GradeStarsTest, EachFormLightsTheStarsUpToTheGradeAndShowsEmptySlotsWhereItAsks) {
    auto& stars = Root->AddChild<GradeStarDisplayer>("_stars");
    stars.InitializeForExist(2);
    EXPECT_EQ(Lit(stars), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(SlotsShown(stars), (std::vector<bool>{true, true, true, true, true, true}));
    stars.InitializeForCharacterCardButton(2);
    EXPECT_EQ(SlotsShown(stars), (std::vector<bool>{true, true, true, false, false, false}));
    // A skill's level, with a sixth slot only beyond the ordinary five levels.
    stars.InitializeForSkillSelector(5);
    EXPECT_EQ(Lit(stars), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_FALSE(stars.StarSlots()[5]->IsActive());
    stars.InitializeForSkillSelector(6);
    EXPECT_EQ(Lit(stars), (std::vector<bool>{true, true, true, true, true, true}));
}

// Six stars fill the row's width, less the spacing after each, and a row that is resized measures them again.
TEST_F(GradeStarsTest, EachStarIsASixthOfTheRowsWidthAndFollowsItsResizing) {
    auto& card = Root->AddChild<Widget>("card");
    card.SetSize({300, 200});
    card.SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Stretch});
    auto& stars = card.AddChild<GradeStarDisplayer>("_stars");
    stars.InitializeForSkillSelector(3);
    for (const float width : {300.0f, 156.0f, 420.0f}) {
        card.SetSize({width, 200});
        Step();
        Step();
        const float side = width / GradeStarDisplayer::MaxStars - 2;
        EXPECT_FLOAT_EQ(stars.Size().X, width);
        for (int i = 0; i < GradeStarDisplayer::MaxStars - 1; ++i) {
            const Label& slot = *stars.StarSlots()[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(slot.Size().X, side) << width << " wide, star " << i;
            EXPECT_FLOAT_EQ(slot.Size().Y, side) << width << " wide, star " << i;
            EXPECT_FLOAT_EQ(stars.Stars()[static_cast<std::size_t>(i)]->Style().Size, side);
        }
        EXPECT_FALSE(stars.StarSlots()[0]->CanvasRect().Overlaps(stars.StarSlots()[1]->CanvasRect()));
    }
}

TEST_F(GradeStarsTest, AGainedGradeAddsItsStarAndOnlyANewRowAppearsStarByStar) {
    auto& stars = Root->AddChild<GradeStarDisplayer>("_stars");
    stars.InitializeForCharacterCardButton(1);
    stars.PlayAppearAnimation();
    EXPECT_FALSE(Tweens::IsTweening(stars));
    stars.IncreaseCharacterGradeAndAddStar();
    EXPECT_EQ(stars.GetGrade(), 2);
    EXPECT_TRUE(stars.Stars()[2]->IsEnabled());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(stars.Stars()[2]->Opacity, 1);
    EXPECT_FLOAT_EQ(stars.StarBlinks()[2]->Opacity, 0);

    stars.InitializeForNew(2);
    stars.PlayAppearAnimation();
    EXPECT_TRUE(Tweens::IsTweening(stars));
    StepSeconds(1);
    for (int i = 0; i <= 2; ++i)
        EXPECT_FLOAT_EQ(stars.Stars()[static_cast<std::size_t>(i)]->Opacity, 1) << i;

    // The eleventh star is the last that can come; the grade still counts up to 13.
    stars.InitializeForCharacterCardButton(12);
    stars.IncreaseGradeAndAddStar();
    EXPECT_EQ(stars.GetGrade(), 13);
    stars.IncreaseGradeAndAddStar();
    EXPECT_EQ(stars.GetGrade(), 13);
}

}  // namespace
}  // namespace Vexel
