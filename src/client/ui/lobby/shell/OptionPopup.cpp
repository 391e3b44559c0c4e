/*
 * Builds the settings popup of the lobby: one tab for sound, language, joystick and vibration, one
 * for the nickname and the account. The constructor lays out the frame, and Initialize fills both
 * tabs, attaches the handlers and opens on the options. Option changes go straight to the sound
 * manager or the stored joystick setting, while a language change waits for a confirmation and
 * then restarts through another scene. The account tab switches between a display page and a
 * nickname editing page that share the same widgets. Work that finishes later, such as a server
 * reply or the closing of an account popup, reaches this popup through handles because it may be
 * gone by then.
 */
#include "client/ui/lobby/shell/OptionPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/SoundManager.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/AccountLoginPopup.h"
#include "client/ui/common/AccountSettingsPopups.h"
#include "client/ui/common/RequestButtonLock.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/stage/StageJoystick.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

namespace {

using namespace ScreenKit;

// The caption has a fixed width, so the controls that callers add after it start at the same x in
// every row.
Widget& SettingRow(Widget& tab, const std::string& name, const std::string& caption) {
    Widget& row = AddRow(tab, name);
    row.ChildLayout.Vertical = Align::Center;
    TextStyle style = BodyText().OnOneLine();
    style.Horizontal = TextAlign::Left;
    Label& label = AddText(row, name + "Label", caption, style);
    label.SetSize({260, 90});
    return row;
}

// The handler is attached after the starting value is set, so building the slider doesn't write
// that value back through `store`. The range starts at the sound manager's own minimum and ends at
// 1.
Slider& VolumeSlider(Widget& row, std::string name, float value, std::function<void(float)> store) {
    auto& slider = row.AddChild<Slider>(std::move(name), 6.0f);
    slider.SetShape(InsetShape());
    slider.FillImage().SetShape(PillShape(Colors::Secondary));
    slider.SetSize({520, 56});
    slider.SetRange(SoundManager::VOLUME_SLIDER_MINVALUE, 1);
    slider.SetValue(value, false);
    slider.OnValueChanged.Add(std::move(store));
    return slider;
}

// The starting state is set before the caller attaches its handler, so showing a stored setting
// doesn't store it again.
OptionToggle& AddToggle(Widget& group, std::string name, const std::string& text, bool isOn) {
    auto& toggle = group.AddChild<OptionToggle>(std::move(name), text);
    toggle.SetIsOn(isOn, false);
    return toggle;
}

// Gives a localization key, not a text. The Floating type is the one players see described under
// the FIXED key. JoystickType::Fixed has no toggle in this popup and yields an empty view, which
// must be checked before it is passed to Localize.
std::string_view JoystickDescription(JoystickType type) {
    switch (type) {
        case JoystickType::Dynamic: return "UI_OPTION_POPUP_MOVABLE_DESCRIPTION";
        case JoystickType::Floating: return "UI_OPTION_POPUP_FIXED_DESCRIPTION";
        case JoystickType::Fixed: break;
    }
    return {};
}

// A list that cannot be read leaves the login with no servers to choose from, not a broken popup.
ServiceGroupList ReadServiceGroupListOrEmpty() {
    try {
        return GameService::Instance().ReadServiceGroupListFromOrigin();
    } catch (const std::exception& failure) {
        Log::I().Warn(Format("서비스 그룹 목록을 읽지 못했습니다. [{0}]", failure.what()));
        return {};
    }
}

// Shows its texts as given, without localizing them, and does nothing when the current scene's UI
// is not a BaseSceneUIRoot.
void ShowMessage(const std::string& title, const std::string& message) {
    if (auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI()))
        root->AddCommonMessagePopup(title, message, "OK", [] {});
}

}  // namespace

// Returns the longest beginning of a UTF-8 text whose weight stays within maxWeight, without
// splitting a character. A one-byte character weighs 1 and a longer one 2, so "ab가" weighs 4: a
// limit of 4 keeps it whole, while a limit of 3 gives "ab".
std::string CutNicknameToWeight(std::string_view text, int maxWeight) {
    int weight = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<unsigned char>(text[end]);
        // The lead byte tells the length of the sequence: below 0x80 is one byte, from 0xC0 two,
        // from 0xE0 three, from 0xF0 four. A stray continuation byte (0x80 to 0xBF) counts as a
        // single byte, so the loop still moves on.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        weight += length == 1 ? 1 : 2;
        // The character is accepted only after both tests, so `end` stays on a character boundary.
        // A sequence cut off by the end of the text is dropped as a whole.
        if (weight > maxWeight || end + length > text.size())
            break;
        end += length;
    }
    return std::string(text.substr(0, end));
}

