/*
 * Holds the engine's glyph rasteriser against a plain reference built straight on FreeType.
 * Shaping turns sample texts into glyph ids, the reference draws each id from its font file with
 * fresh state, and the engine's bitmap must equal it in size, offsets, colour flag and every byte.
 * One test mixes faces, sizes and outlines at random, so that anything kept from one glyph could
 * show in the next; the other steps emoji through growing sizes. Both read the fonts from fixed
 * paths under /usr/share/fonts.
 */
#include <gtest/gtest.h>

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/text/Fonts.h"

namespace Engine {
namespace {

// The glyph as the font library makes it with nothing kept from one glyph to the next: a face opened for it at its
// size, the outline loaded for it alone, a stroker of its own, and the emoji's picture decoded and averaged down pixel
// by pixel.
class MadeAlone {
public:
    MadeAlone() { EXPECT_EQ(FT_Init_FreeType(&_library), 0); }
    ~MadeAlone() { FT_Done_FreeType(_library); }
    MadeAlone(const MadeAlone&) = delete;
    MadeAlone& operator=(const MadeAlone&) = delete;

    // Empty when the file can't be opened. The face at index 0 is taken, which for a .ttc
    // collection is its first. A colour face ignores `outline`, so a caller that expects no
    // outline for an emoji has to say so itself.
    GlyphBitmap Glyph(const std::string& file, std::uint16_t index, int pixelSize, float outline) const {
        FT_Face face = nullptr;
        if (FT_New_Face(_library, file.c_str(), 0, &face))
            return {};
        GlyphBitmap made =
            FT_HAS_COLOR(face) ? Emoji(face, index, pixelSize) : Outline(face, index, pixelSize, outline);
        FT_Done_Face(face);
        return made;
    }

private:
    GlyphBitmap Outline(FT_Face face, std::uint16_t index, int pixelSize, float outline) const {
        FT_Glyph glyph = nullptr;
        // FreeType returns nonzero on failure, so the chain stops at the first call that fails. A
        // width of 0 means the same as the height.
        if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
            return {};
        if (outline > 0) {
            FT_Stroker stroker = nullptr;
            EXPECT_EQ(FT_Stroker_New(_library, &stroker), 0);
            // The radius is in 64ths of a pixel: an outline of 2.5 pixels is 160.
            FT_Stroker_Set(stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // `false` picks the outside border, so the shape is the glyph grown outwards, and
            // `true` frees the unstroked glyph and puts the stroked one in its place.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        GlyphBitmap bitmap;
        // On success `glyph` is replaced by the rendered one and the old one is freed, which is
        // why the cast below holds and one FT_Done_Glyph at the end is enough either way.
        if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
            const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
            const FT_Bitmap& source = rendered->bitmap;
            bitmap = {static_cast<int>(source.width), static_cast<int>(source.rows), rendered->left, rendered->top};
            // The coverage byte becomes the alpha of a white pixel. Rows are stepped by the pitch,
            // as they may be padded beyond the width.
            for (unsigned y = 0; y < source.rows; ++y)
                for (unsigned x = 0; x < source.width; ++x)
                    bitmap.Rgba.insert(bitmap.Rgba.end(), {255, 255, 255, source.buffer[y * source.pitch + x]});
        }
        FT_Done_Glyph(glyph);
        return bitmap;
    }

    static GlyphBitmap Emoji(FT_Face face, std::uint16_t index, int pixelSize) {
        // The emoji are pictures of a fixed size, so the first size in the font is selected and
        // scaled here, not by FreeType.
        if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR))
            return {};
        const FT_Bitmap& source = face->glyph->bitmap;
        // With a picture size of 100 per em, a glyph asked for at 25 gets a scale of 0.25, and a
        // picture 120 wide comes out 30 wide.
        const float scale = static_cast<float>(pixelSize) / face->size->metrics.y_ppem;
        const auto scaled = [scale](auto length) {
            return static_cast<int>(std::lround(static_cast<float>(length) * scale));
        };
        GlyphBitmap bitmap{std::max(1, scaled(source.width)), std::max(1, scaled(source.rows)),
                           scaled(face->glyph->bitmap_left), scaled(face->glyph->bitmap_top), true};
        // The source pixels, end excluded, that one target pixel averages. Ten source pixels into
        // four give 0-2, 2-5, 5-7 and 7-10, with no gap or overlap. When enlarging, the range is
        // kept at one pixel at least, so the division for the alpha below never meets an empty
        // area.
        const auto span = [](int at, int targetLength, int sourceLength) {
            const int first = at * sourceLength / targetLength;
            return std::pair(first, std::max(first + 1, (at + 1) * sourceLength / targetLength));
        };
        for (int y = 0; y < bitmap.Height; ++y)
            for (int x = 0; x < bitmap.Width; ++x) {
                const auto [top, bottom] = span(y, bitmap.Height, source.rows);
                const auto [left, right] = span(x, bitmap.Width, source.width);
                int blue = 0, green = 0, red = 0, alpha = 0;
                for (int row = top; row < bottom; ++row)
                    for (int column = left; column < right; ++column) {
                        // FreeType stores colour pixels as blue, green, red, alpha, with the
                        // colours already multiplied by alpha.
                        const unsigned char* pixel = source.buffer + row * source.pitch + column * 4;
                        blue += pixel[0], green += pixel[1], red += pixel[2], alpha += pixel[3];
                    }
                // Dividing by the summed alpha undoes the multiplication and weighs each pixel by
                // its coverage. An opaque red pixel beside a clear one gives red 255 x 255 / 255 =
                // 255 and alpha 255 / 2 = 127: half as opaque, but not darker. A wholly clear area
                // gives black instead of a division by zero.
                for (const int channel : {red, green, blue})
                    bitmap.Rgba.push_back(alpha ? std::min(255, channel * 255 / alpha) : 0);
                bitmap.Rgba.push_back(alpha / ((bottom - top) * (right - left)));
            }
        return bitmap;
    }

