#include "app/StageSceneFixture.h"
#include "client/devtools/CheatCommandConsole.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/stage/popups/CommentWritePopup.h"
#include "client/ui/stage/popups/StageCommentRequestPopup.h"

namespace Vexel {
namespace {

// A player one chapter short of the end of the list, who has never sent a comment.
class StageCommentPopupsTest : public StageSceneTest {
protected:
    std::optional<std::string> SampleAccount() const override { return "late"; }
    bool IsStartedUp() const override { return Lobby() != nullptr; }

    void SetUp() override {
        StageSceneTest::SetUp();
        LastChapter = StageCommentRequestPopup::LastChapterNumber();
        EditPlayerAndRestart([this](Shared::UserGameData& data) {
            data.ClearedHighestChapter = LastChapter - 1;
            data.Stamina = 100;
        });
    }

    static LobbyScene* Lobby() { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>(); }

    // Plays the last chapter, entered on the server unless `enter` is false, until its hero stands in the arena.
    void PlayLastChapter(bool enter = true) {
        if (enter) {
            Shared::EnterChapterRequest request;
            request.ChapterNumber = LastChapter;
            request.MainChapterRewardMultiplier = 1;
            request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
            std::optional<Shared::EnterChapterResultCode> code;
            GameClient::Instance().CS().Call(
                std::move(request), [&](Shared::EnterChapterResponse& response) { code = response.ResultCode; },
                GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
            ASSERT_TRUE(RunUntil([&] { return code.has_value(); }, 120));
            ASSERT_EQ(*code, Shared::EnterChapterResultCode::Success);
        }
        ASSERT_TRUE(RunUntil([] { return !EngineGlobal::Scenes().IsLoading(); }, 60));
        auto setup = std::make_shared<StageSceneInitialData>();
        setup->Type = StageType::Chapter;
        setup->ChapterNumber = LastChapter;
        EngineGlobal::Scenes().ChangeTo(SceneType::Stage, setup, "테스트");
        ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); })) << UIProbe::DumpTree();
    }

    // The run ends as the stage ends a cleared one: the report first, then the screen.
    void EndRun(StagePlayResult result) {
        Stage& stage = *Scene()->CurrentStage();
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        root.ReportStageResult({.Result = result,
                                .StageNumber = LastChapter,
                                .Gold = 300,
                                .EliminatedMonsters = 420,
                                .EliminatedElites = 6,
                                .EliminatedBosses = 1,
                                .PlayedTime = 612.8f});
        root.ShowStageResult(stage, result);
    }

    static void Press(const char* button) {
        auto* found = dynamic_cast<VexelButton*>(UIProbe::Find(button));
        ASSERT_NE(found, nullptr) << button << "\n" << UIProbe::DumpTree();
        found->onClick().Invoke();
    }

    StageCommentRequestPopup* Request() const { return Scene()->UIRootOfStage().OpenStageCommentRequest(); }

    int LastChapter = 0;
};

TEST_F(StageCommentPopupsTest, TheLastChaptersFirstClearIsSavedAsClearedAndASentCommentLeadsToTheLobby) {
    PlayLastChapter();
    ASSERT_FALSE(HasFatalFailure());
    RecordingAnalytics analytics{IPlatform::Current()};
    EndRun(StagePlayResult::Cleared);
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    ASSERT_NE(Request(), nullptr);
    EXPECT_EQ(root.OpenResult(), nullptr);
    // The result screen is refused while the request stands, with an error: the result flow has run twice.
    const int errorsBefore = Client->ErrorCount();
    root.AddStageResultPopup(*Scene()->CurrentStage(), StagePlayResult::Cleared);
    EXPECT_EQ(root.OpenResult(), nullptr);
    EXPECT_EQ(Client->ErrorCount(), errorsBefore + 1);
    ExpectedErrors = 1;

    // Before the server has answered, both buttons only say that the result is on its way. The answer is handed
    // over between frames, and none passes here.
    for (const char* button : {"_writeCommentButton", "_laterButton"}) {
        Press(button);
        ASSERT_NE(UIProbe::Find("CommonPopup/_centerButton"), nullptr) << button;
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_titleText")), "");
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), StageCommentRequestPopup::SavingMessage);
        EXPECT_FALSE(Request()->IsClosing());
        EXPECT_FALSE(Request()->IsServerRequestCompleted());
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_centerButton") != nullptr; }, 2));
        Press("CommonPopup/_centerButton");
        RunUntil([] { return false; }, 0.5f);
    }
    EXPECT_EQ(UIProbe::Find("CommonPopup"), nullptr);
    EXPECT_NE(Request(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Request()->IsServerRequestCompleted(); }, 120)) << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    EXPECT_EQ(data.ClearedHighestChapter, LastChapter);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
    EXPECT_TRUE(std::ranges::any_of(analytics.Sent, [&](const std::string& line) {
        return line.starts_with("Online " + AnalyticsEvents::EventName(AnalyticsEvent::ChapterEnded)) &&
               line.find("\"chapterPlayedTime\":612") != std::string::npos &&
               line.find("\"stagePlayResult\":\"Cleared\"") != std::string::npos;
    })) << Join(analytics.Sent, "\n");
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "StageCommentRequestPopup.png");

    Press("_writeCommentButton");
    ASSERT_TRUE(RunUntil([&] { return Request() == nullptr && root.OpenStageCommentWrite() != nullptr; }, 2));
    CommentWritePopup& write = *root.OpenStageCommentWrite();
    write.CommentInputField().SetText("What an ending!");
    ASSERT_TRUE(write.SendButton().Interactable());
    Press("_sendButton");
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }, 120)) << UIProbe::DumpTree();
    EXPECT_TRUE(GameClient::Instance().CS().UserGameData()->IsWriteReviewComment);
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->ClearedHighestChapter, LastChapter);
}

