/*
 * Makes random tokens and salts, and the one-way values stored in place of tokens and secrets. One
 * SHA-256 is enough for a token of 32 random bytes, while a secret goes through PBKDF2.
 */
#include "server/game/Secrets.h"

#include <openssl/evp.h>

#include "base/Digest.h"
#include "base/Errors.h"

namespace Server {

using namespace Base;

std::string NewAccessToken() {
    return ToHex(SecureRandomBytes(32));
}

std::string TokenDigest(std::string_view token) {
    return ToHex(Sha256(token));
}

// Raw bytes, not hex: it may hold zeros, so its size must go with it.
std::string NewSalt() {
    return SecureRandomBytes(16);
}

std::string StretchSecret(std::string_view secret, std::string_view salt, int rounds) {
    std::string key(32, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), static_cast<int>(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw InvalidOperationException("The secret could not be stretched.");
    return key;
}

}  // namespace Server
