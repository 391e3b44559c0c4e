#include <string>
#include <vector>

#include "client/ui/common/popups/ConfirmPurchasePopup.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"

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

// Keeps what the shop asks to buy and answers that the purchase went through.
struct BuyRecorder final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("BuyDailyShopProduct") == std::string::npos)
            throw HttpRequestException("offline");
        Bought.push_back(FromJsonText<Shared::BuyDailyShopProductRequest>(request.Body));
        co_return HttpResponse{.Body = ToJsonText(Shared::BuyDailyShopProductResponse{
                                   .ResultCode = Shared::BuyDailyShopProductResultCode::Success,
                                   .DailyShopProductId = Bought.back().DailyShopProductId,
                                   .ResultPaidGem = 0,
                                   .ResultFreeGem = 100000,
                                   .ResultGold = 100000,
                                   .AcquiredItemWrapper = Shared::AcquiredItemWrapper{},
                                   .DailyShopStatus = Status,
                                   .UpdatedAchievements = Shared::AchievementUpdates{}})};
    }
    std::vector<Shared::BuyDailyShopProductRequest> Bought;
    Shared::DailyShopStatusData Status;
};

class DailyShopRefillTest : public LobbyAnswersFixture {
protected:
    DailyShopRefillTest() : LobbyAnswersFixture(DateTime(2026, 12, 29, 23, 59, 50)) {
        RegisterShopFeature(Features, Resources);
    }
};

// In the last seconds of the day the refill gives the star candies their four chances back, and the server then takes
// only the first candy. The slot went on selling the candy it had shown, and a tap on it was refused as a cheat.
TEST_F(DailyShopRefillTest, TheStarCandySlotSellsTheFirstCandyOnceTheRefillBeforeMidnightHasComeIn) {
    const auto& schedule = Shared::StaticDataRepository::Instance().Shops().GetDailyShopScheduleForToday(Clock);
    ASSERT_EQ(schedule.GetProductOnSlot(2, 4).Id, Shared::DailyShopProductId::FirstStarCandy);
    Shared::UserGameData data = Player(4);
    data.Id = 31;
    data.Gold = data.FreeGem = 100000;
    data.DailyShopStatusData.UpdatedAt = DateTime(2026, 12, 29, 10, 0, 0);
    for (int slot = 1; slot <= Shared::GameConstants::DAILY_SHOP_MAX_SLOTS; ++slot)
        data.DailyShopStatusData.LeftChances.Set(slot, 1);
    data.DailyShopStatusData.LeftChances.Set(2, 3);
    OpenLobbyAsTheScene(data).ChangeToPage(LobbyPageType::ShopPage);
    BuyRecorder server;
    server.Status = data.DailyShopStatusData;
    Client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
    Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
    Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    Step();
    DailyShopProductButton& slot =
        *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->GetAllDailyShopProductButtons().at(1);
    ASSERT_EQ(slot._slotNumber, 2);
    EXPECT_EQ(slot.ProductId(), Shared::DailyShopProductId::SecondStarCandy);

    Clock.Set(DateTime(2026, 12, 29, 23, 59, 58));
    Step();
    EXPECT_EQ(slot.ProductId(), Shared::DailyShopProductId::FirstStarCandy);
    EXPECT_EQ(slot._productTitleText->Text(), Shared::StaticDataRepository::Instance()
                                                  .Shops()
                                                  .GetDailyShopProduct(Shared::DailyShopProductId::FirstStarCandy)
                                                  .ProductName);
    EXPECT_EQ(slot._availability, Shared::DailyShopProductAvailability::Free);

    slot._buttonWidget->onClick().Invoke();
    StepSeconds(0.5f);
    auto* confirm = dynamic_cast<ConfirmPurchasePopup*>(Lobby->Popups().back());
    ASSERT_TRUE(confirm);
    // The first candy is priced in gems once its free chances are gone; a free chance asks for none, as the slot says.
    EXPECT_EQ(confirm->_priceText->Text(), Localize("UI_SHOP_DAILYSHOP_FREE"));
    EXPECT_FALSE(confirm->_priceIcon->IsActive());
    confirm->_purchaseButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_EQ(server.Bought.size(), 1u);
    EXPECT_EQ(server.Bought[0].SlotNumber, 2);
    EXPECT_EQ(server.Bought[0].DailyShopProductId, Shared::DailyShopProductId::FirstStarCandy);
    for (const std::string& line : Logger.Lines(LogLevel::Warn))
        EXPECT_EQ(line.find("BuyDailyShopProduct"), std::string::npos) << line;

    // Past midnight every slot sells the new day's product, which differs from the old day's on some.
    Clock.Set(DateTime(2026, 12, 30, 0, 0, 5));
    Step();
    const auto& today = Shared::StaticDataRepository::Instance().Shops().GetDailyShopScheduleForToday(Clock);
    const Shared::DailyShopStatusData& status = GameClient::CachedPlayerData()->DailyShopStatusData;
    int changed = 0;
    for (const DailyShopProductButton* product :
         static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage))->GetAllDailyShopProductButtons()) {
        const Shared::DailyShopProductId expected =
            today.GetProductOnSlot(product->_slotNumber, status.GetLeftChance(product->_slotNumber)).Id;
        EXPECT_EQ(product->ProductId(), expected) << product->_slotNumber;
        changed +=
            expected != schedule.GetProductOnSlot(product->_slotNumber, status.GetLeftChance(product->_slotNumber)).Id;
    }
    EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace Vexel
