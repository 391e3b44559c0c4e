/*
 * Shows styled text and keeps what is costly to derive from it: the shaped glyphs, the natural
 * size and the latest arrangements. A change of text or style drops that cache, and the next
 * measurement or drawing refills it through Cached. The layout asks MeasureContent for widths
 * first and heights later, while Draw and Overflows use the arrangement for the widget's current
 * size.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/scene/World.h"

namespace Engine {

// Like the three below, returns a changed copy, so calls can be chained on a shared style without
// altering it.
TextStyle TextStyle::Sized(float size) const {
    TextStyle style = *this;
    style.Size = size;
    return style;
}

TextStyle TextStyle::Tinted(Color tint) const {
    TextStyle style = *this;
    style.Tint = tint;
    return style;
}

TextStyle TextStyle::Aligned(TextAlign horizontal) const {
    TextStyle style = *this;
    style.Horizontal = horizontal;
    return style;
}

TextStyle TextStyle::OnOneLine() const {
    TextStyle style = *this;
    style.Wraps = false;
    return style;
}

Label::Label(std::string text, const TextStyle& style) : _text(std::move(text)) {
    SetStyle(style);
}

void Label::SetText(std::string text) {
    Assign(std::move(text), true);
}

void Label::SetPlainText(std::string text) {
    Assign(std::move(text), false);
}

void Label::SetPlainLine(std::string_view text) {
    Assign(ShowControlCharacters(text), false);
}

void Label::Assign(std::string text, bool readsMarkup) {
    // The same characters read with and without markup are different content, so both must match.
    if (text == _text && readsMarkup == _readsMarkup)
        return;
    _text = std::move(text);
    _readsMarkup = readsMarkup;
    _cache.reset();
    MarkLayoutChanged();
}

// The colour, the outline and the vertical alignment change how the text looks, not how much room it takes.
void Label::SetStyle(const TextStyle& style) {
    const bool measuresAlike = style.Size == _style.Size && style.Weight == _style.Weight &&
                               style.Horizontal == _style.Horizontal && style.Wraps == _style.Wraps &&
                               style.MinScale == _style.MinScale;
    _style = style;
    _cache.reset();
    SetColor(style.Tint);
    if (!measuresAlike)
        MarkLayoutChanged();
}

Label::Cache& Label::Cached() {
    if (!_cache) {
        // The font size is no part of this request; it comes in with the format when the text is
        // arranged.
        std::shared_ptr<const ShapedText> shaped = ShapedTexts::Shared().Get(_text, _style.Weight, _readsMarkup);
        const Vec2 naturalSize = shaped->Arrange(FormatFor(Unbounded)).Size;
        _cache = Cache{.Shaped = std::move(shaped), .NaturalSize = naturalSize};
    }
    return *_cache;
}

TextFormat Label::FormatFor(float width) const {
    return {.Size = _style.Size, .WrapWidth = _style.Wraps ? width : Unbounded, .Align = _style.Horizontal};
}

float Label::PreferredWidth() {
    return Cached().NaturalSize.X;
}

float Label::PreferredHeight(float width) {
    Cache& cache = Cached();
    // Text that needs no wrapping at this width has its natural height, which saves an
    // arrangement.
    if (!_style.Wraps || width >= cache.NaturalSize.X)
        return cache.NaturalSize.Y;
    if (cache.MeasuredWidth != width) {
        cache.MeasuredWidth = width;
        cache.MeasuredHeight = cache.Shaped->ArrangeToFit(FormatFor(width), {width, Unbounded}, _style.MinScale).Size.Y;
    }
    return cache.MeasuredHeight;
}

const TextLayout& Label::Arranged() {
    Cache& cache = Cached();
    // Compared with the current size on each call, so a resized box needs no notice. The empty
    // optional differs from any size.
    if (cache.ArrangedBox != Size()) {
        cache.ArrangedBox = Size();
        cache.Arranged = cache.Shaped->ArrangeToFit(FormatFor(Size().X), Size(), _style.MinScale);
    }
    return cache.Arranged;
}

bool Label::Overflows() {
    return !FitsInside(Arranged(), Size());
}

Widget::Extent Label::MeasureContent(Axis axis) {
    if (axis == Axis::Y) {
        // Uses the width the widget has now, so the layout must have set widths before it asks for
        // heights.
        const float height = PreferredHeight(Size().X);
        return {height * _style.MinScale, height};
    }
    constexpr float NarrowestColumnPerSize = 3;
    const float width = PreferredWidth(), smallest = width * _style.MinScale;
    // Text that wraps can go narrower than its shrunken line: at size 36 and scale 0.55, a natural
    // width of 1000 gives a minimum of 108 instead of 550.
    return {_style.Wraps ? std::min(smallest, _style.Size * NarrowestColumnPerSize) : smallest, width};
}

std::string Label::DisplayedText() const {
    return _readsMarkup ? StripMarkup(_text) : _text;
}

void Label::Draw(DrawList& list, float opacity) {
    const Rect box = LocalRect();
    if (!IsEnabled() || _text.empty() || !list.IsVisible(box.Expanded(_style.Size)))
        return;
    const TextLayout& layout = Arranged();
    // Relies on the numeric values of TextAlign: 0, 1 and 2 put none, half or all of the spare
    // width on the left.
    const float across = static_cast<float>(_style.Horizontal) / 2;
    const float down = _style.Vertical == Align::Start ? 0 : _style.Vertical == Align::End ? 1 : 0.5f;
    const Vec2 spare = box.Size() - layout.Size;
    // Y grows upwards, so the offset is taken from the top edge: with 60 to spare, End starts the
    // text 60 lower. Negative spare lets centred text hang out evenly on both sides.
    const Vec2 topLeft{box.X + spare.X * across, box.YMax() - spare.Y * down};
    const World* world = ProcessWide<World>::TryGet();
    const Node* passing = world ? world->ScalePassingInHierarchy(*this) : nullptr;
    GlyphSizes sizes;
    // A passing scale comes to rest at 1.
    if (const float scale = passing ? std::abs(passing->LocalScale().X) : 0; scale > 0)
        sizes.GrowthToRest = 1 / scale;
    if (_gradient)
        PaintText(list, layout, topLeft, TintAt(opacity), _style.Outline, *_gradient, sizes);
    else
        PaintText(list, layout, topLeft, TintAt(opacity), _style.Outline, sizes);
}

}  // namespace Engine
