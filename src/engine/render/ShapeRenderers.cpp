/*
 * Turns each renderer's current fields into strokes, rounded rectangles or ring meshes on the draw
 * list. The fan and the darkness share AddBand, which triangulates a slice of a ring between two
 * radii. The trail builds up state of its own: LateUpdate drops old marks and adds new ones, and
 * its bounds and drawing then read what is left.
 */
#include "engine/render/ShapeRenderers.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr int SegmentsPerTurn = 64;
constexpr float TrailMarkSpacing = 0.05f;
constexpr float DarknessReach = 300;

struct Band {
    Vec2 Centre;
    float InnerRadius = 0;
    float OuterRadius = 1;
    Color InnerColor;
    Color OuterColor;
    float FromDegrees = 0;
    float Degrees = 360;
};

void AddBand(DrawList& list, const Band& band, const Sprite* picture, BlendMode blend) {
    if (picture && !list.IsReady(*picture))
        return;
    // A quarter turn gets 90 / 360 * 64 = 16 segments. A sliver still gets one, which keeps the
    // divisions by `segments` below off zero.
    const int segments = Clamp(CeilToInt(band.Degrees / 360 * SegmentsPerTurn), 1, SegmentsPerTurn);
    // The picture's body, without its overhang, spans the outer circle.
    Vec2 uvPerUnit;
    if (picture) {
        const Vec2 body = picture->Size(), whole = body + picture->Layout().Overhang * 2;
        // With a body of 1 and an overhang of 0.5 a side, the body is half the picture, so the
        // outer circle lands 0.25 from the texture's middle.
        uvPerUnit = Vec2{body.X / whole.X, body.Y / whole.Y} / (2 * band.OuterRadius);
    }
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 out = Vec2::FromAngle(band.FromDegrees + band.Degrees * i / segments);
        for (const auto& [radius, color] :
             {std::pair{band.InnerRadius, band.InnerColor}, {band.OuterRadius, band.OuterColor}})
            vertices.push_back({band.Centre + out * radius, Vec2{0.5f, 0.5f} + out * radius * uvPerUnit, color});
        // Step i owns the inner vertex 2i and the outer vertex 2i + 1, and two triangles join them
        // to the pair before. The first step has no such pair.
        if (i > 0)
            indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    list.AddMesh(picture ? picture->Region() : TextureRegion{}, vertices, indices, blend);
}

}  // namespace

void LineRenderer::Draw(DrawList& list) const {
    std::vector<DrawList::StrokePoint> stroke;
    for (Vec2 point : Points)
        stroke.push_back({point, Width, GetColor()});
    list.AddStroke(stroke, Blend);
}

void TrailRenderer::LateUpdate() {
    const float now = GameTime::Now();
    // The oldest marks are in front, so the first one young enough ends the loop. It runs even
    // when not emitting, so a stopped trail still runs out.
    while (!_marks.empty() && now - _marks.front().Time > Seconds)
        _marks.pop_front();
    const Vec2 position = GetNode().Position();
    if (IsEmitting && (_marks.empty() || Distance(position, _marks.back().Position) >= TrailMarkSpacing))
        _marks.push_back({position, now});
}

Rect TrailRenderer::LocalBounds() const {
    const Vec2 head = GetNode().Position();
    float reach = 0;
    for (const Mark& mark : _marks)
        reach = std::max(reach, SqrDistance(head, mark.Position));
    // The root is taken once, of the largest square. The width is added because the stroke reaches
    // past its points.
    return Rect::FromCenter(head, {}).Expanded(std::sqrt(reach) + Width);
}

void TrailRenderer::Draw(DrawList& list) const {
    std::vector<DrawList::StrokePoint> stroke;
    for (const Mark& mark : _marks) {
        // Falls from 1 for a new mark to 0 at `Seconds`: at 0.05 of 0.2 seconds it is 0.75, so a
        // width of 0.3 draws as 0.225.
        const float youth = InverseLerp(Seconds, 0, GameTime::Now() - mark.Time);
        stroke.push_back({mark.Position, Width * youth, GetColor().WithAlpha(Alpha() * youth)});
    }
    list.AddStroke(stroke, Blend);
}

void FanRenderer::Draw(DrawList& list) const {
    const float opening = std::min(Opening, 360.0f);
    if (Radius > InnerRadius && opening > 0)
        AddBand(list, {{}, InnerRadius, Radius, GetColor(), GetColor(), Direction - opening / 2, opening}, Picture,
                Blend);
}

void BarRenderer::Draw(DrawList& list) const {
    const Color back = Background.WithAlpha(Background.A * Alpha());
    list.AddRoundedRect(LocalBounds(), Size.Y / 2, back, back);
    Rect filled = LocalBounds().Expanded(-Size.Y * 0.18f);
    // Only the width shrinks, so the gauge empties towards its left end.
    filled.Width *= _fillAmount;
    list.AddRoundedRect(filled, Size.Y / 2, Lerp(GetColor(), Color::White.WithAlpha(Alpha()), 0.4f), GetColor());
}

DarknessRenderer::DarknessRenderer() {
    SetSorting(SortingLayer::UI, std::numeric_limits<int>::min());
    SetColor({0.02f, 0.02f, 0.06f, 0.94f});
}

void DarknessRenderer::Draw(DrawList& list) const {
    const Vec2 centre = GetNode().Position();
    const Color dark = GetColor();
    // With the defaults the dark rises from clear at 3.5 to full at 5, where the second band takes
    // over in the same colour.
    AddBand(list, {centre, std::max(0.0f, HoleRadius - Softness), HoleRadius, dark.WithAlpha(0), dark}, nullptr, Blend);
    AddBand(list, {centre, HoleRadius, HoleRadius + DarknessReach, dark, dark}, nullptr, Blend);
}

}  // namespace Engine
