/*
 * Lets a developer pick a server and a language, then creates an account or logs into one. The
 * selectors work by caption: a server caption resolves to the address that Login uses, and a
 * language caption to a setting that is saved before the game restarts. Login checks the input,
 * switches the server address, sends the request and closes the popup. The rest runs in two
 * chained answers that do not use the popup: OnAccountAnswer stores the credentials and asks for
 * the user's game data, and OnUserGameData finishes the login or leads to an update or a restart.
 */
#include "client/ui/common/account/AccountManagementPopup.h"

#include "base/Text.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameService.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

namespace {

// These captions are also the keys that AddressOfServer and OnServerSelected compare with, so a
// renamed caption must change there too.
const std::vector<std::string> ServerCaptions{"LocalServer", "DevServer", "SLServer", "LiveServer", "CustomServer"};
// English first and Korean second; the others at their value.
const std::vector<std::string> LanguageCaptions{"English",    "Korean",     "Taiwanese", "Chinese", "Japanese",
                                                "Portuguese", "Vietnamese", "Thai",      "Spanish"};

// DevServer has no branch of its own: it takes the last return, as do an unknown caption and
// SLServer without a configured address. CustomServer starts from the local address until another
// one is entered.
std::string AddressOfServer(const std::string& caption) {
    const UIServices& services = UIServices::Current();
    const GameService::DefaultServerAddresses defaults = GameService::Instance().DefaultServers();
    const std::string local = services.Settings ? services.Settings->LocalServerAddress : "";
    if (caption == "LocalServer" || caption == "CustomServer")
        return local;
    if (caption == "SLServer" && !services.SLServerAddress.empty())
        return services.SLServerAddress;
    if (caption == "LiveServer")
        return defaults.LiveDefaultServerAddress.ToString();
    return defaults.DevServerAddress.ToString();
}

// The names must match LanguageCaptions letter for letter; a caption not found here counts as
// English.
LanguageType LanguageOfCaption(const std::string& caption) {
    static const std::vector<std::pair<std::string, LanguageType>> languages{
        {"Korean", LanguageType::Korean},
        {"English", LanguageType::English},
        {"Taiwanese", LanguageType::TraditionalChinese},
        {"Chinese", LanguageType::SimplifiedChinese},
        {"Japanese", LanguageType::Japanese},
        {"Portuguese", LanguageType::Portuguese},
        {"Vietnamese", LanguageType::Vietnamese},
        {"Thai", LanguageType::Thai},
        {"Spanish", LanguageType::Spanish}};
    for (const auto& [name, language] : languages)
        if (name == caption)
            return language;
    return LanguageType::English;
}

// Gives the position of a language in LanguageCaptions, so the two must change together. Korean
// and English are placed by hand, the others by their number. There are nine captions, so 8 is the
// last valid index, and a value of 9 falls back to 0, English.
int SelectorIndexOf(LanguageType language) {
    if (language == LanguageType::Korean)
        return 1;
    if (language == LanguageType::English)
        return 0;
    const int value = ToNumber(language);
    return value > 8 ? 0 : value;
}

// An index outside the options gives an empty caption, which AddressOfServer resolves to the
// development server and LanguageOfCaption to English.
std::string CaptionOf(const Dropdown& selector) {
    const auto& options = selector.Options();
    const int value = selector.Value();
    return value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value)] : "";
}

void Message(const std::string& title, const std::string& message, const std::string& button,
             std::function<void()> action = nullptr) {
    ShowCommonMessage(title, message, button, std::move(action));
}

}  // namespace

AccountManagementPopup::AccountManagementPopup() {
    using namespace ScreenKit;
    Image& panel = PopupPanel(*this, "_panel");
    AddTitle(panel, "_titleText", "Account");
    _serverSelector = &Selector(panel, "_serverSelector");
    _serverSelector->SetOptions(ServerCaptions);
    // Both selectors get their listener once, here, while Initialize clears and adds the handlers
    // it owns each time it runs.
    _serverSelector->OnValueChanged.Add([this](int index) { OnServerSelected(index); });
    _serverInfoLabel = &AddText(panel, "_serverInfoLabel", "", CaptionText());
    Widget& custom = AddRow(panel, "_customServer");
    _customServerAddressIcon = &custom.AddChild<Image>("_customServerAddressIcon", PillShape(Colors::Secondary));
    _customServerAddressIcon->SetSize({40, 40});
    _customServerAddressLabel = &AddText(custom, "_customServerAddressLabel", "Address", CaptionText().OnOneLine());
    _customServerAddressInputField = &Field(panel, "_customServerAddressInputField");
    _languageSelector = &Selector(panel, "_languageSelector");
    _languageSelector->SetOptions(LanguageCaptions);
    _languageSelector->OnValueChanged.Add([this](int index) { OnLanguageSelected(index); });
    _accountNameInputField = &Field(panel, "_accountNameInputField");
    _accountNameInputField->Placeholder = "name@example.com";
    _passwordInputField = &Field(panel, "_passwordInputField");
    _passwordInputField->IsPassword = true;
    _passwordInputField->Placeholder = "password";
    _okButton = &PrimaryButton(panel, "_okButton", "OK");
}

