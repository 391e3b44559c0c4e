// The lobby's settings: the device options (volumes, language, joystick, vibration) on one tab, the account
// (nickname, e-mail, switching and deleting the account) on the other.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace Vexel {

// A toggle of the option popup: lit while it is on.
class OptionToggle final : public Toggle {
public:
    explicit OptionToggle(const std::string& text);

protected:
    void ShowState() override;
};

class OptionPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Option/OptionPopup";
    // Weight units: a one-byte character weighs 1, any other 2.
    static constexpr int NICKNAME_MAX_COUNT = 16;

    OptionPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick);
    void ShowOptionTab(bool show);
    void SetAccountTabPage();
    void SetChangeNicknamePage();

    VexelButton* _optionTabButton = nullptr;
    VexelButton* _accountTabButton = nullptr;
    VexelButton* _closeButton = nullptr;
    Widget* _optionTab = nullptr;
    Widget* _accountTab = nullptr;
    Slider* _bgmVolumeSlider = nullptr;
    Slider* _effectVolumeSlider = nullptr;
    Dropdown* _languageDropdown = nullptr;
    OptionToggle* _dynamicJoystickTypeToggle = nullptr;
    OptionToggle* _floatingJoystickTypeToggle = nullptr;
    Label* _joystickDescriptionText = nullptr;
    OptionToggle* _vibrationONToggle = nullptr;
    OptionToggle* _vibrationOffToggle = nullptr;
    Label* _nicknameText = nullptr;
    InputField* _nicknameInputField = nullptr;
    VexelButton* _changeNicknameButton = nullptr;
    VexelButton* _changeNicknameOkButton = nullptr;
    VexelButton* _changeNicknameCancelButton = nullptr;
    Label* _emailText = nullptr;
    VexelButton* _switchAccountButton = nullptr;
    VexelButton* _deleteAccountButton = nullptr;

private:
    void InitializeOptionTab();
    void InitializeAccountTab();
    void ChangeNickname();
    void OpenAccountPopup(VexelButton& button, bool reapplyAccountPage,
                          const std::function<BasePopup*(BasePopup::CloseRequester)>& open);
};

// The longest beginning of the text whose weight is at most `maxWeight`, cut between whole characters.
std::string CutNicknameToWeight(std::string_view text, int maxWeight);

}  // namespace Vexel
