#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

#include "base/Text.h"
#include "engine/assets/art/Picture.h"

namespace Engine::Art {
namespace {

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Every creature is an emoji, and a picture is drawn again whenever its page was dropped, so what the font kept of
// each would add up over an hour of play.
TEST(EmojiFont, KeepsNothingOfThePicturesItDrew) {
    EmojiFont font;
    const Bitmap first = font.Draw("\U0001F409");
    const std::size_t before = HeapInUse();
    for (char32_t emoji = U'\U0001F400'; emoji < U'\U0001F440'; ++emoji)
        EXPECT_FALSE(font.Draw(EncodeUtf8(std::u32string(1, emoji))).IsEmpty());
    EXPECT_LT(HeapInUse(), before + 512 * 1024) << "64 pictures of some 70 KB each";

    const Bitmap again = font.Draw("\U0001F409");
    ASSERT_EQ(again.Width(), first.Width());
    ASSERT_EQ(again.Height(), first.Height());
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
            ASSERT_EQ(again.At(x, y), first.At(x, y)) << x << ", " << y;
}

}  // namespace
}  // namespace Engine::Art
