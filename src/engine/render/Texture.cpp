#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "base/Errors.h"
#include "engine/render/PaintersInShares.h"

namespace Engine {
namespace {

constexpr int Gutter = 1;
// Shelves come in these steps of height, so that pictures of nearly one size share them.
constexpr int ShelfStep = 8;

std::vector<Atlas*>& LiveAtlases() {
    static std::vector<Atlas*> atlases;
    return atlases;
}

// The memory of a dropped page, kept for a new one, and the rows that were written on it: the others are still the
// zeros the system handed out, and mostly not yet mapped in, so they are left alone.
struct SparePage {
    Bitmap Pixels;
    Texture::RowRange Written;
};

std::vector<SparePage>& SparePages() {
    static std::vector<SparePage> spares;
    return spares;
}

std::int64_t BytesOf(const Bitmap& bitmap) {
    return std::int64_t{bitmap.Width()} * bitmap.Height() * static_cast<std::int64_t>(sizeof(Pixel));
}

}  // namespace

Texture::Texture(Bitmap pixels, Start start)
    : _pixels(std::move(pixels)),
      _width(_pixels.Width()),
      _height(_pixels.Height()),
      _startedClear(start == Start::Clear) {}

void Texture::HoldWritesFor(const std::shared_ptr<const PaintersInShares>& painters) const {
    if (std::ranges::find(_latePainters, painters) == _latePainters.end())
        _latePainters.push_back(painters);
}

void Texture::WaitForLatePainters() const {
    for (const auto& painters : _latePainters)
        painters->WaitUntilNone();
    _latePainters.clear();
}

void Texture::ReleasePixels() const {
    if (_isReleased || _changedRows.Begin != _changedRows.End || !_patches.empty())
        return;
    WaitForLatePainters();
    _isReleased = true;
    _pixels = {};
}

Texture::WriteTarget Texture::StartWrite(int left, int top, int right, int bottom) {
    WaitForLatePainters();
    if (!_isReleased)
        return {&_pixels, 0, 0};
    // Once the pixels have gone, only the written rectangle is kept, at the patch's own origin.
    _patches.push_back({left, top, Bitmap(right - left, bottom - top)});
    return {&_patches.back().Pixels, left, top};
}

void Texture::FinishWrite(const Area& area, Room room) {
    ++_anyWriteCount;
    if (room == Room::MayBeDrawn)
        ++_writeCount;
    if (_writtenAreas.size() == 2 * KeptWrittenAreas)
        _writtenAreas.erase(_writtenAreas.begin(), _writtenAreas.begin() + KeptWrittenAreas);
    _writtenAreas.push_back(area);
    if (_isReleased)
        return;
    if (_changedRows.Begin == _changedRows.End)
        _changedRows = {area.Top, area.Bottom};
    else
        _changedRows = {std::min(area.Top, _changedRows.Begin), std::max(area.Bottom, _changedRows.End)};
}

std::optional<std::span<const Texture::Area>> Texture::WrittenSince(std::uint64_t anyWrites) const {
    if (anyWrites > _anyWriteCount || _anyWriteCount - anyWrites > _writtenAreas.size())
        return std::nullopt;
    return std::span(_writtenAreas).last(static_cast<std::size_t>(_anyWriteCount - anyWrites));
}

Bitmap Texture::TakePixels() {
    WaitForLatePainters();
    _isReleased = true;
    return std::exchange(_pixels, {});
}

void Texture::Write(int x, int y, const Bitmap& bitmap, Room room) {
    if (bitmap.IsEmpty())
        return;
    const int top = std::max(0, y - 1), bottom = std::min(_height, y + bitmap.Height() + 1);
    const int left = std::max(0, x - 1), right = std::min(_width, x + bitmap.Width() + 1);
    const auto [target, originX, originY] = StartWrite(left, top, right, bottom);
    // Row by row: the edge pixel repeated on either side, and the picture's own row copied whole between them.
    const int width = bitmap.Width();
    for (int row = top; row < bottom && left < right; ++row) {
        const Pixel* const source = &bitmap.At(0, std::clamp(row - y, 0, bitmap.Height() - 1));
        Pixel* const written = &target->At(0, row - originY);
        const int copyFirst = std::clamp(x, left, right), copyEnd = std::clamp(x + width, copyFirst, right);
        std::fill(written + (left - originX), written + (copyFirst - originX), source[0]);
        std::copy(source + (copyFirst - x), source + (copyEnd - x), written + (copyFirst - originX));
        std::fill(written + (copyEnd - originX), written + (right - originX), source[width - 1]);
    }
    FinishWrite({left, top, right, bottom}, room);
}

void Texture::Write(int x, int y, const PackedBitmap& packed, Room room) {
    if (packed.IsEmpty())
        return;
    const int width = packed.Width(), height = packed.Height();
    if (x < 0 || y < 0 || x + width > _width || y + height > _height)
        throw LogicErrorException("A packed picture must lie whole on the texture it is unpacked onto.");
    const int top = std::max(0, y - 1), bottom = std::min(_height, y + height + 1);
    const int left = std::max(0, x - 1), right = std::min(_width, x + width + 1);
    const auto [target, originX, originY] = StartWrite(left, top, right, bottom);
    // From the left gutter on, in the picture's own row or in one of the gutter rows above and below it.
    const auto rowFrom = [&](int row) { return &target->At(left - originX, row - originY); };
    const int inset = x - left, across = right - left;
    packed.UnpackOnto(rowFrom(y) + inset, target->Width());
    // Then the edge pixels repeated outwards, as `Write` does: across each row, and the first and last rows whole.
    for (int row = y; row < y + height; ++row) {
        Pixel* const written = rowFrom(row);
        std::fill(written, written + inset, written[inset]);
        std::fill(written + inset + width, written + across, written[inset + width - 1]);
    }
    if (top < y)
        std::copy_n(rowFrom(y), across, rowFrom(top));
    if (bottom > y + height)
        std::copy_n(rowFrom(y + height - 1), across, rowFrom(bottom - 1));
    FinishWrite({left, top, right, bottom}, room);
}

Texture::RowRange Texture::TakeChangedRows() const {
    return std::exchange(_changedRows, {});
}

std::vector<Texture::Patch> Texture::TakePatches() const {
    return std::exchange(_patches, {});
}

void Texture::StartStretch() const {
    const std::uint64_t stretch = _drawing / StretchDrawings + 1;
    if (stretch == _stretch)
        return;
    _areaLastStretch = stretch == _stretch + 1 ? _areaThisStretch : 0;
    _areaThisStretch = 0;
    _stretch = stretch;
}

void Texture::CountDrawn(const TextureRegion& region) const {
    StartStretch();
    if (region.CountedInStretch == _stretch)
        return;
    region.CountedInStretch = _stretch;
    _areaThisStretch += std::int64_t{region.Width} * region.Height;
}

std::int64_t Texture::RecentlyDrawnArea() const {
    StartStretch();
    return std::max(_areaThisStretch, _areaLastStretch);
}

RegionLease::RegionLease(const TextureRegion& region) {
    if (region.Source)
        _page = region.Source->weak_from_this();
}

Atlas::Atlas(int pageSize, LittleUsedPages littleUsed) : _pageSize(pageSize), _littleUsed(littleUsed) {
    LiveAtlases().push_back(this);
}

Atlas::~Atlas() {
    std::erase(LiveAtlases(), this);
}

void Atlas::DropPagesWithoutPixels() {
    for (Atlas* atlas : LiveAtlases())
        std::erase_if(atlas->_pages, [&](const std::shared_ptr<Texture>& page) {
            if (page->HasPixels())
                return false;
            if (page.get() == atlas->_openPage) {
                atlas->_shelves.clear();
                atlas->_openPage = nullptr;
            }
            return true;
        });
}

void Atlas::DropUnusedPagesEverywhere() {
    for (Atlas* atlas : LiveAtlases()) {
        atlas->DropUnusedPages();
        atlas->DropLittleUsedPages();
    }
}

TextureRegion Atlas::Add(Bitmap bitmap, Bleeding bleeding) {
    if (bleeding == Bleeding::Needed)
        bitmap.BleedColors();
    const int width = bitmap.Width(), height = bitmap.Height();
    if (std::max(width, height) + 2 * Gutter > _pageSize) {
        DropUnusedPages();
        _pages.push_back(std::make_shared<Texture>(std::move(bitmap)));
        _pages.back()->Seal();
        return {_pages.back().get(), 0, 0, width, height};
    }
    const auto [page, region] = PlaceOf(width, height);
    page->Write(region.X, region.Y, bitmap, Texture::Room::Fresh);
    return region;
}

TextureRegion Atlas::Add(const PackedBitmap& packed) {
    if (std::max(packed.Width(), packed.Height()) + 2 * Gutter > _pageSize)
        return Add(packed.Unpacked(), Bleeding::Done);
    const auto [page, region] = PlaceOf(packed.Width(), packed.Height());
    page->Write(region.X, region.Y, packed, Texture::Room::Fresh);
    return region;
}

Atlas::Place Atlas::PlaceOf(int width, int height) {
    Shelf& shelf = FindShelf(width + 2 * Gutter, height + 2 * Gutter);
    const Place place{shelf.Page, {shelf.Page, shelf.UsedWidth + Gutter, shelf.Top + Gutter, width, height}};
    // A shelf only grows, and each picture's repeated edge stays inside its own gutter.
    shelf.UsedWidth += width + 2 * Gutter;
    return place;
}

void Atlas::Clear() {
    _pages.clear();
    _shelves.clear();
    _openPage = nullptr;
}

void Atlas::DropUnusedPages() {
    const std::uint64_t now = Texture::CurrentDrawing();
    if (now <= KeepDrawings)
        return;
    std::erase_if(_pages, [&](const std::shared_ptr<Texture>& page) {
        if (page->LastDrawn() >= now - KeepDrawings)
            return false;
        if (page.get() == _openPage) {
            _shelves.clear();
            _openPage = nullptr;
        }
        KeepSpare(page);
        return true;
    });
}

void Atlas::DropLittleUsedPages() {
    if (_littleUsed == LittleUsedPages::Keep || Texture::CurrentDrawing() <= KeepDrawings)
        return;
    // A page of its own picture is as used as it can be, and the open page still takes new pictures.
    std::erase_if(_pages, [&](const std::shared_ptr<Texture>& page) {
        if (page.get() == _openPage || page->Width() != _pageSize ||
            page->RecentlyDrawnArea() * 4 >= std::int64_t{_pageSize} * _pageSize)
            return false;
        KeepSpare(page);
        return true;
    });
}

std::shared_ptr<Texture> Atlas::NewPage() const {
    std::vector<SparePage>& spares = SparePages();
    const auto spare = std::ranges::find_if(spares, [&](const SparePage& page) {
        return page.Pixels.Width() == _pageSize && page.Pixels.Height() == _pageSize;
    });
    if (spare == spares.end())
        return std::make_shared<Texture>(Bitmap(_pageSize, _pageSize), Texture::Start::Clear);
    auto [pixels, written] = std::move(*spare);
    spares.erase(spare);
    // Cleared where it was written, as a page of fresh memory is clear, and quicker than mapping fresh memory in.
    const std::span<Pixel> rows =
        pixels.Pixels().subspan(std::size_t(written.Begin) * std::size_t(_pageSize),
                                std::size_t(written.End - written.Begin) * std::size_t(_pageSize));
    std::memset(static_cast<void*>(rows.data()), 0, rows.size_bytes());
    return std::make_shared<Texture>(std::move(pixels), Texture::Start::Clear);
}

void Atlas::KeepSpare(const std::shared_ptr<Texture>& page) const {
    // A page that a kept frame still holds may still be drawn from. A picture's own texture, made from its pixels and
    // never written, is no page, even of a page's size: only a page's written rows are known to be all it holds.
    if (page.use_count() != 1 || !page->HasPixels() || page->AnyWriteCount() == 0 || page->Width() != _pageSize ||
        page->Height() != _pageSize)
        return;
    std::vector<SparePage>& spares = SparePages();
    std::int64_t kept = 0;
    for (const SparePage& spare : spares)
        kept += BytesOf(spare.Pixels);
    if (kept + BytesOf(page->Pixels()) > SparePageBytes)
        return;
    // A texture that still has its pixels has not had its changed rows taken, as a window lets the pixels go as soon
    // as it has copied them, so these are all the rows written since it was made.
    const Texture::RowRange written = page->TakeChangedRows();
    spares.push_back({page->TakePixels(), written});
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    height = std::min(_pageSize, (height + ShelfStep - 1) / ShelfStep * ShelfStep);
    for (Shelf& shelf : _shelves)
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.UsedWidth + width <= _pageSize)
            return shelf;
    if (!_openPage || _openPageUsedHeight + height > _pageSize)
        DropUnusedPages();
    if (!_openPage || _openPageUsedHeight + height > _pageSize) {
        if (_openPage)
            _openPage->Seal();
        _pages.push_back(NewPage());
        _openPage = _pages.back().get();
        _openPageUsedHeight = 0;
        // Pictures made together are drawn together, so they stay on one page even at some waste of room.
        _shelves.clear();
    }
    _shelves.push_back({_openPage, _openPageUsedHeight, height, 0});
    _openPageUsedHeight += height;
    return _shelves.back();
}

}  // namespace Engine
