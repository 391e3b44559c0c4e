// A line of text that stands in the world, centred on its node: damage numbers, names, timers.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextPainter.h"

namespace Engine {

class WorldText : public Renderer {
public:
    // The font size is in the node's units.
    explicit WorldText(std::string text = {}, float fontSize = 0.6f);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Vec2 TextSize() const { return Arranged().Size; }

    TextOutline Outline{.Width = 0.09f};

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    const TextLayout& Arranged() const;

    std::string _text;
    float _fontSize;
    mutable std::optional<TextLayout> _layout;  // made when first needed, so a run without a window shapes nothing
};

}  // namespace Engine
