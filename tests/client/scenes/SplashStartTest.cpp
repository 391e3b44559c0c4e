/*
 * Runs the splash start, from the maintenance check through guest creation or login to the lobby,
 * against a scripted server. A test puts its replies into Server.Answers under a piece of the
 * request path, calls StartSplash, then moves time on with Play and taps popups through UIProbe.
 * Results are read back from the sent paths, the shown scene, the saved account and the logged
 * errors. Replies have to be set before the step that asks for them, because a request without one
 * fails and brings up the retry prompt. ChallengeResumeTest starts the splash in its constructor
 * and then opens the re-enter popup directly on the service.
 */
#include <gmock/gmock.h>

#include <regex>

#include "base/Digest.h"
#include "client/foundation/Localize.h"
#include "client/scenes/SignInFixture.h"

namespace Vexel {
namespace {

using SplashStartTest = SignInFixture;

TEST_F(SplashStartTest, AGuestGetsANameAndASecretOfItsOwn) {
    const auto [firstName, firstSecret] = GameService::CreateGuestAccountPair();
    const auto [secondName, secondSecret] = GameService::CreateGuestAccountPair();
    EXPECT_TRUE(
        std::regex_match(firstName, std::regex("GV_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_NE(firstName, secondName);
    // Dropping the three characters of "GV_" leaves the bare 36-character id, so a secret that
    // contained the id without its prefix would fail here too.
    EXPECT_EQ(firstSecret.find(firstName.substr(3)), std::string::npos);
    EXPECT_EQ(firstSecret.size(), 64u);
    EXPECT_NE(firstSecret, secondSecret);
}

TEST_F(SplashStartTest, AFailedGuestCreationOffersARestart) {
    Server.Answers["CreateOrLoginAccount"] =
        ToJsonText(CreateOrLoginAccountResponse{.ResultCode = CreateOrLoginAccountResultCode::InvalidAccountName});
    StartSplash();
    ASSERT_EQ(SentPaths(), (Lines{"maintenance/maintenance_and_eng.json", "api/Game/CreateOrLoginAccount/"}));
    UIProbe::Tap("CommonPopup/_centerButton");
    Play(1);
    EXPECT_EQ(Showing(), SceneType::Splash);  // by way of the restarter
    const Lines sent = SentPaths();
    // One creation comes from the first start and one from the restart after the tap. The scripted
    // refusal is still in place, so the second attempt is refused as well and the splash stays.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "api/Game/CreateOrLoginAccount/"), 2);
    EXPECT_EQ(TakeErrors(), Lines{});
}

// Starting again at once would be held again, and again: the start waits out the hold it was told of.
TEST_F(SplashStartTest, AHeldGuestCreationSaysWhyAndStartsAgainOnlyOnceTheHoldIsOver) {
    const struct {
        CreateOrLoginAccountResultCode Code;
        const char* Message;
    } cases[] = {
        {CreateOrLoginAccountResultCode::CreationHeld, "Too many new accounts from here. Try again in 20 seconds."},
        {CreateOrLoginAccountResultCode::Held, "Too many failed logins from here. Try again in 20 seconds."},
    };
    for (const auto& c : cases) {
        Server.Answers["CreateOrLoginAccount"] =
            ToJsonText(CreateOrLoginAccountResponse{.ResultCode = c.Code, .HeldSeconds = 20});
        StartSplash();
        // Counts over the whole list of sent paths, so the checks below compare with the count
        // taken just after the start and do not depend on what an earlier case has sent.
        const auto creations = [&] {
            const Lines sent = SentPaths();
            return std::count(sent.begin(), sent.end(), "api/Game/CreateOrLoginAccount/");
        };
        const auto before = creations();
        ASSERT_GE(before, 1) << EnumName(c.Code);
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), c.Message);
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_titleText")), Localize("UI_WARNING"));
        // The hold is 20 seconds and runs from the answer, not from the tap. The tap comes at 5 s,
        // at 15 s nothing new may have been sent, and at 22 s exactly one more creation must have
        // been. A wait that began at the tap would end at 25 s and fail the last count.
        Play(5);
        UIProbe::Tap("CommonPopup/_centerButton");
        Play(10);
        EXPECT_EQ(creations(), before) << EnumName(c.Code);
        EXPECT_EQ(Showing(), SceneType::Splash);
        Play(7);
        EXPECT_EQ(creations(), before + 1) << EnumName(c.Code) << " once the hold is over";
        EXPECT_EQ(TakeErrors(), Lines{});
    }
}

TEST_F(SplashStartTest, MaintenanceShowsItsNoticeAndStopsTheStart) {
    Server.Answers["maintenance/"] = ToJsonText(NoticeInformation{.Id = 3, .Title = "Down for repairs"});
    StartSplash();
    EXPECT_NE(UIProbe::Find("NoticePopup"), nullptr) << UIProbe::DumpTree();
    EXPECT_NE(UIProbe::DumpTree().find("Down for repairs"), std::string::npos);
    // The maintenance file is the sole request: with a notice in the answer, the start must not go
    // on to create or log in an account.
    EXPECT_EQ(SentPaths(), Lines{"maintenance/maintenance_and_eng.json"});
}

TEST_F(SplashStartTest, WithTheServerDownTheLoginWaitsForThePlayerToRetry) {
    // No login answer is scripted yet, which is how the server is down for this test.
    StartSplash();
    EXPECT_NE(UIProbe::DumpTree().find(Localize("UI_TITLE_NOTICE") + "NR"), std::string::npos) << UIProbe::DumpTree();
    const std::size_t tries = SentPaths().size();
    Play(5);
    EXPECT_EQ(SentPaths().size(), tries);  // nothing more until the player asks

    // The answer has to be in place before the tap, since the tap sends the login again.
    Server.Answers["CreateOrLoginAccount"] = ToJsonText(CreateOrLoginAccountResponse{
        .ResultCode = CreateOrLoginAccountResultCode::Success_Created, .AccountId = 5, .AccessToken = "t"});
    UIProbe::Tap("CommonPopup/_centerButton");
    Play(2);
    EXPECT_EQ(Service.AccountKey(), "5");
    ExpectOnlyRetries();
}

TEST_F(SplashStartTest, ARetryPromptTakenAwayWithItsSceneIsAskedAgainOnTheNextOne) {
    // Counts how often the prompt's title occurs in the dumped UI tree. Each search resumes one
    // character after the last hit, so a hit is never counted twice.
    const auto prompts = [] {
        const std::string tree = UIProbe::DumpTree();
        const std::string title = Localize("UI_TITLE_NOTICE") + "NR";
        int count = 0;
        for (std::size_t at = tree.find(title); at != std::string::npos; at = tree.find(title, at + 1))
            ++count;
        return count;
    };
    StartSplash();
    ASSERT_EQ(prompts(), 1) << UIProbe::DumpTree();
    const std::size_t tries = SentPaths().size();

    // The intro's next scene is not there here, so it stays.
    EngineGlobal::Scenes().ChangeTo(SceneType::Intro, std::make_shared<IntroSceneInitialData>(), "away");
    Play(1);
    ASSERT_EQ(Showing(), SceneType::Intro);
    // Exactly one prompt means that the old one went with the splash and a new one was opened on
    // the intro. Zero would leave the login waiting with nothing to tap, and two would mean the
    // old prompt outlived its scene.
    EXPECT_EQ(prompts(), 1) << UIProbe::DumpTree();
    // Showing the prompt again must not send anything by itself; the next request waits for the
    // tap.
    EXPECT_EQ(SentPaths().size(), tries);

    Server.Answers["CreateOrLoginAccount"] = ToJsonText(CreateOrLoginAccountResponse{
        .ResultCode = CreateOrLoginAccountResultCode::Success_Created, .AccountId = 5, .AccessToken = "t"});
    UIProbe::Tap("CommonPopup/_centerButton");
    Play(2);
    const Lines sent = SentPaths();
    ASSERT_GT(sent.size(), tries);
    // Paths are counted from zero, so index tries is the first request after the prompt. The
    // assertion above guarantees that it exists.
    EXPECT_EQ(sent[tries], "api/Game/CreateOrLoginAccount/");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "api/Game/CreateOrLoginAccount/"), 2);
    EXPECT_EQ(Service.AccountKey(), "5");
    ExpectOnlyRetries();
}

TEST_F(SplashStartTest, AnAnswerAfterItsSceneIsGoneIsStillKept) {
    Server.Answers["CreateOrLoginAccount"] = ToJsonText(CreateOrLoginAccountResponse{
        .ResultCode = CreateOrLoginAccountResultCode::Success_Created, .AccountId = 9, .AccessToken = "t"});
    EngineGlobal::Scenes().ChangeTo(SceneType::Splash, nullptr, "test");
    // Stops 0.05 s after the splash has been shown long enough to start the game, so the scene is
    // left while the login is still under way.
    Play(SplashScene::MinimumShowSeconds + 0.05f);
    EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), "away");
    Play(2);
    // The account is kept by the service, so the answer is saved although the scene that asked for
    // it has gone.
    EXPECT_EQ(Service.AccountKey(), "9");
    ExpectOnlyRetries();
}

