// A success is kept by its request id, so that a request sent again after its answer was lost is answered without
// being acted on twice. By the time it comes again, later operations may have changed the account, and a client that
// took the old totals would show them until its next full read. So a kept answer is given again with every member
// that names a value of the account as that value is now, and with all that the request itself produced (what it
// granted, what it drew, its result) as it was.
#pragma once

#include <string>

#include "base/Json.h"

namespace Server {

// The kept answer to the request, with the account's values in it as they are in the stored account now.
std::string WithAccountAsNow(const std::string& kept, const std::string& storedAccount, const Base::JsonValue& request);

}  // namespace Server
