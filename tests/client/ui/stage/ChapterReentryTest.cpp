// Another run of a main chapter from its result, and the way into chapter 1 after the tutorial: what each answer of
// the entry leads to.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "base/Clock.h"
#include "base/JsonBinding.h"
#include "client/services/GameClient.h"
#include "client/ui/stage/results/ChapterReentry.h"
#include "client/ui/support/UITesting.h"
#include "network/api/Http.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

using Code = Shared::EnterChapterResultCode;

// Stands in for the server: it answers a chapter entry with whatever the test put in Answer and
// fails every other request as if there were no connection.
struct EntryServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        // Send is a coroutine, so this exception goes into its task and surfaces where the task is
        // awaited.
        if (request.Url.ToString().find("EnterChapter") == std::string::npos)
            throw HttpRequestException("offline");
        // Set only for entry requests, so the tests can look into the JSON of the last entry sent.
        Sent = request.Body;
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    Shared::EnterChapterResponse Answer;
    std::string Sent;
};

// The arguments of the play hook, kept by value so that they can be checked after the entry has
// finished.
struct Played {
    int ChapterNumber;
    bool IsSpawnUserStatue;
    std::string Reason;
};

class ChapterReentryTest : public UITest {
protected:
    ChapterReentryTest() : Clock(DateTime(2026, 3, 4, 9, 0, 0)) {
        Shared::SampleData();
        Services.Clock = &Clock;
        // A bare scene for each place an entry can lead to, enough to tell by its type where the
        // player ended up. The type is captured by value because the factory outlives the loop's
        // variable.
        for (const SceneType type : {SceneType::Stage, SceneType::Lobby, SceneType::Restarter})
            EngineGlobal::Scenes().RegisterScene(type, [type](Scene& scene) -> BaseScene& {
                return scene.CreateNode("@Scene").AddComponent<BaseScene>(type);
            });
        BackToTheStage();
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(Player.Id, "GV_a", "token");
        // One past chapter 18, which makes the player eligible for the statue. It must be set
        // before the next line, which hands the client a copy of Player.
        Player.ClearedHighestChapter = 19;
        Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(Player), std::nullopt, std::nullopt, 100);
        // Drops what the setup logged, so that the tests see only the lines of their own entries.
        Logger.Clear();
    }

    // Sends the entry and lets the answer in; what the entry played, if it did.
    std::optional<Played> Enter(bool afterTutorial) {
        // Stays empty unless the hook is called, which is how a refused entry is told from one let
        // in. The hook writes to this local, so the answer has to arrive within the frames below.
        std::optional<Played> played;
        const PlayMainChapterHook play = [&played](int chapter, bool statue, const std::string& reason) {
            played = Played{chapter, statue, reason};
        };
        if (afterTutorial)
            GoTo1ChapterDirectly(play);
        else
            StartCurrentChapterOneMoreTime(7, play);
        // The entry finishes over several frames: Client.Update drives the client and Step the
        // scene, in turn, so that both the answer and a scene change that follows it come through.
        for (int frame = 0; frame < 5; ++frame) {
            Client.Update(SceneType::Stage);
            Step();
        }
        return played;
    }

    void BackToTheStage() {
        EngineGlobal::Scenes().ChangeTo(SceneType::Stage, nullptr, "play");
        StepSeconds(0.1f);
    }

    bool Logged(LogLevel level, const std::string& line) {
        // Compares whole lines, trailing spaces included.
        const Lines lines = Logger.Lines(level);
        return std::ranges::find(lines, line) != lines.end();
    }

    ManualClock Clock;
    EntryServer Server;
    GameClient Client;
    Shared::UserGameData Player;
};

