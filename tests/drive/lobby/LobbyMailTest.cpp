#include <gtest/gtest.h>

#include "base/Format.h"
#include "drive/GiftMail.h"
#include "drive/LobbyModes.h"
#include "shared/protocols/MailOperations.h"
#include "shared/user_data/LocalizedLogicTime.h"

namespace Vexel {
namespace {

// A mail's reward is paid once, however often its button is tapped.
TEST_F(LobbyModes, AMailPaysItsRewardOnce) {
    const std::int64_t gemsBefore = StoredPlayer().FreeGem;
    {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        SendGiftMail(database);
    }
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _menuButton
ready _mailBoxButton
tap _mailBoxButton
wait MailDisplayer0
expect MailDisplayer0 A gift from the fleet
tap MailDisplayer0
wait MailInfoPopup/_claimButton
tap MailInfoPopup/_claimButton
tap MailInfoPopup/_claimButton
wait RewardDisplayerPopup
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().FreeGem, gemsBefore + 50);
}

// The lunch mail of the static data waits in a new player's mailbox at lunch time, pays its stamina once however
// often it is tapped, and is still marked done after a restart.
TEST_F(LobbyModes, ThePeriodicLunchMailPaysOnceAndStaysDone) {
    // The player comes back at 13:00 of the same day, within the lunch mail's two hours.
    const DateTime morning = Now();
    DriveClock::SetTime(Home, DateTime(morning.Year(), morning.Month(), morning.Day(), 13, 0, 0));
    EditPlayer([this](Shared::UserGameData& data) {
        data.Stamina = 5;
        data.StaminaLastUsedAt = Now();
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _menuButton
ready _mailBoxButton
tap _mailBoxButton
wait MailDisplayer0
expect MailDisplayer0 Lunch Box
tap MailDisplayer0
wait MailInfoPopup/_claimButton
expect MailInfoPopup Have some lunch and keep going!
tap MailInfoPopup/_claimButton
tap MailInfoPopup/_claimButton
wait RewardDisplayerPopup
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
restart
wait _mainLobbyPage
run 1
tap _menuButton
ready _mailBoxButton
tap _mailBoxButton
wait MailDisplayer0
expect MailDisplayer0 Lunch Box
expect MailDisplayer0 Done
)"),
              0)
        << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    const DateTime utcNow = Now();
    const auto local = Shared::LocalizedLogicTime::GetLocalNow(utcNow).ClampAndChangeToYmdFormat();
    ASSERT_NE(after.PeriodicMailLastRewardedYmds.Find(100000001), nullptr);
    EXPECT_EQ(*after.PeriodicMailLastRewardedYmds.Find(100000001), local);
    // Twenty for the lunch, and at most one come back by itself meanwhile.
    EXPECT_GE(after.Stamina, 25);
    EXPECT_LE(after.Stamina, 26);
}

}  // namespace
}  // namespace Vexel