    FT_Library _library = nullptr;
};

bool operator==(const GlyphBitmap& a, const GlyphBitmap& b) {
    return a.Width == b.Width && a.Height == b.Height && a.Left == b.Left && a.Top == b.Top &&
           a.IsColored == b.IsColored && a.Rgba == b.Rgba;
}

struct FontCase {
    std::u16string_view Text;
    FontWeight Weight;
    std::string_view File;
};

// Glyphs of each face that the lobby's texts draw from, with the font that holds them.
constexpr FontCase Fonts[] = {
    {u"Ag,1", FontWeight::Regular, "truetype/noto/NotoSans-Regular.ttf"},
    {u"W@é", FontWeight::Bold, "truetype/noto/NotoSans-Bold.ttf"},
    {u"ไก่", FontWeight::Regular, "truetype/noto/NotoSansThai-Regular.ttf"},
    {u"รางวัล", FontWeight::Bold, "truetype/noto/NotoSansThai-Bold.ttf"},
    {u"한日", FontWeight::Regular, "opentype/noto/NotoSansCJK-Regular.ttc"},
    {u"출석", FontWeight::Bold, "opentype/noto/NotoSansCJK-Bold.ttc"},
    {u"\u2694", FontWeight::Bold, "truetype/noto/NotoSansSymbols-Bold.ttf"},
    {u"\U0001F525\U0001F451", FontWeight::Regular, "truetype/noto/NotoColorEmoji.ttf"},
};

struct Glyph {
    GlyphId Id;
    std::string File;
};

// The file is taken from the table, not from the shaper, so a row holds only if shaping really
// picks that font for its text.
std::vector<Glyph> GlyphsOfEveryFace() {
    std::vector<Glyph> glyphs;
    for (const FontCase& font : Fonts)
        for (const ShapedGlyph& shaped : ShapeText(font.Text, font.Weight))
            glyphs.push_back({shaped.Id, "/usr/share/fonts/" + std::string(font.File)});
    return glyphs;
}

// The game keeps a face's size, a stroker and the last emoji pictures from one glyph to the next, and makes a glyph
// and its outline from one load: every glyph comes out as it does alone, in any order of faces, sizes and outlines.
TEST(Fonts, RasteriseEveryGlyphAsTheFontLibraryMakesItAlone) {
    const std::vector<Glyph> glyphs = GlyphsOfEveryFace();
    std::vector<std::uint16_t> faces;
    for (const Glyph& glyph : glyphs)
        faces.push_back(glyph.Id.Face);
    std::ranges::sort(faces);
    // Unique drops only neighbours that are equal, hence the sort. Fewer faces than rows would
    // mean that two rows were shaped with the same font.
    ASSERT_EQ(std::ranges::unique(faces).begin() - faces.begin(), std::ssize(Fonts)) << "a glyph from each font";

    const MadeAlone alone;
    Random random(12);
    for (int round = 0; round < 400; ++round) {
        const Glyph& glyph = random.Pick(glyphs);
        const int size = random.Range(0, 4) == 0 ? random.Range(2, 256) : random.Range(3, 60);
        // Quarters of a pixel: a draw of 10 is an outline of 2.5.
        const float outline = static_cast<float>(random.Range(1, 40)) / 4;
        const GlyphBitmap filled = alone.Glyph(glyph.File, glyph.Id.Index, size, 0);
        const bool isEmoji = filled.IsColored;
        // Keeps the comparison from passing on two empty bitmaps when the reference failed. Glyph
        // index 0 and sizes up to 4 may be empty.
        ASSERT_FALSE(filled.Rgba.empty() && glyph.Id.Index != 0 && size > 4) << "round " << round;
        // Filled alone, outlined alone or both from one call, so that each way follows the others
        // in mixed order. An emoji has no outline and must give an empty bitmap.
        switch (random.Range(0, 2)) {
            case 0: EXPECT_TRUE(RasterizeGlyph(glyph.Id, size, 0) == filled) << "round " << round; break;
            case 1:
                EXPECT_TRUE(RasterizeGlyph(glyph.Id, size, outline) ==
                            (isEmoji ? GlyphBitmap{} : alone.Glyph(glyph.File, glyph.Id.Index, size, outline)))
                    << "round " << round;
                break;
            default:
                const FilledAndOutlined both = RasterizeGlyphWithOutline(glyph.Id, size, outline);
                EXPECT_TRUE(both.Filled == filled) << "round " << round;
                EXPECT_TRUE(both.Outlined ==
                            (isEmoji ? GlyphBitmap{} : alone.Glyph(glyph.File, glyph.Id.Index, size, outline)))
                    << "round " << round;
        }
    }
}

// An emoji that grows over some frames, and others between its sizes, come out as each does alone.
TEST(Fonts, AverageAGrowingEmojiDownFromItsPictureAtEverySize) {
    const MadeAlone alone;
    const std::string file = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::vector<GlyphId> emoji;
    for (const std::u16string_view character :
         {u"\U0001F525", u"\U0001F451", u"\U0001F48E", u"\U0001F9EA", u"\U0001F3C6", u"\U0001F381"})
        emoji.push_back(ShapeText(character, FontWeight::Regular).at(0).Id);
    // The step of 3 makes sizes odd and even by turns: 1, 7 and 13 draw all six emoji, while 4, 10
    // and 16 draw only the first, third and fifth. The set of pictures in use thus changes from
    // size to size.
    for (int size = 1; size <= 140; size += 3)
        for (std::size_t i = 0; i < emoji.size(); i += size % 2 ? 1 : 2) {
            const GlyphBitmap made = RasterizeGlyph(emoji[i], size, 0);
            ASSERT_TRUE(made.IsColored);
            EXPECT_TRUE(made == alone.Glyph(file, emoji[i].Index, size, 0)) << "size " << size << ", emoji " << i;
        }
}

}  // namespace
}  // namespace Engine
