/*
 * Turns a player's data into the entry a ranking shows, and keeps entries by account id. For the
 * operation's own account the entry is built from the data in memory and is not kept. For others
 * the stored text is loaded on every call, and a kept entry is used only if both the hash and the
 * length of that text match. What a match saves is the parsing.
 */
#include "server/game/ranking/RankingEntries.h"

#include <functional>
#include <string_view>

#include "server/game/guild/Guilds.h"
#include "shared/game_logic/AvatarLogic.h"

namespace Server {
namespace {

// Some four pages of the longest ranking's players at a time; past that the kept entries start again.
constexpr std::size_t EntriesKept = 4096;

}  // namespace

RankingEntry RankingEntryOf(const UserGameData& player) {
    // Without a selected hero the entry still stands, with battle power 0, an Invalid hero type
    // and grade D.
    const HeroData* hero = player.GetSelectedHeroData();
    const DisguiseKitId kit = ShownKit(player);
    return {.Member = {.Rank = -1,
                       .Id = player.Id,
                       .Nickname = player.Nickname,
                       .Chapter = player.ClearedHighestChapter,
                       .BattlePower = hero ? AvatarLogic::CalculateRankingBattlePower(player) : 0,
                       .HeroType = hero ? hero->HeroType : HeroType::Invalid,
                       .HeroGrade = hero ? hero->Grade : Grade::D,
                       .DisguiseKitId = kit == DisguiseKitId::Invalid ? std::nullopt : std::optional(kit)},
            .ClearedHighestDungeonNumber = player.ClearedHighestDungeonNumber,
            .ShownKit = kit,
            .ShownGrade = ShownGrade(player)};
}

std::optional<RankingEntry> RankingEntries::Find(OperationContext& context, std::int64_t accountId) {
    if (accountId == context.AccountId && context.Data)
        return RankingEntryOf(*context.Data);
    const std::optional<std::string> text = context.Database.LoadAccountData(accountId);
    if (!text)
        return std::nullopt;
    const std::size_t digest = std::hash<std::string_view>{}(*text);
    if (const auto kept = _kept.find(accountId);
        kept != _kept.end() && kept->second.Digest == digest && kept->second.Length == text->size())
        return kept->second.Entry;
    RankingEntry entry = RankingEntryOf(UserGameData::FromJson(JsonValue::Parse(*text)));
    // Drops every entry at once when 4096 are held, then adds the new one, so the map never grows
    // past that number.
    if (_kept.size() >= EntriesKept)
        _kept.clear();
    _kept.insert_or_assign(accountId, Kept{.Digest = digest, .Length = text->size(), .Entry = entry});
    return entry;
}

}  // namespace Server
