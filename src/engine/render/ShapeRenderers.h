// Renderers whose shape the game works out while it runs. Each is drawn in its renderer's colour.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

// A line through points. It is closed when the last point repeats the first.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> Points;
    float Width = 0.1f;
    // Off, the points are in the node's space.
    bool UseWorldSpace = false;

protected:
    Rect LocalBounds() const override { return Everywhere; }
    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return UseWorldSpace; }
};

// A streak behind a moving node that thins and fades with age.
class TrailRenderer : public Renderer {
public:
    // In world units, whatever the node's scale.
    float Width = 0.3f;
    float Seconds = 0.2f;
    bool IsEmitting = true;

    // Call it after moving the node by a jump, or the trail joins the two places.
    void Clear() { _marks.clear(); }
    int PointCount() const { return static_cast<int>(_marks.size()); }

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return true; }

private:
    struct Mark {
        Vec2 Position;
        float Time;
    };

    std::deque<Mark> _marks;  // oldest first
};

// A slice of a disc or of a ring, centred on the node.
class FanRenderer : public Renderer {
public:
    float Radius = 1;
    float InnerRadius = 0;
    // Degrees: the whole opening, and the way its middle points.
    float Opening = 360;
    float Direction = 0;
    // Laid over the whole disc; without one the fan is plain colour.
    const Sprite* Picture = nullptr;

protected:
    Rect LocalBounds() const override { return Rect{}.Expanded(Radius); }
    void Draw(DrawList& list) const override;
};

// A rounded gauge, centred on the node.
class BarRenderer : public Renderer {
public:
    Vec2 Size{1.2f, 0.2f};
    Color Background{0.05f, 0.04f, 0.1f, 0.85f};

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

protected:
    Rect LocalBounds() const override { return Rect::FromCenter({}, Size); }
    void Draw(DrawList& list) const override;

private:
    float _fillAmount = 1;
};

// Covers the whole view but for a soft-edged hole around the node.
class DarknessRenderer : public Renderer {
public:
    DarknessRenderer();

    float HoleRadius = 5;
    // The width of the rim, inside the radius, over which the dark sets in.
    float Softness = 1.5f;

protected:
    Rect LocalBounds() const override { return Everywhere; }
    void Draw(DrawList& list) const override;
    bool IsInWorldSpace() const override { return true; }
};

}  // namespace Engine
