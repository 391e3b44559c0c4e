#include <gtest/gtest.h>

#include "drive/LobbyModes.h"

namespace Vexel {
namespace {

// A point of stamina comes back every 12 minutes up to 30; a main chapter costs 5.
constexpr int RecoveryMinutes = 12;

// Stamina spent on a chapter is gone on the way back, and the points that came back meanwhile are counted at the
// next visit, with the time to the next point shown below the maximum.
TEST_F(LobbyModes, StaminaIsSpentOnAChapterAndCountsBackUp) {
    // Twenty, used 25 and a half minutes ago: two points have come back and the third is ten and a half minutes away.
    EditPlayer([this](Shared::UserGameData& data) {
        data.Stamina = 20;
        data.StaminaLastUsedAt = Now() - TimeSpan::FromMinutes(25.5);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
expect _staminaAmountText 22/30
expect _staminaRecoveryTime 10:
tap _battleStartButton
until _pauseButton GrowthGuidePopup/_ignoreButton
tap _pauseButton
wait _homeButton
tap _homeButton
wait CommonPopup/_leftButton
tap CommonPopup/_leftButton
wait _mainLobbyPage
run 1
expect _staminaAmountText 17/30
)"),
              0)
        << Out.str();
    // Two intervals later by the player's records, two more points are back.
    EditPlayer([](Shared::UserGameData& data) {
        data.StaminaLastUsedAt = data.StaminaLastUsedAt - TimeSpan::FromMinutes(2 * RecoveryMinutes);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
expect _staminaAmountText 19/30
)"),
              0)
        << Out.str();
}

// Stamina spent to nothing comes back on the game's clock, the one the driver moves with the frames: the countdown
// runs down while the lobby is open, the point arrives with it, and the server counts it too. Ten minutes after the
// last point was spent, nothing is back yet and the next is still about two minutes away: a point takes twelve.
TEST_F(LobbyModes, StaminaSpentToNothingComesBackWhileTheLobbyIsOpen) {
    EditPlayer([this](Shared::UserGameData& data) {
        data.Stamina = 0;
        data.StaminaLastUsedAt = Now() - TimeSpan::FromSeconds(613);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
expect _staminaAmountText 0/30
expect _staminaRecoveryTime 1:
keep _staminaRecoveryTime
run 2
changed _staminaRecoveryTime
run 120
expect _staminaAmountText 1/30
expect _staminaRecoveryTime 11:
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().Stamina, 0) << "the points that come back are counted, not stored";

    // Four points back and the fifth a minute away: the lobby waits for it, and then a chapter may start.
    EditPlayer([this](Shared::UserGameData& data) {
        data.Stamina = 0;
        data.StaminaLastUsedAt = Now() - TimeSpan::FromMinutes(5 * RecoveryMinutes) + TimeSpan::FromSeconds(50);
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
expect _staminaAmountText 4/30
run 60
expect _staminaAmountText 5/30
tap _battleStartButton
until _pauseButton GrowthGuidePopup/_ignoreButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData stored = StoredPlayer();
    EXPECT_EQ(stored.Stamina, 0) << "the server counted the five points by the same clock and spent them";
    EXPECT_LE(stored.StaminaLastUsedAt, Now());
    EXPECT_GT(stored.StaminaLastUsedAt, Now() - TimeSpan::FromMinutes(5));
}

}  // namespace
}  // namespace Vexel
