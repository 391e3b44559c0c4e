/*
 * Runs the sheet data update from download to restart against a table of canned answers, with a
 * temporary folder as the device's storage. ServeNewRelease fills the table with a list and the
 * files it names, UpdateSheetDataAndRestart starts the job, and RunJobs pumps the client so it can
 * finish. The outcome is read from the files in the folder, the popup titles, the noted requests
 * and the retries caught by a hook. Two tests borrow the same fixture for a failing server call
 * and for raw downloads.
 */
#include <fstream>
#include <map>

#include "base/Files.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/support/FoundationTest.h"
#include "client/services/GameClient.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// Answers from a table; an address it does not know fails as an unreachable server would.
struct TableTransport final : IHttpTransport {
    // This is a coroutine, so the exception for an unknown address is kept in the task and comes
    // out where the task is awaited or its result is taken.
    Task<HttpResponse> Send(HttpRequest request) override {
        // Noted before the lookup, so addresses that fail are listed too.
        Requested.push_back(request.Url.ToString());
        LastLimit = request.MaxResponseBytes;
        const auto found = Answers.find(request.Url.ToString());
        if (found == Answers.end())
            throw HttpRequestException("No route to " + request.Url.ToString());
        co_return found->second;
    }

    std::map<std::string, HttpResponse> Answers;
    std::vector<std::string> Requested;
    std::optional<std::size_t> LastLimit;
};

struct PopupRoot : Node, ISceneUIRoot {
    void ClearBeforeChangingScene(Scene&) override {}
    void AddErrorMessagePopup(ErrorMessage error) override { Titles.push_back(error.Title); }
    void AddCommonMessagePopup(const std::string& title, const std::string&, const std::string&,
                               std::function<void()> okButtonAction) override {
        Titles.push_back(title);
        // The action is kept, not run: a test presses the button by calling Ok. A later popup
        // replaces the action of an earlier one.
        Ok = std::move(okButtonAction);
    }
    void AddOKCancelPopup(const std::string& title, const std::string&, const std::string&, std::function<void()>,
                          const std::string&, std::function<void()>) override {
        // Both actions of this popup are dropped, so a test can see that it appeared but cannot
        // answer it.
        Titles.push_back(title);
    }

    std::vector<std::string> Titles;
    std::function<void()> Ok;
};

class SheetDataUpdateTest : public FoundationTest {
protected:
    SheetDataUpdateTest() {
        Data.Load();
        // The path is the same for each test, so what an earlier one left must go first. The
        // checks that count directory entries rely on starting with exactly the three files
        // written below.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        // These are marker texts, not real sheets, so a comparison tells at once whether a file
        // has been replaced.
        for (const char* name : {"GameDataTable.json", "LocalizationTable.json"})
            WriteFileAtomically(Folder / name, "old " + std::string(name));
        WriteFileAtomically(Folder / "SheetDataServiceInfoList.json", "old list");

        // Builds the scene that a restart loads. Its type, Restarter, is how a test recognises
        // that the restart took place.
        const auto restart = [](Scene& scene) -> BaseScene& {
            scene.CreateNode<PopupRoot>(ISceneUIRoot::NodeName);
            return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Restarter);
        };
        Global.Scenes().RegisterScene(SceneType::Restarter, restart);
        StartEmptyScene(SceneType::Lobby);
        // Root points into the lobby scene. Read it before the restart scene takes over; that
        // scene gets a PopupRoot of its own.
        Root = &Frame.ActiveScene().CreateNode<PopupRoot>(ISceneUIRoot::NodeName);
        Client.Initialize({.Logger = &Logger, .Transport = &Transport, .Clock = &Clock, .SheetDataFolder = Folder});
        // The offered retry is stored without being run, so a test decides when, and whether, the
        // player tries again.
        EngineGlobal::Hooks().CheckNetworkAndContinueRetry = [this](std::function<void()> retry) {
            RetriesOffered.push_back(std::move(retry));
        };
    }

    // The shipped files as a newer release, served from the test host.
    SheetDataServiceInfoList ServeNewRelease() {
        EditedSheets shipped;
        SheetDataServiceInfoList list = SheetDataServiceInfoList::Read(shipped);
        // One above the shipped version, so the served list is the newer of the two.
        list.VersionNumber += 1;
        for (SheetDataServiceInfo& info : list.SheetDataInfos) {
            info.ServingUrl = "https://files.test/" + info.SheetName;
            const std::string text = shipped.ReadData(info.SheetName);
            // The digest is taken from the very text that goes into the answer. Changing one
            // without the other would make a good file look damaged.
            info.Note = list.DigestOf(text);
            Transport.Answers[info.ServingUrl] = {.Body = text};
        }
        // Written out last, when each entry has its test address and digest; text made earlier
        // would still carry the shipped ones.
        Transport.Answers[ListUrl] = {.Body = list.ToJsonText()};
        return list;
    }

    // A missing file reads as an empty string, so it shows up as a failed comparison instead of an
    // exception.
    std::string OnDevice(const std::string& name) const { return TryReadFile(Folder / name).value_or(""); }

    // Pumps the client alone, five times, which is enough for the jobs in these tests. It does not
    // move scene time, so a delayed retry also needs Frame.Run.
    void RunJobs() {
        for (int frame = 0; frame < 5; ++frame)
            Client.Update(SceneType::Lobby);
    }

    const std::string ListUrl = "https://files.test/SheetDataServiceInfoList.json";
    std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) / "sheet-update";
    EditedSampleData Data;
    TableTransport Transport;
    SystemClock Clock;
    // Declared after the transport and clock it points to, and therefore destroyed before them.
    GameClient Client;
    PopupRoot* Root = nullptr;
    // What the player was offered to try again with, in order.
    std::vector<std::function<void()>> RetriesOffered;
};

