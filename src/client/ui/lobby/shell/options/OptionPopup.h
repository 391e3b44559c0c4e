// The lobby's settings: the device options (volumes, language, joystick, vibration, fainter effects, where the guild
// chat sits in a stage) on one tab, the account (nickname, recovery e-mail, switching, resetting, forgetting and
// deleting the account, the server) on the other.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/options/ServerSelectorPopup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class BaseSceneUIRoot;

// A toggle of the option popup: lit while it is on.
class OptionToggle final : public Toggle {
public:
    explicit OptionToggle(const std::string& text);

protected:
    void ShowState() override;
};

// Lit for a player who has bought something and has set no recovery e-mail.
RedDotStatus CheckRecoveryEmailRedDot(const Shared::UserGameData* data);

VEXEL_ENUM(OptionPopupInitialState, Normal = 0, ChangeNickname = 1, SetRecoveryEmail = 2);

class OptionPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Option/OptionPopup";
    static constexpr const char* SOUND_ON_ICON_PATH = "Stages/UIs/Popups/PauseMenuPopup/SoundOnIcon.png";
    static constexpr const char* SOUND_OFF_ICON_PATH = "Stages/UIs/Popups/PauseMenuPopup/SoundOffIcon.png";
    // Weight units: a one-byte character weighs 1, any other 2.
    static constexpr int NICKNAME_MAX_COUNT = 16;
    static constexpr std::size_t EMAIL_MAX_COUNT_ASCII = 128;
    static constexpr std::size_t PASSWORD_MAX_COU_ASCII = 32;

    using InitialState = OptionPopupInitialState;

    OptionPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    InitialState optionPopupInitialState = InitialState::Normal);
    void SetAccountTabPage();
    void SetChangeNicknamePage();
    void SetChangeEmailPage();
    void AddServerSelectorPopup(const Shared::ServiceGroupList& serviceGroupList);
    void CloseServerSelectorPopup();
    bool IsAccountTabOpen() const { return _accountTab->IsActive(); }

    VexelButton* _optionTabButton = nullptr;
    VexelButton* _accountTabButton = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _customerSupportButton = nullptr;
    Widget* _optionTab = nullptr;
    Widget* _accountTab = nullptr;
    Slider* _bgmVolumeSlider = nullptr;
    Image* _bgmSoundIcon = nullptr;
    Slider* _effectVolumeSlider = nullptr;
    Image* _effectSoundIcon = nullptr;
    Dropdown* _languageDropdown = nullptr;
    OptionToggle* _dynamicJoystickTypeToggle = nullptr;
    OptionToggle* _floatingJoystickTypeToggle = nullptr;
    Label* _joystickDescriptionText = nullptr;
    OptionToggle* _vibrationONToggle = nullptr;
    OptionToggle* _vibrationOffToggle = nullptr;
    Label* _playerEffectWeakLabelText = nullptr;
    OptionToggle* _playerEffectWeakOnToggle = nullptr;
    OptionToggle* _playerEffectWeakOffToggle = nullptr;
    Label* _playerEffectWeakUnlockDescriptionText = nullptr;
    OptionToggle* _leftToggle = nullptr;
    OptionToggle* _hideToggle = nullptr;
    OptionToggle* _rightToggle = nullptr;

    Label* _nicknameText = nullptr;
    InputField* _nicknameInputField = nullptr;
    VexelButton* _changeNicknameButton = nullptr;
    VexelButton* _changeNicknameOkButton = nullptr;
    VexelButton* _changeNicknameCancelButton = nullptr;
    Label* _emailLabel = nullptr;
    Label* _emailText = nullptr;
    InputField* _emailInputField = nullptr;
    Widget* _newPasswordRow = nullptr;
    InputField* _newPasswordInputField = nullptr;
    Widget* _confirmPasswordRow = nullptr;
    InputField* _confirmPasswordInputField = nullptr;
    Label* _settingEmailDescription = nullptr;
    VexelButton* _settingEmailButton = nullptr;
    VexelButton* _okEmailButton = nullptr;
    VexelButton* _cancelEmailButton = nullptr;
    VexelButton* _switchAccountButton = nullptr;
    VexelButton* _resetPasswordButton = nullptr;
    VexelButton* _forgetAccountButton = nullptr;
    VexelButton* _deleteAccountButton = nullptr;
    Label* _serverNameText = nullptr;
    VexelButton* _changeServerButton = nullptr;
    ServerSelectorPopup* _serverSelectorPopup = nullptr;

private:
    void ShowOptionTab(bool show);
    void LocalizeTexts();
    void BuildOptionTab();
    void BuildAccountTab();
    void InitializeOptionTab();
    void InitializePlayerEffectWeak();
    void InitializeAccountTab();
    void InitializeServerRow();
    void ChangeNickname();
    void SetRecoveryEmail();
    void UpdateOkEmailButton();
    template <class T>
    void BindAccountPopup(VexelButton& button, bool reapplyAccountPage);
    void OpenAccountPopup(VexelButton& button, bool reapplyAccountPage,
                          const std::function<BasePopup*(BaseSceneUIRoot&, BasePopup::CloseRequester)>& open);
};

// The longest beginning of the text whose weight is at most `maxWeight`, cut between whole characters.
std::string CutNicknameToWeight(std::string_view text, int maxWeight);
// The text without any white space of any script.
std::string RemoveWhiteSpace(std::string_view text);
// Only what may stand in an e-mail address, at most `maxCount` characters.
std::string FilterEmailInput(std::string_view text, std::size_t maxCount);
// Only printable ASCII without the space, at most `maxCount` characters.
std::string FilterPasswordInput(std::string_view text, std::size_t maxCount);
// Whether the e-mail page may be sent: nothing blank, a valid address and the password typed twice alike.
bool CheckEmailAndPasswordValidFormat(const std::string& email, const std::string& password,
                                      const std::string& confirmation);
// The server row's name for the current address, by the rule of the review and development addresses first.
std::string ServerNameOf(const std::string& current, const std::string& reviewFallback, const std::string& development,
                         const Shared::ServiceGroupList* list);

}  // namespace Vexel
