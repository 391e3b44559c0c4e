/*
 * Draws an image as a shape with a sprite over it. DrawShape first lets the cache replay the
 * vertices of an earlier call; failing that, it builds the shape from halo, lip, face, gloss and
 * border, and offers the result to the cache. A replay needs an equal key, so whatever affects the
 * vertices has to be part of that key.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/scene/World.h"

namespace Engine {
namespace {

void DrawHalo(DrawList& list, const Rect& rect, float radius, Color color, float width) {
    constexpr int Rings = 6;
    // Each ring reaches from the box outwards, so they add up towards its edge.
    for (int ring = 1; ring <= Rings; ++ring) {
        const float reach = width * ring / Rings;
        // The strengths fall from 12/42 for the innermost ring to 2/42 for the outermost and add
        // up to 1.
        const float strength = 2.0f * (Rings + 1 - ring) / (Rings * (Rings + 1));
        list.AddRoundedOutline(rect.Expanded(reach), radius + reach, reach + 1, color.WithAlpha(color.A * strength));
    }
}

void DrawShapeNow(DrawList& list, const Shape& shape, const Rect& rect, Color tint) {
    if (!list.IsVisible(rect.Expanded(shape.HaloWidth)))
        return;
    // At most half the shorter side: a box of 200 by 40 with radius 30 gets 20.
    const float radius = std::min({shape.Radius, rect.Width / 2, rect.Height / 2});
    if (shape.HaloWidth > 0)
        DrawHalo(list, rect, radius, shape.Halo * tint, shape.HaloWidth);

    // The body ends under the middle of the border, so neither a seam nor a fringe shows.
    Rect face = rect.Expanded(-shape.BorderWidth / 2);
    const float faceRadius = std::max(0.0f, radius - shape.BorderWidth / 2);
    // A lip that would take half the face or more is left out.
    if (shape.LipHeight > 0 && face.Height > 2 * shape.LipHeight) {
        // Taller than what shows, so that its upper corners hide under the face: radius 10 and lip
        // 6 give 32, unless the face is lower than that. The face is then shortened to uncover the
        // lip.
        const Rect lip{face.X, face.Y, face.Width, std::min(face.Height, 2 * (faceRadius + shape.LipHeight))};
        list.AddRoundedRect(lip, faceRadius, shape.Lip * tint, shape.Lip * tint);
        face = Insets(0, 0, 0, shape.LipHeight + shape.BorderWidth / 2).Shrink(face);
    }
    if (shape.Top.A > 0 || shape.Bottom.A > 0)
        list.AddRoundedRect(face, faceRadius, shape.Top * tint, shape.Bottom * tint);

    if (shape.Gloss > 0) {
        // With a border of 4 and a face 30 high, the margin is 2 + 3 = 5.
        const float margin = shape.BorderWidth / 2 + std::min(5.0f, face.Height / 10);
        const Rect gloss = Insets(margin, margin, margin, face.Height / 2).Shrink(face);
        if (!gloss.IsEmpty())
            list.AddRoundedRect(gloss, std::max(0.0f, faceRadius - margin), tint.WithAlpha(tint.A * shape.Gloss),
                                tint.WithAlpha(tint.A * shape.Gloss / 5));
    }
    if (shape.BorderWidth > 0)
        list.AddRoundedOutline(rect, radius, shape.BorderWidth, shape.Border * tint);
}

}  // namespace

bool ShapeCache::Replay(DrawList& list, const Key& key) const {
    if (_kept != key)
        return false;
    list.AddRecorded(_recording);
    return true;
}

void ShapeCache::Keep(const DrawList& list, const Key& key, std::size_t vertices, std::size_t indices) {
    // The first call with a new key only notes it, the second in a row records and the third
    // replays. A shape that changes with each call is thus never copied.
    if (_seen != key) {
        _seen = key;
        _kept.reset();
        return;
    }
    // Only plain colour can be added again as it was.
    const auto batches = list.Batches();
    // Goes back from the newest batch to the one in which this shape's indices begin. That one is
    // checked too before the loop ends, as it may have been started by earlier drawing.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->Source || batch->Blend != BlendMode::Normal)
            return;
        if (static_cast<std::size_t>(batch->FirstIndex) <= indices)
            break;
    }
    auto recording = std::make_shared<DrawList::Recording>();
    const auto added = list.Vertices().subspan(vertices);
    recording->Vertices.assign(added.begin(), added.end());
    // Indices are stored relative to the shape's first vertex: with 100 vertices already in the
    // list, 103 is kept as 3.
    for (const int index : list.Indices().subspan(indices))
        recording->Indices.push_back(index - static_cast<int>(vertices));
    _recording = std::move(recording);
    _kept = key;
}

void DrawShape(DrawList& list, const Shape& shape, const Rect& rect, Color tint, ShapeCache* cache) {
    if (rect.IsEmpty() || tint.A <= 0)
        return;
    std::optional<ShapeCache::Key> key;
    // Taken before drawing, these counts mark where the shape's own vertices and indices start.
    const std::size_t vertices = list.Vertices().size(), indices = list.Indices().size();
    const int omissions = list.Omissions();
    if (cache) {
        const Transform2D& transform = list.Transform();
        // A value that affects the vertices but is left out here would let an outdated picture be
        // replayed after it changes.
        key = ShapeCache::Key{.Drawn = shape,
                              .Box = rect,
                              .Tint = tint,
                              .AxisX = transform.AxisX,
                              .AxisY = transform.AxisY,
                              .Origin = transform.Origin,
                              .Shift = list.PixelShift(),
                              .OutputWidth = list.Output().OutputWidth,
                              .OutputHeight = list.Output().OutputHeight,
                              .Opacity = list.Opacity(),
                              .Clip = list.Clip(),
                              .ClipDepth = list.ClipDepth()};
        if (cache->Replay(list, *key))
            return;
    }
    DrawShapeNow(list, shape, rect, tint);
    // A shape that hid what lay under it changed more than it added, and is drawn afresh each time.
    if (cache && list.Omissions() == omissions)
        cache->Keep(list, *key, vertices, indices);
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
        DrawOwnShape(list, opacity, *_shape);
}

void Image::DrawOwnShape(DrawList& list, float opacity, const Shape& shape) const {
    // An image has one cache with room for one recording, so two different shapes drawn in turn
    // would keep displacing each other.
    DrawShape(list, shape, LocalRect(), TintAt(opacity), &_shapeCache);
}

void Image::DrawSprite(DrawList& list, float opacity) const {
    Rect rect = LocalRect();
    if (!_sprite || rect.IsEmpty())
        return;

    SpriteStyle style = Style;
    style.Tint = TintAt(opacity);
    // A passing scale comes to rest at 1.
    const World* world = ProcessWide<World>::TryGet();
    // A node passing through scale 0.5 gives a growth of 2. A scale of 0 is left out, as it can't
    // be divided by.
    if (const Node* scaling = world ? world->ScalePassingInHierarchy(*this) : nullptr;
        scaling && std::abs(scaling->LocalScale().X) > 0)
        style.GrowthToRest = 1 / std::abs(scaling->LocalScale().X);
    const bool isFrame = _sprite->Layout().Border != Vec2::Zero;
    // A bordered sprite that is only partly filled stays Simple, which is why the aspect step
    // below has to exclude frames itself.
    if (isFrame && style.Mode == SpriteDrawMode::Simple && style.FillAmount >= 1)
        style.Mode = SpriteDrawMode::Sliced;
    if (PreservesAspect && style.Mode == SpriteDrawMode::Simple && !isFrame) {
        const Vec2 own = _sprite->Size();
        // The smaller ratio makes the whole sprite fit: 100 by 50 in a box of 200 by 200 is drawn
        // centred at 200 by 100.
        rect = Rect::FromCenter(rect.Center(), own * std::min(rect.Width / own.X, rect.Height / own.Y));
    }
    if (list.IsVisible(rect))
        list.AddSprite(*_sprite, rect, style);
}

}  // namespace Engine
