/*
 * Builds two popups from ScreenKit widgets, sends their requests through UIServices and acts on
 * the answers. Constructors only create the widget tree; Initialize fills in the texts, empties
 * the fields and attaches the handlers, so it has to run before a popup is usable. A press on OK
 * checks the input again, disables the button and sends the request. The answer may arrive after
 * the popup is gone, so the callbacks hold a Handle and handle the result code whether or not the
 * popup is still there. Both flows work on the login data that GameService keeps for the current
 * server address.
 */
#include "client/ui/common/account/AccountSettingsPopups.h"

#include "base/Text.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameService.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/platform/Preferences.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace {

// The label starts empty because the constructors only build the layout; Initialize sets its
// localized text.
Label& AddFieldLabel(Widget& parent, std::string name) {
    TextStyle style = ScreenKit::CaptionText().OnOneLine();
    style.Horizontal = TextAlign::Left;
    return ScreenKit::AddText(parent, std::move(name), "", style);
}

// Wires the button pair of either popup. The request is a member function pointer, so each popup
// passes its own method, and the template keeps the call typed without a shared virtual. The
// handlers hold the popup by reference, which works because the buttons are its own children.
template <class Popup>
void SetButtons(VexelButton& ok, VexelButton& cancel, Popup& popup, void (Popup::*request)()) {
    // Clearing first keeps one handler per button when Initialize runs again; otherwise a single
    // press would send the request twice.
    ok.onClick().Clear();
    ok.onClick().Add([&popup, request] { (popup.*request)(); });
    cancel.ButtonText()->SetText(Localize("UI_CANCEL"));
    cancel.onClick().Clear();
    // Cancel closes with false; a successful password reset closes with true, so the two outcomes
    // stay distinguishable.
    cancel.onClick().Add([&popup] { popup.Close(false); });
}

// Builds the preference key from the cached account id, so accounts sharing a device keep separate
// reset times: id 42 gives "42.PasswordResetAt". The writer in RequestResetPassword and the reader
// in CanResetPassword both go through here and must keep doing so, or the daily limit would look
// at the wrong entry.
std::string ResetAtKey() {
    return std::to_string(UIServices::Current().CachedAccountId()) + ResetPasswordPopup::PASSWAORD_RESET_AT_KEY;
}

void ShowMessage(const std::string& title, const std::string& message, const std::string& button) {
    ShowCommonMessage(title, message, button);
}

}  // namespace

DeleteAccountPopup::DeleteAccountPopup() {
    using namespace ScreenKit;
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddTitle(panel, "_titleText", "");
    _messageText = &AddText(panel, "_messageText", "");
    _confirmLabelText = &AddFieldLabel(panel, "_confirmLabelText");
    _confirmInputField = &Field(panel, "_confirmInputField");
    Widget& buttons = AddRow(panel, "_buttons");
    _okButton = &PrimaryButton(buttons, "_okButton");
    _cancelButton = &SecondaryButton(buttons, "_cancelButton");
}

void DeleteAccountPopup::Initialize(CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(Localize("UI_DELETE_ACCOUNT_POPUP_TITLE"));
    _messageText->SetText(Localize("UI_DELETE_ACCOUNT_POPUP_MESSAGE"));
    _confirmLabelText->SetText(Localize("UI_DELETE_ACCOUNT_POPUP_CONFIRM_LABEL"));
    _confirmInputField->Placeholder = Localize("UI_DELETE_ACCOUNT_POPUP_CONFIRM_PLACEHOLDER");
    _okButton->ButtonText()->SetText(Localize("UI_OPTION_POPUP_DELETE_ACCOUNT"));
    SetButtons(*_okButton, *_cancelButton, *this, &DeleteAccountPopup::RequestDeleteAccount);
    _confirmInputField->SetText("", false);
    _confirmInputField->OnValueChanged.Clear();
    // Each edit re-evaluates the whole text, so OK goes dead again if the player spoils a word
    // that was already right.
    _confirmInputField->OnValueChanged.Add(
        [this](const std::string&) { _okButton->SetInteractable(IsConfirmKeywordEntered()); });
    // The field has just been emptied and the handler above reacts only to changes, so the
    // starting state is set by hand.
    _okButton->SetInteractable(false);
    _cancelButton->SetInteractable(true);
}

// Outer blanks and letter case do not matter: " Confirm " passes, "confirmed" does not. The
// keyword is a constant and is not localized, so the translated label and placeholder have to ask
// for this very word.
bool DeleteAccountPopup::IsConfirmKeywordEntered() const {
    return EqualsIgnoreCase(Trim(_confirmInputField->Text()), DELETE_CONFIRM_KEYWORD);
}

