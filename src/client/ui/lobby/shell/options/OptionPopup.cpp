/*
 * Builds the two-tab options window and ties its controls to the settings they change. The
 * constructor lays out the widgets, mostly without text; Initialize must follow, as it wires the
 * buttons, puts in the localized texts, loads the stored values and opens the requested tab. In
 * the option tab each setting is shown first and only then given a handler that writes the
 * player's change back, to the sound manager, the joystick, the game service or the chat window.
 * The popup keeps no copy of these settings, so those owners stay the single source. Rows and
 * their labels are found again by node name, which ties the building code to the code that sets
 * the texts.
 */
#include "client/ui/lobby/shell/options/OptionPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/options/OptionRows.h"
#include "client/ui/stage/hud/StageChattingWindow.h"
#include "client/ui/stage/hud/StageJoystick.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

namespace {

using namespace ScreenKit;
using namespace OptionRows;

// The tabs wear the mission centre's tab faces, so that every tabbed window of the lobby reads alike: the open tab
// dark, the other one lit.
constexpr const char* TAB_SELECTED_PATH = "Lobbys/UIs/MissionCenters/MissionCenterInteractableButton";
constexpr const char* TAB_UNSELECTED_PATH = "Lobbys/UIs/MissionCenters/MissionCenterNotInteractableButton";
// Applied to the open tab over the TAB_UNSELECTED_PATH sprite; the closed tab takes
// TAB_SELECTED_PATH with plain white. ShowOptionTab is where the two are paired.
constexpr Color ShownTabTint{4 / 255.0f, 24 / 255.0f, 35 / 255.0f, 1};
constexpr Color UnlockedMarker{66 / 255.0f, 185 / 255.0f, 196 / 255.0f, 1};
constexpr Color LockedText{0.7f, 0.7f, 0.7f, 1};
constexpr Color LockedMarker{0.4f, 0.4f, 0.4f, 1};

// The fixed width makes the control after each caption start at the same x, however long the
// translated caption is.
Label& RowLabel(Widget& row, const std::string& name, float width = 260) {
    TextStyle style = BodyText().OnOneLine();
    style.Horizontal = TextAlign::Left;
    Label& label = AddText(row, name, "", style);
    label.SetSize({width, 90});
    return label;
}

// Does nothing when the row is null, the child is not found or the child is not a Label. A renamed
// row or label therefore raises no error; its caption just stays as it was.
void SetCaption(Node* row, std::string_view labelName, std::string_view key) {
    if (auto* label = row ? dynamic_cast<Label*>(row->FindChild(labelName)) : nullptr)
        label->SetText(Localize(key));
}

// Unlike SetCaption this has no null check, so the button must have been built with a text label.
void SetButtonText(VexelButton& button, std::string_view key) {
    button.ButtonText()->SetText(Localize(key));
}

// Relies on the child name "Label" given in the OptionToggle constructor.
void SetToggleText(OptionToggle& toggle, std::string_view key) {
    if (auto* label = dynamic_cast<Label*>(toggle.FindChild("Label")))
        label->SetText(Localize(key));
}

Image& SoundIcon(Widget& row, std::string name) {
    auto& icon = row.AddChild<Image>(std::move(name));
    icon.SetSize({90, 90});
    return icon;
}

void ShowSoundIcon(Image& icon, bool on) {
    icon.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(on ? OptionPopup::SOUND_ON_ICON_PATH
                                                                    : OptionPopup::SOUND_OFF_ICON_PATH));
}

Slider& VolumeSlider(Widget& row, std::string name) {
    auto& slider = row.AddChild<Slider>(std::move(name), 6.0f);
    slider.SetShape(InsetShape());
    slider.FillImage().SetShape(PillShape(Colors::Secondary));
    slider.SetSize({460, 56});
    // The lower end is the same constant that BindVolume treats as silence, so dragging the slider
    // fully down is what shows the "off" icon.
    slider.SetRange(SoundManager::VOLUME_SLIDER_MINVALUE, 1);
    return slider;
}

