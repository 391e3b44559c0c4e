// Pixels in main memory: what the stand-in art is painted on, what fonts are rasterised to and what a frame is saved
// from.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

// Memory that the system hands out zeroed, so that a large clear bitmap, such as a new atlas page, costs nothing until
// its rows are written: filling it would make the system map every one of its pages at once, a few milliseconds of
// the frame that first wants the page. A value made without arguments is left as the zeros it already is.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    explicit ZeroedAllocator(const ZeroedAllocator<U>&) {}

    T* allocate(std::size_t count) {
        void* const memory = std::calloc(count, sizeof(T));
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    template <class U>
    void construct(U*) {}
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const {
        return true;
    }
};

// Rows run from the top down.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Both throw an error that names the file.
    static Bitmap Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    // From the bytes of an image file.
    static Bitmap Decode(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    // Averages the covered pixels when shrinking and interpolates when growing.
    Bitmap Resized(int width, int height) const;
    // The same outline in plain white.
    Bitmap Silhouette() const;
    // Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void BleedColors();

private:
    int _width = 0;
    int _height = 0;
    // Only ever made at its full size, so a pixel made without a value is one of the allocator's zeros.
    std::vector<Pixel, ZeroedAllocator<Pixel>> _pixels;
};

}  // namespace Engine
