// Glyphs as the fonts rasterise them, kept apart from the atlas. The atlas lets go of the pages that recent drawings
// left unused, and a popup that scales in draws its texts at another size in each frame, so each time it opened,
// the sizes of its way in were rasterised again.
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/text/Fonts.h"

namespace Engine {

struct GlyphRasterKey {
    GlyphId Id;
    int PixelSize = 0;
    int OutlineQuarters = 0;  // the outline's width in quarters of a pixel
};

struct GlyphRaster {
    Bitmap Picture;  // empty for a blank glyph
    int Left = 0;    // from the pen to the left edge
    int Top = 0;     // from the baseline up to the top edge
    bool IsColored = false;
};

class GlyphRasters {
public:
    // Some thousands of the lobby's glyphs, a byte a pixel; an emoji keeps its colours, four.
    static constexpr std::size_t DefaultMostBytes = std::size_t{4} << 20;

    explicit GlyphRasters(std::size_t mostBytes = DefaultMostBytes) : _mostBytes(mostBytes) {}

    // What `RasterizeGlyph` makes of the key, rasterised only when it is not among the most recently used.
    GlyphRaster Get(const GlyphRasterKey& key);

    // Whether `Get` would give the key without rasterising it.
    bool Holds(const GlyphRasterKey& key) const { return _byKey.contains(Packed(key)); }

    // One number for the whole key.
    static std::uint64_t Packed(const GlyphRasterKey& key);

    // How many times a glyph had to be rasterised.
    std::size_t RasterizedCount() const { return _rasterizedCount; }
    std::size_t KeptBytes() const { return _keptBytes; }

private:
    struct Kept {
        std::uint64_t Key = 0;
        int Width = 0, Height = 0, Left = 0, Top = 0;
        bool IsColored = false;
        // A plain glyph is white, so only its alpha is kept.
        std::vector<std::uint8_t> Bytes;
    };

    static Kept Made(std::uint64_t key, const GlyphBitmap& glyph);
    static GlyphRaster Unpacked(const Kept& kept);
    // As the most recently used.
    void Keep(Kept made);

    std::size_t _mostBytes;
    std::size_t _keptBytes = 0;
    std::size_t _rasterizedCount = 0;
    // The most recently used first.
    std::list<Kept> _kept;
    std::unordered_map<std::uint64_t, std::list<Kept>::iterator> _byKey;
};

}  // namespace Engine
