/*
 * Answers whether each badge of an event should light, from the player's data, the static data and
 * the current UTC time. Initialize copies the names, ids or rewards a sensor needs; its Check
 * without arguments fetches the player's data, gives None when there is none, and passes both to a
 * static check. Those static checks hold the rules and keep no state, which lets the event
 * button's sensor run them over its own lists. It joins them in a fixed order and returns the
 * first status other than None.
 */
#include "client/ui/lobby/events/EventBadges.h"

#include "client/ui/lobby/events/dice_board_games/CompletionRewardButton.h"

#include "client/services/GameClient.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {

using Shared::UserGameData;

namespace {

const Shared::StaticDataRepository& Static() {
    return Shared::StaticDataRepository::Instance();
}

// Reads the clock at each call, so a game that opens or ends while the badge exists is noticed at
// the next check.
bool IsAvailable(const std::string& gameName) {
    return Static().DiceBoardGames().IsAvailableGame(gameName, UIServices::Current().UtcNow());
}

// The ids follow the order of the names. A name given twice gives its missions twice, which
// repeats checks but does not change the result.
std::vector<Shared::EventMissionId> MissionsOf(std::span<const std::string> eventNames) {
    std::vector<Shared::EventMissionId> ids;
    for (const std::string& name : eventNames)
        for (const Shared::EventMissionId id : Static().Missions().GetAllEventMissions(name))
            ids.push_back(id);
    return ids;
}

// A game without lap rewards in the data has none to light the badge; it is never one of the games in progress.
std::vector<Shared::DiceBoardGameCompletionRewardStaticData> CompletionRewardsOf(const std::string& gameName) {
    const auto* rewards = Static().DiceBoardGames().FindCompletionRewards(gameName);
    return rewards ? *rewards : std::vector<Shared::DiceBoardGameCompletionRewardStaticData>{};
}

}  // namespace

void DiceBoardGameRollDiceRedDotSensor::Initialize(const std::string& gameName) {
    InitializeBase();
    _gameName = gameName;
}

RedDotStatus DiceBoardGameRollDiceRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    return data ? Check(_gameName, *data) : RedDotStatus::None;
}

RedDotStatus DiceBoardGameRollDiceRedDotSensor::Check(const std::string& gameName, const UserGameData& data) {
    // A player without an entry for the game gets no badge, the same as one with 0 dice; a single
    // die is enough to light it.
    const Shared::DiceBoardGameData* game = data.DiceBoardGameDatas.Find(gameName);
    return game && game->AvailableDices >= 1 ? RedDotStatus::Updated : RedDotStatus::None;
}

void DiceBoardGameCompletionRewardButtonRedDotSensor::Initialize(
    const Shared::DiceBoardGameCompletionRewardStaticData& rewardStaticData) {
    InitializeBase();
    _rewardStaticData = rewardStaticData;
}

RedDotStatus DiceBoardGameCompletionRewardButtonRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    // The reward is empty until Initialize has run, so it is tested before it is dereferenced.
    return data && _rewardStaticData ? Check(&*_rewardStaticData, *data) : RedDotStatus::None;
}

RedDotStatus DiceBoardGameCompletionRewardButtonRedDotSensor::Check(
    const Shared::DiceBoardGameCompletionRewardStaticData* rewardStaticData, const UserGameData& data) {
    if (!rewardStaticData)
        return RedDotStatus::None;
    const Shared::DiceBoardGameData* game = data.DiceBoardGameDatas.Find(rewardStaticData->GameName);
    return CanClaimCompletionReward(game, rewardStaticData->CompletionCount) ? RedDotStatus::Updated
                                                                             : RedDotStatus::None;
}

void DiceBoardGameButtonRedDotSensor::Initialize(const std::string& gameName) {
    InitializeBase();
    _gameName = gameName;
    // The rewards are looked up once and kept, so showing another game needs another Initialize,
    // not just a new name.
    _completionRewards = CompletionRewardsOf(gameName);
}

RedDotStatus DiceBoardGameButtonRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    return data ? Check(_gameName, _completionRewards, *data) : RedDotStatus::None;
}

