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
    region = _atlas->Add(PixelsOf(reduction));
    lease = RegionLease(region);
    return region;
}

std::pair<int, int> Sprite::PaintedSize() const {
    if (_paintedSize.first == 0) {
        _painted = _paint();
        _paintedSize = {_painted.Width(), _painted.Height()};
    }
    return _paintedSize;
}

Bitmap Sprite::PixelsOf(int reduction) const {
    if (const TextureRegion& region = _regions.at(reduction);
        _leases.at(reduction).IsLive() && region.Source->HasPixels())
        return CopyOf(region);
    if (reduction > 0) {
        // The atlas bleeds what it is given, so each step is bled as it would have been on its way in.
        Bitmap larger = PixelsOf(reduction - 1);
        larger.BleedColors();
        return Halved(larger);
    }
    Bitmap bitmap = _painted.IsEmpty() ? _paint() : std::exchange(_painted, {});
    _paintedSize = {bitmap.Width(), bitmap.Height()};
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
