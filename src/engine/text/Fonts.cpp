/*
 * Turns UTF-16 text into positioned glyphs, and glyphs into bitmaps, over a fixed chain of font
 * files. Shaping cuts the text into runs of one face and hands each to HarfBuzz; the face and
 * index recorded in a shaped glyph are what the rasterising functions take later. Plain faces go
 * through FreeType outlines, emoji through a large colour picture that is averaged down. Both
 * paths and the shaping share one cache that lives as long as the process. Neither it nor the
 * line-break finder has a lock, so calls must come from one thread at a time.
 */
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
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// The regular and bold face of a script stand next to each other, because `PickFace` adds 0 or 1
// to the regular one. The order must match `FontFiles`, and the values leave this namespace as
// `GlyphId::Face`.
enum Face : std::uint16_t { Latin, LatinBold, Thai, ThaiBold, Cjk, CjkBold, Symbols, MoreSymbols, Emoji, FaceCount };

constexpr std::string_view FontFolder = "/usr/share/fonts/";
constexpr std::array<const char*, FaceCount> FontFiles = {
    "truetype/noto/NotoSans-Regular.ttf",     "truetype/noto/NotoSans-Bold.ttf",
    "truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Bold.ttf",
    "opentype/noto/NotoSansCJK-Regular.ttc",  "opentype/noto/NotoSansCJK-Bold.ttc",
    "truetype/noto/NotoSansSymbols-Bold.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "truetype/noto/NotoColorEmoji.ttf",
};

// HarfBuzz positions are whole numbers, so fonts are scaled to this many units and the results
// divided by it: an advance of 512 becomes 0.5 em.
constexpr int UnitsPerEm = 1024;
constexpr UChar32 ZeroWidthJoiner = 0x200d;
// Follows a character to ask for its emoji form.
constexpr char16_t EmojiSelector = 0xfe0f;

// Takes the C library's release function as a template argument, so the deleter has no state and
// each kind of handle gets its own pointer type.
template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;

// A colour glyph as the emoji font holds it: blue, green, red and alpha, premultiplied, at the font's one size.
struct ColorPicture {
    std::uint16_t Index = 0;
    int Width = 0;
    int Rows = 0;
    int Left = 0;
    int Top = 0;
    int PixelsPerEm = 0;
    std::vector<std::uint8_t> Bgra;  // rows from the top, `Width` pixels each
};

// Loads the glyph at the font's first fixed size. Empty when loading fails, when the glyph is not
// in colour or when it has no pixels. The pixels are copied because the next load overwrites the
// face's glyph slot.
std::optional<ColorPicture> DecodeEmoji(FT_Face face, std::uint16_t index) {
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR))
        return std::nullopt;
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0)
        return std::nullopt;
    ColorPicture picture{.Index = index,
                         .Width = static_cast<int>(source.width),
                         .Rows = static_cast<int>(source.rows),
                         .Left = face->glyph->bitmap_left,
                         .Top = face->glyph->bitmap_top,
                         .PixelsPerEm = face->size->metrics.y_ppem,
                         .Bgra = {}};
    const std::size_t rowBytes = std::size_t{4} * source.width;
    picture.Bgra.resize(rowBytes * source.rows);
    // Row by row, as FreeType's `pitch` may be more than the bytes of a row's pixels. It is
    // signed, so the row number is made signed before the product.
    for (unsigned row = 0; row < source.rows; ++row)
        std::memcpy(picture.Bgra.data() + row * rowBytes,
                    source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch, rowBytes);
    return picture;
}