TEST_F(ChapterReentryTest, ARefusedEntryLeadsToTheLobbyOrARestart) {
    // Only a plain replay that is short of stamina goes back to the lobby. After the tutorial the
    // same answer restarts the app, and there every refusal also logs an error.
    const struct {
        const char* Case;
        bool AfterTutorial;
        Code Answer;
        SceneType Scene;
        const char* Reason;
        bool LogsError;
    } cases[] = {
        {"short of stamina", false, Code::InsufficientStamina, SceneType::Lobby, "챕터 재도전 스태미나 부족", false},
        {"previous chapter not cleared", false, Code::NotClearedPreviousChapter, SceneType::Restarter,
         "resultCode[NotClearedPreviousChapter] 챕터 재도전 실패", false},
        {"no such chapter", false, Code::InvalidChapter, SceneType::Restarter,
         "resultCode[InvalidChapter] 챕터 재도전 실패", false},
        {"short of stamina after the tutorial", true, Code::InsufficientStamina, SceneType::Restarter,
         "resultCode[InsufficientStamina] 0챕터를 마치고 바로 1챕터 입장 실패", true},
        {"no such chapter after the tutorial", true, Code::InvalidChapter, SceneType::Restarter,
         "resultCode[InvalidChapter] 0챕터를 마치고 바로 1챕터 입장 실패", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Only the result code is set, so the other fields keep their defaults from case to case.
        Server.Answer = {.ResultCode = c.Answer};
        EXPECT_FALSE(Enter(c.AfterTutorial));
        EXPECT_EQ(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), c.Scene);
        // The line holds the code and three more values set apart by spaces. With all three empty
        // only the spaces remain, while an entry let in gives "Success 25 InMainChapterStage "
        // with just the last one empty.
        EXPECT_TRUE(Logged(LogLevel::Info, EnumName(c.Answer) + "   ")) << "stamina and status are absent";
        const Lines infos = Logger.Lines(LogLevel::Info);
        EXPECT_TRUE(std::ranges::any_of(
            infos, [&](const std::string& line) { return line.ends_with(std::string("씬 전환 이유: ") + c.Reason); }));
        const Lines errors = TakeErrors();
        // The count is exact, so a replay that logs any error fails here, as does a second error
        // after the tutorial.
        EXPECT_EQ(errors.size(), c.LogsError ? 1u : 0u);
        if (c.LogsError) {
            EXPECT_EQ(errors.front(), "0챕터 클리어하고 1챕터 입장에 실패함. 매우잘못됨 [" + EnumName(c.Answer) +
                                          "] 일단 앱 재구동시킵니다.");
        }
        // The next case has to start from the stage again. The log is cleared after the change of
        // scene, so that nothing the change logs is taken for the next case's.
        BackToTheStage();
        Logger.Clear();
    }
}

// The statue stands for a player past chapter 18 on the day's first entries; after the tutorial the loading scene is
// told to show the story.
TEST_F(ChapterReentryTest, AnEntryThatIsLetInPlaysTheChapter) {
    const DateTime now = Clock.UtcNow();
    const auto letIn = [now](int stamina, int chapter, std::int64_t entriesToday) {
        return Shared::EnterChapterResponse{.ResultCode = Code::Success,
                                            .ResultStamina = stamina,
                                            .StaminaLastUsedAt = now,
                                            .StagePlayStatus = Shared::StagePlayStatus::InMainChapterStage,
                                            .CurrentStageNumber = chapter,
                                            .MainChapterRewardMultiplier = 1,
                                            .UpdatedAchievements = Shared::AchievementUpdates{},
                                            .DailyEnterMainChapterCount = entriesToday};
    };
    Server.Answer = letIn(25, 7, 1);
    const std::optional<Played> again = Enter(false);
    // The checks below dereference the optional, so the test has to stop here if the chapter was
    // not played.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ChapterNumber, 7);
    EXPECT_TRUE(again->IsSpawnUserStatue);
    EXPECT_EQ(again->Reason, "챕터 재도전");
    EXPECT_NE(Server.Sent.find("\"MainChapterRewardMultiplier\":1"), std::string::npos) << Server.Sent;
    EXPECT_NE(Server.Sent.find("\"EnterChapterOption\":1"), std::string::npos) << Server.Sent;
    EXPECT_TRUE(Logged(LogLevel::Info, "Success 25 InMainChapterStage "));
    // Still 0 after a replay, so the 2 read at the end can only come from the entry after the
    // tutorial.
    EXPECT_EQ(Prefs.GetInt(SceneChanger::LoadingStoryKey), 0);

    // The count leaves out the entry being made: 1 was the day's second entry and still brought
    // the statue, 2 is the third and brings none.
    Server.Answer = letIn(20, 1, 2);
    const std::optional<Played> first = Enter(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ChapterNumber, 1);
    EXPECT_FALSE(first->IsSpawnUserStatue) << "the day's third entry";
    EXPECT_EQ(first->Reason, "0챕터를 마치고 바로 1챕터 입장");
    EXPECT_EQ(Prefs.GetInt(SceneChanger::LoadingStoryKey), 2);
}

}  // namespace
}  // namespace Vexel
