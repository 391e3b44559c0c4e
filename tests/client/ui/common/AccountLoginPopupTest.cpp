/*
 * Drives the account login popup through its input fields, buttons and TryLogin, with lambdas in
 * place of the server calls. The LoginAccount hook records the request and keeps the reply
 * callback in Answer, so a test decides when the response arrives and can look at the state before
 * and after it. Current holds the server address in use: the popup reads and switches it through
 * two hooks, while StartUp reads back what was stored. Nearly all the tests go through Open(), and
 * the refusals share RefusedWith(), which follows a login from the server switch to the restart.
 */
#include "client/services/GameService.h"
#include "client/ui/common/account/AccountLoginPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class AccountLoginPopupTest : public UITest {
protected:
    AccountLoginPopupTest() {
        SampleData();
        Settings.DevServerAddress = "https://dev.test/";
        Settings.LiveDefaultServerAddress = Settings.LiveLegacyServerAddress = "https://live.test/";
        Settings.ReviewFallbackServerAddress = "https://review.test/";
        Settings.DeveloperLogins = {{"qualimopr@zyk", "bworlaxunipqe", "EnterDevelopmentStage"},
                                    {"yubno@lapkimqwoch", "zicawombulpyrqoxh", "AddDevelopmentServer"}};
        Services.Settings = &Settings;
        // Both hooks work on Current, so a switch made during a login is what the next BaseAddress
        // call returns, and a test can compare it at any moment.
        Services.Server.BaseAddress = [this] { return Current; };
        Services.Server.ChangeRestServerAddress = [this](const Uri& address) { Current = address; };
        // Nothing is answered here. Keeping the callback is what lets a test observe the time
        // between request and response, or answer once the popup is gone.
        Services.Server.LoginAccount = [this](LoginAccountRequest request, auto answer) {
            Sent.push_back(request);
            Answer = std::move(answer);
        };
        Services.RunStageCommand = [this](const std::string& command) { Commands.push_back(command); };
        // A login that ends in a restart needs a scene registered for Restarter; a bare BaseScene
        // is enough for Showing() to report its type.
        EngineGlobal::Scenes().RegisterScene(SceneType::Restarter, [](Scene& scene) -> BaseScene& {
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Restarter);
        });
    }

    AccountLoginPopup& Open(ServiceGroupList list = TwoServers()) {
        auto& popup = Root->CreateAndAddPopup<AccountLoginPopup>(AccountLoginPopup::TEMPLATE_PATH, false);
        // The close callback holds the popup by reference, so neither it nor the returned
        // reference may be used once the popup is destroyed.
        popup.Initialize(std::move(list), [this, &popup](bool skip) {
            Root->CloseAndDestroyPopup(
                popup, [] {}, skip);
        });
        StepSeconds(0.3f);
        return popup;
    }

    static ServiceGroupList TwoServers() {
        // Asia has the address Current starts with, so the entry at index 1, Europe, is a real
        // change of server.
        return {{{1, "Asia", "https://asia.test/", 1}, {2, "Europe", "https://europe.test/", 1}}};
    }

    void Type(std::string_view field, const std::string& text) {
        // The cast is unchecked: the name must belong to an InputField.
        static_cast<InputField&>(UIProbe::Get(field)).SetText(text);
    }
    std::string TextIn(std::string_view field) { return static_cast<InputField&>(UIProbe::Get(field)).Text(); }
    SceneType Showing() { return EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(); }

    // Logs in on the second server, is answered so and taps the message away.
    void RefusedWith(const LoginAccountResponse& answer, const std::string& message) {
        AccountLoginPopup& popup = Open();
        // Picks Europe while Current is on Asia, so the address has to change for the request and
        // change back after the refusal.
        static_cast<Dropdown&>(UIProbe::Get("_serverSelector")).SetValue(1);
        Type("_accountInputField", "pilot@vexel.test");
        Type("_passwordInputField", "secret");
        popup.TryLogin();
        EXPECT_EQ(Current.ToString(), "https://europe.test/") << "switched while the request runs";
        EXPECT_EQ(StartUp.ReadLastConnectedService(), "https://europe.test/");
        Answer(answer);
        StepSeconds(0.3f);
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), message);
        // The address is checked after the tap and the restart, so the test fixes the final state
        // and not whether the answer or the tap restores it.
        UIProbe::Tap("_centerButton");
        StepSeconds(1);
        EXPECT_EQ(Current.ToString(), "https://asia.test/");
        EXPECT_EQ(StartUp.ReadLastConnectedService(), "https://asia.test/");
        EXPECT_EQ(Showing(), SceneType::Restarter);
    }

    ClientSettings Settings;
    DeviceKey Key;
    Random Draw;
    // Takes pointers to Settings, Key and Draw, which therefore have to be declared above it:
    // members are built in this order and destroyed in reverse.
    GameService StartUp{{.Settings = &Settings, .Key = &Key, .Draw = &Draw}};
    Uri Current{"https://asia.test/"};
    std::vector<LoginAccountRequest> Sent;
    // Empty until a request has been sent, and calling it then would throw std::bad_function_call.
    // It stays set after a call, so the same request can be answered twice.
    std::function<void(const LoginAccountResponse&)> Answer;
    std::vector<std::string> Commands;
};

