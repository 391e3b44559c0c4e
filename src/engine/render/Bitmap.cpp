#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Tap {
    int Index;
    float Weight;
};

// The taps of every target pixel in one array, target i's from `First[i]` to `First[i + 1]`, with the lowest and
// highest source pixel that each reads.
struct TapTable {
    std::vector<Tap> Taps;
    std::vector<int> First;
    std::vector<int> Lowest;
    std::vector<int> Highest;

    std::span<const Tap> Of(int target) const {
        const auto first = static_cast<std::size_t>(First[static_cast<std::size_t>(target)]);
        const auto end = static_cast<std::size_t>(First[static_cast<std::size_t>(target) + 1]);
        return std::span(Taps).subspan(first, end - first);
    }
};

// For each target pixel, the source pixels under a tent as wide as the larger of the two pixel sizes.
TapTable TapsFor(int sourceSize, int targetSize) {
    const float step = static_cast<float>(sourceSize) / targetSize;
    const float reach = std::max(1.0f, step * 0.8f);
    TapTable table;
    table.First.reserve(static_cast<std::size_t>(targetSize) + 1);
    table.Lowest.reserve(static_cast<std::size_t>(targetSize));
    table.Highest.reserve(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        const float centre = (i + 0.5f) * step - 0.5f;
        const std::size_t first = table.Taps.size();
        table.First.push_back(static_cast<int>(first));
        float total = 0;
        int lowest = sourceSize, highest = -1;
        for (int s = static_cast<int>(std::ceil(centre - reach)); s <= centre + reach; ++s) {
            const float weight = 1 - std::abs(s - centre) / reach;
            const int index = std::clamp(s, 0, sourceSize - 1);
            table.Taps.push_back({index, weight});
            lowest = std::min(lowest, index);
            highest = std::max(highest, index);
            total += weight;
        }
        for (std::size_t tap = first; tap < table.Taps.size(); ++tap)
            table.Taps[tap].Weight /= total;
        table.Lowest.push_back(lowest);
        table.Highest.push_back(highest);
    }
    table.First.push_back(static_cast<int>(table.Taps.size()));
    return table;
}

// Per row, the columns from its first visible pixel to past its last, or (width, 0) where it has none.
std::vector<std::pair<int, int>> VisibleColumns(const Bitmap& bitmap) {
    const int width = bitmap.Width();
    std::vector<std::pair<int, int>> visible(static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Pixel* const row = bitmap.Pixels().data() + static_cast<std::size_t>(y) * width;
        int first = 0, end = width;
        while (first < end && row[first].A == 0)
            ++first;
        while (end > first && row[end - 1].A == 0)
            --end;
        visible[static_cast<std::size_t>(y)] = first < end ? std::pair{first, end} : std::pair{width, 0};
    }
    return visible;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

Bitmap TakeSurface(SDL_Surface* surface, const std::string& name) {
    const Surface loaded(surface, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw DataErrorException("Cannot read the image " + name + ": " + SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch), rgba->w,
                    &bitmap.At(0, y));
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (fill == Pixel{})
        _pixels = decltype(_pixels)(count);
    else
        _pixels = decltype(_pixels)(count, fill);
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    return TakeSurface(IMG_Load(file.c_str()), file.string());
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true), "data");
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                                             _width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw SystemErrorException("Cannot write the image " + file.string() + ": " + SDL_GetError());
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty())
        return result;
    const TapTable columns = TapsFor(_width, width);
    const TapTable rows = TapsFor(_height, height);
    // A clear pixel adds nothing to the sums, so it is passed over, and so is a row whose visible pixels lie outside
    // what a target pixel reads: the stand-in art is mostly clear, and a picture shown smaller than it was painted is
    // made in the frame that first shows it so.
    const std::vector<std::pair<int, int>> visible = VisibleColumns(*this);
    for (int y = 0; y < height; ++y) {
        const std::span<const Tap> rowTaps = rows.Of(y);
        for (int x = 0; x < width; ++x) {
            const int lowest = columns.Lowest[static_cast<std::size_t>(x)];
            const int highest = columns.Highest[static_cast<std::size_t>(x)];
            float r = 0, g = 0, b = 0, a = 0;
            for (const Tap& row : rowTaps) {
                const auto [first, end] = visible[static_cast<std::size_t>(row.Index)];
                if (first > highest || end <= lowest)
                    continue;
                for (const Tap& column : columns.Of(x)) {
                    const Pixel& pixel = At(column.Index, row.Index);
                    if (pixel.A == 0)
                        continue;
                    const float weight = row.Weight * column.Weight * pixel.A;
                    r += pixel.R * weight;
                    g += pixel.G * weight;
                    b += pixel.B * weight;
                    a += weight;
                }
            }
            if (a > 0)
                result.At(x, y) = {ToByte(r / a), ToByte(g / a), ToByte(b / a), ToByte(a)};
        }
    }
    return result;
}

Bitmap Bitmap::Silhouette() const {
    Bitmap result = *this;
    for (Pixel& pixel : result._pixels)
        pixel = {255, 255, 255, pixel.A};
    return result;
}

void Bitmap::BleedColors() {
    // Where no neighbour is visible a pixel is left plain clear, so each row looks only from one pixel before the
    // first visible pixel of it and its neighbour rows to one pixel past the last.
    const std::vector<std::pair<int, int>> visible = VisibleColumns(*this);
    for (int y = 0; y < _height; ++y) {
        int low = _width, high = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(_height - 1, y + 1); ++ny) {
            low = std::min(low, visible[static_cast<std::size_t>(ny)].first);
            high = std::max(high, visible[static_cast<std::size_t>(ny)].second);
        }
        Pixel* const row = _pixels.data() + static_cast<std::size_t>(y) * _width;
        const int reachedFirst = std::max(low - 1, 0), reachedEnd = std::max(std::min(high + 1, _width), reachedFirst);
        std::fill(row, row + reachedFirst, Pixel{});
        std::fill(row + reachedEnd, row + _width, Pixel{});
        for (int x = reachedFirst; x < reachedEnd; ++x) {
            if (At(x, y).A != 0)
                continue;
            Pixel strongest;
            for (int ny = std::max(0, y - 1); ny <= std::min(_height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(_width - 1, x + 1); ++nx)
                    if (At(nx, ny).A > strongest.A)
                        strongest = At(nx, ny);
            At(x, y) = {strongest.R, strongest.G, strongest.B, 0};
        }
    }
}

}  // namespace Engine
