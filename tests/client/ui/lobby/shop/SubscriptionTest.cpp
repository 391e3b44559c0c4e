/*
 * Checks what the lobby shows about subscriptions: the texts for the time left, the extension
 * bubble, the store button and its badge, and the popup that lists daily rewards. Time is counted
 * from one fixed Now, which also starts the fixture's clock, so that subscription ends and
 * expected texts share a base. Some tests call static or free functions with plain data, while the
 * others open a lobby and step its frames until animations and popups settle. Rewards are followed
 * from the static bundles and the server's grants into one ordered list, and from such a list into
 * the popup's cards.
 */
#include <algorithm>

#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

class SubscriptionTest : public LobbyFixture {
protected:
    SubscriptionTest() {
        RegisterShopFeature(Features, Resources);
        Services.Clock = &Clock;
    }

    // Builds a status that ends the given span after Now. A negative span gives a subscription
    // that has already ended.
    static SubscriptionStatusData Ending(SubscriptionId id, TimeSpan left) {
        return {.Id = id, .EndAt = Now + left, .RewardReceivedAt = Now};
    }

    // Static, because the static helper Ending reads it without a fixture object.
    static inline const DateTime Now{2026, 12, 29, 10, 0, 0};
    ManualClock Clock{Now};
};

TEST_F(SubscriptionTest, TheExtensionCountsDaysOverThreeAndTheClockBelow) {
    // One second over three days still reads in days, as 3. At exactly three days the text changes
    // to the clock form, 72:00:00, and an end that has passed is held at zero instead of going
    // negative.
    EXPECT_EQ(ExtensionDisplayer::RemainingTimeText(Now + TimeSpan::FromDays(3) + TimeSpan::FromSeconds(1), Now),
              Localize("UI_EXTENSION_REMAINING_DAY", 3));
    EXPECT_EQ(ExtensionDisplayer::RemainingTimeText(Now + TimeSpan::FromDays(3), Now),
              Localize("UI_EXTENSION_REMAINING_TIME", 72, 0, 0));
    EXPECT_EQ(ExtensionDisplayer::RemainingTimeText(Now - TimeSpan::FromHours(1), Now),
              Localize("UI_EXTENSION_REMAINING_TIME", 0, 0, 0));
}

TEST_F(SubscriptionTest, AClosedExtensionBubbleSwellsBackToItsFullSizeWhenShownAgain) {
    OpenLobby(Player(4));
    auto& bubble = Lobby->AddChild<ExtensionDisplayer>("_extensionDisplayer");
    bubble.Initialize(300, Now + TimeSpan::FromDays(2));
    EXPECT_EQ(bubble.LocalScale().X, 0) << "it waits before it swells";
    // Half a second covers both the wait and the swelling, so the scale has reached 1 by then.
    StepSeconds(0.5f);
    EXPECT_NEAR(bubble.LocalScale().X, 1, 1e-4f);
    EXPECT_EQ(bubble._gemAmountText->Text(), "+300");
    bubble._closeButton->onClick().Invoke();
    StepSeconds(0.5f);
    EXPECT_FALSE(bubble.IsActive());
    // Showing the bubble again takes both calls: SetActive brings back the object that closing
    // switched off, and Initialize starts the swelling anew. A scale left over from the closing
    // animation would fail the last check.
    bubble.SetActive(true);
    bubble.Initialize(300, Now + TimeSpan::FromDays(2));
    StepSeconds(0.5f);
    EXPECT_NEAR(bubble.LocalScale().X, 1, 1e-4f);
}

