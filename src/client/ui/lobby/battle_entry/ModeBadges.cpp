/*
 * Works out from the player's data whether the entry points of the battle modes should show a
 * badge. The checks build on one another: the watch creation and watch slot checks feed the
 * dungeon shop, the shop feeds the dungeon, and the dungeon joins the chapter and defence checks
 * under the challenge button. Some checks only read, while the raid and watch shop ones first
 * write a due refill into the data they are given, so calling them can change the player's state.
 * Thresholds and products come from the static data repository.
 */
#include "client/ui/lobby/battle_entry/ModeBadges.h"

#include <algorithm>

#include "client/ui/framework/UIServices.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Vexel {

RedDotStatus CheckRaidBadge(const ContentLocker& locker, Shared::UserGameData* data) {
    if (!locker.IsUnlocked(Shared::ContentType::Raid) || !data)
        return RedDotStatus::None;
    // The refill has to come before the count is read, or chances left over from before the refill
    // would decide the badge.
    data->RaidStatusData.CheckAndRefillChances(UIServices::Current().UtcNow() + TimeSpan::FromSeconds(3));
    return data->RaidStatusData.LeftChances >= 1 ? RedDotStatus::Updated : RedDotStatus::None;
}

bool CheckChapterChallengeGroupRedDotStatus(const Shared::UserGameData& data) {
    // A chapter with no entry counts as unfinished, just like one below Hell. With three chapters
    // cleared and Hell recorded for 1 and 2 only, chapter 3 lights the badge; with none cleared
    // the loop does not run.
    for (int chapter = 1; chapter <= data.ClearedHighestChapter; ++chapter) {
        const Shared::ChapterChallengeType* cleared = data.ClearedChapterChallenges.Find(chapter);
        if (!cleared || *cleared != Shared::ChapterChallengeType::Hell)
            return true;
    }
    return false;
}

bool CheckSpaceCoinExchangeShopRedDotStatus(const Shared::UserGameData* data) {
    if (!data)
        return false;
    const DateTime now = UIServices::Current().UtcNow();
    // The data is const here, so a due reset cannot be applied; the check goes dark rather than
    // judge by purchase counts that the reset is about to replace.
    if (data->SpaceCoinExchangeShopStatusData.IsResetRequired(now))
        return false;
    const auto& shops = Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops();
    const auto* schedule = shops.FindSpaceCoinExchangeShopScheduleInProgress(now);
    if (!schedule)
        return false;
    const std::int64_t coins = data->GetTotalSpaceCoinAmount();
    for (const auto& row : schedule->ProductsInRows)
        for (const Shared::SpaceCoinExchangeShopProductId id : row) {
            const auto* product = shops.FindSpaceCoinExchangeShopProduct(id);
            // A product without a purchase entry counts as bought zero times. With a limit of 2,
            // one purchase still lights the badge and two do not.
            if (product && coins >= product->RequiredSpaceCoins &&
                data->SpaceCoinExchangeShopStatusData.ProductPurchaseCount.GetOr(id, 0) < product->PurchasableCount)
                return true;
        }
    return false;
}

bool CheckSpaceDefenceGroupRedDotStatus(const Shared::UserGameData& data) {
    const auto& defences = Shared::StaticDataRepository::Instance().Defences();
    // The cap keeps the loop within the defined defences, and a defence without a reward row is
    // skipped.
    for (int number = 1; number <= std::min(data.ClearedHighestDefenceNumber, defences.FINAL_DEFENCE_NUMBER());
         ++number)
        if (const auto* rewards = defences.FindDefenceReward(number))
            if (data.DefenceRewardStatuses.GetOr(number, 0) <
                static_cast<int>(rewards->AvailableTimesAndRewards.size()))
                return true;
    // After the last defence there is no next one, so the null test ends the check dark.
    const auto* next = defences.FindDefence(data.ClearedHighestDefenceNumber + 1);
    return next && data.ClearedHighestChapter >= next->OpenConditionChapter;
}