// Shows the stored volume, then stores every move; the icon turns when the volume crosses silence.
void BindVolume(Slider& slider, Image& icon, std::function<float()> read, std::function<void(float)> store) {
    // Read here, before the function is moved into the handler below; after the move it could no
    // longer be called from this scope.
    const float volume = read();
    ShowSoundIcon(icon, volume > SoundManager::VOLUME_SLIDER_MINVALUE);
    slider.SetValue(volume, false);
    // The handler keeps a reference to the icon, so the icon has to live as long as the slider can
    // report changes. Here both are children of the same row.
    slider.OnValueChanged.Add([&icon, read = std::move(read), store = std::move(store)](float value) {
        // The old volume must be read before store() overwrites it, since the crossing is found by
        // comparing old and new. From the minimum to 1, stored <= Silence and value > Silence, so
        // the "on" icon is loaded; from 1 to the minimum the second branch loads the "off" icon.
        // Moves that stay on one side load no sprite.
        const float stored = read();
        constexpr float Silence = SoundManager::VOLUME_SLIDER_MINVALUE;
        if (stored <= Silence && value > Silence)
            ShowSoundIcon(icon, true);
        else if (stored > Silence && value <= Silence)
            ShowSoundIcon(icon, false);
        store(value);
    });
}

OptionToggle& AddToggle(Widget& group, std::string name, const std::string& text) {
    return group.AddChild<OptionToggle>(std::move(name), text);
}

ToggleGroup& AddToggleGroup(Widget& row, std::string name) {
    auto& group = row.AddChild<ToggleGroup>(std::move(name));
    group.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing});
    return group;
}

// Floating goes with the "FIXED" texts, here and on its toggle. JoystickType::Fixed has no toggle
// in this popup and yields an empty key, which callers have to check for before localizing.
std::string_view JoystickDescription(JoystickType type) {
    switch (type) {
        case JoystickType::Dynamic: return "UI_OPTION_POPUP_MOVABLE_DESCRIPTION";
        case JoystickType::Floating: return "UI_OPTION_POPUP_FIXED_DESCRIPTION";
        case JoystickType::Fixed: break;
    }
    return {};
}

// Each language under its own name, as a player who reads only that language looks for it; the dropdown keeps the
// order of the language values, so an entry's index is its value.
std::string_view LanguageOwnName(LanguageType language) {
    switch (language) {
        case LanguageType::Korean: return "한국어";
        case LanguageType::English: return "English";
        case LanguageType::TraditionalChinese: return "繁體中文";
        case LanguageType::SimplifiedChinese: return "简体中文";
        case LanguageType::Japanese: return "日本語";
        case LanguageType::Portuguese: return "Português";
        case LanguageType::Vietnamese: return "Tiếng Việt";
        case LanguageType::Thai: return "ไทย";
        case LanguageType::Spanish: return "Español";
    }
    // Reached by a value without a case above, so a newly added language still gets an entry and
    // the indexes after it do not shift.
    return EnumName(language);
}

}  // namespace

namespace OptionRows {

using namespace ScreenKit;

// Adds a row whose caption is named after it: "Music" gets a child "MusicLabel", the name
// LocalizeTexts later looks for. The caption starts empty. Pass label to receive a pointer to it
// when the caller needs to rename or restyle it; null is accepted.
Widget& SettingRow(Widget& tab, const std::string& name, Label** label) {
    Widget& row = AddRow(tab, name);
    // The tab stretches its rows; each fills from the left, so that the captions of a tab stand in one column
    // whatever follows them.
    row.EditChildLayout()->Horizontal = Align::Start;
    row.EditChildLayout()->Vertical = Align::Center;
    Label& caption = RowLabel(row, name + "Label");
    if (label)
        *label = &caption;
    return row;
}

// The popups of this popup open in the root that opened it.
BaseSceneUIRoot* RootOf(Node& node) {
    return node.FindComponentInParents<BaseSceneUIRoot>();
}

// Null when there are no current UI services or when they carry no settings, so callers check the
// result.
const ClientSettings* Settings() {
    const UIServices* services = UIServices::TryCurrent();
    return services ? services->Settings : nullptr;
}

// Ignores the request when there are no UI services, no OpenURL function is set or the address is
// empty, so callers can pass a configured value unchecked.
void OpenWebPage(const std::string& url) {
    if (const UIServices* services = UIServices::TryCurrent(); services && services->OpenURL && !url.empty())
        services->OpenURL(url);
}

}  // namespace OptionRows

