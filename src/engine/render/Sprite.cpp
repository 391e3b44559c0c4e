#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// What a kept painting counts against the budget: its full size, whatever it packs to.
std::int64_t BytesOf(const PackedBitmap& painting) {
    return std::int64_t{painting.Width()} * painting.Height() * static_cast<std::int64_t>(sizeof(Pixel));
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

// The sprites whose paintings the picture queue has been given and not yet handed back.
std::vector<const Sprite*>& Queued() {
    static std::vector<const Sprite*> queued;
    return queued;
}

std::size_t& HalvedCopies() {
    static std::size_t count = 0;
    return count;
}

// Set once a window's frame has left a picture out.
bool& IsAWindowShowingLater() {
    static bool isShowingLater = false;
    return isShowingLater;
}

}  // namespace

Sprite::Sprite(std::string name, Atlas& atlas, SpriteLayout layout, std::function<Bitmap()> paint)
    : _name(std::move(name)), _atlas(&atlas), _layout(layout), _paint(std::move(paint)) {}

Sprite::~Sprite() {
    if (_job) {
        PictureQueue::Get().Drop(*_job);
        std::erase(Queued(), this);
    }
    if (!_isPaintingKept)
        return;
    Kept().Bytes -= KeptBytes();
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
    if (const PackedBitmap* packed = KeptPacked(reduction))
        region = _atlas->Add(*packed);
    else
        region = _atlas->Add(PixelsOf(reduction), Atlas::Bleeding::Done);
    lease = RegionLease(region);
    return region;
}

std::pair<int, int> Sprite::PaintedSize() const {
    // Asked at every drawing, so it leaves the kept paintings' order alone once the size is known.
    if (_paintedSize.first == 0)
        Painting();
    return _paintedSize;
}

Bitmap Sprite::Painting() const {
    if (_isPaintingKept) {
        Touch();
        return _painting.Unpacked();
    }
    if (_job) {
        // Taken off first, so that a painting that failed is started afresh when next wanted.
        const std::shared_ptr<PictureQueue::Job> job = std::exchange(_job, nullptr);
        _isJobAhead = false;
        std::erase(Queued(), this);
        PictureQueue::Finished finished = PictureQueue::Get().Finish(*job);
        Keep(std::move(finished.Packed));
        return std::move(finished.Painting);
    }
    Bitmap painting = BledPaint()();
    Keep(PackedBitmap(painting));
    return painting;
}

std::function<Bitmap()> Sprite::BledPaint() const {
    return [paint = _paint] {
        Bitmap painting = paint();
        painting.BleedColors();
        return painting;
    };
}

void Sprite::Keep(PackedBitmap painting) const {
    KeptPaintings& kept = Kept();
    _painting = std::move(painting);
    _paintedSize = {_painting.Width(), _painting.Height()};
    kept.Order.push_front(this);
    _keptAt = kept.Order.begin();
    _isPaintingKept = true;
    kept.Bytes += BytesOf(_painting);
    LetGoPastBudget();
}

void Sprite::KeepCopy(int reduction, const Bitmap& copy) const {
    if (!_isPaintingKept)
        return;
    PackedBitmap& kept = _keptCopies.at(reduction);
    Kept().Bytes -= BytesOf(kept);
    kept = PackedBitmap(copy);
    Kept().Bytes += BytesOf(kept);
    LetGoPastBudget();
}

void Sprite::Touch() const {
    KeptPaintings& kept = Kept();
    kept.Order.splice(kept.Order.begin(), kept.Order, _keptAt);
}

std::int64_t Sprite::KeptBytes() const {
    std::int64_t bytes = BytesOf(_painting);
    for (const PackedBitmap& copy : _keptCopies)
        bytes += BytesOf(copy);
    return bytes;
}

void Sprite::LetGoPastBudget() const {
    KeptPaintings& kept = Kept();
    // The one just kept stays, even on its own past the budget.
    while (kept.Bytes > KeptPaintingBytes && kept.Order.back() != this) {
        const Sprite& oldest = *kept.Order.back();
        kept.Order.pop_back();
        kept.Bytes -= oldest.KeptBytes();
        oldest._painting = {};
        oldest._keptCopies = {};
        oldest._isPaintingKept = false;
    }
}

bool Sprite::TakeOrStartPainting() const {
    if (_isPaintingKept)
        return true;
    if (!_job) {
        _job = PictureQueue::Get().Start(BledPaint());
        Queued().push_back(this);
        return false;
    }
    if (!PictureQueue::Get().IsDone(*_job)) {
        if (std::exchange(_isJobAhead, false))
            PictureQueue::Get().Hurry(*_job);
        return false;
    }
    Painting();
    return true;
}

void Sprite::PaintAhead() const {
    if (!IsAWindowShowingLater() || _isPaintingKept || _job || (_paintedSize.first != 0 && !WouldPaint(0)))
        return;
    _job = PictureQueue::Get().StartAhead(BledPaint());
    _isJobAhead = true;
    Queued().push_back(this);
}

bool Sprite::IsMeasured() const {
    return _paintedSize.first != 0 || TakeOrStartPainting();
}

bool Sprite::WouldPaint(int reduction) const {
    if (_leases.at(reduction).IsLive() && _regions.at(reduction).Source->HasPixels())
        return false;
    return reduction > 0 ? WouldPaint(reduction - 1) : !_isPaintingKept;
}

bool Sprite::IsReady(int reduction, bool flash) const {
    if (!IsMeasured())
        return false;
    const bool paints = (!_leases.at(reduction).IsLive() && WouldPaint(reduction)) ||
                        (flash && !_silhouetteLease.IsLive() && WouldPaint(0));
    return !paints || TakeOrStartPainting();
}

void Sprite::KeepFinishedPaintings() {
    IsAWindowShowingLater() = true;
    // A copy, as keeping a painting takes its sprite off the list. One that failed is left for its next drawing,
    // which throws what it threw.
    for (const Sprite* sprite : std::vector(Queued()))
        if (PictureQueue::Get().IsPainted(*sprite->_job))
            sprite->Painting();
}

const PackedBitmap* Sprite::KeptPacked(int reduction) const {
    if (!_isPaintingKept)
        return nullptr;
    const PackedBitmap& kept = reduction == 0 ? _painting : _keptCopies.at(reduction);
    if (kept.IsEmpty())
        return nullptr;
    Touch();
    return &kept;
}

Bitmap Sprite::PixelsOf(int reduction) const {
    if (const TextureRegion& region = _regions.at(reduction);
        _leases.at(reduction).IsLive() && region.Source->HasPixels())
        return CopyOf(region);
    if (reduction == 0)
        return Painting();
    if (const PackedBitmap* copy = KeptPacked(reduction))
        return copy->Unpacked();
    // What the atlas holds is bled, and so is the painting, so the larger copy comes bled, as each step was on its
    // way in; the smaller one is bled as the atlas would have.
    const Bitmap larger = PixelsOf(reduction - 1);
    Bitmap smaller = Halved(larger);
    smaller.BleedColors();
    ++HalvedCopies();
    KeepCopy(reduction, smaller);
    return smaller;
}

std::size_t Sprite::HalvedCopyCount() {
    return HalvedCopies();
}

const TextureRegion& Sprite::SilhouetteRegion() const {
    if (!_silhouetteLease.IsLive()) {
        _silhouette = _atlas->Add(PixelsOf(0).Silhouette());
        _silhouetteLease = RegionLease(_silhouette);
    }
    return _silhouette;
}

}  // namespace Engine
