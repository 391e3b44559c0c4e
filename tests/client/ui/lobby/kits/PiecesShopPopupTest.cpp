// The pieces shop's two tabs: who sees the moon-candy tab, when the equipment boxes are sold, the catalogue drawn again
// on a new day before the tab opens, and what a redraw for gems costs.
#include "base/JsonBinding.h"
#include "client/foundation/Localize.h"
#include "client/services/NotificationService.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/kits/pieces_shop/EquipmentBoxButton.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/kits/pieces_shop/RerollMoonCandyShopPopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "shared/protocols/PiecesShopOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

// A Wednesday morning.
const DateTime Morning(2026, 3, 4, 9, 0, 0);

class PiecesShopPopupTest : public LobbyAnswersFixture {
protected:
    PiecesShopPopupTest() : LobbyAnswersFixture(Morning) { RegisterKitsFeature(Features, Resources); }

    // As many more heroes at that grade, each of a kind the player lacks.
    static void AddHeroes(UserGameData& data, int count, Grade grade) {
        for (const HeroType type : EnumValues<HeroType>()) {
            if (std::ranges::any_of(data.Heroes, [type](const auto& entry) { return entry.second.HeroType == type; }))
                continue;
            if (count-- == 0)
                return;
            const HeroData hero{
                .InstanceId = HeroInstanceId::CreateNew(), .HeroType = type, .Grade = grade, .Level = 1};
            data.Heroes.Add(hero.InstanceId, hero);
        }
    }

    PiecesShopPopup& Open(const UserGameData& data) {
        SignIn(data);
        OpenLobbyAsTheScene(data);
        AddPiecesShopPopup(*Lobby);
        Step();
        return *Lobby->OpenPopupOfKind<PiecesShopPopup>(PiecesShopPopup::Kind);
    }

    static std::vector<EquipmentBoxButton*> Boxes(const PiecesShopPopup& popup) {
        std::vector<EquipmentBoxButton*> boxes;
        for (const auto& child : popup._characterPieceButtonsScrollView->Content().Children())
            if (auto* box = dynamic_cast<EquipmentBoxButton*>(child.get()); box && box->IsActive())
                boxes.push_back(box);
        return boxes;
    }

    // The player's data with a kit other than the default ones, so that the moon-candy tab is offered.
    UserGameData WithKit() const {
        UserGameData data = Player(40);
        AddMainHero(data);
        data.DisguiseKits.Set(DisguiseKitId::Zavod_Tesk, {.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::C});
        data.MoonCandyShopStatusData.LastDayChangeRerollAt = Morning.AddHours(-1);
        data.MoonCandyShopStatusData.MaxPurchases.Set(DisguiseKitId::Zavod_Tesk, 2);
        return data;
    }

    // A signed-in lobby schedules its mails' reminders.
    NotificationService Notifications;
    ProcessWide<NotificationService> CurrentNotifications{Notifications};
};

// Only a player with a kit beyond the default ones sees the tab bar. The boxes are sold once eight heroes stand at
// the top grade, and one bought up for today shows none left of its daily number.
TEST_F(PiecesShopPopupTest, TheTabBarNeedsAKitAndTheBoxesEightTopHeroes) {
    UserGameData data = Player(40);
    AddMainHero(data);
    AddHeroes(data, 7, Grade::SS);
    EXPECT_FALSE(Open(data)._toggleButtons->IsActive());
    EXPECT_TRUE(Boxes(*Lobby->OpenPopupOfKind<PiecesShopPopup>(PiecesShopPopup::Kind)).empty());
    DestroyLobby();

    data = WithKit();
    AddHeroes(data, 8, Grade::SS);
    data.PiecesShopStatusData.UpdatedAt = Morning.AddHours(-1);
    data.PiecesShopStatusData.PurchasedEquipmentBoxes.Set(PiecesShopEquipmentBoxType::Rare, 2);
    const PiecesShopPopup& popup = Open(data);
    EXPECT_TRUE(popup._toggleButtons->IsActive());
    const std::vector<EquipmentBoxButton*> boxes = Boxes(popup);
    ASSERT_EQ(boxes.size(), 3u);
    const std::int64_t rareLimit = StaticDataRepository::Instance()
                                       .PiecesShop()
                                       .GetPiecesShopEquipmentBox(PiecesShopEquipmentBoxType::Rare)
                                       .MaxBoxesPerDay;
    EXPECT_EQ(boxes[1]->_leftBoxesText->Text(), Format("0/{0}", rareLimit));
    EXPECT_TRUE(boxes[1]->_soldOut->IsActive());
    EXPECT_FALSE(boxes[1]->_button->Interactable());
    EXPECT_TRUE(boxes[0]->_button->Interactable());
}

