// A system message travels as "TYPE,parameter1,parameter2,parameter3", and each client words it in its own language.
#pragma once

#include "base/Enum.h"

#include <string>

namespace Shared {

VEXEL_ENUM(ChattingSystemMessageType, MEMBER_ENTERED = 0, GUILD_CONTRIBUTION = 1);

namespace ChattingSystemMessageAssembler {

// Nothing is escaped, so a parameter must not contain a comma.
std::string MakeRawSystemMessageString(ChattingSystemMessageType systemMessageType, std::string_view parameter1,
                                       std::string_view parameter2 = {}, std::string_view parameter3 = {});

// A record that cannot be read is logged and returned as it is, so that the reader still sees something.
std::string ParseAndMakeLocalizedSystemMessage(const std::string& rawSystemMessage);

}  // namespace ChattingSystemMessageAssembler
}  // namespace Shared
