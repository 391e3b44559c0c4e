// Pixels that can be drawn from, and the atlas that packs many small pictures into few of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

// Lives in main memory; a window keeps a copy on the graphics card and refreshes the rows that changed.
// Always held by a shared pointer, so that a draw list can keep it until the frame is shown.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct RowRange {
        int Begin = 0;
        int End = 0;
    };

    explicit Texture(Bitmap pixels);

    const Bitmap& Pixels() const { return _pixels; }
    // Copies `bitmap` to (x, y) and repeats its edge one pixel outwards, which keeps filtering off its neighbours.
    void Write(int x, int y, const Bitmap& bitmap);
    // The rows written since the last call.
    RowRange TakeChangedRows() const;

private:
    Bitmap _pixels;
    mutable RowRange _changedRows;
};

// A rectangle of a texture, in pixels from its top left.
struct TextureRegion {
    const Texture* Source = nullptr;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

class Atlas {
public:
    explicit Atlas(int pageSize = 2048) : _pageSize(pageSize) {}

    // The region is good until `Clear`. A picture larger than a page gets a texture of its own.
    TextureRegion Add(Bitmap bitmap);
    void Clear();
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Shelf {
        Texture* Page = nullptr;
        int Top = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    Shelf& FindShelf(int width, int height);

    int _pageSize;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    Texture* _openPage = nullptr;
    int _openPageUsedHeight = 0;
};

}  // namespace Engine
