// The gem products on the shop page with their round first top-up tag, and the gold products beside them.
#include <cmath>

#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "client/ui/lobby/shop/ShopPage.h"

namespace Vexel {
namespace {

class GemShopTest : public LobbyFixture {
protected:
    GemShopTest() { RegisterShopFeature(Features, Resources); }

    GemIAPProductGroup& GemGroup() {
        OpenLobby(Player(4)).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        return *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->_gemIAPProducts;
    }
    GoldProductGroup& GoldGroup(const UserGameData& player) {
        OpenLobby(player).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        return *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->_goldProducts;
    }
};

// Whether a point stands on the red of a pill lying in `box`, with a rim of red between it and the border.
bool OnPill(const Rect& box, Vec2 point) {
    constexpr float Border = 3;
    constexpr float Rim = 6;
    const float radius = std::min(box.Width, box.Height) / 2;
    const Vec2 middle = box.Center();
    const float reach = std::max(box.Width, box.Height) / 2 - radius;
    const Vec2 nearest = box.Width >= box.Height
                             ? Vec2{std::clamp(point.X, middle.X - reach, middle.X + reach), middle.Y}
                             : Vec2{middle.X, std::clamp(point.Y, middle.Y - reach, middle.Y + reach)};
    return std::hypot(point.X - nearest.X, point.Y - nearest.Y) <= radius - Border - Rim;
}

// The tag is round, so a top line as wide as the middle one stood out over its curve ("First top-up" most of all),
// in English and in Korean; and "Double bonus" ran up to the border, with no red beyond its letters.
TEST_F(GemShopTest, TheFirstTopUpTagsThreeLinesStandInsideTheTag) {
    GemIAPProductButton& product = *GemGroup()._products.back();  // the largest, whose bonus is the longest number
    ASSERT_TRUE(product._gemBonusTag->IsActive());
    const Rect tag = product._gemBonusTag->CanvasRect();
    const struct {
        const char* FirstCharge;
        const char* DoubleBonus;
    } languages[] = {{"First top-up", "Double bonus"}, {"첫 충전", "2배 보너스"}};
    for (const auto& language : languages) {
        product._firstChargeText->SetText(language.FirstCharge);
        product._doubleBonusText->SetText(language.DoubleBonus);
        UISystem::Current().UpdateLayout();
        for (Label* line : {product._firstChargeText, product._doubleBonusText, product._bonusAmountText}) {
            const Rect letters = LettersOf(*line);
            ASSERT_GT(letters.Width, 0) << line->Name();
            for (const Vec2 corner : {Vec2{letters.X, letters.Y}, Vec2{letters.XMax(), letters.Y},
                                      Vec2{letters.X, letters.YMax()}, Vec2{letters.XMax(), letters.YMax()}})
                EXPECT_TRUE(OnPill(tag, corner)) << line->Text() << " at " << corner.X << ", " << corner.Y;
        }
    }
}

// The tag stood over the top of the card and hid four fifths of the gem under it; hung off the corner, it leaves the
// gem in sight on every product.
TEST_F(GemShopTest, TheFirstTopUpTagLeavesTheGemInSight) {
    for (const GemIAPProductButton* product : GemGroup()._products) {
        ASSERT_TRUE(product->_gemBonusTag->IsActive());
        const Rect gem = product->_icon->CanvasRect();
        const Rect tag = product->_gemBonusTag->CanvasRect();
        const float width = std::max(0.0f, std::min(gem.XMax(), tag.XMax()) - std::max(gem.X, tag.X));
        const float height = std::max(0.0f, std::min(gem.YMax(), tag.YMax()) - std::max(gem.Y, tag.Y));
        EXPECT_LE(width * height, 0.2f * gem.Width * gem.Height) << product->Name();
    }
}

// The tags hung off their cards onto the next cards, and the first row's onto the title: each lies clear of every
// other card and of the title's letters.
TEST_F(GemShopTest, TheFirstTopUpTagsKeepOffTheOtherCardsAndTheTitle) {
    GemIAPProductGroup& group = GemGroup();
    const Rect title = LettersOf(*group._titleText);
    ASSERT_GT(title.Width, 0);
    for (const GemIAPProductButton* product : group._products) {
        ASSERT_TRUE(product->_gemBonusTag->IsActive());
        const Rect tag = product->_gemBonusTag->CanvasRect();
        EXPECT_FALSE(tag.Overlaps(title)) << product->Name();
        for (const GemIAPProductButton* other : group._products) {
            if (other == product)
                continue;
            EXPECT_FALSE(tag.Overlaps(other->CanvasRect())) << product->Name() << " over " << other->Name();
        }
    }
}

// The day's free gold is taken once for nothing and once more for an advert; then it is sold out until the next day.
TEST_F(GemShopTest, TheFreeGoldIsFreeThenForAnAdvertThenSoldOut) {
    const struct {
        int TakenToday;
        bool SoldOut;
        AdButtonMode Mode;
    } cases[] = {{0, false, AdButtonMode::NormalButton}, {1, false, AdButtonMode::AdsButton}, {2, true, {}}};
    for (const auto& c : cases) {
        UserGameData player = Player(4);
        player.GoldShopStatusData.UpdatedAt = Services.UtcNow();
        player.GoldShopStatusData.ProductPurchaseCounts.Set(GoldShopProductId::FreeGold, c.TakenToday);
        const GoldProductButton& free = *GoldGroup(player)._freeGoldButton;
        EXPECT_EQ(free._soldOutIcon->IsActive(), c.SoldOut) << c.TakenToday;
        if (c.SoldOut)
            continue;
        EXPECT_EQ(free._button->Mode(), c.Mode) << c.TakenToday;
        EXPECT_EQ(free._adIcon->IsActive(), c.Mode == AdButtonMode::AdsButton) << c.TakenToday;
    }
}

}  // namespace
}  // namespace Vexel
