/*
 * Binds JSON to structs whose macros list their fields, and checks the round trip, the tolerance
 * for odd members and the exact error messages. A last test checks that replacing a file leaves
 * its new content and nothing else.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/JsonBinding.h"

namespace Base {
namespace {

VEXEL_ENUM(Coin, Gold = 1, Gem = 5);

struct Owned {
    std::int64_t Id = 0;
    VEXEL_FIELDS(Id)
};

struct Purse : Owned {
    Coin Favourite{};
    OrderedMap<Coin, int> Amounts;
    std::map<int, std::vector<bool>> Flags;
    std::pair<float, std::string> Note;
    std::optional<Owned> Heir;
    DateTime Opened;
    // The base's fields are written first, then these in the order listed; the round trip compares
    // whole texts, so reordering them breaks it.
    VEXEL_FIELDS_AFTER(Owned, Favourite, Amounts, Flags, Note, Heir, Opened)
};

TEST(JsonBinding, ReadsAndWritesTheWireForm) {
    const std::string text = R"({"Id":9007199254740993,"Favourite":5,"Amounts":{"Gem":2,"Gold":3},)"
                             R"("Flags":{"7":[true]},"Note":{"Item1":0.1,"Item2":"금"},"Heir":null,)"
                             R"("Opened":"2024-05-06T07:08:09Z"})";
    const auto purse = FromJsonText<Purse>(text);
    // This is 2^53 + 1, which a double cannot hold, so it would come back changed if integers
    // passed through one.
    EXPECT_EQ(purse.Id, 9007199254740993);
    EXPECT_EQ(purse.Amounts.At(Coin::Gold), 3);
    EXPECT_EQ(ToJsonText(purse), text);
}

TEST(JsonBinding, IgnoresUnknownMembersAndLeavesMissingOnes) {
    // The null leaves the map usable, and "heir" fills Heir although its case differs.
    const auto purse = FromJsonText<Purse>(R"({"Extra":[1],"Amounts":null,"heir":{"Id":4}})");
    EXPECT_EQ(purse.Id, 0);
    EXPECT_EQ(purse.Heir->Id, 4);
}

TEST(JsonBinding, SaysWhatIsWrongAndWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Heir":{"Id":"4"}})", "Heir: Id: Expected an integer but found a string."},
        {R"({"Amounts":{"Gem":4294967296}})", "Amounts: 4294967296 is out of range."},
        {R"({"Id":)", "The JSON is malformed or cut short at byte 7."},
        {std::string(100'000, '['), "The JSON is nested too deeply."},
    };
    // 4294967296 is 2^32, too large for an int. The cut text has six bytes, so the error points
    // just past its end.
    for (const auto& [text, message] : cases) {
        try {
            FromJsonText<Purse>(text);
            ADD_FAILURE() << message;
        } catch (const JsonException& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(Files, ReplacesAFileWholeAndLeavesNothingBeside) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "new" / "key";
    EXPECT_FALSE(TryReadFile(path));
    WriteFileAtomically(path, "a longer first text");
    // Shorter than the first text, so a leftover tail would show.
    WriteFileAtomically(path, "second", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    // A single entry means that no temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
    EXPECT_THROW(WriteFileAtomically(path / "below", ""), SystemErrorException);
}

}  // namespace
}  // namespace Base
