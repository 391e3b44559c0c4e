// How a sprite becomes triangles: stretched, sliced or tiled, then cut down to its fill amount.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

// Bounds the mesh of a tiny tile on a long rect: past this count the tiles grow instead of
// multiplying.
constexpr int MaxTilesPerAxis = 256;

// A stretch of one axis and the part of the picture that covers it.
struct Span {
    float From, To;
    float UvFrom, UvTo;
};

// `Start` and `Length` place the body in the drawing; `Size`, `Overhang` and `Border` are the
// sprite's own layout along the same axis.
struct Axis {
    float Start, Length;
    float Size, Overhang, Border;
    bool IsFlipped;
};

Span Stretched(const Axis& axis) {
    // The overhang stretches with the body: a size of 2 with an overhang of 0.5, drawn 4 long from
    // 0, covers -1 to 5.
    const float overhang = axis.Overhang * axis.Length / axis.Size;
    return {axis.Start - overhang, axis.Start + axis.Length + overhang, axis.IsFlipped ? 1.0f : 0.0f,
            axis.IsFlipped ? 0.0f : 1.0f};
}

std::vector<Span> Sliced(const Axis& axis, float scale) {
    const float border = axis.Border * scale, overhang = axis.Overhang * scale;
    // The share of the whole picture taken by one end piece, overhang included. With size 2,
    // overhang 0.5 and border 0.25 it is 0.75 / 3 = 0.25, and the middle piece stretches over the
    // rest.
    const float uv = (axis.Border + axis.Overhang) / (axis.Size + 2 * axis.Overhang);
    const float start = axis.Start, end = axis.Start + axis.Length;
    return {{start - overhang, start + border, 0, uv},
            {start + border, end - border, uv, 1 - uv},
            {end - border, end + overhang, 1 - uv, 1}};
}

std::vector<Span> Tiled(const Axis& axis, float scale) {
    const float tile = std::max(axis.Size * scale, axis.Length / MaxTilesPerAxis);
    // Tiles show the body alone, so the overhang is skipped at both ends of the picture; otherwise
    // gaps would part neighbouring tiles.
    const float uv = axis.Overhang / (axis.Size + 2 * axis.Overhang);
    std::vector<Span> spans;
    for (int i = 0; i * tile < axis.Length; ++i) {
        const float end = std::min((i + 1) * tile, axis.Length);
        // The last tile is cut, not squeezed: tiles of 1 on a length of 2.5 end with a half tile
        // that shows only the first half of the body.
        spans.push_back({axis.Start + i * tile, axis.Start + end, uv, uv + (1 - 2 * uv) * (end - i * tile) / tile});
    }
    return spans;
}

std::vector<Span> SpansOf(const Axis& axis, SpriteDrawMode mode, float scale) {
    // A negative length also comes here, since slicing and tiling count on a start that lies
    // before the end. Without a border on this axis there is nothing to hold unstretched, so one
    // span does.
    if (mode == SpriteDrawMode::Simple || !(axis.Length > 0) || (mode == SpriteDrawMode::Sliced && axis.Border <= 0))
        return {Stretched(axis)};
    std::vector<Span> spans = mode == SpriteDrawMode::Sliced ? Sliced(axis, scale) : Tiled(axis, scale);
    if (axis.IsFlipped)
        for (Span& span : spans)
            span = {span.From, span.To, 1 - span.UvFrom, 1 - span.UvTo};
    return spans;
}

// Borders that would overlap shrink on both axes alike, which keeps round corners round.
float FittedDetailScale(const SpriteLayout& layout, const Rect& rect, const SpriteStyle& style) {
    float scale = style.DetailScale;
    // Two borders of 0.5 on a width of 0.6 limit the scale to 0.6, so each is drawn 0.3 wide and
    // they meet in the middle.
    if (style.Mode == SpriteDrawMode::Sliced && layout.Border.X > 0)
        scale = std::min(scale, rect.Width / (2 * layout.Border.X));
    if (style.Mode == SpriteDrawMode::Sliced && layout.Border.Y > 0)
        scale = std::min(scale, rect.Height / (2 * layout.Border.Y));
    return scale;
}

