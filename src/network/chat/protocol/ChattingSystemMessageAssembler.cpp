/*
 * Writes system messages as comma-separated records and turns received records into localized
 * text. Reading goes in two steps: the record is split and its type checked, then the type selects
 * a text pattern that the parameters fill.
 */
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"

#include "base/Format.h"
#include "base/Text.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/localization/Localizer.h"

namespace Shared::ChattingSystemMessageAssembler {
namespace {

// No type uses the record's third parameter.
struct SystemMessage {
    ChattingSystemMessageType Type;
    std::string Parameter1;
    std::string Parameter2;
};

void LogInvalidFormat(const std::string& rawSystemMessage) {
    SharedLogger::I().Error("Invalid ChattingSystemMessage Format. [" + rawSystemMessage + "]");
}

// For example, "GUILD_CONTRIBUTION,Ann,50,x" yields the parameters "Ann" and "50". A further comma
// inside a parameter would make five fields, and the record is refused.
std::optional<SystemMessage> ParseRawSystemMessage(const std::string& rawSystemMessage) {
    const auto fields = Split(rawSystemMessage, ",");
    if (fields.size() != 4) {
        LogInvalidFormat(rawSystemMessage);
        return std::nullopt;
    }
    const auto type = TryParseEnum<ChattingSystemMessageType>(fields[0]);
    if (!type) {
        SharedLogger::I().Error(Format("Invalid ChattingSystemMessageType [{0}]", fields[0]));
        return std::nullopt;
    }
    return SystemMessage{*type, fields[1], fields[2]};
}

std::string AssembleSystemMessage(const SystemMessage& message) {
    // Each type needs a text whose key is this prefix followed by the type.
    const std::string pattern = Localizer::Instance().GetText(Format("CHATTING_SYSTEMMESSAGE_{0}", message.Type));
    switch (message.Type) {
        case ChattingSystemMessageType::GUILD_CONTRIBUTION:
            return Format(pattern, message.Parameter1, message.Parameter2);
        case ChattingSystemMessageType::MEMBER_ENTERED: return Format(pattern, message.Parameter1);
    }
    // Reached by a type without a case above; its pattern is returned with any placeholders
    // unfilled.
    SharedLogger::I().Error(Format("[{0}] is not implemented.", message.Type));
    return pattern;
}

}  // namespace

std::string MakeRawSystemMessageString(ChattingSystemMessageType systemMessageType, std::string_view parameter1,
                                       std::string_view parameter2, std::string_view parameter3) {
    // Empty parameters still get their commas, since the parser insists on four fields.
    return Format("{0},{1},{2},{3}", systemMessageType, parameter1, parameter2, parameter3);
}

std::string ParseAndMakeLocalizedSystemMessage(const std::string& rawSystemMessage) {
    if (const auto message = ParseRawSystemMessage(rawSystemMessage))
        return AssembleSystemMessage(*message);
    // An unknown type was logged by its name alone; this adds the whole record.
    LogInvalidFormat(rawSystemMessage);
    return rawSystemMessage;
}

}  // namespace Shared::ChattingSystemMessageAssembler
