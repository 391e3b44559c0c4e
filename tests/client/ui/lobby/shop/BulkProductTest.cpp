/*
 * Drives the shop page's package products in a lobby scene built by the fixture, with a clock set
 * by hand. Two tests call static helpers of the product button directly; the others open the page
 * for a given player and read labels, colours and popups from the widgets' own fields. Player data
 * has to be complete before Shop is called, since Shop hands it to the lobby and returns the page
 * after one step. The laboratory test also signs in a client, because the entries left are read
 * through GameClient's static functions.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "network/api/Http.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"

namespace Vexel {
namespace {

using namespace Shared;

// Send is a plain function, not a coroutine, so it throws on the call itself, before there is a
// Task to await.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class BulkProductTest : public LobbyFixture {
protected:
    // Runs before any lobby exists, since Shop opens one later within the test. Services holds a
    // pointer to Clock, so it reads whatever time the member has at that moment.
    BulkProductTest() {
        RegisterShopFeature(Features, Resources);
        Services.Clock = &Clock;
    }

    // A test that must see a stage being started passes its callback in hooks, which is moved into
    // the lobby. The page is looked up only after a step has followed the change of page.
    ShopPage& Shop(const UserGameData& data, LobbySceneUIRoot::Hooks hooks = {}) {
        OpenLobby(data, std::move(hooks)).ChangeToPage(LobbyPageType::ShopPage);
        Step();
        return *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage));
    }

    ManualClock Clock{DateTime(2026, 12, 29, 10, 0, 0)};
};

TEST_F(BulkProductTest, AGuaranteedPrizeIsNeverLessThanOneOpeningAway) {
    // Left is Limit minus Failures, but never below 1: 100 - 99 is 1, 100 - 100 would be 0 and
    // becomes 1, and 100 - 140 would be -40 and becomes 1 too.
    const struct {
        int Limit;
        std::int64_t Failures, Left;
    } cases[] = {{100, 0, 100}, {100, 99, 1}, {100, 100, 1}, {100, 140, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PackageShopBulkProductButton::RemainingUntilGuaranteed(c.Limit, c.Failures), c.Left)
            << c.Failures << " of " << c.Limit;
}

TEST_F(BulkProductTest, TheSaleCountsDownInDaysThenHoursAndStopsAtZero) {
    const DateTime now(2026, 12, 29, 10, 0, 0);
    // A day or more is shown as days and hours, with the rest dropped: 25.5 hours give 1 and 1.
    // One minute short of a day still takes the hours and minutes form.
    const struct {
        TimeSpan Left;
        std::string Shown;
    } cases[] = {
        {TimeSpan::FromHours(25.5), Localize("UI_LEFT_TIME_DAYS_HOURS", 1, 1)},
        {TimeSpan::FromMinutes(23 * 60 + 59), Localize("UI_LEFT_TIME_HOURS_MINUTES", 23, 59)},
        {TimeSpan::FromHours(-2), Localize("UI_LEFT_TIME_HOURS_MINUTES", 0, 0)},  // ended, not negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageShopBulkProductButton::RemainingTimeText(now + c.Left, now), c.Shown);
}

TEST_F(BulkProductTest, PityLabelsCountTheOpeningsLeftAndPricesFollowTheGems) {
    UserGameData data = Player(4);
    data.FreeGem = 900;
    // With 12 failures of 30, 18 openings are left. The special count is not set here and keeps
    // its default, so all 80 of that guarantee remain.
    data.PackageFailureStatuses.push_back(
        {.ProductId = PackageShopProductId::LegendarySupplyBox, .EpicEquipmentFailureCount = 12});
    PackageShopBulkProductButton& box = Shop(data)._legendaryPackageShopProducts->LegendarySupplyBox();
    // The legendary box guarantees an A piece in 30 openings and a special one in 80.
    EXPECT_EQ(box._epicEquipmentFailureLimiterDescriptionText->Text(),
              Localize("UI_SHOP_EPIC_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", 18));
    EXPECT_EQ(box._specialEquipmentFailureLimiterDescriptionText->Text(),
              Localize("UI_SHOP_SPECIAL_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", 80));
    EXPECT_FALSE(box._disguiseKitFailureLimiterDescriptionText->IsActive()) << "the box has no kit to guarantee";
    EXPECT_TRUE(box._buyButton->Interactable()) << "900 gems buy one";
    // The same 900 gems fall short of ten openings, so the button goes dead and its price turns
    // pure red.
    EXPECT_FALSE(box.Buy10Button().Interactable());
    EXPECT_EQ(box._buy10ButtonPriceText->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(BulkProductTest, RateUpsWaitForTheirChapter) {
    // The special-hero rate-up opens after chapter 1, the others after 2 or later.
    ShopPage& early = Shop(Player(1));
    std::vector<std::string> listed;
    for (const auto* product : early._rateUpPackageShopProducts->_products)
        listed.push_back(product->Name());
    // The whole list is compared, so a product listed too early fails the test just as a missing
    // one does.
    EXPECT_EQ(listed, std::vector<std::string>{"_SpecialCharacterRateUp_01"});
    EXPECT_TRUE(early._rateUpPackageShopProducts->IsActive());
}

// The rate-up group runs over several screens: its condition stands by the group's top, not halfway down the list.
TEST_F(BulkProductTest, ALockedRateUpGroupTellsItsChapterWhereTheGroupBegins) {
    RateUpPackageShopBulkProductGroup& group = *Shop(Player(2))._rateUpPackageShopProducts;
    // Locks the group directly instead of relying on the player's progress. The layout is rebuilt
    // afterwards, so that the rectangles read below belong to the locked look.
    group.LockRateUpPackages();
    Lobby->RebuildLayout();
    ASSERT_TRUE(group._lockedImage->IsActiveInHierarchy());
    EXPECT_EQ(group._lockedText->Text(), StaticDataRepository::Instance()
                                             .ContentLocks()
                                             .ContentLockStaticDatas()
                                             .Find(ContentType::ShopRateUpPackage)
                                             ->ContentLockedDescription);
    // Two empty strings would also compare equal above; this line makes sure that there is a text
    // to read.
    EXPECT_FALSE(group._lockedText->Text().empty());
    const Rect area = group.CanvasRect();
    const Rect text = group._lockedText->CanvasRect();
    // The limit of 400 below means something only in a tall group: with more than 1200 of height
    // the middle lies over 600 from the top, so a line of text centred there cannot pass.
    ASSERT_GT(area.Height, 1200) << "a group of a few packages";
    EXPECT_LE(area.YMax() - text.YMax(), 400);
}

// Finds a product by its exact node name. A name that is not listed throws, which ends the test
// with that name in the message.
PackageShopBulkProductButton& RateUp(ShopPage& shop, const std::string& name) {
    for (PackageShopBulkProductButton* product : shop._rateUpPackageShopProducts->_products)
        if (product->Name() == name)
            return *product;
    throw std::runtime_error(name + " is not listed");
}

TEST_F(BulkProductTest, TheSpyRateUpLendsItsHeroToTheLaboratoryForOneEntry) {
    GameClient client;
    Offline network;
    // The client shares the lobby's clock, so the time stored for the entry can be compared with
    // Clock.UtcNow() at the end.
    client.Initialize({.Logger = &Logger, .Transport = &network, .Clock = &Clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    std::vector<StageEntry> played;
    ShopPage& shop =
        Shop(Player(4), {.PlayStage = [&played](const StageEntry& entry, const char*) { played.push_back(entry); }});
    PackageShopBulkProductButton& spy = RateUp(shop, "_GalacticSpyRateUp_01");
    ASSERT_TRUE(spy._enterLaboratoryButton && spy._crownEffectPreviewButton);
    EXPECT_EQ(RateUp(shop, "_ZodovevoRateUp_01")._enterLaboratoryButton, nullptr) << "only the kit rate-ups";

    // Cancelling gives the button back; while the confirmation is open a second tap opens nothing more.
    spy._enterLaboratoryButton->onClick().Invoke();
    auto* confirm = Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind);
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(spy._enterLaboratoryButton->IsEnabled());
    spy._enterLaboratoryButton->onClick().Invoke();
    EXPECT_EQ(Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind), confirm);
    EXPECT_EQ(confirm->_leftEnterChancesText->Text(), "2/2") << "a fresh account has the day's entries";
    confirm->_closeButton->onClick().Invoke();
    Step();
    EXPECT_TRUE(spy._enterLaboratoryButton->IsEnabled());

    spy._enterLaboratoryButton->onClick().Invoke();
    confirm = Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind);
    ASSERT_TRUE(confirm);
    confirm->_enterLaboratoryButton->onClick().Invoke();
    // Has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(played.size(), 1u);
    const StageEntry& entry = played.front();
    EXPECT_EQ(entry.Type, StageType::Laboratory);
    EXPECT_EQ(entry.ModeNumber, 1);
    // The hero comes with the product and not from the player's own data: type, grade, level, kit
    // and effects are all fixed by it. The skill deck is compared in order.
    EXPECT_EQ(entry.Hero.HeroData.HeroType, HeroType::Gum);
    EXPECT_EQ(entry.Hero.HeroData.Grade, Grade::S);
    EXPECT_EQ(entry.Hero.HeroData.Level, 120);
    EXPECT_EQ(entry.Hero.DisguiseKitId, DisguiseKitId::Gum_Spy);
    EXPECT_EQ(entry.Hero.UserSkillDeck, (std::vector{SkillId::DeathTouch, SkillId::DurationUp}));
    EXPECT_EQ(entry.Hero.DisguiseEffects.size(), 3u);
    // Two entries less the one just played. The popup does not take it off by itself, so this also
    // checks that the shop's side spends it, once.
    EXPECT_EQ(GameClient::ReadLaboratoryLeftEnterChances(), 1);
    EXPECT_TRUE(GameClient::ReadLaboratoryEnteredAt() == Clock.UtcNow());
}

TEST_F(BulkProductTest, ThePreviewButtonShowsTheBoxContents) {
    ShopPage& shop = Shop(Player(4));
    PackageShopBulkProductButton& box = shop._legendaryPackageShopProducts->LegendarySupplyBox();
    ASSERT_TRUE(box._previewButton);
    box._previewButton->onClick().Invoke();
    auto* preview = Lobby->OpenPopupOfKind<PreviewPopup>(PreviewPopup::Kind);
    ASSERT_TRUE(preview);
    // Asks only that something is listed, so the contents of the box can change without touching
    // this test.
    EXPECT_FALSE(preview->_previewItemCrads.empty());
}

}  // namespace
}  // namespace Vexel
