// One line of text that the player types. What is typed is never read as markup.
#pragma once

#include "base/Event.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"

namespace Engine {

class InputField : public Image {
public:
    explicit InputField(const TextStyle& style = {});

    Event<const std::string&> OnValueChanged;
    // Enter was pressed; the editing then ends.
    Event<const std::string&> OnSubmit;
    // The field lost the focus, for whatever reason.
    Event<const std::string&> OnEndEdit;

    // Asked for each typed character with the text so far and its place in it. Returns what to insert, or 0 for
    // nothing.
    std::function<char32_t(const std::string& text, int index, char32_t added)> OnValidateInput;
    int CharacterLimit = 0;  // 0 for none
    bool IsPassword = false;
    bool Interactable = true;
    // Shown, dimmed, while the field is empty.
    std::string Placeholder;
    static constexpr Insets TextMargin{24, 0};

    // Without what the input method is still composing.
    std::string Text() const;
    // Puts the caret at the end. The filter is not asked.
    void SetText(std::string_view text, bool notify = true);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    // The UI system calls these three for the focused field.
    void HandleEvent(const InputEvent& event);
    void Type(std::string_view text);
    void EndEdit();

    std::string DisplayedText() const override;
    void Draw(DrawList& list, float opacity) override;
    void OnDisable() override { Unfocus(); }
    bool TakesPresses() const override { return true; }
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Extent MeasureContent(Axis axis) override;

private:
    void HandleKey(Key key);
    void Erase(std::size_t index);
    std::u32string Shown() const;
    TextLayout Arrange(std::u32string_view text) const;
    std::size_t CaretAt(float localX) const;

    TextStyle _style;
    std::u32string _text;
    std::u32string _composition;
    std::size_t _caret = 0;
    float _scroll = 0;
};

}  // namespace Engine