void AccountManagementPopup::Initialize(std::function<void()> onLoginCompleted, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _onLoginCompleted = std::move(onLoginCompleted);
    // Cleared first, so a second Initialize does not make each entered address be handled twice.
    _customServerAddressInputField->OnSubmit.Clear();
    _customServerAddressInputField->OnSubmit.Add(
        [this](const std::string& text) { OnCustomServerAddressEntered(text); });
    // Must come before OnServerSelected at the end, which shows the group again if CustomServer is
    // already selected. In the reverse order the group would stay hidden for that choice.
    ToggleCustomServerInfoGroup(false);
    _okButton->onClick().Clear();
    _okButton->onClick().Add([this] { Login(); });
    // Set before the selector, so that if the selector reports this value, OnLanguageSelected sees
    // no change and does not ask for a restart.
    _language = LocalizedText::GetCurrentLanguageSetting();
    _languageSelector->SetValue(SelectorIndexOf(_language), false);
    // Applies the selector's present value, so _serverAddress is filled before Login can read it.
    OnServerSelected(_serverSelector->Value());
}

void AccountManagementPopup::ToggleCustomServerInfoGroup(bool show) {
    _customServerAddressIcon->SetActive(show);
    _customServerAddressLabel->SetActive(show);
    _customServerAddressInputField->SetActive(show);
}

// Ignores the index and reads the caption from the selector, so Initialize can call it as well.
// Each selection replaces _serverAddress, including an address typed in earlier.
void AccountManagementPopup::OnServerSelected(int) {
    const std::string caption = CaptionOf(*_serverSelector);
    _serverAddress = AddressOfServer(caption);
    _serverInfoLabel->SetPlainText(caption + "\n" + _serverAddress);
    if (caption == "CustomServer")
        ToggleCustomServerInfoGroup(true);
}

void AccountManagementPopup::OnCustomServerAddressEntered(const std::string& addressString) {
    // Only a whole address is taken; anything else keeps the one before.
    try {
        // Uri throws on text that is not an address, and it does so before the assignment, which
        // leaves _serverAddress as it was. Spaces around the text are trimmed first.
        _serverAddress = Uri(std::string(Trim(addressString))).ToString();
    } catch (const ArgumentException&) {
        Log::I().Warn("서버 주소가 올바르지 않습니다. [" + addressString + "]");
        return;
    }
    _serverInfoLabel->SetPlainText(CaptionOf(*_serverSelector) + "\n" + _serverAddress);
}

void AccountManagementPopup::OnLanguageSelected(int) {
    const LanguageType language = LanguageOfCaption(CaptionOf(*_languageSelector));
    // Choosing the current language again neither saves nor restarts.
    if (language == _language)
        return;
    _language = language;
    LocalizedText::SetCurrentLanguageSetting(language);
    // Saved before the message opens, so the choice does not depend on its button being pressed.
    Preferences::Current().Save();
    if (const UIServices& services = UIServices::Current(); services.ReinitializeForLanguage)
        services.ReinitializeForLanguage(language);
    Message("언어 변경", Format("{0}으로 변경하여 게임을 재시작합니다.", EnumName(language)), "재시작", [] {
        SceneChanger& scenes = EngineGlobal::Scenes();
        // Checked when the button is pressed, not when the message opens, because the scene
        // changer's state may differ by then.
        if (scenes.CanChange())
            scenes.ChangeTo(SceneType::DevelopmentStarter, std::make_shared<DevelopmentStarterSceneInitialData>(),
                            "AccountManagementPopup에서 언어 변경");
    });
}

