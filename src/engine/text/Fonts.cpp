#include "engine/text/Fonts.h"

#include <ft2build.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

enum Face : std::uint16_t { Latin, LatinBold, Thai, ThaiBold, Cjk, CjkBold, Symbols, MoreSymbols, Emoji, FaceCount };

constexpr std::string_view FontFolder = "/usr/share/fonts/";
constexpr std::array<const char*, FaceCount> FontFiles = {
    "truetype/noto/NotoSans-Regular.ttf",     "truetype/noto/NotoSans-Bold.ttf",
    "truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Bold.ttf",
    "opentype/noto/NotoSansCJK-Regular.ttc",  "opentype/noto/NotoSansCJK-Bold.ttc",
    "truetype/noto/NotoSansSymbols-Bold.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "truetype/noto/NotoColorEmoji.ttf",
};

constexpr int UnitsPerEm = 1024;
constexpr UChar32 ZeroWidthJoiner = 0x200d;
constexpr char16_t EmojiSelector = 0xfe0f;

template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;

// Opens each font file when it is first needed.
class FontFileCache {
public:
    FontFileCache() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library))
            throw std::runtime_error("The font engine did not start.");
        _library.reset(library);
    }

    hb_font_t* Shaper(Face face) {
        if (!_shapers[face]) {
            const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file_or_fail(PathOf(face).c_str()));
            if (!file)
                throw Unreadable(face);
            const Owned<hb_face_t, hb_face_destroy> typeface(hb_face_create(file.get(), 0));
            _shapers[face].reset(hb_font_create(typeface.get()));
            hb_font_set_scale(_shapers[face].get(), UnitsPerEm, UnitsPerEm);
        }
        return _shapers[face].get();
    }

    FT_Face Outlines(Face face) {
        if (!_outlines[face]) {
            FT_Face opened = nullptr;
            if (FT_New_Face(_library.get(), PathOf(face).c_str(), 0, &opened))
                throw Unreadable(face);
            _outlines[face].reset(opened);
        }
        return _outlines[face].get();
    }

    FT_Library Library() const { return _library.get(); }

private:
    static std::string PathOf(Face face) { return std::string(FontFolder) + FontFiles[face]; }
    static std::runtime_error Unreadable(Face face) { return std::runtime_error("Cannot read font " + PathOf(face)); }

    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::array<Owned<FT_FaceRec_, FT_Done_Face>, FaceCount> _outlines;
    std::array<Owned<hb_font_t, hb_font_destroy>, FaceCount> _shapers;
};

FontFileCache& Files() {
    static FontFileCache files;
    return files;
}

bool Covers(Face face, UChar32 character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Files().Shaper(face), character, &glyph);
}

Face PickFace(UChar32 character, bool wantsEmoji, FontWeight weight) {
    const int bold = weight == FontWeight::Bold;
    const Face latin = Face(Latin + bold);
    if (character < 0x80 && !wantsEmoji)
        return latin;
    if ((wantsEmoji || u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION)) && Covers(Emoji, character))
        return Emoji;
    for (const Face face : {latin, Face(Thai + bold), Face(Cjk + bold), Symbols, MoreSymbols, Emoji})
        if (Covers(face, character))
            return face;
    return latin;
}

