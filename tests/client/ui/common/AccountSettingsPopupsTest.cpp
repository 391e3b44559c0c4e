/*
 * Tests the popups that delete an account and reset its password. Open() creates either of them
 * from its type, and the server hooks keep the reply callbacks so that a test can send the
 * response itself. StartUp shows whether a stored login survives, and Preferences holds the time
 * of the last reset under a key made from the account id. A manual clock makes the once-a-day rule
 * testable.
 */
#include "client/services/GameService.h"
#include "client/ui/common/account/AccountSettingsPopups.h"
#include "client/ui/support/UITesting.h"
#include "engine/platform/Preferences.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class AccountSettingsPopupsTest : public UITest {
protected:
    AccountSettingsPopupsTest() {
        SampleData();
        Services.Settings = &Settings;
        Services.Clock = &Clock;
        Services.Server.BaseAddress = [] { return Uri("https://asia.test/"); };
        // The same id prefixes the preference key "12345.PasswordResetAt" that the reset test
        // reads and writes.
        Services.Server.AccountId = [] { return std::int64_t{12345}; };
        Services.Server.DeleteAccount = [this](DeleteAccountRequest, auto answer) { DeleteAnswer = answer; };
        Services.Server.ResetPassword = [this](ResetPasswordRequest request, auto answer) {
            // Records what would be sent, so a test can check that it is not the password as
            // typed.
            Secrets.push_back(request.NewAccountSecret);
            ResetAnswer = answer;
        };
        EngineGlobal::Scenes().RegisterScene(SceneType::Restarter, [](Scene& scene) -> BaseScene& {
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Restarter);
        });
    }

    template <class T>
    T& Open() {
        // T has to offer TEMPLATE_PATH and an Initialize that takes just the close callback; both
        // popups here do.
        auto& popup = Root->CreateAndAddPopup<T>(T::TEMPLATE_PATH, true);
        popup.Initialize([this, &popup](bool skip) {
            Root->CloseAndDestroyPopup(
                popup, [] {}, skip);
        });
        StepSeconds(0.3f);
        return popup;
    }

    static void Type(std::string_view field, const std::string& text) {
        static_cast<InputField&>(UIProbe::Get(field)).SetText(text);
    }
    static std::string TextIn(std::string_view field) { return static_cast<InputField&>(UIProbe::Get(field)).Text(); }
    static bool IsUsable(std::string_view button) {
        return static_cast<VexelButton&>(UIProbe::Get(button)).Interactable();
    }

    ClientSettings Settings;
    DeviceKey Key;
    Random Draw;
    GameService StartUp{{.Settings = &Settings, .Key = &Key, .Draw = &Draw}};
    // One minute before midnight, so that the date can change without a full day passing.
    ManualClock Clock{DateTime(2026, 12, 28, 23, 59, 0)};
    std::function<void(const DeleteAccountResponse&)> DeleteAnswer;
    std::function<void(const ResetPasswordResponse&)> ResetAnswer;
    std::vector<std::string> Secrets;
};

TEST_F(AccountSettingsPopupsTest, TheDeleteButtonWaitsForTheConfirmationWord) {
    // Spaces around the word and its case are ignored, but the rest must match in full: "confirm."
    // and "conf" leave the button off.
    const struct {
        std::string Typed;
        bool Usable;
    } cases[] = {{"", false}, {"  Confirm  ", true}, {"CONFIRM", true}, {"confirm.", false}, {"conf", false}};
    Open<DeleteAccountPopup>();
    for (const auto& c : cases) {
        Type("_confirmInputField", c.Typed);
        EXPECT_EQ(IsUsable("_okButton"), c.Usable) << c.Typed;
    }
}

TEST_F(AccountSettingsPopupsTest, ADeletedAccountForgetsItsLoginAndRestarts) {
    // Stores a login first, since the check after the deletion would otherwise pass with nothing
    // to forget.
    StartUp.SaveUserAuthenticationData(Uri("https://asia.test/"), 12345, "pilot@vexel.test", "token");
    Open<DeleteAccountPopup>();
    Type("_confirmInputField", "confirm");
    UIProbe::Tap("_okButton");
    // Stops here if no request went out, because calling an empty std::function throws.
    ASSERT_TRUE(DeleteAnswer);
    DeleteAnswer({.ResultCode = DeleteAccountResultCode::Success});
    EXPECT_FALSE(StartUp.ReadUserAuthenticationData(Uri("https://asia.test/")));
    // Both buttons stay locked behind the message, so the deletion cannot be sent again or
    // cancelled. The path names the popup because the message on top has buttons too.
    EXPECT_FALSE(IsUsable("DeleteAccountPopup/_okButton"));
    EXPECT_FALSE(IsUsable("DeleteAccountPopup/_cancelButton"));
    StepSeconds(0.3f);
    UIProbe::Tap("_centerButton");
    StepSeconds(1);
    EXPECT_EQ(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), SceneType::Restarter);
}

TEST_F(AccountSettingsPopupsTest, ANewPasswordTakesOnlyPrintableCharactersUpToThirtyTwo) {
    Open<ResetPasswordPopup>();
    // The spaces are dropped on input, which makes the text equal to the confirmation below and
    // the button usable.
    Type("_newPasswordInputField", "pass word ");
    Type("_confirmPasswordInputField", "password");
    EXPECT_EQ(TextIn("_newPasswordInputField"), "password") << "spaces go as they are typed";
    EXPECT_TRUE(IsUsable("_okButton"));
    // The "é" is dropped and the 40 letters are cut to 32. The result no longer equals "password"
    // in the second field, so the button goes off.
    Type("_newPasswordInputField", std::string(40, 'k') + "é");
    EXPECT_EQ(TextIn("_newPasswordInputField"), std::string(32, 'k'));
    EXPECT_FALSE(IsUsable("_okButton"));
}

TEST_F(AccountSettingsPopupsTest, APasswordCanBeResetOnceAUtcDay) {
    // Nothing is stored under the account's key yet, and a missing time counts as permission.
    EXPECT_TRUE(ResetPasswordPopup::CanResetPassword()) << "never reset";
    Open<ResetPasswordPopup>();
    Type("_newPasswordInputField", "hunter22");
    Type("_confirmPasswordInputField", "hunter22");
    UIProbe::Tap("_okButton");
    ASSERT_EQ(Secrets.size(), 1u);
    EXPECT_NE(Secrets[0], "hunter22") << "only the hash leaves the device";
    ResetAnswer({.ResultCode = ResetPasswordResultCode::Success,
                 .AccountId = 12345,
                 .AccountName = "pilot@vexel.test",
                 .AccessToken = "new token"});
    // The time comes from the manual clock and is written in ISO form, which CanResetPassword()
    // has to be able to read back.
    EXPECT_EQ(Preferences::Current().GetString("12345.PasswordResetAt"), "2026-12-28T23:59:00");
    EXPECT_FALSE(ResetPasswordPopup::CanResetPassword());
    // Only one minute later, but a new date: the rule compares days and does not wait for 24
    // hours.
    Clock.Set(DateTime(2026, 12, 29));
    EXPECT_TRUE(ResetPasswordPopup::CanResetPassword());
    // A stored text that is no date must not lock the owner out, so it is treated like no reset at
    // all.
    Preferences::Current().SetString("12345.PasswordResetAt", "yesterday-ish");
    EXPECT_TRUE(ResetPasswordPopup::CanResetPassword());
    StepSeconds(0.3f);
    // After a success the popup closes without a tap.
    EXPECT_FALSE(Root->HasAnyPopup());
}

}  // namespace
}  // namespace Vexel
