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

}  // namespace

Sprite::Sprite(std::string name, Atlas& atlas, SpriteLayout layout, std::function<Bitmap()> paint)
    : _name(std::move(name)), _atlas(&atlas), _layout(layout), _paint(std::move(paint)) {}

Rect Sprite::BoundsAt(Vec2 size) const {
    return {-_layout.Pivot.X * size.X, -_layout.Pivot.Y * size.Y, size.X, size.Y};
}

const TextureRegion& Sprite::Region(int reduction) const {
    TextureRegion& region = _regions.at(reduction);
    if (region.Source)
        return region;
    if (reduction == 0)
        return region = _atlas->Add(_paint());
    const TextureRegion& larger = Region(reduction - 1);
    return region = _atlas->Add(CopyOf(larger).Resized((larger.Width + 1) / 2, (larger.Height + 1) / 2));
}

const TextureRegion& Sprite::SilhouetteRegion() const {
    if (!_silhouette.Source)
        _silhouette = _atlas->Add(CopyOf(Region()).Silhouette());
    return _silhouette;
}

}  // namespace Engine
