// Digests, their text forms, and randomness fit for secrets. Bytes travel in strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace Base {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> TryFromBase64(std::string_view text);

std::string SecureRandomBytes(std::size_t count);
// A seed for a random source that nobody can foretell.
std::uint64_t SecureRandomSeed();
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace Base
