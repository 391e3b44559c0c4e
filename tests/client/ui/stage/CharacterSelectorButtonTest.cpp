/*
 * Lays out a single character card without a watch and measures its skill area. The fixture puts
 * the card straight under a root widget, with no popup around it; the test fills it, forces a
 * layout and compares the boxes on the canvas.
 */
#include "client/ui/stage/popups/CharacterSelectorPopup.h"

#include "client/ui/support/UITesting.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class CharacterSelectorButtonTest : public UITest {
protected:
    CharacterSelectorButtonTest() { SampleData(); }

    // Member initializers run before the constructor's body, so the card is made before SampleData
    // is called; the data is there by the time the test calls Initialize.
    CharacterSelectorButton& Card =
        Frame.ActiveScene().CreateNode<Widget>("@Root").AddChild<CharacterSelectorButton>("_card");
};

// Without a watch the three skill columns share the watch's width; either way a cell is 120 high and the two rows
// of skills stay on the card.
TEST_F(CharacterSelectorButtonTest, ASkillCellIsOneHundredAndThirtyWideWithoutAWatchAndTheSkillsStayOnTheCard) {
    Card.Initialize(CharacterSelectorButtonColor::Gray, 0,
                    CharacterSelectorCard{
                        .Name = "Zavod",
                        .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(Shared::HeroType::Zavod),
                        .Level = 3,
                        .CurrentHP = 50,
                        .MaxHP = 100},
                    {});
    // Without this the boxes read below would depend on a frame having run.
    Card.RebuildLayout();
    const auto* skills = dynamic_cast<const Widget*>(Card.FindDescendant("_acquiredSkillsBackground"));
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(skills->IsActive());
    EXPECT_EQ(skills->ChildLayout().CellSize, (Vec2{130, 120}));
    const Rect card = Card.CanvasRect();
    // One cell from each kind of skill. Only the vertical edges are compared: neither cell may
    // reach below the card's bottom or above its top.
    for (const char* slot : {"_activeSkill0Background", "_passiveSkill2Background"}) {
        const auto* cell = dynamic_cast<const Widget*>(Card.FindDescendant(slot));
        ASSERT_NE(cell, nullptr) << slot;
        const Rect at = cell->CanvasRect();
        EXPECT_GE(at.YMin(), card.YMin()) << slot;
        EXPECT_LE(at.YMin() + at.Height, card.YMin() + card.Height) << slot;
    }
}

}  // namespace
}  // namespace Vexel
