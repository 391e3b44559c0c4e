// The option popup's account tab: the nickname, the recovery e-mail, switching, resetting, forgetting and deleting
// the account, and the server it plays on.
#include "client/ui/lobby/shell/options/OptionPopup.h"

#include "base/Text.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/account/AccountLoginPopup.h"
#include "client/ui/common/account/AccountSettingsPopups.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/options/OptionRows.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/user_data/Achievement.h"

namespace Vexel {

namespace {

using namespace ScreenKit;
using namespace OptionRows;

// A list that cannot be read leaves no servers to choose from, not a broken popup.
std::optional<ServiceGroupList> TryReadServiceGroupList() {
    try {
        return GameService::Instance().ReadServiceGroupListFromOrigin();
    } catch (const std::exception& failure) {
        Log::I().Warn(Format("서비스 그룹 목록을 읽지 못했습니다. [{0}]", failure.what()));
        return std::nullopt;
    }
}

void ShowMessage(Node& popup, const std::string& title, const std::string& message) {
    if (BaseSceneUIRoot* root = RootOf(popup))
        root->AddCommonMessagePopup(title, message, "OK", [] {});
}

std::string CachedAccountName() {
    return GameClient::CachedPlayerData() ? GameClient::Instance().CS().AccountName() : std::string();
}

bool IsEmailCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view(".!#$%&'*+/=?^_{|}~@-`").find(c) != std::string_view::npos;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

RedDotStatus CheckRecoveryEmailRedDot(const Shared::UserGameData* data) {
    if (!data || data->InAppPurchasesCount < 1)
        return RedDotStatus::None;
    const std::int64_t registered = Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
        data->Achievement.LifetimeAchievements, Shared::AchievementId::RecoveryEmail);
    return registered < 1 ? RedDotStatus::Updated : RedDotStatus::None;
}

std::string CutNicknameToWeight(std::string_view text, int maxWeight) {
    int weight = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<unsigned char>(text[end]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        weight += length == 1 ? 1 : 2;
        if (weight > maxWeight || end + length > text.size())
            break;
        end += length;
    }
    return std::string(text.substr(0, end));
}

// The separators of every script count, so a name of full-width spaces comes out empty.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string RemoveWhiteSpace(std::string_view text) {
    std::string kept;
    for (char32_t c : DecodeUtf8(text))
        if (!IsWhiteSpace(c))
            AppendUtf8(kept, c);
    return kept;
}

std::string FilterEmailInput(std::string_view text, std::size_t maxCount) {
    std::string kept;
    for (const char c : text)
        if (IsEmailCharacter(c) && kept.size() < maxCount)
            kept += c;
    return kept;
}

std::string FilterPasswordInput(std::string_view text, std::size_t maxCount) {
    std::string kept;
    for (const char c : text)
        if (c >= 0x21 && c <= 0x7E && kept.size() < maxCount)
            kept += c;
    return kept;
}

bool CheckEmailAndPasswordValidFormat(const std::string& email, const std::string& password,
                                      const std::string& confirmation) {
    return !IsBlank(email) && !IsBlank(password) && !IsBlank(confirmation) &&
           Shared::AccountLogic::IsValidAccountName(email) && password == confirmation;
}

std::string ServerNameOf(const std::string& current, const std::string& reviewFallback, const std::string& development,
                         const ServiceGroupList* list) {
    if (current == reviewFallback)
        return "REVIEW";
    if (current == development)
        return "DEV";
    if (list)
        for (const Shared::ServiceGroupInformation& group : list->ServiceGroups)
            if (group.ServiceAddress == current)
                return group.ServiceName;
    return "UNKNOWN";
}

