/*
 * Runs the auto-play panel and one of its skill slots in a test scene and checks what a player
 * would see. The fixture loads sample data, registers the stage templates and builds the panel,
 * and the tests reach its pieces by node name. Time passes only through StepSeconds, so each
 * animation is checked by reading a value, stepping just past the animation's length and reading
 * again. Initialize has to come first in a panel test, since it decides whether the panel is on
 * and sets its pieces moving.
 */
#include "client/ui/stage/hud/AutoPlayHUDGroup.h"

#include "client/ui/stage/StageScreens.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class AutoPlayPanelTest : public UITest {
protected:
    AutoPlayPanelTest() {
        SampleData();
        RegisterStageTemplates(Resources);
        Panel = &Frame.ActiveScene().CreateNode<Widget>("@Root").AddChild<AutoPlayHUDGroup>("_autoPlayHUDGroup");
    }

    template <typename T = Widget>
    T& Part(const std::string& name) const {
        // Neither lookup is checked, so the name must exist below the panel and its node must
        // carry a T.
        return *Panel->FindDescendant(name)->FindComponent<T>();
    }

    AutoPlayHUDGroup* Panel = nullptr;
};

// The panel's pieces wait off their sides of the screen, slide in at once, and go back the way they came when
// auto-play is switched off; the left ones leave to the left and the right ones to the right.
TEST_F(AutoPlayPanelTest, PiecesSlideInFromTheirSidesAndBackOut) {
    const char* names[] = {"_dps", "_maxDps", "_activeSkillPiece", "_passiveSkillPiece", "_watchSkills"};
    // Paired with names by index: -1 puts a piece ExitDistance to the left of its resting place, 1
    // puts it as far to the right.
    const float sides[] = {-1, -1, -1, 1, 1};
    // The resting places have to be read before Initialize, which moves the pieces out at once.
    std::vector<Vec2> resting;
    for (const char* name : names)
        resting.push_back(Part(name).AnchoredPosition());

    Panel->Initialize(true, {});
    for (std::size_t i = 0; i < resting.size(); ++i)
        EXPECT_FLOAT_EQ(Part(names[i]).AnchoredPosition().X, resting[i].X + sides[i] * AutoPlayHUDGroup::ExitDistance)
            << names[i];
    // The extra 0.1 s carries the clock past the end of the sequence, so the pieces are compared
    // at rest and not in their last moving frame.
    StepSeconds(Panel->EnterSequenceDuration + 0.1f);
    for (std::size_t i = 0; i < resting.size(); ++i)
        EXPECT_EQ(Part(names[i]).AnchoredPosition(), resting[i]) << names[i];

    Panel->HideAutoPlayUI();
    StepSeconds(Panel->ExitSequenceDuration + 0.1f);
    for (std::size_t i = 0; i < resting.size(); ++i) {
        EXPECT_FLOAT_EQ(Part(names[i]).AnchoredPosition().X, resting[i].X + sides[i] * AutoPlayHUDGroup::ExitDistance)
            << names[i];
        // The way out is purely horizontal, so the height has to match the resting one.
        EXPECT_FLOAT_EQ(Part(names[i]).AnchoredPosition().Y, resting[i].Y) << names[i];
    }
    Panel->ShowAutoPlayUI();
    StepSeconds(Panel->EnterSequenceDuration + 0.1f);
    EXPECT_EQ(Part("_dps").AnchoredPosition(), resting[0]);
}

TEST_F(AutoPlayPanelTest, FiguresShowOneDecimalWithSeparatorsAndOnlyWhileAutoPlayIsOn) {
    Panel->Initialize(false, {});
    EXPECT_FALSE(Panel->IsActive());
    // With auto-play off the figure is dropped: the label still reads "0" afterwards.
    Panel->UpdateDPSText(1234.56f);
    EXPECT_EQ(Part<Label>("_dpsText").Text(), "0");

    Panel->Initialize(true, {});
    EXPECT_TRUE(Panel->IsActive());
    Panel->UpdateDPSText(1234.56f);
    Panel->UpdateMaxDps(98765.4f);
    // One decimal, rounded: 1234.56 becomes 1,234.6. A whole number keeps its decimal too, as the
    // 7.0 below shows.
    EXPECT_EQ(Part<Label>("_dpsText").Text(), "1,234.6");
    EXPECT_EQ(Part<Label>("_maxDpsText").Text(), "98,765.4");
    // Sliding out only hides the panel; the figures go on being written.
    Panel->HideAutoPlayUI();
    Panel->UpdateDPSText(7);
    EXPECT_EQ(Part<Label>("_dpsText").Text(), "7.0");
}

// The first-time hint fades in at once, stays, and fades out; switching auto-play off while it shows fades it out
// early.
TEST_F(AutoPlayPanelTest, TheHintFadesOutEarlyWhenAutoPlayIsSwitchedOff) {
    Panel->Initialize(true, {});
    Label& hint = Part<Label>("_descriptionText");
    ASSERT_TRUE(hint.IsActive());
    EXPECT_FLOAT_EQ(hint.Alpha(), 0);
    StepSeconds(Panel->FadeInDuration + 0.1f);
    EXPECT_FLOAT_EQ(hint.Alpha(), 1);
    // The hint still stands in full after these 5 s, so the fade that follows comes from
    // HideAutoPlayUI and not from the hint's own time running out.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(hint.Alpha(), 1);
    Panel->HideAutoPlayUI();
    StepSeconds(Panel->FadeOutDuration + 0.1f);
    EXPECT_FLOAT_EQ(hint.Alpha(), 0);
    EXPECT_FLOAT_EQ(Part<Image>("_descriptionBackground").Alpha(), 0);
}

TEST_F(AutoPlayPanelTest, TranscendedSkillsShowPurpleAndEmptySlotsShowNothing) {
    Shared::SkillId active = Shared::SkillId::Invalid;
    // Finds an active skill that has a transcendent level. The last match wins, and which one it
    // is doesn't matter to the checks.
    for (const auto& [key, row] : Shared::StaticDataRepository::Instance().Skills().Skills())
        if (key.Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL && row.skillType == Shared::SkillType::Active)
            active = key.Id;
    // With no such skill the cases below would run on Invalid, for which the slot hides its
    // background.
    ASSERT_NE(active, Shared::SkillId::Invalid);
    AcquiredSkillSlot slot;
    Image& background = *slot.FindDescendant("_backGround")->FindComponent<Image>();
    const struct {
        int Level;
        Color Expected;
    } cases[] = {{5, AcquiredSkillSlot::NormalColor}, {6, AcquiredSkillSlot::TranscendedColor}};
    for (const auto& c : cases) {
        // The same slot is filled again for each case, so the step from level 5 to 6 also shows
        // that the colour is set anew.
        slot.Initialize({active, c.Level});
        EXPECT_TRUE(background.IsActive()) << c.Level;
        EXPECT_EQ(background.GetColor(), c.Expected) << c.Level;
    }
    // Emptying a slot that was just filled proves that the background and icon are switched off,
    // not merely left off.
    slot.Initialize({Shared::SkillId::Invalid, 0});
    EXPECT_FALSE(background.IsActive());
    EXPECT_FALSE(slot.FindDescendant("_skillIcon")->FindComponent<Image>()->IsActive());
    // Stopping a pulse that never ran only puts the scale back.
    slot.SetLocalScale(1.1f);
    slot.StopScalingAnimation();
    EXPECT_EQ(slot.LocalScale(), Vec2::One);
    EXPECT_FALSE(slot.IsScaling());
}

}  // namespace
}  // namespace Vexel