RedDotStatus DiceBoardGameButtonRedDotSensor::Check(
    const std::string& gameName, std::span<const Shared::DiceBoardGameCompletionRewardStaticData> completionRewards,
    const UserGameData& data) {
    // Dice are asked first, so the lap rewards matter just when there is no die left.
    if (const RedDotStatus roll = DiceBoardGameRollDiceRedDotSensor::Check(gameName, data); roll != RedDotStatus::None)
        return roll;
    const Shared::DiceBoardGameData* game = data.DiceBoardGameDatas.Find(gameName);
    if (!game)
        return RedDotStatus::None;
    // A reward lights the badge when its lap lies above the last rewarded one and has been
    // reached. With 2 as the last rewarded and 5 laps done, a reward at 2 is passed over, one at 5
    // lights the badge and one at 10 does not.
    for (const Shared::DiceBoardGameCompletionRewardStaticData& reward : completionRewards)
        if (game->LastRewardedCompletionCount < reward.CompletionCount &&
            game->NumberOfCompletions >= reward.CompletionCount)
            return RedDotStatus::Updated;
    return RedDotStatus::None;
}

void EventMissionButtonRedDotSensor::Initialize(std::span<const std::string> eventNames) {
    InitializeBase();
    _missionIds = MissionsOf(eventNames);
}

RedDotStatus EventMissionButtonRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    return data ? Check(_missionIds, *data) : RedDotStatus::None;
}

RedDotStatus EventMissionButtonRedDotSensor::Check(std::span<const Shared::EventMissionId> missionIds,
                                                   const UserGameData& data) {
    const auto& missions = Static().Missions();
    for (const Shared::EventMissionId id : missionIds) {
        const Shared::EventMissionStaticData* mission = missions.FindEventMission(id);
        // Availability is asked for each mission's own event, so one list can mix the missions of
        // running and ended games. Unknown ids are skipped too.
        if (!mission || !IsAvailable(mission->TargetEvent))
            continue;
        // A game the daily reset has not reached yet has nothing completed.
        const std::set<Shared::EventMissionId>* completed =
            data.MissionStatusData.CompletedEventMissions.Find(mission->TargetEvent);
        if (completed && completed->contains(id))
            continue;
        const auto& achievement = missions.GetAchievement(mission->TargetAchievement);
        // The amount is taken from the daily achievements. With a target of 3, an amount of 2
        // leaves the mission dark and 3 lights it.
        if (Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                data.Achievement.DailyAchievements, mission->TargetAchievement, achievement.DefaultValue) >=
            mission->TargetAmount)
            return RedDotStatus::Updated;
    }
    return RedDotStatus::None;
}

void EventShopButtonRedDotSensor::Initialize(std::span<const Shared::SculptureId> sculptureIds,
                                             std::span<const Shared::PeriodicProductId> periodicProductIds) {
    InitializeBase();
    // The spans are copied because they own nothing; the caller's lists may go away after this
    // call.
    _sculptureIds.assign(sculptureIds.begin(), sculptureIds.end());
    _periodicProductIds.assign(periodicProductIds.begin(), periodicProductIds.end());
}

RedDotStatus EventShopButtonRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    if (!data)
        return RedDotStatus::None;
    if (const RedDotStatus sculptures = CheckSculptureProduct(_sculptureIds, *data); sculptures != RedDotStatus::None)
        return sculptures;
    return CheckPeriodicProducts(_periodicProductIds, *data);
}

RedDotStatus EventShopButtonRedDotSensor::CheckPeriodicProducts(std::span<const Shared::PeriodicProductId> ids,
                                                                const UserGameData& data) {
    const auto& shops = Static().Shops();
    // Time of day is cut off, so purchases are compared by UTC calendar day and not by 24 hours
    // passed.
    const DateTime today = UIServices::Current().UtcNow().Date();
    for (const Shared::PeriodicProductId id : ids) {
        if (id == Shared::PeriodicProductId::Tavick_Package_Free) {
            const auto& box = shops.GetPackageShopProduct(Shared::PackageShopProductId::TavickDisguiseKitRandomBox);
            // A player with no entry for this key counts as holding 0. When the keys do not light
            // the badge, the id still goes on to the ordinary free product rule below.
            const std::int64_t* keys = data.PackageBoxKeys.Find(box.PackageBoxKey);
            if ((keys ? *keys : 0) > box.RequiredKey)
                return RedDotStatus::Updated;
        }
        const Shared::PeriodicProductStaticData* product = shops.FindPeriodicProduct(id);
        // What counts as free here is a daily product sold for gems at a price of 0; the others
        // never light the badge.
        if (!product || product->ResetPeriod != Shared::PeriodicContentType::Daily ||
            product->ProductSaleType != Shared::ProductSaleType::ByGem || product->GemPrice != 0)
            continue;
        const DateTime* boughtAt = data.PeriodicProductStatusData.PurchaseTimes.Find(id);
        const int* bought = data.PeriodicProductStatusData.PurchaseCounts.Find(id);
        // Either condition keeps the product dark: a purchase dated today, or a count that has
        // used up the chances. With 1 chance and a count of 1 it stays dark even if the purchase
        // was yesterday, until the count itself is reset.
        if ((boughtAt && boughtAt->Date() >= today) || (bought && *bought >= product->PurchaseChances))
            continue;
        return RedDotStatus::Updated;
    }
    return RedDotStatus::None;
}