void OptionPopup::BuildAccountTab() {
    Widget& nickname = SettingRow(*_accountTab, "Nickname");
    _nicknameText = &AddText(nickname, "_nicknameText", "", HeadingText().OnOneLine());
    // As wide as the server row, whose button stands under this one.
    _nicknameText->SetSize({280, 90});
    _nicknameInputField = &Field(nickname, "_nicknameInputField");
    _nicknameInputField->SetWidth(380);
    _changeNicknameButton = &SecondaryButton(nickname, "_changeNicknameButton");
    _changeNicknameButton->SetWidth(300);
    Widget& nicknameButtons = AddRow(*_accountTab, "NicknameButtons");
    _changeNicknameOkButton = &PrimaryButton(nicknameButtons, "_changeNicknameOkButton");
    _changeNicknameCancelButton = &SecondaryButton(nicknameButtons, "_changeNicknameCancelButton");

    Widget& email = SettingRow(*_accountTab, "Email", &_emailLabel);
    _emailText = &AddText(email, "_emailText", "", BodyText().OnOneLine());
    _emailText->SetSize({600, 90});
    _emailInputField = &Field(email, "_emailInputField");
    _emailInputField->SetWidth(600);
    _newPasswordRow = &SettingRow(*_accountTab, "NewPassword");
    _newPasswordInputField = &Field(*_newPasswordRow, "_newPasswordInputField");
    _newPasswordInputField->SetWidth(600);
    _confirmPasswordRow = &SettingRow(*_accountTab, "ConfirmPassword");
    _confirmPasswordInputField = &Field(*_confirmPasswordRow, "_confirmPasswordInputField");
    _confirmPasswordInputField->SetWidth(600);
    // Someone may be looking over the player's shoulder while the new password is typed.
    _newPasswordInputField->IsPassword = true;
    _confirmPasswordInputField->IsPassword = true;
    _settingEmailDescription =
        &AddText(*_accountTab, "_settingEmailDescription", "", CaptionText().Tinted(Colors::TextDim));
    _settingEmailDescription->SetSize({900, 100});
    Widget& emailButtons = AddRow(*_accountTab, "EmailButtons");
    _settingEmailButton = &PrimaryButton(emailButtons, "_settingEmailButton");
    _okEmailButton = &PrimaryButton(emailButtons, "_okEmailButton");
    _cancelEmailButton = &SecondaryButton(emailButtons, "_cancelEmailButton");

    Widget& accountButtons = AddRow(*_accountTab, "AccountButtons");
    _switchAccountButton = &SecondaryButton(accountButtons, "_switchAccountButton");
    _resetPasswordButton = &SecondaryButton(accountButtons, "_resetPasswordButton");
    Widget& leaveButtons = AddRow(*_accountTab, "LeaveButtons");
    _forgetAccountButton = &SecondaryButton(leaveButtons, "_forgetAccountButton");
    _deleteAccountButton = &SecondaryButton(leaveButtons, "_deleteAccountButton");
    Widget& server = SettingRow(*_accountTab, "ServerName");
    _serverNameText = &AddText(server, "_serverNameText", "", BodyText().OnOneLine());
    _serverNameText->SetSize({280, 90});
    _changeServerButton = &SecondaryButton(server, "_changeServerButton");
    _changeServerButton->SetWidth(300);
}