OptionToggle::OptionToggle(const std::string& text) {
    SetSize({220, SmallButtonHeight});
    AddChild<Label>("Label", text, ButtonText().Sized(34).OnOneLine()).StretchOverParent();
    auto& marker = AddChild<Image>("_checkMarker", PillShape(UnlockedMarker));
    marker.SetSize({24, 24});
    marker.PinTo(Anchor::TopRight, {-14, -14});
    // Has to come last: ShowState finds the marker by name, and before the marker is added there
    // would be nothing to hide for a toggle that is off.
    ShowState();
}

// Derives both the shape and the marker's visibility from IsOn(), so the two signs of the state
// cannot disagree after a call.
void OptionToggle::ShowState() {
    SetShape(IsOn() ? PrimaryButtonShape() : SecondaryButtonShape());
    if (Node* marker = FindChild("_checkMarker"))
        marker->SetActive(IsOn());
}

OptionPopup::OptionPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1000);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    Widget& tabs = AddRow(panel, "_tabs");
    _optionTabButton = &SecondaryButton(tabs, "_optionTabButton");
    _accountTabButton = &SecondaryButton(tabs, "_accountTabButton");
    _closeButton = &SecondaryButton(tabs, "_closeButton", "X");
    // The minimum size is cleared first so that it cannot hold the button wider than the
    // ButtonHeight set next.
    _closeButton->SetMinSize({});
    _closeButton->SetWidth(ButtonHeight);
    _optionTab = &AddColumn(panel, "_optionTab");
    _accountTab = &AddColumn(panel, "_accountTab");
    _customerSupportButton = &SecondaryButton(panel, "_customerSupportButton");
    // Both builders add rows to the columns created above, so they cannot run before _optionTab
    // and _accountTab are set.
    BuildOptionTab();
    BuildAccountTab();
    // A child of the popup itself, not of the panel, so the panel's column layout does not give it
    // a place among the tabs.
    _serverSelectorPopup = &AddChild<ServerSelectorPopup>("_serverSelectorPopup");
}

// The row names passed here are lookup keys for LocalizeTexts; change them in both places. The
// toggles get empty texts because their captions depend on the language and are set there too.
void OptionPopup::BuildOptionTab() {
    Widget& music = SettingRow(*_optionTab, "Music");
    _bgmSoundIcon = &SoundIcon(music, "_bgmSoundIcon");
    _bgmVolumeSlider = &VolumeSlider(music, "_bgmVolumeSlider");
    Widget& effect = SettingRow(*_optionTab, "Effect");
    _effectSoundIcon = &SoundIcon(effect, "_effectSoundIcon");
    _effectVolumeSlider = &VolumeSlider(effect, "_effectVolumeSlider");
    Widget& language = SettingRow(*_optionTab, "Language");
    _languageDropdown = &Selector(language, "_languageDropdown");
    _languageDropdown->SetWidth(560);

    // Only two of the joystick types are offered. If Fixed is the stored type, neither toggle is
    // lit and the description below stays blank.
    ToggleGroup& joystick = AddToggleGroup(SettingRow(*_optionTab, "Joystick"), "_joystickToggleGroup");
    _dynamicJoystickTypeToggle = &AddToggle(joystick, "_dynamicJoystickTypeToggle", "");
    _floatingJoystickTypeToggle = &AddToggle(joystick, "_floatingJoystickTypeToggle", "");
    _joystickDescriptionText =
        &AddText(*_optionTab, "_joystickDescriptionText", "", CaptionText().Tinted(Colors::TextDim));
    _joystickDescriptionText->SetSize({900, 70});

    ToggleGroup& vibration = AddToggleGroup(SettingRow(*_optionTab, "Vibration"), "_vibrationToggleGroup");
    _vibrationONToggle = &AddToggle(vibration, "_vibrationONToggle", "");
    _vibrationOffToggle = &AddToggle(vibration, "_vibrationOffToggle", "");

    // The caption pointer is kept because InitializePlayerEffectWeak recolours it according to the
    // lock state.
    ToggleGroup& weak = AddToggleGroup(SettingRow(*_optionTab, "PlayerEffectWeak", &_playerEffectWeakLabelText),
                                       "_playerEffectWeakToggleGroup");
    _playerEffectWeakOnToggle = &AddToggle(weak, "_playerEffectWeakOnToggle", "");
    _playerEffectWeakOffToggle = &AddToggle(weak, "_playerEffectWeakOffToggle", "");
    _playerEffectWeakUnlockDescriptionText =
        &AddText(*_optionTab, "_playerEffectWeakUnlockDescriptionText", "", CaptionText().Tinted(Colors::TextDim));
    _playerEffectWeakUnlockDescriptionText->SetSize({900, 70});

    Label* chatLabel = nullptr;
    Widget& chatRow = SettingRow(*_optionTab, "ChatPosition", &chatLabel);
    // Replaces the default name "ChatPositionLabel". LocalizeTexts searches for this new name, and
    // with any other the caption would stay empty.
    chatLabel->SetName("_inGameGuildChattingWindowPositionText");
    ToggleGroup& chat = AddToggleGroup(chatRow, "_chatPositionToggleGroup");
    _leftToggle = &AddToggle(chat, "_leftToggle", "");
    _hideToggle = &AddToggle(chat, "_hideToggle", "");
    _rightToggle = &AddToggle(chat, "_rightToggle", "");
    // Three toggles at the default width of 220 take 660, which with the 260 caption makes 920
    // before spacing and padding in a panel 1000 wide. At 180 they take 540, or 800 with the
    // caption.
    for (OptionToggle* toggle : {_leftToggle, _hideToggle, _rightToggle})
        toggle->SetWidth(180);
}

