// Shows a sprite at its node: plain, nine-sliced, tiled, partly filled or flashed with a flat colour.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class SpriteClip;

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr, SortingLayer layer = SortingLayer::Object, int order = 0);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // From now on it draws the clip's look as the clip plays, instead of its still sprite.
    void ShowClip(const SpriteClip& clip);

    // In the node's units: the sprite's own size until another is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    FillMethod Fill = FillMethod::FromLeft;

    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    // Mirrors about the node.
    bool FlipX = false;
    bool FlipY = false;
    // Paints the shape over with a flat colour: 0 not at all, 1 fully.
    float FillPhase = 0;
    Color FillColor = Color::White;
    // Turns the picture, not the node, in degrees a second.
    float SpinSpeed = 0;

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    SpriteStyle Style() const;
    // The flips and the spin.
    Transform2D PictureTransform() const;

private:
    const Sprite* _sprite;
    const SpriteClip* _clip = nullptr;
    std::optional<Vec2> _size;
    float _fillAmount = 1;
};

// Ground that repeats its sprite over its size, with decorations strewn so that the repeat does not show.
class FloorRenderer : public SpriteRenderer {
public:
    explicit FloorRenderer(const Sprite* tile);

    std::vector<const Sprite*> Decorations;
    // The share of the ground's cells that hold a decoration.
    float DecorationDensity = 0.3f;

protected:
    void Draw(DrawList& list) const override;

private:
    void DrawTiles(DrawList& list, const Rect& area) const;
    void DrawDecorations(DrawList& list, const Rect& area) const;
};

// A square around the node that holds the sprite's picture at that size however it is turned.
Rect ReachOf(const Sprite& sprite, Vec2 size);

}  // namespace Engine
