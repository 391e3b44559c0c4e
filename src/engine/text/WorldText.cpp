/*
 * Arranges a string in bold when its size is first asked for or it is drawn, and keeps that
 * arrangement for bounds and drawing until the text or font size changes.
 */
#include "engine/text/WorldText.h"

namespace Engine {

WorldText::WorldText(std::string text, float fontSize) : _text(std::move(text)), _fontSize(fontSize) {
    Layer = SortingLayer::UI;
}

void WorldText::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _layout.reset();
}

void WorldText::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        _layout.reset();
}

const TextLayout& WorldText::Arranged() const {
    if (!_layout)
        _layout = ShapedText(_text, FontWeight::Bold).Arrange({.Size = _fontSize});
    return *_layout;
}

Rect WorldText::LocalBounds() const {
    // The margin leaves room for the outline, which the arranged size does not count.
    return Rect::FromCenter({}, TextSize()).Expanded(_fontSize / 4);
}

void WorldText::Draw(DrawList& list) const {
    const TextLayout& layout = Arranged();
    PaintText(list, layout, {-layout.Size.X / 2, layout.Size.Y / 2}, GetColor(), Outline);
}

}  // namespace Engine
