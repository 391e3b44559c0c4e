/*
 * Checks what a skill card shows and how it answers a tap, for cards offered in a selection and
 * for those in a skill box. One card is initialized again and again with rows copied from the
 * sample data, so marks, stars or callbacks left from an earlier use would show up. Backgrounds
 * are compared as sprite pointers from the resource pool.
 */
#include "client/ui/stage/popups/SkillSelectorButton.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/grades/GradeStarDisplayer.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::SkillType;

class SkillSelectorButtonTest : public UITest {
protected:
    // Members are initialized before this body runs, so the card exists before the data is loaded;
    // SkillOf reads the data later, inside the tests.
    SkillSelectorButtonTest() { SampleData(); }

    // A first-level row of the game's of that type, at the level.
    Shared::SkillStaticData SkillOf(SkillType type, int level) {
        for (const auto& [key, row] : Shared::StaticDataRepository::Instance().Skills().Skills())
            if (key.Level == 1 && row.skillType == type) {
                // A copy, so that changing the level leaves the shared repository as it was. The
                // other fields keep their first-level values.
                Shared::SkillStaticData copy = row;
                copy.Level = level;
                return copy;
            }
        // Fails the test loudly if the data has no such row, rather than testing an empty skill.
        throw std::runtime_error("no such skill");
    }

    // Pointer equality works because the pool returns the same sprite for the same address.
    const Sprite* Background(const char* address) { return ResourcePool::Instance().LoadResource<Sprite>(address); }

    SkillSelectorButton& Card = Frame.ActiveScene().CreateNode<Widget>("@Root").AddChild<SkillSelectorButton>("_card");
    int Closes = 0;
};

TEST_F(SkillSelectorButtonTest, ATranscendentCardTakesItsOwnStarsAndOnlyAnActiveOneItsOwnBackground) {
    const int top = Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    // The passive row separates two rules: the level alone decides the stars, while the background
    // also needs the active type.
    const struct {
        SkillType Type;
        int Level;
        const char* Background;
        bool TranscendentStars;
    } cases[] = {
        {SkillType::Active, 2, SkillSelectorButton::_activeBackgroundPath, false},
        {SkillType::Active, top, SkillSelectorButton::_transcendBackgroundPath, true},
        {SkillType::Passive, top, SkillSelectorButton::_passiveBackgroundPath, true},
    };
    for (const auto& c : cases) {
        Card.Initialize({}, SkillOf(c.Type, c.Level), [this](bool) { ++Closes; });
        EXPECT_EQ(Card.BackgroundImage().GetSprite(), Background(c.Background)) << c.Level;
        EXPECT_EQ(Card.TranscendStars().IsActive(), c.TranscendentStars) << c.Level;
        EXPECT_EQ(Card.GradeStars().IsActive(), !c.TranscendentStars) << c.Level;
        // These levels lie above 1, so the skill is not new; the level 1 card below does show the
        // mark.
        EXPECT_FALSE(Card.IsNewShown());
    }
    // Without a hero no partner is in a deck, so the panel stays hidden; a tap still closes the popup, once.
    Card.Initialize({}, SkillOf(SkillType::Active, 1), [this](bool) { ++Closes; });
    EXPECT_TRUE(Card.IsNewShown());
    EXPECT_FALSE(Card.IsTranscendConditionShown());
    // The card was initialized four times with a counting callback. A count of one shows that a
    // new callback replaces the old one.
    Card.InvokeSelectEvent();
    EXPECT_EQ(Closes, 1);
}

TEST_F(SkillSelectorButtonTest, SkillBoxCardsTakeNoTapsAndShowNoMarks) {
    // Turns on the new mark and the taps first, so that the skill box variant has something to
    // take away.
    Card.Initialize({}, SkillOf(SkillType::Active, 1), [this](bool) { ++Closes; });
    Card.InitializeForSkillBox(SkillOf(SkillType::Active, 1));
    EXPECT_FALSE(Card.IsNewShown());
    EXPECT_FALSE(Card.Button().Interactable());
    // Larger than a signed 32-bit integer holds (2147483647), so an amount narrowed on its way to
    // the text would print differently.
    Card.InitialzieForSkillBox(SkillSelectorButton::RewardType::Gold, 3000000000);
    EXPECT_FALSE(Card.GradeStars().IsActive());
    EXPECT_NE(Card.FindDescendant("_skillDescriptionText")->FindComponent<Label>()->Text().find("3000000000"),
              std::string::npos);
}

}  // namespace
}  // namespace Vexel
