/*
 * Checks how a hero card and its badges turn hero data into what the player sees and can tap. The
 * star table is tested as a plain function, while the card is set up through Initialize or
 * InitializeForCharacterSelectBar, stepped, and then read through its own widgets. Taps report
 * back through the callback given at set-up, which the tests record in local variables. The rank
 * badge is checked last, from a table of ranks, texts and colours.
 */
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/common/grades/RankIcon.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// Each case gives the colour, the lit stars and the length of the row. The lit count starts again
// at one with each new colour: A is one gold star of three, A2 three of three, S one red star of
// four, S3 four of four. SS has a row of a single pink star, and SS1 has no entry, so it throws
// instead of returning a default.
TEST(CharacterGradeStars, EachGradeHasItsColourLitStarsAndRow) {
    using Star = CharacterGradeStarDisplayer::StarColor;
    const struct {
        Grade HeroGrade;
        Star Colour;
        int Lit;
        int Row;
    } cases[] = {{Grade::D, Star::Silver, 1, 3}, {Grade::B, Star::Silver, 3, 3}, {Grade::A, Star::Gold, 1, 3},
                 {Grade::A2, Star::Gold, 3, 3},  {Grade::S, Star::Red, 1, 4},    {Grade::S3, Star::Red, 4, 4},
                 {Grade::SS, Star::Pink, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CharacterGradeStarDisplayer::GetStarColorAndEnabledStarsAndMaxStarsByGrade(c.HeroGrade),
                  std::make_tuple(c.Colour, c.Lit, c.Row))
            << EnumName(c.HeroGrade);
    EXPECT_THROW(CharacterGradeStarDisplayer::GetStarColorAndEnabledStarsAndMaxStarsByGrade(Grade::SS1),
                 NotImplementedException);
}

class CharacterCardButtonTest : public UITest {
protected:
    CharacterCardButtonTest() {
        SampleData();
        Card = &Root->AddChild<CharacterCardButton>("CharacterCardButton");
    }

    const Shared::HeroStaticData& Alpha() const {
        return Shared::StaticDataRepository::Instance().Heroes().Get(HeroType::Alpha);
    }

    // Points at a child of Root, made in the constructor, so each test starts with a new card that
    // has not been initialized yet.
    CharacterCardButton* Card = nullptr;
};

// A hero not owned stands at its initial grade under the lock and shows no stars.
TEST_F(CharacterCardButtonTest, AHeroNotOwnedIsLockedWithoutStarsAndACardWithoutActionTakesNoTap) {
    const Shared::HeroData placeholder = PlaceholderHero(HeroType::Alpha, DateTime(2026, 3, 1));
    EXPECT_EQ(placeholder.Level, 1);
    EXPECT_EQ(placeholder.Grade, Shared::GameConstants::InitialGrade(Alpha().Rarity));
    // The empty braces pass no tap action, and that is what leaves the button disabled at the end
    // of this test.
    Card->Initialize(Alpha(), placeholder, false, true, true, {});
    Step();
    EXPECT_TRUE(Card->_lockScreen->IsActive());
    EXPECT_FALSE(Card->_characterGradeStarDisplayer->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*Card->_levelText), "LV.1");
    EXPECT_FALSE(Card->_button->IsEnabled());
}

TEST_F(CharacterCardButtonTest, AnOwnedHerosCardShowsItsStarsAndTapsWithItsHero) {
    // S1 is one grade above S, so by the star table it lights two red stars, the count expected
    // below.
    const Shared::HeroData owned{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                 .HeroType = HeroType::Alpha,
                                 .Grade = Grade::S1,
                                 .Level = 12};
    // Starts at Invalid so that the check after the tap can pass only if the callback ran and was
    // given this card's hero.
    HeroType tapped = HeroType::Invalid;
    Card->Initialize(Alpha(), owned, false, true, false,
                     [&tapped](const Shared::HeroStaticData& hero) { tapped = hero.HeroType; });
    Step();
    EXPECT_FALSE(Card->_lockScreen->IsActive());
    ASSERT_TRUE(Card->_characterGradeStarDisplayer->IsActive());
    EXPECT_EQ(Card->_characterGradeStarDisplayer->EnabledStars(), 2);
    EXPECT_FALSE(Card->_levelText->IsActive());
    UIProbe::Tap(*Card->_button);
    EXPECT_EQ(tapped, HeroType::Alpha);
    // The slot overlay hides the stars while it shows.
    Card->SwitchSlotSelectedDisplayer(true);
    EXPECT_FALSE(Card->_characterGradeStarDisplayer->IsActive());
    Card->SwitchSlotSelectedDisplayer(false);
    EXPECT_TRUE(Card->_characterGradeStarDisplayer->IsActive());
}