TEST_F(SheetDataUpdateTest, ReplacesTheDataOnlyOnceEveryFileHasArrivedAndRestartsOnTheButton) {
    const SheetDataServiceInfoList list = ServeNewRelease();
    Client.UpdateSheetDataAndRestart(ListUrl);
    RunJobs();

    EXPECT_EQ(Root->Titles, Lines{Localize("UI_DATASHEET_UPDATE_DONE_TITLE")});
    EXPECT_EQ(OnDevice("SheetDataServiceInfoList.json"), list.ToJsonText());
    for (const SheetDataServiceInfo& info : list.SheetDataInfos)
        EXPECT_EQ(list.DigestOf(OnDevice(info.SheetName)), info.Note) << info.SheetName;
    // One entry for each sheet plus the list. The count also shows that the two old tables were
    // overwritten under their own names, since leftovers beside the new files would raise it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}),
              static_cast<std::ptrdiff_t>(list.SheetDataInfos.size() + 1));  // nothing left aside

    // Kept for its address alone and not dereferenced again, since the reload may free the old
    // object.
    const Shared::StaticDataRepository* before = &GameClient::StaticData();
    // Until this press the new files are on disk while the client still works with the data it
    // had.
    Root->Ok();
    Frame.Run(0.1f);
    EXPECT_NE(&GameClient::StaticData(), before);  // stages are built from the new data
    EXPECT_EQ(Global.Scenes().GetCurrentScene()->GetSceneType(), SceneType::Restarter);
}

// A second update of the same version, asked for while the first still downloads, stages its files apart and
// finishes on its own.
TEST_F(SheetDataUpdateTest, TwoUpdatesAtOnceEachFinishWhole) {
    const SheetDataServiceInfoList list = ServeNewRelease();
    Client.UpdateSheetDataAndRestart(ListUrl);
    Client.UpdateSheetDataAndRestart(ListUrl);
    RunJobs();

    EXPECT_EQ(Logger.Errors(), Lines{});
    // The line names the service and version, so finding it twice shows that both jobs reached
    // their end for this release.
    const std::string done =
        Format("Updating Datasheets to [{0}:{1}] has all completed.", list.ServiceName, list.VersionNumber);
    EXPECT_EQ(std::ranges::count(Logger.Lines(LogLevel::Info), done), 2);
    const std::string title = Localize("UI_DATASHEET_UPDATE_DONE_TITLE");
    EXPECT_EQ(Root->Titles, (Lines{title, title}));
    EXPECT_EQ(OnDevice("SheetDataServiceInfoList.json"), list.ToJsonText());
    for (const SheetDataServiceInfo& info : list.SheetDataInfos)
        EXPECT_EQ(list.DigestOf(OnDevice(info.SheetName)), info.Note) << info.SheetName;
    // Both jobs write the same final names, so the count is the same as after a single update; a
    // staging file left by either would raise it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}),
              static_cast<std::ptrdiff_t>(list.SheetDataInfos.size() + 1));
}