// Each failed check shows a message and leaves the popup open for a correction. Once the request
// is sent the popup closes without waiting for the answer.
void AccountManagementPopup::Login() {
    const std::string accountName = _accountNameInputField->Text();
    if (accountName.empty()) {
        Message("계정 이름 확인", "계정 이름을 올바로 입력해주세요.", "확인");
        return;
    }
    const std::string password = _passwordInputField->Text();
    // The cast matters where char is signed: the UTF-8 byte 0xEA, which begins many Hangul
    // syllables, would be -22 there and pass as below 0x80. As an unsigned value it is 234 and is
    // refused.
    const bool isAscii = std::ranges::all_of(password, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (password.empty() || !isAscii) {
        Message("패스워드 확인", "계정 패스워드를 올바로 입력해주세요. ascii문자만허용", "확인");
        return;
    }
    UIServices& services = UIServices::Current();
    if (!services.Server.CreateOrLoginAccount || !services.Settings)
        return;
    const Uri server(_serverAddress);
    // Must precede the request, which otherwise would go to the former server. OnAccountAnswer
    // also stores the address in use as part of the credentials.
    services.Server.ChangeRestServerAddress(server);
    CreateOrLoginAccountRequest request{
        .AccountName = accountName,
        .AccountSecret = AccountLogic::HashString(password, services.Settings->AccountSecretSalt),
        .Language = Localizer::Instance().CurrentLanguage()};
    // The answers come after the popup has closed; their messages open on the start scene.
    services.Server.CreateOrLoginAccount(
        request, [accountName, onLoginCompleted = _onLoginCompleted](const CreateOrLoginAccountResponse& response) {
            // The lambda captures no popup, so OnAccountAnswer has to work without one. The
            // account name and the callback travel as copies.
            OnAccountAnswer(response, accountName, onLoginCompleted);
        });
    Close(false);
}

// First of the two answers. Only the two success codes continue to the game data; the refusals
// handled below end in a message.
void AccountManagementPopup::OnAccountAnswer(const CreateOrLoginAccountResponse& response,
                                             const std::string& accountName, std::function<void()> onLoginCompleted) {
    UIServices& services = UIServices::Current();
    switch (response.ResultCode) {
        case CreateOrLoginAccountResultCode::Success_Created:
        case CreateOrLoginAccountResultCode::Success_LoggedIn: {
            const bool isCreated = response.ResultCode == CreateOrLoginAccountResultCode::Success_Created;
            // Stored before the game data is requested, so the credentials are kept even if that
            // second answer leads to a restart. A missing account id is stored as 0.
            GameService::Instance().SaveUserAuthenticationData(
                services.Server.BaseAddress(), response.AccountId.value_or(0), accountName, response.AccessToken);
            ReadUserGameDataRequest request;
            // The client and sheet data versions go with the request; the answer's version codes
            // are handled in OnUserGameData.
            request.ClientVersion = VersionManager::CSVersion;
            request.SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber();
            services.Server.ReadUserGameData(request,
                                             [isCreated, onLoginCompleted](const ReadUserGameDataResponse& data) {
                                                 OnUserGameData(data, isCreated, onLoginCompleted);
                                             });
            return;
        }
        case CreateOrLoginAccountResultCode::InvalidAccountName:
        case CreateOrLoginAccountResultCode::InvalidSecret:
            Message("계정 이름 확인", "계정 이름을 올바로 입력해주세요.", "확인");
            return;
        case CreateOrLoginAccountResultCode::InvalidAccountInfo:
            Message("에러", "플랫폼 계정 인증정보가 잘못되었습니다.\n플랫폼 계정에 다시 로그인 해주세요.", "확인");
            return;
        // Held and CreationHeld share a title but differ in text, and both tell the player the
        // number of seconds from the answer.
        case CreateOrLoginAccountResultCode::Held:
            Message(Localize("UI_ACCOUNT_LOGIN_POPUP_TITLE"),
                    Localize("UI_ACCOUNT_LOGIN_POPUP_HELD_MESSAGE", response.HeldSeconds), Localize("UI_OK"));
            return;
        case CreateOrLoginAccountResultCode::CreationHeld:
            Message(Localize("UI_ACCOUNT_LOGIN_POPUP_TITLE"),
                    Localize("UI_ACCOUNT_CREATION_HELD_MESSAGE", response.HeldSeconds), Localize("UI_OK"));
            return;
        default: return;
    }
}

// Second answer. The login is finished at once on Success and from the notice's button on a minor
// version mismatch; the other handled codes lead to a restart or an update instead.
void AccountManagementPopup::OnUserGameData(const ReadUserGameDataResponse& response, bool isCreated,
                                            const std::function<void()>& onLoginCompleted) {
    UIServices& services = UIServices::Current();
    // The update notice may run it later, after this answer is gone.
    const auto data = std::make_shared<const std::optional<UserGameData>>(response.UserGameData);
    // Called directly or kept as a button action, so it owns all it needs. Copies of it share one
    // copy of the game data through the pointer.
    const auto completeLogin = [data, isCreated, onLoginCompleted] {
        // The first star reaches the optional and the second its value, so an answer without game
        // data passes null.
        GameService::Instance().SynchronizeRedDotSourceDatas(*data ? &**data : nullptr, isCreated);
        if (onLoginCompleted)
            onLoginCompleted();
    };
    switch (response.ResultCode) {
        case ReadUserGameDataResultCode::Success:
            // Needs both the callback and the game data, since the id comes from the data.
            if (services.SetAnalyticsAccountId && response.UserGameData)
                services.SetAnalyticsAccountId(response.UserGameData->Id);
            completeLogin();
            return;
        case ReadUserGameDataResultCode::InvalidSessionInfo:
            Log::I().Error(Format("ReadUserGameData 실패. ErrorCode[{0}]", EnumName(response.ResultCode)));
            Message("에러", "서버와 연결이 끊어졌습니다. 시작화면으로 돌아갑니다.", "확인", [] {
                RestartGame("AccountManagementPopup에서 ReadUserGameData 프로토콜 응답 결과 세션 정보가 유효하지 않음");
            });
            return;
        case ReadUserGameDataResultCode::MajorVersionMismatch:
            Message(Localize("UI_UPDATE_REQUIRED_TITLE"), Localize("UI_UPDATE_REQUIRED_BODY"),
                    Localize("UI_UPDATE_REQUIRED_BUTTON"), [] {
                        // Fetched anew, because this runs on a button press, after the surrounding
                        // function has returned.
                        const UIServices& services = UIServices::Current();
                        if (services.OpenURL)
                            services.OpenURL(services.StorePageUrl);
                        // The store page is opened first and the restart follows after a delay.
                        // The delay is tied to the scene changer, not to the popup, which is
                        // already closed.
                        Tweens::Delay(EngineGlobal::Scenes(), 1, [] {
                            RestartGame(
                                "AccountManagementPopup에서 ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 "
                                "정보의 메이저 버전이 다름");
                        }).SetUnscaled();
                    });
            return;
        case ReadUserGameDataResultCode::MajorVersionOvertaken:
            Message(Localize("UI_CLIENT_VERSION_OVERTAKEN_TITLE"), Localize("UI_CLIENT_VERSION_OVERTAKEN_MESSAGE"),
                    Localize("UI_OK"), [] {
                        // The fallback mode and the server address are both set before the
                        // restart, so that the restarted game begins with them.
                        GameService::Instance().SetReviewFallbackMode(true);
                        UIServices::Current().Server.ChangeRestServerAddress(
                            GameService::Instance().DefaultServers().ReviewFallbackServerAddress);
                        RestartGame(
                            "AccountManagementPopup에서 ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 "
                            "정보의 메이저 버전이 앞서 있음");
                    });
            return;
        // Counts as a success: the notice only announces the update, and its button completes the
        // login with the data already received.
        case ReadUserGameDataResultCode::Success_MinorVersionMismatch:
            Message(Localize("UI_UPDATE_AVAILABLE_TITLE"), Localize("UI_UPDATE_AVAILABLE_BODY"),
                    Localize("UI_UPDATE_AVAILABLE_BUTTON"), completeLogin);
            return;
        // The login is not completed here. The updater gets the list address from the answer and
        // restarts the game itself.
        case ReadUserGameDataResultCode::SheetDataVersionUpdateRequired:
            Log::I().Info(Format("{0} 수신. 시트데이터 업데이트 합니다.", EnumName(response.ResultCode)));
            if (services.UpdateSheetDataAndRestart)
                services.UpdateSheetDataAndRestart(response.SheetDataServiceInfoListUrl);
            return;
        default: return;
    }
}

}  // namespace Vexel
