// A picture with a size in world (or canvas) units. Its pixels are made when it is first drawn, so a run without a
// window pays only for the sizes, and made again when the atlas has dropped them for want of use. A window's frame
// has them painted on another thread instead and draws the picture once they are ready.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "base/Rect.h"
#include "base/Vec2.h"
#include "engine/render/PackedBitmap.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Texture.h"

namespace Engine {

struct SpriteLayout {
    // The body of the thing: for a shot or a zone, exactly what hits.
    Vec2 Size{1, 1};
    // The point of the body that sits on the node, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    // How far the picture reaches past the body on each side, for glows and shadows. In the units of `Size`.
    Vec2 Overhang{0, 0};
    // The rim of the body that nine-slice drawing does not stretch. In the units of `Size`.
    Vec2 Border{0, 0};
};

class Sprite {
public:
    static constexpr int MaxReduction = 3;
    // The full paintings that all sprites keep together, the most lately used, so that a smaller copy, a white flash
    // or a picture whose page the atlas dropped is made from the painting rather than painted again. Painting the
    // stand-in art takes milliseconds a picture; a chapter's pictures and its lobby's take some 20 MB. They are
    // counted at their full size but kept packed, in about a twelfth of it, since unpacking one is far quicker
    // than painting it. Each is kept bled, as the atlas takes it, with the smaller copies made from it, so that a
    // page dropped while its screen stood aside comes back in the frame that shows the screen again without a
    // painting halved or bled once more: a lobby page's return brought back some twenty such pictures at once.
    static constexpr std::int64_t KeptPaintingBytes = std::int64_t{32} << 20;

    Sprite(std::string name, Atlas& atlas, SpriteLayout layout, std::function<Bitmap()> paint);
    // The kept paintings know their sprites by address.
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite();

    const std::string& Name() const { return _name; }
    const SpriteLayout& Layout() const { return _layout; }
    Vec2 Size() const { return _layout.Size; }
    // The body around the pivot, at its own size or at another.
    Rect Bounds() const { return BoundsAt(_layout.Size); }
    Rect BoundsAt(Vec2 size) const;

    // The pixels, halved `reduction` times; small drawings shimmer when taken from the full picture. Only the
    // reduction asked for goes into the atlas.
    const TextureRegion& Region(int reduction = 0) const;
    // The width and height of the full picture in pixels. The first call paints it.
    std::pair<int, int> PaintedSize() const;
    const TextureRegion& SilhouetteRegion() const;

    // Whether `PaintedSize`, and `Region(reduction)` or with `flash` `SilhouetteRegion`, would answer without
    // painting. If not, the painting is started on the picture queue's thread, to be kept once it is done; a size
    // unknown so far needs a painting whatever the reduction.
    bool IsMeasured() const;
    bool IsReady(int reduction, bool flash) const;
    // Keeps the paintings that the queue has finished, as `Painting` would have. Called by a window's frames only.
    static void KeepFinishedPaintings();
    // Hands the painting to the picture queue now, behind what frames are waiting for, for a picture that a window
    // is about to show, so that it is ready by its first showing. Nothing happens before a window has drawn a frame
    // that leaves pictures out: a run that paints at once would only paint more.
    void PaintAhead() const;
    // How many smaller copies have been halved from larger ones so far, by every sprite.
    static std::size_t HalvedCopyCount();

private:
    // What the region of that reduction holds or would hold, made from the full painting when it is on no page that
    // still has its pixels.
    Bitmap PixelsOf(int reduction) const;
    // What is kept packed of the region of that reduction, if anything, made the most lately used.
    const PackedBitmap* KeptPacked(int reduction) const;
    bool WouldPaint(int reduction) const;
    // Painted again only when the kept paintings had to let it go; bled, as the atlas takes it.
    Bitmap Painting() const;
    std::function<Bitmap()> BledPaint() const;
    void Keep(PackedBitmap painting) const;
    void KeepCopy(int reduction, const Bitmap& copy) const;
    // Makes it the most lately used of the kept paintings.
    void Touch() const;
    // What its painting and its kept copies count against the budget.
    std::int64_t KeptBytes() const;
    // Lets go of the least lately used paintings, this one's aside, until the kept ones fit the budget.
    void LetGoPastBudget() const;
    // False, with the painting started, unless one is kept or has just been finished.
    bool TakeOrStartPainting() const;

    std::string _name;
    Atlas* _atlas;
    SpriteLayout _layout;
    std::function<Bitmap()> _paint;
    mutable std::array<TextureRegion, MaxReduction + 1> _regions;
    mutable std::array<RegionLease, MaxReduction + 1> _leases;
    mutable std::pair<int, int> _paintedSize{0, 0};
    mutable PackedBitmap _painting;
    // Of each reduction made while the painting is kept, what went into the atlas; let go with the painting.
    mutable std::array<PackedBitmap, MaxReduction + 1> _keptCopies;
    mutable bool _isPaintingKept = false;
    mutable std::list<const Sprite*>::iterator _keptAt;
    mutable TextureRegion _silhouette;
    mutable RegionLease _silhouetteLease;
    mutable std::shared_ptr<PictureQueue::Job> _job;
    // Whether `_job` was started ahead and no frame has wanted it since.
    mutable bool _isJobAhead = false;
};

}  // namespace Engine
