/*
 * Opens the shop page with a chosen number of supply box keys and checks the buy button, the free
 * box's countdown, the badge on the shop's navigation button and the layout of the boxes. The
 * fixture puts its own clock into the services before a lobby opens, and a test moves that clock
 * and steps a frame to let time pass. Tests that go through several cases destroy the lobby after
 * each one, so every case starts from its own player data.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopPage.h"

namespace Vexel {
namespace {

using namespace Shared;

class SupplyBoxTest : public LobbyFixture {
protected:
    SupplyBoxTest() {
        RegisterShopFeature(Features, Resources);
        Services.Clock = &Clock;
    }

    // Keys and the time of the last free box are set before the lobby opens, as the page is built
    // from that data. The returned box lives in the open lobby and must not be used after
    // DestroyLobby.
    PackageShopProductButton& NormalBox(std::int64_t keys, DateTime freeBoxTakenAt = {}) {
        UserGameData data = Player(4);
        data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, keys);
        data.ShopFreeSupplyBoxReceivedAt = freeBoxTakenAt;
        OpenLobby(data).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        return static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->_packageShopProducts->NormalSupplyBox();
    }

    // The 30 seconds matter to the countdown test, where they put the time left between two whole
    // minutes.
    ManualClock Clock{DateTime(2026, 12, 29, 10, 0, 30)};
};

TEST_F(SupplyBoxTest, FiveKeysOpenFiveAndFewerOneWhileNoKeyGreysTheButton) {
    // Four keys are one short of the five-box offer and fall back to single boxes. With none the
    // caption stays on the single box, but the button is disabled and the count turns red.
    const struct {
        std::int64_t Keys;
        const char* Caption;
        bool Interactable;
        Color Count;
    } cases[] = {
        {5, "UI_SHOP_COST_FOR_5CHANCE", true, Color::White},
        {4, "UI_SHOP_COST_FOR_1CHANCE", true, Color::White},
        {0, "UI_SHOP_COST_FOR_1CHANCE", false, Color{1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        PackageShopProductButton& box = NormalBox(c.Keys);
        EXPECT_EQ(box._buyButtonMessage->Text(), Localize(c.Caption)) << c.Keys;
        EXPECT_EQ(box.BuyButton().Interactable(), c.Interactable) << c.Keys;
        EXPECT_EQ(box._buyButtonPriceText->GetColor(), c.Count) << c.Keys;
        EXPECT_EQ(UIProbe::TextOf(*box._buyButtonPriceText), std::to_string(c.Keys));
        DestroyLobby();
    }
}

TEST_F(SupplyBoxTest, TheFreeBoxCountsDownItsPeriodAndComesBackWithItsBadge) {
    PackageShopProductButton& box = NormalBox(0, DateTime(2026, 12, 29, 10, 0, 0));
    EXPECT_FALSE(box._adButtonWidget->Interactable());
    // Taken at 10:00:00 and free again at 14:00:00, the box has 3:59:30 left at 10:00:30, and the
    // text drops the seconds.
    EXPECT_EQ(UIProbe::TextOf(*box._adLeftTimeText), "03h 59m");
    EXPECT_FALSE(box._adButtonRedDot->IsActive());
    // Exactly the end of the period: the box is already free at that moment, not a second later.
    Clock.Set(DateTime(2026, 12, 29, 14, 0, 0));
    Step();
    EXPECT_FALSE(box._adLeftTimeText->IsActive());
    EXPECT_TRUE(box._adButtonRedDot->IsActive());
    EXPECT_FALSE(box._vvipAdButtonWidget->IsActive()) << "not for a player without VVIP";
}

// The shop's navigation badge lights for a supply box the player holds a key for, then, once the daily shop is open,
// for a free product of it. Today's free gold is the gold shop's own badge; the navigation badge once lit for it, and
// for the daily shop before it opened, so a new player's shop button was never dark.
TEST_F(SupplyBoxTest, TheShopsNavigationBadgeLightsForAKeyOrAFreeDailyProduct) {
    // The third case holds no key, so only the free daily product can light the badge there.
    const struct {
        const char* Case;
        int ClearedChapter;
        std::int64_t Keys;
        RedDotStatus Expected;
    } cases[] = {
        {"daily shop still locked, no key", 0, 0, RedDotStatus::None},
        {"daily shop still locked, a key", 0, 1, RedDotStatus::Updated},
        {"daily shop open, its first slot free", 1, 0, RedDotStatus::Updated},
    };
    for (const auto& c : cases) {
        UserGameData data = Player(c.ClearedChapter);
        data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, c.Keys);
        OpenLobby(data);
        // Opens the pending unlock popups one after another until none is left, before the badge
        // is asked for.
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
        EXPECT_EQ(CheckShopNavigationRedDotStatus(*Lobby, &Lobby->MutablePlayerData()), c.Expected) << c.Case;
        DestroyLobby();
    }
}

TEST_F(SupplyBoxTest, TheBoxesNamesStayClearOfTheirQuestionButtons) {
    // Called only to open the shop page; the test takes both boxes from the page itself.
    NormalBox(0);
    auto& page = *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage));
    for (PackageShopProductButton* box :
         {&page._packageShopProducts->NormalSupplyBox(), &page._packageShopProducts->RareSupplyBox()}) {
        const Rect title = box->_productTitleText->CanvasRect();
        const Rect question = box->_probabilityInformationButton->CanvasRect();
        EXPECT_FALSE(title.Overlaps(question)) << box->_productTitleText->Text();
        // A title pushed out of its box would not overlap the question button either, so its
        // corner must also lie inside the box.
        EXPECT_TRUE(box->CanvasRect().Contains({title.X, title.Y})) << box->_productTitleText->Text();
    }
}

}  // namespace
}  // namespace Vexel
