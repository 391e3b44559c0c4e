/*
 * Follows a text from its markup to the screen: tags are parsed, the text is shaped, the shaping
 * is arranged into lines, and the lines are painted into a draw list. Arrange fixes the weight and
 * size, and the widths and line counts expected below depend on both. The painter tests read
 * RasterizedGlyphCount before and after a step and compare the two. The tests of ShapedTexts
 * compare shared pointers, so equality there means the very same kept shaping and not merely an
 * equal one.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace Engine {
namespace {

// Bold at size 40 gives the 50-unit line height that LineLengths divides by, so a change of size
// here breaks that helper too.
TextLayout Arrange(std::string_view text, float width = Unbounded) {
    return ShapedText(text, FontWeight::Bold).Arrange({.Size = 40, .WrapWidth = width, .Align = TextAlign::Left});
}

// The number of glyphs on each line.
std::vector<int> LineLengths(const TextLayout& layout) {
    // Starting from a zero for each line makes an empty line show up as 0 instead of being
    // skipped.
    std::vector<int> lengths(layout.LineCount);
    for (const PlacedGlyph& glyph : layout.Glyphs)
        ++lengths.at(static_cast<int>(-glyph.Pen.Y / 50));
    return lengths;
}

TEST(RichText, DropsTagsAndKeepsEverythingElse) {
    // A tag that cannot be read stays as text: an unknown colour name, a negative size or an
    // unknown word in brackets. A closing tag with nothing to close is still dropped, and a
    // bracket that opens no tag is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=green>b</color>c", "abc"},
        {"<#00ff00>a</color><br><size=25>b</size>", "a\nb"},
        {"1 < 2 and <color=#7DFE25>3 > 2", "1 < 2 and 3 > 2"},
        {"<Guild> <color=nonsense>x <size=-3>", "<Guild> <color=nonsense>x <size=-3>"},
        {"</color>unbalanced<", "unbalanced<"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(StripMarkup(text), plain);
    // With tag reading switched off even a line break tag stays as its four characters.
    EXPECT_EQ(ParseRichText("<br>", false).Characters, u"<br>");
}

TEST(RichText, ControlCharactersShowAsMarksOnOneLine) {
    // A carriage return and a line feed give a mark each, not one for the pair. The third case
    // states its length of 9, because a view made from the bare pointer would end at the zero byte
    // after x.
    const std::pair<std::string_view, const char*> cases[] = {
        {"hi\nNova: give me your gems", "hi¶Nova: give me your gems"},
        {"a\r\nb\tc\v\f", "a¶¶b␉c¶¶"},
        {std::string_view("x\0y\x1b[2Jz\x7f", 9), "x␀y␛[2Jz␡"},
        {"one\u2028two\u2029three\u0085four", "one¶two¶three¶four"},
        {"\u0090<br>", "\uFFFD<br>"},
        {"Ünïcödé ★ 제한", "Ünïcödé ★ 제한"},
    };
    for (const auto& [sent, shown] : cases) {
        EXPECT_EQ(ShowControlCharacters(sent), shown);
        // Tags are off here, so the typed <br> of the fifth case cannot break the line either.
        const TextLayout layout = ShapedText(ShowControlCharacters(sent), FontWeight::Bold, false).Arrange({});
        EXPECT_EQ(layout.LineCount, 1) << shown;
        // Glyph index 0 is what a font gives for a character it lacks, so the marks themselves
        // must be drawable.
        EXPECT_TRUE(std::ranges::none_of(layout.Glyphs, [](const PlacedGlyph& glyph) { return glyph.Id.Index == 0; }))
            << shown;
    }
}

TEST(RichText, NestedColoursUnwind) {
    // Styles run parallel to the plain characters a, b, c, d. The first closing tag ends blue and
    // brings back red for c; the second leaves d with no tint at all.
    const RichText text = ParseRichText("<color=red>a<#0000ff>b</color>c</color>d");
    EXPECT_EQ(text.Styles[0].Tint, Color::Red);
    EXPECT_EQ(text.Styles[1].Tint, Color::Blue);
    EXPECT_EQ(text.Styles[2].Tint, Color::Red);
    EXPECT_FALSE(text.Styles[3].Tint);
}

TEST(TextLayout, EveryLanguageHasItsGlyphsAndWrapsInsideTheBox) {
    // The Japanese, Chinese and Thai lines hold no spaces, so they can wrap only at breaks found
    // between characters.
    for (const char* text : {
             "Defeat the <color=green>boss</color> before the time runs out ★ → 💎",
             "제한 시간 안에 <color=green>보스를</color> 처치하고 보상을 받으세요",
             "制限時間内に<color=green>ボス</color>を倒して、報酬を受け取りましょう。",
             "在限定时间内击败<color=green>首领</color>并领取丰厚的奖励",
             "กำจัด<color=green>บอส</color>ให้ได้ก่อนหมดเวลาเพื่อรับรางวัลมากมาย",
         }) {
        SCOPED_TRACE(text);
        const TextLayout layout = Arrange(text, 300);
        EXPECT_GT(layout.LineCount, 1);
        // One unit of slack over the box of 300.
        EXPECT_LE(layout.Size.X, 301);
        EXPECT_FALSE(layout.SplitsWord);
        EXPECT_TRUE(std::ranges::none_of(layout.Glyphs, [](const PlacedGlyph& glyph) { return glyph.Id.Index == 0; }));
        EXPECT_TRUE(
            std::ranges::any_of(layout.Glyphs, [](const PlacedGlyph& glyph) { return glyph.Tint == Color::Green; }));
    }
}

TEST(TextLayout, BreaksWhereTheLanguageAllows) {
    // A full-width character is 40 wide at this size, a Hangul syllable a little less.
    EXPECT_EQ(LineLengths(Arrange("가나 다라마", 165)), (std::vector{2, 3}));
    // Four full-width characters take 160 of the 165, but then the full stop would open the second
    // line, so the character before it moves down as well.
    EXPECT_EQ(LineLengths(Arrange("日本語字。字", 165)), (std::vector{3, 3}));  // no line starts with a full stop
    EXPECT_EQ(LineLengths(Arrange("a\n\nbc")), (std::vector{1, 0, 2}));
    EXPECT_TRUE(Arrange("Unpronounceable", 100).SplitsWord);
    // Even with no width at all a line takes one character, so the arranging comes to an end.
    EXPECT_EQ(Arrange("abc", 0).LineCount, 3);
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    const ShapedText text("Congratulations", FontWeight::Bold);
    // The box is 0.7 of the width at size 40, so 28 is about the largest size that fits on one
    // line. The check accepts 25.9 to 28.1, which leaves room for a search in steps.
    const Vec2 box{Arrange("Congratulations").Size.X * 0.7f, 500};
    const TextLayout layout = text.ArrangeToFit({.Size = 40, .WrapWidth = box.X}, box, 0.5f);
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_NEAR(layout.Glyphs[0].Size, 27, 1.1);
}

TEST(TextPainter, RasterisesAGlyphOnceAndBatchesTexts) {
    const TextLayout layout = Arrange("1234567890");
    const TextOutline outline{.Width = 0.1f};
    DrawList list;
    PaintText(list, layout, {}, Color::White, outline);
    const std::size_t rasterized = RasterizedGlyphCount();
    // Neither the tint nor a fractional position may call for a new raster, and all the texts must
    // still share one batch.
    for (int i = 0; i < 300; ++i)
        PaintText(list, layout, {i * 0.37f, i * 1.3f}, Color::Red, outline);
    EXPECT_EQ(RasterizedGlyphCount(), rasterized);
    EXPECT_EQ(list.Batches().size(), 1u);

    // List size and outline both differ from the first drawing, and each of the ten digits is
    // rasterised once more.
    DrawList smaller({540, 960});
    PaintText(smaller, layout, {}, Color::White);
    EXPECT_EQ(RasterizedGlyphCount(), rasterized + 10);
}

// A window lets go now and then of the atlas pages that its recent drawings used little. A glyph is not made again
// from a kept painting but rasterised again, so the pages of glyphs stay while any drawing uses them: a still screen
// whose few texts lie on a full page would otherwise rasterise them again each time, and put them on the open page.
TEST(TextPainter, AFewTextsDrawnFromAFullPageKeepTheirGlyphsThroughTheWindowsClearOuts) {
    const TextLayout alphabet = ShapedText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", FontWeight::Regular).Arrange({.Size = 200});
    const TextLayout few = ShapedText("AB", FontWeight::Regular).Arrange({.Size = 200});
    DrawList list({1080, 1920});
    PaintText(list, alphabet, {}, Color::White);
    // Read after the whole alphabet, so the final comparison covers the loop as well as the
    // explicit drop after it.
    const std::size_t rasterized = RasterizedGlyphCount();
    // Two whole stretches of drawings, so that neither the last nor this one saw more than the two glyphs.
    for (std::uint64_t i = 0; i <= 2 * Texture::StretchDrawings; ++i) {
        list.Reset({1080, 1920});
        PaintText(list, few, {}, Color::White);
    }
    Atlas::DropUnusedPagesEverywhere();
    list.Reset({1080, 1920});
    PaintText(list, few, {}, Color::White);
    EXPECT_EQ(RasterizedGlyphCount(), rasterized);
}

TEST(ShapedTexts, ShapesEachTextWeightAndReadingOfTagsOnce) {
    ShapedTexts texts;
    // Holding this pointer keeps its address taken, so a different shaping can't turn up at the
    // same one and look equal.
    const std::shared_ptr<const ShapedText> price = texts.Get("<color=gold>1,200</color>", FontWeight::Bold);
    EXPECT_EQ(texts.Get("<color=gold>1,200</color>", FontWeight::Bold), price);
    EXPECT_NE(texts.Get("<color=gold>1,200</color>", FontWeight::Regular), price);
    EXPECT_NE(texts.Get("<color=gold>1,200</color>", FontWeight::Bold, false), price);
    EXPECT_NE(texts.Get("<color=gold>1,201</color>", FontWeight::Bold), price);
}

TEST(ShapedTexts, LetsTheLeastRecentlyAskedForGoFirst) {
    ShapedTexts texts(2);
    const auto first = texts.Get("First", FontWeight::Bold), second = texts.Get("Second", FontWeight::Bold);
    // Asking again makes First the newer of the two, which leaves Second to go when Third arrives.
    EXPECT_EQ(texts.Get("First", FontWeight::Bold), first);
    texts.Get("Third", FontWeight::Bold);
    // First must be asked for before Second: bringing Second back pushes out the oldest entry,
    // which would otherwise be First.
    EXPECT_EQ(texts.Get("First", FontWeight::Bold), first);
    EXPECT_NE(texts.Get("Second", FontWeight::Bold), second) << "the one asked for longest ago went";
}

// One shaping serves labels of every width, as each breaks its lines for itself.
TEST(ShapedTexts, AKeptShapingArrangesAsAFreshOneAtAnyWidth) {
    ShapedTexts texts;
    const char* text = "<size=50>Guild</size> daily reward of chapter 12, 전설 등급 장비";
    // The width of 600 comes again after narrower ones, to show that arranging leaves nothing
    // behind in the kept shaping.
    for (const float width : {Unbounded, 600.0f, 300.0f, 120.0f, 600.0f}) {
        SCOPED_TRACE(width);
        const TextFormat format{.Size = 40, .WrapWidth = width, .Align = TextAlign::Left};
        const TextLayout kept = texts.Get(text, FontWeight::Bold)->Arrange(format);
        const TextLayout fresh = ShapedText(text, FontWeight::Bold).Arrange(format);
        EXPECT_EQ(kept.Size, fresh.Size);
        EXPECT_EQ(kept.LineCount, fresh.LineCount);
        // Stops the test on a mismatch, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(kept.Glyphs.size(), fresh.Glyphs.size());
        for (std::size_t i = 0; i < kept.Glyphs.size(); ++i)
            EXPECT_EQ(kept.Glyphs[i].Pen, fresh.Glyphs[i].Pen);
    }
}

}  // namespace
}  // namespace Engine
