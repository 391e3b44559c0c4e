/*
 * Plays the popup that shows what a package gave, from the robot's cutscene through the reveal of
 * single items to the total, and also the panel for one item on its own. The fixture opens one
 * lobby in its constructor; each test then adds its popups there and moves time by hand, through
 * StepSeconds for the lobby and through the rig for the robot's clip. That lets a test look at a
 * chosen moment of an animation. One result popup can be open at a time, so a test that needs
 * several closes each and steps before it opens the next.
 */
#include <algorithm>

#include "client/foundation/display/GradeExtension.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

class PackageResultPopupTest : public LobbyFixture {
protected:
    PackageResultPopupTest() {
        RegisterShopFeature(Features, Resources);
        OpenLobby(Player(4));
    }

    // No other result popup may be open at this call: the function behind it then returns null and
    // keeps the result for later, as the test of a second result shows.
    PackageResultPopup& Open(std::vector<EquipmentData> equipments, std::vector<HeroData> heroes = {},
                             std::vector<DisguiseKitData> kits = {}, bool isRare = false) {
        PackageResultPopup* popup = AddShopPackageResultPopUp(*Lobby, "Supply box", isRare, std::move(equipments),
                                                              std::move(heroes), std::move(kits));
        EXPECT_TRUE(popup);
        return *popup;
    }

    // The list holds the same piece count times over. Duplicates count as separate items in the
    // popup: Pieces(9) and one hero make ten reveals.
    static std::vector<EquipmentData> Pieces(int count, Grade grade = Grade::C) {
        return std::vector<EquipmentData>(static_cast<std::size_t>(count),
                                          {.EquipmentId = EquipmentId::PredatorArmor, .Grade = grade});
    }

    static std::string RobotClip(const PackageResultPopup& popup) {
        return popup._revealCutsceneBoxRobot->GetRig().CurrentAnimation(0)->Name;
    }

    // The robot's clip to its end and the walk off.
    void PlayCutscene(const PackageResultPopup& popup) {
        // Advancing the rig moves the clip alone, while the walk off runs on the lobby's time, so
        // both are needed, in this order. A test that wants the middle of the walk steps less than
        // 0.6 s.
        popup._revealCutsceneBoxRobot->GetRig().Advance(3);
        StepSeconds(0.6f);
    }
};

// Skin and clip are chosen separately. The rare flag picks the skin and leaves the clip alone, so
// three C pieces in a rare box still get the plain clip, in violet. The contents pick the clip:
// one B piece or one kit, even a C kit, brings the flourish.
TEST_F(PackageResultPopupTest, TheRobotOpensTheBoxWithAFlourishOnlyForSomethingSpecial) {
    const struct {
        std::vector<EquipmentData> Equipments;
        std::vector<DisguiseKitData> Kits;
        bool IsRare;
        // Compared letter for letter with the name the rig reports, so the spelling has to stay as
        // it is there.
        const char* Clip;
        const char* Skin;
    } cases[] = {
        {Pieces(3), {}, false, "gacha_nomal", "skin_yellow"},
        {Pieces(3), {}, true, "gacha_nomal", "skin_violet"},
        {Pieces(1, Grade::B), {}, false, "gacha_speciol", "skin_yellow"},
        {Pieces(1),
         {{.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::C}},
         false,
         "gacha_speciol",
         "skin_yellow"},
    };
    for (const auto& c : cases) {
        PackageResultPopup& popup = Open(c.Equipments, {}, c.Kits, c.IsRare);
        EXPECT_EQ(RobotClip(popup), c.Clip);
        EXPECT_EQ(popup._revealCutsceneBoxRobot->GetRig().Skins(), std::vector<std::string>{c.Skin});
        // The popup must be gone before the next case, or the next Open would get null.
        popup.Close(true);
        Step();
    }
}