OptionToggle::OptionToggle(const std::string& text) {
    SetSize({240, SmallButtonHeight});
    AddChild<Label>("Label", text, ButtonText().Sized(34).OnOneLine()).StretchOverParent();
    ShowState();
}

// The shape is the only mark of the chosen toggle: primary when on, secondary when off.
void OptionToggle::ShowState() {
    SetShape(IsOn() ? PrimaryButtonShape() : SecondaryButtonShape());
}

// Only the panel, the tab buttons and two empty columns are made here. The rows need localized
// captions and current settings, so they wait for Initialize.
OptionPopup::OptionPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1000);
    panel.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center};
    Widget& tabs = AddRow(panel, "_tabs");
    _optionTabButton = &SecondaryButton(tabs, "_optionTabButton");
    _accountTabButton = &SecondaryButton(tabs, "_accountTabButton");
    _closeButton = &SecondaryButton(tabs, "_closeButton", "X");
    // The minimum size is cleared first so that it doesn't hold the button wider than the square
    // set on the next line.
    _closeButton->MinSize = {};
    _closeButton->SetWidth(ButtonHeight);
    _optionTab = &AddColumn(panel, "_optionTab");
    _accountTab = &AddColumn(panel, "_accountTab");
    _accountTab->ChildLayout.Horizontal = Align::Center;
}

// Run once for a popup: both tab initializers add new rows to their columns and keep pointers to
// the latest widgets.
void OptionPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _optionTabButton->ButtonText()->SetText(Localize("UI_OPTION_POPUP_OPTION"));
    _accountTabButton->ButtonText()->SetText(Localize("UI_OPTION_POPUP_ACCOUNT"));
    _optionTabButton->onClick().Clear();
    _optionTabButton->onClick().Add([this] { ShowOptionTab(true); });
    _accountTabButton->onClick().Clear();
    // Going to the account tab also resets it to its display page, so a nickname left half typed
    // is discarded.
    _accountTabButton->onClick().Add([this] {
        ShowOptionTab(false);
        SetAccountTabPage();
    });
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { Close(false); });
    InitializeOptionTab();
    InitializeAccountTab();
    // Opens on the option tab by the same path as a tap, so the visible column and the button
    // shapes are set together.
    _optionTabButton->OnClick.Invoke();
}

// Exactly one of the two columns is active after this call, and its button takes the primary
// shape.
void OptionPopup::ShowOptionTab(bool show) {
    _optionTab->SetActive(show);
    _accountTab->SetActive(!show);
    _optionTabButton->SetShape(show ? PrimaryButtonShape() : SecondaryButtonShape());
    _accountTabButton->SetShape(show ? SecondaryButtonShape() : PrimaryButtonShape());
}

