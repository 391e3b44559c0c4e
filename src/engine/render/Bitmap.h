// Pixels in main memory: what the stand-in art is painted on, what fonts are rasterised to and what a frame is saved
// from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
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
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