// A player with the boxes and the subscription card sees all of the tab: nothing runs past its place, and the longest
// box name keeps its letters off the badge in its corner.
TEST_F(PiecesShopPopupTest, TheWholeTabFitsAndTheBoxNamesKeepClearOfTheirBadges) {
    UserGameData data = WithKit();
    AddHeroes(data, 8, Grade::SS);
    data.StarCandy = 1000;
    PiecesShopPopup& popup = Open(data);
    Tweens::Complete(popup, true);
    Step();
    ASSERT_TRUE(popup._starCandySubscription->IsActive());
    EXPECT_EQ(UIProbe::FindOverflows(), std::vector<std::string>{});
    const std::vector<EquipmentBoxButton*> boxes = Boxes(popup);
    ASSERT_EQ(boxes.size(), 3u);
    for (EquipmentBoxButton* box : boxes) {
        SCOPED_TRACE(box->_equipmentBoxNameText->Text());
        ASSERT_TRUE(box->_redDot->IsActive());
        EXPECT_FALSE(LettersOf(*box->_equipmentBoxNameText).Overlaps(box->_redDot->CanvasRect()));
    }
}

// The moon-candy tab asks for the day's catalogue first when the last one was drawn before today's midnight, and
// opens at once on the day it was drawn.
TEST_F(PiecesShopPopupTest, ANewDaysFirstVisitToTheMoonCandyTabDrawsTheCatalogueFirst) {
    UserGameData data = WithKit();
    data.MoonCandyShopStatusData.LastDayChangeRerollAt = Morning.AddDays(-1);
    PiecesShopPopup& popup = Open(data);
    Server.Operation = "RerollMoonCandyShopCatalogue";
    Server.Body = R"({"ResultCode":1})";
    popup._moonCandyShopButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_EQ(Server.Sent, 1);
    EXPECT_NE(Server.LastRequestBody.find(R"("Reason":1)"), std::string::npos) << Server.LastRequestBody;
    EXPECT_FALSE(popup._moonCandyShop->IsActive()) << "the tab waits for the catalogue";
    ExpectOnlyOfflineNotices();
    DestroyLobby();

    PiecesShopPopup& sameDay = Open(WithKit());
    sameDay._moonCandyShopButton->onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 1) << "nothing more is sent";
    EXPECT_TRUE(sameDay._moonCandyShop->IsActive());
    EXPECT_FALSE(sameDay._moonCandyShopButton->Interactable());
    EXPECT_TRUE(sameDay._characterPieceShopButton->Interactable());
    ExpectOnlyOfflineNotices();
}

