// The reveal of a gained hero or kit and the conversion of points that a hero at its highest grade cannot use.
#include "base/Errors.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/AcquireAnimationDisplay.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarAutoPopups.h"
#include "client/ui/lobby/avatar/AvatarNewMesseageBox.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/ConvertExcessPromotionPointPopup.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

using namespace Shared;

// The player owns two heroes, a Zavod as the main hero and Direraz beside it, so a test can tell
// the hero being revealed from the one in use.
class CharacterRevealTest : public LobbyFixture {
protected:
    CharacterRevealTest() {
        RegisterAvatarFeature(Features, Resources);
        RegisterShopFeature(Features, Resources);
        Shared::UserGameData data = Player(5);
        data.AccountLevel = 12;
        AddMainHero(data);
        // Grade B lies above the grade D at which this hero first comes, and the initial grade
        // test depends on that gap.
        Direraz = {.InstanceId = HeroInstanceId::CreateNew(),
                   .HeroType = HeroType::Direraz,
                   .Grade = Grade::B,
                   .PromotionPoint = 4,
                   .Level = 7,
                   .CreatedAt = Services.UtcNow()};
        data.Heroes.Add(Direraz.InstanceId, Direraz);
        OpenLobby(data);
    }

    // Looks the popup up anew on each call and gives null once it has closed, so the tests use it
    // for both presence and absence. A pointer from it should not be kept across a close.
    DisplayCharacterPopup* Reveal() const {
        return Lobby->OpenPopupOfKind<DisplayCharacterPopup>(DisplayCharacterPopup::Kind);
    }

    // The effect rig past its cues, and the frames that read them.
    void PlayRevealClip(float seconds) {
        // A reveal must be open, as the result is used unchecked. Repeated calls add up: 1.0 s and
        // then 0.7 s bring the clip to at least 1.7 s.
        Reveal()->_characterDisplayer->_effectSkeletal->GetRig().Advance(seconds);
        Step(2);
    }

    HeroData Direraz;
};

TEST_F(CharacterRevealTest, TheChipGaugeStandsBetweenTheNameAndTheButtonsOffTheFace) {
    AddPromotedCharacterPopup(*Lobby, Direraz, 10);
    ASSERT_TRUE(Reveal());
    PlayRevealClip(2.5f);
    // The clip goes first and the tweens are finished after it, because a promotion shows its
    // buttons at the end of its tweens, not during the clip.
    Tweens::Complete(*Reveal()->_characterDisplayer, true);
    Step(2);
    const AcquireAnimationDisplay& display = *Reveal()->_characterDisplayer;
    // The places compared below mean something only if the gauge and the button are really shown,
    // so the test stops here otherwise.
    ASSERT_TRUE(display._promotionPointSlider->IsActive());
    ASSERT_TRUE(Reveal()->_changeCharacterButton->IsActive());
    const Rect gauge = display._chipBarBoneFollower->CanvasRect();
    // Y grows upwards on the canvas: below the name means that the gauge's top edge is under the
    // name's bottom edge.
    EXPECT_LT(gauge.YMax(), display._nameTextBackground->CanvasRect().YMin()) << "below the name";
    EXPECT_GT(gauge.YMin(), Reveal()->_changeCharacterButton->CanvasRect().YMax()) << "above the buttons";
    EXPECT_FALSE(gauge.Contains(display._characterIllust->CanvasRect().Center())) << "not over the face";
}

TEST_F(CharacterRevealTest, TheButtonsComeOnlyWithTheRevealsNextCue) {
    AddNewCharacterPopup(*Lobby, Direraz);
    ASSERT_TRUE(Reveal());
    EXPECT_FALSE(Reveal()->_confirmButton->IsActive());
    EXPECT_FALSE(Reveal()->_changeCharacterButton->IsActive());
    // One second stops short of the cue, so the buttons must still be hidden; the 0.7 s that
    // follow carry the clip just past it.
    PlayRevealClip(1.0f);
    EXPECT_FALSE(Reveal()->_confirmButton->IsActive());
    // The next cue of a new hero's clip is at 1.6 s.
    PlayRevealClip(0.7f);
    EXPECT_TRUE(Reveal()->_confirmButton->IsActive());
    EXPECT_TRUE(Reveal()->_changeCharacterButton->IsActive());
    EXPECT_EQ(Reveal()->_confirmButton->ButtonText()->Text(), "OK");
    Reveal()->_confirmButton->onClick().Invoke();
    StepSeconds(0.5f);
    EXPECT_FALSE(Reveal());
}

// The server may have promoted the hero already; its first reveal still shows it as it first comes.
TEST_F(CharacterRevealTest, ANewHeroIsShownAtItsInitialGrade) {
    // The popup is handed the hero at B, so a D on its stars can come only from the reveal working
    // out the initial grade itself.
    AddNewCharacterPopup(*Lobby, Direraz);
    PlayRevealClip(2);
    // Direraz is a common hero, which comes at D; the player's is at B.
    EXPECT_EQ(Reveal()->_characterDisplayer->_characterGradeStarDisplayer->GetGrade(), Grade::D);
}

