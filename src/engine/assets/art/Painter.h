// A small smooth-edged paint box that works in the coordinates of the shape being painted.
#pragma once

#include <functional>
#include <vector>

#include "base/Color.h"
#include "engine/assets/art/Form.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Transform2D.h"

namespace Engine::Art {

// A colour by position.
using Ink = std::function<Color(Vec2)>;

Ink Vertical(Color top, Color bottom, float halfHeight = 1);
Ink Radial(Color inner, Color outer, float radius = 1, Vec2 centre = {});
// From clear at `clearX` to full at `fullX`.
Ink FadingIn(Color color, float clearX, float fullX);

Color Lighter(Color color, float amount);
// Shades lean towards a deep violet, which looks less muddy than black.
Color Darker(Color color, float amount);
Color Faded(Color color, float factor);

class Painter {
public:
    Painter(int width, int height, const Transform2D& toPixels);

    // `softness` is the width of the blurred edge.
    void Fill(const Form& form, const Ink& ink, float softness = 0);
    void Fill(const Form& form, Color color, float softness = 0);
    // Light that fades out over `reach` around the form.
    void Glow(const Form& form, Color color, float reach);
    // A cartoon object: dark edge, lit from above.
    void Solid(const Form& form, Color color, float edge = 0.09f);
    // A thing of light: halo, coloured edge and a pale core that starts `depth` inside.
    void Neon(const Form& form, Color color, float reach = 0.3f, float depth = 0.12f);
    // Fits the picture into the box of these half sizes around the origin.
    void Picture(const Bitmap& picture, Vec2 half);

    // These work on everything painted so far. Lengths are in pixels.
    void Recolor(Color color);
    void AddOutline(Color color, float width);
    void AddHalo(Color color, int radius);
    void Overlay(const Painter& above, float opacity);

    Bitmap ToBitmap() const;

private:
    void Shade(Vec2 centre, Vec2 reach, const Ink& shader);
    void PutUnder(const std::vector<float>& coverage, Color color);

    int _width;
    int _height;
    Transform2D _toPixels;
    float _pixelSize;
    // Premultiplied.
    std::vector<Color> _pixels;
};

}  // namespace Engine::Art