// The corners go round the cell in order, which both the cutting and the triangles built from them
// rely on.
std::array<MeshVertex, 4> Cell(const Span& x, const Span& y, Color tint) {
    return {{{{x.From, y.From}, {x.UvFrom, y.UvFrom}, tint},
             {{x.To, y.From}, {x.UvTo, y.UvFrom}, tint},
             {{x.To, y.To}, {x.UvTo, y.UvTo}, tint},
             {{x.From, y.To}, {x.UvFrom, y.UvTo}, tint}}};
}

// Keeps the side that the normal points to.
struct HalfPlane {
    Vec2 Point, Normal;
};

// Walks the edges of a convex polygon and returns what lies on the kept side, with a new vertex
// wherever an edge crosses the plane. A polygon wholly outside comes back empty, and an empty one
// stays empty.
std::vector<MeshVertex> Cut(const std::vector<MeshVertex>& polygon, const HalfPlane& plane) {
    std::vector<MeshVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = Dot(a.Position - plane.Point, plane.Normal);
        const float depthB = Dot(b.Position - plane.Point, plane.Normal);
        if (depthA >= 0)
            kept.push_back(a);
        if ((depthA >= 0) != (depthB >= 0)) {
            // The depths lie on different sides of the test, so their difference is never zero.
            // Depths of 1 and -3 cross a quarter of the way along, and the picture coordinates are
            // blended by the same share.
            const float t = depthA / (depthA - depthB);
            kept.push_back({a.Position + (b.Position - a.Position) * t, a.Uv + (b.Uv - a.Uv) * t, a.Tint});
        }
    }
    return kept;
}

// The filled area as convex pieces, each the meet of its half planes.
std::vector<std::vector<HalfPlane>> FilledPieces(const Rect& rect, FillMethod method, float amount) {
    // One piece without half planes: nothing is cut, and the far overhang shows too.
    if (amount >= 1)
        return {{}};
    const Vec2 low{rect.X, rect.Y}, size{rect.Width, rect.Height};
    // The point moves on both axes, but only the one along the normal counts. A quarter from the
    // left of a rect 4 wide keeps everything up to 1, the left overhang included.
    if (method == FillMethod::FromLeft || method == FillMethod::FromBottom)
        return {{{low + size * amount, method == FillMethod::FromLeft ? Vec2{-1, 0} : Vec2{0, -1}}}};
    if (method == FillMethod::FromRight || method == FillMethod::FromTop)
        return {{{low + size * (1 - amount), method == FillMethod::FromRight ? Vec2{1, 0} : Vec2{0, 1}}}};
    const Vec2 centre = low + size * 0.5f;
    const float side = method == FillMethod::Clockwise ? 1 : -1, angle = amount * 2 * std::numbers::pi_v<float>;
    const HalfPlane firstHalf{centre, {side, 0}}, secondHalf{centre, {-side, 0}};
    // The hand starts straight up and turns by `angle`. Clockwise at 0.25 the normal is (0, 1),
    // which together with the first half leaves the top right quarter. The amount is a share of
    // the turn, not of the area.
    const HalfPlane behindHand{centre, {-side * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f)
        return {{firstHalf, behindHand}};
    // More than half a turn is not convex, so the whole first half and the swept part of the
    // second become separate pieces.
    return {{firstHalf}, {secondHalf, behindHand}};
}

// Builds one mesh for the sprite or for its flash. The rect is split into cells by the spans of
// both axes, each cell is cut by every filled piece, and what remains goes out as triangles.
void AddLayer(DrawList& list, const TextureRegion& region, const SpriteLayout& layout, const Rect& rect,
              const SpriteStyle& style, Color tint) {
    const Axis x{rect.X, rect.Width, layout.Size.X, layout.Overhang.X, layout.Border.X, style.FlipX};
    const Axis y{rect.Y, rect.Height, layout.Size.Y, layout.Overhang.Y, layout.Border.Y, style.FlipY};
    if (style.Mode == SpriteDrawMode::Simple && style.FillAmount >= 1) {
        static constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};
        list.AddMesh(region, Cell(Stretched(x), Stretched(y), tint), QuadIndices, style.Blend);
        return;
    }
    const float scale = FittedDetailScale(layout, rect, style);
    const auto columns = SpansOf(x, style.Mode, scale), rows = SpansOf(y, style.Mode, scale);
    const auto pieces = FilledPieces(rect, style.Fill, style.FillAmount);
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            if (!list.IsVisible({column.From, row.From, column.To - column.From, row.To - row.From}))
                continue;
            const auto cell = Cell(column, row, tint);
            for (const auto& piece : pieces) {
                std::vector<MeshVertex> polygon(cell.begin(), cell.end());
                for (const HalfPlane& plane : piece)
                    polygon = Cut(polygon, plane);
                // Taken before the polygon is appended, as its indices count from there. The fan
                // from its first vertex needs a convex outline; five corners give three triangles,
                // and fewer than three give none.
                const int first = static_cast<int>(vertices.size());
                for (int i = 2; i < std::ssize(polygon); ++i)
                    indices.insert(indices.end(), {first, first + i - 1, first + i});
                vertices.insert(vertices.end(), polygon.begin(), polygon.end());
            }
        }
    }
    list.AddMesh(region, vertices, indices, style.Blend);
}