TEST_F(SheetDataUpdateTest, AnInternalServerErrorShowsTheErrorPopupThoughNoCallbackRuns) {
    // The address is in the table, so the client receives a real answer with status 500, not a
    // failure to connect.
    Transport.Answers["http://127.0.0.1/api/Game/CreateOrLoginAccount/"] = {
        .StatusCode = HttpStatusCode::InternalServerError,
        .Body = R"({"ErrorCode":1,"RequestInfo":"api/Game/CreateOrLoginAccount/","ErrorMessage":"m"})"};
    // One counter serves the success and the failure callback, so zero proves that neither ran.
    int callbacks = 0;
    Client.CS().Call(
        CreateOrLoginAccountRequest{.AccountName = "guest", .AccountSecret = "s"},
        [&](CreateOrLoginAccountResponse&) { ++callbacks; },
        [&](std::string, std::string, std::string, std::int64_t, std::exception_ptr) { ++callbacks; },
        [] { return CompletedTask(); });
    RunJobs();
    EXPECT_EQ(callbacks, 0);
    // A single request: the five updates did not send the call again after the server error.
    EXPECT_EQ(Transport.Requested.size(), 1u);
    EXPECT_EQ(Root->Titles.size(), 1u);
    Logger.Clear();  // the failure is logged on purpose
}

// The list or any one of its files: the device keeps what it had, and the player is asked to try again.
TEST_F(SheetDataUpdateTest, ABadDownloadChangesNothingAndOffersToTryAgain) {
    const struct {
        std::string Why;
        bool OfTheList;
        std::optional<HttpResponse> Answer;  // none for a host that cannot be reached
    } cases[] = {
        {"list unreachable", true, std::nullopt},
        {"not a list", true, HttpResponse{.Body = "<html>sign in to the hotel wifi</html>"}},
        {"file corrupt", false, HttpResponse{.Body = "{\"truncated"}},
        {"file error status", false,
         HttpResponse{.StatusCode = HttpStatusCode::ServiceUnavailable, .Body = "<html>down</html>"}},
        {"file unreachable", false, std::nullopt},
    };
    for (const auto& c : cases) {
        // Serving the release anew each round restores the address that the round before spoiled
        // or erased.
        const SheetDataServiceInfoList list = ServeNewRelease();
        // For the file cases the last sheet is spoiled. The others are all good, and still none of
        // them may replace what the device has.
        const std::string url = c.OfTheList ? ListUrl : list.SheetDataInfos.back().ServingUrl;
        if (c.Answer)
            Transport.Answers[url] = *c.Answer;
        else
            Transport.Answers.erase(url);
        // The retries are cleared for each round and TakeErrors empties the log, but the titles
        // are not cleared: they must stay empty through all five cases.
        RetriesOffered.clear();
        Client.UpdateSheetDataAndRestart(ListUrl);
        RunJobs();

        EXPECT_EQ(OnDevice("GameDataTable.json"), "old GameDataTable.json") << c.Why;
        EXPECT_EQ(OnDevice("SheetDataServiceInfoList.json"), "old list") << c.Why;
        EXPECT_EQ(Root->Titles, Lines{}) << c.Why;
        EXPECT_EQ(RetriesOffered.size(), 1u) << c.Why;
        const Lines errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << c.Why;
        EXPECT_TRUE(errors[0].starts_with("Failed to update datasheet. ")) << errors[0];
        // The three files the fixture wrote and nothing else, so no staged download is left
        // behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}), 3) << c.Why;
    }
}

