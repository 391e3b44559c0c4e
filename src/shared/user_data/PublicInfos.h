// What one player sees of others in guilds, rankings and announcements. Ranks count from 0, and nicknames carry
// their "#" tag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/JsonBinding.h"
#include "base/Time.h"
#include "shared/types/AcquisitionTypes.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/GuildTypes.h"
#include "shared/types/HeroTypes.h"

namespace Shared {

struct PublicGuildMemberInfo {
    std::int64_t Id = 0;
    std::string Nickname;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the struct.
    Shared::DisguiseKitId DisguiseKitId{};
    Shared::Grade Grade{};
    GuildMemberRole Role{};
    std::int64_t ContributionPoint = 0;
    std::int64_t WeeklyContributionPoint = 0;
    DateTime ContributedAt;

    VEXEL_FIELDS(Id, Nickname, DisguiseKitId, Grade, Role, ContributionPoint, WeeklyContributionPoint, ContributedAt)
};

struct PublicGuildInfo {
    // The default 0 is a real rank, the top one, so an unranked guild has to be given a negative
    // value explicitly.
    std::int64_t Rank = 0;  // negative while unranked
    std::int64_t RankingScore = 0;
    std::int64_t Id = 0;
    std::string Name;
    std::string Notice;
    std::int64_t ReputationPoint = 0;
    std::int64_t MemberCount = 0;
    // A full member record held by value, so the guild's entry can be shown without looking the
    // leader up.
    PublicGuildMemberInfo LeaderInfo;

    VEXEL_FIELDS(Rank, RankingScore, Id, Name, Notice, ReputationPoint, MemberCount, LeaderInfo)
};

struct PublicRankingMemberInfo {
    // A record left at its defaults reads as first place, so the rank has to be filled in.
    std::int64_t Rank = 0;
    std::int64_t Id = 0;
    std::string Nickname;
    int Chapter = 0;
    std::int64_t BattlePower = 0;
    Shared::HeroType HeroType{};
    // The plain type name works here because this struct has no member called Grade.
    Grade HeroGrade{};
    // Optional, so an entry can say that there is no kit at all; the other records here hold a
    // plain value.
    std::optional<Shared::DisguiseKitId> DisguiseKitId;

    VEXEL_FIELDS(Rank, Id, Nickname, Chapter, BattlePower, HeroType, HeroGrade, DisguiseKitId)
};

// An entry of a unified ranking.
struct PublicUserInfo {
    std::int64_t Rank = 0;
    // Unsigned 16 bits, so it holds 0 to 65535 and no negative values.
    std::uint16_t Value = 0;
    DateTime Time;
    std::int64_t Id = 0;
    std::string Nickname;
    Shared::DisguiseKitId DisguiseKitId{};
    Shared::Grade Grade{};

    VEXEL_FIELDS(Rank, Value, Time, Id, Nickname, DisguiseKitId, Grade)
};

struct PublicAcquisitionMessage {
    DateTime CreatedAt;
    std::string Nickname;
    HeroType Hero{};
    Shared::Grade Grade{};
    std::int64_t Rank = 0;
    Shared::AcquisitionType AcquisitionType{};
    // Text, because equipment, heroes and kits have different id types; AcquisitionType tells
    // which kind the name belongs to.
    std::string ProductKey;  // the member name of the equipment, hero or kit
    // The grade of what was acquired, while Grade above is kept separately beside the player's
    // hero.
    Shared::Grade ProductGrade{};
    AcquisitionSource Source{};

    VEXEL_FIELDS(CreatedAt, Nickname, Hero, Grade, Rank, AcquisitionType, ProductKey, ProductGrade, Source)
};

}  // namespace Shared
