/*
 * Converts a chat message to Base64 text and back, using the same field serialization as the
 * packets.
 */
#include "network/chat/protocol/ChattingTypes.h"

#include "base/Digest.h"

namespace Shared {

std::string ChattingMessage::ToBase64String() const {
    const std::vector<uint8_t> bytes = SerializeToBytes(*this);
    return ToBase64(std::string(bytes.begin(), bytes.end()));
}

ChattingMessage ChattingMessage::FromBase64String(std::string_view base64String) {
    const auto decoded = TryFromBase64(base64String);
    // Text that is not Base64 is rejected here, before the Deserializer sees any bytes.
    if (!decoded)
        throw FormatException("The text of a chat message is not Base64.");
    const std::vector<uint8_t> bytes(decoded->begin(), decoded->end());
    return Deserializer(bytes).Read<ChattingMessage>();
}

}  // namespace Shared