RedDotStatus EventShopButtonRedDotSensor::CheckSculptureProduct(std::span<const Shared::SculptureId> sculptureIds,
                                                                const UserGameData& data) {
    return SculptureExchangeButtonRedDotSensor::Check(sculptureIds, data);
}

void SculptureExchangeButtonRedDotSensor::Initialize(std::span<const Shared::SculptureId> sculptureIds) {
    InitializeBase();
    _sculptureIds.assign(sculptureIds.begin(), sculptureIds.end());
}

RedDotStatus SculptureExchangeButtonRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    return data ? Check(_sculptureIds, *data) : RedDotStatus::None;
}

RedDotStatus SculptureExchangeButtonRedDotSensor::Check(std::span<const Shared::SculptureId> sculptureIds,
                                                        const UserGameData& data) {
    for (const Shared::SculptureId id : sculptureIds)
        if (const std::int64_t* held = data.Sculptures.Find(id); held && *held > 0)
            return RedDotStatus::Updated;
    return RedDotStatus::None;
}

void EventButtonRedDotSensor::Initialize(EventBadgeInputs inputs) {
    InitializeBase();
    // This needs the player's data as writable, since the periodic purchase status is brought up
    // to date in place. It happens here and not in Check, which just reads.
    if (UserGameData* data = EventPlayerData(this))
        data->PeriodicProductStatusData.CheckAndReset(UIServices::Current().UtcNow());
    _inputs = std::move(inputs);
    // Cleared first so that a second Initialize does not add to the rewards of the earlier one.
    // The loops read the names from _inputs, as the parameter has been moved from.
    _completionRewards.clear();
    for (const std::string& name : _inputs.BoardGameNames)
        for (const auto& reward : CompletionRewardsOf(name))
            _completionRewards.push_back(reward);
    _missionIds = MissionsOf(_inputs.BoardGameNames);
}

RedDotStatus EventButtonRedDotSensor::Check() {
    const UserGameData* data = EventPlayerData(this);
    // The limit itself is enough: with a limit of 3, a player who has cleared chapter 2 sees no
    // badge and one who has cleared chapter 3 can.
    if (!data || data->ClearedHighestChapter < _inputs.EventChapterLimit)
        return RedDotStatus::None;
    const auto& names = _inputs.BoardGameNames;
    // With no game running, just leftover dice and held sculptures can light the badge; missions
    // and shop products are not asked. An event without board games also comes here, as none_of is
    // true for an empty list.
    if (std::ranges::none_of(names, IsAvailable)) {
        for (const std::string& name : names)
            if (const Shared::DiceBoardGameData* game = data->DiceBoardGameDatas.Find(name);
                game && game->AvailableDices >= 1)
                return RedDotStatus::Updated;
        return SculptureExchangeButtonRedDotSensor::Check(_inputs.SculptureIds, *data);
    }
    for (const std::string& name : names)
        if (const RedDotStatus game = DiceBoardGameButtonRedDotSensor::Check(name, _completionRewards, *data);
            game != RedDotStatus::None)
            return game;
    // The three checks all run before the loop starts, as the list is built first. Their order
    // still matters, because the first status other than None is returned.
    for (const RedDotStatus status :
         {EventMissionButtonRedDotSensor::Check(_missionIds, *data),
          EventShopButtonRedDotSensor::CheckPeriodicProducts(_inputs.PeriodicProductIds, *data),
          EventShopButtonRedDotSensor::CheckSculptureProduct(_inputs.SculptureIds, *data)})
        if (status != RedDotStatus::None)
            return status;
    return SculptureExchangeButtonRedDotSensor::Check(_inputs.SculptureIds, *data);
}

}  // namespace Vexel