// Closed before it has swollen, it swells from where it stands and does not pop up to full size on its way out.
TEST_F(SubscriptionTest, ABubbleClosedBeforeItSwellsGoesOutFromTheSizeItHas) {
    OpenLobby(Player(4));
    auto& bubble = Lobby->AddChild<ExtensionDisplayer>("_extensionDisplayer");
    bubble.Initialize(300, Now + TimeSpan::FromDays(2));
    // Closed with no step since Initialize, so the bubble is still at scale 0.
    bubble._closeButton->onClick().Invoke();
    float largest = 0;
    // Ten steps of 0.02 seconds cover 0.2 seconds. The largest scale is kept across them because a
    // brief jump to full size would leave no trace in the final state.
    for (int frame = 0; frame < 10; ++frame) {
        StepSeconds(0.02f);
        largest = std::max(largest, bubble.LocalScale().X);
    }
    EXPECT_LE(largest, 0.05f + 1e-4f);
    EXPECT_FALSE(bubble.IsActive());
}

TEST_F(SubscriptionTest, TheLastDayCountsAsADayLeft) {
    // A day that has begun counts whole: 36 hours are a day and a half and give 2, and ten minutes
    // still give 1.
    EXPECT_EQ(MonthlySubscriptionProductPopup::LeftDays(
                  Ending(SubscriptionId::Monthly_Gem_VIP, TimeSpan::FromHours(36)), Now),
              2);
    EXPECT_EQ(MonthlySubscriptionProductPopup::LeftDays(
                  Ending(SubscriptionId::Monthly_Gem_VIP, TimeSpan::FromMinutes(10)), Now),
              1);
}

TEST_F(SubscriptionTest, TheButtonShowsWhichRunAndTheBadgeAsksForAnExtensionNearTheEnd) {
    UserGameData data = Player(4);
    // VIP ends in five days less a second, inside its five days of extension; VVIP has ended.
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VIP,
                           Ending(SubscriptionId::Monthly_Gem_VIP, TimeSpan::FromDays(5) - TimeSpan::FromSeconds(1)));
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VVIP,
                           Ending(SubscriptionId::Monthly_Gem_VVIP, TimeSpan::FromDays(-1)));
    OpenLobby(data);
    auto* button =
        dynamic_cast<MonthlySubscriptionProduct*>(Lobby->MainPage().FindDescendant("_monthlySubscriptionProduct"));
    ASSERT_TRUE(button);
    // One running subscription is enough for the enabled look, although VVIP has ended.
    EXPECT_TRUE(button->_enabled->IsActive());
    EXPECT_FALSE(button->_disabled->IsActive());
    const std::vector ids{SubscriptionId::Monthly_Gem_VIP, SubscriptionId::Monthly_Gem_VVIP};
    EXPECT_EQ(SubscriptionProductRedDotSensor::Check(ids, &data, Now), RedDotStatus::Updated);
    // Check reads the data through the pointer it is given, so changing the local copy is enough
    // and the lobby need not be opened again.
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VIP,
                           Ending(SubscriptionId::Monthly_Gem_VIP, TimeSpan::FromDays(5)));
    // The bound is strict: a second under five days asks for the extension, five days exactly does
    // not. The None also shows that the ended VVIP does not light the badge by itself.
    EXPECT_EQ(SubscriptionProductRedDotSensor::Check(ids, &data, Now), RedDotStatus::None)
        << "five days exactly: not yet";
}

