/*
 * Collects an account name, a password and a server, and turns them into a login request or a
 * developer command. Initialize fills the texts and the server list, and the selector keeps a copy
 * of the chosen server for TryLogin. TryLogin checks the input, tries the developer commands, then
 * points the client at the chosen server before it sends the request. The answer is handled
 * without relying on the popup: success stores the new credentials and restarts the game, while
 * the handled refusals show a message whose button goes back to the former server and restarts.
 */
#include "client/ui/common/account/AccountLoginPopup.h"

#include "base/Text.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameService.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "shared/game_logic/AccountLogic.h"

namespace Vexel {

namespace {

constexpr const char* AddDevelopmentServerCommand = "AddDevelopmentServer";

bool HasAddress(const ServiceGroupList& list, const std::string& address) {
    return std::ranges::any_of(list.ServiceGroups,
                               [&](const ServiceGroupInformation& group) { return group.ServiceAddress == address; });
}

// Builds a list entry on the client for a server that the received list does not contain.
ServiceGroupInformation ExtraServer(std::string name, const Uri& address) {
    return {.ServiceNumber = 1,
            .ServiceName = std::move(name),
            .ServiceAddress = address.ToString(),
            .AllocationWeight = 0};
}

Label& AddFieldLabel(Widget& parent, std::string name) {
    TextStyle style = ScreenKit::CaptionText().OnOneLine();
    style.Horizontal = TextAlign::Left;
    return ScreenKit::AddText(parent, std::move(name), "", style);
}

}  // namespace

// Builds the widgets without texts; Initialize fills in the localized ones.
AccountLoginPopup::AccountLoginPopup() {
    using namespace ScreenKit;
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddTitle(panel, "_titleText", "");
    _messageText = &AddText(panel, "_messageText", "");
    _accountLabel = &AddFieldLabel(panel, "_accountLabel");
    _accountInputField = &Field(panel, "_accountInputField");
    _passwordLabel = &AddFieldLabel(panel, "_passwordLabel");
    _passwordInputField = &Field(panel, "_passwordInputField");
    _passwordInputField->IsPassword = true;
    Widget& server = AddRow(panel, "_server");
    _serverLabel = &AddFieldLabel(server, "_serverLabel");
    _selectedServerName = &AddText(server, "_selectedServerName", "", HeadingText().OnOneLine());
    _serverSelector = &Selector(panel, "_serverSelector");
    // Added once, here and not in Initialize, so showing the popup again does not add a second
    // listener.
    _serverSelector->OnValueChanged.Add([this](int index) { OnServerSelected(index); });
    Widget& buttons = AddRow(panel, "_buttons");
    _okButton = &PrimaryButton(buttons, "_okButton");
    _cancelButton = &SecondaryButton(buttons, "_cancelButton");
}

void AccountLoginPopup::Initialize(ServiceGroupList serviceGroupList, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _serviceGroupList = std::move(serviceGroupList);
    const UIServices& services = UIServices::Current();
    const GameService::DefaultServerAddresses defaults = GameService::Instance().DefaultServers();
    const std::string current = services.Server.BaseAddress ? services.Server.BaseAddress().ToString() : "";
    // When the client is on the review or development server and the list lacks it, an entry is
    // added so the current server can be preselected. If both defaults had the same address, only
    // REVIEW would be added, because HasAddress then finds it on the second pass.
    for (const auto& [name, address] :
         {std::pair{"REVIEW", defaults.ReviewFallbackServerAddress}, std::pair{"DEV", defaults.DevServerAddress}})
        if (current == address.ToString() && !HasAddress(_serviceGroupList, current))
            _serviceGroupList.ServiceGroups.push_back(ExtraServer(name, address));

    _titleText->SetText(Localize("UI_ACCOUNT_LOGIN_POPUP_TITLE"));
    _messageText->SetText(Localize("UI_ACCOUNT_LOGIN_POPUP_MESSAGE"));
    _accountLabel->SetText(Localize("UI_ACCOUNT_LOGIN_POPUP_ACCOUNT_LABEL"));
    _accountInputField->Placeholder = Localize("UI_ACCOUNT_LOGIN_POPUP_ACCOUNT_PLACEHOLDER");
    _passwordLabel->SetText(Localize("UI_ACCOUNT_LOGIN_POPUP_PASSWORD_LABEL"));
    _passwordInputField->Placeholder = Localize("UI_ACCOUNT_LOGIN_POPUP_PASSWORD_PLACEHOLDER");
    _serverLabel->SetText(Localize("UI_ACCOUNT_LOGIN_POPUP_SERVER_LABEL"));
    _okButton->ButtonText()->SetText(Localize("UI_OK"));
    _cancelButton->ButtonText()->SetText(Localize("UI_CANCEL"));

    const auto& groups = _serviceGroupList.ServiceGroups;
    const auto selected = std::ranges::find(groups, current, &ServiceGroupInformation::ServiceAddress);
    // The position in the list is also the selector's index: a match in the third entry gives 2,
    // and no match gives 0.
    FillServerSelector(selected == groups.end() ? 0 : static_cast<int>(selected - groups.begin()));

    _okButton->onClick().Clear();
    _okButton->onClick().Add([this] { TryLogin(); });
    CloseOnClick(*_cancelButton, false);
}

// Options are built in the order of ServiceGroups, so a selector index is valid as a list index.
// OnServerSelected is called directly, so the choice is applied without waiting for the selector
// to report a change.
void AccountLoginPopup::FillServerSelector(int selected) {
    std::vector<std::string> names;
    for (const ServiceGroupInformation& group : _serviceGroupList.ServiceGroups)
        names.push_back(group.ServiceName);
    _serverSelector->SetOptions(std::move(names));
    _serverSelector->SetValue(selected, false);
    OnServerSelected(_serverSelector->Value());
}

void AccountLoginPopup::OnServerSelected(int index) {
    const auto& groups = _serviceGroupList.ServiceGroups;
    // This check must come before the clamp: with no groups the upper bound would be -1, below the
    // lower bound of 0, which std::clamp does not allow.
    if (groups.empty())
        return;
    // Holds a copy, so it stays valid when AddDevelopmentServer grows the vector. With three
    // groups, index -1 gives the first and index 7 the last.
    _selectedServiceGroup =
        groups.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(groups.size()) - 1)));
    _selectedServerName->SetText(_selectedServiceGroup.ServiceName);
}

