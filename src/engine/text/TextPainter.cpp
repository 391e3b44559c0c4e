#include "engine/text/TextPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/text/GlyphRasters.h"

namespace Engine {
namespace {

class GlyphCache {
public:
    struct Entry {
        TextureRegion Region;
        RegionLease Lease;
        Vec2 TopLeft;
        bool IsColored = false;
    };

    const Entry& Get(GlyphId id, int pixelSize, float outlinePixels) {
        const GlyphRasterKey raster = KeyOf(id, pixelSize, outlinePixels);
        const std::uint64_t key = GlyphRasters::Packed(raster);
        if (const Entry* entry = Placed(key))
            return *entry;

        if (_atlas.PageCount() > MaxPages) {
            _atlas.Clear();
            _entries.clear();
        }
        return _entries[key] = Store(_rasters.Get(raster));
    }

    // Whether the glyph is rasterised already, on a page or kept aside.
    bool Holds(GlyphId id, int pixelSize, float outlinePixels) {
        const GlyphRasterKey raster = KeyOf(id, pixelSize, outlinePixels);
        return Placed(GlyphRasters::Packed(raster)) || _rasters.Holds(raster);
    }

    std::size_t RasterizedCount() const { return _rasters.RasterizedCount(); }

private:
    static GlyphRasterKey KeyOf(GlyphId id, int pixelSize, float outlinePixels) {
        return {.Id = id,
                .PixelSize = pixelSize,
                .OutlineQuarters = static_cast<std::uint16_t>(std::lround(outlinePixels * 4))};
    }

    // A blank glyph has no region; one whose page the atlas dropped is put on a page again.
    const Entry* Placed(std::uint64_t key) const {
        const auto found = _entries.find(key);
        return found != _entries.end() && (!found->second.Region.Source || found->second.Lease.IsLive())
                   ? &found->second
                   : nullptr;
    }

    // Small pages, as the page being filled stays in main memory beside its copy on the graphics card: the glyphs of
    // the screens in view take two or three of a megabyte each, where one of 1024 pixels held eight megabytes.
    static constexpr int PageSize = 512;
    static constexpr int MaxPages = 15;

    Entry Store(GlyphRaster glyph) {
        if (glyph.Picture.IsEmpty())
            return {};
        const TextureRegion region = _atlas.Add(std::move(glyph.Picture));
        return {region,
                RegionLease(region),
                {static_cast<float>(glyph.Left), static_cast<float>(glyph.Top)},
                glyph.IsColored};
    }

