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

std::int64_t BytesOf(const Bitmap& bitmap) {
    return std::int64_t{bitmap.Width()} * bitmap.Height() * static_cast<std::int64_t>(sizeof(Pixel));
}

// The sprites whose paintings are kept, the most lately used first.
struct KeptPaintings {
    std::list<const Sprite*> Order;
    std::int64_t Bytes = 0;
};

KeptPaintings& Kept() {
    static KeptPaintings kept;
    return kept;
}

}  // namespace

Sprite::Sprite(std::string name, Atlas& atlas, SpriteLayout layout, std::function<Bitmap()> paint)
    : _name(std::move(name)), _atlas(&atlas), _layout(layout), _paint(std::move(paint)) {}

Sprite::~Sprite() {
    if (!_isPaintingKept)
        return;
    Kept().Bytes -= BytesOf(_painting);
    Kept().Order.erase(_keptAt);
}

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
    // Asked at every drawing, so it leaves the kept paintings' order alone once the size is known.
    if (_paintedSize.first == 0)
        Painting();
    return _paintedSize;
}

const Bitmap& Sprite::Painting() const {
    KeptPaintings& kept = Kept();
    if (_isPaintingKept) {
        kept.Order.splice(kept.Order.begin(), kept.Order, _keptAt);
        return _painting;
    }
    _painting = _paint();
    _paintedSize = {_painting.Width(), _painting.Height()};
    kept.Order.push_front(this);
    _keptAt = kept.Order.begin();
    _isPaintingKept = true;
    kept.Bytes += BytesOf(_painting);
    // The one just painted stays, even on its own past the budget.
    while (kept.Bytes > KeptPaintingBytes && kept.Order.back() != this) {
        const Sprite& oldest = *kept.Order.back();
        kept.Order.pop_back();
        kept.Bytes -= BytesOf(oldest._painting);
        oldest._painting = {};
        oldest._isPaintingKept = false;
    }
    return _painting;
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
    return Painting();
}

const TextureRegion& Sprite::SilhouetteRegion() const {
    if (!_silhouetteLease.IsLive()) {
        _silhouette = _atlas->Add(PixelsOf(0).Silhouette());
        _silhouetteLease = RegionLease(_silhouette);
    }
    return _silhouette;
}

}  // namespace Engine
