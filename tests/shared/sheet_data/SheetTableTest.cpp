/*
 * Feeds small hand-written JSON exports to the generated Exps and SkillLocks tables and checks how
 * columns become rows, when a reload is allowed and what survives a failed one. The fixture is
 * itself the reader the tables load from, so a test sets the text, calls a table with *this and
 * can count the reads. Once a text has loaded, replacing it goes through SetExps, which also drops
 * the cached export. The last test reads from a real folder instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Json.h"
#include "shared/sheet_data/DataTableFastLoadHelper.h"
#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"
#include "tables/GameDataTable.Exps.h"
#include "tables/GameDataTable.SkillLocks.h"

namespace Shared {
namespace {

using GameDataTable::Exps;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SheetTables : public testing::Test, public IDataTableFileReader {
protected:
    std::string ReadData(const std::string&) override {
        ++Reads;
        return File;
    }

    void SetExps(const std::string& columns) {
        // SkillLocks is present with an empty column so that both tables can load from one and the
        // same text.
        File = R"({"JsonObject":{"SkillLocks":{"Index:int":[]},"Exps":{)" + columns + "}}}";
        Cache.ForgetExports();
    }

    DataTableFastLoadHelper Cache;
    std::string File;
    int Reads = 0;
};

TEST_F(SheetTables, FillFieldsByPositionForAsManyRowsAsTheFirstColumnHas) {
    // Position decides, not the name: the first column is called expForLevelUp yet fills level.
    // Its two cells set the row count, so the third cell of the other column, which is no number,
    // does no harm.
    SetExps(R"(" expForLevelUp : int :x":["1","2"],"level:Int32":["10","20","ignored"])");
    const auto rows = Exps::GetList(*this);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->at(1).level, 2);
    EXPECT_EQ(Exps::GetDictionary(*this).at(2).expForLevelUp, 20);

    GameDataTable::SkillLocks::Load(*this);
    EXPECT_EQ(Reads, 1);
}

TEST_F(SheetTables, LoadAgainOnlyWhenForcedAndLeaveEarlierListsAlone) {
    SetExps(R"("level:int":["1"])");
    const auto before = Exps::GetList(*this);
    EXPECT_THAT([&] { Exps::Load(*this); },
                ThrowsMessage<InvalidOperationException>(
                    "Exps is already loaded! if you want reload then, forceReload parameter set true"));

    SetExps("");
    Exps::Load(*this, true);
    EXPECT_EQ(Exps::List(), before);

    SetExps(R"("level:int":[])");
    Exps::Load(*this, true);
    EXPECT_TRUE(Exps::List()->empty());
    EXPECT_EQ(before->at(0).level, 1);
}

TEST_F(SheetTables, KeepTheirRowsWhenAReloadFails) {
    SetExps(R"("level:int":["1"],"exp:int":["10"])");
    Exps::Load(*this);
    // The fragment beside each edit tells which check refused it. The duplicate is found after
    // parsing: "1" and " 1.0" both become level 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("level":["1"])", "has no type"},
        {R"("level:\tint":["1"])", "was not present"},
        {R"("level:int":["1","2"],"exp:int":["10"])", "fewer cells"},
        {R"("a:int":["1"],"b:int":["1"],"c:int":["1"])", "3 columns for 2 fields"},
        {R"("level:string":["1"])", "does not fit"},
        {R"("level:Enum<Grade>":["A"])", "does not fit"},
        {R"("level:int":["1","x"])", "Parse Faield => x To IntType"},
        {R"("level:int":["1"," 1.0"])", "same key"},
        {R"("level:int":[["1"]])", "jsonObject"},
    };
    for (const auto& [columns, message] : cases) {
        SetExps(columns);
        EXPECT_THAT([&] { Exps::Load(*this, true); }, ThrowsMessage<Exception>(HasSubstr(message))) << columns;
        EXPECT_EQ(Exps::List()->at(0).expForLevelUp, 10);
    }
}

TEST_F(SheetTables, RememberAnAbsentFileButNotAMalformedOne) {
    File = "{";
    EXPECT_THROW(Exps::Load(*this), JsonException);
    File = "";
    EXPECT_THROW(Exps::Load(*this), DataErrorException);
    // Three loads but two reads: the first failure is forgotten, the second is remembered and
    // thrown again without asking the reader.
    EXPECT_THROW(Exps::Load(*this), DataErrorException);
    EXPECT_EQ(Reads, 2);
}

TEST(DataTableFileReader, AddsTheEndingSkipsTheByteOrderMarkAndStaysInItsFolder) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "data/Game.json", "\xEF\xBB\xBF{}");
    WriteFileAtomically(folder.Path() / "secret.json", "{}");
    DataTableFileReader reader(folder.Path() / "data");

    EXPECT_EQ(reader.ReadData("Game"), "{}");
    EXPECT_EQ(reader.ReadData("Other.json"), "");
    // The file does exist one folder up, so the exception comes from the check on the name and not
    // from a missing file.
    EXPECT_THROW(reader.ReadData("../secret.json"), DataErrorException);
    EXPECT_THROW(SheetDataServiceInfoList::Parse(R"({"sheetDataInfos":[{"sheetName":"../secret.json"}]})"),
                 DataErrorException);
}

}  // namespace
}  // namespace Shared
