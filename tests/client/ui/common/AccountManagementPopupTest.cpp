/*
 * Exercises the account management popup: its login by name and password, its server selector with
 * a custom address, and its language selector. A login takes two round trips, so the hooks keep
 * two callbacks: AccountAnswer for the account and then DataAnswer for the user's game data, which
 * a test calls in that order. The other hooks only record their arguments, and LoggedIn counts how
 * often the popup reports a finished login. The language setting is global and is therefore set at
 * the start and put back by the test that changes it.
 */
#include "client/foundation/display/LocalizedText.h"
#include "client/services/GameService.h"
#include "client/ui/common/account/AccountManagementPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

class AccountManagementPopupTest : public UITest {
protected:
    AccountManagementPopupTest() {
        SampleData();
        // The setting is static and outlives a fixture, and the expected English messages depend
        // on it.
        LocalizedText::SetCurrentLanguageSetting(LanguageType::English);
        Settings.LocalServerAddress = "http://127.0.0.1:17480/";
        Settings.DevServerAddress = "https://dev.test/";
        Settings.LiveDefaultServerAddress = Settings.LiveLegacyServerAddress = "https://live.test/";
        Settings.ReviewFallbackServerAddress = "https://review.test/";
        Services.Settings = &Settings;
        Services.Server.BaseAddress = [this] { return Current; };
        Services.Server.ChangeRestServerAddress = [this](const Uri& address) { Current = address; };
        Services.Server.CreateOrLoginAccount = [this](CreateOrLoginAccountRequest request, auto answer) {
            Sent.push_back(request.AccountName);
            // Calling this runs the popup's handling of the account response, which asks for the
            // user data in turn and so fills DataAnswer.
            AccountAnswer = answer;
        };
        Services.Server.ReadUserGameData = [this](ReadUserGameDataRequest, auto answer) { DataAnswer = answer; };
        Services.SetAnalyticsAccountId = [this](std::int64_t id) { AnalyticsIds.push_back(id); };
        Services.ReinitializeForLanguage = [this](LanguageType language) { Reloaded.push_back(language); };
    }

    AccountManagementPopup& Open() {
        auto& popup = Root->CreateAndAddPopup<AccountManagementPopup>(AccountManagementPopup::TEMPLATE_PATH, true);
        // The first callback reports a finished login, the second closes the popup; the tests tell
        // the two apart, as the popup closes well before the login is done.
        popup.Initialize([this] { ++LoggedIn; },
                         [this, &popup](bool skip) {
                             Root->CloseAndDestroyPopup(
                                 popup, [] {}, skip);
                         });
        StepSeconds(0.3f);
        return popup;
    }
    static void Type(std::string_view field, const std::string& text) {
        static_cast<InputField&>(UIProbe::Get(field)).SetText(text);
    }
    static Dropdown& Selector(std::string_view name) { return static_cast<Dropdown&>(UIProbe::Get(name)); }

    ClientSettings Settings;
    DeviceKey Key;
    Random Draw;
    GameService StartUp{{.Settings = &Settings, .Key = &Key, .Draw = &Draw}};
    // Logins are stored under this address, so the tests look them up with Current.
    Uri Current{"https://dev.test/"};
    std::vector<std::string> Sent;
    std::function<void(const CreateOrLoginAccountResponse&)> AccountAnswer;
    std::function<void(const ReadUserGameDataResponse&)> DataAnswer;
    std::vector<std::int64_t> AnalyticsIds;
    std::vector<LanguageType> Reloaded;
    int LoggedIn = 0;
};

TEST_F(AccountManagementPopupTest, RefusesANonAsciiPasswordButLetsABlankNameGoToTheServer) {
    AccountManagementPopup& popup = Open();
    Type("_accountNameInputField", "dev01");
    // The "ä" lies outside ASCII, which is enough for the popup to refuse the password before a
    // request is made.
    Type("_passwordInputField", "pässword");
    popup.Login();
    StepSeconds(0.3f);
    EXPECT_TRUE(Sent.empty());
    // The path starts with the message popup's name, so the title is looked up there and not in
    // the account popup that is still open.
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_titleText")), "패스워드 확인");
    // Dismisses the message so that the second attempt starts from the account popup again.
    UIProbe::Tap("_centerButton");
    StepSeconds(0.3f);
    Type("_accountNameInputField", "   ");
    Type("_passwordInputField", "password");
    popup.Login();
    // The three spaces arrive untrimmed: judging the name is left to the server, unlike the
    // password.
    EXPECT_EQ(Sent, Lines{"   "});
}