// On the hero bar a card always takes a tap, also for a hero not owned, and shows the card's own hero.
TEST_F(CharacterCardButtonTest, AHeroBarCardShowsItsHeroOrItsPlaceholderOnTheAvatarPage) {
    std::vector<Shared::HeroData> displayed;
    const auto display = [&displayed](const Shared::HeroData& hero) { displayed.push_back(hero); };
    // nullopt stands for a hero not owned. The card then hands its callback a placeholder with the
    // Invalid instance id and the initial grade of the hero's rarity, so a receiver can tell it
    // from an owned hero by the id.
    Card->InitializeForCharacterSelectBar(Alpha(), std::nullopt, false, display);
    Step();
    EXPECT_TRUE(Card->_lockScreen->IsActive());
    EXPECT_FALSE(Card->_levelText->IsActive());
    UIProbe::Tap(*Card->_button);
    // Stops the test here if the tap was not reported, because the next lines index the vector.
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0].HeroType, HeroType::Alpha);
    EXPECT_EQ(displayed[0].InstanceId, Shared::HeroInstanceId::Invalid);
    EXPECT_EQ(displayed[0].Grade, Shared::GameConstants::InitialGrade(Alpha().Rarity));

    const Shared::HeroData owned{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                 .HeroType = HeroType::Alpha,
                                 .Grade = Grade::A1,
                                 .Level = 30};
    // The same card is set up a second time, so the lock of the first set-up has to go. Both
    // set-ups use the same callback, and a total of two entries after the second tap shows that
    // one tap still reports once.
    Card->InitializeForCharacterSelectBar(Alpha(), owned, true, display);
    Step();
    EXPECT_FALSE(Card->_lockScreen->IsActive());
    EXPECT_TRUE(Card->_selectStatusIcon->IsActive());
    EXPECT_FALSE(Card->_levelText->IsActive());
    UIProbe::Tap(*Card->_button);
    ASSERT_EQ(displayed.size(), 2u);
    EXPECT_EQ(displayed[1].InstanceId, owned.InstanceId);
    EXPECT_EQ(displayed[1].Level, 30);
}

using RankIconTest = UITest;

TEST_F(RankIconTest, ARankBadgeCountsFromOneAndShowsInfinityForNoPlace) {
    RankIcon& icon = Root->AddChild<RankIcon>("RankIcon");
    // Ranks count from zero and the text adds one, so rank 0 reads "1" and rank 3 reads "4". The
    // first three places have their own colours. A rank of -1 means no place and shows the
    // infinity sign in the normal colour, not "0".
    const struct {
        std::int64_t Rank;
        const char* Text;
        Color Tint;
    } cases[] = {{0, "1", RankIcon::FIRST_COLOR},
                 {1, "2", RankIcon::SECOND_COLOR},
                 {2, "3", RankIcon::THIRD_COLOR},
                 {3, "4", RankIcon::NORMAL_COLOR},
                 {-1, "∞", RankIcon::NORMAL_COLOR}};
    // One icon goes through all the cases in turn, so each SetRank must replace the text and the
    // colour left by the one before.
    for (const auto& c : cases) {
        icon.SetRank(c.Rank);
        EXPECT_EQ(UIProbe::TextOf(*icon._rankText), c.Text) << c.Rank;
        EXPECT_EQ(icon._rankText->GetColor(), c.Tint) << c.Rank;
    }
}

}  // namespace
}  // namespace Vexel