TEST_F(PackageResultPopupTest, ClosedItRunsItsActionAtOnceThenTheLobbysChainOnceItIsGone) {
    // A purchase can raise the account level or unlock a content, which the chain then announces.
    std::vector<bool> seenOpen;
    // Each run of the chain notes whether the popup can still be found. One vector thus shows both
    // how often the chain ran and when: exactly one false means a single run, after the popup had
    // gone.
    Features.RegisterAutoPopupCheck(0, [&seenOpen](LobbySceneUIRoot& root) {
        seenOpen.push_back(root.FindPopupOfKind(PackageResultPopup::Kind) != nullptr);
        return false;
    });
    int after = 0;
    PackageResultPopup* popup =
        AddShopPackageResultPopUp(*Lobby, "Supply box", false, Pieces(1), {}, {}, {}, [&after] { ++after; });
    ASSERT_TRUE(popup);
    popup->Close(false);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(seenOpen.empty()) << "the chain waits for the close to end";
    StepSeconds(0.5f);
    EXPECT_EQ(seenOpen, std::vector<bool>{false});
    // The end of the closing animation must not run the action a second time.
    EXPECT_EQ(after, 1);
    const std::string closedTwice = "패키지 결과창이 없는데 닫으려했음. 로직 잘못됨 수정하세요.";
    // With no popup left to close, the call only logs one warning.
    CloseShopPackageResultPopup(*Lobby, true);
    EXPECT_EQ(std::ranges::count(Logger.Lines(LogLevel::Warn), closedTwice), 1);
}