// A comment that the server refuses (it had one from this player already) is not reported: the lobby follows all
// the same. A player whose data already says so sends nothing.
TEST_F(StageCommentPopupsTest, ARefusedCommentStillLeadsToTheLobbyAndAWrittenOneIsNotSentAgain) {
    EditPlayerAndRestart([](Shared::UserGameData& data) { data.IsWriteReviewComment = true; });
    for (const bool cacheKnows : {false, true}) {
        SCOPED_TRACE(cacheKnows ? "known on the device" : "known on the server only");
        PlayLastChapter();
        ASSERT_FALSE(HasFatalFailure());
        // The request is offered by what the device knows.
        GameClient::Instance().CS().UserGameData()->IsWriteReviewComment = false;
        EndRun(StagePlayResult::Cleared);
        ASSERT_NE(Request(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Request()->IsServerRequestCompleted(); }, 120)) << UIProbe::DumpTree();
        Press("_writeCommentButton");
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        ASSERT_TRUE(RunUntil([&] { return root.OpenStageCommentWrite() != nullptr; }, 2));
        root.OpenStageCommentWrite()->CommentInputField().SetText("Again!");
        GameClient::Instance().CS().UserGameData()->IsWriteReviewComment = cacheKnows;
        Press("_sendButton");
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }, 120)) << UIProbe::DumpTree();
        // Refused, the answer leaves the device's record as it was.
        EXPECT_EQ(GameClient::Instance().CS().UserGameData()->IsWriteReviewComment, cacheKnows);
        EditPlayerAndRestart([&](Shared::UserGameData& data) {
            data.ClearedHighestChapter = LastChapter - 1;
            data.Stamina = 100;
        });
    }
}

TEST_F(StageCommentPopupsTest, LaterLeadsToTheLobbyWithoutAComment) {
    PlayLastChapter();
    ASSERT_FALSE(HasFatalFailure());
    EndRun(StagePlayResult::Cleared);
    ASSERT_NE(Request(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Request()->IsServerRequestCompleted(); }, 120)) << UIProbe::DumpTree();
    Press("_laterButton");
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }, 120)) << UIProbe::DumpTree();
    EXPECT_FALSE(GameClient::Instance().CS().UserGameData()->IsWriteReviewComment);
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->ClearedHighestChapter, LastChapter);
    std::ifstream log(Home / "Logs" / "vexel.log");
    bool logged = false;
    for (std::string line; std::getline(log, line);)
        logged |= line.find("StageCommentRequestPopup에서 코멘트를 남기지 않음") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A run the server knows nothing of is answered NotInStage, which only a tampered client could cause.
TEST_F(StageCommentPopupsTest, ASaveAnsweredNotInStageShowsTheAbusePopupAndTheButtonsKeepWaiting) {
    PlayLastChapter(false);
    ASSERT_FALSE(HasFatalFailure());
    EndRun(StagePlayResult::Cleared);
    ASSERT_NE(Request(), nullptr);
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("ErrorMessagePopup") != nullptr; }, 120)) << UIProbe::DumpTree();
    EXPECT_NE(UIProbe::TextOf(UIProbe::Get("ErrorMessagePopup/_titleText")).find("AB"), std::string::npos);
    EXPECT_FALSE(Request()->IsServerRequestCompleted());
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->ClearedHighestChapter, LastChapter - 1);
}

// The request stands only at the end of the list: a failed run of the last chapter shows its result as ever.
TEST_F(StageCommentPopupsTest, AFailedRunOfTheLastChapterShowsTheResultScreen) {
    PlayLastChapter();
    ASSERT_FALSE(HasFatalFailure());
    EndRun(StagePlayResult::Failed);
    EXPECT_EQ(Request(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Scene()->UIRootOfStage().OpenResult() != nullptr; }, 10));
    ASSERT_TRUE(RunUntil([] { return Scene()->UIRootOfStage().OpenResult()->IsSaved(); }, 120));
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->ClearedHighestChapter, LastChapter - 1);
}

// The console's clear opens the result screen of a cleared run, there as anywhere: the last chapter is kept cleared
// and the comment is not asked for.
TEST_F(StageCommentPopupsTest, TheConsolesClearOfTheLastChapterShowsTheResultScreen) {
    const struct Forget {
        ~Forget() { CheatCommandConsole::DestroyInstance(); }
    } forget;
    PlayLastChapter();
    ASSERT_FALSE(HasFatalFailure());
    CheatCommandConsole::DestroyInstance();
    CheatCommandConsole::CheatConsoleOnOff(Scene()->TimeScale());
    CheatCommandConsole& console = *CheatCommandConsole::Instance();
    console.InputText = "stageclear";
    console.EnterLine();
    CheatCommandConsole::CheatConsoleOnOff(Scene()->TimeScale());
    EXPECT_EQ(Request(), nullptr);
    StageResultPopup* result = Scene()->UIRootOfStage().OpenResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([&] { return result->IsSaved(); }, 120)) << UIProbe::DumpTree();
    EXPECT_EQ(Request(), nullptr);
    EXPECT_EQ(GameClient::Instance().CS().UserGameData()->ClearedHighestChapter, LastChapter);
}

}  // namespace
}  // namespace Vexel