// Order matters here: click handlers and tab contents are set up first, because the initial state
// at the end is reached by invoking those same handlers.
void OptionPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                             InitialState optionPopupInitialState) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _serverSelectorPopup->SetActive(false);
    _optionTabButton->onClick().Clear();
    _optionTabButton->onClick().Add([this] { ShowOptionTab(true); });
    _accountTabButton->SetActive(true);
    _accountTabButton->onClick().Clear();
    // The account page is set again on each click of its tab, after the tab has been made active.
    _accountTabButton->onClick().Add([this] {
        ShowOptionTab(false);
        SetAccountTabPage();
    });
    // The badge gets a function rather than a result, so each evaluation looks at the player data
    // cached at that moment.
    AddBadge(*_accountTabButton,
             [] { return CheckRecoveryEmailRedDot(GameClient::CachedPlayerData()) != RedDotStatus::None; });
    CloseOnClick(*_closeButton, false);
    _customerSupportButton->onClick().Clear();
    // The language is read at the click, not when the popup is set up. Korean leads to the Korean
    // forum and every other language to the global one; without settings the click does nothing.
    _customerSupportButton->onClick().Add([] {
        if (const ClientSettings* settings = Settings())
            OpenWebPage(Localizer::Instance().CurrentLanguage() == LanguageType::Korean ? settings->ForumUrlKorean
                                                                                        : settings->ForumUrlGlobal);
    });

    LocalizeTexts();
    InitializeOptionTab();
    InitializeAccountTab();

    // A requested state is reached as a player would reach it: the account tab is clicked first,
    // which activates and sets its page, then the button on it. Those cases return early, since
    // falling through to the last line would switch back to the option tab.
    switch (optionPopupInitialState) {
        case InitialState::SetRecoveryEmail:
            _accountTabButton->OnClick.Invoke();
            _settingEmailButton->OnClick.Invoke();
            return;
        case InitialState::ChangeNickname:
            _accountTabButton->OnClick.Invoke();
            _changeNicknameButton->OnClick.Invoke();
            return;
        case InitialState::Normal: break;
        // An unhandled state is only logged; the popup still opens, on the option tab.
        default:
            Log::I().Warn(Format("옵션 팝업 초기 상태 {0}가 구현되지 않았습니다.", EnumName(optionPopupInitialState)));
            break;
    }
    _optionTabButton->OnClick.Invoke();
}

// Shows exactly one of the two tabs and swaps the faces of their buttons. Both buttons are fully
// restyled on each call, so the result does not depend on which tab was open before.
void OptionPopup::ShowOptionTab(bool show) {
    _optionTab->SetActive(show);
    _accountTab->SetActive(!show);
    VexelButton& shown = show ? *_optionTabButton : *_accountTabButton;
    VexelButton& other = show ? *_accountTabButton : *_optionTabButton;
    ResourcePool& pool = ResourcePool::Instance();
    // The buttons were created with a shape of the shared button style; it is removed so that the
    // sprite serves as the face.
    shown.SetShape(std::nullopt);
    shown.SetSprite(pool.LoadResource<Sprite>(TAB_UNSELECTED_PATH));
    shown.SetColor(ShownTabTint);
    other.SetShape(std::nullopt);
    other.SetSprite(pool.LoadResource<Sprite>(TAB_SELECTED_PATH));
    // Back to white, because this button may still carry ShownTabTint from when its own tab was
    // open.
    other.SetColor({1, 1, 1, 1});
}

