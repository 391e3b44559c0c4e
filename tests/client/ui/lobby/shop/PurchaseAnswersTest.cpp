// Shop purchases that the server refuses, also after their button or popup has gone with the lobby.
#include "client/services/GameClient.h"
#include "client/ui/common/popups/ConfirmPurchasePopup.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/shell/InsufficientItemPopup.h"
#include "client/ui/lobby/shop/BulkProductGroups.h"
#include "client/ui/lobby/shop/ConsumableShopPopups.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/PackageShopGroups.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "shared/protocols/ShopOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// The button that sends the purchase.
using Press = std::function<VexelButton&(ShopPage&, LobbySceneUIRoot&)>;

// One row of the purchase table: the operation the fake server answers and with what body, the
// button that starts the purchase, and the log line and message that must follow.
struct Refusal {
    std::string Name;
    std::string Operation, Body;
    Press Buy;
    // True when the button first opens a confirmation, whose own button then sends the request, as
    // for gold and the daily products.
    bool Confirms = false;
    std::string Warning;  // empty for an internal error, which logs an error instead
    std::string Message;
};

// GoogleTest finds this function by argument lookup and prints the row's name in its reports;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.Name;
}

// The table is built while GoogleTest registers the tests, before a fixture or a lobby exists.
// That is why each row holds a function that finds its button later, and not the button itself.
std::vector<Refusal> Refusals() {
    const Press supplyBox = [](ShopPage& shop, auto&) -> VexelButton& {
        return shop.NormalSupplyBoxBuyButtonTransform();
    };
    const Press supplyBoxByAdvert = [](ShopPage& shop, auto&) -> VexelButton& {
        return *shop._packageShopProducts->NormalSupplyBox()._adButtonWidget;
    };
    const Press legendaryBox = [](ShopPage& shop, auto&) -> VexelButton& {
        return *shop._legendaryPackageShopProducts->LegendarySupplyBox()._buyButton;
    };
    const Press tenLegendaryBoxes = [](ShopPage& shop, auto&) -> VexelButton& {
        return shop.LegendaryPackageBuy10ButtonTransform();
    };
    const Press dailyProduct = [](ShopPage& shop, auto&) -> VexelButton& {
        // Takes the second daily product; at() throws if the shop shows fewer than two.
        return *shop.GetAllDailyShopProductButtons().at(1)->_buttonWidget;
    };
    const Press gold = [](ShopPage& shop, auto&) -> VexelButton& {
        return *shop._goldProducts->_smallGoldButton->_buttonWidget;
    };
    // This shop is a popup, so the function opens it before it can return the button. Each call
    // opens it anew, so a caller who wants to press twice must keep the reference. The same goes
    // for rocket fuel below.
    const Press stamina = [](ShopPage&, LobbySceneUIRoot& root) -> VexelButton& {
        AddStaminaShopPopup(root);
        return *root.OpenPopupOfKind<StaminaShopPopup>(StaminaShopPopup::Kind)->_gemsButton;
    };
    const Press rocketFuel = [](ShopPage&, LobbySceneUIRoot& root) -> VexelButton& {
        AddRocketFuelShopPopup(root);
        return *root.OpenPopupOfKind<RocketFuelShopPopup>(RocketFuelShopPopup::Kind)->_buyButtonWidget;
    };
    // The two reasons logged before a restart: the first goes with InvalidSessionInfo, the second
    // with the refusals of a product or of a chance that is used up. Each row puts its request's
    // name in front, and the stamina and rocket fuel rows write that name in another form than the
    // rest.
    const std::string staleSession = "세션정보가 유효하지 않음. 재시작합니다.",
                      abuse = "어뷰징 유저 적발. 재시작합니다.";
    const std::string restarting = "UI_INVALID_REQUEST_AND_RESTARTING";
    using PackageCode = BuyPackageShopProductResultCode;
    // The fields are given by position, so a new field in Refusal has to go at the end or into
    // each row. The names end up in the test names, where they must be unique and hold only
    // letters, digits or underscores. OneChanceShops also picks its rows by name, so a renamed row
    // would drop out of the double-tap tests without an error.
    return {
        {"SupplyBoxByKey", "BuyPackageShopProduct",
         ToJsonText(BuyPackageShopProductResponse{.ResultCode = PackageCode::InvalidSessionInfo}), supplyBox, false,
         "[BuyPackageShopProductRequest] " + staleSession, restarting},
        {"SupplyBoxByAdvert", "GetPackageShopProductByWatchingAd",
         ToJsonText(GetPackageShopProductByWatchingAdResponse{
             .ResultCode = GetPackageShopProductByWatchingAdResultCode::InvalidProductId}),
         supplyBoxByAdvert, false, "[GetPackageShopProductByWatchingAdRequest] " + abuse, restarting},
        {"TenLegendaryBoxes", "BuyPackageShopProduct",
         ToJsonText(BuyPackageShopProductResponse{.ResultCode = PackageCode::InvalidSessionInfo}), tenLegendaryBoxes,
         false, "[BuyPackageShopProductRequest] " + staleSession, restarting},
        {"ALegendaryBoxOffSale", "BuyPackageShopProduct",
         ToJsonText(BuyPackageShopProductResponse{.ResultCode = PackageCode::NotOnSale}), legendaryBox, false, "",
         "UI_ERROR_INTERNAL_ERROR"},
        {"DailyProduct", "BuyDailyShopProduct",
         ToJsonText(BuyDailyShopProductResponse{.ResultCode = BuyDailyShopProductResultCode::InvalidSessionInfo}),
         dailyProduct, true, "[BuyDailyShopProductRequest] " + staleSession, restarting},
        {"DailyProductWithNoChanceLeft", "BuyDailyShopProduct",
         ToJsonText(BuyDailyShopProductResponse{.ResultCode = BuyDailyShopProductResultCode::NoChanceLeft}),
         dailyProduct, true, "[BuyDailyShopProductRequest] " + abuse, restarting},
        {"Gold", "BuyGoldShopProduct",
         ToJsonText(BuyGoldShopProductResponse{.ResultCode = BuyGoldShopProductResultCode::InvalidSessionInfo}), gold,
         true, "[BuyGoldShopProductRequest] " + staleSession, restarting},
        {"Stamina", "BuyStaminaShopProduct",
         ToJsonText(BuyStaminaShopProductResponse{.ResultCode = BuyStaminaShopProductResultCode::InvalidSessionInfo}),
         stamina, false, "[RequestBuyStaminaShopProduct] " + staleSession, restarting},
        {"RocketFuelWithNoChanceLeft", "BuyRocketFuelShopProduct",
         ToJsonText(
             BuyRocketFuelShopProductResponse{.ResultCode = BuyRocketFuelShopProductResultCode::NoChancesRemaining}),
         rocketFuel, false, "[RequestBuyRocketFuelShopProduct] " + abuse, restarting},
    };
}

