/*
 * Pins the wire format byte by byte, then the framing of packets, then the matching of responses
 * to requests. Values are written little-endian, and strings and vectors start with a four-byte
 * count. Malformed input must end in a specific exception, while input that is merely incomplete
 * is left for later.
 */
#include "network/framework/packets/Packet.h"

#include "base/support/RecordingLogger.h"
#include "network/framework/packets/ResponseWaiter.h"
#include "network/support/NetworkTesting.h"

namespace Tessel {
namespace {

VEXEL_ENUM(Question, Who = 1, Why);

struct Reply : ResponseBase {
    using ResponseBase::ResponseBase;
    std::string_view TypeName() const override { return "Reply"; }
};

// Compares bytes again after reading back instead of comparing values, so T needs a default
// constructor but no equality operator.
template <class T>
void ExpectWireForm(const T& value, const std::string& hex) {
    const Bytes bytes = Hex(hex);
    EXPECT_EQ(SerializeToBytes(value), bytes);
    T read{};
    EXPECT_EQ(Deserializer(bytes).Deserialize(read), std::ssize(bytes));
    EXPECT_EQ(SerializeToBytes(read), bytes);
}

template <class T>
T ReadFrom(const std::string& hex) {
    const Bytes bytes = Hex(hex);
    return Deserializer(bytes).Read<T>();
}

TEST(Serializer, WritesAndReadsEveryKindOfValue) {
    ExpectWireForm(true, "01");
    ExpectWireForm(int16_t{-2}, "FEFF");
    ExpectWireForm(int64_t{-1}, "FFFFFFFF FFFFFFFF");
    ExpectWireForm(1.0f, "0000803F");
    ExpectWireForm(-2.0, "00000000 000000C0");
    ExpectWireForm(static_cast<Question>(9), "09000000");
    // The count is in UTF-8 bytes, not characters: one for the letter and three for the syllable
    // make 4.
    ExpectWireForm(std::string("a가"), "04000000 61 EAB080");
    ExpectWireForm(std::vector<std::string>{"", "b"}, "02000000 00000000 01000000 62");
    ExpectWireForm(std::vector{RequestId(1)}, "01000000 01000000 00000000");
    ExpectWireForm(GlobalTime::LongTimeAgo(), "10270000 00000000");
    // Reading is more lenient than writing: a nonzero byte such as 2 counts as true, and a byte
    // that is not valid UTF-8 becomes the replacement character.
    EXPECT_TRUE(ReadFrom<bool>("02"));
    EXPECT_EQ(ReadFrom<std::string>("02000000 FF 61"), "\uFFFDa");
}

TEST(Serializer, MustFillItsBufferExactly) {
    Bytes buffer(12);
    Serializer writer(buffer);
    writer.SerializeAll(int64_t{1}, int16_t{2}, uint8_t{3});
    // The values so far take 8 + 2 + 1 = 11 bytes, and an int needs four where one is left. The
    // refused write does not move the position, as the 11 in the next message shows.
    EXPECT_THROW(writer.Serialize(4), InvalidOperationException);
    EXPECT_EQ(ErrorOf<SystemErrorException>([&] { writer.Dispose(); }),
              "Serializer disposed with unprocessed bytes. Expected: 12, Serialized: 11, Left: 1");
}

TEST(Deserializer, BelievesNoCountAndNoTime) {
    // In turn: a count of 2147483647, a count of -1, a count of 2 with one byte behind it, and
    // half a count.
    for (const char* count : {"FFFFFF7F 61", "FFFFFFFF 61", "02000000 61", "0100"}) {
        EXPECT_THROW(ReadFrom<std::string>(count), EndOfDataException) << count;
        EXPECT_THROW(ReadFrom<std::vector<int32_t>>(count), EndOfDataException) << count;
    }
    EXPECT_THROW(ReadFrom<GlobalTime>("FFFFFFFF FFFFFFFF"), ArgumentOutOfRangeException);
    EXPECT_THROW(ReadFrom<GlobalTime>("00000000 00000070"), ArgumentOutOfRangeException);
}

TEST(Deserializer, RollsBackWhatItHasRead) {
    const Bytes bytes = Hex("07000000");
    Deserializer reader(bytes);
    reader.Read<int32_t>();
    // Only 4 bytes have been read, so 5 is refused and the position stays, which lets the next
    // rollback succeed.
    EXPECT_THROW(reader.Rollback(5), ArgumentOutOfRangeException);
    reader.Rollback(4);
    EXPECT_EQ(reader.Read<int32_t>(), 7);
}

TEST(Packet, ConsumesWholeFramesOnlyAndAcceptsAnyFooter) {
    // The first frame takes 4 + 4 + 2 + 4 = 14 bytes and the second, with an empty body, 12, which
    // makes 26. The third lacks half its footer and is left unconsumed.
    const Bytes bytes = Hex("01000000 02000000 AABB 0B000000  02000000 00000000 63000000  03000000 00000000 0B00");
    std::vector<Bytes> bodies;
    EXPECT_EQ(ForEachPacket(bytes, [&](const RawBodyPacket& packet) { bodies.push_back(ToBytes(packet.RawBody)); }),
              26);
    EXPECT_EQ(bodies, (std::vector{Hex("AABB"), Bytes()}));
}

TEST(Packet, RefusesABadSizeAsSoonAsTheHeaderIsIn) {
    using RawBodyPacketPeeker::TryParsePacket;
    // The size counts the body alone: 1048564 plus 12 bytes of header and footer is exactly
    // 1048576. False means that the rest has yet to arrive; one byte more is refused from the
    // header alone.
    EXPECT_FALSE(TryParsePacket(Hex("01000000 F4FF0F00")));  // one mebibyte in all
    EXPECT_THROW(TryParsePacket(Hex("01000000 F5FF0F00")), InvalidProtocolException);
    EXPECT_THROW(TryParsePacket(Hex("01000000 FFFFFF7F")), InvalidProtocolException);
    EXPECT_THROW(TryParsePacket(Hex("01000000 FFFFFFFF")), ArgumentOutOfRangeException);
}

TEST(ResponseWaiter, MatchesByIdAndFailsTheRestWhenDisposed) {
    RecordingLogger log;
    ResponseWaiter<Question> waiter(log);
    EXPECT_EQ(waiter.GenerateRequestId(), RequestId(0));
    // Id 0 is already used up, so this request gets 1 and the next gets 2, the id that the reply
    // carries.
    const auto who = waiter.WaitResponse(Question::Who);
    const auto why = waiter.WaitResponse(Question::Why);

    const auto reply = std::make_shared<Reply>(RequestId(2));
    waiter.AwakeResponseWaiter(reply);
    EXPECT_EQ(why.second.Result(), reply);
    EXPECT_FALSE(who.second.IsCompleted());

    // Nobody waits for id 2 any more, so the second reply is logged as an error instead of
    // throwing.
    waiter.AwakeResponseWaiter(reply);
    waiter.Dispose();
    EXPECT_THROW(who.second.Result(), SystemErrorException);
    EXPECT_THROW(waiter.WaitResponse(Question::Why), SystemErrorException);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Errors()[0].ends_with("RequestId[2]"));
    EXPECT_EQ(log.Errors()[1], "Not responded Request : Who");
}

}  // namespace
}  // namespace Tessel
