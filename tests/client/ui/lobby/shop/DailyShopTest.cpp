#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "client/ui/lobby/shop/ShopPage.h"

namespace Vexel {
namespace {

class DailyShopTest : public LobbyFixture {
protected:
    DailyShopTest() { RegisterShopFeature(Features, Resources); }
};

// "Star Candies (first)" ran under the badge of its card: the title spanned the card's width and the dot sits in its
// top right corner.
TEST_F(DailyShopTest, AProductsTitleStaysClearOfItsCardsBadge) {
    OpenLobby(Player(4)).ChangeToPage(LobbyPageType::ShopPage);
    Step();
    const auto& products =
        static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->GetAllDailyShopProductButtons();
    ASSERT_FALSE(products.empty());
    for (const DailyShopProductButton* product : products) {
        const Rect title = product->_productTitleText->CanvasRect();
        const Rect badge = product->_redDotSensor->CanvasRect();
        EXPECT_FALSE(title.Overlaps(badge)) << product->_slotNumber;
        EXPECT_TRUE(product->CanvasRect().Overlaps(badge)) << product->_slotNumber;
    }
}

}  // namespace
}  // namespace Vexel
