// The player's whole saved state, as the server sends it. The client keeps one and changes it in place as answers
// arrive. All times are UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shared/types/ConquestTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/EventStatusData.h"
#include "shared/user_data/EvolutionData.h"
#include "shared/user_data/HarvestStatusData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/Inventories.h"
#include "shared/user_data/MailData.h"
#include "shared/user_data/MissionStatusData.h"
#include "shared/user_data/ModeStatusData.h"
#include "shared/user_data/ShopStatusData.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {

// Gathers the player's account, progress, wallet, belongings and shop and event records in one
// struct of public fields. The fields are open to change by their users, so rules that link two of
// them, such as Stamina with its time or SelectedHero with Heroes, have to be kept by whoever
// writes them. The methods compute totals and build inventories from the current fields, storing
// no result. Grants come in through AcquireItemsInAcquiredItemWrapper, and the field list at the
// end has to stay in step with the members.
struct AcquiredItemWrapper;

struct UserGameData {
    // Account
    std::int64_t Id = 0;
    std::string Nickname;  // with its "#" tag
    DateTime NicknameChangedAt;
    DateTime AccountCreatedAt;
    bool IsWriteReviewComment = false;
    int AccountLevel = 0;
    std::int64_t AccountExp = 0;
    std::int64_t InAppPurchasesCount = 0;

    // Guild and ranking
    std::int64_t GuildId = 0;  // -1 while in no guild
    std::int64_t ContributionPoint = 0;
    DateTime GuildDailyRewardReceivedAt;
    std::int64_t RankingGroupId = 0;
    DateTime RankingDailyRewardReceivedAt;
    std::int64_t LastSeasonId = 0;
    std::int64_t LastSeasonRank = 0;
    bool WasLastSeasonChampions = false;

    // Progress
    int ClearedHighestChapter = 0;                                   // negative until a chapter is cleared
    std::int64_t HighestStageTimeInSeconds = 0;                      // in the next uncleared chapter
    // Holds one challenge per chapter, so compare before writing: an easier one cleared later must
    // not replace a harder one.
    OrderedMap<int, ChapterChallengeType> ClearedChapterChallenges;  // the hardest cleared, by chapter
    // A vector accepts duplicates, unlike the sets further down such as RewardedCollections, so
    // look for an id before adding it.
    std::vector<ConquestRewardId> AcquiredConquestRewardIds;
    int ClearedHighestDungeonNumber = 0;
    int ClearedHighestDefenceNumber = 0;
    int HighestDefenceTime = 0;                  // seconds
    OrderedMap<int, int> DefenceRewardStatuses;  // rewards taken, by defence number
    int HighestBasicEvolutionID = 0;
    int HighestSpecialEvolutionID = 0;
    int CurrentMissionGuideOrder = 0;

    // The run in progress
    Shared::StagePlayStatus StagePlayStatus = Shared::StagePlayStatus::NotInStage;
    int CurrentStageNumber = 0;  // -1 outside a stage
    int MainChapterRewardMultiplier = 0;
    int StageResurrectCount = 0;
    DateTime ResurrectedByWatchingAdAt;
    int LeftDungeonSkillSelectChances = 0;

    // Wallet
    std::int64_t Gold = 0;
    // Paid and free gems are stored and granted separately. GetTotalGemAmount gives their sum, so
    // 30 paid and 50 free make 80, but a spend has to be taken out of these two fields.
    std::int64_t PaidGem = 0;
    std::int64_t FreeGem = 0;
    std::int64_t ResurrectionCoin = 0;
    std::int64_t SpecialDNA = 0;
    std::int64_t StarCandy = 0;
    std::int64_t MoonCandy = 0;
    std::int64_t EnergyCore = 0;
    std::int64_t HeroElement = 0;
    std::int64_t SubHeroElement = 0;
    // Split in the same way as gems, with GetTotalSpaceCoinAmount as the sum of the two.
    std::int64_t TemporarySpaceCoin = 0;
    std::int64_t PermanentSpaceCoin = 0;
    // One field for each of the six slots, reached by slot through ElementsOf in UserGameData.cpp.
    // A further slot needs a field here, a case there and a place in the field list.
    std::int64_t EquipmentElementArmor = 0;
    std::int64_t EquipmentElementGloves = 0;
    std::int64_t EquipmentElementShoes = 0;
    std::int64_t EquipmentElementNecklace = 0;
    std::int64_t EquipmentElementRing = 0;
    std::int64_t EquipmentElementWatch = 0;
    int Stamina = 0;  // as of StaminaLastUsedAt; StaminaLogic adds what has come back
    // Forms one reading with Stamina. If one is changed without the other, the stamina that has
    // come back is worked out from the wrong moment.
    DateTime StaminaLastUsedAt;
    // An entry is made when the first amount is granted, so a missing sculpture and one at 0 both
    // mean that the player has none. The same goes for PackageBoxKeys.
    OrderedMap<SculptureId, std::int64_t> Sculptures;
    OrderedMap<PackageBoxKey, std::int64_t> PackageBoxKeys;

