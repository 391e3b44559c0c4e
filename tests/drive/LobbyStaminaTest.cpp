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
wait _giveUpButton
tap _giveUpButton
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

}  // namespace
}  // namespace Vexel