TEST_F(CharacterRevealTest, ThePromotedHerosButtonsComeAtTheEndOfThePromotion) {
    AddPromotedCharacterPopup(*Lobby, Direraz, 10);
    PlayRevealClip(2);
    // Two seconds are past the cue that brings a new hero's buttons, so this shows that a
    // promotion waits for something later.
    EXPECT_FALSE(Reveal()->_confirmButton->IsActive());
    Tweens::Complete(*Reveal()->_characterDisplayer, true);
    Step();
    EXPECT_TRUE(Reveal()->_confirmButton->IsActive());
}

TEST_F(CharacterRevealTest, TheChangeButtonOpensTheAvatarPageOnTheHero) {
    Lobby->CheckAndOpenContentUnlockPopup();
    AddNewCharacterPopup(*Lobby, Direraz);
    PlayRevealClip(2);
    Reveal()->_changeCharacterButton->onClick().Invoke();
    // The page changes within the click itself, while the reveal needs the half second further
    // down to go away.
    EXPECT_EQ(Lobby->CurrentPage(), LobbyPageType::AvatarPage);
    auto& page = static_cast<AvatarPage&>(*Lobby->PageOf(LobbyPageType::AvatarPage));
    // The main hero is Zavod, so the page would show the wrong hero if the button merely opened it
    // without passing on whose reveal this was.
    EXPECT_EQ(page.DisplayingCharacter.InstanceId, Direraz.InstanceId);
    StepSeconds(0.5f);
    EXPECT_FALSE(Reveal());
}

TEST_F(CharacterRevealTest, ADefaultKitIsNeverRevealed) {
    const DisguiseKitData defaultKit = DisguiseKitData::CreateDefaultKit(HeroType::Zavod);
    // Caught by hand rather than with EXPECT_THROW because the message is compared too; FAIL
    // covers the case where nothing is thrown.
    try {
        AddNewDisguiseKitPopup(*Lobby, defaultKit, Direraz);
        FAIL() << "a default kit was revealed";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(
            std::string(error.what()),
            Format("기본 키트 [{0}]에 대해서는 변장 키트 획득 연출을 재생하지 않습니다.", EnumName(defaultKit.Id)));
    }
    EXPECT_THROW(AddPromotedDisguiseKitPopup(*Lobby, defaultKit, Direraz, 3), ArgumentException);
    // The refusal has to come before a popup is made, or a half-built reveal would be left open
    // over the lobby.
    EXPECT_FALSE(Reveal());
    // The same lobby and hero with an ordinary kit do open a reveal, so it was the default kit
    // that was refused.
    AddNewDisguiseKitPopup(*Lobby, {.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::B}, Direraz);
    EXPECT_TRUE(Reveal());
}

TEST_F(CharacterRevealTest, TheConversionCountsDownThePointsAndUpTheCandiesBeforeItMayClose) {
    // 35 points become 350 candies, ten for each point.
    AddConvertExcessCharacterPromotionPointPopup(*Lobby, HeroType::Zavod, 35, 350);
    auto* popup = Lobby->OpenPopupOfKind<ConvertExcessPromotionPointPopup>(ConvertExcessPromotionPointPopup::Kind);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->_candyAmountText->Text(), "0");
    EXPECT_FLOAT_EQ(popup->_convertDescriptionText->GetColor().A, 0);
    // The count runs from 1.8 s to 3.8 s.
    StepSeconds(2.8f);
    // At 2.8 s the count is halfway; an even count would stand near 17 points and 175 candies. The
    // test asks only for values strictly between the ends, so it does not depend on easing or
    // rounding.
    const int points = std::stoi(popup->_promotionPointAmountText->Text());
    const int candies = std::stoi(popup->_candyAmountText->Text());
    EXPECT_GT(points, 0);
    EXPECT_LT(points, 35);
    EXPECT_GT(candies, 0);
    EXPECT_LT(candies, 350);
    // This makes 5.8 s in all: the count ended at 3.8 s, but the description is still coming in,
    // so the popup may not be closed yet.
    StepSeconds(3.0f);
    EXPECT_EQ(popup->_promotionPointAmountText->Text(), "0");
    EXPECT_EQ(popup->_candyAmountText->Text(), "350");
    EXPECT_FALSE(popup->_transparentCloseButton->Interactable());
    // The description has come by 6 s; only then does a tap close it.
    StepSeconds(0.3f);
    EXPECT_TRUE(popup->_transparentCloseButton->Interactable());
    EXPECT_FLOAT_EQ(popup->_convertDescriptionText->GetColor().A, 1);
    EXPECT_NE(popup->_convertDescriptionText->Text().find("350"), std::string::npos);
    popup->_transparentCloseButton->onClick().Invoke();
    StepSeconds(0.5f);
    EXPECT_FALSE(Lobby->FindPopupOfKind(ConvertExcessPromotionPointPopup::Kind));
}