// Each control is given its stored value before its handler is added, so opening the popup changes
// no setting.
void OptionPopup::InitializeOptionTab() {
    SoundManager& sounds = EngineGlobal::Sounds();
    _bgmVolumeSlider =
        &VolumeSlider(SettingRow(*_optionTab, "Music", Localize("UI_OPTION_POPUP_MUSIC")), "_bgmVolumeSlider",
                      sounds.GetBGMVolume(), [&sounds](float volume) { sounds.SetBGMVolume(volume); });
    _effectVolumeSlider =
        &VolumeSlider(SettingRow(*_optionTab, "Effect", Localize("UI_OPTION_POPUP_SOUND")), "_effectVolumeSlider",
                      sounds.GetEffectVolume(), [&sounds](float volume) { sounds.SetEffectVolume(volume); });

    Widget& language = SettingRow(*_optionTab, "Language", Localize("UI_OPTION_POPUP_LANGUAGE"));
    _languageDropdown = &Selector(language, "_languageDropdown");
    _languageDropdown->SetWidth(520);
    std::vector<std::string> names;
    // The dropdown works by index, and the index is cast straight to and from LanguageType. The
    // names must therefore be listed in the order of the enum's values, counting from 0 without
    // gaps: the third entry is read back as the language with value 2.
    for (const LanguageType type : EnumValues<LanguageType>())
        names.push_back(EnumName(type));
    _languageDropdown->SetOptions(names);
    _languageDropdown->SetValue(static_cast<int>(Localizer::Instance().CurrentLanguage()), false);
    // Choosing an entry only asks for confirmation; nothing is stored until the player accepts.
    _languageDropdown->OnValueChanged.Add([this](int index) {
        const auto chosen = static_cast<LanguageType>(index);
        auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI());
        if (!root)
            return;
        // The confirmation captures the chosen language by value and not this popup, so it doesn't
        // depend on the popup still being there.
        root->AddCommonMessagePopup(
            Localize("UI_CHANGE_LANGUAGE_TITLE"), Localize("UI_CHANGE_LANGUAGE_MESSAGE", EnumName(chosen)),
            Localize("UI_CHANGE_LANGUAGE_RESTART"), [chosen] {
                // The setting is stored and saved before the scene changes, so the restarted game
                // finds the new language.
                LocalizedText::SetCurrentLanguageSetting(chosen);
                Preferences::Current().Save();
                // The hook is optional and is skipped when none is set. It runs before the move to
                // the restarter scene.
                if (const UIServices& services = UIServices::Current(); services.ReinitializeForLanguage)
                    services.ReinitializeForLanguage(chosen);
                EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                                "언어 변경");
            });
    });

    Widget& joystick = SettingRow(*_optionTab, "Joystick", Localize("UI_OPTION_POPUP_JOYSTICK"));
    auto& joystickGroup = joystick.AddChild<ToggleGroup>("_joystickToggleGroup");
    joystickGroup.ChildLayout = {.Kind = LayoutKind::Row, .Spacing = Spacing};
    const JoystickType stored = StageJoystick::GetCurrentJoystickTypeSetting();
    _dynamicJoystickTypeToggle = &AddToggle(joystickGroup, "_dynamicJoystickTypeToggle",
                                            Localize("UI_OPTION_POPUP_MOVABLE"), stored == JoystickType::Dynamic);
    _floatingJoystickTypeToggle = &AddToggle(joystickGroup, "_floatingJoystickTypeToggle",
                                             Localize("UI_OPTION_POPUP_FIXED"), stored == JoystickType::Floating);
    _joystickDescriptionText =
        &AddText(*_optionTab, "_joystickDescriptionText", "", CaptionText().Tinted(Colors::TextDim));
    _joystickDescriptionText->SetSize({900, 70});
    // With JoystickType::Fixed stored, neither toggle starts on and the description stays blank
    // until the player picks one.
    const std::string_view description = JoystickDescription(stored);
    _joystickDescriptionText->SetText(description.empty() ? std::string() : Localize(description));
    // One handler serves both toggles, with the type captured by value for each. Both types have a
    // description key, so the handler needs no check for an empty one.
    for (const auto& [toggle, type] : {std::pair{_dynamicJoystickTypeToggle, JoystickType::Dynamic},
                                       std::pair{_floatingJoystickTypeToggle, JoystickType::Floating}}) {
        toggle->OnValueChanged.Add([this, type](bool isOn) {
            // A toggle going off is ignored; the one that goes on stores the choice, so a switch
            // within the group is written once.
            if (!isOn)
                return;
            StageJoystick::SetCurrentJoystickTypeSetting(type);
            _joystickDescriptionText->SetText(Localize(JoystickDescription(type)));
        });
    }

    Widget& vibration = SettingRow(*_optionTab, "Vibration", Localize("UI_OPTION_POPUP_VIBRATION"));
    auto& vibrationGroup = vibration.AddChild<ToggleGroup>("_vibrationToggleGroup");
    vibrationGroup.ChildLayout = {.Kind = LayoutKind::Row, .Spacing = Spacing};
    // The two toggles start from opposite values of one flag, so exactly one of them is on.
    const bool isVibrating = EngineGlobal::Sounds().ReadVibrationStatus();
    _vibrationONToggle = &AddToggle(vibrationGroup, "_vibrationONToggle", Localize("UI_OPTION_ON"), isVibrating);
    _vibrationOffToggle = &AddToggle(vibrationGroup, "_vibrationOffToggle", Localize("UI_OPTION_OFF"), !isVibrating);
    _vibrationONToggle->OnValueChanged.Add([](bool isOn) {
        if (isOn)
            EngineGlobal::Sounds().ActivateVibration(true);
    });
    _vibrationOffToggle->OnValueChanged.Add([](bool isOn) {
        if (isOn)
            EngineGlobal::Sounds().ActivateVibration(false);
    });
}

