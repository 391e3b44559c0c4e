#include "engine/render/PackedBitmap.h"

#include <zstd.h>

#include <memory>
#include <span>
#include <utility>

#include "base/Errors.h"

namespace Engine {
namespace {

// Making a context costs more than packing a small picture, so each thread keeps one of each.
struct PackingContexts {
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> Pack{ZSTD_createCCtx(), ZSTD_freeCCtx};
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> Unpack{ZSTD_createDCtx(), ZSTD_freeDCtx};
};

PackingContexts& Contexts() {
    thread_local PackingContexts contexts;
    return contexts;
}

// The fastest level that still finds the long clear runs.
constexpr int PackingLevel = 1;

}  // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : _width(bitmap.Width()), _height(bitmap.Height()) {
    const std::span<const Pixel> pixels = bitmap.Pixels();
    const std::size_t size = pixels.size_bytes();
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t written =
        ZSTD_compressCCtx(Contexts().Pack.get(), packed.data(), packed.size(), pixels.data(), size, PackingLevel);
    if (ZSTD_isError(written))
        throw SystemErrorException(std::string("Cannot pack a picture: ") + ZSTD_getErrorName(written));
    packed.resize(written);
    packed.shrink_to_fit();
    _bytes = std::move(packed);
}

Bitmap PackedBitmap::Unpacked() const {
    Bitmap bitmap(_width, _height);
    if (IsEmpty())
        return bitmap;
    const std::span<Pixel> pixels = bitmap.Pixels();
    const std::size_t read =
        ZSTD_decompressDCtx(Contexts().Unpack.get(), pixels.data(), pixels.size_bytes(), _bytes.data(), _bytes.size());
    if (ZSTD_isError(read) || read != pixels.size_bytes())
        throw SystemErrorException("Cannot unpack a kept picture.");
    return bitmap;
}

}  // namespace Engine