// Only plain sprites are reduced: slices and tiles must meet exactly.
int ReductionFor(const Sprite& sprite, const Rect& rect, float pixelsPerUnit) {
    const SpriteLayout& layout = sprite.Layout();
    const auto [width, height] = sprite.PaintedSize();
    // Only the body's texels count, as the rect covers the body alone: 300 across, with size 2 and
    // overhang 0.5, leave 200.
    const float texelsX = width * layout.Size.X / (layout.Size.X + 2 * layout.Overhang.X);
    const float texelsY = height * layout.Size.Y / (layout.Size.Y + 2 * layout.Overhang.Y);
    // The axis with fewer texels to a pixel decides, so the other one's surplus cannot blur it.
    float texelsPerPixel = std::min(texelsX / std::abs(rect.Width), texelsY / std::abs(rect.Height)) / pixelsPerUnit;
    int reduction = 0;
    // From 10 texels a pixel it goes to 5, 2.5 and 1.25, which is reduction 3.
    for (; texelsPerPixel > 2.2f && reduction < Sprite::MaxReduction; texelsPerPixel /= 2)
        ++reduction;
    return reduction;
}

}  // namespace

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) {
    if (!(style.Tint.A > 0 && style.FillAmount > 0) || rect.Width == 0 || rect.Height == 0)
        return;
    // Has to come before the reduction is chosen, since that asks for the painted size, which
    // would paint on the spot.
    if (_unpainted == Unpainted::ShowLater && !sprite.IsMeasured()) {
        _hasLeftOut = true;
        return;
    }
    // A sprite still growing picks its copy for the larger size: a growth of 2 halves the texels
    // per pixel. A value out of range counts as no growth.
    const float growth =
        style.GrowthToRest >= 1 && style.GrowthToRest <= SpriteStyle::MostGrowthToRest ? style.GrowthToRest : 1;
    const int reduction =
        style.Mode == SpriteDrawMode::Simple ? ReductionFor(sprite, rect, PixelsPerUnit() * growth) : 0;
    bool isFlashing = style.FlatAmount > 0;
    if (_unpainted == Unpainted::ShowLater && !sprite.IsReady(reduction, isFlashing)) {
        // A picture already on screen that is struck for the first time since its painting was let go waits for
        // the silhouette of its flash, but stays on screen meanwhile, unflashed, rather than vanish for a frame.
        if (!isFlashing || !sprite.IsReady(reduction, false)) {
            _hasLeftOut = true;
            return;
        }
        isFlashing = false;
    }
    // A full flash replaces the picture, so the picture is skipped, unless the flash was put off
    // above.
    if (style.FlatAmount < 1 || !isFlashing)
        AddLayer(*this, sprite.Region(reduction), sprite.Layout(), rect, style, style.Tint);
    if (isFlashing) {
        Color flat = style.FlatColor;
        // The flash fades with the sprite: an amount of 0.5 on a tint alpha of 0.8 scales the flat
        // colour's alpha by 0.4.
        flat.A *= std::min(style.FlatAmount, 1.0f) * style.Tint.A;
        AddLayer(*this, sprite.SilhouetteRegion(), sprite.Layout(), rect, style, flat);
    }
}

}  // namespace Engine