TEST_F(PackageResultPopupTest, ASecondResultThatComesWhileOneIsOpenIsShownOnceTheFirstHasGone) {
    // Both supply boxes opened while the first box's answer was on its way: the answers come one after the other.
    int chainRuns = 0;
    Features.RegisterAutoPopupCheck(0, [&chainRuns](LobbySceneUIRoot&) {
        ++chainRuns;
        return false;
    });
    std::vector<std::string> closed;
    PackageResultPopup* first = AddShopPackageResultPopUp(*Lobby, "Supply box", false, Pieces(1), {}, {}, {},
                                                          [&closed] { closed.push_back("first"); });
    ASSERT_TRUE(first);
    // Null means not opened yet, not lost: the title, the rare flag, the two pieces and the
    // closing action all come back below with the second popup.
    EXPECT_FALSE(AddShopPackageResultPopUp(*Lobby, "Rare supply box", true, Pieces(2, Grade::B), {}, {}, {},
                                           [&closed] { closed.push_back("second"); }));
    // The early call counts as an error in the log even though its result is kept.
    EXPECT_EQ(TakeErrors(), Lines{"패키지 결과창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요."});
    EXPECT_EQ(Lobby->FindPopupOfKind(PackageResultPopup::Kind), first) << "the first stays as it was";

    first->Close(false);
    // Half a second covers the first popup's closing and the opening of the next. From here on
    // first serves only as an address to compare.
    StepSeconds(0.5f);
    auto* second = Lobby->OpenPopupOfKind<PackageResultPopup>(PackageResultPopup::Kind);
    ASSERT_TRUE(second) << "the second box's items are shown";
    EXPECT_NE(second, first);
    EXPECT_EQ(UIProbe::TextOf(*second->_titleText), "Rare supply box");
    EXPECT_TRUE(second->_isRarePackage);
    EXPECT_EQ(second->_acquiredEquipments.size(), 2u);
    EXPECT_EQ(chainRuns, 0) << "the automatic popups wait behind the second result";

    second->Close(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(Lobby->FindPopupOfKind(PackageResultPopup::Kind));
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
    // Two results in a row still give one run of the chain, after the last of them.
    EXPECT_EQ(chainRuns, 1);
}

TEST_F(PackageResultPopupTest, HeroesComeFirstThenKitsThenPieces) {
    // One hero and nine pieces give the 10 in the title. The hero is passed second yet shown
    // first, so the order comes from the popup and not from the arguments.
    PackageResultPopup& popup = Open(Pieces(9), {{.HeroType = HeroType::Alpha, .Grade = Grade::D}});
    EXPECT_FALSE(popup._nextButton->IsActive()) << "not while the robot plays";
    PlayCutscene(popup);
    EXPECT_EQ(UIProbe::TextOf(*popup._titleText), "Supply box 1/10");
    EXPECT_FALSE(popup._nextButton->IsActive()) << "the reveal calls the button in";
    StepSeconds(2);
    ASSERT_TRUE(popup._nextButton->IsActive());
    popup._nextButton->onClick().Invoke();
    EXPECT_EQ(UIProbe::TextOf(*popup._titleText), "Supply box 2/10");
    // Either the card or the icon will do, so the check does not depend on which of them draws the
    // piece.
    EXPECT_TRUE(popup._characterDisplayer->_rewardItemCard->IsActive() ||
                popup._characterDisplayer->_equipmentIcon->GetSprite())
        << "a piece of equipment now";
}

TEST_F(PackageResultPopupTest, SkipAllDuringTheRobotsWalkOffOpensNoItemOverTheTotal) {
    PackageResultPopup& popup = Open(Pieces(2));
    // The clip is over, but only 0.2 s of the walk off has passed, so the step that would reveal
    // the first item is still to come. It must not fire once the total is up.
    popup._revealCutsceneBoxRobot->GetRig().Advance(3);
    StepSeconds(0.2f);  // the walk off has begun
    popup._skipAllButton->onClick().Invoke();
    StepSeconds(1);
    EXPECT_TRUE(popup._totalResultDisplayer->IsActive());
    EXPECT_FALSE(popup._characterDisplayer->IsActive());
    // The title loses its counter, since the total is not one of the numbered reveals.
    EXPECT_EQ(UIProbe::TextOf(*popup._titleText), "Supply box");
    EXPECT_TRUE(popup._nextButton->IsActive()) << "once the cards are in";
}

TEST_F(PackageResultPopupTest, CardsPopInOneAfterAnotherAndOwnedHeroesTurnEveryThreeSeconds) {
    PackageResultPopup& popup = Open(Pieces(3));
    // Goes straight to the total without playing the cutscene, so the times below count from here.
    popup.ShowTotalResult();
    const auto& cards = popup._totalResultDisplayer->_resultEquipmentCards;
    // Cards start 0.16 s apart and take 0.2 s each: the third starts at 0.32 s and ends at 0.52 s.
    // The checks fall at 0.1, 0.4 and 0.6 s.
    StepSeconds(0.1f);
    EXPECT_GT(cards[0]->LocalScale().X, 0);
    EXPECT_FLOAT_EQ(cards[1]->LocalScale().X, 0) << "the second starts at 0.16 s";
    StepSeconds(0.3f);
    EXPECT_GT(cards[2]->LocalScale().X, 0) << "the third at 0.32 s";
    EXPECT_FALSE(popup._nextButton->IsActive()) << "the pop-in ends at 0.52 s";
    StepSeconds(0.2f);
    EXPECT_TRUE(popup._nextButton->IsActive());
    popup.Close(true);
    Step();

    PackageResultPopup& owned = Open({}, {{.HeroType = HeroType::Zavod, .Grade = Grade::C, .PromotionPoint = 5}});
    owned.ShowTotalResult();
    PackageCharacterCard& card = *owned._totalResultDisplayer->_resultCharacterCards.at(0);
    EXPECT_TRUE(card.IsShowingForeground());
    // The first turn comes within this second and the next one 3 s after it, so at 4 s the card
    // shows its front again.
    StepSeconds(1);  // popped in and turned once
    EXPECT_FALSE(card.IsShowingForeground());
    StepSeconds(3);
    EXPECT_TRUE(card.IsShowingForeground());
}

TEST_F(PackageResultPopupTest, ChipsOutOfTheBoxShowAmongTheCardsOfTheTotal) {
    // A free supply box may give nothing but chips: the total must not stand empty under "Items claimed".
    SlotAmounts chips;
    // GetOrAdd gives access to the slot's own amount, so the assignment stores 3 for the shoes.
    chips.GetOrAdd(EquipmentSlot::Shoes) = 3;
    PackageResultPopup* popup =
        AddShopPackageResultPopUp(*Lobby, "Supply box", false, Pieces(1), {}, {}, std::move(chips));
    ASSERT_TRUE(popup);
    PlayCutscene(*popup);
    EXPECT_EQ(UIProbe::TextOf(*popup->_titleText), "Supply box 1/1") << "chips are not revealed one by one";
    popup->ShowTotalResult();
    StepSeconds(1);
    const auto& cards = popup->_totalResultDisplayer->_resultEquipmentCards;
    // One card for the piece and one for the chips, in that order. The title's 1/1 counted the
    // piece alone.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->Parent(), popup->_totalResultDisplayer->_resultItemGroup);
    EXPECT_FLOAT_EQ(cards[1]->LocalScale().X, 1) << "popped in after the piece";
    EXPECT_EQ(cards[1]->GetItemType(), ItemType::EquipmentElementShoes);
    EXPECT_EQ(cards[1]->AmountText(), "3");
}

TEST_F(PackageResultPopupTest, TheSingleItemPanelShowsOneCardAtATimeWithItsGrade) {
    // The panel is added to the lobby by itself; it needs no result popup around it.
    auto& displayer = Lobby->AddChild<PackageOpeningDisplayer>("_packageOpeningDisplayer");
    const HeroData alpha{.HeroType = HeroType::Alpha, .Grade = Grade::D};
    displayer.InitializeWithCharacter(alpha, alpha);
    ASSERT_TRUE(displayer._characterCard);
    EXPECT_EQ(displayer._characterCard->Parent(), displayer._itemObjectRegion);
    EXPECT_EQ(displayer._itemNameText->Text(), "Alpha");
    EXPECT_EQ(displayer._gradeText->Text(), "D") << "Alpha's first grade";

    const auto& armor = StaticDataRepository::Instance().Equipments().Get(EquipmentId::TimeRulerArmor);
    displayer.InitializeWithEquipment(armor, Grade::S);
    EXPECT_EQ(displayer._characterCard, nullptr) << "the hero's card went back to its pool";
    ASSERT_TRUE(displayer._equipmentCard);
    // One child after two calls shows that the hero's card left the region before the armor's came
    // in.
    EXPECT_EQ(displayer._itemObjectRegion->Children().size(), 1u);
    EXPECT_EQ(displayer._gradeText->Text(), "S");
    displayer.ClearItemCard();
    EXPECT_TRUE(displayer._itemObjectRegion->Children().empty());
}

// The grade's letters keep the grade's own colour; where that colour is as dark as the panel, their rim is pale.
TEST_F(PackageResultPopupTest, EveryGradeUnderTheSingleItemReadsOnThePanel) {
    // The weights add up to 1, so white gives 1 and black 0 when the channels run from 0 to 1.
    const auto luminance = [](Color c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; };
    const float panel = luminance(Engine::Theme::Colors::Panel);
    auto& displayer = Lobby->AddChild<PackageOpeningDisplayer>("_packageOpeningDisplayer");
    const auto& armor = StaticDataRepository::Instance().Equipments().Get(EquipmentId::TimeRulerArmor);
    for (const Grade grade : {Grade::D, Grade::C, Grade::B, Grade::A, Grade::S, Grade::SS}) {
        displayer.InitializeWithEquipment(armor, grade);
        const Color letters = displayer._gradeText->GetColor();
        EXPECT_EQ(letters, GradeExtension::ToColor(grade)) << EnumName(grade);
        const Color rim = displayer._gradeText->Style().Outline.Tint;
        // Only the brighter of letters and rim counts. On a panel of 0.10, letters of 0.15 need a
        // rim of at least 0.35. The letters are already fixed to the grade's colour above, so a
        // dark grade can pass only through its rim.
        EXPECT_GE(std::max(luminance(letters), luminance(rim)) - panel, 0.25f) << EnumName(grade);
    }
}

}  // namespace
}  // namespace Vexel
