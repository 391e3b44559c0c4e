/*
 * Checks the conversions between values and text, mostly by comparing literal inputs with literal
 * results: number formats, enum names, UTF-8 and UTF-16, parsing, digests and dates. The tests
 * share no state; the enum below serves both the formatting and the enum checks.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include "base/Color.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "base/Time.h"

namespace Base {
namespace {

// Unset values count on from the one before: Iron is 0 and Silver 1001. Best shares 1000 with
// Gold.
VEXEL_ENUM(Metal, Tin = -1, Iron, Gold = 1'000, Silver, Best = Gold, );

TEST(Format, WritesNumbersAsTheirFormatSays) {
    // Halves round away from zero, so 2.5 gives 3. A float is rounded by its short decimal form:
    // 2.675f lies slightly below 2.675 in binary and still gives 2.68. A negative that rounds to
    // zero loses its sign.
    const struct {
        FormatArgument Value;
        const char* Format;
        const char* Expected;
    } cases[] = {
        {7, "D2", "07"},
        {-7, "D3", "-007"},
        {1234567, "N0", "1,234,567"},
        {999.95f, "N1", "1,000.0"},
        {2.5f, "F0", "3"},
        {-0.2f, "0", "0"},
        {5, "00", "05"},
        {2.675f, "0.00", "2.68"},
        {1.5f, "0.##", "1.5"},
        {0.25f, "#.###", ".25"},
        {0, "#.###", ""},
        {12345.678, "#,0.##", "12,345.68"},
        {0.1f, "", "0.1"},
        {1e10f, "", "10000000000"},
        {0.00001f, "", "1E-05"},
        {0.125f, "0.#%", "12.5%"},
        {255, "X4", "00FF"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
        {true, "", "True"},
        {"text", "N0", "text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToText(c.Value, c.Format), c.Expected) << c.Format;
}

TEST(Format, FillsHolesAndRefusesBadOnes) {
    // Doubled braces stand for one. A positive width pads on the left, a negative one on the
    // right, so 5 as D2 in width 4 becomes two spaces and "05".
    EXPECT_EQ(Format("{{{1}}} [{0,4:D2}] [{2,-3}] {1}", 5, Metal::Gold, "한"), "{Gold} [  05] [한  ] Gold");
    for (const char* pattern : {"{1}", "{-1}", "{a}", "{0", "0}", "{}"})
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
}

TEST(Enum, KnowsItsNamesAndHoldsAnyNumber) {
    EXPECT_EQ(EnumName(Metal::Iron), "Iron");
    // Of two names for one number, the first declared is written.
    EXPECT_EQ(EnumName(Metal::Best), "Gold");
    EXPECT_EQ(EnumName(static_cast<Metal>(42)), "42");
    EXPECT_EQ(ParseEnum<Metal>(" Silver "), static_cast<Metal>(1001));
    EXPECT_EQ(ParseEnum<Metal>("-1"), Metal::Tin);
    EXPECT_THROW(ParseEnum<Metal>("silver"), ArgumentException);
}

TEST(Text, CountsUtf16UnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(Utf16Length("a한😀"), 4);
    // The units are 1 + 1 + 2, since the emoji is a surrogate pair. A limit of 3 would cut the
    // pair, so it is dropped whole and two units remain.
    EXPECT_EQ(TruncateUtf16("a한😀", 3), "a한");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀")), "aé한😀");
    // Every byte of a cut short or overlong sequence becomes a replacement character of its own,
    // and the valid "x" between them survives.
    EXPECT_EQ(DecodeUtf8("\xE2\x82x\xC0\x80"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    // 2147483648 is one more than an int holds; it is refused, not wrapped.
    for (const char* text : {"", "1.5", "12x", "2147483648", "+-1"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_EQ(Color::TryParse("#f80")->ToHex(), "FF8800");
    EXPECT_FALSE(Color::TryParse("#12345g"));
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(TryFromBase64("Zm9vYg=="), "foob");
    // In turn: a length that is no multiple of four, a foreign character, padding in the middle,
    // and padding alone.
    for (const char* text : {"Zm9", "Zm!v", "Z=9v", "===="})
        EXPECT_FALSE(TryFromBase64(text)) << text;
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::UnixEpoch().DayOfWeek(), DayOfWeek::Thursday);
    // February has no 31st, so the day is clamped to the last one, the 29th in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 6).AddMonths(1), DateTime(2024, 2, 29, 6));
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), ArgumentOutOfRangeException);
}

TEST(DateTime, ReadsIsoText) {
    // The offset is subtracted: 08:30 less nine hours is 23:30 on the day before, the leap day.
    EXPECT_EQ(DateTime::Parse("2024-03-01T08:30:00.25+09:00").ToString(), "2024-02-29T23:30:00.25Z");
    EXPECT_EQ(DateTime::Parse("2024-03-01 08:30"), DateTime(2024, 3, 1, 8, 30));
    for (const char* text : {"", "2023-02-29", "2024-03-01T24:00", "2024-03-01x"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    // The sign covers the whole span: 86400 + 7200 + 180 + 4.5 = 93784.5 seconds, negated.
    EXPECT_EQ(TimeSpan::TryParse("-1.02:03:04.5")->TotalSeconds(), -93784.5);
    EXPECT_EQ(TimeSpan::FromSeconds(-93784.5).ToString(), "-1.02:03:04.5");
}

}  // namespace
}  // namespace Base