    // Its pages go when no recent drawing used them, or all at once past `MaxPages`.
    Atlas _atlas{PageSize, Atlas::LittleUsedPages::Keep};
    std::unordered_map<std::uint64_t, Entry> _entries;
    GlyphRasters _rasters;
};

GlyphCache& Cache() {
    static GlyphCache cache;
    return cache;
}

// Large text comes in coarser steps, or a label that grows would fill the atlas with every size on its way.
int RasterSize(float pixels) {
    const int step = pixels <= 48 ? 1 : pixels <= 96 ? 4 : 16;
    return std::clamp(static_cast<int>(std::lround(pixels / step)) * step, 2, 256);
}

// Some 1.4 times apart, so that a glyph drawn from one is never much sharper than it is drawn.
constexpr std::array KeptSizes{4, 6, 8, 11, 16, 22, 32, 45, 64, 90, 128, 180, 256};

// A glyph taken from its size at rest is drawn at most this much smaller than it was made, beyond which its thin
// strokes fall between the texels that the filter reads, and at most this much larger, as a popup overshoots.
constexpr float MostShrinkFromRest = 4;
constexpr float MostGrowthFromRest = 1.1f;

int PassingRasterSize(GlyphId id, float pixels, float growthToRest, float outlineWidth) {
    const int own = RasterSize(pixels);
    if (Cache().Holds(id, own, outlineWidth * own))
        return own;
    if (growthToRest <= MostShrinkFromRest && growthToRest * MostGrowthFromRest >= 1)
        return RasterSize(pixels * growthToRest);
    const auto above = std::ranges::find_if(KeptSizes, [pixels](int size) { return size >= pixels; });
    return above == KeptSizes.end() ? KeptSizes.back() : *above;
}

struct Pass {
    Color Tint;
    GlyphSizes Sizes;
    bool IsOutline = false;
    float Width = 0;
    float Drop = 0;
    // Over the text's height, from its top; multiplied into the tint.
    std::optional<VerticalGradient> Gradient;
};

void PaintPass(DrawList& list, const TextLayout& layout, Vec2 topLeft, const Pass& pass) {
    const float pixelsPerUnit = list.PixelsPerUnit();
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const float pixels = glyph.Size * pixelsPerUnit;
        if (!(pixels >= 1))
            continue;
        const std::optional<float> growth = pass.Sizes.GrowthToRest;
        const int rasterSize = growth ? PassingRasterSize(glyph.Id, pixels, *growth, pass.Width) : RasterSize(pixels);
        const GlyphCache::Entry& entry = Cache().Get(glyph.Id, rasterSize, pass.Width * rasterSize);
        if (!entry.Region.Source)
            continue;

        Color tint = pass.Tint;
        if (entry.IsColored)
            tint = {1, 1, 1, tint.A};
        else if (glyph.Tint && !pass.IsOutline)
            tint = {glyph.Tint->R, glyph.Tint->G, glyph.Tint->B, glyph.Tint->A * tint.A};

        // Within half a pixel of its size a glyph is copied pixel for pixel, which is sharpest.
        const float unit = std::abs(pixels - rasterSize) <= 0.5f ? 1 / pixelsPerUnit : glyph.Size / rasterSize;
        const Vec2 size = Vec2{static_cast<float>(entry.Region.Width), static_cast<float>(entry.Region.Height)} * unit;
        const Vec2 corner =
            list.SnapToPixel(topLeft + glyph.Pen) + (entry.TopLeft - Vec2{0, std::ceil(pass.Drop * rasterSize)}) * unit;
        const Rect quad{corner.X, corner.Y - size.Y, size.X, size.Y};
        if (pass.Gradient && !entry.IsColored && layout.Size.Y > 0) {
            const auto at = [&](float y) {
                const Color shade = Lerp(pass.Gradient->Top, pass.Gradient->Bottom, (topLeft.Y - y) / layout.Size.Y);
                return Color{tint.R * shade.R, tint.G * shade.G, tint.B * shade.B, tint.A * shade.A};
            };
            list.AddQuad(entry.Region, quad, at(quad.Y + quad.Height), at(quad.Y));
        } else {
            list.AddQuad(entry.Region, quad, tint);
        }
    }
}

}  // namespace

namespace {

void PaintAllPasses(DrawList& list, const TextLayout& layout, Vec2 topLeft, Color tint, const TextOutline& outline,
                    std::optional<VerticalGradient> gradient, GlyphSizes sizes) {
    if (tint.A <= 0)
        return;
    // The outline lies under the whole glyph, so it has to fade faster than the glyph or the text would turn dark.
    Color behind = outline.Tint;
    behind.A *= tint.A * tint.A;
    if (outline.Drop > 0)
        PaintPass(list, layout, topLeft, {behind, sizes, true, outline.Width, outline.Drop});
    if (outline.Width > 0)
        PaintPass(list, layout, topLeft, {behind, sizes, true, outline.Width});
    PaintPass(list, layout, topLeft, {.Tint = tint, .Sizes = sizes, .Gradient = gradient});
}

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, Color tint, const TextOutline& outline,
               GlyphSizes sizes) {
    PaintAllPasses(list, layout, topLeft, tint, outline, std::nullopt, sizes);
}

void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, Color tint, const TextOutline& outline,
               const VerticalGradient& gradient, GlyphSizes sizes) {
    PaintAllPasses(list, layout, topLeft, tint, outline, gradient, sizes);
}

std::size_t RasterizedGlyphCount() {
    return Cache().RasterizedCount();
}

}  // namespace Engine
