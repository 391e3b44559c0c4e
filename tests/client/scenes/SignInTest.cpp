// Every answer that signing in can meet, as the player sees it from the splash: the stored session resumed, or a new
// guest account made, then the player's data read. Each case is what the popups show and which buttons the player
// presses, the restart that follows, what the device keeps and what is sent again.
#include <gmock/gmock.h>

#include "client/foundation/Localize.h"
#include "client/scenes/SignInFixture.h"
#include "engine/platform/Preferences.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"

namespace Vexel {
namespace {

using Lines = std::vector<std::string>;

// A popup's texts in the order the player reads them: title, message and buttons. The texts are looked up once the
// test runs.
using Texts = std::function<std::string()>;

Texts Keys(std::vector<std::string> keys) {
    return [keys] {
        std::string texts;
        for (const std::string& key : keys)
            texts += (texts.empty() ? "" : " ") + Localize(key);
        return texts;
    };
}

Texts Fixed(std::string texts) {
    return [texts] { return texts; };
}

struct Press {
    Texts Shown;         // what the popup begins with
    std::string Button;  // the popup and its button
};

struct SignIn {
    std::string Name;
    bool Stored = false;  // the device holds credentials for the server, so the session is resumed
    std::string Created;  // the server's answer to the guest's account creation
    std::string Read;     // and to the read of the player's data
    std::string Sheets;   // and the file host's to the newer sheet-data list; unreachable when empty
    std::vector<Press> Presses;
    std::string RestartReason;  // none when the start goes on without one
    SceneType Then = SceneType::Splash;
    // Every request from the first start to the next one after a restart.
    Lines Sent;
    bool KeepsCredentials = true;
    bool SeenEverythingHeld = false;  // the seen-item records are reset to what the new account holds
    Lines Told;
    Lines Errors;
    std::string Logged;  // a line of the log that shows the step outside the game, when there is one
};

constexpr std::int64_t Account = 7;

std::string Read(ReadUserGameDataResultCode code) {
    ReadUserGameDataResponse response{.ResultCode = code};
    if (code == ReadUserGameDataResultCode::Success ||
        code == ReadUserGameDataResultCode::Success_MinorVersionMismatch) {
        Shared::UserGameData data;
        data.Id = Account;
        data.ClearedHighestChapter = 2;
        response.UserGameData = data;
    }
    if (code == ReadUserGameDataResultCode::SheetDataVersionUpdateRequired)
        response.SheetDataServiceInfoListUrl = "https://files.test/sheets/list.json";
    return ToJsonText(response);
}

std::string Created(CreateOrLoginAccountResultCode code) {
    CreateOrLoginAccountResponse response{.ResultCode = code};
    if (code == CreateOrLoginAccountResultCode::Success_Created ||
        code == CreateOrLoginAccountResultCode::Success_LoggedIn) {
        response.AccountId = Account;
        response.AccessToken = "new-token";
    }
    return ToJsonText(response);
}

const std::string Maintenance = "maintenance/maintenance_and_eng.json";
const std::string ReadPath = "api/Game/ReadUserGameData/";
const std::string CreatePath = "api/Game/CreateOrLoginAccount/";
const Texts Disconnected = Fixed("에러 서버와 연결이 끊어졌습니다. 시작화면으로 돌아갑니다. 확인");
const std::string StoreLink = "Not a web or mail address, so not opened: market://details?id=com.Brindlecove.Vexel";

std::vector<SignIn> Cases() {
    using Code = ReadUserGameDataResultCode;
    using Creation = CreateOrLoginAccountResultCode;
    const Texts updateRequired =
        Keys({"UI_UPDATE_REQUIRED_TITLE", "UI_UPDATE_REQUIRED_BODY", "UI_UPDATE_REQUIRED_BUTTON"});
    const Texts overtaken = Keys({"UI_CLIENT_VERSION_OVERTAKEN_TITLE", "UI_CLIENT_VERSION_OVERTAKEN_MESSAGE", "UI_OK"});
    const Texts updateAvailable =
        Keys({"UI_UPDATE_AVAILABLE_TITLE", "UI_UPDATE_AVAILABLE_BODY", "UI_UPDATE_AVAILABLE_BUTTON"});
    const Texts staleSession =
        Keys({"UI_TITLE_NOTICE", "UI_ERROR_INVALID_SESSION_INFO", "UI_RETRY", "UI_CREATE_NEW_ACCOUNT"});
    const Texts newAccountWarning = Keys({"UI_WARNING", "UI_WARNING_CREATE_NEW_ACCOUNT", "UI_OK", "UI_CANCEL"});
    const std::string telemetry = "analytics account 7";
    const std::string missingData =
        "Error on processing response. Request[api/Game/ReadUserGameData/] "
        "Exception[ReadUserGameData succeeded without the player's data.]";
    const std::string sheets = "https://files.test/sheets/list.json";
    const Texts tryAgain = [] {
        return Localize("UI_TITLE_NOTICE") + "NR " + Localize("UI_ERROR_NETWORK_RETRY") + " " + Localize("UI_RETRY");
    };
    const std::string sheetFile = "https://files.test/sheets/GameDataTable.json";
    const SheetDataServiceInfoList newerSheets{
        .ServiceName = "Vexel",
        .VersionNumber = 2,
        .SheetDataInfos = {{.SheetName = "GameDataTable.json", .ServingUrl = sheetFile, .Note = "0"}}};
    const std::string updating = "SheetDataVersionUpdateRequired 수신. 시트데이터 업데이트 합니다.";
    return {
        // The stored session.
        {.Name = "Resumed",
         .Stored = true,
         .Read = Read(Code::Success),
         .Then = SceneType::Lobby,
         .Sent = {Maintenance, ReadPath},
         .Told = {telemetry}},
        {.Name = "ResumedOnAnOlderMajorVersion",
         .Stored = true,
         .Read = Read(Code::MajorVersionMismatch),
         .Presses = {{updateRequired, "CommonPopup/_centerButton"}},
         .RestartReason = "ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 정보의 메이저 버전이 다름",
         .Sent = {Maintenance, ReadPath, Maintenance, ReadPath},
         .Logged = StoreLink},
        {.Name = "ResumedAheadOfTheServer",
         .Stored = true,
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::MajorVersionOvertaken),
         .Presses = {{overtaken, "CommonPopup/_centerButton"}},
         .RestartReason = "ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 정보의 메이저 버전이 앞서 있음",
         // The review server holds no credentials of this device, so a guest is made there, and the device goes on
         // remembering the server it came from.
         .Sent = {Maintenance, ReadPath, "https://review.test/" + Maintenance, "https://review.test/" + CreatePath,
                  "https://review.test/" + ReadPath},
         .Told = {telemetry}},
        {.Name = "ResumedOnAnOlderMinorVersion",
         .Stored = true,
         .Read = Read(Code::Success_MinorVersionMismatch),
         .Presses = {{updateAvailable, "CommonPopup/_centerButton"}},
         .Then = SceneType::Lobby,
         .Sent = {Maintenance, ReadPath}},
        // Until the newer sheet data is in, the server answers every start the same, so the player can only try again;
        // the same popup comes back as long as the download fails.
        {.Name = "ResumedOnOlderSheetsThatCannotBeDownloaded",
         .Stored = true,
         .Read = Read(Code::SheetDataVersionUpdateRequired),
         .Presses = {{tryAgain, "CommonPopup/_centerButton"}, {tryAgain, "CommonPopup/_centerButton"}},
         .Sent = {Maintenance, ReadPath, sheets, sheets, sheets},
         .Errors = Lines(3, "Failed to update datasheet. offline: " + sheets),
         .Logged = updating},
        {.Name = "ResumedOnOlderSheetsOfWhichAFileCannotBeDownloaded",
         .Stored = true,
         .Read = Read(Code::SheetDataVersionUpdateRequired),
         .Sheets = newerSheets.ToJsonText(),
         .Presses = {{tryAgain, "CommonPopup/_centerButton"}},
         .Sent = {Maintenance, ReadPath, sheets, sheetFile, sheets, sheetFile},
         .Errors = Lines(2, "Failed to update datasheet. offline: " + sheetFile),
         .Logged = updating},
        {.Name = "StaleSessionLoggedInAgain",
         .Stored = true,
         .Read = Read(Code::InvalidSessionInfo),
         .Presses = {{staleSession, "CommonPopup/_leftButton"}},
         .Sent = {Maintenance, ReadPath},
         .Told = {"account login"}},
        {.Name = "StaleSessionGivenUpForANewAccount",
         .Stored = true,
         .Read = Read(Code::SystemError),
         .Presses = {{staleSession, "CommonPopup/_rightButton"}, {newAccountWarning, "CommonPopup/_leftButton"}},
         .RestartReason = "resultCode[SystemError] ReadUserGameData 프로토콜 실패(확인 버튼 누름)",
         .Sent = {Maintenance, ReadPath, Maintenance, CreatePath},
         .KeepsCredentials = false},
        {.Name = "StaleSessionKeptAfterAll",
         .Stored = true,
         .Read = Read(Code::InvalidSessionInfo),
         .Presses = {{staleSession, "CommonPopup/_rightButton"}, {newAccountWarning, "CommonPopup/_rightButton"}},
         .RestartReason = "resultCode[InvalidSessionInfo] ReadUserGameData 프로토콜 실패(취소 버튼 누름)",
         .Sent = {Maintenance, ReadPath, Maintenance, ReadPath}},
        {.Name = "ResumedWithoutThePlayersData",
         .Stored = true,
         .Read = ToJsonText(ReadUserGameDataResponse{.ResultCode = Code::Success}),
         // Below the message: the account, the app's version and the request.
         .Presses = {{[] {
                          return Localize("UI_INVALID_REQUEST") + "AE " +
                                 Localize("UI_INVALID_REQUEST_AND_RESTARTING") + " 7 1 ReadUserGameData";
                      },
                      "ErrorMessagePopup/_centerButton"}},
         .RestartReason = "errorReason[" + missingData + "] ReadUserGameData 오류 발생",
         .Sent = {Maintenance, ReadPath, Maintenance, ReadPath},
         // Once for each read.
         .Errors = Lines(2, missingData + "\nReadUserGameData succeeded without the player's data.")},

        // A new guest.
        {.Name = "GuestCreated",
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::Success),
         .Then = SceneType::Lobby,
         .Sent = {Maintenance, CreatePath, ReadPath},
         .SeenEverythingHeld = true,
         .Told = {telemetry, telemetry}},
        {.Name = "GuestNameTaken",
         .Created = Created(Creation::Success_LoggedIn),
         .Read = Read(Code::Success),
         .Then = SceneType::Lobby,
         .Sent = {Maintenance, CreatePath, ReadPath},
         .Told = {telemetry, telemetry}},
        {.Name = "GuestOfAPlatformThatRefusedIt",
         .Created = Created(Creation::InvalidAccountInfo),
         .Presses = {{Fixed("에러 플랫폼 계정 인증정보가 잘못되었습니다.\n플랫폼 계정에 다시 로그인 해주세요. 확인"),
                      "CommonPopup/_centerButton"}},
         .RestartReason = "게스트 계정 생성 실패",
         .Sent = {Maintenance, CreatePath, Maintenance, CreatePath},
         .KeepsCredentials = false},
        {.Name = "GuestWithANameRefused",
         .Created = Created(Creation::InvalidAccountName),
         .Presses = {{Fixed("계정 이름 확인 계정 이름을 올바로 입력해주세요. 확인"), "CommonPopup/_centerButton"}},
         .RestartReason = "게스트 계정 생성 실패",
         .Sent = {Maintenance, CreatePath, Maintenance, CreatePath},
         .KeepsCredentials = false},
        {.Name = "GuestWithASecretRefused",
         .Created = Created(Creation::InvalidSecret),
         .Presses = {{Fixed("계정 이름 확인 계정 이름을 올바로 입력해주세요. 확인"), "CommonPopup/_centerButton"}},
         .RestartReason = "게스트 계정 생성 실패",
         .Sent = {Maintenance, CreatePath, Maintenance, CreatePath},
         .KeepsCredentials = false},
        // A code from a newer server that this client does not know.
        {.Name = "GuestRefusedForAReasonNotKnownHere",
         .Created = R"({"ResultCode":9})",
         .Presses = {{Disconnected, "CommonPopup/_centerButton"}},
         .RestartReason = "게스트 계정 생성 실패",
         .Sent = {Maintenance, CreatePath, Maintenance, CreatePath},
         .KeepsCredentials = false},
        {.Name = "GuestOnAnOlderMajorVersion",
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::MajorVersionMismatch),
         .Presses = {{updateRequired, "CommonPopup/_centerButton"}},
         .RestartReason =
             "계정 생성 후 ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 정보의 메이저 버전이 다름",
         // The account is kept, so the next start resumes it.
         .Sent = {Maintenance, CreatePath, ReadPath, Maintenance, ReadPath},
         .Told = {telemetry},
         .Logged = StoreLink},
        {.Name = "GuestAheadOfTheServer",
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::MajorVersionOvertaken),
         .Presses = {{overtaken, "CommonPopup/_centerButton"}},
         .RestartReason =
             "계정 생성 후 ReadUserGameData 프로토콜 응답 결과 클라이언트 CS 버전 정보의 메이저 버전이 앞서 있음",
         .Sent = {Maintenance, CreatePath, ReadPath, "https://review.test/" + Maintenance,
                  "https://review.test/" + CreatePath, "https://review.test/" + ReadPath},
         .Told = {telemetry, telemetry}},
        {.Name = "GuestOnAnOlderMinorVersion",
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::Success_MinorVersionMismatch),
         .Presses = {{updateAvailable, "CommonPopup/_centerButton"}},
         .Then = SceneType::Lobby,
         .Sent = {Maintenance, CreatePath, ReadPath},
         .SeenEverythingHeld = true,
         .Told = {telemetry}},
        {.Name = "GuestOnOlderSheetsThatCannotBeDownloaded",
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::SheetDataVersionUpdateRequired),
         .Presses = {{tryAgain, "CommonPopup/_centerButton"}},
         .Sent = {Maintenance, CreatePath, ReadPath, sheets, sheets},
         .Told = {telemetry},
         .Errors = Lines(2, "Failed to update datasheet. offline: " + sheets),
         .Logged = updating},
        {.Name = "GuestWhoseDataCannotBeRead",
         .Created = Created(Creation::Success_Created),
         .Read = Read(Code::InvalidSessionInfo),
         .Presses = {{Disconnected, "CommonPopup/_centerButton"}},
         .RestartReason = "resultCode[InvalidSessionInfo] 계정 생성 후 ReadUserGameData 프로토콜 실패",
         .Sent = {Maintenance, CreatePath, ReadPath, Maintenance, ReadPath},
         .Told = {telemetry},
         .Errors = {"ReadUserGameData 실패. ErrorCode[InvalidSessionInfo]"}},
    };
}

