// The avatar page as the finger meets it: what the raised equipment part covers takes no taps.
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

class AvatarPageLayoutTest : public LobbyFixture {
protected:
    AvatarPageLayoutTest() {
        RegisterAvatarFeature(Features, Resources);
        UserGameData data = Player(5);
        data.Gold = 100000;
        AddMainHero(data);
        OpenLobby(data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
        Step();
    }

    Rect ResetLevelButton() const { return UIProbe::Get("_characterLevelInfoGroup/_resetLevelButton").CanvasRect(); }

    AvatarPage* Page = nullptr;
};

// A tap on the raised part's empty room over the Reset level button stops there: it opened the reset's question
// behind the player's back before.
TEST_F(AvatarPageLayoutTest, TheRaisedEquipmentPartKeepsTheLevelButtonsUnderItFromTaps) {
    const Rect reset = ResetLevelButton();
    Page->_equipmentSlotGroup->EquipmentSlotTouched(EquipmentSlot::Armor);
    StepSeconds(1);
    ASSERT_TRUE(UIProbe::Find("_equipmentCardTabGroup/_autoEquipButton"));
    // The player owns no armour, so the part's list is empty where the button lies.
    UIProbe::TapAt(reset.Center());
    StepSeconds(1);
    EXPECT_FALSE(UIProbe::Find("CommonPopup/_leftButton"));
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});

    // Back on the hero, the button takes taps again.
    Page->_showCharacterButton->onClick().Invoke();
    StepSeconds(1);
    UIProbe::Tap("_characterLevelInfoGroup/_resetLevelButton");
    StepSeconds(1);
    EXPECT_TRUE(UIProbe::Find("CommonPopup/_leftButton"));
}

// The panel beside a filled slot: a tap on the slot soon after the panel was put away opens it for good, and a put-away
// soon after an opening leaves it closed. The two animations used to run against each other, so the panel opened and
// vanished at once.
TEST_F(AvatarPageLayoutTest, TheSlotPanelStaysAsTheLastTapLeftItHoweverQuickTheTaps) {
    UserGameData& data = Lobby->MutablePlayerData();
    const EquipmentData armour{.InstanceId = EquipmentInstanceId::CreateNew(),
                               .EquipmentId = EquipmentId::InvaderArmor,
                               .Grade = Grade::C,
                               .Level = 1,
                               .CreateAt = Services.UtcNow()};
    data.Equipments.Add(armour.InstanceId, armour);
    data.EquipmentSlots.Set(EquipmentSlot::Armor, armour.InstanceId);
    Page->Refresh(false);
    StepSeconds(1);
    const auto tapArmour = [this] { Page->_equipmentSlotGroup->EquipmentSlotTouched(EquipmentSlot::Armor); };
    const EquipmentSidePopup& panel = *Page->_equipmentSidePopup;
    const auto open = [&panel] {
        return panel.IsActiveInHierarchy() && panel.TargetSlot == EquipmentSlot::Armor &&
               panel._backgroundRectTransform->LocalScale().X == 1;
    };

    tapArmour();
    StepSeconds(1);
    ASSERT_TRUE(open());
    for (const float gap : {0.0f, 0.03f, 0.06f, 0.09f}) {
        SCOPED_TRACE(gap);
        tapArmour();  // puts it away
        StepSeconds(gap);
        tapArmour();  // and back again
        StepSeconds(1);
        EXPECT_TRUE(open());
        EXPECT_TRUE(panel.InspectButton().Interactable());
    }

    tapArmour();
    StepSeconds(1);
    tapArmour();
    StepSeconds(0.05f);
    tapArmour();
    StepSeconds(1);
    EXPECT_FALSE(panel.IsActiveInHierarchy());
    EXPECT_EQ(panel.TargetSlot, EquipmentSlot::Invalid);
}

// The card list's lower part is as tall as its grid: the room the tab keeps over the grid for its buttons is not
// counted twice, so the page does not scroll on into empty space under the last row. That row still shows whole above
// the navigation bar.
TEST_F(AvatarPageLayoutTest, ThePageEndsUnderTheLastCardRowAboveTheNavigationBar) {
    UserGameData& data = Lobby->MutablePlayerData();
    for (int i = 0; i < 24; ++i) {
        const EquipmentInstanceId id = EquipmentInstanceId::CreateNew();
        data.Equipments.Add(id, {.InstanceId = id,
                                 .EquipmentId = EquipmentId::InvaderArmor,
                                 .Grade = Grade::C,
                                 .Level = 1,
                                 .CreateAt = Services.UtcNow()});
    }
    Page->Refresh(false);
    Page->_equipmentSlotGroup->EquipmentSlotTouched(EquipmentSlot::Armor);
    StepSeconds(1);
    const float lower = Page->_equipmentCardTabGroup->TabContentHeight() - EquipmentCardTabGroup::ExtraHeight;
    EXPECT_EQ(Page->_dynamicBottomSizeTracker->Size().Y, lower);
    const float content = lower + Page->_fixedRatioTopSizeTracker->Size().Y;
    ASSERT_GT(content, AvatarPage::MinContentHeight) << "enough cards to run past the page's least height";
    EXPECT_EQ(Page->_contentSize->Size().Y, content);

    Page->_pageScroll->ScrollToEnd();
    StepSeconds(1);
    UISystem::Current().UpdateLayout();
    const Rect bar = UIProbe::Get("_navigationBarGroup").CanvasRect();
    const Rect last = UIProbe::Get("_equipmentCardTabGroup/EquipmentCardButton[23]").CanvasRect();
    EXPECT_GE(last.Y, bar.YMax()) << "the last row shows whole above the bar";
}

