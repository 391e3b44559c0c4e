// Pixels that can be drawn from, and the atlas that packs many small pictures into few of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/PackedBitmap.h"

namespace Engine {

class PaintersInShares;
struct TextureRegion;

// Lives in main memory; a window keeps a copy on the graphics card and refreshes the rows that changed. A window that
// holds the whole of it may let the pixels in main memory go. Once sealed, nothing more is written to it; until then
// what is written after the pixels went is kept as patches, each only as large as its picture, for the window to copy.
// Always held by a shared pointer, so that a draw list can keep it until the frame is shown.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct RowRange {
        int Begin = 0;
        int End = 0;
    };
    // From (Left, Top) up to (Right, Bottom), which it does not include.
    struct Area {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    // Pixels written at (X, Y) once the texture's own had gone.
    struct Patch {
        int X = 0;
        int Y = 0;
        Bitmap Pixels;
    };

    // Whether the pixels it is made from are all clear, as a new atlas page's are, so that whoever works something
    // out from them need look only where they have been written since.
    enum class Start : std::uint8_t { AsGiven, Clear };
    explicit Texture(Bitmap pixels, Start start = Start::AsGiven);

    // Empty once let go.
    const Bitmap& Pixels() const { return _pixels; }
    bool HasPixels() const { return !_isReleased; }
    bool StartedClear() const { return _startedClear; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Where a write goes: over pixels that a frame may have drawn from, or into room that no region handed out
    // lies on yet, as an atlas puts a new picture, which changes nothing that a frame drew.
    enum class Room : std::uint8_t { MayBeDrawn, Fresh };
    // Copies `bitmap` to (x, y) and repeats its edge one pixel outwards, which keeps filtering off its neighbours.
    void Write(int x, int y, const Bitmap& bitmap, Room room = Room::MayBeDrawn);
    // The same for a picture kept packed, unpacked straight onto the texture, where it must lie whole.
    void Write(int x, int y, const PackedBitmap& packed, Room room = Room::MayBeDrawn);
    // The rows written since the last call, while the texture has its pixels.
    RowRange TakeChangedRows() const;
    // What was written since the last call, once the pixels had gone.
    std::vector<Patch> TakePatches() const;
    // Counts the writes over pixels that may have been drawn, so that whoever keeps a frame drawn from it can tell
    // that the pixels changed. A picture put into fresh room does not count: a still screen whose texts share a page
    // would otherwise be painted again whole for each new glyph that another text puts on it.
    std::uint64_t WriteCount() const { return _writeCount; }
    // Counts every write, into fresh room too: for whoever keeps something worked out from the pixels themselves.
    std::uint64_t AnyWriteCount() const { return _anyWriteCount; }
    // Where each write since `AnyWriteCount` was `anyWrites` went, oldest first, gutters included, while the texture
    // still keeps that many: whoever works something out from the pixels brings it up to date there alone.
    std::optional<std::span<const Area>> WrittenSince(std::uint64_t anyWrites) const;
    static constexpr std::size_t KeptWrittenAreas = 256;

    // On the thread that draws, for painters that may go on reading the pixels after the frame they painted from
    // them was handed back without them: the next write, or letting the pixels go, waits until they have left.
    void HoldWritesFor(const std::shared_ptr<const PaintersInShares>& painters) const;

    void Seal() { _isSealed = true; }
    bool IsSealed() const { return _isSealed; }
    // For a window whose copy is whole: nothing else reads the pixels once a window draws them from the card.
    void ReleasePixels() const;
    // Lets the pixels go as `ReleasePixels` does, to whoever reuses their memory.
    Bitmap TakePixels();

    // Every new draw list starts a drawing; a texture remembers the last one it went into.
    static std::uint64_t CurrentDrawing() { return _drawing; }
    static void StartDrawing() { ++_drawing; }
    void MarkDrawn() const { _lastDrawn = _drawing; }
    std::uint64_t LastDrawn() const { return _lastDrawn; }
    // Counts a region drawn from this texture once in each stretch of `StretchDrawings`, so that an atlas can tell
    // a page that recent drawings use all over from one that a few pictures keep.
    void CountDrawn(const TextureRegion& region) const;
    // The pixels of the regions that this stretch of drawings or the last drew, whichever drew more.
    std::int64_t RecentlyDrawnArea() const;
    static constexpr std::uint64_t StretchDrawings = 120;

private:
    // Where a write of the rectangle from (left, top) to (right, bottom) lands: on the pixels, or on a new patch.
    struct WriteTarget {
        Bitmap* Pixels = nullptr;
        int OriginX = 0;
        int OriginY = 0;
    };
    WriteTarget StartWrite(int left, int top, int right, int bottom);
    void FinishWrite(const Area& area, Room room);
    void StartStretch() const;
    void WaitForLatePainters() const;

    static inline std::uint64_t _drawing = 0;

    mutable Bitmap _pixels;
    int _width;
    int _height;
    bool _startedClear;
    bool _isSealed = false;
    mutable bool _isReleased = false;
    mutable RowRange _changedRows;
    // The last writes' areas, between `KeptWrittenAreas` and twice as many once there have been that many.
    std::vector<Area> _writtenAreas;
    mutable std::vector<Patch> _patches;
    mutable std::vector<std::shared_ptr<const PaintersInShares>> _latePainters;
    std::uint64_t _writeCount = 0;
    std::uint64_t _anyWriteCount = 0;
    mutable std::uint64_t _lastDrawn = _drawing;
    mutable std::uint64_t _stretch = 0;
    mutable std::int64_t _areaThisStretch = 0;
    mutable std::int64_t _areaLastStretch = 0;
};

// A rectangle of a texture, in pixels from its top left. An atlas may drop the page it lies on, so whoever keeps
// one keeps `IsLive` with it.
struct TextureRegion {
    const Texture* Source = nullptr;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    // The stretch of drawings, plus one, in which its texture last counted it.
    mutable std::uint64_t CountedInStretch = 0;
};

// Whether a region that an atlas handed out still lies on a page it keeps.
class RegionLease {
public:
    RegionLease() = default;
    explicit RegionLease(const TextureRegion& region);
    bool IsLive() const { return !_page.expired(); }

private:
    std::weak_ptr<const Texture> _page;
};

// Pages are made as pictures come and dropped, once a new page is wanted, when no drawing of the last
// `KeepDrawings` has used them; their pictures are then made again where they are next drawn.
class Atlas {
public:
    static constexpr std::uint64_t KeepDrawings = 120;
    // Pages of no size: every picture gets a texture of its own size, which a window lets go of once it is copied.
    static constexpr int TextureEach = 0;

    // The pages of the sprites' atlas. In a window, pages of 512 let go of what recent drawings leave little used a
    // megabyte at a time where those of 1,024 held four, and a late chapter's pictures hold some 20 MB less at their
    // most. Without a window the pictures keep their places on pages of 1,024, from which the screens' previews and a
    // stage's shots are drawn: a picture placed elsewhere on a page can sample a texel one level apart.
    static constexpr int PicturePageSize = 1024;
    static constexpr int WindowPicturePageSize = 512;
    // Where the sprites of this process are to be packed: once a window has opened, on the window's pages.
    static int SpritePageSize() { return _isForWindow ? WindowPicturePageSize : PicturePageSize; }
    // Called as a window opens, before anything is packed for it.
    static void PackForWindow() { _isForWindow = true; }

    // Whether a full page that recent drawings use little goes, its pictures made again where they are next drawn:
    // a sprite comes back from the painting it keeps, but a glyph would be rasterised again, and each of them put on
    // the open page anew, so that the texts of a still screen went round the pages for as long as it stood.
    enum class LittleUsedPages : std::uint8_t { Drop, Keep };

    // How much memory of dropped pages is kept for new pages of every atlas, at most. A new page's memory, handed out
    // by the system, is mapped as its rows are first written, a picture of 300 rows some 0.3 to 0.6 ms: a popup's
    // frames and backgrounds, each on a page of its own, came back so at every opening.
    static constexpr std::int64_t SparePageBytes = std::int64_t{4} << 20;

    explicit Atlas(int pageSize = 2048, LittleUsedPages littleUsed = LittleUsedPages::Drop);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    // After the graphics card lost its copies: the pages whose pixels a window let go, the open ones among them, are
    // dropped in every atlas.
    static void DropPagesWithoutPixels();
    // The pages of every atlas that no drawing of the last `KeepDrawings` used, without waiting for a new page to be
    // wanted: a window does it now and then, so that what a screen left behind does not stay on the card. So go the
    // full pages of which recent drawings used less than a quarter, where the atlas drops them, or a few pictures
    // that every screen shows would keep as many pages as the screens before them left behind; those pictures are
    // then made again together.
    static void DropUnusedPagesEverywhere();

    // Whether a picture's clear pixels still want the colours of their neighbours, so that filtering at its edges
    // does not darken them, or came so already, as a sprite keeps what it has put on a page.
    enum class Bleeding : std::uint8_t { Needed, Done };

    // The region is good while its lease is live, at least until the next `Add` after the drawing it went into.
    // A picture larger than a page gets a texture of its own.
    TextureRegion Add(Bitmap bitmap, Bleeding bleeding = Bleeding::Needed);
    // A picture kept packed and bled, unpacked straight onto its page.
    TextureRegion Add(const PackedBitmap& packed);
    void Clear();
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    void DropUnusedPages();
    void DropLittleUsedPages();
    // A clear page, on the memory of a dropped one where one is kept.
    std::shared_ptr<Texture> NewPage() const;
    // Keeps the memory of one of its pages that is being dropped, if nothing else holds it and there is room.
    void KeepSpare(const std::shared_ptr<Texture>& page) const;

    struct Shelf {
        Texture* Page = nullptr;
        int Top = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    Shelf& FindShelf(int width, int height);
    // Where a picture of that size goes on a page, its shelf moved past it; the picture is then written there.
    struct Place {
        Texture* Page = nullptr;
        TextureRegion Region;
    };
    Place PlaceOf(int width, int height);

    static inline bool _isForWindow = false;

    int _pageSize;
    LittleUsedPages _littleUsed;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    Texture* _openPage = nullptr;
    int _openPageUsedHeight = 0;
};

}  // namespace Engine