// The clock starts at a fixed time. Answers do not come by themselves: a test lets them through
// with AnswerRequests, or with DestroyLobbyAndAnswer after the lobby has gone. The TEST_F tests
// share this fixture but have no parameter, so they must not call GetParam().
class PurchaseAnswersTest : public LobbyAnswersFixture, public testing::WithParamInterface<Refusal> {
protected:
    PurchaseAnswersTest() : LobbyAnswersFixture(DateTime(2026, 12, 29, 10, 0, 0)) {
        RegisterShopFeature(Features, Resources);
        // An advert's reward comes at once.
        Services.Ads.IsAdsRemoved = [] { return true; };
    }

    // Opens the lobby on the shop page and signs in with the same account. Its gems, its gold and
    // one box key are enough for the purchases, so that a refusal comes from the server's answer.
    ShopPage& Shop() {
        UserGameData data = Player(4);
        data.Id = 31;
        data.FreeGem = 100000;
        data.Gold = 100000;
        data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, 1);
        // The daily shop shows once its opening has been announced.
        OpenLobbyAsTheScene(data).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        SignIn(data);
        return *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage));
    }
};

// Before, each of them dropped the answer with its button, and the player went on with a dead session or an account
// that the server had refused.
TEST_P(PurchaseAnswersTest, AStaleSessionOrARefusalStillRestartsAfterTheLobbyWent) {
    const Refusal& c = GetParam();
    // The answer is set before the button is pressed, but it is delivered only after the lobby has
    // gone.
    Server.Operation = c.Operation;
    Server.Body = c.Body;
    ShopPage& shop = Shop();
    c.Buy(shop, *Lobby).onClick().Invoke();
    if (c.Confirms) {
        // The confirmation needs time to open. The list is checked first because back() on an
        // empty one is undefined.
        StepSeconds(0.5f);
        ASSERT_FALSE(Lobby->Popups().empty());
        auto* confirm = dynamic_cast<ConfirmPurchasePopup*>(Lobby->Popups().back());
        ASSERT_TRUE(confirm);
        // For these rows the request leaves with this press and not with the first one.
        confirm->_purchaseButton->onClick().Invoke();
        StepSeconds(0.5f);
    }
    // The lobby goes, and another screen takes the scene.
    DestroyLobbyAndAnswer(Client);
    // The shop reference and the button died with the lobby, so only the row's own data is used
    // from here on. An empty warning, as for the box that is off sale, stands for a logged error.
    ExpectRestartPopup(c.Warning, c.Message);
}

