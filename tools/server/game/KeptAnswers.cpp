/*
 * Brings a kept answer up to date before it is given again: members that name values of the
 * account take the account's present values, and the rest stays as it was. WithAccountAsNow parses
 * the kept text and the stored account, then goes through two constant tables that pair a member's
 * path with a function that reads its value. Refresh walks the answer along each path and calls
 * that function, which draws on a shared Replay. A null reading means there is nothing newer to
 * say, and the kept value stays. Nothing here writes to the account.
 */
#include "server/game/KeptAnswers.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/JsonBinding.h"
#include "shared/protocols/Protocol.h"
#include "shared/user_data/UserGameData.h"

namespace Server {
namespace {

using namespace Base;
using namespace Shared;

// What a reading may draw on besides the kept value itself. It holds references only, so the four
// objects must outlive it; WithAccountAsNow builds it on its stack for the length of one call.
struct Replay {
    const JsonValue& Stored;  // the account as stored now
    const UserGameData& Now;  // the same, read
    // A separate copy from the answer being rewritten, so keys looked up here are the kept ones
    // however far the rewriting has come. It is the outermost record, even when the member being
    // read lies deeper.
    const JsonValue& Answer;  // as it was kept
    // Needed for answers that do not repeat which pass, adventure, hero or kit was asked for.
    const JsonValue& Request;
};

// The member's value as the account holds it now; null where the account holds it no longer, which leaves the kept
// value.
using Reading = JsonValue (*)(const Replay& replay, const JsonValue& kept);

// A member that names a value of the account. The names of the records within the answer lead to it where it stands
// in one of them, as the totals of a first clear's reward do.
struct CurrentValue {
    // A dot steps into a record: FirstClearRewardData.ResultRareSupplyBoxes is the member
    // ResultRareSupplyBoxes of the record FirstClearRewardData. A name without a dot is looked for
    // in the outermost record only.
    std::string_view Member;
    // Called only for a member that is present and not null, so kept always holds something.
    Reading Read;
};

// Turns the result of a Find into a reading: an entry that is missing from the account becomes
// null, which tells Refresh to leave the kept value alone.
template <class T>
JsonValue Found(const T* value) {
    return value ? ToJson(*value) : JsonValue();
}

// A member of the answer or the request that says which entry of the account is meant.
template <class T>
std::optional<T> MemberOf(const JsonValue& record, std::string_view name) {
    const JsonValue* member = record.Find(name);
    // Absent and null are treated alike, so FromJson is not asked to make a key out of null, and
    // callers have one empty case to handle.
    if (!member || member->IsNull())
        return std::nullopt;
    return FromJson<T>(*member);
}

// For values that need no key. The field is a template argument, so each instance is an ordinary
// function whose address fits in a Reading, and a new plain member takes just one row in the
// table.
template <auto Field>
JsonValue Plain(const Replay& replay, const JsonValue&) {
    return ToJson(replay.Now.*Field);
}

// For answers whose member name already tells which box is meant. BoxKeys serves those that name
// the key in a member of their own.
template <PackageBoxKey Key>
JsonValue Boxes(const Replay& replay, const JsonValue&) {
    return ToJson(replay.Now.PackageBoxKeys.GetOr(Key));
}

JsonValue WholeAccount(const Replay& replay, const JsonValue&) {
    // Gives the stored JSON itself and not the account written out again from Now.
    return replay.Stored;
}

// The account keeps the main hero's choice and equipment slots in two fields, while the answer
// carries them as one template, so it is put together here.
JsonValue MainHero(const Replay& replay, const JsonValue&) {
    return ToJson(HeroTemplate{replay.Now.SelectedHero, replay.Now.EquipmentSlots});
}

// A wrapper that brought no stamina sets none; one that did sets the stamina as it is now.
JsonValue WrappedStamina(const Replay& replay, const JsonValue& kept) {
    // The kept value is tested, not the account's: a kept 0 stays 0 even if the account now has
    // 40, while a kept 25 becomes 40. IsInteger comes first so that AsLong is asked only of an
    // integer.
    return kept.IsInteger() && kept.AsLong() != 0 ? ToJson(replay.Now.Stamina) : JsonValue();
}

// The same rule for the time: a default DateTime counts as not set and stays. Each of the two
// members is judged by its own kept value, not by the other's.
JsonValue WrappedStaminaUsedAt(const Replay& replay, const JsonValue& kept) {
    return FromJson<DateTime>(kept) != DateTime() ? ToJson(replay.Now.StaminaLastUsedAt) : JsonValue();
}

// Records that name themselves, as they are now.
JsonValue Hero(const Replay& replay, const JsonValue& kept) {
    // The kept record serves only to tell which hero is meant; all the rest comes from the
    // account. InstanceId is the key, so a different hero of the same kind is not mistaken for
    // this one.
    return Found(replay.Now.Heroes.Find(FromJson<HeroData>(kept).InstanceId));
}

// Looked up by InstanceId as heroes are. An item the account no longer has is shown as it was
// kept.
JsonValue Equipment(const Replay& replay, const JsonValue& kept) {
    return Found(replay.Now.Equipments.Find(FromJson<EquipmentData>(kept).InstanceId));
}

// Kits are found by Id, since DisguiseKits is keyed by the kit and not by an instance.
JsonValue Kit(const Replay& replay, const JsonValue& kept) {
    return Found(replay.Now.DisguiseKits.Find(FromJson<DisguiseKitData>(kept).Id));
}

// The key is GameName inside the kept record, so in a map of board games the entry's own name
// decides, not the map's key.
JsonValue BoardGame(const Replay& replay, const JsonValue& kept) {
    return Found(replay.Now.DiceBoardGameDatas.Find(FromJson<DiceBoardGameData>(kept).GameName));
}

// The product named in the kept status is the key to the account's status for the same offer.
JsonValue LimitedTimeOffer(const Replay& replay, const JsonValue& kept) {
    const auto offer = FromJson<LimitedTimeIAPProductStatusData>(kept).TargetLimitedTimeIAPProduct;
    return Found(replay.Now.LimitedTimeIAPProductStatusesData.Find(offer));
}

// A list or a map of such records: each entry as it is now, an entry that is gone as it was.
template <Reading Each>
JsonValue EachOf(const Replay& replay, const JsonValue& kept) {
    // Works on a copy because kept is const. Entries are replaced in place and never added,
    // dropped or reordered. With heroes A and B kept, A since raised and B gone, the result is A
    // as it is now followed by B as it was.
    JsonValue now = kept;
    auto refresh = [&](JsonValue& entry) {
        if (JsonValue current = Each(replay, entry); !current.IsNull())
            entry = std::move(current);
    };
    // Lists and maps are handled alike, except that a map's keys stay untouched. A value of
    // neither shape falls through and is returned as it came.
    if (now.IsArray())
        std::ranges::for_each(now.AsArray(), refresh);
    else if (now.IsObject())
        for (auto& [name, entry] : now.AsObject())
            refresh(entry);
    return now;
}

// Equipment tickets, as one slot's total beside the answer's slot or as totals by slot.
JsonValue Tickets(const Replay& replay, const JsonValue& kept) {
    // The shape of the kept value decides between the two forms. An object holds totals by slot
    // and needs no key from elsewhere.
    if (kept.IsObject()) {
        auto totals = FromJson<SlotAmounts>(kept);
        // Only slots the kept map lists are brought up to date. If it listed one slot at 10 and
        // the account now has 14, it comes back with that slot at 14 and no others beside it.
        for (auto& [slot, amount] : totals)
            amount = replay.Now.GetEquipmentElementAmount(slot);
        return ToJson(totals);
    }
    // A single total does not say whose it is, so the slot is taken from the outermost record of
    // the answer. Without one, the kept total stays.
    const auto slot = MemberOf<EquipmentSlot>(replay.Answer, "EquipmentSlot");
    return slot ? ToJson(replay.Now.GetEquipmentElementAmount(*slot)) : JsonValue();
}

// The amount is held by slot and grade together, so both must be in the answer; with only one of
// them the kept amount stays.
JsonValue Materials(const Replay& replay, const JsonValue&) {
    const auto slot = MemberOf<EquipmentSlot>(replay.Answer, "EquipmentSlot");
    const auto grade = MemberOf<Grade>(replay.Answer, "EquipmentMaterialsGrade");
    return slot && grade ? ToJson(replay.Now.EquipmentMaterialsData.GetAmount(*slot, *grade)) : JsonValue();
}

// The sculpture is named in the answer by ResultSculptureId. Once it is known, GetOr yields an
// amount even without an entry, so the kept amount is not fallen back on.
JsonValue Sculptures(const Replay& replay, const JsonValue&) {
    const auto sculpture = MemberOf<SculptureId>(replay.Answer, "ResultSculptureId");
    return sculpture ? ToJson(replay.Now.Sculptures.GetOr(*sculpture)) : JsonValue();
}

JsonValue BoxKeys(const Replay& replay, const JsonValue&) {
    const auto key = MemberOf<PackageBoxKey>(replay.Answer, "PackageBoxKey");
    return key ? ToJson(replay.Now.PackageBoxKeys.GetOr(*key)) : JsonValue();
}

// The two free boxes keep their times in separate fields, and the product tells which applies. An
// absent product equals neither, so it ends at the null below, as does any other product.
JsonValue FreeBoxWatchedAt(const Replay& replay, const JsonValue&) {
    const auto product = MemberOf<PackageShopProductId>(replay.Answer, "PackageShopProductId");
    if (product == PackageShopProductId::NormalSupplyBox)
        return ToJson(replay.Now.ShopFreeSupplyBoxReceivedAt);
    if (product == PackageShopProductId::RareSupplyBox)
        return ToJson(replay.Now.ShopFreeRareSupplyBoxReceivedAt);
    return JsonValue();
}

template <std::int64_t EventRouletteStatusData::*Field>
JsonValue Roulette(const Replay& replay, const JsonValue&) {
    const auto roulette = MemberOf<EventRouletteId>(replay.Answer, "EventRouletteId");
    // The pointer is null both when the answer names no roulette and when the account has no
    // status for it, so the one test below covers both.
    const EventRouletteStatusData* status = roulette ? replay.Now.EventRouletteStatusDatas.Find(*roulette) : nullptr;
    return status ? ToJson(status->*Field) : JsonValue();
}

// A chapter's result carries the tickets of the one roulette that chapters feed.
template <std::int64_t EventRouletteStatusData::*Field>
JsonValue ChapterRoulette(const Replay& replay, const JsonValue&) {
    // The id is fixed here rather than read from the answer, so this line decides which roulette's
    // tickets a replayed chapter result shows.
    const EventRouletteStatusData* status = replay.Now.EventRouletteStatusDatas.Find(EventRouletteId::LunarNewYear2026);
    return status ? ToJson(status->*Field) : JsonValue();
}

template <int BattlePassStatusData::*Field>
JsonValue BattlePass(const Replay& replay, const JsonValue&) {
    // The pass is named only in the request, so the request handed to WithAccountAsNow must be the
    // one this answer belongs to, or another pass's level would be shown.
    const auto pass = MemberOf<BattlePassId>(replay.Request, "TargetBattlePass");
    const BattlePassStatusData* status = pass ? replay.Now.BattlePassStatuses.Find(*pass) : nullptr;
    return status ? ToJson(status->*Field) : JsonValue();
}

// Gives the whole status record of the adventure the request named, not a single field of it.
JsonValue Adventure(const Replay& replay, const JsonValue&) {
    const auto adventure = MemberOf<AdventureId>(replay.Request, "TargetAdventureId");
    return adventure ? Found(replay.Now.AdventureStatusesData.Find(*adventure)) : JsonValue();
}

JsonValue AttendancePoints(const Replay& replay, const JsonValue&) {
    const auto event = MemberOf<AttendanceEventId>(replay.Answer, "EventId");
    // The statuses are a list without a key, so it is searched in order and the first match is
    // used. An answer without EventId leaves event empty, which equals no Id, and the kept points
    // stay.
    for (const AttendanceStatus& status : replay.Now.AttendanceStatuses)
        if (status.Id == event)
            return ToJson(status.AttendancePoint);
    return JsonValue();
}

// Counts and times lie in two maps under the same product key. Each member is looked up on its
// own, so one can be renewed while the other stays as kept.
JsonValue PeriodicPurchases(const Replay& replay, const JsonValue&) {
    const auto product = MemberOf<PeriodicProductId>(replay.Answer, "PeriodicProductId");
    return product ? Found(replay.Now.PeriodicProductStatusData.PurchaseCounts.Find(*product)) : JsonValue();
}

JsonValue PeriodicPurchasedAt(const Replay& replay, const JsonValue&) {
    const auto product = MemberOf<PeriodicProductId>(replay.Answer, "PeriodicProductId");
    return product ? Found(replay.Now.PeriodicProductStatusData.PurchaseTimes.Find(*product)) : JsonValue();
}

// These entries are keyed by a plain 64-bit mail id rather than an enum, and the answer supplies
// it.
JsonValue PeriodicMailDay(const Replay& replay, const JsonValue&) {
    const auto mail = MemberOf<std::int64_t>(replay.Answer, "PeriodicMailId");
    return mail ? Found(replay.Now.PeriodicMailLastRewardedYmds.Find(*mail)) : JsonValue();
}

// The hero comes from the answer and leads to the kit selected for that hero now, which may differ
// from the one kept. With no entry for the hero, the kept kit stays.
JsonValue KitWorn(const Replay& replay, const JsonValue&) {
    const auto hero = MemberOf<HeroType>(replay.Answer, "TargetHero");
    return hero ? Found(replay.Now.SelectedDisguiseKits.Find(*hero)) : JsonValue();
}

// The kit comes from the request. When the account has no count for it, Found gives null and the
// kept count stays.
JsonValue Conversations(const Replay& replay, const JsonValue&) {
    const auto kit = MemberOf<DisguiseKitId>(replay.Request, "TargetDisguiseKit");
    return kit ? Found(replay.Now.DisguiseAffinityMissionStatusData.DailyConversationCounts.Find(*kit)) : JsonValue();
}

JsonValue Companions(const Replay& replay, const JsonValue& kept) {
    auto counts = FromJson<OrderedMap<DisguiseKitId, int>>(kept);
    // The kept count is passed as the fallback, so each kit is settled separately: kept at 2 and
    // now at 3 it becomes 3, and with no entry in the account it stays 2. The set of kits does not
    // change.
    for (auto& [kit, count] : counts)
        count = replay.Now.DisguiseAffinityMissionStatusData.DailyCompanionCounts.GetOr(kit, count);
    return ToJson(counts);
}

// The request's hero picks one entry of the shop's purchases; BoxesBought does the same by box
// type.
JsonValue PiecesBought(const Replay& replay, const JsonValue&) {
    const auto hero = MemberOf<HeroType>(replay.Request, "TargetHero");
    return hero ? Found(replay.Now.PiecesShopStatusData.PurchasedCharacterPieces.Find(*hero)) : JsonValue();
}

JsonValue BoxesBought(const Replay& replay, const JsonValue&) {
    const auto box = MemberOf<PiecesShopEquipmentBoxType>(replay.Request, "TargetEquipmentBoxType");
    return box ? Found(replay.Now.PiecesShopStatusData.PurchasedEquipmentBoxes.Find(*box)) : JsonValue();
}

// Every member of an answer that names a value of the account. A name means one thing in every answer; an answer
// with none of these is given again word for word. Not here: what the request produced or drew, which the client adds
// or only shows (the Reward, Gained, Increment, Converted and HarvestReward members, the granted amounts and new
// pieces of the Acquired ones, the achievement updates), and what is shown of other players and guilds.
constexpr CurrentValue CurrentValues[] = {
    {"UserGameData", &WholeAccount},

    {"ResultPaidGem", &Plain<&UserGameData::PaidGem>},
    {"ResultPaidGems", &Plain<&UserGameData::PaidGem>},
    {"ResultFreeGem", &Plain<&UserGameData::FreeGem>},
    {"ResultFreeGems", &Plain<&UserGameData::FreeGem>},
    {"ResultGold", &Plain<&UserGameData::Gold>},
    {"ResultGolds", &Plain<&UserGameData::Gold>},
    {"ResultStamina", &Plain<&UserGameData::Stamina>},
    {"StaminaLastUsedAt", &Plain<&UserGameData::StaminaLastUsedAt>},
    {"ResultSpecialDNA", &Plain<&UserGameData::SpecialDNA>},
    {"ResultResurrectionCoin", &Plain<&UserGameData::ResurrectionCoin>},
    {"ResultResurrectionCoins", &Plain<&UserGameData::ResurrectionCoin>},
    {"ResultStarCandy", &Plain<&UserGameData::StarCandy>},
    {"ResultStarCandies", &Plain<&UserGameData::StarCandy>},
    {"ResultMoonCandies", &Plain<&UserGameData::MoonCandy>},
    {"RemainingMoonCandy", &Plain<&UserGameData::MoonCandy>},
    {"ResultEnergyCore", &Plain<&UserGameData::EnergyCore>},
    {"ResultEnergyCores", &Plain<&UserGameData::EnergyCore>},
    {"ResultMainHeroElement", &Plain<&UserGameData::HeroElement>},
    {"ResultMainHeroElements", &Plain<&UserGameData::HeroElement>},
    {"ResultHeroElements", &Plain<&UserGameData::HeroElement>},
    {"ResultCharacterTickets", &Plain<&UserGameData::HeroElement>},
    {"ResultSubHeroElement", &Plain<&UserGameData::SubHeroElement>},
    {"ResultSubHeroElements", &Plain<&UserGameData::SubHeroElement>},
    {"ResultTemporarySpaceCoin", &Plain<&UserGameData::TemporarySpaceCoin>},
    {"ResultTemporarySpaceCoins", &Plain<&UserGameData::TemporarySpaceCoin>},
    {"ResultPermanentSpaceCoin", &Plain<&UserGameData::PermanentSpaceCoin>},
    {"ResultPermanentSpaceCoins", &Plain<&UserGameData::PermanentSpaceCoin>},
    {"ResultEquipmentElementArmor", &Plain<&UserGameData::EquipmentElementArmor>},
    {"ResultArmorTickets", &Plain<&UserGameData::EquipmentElementArmor>},
    {"ResultEquipmentElementGloves", &Plain<&UserGameData::EquipmentElementGloves>},
    {"ResultGlovesTickets", &Plain<&UserGameData::EquipmentElementGloves>},
    {"ResultEquipmentElementShoes", &Plain<&UserGameData::EquipmentElementShoes>},
    {"ResultShoesTickets", &Plain<&UserGameData::EquipmentElementShoes>},
    {"ResultEquipmentElementNecklace", &Plain<&UserGameData::EquipmentElementNecklace>},
    {"ResultNecklaceTickets", &Plain<&UserGameData::EquipmentElementNecklace>},
    {"ResultEquipmentElementRing", &Plain<&UserGameData::EquipmentElementRing>},
    {"ResultRingTickets", &Plain<&UserGameData::EquipmentElementRing>},
    {"ResultEquipmentElementWatch", &Plain<&UserGameData::EquipmentElementWatch>},
    {"ResultEquipmentElements", &Tickets},
    {"ResultEquipmentElement", &Tickets},
    {"ResultEquipmentTickets", &Tickets},
    {"ResultEquipmentMaterials", &Materials},
    {"ResultNormalSupplyBoxes", &Boxes<PackageBoxKey::NormalSupplyBox>},
    {"ResultSupplyBoxes", &Boxes<PackageBoxKey::NormalSupplyBox>},
    {"ResultRareSupplyBoxes", &Boxes<PackageBoxKey::RareSupplyBox>},
    {"FirstClearRewardData.ResultNormalSupplyBoxes", &Boxes<PackageBoxKey::NormalSupplyBox>},
    {"FirstClearRewardData.ResultRareSupplyBoxes", &Boxes<PackageBoxKey::RareSupplyBox>},
    {"ResultPackageBoxKeyAmount", &BoxKeys},
    {"ResultSculptureAmount", &Sculptures},
    {"ResultAccountLevel", &Plain<&UserGameData::AccountLevel>},
    {"ResultAccountExp", &Plain<&UserGameData::AccountExp>},
    {"Nickname", &Plain<&UserGameData::Nickname>},
    {"MailListData", &Plain<&UserGameData::MailListData>},

    {"ResultHero", &Hero},
    {"ResultHeroData", &Hero},
    {"SelectedHero", &Hero},
    {"DeselectedHero", &Hero},
    {"FirstClearRewardData.FirstClearRewardHeroData", &Hero},
    // Heroes and kits that a request brought are stored whole by the client, so they come as they are now, lest a
    // later level or promotion be undone; which ones they were stays as it was.
    {"AcquiredHeroes", &EachOf<&Hero>},
    {"AcquiredHeroesByLevelUp", &EachOf<&Hero>},
    {"AcquiredDisguiseKits", &EachOf<&Kit>},
    {"MainHeroTemplate", &MainHero},
    {"SubHeroTemplates", &Plain<&UserGameData::SubHeroTemplates>},
    {"ResultEquipment", &Equipment},
    {"ResultEquipments", &EachOf<&Equipment>},
    {"EquippedEquipment", &Equipment},
    {"UnequippedEquipment", &Equipment},
    {"ResultDisguiseKitData", &Kit},
    {"ResultDisguiseKit", &Kit},
    {"TargetDisguiseKit", &Kit},
    {"ResultDisguiseKits", &Plain<&UserGameData::DisguiseKits>},
    {"HiddenDisguiseKits", &Plain<&UserGameData::HiddenDisguiseKits>},
    {"SelectedDisguiseKit", &KitWorn},
    {"DailyConversationCount", &Conversations},
    {"DailyCompanionCounts", &Companions},
    {"ResultPurchasedCharacterPieces", &PiecesBought},
    {"ResultPurchasedEquipmentBoxes", &BoxesBought},

    {"DailyShopStatus", &Plain<&UserGameData::DailyShopStatusData>},
    {"GoldShopStatusData", &Plain<&UserGameData::GoldShopStatusData>},
    {"StaminaShopStatusData", &Plain<&UserGameData::StaminaShopStatusData>},
    {"SpaceCoinExchangeShopStatus", &Plain<&UserGameData::SpaceCoinExchangeShopStatusData>},
    {"MoonCandyShopStatus", &Plain<&UserGameData::MoonCandyShopStatusData>},
    {"FailureStatuses", &Plain<&UserGameData::PackageFailureStatuses>},
    {"AdRewardReceivedAt", &FreeBoxWatchedAt},
    {"PurchaseCount", &PeriodicPurchases},
    {"PurchaseTime", &PeriodicPurchasedAt},
    {"Subscriptions", &Plain<&UserGameData::Subscriptions>},
    {"LimitedTimeIAPProductStatusData", &LimitedTimeOffer},
    {"RocketFuelData", &Plain<&UserGameData::RocketFuelData>},
    {"HologramDiscData", &Plain<&UserGameData::HologramDiscData>},
    {"QuickEscapeStatusData", &Plain<&UserGameData::QuickEscapeStatusData>},
    {"SpecialDefenceAssignmentStatusData", &Plain<&UserGameData::SpecialDefenceAssignmentStatusData>},
    {"HarvestStatus", &Plain<&UserGameData::HarvestStatusData>},
    {"RaidStatus", &Plain<&UserGameData::RaidStatusData>},
    {"DailyRouletteStatusData", &Plain<&UserGameData::DailyRouletteStatusData>},
    {"UnlimitedStaminaEventStatusData", &Plain<&UserGameData::UnlimitedStaminaEventStatusData>},
    {"AttendanceStatuses", &Plain<&UserGameData::AttendanceStatuses>},
    {"ResultAttendancePoints", &AttendancePoints},
    {"ResultTickets", &Roulette<&EventRouletteStatusData::Tickets>},
    {"ResultTotalPoints", &Roulette<&EventRouletteStatusData::TotalPoints>},
    {"ResultLastRewardedPoints", &Roulette<&EventRouletteStatusData::LastRewardedPoints>},
    {"ResultEventRouletteTickets", &ChapterRoulette<&EventRouletteStatusData::Tickets>},
    {"ResultDailyAcquiredTickets", &ChapterRoulette<&EventRouletteStatusData::DailyAcquiredTickets>},
    {"ResultDiceBoardGameData", &BoardGame},
    {"ResultDiceBoardGameDatas", &EachOf<&BoardGame>},
    {"ResultDiceBoardGameDataByEventName", &EachOf<&BoardGame>},
    {"ResultDiceBoardGameDatasByEventName", &EachOf<&BoardGame>},
    {"ResultBattlePassLevel", &BattlePass<&BattlePassStatusData::BattlePassLevel>},
    {"ResultBattlePassExps", &BattlePass<&BattlePassStatusData::BattlePassExps>},
    {"AdventureStatusData", &Adventure},
    {"LastRewardedYmd", &PeriodicMailDay},

    {"StagePlayStatus", &Plain<&UserGameData::StagePlayStatus>},
    {"CurrentStageNumber", &Plain<&UserGameData::CurrentStageNumber>},
    {"MainChapterRewardMultiplier", &Plain<&UserGameData::MainChapterRewardMultiplier>},
    {"StageResurrectCount", &Plain<&UserGameData::StageResurrectCount>},
    {"ResurrectedByWatchingAdAt", &Plain<&UserGameData::ResurrectedByWatchingAdAt>},
    {"LeftDungeonSelectChances", &Plain<&UserGameData::LeftDungeonSkillSelectChances>},
    {"ClearedHighestChapter", &Plain<&UserGameData::ClearedHighestChapter>},
    {"HighestStageTimeInSeconds", &Plain<&UserGameData::HighestStageTimeInSeconds>},
    {"ClearedHighestDefenceNumber", &Plain<&UserGameData::ClearedHighestDefenceNumber>},
    {"HighestDefenceTime", &Plain<&UserGameData::HighestDefenceTime>},
    {"DefenceRewardStatuses", &Plain<&UserGameData::DefenceRewardStatuses>},
    {"AcquiredConquestRewardIds", &Plain<&UserGameData::AcquiredConquestRewardIds>},
    {"ClearedHighestDungeonNumber", &Plain<&UserGameData::ClearedHighestDungeonNumber>},
    {"HighestBasicEvolutionID", &Plain<&UserGameData::HighestBasicEvolutionID>},
    {"HighestSpecialEvolutionID", &Plain<&UserGameData::HighestSpecialEvolutionID>},
    {"MissionGuideOrder", &Plain<&UserGameData::CurrentMissionGuideOrder>},

    {"GuildId", &Plain<&UserGameData::GuildId>},
    {"ContributionPoint", &Plain<&UserGameData::ContributionPoint>},
    {"GuildDailyRewardReceivedAt", &Plain<&UserGameData::GuildDailyRewardReceivedAt>},
    {"RankingGroupId", &Plain<&UserGameData::RankingGroupId>},
    {"RankingDailyRewardReceivedAt", &Plain<&UserGameData::RankingDailyRewardReceivedAt>},
};

// The records of what a request granted, and the members in each that name the account's values.
constexpr std::string_view Grants[] = {"AcquiredItemWrapper", "AcquiredItemWrappers", "GuildDailyReward",
                                       "RankingDailyReward",  "LastSeasonRankReward", "NewSeasonEnterReward"};
// Kept apart from CurrentValues because a name can mean something else inside a grant:
// ResultStamina is a plain total in the outermost record, but here 0 means no stamina was granted.
// Every row is tried in each of the records named in Grants.
constexpr CurrentValue CurrentValuesInGrants[] = {
    {"ResultStamina", &WrappedStamina},
    {"ResultStaminaLastUsedAt", &WrappedStaminaUsedAt},
    {"UpdatedHeroes", &EachOf<&Hero>},
    {"UpdatedDisguiseKits", &EachOf<&Kit>},
};

// Splits a path at its dots: FirstClearRewardData.ResultRareSupplyBoxes gives two steps,
// ResultGold gives one. There is always at least one step, which Refresh and NamesTheAccount rely
// on when they take the front. The steps are views into the given text, so that text must outlive
// them.
std::vector<std::string_view> Steps(std::string_view member) {
    std::vector<std::string_view> steps;
    // Dropping dot + 1 characters removes the step together with its dot, so the search goes on
    // from the next name.
    for (std::size_t dot; (dot = member.find('.')) != std::string_view::npos; member.remove_prefix(dot + 1))
        steps.push_back(member.substr(0, dot));
    steps.push_back(member);
    return steps;
}

// Follows the steps through the answer's records, and through each record of a list, to the member.
void Refresh(JsonValue& record, std::span<const std::string_view> steps, Reading read, const Replay& replay) {
    // A list uses up no step: each item is searched with the same steps. With stamina now at 42, a
    // list of wrappers holding ResultStamina 0 and 30 comes out as 0 and 42.
    if (record.IsArray()) {
        for (JsonValue& item : record.AsArray())
            Refresh(item, steps, read, replay);
        return;
    }
    JsonValue* member = record.IsObject() ? record.Find(steps.front()) : nullptr;
    // Members are replaced but never added. An absent or null one stays so, even if the account
    // has a value for it.
    if (!member || member->IsNull())
        return;
    // More steps mean this member is only on the way. At the last step it goes to the reading
    // whole, even if it is a list, which is why lists of records need EachOf.
    if (steps.size() > 1) {
        Refresh(*member, steps.subspan(1), read, replay);
        return;
    }
    if (JsonValue now = read(replay, *member); !now.IsNull())
        *member = std::move(now);
}

// Looks only at the first step of each path in the outermost record, so it may say yes where
// Refresh then changes nothing. It must not say no to an answer that a table row could change,
// hence the check of both the paths and the grants.
bool NamesTheAccount(const JsonValue& answer) {
    return std::ranges::any_of(CurrentValues,
                               [&](const CurrentValue& value) { return answer.Find(Steps(value.Member).front()); }) ||
           std::ranges::any_of(Grants, [&](std::string_view grant) { return answer.Find(grant); });
}

}  // namespace

// Gives the kept answer as text with the account's values renewed: a kept ResultGold of 100 reads
// 250 if the account's Gold is now 250. The three arguments must belong together, since the
// request supplies keys that are then looked up in the account.
std::string WithAccountAsNow(const std::string& kept, const std::string& storedAccount, const JsonValue& request) {
    JsonValue answer = JsonValue::Parse(kept);
    // Checked before the account is parsed, so answers that do not name it are spared that work
    // and return exactly the text that was kept.
    if (!answer.IsObject() || !NamesTheAccount(answer))
        return kept;
    const JsonValue stored = JsonValue::Parse(storedAccount);
    const UserGameData now = UserGameData::FromJson(stored);
    // Copied before the first change. Readings take their keys from this copy, so no result
    // depends on the order of the table rows.
    const JsonValue first = answer;
    const Replay replay{.Stored = stored, .Now = now, .Answer = first, .Request = request};
    for (const CurrentValue& value : CurrentValues)
        Refresh(answer, Steps(value.Member), value.Read, replay);
    // Tries every pair of grant and member; a pair the answer does not have ends inside Refresh
    // without effect.
    for (const std::string_view grant : Grants)
        for (const CurrentValue& value : CurrentValuesInGrants) {
            // The two names are already separate steps, so no path has to be joined and split
            // again.
            const std::string_view steps[] = {grant, value.Member};
            Refresh(answer, steps, value.Read, replay);
        }
    // The text is written anew from the parsed value, so here even unchanged members have passed
    // through parsing; only the early return hands back the kept text itself.
    return answer.Dump();
}

}  // namespace Server