class SignInTest : public SignInFixture, public testing::WithParamInterface<SignIn> {};

TEST_P(SignInTest, EachAnswerShowsItsPopupAndGoesOnOrRestartsAsThePlayerChooses) {
    const SignIn& c = GetParam();
    const Uri server(LocalServer);
    if (c.Stored) {
        Service.SaveUserAuthenticationData(server, Account, "GV_stored", "stored-token");
        Told.clear();
    }
    if (!c.Created.empty())
        Server.Answers["CreateOrLoginAccount"] = c.Created;
    if (!c.Read.empty())
        Server.Answers["ReadUserGameData"] = c.Read;
    if (!c.Sheets.empty())
        Server.Answers["files.test/sheets/list.json"] = c.Sheets;
    StartSplash();

    for (const Press& press : c.Presses) {
        const std::string popup = press.Button.substr(0, press.Button.find('/'));
        ASSERT_NE(UIProbe::Find(popup), nullptr) << UIProbe::DumpTree();
        EXPECT_THAT(UIProbe::TextOf(UIProbe::Get(popup)), testing::StartsWith(press.Shown()));
        // Nothing goes on until the player answers.
        Play(1);
        EXPECT_EQ(Showing(), SceneType::Splash);
        UIProbe::Tap(press.Button);
        Play(1.5f);  // a retry goes a second after its press
    }
    Play(2);

    const std::string restart = "Splash 씬에서 Restarter 씬으로 전환합니다. 씬 전환 이유: ";
    Lines restarts;
    for (const std::string& line : Logger.Lines(LogLevel::Info))
        if (line.starts_with(restart))
            restarts.push_back(line.substr(restart.size()));
    EXPECT_EQ(restarts, c.RestartReason.empty() ? Lines{} : Lines{c.RestartReason});
    EXPECT_EQ(Showing(), c.Then);
    EXPECT_EQ(SentPaths(), c.Sent);

    EXPECT_EQ(Service.ReadUserAuthenticationData(server).has_value(), c.KeepsCredentials);
    // A server moved to for review is never remembered as the last one.
    EXPECT_EQ(Prefs.GetString("GT_KEY_LAST_CONNECTED_SERVICE_ADDRESS_LIVE"), c.KeepsCredentials ? LocalServer : "");
    EXPECT_EQ(Prefs.HasKey(std::string(GameService::KEY_LAST_SEEN_HEROES) + std::to_string(Account)),
              c.SeenEverythingHeld);
    EXPECT_EQ(Told, c.Told);
    if (!c.Logged.empty()) {
        const Lines logged = Logger.Lines();
        EXPECT_NE(std::ranges::find(logged, c.Logged), logged.end()) << c.Logged;
    }
    Lines errors;
    for (const std::string& error : TakeErrors())
        if (error.find("Request might be retried") == std::string::npos)
            errors.push_back(error);
    EXPECT_EQ(errors, c.Errors);
}

INSTANTIATE_TEST_SUITE_P(Answers, SignInTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Vexel