TEST_F(SplashStartTest, ARunLeftOpenIsOfferedAndGivingItUpGoesOn) {
    // The account id 7 is also the prefix of the progress key on the next line; the two have to
    // agree for the open run to be found. The progress itself is stored as Base64 of its JSON
    // text.
    Service.SaveUserAuthenticationData(Uri(Settings.LocalServerAddress), 7, "GV_x", "token");
    Prefs.SetString("7.CURRENT_STAGE_PROGRESS", ToBase64("{\"MainChapterKey\":3}"));
    Shared::UserGameData data;
    data.ClearedHighestChapter = 2;
    // The server's data has to report an open run as well, to match the progress stored on the
    // device.
    data.StagePlayStatus = StagePlayStatus::InMainChapterStage;
    Server.Answers["ReadUserGameData"] =
        ToJsonText(ReadUserGameDataResponse{.ResultCode = ReadUserGameDataResultCode::Success, .UserGameData = data});
    Server.Answers["GiveUpChapter"] = ToJsonText(GiveUpChapterResponse{});
    StartSplash();

    EXPECT_NE(UIProbe::DumpTree().find(Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_MESSAGE")), std::string::npos)
        << UIProbe::DumpTree();
    // The right button gives the run up; the left one, used in the challenge tests below, enters
    // it again.
    UIProbe::Tap("CommonPopup/_rightButton");
    Play(1);
    EXPECT_EQ(SentPaths().back(), "api/Game/GiveUpChapter/");
    EXPECT_EQ(Showing(), SceneType::Lobby);
    EXPECT_EQ(TakeErrors(), Lines{});
}

// Sets up a signed-in player whose splash has already started, so that a test can offer an open
// challenge with progress text of its own choice, without going through the stored preferences.
class ChallengeResumeTest : public SplashStartTest {
protected:
    ChallengeResumeTest() {
        Service.SaveUserAuthenticationData(Uri(Settings.LocalServerAddress), 7, "GV_x", "token");
        Data.ClearedHighestChapter = 4;
        Server.Answers["ReadUserGameData"] = ToJsonText(
            ReadUserGameDataResponse{.ResultCode = ReadUserGameDataResultCode::Success, .UserGameData = Data});
        // Takes the place of the real entry into a stage: a successful re-entry ends as one line
        // in Played, made of chapter, type and reason, and an empty Played proves that no
        // challenge was entered.
        Service.PlayChapterChallenge = [this](int chapterNumber, ChapterChallengeType type, const std::string& reason) {
            Played.push_back(Format("{0} {1} {2}", chapterNumber, EnumName(type), reason));
        };
        // Comes last because the start needs the saved account and the scripted game data set
        // above.
        StartSplash();
    }

    // The half second gives the popup time to appear before the test reads or taps it.
    void Offer(const std::string& progress) {
        Service.ShowReEnterChapterChallengePopup(Data, {}, JsonValue::Parse(progress));
        Play(0.5f);
    }
    // Only a success carries the play status, the stage and the achievements; a refusal is its
    // result code alone.
    void Answer(EnterChapterChallengeResultCode code) {
        EnterChapterChallengeResponse response{.ResultCode = code};
        if (code == EnterChapterChallengeResultCode::Success) {
            response.StagePlayStatus = StagePlayStatus::InChapterChallengeStage;
            response.CurrentStageNumber = 3;
            response.UpdatedAchievements = AchievementUpdates{};
        }
        Server.Answers["EnterChapterChallenge"] = ToJsonText(response);
    }

    // Item1 is the chapter and Item2 the number of the challenge type, so this is chapter 3 with
    // type 1, which is Nightmare.
    const std::string Open = R"({"StageType":1,"MainChapterKey":null,"ChapterChallengeKey":{"Item1":3,"Item2":1}})";
    Shared::UserGameData Data;
    Lines Played;
};

TEST_F(ChallengeResumeTest, AChallengeLeftOpenIsEnteredAgainWhereItWas) {
    // The key is in turn missing, null, without its type, and with 9 as a type that does not
    // exist. All four have to be refused with the same message before any popup is offered.
    for (const char* broken : {R"({})", R"({"ChapterChallengeKey":null})", R"({"ChapterChallengeKey":{"Item1":3}})",
                               R"({"ChapterChallengeKey":{"Item1":3,"Item2":9}})"})
        EXPECT_THAT([&] { Service.ShowReEnterChapterChallengePopup(Data, {}, JsonValue::Parse(broken)); },
                    testing::ThrowsMessage<ArgumentException>(testing::HasSubstr("ChapterChallengeKey must exist")))
            << broken;

    Answer(EnterChapterChallengeResultCode::Success);
    Offer(Open);
    EXPECT_NE(UIProbe::DumpTree().find(Localize("UI_POPUP_ALREADY_CHAPTER_PLAYING_MESSAGE")), std::string::npos);
    UIProbe::Tap("CommonPopup/_leftButton");
    Play(1);
    ASSERT_EQ(SentPaths().back(), "api/Game/EnterChapterChallenge/");
    // The second part of a received entry is the request body. The assertion before it makes sure
    // that this body belongs to the re-entry.
    const JsonValue sent = JsonValue::Parse(Server.Received.back().second);
    EXPECT_EQ(sent.At("ChapterNumber").AsInt(), 3);
    EXPECT_EQ(sent.At("ChallengeType").AsInt(), ToNumber(ChapterChallengeType::Nightmare));
    EXPECT_EQ(sent.At("EnterChapterOption").AsInt(), ToNumber(EnterChapterOption::ReEnterPlay));
    EXPECT_EQ(Played, Lines{"3 Nightmare 챕터 도전 이어하기"});
    EXPECT_EQ(TakeErrors(), Lines{});
}

TEST_F(ChallengeResumeTest, AChallengeTheServerWillNotReopenRestartsAndOneGivenUpGoesToTheLobby) {
    const struct {
        EnterChapterChallengeResultCode Code;
        std::string Warning;
    } refusals[] = {
        {EnterChapterChallengeResultCode::InvalidSession,
         "[EnterChapterChallengeRequest] 세션정보가 유효하지 않음. 재시작합니다."},
        {EnterChapterChallengeResultCode::AlreadyChapterCleared,
         "[EnterChapterChallengeRequest] 어뷰징 유저 적발. 재시작합니다."},
    };
    for (const auto& refusal : refusals) {
        // Each refusal ends in a restart, so every round begins from a fresh splash and a new
        // popup.
        StartSplash();
        Answer(refusal.Code);
        Offer(Open);
        // Cleared right before the tap, so the exact comparison below sees only the warnings that
        // the refusal caused.
        Logger.Clear();
        UIProbe::Tap("CommonPopup/_leftButton");
        Play(1);
        EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{refusal.Warning}) << EnumName(refusal.Code);
        EXPECT_EQ(Played, Lines{}) << EnumName(refusal.Code);
    }

    StartSplash();
    Server.Answers["GiveUpChapterChallenge"] = ToJsonText(GiveUpChapterChallengeResponse{});
    Offer(Open);
    UIProbe::Tap("CommonPopup/_rightButton");
    Play(1);
    EXPECT_EQ(SentPaths().back(), "api/Game/GiveUpChapterChallenge/");
    EXPECT_EQ(Showing(), SceneType::Lobby);
    EXPECT_EQ(Played, Lines{});
    EXPECT_EQ(TakeErrors(), Lines{});
}

}  // namespace
}  // namespace Vexel