// Opens each font file when it is first needed.
class FontFileCache {
public:
    FontFileCache() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library))
            throw std::runtime_error("The font engine did not start.");
        _library.reset(library);
    }

    // The font holds its own references to the typeface and the file, so both owners here may let
    // go at the end of the block. Index 0 takes the first face of a `.ttc` collection. A file that
    // cannot be read throws and leaves the slot empty, so the next call tries again.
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

    // The face at the size, set only when it was at another: an outlined text asks for each glyph twice at one size.
    // Null when the size cannot be set.
    FT_Face Outlines(Face face, int pixelSize) {
        // Glyphs of the emoji face must not come this way: `DecodeEmoji` selects a size on that
        // face without noting it in `_pixelSizes`. The rasterising functions therefore branch off
        // for emoji before they load an outline.
        const FT_Face opened = Outlines(face);
        int& current = _pixelSizes[face];
        if (current == pixelSize)
            return opened;
        // Forgotten before the attempt: if it fails, a later request for the old size sets it
        // again instead of trusting a stale record.
        current = 0;
        if (FT_Set_Pixel_Sizes(opened, 0, pixelSize))
            return nullptr;
        current = pixelSize;
        return opened;
    }

    // One stroker for every outline: it keeps the memory its borders grew to. Null if it could not be made.
    FT_Stroker Stroker() {
        if (!_stroker) {
            FT_Stroker made = nullptr;
            if (FT_Stroker_New(_library.get(), &made))
                return nullptr;
            _stroker.reset(made);
        }
        return _stroker.get();
    }

    // The emoji font's own large picture of a glyph, decoded once while it is among the last few asked for: a glyph
    // that grows or shrinks over some frames is averaged down from it at each size. Null if the font has none.
    const ColorPicture* EmojiPicture(std::uint16_t index) {
        // The pointer returned is good only until the next call, since both the rotation and the
        // insertion below move the pictures about.
        const auto found = std::ranges::find(_emojiPictures, index, &ColorPicture::Index);
        if (found != _emojiPictures.end()) {
            // Brings the picture to the front and keeps the order of the rest: with A, B, C, D
            // kept, asking for C gives C, A, B, D. A new E then pushes out D.
            std::rotate(_emojiPictures.begin(), found, found + 1);
            return &_emojiPictures.front();
        }
        std::optional<ColorPicture> decoded = DecodeEmoji(Outlines(Emoji), index);
        if (!decoded)
            return nullptr;
        if (_emojiPictures.size() == KeptEmojiPictures)
            _emojiPictures.pop_back();
        _emojiPictures.insert(_emojiPictures.begin(), std::move(*decoded));
        return &_emojiPictures.front();
    }

private:
    // Some 70 kB each.
    static constexpr std::size_t KeptEmojiPictures = 4;

    static std::string PathOf(Face face) { return std::string(FontFolder) + FontFiles[face]; }
    static std::runtime_error Unreadable(Face face) { return std::runtime_error("Cannot read font " + PathOf(face)); }

    // Declared first so that it is destroyed last: closing the library also frees its faces, so
    // the faces and the stroker have to be released before it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::array<Owned<FT_FaceRec_, FT_Done_Face>, FaceCount> _outlines;
    std::array<Owned<hb_font_t, hb_font_destroy>, FaceCount> _shapers;
    // The size last set on each face by `Outlines`, 0 while none is.
    std::array<int, FaceCount> _pixelSizes{};
    Owned<FT_StrokerRec_, FT_Stroker_Done> _stroker;
    std::vector<ColorPicture> _emojiPictures;  // the most recently used first
};

// Starts FreeType on the first call. If that throws, nothing is kept and the next call tries
// again.
FontFileCache& Files() {
    static FontFileCache files;
    return files;
}

// Opens the face's file if it is not open yet, so even asking can throw.
bool Covers(Face face, UChar32 character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Files().Shaper(face), character, &glyph);
}

// Tries the emoji font first for a character that asks for it or is shown as emoji by default,
// then the chain in order. Emoji stands again at the end for characters that default to a text
// form but that no other face has. When nothing covers the character, the Latin face is returned
// and shaping yields its glyph 0.
Face PickFace(UChar32 character, bool wantsEmoji, FontWeight weight) {
    const int bold = weight == FontWeight::Bold;
    const Face latin = Face(Latin + bold);
    // Digits and `#` have emoji forms too, so the shortcut holds only when no selector follows: a
    // plain `1` is Latin, while a `1` with the selector goes on to the emoji font.
    if (character < 0x80 && !wantsEmoji)
        return latin;
    if ((wantsEmoji || u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION)) && Covers(Emoji, character))
        return Emoji;
    for (const Face face : {latin, Face(Thai + bold), Face(Cjk + bold), Symbols, MoreSymbols, Emoji})
        if (Covers(face, character))
            return face;
    return latin;
}

// Marks and joiners must be shaped in one run with the character they attach to, or the font could
// not place or combine them. The emoji selector counts as a mark, so it stays with its emoji.
bool JoinsPrevious(UChar32 character) {
    return character == ZeroWidthJoiner || (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

// Appends the glyphs of `text[begin, end)`. HarfBuzz is given the whole text and the range within
// it, so it sees the neighbours as context and its clusters are already positions in the whole
// text; `begin` must not be added to them.
void ShapeRun(std::u16string_view text, int begin, int end, Face face, std::vector<ShapedGlyph>& glyphs) {
    if (begin == end)
        return;
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const std::uint16_t*>(text.data()),
                        static_cast<int>(text.size()), begin, end - begin);
    // Set before the guess, which fills in only what is unset: script and language come from the
    // text, the direction stays left to right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would straddle a change of colour.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(Files().Shaper(face), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto em = [](hb_position_t units) { return static_cast<float>(units) / UnitsPerEm; };
    // The count of glyphs need not be that of characters: a cluster may give several glyphs or
    // share one, which is why each records where its cluster starts.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.Id = {face, static_cast<std::uint16_t>(infos[i].codepoint)},
                          .Advance = em(positions[i].x_advance),
                          .OffsetX = em(positions[i].x_offset),
                          .OffsetY = em(positions[i].y_offset),
                          .Character = static_cast<int>(infos[i].cluster)});
}

