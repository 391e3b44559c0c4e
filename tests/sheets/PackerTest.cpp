/*
 * Packs small tab-separated sheets from a temporary folder and reads back the JSON, the generated
 * header and the service list; two further tests hand bare headers to the parser. Write puts
 * inputs under "in", Pack turns them into files under "out" and returns the issues as text, and
 * Packed reads one sheet of the export. A test has to call Pack after its last Write and before it
 * looks at any output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "shared/sheet_data/SheetErrors.h"
#include "sheets/Packer.h"
#include "sheets/SpreadSheetParser.h"

namespace SheetTooling {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// GoogleTest builds a new fixture for each test, so each starts with a temporary folder of its
// own.
class Packer : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view content) {
        WriteFileAtomically(_folder.Path() / "in" / file, content);
    }
    std::filesystem::path Output(const std::string& file) const { return _folder.Path() / "out" / file; }

    std::vector<std::string> Pack() {
        // Writer and collector are new for each call, so a second Pack in one test knows the first
        // only by the files it left.
        FileWriter writer(Output(""), {Output("")});
        IssueCollector issues;
        // The 7 returns in the digest that the first test computes, and the list's address gives
        // the folder in which Game.json is expected to be served.
        PackSheets(_folder.Path() / "in", {"Test", 7, "https://data/List.json"}, writer, issues);
        std::vector<std::string> messages;
        // Messages begin with the input's full path. Cutting off the temporary folder's length
        // leaves text that is the same on every run; substr would throw on a message shorter than
        // that.
        for (const Issue& issue : issues.GetIssues())
            messages.push_back(issue.IssueMessage.substr(_folder.Path().string().size()));
        return messages;
    }

    SheetColumns Packed(const std::string& sheet) const {
        return ReadSpreadSheetResult::Parse(ReadFile(Output("Game.json")))->jsonObject.At(sheet);
    }

private:
    TemporaryFolder _folder;
};

TEST_F(Packer, MergesASheetsFilesNumbersTheirRowsAndListsTheDigest) {
    // The files join as Items.tsv, a.tsv, b.tsv, whatever order they were written in, and columns
    // are matched by name. Rows without an index take free numbers: bow gets 1, and axe gets 3
    // because sword holds 2. The note that a.tsv lacks becomes an empty cell.
    Write("Game/Items.tsv", "index:int\tname:string\tnote:string\n2\tsword\tone\\ntwo\n");
    Write("Game/Items/b.tsv", "note:string\tname:string\nlast\taxe\n");
    Write("Game/Items/a.tsv", "# a comment\nname:string\nbow\n");
    // The row ends before its jp cell, which is then expected to hold the English text.
    Write("Game/UI/main.tsv", "key:string\tkr:string\ten:string\tjp:string\nOK\t확인\tOkay\n");
    ASSERT_THAT(Pack(), ElementsAre());

    EXPECT_THAT(Packed("Items").At("index:int"), ElementsAre("2", "1", "3"));
    EXPECT_THAT(Packed("Items").At("name:string"), ElementsAre("sword", "bow", "axe"));
    EXPECT_THAT(Packed("Items").At("note:string"), ElementsAre("one\ntwo", "", "last"));
    EXPECT_THAT(Packed("UI").At("jp:string"), ElementsAre("Okay"));

    const auto list = SheetDataServiceInfoList::Parse(ReadFile(Output("SheetDataServiceInfoList.json")));
    EXPECT_EQ(list.SheetDataInfos.at(0).ServingUrl, "https://data/Game.json");
    EXPECT_EQ(list.SheetDataInfos.at(0).Note,
              HashGenerator::GenerateSha256(ReadFile(Output("Game.json")), std::string(HashGenerator::BRC) + "7"));
}

TEST_F(Packer, EditingARowLeavesTheTablesCodeUntouched) {
    Write("Game/Items.tsv", "index:int\n1\n");
    Pack();
    // With the time set an hour back, even a rewrite with identical content would show.
    const auto longAgo = std::filesystem::last_write_time(Output("Game.Items.h")) - std::chrono::hours(1);
    std::filesystem::last_write_time(Output("Game.Items.h"), longAgo);

    Write("Game/Items.tsv", "index:int\n5\n");
    Pack();
    EXPECT_EQ(std::filesystem::last_write_time(Output("Game.Items.h")), longAgo);
    EXPECT_THAT(Packed("Items").At("index:int"), ElementsAre("5"));
}

TEST_F(Packer, NamesEveryBadLineAndWritesNothing) {
    Write("Game/Items.tsv", "index:int\tgrade:Enum<Grade>\n1\tA\n01\tB\n2\tZ\n3\tA\textra\n");
    Write("Game/Items/more.tsv", "colour:string\nred\n");
    Write("Game/Texts.tsv", "key:string\ten:string\nOK\tOkay\n");
    // OK already stands in Texts, and these two sheets may not share a key.
    Write("Game/UI.tsv", "key:string\ten:string\nOK\tFine\n");

    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("Items.tsv:3: The key [1] already stands at"),
                                    HasSubstr("Items.tsv:4: grade: Z를 Grade으로 해석할 수 없습니다."),
                                    HasSubstr("Items.tsv:5: The row has 3 cells for 2 columns."),
                                    HasSubstr("more.tsv:1: The sheet has no column [colour:string]."),
                                    HasSubstr("UI.tsv:2: The key [OK] already stands at")));
    // One bad line holds back the whole output, so not even the folder appears.
    EXPECT_FALSE(std::filesystem::exists(Output("")));
}

// Builds a document with a single column and no rows, so only the names, the header and the id can
// be refused.
void Parse(const std::string& exportName, const std::string& sheet, const std::string& header,
           const std::string& id = "1") {
    ReadSpreadSheetResult document;
    document.spreadSheetName = exportName;
    document.jsonObject.Add(sheet, {{header, {}}});
    document.sheetIDList = {id};
    SpreadSheetParser().ParseSheet(document, {});
}

TEST(SpreadSheetParser, RefusesMalformedHeadersAndUnknownTypes) {
    // Spaces around the name and the type are dropped before either is looked up.
    EXPECT_NO_THROW(Parse("Game", "Items", " level : Int32"));
    EXPECT_THAT([] { Parse("Game", "Items", "a:int:x"); },
                ThrowsMessage<TabulaValueParseException>("값 오류. 테이블의 첫행은 {name}:{type} 형식으로 작성되어야 "
                                                         "합니다. SpreadSheet이름[Game.Items] 잘못된 값[a:int:x] "));
    EXPECT_THROW(Parse("Game", "Items", "a:bool"), TypeParserNotFoundException);
    EXPECT_THROW(Parse("Game", "Items", "a:Enum<Colour>"), KeyNotFoundException);
}

TEST(SpreadSheetParser, RefusesNamesThatWouldBecomeAPathOrCode) {
    // Each case spoils one part: export, sheet, column, then sheet id. These parts end up in file
    // names and generated source, where a quote in the id would close its string literal.
    EXPECT_THROW(Parse("../Game", "Items", "a:int"), TabulaValidateException);
    EXPECT_THROW(Parse("Game", "Items{};", "a:int"), TabulaValidateException);
    EXPECT_THROW(Parse("Game", "Items", "a=Run():int"), TabulaValidateException);
    EXPECT_THROW(Parse("Game", "Items", "a:int", "\",Run(),\""), TabulaValidateException);
}

}  // namespace
}  // namespace SheetTooling
