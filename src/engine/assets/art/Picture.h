// A stand-in picture: emoji and shapes painted over one another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art/Shapes.h"
#include "engine/render/Sprite.h"

namespace Engine::Art {

// Every shape, by family.
std::vector<const Shape*> AllShapes();

struct PictureLayer {
    // Null for an emoji.
    const Shape* Drawn = nullptr;
    std::string Emoji;
    ShapeStyle Style;
    // Relative to the body, which runs from -1 to 1.
    Vec2 Scale = Vec2::One;
    Vec2 Offset;
    float Degrees = 0;
    bool IsMirrored = false;
    float Opacity = 1;
    std::optional<Color> Tint;
    std::optional<Color> Outline;
    std::optional<Color> Halo;
};

struct Picture {
    std::vector<PictureLayer> Layers;
    Vec2 Size = Vec2::One;
    Vec2 Pivot{0.5f, 0.5f};
    // Along the body's longer side; 0 chooses by size.
    int Pixels = 0;

    bool IsAnimated() const;
    SpriteLayout Layout() const;
};

// The colour emoji font, opened when first needed.
class EmojiFont {
public:
    EmojiFont();
    ~EmojiFont();

    // Cropped to what is visible. Throws when the font has no such picture.
    Bitmap Draw(const std::string& emoji);

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

Bitmap Paint(const Picture& picture, float phase, EmojiFont& font);

}  // namespace Engine::Art