void OptionPopup::InitializeAccountTab() {
    SetAccountTabPage();
    // Cut as the player types, to the longest beginning that still fits.
    _nicknameInputField->OnValueChanged.Add([this](const std::string& text) {
        const std::string cut = CutNicknameToWeight(text, NICKNAME_MAX_COUNT);
        if (cut != text)
            _nicknameInputField->SetText(cut);
    });
    _changeNicknameButton->onClick().Clear();
    _changeNicknameButton->onClick().Add([this] { SetChangeNicknamePage(); });
    _changeNicknameCancelButton->onClick().Clear();
    _changeNicknameCancelButton->onClick().Add([this] { SetAccountTabPage(); });
    _changeNicknameOkButton->onClick().Clear();
    _changeNicknameOkButton->onClick().Add([this] { ChangeNickname(); });

    _emailInputField->OnValueChanged.Add([this](const std::string& text) {
        if (const std::string kept = FilterEmailInput(text, EMAIL_MAX_COUNT_ASCII); kept != text)
            _emailInputField->SetText(kept, false);
        UpdateOkEmailButton();
    });
    for (InputField* field : {_newPasswordInputField, _confirmPasswordInputField}) {
        field->OnValueChanged.Add([this, field](const std::string& text) {
            if (const std::string kept = FilterPasswordInput(text, PASSWORD_MAX_COU_ASCII); kept != text)
                field->SetText(kept, false);
            UpdateOkEmailButton();
        });
    }
    _okEmailButton->SetInteractable(false);
    _settingEmailButton->onClick().Clear();
    _settingEmailButton->onClick().Add([this] { SetChangeEmailPage(); });
    AddBadge(*_settingEmailButton,
             [] { return CheckRecoveryEmailRedDot(GameClient::CachedPlayerData()) != RedDotStatus::None; });
    _cancelEmailButton->onClick().Clear();
    _cancelEmailButton->onClick().Add([this] { SetAccountTabPage(); });
    _okEmailButton->onClick().Clear();
    _okEmailButton->onClick().Add([this] { SetRecoveryEmail(); });

    _switchAccountButton->onClick().Clear();
    _switchAccountButton->onClick().Add([this] {
        OpenAccountPopup(
            *_switchAccountButton, true, [](BaseSceneUIRoot& root, BasePopup::CloseRequester close) -> BasePopup* {
                const ServiceGroupList list = TryReadServiceGroupList().value_or(ServiceGroupList{});
                auto& login = root.CreateAndAddPopup<AccountLoginPopup>(AccountLoginPopup::TEMPLATE_PATH, true);
                login.Initialize(list, std::move(close));
                return &login;
            });
    });
    BindAccountPopup<ResetPasswordPopup>(*_resetPasswordButton, true);
    BindAccountPopup<DeleteAccountPopup>(*_deleteAccountButton, false);
    _forgetAccountButton->onClick().Clear();
    _forgetAccountButton->onClick().Add([] {
        if (const ClientSettings* settings = Settings())
            OpenWebPage(settings->CustomerServiceUrl);
    });
    InitializeServerRow();
}

void OptionPopup::InitializeServerRow() {
    const GameService* service = ProcessWide<GameService>::TryGet();
    const UIServices* services = UIServices::TryCurrent();
    const std::string current =
        services && services->Server.BaseAddress ? services->Server.BaseAddress().ToString() : std::string();
    if (!service || service->IsDevelopmentEnvironment()) {
        _serverNameText->SetPlainText(current);
        _changeServerButton->SetInteractable(false);
    } else {
        const GameService::DefaultServerAddresses defaults = service->DefaultServers();
        std::optional<ServiceGroupList> list;
        const std::string& review = defaults.ReviewFallbackServerAddress.ToString();
        const std::string& development = defaults.DevServerAddress.ToString();
        if (current != review && current != development)
            list = TryReadServiceGroupList();
        _serverNameText->SetPlainText(ServerNameOf(current, review, development, list ? &*list : nullptr));
        _changeServerButton->SetInteractable(true);
    }
    _changeServerButton->onClick().Clear();
    _changeServerButton->onClick().Add(
        [this] { AddServerSelectorPopup(TryReadServiceGroupList().value_or(ServiceGroupList{})); });
}

void OptionPopup::AddServerSelectorPopup(const ServiceGroupList& serviceGroupList) {
    _serverSelectorPopup->SetActive(true);
    _serverSelectorPopup->SetAsLastSibling();
    _serverSelectorPopup->Initialize([this](bool) { CloseServerSelectorPopup(); }, false, serviceGroupList);
}

void OptionPopup::CloseServerSelectorPopup() {
    _serverSelectorPopup->SetActive(false);
}

