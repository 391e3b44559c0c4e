/*
 * Seals texts with AES-256-GCM under a 32-byte key and opens them again. The key is random and
 * held in memory, or kept in a file that is written on first use. Seal and Open share one layout,
 * a prefix and then the Base64 of nonce, tag and ciphertext, so the two must change together. A
 * failure to seal throws, while a text that cannot be opened gives none.
 */
#include "client/services/UserAuthenticationData.h"

#include <openssl/evp.h>

#include "base/Digest.h"
#include "base/Files.h"

namespace Vexel {
namespace {

constexpr std::string_view SealedPrefix = "sealed1:";
// In bytes. GCM's default nonce length in OpenSSL is 12, so no call sets it; another length would
// need one.
constexpr std::size_t KeyLength = 32, NonceLength = 12, TagLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw SystemErrorException("No cipher context could be made.");
    return context;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

DeviceKey::DeviceKey() : _key(SecureRandomBytes(KeyLength)) {}

DeviceKey::DeviceKey(const std::filesystem::path& file) {
    // A file of any other length counts as absent: a new key replaces it, and texts sealed under
    // the former key no longer open.
    if (const auto stored = TryReadFile(file); stored && stored->size() == KeyLength) {
        _key = *stored;
        return;
    }
    _key = SecureRandomBytes(KeyLength);
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, _key, FileAccess::OwnerOnly);
}

bool DeviceKey::IsSealed(std::string_view text) {
    return text.starts_with(SealedPrefix);
}

std::string DeviceKey::Seal(std::string_view plainText) const {
    // GCM loses its protection when a nonce repeats under one key, so each call draws a fresh one.
    const std::string nonce = SecureRandomBytes(NonceLength);
    // GCM adds no padding, so the ciphertext is exactly as long as the plain text.
    std::string cipherText(plainText.size(), '\0'), tag(TagLength, '\0');
    const CipherContext context = NewContext();
    int length = 0;
    // The tag can be read only after the final step has run.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(_key), Bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(cipherText), &length, Bytes(plainText),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(cipherText) + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagLength, tag.data()) != 1)
        throw SystemErrorException("A text could not be sealed.");
    // A 5-byte text gives 12 + 16 + 5 = 33 bytes, which is 44 Base64 characters after the 8 of the
    // prefix.
    return std::string(SealedPrefix) + ToBase64(nonce + tag + cipherText);
}

std::optional<std::string> DeviceKey::Open(std::string_view sealedText) const {
    if (!IsSealed(sealedText))
        return std::nullopt;
    const auto raw = TryFromBase64(sealedText.substr(SealedPrefix.size()));
    // Exactly 28 bytes is valid: it is an empty text, sealed.
    if (!raw || raw->size() < NonceLength + TagLength)
        return std::nullopt;
    const std::string_view nonce = std::string_view(*raw).substr(0, NonceLength);
    std::string tag = raw->substr(NonceLength, TagLength);
    const std::string_view cipherText = std::string_view(*raw).substr(NonceLength + TagLength);
    std::string plainText(cipherText.size(), '\0');
    const CipherContext context = NewContext();
    int length = 0;
    // The final step compares the tag, so the tag is set before it, and the decrypted bytes are
    // not returned until it succeeds.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(_key), Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plainText), &length, Bytes(cipherText),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagLength, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plainText) + length, &length) != 1)
        return std::nullopt;
    return plainText;
}

}  // namespace Vexel