// Two redraws a day for gems, the first for 300 and the second for 500; after them the button only says so.
TEST_F(PiecesShopPopupTest, ARedrawForGemsCostsThreeHundredThenFiveHundredTwiceADay) {
    const struct {
        int Done;
        const char* Chances;
        const char* Price;
    } cases[] = {{0, "2", "300"}, {1, "1", "500"}, {2, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Done);
        UserGameData data = WithKit();
        data.FreeGem = 400;
        data.MoonCandyShopStatusData.DailyGemRerollCount = c.Done;
        PiecesShopPopup& popup = Open(data);
        popup._moonCandyShopButton->onClick().Invoke();
        popup._moonCandyShopRerollButton->onClick().Invoke();
        Step();
        const auto* redraw = Lobby->OpenPopupOfKind<RerollMoonCandyShopPopup>(RerollMoonCandyShopPopup::Kind);
        const Node* toast = Lobby->FindDescendant("_contentLockedToast");
        if (!c.Chances) {
            EXPECT_FALSE(redraw);
            ASSERT_TRUE(toast && toast->IsActive());
            const auto* message = dynamic_cast<const Label*>(toast->FindDescendant("_messageText"));
            ASSERT_TRUE(message);
            EXPECT_EQ(message->Text(), Localize("UI_MOON_CANDY_SHOP_SHORT_ON_REROLL_CHANCE"));
        } else {
            ASSERT_TRUE(redraw);
            EXPECT_EQ(redraw->_leftChanceText->Text(), Localize("UI_MOON_CANDY_SHOP_REROLL_CHANCE", c.Chances));
            EXPECT_EQ(redraw->_gemPriceText->Text(), c.Price);
            EXPECT_EQ(redraw->_purchaseButton->Interactable(), c.Done == 0) << "400 gems pay for 300, not 500";
        }
        ExpectOnlyOfflineNotices();
        DestroyLobby();
    }
}

// A box bought shows what it held and then the button again with the count the server answered; a refusal is taken
// for a forged purchase: its code is logged as a warning and the game restarts.
TEST_F(PiecesShopPopupTest, ABoxBoughtShowsWhatItHeldAndTheCountLeft) {
    const std::int64_t limit = StaticDataRepository::Instance()
                                   .PiecesShop()
                                   .GetPiecesShopEquipmentBox(PiecesShopEquipmentBoxType::Advanced)
                                   .MaxBoxesPerDay;
    for (const PurchasePiecesShopEquipmentBoxResultCode code :
         {PurchasePiecesShopEquipmentBoxResultCode::Success, PurchasePiecesShopEquipmentBoxResultCode::NotEligible}) {
        SCOPED_TRACE(EnumName(code));
        UserGameData data = WithKit();
        AddHeroes(data, 8, Grade::SS);
        data.StarCandy = 1000;
        PiecesShopPopup& popup = Open(data);
        ASSERT_EQ(Boxes(popup).size(), 3u);
        EquipmentBoxButton& advanced = *Boxes(popup)[0];
        Server.Operation = "PurchasePiecesShopEquipmentBox";
        Server.Sent = 0;
        PurchasePiecesShopEquipmentBoxResponse answer{.ResultCode = code};
        if (code == PurchasePiecesShopEquipmentBoxResultCode::Success)
            answer = {.ResultCode = code,
                      .ResultStarCandies = 950,
                      .ResultPurchasedEquipmentBoxes = limit,
                      .AcquiredItemWrapper = AcquiredItemWrapper{.AcquiredGolds = 100},
                      .UpdatedAchievements = AchievementUpdates{}};
        Server.Body = ToJsonText(answer);
        advanced.RequestPurchasePiecesShopEquipmentBox(PiecesShopEquipmentBoxType::Advanced);
        EXPECT_FALSE(advanced._button->Interactable()) << "one purchase until the answer";
        AnswerRequests(Client);
        ASSERT_EQ(Server.Sent, 1);
        if (code == PurchasePiecesShopEquipmentBoxResultCode::Success) {
            EXPECT_TRUE(Lobby->FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind));
            EXPECT_EQ(advanced._leftBoxesText->Text(), Format("0/{0}", limit));
            EXPECT_TRUE(advanced._soldOut->IsActive());
        } else {
            ExpectRestartPopup("NotEligible", "UI_INVALID_REQUEST_AND_RESTARTING");
            EXPECT_FALSE(advanced._button->Interactable()) << "nothing in the shop changes";
        }
        ExpectOnlyOfflineNotices();
        DestroyLobby();
    }
}