// Input that fails a check empties its own field and stops here, before any server is contacted.
void AccountLoginPopup::TryLogin() {
    const std::string accountName = _accountInputField->Text();
    if (IsBlank(accountName) || !AccountLogic::IsValidAccountName(accountName)) {
        _accountInputField->SetText("");
        return;
    }
    const std::string password = _passwordInputField->Text();
    // The length counts UTF-16 units, so a character outside the basic plane counts as two: 64 of
    // them make 128 and pass, 65 make 130 and are refused.
    if (IsBlank(password) || Utf16Length(password) > static_cast<int>(MaxPasswordLength)) {
        _passwordInputField->SetText("");
        return;
    }
    // Runs before anything is hashed or sent, so a developer pair never reaches the server as a
    // login.
    if (HandleTestCommands(accountName, password))
        return;
    UIServices& services = UIServices::Current();
    if (_serviceGroupList.ServiceGroups.empty() || !services.Settings || !services.Server.LoginAccount)
        return;

    // The request carries this salted hash, not the typed password.
    const std::string hash = AccountLogic::HashString(password, services.Settings->AccountSecretSalt);
    // Blocks a second request while this one is pending; the answer enables the button again if
    // the popup still exists.
    _okButton->SetEnabled(false);
    // Read before the address changes below, since a refused login has to return to it.
    const Uri previousAddress = services.Server.BaseAddress();
    const Uri chosen(_selectedServiceGroup.ServiceAddress);
    GameService::Instance().ChangeServiceByUserCommand(chosen);
    services.Server.ChangeRestServerAddress(chosen);

    // The answer may come after the popup, or its scene, is gone: the login still counts.
    services.Server.LoginAccount(
        {.AccountName = accountName, .AccountSecret = hash},
        [popup = Handle<AccountLoginPopup>(this), accountName, previousAddress](const LoginAccountResponse& response) {
            // The popup is reached only through the handle, which may be empty by now. Everything
            // else here uses captured copies or services fetched anew.
            if (AccountLoginPopup* open = popup.Get(); open && !open->IsDestroyed())
                open->_okButton->SetEnabled(true);
            UIServices& services = UIServices::Current();
            if (response.ResultCode == LoginAccountResultCode::Success) {
                // Stored before the restart, so the restarted game can find the new account. A
                // missing account id is stored as 0.
                GameService::Instance().SaveUserAuthenticationData(
                    services.Server.BaseAddress(), response.AccountId.value_or(0), accountName, response.AccessToken);
                RestartGame("다른 계정으로 로그인 성공");
                return;
            }
            const std::string reason =
                Format("resultCode[{0}] 다른 계정으로 로그인 실패", EnumName(response.ResultCode));
            // Runs when the message's button is pressed, after this answer is gone, so it captures
            // the address and the reason by value.
            const auto restoreAndRestart = [previousAddress, reason] {
                GameService::Instance().WriteLastConnectedService(previousAddress);
                UIServices::Current().Server.ChangeRestServerAddress(previousAddress);
                RestartGame(reason);
            };
            if (response.ResultCode == LoginAccountResultCode::InvalidAccountName ||
                response.ResultCode == LoginAccountResultCode::InvalidSecret ||
                response.ResultCode == LoginAccountResultCode::InvalidSessionInfo) {
                ShowCommonMessage("Invalid Account Info", "Try use valid information", "OK", restoreAndRestart);
            } else if (response.ResultCode == LoginAccountResultCode::Held) {
                // The password was not looked at: saying it is wrong would mislead its owner.
                ShowCommonMessage(Localize("UI_ACCOUNT_LOGIN_POPUP_TITLE"),
                                  Localize("UI_ACCOUNT_LOGIN_POPUP_HELD_MESSAGE", response.HeldSeconds),
                                  Localize("UI_OK"), restoreAndRestart);
            }
        });
}

