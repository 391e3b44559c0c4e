/*
 * Checks the harvest's times, reward cards and stamina button on plain values, then the two
 * harvest popups in a lobby. Two times in the harvest status matter: the elapsed clock and the
 * countdown run from the last harvest, while readiness is judged by how far the calculated time
 * lies past it. The screen tests write a status into the player's data, open the popup on it
 * through one shared helper and read its cards, texts and button. The last test follows a harvest
 * through to the equipment cards on the avatar page.
 */
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/missions/QuickHarvestPopup.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::EquipmentId;
using Shared::Grade;

// A fixed moment for the tests that take their times as arguments; the screen tests go by the
// services' clock instead.
const DateTime Noon = DateTime::Parse("2026-03-04T12:00:00Z");

TEST(HarvestTime, CountsUpToTheCapAndHoldsThere) {
    // Hours are not rolled over into days, so the cap reads 24:00:00, and three days read the same
    // as one.
    const struct {
        TimeSpan Elapsed;
        const char* Shown;
    } cases[] = {
        {TimeSpan::FromSeconds(59), "00:00:59"},
        {TimeSpan::FromHours(3) + TimeSpan::FromMinutes(5), "03:05:00"},
        {TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), "23:59:59"},
        {TimeSpan::FromHours(24), "24:00:00"},
        {TimeSpan::FromDays(3), "24:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HarvestElapsedText(Noon - c.Elapsed, Noon), c.Shown) << c.Shown;
}

TEST(HarvestTime, RewardsAreReadyFromTheFirstWholeTenMinuteStep) {
    // No amounts are filled in, yet the second check is true: readiness rests on the two times
    // alone. At 9:59 between them the first step is not complete, at 10:00 it is.
    Shared::HarvestStatusData status{.HarvestedAt = Noon};
    status.CalculatedAt = Noon + TimeSpan::FromMinutes(10) - TimeSpan::FromSeconds(1);
    EXPECT_FALSE(HasHarvestRewards(status));
    status.CalculatedAt = Noon + TimeSpan::FromMinutes(10);
    EXPECT_TRUE(HasHarvestRewards(status));
}

// The caption counts down to a second past the first step, and rests at zero while the server has not yet recounted,
// rather than counting up again as a sign-less clock would.
TEST(HarvestTime, TheCountdownRunsToTheFirstStepAndStopsAtZero) {
    // The countdown starts from 601 seconds: none gone reads 10:01, 541 gone leaves 60 and reads
    // 01:00, and 601 gone reads 00:00. At 780 the difference is negative and is held at zero.
    EXPECT_EQ(HarvestCountdownText(Noon, Noon), "10:01");
    EXPECT_EQ(HarvestCountdownText(Noon, Noon + TimeSpan::FromSeconds(541)), "01:00");
    EXPECT_EQ(HarvestCountdownText(Noon, Noon + TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(1)), "00:00");
    EXPECT_EQ(HarvestCountdownText(Noon, Noon + TimeSpan::FromMinutes(13)), "00:00");
}

TEST(HarvestRewardCards, PiecesOfOneIdAndGradeShareACardInTheOrderTheyCame) {
    // Equal pieces need not be neighbours: the armour at grade C comes first, third and fifth, and
    // is counted as 3 at the place of its first piece. The same armour at grade B gets a group of
    // its own.
    const auto groups = GroupHarvestEquipments({{EquipmentId::InvaderArmor, Grade::C},
                                                {EquipmentId::PredatorArmor, Grade::C},
                                                {EquipmentId::InvaderArmor, Grade::C},
                                                {EquipmentId::InvaderArmor, Grade::B},
                                                {EquipmentId::InvaderArmor, Grade::C}});
    using Group = std::tuple<EquipmentId, Grade, std::int64_t>;
    EXPECT_EQ(groups, (std::vector<Group>{{EquipmentId::InvaderArmor, Grade::C, 3},
                                          {EquipmentId::PredatorArmor, Grade::C, 1},
                                          {EquipmentId::InvaderArmor, Grade::B, 1}}));
}

TEST(HarvestRewardCards, ListAmountsInTheirOrderLeavingOutWhatIsZero) {
    // Amounts not named here stay at zero and must not appear in the lists, such as the plain
    // supply boxes. The two equal armours become one item with the amount 2.
    const HarvestAmounts amounts{
        .Golds = 10,
        .Gems = 2,
        .AccountExps = 30,
        .RareSupplyBoxes = 1,
        .GlovesTickets = 4,
        .RingTickets = 5,
        .Equipments = {{EquipmentId::InvaderArmor, Grade::C}, {EquipmentId::InvaderArmor, Grade::C}}};
    // Cuts an item down to its type and amount, so that two lists can be compared by order and
    // count. The slot of a ticket is lost this way and is checked separately.
    auto kinds = [](const std::vector<Shared::RewardItemData>& items) {
        std::vector<std::pair<RewardItemType, std::int64_t>> shown;
        for (const auto& item : items)
            shown.emplace_back(item.RewardItemType, item.Amount);
        return shown;
    };
    using Shown = std::vector<std::pair<RewardItemType, std::int64_t>>;
    const Shown tail{{RewardItemType::PackageBoxKey, 1},
                     {RewardItemType::EquipmentTicket, 4},
                     {RewardItemType::EquipmentTicket, 5},
                     {RewardItemType::Equipment, 2}};
    // The flag changes only where the gems stand: before the experience when it is true, after it
    // when it is false. What follows these three is the same in both orders.
    Shown list{{RewardItemType::Gold, 10}, {RewardItemType::Gem, 2}, {RewardItemType::Exp, 30}};
    list.insert(list.end(), tail.begin(), tail.end());
    Shown popup{{RewardItemType::Gold, 10}, {RewardItemType::Exp, 30}, {RewardItemType::Gem, 2}};
    popup.insert(popup.end(), tail.begin(), tail.end());
    EXPECT_EQ(kinds(HarvestRewardItems(amounts, true)), list);
    EXPECT_EQ(kinds(HarvestRewardItems(amounts, false)), popup);
    // Gloves and ring tickets share one item type, so only the slot tells them apart. Index 5 is
    // the ring's place after gold, gems, experience, the box and the gloves.
    EXPECT_EQ(HarvestRewardItems(amounts, true)[5].SlotType, Shared::EquipmentSlot::Ring);
}

TEST(HarvestRewardCards, TheListIsNeverLowerThanTwoRows) {
    // Four columns of 100 with 10 between and 20 above and below: two rows are 20 + 20 - 10 + 2 * 110.
    const struct {
        int Cards;
        float Height;
    } cases[] = {{0, 250}, {1, 250}, {8, 250}, {9, 360}, {12, 360}, {13, 470}};
    // Cards are rounded up to whole rows of four: 9 and 12 cards both need three rows, 30 + 3 *
    // 110 = 360, and 13 need a fourth, 470. With 0 or 1 card the minimum of two rows gives 250.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HarvestListContentHeight(c.Cards, 4, 100, 10, 20, 20), c.Height) << c.Cards;
}

TEST(QuickHarvestStaminaButton, OffersNothingWithoutChancesAndTheShopWhenShort) {
    // Chances are looked at before stamina: with none left the button is shut even at 99 stamina.
    // With a chance left 15 stamina is enough, and 14 leads to the shop.
    const struct {
        int Chances, Stamina;
        StaminaButtonState State;
    } cases[] = {
        {0, 99, StaminaButtonState::NotInteractable}, {0, 0, StaminaButtonState::NotInteractable},
        {1, 14, StaminaButtonState::GoToStaminaShop}, {1, 15, StaminaButtonState::QuickHarvest},
        {3, 40, StaminaButtonState::QuickHarvest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WantedStaminaButtonState(c.Chances, c.Stamina), c.State) << c.Chances << " " << c.Stamina;
}

class HarvestScreens : public LobbyFixture {
protected:
    HarvestScreens() { RegisterMissionsFeature(Features, Resources); }

    // A player with a harvest ready: 119 minutes lie between the harvest and the last calculation,
    // well past the ten needed. The quick harvest was updated just now, so its single chance is
    // not refilled on opening unless a test moves that time back.
    static Shared::UserGameData Harvester() {
        Shared::UserGameData data = Player(10);
        data.AccountLevel = 8;
        const DateTime now = UIServices::Current().UtcNow();
        data.HarvestStatusData = {.HarvestedAt = now - TimeSpan::FromHours(2),
                                  .CalculatedAt = now - TimeSpan::FromMinutes(1),
                                  .AccumulatedGolds = 500,
                                  .AccumulatedRingTickets = 2,
                                  .AccumulatedEquipments = {{EquipmentId::InvaderArmor, Grade::C},
                                                            {EquipmentId::InvaderArmor, Grade::C},
                                                            {EquipmentId::InvaderArmor, Grade::B}},
                                  .QuickHarvestLeftChances = 1,
                                  .QuickHarvestUpdatedAt = now};
        return data;
    }

    // The popup itself, past the harvest's lock, which the lobby's own tests cover.
    template <class T>
    T& Open(bool closesOutside) {
        const LobbyPopupKind ungated{.TemplatePath = T::TEMPLATE_PATH};
        BasePopup::CloseRequester close;
        T* popup = Lobby->AddPopupOfKind<T>(ungated, close);
        // Both popups take the same arguments, which lets one helper open either. The status is
        // the one in the lobby's data, so a refill made by the popup can be read back there. The
        // 10 is the chapter whose bundle the quick harvest shows.
        popup->Initialize(close, closesOutside, *Lobby, {}, Lobby->MutablePlayerData().HarvestStatusData, 10);
        Step();
        return *popup;
    }
};

TEST_F(HarvestScreens, TheHarvestPopupListsWhatPiledUpAndOffersTheHarvestOnceReady) {
    OpenLobby(Harvester());
    auto& popup = Open<HarvestPopup>(true);
    // Gold, the ring tickets, and the armour in two grades.
    EXPECT_EQ(popup.Rewards().Cards().size(), 4u);
    EXPECT_TRUE(popup.HarvestRewardButton()->IsActive());
    EXPECT_FALSE(popup._noRewardsText->IsActive());
    // The clock runs from the harvest two hours ago; counted to the last calculation, a minute
    // back, it would read 01:59:00.
    EXPECT_EQ(popup._timeText->Text(), "02:00:00");
}

TEST_F(HarvestScreens, AnEmptyHarvestKeepsItsButtonShutAndCountsDown) {
    Shared::UserGameData data = Player(10);
    const DateTime now = UIServices::Current().UtcNow();
    // Four minutes are short of the first step, so the harvest is not ready although it has just
    // been calculated.
    data.HarvestStatusData = {.HarvestedAt = now - TimeSpan::FromMinutes(4), .CalculatedAt = now};
    OpenLobby(data);
    auto& popup = Open<HarvestPopup>(true);
    EXPECT_TRUE(popup.Rewards().Cards().empty());
    EXPECT_FALSE(popup.HarvestRewardButton()->IsActive());
    EXPECT_TRUE(popup._noRewardsText->IsActive());
    // Ten minutes and a second after the harvest, less the frame that has run since.
    const std::string& countdown = popup._harvestNowText->Text();
    // 601 seconds less the 240 gone leave 361, which is 06:01. The second value allows for a
    // second's boundary crossed between taking the time and drawing the frame.
    EXPECT_TRUE(countdown == "06:01" || countdown == "06:00") << countdown;
}

TEST_F(HarvestScreens, TheQuickHarvestShowsTheChaptersBundleAndSendsShortPlayersToTheShop) {
    Shared::UserGameData data = Harvester();
    // One below the 15 that a quick harvest takes, with a chance still left, so that stamina is
    // the one thing short.
    data.Stamina = 14;
    data.StaminaLastUsedAt = UIServices::Current().UtcNow();
    OpenLobby(data);
    auto& popup = Open<QuickHarvestPopup>(false);
    const auto& bundle =
        Shared::StaticDataRepository::Instance().HarvestRewards().FindQuickHarvestRewardByChapterRequirement(10);
    // Each comparison adds 1 for an amount above zero, so this is a number of cards and not of
    // rewards: several pieces of equipment still count as one card. It is taken from the static
    // data, so the test holds when the bundle's amounts change.
    const std::size_t expected = (bundle.Golds > 0) + (bundle.Gems > 0) + (bundle.AccountExps > 0) +
                                 (bundle.SupplyBoxes > 0) + (bundle.RareSupplyBoxes > 0) +
                                 (bundle.CharacterTickets > 0) + (bundle.EquipmentTickets > 0) +
                                 (bundle.Equipments > 0);
    EXPECT_EQ(popup.Rewards().Cards().size(), expected);
    EXPECT_EQ(popup.State(), StaminaButtonState::GoToStaminaShop);
    EXPECT_EQ(popup._requiredStaminaText->GetColor(), (Color{1, 0, 0, 1}));
    // Short of stamina, the button stays in sight, since it now leads to the shop; the red figure
    // is what shows the lack.
    EXPECT_TRUE(popup.StaminaButton()->IsActive());
}

// On a new UTC day the chances come back with the day's three and the advert with them.
TEST_F(HarvestScreens, ANewDayRefillsTheQuickHarvestsChances) {
    Shared::UserGameData data = Harvester();
    // With no chances the button would be shut whatever the stamina. The 60 given below is more
    // than enough, so the final state depends on the refill alone.
    data.HarvestStatusData.QuickHarvestLeftChances = 0;
    data.HarvestStatusData.HasWatchedAdForQuickHarvest = true;
    data.HarvestStatusData.QuickHarvestUpdatedAt = UIServices::Current().UtcNow().AddDays(-1);
    data.Stamina = 60;
    OpenLobby(data);
    auto& popup = Open<QuickHarvestPopup>(false);
    EXPECT_EQ(Lobby->PlayerData().HarvestStatusData.QuickHarvestLeftChances, 3);
    EXPECT_FALSE(Lobby->PlayerData().HarvestStatusData.HasWatchedAdForQuickHarvest);
    EXPECT_EQ(popup.State(), StaminaButtonState::QuickHarvest);
}

TEST_F(HarvestScreens, AHarvestRefreshesTheAvatarPagesEquipment) {
    RegisterAvatarFeature(Features, Resources);
    Shared::UserGameData data = Harvester();
    AddMainHero(data);
    OpenLobby(data);
    // The page is shown before the harvest, so its cards are already built and the test sees them
    // refreshed rather than made for the first time.
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    auto* avatar = dynamic_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
    ASSERT_TRUE(avatar);
    const std::size_t cardsBefore = avatar->_equipmentCardTabGroup->EquipmentCardButtons().size();
    const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                      .EquipmentId = EquipmentId::InvaderArmor,
                                      .Grade = Grade::C,
                                      .Level = 1,
                                      .CreateAt = Services.UtcNow()};
    // The piece is put into the player's data by hand, and must be there before the rewards are
    // displayed. The display call then brings the page up to date; the count grows by one, so that
    // call adds no second piece of its own.
    Lobby->MutablePlayerData().Equipments.Add(piece.InstanceId, piece);
    DisplayAcquiredHarvestRewards(*Lobby, {.Golds = 10, .Equipments = {{EquipmentId::InvaderArmor, Grade::C}}});
    EXPECT_EQ(avatar->_equipmentCardTabGroup->EquipmentCardButtons().size(), cardsBefore + 1)
        << "the harvested armour shows among the armour cards";
}

}  // namespace
}  // namespace Vexel
