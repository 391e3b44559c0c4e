#include <SDL_ttf.h>

#include <mutex>

#include "base/Errors.h"
#include "engine/assets/art/Picture.h"

namespace Engine::Art {
namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

Bitmap CroppedCopy(const SDL_Surface& rgba) {
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba.pixels) + y * rgba.pitch)[x];
    };
    int left = rgba.w, top = rgba.h, right = 0, bottom = 0;
    for (int y = 0; y < rgba.h; ++y) {
        for (int x = 0; x < rgba.w; ++x) {
            if (at(x, y).A == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    Bitmap bitmap(std::max(0, right - left), std::max(0, bottom - top));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            bitmap.At(x - left, y - top) = at(x, y);
    return bitmap;
}

// Pictures are painted on a window's picture queue as well as on the main thread, and the font library's state is
// shared by every font it opened.
std::mutex& FontLibraryTurn() {
    static std::mutex turn;
    return turn;
}

}  // namespace

struct EmojiFont::Face {
    TTF_Font* Font = nullptr;

    Face() {
        // The font holds pictures of one size only, so the size asked for does not matter.
        if (TTF_Init() != 0 || !(Font = TTF_OpenFont(FontFile, 0)))
            throw SystemErrorException(std::string("Cannot open ") + FontFile + ": " + TTF_GetError());
    }
    Face(const Face&) = delete;
    ~Face() {
        const std::scoped_lock turn(FontLibraryTurn());
        TTF_CloseFont(Font);
        TTF_Quit();
    }
};

EmojiFont::EmojiFont() = default;

EmojiFont::~EmojiFont() = default;

Bitmap EmojiFont::Draw(const std::string& emoji) {
    std::unique_lock turn(FontLibraryTurn());
    if (!_face)
        _face = std::make_unique<Face>();
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface drawn(TTF_RenderUTF8_Blended(_face->Font, emoji.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    // The font keeps every glyph it drew, some 70 KB each at this size, and a picture is drawn again only after its
    // page was dropped, so setting the one size it has anew empties that cache.
    TTF_SetFontSize(_face->Font, 0);
    turn.unlock();
    const Surface rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    Bitmap bitmap = rgba ? CroppedCopy(*rgba) : Bitmap();
    if (bitmap.IsEmpty())
        throw DataErrorException("the emoji font has no \"" + emoji + "\"");
    return bitmap;
}

}  // namespace Engine::Art
