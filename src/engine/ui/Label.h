// A text in a box. It wraps, and shrinks when the box is too small for it.
#pragma once

#include "engine/text/TextPainter.h"
#include "engine/ui/Image.h"

namespace Engine {

struct TextStyle {
    float Size = 36;
    Color Tint = Color::White;
    FontWeight Weight = FontWeight::Bold;
    TextOutline Outline;
    TextAlign Horizontal = TextAlign::Center;
    Align Vertical = Align::Center;
    bool Wraps = true;
    float MinScale = 0.55f;  // how far it may shrink

    TextStyle Sized(float size) const;
    TextStyle Tinted(Color tint) const;
    TextStyle Aligned(TextAlign horizontal) const;
    TextStyle OnOneLine() const;
};

class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // For what another player wrote: tags are shown, not obeyed.
    void SetPlainText(std::string text);
    // For one line of what another player wrote: tags, line breaks and control characters are all shown as they were
    // sent, so that one message can never pass for several.
    void SetPlainLine(std::string_view text);

    // The glyphs shade from `top` down to `bottom` over the text's height, on top of the label's colour.
    void SetVerticalGradient(Color top, Color bottom) { _gradient = VerticalGradient{top, bottom}; }
    void ClearVerticalGradient() { _gradient.reset(); }

    const TextStyle& Style() const { return _style; }
    // Also sets the colour.
    void SetStyle(const TextStyle& style);

    // Of the text at its full size: on one line, and wrapped to a width.
    float PreferredWidth();
    float PreferredHeight(float width);
    // The text as it stands in the box now.
    const TextLayout& Arranged();
    // True when even the smallest size does not fit.
    bool Overflows();

    std::string DisplayedText() const override;
    void Draw(DrawList& list, float opacity) override;

protected:
    Extent MeasureContent(Axis axis) override;

private:
    // What follows from the text and the style, worked out when first needed.
    struct Cache {
        std::shared_ptr<const ShapedText> Shaped;
        Vec2 NaturalSize;
        std::optional<float> MeasuredWidth;
        float MeasuredHeight = 0;
        std::optional<Vec2> ArrangedBox;
        TextLayout Arranged;
    };

    void Assign(std::string text, bool readsMarkup);
    Cache& Cached();
    TextFormat FormatFor(float width) const;

    std::string _text;
    bool _readsMarkup = true;
    TextStyle _style;
    std::optional<Cache> _cache;
    std::optional<VerticalGradient> _gradient;
};

}  // namespace Engine
