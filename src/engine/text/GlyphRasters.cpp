#include "engine/text/GlyphRasters.h"

#include <cstring>

namespace Engine {

std::uint64_t GlyphRasters::Packed(const GlyphRasterKey& key) {
    return std::uint64_t{key.Id.Face} << 48 | std::uint64_t{key.Id.Index} << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.PixelSize)) << 16 |
           static_cast<std::uint16_t>(key.OutlineQuarters);
}

GlyphRasters::Kept GlyphRasters::Made(const GlyphRasterKey& key) {
    const GlyphBitmap glyph = RasterizeGlyph(key.Id, key.PixelSize, static_cast<float>(key.OutlineQuarters) / 4);
    Kept kept{.Key = Packed(key),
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
    ++_rasterizedCount;
    _kept.push_front(Made(key));
    _byKey.emplace(packed, _kept.begin());
    _keptBytes += _kept.front().Bytes.size();
    // The glyph just made stays, however large, as it is about to be drawn.
    while (_keptBytes > _mostBytes && _kept.size() > 1) {
        _keptBytes -= _kept.back().Bytes.size();
        _byKey.erase(_kept.back().Key);
        _kept.pop_back();
    }
    return Unpacked(_kept.front());
}

}  // namespace Engine