// Lays out the widgets of both account pages at once. SetAccountTabPage and SetChangeNicknamePage
// then decide which of them show, so the call at the end is needed to leave the tab in a definite
// state.
void OptionPopup::InitializeAccountTab() {
    Widget& nickname = SettingRow(*_accountTab, "Nickname", Localize("UI_OPTION_POPUP_NICKNAME"));
    _nicknameText = &AddText(nickname, "_nicknameText", "", HeadingText().OnOneLine());
    _nicknameText->SetSize({380, 90});
    _nicknameInputField = &Field(nickname, "_nicknameInputField");
    _nicknameInputField->SetWidth(380);
    _nicknameInputField->Placeholder = Localize("UI_OPTION_POPUP_ENTER");
    _changeNicknameButton = &SecondaryButton(nickname, "_changeNicknameButton", Localize("UI_OPTION_POPUP_CHANGE"));
    // OK and Cancel share a row of their own, so the page functions can show or hide both through
    // their parent.
    Widget& nicknameButtons = AddRow(*_accountTab, "NicknameButtons");
    _changeNicknameOkButton = &PrimaryButton(nicknameButtons, "_changeNicknameOkButton", Localize("UI_OK"));
    _changeNicknameCancelButton =
        &SecondaryButton(nicknameButtons, "_changeNicknameCancelButton", Localize("UI_CANCEL"));
    Widget& email = SettingRow(*_accountTab, "Email", Localize("UI_OPTION_POPUP_RECOVERY_EMAIL"));
    _emailText = &AddText(email, "_emailText", "", BodyText().OnOneLine());
    _emailText->SetSize({600, 90});
    Widget& accountButtons = AddRow(*_accountTab, "AccountButtons");
    _switchAccountButton =
        &SecondaryButton(accountButtons, "_switchAccountButton", Localize("UI_OPTION_POPUP_SWITCH_ACCOUNT"));
    _deleteAccountButton =
        &SecondaryButton(accountButtons, "_deleteAccountButton", Localize("UI_OPTION_POPUP_DELETE_ACCOUNT"));

    // Cut as the player types, to the longest beginning that still fits.
    _nicknameInputField->OnValueChanged.Add([this](const std::string& text) {
        const std::string cut = CutNicknameToWeight(text, NICKNAME_MAX_COUNT);
        // The field is written only when something was cut off, which keeps a text that already
        // fits from being set again from within its own change handler.
        if (cut != text)
            _nicknameInputField->SetText(cut);
    });
    _changeNicknameButton->onClick().Clear();
    _changeNicknameButton->onClick().Add([this] { SetChangeNicknamePage(); });
    _changeNicknameCancelButton->onClick().Clear();
    _changeNicknameCancelButton->onClick().Add([this] { SetAccountTabPage(); });
    _changeNicknameOkButton->onClick().Clear();
    _changeNicknameOkButton->onClick().Add([this] { ChangeNickname(); });
    _switchAccountButton->onClick().Clear();
    _switchAccountButton->onClick().Add([this] {
        // Passing true makes the account page refresh when the login popup closes, so it shows the
        // account as it is then.
        OpenAccountPopup(*_switchAccountButton, true, [](BasePopup::CloseRequester close) -> BasePopup* {
            auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI());
            auto& login = root->CreateAndAddPopup<AccountLoginPopup>(AccountLoginPopup::TEMPLATE_PATH, true);
            login.Initialize(ReadServiceGroupListOrEmpty(), std::move(close));
            return &login;
        });
    });
    _deleteAccountButton->onClick().Clear();
    _deleteAccountButton->onClick().Add([this] {
        // Passing false leaves the account page as it was when the deletion popup closes.
        OpenAccountPopup(*_deleteAccountButton, false, [](BasePopup::CloseRequester close) -> BasePopup* {
            auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI());
            auto& popup = root->CreateAndAddPopup<DeleteAccountPopup>(DeleteAccountPopup::TEMPLATE_PATH, true);
            popup.Initialize(std::move(close));
            return &popup;
        });
    });
    SetAccountTabPage();
}

// Puts the tab on its display page and refills it from the client's current data. It also serves
// as the way out of nickname editing, after Cancel as well as after a reply, so it must undo
// everything that SetChangeNicknamePage does.
void OptionPopup::SetAccountTabPage() {
    const Shared::UserGameData* data = nullptr;
    // Without an initialized client `data` stays null, and the page still works: the nickname is
    // blank, and an empty account name goes through the same validity check as a real one.
    if (auto* client = ProcessWide<GameClient>::TryGet(); client && client->IsInitialized())
        data = client->CS().UserGameData();
    _nicknameText->SetActive(true);
    _nicknameText->SetPlainText(
        data ? LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), data->Nickname) : "");
    _nicknameInputField->SetActive(false);
    _nicknameInputField->SetText("", false);
    const DateTime now = UIServices::Current().UtcNow();
    // The button shows only while AccountLogic allows another change, judged from the time of the
    // last one. Without user data the current time stands in for it, as if the name had just been
    // changed.
    _changeNicknameButton->SetActive(
        Shared::AccountLogic::IsAbleToChangeNickname(data ? data->NicknameChangedAt : now, now));
    // Hides the whole row, OK and Cancel together.
    _changeNicknameOkButton->Parent()->SetActive(false);
    const std::string accountName = data ? GameClient::Instance().CS().AccountName() : std::string();
    // An account name that isn't valid as a recovery address is shown as GUEST.
    _emailText->SetPlainText(Shared::AccountLogic::IsValidAccountName(accountName) ? accountName : "GUEST");
    _switchAccountButton->SetActive(true);
}