// Whole syllables only; separate jamo letters do not count.
bool IsHangul(char16_t character) {
    return character >= 0xac00 && character <= 0xd7a3;
}

// True when at least one side is Hangul and both are Hangul or visible ASCII. So there is no break
// between a digit and the syllable after it, while one beside a space is left to the general
// rules, as is one between two ASCII characters.
bool IsInsideKoreanWord(char16_t before, char16_t after) {
    const auto isWordPart = [](char16_t c) { return IsHangul(c) || (c > u' ' && c < 0x7f); };
    return (IsHangul(before) || IsHangul(after)) && isWordPart(before) && isWordPart(after);
}

// The emoji font holds one large bitmap per glyph, which is averaged down to the size asked for: each pixel is the
// mean of the block of the picture's pixels that it covers, its colour weighted by their alpha.
GlyphBitmap AveragedDown(const ColorPicture& source, int pixelSize) {
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(source.PixelsPerEm);
    const auto scaled = [scale](auto length) {
        return static_cast<int>(std::lround(static_cast<float>(length) * scale));
    };
    // At least one pixel each way, so a tiny size still gives a picture. From 100 pixels per em
    // down to 25, a picture 136 wide becomes 34 wide.
    GlyphBitmap bitmap{std::max(1, scaled(source.Width)),
                       std::max(1, scaled(source.Rows)),
                       scaled(source.Left),
                       scaled(source.Top),
                       true,
                       {}};
    // The half-open range of source pixels under one target pixel. For 10 onto 4 the ranges are
    // 0–2, 2–5, 5–7 and 7–10, without gap or overlap. The maximum keeps a range from being empty
    // when the target is the larger: 2 onto 4 repeats each source pixel.
    const auto span = [](int at, int targetLength, int sourceLength) {
        const int first = at * sourceLength / targetLength;
        return std::pair(first, std::max(first + 1, (at + 1) * sourceLength / targetLength));
    };
    std::vector<std::pair<int, int>> columns(bitmap.Width);
    for (int x = 0; x < bitmap.Width; ++x)
        columns[x] = span(x, bitmap.Width, source.Width);

    bitmap.Rgba.resize(std::size_t{4} * bitmap.Width * bitmap.Height);
    std::uint8_t* out = bitmap.Rgba.data();
    // The sums of each picture column's channels over the rows that one row of the result covers.
    std::vector<int> columnSums(std::size_t{4} * source.Width);
    for (int y = 0; y < bitmap.Height; ++y) {
        const auto [top, bottom] = span(y, bitmap.Height, source.Rows);
        std::ranges::fill(columnSums, 0);
        // Adding up the rows first means each source pixel is read once per result row; the loop
        // over `columns` then adds only these sums.
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* in = source.Bgra.data() + std::size_t{4} * source.Width * row;
            for (std::size_t at = 0; at < columnSums.size(); ++at)
                columnSums[at] += in[at];
        }
        for (const auto& [left, right] : columns) {
            std::array<int, 4> sum{};
            for (int column = left; column < right; ++column)
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += columnSums[column * 4 + channel];
            // Turns blue-green-red into red-green-blue and premultiplied into straight alpha.
            // Averaging an opaque red pixel with a clear one gives sums of 255 red and 255 alpha:
            // red stays 255 * 255 / 255 = 255 and alpha becomes 255 / 2 = 127, so edges fade
            // without darkening.
            for (const int channel : {2, 1, 0})
                *out++ = static_cast<std::uint8_t>(sum[3] ? std::min(255, sum[channel] * 255 / sum[3]) : 0);
            *out++ = static_cast<std::uint8_t>(sum[3] / ((bottom - top) * (right - left)));
        }
    }
    return bitmap;
}

// Replaces the glyph with its outer border, which is the whole enlarged shape and not a ring. The
// radius is in 64ths of a pixel, so 1.5 pixels is 96. Without a stroker the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
    const FT_Stroker stroker = Files().Stroker();
    if (!stroker)
        return;
    FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
}

using OwnedGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;

