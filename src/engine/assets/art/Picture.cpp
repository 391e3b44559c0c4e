#include "engine/assets/art/Picture.h"

#include <optional>

namespace Engine::Art {
namespace {

// As shares of the layer's longer half side.
constexpr float OutlineWidth = 0.06f;
constexpr float HaloReach = 0.3f;

bool KeepsProportions(const PictureLayer& layer) {
    return !layer.Drawn || layer.Drawn->Fit == ShapeFit::Box || layer.Drawn->Fit == ShapeFit::Panel;
}

float Longer(Vec2 size) {
    return std::max(size.X, size.Y);
}

float Shorter(Vec2 size) {
    return std::min(size.X, size.Y);
}

// Where a layer lies in the picture, in the picture's units from its centre.
struct Placement {
    Vec2 Half;
    // The length of one of the shape's own units.
    Vec2 Unit;
    Transform2D ToPicture;

    Placement(const Picture& picture, const PictureLayer& layer)
        : Half(picture.Size * layer.Scale / 2),
          Unit(KeepsProportions(layer) ? Vec2::One * Shorter(Half) : Half),
          ToPicture(Transform2D::From(layer.Offset * picture.Size / 2, layer.Degrees,
                                      Unit * Vec2{layer.IsMirrored ? -1.0f : 1.0f, 1})) {}

    Vec2 ShapeHalf() const { return {Half.X / Unit.X, Half.Y / Unit.Y}; }
};

Vec2 ReachOf(const Picture& picture, const PictureLayer& layer) {
    const Placement place(picture, layer);
    const Vec2 own = place.ShapeHalf() + (layer.Drawn ? layer.Drawn->Overhang : Vec2::Zero);
    const Vec2 across = place.ToPicture.AxisX * own.X, up = place.ToPicture.AxisY * own.Y;
    const float effects = Longer(place.Half) * ((layer.Outline ? OutlineWidth : 0) + (layer.Halo ? HaloReach : 0));
    return {std::abs(place.ToPicture.Origin.X) + std::abs(across.X) + std::abs(up.X) + effects,
            std::abs(place.ToPicture.Origin.Y) + std::abs(across.Y) + std::abs(up.Y) + effects};
}

bool FillsItsBody(const Picture& picture) {
    const Shape* base = picture.Layers.front().Drawn;
    return base && (base->Fit == ShapeFit::Ground || base->Name == "square" || base->Name == "gradient" ||
                    base->Name == "vignette");
}

// Pixels per unit of the picture.
float ResolutionOf(const Picture& picture) {
    const float longer = Longer(picture.Size);
    if (picture.Pixels > 0)
        return picture.Pixels / longer;
    const Shape* base = picture.Layers.front().Drawn;
    if (base && base->Fit == ShapeFit::Ground)
        return 640 / longer;
    // An icon of the default size may be shown large, while a shot of that size stays small.
    const float least = base && longer < 1 ? 64 : 128;
    const float most = (picture.IsAnimated() ? 160 : 256) * std::min(2.0f, std::sqrt(longer / Shorter(picture.Size)));
    return Clamp(longer * 80, least, most) / longer;
}

}  // namespace

std::vector<const Shape*> AllShapes() {
    std::vector<const Shape*> shapes;
    for (const auto family : {ShotShapes(), ZoneShapes(), AnimatedShapes(), InterfaceShapes(), GroundShapes()})
        for (const Shape& shape : family)
            shapes.push_back(&shape);
    return shapes;
}

bool Picture::IsAnimated() const {
    return std::ranges::any_of(Layers,
                               [](const PictureLayer& layer) { return layer.Drawn && layer.Drawn->IsAnimated; });
}

SpriteLayout Picture::Layout() const {
    SpriteLayout layout{.Size = Size, .Pivot = Pivot};
    if (FillsItsBody(*this))
        return layout;
    // A clear rim of two pixels lets the edge be filtered when the sprite is turned.
    const float rim = 2 / ResolutionOf(*this);
    for (const PictureLayer& layer : Layers) {
        const Vec2 past = ReachOf(*this, layer) - Size / 2;
        layout.Overhang = {std::max({layout.Overhang.X, past.X + rim, rim}),
                           std::max({layout.Overhang.Y, past.Y + rim, rim})};
    }
    if (const PictureLayer& base = Layers.front(); base.Drawn && base.Drawn->Fit == ShapeFit::Panel)
        layout.Border = Vec2::One * (Shorter(Size) / 2 * std::min(0.98f, base.Style.Round + 0.2f));
    return layout;
}

Bitmap Paint(const Picture& picture, float phase, EmojiFont& font) {
    const Vec2 whole = picture.Size + picture.Layout().Overhang * 2;
    const float resolution = ResolutionOf(picture);
    const int width = Clamp(RoundToInt(whole.X * resolution), 4, 2048);
    const int height = Clamp(RoundToInt(whole.Y * resolution), 4, 2048);
    const Transform2D toPixels =
        Transform2D::From({width / 2.0f, height / 2.0f}, 0, {width / whole.X, -height / whole.Y});

    // A first layer laid at full opacity over the clear start is that layer as it was painted, so it becomes the
    // result: a canvas fewer, each some megabytes of fresh memory for a popup's panel, faulted in as it is cleared.
    std::optional<Painter> result;
    for (const PictureLayer& layer : picture.Layers) {
        const Placement place(picture, layer);
        Painter painter(width, height, toPixels * place.ToPicture);
        if (layer.Drawn) {
            ShapeStyle style = layer.Style;
            style.Half = place.ShapeHalf();
            style.Phase = phase;
            layer.Drawn->Paint(painter, style);
        } else {
            painter.Picture(font.Draw(layer.Emoji), place.ShapeHalf());
        }
        const float halfInPixels = Longer(place.Half) * resolution;
        if (layer.Tint)
            painter.Recolor(*layer.Tint);
        if (layer.Outline)
            painter.AddOutline(*layer.Outline, std::min(6.0f, halfInPixels * OutlineWidth));
        if (layer.Halo)
            painter.AddHalo(*layer.Halo, ToInt(halfInPixels * HaloReach));
        if (!result && layer.Opacity == 1) {
            result.emplace(std::move(painter));
            continue;
        }
        if (!result)
            result.emplace(width, height, toPixels);
        result->Overlay(painter, layer.Opacity);
    }
    return result ? result->ToBitmap() : Painter(width, height, toPixels).ToBitmap();
}

}  // namespace Engine::Art