// Before, a list that could not be had ended the job with nothing on screen, and a player on the splash stayed there.
TEST_F(SheetDataUpdateTest, TryingAgainAfterAFailedUpdateFinishesIt) {
    // Nothing is being served yet, so the very first request, the one for the list, fails.
    Client.UpdateSheetDataAndRestart(ListUrl);
    RunJobs();
    ASSERT_EQ(RetriesOffered.size(), 1u);
    EXPECT_EQ(TakeErrors(), Lines{"Failed to update datasheet. No route to " + ListUrl});
    EXPECT_EQ(Transport.Requested, Lines{ListUrl});

    const SheetDataServiceInfoList list = ServeNewRelease();
    RetriesOffered.front()();
    Frame.Run(0.5f);
    RunJobs();
    EXPECT_EQ(Transport.Requested.size(), 1u);  // a second after the press, not at once
    // 0.5 and 0.6 seconds add up to 1.1, past the one-second wait.
    Frame.Run(0.6f);
    RunJobs();

    EXPECT_EQ(Root->Titles, Lines{Localize("UI_DATASHEET_UPDATE_DONE_TITLE")});
    EXPECT_EQ(RetriesOffered.size(), 1u);
    EXPECT_EQ(OnDevice("SheetDataServiceInfoList.json"), list.ToJsonText());
    // The list was asked for twice, once in vain and once by the retry, and each sheet once: the
    // number of sheets plus 2.
    EXPECT_EQ(Transport.Requested.size(), list.SheetDataInfos.size() + 2);
}

// A notice's picture, which shares the fixture's transport and dispatcher.
TEST_F(SheetDataUpdateTest, DownloadsRawBytesUpToTheirLimitAndRefusesAnErrorStatus) {
    // The length is spelled out because the bytes include a zero, where a plain C string would
    // end. At ten bytes the picture exactly meets the limit used below.
    const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
    Transport.Answers["https://files.test/small.png"] = {.Body = picture};
    // One byte over the limit. The table returns the body whatever the limit is, so the client
    // itself has to refuse it.
    Transport.Answers["https://files.test/large.png"] = {.Body = std::string(11, 'x')};
    // The body is the good picture, so the status alone must cause the refusal.
    Transport.Answers["https://files.test/gone.png"] = {.StatusCode = HttpStatusCode::NotFound, .Body = picture};
    const struct {
        std::string Url;
        std::optional<std::string> Bytes;
    } cases[] = {
        {"https://files.test/small.png", picture},
        {"https://files.test/large.png", std::nullopt},
        {"https://files.test/gone.png", std::nullopt},
        {"https://files.test/missing.png", std::nullopt},
    };
    for (const auto& c : cases) {
        Task<std::string> download = Client.DownloadBytes(c.Url, 10);
        RunJobs();
        // The result is taken only from a finished task; this stops the test if the download is
        // still pending.
        ASSERT_TRUE(download.IsCompleted()) << c.Url;
        EXPECT_EQ(Transport.LastLimit, std::optional<std::size_t>(10)) << c.Url;
        if (c.Bytes)
            EXPECT_EQ(download.Result(), *c.Bytes) << c.Url;
        else
            EXPECT_THROW(download.Result(), HttpRequestException) << c.Url;
    }
}

TEST_F(SheetDataUpdateTest, RefusesAListWhoseSheetNamesLeadOutOfTheFolder) {
    SheetDataServiceInfoList list = ServeNewRelease();
    const std::string text = list.ToJsonText();
    // The quotes are part of the search, so a whole name is matched and not a piece of a longer
    // text. If it were not found, replace would throw and the test would fail.
    const std::string first = "\"" + list.SheetDataInfos.front().SheetName + "\"";
    std::string escaping = text;
    escaping.replace(escaping.find(first), first.size(), "\"../escaped.json\"");
    Transport.Answers[ListUrl] = {.Body = escaping};
    Client.UpdateSheetDataAndRestart(ListUrl);
    RunJobs();

    EXPECT_FALSE(std::filesystem::exists(Folder.parent_path() / "escaped.json"));
    EXPECT_EQ(OnDevice("SheetDataServiceInfoList.json"), "old list");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(RetriesOffered.size(), 1u);
    // The list is the one address requested: the name is refused before any sheet is downloaded,
    // not just before it is written.
    EXPECT_EQ(Transport.Requested, Lines{ListUrl});
}

}  // namespace
}  // namespace Vexel