namespace {

// A refill due within the next three seconds is written into the player's data, as the daily shop's own badge does.
const Shared::DailyShopStatusData& RefilledDailyShop(Shared::UserGameData& data) {
    data.DailyShopStatusData.CheckAndRefillChances(UIServices::Current().UtcNow() + TimeSpan::FromSeconds(3));
    return data.DailyShopStatusData;
}

// Expects the shop state to be refilled already; both callers pass it through RefilledDailyShop
// first.
RedDotStatus CheckWatchProduct(const Shared::UserGameData& data, const Shared::DailyShopStatusData& shop,
                               const Shared::WatchDailyShopProductStaticData& product) {
    using enum Shared::DailyShopProductAvailability;
    switch (shop.CheckProductAvailabilityOnWatchSlot(product.SlotNumber)) {
        case Free: return RedDotStatus::Updated;
        case Available: {
            const auto [energyCores, gems] = product.GetPrices(shop.GetLeftChanceOnWatchSlot(product.SlotNumber));
            // A price without energy cores does not light the badge, even if the gems would cover
            // it. At 10 cores and 20 gems the player needs both amounts.
            return energyCores > 0 && data.EnergyCore >= energyCores && data.GetTotalGemAmount() >= gems
                       ? RedDotStatus::Updated
                       : RedDotStatus::None;
        }
        default: return RedDotStatus::None;
    }
}

}  // namespace

RedDotStatus CheckCreateWatchButtonRedDotStatus(const Shared::UserGameData* data) {
    return data && data->EnergyCore >= Shared::GameConstants::WATCH_CREATOR_ENERGYCORE_COST ? RedDotStatus::Updated
                                                                                            : RedDotStatus::None;
}

RedDotStatus CheckWatchDailyShopProductRedDotStatus(Shared::UserGameData* data,
                                                    const Shared::WatchDailyShopProductStaticData& product) {
    return data ? CheckWatchProduct(*data, RefilledDailyShop(*data), product) : RedDotStatus::None;
}

RedDotStatus CheckDungeonShopRedDotStatus(Shared::UserGameData* data) {
    if (!data)
        return RedDotStatus::None;
    // When a watch can be created the function returns here, before the refill, so the daily shop
    // data is left untouched on that path.
    if (const RedDotStatus create = CheckCreateWatchButtonRedDotStatus(data); create != RedDotStatus::None)
        return create;
    // One refill serves all slots, since the reference points into the player's own data.
    const Shared::DailyShopStatusData& shop = RefilledDailyShop(*data);
    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    for (int slot = 1; slot <= Shared::GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS; ++slot)
        if (const auto* product = shops.FindWatchDailyShopProductBySlotNumber(slot))
            if (const RedDotStatus status = CheckWatchProduct(*data, shop, *product); status != RedDotStatus::None)
                return status;
    return RedDotStatus::None;
}

bool CheckDungeonGroupRedDotStatus(const ContentLocker& locker, Shared::UserGameData& data) {
    // Tested first so that a locked dungeon neither lights nor causes the shop refill.
    if (!locker.IsUnlocked(Shared::ContentType::Dungeon))
        return false;
    if (CheckDungeonShopRedDotStatus(&data) != RedDotStatus::None)
        return true;
    const auto* next =
        Shared::StaticDataRepository::Instance().Dungeons().FindDungeon(data.ClearedHighestDungeonNumber + 1);
    return next && data.ClearedHighestChapter >= next->OpenConditionChapter;
}

bool CheckChallengeNavigationRedDotStatus(const ContentLocker& locker, Shared::UserGameData& data) {
    using Shared::ContentType;
    if (!locker.IsUnlocked(ContentType::Challenge))
        return false;
    // The two read-only checks come first; the dungeon check, which may write a refill, runs only
    // if both are dark.
    return CheckChapterChallengeGroupRedDotStatus(data) || CheckSpaceDefenceGroupRedDotStatus(data) ||
           CheckDungeonGroupRedDotStatus(locker, data);
}

}  // namespace Vexel