TEST_F(SubscriptionTest, TheRewardPopupSkipsEmptyItemsAndShowsBothMonthlyRows) {
    UserGameData data = Player(4);
    // Two and a half days are rounded up, which gives the 3 expected in the first row below.
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VIP,
                           Ending(SubscriptionId::Monthly_Gem_VIP, TimeSpan::FromDays(2.5)));
    data.Subscriptions.Set(SubscriptionId::Monthly_Gem_VVIP,
                           Ending(SubscriptionId::Monthly_Gem_VVIP, TimeSpan::FromDays(-1)));
    OpenLobby(data);
    BasePopup::CloseRequester close = [](bool) {};
    auto& popup = Lobby->CreateAndAddPopup<SubscriptionDailyRewardPopup>(SubscriptionDailyRewardPopup::TEMPLATE_PATH,
                                                                         true, false);
    popup.Initialize({SubscriptionId::Monthly_Gem_VIP, SubscriptionId::Monthly_Gem_VVIP},
                     {{.RewardItemType = RewardItemType::Gem, .Amount = 100},
                      {.RewardItemType = RewardItemType::StarCandy, .Amount = 0},
                      {.RewardItemType = RewardItemType::EnergyCore, .Amount = 3}},
                     close);
    // Three items go in and two cards come out, since the star candies have an amount of 0. The
    // size is asserted because a wrong count makes the remaining checks pointless.
    ASSERT_EQ(popup._rewardItemCards.size(), 2u);
    EXPECT_TRUE(popup._leftDaysBackground1->IsActive());
    EXPECT_EQ(popup._leftDaysText1->Text(), Localize("UI_MONTHLY_SUB_REWARD_POPUP_DAYS_LEFT", 3));
    EXPECT_FALSE(popup._leftDaysBackground2->IsActive()) << "VVIP has ended";
    // The skipped item is not dropped silently: exactly one warning names its type.
    const auto warnings = Logger.Lines(LogLevel::Warn);
    EXPECT_EQ(std::ranges::count_if(
                  warnings, [](const std::string& line) { return line.find("StarCandy") != std::string::npos; }),
              1)
        << "the empty star candies";
}

TEST_F(SubscriptionTest, ABundlesDailyRewardsListEveryShownKindAboveZeroInTheRewardListsOrder) {
    // Every kind of outcome has a field here. Paid and free gems merge into one entry, 30 + 70 =
    // 100; the zero star candies and the -1 sub-hero tickets are left out; the rocket fuels are
    // left out despite their 5, as the list has no entry for them.
    ItemWrapperStaticData bundle;
    bundle.Golds = 500;
    bundle.PaidGems = 30;
    bundle.FreeGems = 70;
    bundle.StarCandies = 0;
    bundle.EnergyCores = 4;
    bundle.HologramDiscs = 2;
    bundle.SubCharacterTickets = -1;
    bundle.ShoesTickets = 1;
    bundle.WatchTickets = 3;
    bundle.PermanentSpaceCoins = 9;
    bundle.RocketFuels = 5;
    // The list starts with an entry of its own to show that the function appends: this single gem
    // stays first and is not added to the bundle's 100.
    std::vector<RewardItemData> rewards{RewardItemData::Create(RewardItemType::Gem, 1)};
    AppendSubscriptionDailyRewards(bundle, rewards);
    const std::vector<RewardItemData> expected{RewardItemData::Create(RewardItemType::Gem, 1),
                                               RewardItemData::Create(RewardItemType::Gold, 500),
                                               RewardItemData::Create(RewardItemType::Gem, 100),
                                               RewardItemData::Create(RewardItemType::EnergyCore, 4),
                                               RewardItemData::Create(RewardItemType::HologramDisc, 2),
                                               RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Shoes, 1),
                                               RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Watch, 3),
                                               RewardItemData::Create(RewardItemType::PermanentSpaceCoin, 9)};
    // Stops the test on a length mismatch, so the loop below cannot index past the end of rewards.
    ASSERT_EQ(rewards.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rewards[i], expected[i]) << "entry " << i;
}

// The daily reward card shows gems, star candies, hologram discs, energy cores and sub-hero tickets and nothing else,
// so a subscription's daily reward holds only those, or the player would be paid what the card never shows.
TEST_F(SubscriptionTest, EverySubscriptionsDailyRewardShowsAllItPaysOnTheDailyRewardCard) {
    using enum RewardItemType;
    const auto& subscriptions = StaticDataRepository::Instance().SubscriptionRewards();
    for (const SubscriptionId id :
         {SubscriptionId::Monthly_Gem_VIP, SubscriptionId::Monthly_Gem_VVIP, SubscriptionId::StarCandySubscription,
          SubscriptionId::SpaceDefenceBuff, SubscriptionId::DungeonSubscription}) {
        const ItemWrapperStaticData& daily = *subscriptions.GetSubscriptionRewardsData(id).DailyReward;
        std::vector<RewardItemData> shown;
        AppendSubscriptionDailyRewards(daily, shown);
        // A kind that the bundle counts but the append leaves out makes the two numbers differ.
        // The loop after it looks for the opposite case, a kind that is listed but has no place on
        // the card.
        EXPECT_EQ(static_cast<int>(shown.size()), daily.DistinctItemsCount) << daily.Id;
        for (const RewardItemData& item : shown)
            EXPECT_TRUE(item.RewardItemType == Gem || item.RewardItemType == StarCandy ||
                        item.RewardItemType == HologramDisc || item.RewardItemType == EnergyCore ||
                        item.RewardItemType == SubCharacterTicket)
                << daily.Id << ": " << EnumName(item.RewardItemType);
    }
}

