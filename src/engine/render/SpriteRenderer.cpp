/*
 * Draws a single sprite, a playing clip or a large tiled floor into a draw list. Draw first folds
 * flips and spin into the list's transform, then hands the size and style to the clip or the
 * sprite. The floor replaces that path: it cuts its area down to what the canvas shows, lays tiles
 * there, then strews decorations over them. A null sprite draws nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/animation/SpriteClip.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/Noise.h"
#include "engine/scene/GameTime.h"

namespace Engine {
namespace {

constexpr float EndlessFloorSize = 4000;
constexpr float DecorationCellSize = 2.5f;

// Calls `visit(column, row, cell)` for the cells of a grid that touch the area, from the top row down.
template <class Visit>
void ForEachCell(const Rect& area, Vec2 cell, Visit visit) {
    // Both ends are inclusive and floored, so negative coordinates work too: with cells 2.5 high,
    // an area from -1 to 5 visits rows 2 down to -1.
    for (int row = FloorToInt(area.YMax() / cell.Y); row >= FloorToInt(area.Y / cell.Y); --row)
        for (int column = FloorToInt(area.X / cell.X); column <= FloorToInt(area.XMax() / cell.X); ++column)
            visit(column, row, Rect{column * cell.X, row * cell.Y, cell.X, cell.Y});
}

Rect VisibleArea(const DrawList& list) {
    // The canvas is centred on the origin, so its inverse image is too. Summing the absolute parts
    // of both axes gives an upright box that still holds the canvas when the node is turned.
    const Transform2D toLocal = list.Transform().Inverse();
    const Vec2 across = toLocal.AxisX * CanvasWidth, up = toLocal.AxisY * CanvasHeight;
    return Rect::FromCenter(toLocal.Origin, {std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)});
}

}  // namespace

Rect ReachOf(const Sprite& sprite, Vec2 size) {
    const SpriteLayout& layout = sprite.Layout();
    // The farthest the picture gets from its pivot, as a share of its size. A centred pivot
    // without overhang gives 0.5 each way, so a 6 by 8 sprite reaches 5.
    const Vec2 farthest{0.5f + std::abs(layout.Pivot.X - 0.5f) + layout.Overhang.X / layout.Size.X,
                        0.5f + std::abs(layout.Pivot.Y - 0.5f) + layout.Overhang.Y / layout.Size.Y};
    return Rect{}.Expanded((farthest * size).Magnitude());
}

SpriteRenderer::SpriteRenderer(const Sprite* sprite, SortingLayer layer, int order) : _sprite(sprite) {
    SetSorting(layer, order);
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() : Vec2::Zero);
}

void SpriteRenderer::ShowClip(const SpriteClip& clip) {
    // Only the address is kept, so the clip must outlive its use here.
    _clip = &clip;
    _sprite = clip.Definition().Look->Frames.at(0);
}

Rect SpriteRenderer::LocalBounds() const {
    if (_clip)
        return ReachOfSpriteClip(*_clip, Size());
    return _sprite ? ReachOf(*_sprite, Size()) : Rect{};
}

SpriteStyle SpriteRenderer::Style() const {
    // The flips are left out because Draw already puts them in the transform.
    return {.Tint = GetColor(),
            .Mode = DrawMode,
            .Blend = Blend,
            .FillAmount = _fillAmount,
            .Fill = Fill,
            .FlatAmount = FillPhase,
            .FlatColor = FillColor};
}

Transform2D SpriteRenderer::PictureTransform() const {
    // The angle follows the game's clock, wrapped to one turn: 90 degrees a second after 5 seconds
    // gives 450, drawn as 90.
    return Transform2D::From({}, SpinSpeed == 0 ? 0 : Repeat(SpinSpeed * GameTime::Now(), 360),
                             {FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f});
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!_sprite)
        return;
    if (FlipX || FlipY || SpinSpeed != 0)
        list.SetTransform(list.Transform() * PictureTransform());
    if (_clip)
        return DrawSpriteClip(list, *_clip, Size(), Style());
    list.AddSprite(*_sprite, _sprite->BoundsAt(Size()), Style());
}

FloorRenderer::FloorRenderer(const Sprite* tile) : SpriteRenderer(tile, SortingLayer::Floor) {
    SetSize(Vec2::One * EndlessFloorSize);
}

void FloorRenderer::Draw(DrawList& list) const {
    const Rect area = Rect::FromCenter({}, Size()).Intersection(VisibleArea(list));
    if (!GetSprite() || area.IsEmpty())
        return;
    DrawTiles(list, area);
    if (!Decorations.empty())
        DrawDecorations(list, area);
}

void FloorRenderer::DrawTiles(DrawList& list, const Rect& area) const {
    if (!list.IsReady(*GetSprite()))
        return list.MarkUnfinished();
    // Edge cells can stick out past the floor, so they are cut to its full size.
    list.PushClip(Rect::FromCenter({}, Size()));
    ForEachCell(area, GetSprite()->Size(),
                [&](int, int, const Rect& cell) { list.AddQuad(GetSprite()->Region(), cell, GetColor()); });
    list.PopClip();
}

void FloorRenderer::DrawDecorations(DrawList& list, const Rect& area) const {
    const Rect ground = Rect::FromCenter({}, Size()).Expanded(-0.5f);
    // One cell wider than the view, so that decorations standing just outside still show the part
    // that reaches in.
    ForEachCell(area.Expanded(DecorationCellSize), Vec2::One * DecorationCellSize,
                [&](int column, int row, const Rect& cell) {
                    // Seeded by the cell alone, so a decoration stays put from frame to frame as
                    // the view moves.
                    Scatter scatter(Scramble(column, row));
                    const Vec2 at =
                        cell.Min() + cell.Size() * Vec2{scatter.Between(0.15f, 0.85f), scatter.Between(0.15f, 0.85f)};
                    if (scatter.Between(0, 1) >= DecorationDensity || !ground.Contains(at))
                        return;
                    const Sprite& sprite = *Decorations[scatter.Below(Decorations.size())];
                    list.AddSprite(sprite, sprite.BoundsAt(sprite.Size() * scatter.Between(0.7f, 1.25f)).Moved(at),
                                   {.Tint = GetColor(), .FlipX = scatter.Below(2) == 0});
                });
}

}  // namespace Engine