TEST_F(AccountLoginPopupTest, RefusesBadInputWithoutSendingIt) {
    // A refused field is emptied while the other keeps its text. The two long passwords mark the
    // limit: 128 characters are sent, 129 are not.
    const struct {
        std::string Account, Password;
        bool AccountKept, PasswordKept, IsSent;
    } cases[] = {
        {"not an address", "secret", false, true, false},
        {"   ", "secret", false, true, false},
        {"pilot@vexel.test", "  ", true, false, false},
        {"pilot@vexel.test", std::string(129, 'x'), true, false, false},
        {"pilot@vexel.test", std::string(128, 'x'), true, true, true},
        // one pair's name with another's password is no command
        {"qualimopr@zyk", "zicawombulpyrqoxh", true, true, true},
    };
    Open();
    for (const auto& c : cases) {
        // One popup serves all the cases, so the count has to start from zero for each of them.
        Sent.clear();
        Type("_accountInputField", c.Account);
        Type("_passwordInputField", c.Password);
        // An earlier round may have left the button disabled, and the tap would then do nothing
        // and look like a refusal.
        UIProbe::Get("_okButton").SetEnabled(true);
        UIProbe::Tap("_okButton");
        EXPECT_EQ(TextIn("_accountInputField"), c.AccountKept ? c.Account : "") << c.Account;
        EXPECT_EQ(TextIn("_passwordInputField"), c.PasswordKept ? c.Password : "") << c.Password.size();
        EXPECT_EQ(Sent.size(), c.IsSent ? 1u : 0u) << c.Account;
    }
    // Holds for the mixed developer pair in the last row too: it went to the server as an ordinary
    // login.
    EXPECT_EQ(Commands, Lines{});
}

TEST_F(AccountLoginPopupTest, DeveloperPairsRunTheirCommandInsteadOfALogin) {
    AccountLoginPopup& popup = Open();
    Type("_accountInputField", "qualimopr@zyk");
    Type("_passwordInputField", "bworlaxunipqe");
    popup.TryLogin();
    EXPECT_EQ(Commands, Lines{"EnterDevelopmentStage"});
    for (int i = 0; i < 2; ++i) {
        Type("_accountInputField", "yubno@lapkimqwoch");
        Type("_passwordInputField", "zicawombulpyrqoxh");
        popup.TryLogin();
    }
    // Two servers from TwoServers() plus one for each of the two submissions: adding DEV again is
    // not filtered as a duplicate.
    EXPECT_EQ(popup.ServiceGroups().ServiceGroups.size(), 4u) << "two DEV entries";
    EXPECT_EQ(popup.SelectedServiceGroup().ServiceName, "DEV");
    EXPECT_EQ(TextIn("_accountInputField"), "");
    // Covers all three submissions, the first pair and the second one entered twice.
    EXPECT_TRUE(Sent.empty());
}

TEST_F(AccountLoginPopupTest, OffersTheReviewServerItIsOnAndSelectsIt) {
    // Has to be set before Open(), because the popup gets its server list there. The address
    // equals ReviewFallbackServerAddress, which brings in the extra entry.
    Current = Uri("https://review.test/");
    AccountLoginPopup& popup = Open();
    // The two servers passed in plus REVIEW. It is an ASSERT because the checks below make no
    // sense without that entry.
    ASSERT_EQ(popup.ServiceGroups().ServiceGroups.size(), 3u);
    EXPECT_EQ(popup.SelectedServiceGroup().ServiceName, "REVIEW");
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_selectedServerName")), "REVIEW");
}

TEST_F(AccountLoginPopupTest, ARefusedLoginPutsThePreviousServerBackBeforeTheRestart) {
    RefusedWith({.ResultCode = LoginAccountResultCode::InvalidSecret}, "Try use valid information");
}

// The password was not looked at, so its owner is not told that it is wrong.
TEST_F(AccountLoginPopupTest, AHeldLoginTellsHowLongToWaitAndPutsThePreviousServerBack) {
    // HeldSeconds goes into the message as it is: 42 gives "in 42 seconds".
    RefusedWith({.ResultCode = LoginAccountResultCode::Held, .HeldSeconds = 42},
                "Too many failed logins from here. Try again in 42 seconds.");
}

TEST_F(AccountLoginPopupTest, ASuccessThatArrivesAfterThePopupIsGoneStillLogsIn) {
    AccountLoginPopup& popup = Open();
    Type("_accountInputField", "pilot@vexel.test");
    Type("_passwordInputField", "secret");
    popup.TryLogin();
    // From here on the popup reference is dead, and the callback in Answer has to manage without
    // the popup.
    popup.Close(true);
    StepSeconds(0.3f);
    Answer({.ResultCode = LoginAccountResultCode::Success, .AccountId = 77, .AccessToken = "token"});
    StepSeconds(1);
    // No server was picked, so the login is stored under the address Current started with.
    const auto saved = StartUp.ReadUserAuthenticationData(Uri("https://asia.test/"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->AccountId, 77);
    EXPECT_EQ(Showing(), SceneType::Restarter);
    // Answers once more after the restart. No expectation follows: the test only needs the call
    // and the next second to pass without failing.
    Answer({.ResultCode = LoginAccountResultCode::Success, .AccountId = 77, .AccessToken = "token"});
    StepSeconds(1);
}

}  // namespace
}  // namespace Vexel
