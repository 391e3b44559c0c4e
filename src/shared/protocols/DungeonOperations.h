// A run of a dungeon, the draw of its starting skills, and the dungeon's shop.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/ShopTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/EventStatusData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/ModeStatusData.h"
#include "shared/user_data/ShopStatusData.h"

namespace Shared {

// A run has an order that the codes enforce. Entering comes first and fails if another stage is
// being played; starting skills can then be drawn, which outside a dungeon gives NotInDungeon;
// finishing or giving up ends the run, and either gives NotInStage when there is none. The shop
// requests further down stand apart from this order. Gems, energy cores and discs come back as
// balances after the operation, which the caller can store without doing the sums.
VEXEL_ENUM(EnterDungeonResultCode, Success, InvalidSession, SystemError, InsufficientHologramDisc, InvalidDungeon,
           AlreadyPlayingDungeonStage, AlreadyPlayingOtherStage, InvalidReEnter, NotClearedOpenConditionChapter,
           NotClearedPreviousDungeon);

struct EnterDungeonResponse {
    EnterDungeonResultCode ResultCode{};
    // Qualified with Shared:: because the member takes the name of its type; the same holds for
    // HologramDiscData below.
    std::optional<Shared::StagePlayStatus> StagePlayStatus;
    std::optional<int> CurrentStageNumber;
    std::optional<Shared::HologramDiscData> HologramDiscData;
    // The starting count for the skill draw. SelectDungeonStartingSkillsResponse reports it again
    // under the same name, so the newer value replaces this one.
    std::optional<int> LeftDungeonSelectChances;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, StagePlayStatus, CurrentStageNumber, HologramDiscData, LeftDungeonSelectChances,
                 UpdatedAchievements)
};

struct EnterDungeonRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/EnterDungeon";
    using Response = EnterDungeonResponse;

    // Dungeons open in sequence: asking for number 3 before number 2 is cleared gives
    // NotClearedPreviousDungeon. A chapter can be a condition as well, with a code of its own.
    int DungeonNumber = 0;
    Shared::EnterChapterOption EnterChapterOption{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, DungeonNumber, EnterChapterOption)
};

VEXEL_ENUM(FinishDungeonResultCode, Success, InvalidSession, SystemError, InvalidDungeon, InvalidClearCondition,
           NotInStage, NotClearedPreviousDungeon);

struct FinishDungeonResponse {
    FinishDungeonResultCode ResultCode{};
    // Fields that start with Reward hold what this run gave, and their Result partners the balance
    // afterwards. With 1000 gold and a reward of 200, RewardGold is 200 and ResultGold 1200. Show
    // the first and store the second; adding both would pay the reward twice.
    std::optional<std::int64_t> RewardFreeGem;
    std::optional<std::int64_t> RewardStarCandy;
    std::optional<std::int64_t> RewardEnergyCore;
    std::optional<std::int64_t> RewardGold;
    // Both SlotAmounts members lack the optional wrapper, so they cannot signal absence as the
    // currency fields do. Check ResultCode before using them.
    SlotAmounts RewardEquipmentElements;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultStarCandy;
    std::optional<std::int64_t> ResultEnergyCore;
    std::optional<std::int64_t> ResultGold;
    SlotAmounts ResultEquipmentElements;
    std::optional<int> ClearedHighestDungeonNumber;
    std::optional<AchievementUpdates> UpdatedAchievements;
    // The dice follow the same split between gain and state, but in different shapes: this maps
    // string keys to amounts won, while ResultDiceBoardGameDatas uses a map type of its own.
    std::optional<OrderedMap<std::string, std::int64_t>> RewardBoardGameDice;
    std::optional<DiceBoardGameMap> ResultDiceBoardGameDatas;

    VEXEL_FIELDS(ResultCode, RewardFreeGem, RewardStarCandy, RewardEnergyCore, RewardGold, RewardEquipmentElements,
                 ResultFreeGem, ResultStarCandy, ResultEnergyCore, ResultGold, ResultEquipmentElements,
                 ClearedHighestDungeonNumber, UpdatedAchievements, RewardBoardGameDice, ResultDiceBoardGameDatas)
};

struct FinishDungeonRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/FinishDungeon";
    using Response = FinishDungeonResponse;

    int DungeonNumber = 0;
    // The caller reports the outcome and the tallies below it, and InvalidClearCondition is the
    // answer to a result that does not meet the terms for clearing.
    StagePlayResult PlayResult{};
    float PlayedStageTime = 0;
    std::int64_t EliminatedBosses = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedMonsters = 0;
    // Active and passive skills travel in separate lists, as they do in the starting skill draw,
    // so a key has to go into the list of its own kind.
    std::vector<SkillKey> ActiveSkills;
    std::vector<SkillKey> PassiveSkills;

    VEXEL_FIELDS_AFTER(SessionRequestBase, DungeonNumber, PlayResult, PlayedStageTime, EliminatedBosses,
                       EliminatedElites, EliminatedMonsters, ActiveSkills, PassiveSkills)
};

VEXEL_ENUM(GiveUpDungeonResultCode, Success, InvalidSession, SystemError, NotInStage);

