// The two account popups of the options: deleting the account once the player has typed a confirmation word, and
// setting a new password, at most once a UTC day on this device.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/InputField.h"

namespace Vexel {

class DeleteAccountPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/AccountPopups/DeleteAccountPopup";
    static constexpr const char* DELETE_CONFIRM_KEYWORD = "confirm";

    DeleteAccountPopup();

    void Initialize(CloseRequester closeRequester);
    bool IsConfirmKeywordEntered() const;
    void RequestDeleteAccount();

private:
    Label* _titleText;
    Label* _messageText;
    Label* _confirmLabelText;
    InputField* _confirmInputField;
    VexelButton* _okButton;
    VexelButton* _cancelButton;
};

class ResetPasswordPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/AccountPopups/ResetPasswordPopup";
    static constexpr const char* PASSWAORD_RESET_AT_KEY = ".PasswordResetAt";
    static constexpr std::size_t PASSWORD_MAX_COU_ASCII = 32;

    ResetPasswordPopup();

    void Initialize(CloseRequester closeRequester);
    bool IsNewPasswordValid() const;
    void RequestResetPassword();
    // Whether the logged-in account has not reset its password on this device today (UTC).
    static bool CanResetPassword();

private:
    void OnFieldChanged(InputField& field);

    Label* _titleText;
    Label* _messageText;
    Label* _newPasswordText;
    InputField* _newPasswordInputField;
    Label* _confirmPasswordText;
    InputField* _confirmPasswordInputField;
    VexelButton* _okButton;
    VexelButton* _cancelButton;
};

}  // namespace Vexel