// A kit's points are offered up to what is left today, at grade B no more than grade A takes and at grade A none;
// the points that complete a grade show the next grade with an empty gauge.
TEST_F(PiecesShopPopupTest, AKitsPointsStopAtTheTopGradeAndShowTheGradeTheyReach) {
    UserGameData data = WithKit();
    data.MoonCandy = 1000;
    OpenLobby(data);
    const std::int64_t toB = StaticDataRepository::Instance()
                                 .Disguises()
                                 .FindDisguiseKitPromotion(DisguiseGrade::C)
                                 ->PromotionPointsForNextGrade;
    const std::int64_t toA = StaticDataRepository::Instance()
                                 .Disguises()
                                 .FindDisguiseKitPromotion(DisguiseGrade::B)
                                 ->PromotionPointsForNextGrade;
    const struct {
        DisguiseGrade Grade;
        std::int64_t Points;
        std::int64_t Offered;
    } cases[] = {{DisguiseGrade::C, toB - 1, 2}, {DisguiseGrade::B, toA - 1, 1}, {DisguiseGrade::A, 0, 0}};
    auto& popup = Lobby->AddChild<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::TEMPLATE_PATH);
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Grade));
        const DisguiseKitData kit{.Id = DisguiseKitId::Zavod_Tesk, .Grade = c.Grade, .PromotionPoint = c.Points};
        popup.Initialize([](bool) {}, true, kit, 2, {});
        EXPECT_EQ(popup._leftText->Text(), Localize("UI_MOON_CANDY_SHOP_LEFT_PROMOTION_POINT", c.Offered, 2));
        popup._slider->SetValue(2);
        EXPECT_EQ(popup._sliderValueText->Text(), std::to_string(c.Offered));
    }
    const DisguiseKitData nearB{.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::C, .PromotionPoint = toB - 1};
    popup.Initialize([](bool) {}, true, nearB, 2, {});
    popup._slider->SetValue(1);
    EXPECT_EQ(popup._disguiseGradeDisplayer->GetGrade(), DisguiseGrade::B);
    EXPECT_EQ(popup._gradeGaugeText->Text(), Localize("UI_DISGUISE_KIT_PROMOTION_POINT_FOR_NEXT_GRADE", 0, toA));
    EXPECT_FALSE(popup._previousGradeGaugeSlider->IsActive()) << "the gauge of the grade left behind";
    EXPECT_EQ(popup._priceText->Text(), "10");
}

// The star-candy subscription is offered from three chapters past the shop's opening; a running one counts its days
// left with the one it is in, so its last day reads 1.
TEST_F(PiecesShopPopupTest, TheSubscriptionCardCountsTheDayItIsIn) {
    const int opens = StaticDataRepository::Instance().ContentLocks().Get(ContentType::PiecesShop)->OpenConditionValue;
    const struct {
        int Chapter;
        std::optional<TimeSpan> Left;  // none without a subscription
        const char* Shown;             // none while the card is hidden; "" for the offer
    } cases[] = {{opens + 2, std::nullopt, nullptr},
                 {opens + 3, std::nullopt, ""},
                 {opens + 3, TimeSpan::FromHours(5), "1"},
                 {opens + 3, TimeSpan::FromHours(25), "2"},
                 {opens + 3, TimeSpan::FromHours(-1), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1}", c.Chapter, c.Shown ? c.Shown : "hidden"));
        UserGameData data = WithKit();
        data.ClearedHighestChapter = c.Chapter;
        if (c.Left)
            data.Subscriptions.Set(SubscriptionId::StarCandySubscription,
                                   {.Id = SubscriptionId::StarCandySubscription, .EndAt = Morning + *c.Left});
        const PiecesShopPopup& popup = Open(data);
        EXPECT_EQ(popup._starCandySubscription->IsActive(), c.Shown != nullptr);
        if (c.Shown && *c.Shown) {
            EXPECT_TRUE(popup._subscribing->IsActive());
            EXPECT_FALSE(popup._subscribeStarCandyButton->IsActive());
            EXPECT_EQ(popup._leftDaysText->Text(), Localize("UI_LEFT_DAYS", c.Shown));
        } else if (c.Shown) {
            EXPECT_FALSE(popup._subscribing->IsActive());
            EXPECT_TRUE(popup._subscribeStarCandyButton->IsActive());
        }
        ExpectOnlyOfflineNotices();
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel
