/*
 * Edits one line of text held as code points, with the caret as an index into it and the input
 * method's unfinished composition kept apart. Events arrive through HandleEvent, which passes them
 * to Type or HandleKey; both change the text at the caret and report it. The caret must stay
 * between 0 and the text's length, since insertions and substrings start from it. Focus is not
 * stored here but asked of the UI system. Draw settles the scroll offset that CaretAt later uses
 * to turn a press into a caret index.
 */
#include "engine/ui/InputField.h"

#include "base/Text.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/UISystem.h"

namespace Engine {

InputField::InputField(const TextStyle& style) : _style(style) {
    BlocksPointer = true;
}

std::string InputField::Text() const {
    return EncodeUtf8(_text);
}

void InputField::SetText(std::string_view text, bool notify) {
    // The old text is kept for comparison, so that setting an equal text raises no event, though
    // it still moves the caret.
    const std::u32string previous =
        std::exchange(_text, DecodeUtf8(CharacterLimit > 0 ? TruncateUtf16(text, CharacterLimit) : std::string(text)));
    _caret = _text.size();
    if (notify && _text != previous)
        OnValueChanged.Invoke(Text());
}

bool InputField::IsFocused() const {
    const UISystem* ui = ProcessWide<UISystem>::TryGet();
    return ui && ui->FocusedField() == this;
}

void InputField::Focus() {
    if (Interactable && IsEnabled() && IsActiveInHierarchy())
        UISystem::Current().SetFocus(this);
}

void InputField::Unfocus() {
    if (IsFocused())
        UISystem::Current().SetFocus(nullptr);
}

void InputField::EndEdit() {
    // A composition still open is committed as if typed, through the filter and the limit, so
    // listeners get the final text. Encoding makes a copy first, as Type clears the composition.
    Type(EncodeUtf8(_composition));
    OnEndEdit.Invoke(Text());
}

void InputField::HandleEvent(const InputEvent& event) {
    if (event.Type == InputEventType::TextInput)
        Type(event.Text);
    else if (event.Type == InputEventType::TextComposition)
        _composition = DecodeUtf8(event.Text);
    else if (event.Type == InputEventType::KeyDown && _composition.empty())  // else the key is the input method's
        HandleKey(event.Code);
}

void InputField::Type(std::string_view text) {
    _composition.clear();
    for (char32_t added : DecodeUtf8(text)) {
        // Drops line breaks, tabs and other control characters before the filter is asked.
        if (added < U' ' || added == 0x7f)
            continue;
        if (OnValidateInput)
            added = OnValidateInput(Text(), static_cast<int>(_caret), added);
        if (added == 0)
            continue;
        // The limit counts UTF-16 units: at 4 of 5, an emoji that needs two is refused. The rest
        // of the input is then dropped too.
        if (CharacterLimit > 0 && Utf16Length(EncodeUtf8(_text + added)) > CharacterLimit)
            return;
        // The caret moves on before the event, which is raised once per character: pasting three
        // raises three.
        _text.insert(_caret++, 1, added);
        OnValueChanged.Invoke(Text());
    }
}

void InputField::HandleKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (_caret > 0)
                Erase(--_caret);
            break;
        case Key::Delete:
            if (_caret < _text.size())
                Erase(_caret);
            break;
        // The comparison counts as 0 or 1, so the unsigned caret cannot wrap below zero.
        case Key::Left: _caret -= _caret > 0; break;
        case Key::Right: _caret += _caret < _text.size(); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Enter:
        case Key::KeypadEnter: {
            // Copied before the focus goes, so that whatever its loss sets off cannot alter what
            // is submitted.
            const std::string submitted = Text();
            Unfocus();
            OnSubmit.Invoke(submitted);
            break;
        }
        case Key::Escape: Unfocus(); break;
        default: break;
    }
}

void InputField::Erase(std::size_t index) {
    _text.erase(index, 1);
    OnValueChanged.Invoke(Text());
}

std::u32string InputField::Shown() const {
    std::u32string shown = _text;
    // The composition occupies the places from the caret on. Masking keeps the character count, so
    // indices still match.
    shown.insert(_caret, _composition);
    return IsPassword ? std::u32string(shown.size(), U'•') : shown;
}

std::string InputField::DisplayedText() const {
    return EncodeUtf8(Shown());
}

TextLayout InputField::Arrange(std::u32string_view text) const {
    return ShapedText(EncodeUtf8(text), _style.Weight, false).Arrange({.Size = _style.Size});
}

std::size_t InputField::CaretAt(float localX) const {
    const float wanted = localX - TextMargin.Shrink(LocalRect()).X + _scroll;
    const std::u32string shown = Shown();
    std::size_t caret = 0;
    for (float left = 0; caret < _text.size(); ++caret) {
        // Whole prefixes are measured, as Draw does for the caret. With right edges at 10 and 30,
        // a press at 18 passes the first middle, 5, but not the second, 20, and gives caret 1.
        const float right = Arrange(shown.substr(0, caret + 1)).Size.X;
        if (wanted < (left + right) / 2)
            break;
        left = right;
    }
    return caret;
}

void InputField::OnPointerUp(const PointerEvent& event) {
    if (event.IsDragging)
        return;
    if (!IsFocused()) {
        // The press that gives focus puts the caret at the end; a later one places it, unless a
        // composition is open there.
        _caret = _text.size();
        Focus();
    } else if (_composition.empty()) {
        _caret = CaretAt(InverseTransformPoint(event.Position).X);
    }
}

Widget::Extent InputField::MeasureContent(Axis axis) {
    // The size ignores the text, so typing needs no new layout. At size 36 the width is 4 * 36 +
    // 48 = 192.
    const Vec2 least = Vec2{4, LineHeightPerSize} * _style.Size + TextMargin.Total();
    return {Along(least, axis), Along(least, axis)};
}

void InputField::Draw(DrawList& list, float opacity) {
    constexpr float CaretWidth = 3, PlaceholderAlpha = 0.4f;
    DrawPicture(list, opacity);
    const Rect box = TextMargin.Shrink(LocalRect());
    const float lineHeight = _style.Size * LineHeightPerSize;
    const float top = box.Center().Y + lineHeight / 2;
    const Color tint = _style.Tint.WithAlpha(_style.Tint.A * opacity);

    const std::u32string shown = Shown();
    const float caretX = Arrange(shown.substr(0, _caret + _composition.size())).Size.X;
    const TextLayout layout = Arrange(shown);
    // Scrolls just far enough to keep the caret in view: in a box 200 wide, a caret at 250 moves
    // the offset from 0 to 50. The next line pulls it back when the text gets shorter.
    _scroll = IsFocused() ? Clamp(_scroll, caretX - box.Width, caretX) : 0;
    _scroll = Clamp(_scroll, 0, std::max(0.0f, layout.Size.X - box.Width));

    list.PushClip(box.Expanded(CaretWidth));
    const float left = box.X - _scroll;
    if (shown.empty()) {
        const TextLayout hint =
            ShapedText(Placeholder, _style.Weight).ArrangeToFit({.Size = _style.Size}, box.Size(), _style.MinScale);
        PaintText(list, hint, {left, box.Center().Y + hint.Size.Y / 2}, tint.WithAlpha(tint.A * PlaceholderAlpha));
    }
    PaintText(list, layout, {left, top}, tint);
    if (!_composition.empty()) {
        const float start = Arrange(shown.substr(0, _caret)).Size.X;
        list.AddRect({left + start, top - lineHeight, caretX - start, CaretWidth}, tint);
    }
    // Lit for the first 0.6 of each unit of unscaled time.
    if (IsFocused() && Repeat(GameTime::UnscaledNow(), 1) < 0.6f)
        list.AddRect({left + caretX, top - lineHeight, CaretWidth, lineHeight}, tint);
    list.PopClip();
}

}  // namespace Engine
