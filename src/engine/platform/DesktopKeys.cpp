/*
 * Binds spare keycodes of the X server to the non-ASCII characters of a text, and unbinds them on
 * destruction. The constructor reads the keyboard's table once and searches that copy from the
 * highest keycode down; the destructor uses the same connection and the list of keys bound.
 * Without a display both do nothing.
 */
#include <algorithm>
#include <span>

#include "base/Text.h"
#include "engine/platform/DesktopHand.h"

// Last, as its macros would stand for names of the game's own.
#include <X11/Xlib.h>

namespace Engine {

KeysForText::KeysForText(const std::string& text) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    _display = display;
    int lowest = 0, highest = 0, perKey = 0;
    XDisplayKeycodes(display, &lowest, &highest);
    KeySym* keys = XGetKeyboardMapping(display, static_cast<KeyCode>(lowest), highest - lowest + 1, &perKey);
    if (!keys)
        return;
    const std::span<KeySym> borne(keys, static_cast<std::size_t>((highest - lowest + 1) * perKey));
    // The table holds `perKey` symbols in a row for each keycode, starting at `lowest`. A key is
    // free only when its whole row is empty.
    const auto isFree = [&](int key) {
        const auto first = borne.begin() + (key - lowest) * perKey;
        return std::all_of(first, first + perKey, [](KeySym symbol) { return symbol == NoSymbol; });
    };
    int nextKey = highest;
    std::vector<KeySym> wanted;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x80)
            continue;
        // The desktop's name of a character: Latin-1 as it stands, the rest of Unicode above 0x1000000.
        const KeySym symbol = character < 0x100 ? character : 0x1000000 + character;
        // `borne` does not show the bindings made in this loop, so `wanted` keeps a repeated
        // character from taking a second key.
        if (std::ranges::find(borne, symbol) != borne.end() || std::ranges::find(wanted, symbol) != wanted.end())
            continue;
        while (nextKey >= lowest && !isFree(nextKey))
            --nextKey;
        // No free key is left, so the remaining characters stay unbound.
        if (nextKey < lowest)
            break;
        // The same symbol with and without Shift.
        KeySym both[] = {symbol, symbol};
        XChangeKeyboardMapping(display, nextKey, 2, both, 1);
        _boundKeys.push_back(nextKey--);
        wanted.push_back(symbol);
    }
    XFree(keys);
    XSync(display, False);
}

KeysForText::~KeysForText() {
    if (!_display)
        return;
    auto* display = static_cast<Display*>(_display);
    for (const int key : _boundKeys) {
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(display, key, 1, &none, 1);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace Engine