TEST_F(AccountManagementPopupTest, ACustomServerUsesTheLocalOneUntilAnAddressIsSubmitted) {
    AccountManagementPopup& popup = Open();
    // Index 4 is the custom entry, as the address field that appears with it shows.
    Selector("_serverSelector").SetValue(4);
    EXPECT_EQ(popup.ServerAddress(), "http://127.0.0.1:17480/");
    EXPECT_TRUE(UIProbe::Find("_customServerAddressInputField"));
    // A text that is no address leaves the earlier one in force and logs a warning. The valid one
    // after it replaces the address.
    popup.OnCustomServerAddressEntered("not an address");
    EXPECT_EQ(popup.ServerAddress(), "http://127.0.0.1:17480/");
    popup.OnCustomServerAddressEntered("https://qa.test/");
    EXPECT_EQ(popup.ServerAddress(), "https://qa.test/");
    // The list is compared as a whole, so the valid address must not have logged a warning.
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{"서버 주소가 올바르지 않습니다. [not an address]"});
}

TEST_F(AccountManagementPopupTest, OnlyAnotherLanguageReloadsTheDataAndAsksForARestart) {
    Open();
    // Index 0 is English, which is already set, so choosing it changes nothing and must not reload
    // the data.
    Selector("_languageSelector").SetValue(0);
    EXPECT_TRUE(Reloaded.empty());
    Selector("_languageSelector").SetValue(1);
    // Exactly one reload, for index 1. The setting itself has changed by then as well, before the
    // restart message is read.
    EXPECT_EQ(Reloaded, (std::vector{LanguageType::Korean}));
    EXPECT_EQ(LocalizedText::GetCurrentLanguageSetting(), LanguageType::Korean);
    StepSeconds(0.3f);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), "Korean으로 변경하여 게임을 재시작합니다.");
    // Puts the global setting back for the tests that run later in this process. The checks above
    // are EXPECTs, so a failing one does not skip this line.
    LocalizedText::SetCurrentLanguageSetting(LanguageType::English);
}

TEST_F(AccountManagementPopupTest, AHeldLoginOrCreationTellsWhichAndHowLongToWait) {
    const struct {
        CreateOrLoginAccountResultCode Code;
        const char* Message;
    } cases[] = {
        {CreateOrLoginAccountResultCode::Held, "Too many failed logins from here. Try again in 3 seconds."},
        {CreateOrLoginAccountResultCode::CreationHeld, "Too many new accounts from here. Try again in 3 seconds."},
    };
    for (const auto& c : cases) {
        // Each round needs a popup of its own, because this one closes once its request is sent.
        AccountManagementPopup& popup = Open();
        Type("_accountNameInputField", "dev01");
        Type("_passwordInputField", "password");
        popup.Login();
        StepSeconds(0.3f);
        AccountAnswer({.ResultCode = c.Code, .HeldSeconds = 3});
        StepSeconds(0.3f);
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), c.Message);
        // A held attempt must not leave a login behind under the current address.
        EXPECT_FALSE(StartUp.ReadUserAuthenticationData(Current));
        // Without this the first message would still be open in the second round, and the lookup
        // by name could find the wrong one.
        UIProbe::Tap("CommonPopup/_centerButton");
        StepSeconds(0.5f);
    }
}

TEST_F(AccountManagementPopupTest, AMinorUpdateNoticeStillLogsInWithoutTheAnalyticsId) {
    AccountManagementPopup& popup = Open();
    Type("_accountNameInputField", "dev01");
    Type("_passwordInputField", "password");
    popup.Login();
    StepSeconds(0.3f);
    EXPECT_FALSE(Root->HasAnyPopup()) << "closed once the request went";
    // The login is stored as soon as this answer is handled, before any user data has arrived.
    AccountAnswer({.ResultCode = CreateOrLoginAccountResultCode::Success_LoggedIn, .AccountId = 9, .AccessToken = "t"});
    EXPECT_TRUE(StartUp.ReadUserAuthenticationData(Current));
    UserGameData data;
    data.Id = 9;
    // Can be called only now: the request for user data follows the successful account answer. Id
    // 9 matches the AccountId given there.
    DataAnswer({.ResultCode = ReadUserGameDataResultCode::Success_MinorVersionMismatch, .UserGameData = data});
    EXPECT_EQ(LoggedIn, 0) << "not before the notice is read";
    StepSeconds(0.3f);
    // The tap on the notice completes the login directly, with no step needed before LoggedIn is
    // checked.
    UIProbe::Tap("_centerButton");
    EXPECT_EQ(LoggedIn, 1);
    // The hook would have recorded an id; with this result code the login completes without it.
    EXPECT_TRUE(AnalyticsIds.empty());
}

}  // namespace
}  // namespace Vexel
