#include "engine/ui/Image.h"

namespace Engine {
namespace {

void DrawHalo(DrawList& list, const Rect& rect, float radius, Color color, float width) {
    constexpr int Rings = 6;
    // Each ring reaches from the box outwards, so they add up towards its edge.
    for (int ring = 1; ring <= Rings; ++ring) {
        const float reach = width * ring / Rings;
        const float strength = 2.0f * (Rings + 1 - ring) / (Rings * (Rings + 1));
        list.AddRoundedOutline(rect.Expanded(reach), radius + reach, reach + 1, color.WithAlpha(color.A * strength));
    }
}

}  // namespace

void DrawShape(DrawList& list, const Shape& shape, const Rect& rect, Color tint) {
    if (rect.IsEmpty() || tint.A <= 0 || !list.IsVisible(rect.Expanded(shape.HaloWidth)))
        return;
    const float radius = std::min({shape.Radius, rect.Width / 2, rect.Height / 2});
    if (shape.HaloWidth > 0)
        DrawHalo(list, rect, radius, shape.Halo * tint, shape.HaloWidth);

    // The body ends under the middle of the border, so neither a seam nor a fringe shows.
    Rect face = rect.Expanded(-shape.BorderWidth / 2);
    const float faceRadius = std::max(0.0f, radius - shape.BorderWidth / 2);
    if (shape.LipHeight > 0 && face.Height > 2 * shape.LipHeight) {
        const Rect lip{face.X, face.Y, face.Width, std::min(face.Height, 2 * (faceRadius + shape.LipHeight))};
        list.AddRoundedRect(lip, faceRadius, shape.Lip * tint, shape.Lip * tint);
        face = Insets(0, 0, 0, shape.LipHeight + shape.BorderWidth / 2).Shrink(face);
    }
    if (shape.Top.A > 0 || shape.Bottom.A > 0)
        list.AddRoundedRect(face, faceRadius, shape.Top * tint, shape.Bottom * tint);

    if (shape.Gloss > 0) {
        const float margin = shape.BorderWidth / 2 + std::min(5.0f, face.Height / 10);
        const Rect gloss = Insets(margin, margin, margin, face.Height / 2).Shrink(face);
        if (!gloss.IsEmpty())
            list.AddRoundedRect(gloss, std::max(0.0f, faceRadius - margin), tint.WithAlpha(tint.A * shape.Gloss),
                                tint.WithAlpha(tint.A * shape.Gloss / 5));
    }
    if (shape.BorderWidth > 0)
        list.AddRoundedOutline(rect, radius, shape.BorderWidth, shape.Border * tint);
}

void Image::Draw(DrawList& list, float opacity) {
    if (IsEnabled())
        DrawPicture(list, opacity);
}

void Image::DrawPicture(DrawList& list, float opacity) const {
    DrawOwnShape(list, opacity);
    DrawSprite(list, opacity);
}

void Image::DrawOwnShape(DrawList& list, float opacity) const {
    if (_shape)
        DrawShape(list, *_shape, LocalRect(), TintAt(opacity));
}

void Image::DrawSprite(DrawList& list, float opacity) const {
    Rect rect = LocalRect();
    if (!_sprite || rect.IsEmpty())
        return;

    SpriteStyle style = Style;
    style.Tint = TintAt(opacity);
    const bool isFrame = _sprite->Layout().Border != Vec2::Zero;
    if (isFrame && style.Mode == SpriteDrawMode::Simple && style.FillAmount >= 1)
        style.Mode = SpriteDrawMode::Sliced;
    if (PreservesAspect && style.Mode == SpriteDrawMode::Simple && !isFrame) {
        const Vec2 own = _sprite->Size();
        rect = Rect::FromCenter(rect.Center(), own * std::min(rect.Width / own.X, rect.Height / own.Y));
    }
    if (list.IsVisible(rect))
        list.AddSprite(*_sprite, rect, style);
}

}  // namespace Engine
