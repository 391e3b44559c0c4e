#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

Bitmap CopyOf(const TextureRegion& region) {
    Bitmap copy(region.Width, region.Height);
    for (int y = 0; y < region.Height; ++y)
        std::copy_n(&region.Source->Pixels().At(region.X, region.Y + y), region.Width, &copy.At(0, y));
    return copy;
}

Bitmap Halved(const Bitmap& bitmap) {
    return bitmap.Resized((bitmap.Width() + 1) / 2, (bitmap.Height() + 1) / 2);
}

}  // namespace

Sprite::Sprite(std::string name, Atlas& atlas, SpriteLayout layout, std::function<Bitmap()> paint)
    : _name(std::move(name)), _atlas(&atlas), _layout(layout), _paint(std::move(paint)) {}

Rect Sprite::BoundsAt(Vec2 size) const {
    return {-_layout.Pivot.X * size.X, -_layout.Pivot.Y * size.Y, size.X, size.Y};
}

const TextureRegion& Sprite::Region(int reduction) const {
    TextureRegion& region = _regions.at(reduction);
    RegionLease& lease = _leases.at(reduction);
    if (lease.IsLive())
        return region;
    region = _atlas->Add(reduction == 0 ? _paint() : Halved(PixelsOf(reduction - 1)));
    lease = RegionLease(region);
    return region;
}

Bitmap Sprite::PixelsOf(int reduction) const {
    const TextureRegion& region = Region(reduction);
    if (region.Source->HasPixels())
        return CopyOf(region);
    // The atlas bleeds what it is given, so each step is bled as it was on its way in.
    Bitmap bitmap = _paint();
    bitmap.BleedColors();
    for (int step = 0; step < reduction; ++step) {
        bitmap = Halved(bitmap);
        bitmap.BleedColors();
    }
    return bitmap;
}

const TextureRegion& Sprite::SilhouetteRegion() const {
    if (!_silhouetteLease.IsLive()) {
        _silhouette = _atlas->Add(PixelsOf(0).Silhouette());
        _silhouetteLease = RegionLease(_silhouette);
    }
    return _silhouette;
}

}  // namespace Engine
