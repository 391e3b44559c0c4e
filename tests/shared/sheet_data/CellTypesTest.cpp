/*
 * Checks how the text of a sheet cell is read by the type of its column and written back in one
 * settled form. Most tests go through ReadAndWrite, which looks up the reader by type name and
 * lets it normalize the cell; the last one reads enumerations directly. The failures matter as
 * much as the values, since the kind of exception and its message differ between readers and are
 * compared exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/sheet_data/SheetErrors.h"
#include "shared/sheet_data/TypeMap.h"
#include "shared/types/ElementType.h"
#include "shared/types/StageTypes.h"

namespace Shared {
namespace {

// Both steps can throw: Resolve for an unknown type name and Normalize for a bad cell. The failure
// tests below rely on both coming through unchanged.
std::string ReadAndWrite(std::string_view type, std::string_view cell) {
    return TypeMap::Init().Resolve(type).Normalize(cell);
}

TEST(CellTypes, ReadValuesAndWriteThemBack) {
    // Commas between digits are dropped, so the float "1,5" is 15 and not 1.5, and a minus may
    // follow the number. A list of numbers loses its inner spaces while a list of strings keeps
    // them. The custom type drops its fourth part. Enumeration names joined by a comma combine
    // into one value, so Wind and Earth give Fire, and a number without a name is written as the
    // number.
    const struct {
        std::string_view Type, Cell, Written;
    } cases[] = {
        {"int", " 7\t", "7"},
        {"Int32", "1,000", "1000"},
        {"int", "5.00", "5"},
        {"int", "7-", "-7"},
        {"int", "+7", "7"},
        {"int", "-2147483648", "-2147483648"},
        {"long", "9223372036854775807", "9223372036854775807"},
        {"byte", "-0", "0"},
        {"float", "1,5", "15"},
        {"float", "-.25", "-0.25"},
        {"float", "0.00001", "0.00001"},
        {"decimal", "2.5", "2.5"},
        {"char", "한", "한"},
        {"string", "", ""},
        {"byte[]", "ab", "ab"},
        {"list<int>", "[]", "[]"},
        {"List<int>", "[1, 2]", "[1,2]"},
        {"list<float>", "[0.5,2]", "[0.5,2]"},
        {"list<string>", "[a, b]", "[a, b]"},
        {"(int,int)", "[3, 4]", "[3,4]"},
        {"custom", "[a,1,2.5,x]", "(a,1,2.5)"},
        {"Vector2", "1.5, -2", "1.5,-2"},
        {"Enum<ElementType>", " Fire ", "Fire"},
        {"Enum<ElementType>", "2", "Earth"},
        {"Enum<ElementType>", "9", "9"},
        {"Enum<ElementType>", "Wind, Earth", "Fire"},
        {"Enum<ElementType>", "+2", "Earth"},
        {"Enum<ElementType>", "-2147483648", "-2147483648"},
        {"Enum<StageFormType>", " 255", "255"},
        {"Enum<StageFormType>", "2", "Vertical"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAndWrite(c.Type, c.Cell), c.Written) << c.Type << " " << c.Cell;
}

TEST(CellTypes, ReportAParseErrorWithTheCellAndTheReader) {
    // The refusals mark the borders of what is accepted above: "5.00" is an int but "5.5" is not,
    // a comma may not come first or follow the decimal point, and exponents are refused.
    // 2147483648 and 256 are each one above the largest value of their type.
    const struct {
        std::string_view Type, Cell, Reader;
    } cases[] = {
        {"int", "", "IntType"},
        {"int", "5.5", "IntType"},
        {"int", "1e3", "IntType"},
        {"int", "0x10", "IntType"},
        {"int", ",1", "IntType"},
        {"int", "-1-", "IntType"},
        {"int", "2147483648", "IntType"},
        {"byte", "256", "ByteType"},
        {"uint", "-1", "UIntType"},
        {"float", "1e-5", "FloatType"},
        {"float", "1.5,0", "FloatType"},
        {"char", "ab", "CharType"},
        {"byte[]", "", "ByteArrayType"},
        {"list<int>", "", "IntListType"},
        {"list<long>", "1,2", "LongListType"},
        {"(int,int)", "[1,2,3]", "IntTupleX2Type"},
    };
    // The expected message repeats the cell untouched and must match to the letter, spelling
    // included.
    for (const auto& c : cases)
        EXPECT_THAT([&] { ReadAndWrite(c.Type, c.Cell); },
                    testing::ThrowsMessage<TabulaValueParseException>("Parse Faield => " + std::string(c.Cell) +
                                                                      " To " + std::string(c.Reader)));
}

TEST(CellTypes, ReportTheirOtherFailuresEachInItsOwnWay) {
    EXPECT_THROW(ReadAndWrite("list<int>", "[1,2,]"), FormatException);
    // Blank space between the brackets is not an empty list: it counts as an element that cannot
    // be read, unlike "[]".
    EXPECT_THROW(ReadAndWrite("list<int>", "[ ]"), FormatException);
    EXPECT_THROW(ReadAndWrite("INT", "1"), KeyNotFoundException);
    // Type names are matched with their case, and a capital "List" known for int is not thereby
    // known for long.
    EXPECT_THROW(ReadAndWrite("List<long>", "[]"), KeyNotFoundException);
    // Names can be joined by a comma, but numbers cannot.
    EXPECT_THROW(ReadAndWrite("Enum<ElementType>", "1,2"), ArgumentException);
    // Case matters for names as well, and the message quotes the cell with its leading blank
    // although reading ignores blanks.
    EXPECT_THAT([] { ReadAndWrite("Enum<ElementType>", " fire"); },
                testing::ThrowsMessage<ArgumentException>(" fire를 ElementType으로 해석할 수 없습니다."));
    // A number beyond what the enumeration's underlying type holds: 32-bit signed, or 8-bit unsigned for the form.
    const struct {
        std::string_view Type, Cell, Message;
    } outOfRange[] = {
        {"Enum<ElementType>", "2147483648", "2147483648를 ElementType으로 해석할 수 없습니다."},
        {"Enum<StageFormType>", "256", "256를 StageFormType으로 해석할 수 없습니다."},
        {"Enum<StageFormType>", "-1", "-1를 StageFormType으로 해석할 수 없습니다."},
    };
    for (const auto& c : outOfRange)
        EXPECT_THAT([&] { ReadAndWrite(c.Type, c.Cell); },
                    testing::ThrowsMessage<ArgumentException>(std::string(c.Message)))
            << c.Cell;
    EXPECT_THAT([] { ReadAndWrite("Vector2", "1"); },
                testing::ThrowsMessage<DataErrorException>("Vector2타입에 이상한 값[1]이 들어옴."));
}

// ReadEnumCell accepts the same cells as a column of the type but words its failures differently,
// so the messages are listed again here.
TEST(CellTypes, ReadOneEnumerationOutsideATableAsItsColumnsDo) {
    EXPECT_EQ(ReadEnumCell<ElementType>(" Fire "), ElementType::Fire);
    EXPECT_EQ(ReadEnumCell<ElementType>("+2"), ElementType::Earth);
    EXPECT_EQ(ReadEnumCell<ElementType>("Wind, Earth"), ReadEnumCell<ElementType>("Fire"));
    // Compared as a number because 9 has no name in the enumeration; it is kept and not refused.
    EXPECT_EQ(static_cast<int>(ReadEnumCell<ElementType>("9")), 9);
    EXPECT_EQ(ReadEnumCell<StageFormType>("255"), static_cast<StageFormType>(255));

    // A trailing comma leaves an empty name behind it, so "Fire," fails as a whole even though
    // Fire is known.
    const struct {
        std::string_view Cell, Message;
    } failures[] = {
        {"fire", "Requested value 'fire' was not found in ElementType."},
        {"Fire,", "Requested value 'Fire,' was not found in ElementType."},
        {"2147483648", "Requested value '2147483648' was not found in ElementType."},
        {"", "Requested value '' was not found in ElementType."},
    };
    for (const auto& c : failures)
        EXPECT_THAT([&] { ReadEnumCell<ElementType>(c.Cell); },
                    testing::ThrowsMessage<ArgumentException>(std::string(c.Message)))
            << c.Cell;
    // The underlying type of the form has 8 unsigned bits, so 255 passes above and 256 is the
    // first number refused.
    EXPECT_THAT([] { ReadEnumCell<StageFormType>("256"); },
                testing::ThrowsMessage<ArgumentException>("Requested value '256' was not found in StageFormType."));
}

}  // namespace
}  // namespace Shared