// After the bundles' amounts come what the server granted beside them: the pieces of equipment, the heroes and their
// promotion points at the hero's first grade, and the equipment tickets. A hero or a slot met in two claims is added
// up. The claim dropped all four.
TEST_F(SubscriptionTest, TheDailyRewardListFollowsTheBundlesWithTheGrantedEquipmentHeroesAndTickets) {
    const auto& repository = StaticDataRepository::Instance();
    // Promotion points and new heroes are listed at the grade that the hero's rarity starts with,
    // so the grades are derived from the static data rather than written out.
    const Grade zavod = GameConstants::InitialGrade(repository.Heroes().Get(HeroType::Zavod).Rarity);
    const Grade alpha = GameConstants::InitialGrade(repository.Heroes().Get(HeroType::Alpha).Rarity);
    // The two claims overlap on purpose. Zavod's points come to 30 + 5 = 35 and the ring tickets
    // to 2 + 1 = 3, while the armour and Alpha appear in the first claim only and keep a count of
    // 1.
    AcquiredItemWrapper first;
    first.AcquiredEquipments = {{.EquipmentId = EquipmentId::PredatorArmor, .Grade = Grade::B}};
    first.AcquiredHeroes = {HeroType::Alpha};
    first.PromotedHeroes.Add(HeroType::Zavod, 30);
    first.AcquiredEquipmentElements.Add(EquipmentSlot::Ring, 2);
    AcquiredItemWrapper second;
    second.PromotedHeroes.Add(HeroType::Zavod, 5);
    second.AcquiredEquipmentElements.Add(EquipmentSlot::Ring, 1);
    SubscriptionAcquisitions acquisitions;
    acquisitions.Add(first);
    acquisitions.Add(second);
    const std::vector<RewardItemData> expected{
        RewardItemData::Create(RewardItemType::Gem, 100),
        RewardItemData::CreateForEquipment(EquipmentId::PredatorArmor, Grade::B, 1),
        RewardItemData::CreateForCharacter(HeroType::Alpha, alpha, 1),
        RewardItemData::CreateForCharacter(HeroType::Zavod, zavod, 35),
        RewardItemData::CreateForEquipmentTicket(EquipmentSlot::Ring, 3)};
    // The 100 gems at the head of the list come from the bundle with this id, and everything after
    // them from the acquisitions.
    EXPECT_EQ(SubscriptionDailyRewardItems({"Subscription_Monthly_Gem_VIP_Daily"}, acquisitions), expected);
    // With nothing granted beside the bundle, the list ends after the bundle's own entry.
    EXPECT_EQ(SubscriptionDailyRewardItems({"Subscription_Monthly_Gem_VIP_Daily"}, {}),
              std::vector<RewardItemData>{expected[0]});
}