    // Heroes, equipment and kits
    HeroMap Heroes;
    // A key into Heroes. Nothing in this struct checks that the hero is there, so removing a hero
    // or changing this id must leave the two matching.
    HeroInstanceId SelectedHero;
    std::vector<HeroTemplate> SubHeroTemplates;
    // Keyed by the InstanceId of the piece, which lets the player own several of the same
    // equipment.
    EquipmentMap Equipments;
    EquipmentSlotMap EquipmentSlots;  // of the main hero
    // Shared:: is needed on this and similar members because the member takes the name of its own
    // type and would hide it within the struct.
    Shared::EquipmentMaterialsData EquipmentMaterialsData;
    DisguiseKitMap DisguiseKits;
    SelectedDisguiseKitMap SelectedDisguiseKits;
    std::set<DisguiseKitId> HiddenDisguiseKits;
    Shared::DisguiseAffinityMissionStatusData DisguiseAffinityMissionStatusData;
    std::set<CollectionId> RewardedCollections;

    // Shops
    Shared::DailyShopStatusData DailyShopStatusData;
    Shared::GoldShopStatusData GoldShopStatusData;
    Shared::StaminaShopStatusData StaminaShopStatusData;
    Shared::PeriodicProductStatusData PeriodicProductStatusData;
    Shared::PiecesShopStatusData PiecesShopStatusData;
    Shared::MoonCandyShopStatusData MoonCandyShopStatusData;
    Shared::SpaceCoinExchangeShopStatusData SpaceCoinExchangeShopStatusData;
    // A list and not a map, so the entry for a package is found by comparing ProductId.
    std::vector<PackageFailureStatus> PackageFailureStatuses;
    DateTime ShopFreeSupplyBoxReceivedAt;
    DateTime ShopFreeRareSupplyBoxReceivedAt;
    // Being in the set is the whole record: it keeps no count or time of the bonus.
    std::set<GemIAPProductId> BonusReceivedGemIAPProducts;
    std::set<int> PurchasedLevelUpPackageChapterNumbers;
    // The rocket fuel refill reads these too, so a subscription that should count in a refill has
    // to be entered before CheckAndUpdateFuels runs.
    SubscriptionMap Subscriptions;
    LimitedTimeIAPProductStatusMap LimitedTimeIAPProductStatusesData;

    // Daily chances
    Shared::RaidStatusData RaidStatusData;
    // Discs and rocket fuel both refill by topping up. Run the refill that is due before adding
    // granted ones, as AcquireItemsInAcquiredItemWrapper does.
    Shared::HologramDiscData HologramDiscData;
    Shared::RocketFuelData RocketFuelData;
    Shared::QuickEscapeStatusData QuickEscapeStatusData;
    Shared::SpecialDefenceAssignmentStatusData SpecialDefenceAssignmentStatusData;
    Shared::HarvestStatusData HarvestStatusData;

    // Missions, passes and events
    Shared::Achievement Achievement;
    Shared::MissionStatusData MissionStatusData;
    BattlePassStatusMap BattlePassStatuses;
    OrderedMap<LinearPassId, int> LinearPassLastAcquiredRewardOrders;
    OrderedMap<AdventureId, AdventureStatusData> AdventureStatusesData;
    std::vector<AttendanceStatus> AttendanceStatuses;
    // Keyed by the name of the game, which the record repeats in GameName; a new entry must set
    // both to the same name.
    DiceBoardGameMap DiceBoardGameDatas;
    Shared::DailyRouletteStatusData DailyRouletteStatusData;
    // Tickets are granted through EventRouletteStatusDataExtension::Get, which takes the current
    // time along with this map.
    EventRouletteStatusMap EventRouletteStatusDatas;
    Shared::UnlimitedStaminaEventStatusData UnlimitedStaminaEventStatusData;

    // Mail
    Shared::MailListData MailListData;
    OrderedMap<std::int64_t, YearMonthDay> PeriodicMailLastRewardedYmds;

