/*
 * Wraps OpenSSL for digests, Base64, random bytes and secret comparison, with strings as byte
 * buffers. A failing digest or random source throws, while malformed Base64 gives an empty
 * optional.
 */
#include "base/Digest.h"

#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Base {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), WritableBytesOf(digest), nullptr, algorithm, nullptr) != 1)
        throw SystemErrorException("The digest could not be computed.");
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // The unsigned type keeps bytes above 127 from becoming negative indexes after the shift: 0xAB
    // gives 10 and 11, hence "ab".
    for (const unsigned char byte : bytes)
        text += {Digits[byte >> 4], Digits[byte & 15]};
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // The encoder also writes a closing zero byte, hence the extra one: 5 bytes need 9, and the
    // resize then keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
    const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    // Padding may only be the last one or two characters; an equals sign before that is refused,
    // as is "====". Empty text passes and gives empty bytes.
    if (text.size() % 4 != 0 || padding > 2 || text.find('=') < text.size() - padding)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    // The decoder counts padding as zero bytes, so "TQ==" yields three, of which only the first,
    // "M", is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytesOf(bytes), static_cast<int>(count)) != 1)
        throw SystemErrorException("The system has no secure randomness to give.");
    return bytes;
}

std::uint64_t SecureRandomSeed() {
    const std::string bytes = SecureRandomBytes(sizeof(std::uint64_t));
    std::uint64_t seed = 0;
    std::memcpy(&seed, bytes.data(), sizeof(seed));
    return seed;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // Unequal lengths return at once, and the comparison relies on this check because it reads
    // a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Base