// Writes through widget pointers of both tabs without null checks, so both builders must have run.
// Captions held as members are set directly, the others are looked up by row name and label name.
void OptionPopup::LocalizeTexts() {
    SetButtonText(*_optionTabButton, "UI_OPTION_POPUP_OPTION");
    SetButtonText(*_accountTabButton, "UI_OPTION_POPUP_ACCOUNT");
    SetButtonText(*_customerSupportButton, "UI_OPTION_POPUP_CUSTOMER_SUPPORT");
    Widget& option = *_optionTab;
    SetCaption(option.FindChild("Music"), "MusicLabel", "UI_OPTION_POPUP_MUSIC");
    SetCaption(option.FindChild("Effect"), "EffectLabel", "UI_OPTION_POPUP_SOUND");
    SetCaption(option.FindChild("Language"), "LanguageLabel", "UI_OPTION_POPUP_LANGUAGE");
    SetCaption(option.FindChild("Joystick"), "JoystickLabel", "UI_OPTION_POPUP_JOYSTICK");
    SetToggleText(*_dynamicJoystickTypeToggle, "UI_OPTION_POPUP_MOVABLE");
    SetToggleText(*_floatingJoystickTypeToggle, "UI_OPTION_POPUP_FIXED");
    SetCaption(option.FindChild("Vibration"), "VibrationLabel", "UI_OPTION_POPUP_VIBRATION");
    SetToggleText(*_vibrationONToggle, "UI_OPTION_ON");
    SetToggleText(*_vibrationOffToggle, "UI_OPTION_OFF");
    _playerEffectWeakLabelText->SetText(Localize("UI_OPTION_POPUP_EFFECT"));
    SetToggleText(*_playerEffectWeakOnToggle, "UI_OPTION_ON");
    SetToggleText(*_playerEffectWeakOffToggle, "UI_OPTION_OFF");
    // The chapter number comes from the game service's constant and is put into the text, so the
    // hint follows when the unlock chapter changes.
    _playerEffectWeakUnlockDescriptionText->SetText(
        Localize("UI_OPTION_POPUP_EFFECT_DESCRIPTION", GameService::EFFECT_WEAK_UNLOCK_CHAPTER));
    SetCaption(option.FindChild("ChatPosition"), "_inGameGuildChattingWindowPositionText",
               "UI_IN_GAME_GUILD_CHAT_POSITION");
    SetToggleText(*_leftToggle, "UI_LEFT");
    SetToggleText(*_hideToggle, "UI_HIDE");
    SetToggleText(*_rightToggle, "UI_RIGHT");

    Widget& account = *_accountTab;
    SetCaption(account.FindChild("Nickname"), "NicknameLabel", "UI_OPTION_POPUP_NICKNAME");
    _nicknameInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER");
    SetButtonText(*_changeNicknameButton, "UI_OPTION_POPUP_CHANGE");
    SetButtonText(*_changeNicknameOkButton, "UI_OK");
    SetButtonText(*_changeNicknameCancelButton, "UI_CANCEL");
    _emailLabel->SetText(Localize("UI_OPTION_POPUP_RECOVERY_EMAIL"));
    _emailInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER_EMAIL");
    SetCaption(_newPasswordRow, "NewPasswordLabel", "UI_OPTION_POPUP_NEW_PASSWORD");
    _newPasswordInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER_PASSWORD");
    SetCaption(_confirmPasswordRow, "ConfirmPasswordLabel", "UI_OPTION_POPUP_CONFIRM_PASSWORD");
    _confirmPasswordInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER_CONFIRM_PASSWORD");
    _settingEmailDescription->SetText(Localize("UI_OPTION_POPUP_RECOVERY_EMAIL_DESCRIPTION"));
    SetButtonText(*_settingEmailButton, "UI_OPTION_SETTING");
    SetButtonText(*_okEmailButton, "UI_OK");
    SetButtonText(*_cancelEmailButton, "UI_CANCEL");
    SetButtonText(*_switchAccountButton, "UI_OPTION_POPUP_LOGIN_WITH_ANOTHER_ACCOUNT");
    SetButtonText(*_resetPasswordButton, "UI_OPTION_POPUP_RESET_PASSWORD");
    SetButtonText(*_forgetAccountButton, "UI_OPTION_POPUP_FORGET_ACCOUNT");
    SetButtonText(*_deleteAccountButton, "UI_OPTION_POPUP_DELETE_ACCOUNT");
    SetCaption(account.FindChild("ServerName"), "ServerNameLabel", "UI_OPTION_POPUP_SERVER_NAME_LABEL");
    SetButtonText(*_changeServerButton, "UI_OPTION_POPUP_CHANGE_SERVER_BUTTON");
}