// The shortfall's popup leads to the gems; the stamina shop's buttons stay as the request left them until it opens
// again.
TEST_F(PurchaseAnswersTest, AGemShortageLeavesTheStaminaShopsButtonsOff) {
    Server.Operation = "BuyStaminaShopProduct";
    // The account holds 100000 free gems, so the shortage is known from the server's answer alone.
    Server.Body =
        ToJsonText(BuyStaminaShopProductResponse{.ResultCode = BuyStaminaShopProductResultCode::InsufficientGems});
    Shop();
    AddStaminaShopPopup(*Lobby);
    auto* popup = Lobby->OpenPopupOfKind<StaminaShopPopup>(StaminaShopPopup::Kind);
    ASSERT_TRUE(popup);
    // Shows that the button was on before the press, so that its being off at the end comes from
    // the purchase.
    ASSERT_TRUE(popup->_gemsButton->Interactable());
    popup->_gemsButton->onClick().Invoke();
    AnswerRequests(Client);
    StepSeconds(0.5f);
    // The whole list is searched, so it does not matter where the new popup stands among the open
    // ones.
    EXPECT_TRUE(std::ranges::any_of(Lobby->Popups(),
                                    [](BasePopup* open) { return dynamic_cast<InsufficientItemPopup*>(open); }));
    // Read from the stamina popup opened above, which has to remain open under the shortage's
    // popup.
    EXPECT_FALSE(popup->_gemsButton->Interactable());
}

