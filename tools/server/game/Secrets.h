// Access tokens and account secrets as the server keeps them: a token only as its digest, a secret only salted and
// stretched, so that a copy of the database gives nobody a way in.
#pragma once

#include <string>
#include <string_view>

namespace Server {

std::string NewAccessToken();
std::string TokenDigest(std::string_view token);
std::string NewSalt();
// Slow on purpose; the number of rounds is a setting of the server.
std::string StretchSecret(std::string_view secret, std::string_view salt, int rounds);

}  // namespace Server