bool JoinsPrevious(UChar32 character) {
    return character == ZeroWidthJoiner || (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

void ShapeRun(std::u16string_view text, int begin, int end, Face face, std::vector<ShapedGlyph>& glyphs) {
    if (begin == end)
        return;
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const std::uint16_t*>(text.data()),
                        static_cast<int>(text.size()), begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would straddle a change of colour.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(Files().Shaper(face), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto em = [](hb_position_t units) { return static_cast<float>(units) / UnitsPerEm; };
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.Id = {face, static_cast<std::uint16_t>(infos[i].codepoint)},
                          .Advance = em(positions[i].x_advance),
                          .OffsetX = em(positions[i].x_offset),
                          .OffsetY = em(positions[i].y_offset),
                          .Character = static_cast<int>(infos[i].cluster)});
}

bool IsHangul(char16_t character) {
    return character >= 0xac00 && character <= 0xd7a3;
}

bool IsInsideKoreanWord(char16_t before, char16_t after) {
    const auto isWordPart = [](char16_t c) { return IsHangul(c) || (c > u' ' && c < 0x7f); };
    return (IsHangul(before) || IsHangul(after)) && isWordPart(before) && isWordPart(after);
}

// The emoji font holds one large bitmap per glyph, which is averaged down to the size asked for.
GlyphBitmap RasterizeEmoji(FT_Face face, std::uint16_t index, int pixelSize) {
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR))
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};

    const float scale = static_cast<float>(pixelSize) / face->size->metrics.y_ppem;
    const auto scaled = [scale](auto length) {
        return static_cast<int>(std::lround(static_cast<float>(length) * scale));
    };
    GlyphBitmap bitmap{std::max(1, scaled(source.width)),
                       std::max(1, scaled(source.rows)),
                       scaled(face->glyph->bitmap_left),
                       scaled(face->glyph->bitmap_top),
                       true,
                       {}};
    const auto span = [](int at, int targetLength, int sourceLength) {
        const int first = at * sourceLength / targetLength;
        return std::pair(first, std::max(first + 1, (at + 1) * sourceLength / targetLength));
    };
    for (int y = 0; y < bitmap.Height; ++y) {
        const auto [top, bottom] = span(y, bitmap.Height, source.rows);
        for (int x = 0; x < bitmap.Width; ++x) {
            const auto [left, right] = span(x, bitmap.Width, source.width);
            std::array<int, 4> sum{};
            for (int row = top; row < bottom; ++row)
                for (int at = left * 4; at < right * 4; ++at)
                    sum[at % 4] += source.buffer[row * source.pitch + at];
            for (const int channel : {2, 1, 0})
                bitmap.Rgba.push_back(sum[3] ? std::min(255, sum[channel] * 255 / sum[3]) : 0);
            bitmap.Rgba.push_back(sum[3] / ((bottom - top) * (right - left)));
        }
    }
    return bitmap;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Files().Library(), &stroker))
        return;
    FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

std::vector<ShapedGlyph> ShapeText(std::u16string_view text, FontWeight weight) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    const int length = static_cast<int>(text.size());
    int runStart = 0;
    Face runFace = Latin;
    UChar32 previous = 0;
    for (int next = 0; next < length;) {
        const int at = next;
        UChar32 character = 0;
        U16_NEXT(text.data(), next, length, character);
        const bool joins = at > 0 && (JoinsPrevious(character) || previous == ZeroWidthJoiner);
        const Face face = joins ? runFace : PickFace(character, next < length && text[next] == EmojiSelector, weight);
        if (face != runFace) {
            ShapeRun(text, runStart, at, runFace, glyphs);
            runStart = at;
            runFace = face;
        }
        previous = character;
    }
    ShapeRun(text, runStart, length, runFace, glyphs);
    return glyphs;
}

std::vector<LineBreak> FindLineBreaks(std::u16string_view text) {
    static const auto finder = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No line-breaking rules: ") + u_errorName(status));
        return made;
    }();

    const int length = static_cast<int>(text.size());
    const icu::UnicodeString view(false, text.data(), length);
    finder->setText(view);
    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    for (int at = finder->next(); at != icu::BreakIterator::DONE && at < length; at = finder->next())
        if (!IsInsideKoreanWord(text[at - 1], text[at]))
            breaks[at] = LineBreak::Allowed;
    return breaks;
}

GlyphBitmap RasterizeGlyph(GlyphId id, int pixelSize, float outline) {
    const FT_Face face = Files().Outlines(Face(id.Face));
    if (id.Face == Emoji)
        return outline > 0 ? GlyphBitmap{} : RasterizeEmoji(face, id.Index, pixelSize);

    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Glyph(face, id.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (outline > 0)
        Grow(glyph, outline);
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    if (failed)
        return {};

    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& source = rendered->bitmap;
    GlyphBitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), rendered->left, rendered->top, false, {}};
    bitmap.Rgba.assign(std::size_t{4} * source.width * source.rows, 255);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x)
            bitmap.Rgba[(y * bitmap.Width + x) * 4 + 3] = source.buffer[y * source.pitch + x];
    return bitmap;
}

}  // namespace Engine