// A supply box may hold watch tickets, which the answer gives only as drawn: they are added to what the player held,
// while the five other kinds are replaced by the answer's totals.
TEST_F(PurchaseAnswersTest, WatchTicketsFromASupplyBoxAreAddedToTheHeldOnes) {
    // The box gives 3 watch tickets and 5 pieces for armor. The answers below carry a total for
    // armor, 25, but none for the watch.
    SlotAmounts drawn;
    drawn.Set(EquipmentSlot::Watch, 3);
    drawn.Set(EquipmentSlot::Armor, 5);
    // The same box bought with a key and through an advert. These are two operations with two
    // response types, and both must treat the drawn tickets alike. The advert's answer has no
    // totals for gems or keys, since nothing was paid.
    const struct {
        const char* Operation;
        std::string Body;
        bool ByAdvert;
    } answers[] = {
        {"BuyPackageShopProduct",
         ToJsonText(BuyPackageShopProductResponse{.ResultCode = BuyPackageShopProductResultCode::Success,
                                                  .PackageShopProductId = PackageShopProductId::NormalSupplyBox,
                                                  .ResultPaidGems = 0,
                                                  .ResultFreeGems = 100000,
                                                  .PackageBoxKey = PackageBoxKey::NormalSupplyBox,
                                                  .ResultPackageBoxKeyAmount = 0,
                                                  .ResultEquipmentElementArmor = 25,
                                                  .ResultEquipmentElementGloves = 20,
                                                  .ResultEquipmentElementShoes = 20,
                                                  .ResultEquipmentElementNecklace = 20,
                                                  .ResultEquipmentElementRing = 20,
                                                  .AcquiredEquipments = std::vector<EquipmentData>{},
                                                  .AcquiredHeroes = std::vector<HeroData>{},
                                                  .AcquiredDisguiseKits = std::vector<DisguiseKitData>{},
                                                  .AcquiredEquipmentElements = drawn,
                                                  .FailureStatuses = std::vector<PackageFailureStatus>{},
                                                  .UpdatedAchievements = AchievementUpdates{}}),
         false},
        {"GetPackageShopProductByWatchingAd",
         ToJsonText(GetPackageShopProductByWatchingAdResponse{
             .ResultCode = GetPackageShopProductByWatchingAdResultCode::Success,
             .PackageShopProductId = PackageShopProductId::NormalSupplyBox,
             .ResultEquipmentElementArmor = 25,
             .ResultEquipmentElementGloves = 20,
             .ResultEquipmentElementShoes = 20,
             .ResultEquipmentElementNecklace = 20,
             .ResultEquipmentElementRing = 20,
             .AcquiredEquipments = std::vector<EquipmentData>{},
             .AcquiredHeroes = std::vector<HeroData>{},
             .AcquiredDisguiseKits = std::vector<DisguiseKitData>{},
             .AcquiredEquipmentElements = drawn,
             .AdRewardReceivedAt = Clock.UtcNow(),
             .UpdatedAchievements = AchievementUpdates{}}),
         true},
    };
    ShopPage& shop = Shop();
    for (const auto& answer : answers) {
        Server.Operation = answer.Operation;
        Server.Body = answer.Body;
        // Set again for each answer, because the first pass leaves 10 and 25 behind. Watch must go
        // from 7 to 7 + 3 = 10. Armor must become the answer's 25; adding the drawn 5 on top of
        // that total would give 30.
        Client.CS().UserGameData()->EquipmentElementWatch = 7;
        Client.CS().UserGameData()->EquipmentElementArmor = 20;
        // The first answer leaves the player without a key, which does not matter to the second
        // pass, as it presses the advert's button.
        VexelButton& button = answer.ByAdvert ? *shop._packageShopProducts->NormalSupplyBox()._adButtonWidget
                                              : shop.NormalSupplyBoxBuyButtonTransform();
        button.onClick().Invoke();
        AnswerRequests(Client);
        StepSeconds(0.5f);
        EXPECT_EQ(Server.Sent, 1) << answer.Operation;
        EXPECT_EQ(Client.CS().UserGameData()->EquipmentElementWatch, 10) << answer.Operation;
        EXPECT_EQ(Client.CS().UserGameData()->EquipmentElementArmor, 25) << answer.Operation;
        // The count runs on from one request to the next, so it is cleared for the check of the
        // next pass.
        Server.Sent = 0;
        // The result popup has to go before the next answer, whose own result would otherwise wait
        // behind it and log an error.
        Lobby->ClosePopupOfKind(PackageResultPopup::TEMPLATE_PATH, true);
        StepSeconds(0.5f);
    }
}

// Uses the row's name in place of a number, so a failure reads as Gold or Stamina.
INSTANTIATE_TEST_SUITE_P(Shop, PurchaseAnswersTest, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return info.param.Name; });

// The stamina and rocket-fuel shops take one purchase at a time: a second tap before the answer would be refused once
// the first had spent the last chance, and the refusal would restart the game as tampering.
class PurchaseDoubleTapTest : public PurchaseAnswersTest {};

// The derived fixture gives these tests a suite of their own, so they run for two rows of the
// table and not for all nine.
TEST_P(PurchaseDoubleTapTest, ASecondTapBeforeTheAnswerSendsNothing) {
    const Refusal& c = GetParam();
    Server.Operation = c.Operation;
    Server.Body = c.Body;
    ShopPage& shop = Shop();
    // The reference is kept because a second call of Buy would try to open the shop's popup again
    // instead of tapping the same button.
    VexelButton& buy = c.Buy(shop, *Lobby);
    // Both taps fall before AnswerRequests, while the first purchase is still waiting. Only the
    // number of requests is checked afterwards; what the refusal leads to is covered by the test
    // of refusals above.
    buy.onClick().Invoke();
    buy.onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1);
}

// Copies the chosen rows out of the full table, so both suites use the same answers and buttons.
// Neither row asks for a confirmation, which the double tap relies on: with one, the first tap
// would open a popup and send nothing.
std::vector<Refusal> OneChanceShops() {
    std::vector<Refusal> shops;
    for (const Refusal& refusal : Refusals())
        if (refusal.Name == "Stamina" || refusal.Name == "RocketFuelWithNoChanceLeft")
            shops.push_back(refusal);
    return shops;
}

// The prefix can be Shop again because the suite's name differs.
INSTANTIATE_TEST_SUITE_P(Shop, PurchaseDoubleTapTest, testing::ValuesIn(OneChanceShops()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Vexel