void DeleteAccountPopup::RequestDeleteAccount() {
    UIServices& services = UIServices::Current();
    // The keyword is tested again here, so the request does not depend on the button state alone.
    // DeleteAccount is a callable that may be unset, in which case the press does nothing.
    if (!IsConfirmKeywordEntered() || !services.Server.DeleteAccount)
        return;
    // Blocks a second request while this one is under way. This uses the enabled flag, not the
    // interactable flag that follows the typed keyword, so restoring it later leaves the keyword
    // state alone.
    _okButton->SetEnabled(false);
    // The callback captures a Handle instead of this, since the popup can be closed before the
    // server answers.
    services.Server.DeleteAccount({}, [popup =
                                           Handle<DeleteAccountPopup>(this)](const DeleteAccountResponse& response) {
        DeleteAccountPopup* open = popup.Get();
        // An object already marked destroyed can still be reachable through the handle; treating
        // it as gone gives the code below a single null test.
        if (open && open->IsDestroyed())
            open = nullptr;
        if (open)
            open->_okButton->SetEnabled(true);
        const UIServices& services = UIServices::Current();
        switch (response.ResultCode) {
            case DeleteAccountResultCode::Success:
                // Deletion has succeeded, so the stored login for this server is dropped before
                // the restart; otherwise the next start would still find data of the deleted
                // account.
                GameService::Instance().ClearAuthenticationData(services.Server.BaseAddress());
                if (open) {
                    // Both buttons go dead so that the popup can neither send again nor be
                    // cancelled while the completion message leads to the restart.
                    open->_okButton->SetInteractable(false);
                    open->_cancelButton->SetInteractable(false);
                }
                // The restart is passed to the message as its callback rather than called here,
                // which lets the player see the confirmation.
                ShowCommonMessage(Localize("UI_DELETE_ACCOUNT_COMPLETED_TITLE"),
                                  Localize("UI_DELETE_ACCOUNT_COMPLETED_MESSAGE"), Localize("UI_OK"),
                                  [] { RestartGame("계정 삭제 완료"); });
                return;
            case DeleteAccountResultCode::InvalidSessionInfo:
                EngineGlobal::HandleInvalidSessionInfo("DeleteAccountRequest", services.AppVersion,
                                                       services.CachedAccountId());
                return;
            case DeleteAccountResultCode::BlockedAccount:
                ShowMessage(Localize("UI_DELETE_ACCOUNT_FAILED_TITLE"), Localize("UI_DELETE_ACCOUNT_FAILED_MESSAGE"),
                            Localize("UI_OK"));
                return;
            // Guild membership has its own text, so the player learns what stands in the way; the
            // title is shared with the blocked account case.
            case DeleteAccountResultCode::InGuild:
                ShowMessage(Localize("UI_DELETE_ACCOUNT_FAILED_TITLE"),
                            Localize("UI_DELETE_ACCOUNT_FAILED_GUILD_MESSAGE"), Localize("UI_OK"));
                return;
            // Result codes without a case of their own end here, including ones added to the enum
            // later, and are logged before a restart.
            default:
                EngineGlobal::HandleInternalServerError_LogAndRestart("DeleteAccountRequest", "DeleteAccountRequest",
                                                                      services.AppVersion, services.CachedAccountId());
        }
    });
}

ResetPasswordPopup::ResetPasswordPopup() {
    using namespace ScreenKit;
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddTitle(panel, "_titleText", "");
    _messageText = &AddText(panel, "_messageText", "");
    _newPasswordText = &AddFieldLabel(panel, "_newPasswordText");
    _newPasswordInputField = &Field(panel, "_newPasswordInputField");
    _newPasswordInputField->IsPassword = true;
    _confirmPasswordText = &AddFieldLabel(panel, "_confirmPasswordText");
    _confirmPasswordInputField = &Field(panel, "_confirmPasswordInputField");
    _confirmPasswordInputField->IsPassword = true;
    Widget& buttons = AddRow(panel, "_buttons");
    _okButton = &PrimaryButton(buttons, "_okButton");
    _cancelButton = &SecondaryButton(buttons, "_cancelButton");
}

void ResetPasswordPopup::Initialize(CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(Localize("UI_OPTION_POPUP_RESET_PASSWORD"));
    _messageText->SetText(Localize("UI_RESET_PASSWORD_POPUP_MESSAGE"));
    _newPasswordText->SetText(Localize("UI_OPTION_POPUP_NEW_PASSWORD"));
    _confirmPasswordText->SetText(Localize("UI_OPTION_POPUP_CONFIRM_PASSWORD"));
    _newPasswordInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER_PASSWORD");
    _confirmPasswordInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER_CONFIRM_PASSWORD");
    _okButton->ButtonText()->SetText(Localize("UI_OK"));
    SetButtons(*_okButton, *_cancelButton, *this, &ResetPasswordPopup::RequestResetPassword);
    // Both fields share one handler. The lambda copies the field pointer, because the loop
    // variable no longer exists when the event fires.
    for (InputField* field : {_newPasswordInputField, _confirmPasswordInputField}) {
        field->SetText("", false);
        field->OnValueChanged.Clear();
        field->OnValueChanged.Add([this, field](const std::string&) { OnFieldChanged(*field); });
    }
    _okButton->SetInteractable(true);
    _cancelButton->SetInteractable(true);
}

