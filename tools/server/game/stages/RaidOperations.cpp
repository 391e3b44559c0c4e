// A run of the daily raid: two standard entries a day, then two bought with gems, each with one chosen kind of reward
// paid on a clear.
#include <cmath>

#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/stages/StageRuns.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"

namespace Server {
namespace {

// Below the standard entries, the chances count down through the gem entries to this.
constexpr int NoChancesLeft = -GameConstants::RAID_MAX_GEM_CHANCES;
// More monsters than any stage holds; a report beyond it is not believed.
constexpr std::int64_t MostMonstersPerRun = 100000;

// The raid is worked out from the highest cleared chapter, not from a number kept for the run, so
// the stage number is compared as well. If that chapter now leads to another raid or to none, the
// result is null, which callers answer with InvalidRaid.
const RaidStaticData* RaidOfRun(const UserGameData& data) {
    if (data.StagePlayStatus != StagePlayStatus::InRaidStage)
        return nullptr;
    const RaidStaticData* raid =
        StaticDataRepository::Instance().Raids().FindRaidByChapterRequirement(data.ClearedHighestChapter);
    return raid && raid->StageStaticData && raid->StageStaticData->StageNumber == data.CurrentStageNumber ? raid
                                                                                                          : nullptr;
}

// Whether a kind of reward may be chosen. The raid itself must allow it, except for gold, which
// depends on the chapter alone, and the player must have cleared the kind's unlock chapter.
bool IsOffered(const RaidStaticData& raid, RaidRewardType type, int clearedChapter) {
    const RaidStaticDataRepository& raids = StaticDataRepository::Instance().Raids();
    // A negative unlock chapter turns the kind off for everyone. With an unlock chapter of 5, a
    // player at 4 is refused and one at 5 is let through.
    const auto unlockedFrom = [&](int chapter) { return chapter >= 0 && clearedChapter >= chapter; };
    switch (type) {
        case RaidRewardType::Gold: return unlockedFrom(raids.GoldUnlockRequiredChapter);
        case RaidRewardType::RandomEquipmentBox:
            return raid.IsRandomEquipmentBoxSelectable() && unlockedFrom(raids.RandomEquipmentBoxUnlockRequiredChapter);
        case RaidRewardType::RandomEquipmentElement:
            return raid.IsRandomEquipmentElementSelectable() &&
                   unlockedFrom(raids.RandomEquipmentElementUnlockRequiredChapter);
        case RaidRewardType::MainHeroElement:
            return raid.IsMainHeroElementSelectable() && unlockedFrom(raids.MainHeroElementUnlockRequiredChapter);
    }
    // The kind comes from the request, so a number outside the enumeration falls through the
    // switch and is refused here.
    return false;
}

// Every refusal comes before gems or a chance are spent, though the day's refill may already have
// been applied by then. Going back into a running raid skips the chance, the cost and the
// achievement.
EnterRaidResponse EnterRaid(OperationContext& context, const EnterRaidRequest& request) {
    using Code = EnterRaidResultCode;
    UserGameData& data = context.Player();
    const RaidStaticData* raid =
        StaticDataRepository::Instance().Raids().FindRaidByChapterRequirement(data.ClearedHighestChapter);
    if (!raid || !raid->StageStaticData || !IsOffered(*raid, request.RaidRewardType, data.ClearedHighestChapter))
        return {.ResultCode = Code::InvalidRaid};
    if (request.EnterChapterOption == EnterChapterOption::ReEnterPlay) {
        // The raid is not null here, so a null from RaidOfRun, for a player who is not in this
        // raid's stage, also fails the comparison.
        if (RaidOfRun(data) != raid)
            return {.ResultCode = Code::InvalidRaid};
    } else {
        // Only a Normal entry is refused while a run is open. An option that is neither Normal nor
        // ReEnterPlay goes on, uses up a chance and replaces the current stage.
        if (request.EnterChapterOption == EnterChapterOption::Normal &&
            data.StagePlayStatus != StagePlayStatus::NotInStage)
            return {.ResultCode = Code::AlreadyChapterPlaying};
        RaidStatusData& status = data.RaidStatusData;
        // The raid popup counts the new day's entries three seconds before midnight, and an entry in those seconds is
        // honest.
        status.CheckAndRefillChances(context.Now + TimeSpan::FromSeconds(3));
        if (request.RaidEnterType == RaidEnterType::Standard) {
            if (status.LeftChances < 1)
                return {.ResultCode = Code::NoChancesLeft};
        } else if (request.RaidEnterType == RaidEnterType::Gem) {
            // Gem entries open only once the standard ones are used up. With two gem chances
            // NoChancesLeft is -2, so a gem entry is let in at 0 and at -1, leaving -1 and -2, and
            // is refused at -2.
            if (status.LeftChances > 0 || status.LeftChances <= NoChancesLeft)
                return {.ResultCode = Code::NoChancesLeft};
            if (data.GetTotalGemAmount() < GameConstants::RAID_GEM_ENTER_COST)
                return {.ResultCode = Code::InsufficientGem};
            // Nothing below refuses the entry, so once the gems are spent the run does start.
            SpendGems(data, GameConstants::RAID_GEM_ENTER_COST);
            context.Achieve(AchievementId::ConsumeGem, GameConstants::RAID_GEM_ENTER_COST);
        } else {
            return {.ResultCode = Code::InvalidRaid};
        }
        --status.LeftChances;
        // FinishRaid finds the run again through the status and the stage number, so the two must
        // be set together.
        data.StagePlayStatus = StagePlayStatus::InRaidStage;
        data.CurrentStageNumber = raid->StageStaticData->StageNumber;
        context.Achieve(AchievementId::EnterRaid, 1);
    }
    data.StageResurrectCount = 0;
    // Built after the changes above, so that the client receives the balances and chances as they
    // stand after paying.
    return {.ResultCode = Code::Success,
            .RaidStatus = data.RaidStatusData,
            .StagePlayStatus = data.StagePlayStatus,
            .RaidRewardType = request.RaidRewardType,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .CurrentStageNumber = data.CurrentStageNumber,
            .RaidNumber = raid->RaidNumber,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Both ends are included, so a limit of zero lets only zero through.
bool IsWithin(std::int64_t amount, std::int64_t most) {
    return amount >= 0 && amount <= most;
}

// FinishRaid pays out what the client says it picked up, so each amount is held to what the raid
// can drop. The lower bound matters as much as the upper one: a negative amount would be
// subtracted from the player's balance. A negative drop total in the tables is taken as zero.
bool IsBelievable(const FinishRaidRequest& request, const RaidStaticData& raid) {
    return IsWithin(request.GainedGolds, raid.PossibleMaximumGoldGaining()) &&
           IsWithin(request.GainedGems, MostMonstersPerRun) &&
           IsWithin(request.GainedRandomEquipmentBoxes, std::max(0, raid.TotalDropRandomEquipmentBox)) &&
           IsWithin(request.GainedRandomEquipmentElements, std::max(0, raid.TotalDropRandomEquipmentElement)) &&
           IsWithin(request.GainedMainHeroElements, std::max(0, raid.TotalDropMainHeroElement)) &&
           IsWithin(request.EliminatedBosses, MostMonstersPerRun) &&
           IsWithin(request.EliminatedElites, MostMonstersPerRun) &&
           IsWithin(request.EliminatedMonsters, MostMonstersPerRun) && std::isfinite(request.PlayedStageTime) &&
           request.PlayedStageTime >= 0 &&
           (request.PlayResult == StagePlayResult::Cleared || request.PlayResult == StagePlayResult::Failed);
}

// Each box holds one piece of equipment, drawn by the box's weights.
std::vector<EquipmentData> OpenEquipmentBoxes(OperationContext& context, PackageBoxId boxId, std::int64_t count) {
    const PackageBoxStaticData& box = StaticDataRepository::Instance().PackageBoxes().Get(boxId);
    std::int64_t totalWeight = 0;
    // Negative weights count as zero both here and in the draw below. The two must agree, or a
    // roll could run past the last row and the box would yield nothing.
    for (const EquipmentChanceInfo& chance : box.Equipments)
        totalWeight += std::max<std::int64_t>(0, chance.ChanceWeight);
    std::vector<EquipmentData> equipments;
    // Without any weight there is no range to roll in, so the result is empty however many boxes
    // were earned.
    if (totalWeight <= 0)
        return equipments;
    for (std::int64_t opened = 0; opened < count; ++opened) {
        std::int64_t roll = context.Random.Range(std::int64_t(0), totalWeight);
        for (const EquipmentChanceInfo& chance : box.Equipments) {
            // Each row takes up as much of the range as its weight. With weights 1 and 3, a roll
            // of 0 picks the first row; a roll of 2 drops to 1 after the first row and to -2 after
            // the second, which is picked.
            roll -= std::max<std::int64_t>(0, chance.ChanceWeight);
            if (roll < 0) {
                equipments.push_back(GrantEquipment(context, chance.Id));
                break;
            }
        }
    }
    return equipments;
}

// All checks stand before the first change, so a refused finish pays nothing and leaves the player
// in the raid, able to finish again or give up. A successful one takes the player out of the
// stage, so that a repeated request gets NotInRaid instead of a second payment.
FinishRaidResponse FinishRaid(OperationContext& context, const FinishRaidRequest& request) {
    using Code = FinishRaidResultCode;
    UserGameData& data = context.Player();
    if (data.StagePlayStatus != StagePlayStatus::InRaidStage)
        return {.ResultCode = Code::NotInRaid};
    const RaidStaticData* raid = RaidOfRun(data);
    if (!raid || !IsOffered(*raid, request.RaidRewardType, data.ClearedHighestChapter))
        return {.ResultCode = Code::InvalidRaid};
    if (!IsBelievable(request, *raid))
        return {.ResultCode = Code::SystemError};

    const bool isCleared = request.PlayResult == StagePlayResult::Cleared;
    // The table's reward is paid only on a clear and only for the chosen kind; the other kinds
    // come out as zero.
    const auto reward = [&](RaidRewardType type, std::int64_t amount) {
        return isCleared && request.RaidRewardType == type ? std::max<std::int64_t>(0, amount) : 0;
    };
    const std::int64_t rewardGold = reward(RaidRewardType::Gold, raid->RewardGold);
    // Boxes picked up during the run are kept even when it fails. With 5 in the table and 3 picked
    // up, a clear with boxes chosen opens 8, and a failed run opens 3.
    const std::int64_t boxes =
        reward(RaidRewardType::RandomEquipmentBox, raid->RewardRandomEquipmentBox) + request.GainedRandomEquipmentBoxes;
    const std::int64_t rewardTickets =
        reward(RaidRewardType::RandomEquipmentElement, raid->RewardRandomEquipmentElement);
    const std::int64_t rewardHeroTickets = reward(RaidRewardType::MainHeroElement, raid->RewardMainHeroElement);

    FinishRaidResponse response{.ResultCode = Code::Success};
    if (isCleared)
        Contribute(context, ContributionPointCategory::ClearRaid);
    // Gold is reported to the client in two parts, reward and pickups, while the hero elements
    // below are reported as one sum.
    data.Gold += rewardGold + request.GainedGolds;
    data.HeroElement += rewardHeroTickets + request.GainedMainHeroElements;
    response.RewardGold = rewardGold;
    response.IncrementGold = request.GainedGolds;
    response.RewardMainHeroElement = rewardHeroTickets + request.GainedMainHeroElements;
    response.RewardEquipmentElement =
        DrawEquipmentTickets(context, rewardTickets + request.GainedRandomEquipmentElements);
    response.RewardEquipment = OpenEquipmentBoxes(context, raid->EquipmentPackageBoxId, boxes);
    response.GainedGem = 0;
    // Elites count as ordinary monsters for the achievements. This has to come before
    // TakeAchievements, or the kills would be absent from this response.
    EndStageRun(context, request.EliminatedMonsters + request.EliminatedElites, request.EliminatedBosses);

    response.ResultGold = data.Gold;
    response.ResultMainHeroElement = data.HeroElement;
    // Read after the tickets are drawn and the boxes opened, so that the totals include whatever
    // those added.
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring})
        response.ResultEquipmentElement.Set(slot, data.GetEquipmentElementAmount(slot));
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

GiveUpRaidResponse GiveUpRaid(OperationContext& context, const GiveUpRaidRequest&) {
    // Giving up counts no kills, pays nothing and does not give back the chance spent on entering.
    // A player in another kind of stage stays there and gets NotInStage.
    if (!LeaveStage(context.Player(), StagePlayStatus::InRaidStage))
        return {.Resultcode = GiveUpRaidResultCode::NotInStage};
    return {.Resultcode = GiveUpRaidResultCode::Success};
}

}  // namespace

// The handlers are local to this source, so the server reaches them only through this
// registration.
void ServeRaidOperations(GameServer& server) {
    server.Serve<EnterRaidRequest>(&EnterRaid);
    server.Serve<FinishRaidRequest>(&FinishRaid);
    server.Serve<GiveUpRaidRequest>(&GiveUpRaid);
}

}  // namespace Server
