// Logs into an existing e-mail account on a server picked from the service list, and restarts the game into it.
// Four developer pairs of account name and password, kept in the client settings, run developer tools instead.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "shared/protocols/ServiceDocuments.h"

namespace Vexel {

class AccountLoginPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/AccountPopups/AccountLoginPopup";
    static constexpr std::size_t MaxPasswordLength = 128;

    AccountLoginPopup();

    void Initialize(ServiceGroupList serviceGroupList, CloseRequester closeRequester);
    void OnServerSelected(int index);
    void TryLogin();
    // True when the pair was a developer command, which has then run.
    bool HandleTestCommands(const std::string& email, const std::string& password);

    const ServiceGroupList& ServiceGroups() const { return _serviceGroupList; }
    const ServiceGroupInformation& SelectedServiceGroup() const { return _selectedServiceGroup; }

private:
    void AddDevelopmentServer();
    void FillServerSelector(int selected);

    Label* _titleText;
    Label* _messageText;
    Label* _accountLabel;
    InputField* _accountInputField;
    Label* _passwordLabel;
    InputField* _passwordInputField;
    Label* _serverLabel;
    Label* _selectedServerName;
    Dropdown* _serverSelector;
    VexelButton* _okButton;
    VexelButton* _cancelButton;

    ServiceGroupList _serviceGroupList;
    ServiceGroupInformation _selectedServiceGroup;
};

}  // namespace Vexel