// Filters the edited field, then judges both. Characters from 0x21 to 0x7E are kept, which drops
// spaces, control characters and every byte of a non-ASCII letter, and anything past 32 characters
// is cut: "my pass" becomes "mypass".
void ResetPasswordPopup::OnFieldChanged(InputField& field) {
    std::string printable;
    for (const char c : field.Text())
        if (c >= 0x21 && c <= 0x7E && printable.size() < PASSWORD_MAX_COU_ASCII)
            printable += c;
    // The text is written back only if filtering changed it, so ordinary typing leaves the field
    // untouched.
    if (printable != field.Text())
        field.SetText(printable, false);
    _okButton->SetInteractable(IsNewPasswordValid());
}

// Both entries must be non-blank and exactly equal, including case: "Abc1" with "abc1" fails. No
// minimum length is enforced here.
bool ResetPasswordPopup::IsNewPasswordValid() const {
    const std::string password = _newPasswordInputField->Text(), confirmation = _confirmPasswordInputField->Text();
    return !IsBlank(password) && !IsBlank(confirmation) && password == confirmation;
}

void ResetPasswordPopup::RequestResetPassword() {
    UIServices& services = UIServices::Current();
    // Settings is tested because the salt is read from it below; without it, or without a
    // ResetPassword callable, the press has no effect.
    if (!IsNewPasswordValid() || !services.Server.ResetPassword || !services.Settings)
        return;
    _okButton->SetEnabled(false);
    ResetPasswordRequest request;
    // The request carries the salted hash, not the typed text. Login has to derive the secret with
    // the same function and salt, so changing either one affects existing accounts.
    request.NewAccountSecret =
        AccountLogic::HashString(_newPasswordInputField->Text(), services.Settings->AccountSecretSalt);
    services.Server.ResetPassword(request, [popup = Handle<ResetPasswordPopup>(this)](
                                               const ResetPasswordResponse& response) {
        ResetPasswordPopup* open = popup.Get();
        if (open && open->IsDestroyed())
            open = nullptr;
        if (open) {
            open->_okButton->SetEnabled(true);
            // The fields are emptied whatever the result, so after a refusal the player types both
            // entries again.
            open->_newPasswordInputField->SetText("", false);
            open->_confirmPasswordInputField->SetText("", false);
        }
        const UIServices& services = UIServices::Current();
        switch (response.ResultCode) {
            case ResetPasswordResultCode::Success:
                // Starts the daily limit. The time is written in DATE_TIME_FORMAT, the same format
                // CanResetPassword demands when it reads the value back.
                Preferences::Current().SetString(ResetAtKey(),
                                                 services.UtcNow().ToString(GameConstants::DATE_TIME_FORMAT));
                // The answer brings an access token, which replaces the stored login for this
                // server. This happens even if the popup has already closed.
                GameService::Instance().SaveUserAuthenticationData(services.Server.BaseAddress(),
                                                                   response.AccountId.value_or(0), response.AccountName,
                                                                   response.AccessToken);
                if (open)
                    open->Close(true);
                return;
            case ResetPasswordResultCode::InvalidSessionInfo:
                EngineGlobal::HandleInvalidSessionInfo("ResetPasswordRequest", services.AppVersion,
                                                       services.CachedAccountId());
                return;
            case ResetPasswordResultCode::BlockedAccount:
                ShowMessage("System Error", "Please try again later.", "OK");
                return;
            case ResetPasswordResultCode::RecoveryEmailIsNotSet:
                ShowMessage("Recovery Email Not Set.", "Set recovery email first.", "OK");
                return;
            case ResetPasswordResultCode::InvalidSecret:
                ShowMessage("Invalid Password", "Try another password", "OK");
                return;
            default:
                EngineGlobal::HandleInternalServerError_LogAndRestart("ResetPasswordRequest", "ResetPasswordRequest",
                                                                      services.AppVersion, services.CachedAccountId());
        }
    });
}

// Compares calendar dates, not elapsed hours: a reset at 23:50 UTC permits another at 00:10,
// twenty minutes later, while one at 00:10 blocks the rest of that day.
bool ResetPasswordPopup::CanResetPassword() {
    const std::string stored = Preferences::Current().GetString(ResetAtKey());
    // MinValue stands for never, as its date lies before today, so an absent or unreadable entry
    // permits a reset.
    DateTime resetAt = DateTime::MinValue();
    // Only the exact form counts; anything else reads as never.
    if (const auto parsed = DateTime::TryParse(stored);
        parsed && parsed->ToString(GameConstants::DATE_TIME_FORMAT) == stored)
        resetAt = *parsed;
    return resetAt.Date() < UIServices::Current().UtcNow().Date();
}

}  // namespace Vexel
