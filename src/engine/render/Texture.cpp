#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int Gutter = 1;
// Shelves come in these steps of height, so that pictures of nearly one size share them.
constexpr int ShelfStep = 8;

}  // namespace

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    if (bitmap.IsEmpty())
        return;
    const int top = std::max(0, y - 1), bottom = std::min(_pixels.Height(), y + bitmap.Height() + 1);
    const int left = std::max(0, x - 1), right = std::min(_pixels.Width(), x + bitmap.Width() + 1);
    for (int row = top; row < bottom; ++row) {
        const int sourceRow = std::clamp(row - y, 0, bitmap.Height() - 1);
        for (int column = left; column < right; ++column)
            _pixels.At(column, row) = bitmap.At(std::clamp(column - x, 0, bitmap.Width() - 1), sourceRow);
    }
    if (_changedRows.Begin == _changedRows.End)
        _changedRows = {top, bottom};
    else
        _changedRows = {std::min(top, _changedRows.Begin), std::max(bottom, _changedRows.End)};
}

Texture::RowRange Texture::TakeChangedRows() const {
    return std::exchange(_changedRows, {});
}

TextureRegion Atlas::Add(Bitmap bitmap) {
    bitmap.BleedColors();
    const int width = bitmap.Width(), height = bitmap.Height();
    if (std::max(width, height) + 2 * Gutter > _pageSize) {
        _pages.push_back(std::make_shared<Texture>(std::move(bitmap)));
        return {_pages.back().get(), 0, 0, width, height};
    }
    Shelf& shelf = FindShelf(width + 2 * Gutter, height + 2 * Gutter);
    const TextureRegion region{shelf.Page, shelf.UsedWidth + Gutter, shelf.Top + Gutter, width, height};
    shelf.Page->Write(region.X, region.Y, bitmap);
    shelf.UsedWidth += width + 2 * Gutter;
    return region;
}

void Atlas::Clear() {
    _pages.clear();
    _shelves.clear();
    _openPage = nullptr;
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    height = std::min(_pageSize, (height + ShelfStep - 1) / ShelfStep * ShelfStep);
    for (Shelf& shelf : _shelves)
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.UsedWidth + width <= _pageSize)
            return shelf;
    if (!_openPage || _openPageUsedHeight + height > _pageSize) {
        _pages.push_back(std::make_shared<Texture>(Bitmap(_pageSize, _pageSize)));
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
