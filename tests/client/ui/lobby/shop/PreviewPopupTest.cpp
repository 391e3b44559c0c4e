/*
 * Checks the popup that lays out a bundle's heroes, equipment and kits as cards and shows the
 * details of the selected one. AddPreviewPopup takes the three lists and selects the first card;
 * pressing another card moves the mark and fills the same detail sections anew, hiding those that
 * do not apply. The tests fire the buttons' click events directly and read the popup's widgets.
 * The last test comes to the same popup through the preview buttons of the limited-time offers.
 */
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/kits/disguise/BaseEffectDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/UISystem.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

class PreviewPopupTest : public LobbyFixture {
protected:
    // Only the feature is registered here. Each test opens the lobby itself, with the player it
    // needs, before it adds anything to it.
    PreviewPopupTest() { RegisterShopFeature(Features, Resources); }

    // One mark for each card in list order, so comparing the whole vector also shows that the
    // former card lost its mark.
    static std::vector<bool> Selected(const PreviewPopup& popup) {
        std::vector<bool> marks;
        for (const PreviewItemCard* card : popup._previewItemCrads)
            marks.push_back(card->_selectedDisplayer->IsActive());
        return marks;
    }
    // Which of the grade-effect rows, D to SS, show as reached.
    static std::vector<bool> Unlocked(const PreviewPopup& popup) {
        std::vector<bool> unlocked;
        // A row counts as reached when its lock icon is disabled. This says nothing of whether the
        // row itself is visible, which the tests check apart.
        for (const GradeEffectDescription* row : popup._gradeEffectDescriptions)
            unlocked.push_back(!row->_lockerIcon->IsEnabled());
        return unlocked;
    }
    static void Press(PreviewItemCard& card) { card._button->onClick().Invoke(); }
    static const std::string& NameOf(HeroType hero) {
        return StaticDataRepository::Instance().Heroes().Get(hero).HeroName;
    }
};

