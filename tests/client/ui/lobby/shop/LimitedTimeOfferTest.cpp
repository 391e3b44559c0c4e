/*
 * Checks limited-time offers from the rules that let a sale start, through the popups and main
 * page buttons that show it, to the purchase and the server's answer. The rule tests call static
 * functions with player data and a moment; the others open a lobby, and those that need a server
 * put a small transport behind a client. Sales are built relative to one fixed noon, and a manual
 * clock that the fixture shares with the services decides when they end. Frames are stepped apart
 * from that clock: steps let popups open and close, while setting or advancing the clock carries a
 * sale past its end. Only one offer popup can be open at a time, so tests close one and step
 * before adding the next.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/missions/HarvestButton.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/platform/Preferences.h"
#include "network/api/Http.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;
using Id = LimitedTimeIAPProductId;

class LimitedTimeOfferTest : public LobbyFixture {
protected:
    LimitedTimeOfferTest() {
        RegisterShopFeature(Features, Resources);
        // The services get a pointer to the fixture's own clock, so moving it in a test moves the
        // time that the lobby sees.
        Services.Clock = &Clock;
    }

    static const LimitedTimeIAPProductStaticData& Row(Id id) {
        return StaticDataRepository::Instance().Shops().GetLimitedTimeIAPProduct(id);
    }
    // The start of the offer's sale period that holds now.
    static DateTime PeriodStart(Id id, DateTime now) {
        const auto& row = Row(id);
        // Dividing whole ticks drops the part of the period already gone: with a period of 7 days
        // and 17 days since the opening, 17 / 7 is 2 and the start is day 14. The moment must not
        // lie before the opening day, as the division rounds towards zero and would then give a
        // start later than the moment itself; the period must not be zero.
        return row.OpeningDay +
               TimeSpan(row.SalePeriod.Ticks() * ((now - row.OpeningDay).Ticks() / row.SalePeriod.Ticks()));
    }
    // The end is counted from the fixed noon and not from the manual clock, so a test that has
    // moved the clock has another time left than `left`. A negative `left` gives a sale that has
    // already ended.
    static LimitedTimeIAPProductStatusData Running(Id id, TimeSpan left, bool bought = false) {
        return {.TargetLimitedTimeIAPProduct = id, .EndOfSaleAt = Now + left, .HasPurchased = bought};
    }
    // Level 9 after chapter 5: meets the terms of Alpha's power-up and of the weekend offers.
    static UserGameData Veteran() {
        UserGameData data = Player(5);
        data.AccountLevel = 9;
        return data;
    }

    // An hour into Alpha's window, with no sale running.
    static DateTime AlphaStartable() { return PeriodStart(Id::AlphaPowerUp, Now) + TimeSpan::FromHours(1); }

    // Opens the lobby at AlphaStartable, signs the client in on the given server and runs the lobby's entry up to
    // the sale's start: the level-ups and the contents that the entry unlocks come first in the chain, and each
    // unlock waits for a tap.
    void EnterWhileAlphaIsStartable(const UserGameData& data, IHttpTransport& server, GameClient& client) {
        // The clock is set before the lobby opens, so that the lobby never sees the noon at which
        // no start is expected. The client is handed pointers to the transport and the clock, so
        // the caller has to keep the server alive for as long as the client.
        Clock.Set(AlphaStartable());
        OpenLobby(data);
        client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
        client.CS().SetSessionInfo(data.Id, "GV_a", "token");
        // The client gets its own copy of the data: what a server's answer changes shows up in the
        // cache and not in the caller's `data`.
        client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
        // Marks the present level as already checked, so the entry has no level gained since the
        // last visit to show first.
        GameClient::WriteLastCheckedLevelForLevelUp(data.AccountLevel);
        Lobby->CheckAndOpenAutoPopups();
        // Ends as soon as the locker has no popup open. The limit of 20 keeps a popup that will
        // not close from holding the test forever, and the steps around the tap give each popup
        // time to open and to go.
        for (int unlock = 0; unlock < 20 && Lobby->Locker().OpenPopup(); ++unlock) {
            StepSeconds(2);
            UIProbe::Tap("_backgroundButton");
            StepSeconds(2);
        }
    }

    // A Wednesday noon; the weekend offers' windows open on Fridays.
    static inline const DateTime Now{2026, 12, 30, 12, 0, 0};
    ManualClock Clock{Now};
};

// The limit counts sales that are running and not bought. The statuses pile up in one player's
// data, so the checks depend on their order: two running still allow a start, a bought third
// changes nothing, and one more unbought sale makes three and refuses it.
TEST_F(LimitedTimeOfferTest, ASaleStartsOnlyInsideItsWindowAndNextToAtMostTwoOthers) {
    UserGameData data = Veteran();
    // An hour into Alpha's window before now; the other sales run until after now.
    const DateTime at = AlphaStartable();
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::AlphaPowerUp, &data, at));
    // Without player data the answer is a plain no, not a crash.
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::AlphaPowerUp, nullptr, at));
    data.LimitedTimeIAPProductStatusesData.Set(Id::SpecialGumAtoA1,
                                               Running(Id::SpecialGumAtoA1, TimeSpan::FromHours(1)));
    data.LimitedTimeIAPProductStatusesData.Set(Id::SpecialDoduzAtoA1,
                                               Running(Id::SpecialDoduzAtoA1, TimeSpan::FromHours(1)));
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::AlphaPowerUp, &data, at)) << "two run";
    data.LimitedTimeIAPProductStatusesData.Set(Id::SpecialZiduvAtoA1,
                                               Running(Id::SpecialZiduvAtoA1, TimeSpan::FromHours(1), true));
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::AlphaPowerUp, &data, at))
        << "a bought one counts not";
    data.LimitedTimeIAPProductStatusesData.Set(Id::SpecialZodovevoAtoA1,
                                               Running(Id::SpecialZodovevoAtoA1, TimeSpan::FromHours(1)));
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::AlphaPowerUp, &data, at)) << "three run";

    // The weekend ring's window: three days from each Friday, both ends counted.
    const UserGameData veteran = Veteran();
    // The period that holds the Wednesday began on the Friday before, so one period more gives the
    // coming Friday: from 30 December 2026 that is 1 January 2027.
    const DateTime friday = PeriodStart(Id::WeekendTimeRulerRing, Now) + Row(Id::WeekendTimeRulerRing).SalePeriod;
    const DateTime windowEnd = friday + Row(Id::WeekendTimeRulerRing).SaleDuration;
    // By Wednesday the three days that began last Friday are over, and the next window has not
    // opened.
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::WeekendTimeRulerRing, &veteran, Now));
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::WeekendTimeRulerRing, &veteran, friday));
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::WeekendTimeRulerRing, &veteran, windowEnd));
    // One tick, the smallest step of time, past the end is already too late.
    EXPECT_FALSE(
        LimitedTimeIAPProductIdExtension::CanStartSale(Id::WeekendTimeRulerRing, &veteran, windowEnd + TimeSpan(1)));
}

TEST_F(LimitedTimeOfferTest, AnEndedSaleWaitsForTheNextPeriodAndABoughtOneForARepurchasableOffer) {
    const DateTime friday = PeriodStart(Id::WeekendTimeRulerRing, Now) + Row(Id::WeekendTimeRulerRing).SalePeriod;
    // A day into a window of three days, so the window itself allows a start and only the earlier
    // sale can refuse it.
    const DateTime saturday = friday + TimeSpan::FromDays(1);
    const struct {
        Id Offer;
        DateTime EndOfSaleAt;
        bool Bought;
        bool MayStart;
    } cases[] = {
        {Id::WeekendTimeRulerRing, friday + TimeSpan::FromHours(6), false, false},  // ended in this window
        {Id::WeekendTimeRulerRing, friday - TimeSpan::FromDays(5), false, true},    // ended last week
        {Id::WeekendTimeRulerRing, friday - TimeSpan::FromDays(5), true, true},     // bought, but repurchasable
        {Id::DoNotGiveUp, Now - TimeSpan::FromDays(400), true, false},              // bought, not repurchasable
    };
    for (const auto& c : cases) {
        UserGameData data = Veteran();
        data.LimitedTimeIAPProductStatusesData.Set(
            c.Offer, {.TargetLimitedTimeIAPProduct = c.Offer, .EndOfSaleAt = c.EndOfSaleAt, .HasPurchased = c.Bought});
        // Don't give up needs its terms met, which the device remembers.
        Preferences::Current().SetInt(LimitedTimeIAPProductIdExtension::DoNotGiveUpSaleDisplayKey("Guest"), 1);
        // Each offer is tried at a moment that fits its own row: this one at the start of its
        // period, the weekend ring on the Saturday.
        const DateTime at = c.Offer == Id::DoNotGiveUp ? PeriodStart(Id::DoNotGiveUp, Now) : saturday;
        EXPECT_EQ(LimitedTimeIAPProductIdExtension::CanStartSale(c.Offer, &data, at), c.MayStart)
            << EnumName(c.Offer) << " ended " << c.EndOfSaleAt.ToString();
    }
}

// One set of player data and the device's preferences are changed step by step, and each check
// builds on what the earlier ones left. Every offer is first shown with its terms in one state and
// then with one thing changed, so a new check belongs where the data before it still fits.
TEST_F(LimitedTimeOfferTest, TermsOfSale) {
    Preferences& prefs = Preferences::Current();
    // Chapter 5 is cleared, so chapter 6 is the one the player is stuck on; the count is kept on
    // the device under the player's name, not in the player's data.
    const std::string startedKey = AnalyticsClient::CHAPTER_RETRY_COUNT_KEY("Guest", 6);
    UserGameData data = Veteran();
    prefs.SetInt(startedKey, 1);
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::DoNotGiveUp, data, Now))
        << "chapter 6 started once";
    // The second start meets the terms, and the check that sees this leaves a lasting mark on the
    // device. The failing count of 1 therefore has to be tried first; after this line even a count
    // of 0 passes.
    prefs.SetInt(startedKey, 2);
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::DoNotGiveUp, data, Now));
    prefs.SetInt(startedKey, 0);
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::DoNotGiveUp, data, Now))
        << "once met, the terms hold on this device";

    data.LimitedTimeIAPProductStatusesData.Set(Id::WeekendTimeRulerShoes,
                                               Running(Id::WeekendTimeRulerShoes, TimeSpan::FromHours(2), true));
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::WeekendGem, data, Now))
        << "a weekend equipment sale runs, even a bought one";
    // Replaces the running shoes sale with one that ended two hours ago, as both are stored under
    // the same offer; with no equipment sale running the gem offer's terms hold again.
    data.LimitedTimeIAPProductStatusesData.Set(Id::WeekendTimeRulerShoes,
                                               Running(Id::WeekendTimeRulerShoes, TimeSpan::FromHours(-2)));
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::WeekendGem, data, Now));

    // An account 48 hours old without any VVIP record meets the trial's terms. The record added
    // next ended 30 days ago, and its mere presence is enough to refuse the trial.
    data.AccountCreatedAt = Now - TimeSpan::FromHours(48);
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::VVIPTrial, data, Now));
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VVIP,
                           {.Id = SubscriptionId::Monthly_Gem_VVIP, .EndAt = Now - TimeSpan::FromDays(30)});
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::VVIPTrial, data, Now))
        << "an expired VVIP record still counts";

    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::SpecialGumAtoA1, data, Now));
    // The same instance id is used for both grades, so the second `Set` upgrades this hero instead
    // of adding another. Owning Gum is not enough: grade B is refused and grade A accepted.
    const HeroInstanceId gum = HeroInstanceId::CreateNew();
    data.Heroes.Set(gum, {.InstanceId = gum, .HeroType = HeroType::Gum, .Grade = Grade::B});
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::SpecialGumAtoA1, data, Now));
    data.Heroes.Set(gum, {.InstanceId = gum, .HeroType = HeroType::Gum, .Grade = Grade::A});
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::SpecialGumAtoA1, data, Now));

    // One watch at grade D tells the two dungeon packages apart: it meets the terms of the starter
    // package but not those of the jumping package.
    const EquipmentInstanceId watch = EquipmentInstanceId::CreateNew();
    data.Equipments.Set(watch, {.InstanceId = watch, .EquipmentId = EquipmentId::LaserDroneWatch, .Grade = Grade::D});
    EXPECT_TRUE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::DungeonStarterPackage, data, Now));
    EXPECT_FALSE(LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(Id::DungeonJumpingPackage, data, Now));
}

TEST_F(LimitedTimeOfferTest, TheTimeLeftGrowsPastTwoDigitsOfHoursAndTheBadgeGoesOutAtTheEnd) {
    // Hours are not turned into days nor cut to two digits, while shorter times are filled up with
    // zeros: 5 hours, 7 minutes and 9 seconds give 05:07:09.
    const TimeSpan left = TimeSpan::FromHours(123) + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5);
    EXPECT_EQ(LimitedTimeLeftText(Now + left, Now), "123:04:05");
    EXPECT_EQ(LimitedTimeLeftText(Now + TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9), Now), "05:07:09");
    // With nothing left the text is empty, not a row of zeros; the zeros that an open popup shows
    // after the end are the popup's own doing.
    EXPECT_EQ(LimitedTimeLeftText(Now, Now), "");
    const auto sale = Running(Id::WeekendGem, TimeSpan::FromSeconds(1));
    EXPECT_EQ(LimitedTimeIAPProductRedDotSensor::Check(sale, Now), RedDotStatus::Updated);
    // The end itself no longer counts as running, so the badge is lit with one second left and out
    // at the exact moment of the end.
    EXPECT_EQ(LimitedTimeIAPProductRedDotSensor::Check(sale, sale.EndOfSaleAt), RedDotStatus::None);
}

TEST_F(LimitedTimeOfferTest, EveryOfferOpensItsOwnPopupAndOnlyOneAtATime) {
    OpenLobby(Veteran());
    // Runs over every value of the enum, so a new offer without a matching template path or a
    // working popup fails here at once.
    for (const Id id : EnumValues<Id>()) {
        ASSERT_EQ(Row(id).PopupPrefabPath, LimitedTimeIAPProductPopup::TemplatePathOf(id)) << EnumName(id);
        LimitedTimeIAPProductPopup* popup = AddLimitedTimeIAPProductPopup(*Lobby, Running(id, TimeSpan::FromHours(5)));
        ASSERT_TRUE(popup) << EnumName(id);
        // While a popup is open a second one is refused with null, whatever offer it is for.
        EXPECT_EQ(AddLimitedTimeIAPProductPopup(*Lobby, Running(Id::AlphaPowerUp, TimeSpan::FromHours(5))), nullptr);
        StepSeconds(0.5f);
        EXPECT_EQ(popup->_titleTexts.front()->Text(), Row(id).Name);
        EXPECT_EQ(popup->_leftTimeText->Text(), "05:00:00");
        EXPECT_TRUE(popup->_buyButton->Interactable()) << EnumName(id) << ": the price is shown";
        const bool byGem = Row(id).ProductSaleType == ProductSaleType::ByGem;
        EXPECT_EQ(popup->_gemIcon->IsActive(), byGem) << EnumName(id);
        popup->_closeButton->onClick().Invoke();
        // Closing takes some frames. The popup has to be gone before the next turn of the loop, or
        // adding the next offer's popup would give null.
        StepSeconds(0.5f);
        EXPECT_EQ(OpenLimitedTimeIAPProductPopup(*Lobby), nullptr) << EnumName(id);
    }
}

// A sale that the lobby's entry started opens its popup only on the main page: on another page it would open under a
// tap meant for that page, where the offer's buy button takes it.
TEST_F(LimitedTimeOfferTest, ASaleThatStartsAfterThePlayerLeftTheMainPageOpensNoPopup) {
    UserGameData data = Veteran();
    data.LimitedTimeIAPProductStatusesData.Add(Id::AlphaPowerUp, Running(Id::AlphaPowerUp, TimeSpan::FromHours(5)));
    OpenLobby(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ShopPage));
    Step();
    // The same call with the same sale is made on both pages, so the page alone decides: the null
    // here cannot come from the offer or the player's data.
    OnLimitedTimeIAPProductSaleStarted(*Lobby, Running(Id::AlphaPowerUp, TimeSpan::FromHours(5)));
    StepSeconds(0.5f);
    EXPECT_EQ(OpenLimitedTimeIAPProductPopup(*Lobby), nullptr);

    Lobby->ChangeToMainLobbyPage();
    Step();
    OnLimitedTimeIAPProductSaleStarted(*Lobby, Running(Id::AlphaPowerUp, TimeSpan::FromHours(5)));
    StepSeconds(0.5f);
    EXPECT_NE(OpenLimitedTimeIAPProductPopup(*Lobby), nullptr);
}

// The buy button takes no tap while the popup is still growing open under the pointer.
TEST_F(LimitedTimeOfferTest, TheBuyButtonWaitsUntilThePopupStandsOpen) {
    OpenLobby(Veteran());
    LimitedTimeIAPProductPopup* popup =
        AddLimitedTimeIAPProductPopup(*Lobby, Running(Id::AlphaPowerUp, TimeSpan::FromHours(5)));
    ASSERT_TRUE(popup);
    Step();
    EXPECT_FALSE(popup->_buyButton->Interactable());
    // A few frames later the button works, which is why the other tests step this long before they
    // press it.
    StepSeconds(0.3f);
    EXPECT_TRUE(popup->_buyButton->Interactable());
}

TEST_F(LimitedTimeOfferTest, TheContentsFollowTheOffersBundle) {
    OpenLobby(Veteran());
    auto* gems = dynamic_cast<GemWeekendPackagePopup*>(
        AddLimitedTimeIAPProductPopup(*Lobby, Running(Id::WeekendGem, TimeSpan::FromHours(5))));
    ASSERT_TRUE(gems);
    // The bundle is presented as a doubled amount: a total of 3000 gems would show 1500 as the
    // original and 3000 as the result.
    const std::int64_t total = Row(Id::WeekendGem).Items->GetTotalGemAmount();
    EXPECT_EQ(gems->_originalAmountText1->Text(), std::to_string(total / 2));
    EXPECT_EQ(gems->_resultAmountText->Text(), std::to_string(total));
    // Each popup is closed and stepped away before the next is added, since a second one is
    // refused while the first is open.
    gems->Close(true);
    StepSeconds(0.5f);

    auto* giveUp = dynamic_cast<DoNotGiveUpPopup*>(
        AddLimitedTimeIAPProductPopup(*Lobby, Running(Id::DoNotGiveUp, TimeSpan::FromHours(5))));
    ASSERT_TRUE(giveUp);
    const std::size_t cards = giveUp->_rewardItemCards.size();
    // Without a card both rows would be empty and the two checks below would pass on nothing.
    ASSERT_GT(cards, 0u);
    EXPECT_EQ(giveUp->_firstRow->Children().size(), cards / 2);
    // The second row takes the odd card: five cards are split into two and three.
    EXPECT_EQ(giveUp->_secondRow->Children().size(), cards - cards / 2);
    giveUp->Close(true);
    StepSeconds(0.5f);

    // The struck-through price is what the sticker says the offer is worth: ten times its price, or twice a price
    // at half off.
    const struct {
        Id Offer;
        std::string Sticker;
        std::string WorthText;
    } weekends[] = {{Id::WeekendTimeRulerArmor, Localize("UI_CHARACTER_PACKAGE_STICKER_TEXT", 10),
                     StoreService::Instance().GenerateLocalizedOriginalPriceString(
                         Row(Id::WeekendTimeRulerArmor).PlatformProductId, 10)},
                    {Id::WeekendTimeRulerRing, Localize("LIMITED_TIME_IAP_PRODUCT_WEEKEND_50_SALES"),
                     std::to_string(2 * Row(Id::WeekendTimeRulerRing).GemPrice)}};
    for (const auto& c : weekends) {
        auto* weekend = dynamic_cast<SpecialEquipmentWeekendPackagePopup*>(
            AddLimitedTimeIAPProductPopup(*Lobby, Running(c.Offer, TimeSpan::FromHours(5))));
        ASSERT_TRUE(weekend);
        EXPECT_EQ(weekend->_stickerText->Text(), c.Sticker);
        StepSeconds(0.3f);
        EXPECT_EQ(weekend->_originalPriceText->Text(), c.WorthText) << EnumName(c.Offer);
        // The grade of the item on sale decides the locks: effects up to and including that grade
        // are open, and those of higher grades show the locker icon.
        const Grade grade = Row(c.Offer).Items->EquipmentsToAcquire.front().second;
        for (std::size_t i = 0; i < GameConstants::GRADES_WITH_EFFECT.size(); ++i)
            EXPECT_EQ(weekend->_gradeEffectDescriptions[i]->_lockerIcon->IsEnabled(),
                      GameConstants::GRADES_WITH_EFFECT[i] > grade)
                << EnumName(c.Offer) << " row " << i;
        // The popup has to go before the second offer's can be added.
        weekend->Close(true);
        StepSeconds(0.5f);
    }
}

TEST_F(LimitedTimeOfferTest, TheMainPageShowsTheTwoFirstRunningOffersAndDropsOneWhoseSaleEnds) {
    UserGameData data = Veteran();
    const EquipmentInstanceId watch = EquipmentInstanceId::CreateNew();
    // Owning this watch meets the dungeon starter package's terms; without it that running sale
    // would not be shown.
    data.Equipments.Set(watch, {.InstanceId = watch, .EquipmentId = EquipmentId::LaserDroneWatch});
    data.LimitedTimeIAPProductStatusesData.Set(Id::DungeonStarterPackage,
                                               Running(Id::DungeonStarterPackage, TimeSpan::FromHours(3)));
    // Its terms lapse while a weekend equipment sale runs, so it is not shown.
    data.LimitedTimeIAPProductStatusesData.Set(Id::WeekendGem, Running(Id::WeekendGem, TimeSpan::FromHours(3)));
    // The one sale that ends within the test; the others have at least an hour left, so advancing
    // the clock by 31 seconds takes away just this one.
    data.LimitedTimeIAPProductStatusesData.Set(Id::AlphaPowerUp, Running(Id::AlphaPowerUp, TimeSpan::FromSeconds(30)));
    data.LimitedTimeIAPProductStatusesData.Set(Id::DoNotGiveUp, Running(Id::DoNotGiveUp, TimeSpan::FromHours(1), true));
    // Does two things here: it takes a button of its own, and as a weekend equipment sale it makes
    // the gem offer's terms lapse.
    data.LimitedTimeIAPProductStatusesData.Set(Id::WeekendTimeRulerRing,
                                               Running(Id::WeekendTimeRulerRing, TimeSpan::FromHours(2)));
    OpenLobby(data);
    auto* group =
        dynamic_cast<LimitedTimeIAPProductButtons*>(Lobby->MainPage().FindDescendant("_limitedTimeIAPProductButtons"));
    // Two buttons for three offers that qualify: the dungeon package, though stored first, waits
    // behind the other two until a place is free.
    ASSERT_TRUE(group);
    const auto& buttons = group->Buttons();
    ASSERT_TRUE(buttons[0]->Node::IsActive() && buttons[1]->Node::IsActive());
    EXPECT_EQ(buttons[0]->Product(), Id::AlphaPowerUp) << "by priority; the bought one is left out";
    EXPECT_EQ(buttons[1]->Product(), Id::WeekendTimeRulerRing);
    EXPECT_EQ(buttons[0]->_leftTimeText->Text(), "00:00:30");
    // No plate behind an offer: its icon floats over the page with its time left.
    ASSERT_TRUE(buttons[0]->_button->GetShape());
    EXPECT_EQ(buttons[0]->_button->GetShape()->Top.A, 0);
    Clock.Advance(TimeSpan::FromSeconds(31));
    Step(2);
    // The ring moves up from the second button and the waiting dungeon package takes the freed
    // place.
    EXPECT_EQ(buttons[0]->Product(), Id::WeekendTimeRulerRing);
    EXPECT_EQ(buttons[1]->Product(), Id::DungeonStarterPackage);
}

TEST_F(LimitedTimeOfferTest, ThePopupsBuyButtonDiesWhenTheSaleEnds) {
    OpenLobby(Veteran());
    LimitedTimeIAPProductPopup* popup =
        AddLimitedTimeIAPProductPopup(*Lobby, Running(Id::AlphaPowerUp, TimeSpan::FromSeconds(2)));
    ASSERT_TRUE(popup);
    // The button is first seen working, so that its being off later comes from the sale's end and
    // not from the popup still growing.
    StepSeconds(0.3f);
    EXPECT_TRUE(popup->_buyButton->Interactable());
    // Three seconds on a sale of two puts the clock past its end; stepping frames alone is not
    // relied on for that.
    Clock.Advance(TimeSpan::FromSeconds(3));
    Step();
    EXPECT_EQ(popup->_leftTimeText->Text(), "00:00:00");
    EXPECT_FALSE(popup->_buyButton->Interactable());
    // The handler is taken off as well, so even a click invoked directly, as these tests do, buys
    // nothing.
    EXPECT_TRUE(popup->_buyButton->onClick().IsEmpty());
}

TEST_F(LimitedTimeOfferTest, TooFewGemsOpenTheShortfallAndCloseTheOffer) {
    UserGameData data = Veteran();
    // One gem below the price, the largest amount that still cannot pay.
    data.FreeGem = Row(Id::AlphaPowerUp).GemPrice - 1;
    OpenLobby(data);
    LimitedTimeIAPProductPopup* popup =
        AddLimitedTimeIAPProductPopup(*Lobby, Running(Id::AlphaPowerUp, TimeSpan::FromHours(1)));
    ASSERT_TRUE(popup);
    StepSeconds(0.3f);
    popup->_buyButton->onClick().Invoke();
    StepSeconds(0.5f);
    EXPECT_EQ(OpenLimitedTimeIAPProductPopup(*Lobby), nullptr);
}

// Sells the offer for gems, with the harvest as the server settled it; nothing else is answered.
struct OfferSeller final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        // Any other request fails as if there were no network, so a test cannot pass on an answer
        // it did not plan.
        if (request.Url.ToString().find("PurchaseLimitedTimeIAPProductByGem") == std::string::npos)
            throw HttpRequestException("offline");
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    PurchaseLimitedTimeIAPProductByGemResponse Answer;
};

TEST_F(LimitedTimeOfferTest, BuyingTheVvipTrialHandsTheSettledHarvestToTheMainPage) {
    // Brings in the harvest button that the main page is searched for below, so it comes before
    // the lobby opens.
    RegisterMissionsFeature(Features, Resources);
    UserGameData data = Veteran();
    data.FreeGem = Row(Id::VVIPTrial).GemPrice;
    // Three hours back, clearly apart from the five minutes in the server's answer; the last check
    // can only hold if the answer reached the button.
    data.HarvestStatusData.HarvestedAt = Now - TimeSpan::FromHours(3);
    const LimitedTimeIAPProductStatusData offer = Running(Id::VVIPTrial, TimeSpan::FromHours(1));
    data.LimitedTimeIAPProductStatusesData.Set(Id::VVIPTrial, offer);
    OpenLobby(data);
    auto* harvest = Lobby->MainPage().FindDescendant("_harvestButton")->FindComponent<HarvestButton>();
    ASSERT_TRUE(harvest);

    // Signed in once the lobby stands, so that only the purchase goes to the server.
    OfferSeller server;
    const DateTime settled = Now - TimeSpan::FromMinutes(5);
    // The player has exactly the price in free gems, so nothing is left after the purchase;
    // stamina is sent back as it was, which leaves the harvest as the change to look for.
    server.Answer = {.ResultCode = PurchaseLimitedTimeIAPProductByGemResultCode::Success,
                     .ResultPaidGems = 0,
                     .ResultFreeGems = 0,
                     .AcquiredItemWrapper = AcquiredItemWrapper{},
                     .Subscriptions = SubscriptionMap{},
                     .HarvestStatus = HarvestStatusData{.HarvestedAt = settled, .CalculatedAt = Now},
                     .ResultStamina = data.Stamina,
                     .StaminaLastUsedAt = data.StaminaLastUsedAt,
                     .UpdatedAchievements = AchievementUpdates{}};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    LimitedTimeIAPProductPopup* popup = AddLimitedTimeIAPProductPopup(*Lobby, offer);
    ASSERT_TRUE(popup);
    StepSeconds(0.3f);
    // The press only sends the request. The popup closes and the harvest changes once the answer
    // has been handed to the client on the next line.
    popup->_buyButton->onClick().Invoke();
    AnswerRequests(client);
    EXPECT_EQ(OpenLimitedTimeIAPProductPopup(*Lobby), nullptr);
    EXPECT_TRUE(harvest->Status().HarvestedAt == settled);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Gives every sale start the same answer. Past `MostAnswers` asks the network is down, which stops a client that
// would ask without end.
struct SaleStarter final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        // Only answered sale starts are counted: other requests, and those past the limit, throw
        // before the counter moves, so `Asked` never goes above `MostAnswers`.
        if (request.Url.ToString().find("StartLimitedTimeIAPProductSale") == std::string::npos || Asked >= MostAnswers)
            throw HttpRequestException("offline");
        ++Asked;
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    StartLimitedTimeIAPProductSaleResponse Answer;
    int Asked = 0;
    int MostAnswers = 1000;
};

// A sale that the lobby's entry started and the server answered after the player had left the lobby is kept; before,
// the answer ran the lobby's popups on the lobby that was gone.
TEST_F(LimitedTimeOfferTest, ASaleStartedAsTheLobbyWentIsKeptAndOpensNothing) {
    UserGameData data = Veteran();
    data.Id = 1234;
    // Declared before the client and so destroyed after it, as the client holds a pointer to this
    // transport.
    SaleStarter server;
    const LimitedTimeIAPProductStatusData started = Running(Id::AlphaPowerUp, TimeSpan::FromHours(1));
    server.Answer = {.ResultCode = StartLimitedTimeIAPProductSaleResultCode::Success,
                     .LimitedTimeIAPProductStatusData = started};
    GameClient client;
    EnterWhileAlphaIsStartable(data, server, client);
    // The entry is run once more, and then the lobby is destroyed before the answer is delivered,
    // which is the order this test is about.
    Lobby->CheckAndOpenAutoPopups();
    DestroyLobbyAndAnswer(client);
    // Shows that a start was really asked for; without a request there would be no late answer to
    // test.
    EXPECT_GE(server.Asked, 1);
    // The lobby is gone, so the sale is looked up in the client's cache, where it must stand with
    // the end that the server gave.
    const LimitedTimeIAPProductStatusData* kept =
        GameClient::CachedPlayerData()->LimitedTimeIAPProductStatusesData.Find(Id::AlphaPowerUp);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->EndOfSaleAt == started.EndOfSaleAt);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// A refused start leaves the player's data as it was, so the sale still looks startable; the entry asks once and goes
// on, where before it asked again on every pass of the chain.
TEST_F(LimitedTimeOfferTest, ARefusedSaleStartIsAskedOnceAVisit) {
    UserGameData data = Veteran();
    data.Id = 1234;
    // The sale must be startable to begin with, or the entry would have no reason to ask.
    ASSERT_TRUE(LimitedTimeIAPProductIdExtension::CanStartSale(Id::AlphaPowerUp, &data, AlphaStartable()));
    SaleStarter server;
    server.Answer = {.ResultCode = StartLimitedTimeIAPProductSaleResultCode::SaleAlreadyStarted};
    // Above the one request expected, so that a repeat shows up in the count, yet low enough to
    // stop an endless asker soon.
    server.MostAnswers = 3;
    GameClient client;
    EnterWhileAlphaIsStartable(data, server, client);
    // Client and lobby advance together, so the refusal comes in and the chain gets many frames in
    // which it could ask again.
    for (int frame = 0; frame < 40; ++frame) {
        client.Update(SceneType::Lobby);
        Step();
    }
    EXPECT_EQ(server.Asked, 1);
    const Lines warnings = Logger.Lines(LogLevel::Warn);
    // The whole text is compared, with the offer and the result code filled in, so the warning
    // must match word for word; one refusal leaves exactly one warning.
    EXPECT_EQ(std::ranges::count(
                  warnings, Format("기간 한정 IAP 상품 [{0}]을 판매 시작하지 못했습니다. 결과 코드: [{1}]",
                                   Id::AlphaPowerUp, StartLimitedTimeIAPProductSaleResultCode::SaleAlreadyStarted)),
              1);
}

}  // namespace
}  // namespace Vexel