// The glyph's outline at the size, unhinted; null when it cannot be loaded.
OwnedGlyph LoadOutline(GlyphId id, int pixelSize) {
    const FT_Face face = Files().Outlines(Face(id.Face), pixelSize);
    FT_Glyph glyph = nullptr;
    // `FT_Get_Glyph` copies the outline out of the face's slot, so it outlives later loads from
    // the same face.
    if (!face || FT_Load_Glyph(face, id.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return nullptr;
    return OwnedGlyph(glyph);
}

GlyphBitmap Rendered(OwnedGlyph glyph) {
    // The conversion frees the outline and swaps in a bitmap glyph when it succeeds, and leaves
    // the outline in place when it fails. Ownership is given up before and taken back after, so
    // whichever glyph is there is freed once.
    FT_Glyph rendering = glyph.release();
    const bool failed = FT_Glyph_To_Bitmap(&rendering, FT_RENDER_MODE_NORMAL, nullptr, true);
    const OwnedGlyph owner(rendering);
    if (failed)
        return {};

    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(rendering);
    const FT_Bitmap& source = rendered->bitmap;
    GlyphBitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), rendered->left, rendered->top, false, {}};
    // Every byte starts at 255, which makes all pixels white; the loop then writes only the alpha,
    // from FreeType's coverage. A blank glyph such as a space has no pixels and leaves `Rgba`
    // empty.
    bitmap.Rgba.assign(std::size_t{4} * source.width * source.rows, 255);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x)
            bitmap.Rgba[(y * bitmap.Width + x) * 4 + 3] = source.buffer[y * source.pitch + x];
    return bitmap;
}

// Ownership is released around `Grow` because that may put another glyph behind the pointer.
GlyphBitmap Outlined(OwnedGlyph glyph, float outline) {
    FT_Glyph growing = glyph.release();
    Grow(growing, outline);
    return Rendered(OwnedGlyph(growing));
}

GlyphBitmap RasterizeEmoji(std::uint16_t index, int pixelSize) {
    const ColorPicture* picture = Files().EmojiPicture(index);
    return picture ? AveragedDown(*picture, pixelSize) : GlyphBitmap{};
}

}  // namespace

std::vector<ShapedGlyph> ShapeText(std::u16string_view text, FontWeight weight) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    const int length = static_cast<int>(text.size());
    int runStart = 0;
    // In bold text the first character usually changes the face at position 0; `ShapeRun` then
    // gets an empty range and returns at once.
    Face runFace = Latin;
    UChar32 previous = 0;
    for (int next = 0; next < length;) {
        const int at = next;
        UChar32 character = 0;
        // Moves `next` past both halves of a surrogate pair, so `text[next]` below is the unit
        // after the whole character.
        U16_NEXT(text.data(), next, length, character);
        // The character after a joiner stays in the run too, so that a joined emoji sequence
        // reaches the font in one piece.
        const bool joins = at > 0 && (JoinsPrevious(character) || previous == ZeroWidthJoiner);
        const Face face = joins ? runFace : PickFace(character, next < length && text[next] == EmojiSelector, weight);
        // Closes the run before this character. For two Latin letters and two Thai ones, 0–2 is
        // shaped here on reaching position 2, and 2–4 after the loop.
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
    // Made once and reused. If making it throws, the next call tries again.
    static const auto finder = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No line-breaking rules: ") + u_errorName(status));
        return made;
    }();

    const int length = static_cast<int>(text.size());
    // Wraps the caller's characters without copying them, and is gone when the call returns. The
    // finder therefore needs its text set anew in each call before it is asked for anything.
    const icu::UnicodeString view(false, text.data(), length);
    finder->setText(view);
    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    // The first boundary asked for lies after position 0 and the one at the end is left out, so
    // `breaks[0]` stays `Never` and `text[at - 1]` exists. In "ab cd" the boundaries are 3 and 5:
    // only `breaks[3]` becomes `Allowed`.
    for (int at = finder->next(); at != icu::BreakIterator::DONE && at < length; at = finder->next())
        if (!IsInsideKoreanWord(text[at - 1], text[at]))
            breaks[at] = LineBreak::Allowed;
    return breaks;
}

GlyphBitmap RasterizeGlyph(GlyphId id, int pixelSize, float outline) {
    if (id.Face == Emoji)
        return outline > 0 ? GlyphBitmap{} : RasterizeEmoji(id.Index, pixelSize);
    OwnedGlyph glyph = LoadOutline(id, pixelSize);
    if (!glyph)
        return {};
    return outline > 0 ? Outlined(std::move(glyph), outline) : Rendered(std::move(glyph));
}

FilledAndOutlined RasterizeGlyphWithOutline(GlyphId id, int pixelSize, float outline) {
    if (id.Face == Emoji)
        return {RasterizeEmoji(id.Index, pixelSize), {}};
    OwnedGlyph glyph = LoadOutline(id, pixelSize);
    if (!glyph)
        return {};
    // Copied before `Rendered` consumes the original. If copying fails, the filled glyph is still
    // returned, with an empty outline.
    FT_Glyph copy = nullptr;
    const bool copied = !FT_Glyph_Copy(glyph.get(), &copy);
    GlyphBitmap filled = Rendered(std::move(glyph));
    return {std::move(filled), copied ? Outlined(OwnedGlyph(copy), outline) : GlyphBitmap{}};
}

}  // namespace Engine