// Send has no co_return and so is no coroutine: the exception leaves the call itself instead of
// waiting in the task.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// Signed in, so that what the player was shown is kept for the account.
class SignedInRevealTest : public CharacterRevealTest {
protected:
    // The base constructor has already opened the lobby by now, so the sign-in comes after the
    // lobby's start-up.
    SignedInRevealTest() {
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
        Client.CS().SetSessionInfo(1234, "GV_a", "token");
    }

    // The clock and the transport are declared before the client, which is given their addresses,
    // so they are destroyed after it.
    SystemClock Clock;
    Offline Network;
    GameClient Client;
};

// A hero or kit that a package result has shown, whether its reveal was played or skipped, is not revealed again
// when the lobby next looks for what is new.
TEST_F(SignedInRevealTest, WhatAPackageShowedIsNotRevealedAgainAfterIt) {
    const HeroData alpha{.InstanceId = HeroInstanceId::CreateNew(),
                         .HeroType = HeroType::Alpha,
                         .Grade = Grade::D,
                         .Level = 1,
                         .CreatedAt = Services.UtcNow()};
    const DisguiseKitData kit{.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::C};
    // The player must own what the package holds, or the checks at the end would find nothing new
    // whether or not the package had recorded it.
    Lobby->MutablePlayerData().Heroes.Set(alpha.InstanceId, alpha);
    Lobby->MutablePlayerData().DisguiseKits.Set(kit.Id, kit);
    for (const bool skipAll : {false, true}) {
        // Each round puts the records back to a time before Alpha and the kit; otherwise the
        // second round would pass on the marks left by the first.
        GameClient::WriteLastCheckedDistinctHeroList({HeroType::Zavod, HeroType::Direraz});
        GameClient::WriteLastCheckedDisguiseKitIds({});
        PackageResultPopup* popup = AddShopPackageResultPopUp(*Lobby, "Supply box", false, {}, {alpha}, {kit});
        ASSERT_TRUE(popup);
        popup->_revealCutsceneBoxRobot->GetRig().Advance(3);
        StepSeconds(0.6f);
        if (skipAll) {
            popup->_skipAllButton->onClick().Invoke();
        } else {
            // Two items, the hero and then the kit. The effect rig is moved on by hand and the
            // scene by its own steps, so both need their six seconds before the next button shows.
            for (int item = 0; item < 2; ++item) {
                popup->_characterDisplayer->_effectSkeletal->GetRig().Advance(6);
                StepSeconds(6);
                ASSERT_TRUE(popup->_nextButton->IsActive()) << item;
                popup->_nextButton->onClick().Invoke();
            }
        }
        StepSeconds(4);
        popup->Close(true);
        Step();
        EXPECT_FALSE(CheckAndOpenNewCharacterPopup(*Lobby)) << skipAll;
        EXPECT_FALSE(CheckAndOpenNewDisguiseKitPopup(*Lobby)) << skipAll;
        // If an expectation above fails, a reveal is left open; closing it keeps that failure from
        // spilling into the next round.
        CloseDisplayCharacterPopup(*Lobby, true);
        Step();
    }
}

// The bubble moves beside its target only when more than 40 % of the target lies beyond an edge of the view.
TEST_F(CharacterRevealTest, TheMessageBoxStaysOnScreenBesideATargetFarPastAnEdge) {
    Widget& target = Lobby->AddChild<Widget>("_target");
    target.SetSize({200, 100});
    Widget& left = target.AddChild<Widget>("_left");
    Widget& right = target.AddChild<Widget>("_right");
    auto& box = target.AddChild<AvatarNewMesseageBox>("_box");
    box.Initialize(target, left, right, "New!");
    // The view ends 540 units from the centre and the target is 200 wide. At -540 its left edge is
    // at -640, 100 past the view and over the 80 allowed; at 560 its right edge is at 660, 120
    // past.
    const struct {
        float CenterX;
        Widget* Parent;
        bool LeftTail;
        bool RightTail;
        bool UpTail;
    } cases[] = {
        {-540, &left, true, false, false},    // half of it beyond the left edge
        {-500, &target, false, false, true},  // 60 units past, under the 80 allowed
        {0, &target, false, false, true},
        {560, &right, false, true, false},
    };
    // One box goes through the cases in turn, so the second also checks that it returns from the
    // left side to the target and swaps its tail.
    for (const auto& c : cases) {
        target.PinTo(Anchor::Center, {c.CenterX, 0});
        Step();
        box.Update();
        EXPECT_EQ(box.Parent(), c.Parent) << c.CenterX;
        EXPECT_EQ(box._leftTail->IsActive(), c.LeftTail) << c.CenterX;
        EXPECT_EQ(box._rightTail->IsActive(), c.RightTail) << c.CenterX;
        EXPECT_EQ(box._upTail->IsActive(), c.UpTail) << c.CenterX;
        EXPECT_TRUE(box._text->IsActive());
    }
    // The text follows the box's image: once that is disabled, the next update hides the text too,
    // so no words float without a bubble.
    box._messeageBoxImage->SetEnabled(false);
    box.Update();
    EXPECT_FALSE(box._text->IsActive());
    EXPECT_FALSE(box._upTail->IsActive());
}

}  // namespace
}  // namespace Vexel