// The counterpart of SetAccountTabPage: the field replaces the nickname text and starts empty, and
// the OK and Cancel row appears. The change and switch buttons are hidden, so no account switch
// can be started from here in the middle of an edit.
void OptionPopup::SetChangeNicknamePage() {
    _nicknameText->SetActive(false);
    _nicknameInputField->SetActive(true);
    _nicknameInputField->SetText("", false);
    _changeNicknameButton->SetActive(false);
    _changeNicknameOkButton->Parent()->SetActive(true);
    _switchAccountButton->SetActive(false);
}

// Sends the typed name and lets the reply decide what the page shows. The name isn't judged here
// beyond the removal of spaces; the server's result code tells whether it was accepted.
void OptionPopup::ChangeNickname() {
    std::string nickname = _nicknameInputField->Text();
    // Whitespace is removed anywhere in the name, not just at its ends, so "a b" becomes "ab". The
    // cast is needed because std::isspace is undefined for negative values, which the bytes of a
    // multibyte character can be where char is signed.
    std::erase_if(nickname, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    // The stripped text is put back so that the field shows what is sent. Stripping only shortens
    // it, so it needs no new cut to the weight limit.
    _nicknameInputField->SetText(nickname, false);
    RequestButtonLock::TrySend(*_changeNicknameOkButton, [this, nickname](std::function<void()> unlock) {
        Shared::ChangeNicknameRequest request;
        request.NewNickname = nickname;
        // The popup can be closed while the request is under way. The handle tells whether it is
        // still there, and its members are touched only after that check; the unlock comes first
        // because it has to happen in either case.
        auto onCompleted = [this, unlock,
                            handle = Handle<OptionPopup>(this)](Shared::ChangeNicknameResponse& response) {
            unlock();
            if (!handle.Get())
                return;
            // Any answer ends the editing, a refusal too, so the player returns to the display
            // page before the result is looked at.
            SetAccountTabPage();
            using Code = Shared::ChangeNicknameResultCode;
            if (response.ResultCode == Code::Success) {
                // Must follow SetAccountTabPage, which may show this button again; after a success
                // it stays hidden whatever that page decided.
                _changeNicknameButton->SetActive(false);
                // The name in the lobby's user info is updated from the reply, not from the typed
                // text, and only if the lobby is still the current scene.
                if (auto* lobby = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
                    lobby->UserInfoGroup().UpdateNickname(response.Nickname);
            } else if (response.ResultCode == Code::InvalidNickname || response.ResultCode == Code::NoChanceLeft) {
                // Both refusals give the same message; other failing codes return to the display
                // page without one.
                ShowMessage("Invalid Nickname", "Please try another name");
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The account popups open over this one; their button stays off until they close.
void OptionPopup::OpenAccountPopup(VexelButton& button, bool reapplyAccountPage,
                                   const std::function<BasePopup*(BasePopup::CloseRequester)>& open) {
    auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI());
    // A disabled button means its popup is already open, so a second tap opens no second one.
    if (!root || !button.IsEnabled())
        return;
    button.SetEnabled(false);
    // The close callback has to exist before the popup it closes, since it is handed to `open`.
    // Both share this handle, which is empty at first and filled with what `open` returns.
    auto opened = std::make_shared<Handle<BasePopup>>();
    *opened = open([root, opened, reapplyAccountPage, self = Handle<OptionPopup>(this),
                    buttonHandle = Handle<VexelButton>(&button)](bool skipAnimation) {
        if (BasePopup* popup = opened->Get())
            root->CloseAndDestroyPopup(
                *popup, [] {}, skipAnimation);
        // The option popup and the button are checked separately, since either may have been
        // destroyed while the account popup was open.
        if (OptionPopup* option = self.Get(); option && reapplyAccountPage)
            option->SetAccountTabPage();
        if (VexelButton* alive = buttonHandle.Get())
            alive->SetEnabled(true);
    });
}

}  // namespace Vexel
