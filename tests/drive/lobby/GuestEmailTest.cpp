/*
 * Plays two scripted clients in turn against a game server in the same process, reached over HTTP
 * on the loopback address. The server is all they share, so the second script can log in only with
 * what the first has left there.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/Clock.h"
#include "drive/Driver.h"
#include "drive/NewPlayer.h"
#include "drive/TestHomes.h"
#include "server/game/GameServer.h"
#include "server/game/HttpGameServer.h"

namespace Vexel {
namespace {

// Two devices meet on one game server: a guest gives its account an e-mail and a password on the first, and the
// second logs into that account with them.
TEST(GuestEmail, AGuestSetsAnEmailAndLogsInFromAnotherHomeFolder) {
    // On the day the driven clients keep.
    ManualClock clock(DriveClock::FirstMorning());
    Server::GameServer game{{.Clock = &clock, .SecretRounds = 10}};
    Server::HttpGameServer http(game);
    // The port is asked of the running server, so the test relies on no fixed number.
    const std::string address = "http://127.0.0.1:" + std::to_string(http.Port()) + "/";
    // The driver lives only for one call, so the first client is gone before the second starts. A
    // failed script is reported with its output but doesn't stop the test.
    const auto play = [&](const char* device, const std::string& script) {
        const std::filesystem::path home = FreshHome(std::string("guest-email-") + device);
        std::ostringstream out;
        Driver driver({.App = {.Server = address, .Home = home}}, out);
        std::istringstream steps(script);
        EXPECT_EQ(driver.RunSteps(steps, device), 0) << out.str();
    };
    // Both devices begin as new players, so the second also plays this far before it switches
    // accounts.
    const std::string toTheLobby = std::string(ThroughTheTutorial) + R"(
wait ReviewPopup/_closeButton
tap ReviewPopup/_closeButton
until !ReviewPopup
)" + std::string(ThroughTheGuidesFirstMission);
    play("first", toTheLobby + R"(
tap _menuButton
ready _optionButton
tap _optionButton
wait _accountTabButton
tap _accountTabButton
expect _emailText GUEST
tap _settingEmailButton
tap _emailInputField
type rook@mail.example
tap _newPasswordInputField
type secret11
tap _confirmPasswordInputField
type secret11
tap _okEmailButton
run 1
expect _emailText rook@mail.example
)");
    // This device never sets an e-mail itself, so the address expected at the end must come with
    // the account it switched to.
    play("second", toTheLobby + R"(
tap _menuButton
ready _optionButton
tap _optionButton
wait _accountTabButton
tap _accountTabButton
tap _switchAccountButton
wait AccountLoginPopup
tap AccountLoginPopup/_accountInputField
type rook@mail.example
tap AccountLoginPopup/_passwordInputField
type secret11
tap AccountLoginPopup/_okButton
run 3
wait _mainLobbyPage
until ReviewPopup/_closeButton DisplayCharacterPopup/_confirmButton
tap ReviewPopup/_closeButton
until !ReviewPopup
until !DisplayCharacterPopup DisplayCharacterPopup/_confirmButton
tap _menuButton
ready _optionButton
tap _optionButton
wait _accountTabButton
tap _accountTabButton
expect _emailText rook@mail.example
)");
}

}  // namespace
}  // namespace Vexel