    // Worked out on each call, so there is no stored total to update when either kind changes.
    std::int64_t GetTotalGemAmount() const { return PaidGem + FreeGem; }
    std::int64_t GetTotalSpaceCoinAmount() const { return TemporarySpaceCoin + PermanentSpaceCoin; }
    // These two throw for anything but the six slots.
    std::int64_t GetEquipmentElementAmount(EquipmentSlot slot) const;
    // Replaces the amount. To add to it, read the old amount first and pass the sum.
    void SetEquipmentElementAmount(EquipmentSlot slot, std::int64_t amount);

    // Null when SelectedHero has no entry in Heroes, so callers must test it. The result points at
    // the stored hero and not at a copy of it, so do not keep it after the heroes change.
    const HeroData* GetSelectedHeroData() const;
    // Built afresh from the current heroes and selection on each call, as the inventories and
    // evolution data below are from their own fields.
    ReadOnlyHeroInventory HeroInventory() const { return {Heroes, SelectedHero}; }
    Shared::EquipmentInventory EquipmentInventory() const { return {Equipments, EquipmentSlots}; }
    // Passes the whole object, where the two inventories above receive just the fields they work
    // on.
    UserInventory CreateUserInventory() const { return UserInventory(*this); }
    Shared::EvolutionData EvolutionData() const { return {HighestBasicEvolutionID, HighestSpecialEvolutionID}; }

    // Adds everything that a server answer granted.
    void AcquireItemsInAcquiredItemWrapper(const AcquiredItemWrapper& wrapper, DateTime utcNow);

    // Out of line, so that the code for all these fields is compiled once.
    static UserGameData FromJson(const JsonValue& json);
    // Works with FromJson as a pair over the same field list, so what one writes the other can
    // read back.
    JsonValue ToJson() const;

    // Names all the data members in the order of their declaration. A new member has to be added
    // here as well, or it would be missing from the JSON and come back with its default value
    // after a round trip.
    VEXEL_FIELDS(Id, Nickname, NicknameChangedAt, AccountCreatedAt, IsWriteReviewComment, AccountLevel, AccountExp,
                 InAppPurchasesCount, GuildId, ContributionPoint, GuildDailyRewardReceivedAt, RankingGroupId,
                 RankingDailyRewardReceivedAt, LastSeasonId, LastSeasonRank, WasLastSeasonChampions,
                 ClearedHighestChapter, HighestStageTimeInSeconds, ClearedChapterChallenges, AcquiredConquestRewardIds,
                 ClearedHighestDungeonNumber, ClearedHighestDefenceNumber, HighestDefenceTime, DefenceRewardStatuses,
                 HighestBasicEvolutionID, HighestSpecialEvolutionID, CurrentMissionGuideOrder, StagePlayStatus,
                 CurrentStageNumber, MainChapterRewardMultiplier, StageResurrectCount, ResurrectedByWatchingAdAt,
                 LeftDungeonSkillSelectChances, Gold, PaidGem, FreeGem, ResurrectionCoin, SpecialDNA, StarCandy,
                 MoonCandy, EnergyCore, HeroElement, SubHeroElement, TemporarySpaceCoin, PermanentSpaceCoin,
                 EquipmentElementArmor, EquipmentElementGloves, EquipmentElementShoes, EquipmentElementNecklace,
                 EquipmentElementRing, EquipmentElementWatch, Stamina, StaminaLastUsedAt, Sculptures, PackageBoxKeys,
                 Heroes, SelectedHero, SubHeroTemplates, Equipments, EquipmentSlots, EquipmentMaterialsData,
                 DisguiseKits, SelectedDisguiseKits, HiddenDisguiseKits, DisguiseAffinityMissionStatusData,
                 RewardedCollections, DailyShopStatusData, GoldShopStatusData, StaminaShopStatusData,
                 PeriodicProductStatusData, PiecesShopStatusData, MoonCandyShopStatusData,
                 SpaceCoinExchangeShopStatusData, PackageFailureStatuses, ShopFreeSupplyBoxReceivedAt,
                 ShopFreeRareSupplyBoxReceivedAt, BonusReceivedGemIAPProducts, PurchasedLevelUpPackageChapterNumbers,
                 Subscriptions, LimitedTimeIAPProductStatusesData, RaidStatusData, HologramDiscData, RocketFuelData,
                 QuickEscapeStatusData, SpecialDefenceAssignmentStatusData, HarvestStatusData, Achievement,
                 MissionStatusData, BattlePassStatuses, LinearPassLastAcquiredRewardOrders, AdventureStatusesData,
                 AttendanceStatuses, DiceBoardGameDatas, DailyRouletteStatusData, EventRouletteStatusDatas,
                 UnlimitedStaminaEventStatusData, MailListData, PeriodicMailLastRewardedYmds)
};

}  // namespace Shared
