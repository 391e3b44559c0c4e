/*
 * Serves rasterised glyphs from a store that is bounded by bytes and drops the least recently used
 * first. A hit moves its entry to the front of the list; a miss rasterises, adds at the front and
 * trims from the back. The map holds iterators into the list, which survive the moving and erasing
 * of other entries, so list, map and byte count must change together.
 */
#include "engine/text/GlyphRasters.h"

#include <cstring>

namespace Engine {

// Sixteen bits each, from the top: face, index, size, outline. Size and outline must fit in 16
// bits for keys to stay distinct; the casts keep a wider or negative value from spilling into the
// fields above.
std::uint64_t GlyphRasters::Packed(const GlyphRasterKey& key) {
    return std::uint64_t{key.Id.Face} << 48 | std::uint64_t{key.Id.Index} << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.PixelSize)) << 16 |
           static_cast<std::uint16_t>(key.OutlineQuarters);
}

GlyphRasters::Kept GlyphRasters::Made(std::uint64_t key, const GlyphBitmap& glyph) {
    Kept kept{.Key = key,
              .Width = glyph.Width,
              .Height = glyph.Height,
              .Left = glyph.Left,
              .Top = glyph.Top,
              .IsColored = glyph.IsColored};
    if (glyph.Rgba.empty())
        return kept;
    if (glyph.IsColored) {
        kept.Bytes = glyph.Rgba;
        return kept;
    }
    kept.Bytes.resize(glyph.Rgba.size() / 4);
    for (std::size_t i = 0; i < kept.Bytes.size(); ++i)
        kept.Bytes[i] = glyph.Rgba[i * 4 + 3];
    return kept;
}

GlyphRaster GlyphRasters::Unpacked(const Kept& kept) {
    GlyphRaster raster{.Left = kept.Left, .Top = kept.Top, .IsColored = kept.IsColored};
    if (kept.Bytes.empty())
        return raster;
    raster.Picture = Bitmap(kept.Width, kept.Height);
    const std::span<Pixel> pixels = raster.Picture.Pixels();
    if (kept.IsColored) {
        std::memcpy(static_cast<void*>(pixels.data()), kept.Bytes.data(), kept.Bytes.size());
        return raster;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {255, 255, 255, kept.Bytes[i]};
    return raster;
}

GlyphRaster GlyphRasters::Get(const GlyphRasterKey& key) {
    const std::uint64_t packed = Packed(key);
    if (const auto found = _byKey.find(packed); found != _byKey.end()) {
        _kept.splice(_kept.begin(), _kept, found->second);
        return Unpacked(_kept.front());
    }
    const float outline = static_cast<float>(key.OutlineQuarters) / 4;
    GlyphRasterKey filled = key;
    filled.OutlineQuarters = 0;
    // An outlined text asks for the glyphs without their outline next, and they come from the same load.
    if (key.OutlineQuarters > 0 && !_byKey.contains(Packed(filled))) {
        const FilledAndOutlined both = RasterizeGlyphWithOutline(key.Id, key.PixelSize, outline);
        Keep(Made(Packed(filled), both.Filled));
        // Kept last so that it is at the front, where the trimming spares it and the return finds
        // it.
        Keep(Made(packed, both.Outlined));
    } else {
        Keep(Made(packed, RasterizeGlyph(key.Id, key.PixelSize, outline)));
    }
    // The glyph just made stays, however large, as it is about to be drawn.
    while (_keptBytes > _mostBytes && _kept.size() > 1) {
        _keptBytes -= _kept.back().Bytes.size();
        // Before the pop, as the key is read from the entry that is about to go.
        _byKey.erase(_kept.back().Key);
        _kept.pop_back();
    }
    return Unpacked(_kept.front());
}

// The key must not be in the map yet, as `emplace` would leave the old iterator there. A blank
// glyph adds no bytes.
void GlyphRasters::Keep(Kept made) {
    ++_rasterizedCount;
    _keptBytes += made.Bytes.size();
    _kept.push_front(std::move(made));
    _byKey.emplace(_kept.front().Key, _kept.begin());
}

}  // namespace Engine
