/*
 * Runs the sheet client against an HTTP server on the loopback address and checks the requests,
 * the results, the errors and the console text. A test fills Answers before its first call; the
 * handler records each request and replies with the answer at the same position, so the order of
 * calls decides who gets what. Results are read straight after each call, which relies on the
 * callbacks having run by then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>
#include <thread>

#include "base/Files.h"
#include "shared/sheet_data/DataTableFastLoadHelper.h"
#include "shared/sheet_data/DataTableFileReader.h"
#include "sheets/service/HttpHelper.h"
#include "sheets/service/SheetServiceAPI.h"
#include "tables/GameDataTable.Exps.h"
#include "tables/LocalizationTable.Nickname.h"

namespace SheetTooling {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The space and the ampersand make the percent-encoded form differ from the plain one, so a test
// can tell whether both are masked.
constexpr char Password[] = "open sesame&";

class SheetService : public testing::Test {
protected:
    SheetService() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // This runs on a thread of the server while Requests and Answers have no lock, so a
            // test may touch them only when no call is under way. The request is stored first,
            // which makes size() - 1 its own position: 0 for the first.
            Requests.push_back(request);
            std::tie(response.status, response.body) = Answers.at(Requests.size() - 1);
        };
        _server.Get("/exec", handle).Post("/exec", handle);
        // Binding comes before listening, so the port that the system picked is known before the
        // thread starts.
        Url = Format("http://127.0.0.1:{0}/exec", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~SheetService() override {
        // The thread's function returns only after the stop; joining first would wait for ever.
        _server.stop();
        _thread.join();
    }

    std::string Url;
    std::vector<std::pair<int, std::string>> Answers;
    std::vector<httplib::Request> Requests;
    std::ostringstream Console;

private:
    httplib::Server _server;
    std::thread _thread;
};

TEST(SheetQuery, EncodesValuesAndLeavesOutFieldsWithoutOne) {
    // The slash is encoded too, and é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(HttpHelper::ToQueryString(ToJson(CreateDefaultReqModel{.fileName = "a b/é"}), "p&w"),
              "?instruction=101&fileName=a%20b%2F%C3%A9&password=p%26w");
}

TEST_F(SheetService, GeneratesEverySpreadsheetOfAFolderAndLoadsWhatItWrote) {
    // The three lists run in parallel. Old, of type 0, is announced on the console but not
    // exported, while Game and Shop are each fetched: three requests and two exports. Shop counts
    // although it has no sheets.
    Answers = {
        {200, R"({"fileId":["d","f1","f2"],"fileName":["Old","Game","Shop"],"fileType":[0,2,2]})"},
        {200, R"({"spreadSheetName":"GameDataTable","spreadSheetID":"f1","sheetIDList":["7"],
                  "jsonObject":{"Exps":{"level:int":["1"],"expForLevelUp:int":["40"]}}})"},
        {200, R"({"spreadSheetName":"Shop","jsonObject":{}})"},
    };
    const TemporaryFolder folder;
    SpreadSheetParser parser;
    DataTableFileReader reader(folder.Path());
    FileWriter writer(folder.Path(), {folder.Path()});
    SheetServiceAPI service(Url, Password, parser, reader, writer, Console);

    int exports = 0;
    service.GenerateDriveDirectory("root", [&](const auto&, const auto&) { ++exports; });

    EXPECT_EQ(exports, 2);
    EXPECT_FALSE(service.HasFailed());
    ASSERT_EQ(Requests.size(), 3u);
    EXPECT_EQ(Requests[0].get_param_value("folderId"), "root");
    EXPECT_EQ(Requests[1].get_param_value("instruction"), "1");
    EXPECT_EQ(Requests[1].get_param_value("password"), Password);
    EXPECT_THAT(Console.str(), HasSubstr("Wait Generate for Old..."));
    EXPECT_THAT(Console.str(), Not(HasSubstr("sesame")));
    EXPECT_THAT(ReadFile(folder.Path() / "GameDataTable.Exps.h"), HasSubstr(R"("Exps", "f1", "7")"));

    DataTableFastLoadHelper loaded;
    // The reader works on the folder just written, so the 40 comes from the first export's only
    // row. No file for Nickname was written there.
    service.LoadTablesInNamespace<GameDataTable::Exps, LocalizationTable::Nickname>("Game");
    EXPECT_EQ(GameDataTable::Exps::List()->at(0).expForLevelUp, 40);
}

TEST_F(SheetService, EveryFailureReachesTheErrorCallbackAndNeverShowsThePassword) {
    // Two bad statuses, a null body and an error object. The last holds the password in its plain
    // and its encoded form, and the console must show *** for each.
    Answers = {
        {408, ""}, {500, ""}, {200, "null"}, {200, R"({"error":{"message":"bad: open sesame& open%20sesame%26"}})"}};
    SheetServiceWebClient client(Url, Password, Console);
    std::vector<std::string> errors;
    // One client makes all the calls, so a failure must not keep it from making the next.
    for (std::size_t i = 0; i < Answers.size(); ++i)
        client.CopyExample(
            {}, [&](const std::exception& error) { errors.push_back(error.what()); },
            [](const auto&) { ADD_FAILURE() << "a failure gave a result"; });

    EXPECT_THAT(errors,
                ElementsAre("Http Status Error", "Http Status Error", "Response data is null", HasSubstr("bad: ")));
    EXPECT_THAT(Console.str(), HasSubstr("bad: *** ***"));
    EXPECT_THAT(Console.str(), Not(HasSubstr("sesame")));
    // This call throws at once instead of using a callback, and the request count below shows that
    // nothing was sent for it.
    EXPECT_THROW(client.CopyFolder({"f"}, {}, {}), NotImplementedException);
    EXPECT_EQ(Requests.size(), Answers.size());
}

TEST_F(SheetService, WritesARowByPostWithThePasswordInTheBody) {
    Answers = {{200, R"({"isUpdate":false})"}, {408, ""}};
    SheetServiceWebClient client(Url, Password, Console);
    const WriteObjectReqModel row{"file", "7", "3", {"3", "40"}};
    // An empty optional does not equal false, so the check also fails if the callback never runs.
    std::optional<bool> isUpdate;
    std::string error;

    // Each call leaves one callback empty: here the one for errors, in the next call the one for
    // results.
    client.WriteObject(row, {}, [&](const WriteObjectResult& result) { isUpdate = result.isUpdate; });
    client.WriteObject(row, [&](const std::exception& failure) { error = failure.what(); }, {});

    EXPECT_EQ(isUpdate, false);
    EXPECT_EQ(Requests.at(0).get_header_value("Content-Type"), "application/json");
    // The whole body is compared, so the order of the members counts. The password comes last and
    // stays unencoded, as JSON needs no percent signs.
    EXPECT_EQ(
        Requests.at(0).body,
        R"({"instruction":2,"fileID":"file","sheetID":"7","key":"3","value":["3","40"],"password":"open sesame&"})");
    // WriteObject words a bad status in capitals, unlike CopyExample above.
    EXPECT_EQ(error, "HTTP STATUS ERROR");
    EXPECT_THAT(Console.str(), HasSubstr("Timeout - Tabula Initialize Failed!"));
    EXPECT_THAT(Console.str(), Not(HasSubstr("sesame")));
}

}  // namespace
}  // namespace SheetTooling