void OptionPopup::SetAccountTabPage() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    _nicknameText->SetActive(true);
    _nicknameText->SetPlainText(
        data ? LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), data->Nickname) : "");
    _nicknameInputField->SetActive(false);
    _nicknameInputField->SetText("", false);
    const DateTime now = UIServices::Current().UtcNow();
    _changeNicknameButton->SetActive(
        Shared::AccountLogic::IsAbleToChangeNickname(data ? data->NicknameChangedAt : now, now));
    _changeNicknameOkButton->SetActive(false);
    _changeNicknameCancelButton->SetActive(false);

    const std::string accountName = CachedAccountName();
    const bool hasEmail = Shared::AccountLogic::IsValidAccountName(accountName);
    _emailLabel->SetActive(true);
    _emailText->SetActive(true);
    _emailText->SetPlainText(hasEmail ? accountName : "GUEST");
    _emailInputField->SetActive(false);
    _emailInputField->SetText("", false);
    for (Widget* row : {_newPasswordRow, _confirmPasswordRow})
        row->SetActive(false);
    _newPasswordInputField->SetText("", false);
    _confirmPasswordInputField->SetText("", false);
    _settingEmailDescription->SetActive(!hasEmail);
    _settingEmailButton->SetActive(!hasEmail);
    _okEmailButton->SetActive(false);
    _cancelEmailButton->SetActive(false);
    _switchAccountButton->SetActive(true);
    _resetPasswordButton->SetActive(hasEmail);
    _resetPasswordButton->SetInteractable(hasEmail && ResetPasswordPopup::CanResetPassword());
    if (hasEmail && data)
        GameClient::Instance().CS().UpdateRecoveryEmailAchievement(GameClient::StandardOnError(),
                                                                   GameClient::StandardWaitBeforeRetry());
}

void OptionPopup::SetChangeNicknamePage() {
    _nicknameText->SetActive(false);
    _nicknameInputField->SetActive(true);
    _nicknameInputField->SetText("", false);
    _nicknameInputField->Focus();
    _changeNicknameButton->SetActive(false);
    _changeNicknameOkButton->SetActive(true);
    _changeNicknameCancelButton->SetActive(true);
    _settingEmailDescription->SetActive(false);
    _settingEmailButton->SetActive(false);
    _okEmailButton->SetActive(false);
    _cancelEmailButton->SetActive(false);
    _switchAccountButton->SetActive(false);
    _resetPasswordButton->SetActive(false);
}

void OptionPopup::SetChangeEmailPage() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    _nicknameText->SetActive(true);
    _nicknameText->SetPlainText(
        data ? LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), data->Nickname) : "");
    _nicknameInputField->SetActive(false);
    _nicknameInputField->SetText("", false);
    _changeNicknameButton->SetActive(false);
    _changeNicknameOkButton->SetActive(false);
    _changeNicknameCancelButton->SetActive(false);
    _emailLabel->SetActive(true);
    _emailText->SetActive(false);
    _emailInputField->SetActive(true);
    _emailInputField->SetText("", false);
    _emailInputField->Focus();
    for (Widget* row : {_newPasswordRow, _confirmPasswordRow})
        row->SetActive(true);
    _newPasswordInputField->SetText("", false);
    _confirmPasswordInputField->SetText("", false);
    _settingEmailDescription->SetActive(false);
    _settingEmailButton->SetActive(false);
    _okEmailButton->SetActive(true);
    _cancelEmailButton->SetActive(true);
    UpdateOkEmailButton();
    _switchAccountButton->SetActive(false);
    _resetPasswordButton->SetActive(false);
}

void OptionPopup::UpdateOkEmailButton() {
    _okEmailButton->SetInteractable(CheckEmailAndPasswordValidFormat(
        _emailInputField->Text(), _newPasswordInputField->Text(), _confirmPasswordInputField->Text()));
}

