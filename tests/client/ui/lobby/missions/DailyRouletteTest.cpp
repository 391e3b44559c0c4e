/*
 * Checks the daily roulette from its arithmetic up to the popup in a lobby. The wheel tests call
 * the slot, angle, countdown and odds functions on small wheels built by hand. The screen tests
 * put a roulette status into the player's data, show the popup on that same status and read the
 * changes back from the lobby. Time drives most of those changes: a new day or the end of the
 * special sale turns the state back to the free spin, either on opening or at the next frame.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/missions/DailyRoulettePopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::RouletteRewardStaticData;
using Shared::RouletteState;

// The total is summed over the wheel's own list, since the argument has been moved from by then.
// The odds are shares of this total, so a wheel made without it could not give percentages.
Shared::RouletteStaticData Wheel(std::vector<RouletteRewardStaticData> rewards) {
    Shared::RouletteStaticData wheel{.RouletteRewards = std::move(rewards)};
    for (const auto& reward : wheel.RouletteRewards)
        wheel.TotalWeight += reward.Weight;
    return wheel;
}

TEST(DailyRouletteWheel, StopsOnTheFirstSlotThatIsThePrizeExactly) {
    const Shared::RouletteStaticData wheel = Wheel({{.FreeGems = 30, .Weight = 1},
                                                    {.Golds = 5000, .Weight = 1},
                                                    {.PaidGems = 10, .FreeGems = 20, .Weight = 1},
                                                    {.SupplyBoxes = 1, .Weight = 1},
                                                    {.Golds = 5000, .Weight = 1}});
    // Gems are compared as paid and free together: 10 + 20 equals the 30 of slot 0. The prize must
    // match in all three amounts, so 5000 gold with a box fits neither the gold row nor the box
    // row. Slot 0 is also the answer when nothing matches.
    const struct {
        std::int64_t Gems, Golds, Boxes;
        int Slot;
    } cases[] = {
        {30, 0, 0, 0},                     // two rows give 30 gems, paid and free alike: the first wins
        {0, 5000, 0, 1},                   // the same gold twice: the first
        {0, 0, 1, 3},    {0, 5000, 1, 0},  // equal to no row in every amount: slot 0
        {31, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyRouletteTargetSlot(wheel, c.Gems, c.Golds, c.Boxes), c.Slot) << c.Gems << " " << c.Golds;
}

TEST(DailyRouletteWheel, TurnsTheSlotsEighthsPlusWholeTurns) {
    // A slot's angle is (slot + 1) * 45 plus 360 for each whole turn: slot 0 with 5 turns gives 45
    // + 1800 = 1845, and slot 7 gives 360 + 1800 = 2160.
    EXPECT_FLOAT_EQ(DailyRouletteAngle(0, 5), 45 + 5 * 360);
    EXPECT_FLOAT_EQ(DailyRouletteAngle(7, 5), 360 + 5 * 360);
    EXPECT_FLOAT_EQ(DailyRouletteAngle(7, 6), 360 + 6 * 360);
}

TEST(DailyRouletteTimer, RunsToMidnightOrToTheEndOfTheSpecialSale) {
    const DateTime late = DateTime::Parse("2026-03-04T23:59:30Z");
    const Shared::DailyRouletteStatusData status{.RouletteState = RouletteState::SpecialRouletteForPurchase,
                                                 .EndOfSpecialRouletteAt = DateTime::Parse("2026-03-05T05:00:00Z")};
    // The flag picks the end to count to, not the status, which is the same in both calls: 30
    // seconds to midnight, or 5 hours more to the end of the sale.
    EXPECT_EQ(DailyRouletteLeftTimeText(status, false, late), "00:00:30");
    EXPECT_EQ(DailyRouletteLeftTimeText(status, true, late), "05:00:30");
}

TEST(DailyRouletteOdds, ListTheSpecialWheelHighestPrizeFirstInItsSheetOrderOnTies) {
    // The weights add up to 8, so 1, 2, 1 and 4 become 12.5, 25, 12.5 and 50 percent. Paid and
    // free gems are added before sorting: 50 + 50 ties with the 100 of the first row, which stays
    // ahead. The gold row is listed as 0 gems, and so comes last.
    const Shared::RouletteStaticData wheel = Wheel({{.FreeGems = 100, .Weight = 1},
                                                    {.Golds = 50000, .Weight = 2},
                                                    {.PaidGems = 500, .FreeGems = 500, .Weight = 1},
                                                    {.PaidGems = 50, .FreeGems = 50, .Weight = 4}});
    EXPECT_EQ(SpecialRouletteProbabilityText(wheel),
              "1000 Gems: 12.50%\n100 Gems: 12.50%\n100 Gems: 50.00%\n0 Gems: 25.00%\n");
}

class DailyRouletteScreens : public LobbyFixture {
protected:
    DailyRouletteScreens() { RegisterMissionsFeature(Features, Resources); }

    // The popup gets the status inside the lobby's own player data rather than a copy made here,
    // so the tests can read from the lobby what the popup changed. One frame runs before it is
    // returned.
    DailyRoulettePopup& Open(RouletteState state, DateTime updatedAt) {
        Shared::UserGameData data = Player(5);
        data.DailyRouletteStatusData = {.RouletteState = state, .UpdatedAt = updatedAt};
        OpenLobby(data);
        // The popup itself, past the roulette's lock, which the lobby's own tests cover.
        static constexpr LobbyPopupKind Ungated{.TemplatePath = DailyRoulettePopup::TEMPLATE_PATH};
        BasePopup::CloseRequester close;
        auto* popup = Lobby->AddPopupOfKind<DailyRoulettePopup>(Ungated, close);
        popup->Initialize(close, false, *Lobby, Lobby->MutablePlayerData().DailyRouletteStatusData, {});
        Step();
        return *popup;
    }
};

TEST_F(DailyRouletteScreens, ANewDayBringsBackTheFreeSpin) {
    const DateTime now = UIServices::Current().UtcNow();
    DailyRoulettePopup& popup = Open(RouletteState::Completed, now.AddDays(-1));
    EXPECT_EQ(Lobby->PlayerData().DailyRouletteStatusData.RouletteState, RouletteState::NormalRouletteForFree);
    EXPECT_TRUE(popup._spinButtonWidget->IsActive());
    EXPECT_FALSE(popup._probabilityButton->IsActive());
}

TEST_F(DailyRouletteScreens, ASpentDayLeavesTheSpinButtonShut) {
    // The state is the same as in the new day's test and only the update time differs, so it is
    // the day that decides whether the spin comes back.
    DailyRoulettePopup& popup = Open(RouletteState::Completed, UIServices::Current().UtcNow());
    EXPECT_FALSE(popup._spinButtonWidget->IsActive());
}

// Its purchase would be refused once the sale has ended; before, the popup went on offering it, and counted the time
// since the end upwards.
TEST_F(DailyRouletteScreens, TheSpecialWheelsSaleEndingWhileTheWheelIsShownBringsBackTheDaysFreeSpin) {
    // Thirty seconds before the sale's end. The clock is put in place before the lobby opens, so
    // that the lobby and the popup read the same time from the start.
    Base::ManualClock clock(DateTime(2026, 3, 12, 9, 59, 30));
    Services.Clock = &clock;
    Shared::UserGameData data = Player(5);
    // The status was last updated the day before, yet the special wheel is still shown on opening:
    // while its sale runs, a new day does not take it away.
    data.DailyRouletteStatusData = {.RouletteState = RouletteState::SpecialRouletteForPurchase,
                                    .UpdatedAt = DateTime(2026, 3, 11, 0, 0, 0),
                                    .EndOfSpecialRouletteAt = DateTime(2026, 3, 12, 10, 0, 0)};
    OpenLobby(data);
    static constexpr LobbyPopupKind Ungated{.TemplatePath = DailyRoulettePopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    auto* popup = Lobby->AddPopupOfKind<DailyRoulettePopup>(Ungated, close);
    std::vector<RouletteState> told;
    popup->Initialize(close, false, *Lobby, Lobby->MutablePlayerData().DailyRouletteStatusData,
                      [&told](const Shared::DailyRouletteStatusData& status) { told.push_back(status.RouletteState); });
    Step();
    EXPECT_TRUE(popup->_specialTitleGroup->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*popup->_leftTimeText), "00:00:30");

    // One second past the end, and a single frame is enough for the popup to change over without
    // being opened again.
    clock.Set(DateTime(2026, 3, 12, 10, 0, 1));
    Step();
    EXPECT_FALSE(popup->_specialTitleGroup->IsActive());
    EXPECT_TRUE(popup->_normalTitleGroup->IsActive());
    EXPECT_EQ(Lobby->PlayerData().DailyRouletteStatusData.RouletteState, RouletteState::NormalRouletteForFree);
    // Exactly one entry: opening the popup reports nothing, and the change of state is reported
    // once.
    EXPECT_EQ(told, std::vector<RouletteState>{RouletteState::NormalRouletteForFree});
    EXPECT_EQ(UIProbe::TextOf(*popup->_spinButtonText), Localize("UI_SPIN_ROULETTE"));
    EXPECT_EQ(UIProbe::TextOf(*popup->_leftTimeText), "13:59:59") << "to midnight";
}

// Before, the spent wheel stayed shut past midnight, its countdown starting again from a day.
TEST_F(DailyRouletteScreens, ASpentWheelShownAtMidnightOpensTheNewDaysFreeSpin) {
    Base::ManualClock clock(DateTime(2026, 3, 12, 23, 59, 50));
    Services.Clock = &clock;
    DailyRoulettePopup& popup = Open(RouletteState::Completed, clock.UtcNow());
    EXPECT_FALSE(popup._spinButtonWidget->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*popup._leftTimeText), "00:00:10");
    // Eleven seconds on, the date has changed while the same popup stays open, so the new day has
    // to be noticed by the frame and not by opening.
    clock.Set(DateTime(2026, 3, 13, 0, 0, 1));
    Step();
    EXPECT_EQ(Lobby->PlayerData().DailyRouletteStatusData.RouletteState, RouletteState::NormalRouletteForFree);
    EXPECT_TRUE(popup._spinButtonWidget->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*popup._spinButtonText), Localize("UI_SPIN_ROULETTE"));
}

// The skip ends the turn where the prize's slot is under the pointer, with every card turned along with the wheel.
TEST_F(DailyRouletteScreens, SkippingTheSpinSettlesOnThePrizesSlotAndOpensItsReward) {
    DailyRoulettePopup& popup = Open(RouletteState::NormalRouletteForFree, UIServices::Current().UtcNow());
    const Shared::DailyRouletteStatusData after{.RouletteState = RouletteState::NormalRouletteForWatchingAd,
                                                .UpdatedAt = UIServices::Current().UtcNow()};
    // The sample wheel's fourth slot is 10000 gold.
    popup.SpinRouletteWheel(Shared::RouletteId::Normal, after, 0, 10000, 0, 0, 0);
    StepSeconds(1);
    EXPECT_TRUE(popup.IsSpinning());
    EXPECT_FALSE(popup._buttonsGroup->IsActive());
    ASSERT_TRUE(popup._skipButton->IsActive());
    popup._skipButton->onClick().Invoke();
    Step();
    const float angle = popup.WheelAngle();
    // The turn may take five or six whole turns, so both ends are accepted: 4 * 45 = 180 plus 1800
    // or 2160, which is 1980 or 2340. The two leave the same slot under the pointer.
    EXPECT_TRUE(angle == DailyRouletteAngle(3, 5) || angle == DailyRouletteAngle(3, 6)) << angle;
    // The wheel's angle counts upwards while the node turns the other way, hence the minus sign.
    EXPECT_FLOAT_EQ(popup._rouletteCenter->LocalRotation(), -angle);
    EXPECT_FALSE(popup._skipButton->IsActive());
    EXPECT_TRUE(Lobby->FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind));
}

}  // namespace
}  // namespace Vexel
