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

    bool operator==(const Shape&) const = default;
};

// The triangles of a shape that stands still, kept from one frame to the next. A lobby page draws thousands of
// rounded shapes a frame, a button's halo alone some fifteen hundred triangles, and nearly all stand still.
class ShapeCache {
public:
    // Everything the triangles follow from: the shape, its box and tint, and where and how the list draws it.
    struct Key {
        Shape Drawn;
        Rect Box;
        Color Tint;
        Vec2 AxisX, AxisY, Origin, Shift;
        int OutputWidth = 0, OutputHeight = 0;
        float Opacity = 1;
        DrawList::PixelRect Clip;
        std::size_t ClipDepth = 0;

        bool operator==(const Key&) const = default;
    };

    // Adds the kept triangles when they were made under `key`.
    bool Replay(DrawList& list, const Key& key) const;
    // What was added since `vertices` and `indices` under `key`. A shape is kept once it has stood still for a
    // frame, so that one that moves every frame costs no copying.
    void Keep(const DrawList& list, const Key& key, std::size_t vertices, std::size_t indices);

private:
    std::optional<Key> _seen;
    std::optional<Key> _kept;
    // Made anew each time the shape is kept, as a frame remembered from before may still hold the last one.
    std::shared_ptr<const DrawList::Recording> _recording;
};

void DrawShape(DrawList& list, const Shape& shape, const Rect& rect, Color tint, ShapeCache* cache = nullptr);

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
    // Another shape in the widget's place, such as a greyed look.
    void DrawOwnShape(DrawList& list, float opacity, const Shape& shape) const;
    void DrawSprite(DrawList& list, float opacity) const;

private:
    const Sprite* _sprite = nullptr;
    std::optional<Shape> _shape;
    mutable ShapeCache _shapeCache;
};

}  // namespace Engine
