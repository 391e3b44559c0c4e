// The base of every component that shows something, and the pass that draws them all through the camera.
#pragma once

#include "base/Enum.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

// From the back to the front.
VEXEL_ENUM(SortingLayer, Floor, LowShadow, LowParticle, Item, Object, HighParticle, UI);

// A disabled renderer, or one on an inactive node, shows nothing.
class Renderer : public Component {
public:
    SortingLayer Layer = SortingLayer::Object;
    // Within a layer the higher order is in front; equal orders follow the scene tree.
    int Order = 0;
    BlendMode Blend = BlendMode::Normal;

    void SetSorting(SortingLayer layer, int order) {
        Layer = layer;
        Order = order;
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    // Sets the list's transform for this renderer and draws it, unless it is out of sight. `opacity` multiplies the
    // alpha of all it paints. `nodeToWorld`, where given, stands for the node's own transform, as for a scrolled
    // list's content, which is drawn from where it lies at rest.
    void DrawInto(DrawList& list, const Transform2D& worldToCanvas, float opacity = 1,
                  const Transform2D* nodeToWorld = nullptr) const;

protected:
    // A box around everything that `Draw` may paint.
    virtual Rect LocalBounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;
    // Whether the two above use world coordinates instead of the node's.
    virtual bool IsInWorldSpace() const { return false; }

    // Bounds for what is not worth culling.
    static constexpr Rect Everywhere{-1e4f, -1e4f, 2e4f, 2e4f};

private:
    Color _color = Color::White;
};

// Multiplies the alpha of every renderer of the world pass on its node and below; nested ones multiply.
class Opacity : public Component {
public:
    float Value = 1;
};

// Keeps its node and everything below out of the world pass; the UI draws its own tree.
class OutsideWorld : public Component {};

// For a scene that comes in behind a loading screen: the first frame that draws it is held, as the frames after it
// are, while it leaves out a picture still being painted (`DrawList::HoldUntilWhole`), so that a window shows the
// scene whole instead of filling it in over its first frames.
class WholeFirstFrame final : public Renderer {
protected:
    Rect LocalBounds() const override { return Everywhere; }
    bool IsInWorldSpace() const override { return true; }
    void Draw(DrawList& list) const override;

private:
    mutable bool _hasHeld = false;
};

// Draws the loaded scenes as the main camera sees them; without one, nothing.
void DrawWorld(DrawList& list);

}  // namespace Engine