void OptionPopup::ChangeNickname() {
    const std::string nickname = RemoveWhiteSpace(_nicknameInputField->Text());
    _nicknameInputField->SetText(nickname, false);
    RequestButtonLock::TrySend(*_changeNicknameOkButton, [this, nickname](std::function<void()> unlock) {
        Shared::ChangeNicknameRequest request;
        request.NewNickname = nickname;
        auto onCompleted = [this, unlock,
                            handle = Handle<OptionPopup>(this)](Shared::ChangeNicknameResponse& response) {
            unlock();
            if (!handle.Get())
                return;
            SetAccountTabPage();
            using Code = Shared::ChangeNicknameResultCode;
            if (response.ResultCode == Code::Success) {
                _changeNicknameButton->SetActive(false);
                if (auto* lobby = FindComponentInParents<LobbySceneUIRoot>())
                    lobby->UserInfoGroup().UpdateNickname(response.Nickname);
            } else if (response.ResultCode == Code::InvalidNickname || response.ResultCode == Code::NoChanceLeft) {
                ShowMessage(*this, "Invalid Nickname", "Please try another name");
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

void OptionPopup::SetRecoveryEmail() {
    const std::string email = _emailInputField->Text();
    const std::string password = _newPasswordInputField->Text();
    if (!CheckEmailAndPasswordValidFormat(email, password, _confirmPasswordInputField->Text()))
        return;
    const ClientSettings* settings = Settings();
    if (!settings)
        return;
    const std::string secret = Shared::AccountLogic::HashString(password, settings->AccountSecretSalt);
    RequestButtonLock::TrySend(*_okEmailButton, [this, email, secret](std::function<void()> unlock) {
        SetIdAndPasswordRequest request;
        request.NewAccountName = email;
        request.NewAccountSecret = secret;
        auto onCompleted = [this, unlock, handle = Handle<OptionPopup>(this)](SetIdAndPasswordResponse& response) {
            unlock();
            using Code = SetIdAndPasswordResultCode;
            // The login is kept even when the popup is gone: the session has already moved to the new name.
            if (response.ResultCode == Code::Success)
                GameService::Instance().SaveUserAuthenticationData(GameClient::Instance().CS().BaseAddress(),
                                                                   response.AccountId.value_or(0),
                                                                   response.NewAccountName, response.AccessToken);
            if (!handle.Get())
                return;
            SetAccountTabPage();
            if (response.ResultCode == Code::AlreadyExistAccountName || response.ResultCode == Code::InvalidAccountName)
                ShowMessage(*this, "Invalid Account Name", "Try another e-mail");
            else if (response.ResultCode == Code::InvalidSecret)
                ShowMessage(*this, "Invalid Password", "Try another password");
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

template <class T>
void OptionPopup::BindAccountPopup(VexelButton& button, bool reapplyAccountPage) {
    button.onClick().Clear();
    button.onClick().Add([this, &button, reapplyAccountPage] {
        OpenAccountPopup(button, reapplyAccountPage,
                         [](BaseSceneUIRoot& root, BasePopup::CloseRequester close) -> BasePopup* {
                             auto& popup = root.CreateAndAddPopup<T>(T::TEMPLATE_PATH, true);
                             popup.Initialize(std::move(close));
                             return &popup;
                         });
    });
}

// The account popups open over this one; their button stays off until they close.
void OptionPopup::OpenAccountPopup(VexelButton& button, bool reapplyAccountPage,
                                   const std::function<BasePopup*(BaseSceneUIRoot&, BasePopup::CloseRequester)>& open) {
    BaseSceneUIRoot* root = RootOf(*this);
    if (!root || !button.IsEnabled())
        return;
    button.SetEnabled(false);
    auto opened = std::make_shared<Handle<BasePopup>>();
    *opened = open(*root, [root, opened, reapplyAccountPage, self = Handle<OptionPopup>(this),
                           buttonHandle = Handle<VexelButton>(&button)](bool skipAnimation) {
        if (BasePopup* popup = opened->Get())
            root->CloseAndDestroyPopup(
                *popup, [] {}, skipAnimation);
        if (OptionPopup* option = self.Get(); option && reapplyAccountPage)
            option->SetAccountTabPage();
        if (VexelButton* alive = buttonHandle.Get())
            alive->SetEnabled(true);
    });
}

}  // namespace Vexel
