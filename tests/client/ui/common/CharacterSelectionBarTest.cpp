/*
 * Checks the bar of hero buttons: its order, the marks for team and ownership, the lookups that
 * the mission guide uses, and the picking of a hero. The fixture fills Player with three owned
 * heroes and a team, then initializes the bar from it; tests that change Player afterwards call
 * Refresh before they look again. Taps arrive in Displayed in the order they were made. Order and
 * ButtonOf read the bar's present state on each call, so they can be used before and after a
 * Refresh.
 */
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/CharacterSelectionBar.h"
#include "client/ui/support/UITesting.h"
#include "engine/ui/UIProbe.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/Inventories.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

using Button = CharacterSelectionButton;

// Zavod leads the team with Alpha beside him; Gum, the one special hero owned, waits on the bench.
class CharacterSelectionBarTest : public UITest {
protected:
    // The heroes are added in the reverse of the order the bar must show, so a bar that merely
    // kept the order of adding would fail. Heroes and team have to be in Player before Initialize,
    // which builds the inventory from it.
    CharacterSelectionBarTest() {
        SampleData();
        Zavod = Own(HeroType::Zavod, Grade::B, 20);
        Alpha = Own(HeroType::Alpha, Grade::S, 5);
        Own(HeroType::Gum, Grade::D, 1);
        Player.SelectedHero = Zavod;
        Player.SubHeroTemplates = {{.SelectedHero = Alpha}};
        Bar = &Root->AddChild<CharacterSelectionBar>("CharacterSelectionBar");
        Bar->PinTo(Anchor::Top, {0, -200});
        Bar->Initialize(Shared::UserInventory(Player), Player.SelectedDisguiseKits, Player.HiddenDisguiseKits,
                        [this](const Shared::HeroData& hero) { Displayed.push_back(hero.HeroType); });
        Step();
    }

    // Adds the hero to Player alone and returns its new id. The id is both the key and the
    // InstanceId of the record, and the two must agree, as the team refers to heroes by this id.
    Shared::HeroInstanceId Own(HeroType type, Grade grade, int level) {
        const auto id = Shared::HeroInstanceId::CreateNew();
        Player.Heroes.Add(id, {.InstanceId = id, .HeroType = type, .Grade = grade, .Level = level});
        return id;
    }

    std::vector<HeroType> Order() const {
        std::vector<HeroType> heroes;
        for (const Shared::HeroData& hero : Bar->OrderedHeroes())
            heroes.push_back(hero.HeroType);
        return heroes;
    }

    // Throws for a hero without a button, so a wrong expectation fails with the hero's name and
    // not on a null pointer.
    Button& ButtonOf(HeroType type) const {
        for (Button* button : Bar->_characterCards)
            if (button->HeroData.HeroType == type)
                return *button;
        throw LogicErrorException("No button for " + EnumName(type));
    }

    Shared::UserGameData Player;
    Shared::HeroInstanceId Zavod, Alpha;
    CharacterSelectionBar* Bar = nullptr;
    std::vector<HeroType> Displayed;
};

TEST_F(CharacterSelectionBarTest, OwnedHeroesComeFirstBySpecialGradeAndLevelAndTheRestKeepTheirOrder) {
    // Gum 11001, Alpha 10605, Zavod 10220; then the special heroes not owned at 1000 and the common ones at 0.
    using enum HeroType;
    EXPECT_EQ(Order(), (std::vector{Gum, Alpha, Zavod, Zodovevo, Doduz, Ziduv, Vavodo, Direraz, Yoyo, Dice}));
    // The order of the card list and the order of the widgets under their parent are separate
    // things; this ties them together, position by position.
    for (std::size_t i = 0; i < Bar->_characterCards.size(); ++i)
        EXPECT_EQ(Bar->_characterCards[i]->SiblingIndex(), static_cast<int>(i));
    // The scores fit a sum of 10000 for an owned hero, 1000 for a special one, 100 for each grade
    // above D, and the level. Zavod at grade B and level 20 gets 10000 + 200 + 20 = 10220, and Gum
    // at D and level 1 gets 10000 + 1000 + 1 = 11001. For a hero not owned, grade and level don't
    // count: Doduz stays at 1000 although his placeholder has grade A and level 1.
    const struct {
        HeroType Hero;
        int Score;
    } scores[] = {{Gum, 11001}, {Alpha, 10605}, {Zavod, 10220}, {Doduz, 1000}, {Yoyo, 0}};
    for (const auto& c : scores)
        EXPECT_EQ(CharacterSelectionBar::GetCharacterScore(ButtonOf(c.Hero).HeroData, ButtonOf(c.Hero).IsOwned()),
                  c.Score)
            << EnumName(c.Hero);

    // A hero owned since climbs above every hero not owned; the others keep their places.
    Own(Yoyo, Grade::D, 3);
    Bar->Refresh(Shared::UserInventory(Player), Player.SelectedDisguiseKits, Player.HiddenDisguiseKits);
    EXPECT_EQ(Order(), (std::vector{Gum, Alpha, Zavod, Yoyo, Zodovevo, Doduz, Ziduv, Vavodo, Direraz, Dice}));
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "CharacterSelectionBar.png");
}

