/*
 * Tests the popup that confirms a visit to the laboratory: the entries and the countdown it shows,
 * the callback behind each button and the daily refill. A test writes the time of the last entry
 * and the entries left through GameClient, or leaves them unset, and opens the popup afterwards,
 * because the refill happens on opening. Open counts the outcomes in Entered and Closed.
 */
#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "network/api/Http.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {
namespace {

using namespace Shared;

struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// Signed in, so that the day's entries are kept for the account; late on a Wednesday.
class ConfirmEnterLaboratoryPopupTest : public LobbyFixture {
protected:
    ConfirmEnterLaboratoryPopupTest() {
        RegisterShopFeature(Features, Resources);
        Services.Clock = &Clock;
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
        Client.CS().SetSessionInfo(1234, "GV_a", "token");
        OpenLobby(Player(3));
    }

    // The first callback runs on entering, the second on cancelling. Adding returns null while
    // such a popup is open, so an earlier one must have finished closing before this is called
    // again.
    ConfirmEnterLaboratoryPopup& Open() {
        ConfirmEnterLaboratoryPopup* popup = AddConfirmEnterLaboratoryPopup(
            *Lobby, {HeroType::Gum}, {DisguiseKitId::Gum_Spy}, [this] { ++Entered; }, [this] { ++Closed; });
        EXPECT_TRUE(popup);
        return *popup;
    }

    // Thirty seconds before midnight UTC, which is where the countdown of 00:00:30 comes from.
    static inline const DateTime Now{2026, 12, 30, 23, 59, 30};
    ManualClock Clock{Now};
    Offline Network;
    GameClient Client;
    int Entered = 0;
    int Closed = 0;
};

TEST_F(ConfirmEnterLaboratoryPopupTest, ShowsTheEntriesLeftAndEntersOnlyWithOne) {
    // An entry stamped today means that opening refills nothing. The stamp also serves the second
    // opening below, where a count of 0 has to stay 0.
    GameClient::WriteLaboratoryEnteredAt(Now);
    GameClient::WriteLaboratoryLeftEnterChances(2);
    ConfirmEnterLaboratoryPopup& popup = Open();
    EXPECT_EQ(AddConfirmEnterLaboratoryPopup(*Lobby, {HeroType::Gum}, {}, {}, {}), nullptr) << "one at a time";
    EXPECT_EQ(popup._leftEnterChancesText->Text(), "2/2");
    EXPECT_EQ(popup._leftTimeText->Text(), "00:00:30");
    EXPECT_TRUE(popup._enterLaboratoryButton->IsActive());
    popup._enterLaboratoryButton->onClick().Invoke();
    EXPECT_EQ(Entered, 1);
    // It shrinks away while the laboratory's stage is set up.
    ASSERT_EQ(Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind), &popup);
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_EQ(Closed, 0);
    EXPECT_EQ(GameClient::ReadLaboratoryLeftEnterChances(), 2) << "the caller spends the entry";
    // Gives the shrinking time to end; until then the first popup is still found as open.
    StepSeconds(0.5f);

    GameClient::WriteLaboratoryLeftEnterChances(0);
    ConfirmEnterLaboratoryPopup& spent = Open();
    EXPECT_EQ(spent._leftEnterChancesText->Text(), "0/2");
    EXPECT_FALSE(spent._enterLaboratoryButton->IsActive());
    EXPECT_EQ(spent._enterLaboratoryText->GetColor(), ConfirmEnterLaboratoryPopup::DisabledTextColor);
    spent._closeButton->onClick().Invoke();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Entered, 1);
    // Cancelling shrinks it away as well.
    ASSERT_EQ(Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind), &spent);
    EXPECT_TRUE(spent.IsClosing());
    StepSeconds(0.5f);
    EXPECT_EQ(Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind), nullptr);
}

TEST_F(ConfirmEnterLaboratoryPopupTest, ANewUtcDayRefillsTheEntriesBeforeTheyAreShown) {
    // Exactly 24 hours back is the day before by date, so the 0 written next is replaced by the
    // full 2.
    GameClient::WriteLaboratoryEnteredAt(Now - TimeSpan::FromDays(1));
    GameClient::WriteLaboratoryLeftEnterChances(0);
    EXPECT_EQ(Open()._leftEnterChancesText->Text(), "2/2");
}

TEST_F(ConfirmEnterLaboratoryPopupTest, TheFirstCardIsPreviewedAndKeepsItsMark) {
    GameClient::WriteLaboratoryEnteredAt(Now);
    GameClient::WriteLaboratoryLeftEnterChances(1);
    ConfirmEnterLaboratoryPopup& popup = Open();
    // The hero's card comes first and the kit's second; both are indexed below, so a wrong count
    // stops the test.
    ASSERT_EQ(popup._previewItemCards.size(), 2u);
    EXPECT_TRUE(popup._previewItemCards[0]->_selectedDisplayer->IsActive());
    EXPECT_TRUE(popup._levelSection->IsActive());
    popup._previewItemCards[1]->_button->onClick().Invoke();
    EXPECT_TRUE(popup._targetCharacterSection->IsActive()) << "the kit is previewed";
    // The mark does not follow the preview: the second card was tapped, yet the first is still
    // marked.
    EXPECT_TRUE(popup._previewItemCards[0]->_selectedDisplayer->IsActive());
    // At midnight itself a full 24 hours remain, and the text wraps to zero instead of showing 24.
    EXPECT_EQ(ConfirmEnterLaboratoryPopup::LeftTimeText(DateTime(2026, 12, 30, 0, 0, 0)), "00:00:00");
}

TEST_F(ConfirmEnterLaboratoryPopupTest, AFreshAccountHasItsFullDailyEntries) {
    // Nothing stored yet for this account: the first opening refills, so the first visit can enter.
    ConfirmEnterLaboratoryPopup& popup = Open();
    EXPECT_EQ(popup._leftEnterChancesText->Text(), "2/2");
    EXPECT_TRUE(popup._enterLaboratoryButton->IsActive());
    // The refill stores its time as well. A missing time falls back to MinValue, which cannot
    // equal Now.
    EXPECT_TRUE(GameClient::ReadLaboratoryEnteredAt().value_or(DateTime::MinValue()) == Now);
}

}  // namespace
}  // namespace Vexel
