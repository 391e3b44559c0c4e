// Widgets that show a picture: a sprite, a rounded shape that needs no asset, or a sprite on such a shape.
#pragma once

#include "base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace Engine {

// A widget with a colour, which multiplies whatever it draws.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

protected:
    Color TintAt(float opacity) const { return _color.WithAlpha(_color.A * opacity); }

private:
    Color _color = Color::White;
};

// A rounded box, sharp at any resolution. Lengths are in canvas units.
struct Shape {
    Color Top = Color::White;
    Color Bottom = Top;
    float Radius = 0;  // past half the shorter side it gives a pill or a disc
    Color Border = Color::Clear;
    float BorderWidth = 0;
    // A darker strip along the bottom, which makes the box stand out like a key.
    Color Lip = Color::Clear;
    float LipHeight = 0;
    float Gloss = 0;  // the opacity of a highlight over the upper half
    // A soft shadow or glow around the box.
    Color Halo = Color::Clear;
    float HaloWidth = 0;
};

void DrawShape(DrawList& list, const Shape& shape, const Rect& rect, Color tint);

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Shape& shape) : _shape(shape) {}

    // Null shows none.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    const std::optional<Shape>& GetShape() const { return _shape; }
    void SetShape(const std::optional<Shape>& shape) { _shape = shape; }

    // Of the sprite.
    float FillAmount() const { return Style.FillAmount; }
    void SetFillAmount(float amount) { Style.FillAmount = Clamp01(amount); }

    // Slicing, fill direction, flat colour and mirroring of the sprite. The tint is the widget's colour.
    SpriteStyle Style;
    // Fits the sprite into the rectangle instead of stretching it. A nine-sliced one always covers the rectangle.
    bool PreservesAspect = true;

    void Draw(DrawList& list, float opacity) override;

protected:
    void DrawPicture(DrawList& list, float opacity) const;
    void DrawOwnShape(DrawList& list, float opacity) const;
    void DrawSprite(DrawList& list, float opacity) const;

private:
    const Sprite* _sprite = nullptr;
    std::optional<Shape> _shape;
};

}  // namespace Engine