TEST_F(PreviewPopupTest, ListsHeroesThenEquipmentThenKitsAndDetailsTheCardPressed) {
    OpenLobby(Player(3));
    // The levels and grades expected below follow from these rarities. If the static data changes,
    // the test stops here, at the cause.
    ASSERT_EQ(StaticDataRepository::Instance().Heroes().Get(HeroType::Direraz).Rarity, Rarity::Common);
    ASSERT_EQ(StaticDataRepository::Instance().Heroes().Get(HeroType::Zodovevo).Rarity, Rarity::Special);
    // The cards come out as 0 and 1 for the heroes, 2 for the gloves and 3 for the kit; the
    // presses below rely on these places.
    PreviewPopup* popup = AddPreviewPopup(*Lobby, {HeroType::Direraz, HeroType::Zodovevo},
                                          {{EquipmentId::AvengerGloves, Grade::A}}, {DisguiseKitId::Alpha_MatchGirl});
    ASSERT_TRUE(popup);
    EXPECT_EQ(AddPreviewPopup(*Lobby, {HeroType::Alpha}, {}, {}), nullptr) << "one at a time";
    ASSERT_EQ(popup->_previewItemCrads.size(), 4u);
    for (PreviewItemCard* card : popup->_previewItemCrads)
        EXPECT_EQ(card->Parent(), popup->_previewItemCardsBackground);
    // The first card is selected without a press, and the title already belongs to it.
    EXPECT_EQ(Selected(*popup), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(popup->_titleText->Text(), NameOf(HeroType::Direraz));
    // A common hero starts at D: level 1 of 10, and only the D effect reached.
    EXPECT_EQ(popup->_levelText->Text(), "1/10");
    EXPECT_EQ(Unlocked(*popup), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_FALSE(popup->_targetCharacterSection->IsActive());
    EXPECT_FALSE(popup->_previewedItemcard->_button->Interactable()) << "the large card is not pressable";

    Press(*popup->_previewItemCrads[1]);
    EXPECT_EQ(popup->_levelText->Text(), "1/50") << "a special hero starts at A";
    // A is the fourth grade in D, C, B, A, S, SS, so the first four rows are open.
    EXPECT_EQ(Unlocked(*popup), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(Selected(*popup), (std::vector<bool>{false, true, false, false}));

    // A piece of equipment shows its grade as text, so the stars left by the hero before it have
    // to go.
    Press(*popup->_previewItemCrads[2]);
    EXPECT_TRUE(popup->_attackPowerSection->IsActive()) << "gloves raise attack power";
    EXPECT_FALSE(popup->_maxHpSection->IsActive());
    EXPECT_TRUE(popup->_equipmentGradeText->IsActive());
    EXPECT_FALSE(popup->_characterGradeStarDisplayer->IsActive());

    // A kit has neither level nor stats. It names the hero it is for instead, and its own effect
    // rows take the place of the grade rows.
    Press(*popup->_previewItemCrads[3]);
    EXPECT_EQ(Selected(*popup), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(popup->_levelSection->IsActive());
    EXPECT_FALSE(popup->_maxHpSection->IsActive());
    EXPECT_FALSE(popup->_attackPowerSection->IsActive());
    EXPECT_TRUE(popup->_targetCharacterSection->IsActive());
    EXPECT_EQ(popup->_targetCharacterNameText->Text(), NameOf(HeroType::Alpha));
    EXPECT_TRUE(popup->_disguiseGradeDisplayer->IsActive());
    for (const GradeEffectDescription* row : popup->_gradeEffectDescriptions)
        EXPECT_FALSE(row->IsActive());
    for (const DisguiseEffectDisplayer* row : popup->_disguiseEffectDisplayers)
        EXPECT_TRUE(row->IsActive());
}

// However many stars a grade has, up to the four red ones, they stand within the black pill of their row.
TEST_F(PreviewPopupTest, AGradeEffectsStarsStandWithinTheirPill) {
    OpenLobby(Player(3));
    for (const Grade grade : {Grade::D, Grade::C, Grade::B, Grade::S2, Grade::S3}) {
        auto& row = Lobby->AddChild<GradeEffectDescription>("_row");
        row.InitializeHeroGradeEffect("Attack power +10", grade, true);
        // The row has just been added, and its rectangles are read at once with no frame in
        // between, so the layout is brought up to date by hand.
        UISystem::Current().UpdateLayout();
        const Rect pill = row._gradeBackground->CanvasRect();
        int shown = 0;
        for (const Label* star : row._characterGradeStarDisplayer->Stars()) {
            if (!star->IsActiveInHierarchy())
                continue;
            ++shown;
            const Rect box = star->CanvasRect();
            // Half the margin must stay free on both sides. With a pill from 0 to 100 and a margin
            // of 8, each star has to lie strictly between 4 and 96.
            EXPECT_GT(box.X, pill.X + GradeEffectDescription::StarsMargin / 2) << EnumName(grade);
            EXPECT_LT(box.XMax(), pill.XMax() - GradeEffectDescription::StarsMargin / 2) << EnumName(grade);
        }
        // Hidden stars are skipped above, so without this count a row that wrongly hid its stars
        // would pass.
        EXPECT_EQ(shown, row._characterGradeStarDisplayer->EnabledStars()) << EnumName(grade);
        // Each grade gets a fresh row, and the old one goes before the next is added.
        row.Destroy();
    }
}

TEST_F(PreviewPopupTest, TheCloseButtonPlaysTheClosingAnimation) {
    OpenLobby(Player(3));
    PreviewPopup* popup = AddPreviewPopup(*Lobby, {HeroType::Direraz}, {}, {});
    ASSERT_TRUE(popup);
    popup->_closeButton->onClick().Invoke();
    // Still on screen, shrinking, until the animation has run.
    ASSERT_EQ(Lobby->OpenPopupOfKind<PreviewPopup>(PreviewPopup::Kind), popup);
    // The popup can still be read here because the check above found it open. The button takes the
    // animated way out, unlike Close(true) in the offers' test.
    EXPECT_TRUE(popup->IsClosing());
    StepSeconds(0.5f);
    EXPECT_EQ(Lobby->OpenPopupOfKind<PreviewPopup>(PreviewPopup::Kind), nullptr);
}

TEST_F(PreviewPopupTest, AKitWithoutABaseEffectKeepsTheCaptionAndTheCrownEffects) {
    OpenLobby(Player(3));
    // The test means something only while this kit has no base effect in the static data.
    ASSERT_FALSE(StaticDataRepository::Instance().Disguises().FindBaseEffect(DisguiseKitId::Zavod_Default));
    // Two of the three lists are empty, which is allowed as long as the third holds something.
    PreviewPopup* popup = AddPreviewPopup(*Lobby, {}, {}, {DisguiseKitId::Zavod_Default});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->_baseEffectText->IsActive());
    // Only the effect's own display is hidden; its caption stays.
    EXPECT_FALSE(popup->_baseEffectDisplayer->IsActive());
    EXPECT_TRUE(popup->_disguiseEffectsText->IsActive());
    ASSERT_EQ(popup->_disguiseEffectDisplayers.size(), 3u);
    for (const DisguiseEffectDisplayer* row : popup->_disguiseEffectDisplayers)
        EXPECT_TRUE(row->IsActive());
}

TEST_F(PreviewPopupTest, AnEmptyPreviewIsADataError) {
    OpenLobby(Player(3));
    // Caught by hand because the message matters as well as the type. FAIL() ends the test if
    // nothing is thrown.
    try {
        AddPreviewPopup(*Lobby, {}, {}, {});
        FAIL() << "an empty preview opened";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), PreviewPopup::EMPTY_PREVIEW_ERROR);
    }
}

TEST_F(PreviewPopupTest, TheOffersPreviewButtonsShowTheirBundlesAndHideWithNothingToShow) {
    OpenLobby(Player(5));
    const auto& shops = StaticDataRepository::Instance().Shops();
    // Far ahead, so that neither offer has run out.
    const DateTime end{2099, 1, 1, 0, 0, 0};
    // The product id decides which popup class is built. A different class makes the cast null,
    // and the assertion below stops the test.
    auto* starter = dynamic_cast<DungeonStarterPackagePopup*>(AddLimitedTimeIAPProductPopup(
        *Lobby, {.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DungeonStarterPackage, .EndOfSaleAt = end}));
    ASSERT_TRUE(starter);
    ASSERT_TRUE(starter->_previewButton->IsActive());
    starter->_previewButton->onClick().Invoke();
    auto* preview = Lobby->OpenPopupOfKind<PreviewPopup>(PreviewPopup::Kind);
    ASSERT_TRUE(preview);
    // The expected count is read from the bundle's static data, so a changed bundle needs no
    // change here as long as equipment is all its preview shows.
    const ItemWrapperStaticData& items =
        *shops.GetLimitedTimeIAPProduct(LimitedTimeIAPProductId::DungeonStarterPackage).Items;
    EXPECT_EQ(preview->_previewItemCrads.size(), items.EquipmentsToAcquire.size());
    // The preview lies over the offer and goes first; both are closed before the next offer opens.
    preview->Close(true);
    starter->Close(true);
    StepSeconds(0.5f);

    // Coins and stamina only: a preview of it would be empty.
    auto* giveUp = dynamic_cast<DoNotGiveUpPopup*>(AddLimitedTimeIAPProductPopup(
        *Lobby, {.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DoNotGiveUp, .EndOfSaleAt = end}));
    ASSERT_TRUE(giveUp);
    EXPECT_FALSE(giveUp->_previewButton->IsActive());
}

}  // namespace
}  // namespace Vexel
