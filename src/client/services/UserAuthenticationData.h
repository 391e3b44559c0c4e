// The stored credentials of one game server, and the device-bound key that keeps them unreadable to others.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/JsonBinding.h"
#include "network/framework/Uri.h"

namespace Vexel {

struct UserAuthenticationData {
    // The server's base address, exactly as written.
    std::string BaseAddressUri;
    std::int64_t AccountId = 0;
    std::string AccountName;
    std::string AccountAccessToken;
    // Carried over from the record that this one replaced.
    std::int64_t Version = 0;

    VEXEL_FIELDS(BaseAddressUri, AccountId, AccountName, AccountAccessToken, Version)

    static std::string GetAuthenticationKeyByService(std::string_view baseAddress) {
        return "UserAuthenticationData_[" + std::string(baseAddress) + "]";
    }
    static std::string GetAuthenticationKeyByService(const Uri& baseAddress) {
        return GetAuthenticationKeyByService(baseAddress.ToString());
    }
};

// A random key made on first use and kept in a file that only the device's user can read. Texts sealed with it
// cannot be read, or changed unnoticed, without that file.
class DeviceKey {
public:
    // Kept in memory only, for tests.
    DeviceKey();
    explicit DeviceKey(const std::filesystem::path& file);

    std::string Seal(std::string_view plainText) const;
    // None for a text that was not sealed with this key, or that was changed.
    std::optional<std::string> Open(std::string_view sealedText) const;
    static bool IsSealed(std::string_view text);

private:
    std::string _key;
};

}  // namespace Vexel
