// The account screen of development builds: pick a server and a language, type an account name and a password, and
// the popup creates that account or logs into it, reads the player's data and hands over to the start scene.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "shared/protocols/AccountOperations.h"

namespace Vexel {

class AccountManagementPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Starters/AccountManagementPopup";

    AccountManagementPopup();

    void Initialize(std::function<void()> onLoginCompleted, CloseRequester closeRequester);
    void OnServerSelected(int index);
    void OnLanguageSelected(int index);
    void OnCustomServerAddressEntered(const std::string& addressString);
    void ToggleCustomServerInfoGroup(bool show);
    void Login();

    const std::string& ServerAddress() const { return _serverAddress; }
    LanguageType Language() const { return _language; }

private:
    static void OnAccountAnswer(const CreateOrLoginAccountResponse& response, const std::string& accountName,
                                std::function<void()> onLoginCompleted);
    static void OnUserGameData(const ReadUserGameDataResponse& response, bool isCreated,
                               const std::function<void()>& onLoginCompleted);

    InputField* _accountNameInputField;
    InputField* _passwordInputField;
    VexelButton* _okButton;
    Label* _serverInfoLabel;
    Dropdown* _serverSelector;
    Image* _customServerAddressIcon;
    Label* _customServerAddressLabel;
    InputField* _customServerAddressInputField;
    Dropdown* _languageSelector;

    std::string _serverAddress;
    LanguageType _language = LanguageType::English;
    std::function<void()> _onLoginCompleted;
};

}  // namespace Vexel