// On opening, the grade panel stands clear of the level panel above it, and its stars and its drawn gauge show whole
// above the navigation bar, the grade effects beginning below it: the page cut the panel through its first effect,
// with an undrawn gauge, and the two panels overlapped.
TEST_F(AvatarPageLayoutTest, TheGradePanelsHeadShowsWholeAboveTheNavigationBar) {
    StepSeconds(1);
    UISystem::Current().UpdateLayout();
    const Rect view = UIProbe::Get("_pageScroll").CanvasRect();
    const Rect level = UIProbe::Get("_characterLevelInfoGroup").CanvasRect();
    const Rect grade = UIProbe::Get("_characterDetailTabGroup/_tabRect").CanvasRect();
    EXPECT_LT(grade.YMax(), level.Y) << "the grade panel under the level panel";
    const Rect gauge = UIProbe::Get("_gradeGauge").CanvasRect();
    EXPECT_GE(gauge.Y, view.Y);
    const Rect firstEffect = UIProbe::Get("_gradeEffectDescription0").CanvasRect();
    EXPECT_TRUE(firstEffect.Y >= view.Y || firstEffect.YMax() <= view.Y) << "the first effect is cut by the fold";
    auto& slider = dynamic_cast<Slider&>(UIProbe::Get("_gradeGaugeSlider"));
    EXPECT_TRUE(slider.GetShape() && slider.FillImage().GetShape()) << "the gauge is drawn";
}

// A hero at its grade's top level shows "Max level" in the middle of the greyed button, under and over it the same
// room: the undrawn cost kept its line, so the text stood at the button's top. A level below the top shows both lines.
TEST_F(AvatarPageLayoutTest, MaxLevelStandsInTheMiddleOfTheLevelUpButton) {
    HeroData hero = *Lobby->MutablePlayerData().Heroes.Find(Lobby->MutablePlayerData().SelectedHero);
    CharacterLevelInfoGroup& group = *Page->_characterLevelInfoGroup;
    const auto roomAboveAndBelow = [&] {
        UISystem::Current().UpdateLayout();
        const Rect button = group._levelUpButton->CanvasRect();
        const Rect letters = LettersOf(*group._levelUpButtonText);
        return std::pair{button.YMax() - letters.YMax(), letters.Y - button.Y};
    };

    hero.Level = GameConstants::HeroMaxLevel(hero.Grade);
    group.RefreshLevelInfo(hero);
    ASSERT_EQ(group._levelUpButtonText->Text(), "Max level");
    const auto [above, below] = roomAboveAndBelow();
    EXPECT_NEAR(above, below, 16) << "above " << above << ", below " << below;

    hero.Level = 3;
    group.RefreshLevelInfo(hero);
    const auto [aboveWithCost, belowWithCost] = roomAboveAndBelow();
    EXPECT_GT(belowWithCost, aboveWithCost + 40) << "the cost stands under the label";
    EXPECT_TRUE(group._levelUpCostText->IsEnabled());
}

// What the next level adds reads as the sheet gives it, its fraction too: the gains of a common hero by grade.
TEST_F(AvatarPageLayoutTest, TheNextLevelsGainShowsItsFraction) {
    HeroData hero = *Lobby->MutablePlayerData().Heroes.Find(Lobby->MutablePlayerData().SelectedHero);
    ASSERT_EQ(StaticDataRepository::Instance().Heroes().Get(hero.HeroType).Rarity, Rarity::Common);
    CharacterLevelInfoGroup& group = *Page->_characterLevelInfoGroup;
    const struct {
        Shared::Grade HeroGrade;
        const char* AttackPower;
        const char* MaxHP;
    } cases[] = {{Grade::D, "(+8)", "(+80)"}, {Grade::C, "(+9.2)", "(+92)"}, {Grade::B, "(+10.8)", "(+108)"}};
    for (const auto& c : cases) {
        hero.Grade = c.HeroGrade;
        hero.Level = 3;
        group.RefreshLevelInfo(hero);
        EXPECT_EQ(group._attackPowerLevelUpText->Text(), c.AttackPower) << EnumName(c.HeroGrade);
        EXPECT_EQ(group._maxHPLevelUpText->Text(), c.MaxHP) << EnumName(c.HeroGrade);
    }
}

// The identity button's "N" stands beside its label, in English and in Korean, where "아이덴티티" fills the button: the
// badge covered the label's last letter.
TEST_F(AvatarPageLayoutTest, TheIdentityButtonsBadgeLeavesItsLabelWhole) {
    Page->_identityButton->SetActive(true);
    for (const char* label : {"Identity", "아이덴티티"}) {
        Page->_identityButton->ButtonText()->SetText(label);
        UISystem::Current().UpdateLayout();
        const Rect letters = LettersOf(*Page->_identityButton->ButtonText());
        const Rect badge = Page->identityButtonRedDotSensor->NewRedDot().CanvasRect();
        EXPECT_FALSE(badge.Overlaps(letters)) << label;
    }
}

// The hero's portrait opens over the page without the shared blocking layer, as its own backdrop covers the screen,
// and it still fades out on its close button.
TEST_F(AvatarPageLayoutTest, ThePortraitOpensWithoutTheBlockingLayer) {
    Page->_displayCharacterPortraitDetailButton->onClick().Invoke();
    StepSeconds(1);
    auto* portrait = Lobby->OpenPopupOfKind<CharacterPortraitDetailPopup>(CharacterPortraitDetailPopup::Kind);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(Lobby->Blocker(), nullptr);
    portrait->_closeButton->onClick().Invoke();
    StepSeconds(1);
    EXPECT_FALSE(Lobby->OpenPopupOfKind<CharacterPortraitDetailPopup>(CharacterPortraitDetailPopup::Kind));
}

}  // namespace
}  // namespace Vexel
