#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphRasters.h"
#include "engine/text/TextPainter.h"

namespace Engine {
namespace {

GlyphId GlyphOf(std::u16string_view character, FontWeight weight) {
    return ShapeText(character, weight).at(0).Id;
}

// The picture the atlas would have been given for the glyph rasterised anew.
bool IsAsMadeAnew(const GlyphRaster& raster, const GlyphRasterKey& key) {
    const GlyphBitmap made = RasterizeGlyph(key.Id, key.PixelSize, static_cast<float>(key.OutlineQuarters) / 4);
    if (raster.Left != made.Left || raster.Top != made.Top || raster.IsColored != made.IsColored)
        return false;
    if (made.Rgba.empty())
        return raster.Picture.IsEmpty();
    return raster.Picture.Width() == made.Width && raster.Picture.Height() == made.Height &&
           std::memcmp(raster.Picture.Pixels().data(), made.Rgba.data(), made.Rgba.size()) == 0;
}

// Each field of the key makes another glyph: a kept glyph is given again only for the very same key.
TEST(GlyphRasters, GiveTheGlyphAsMadeAnewAndAnotherForAnyOtherKey) {
    const GlyphRasterKey plain{.Id = GlyphOf(u"A", FontWeight::Regular), .PixelSize = 30};
    GlyphRasterKey otherFace = plain;
    otherFace.Id.Face = GlyphOf(u"A", FontWeight::Bold).Face;
    GlyphRasterKey otherIndex = plain;
    otherIndex.Id.Index = GlyphOf(u"W", FontWeight::Regular).Index;
    GlyphRasterKey otherSize = plain;
    otherSize.PixelSize = 31;
    GlyphRasterKey otherOutline = plain;
    otherOutline.OutlineQuarters = 6;
    const GlyphRasterKey emoji{.Id = GlyphOf(u"\U0001F525", FontWeight::Regular), .PixelSize = 40};
    ASSERT_NE(otherFace.Id.Face, plain.Id.Face);
    ASSERT_TRUE(emoji.Id.Index != 0);

    GlyphRasters rasters;
    const GlyphRasterKey keys[] = {plain, otherFace, otherIndex, otherSize, otherOutline, emoji};
    for (const GlyphRasterKey& key : keys)
        EXPECT_TRUE(IsAsMadeAnew(rasters.Get(key), key));
    EXPECT_EQ(rasters.RasterizedCount(), std::size(keys));
    // And again from what was kept, in the other order.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        EXPECT_TRUE(IsAsMadeAnew(rasters.Get(*key), *key));
    EXPECT_EQ(rasters.RasterizedCount(), std::size(keys));
    EXPECT_TRUE(rasters.Get(emoji).IsColored);
}

// An outlined text draws the outlines of its glyphs and then the glyphs: an outline made is the glyph made too, from
// the same load, unless it is kept already.
TEST(GlyphRasters, MakeAGlyphWithItsOutlineUnlessTheGlyphIsKept) {
    const GlyphRasterKey outlined{.Id = GlyphOf(u"R", FontWeight::Bold), .PixelSize = 33, .OutlineQuarters = 13};
    const GlyphRasterKey filled{.Id = outlined.Id, .PixelSize = 33};
    GlyphRasters rasters;
    EXPECT_TRUE(IsAsMadeAnew(rasters.Get(outlined), outlined));
    EXPECT_EQ(rasters.RasterizedCount(), 2u);
    EXPECT_TRUE(IsAsMadeAnew(rasters.Get(filled), filled));
    EXPECT_EQ(rasters.RasterizedCount(), 2u);

    GlyphRasterKey wider = outlined;
    wider.OutlineQuarters = 14;
    EXPECT_TRUE(IsAsMadeAnew(rasters.Get(wider), wider));
    EXPECT_EQ(rasters.RasterizedCount(), 3u) << "the glyph was kept";
}

// Glyphs of every script and both weights, an emoji among them, at random sizes and outlines, asked for in a random
// order from a store allowed nothing, a few glyphs, some dozens and its full size: each is the glyph made anew, and no
// more is kept than allowed, or than the glyph just made where that alone is larger.
TEST(GlyphRasters, GiveTheGlyphAsMadeAnewInAnyOrderAndUnderAnyAllowance) {
    std::vector<GlyphId> ids;
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
        for (const std::u16string_view character : {u"A", u"g", u"1", u",", u"한", u"ไ", u"日", u" "})
            ids.push_back(GlyphOf(character, weight));
    ids.push_back(GlyphOf(u"\U0001F525", FontWeight::Regular));
    for (const std::size_t allowed :
         {std::size_t{0}, std::size_t{3000}, std::size_t{40000}, GlyphRasters::DefaultMostBytes}) {
        Random random(allowed + 5);
        GlyphRasters rasters(allowed);
        for (int round = 0; round < 1500; ++round) {
            const GlyphRasterKey key{.Id = random.Pick(ids),
                                     .PixelSize = random.Range(8, 90),
                                     .OutlineQuarters = random.Range(0, 3) == 0 ? random.Range(1, 12) : 0};
            const GlyphRaster raster = rasters.Get(key);
            ASSERT_TRUE(IsAsMadeAnew(raster, key)) << "allowed " << allowed << ", round " << round;
            const std::size_t own = raster.Picture.Pixels().size() * (raster.IsColored ? 4 : 1);
            EXPECT_LE(rasters.KeptBytes(), std::max(allowed, own)) << "allowed " << allowed << ", round " << round;
        }
    }
}

TEST(GlyphRasters, KeepNoMoreBytesThanAllowedAndLetTheLeastRecentlyUsedGo) {
    const GlyphRasterKey first{.Id = GlyphOf(u"M", FontWeight::Bold), .PixelSize = 40};
    const std::size_t glyphBytes = [&] {
        GlyphRasters one;
        one.Get(first);
        return one.KeptBytes();
    }();
    ASSERT_GT(glyphBytes, 0u);

    // Room for three glyphs of that size.
    GlyphRasters rasters(glyphBytes * 3);
    const auto keyOf = [&](int size) { return GlyphRasterKey{.Id = first.Id, .PixelSize = size}; };
    rasters.Get(keyOf(40));
    rasters.Get(keyOf(39));
    rasters.Get(keyOf(38));
    rasters.Get(keyOf(40));  // used again, so 39 is now the oldest
    rasters.Get(keyOf(37));
    EXPECT_LE(rasters.KeptBytes(), glyphBytes * 3);
    EXPECT_EQ(rasters.RasterizedCount(), 4u);

    rasters.Get(keyOf(40));
    rasters.Get(keyOf(37));
    EXPECT_EQ(rasters.RasterizedCount(), 4u) << "the most recently used stay";
    rasters.Get(keyOf(39));
    EXPECT_EQ(rasters.RasterizedCount(), 5u) << "the least recently used went";
    EXPECT_LE(rasters.KeptBytes(), glyphBytes * 3);
}

// A popup scales in with its texts at another size each frame. When it opens again, after the atlas has let go of
// the pages that nothing drew since, its texts come out as they did, without a glyph rasterised again.
TEST(TextPainter, ATextDrawnAgainAfterItsPagesWentIsNotRasterisedAgain) {
    const ShapedText text("Daily Reward 1,250", FontWeight::Bold);
    const auto openAt = [&](DrawList& list, float scale) {
        PaintText(list, text.Arrange({.Size = 60, .Scale = scale}), {-400, 100}, Color::White,
                  {.Width = 0.1f, .Drop = 0.05f});
    };
    const float scales[] = {0.3f, 0.55f, 0.81f, 1.05f, 1.0f};
    std::vector<Bitmap> first;
    DrawList list({540, 960});
    for (const float scale : scales) {
        list.Reset({540, 960});
        openAt(list, scale);
        first.push_back(Rasterize(list));
    }
    const std::size_t rasterized = RasterizedGlyphCount();
    for (std::uint64_t i = 0; i <= 2 * Atlas::KeepDrawings; ++i)
        list.Reset({540, 960});
    Atlas::DropUnusedPagesEverywhere();

    for (std::size_t i = 0; i < std::size(scales); ++i) {
        list.Reset({540, 960});
        openAt(list, scales[i]);
        EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), first[i].Pixels())) << scales[i];
    }
    EXPECT_EQ(RasterizedGlyphCount(), rasterized);
}

}  // namespace
}  // namespace Engine