// Each control gets its stored value before its own handler is added, so loading does not pass
// through that handler and write the value back.
void OptionPopup::InitializeOptionTab() {
    SoundManager& sounds = EngineGlobal::Sounds();
    BindVolume(
        *_bgmVolumeSlider, *_bgmSoundIcon, [&sounds] { return sounds.GetBGMVolume(); },
        [&sounds](float volume) { sounds.SetBGMVolume(volume); });
    BindVolume(
        *_effectVolumeSlider, *_effectSoundIcon, [&sounds] { return sounds.GetEffectVolume(); },
        [&sounds](float volume) { sounds.SetEffectVolume(volume); });

    std::vector<std::string> names;
    for (const LanguageType type : EnumValues<LanguageType>())
        names.emplace_back(LanguageOwnName(type));
    _languageDropdown->SetOptions(names);
    // The language value is used directly as the index, and the handler below casts the index
    // back. Both need the language values to run from 0 without gaps, in the order of EnumValues.
    _languageDropdown->SetValue(static_cast<int>(Localizer::Instance().CurrentLanguage()), false);
    // Choosing an entry changes nothing yet; it opens a message popup whose callback does the
    // switch. Without a scene root to hold that popup the choice has no effect on the language.
    _languageDropdown->OnValueChanged.Add([this](int index) {
        const auto chosen = static_cast<LanguageType>(index);
        BaseSceneUIRoot* root = RootOf(*this);
        if (!root)
            return;
        // The callback captures only the chosen language, not this popup, so it does not depend on
        // the popup still existing when it runs.
        root->AddCommonMessagePopup(
            Localize("UI_CHANGE_LANGUAGE_TITLE"), Localize("UI_CHANGE_LANGUAGE_MESSAGE", EnumName(chosen)),
            Localize("UI_CHANGE_LANGUAGE_RESTART"), [chosen] {
                // The choice is stored and saved before the services are reinitialized and the
                // scene changes, so the new language is already on record when the restart begins.
                LocalizedText::SetCurrentLanguageSetting(chosen);
                Preferences::Current().Save();
                if (const UIServices& services = UIServices::Current(); services.ReinitializeForLanguage)
                    services.ReinitializeForLanguage(chosen);
                EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                                "언어 변경");
            });
    });

    const JoystickType stored = StageJoystick::GetCurrentJoystickTypeSetting();
    _dynamicJoystickTypeToggle->SetIsOn(stored == JoystickType::Dynamic, false);
    _floatingJoystickTypeToggle->SetIsOn(stored == JoystickType::Floating, false);
    const std::string_view description = JoystickDescription(stored);
    // Localize is skipped for the empty key that JoystickDescription gives for Fixed; the line is
    // left blank instead.
    _joystickDescriptionText->SetText(description.empty() ? std::string() : Localize(description));
    for (const auto& [toggle, type] : {std::pair{_dynamicJoystickTypeToggle, JoystickType::Dynamic},
                                       std::pair{_floatingJoystickTypeToggle, JoystickType::Floating}}) {
        // Switching turns one toggle off and another on. Only the "on" change writes, so the order
        // in which the two are reported does not matter. The vibration, effect and chat toggles
        // below follow the same rule.
        toggle->OnValueChanged.Add([this, type](bool isOn) {
            if (!isOn)
                return;
            StageJoystick::SetCurrentJoystickTypeSetting(type);
            // No empty check is needed here: the type is Dynamic or Floating, and both have a
            // description.
            _joystickDescriptionText->SetText(Localize(JoystickDescription(type)));
        });
    }

    // One stored flag drives both toggles with opposite values, so exactly one of them is set on.
    const bool isVibrating = EngineGlobal::Sounds().ReadVibrationStatus();
    _vibrationONToggle->SetIsOn(isVibrating, false);
    _vibrationOffToggle->SetIsOn(!isVibrating, false);
    _vibrationONToggle->OnValueChanged.Add([](bool isOn) {
        if (isOn)
            EngineGlobal::Sounds().ActivateVibration(true);
    });
    _vibrationOffToggle->OnValueChanged.Add([](bool isOn) {
        if (isOn)
            EngineGlobal::Sounds().ActivateVibration(false);
    });

    InitializePlayerEffectWeak();

    // Ties each toggle to its position, for loading and for storing alike. A new position needs an
    // entry here, or the check after the loop throws once it is the stored one.
    const std::pair<OptionToggle*, StageChattingWindowPosition> positions[] = {
        {_leftToggle, StageChattingWindowPosition::Left},
        {_hideToggle, StageChattingWindowPosition::Hide},
        {_rightToggle, StageChattingWindowPosition::Right}};
    // The position is kept per account; a preview without one shows where a new account starts.
    const bool hasAccount = GameClient::CachedPlayerData() != nullptr;
    const StageChattingWindowPosition storedPosition =
        hasAccount ? StageChattingWindow::Position() : StageChattingWindowPosition::Left;
    bool shown = false;
    for (const auto& [toggle, position] : positions) {
        if (position == storedPosition) {
            toggle->SetIsOn(true, false);
            shown = true;
        }
        // Without an account no handler is added, so the toggles can be tried in a preview but
        // nothing is stored.
        if (hasAccount)
            toggle->OnValueChanged.Add([position](bool isOn) {
                if (isOn)
                    StageChattingWindow::SetPosition(position);
            });
    }
    // Reached when the stored position matches no toggle. The exception leaves Initialize before
    // the account tab is initialized and before any tab is opened.
    if (!shown)
        throw NotImplementedException(
            Format("스테이지 채팅창 위치 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(storedPosition)));
}

// Sets the look of the weak-effect row for its locked or unlocked state, and connects the toggles
// only when unlocked.
void OptionPopup::InitializePlayerEffectWeak() {
    GameService* service = ProcessWide<GameService>::TryGet();
    // Without a game service the option counts as locked, and the short-circuit keeps the null
    // pointer from being used.
    const bool unlocked = service && service->IsPlayerEffectWeakUnlocked(GameClient::CachedPlayerData());
    _playerEffectWeakUnlockDescriptionText->SetActive(!unlocked);
    const Color text = unlocked ? Color::White : LockedText;
    const Color marker = unlocked ? UnlockedMarker : LockedMarker;
    _playerEffectWeakLabelText->SetStyle(_playerEffectWeakLabelText->Style().Tinted(text));
    for (OptionToggle* toggle : {_playerEffectWeakOnToggle, _playerEffectWeakOffToggle}) {
        // While locked the toggles take no input; their text and marker turn grey and the unlock
        // hint is shown.
        toggle->SetInteractable(unlocked);
        if (auto* label = dynamic_cast<Label*>(toggle->FindChild("Label")))
            label->SetStyle(label->Style().Tinted(text));
        if (auto* check = dynamic_cast<Image*>(toggle->FindChild("_checkMarker")))
            check->SetShape(PillShape(marker));
    }
    // A locked row keeps its toggles without stored state and without handlers. Past this point
    // service cannot be null, since unlocked is true only when a service was found.
    if (!unlocked)
        return;
    const bool weak = service->IsPlayerEffectWeakActivated();
    _playerEffectWeakOnToggle->SetIsOn(weak, false);
    _playerEffectWeakOffToggle->SetIsOn(!weak, false);
    // The service is fetched again at the time of the change, so the handler holds no pointer from
    // the time of setup.
    _playerEffectWeakOnToggle->OnValueChanged.Add([](bool isOn) {
        if (isOn)
            GameService::Instance().ActivatePlayerEffectWeak(true);
    });
    _playerEffectWeakOffToggle->OnValueChanged.Add([](bool isOn) {
        if (isOn)
            GameService::Instance().ActivatePlayerEffectWeak(false);
    });
}

}  // namespace Vexel
