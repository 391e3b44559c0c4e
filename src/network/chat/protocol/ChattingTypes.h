// The members and messages that the guild chat carries, and its limits.
#pragma once

#include "network/framework/packets/Serializer.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/Grade.h"

namespace Shared {

using namespace Tessel;

namespace ChattingConstants {
inline constexpr TimeSpan MESSAGE_CHANNEL_EXPIRY = TimeSpan::FromDays(7);
inline constexpr size_t MAX_MESSAGES_PER_CHANNEL = 1024;
inline constexpr size_t MESSAGE_CACHE_CAPACITY_PER_CHANNEL = 256;
inline constexpr size_t MESSAGES_PER_PAGE = 48;
inline constexpr int MAX_MESSAGE_LENGTH = 128;  // UTF-16 code units
}  // namespace ChattingConstants

struct ChattingMemberPublicInfo {
    // Stands in responses that have no member to tell of.
    static const ChattingMemberPublicInfo Invalid;
    // The sender of system messages, whose text is a record for ChattingSystemMessageAssembler.
    static const ChattingMemberPublicInfo SYSTEM;

    int64_t AccountId = -1;
    int64_t GuildId = -1;
    std::string Nickname;
    DisguiseKitId ProfileCharacter = DisguiseKitId::Invalid;
    Grade ProfileCharacterGrade = Grade::D;

    bool operator==(const ChattingMemberPublicInfo&) const = default;

    VEXEL_PACKET_FIELDS(AccountId, GuildId, Nickname, ProfileCharacter, ProfileCharacterGrade)
};

inline const ChattingMemberPublicInfo ChattingMemberPublicInfo::Invalid{};
inline const ChattingMemberPublicInfo ChattingMemberPublicInfo::SYSTEM{.AccountId = -2, .Nickname = "SYSTEM"};

// The field names of a member's public information.
namespace ChattingMemberPublicInfoKeys {
inline constexpr std::string_view AccountId = "AccountId";
inline constexpr std::string_view GuildId = "GuildId";
inline constexpr std::string_view Nickname = "Nickname";
inline constexpr std::string_view ProfileCharacter = "ProfileCharacter";
inline constexpr std::string_view ProfileCharacterGrade = "ProfileCharacterGrade";
}  // namespace ChattingMemberPublicInfoKeys

struct ChattingMessage {
    int64_t SenderAccountId = -1;
    std::string Message;
    GlobalTime CreatedAt = GlobalTime::LongTimeAgo();

    bool IsSystemMessage() const { return SenderAccountId == ChattingMemberPublicInfo::SYSTEM.AccountId; }

    std::string ToBase64String() const;
    static ChattingMessage FromBase64String(std::string_view base64String);

    VEXEL_PACKET_FIELDS(SenderAccountId, Message, CreatedAt)
};

}  // namespace Shared