TEST_F(CharacterSelectionBarTest, TheTeamIsMarkedAndAHeroNotOwnedIsLockedAtItsInitialGrade) {
    // The four cases are the main hero, a sub hero, an owned hero outside the team and a hero not
    // owned. The last two share background and width and differ only in the lock.
    const struct {
        HeroType Hero;
        Color Background;
        float Width;
        bool Indicator, Locked;
    } cases[] = {
        {HeroType::Zavod, Button::MAIN_CHARACTER_BACKGROUND_COLOR, Button::SelectedWidth, true, false},
        {HeroType::Alpha, Button::SUB_CHARACTER_BACKGROUND_COLOR, Button::SelectedWidth, true, false},
        {HeroType::Gum, Button::NOT_SELECTED_CHARACTER_BACKGROUND_COLOR, Button::Width, false, false},
        {HeroType::Doduz, Button::NOT_SELECTED_CHARACTER_BACKGROUND_COLOR, Button::Width, false, true},
    };
    for (const auto& c : cases) {
        const Button& button = ButtonOf(c.Hero);
        EXPECT_EQ(button._background->GetColor(), c.Background) << EnumName(c.Hero);
        EXPECT_EQ(button.Size().X, c.Width) << EnumName(c.Hero);
        EXPECT_EQ(button._selectedIndicator->IsActive(), c.Indicator) << EnumName(c.Hero);
        EXPECT_EQ(button._notOwnedIndicator->IsActive(), c.Locked) << EnumName(c.Hero);
    }
    EXPECT_EQ(ButtonOf(HeroType::Zavod)._selectedIndicator->GetColor(), Button::MAIN_CHARACTER_INDICATOR_COLOR);
    EXPECT_EQ(ButtonOf(HeroType::Alpha)._selectedIndicator->GetColor(), Button::SUB_CHARACTER_INDICATOR_COLOR);
    // Doduz is special: a placeholder stands at grade A, level 1.
    EXPECT_EQ(ButtonOf(HeroType::Doduz).HeroData.Grade, Grade::A);
    EXPECT_EQ(ButtonOf(HeroType::Doduz).HeroData.Level, 1);
}

// The mission guide points at the main hero, at one hero, and at an owned hero outside the team while there is one.
TEST_F(CharacterSelectionBarTest, TheGuideFindsTheMainHeroAHeroAndOneWhoCouldJoinTheTeam) {
    // Compares addresses, since the guide needs the very button on the bar and not an equal one.
    EXPECT_EQ(&Bar->GetMainCharacterCardTransform(), &ButtonOf(HeroType::Zavod));
    EXPECT_EQ(&Bar->GetCharacterCardTransform(HeroType::Doduz), &ButtonOf(HeroType::Doduz));
    EXPECT_EQ(Bar->GetUnselectedCharacterCardTransform(), &ButtonOf(HeroType::Gum));

    const Shared::HeroInstanceId gum = ButtonOf(HeroType::Gum).HeroData.InstanceId;
    // With Gum as second sub hero all three owned heroes are in the team. Heroes not owned don't
    // count as candidates, so the answer is null although their buttons are still there.
    Player.SubHeroTemplates = {{.SelectedHero = Alpha}, {.SelectedHero = gum}};
    Bar->Refresh(Shared::UserInventory(Player), Player.SelectedDisguiseKits, Player.HiddenDisguiseKits);
    EXPECT_EQ(Bar->GetUnselectedCharacterCardTransform(), nullptr);
    EXPECT_THROW(Bar->GetCharacterCardTransform(HeroType::Invalid), LogicErrorException);
    // The guide's own lookups answer nothing where these throw, and the same button where they find one.
    EXPECT_EQ(Bar->FindCharacterCard(HeroType::Invalid), nullptr);
    EXPECT_EQ(Bar->FindMainCharacterCard(), &Bar->GetMainCharacterCardTransform());
    // This bar was never initialized and has no cards, so there is no main hero to find: the Find
    // form gives null and the Get form throws.
    const CharacterSelectionBar empty;
    EXPECT_EQ(empty.FindMainCharacterCard(), nullptr);
    EXPECT_THROW(empty.GetMainCharacterCardTransform(), LogicErrorException);
}

TEST_F(CharacterSelectionBarTest, APickedHeroIsShownAndOnlyItsButtonAndTheMainHerosStayFullSize) {
    UIProbe::Tap(*ButtonOf(HeroType::Gum)._button);
    ASSERT_EQ(Displayed, std::vector{HeroType::Gum});
    // The callback only records the tap, so the test itself moves the highlight. The indicators of
    // the others go off first, then the picked hero's goes on.
    Bar->TurnOffAllDisplayedIndicators(HeroType::Gum);
    Bar->TurnOnDisplayedIndicators(HeroType::Gum);
    StepSeconds(0.4f);
    EXPECT_FALSE(ButtonOf(HeroType::Gum)._button->Interactable());
    EXPECT_FLOAT_EQ(ButtonOf(HeroType::Gum).LocalScale().X, 1);
    EXPECT_FLOAT_EQ(ButtonOf(HeroType::Zavod).LocalScale().X, 1);
    EXPECT_FLOAT_EQ(ButtonOf(HeroType::Alpha).LocalScale().X, Button::NotDisplayedScale);
    // The hero on show takes no more taps; another does.
    UIProbe::Tap(*ButtonOf(HeroType::Gum)._button);
    UIProbe::Tap(*ButtonOf(HeroType::Alpha)._button);
    // Gum was tapped twice but is listed once, because his button stopped being interactable when
    // he went on show.
    EXPECT_EQ(Displayed, (std::vector{HeroType::Gum, HeroType::Alpha}));
}

}  // namespace
}  // namespace Vexel