TEST_F(SubscriptionTest, ClosingTheDailyRewardPopupRunsTheLobbysChainWhileItStillCountsAsOpen) {
    std::vector<bool> seenOpen;
    // The check notes whether the reward popup can still be found at the moment the chain runs. It
    // returns false because it opens nothing itself.
    Features.RegisterAutoPopupCheck(23, [&seenOpen](LobbySceneUIRoot& root) {
        seenOpen.push_back(root.FindPopupOfKind(SubscriptionDailyRewardPopup::Kind) != nullptr);
        return false;
    });
    // Nothing cleared at the first level: no unlock or level-up stands before the checks.
    UserGameData data = Player(0);
    data.AccountLevel = 1;
    OpenLobby(data);
    AddSubscriptionDailyRewardPopup(*Lobby, {SubscriptionId::StarCandySubscription},
                                    {{.RewardItemType = RewardItemType::StarCandy, .Amount = 30}});
    ASSERT_TRUE(Lobby->FindPopupOfKind(SubscriptionDailyRewardPopup::Kind));
    // Forgets whatever the chain noted while the lobby was opening, so that only runs caused by
    // the close are counted.
    seenOpen.clear();
    Lobby->ClosePopupOfKind(SubscriptionDailyRewardPopup::TEMPLATE_PATH, false);
    StepSeconds(0.5f);
    // A single true means that the chain ran once and still found the popup. If the popup were
    // removed first, the entry would be false.
    EXPECT_EQ(seenOpen, std::vector<bool>{true});
    // One more step and the popup can no longer be found.
    Step();
    EXPECT_FALSE(Lobby->FindPopupOfKind(SubscriptionDailyRewardPopup::Kind));
}

TEST_F(SubscriptionTest, TheStorePopupAskedToOpenTwiceLogsTheMistakeAndStaysOne) {
    OpenLobby(Player(10));
    // Past the store's lock, which the locker's own tests cover.
    LobbyPopupKind kind = MonthlySubscriptionProductPopup::Kind;
    // The gate is cleared on a local copy, so the shared Kind keeps its lock for other users.
    kind.Gate.reset();
    BasePopup::CloseRequester close;
    ASSERT_TRUE(Lobby->AddPopupOfKind<MonthlySubscriptionProductPopup>(kind, close));
    // The log has to be empty at this point, so that the one error found later can only come from
    // the second call.
    EXPECT_TRUE(Logger.Lines(LogLevel::Error).empty());
    // The refused call returns null and leaves the popup that is already open in place.
    EXPECT_FALSE(Lobby->AddPopupOfKind<MonthlySubscriptionProductPopup>(kind, close));
    EXPECT_EQ(Logger.Lines(LogLevel::Error),
              std::vector<std::string>{"월정액 창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요."});
    Logger.Clear();
}

TEST_F(SubscriptionTest, ADailyRewardPopupIsNotOpenedOverAnother) {
    UserGameData data = Player(4);
    // Twenty hours left count as one day, which is the number the popup shows at the end.
    data.Subscriptions.Set(SubscriptionId::StarCandySubscription,
                           Ending(SubscriptionId::StarCandySubscription, TimeSpan::FromHours(20)));
    OpenLobby(data);
    // Only the second entry has an amount above zero, so this grant makes a single card.
    const std::vector<RewardItemData> granted = {{.RewardItemType = RewardItemType::StarCandy, .Amount = 0},
                                                 {.RewardItemType = RewardItemType::StarCandy, .Amount = 30}};
    AddSubscriptionDailyRewardPopup(*Lobby, {SubscriptionId::StarCandySubscription}, granted);
    // The second request differs in subscription, item and number of entries, so the card count
    // and the name below tell which of the two popups is open.
    AddSubscriptionDailyRewardPopup(
        *Lobby, {SubscriptionId::DungeonSubscription},
        {{.RewardItemType = RewardItemType::Gem, .Amount = 5}, {.RewardItemType = RewardItemType::Gem, .Amount = 6}});
    auto* popup = Lobby->OpenPopupOfKind<SubscriptionDailyRewardPopup>(SubscriptionDailyRewardPopup::Kind);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_rewardItemCards.size(), 1u) << "the second popup was not opened over the first";
    EXPECT_EQ(popup->_nameText1->Text(), Localize("UI_STAR_CANDY_SUBSCRIPTION_PRODUCT_NAME"));
    EXPECT_EQ(popup->_leftDaysText1->Text(), Localize("UI_MONTHLY_SUB_REWARD_POPUP_DAYS_LEFT", 1));
}

}  // namespace
}  // namespace Vexel