// Both the name and the password must match exactly. A matching pair counts as handled even if its
// command cannot be run and is only logged.
bool AccountLoginPopup::HandleTestCommands(const std::string& email, const std::string& password) {
    const UIServices& services = UIServices::Current();
    if (!services.Settings)
        return false;
    const auto& logins = services.Settings->DeveloperLogins;
    const auto match = std::ranges::find_if(
        logins, [&](const DeveloperLogin& login) { return login.AccountName == email && login.Password == password; });
    if (match == logins.end())
        return false;
    // Handled here because it changes this popup's own list; other commands go to the stage
    // command runner.
    if (match->Command == AddDevelopmentServerCommand) {
        AddDevelopmentServer();
    } else if (services.RunStageCommand) {
        services.RunStageCommand(match->Command);
    } else {
        Log::I().Warn("개발자 명령 [" + match->Command + "]을(를) 실행할 수 없습니다.");
    }
    return true;
}

void AccountLoginPopup::AddDevelopmentServer() {
    _serviceGroupList.ServiceGroups.push_back(
        ExtraServer("DEV", GameService::Instance().DefaultServers().DevServerAddress));
    // The new entry is the last one: a list of three becomes four and index 3 is selected.
    FillServerSelector(static_cast<int>(_serviceGroupList.ServiceGroups.size()) - 1);
    _accountInputField->SetText("");
    _passwordInputField->SetText("");
}

}  // namespace Vexel
