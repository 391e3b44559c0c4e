/*
 * Packs a bitmap's pixels into one zstd frame and restores them, either as a new bitmap or row by
 * row into pixels the caller owns. The constructor stores the size and packed bytes that both ways
 * of unpacking read. All three borrow the calling thread's zstd contexts, and a failure in zstd or
 * a length that does not fit the picture throws.
 */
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
    // The buffer was sized for the worst case, so it is cut to the bytes written, which unpacking
    // takes as the exact input length.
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

// Row `row` starts `row * rowPixels` pixels after `topLeft`: with 100, row 2 starts at 200. Pixels
// past the width stay untouched, but a throw midway leaves the rows already written.
void PackedBitmap::UnpackOnto(Pixel* topLeft, std::ptrdiff_t rowPixels) const {
    if (IsEmpty())
        return;
    ZSTD_DCtx* const context = Contexts().Unpack.get();
    // An unpacking that threw may have left this thread's context inside a frame, which the next
    // stream would otherwise continue.
    ZSTD_DCtx_reset(context, ZSTD_reset_session_only);
    ZSTD_inBuffer in{_bytes.data(), _bytes.size(), 0};
    // Each call moves on, or the bytes end short of the picture; the last leaves the frame whole, with nothing after.
    const auto unpack = [&](ZSTD_outBuffer& out) {
        const std::size_t read = in.pos, written = out.pos;
        const std::size_t left = ZSTD_decompressStream(context, &out, &in);
        if (ZSTD_isError(left) || (in.pos == read && out.pos == written && (left != 0 || out.pos < out.size)))
            throw SystemErrorException("Cannot unpack a kept picture.");
        return left;
    };
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * sizeof(Pixel);
    std::size_t left = 1;
    for (int row = 0; row < _height; ++row)
        for (ZSTD_outBuffer out{topLeft + row * rowPixels, rowBytes, 0}; out.pos < out.size;)
            left = unpack(out);
    // The last row can be full before the frame's end is read. With no room for output, a frame
    // holding more pixels stops advancing and throws.
    for (ZSTD_outBuffer end{nullptr, 0, 0}; left != 0;)
        left = unpack(end);
    if (in.pos != in.size)
        throw SystemErrorException("Cannot unpack a kept picture.");
}

}  // namespace Engine
