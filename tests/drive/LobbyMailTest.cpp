#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/Clock.h"
#include "base/Format.h"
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
        Shared::AddMailRequest mail;
        // The driven game keeps a clock of its own; the mail is valid whatever day that is.
        mail.ValidAt = DateTime(2000, 1, 1);
        mail.ExpiredAt = DateTime(2100, 1, 1);
        mail.RewardItemWrapperId = "SpaceCoinExchange_Gem";
        mail.EnglishSubject = "A gift from the fleet";
        mail.EnglishBody = "Fifty gems for the road.";
        // Sent to everyone, as the server's mails are.
        database.InsertMail(-1, "{\"Mail\":" + ToJsonText(mail) + ",\"IsInvalidated\":false}");
    }
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
tap _mailBoxButton
wait MailDisplayer0
expect MailDisplayer0 A gift from the fleet
tap MailDisplayer0
wait MailInfoPopup/_claimButton
tap MailInfoPopup/_claimButton
tap MailInfoPopup/_claimButton
wait RewardDisplayerPopup
run 1
key Escape
run 1
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().FreeGem, gemsBefore + 50);
}

// Puts the device's clock in a zone where it is now 13:00, within the daily lunch mail's two hours, for one test.
class LunchTimeZone {
public:
    LunchTimeZone() {
        if (const char* zone = std::getenv("TZ"))
            _previous = zone;
        const DateTime now = SystemClock().UtcNow();
        int minutes = 13 * 60 - (now.Hour() * 60 + now.Minute());
        if (minutes >= 12 * 60)
            minutes -= 24 * 60;
        else if (minutes < -12 * 60)
            minutes += 24 * 60;
        // A zone east of UTC is written with a minus sign.
        const int east = std::abs(minutes);
        setenv("TZ", Format("VXL{0}{1:D2}:{2:D2}", minutes >= 0 ? "-" : "+", east / 60, east % 60).c_str(), 1);
        tzset();
    }
    ~LunchTimeZone() {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

// The lunch mail of the static data waits in a new player's mailbox at lunch time, pays its stamina once however
// often it is tapped, and is still marked done after a restart.
TEST_F(LobbyModes, ThePeriodicLunchMailPaysOnceAndStaysDone) {
    const LunchTimeZone lunchTime;
    EditPlayer([](Shared::UserGameData& data) {
        data.Stamina = 5;
        data.StaminaLastUsedAt = SystemClock().UtcNow();
    });
    EXPECT_EQ(Run(R"(
wait _mainLobbyPage
run 1
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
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
key Escape
run 1
restart
wait _mainLobbyPage
run 1
tap _mailBoxButton
wait MailDisplayer0
expect MailDisplayer0 Lunch Box
expect MailDisplayer0 Done
)"),
              0)
        << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    const DateTime utcNow = SystemClock().UtcNow();
    const auto local = Shared::LocalizedLogicTime::GetLocalNow(utcNow).ClampAndChangeToYmdFormat();
    ASSERT_NE(after.PeriodicMailLastRewardedYmds.Find(100000001), nullptr);
    EXPECT_EQ(*after.PeriodicMailLastRewardedYmds.Find(100000001), local);
    // Twenty for the lunch, and at most one come back by itself meanwhile.
    EXPECT_GE(after.Stamina, 25);
    EXPECT_LE(after.Stamina, 26);
}

}  // namespace
}  // namespace Vexel