// The answer has no balances and no rewards, so a caller has nothing to update beyond the end of
// the run.
struct GiveUpDungeonResponse {
    GiveUpDungeonResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

// Adds no fields, which is why there is no field list. The run to abandon has to be found from the
// session, and no dungeon number can disagree with it.
struct GiveUpDungeonRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GiveUpDungeon";
    using Response = GiveUpDungeonResponse;
};

VEXEL_ENUM(SelectDungeonStartingSkillsResultCode, Success, InvalidSessionInfo, SystemError, InvalidDungeonNumber,
           NotInDungeon, NoChancesLeft, NotEnoughGems);

struct SelectDungeonStartingSkillsResponse {
    SelectDungeonStartingSkillsResultCode ResultCode{};
    std::optional<std::vector<SkillKey>> SelectedActiveSkills;
    std::optional<std::vector<SkillKey>> SelectedPassiveSkills;
    // Chances left after this draw. Once they run out, a further draw is refused with
    // NoChancesLeft.
    std::optional<int> LeftDungeonSelectChances;
    // Spelled in the plural here, while the shop responses below use ResultPaidGem and
    // ResultFreeGem. Code that handles both has to use each name as declared.
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, SelectedActiveSkills, SelectedPassiveSkills, LeftDungeonSelectChances, ResultPaidGems,
                 ResultFreeGems, UpdatedAchievements)
};

struct SelectDungeonStartingSkillsRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/SelectDungeonStartingSkills/";
    using Response = SelectDungeonStartingSkillsResponse;

    int DungeonNumber = 0;
    // Paying has to be asked for: the default false leaves gems out of the request. NotEnoughGems
    // is the refusal when they do not cover the price.
    bool PayByGem = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, DungeonNumber, PayByGem)
};

// There is no code for a wrong product, because the request carries no product id. What can fail
// is the number of purchases left or the gems.
VEXEL_ENUM(BuyHologramDiscShopProductResultCode, Success, InvalidSessionInfo, SystemError, NoChancesLeft,
           InsufficientGem);

struct BuyHologramDiscShopProductResponse {
    BuyHologramDiscShopProductResultCode ResultCode{};
    std::optional<Shared::HologramDiscData> HologramDiscData;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, HologramDiscData, ResultPaidGem, ResultFreeGem, UpdatedAchievements)
};

struct BuyHologramDiscShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyHologramDiscShopProduct";
    using Response = BuyHologramDiscShopProductResponse;
};

VEXEL_ENUM(CreateWatchResultCode, Success, InvalidSessionInfo, SystemError, InsufficientEnergyCore);

struct CreateWatchResponse {
    CreateWatchResultCode ResultCode{};
    std::optional<std::int64_t> ResultEnergyCores;
    // Five separate totals, one per equipment slot, where the Equipment operations name one slot
    // and give one total. AcquiredEquipmentElements holds the gain, these fields the balances.
    std::optional<std::int64_t> ResultEquipmentElementArmor;
    std::optional<std::int64_t> ResultEquipmentElementGloves;
    std::optional<std::int64_t> ResultEquipmentElementShoes;
    std::optional<std::int64_t> ResultEquipmentElementNecklace;
    std::optional<std::int64_t> ResultEquipmentElementRing;
    // One creation can answer with equipment, heroes, kits or elements, so handle each list on its
    // own. An empty list and a missing one both mean that there is nothing to add from it.
    std::optional<std::vector<EquipmentData>> AcquiredEquipments;
    std::optional<std::vector<HeroData>> AcquiredHeroes;
    std::optional<std::vector<DisguiseKitData>> AcquiredDisguiseKits;
    SlotAmounts AcquiredEquipmentElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEnergyCores, ResultEquipmentElementArmor, ResultEquipmentElementGloves,
                 ResultEquipmentElementShoes, ResultEquipmentElementNecklace, ResultEquipmentElementRing,
                 AcquiredEquipments, AcquiredHeroes, AcquiredDisguiseKits, AcquiredEquipmentElements,
                 UpdatedAchievements)
};

// Carries no amount, so a caller that wants several watches sends several requests.
struct CreateWatchRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CreateWatch/";
    using Response = CreateWatchResponse;
};

VEXEL_ENUM(BuyWatchDailyShopProductResultCode, Success, InvalidSessionInfo, SystemError, InvalidProductId,
           InsufficientEnergyCore, InsufficientGem, NoChanceLeft);

struct BuyWatchDailyShopProductResponse {
    BuyWatchDailyShopProductResultCode ResultCode{};
    std::optional<std::int64_t> ResultEnergyCore;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    // Comes back with the purchase so that the caller can refresh the shop's state, such as the
    // chances behind NoChanceLeft, without another request.
    std::optional<DailyShopStatusData> DailyShopStatus;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEnergyCore, ResultPaidGem, ResultFreeGem, AcquiredItemWrapper, DailyShopStatus,
                 UpdatedAchievements)
};

struct BuyWatchDailyShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyWatchDailyShopProduct/";
    using Response = BuyWatchDailyShopProductResponse;

    // The slot and the product are sent together, so the request says both where the offer stands
    // and which product the caller expects there.
    int WatchSlotNumber = 0;
    Shared::WatchDailyShopProductId WatchDailyShopProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, WatchSlotNumber, WatchDailyShopProductId)
};

}  // namespace Shared
