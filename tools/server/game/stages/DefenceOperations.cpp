// A run of space defence: the entry that burns rocket fuel and may carry a special assignment, the result that pays
// the defence's rewards and what was picked up, and giving up.
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/heroes/Companions.h"
#include "server/game/shop/StoreDeliveries.h"
#include "server/game/stages/StageRuns.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Server {
namespace {

// One unit is the price both of a new entry in EnterDefence and of a quick run paid with fuel.
// Each place tests and subtracts this same constant, so the check and the charge stay in step.
constexpr int RocketFuelsPerRun = 1;
// More than any run picks up; a report beyond it is not believed.
constexpr std::int64_t MostPickedUpPerRun = 1000000;
// The limit holds for bosses, elites and ordinary monsters separately, so the sum of monsters and
// elites that FinishDefence passes on can reach 200000.
constexpr std::int64_t MostMonstersPerRun = 100000;

// Null covers both an unknown number and a defence without stage data, so after one null check a
// caller may dereference StageStaticData, as IsInDefence and EnterDefence do.
const DefenceStaticData* FindDefence(int defenceNumber) {
    const DefenceStaticData* defence = StaticDataRepository::Instance().Defences().FindDefence(defenceNumber);
    return defence && defence->StageStaticData ? defence : nullptr;
}

// A new day restores the rerolls; an account that has never been offered assignments draws its first ones.
SpecialDefenceAssignmentStatusData& RefreshAssignmentStatus(OperationContext& context) {
    // This reference points into the player's data, and it is also what the function returns. A
    // caller's writes to Selected, Candidates or the counters therefore change the account itself.
    SpecialDefenceAssignmentStatusData& status = context.Player().SpecialDefenceAssignmentStatusData;
    // The update comes before the list is looked at and before any caller reads a counter, so
    // limits are tested against the status as of context.Now.
    status.CheckAndUpdateStatus(context.Now);
    // A list that already holds candidates is left alone here, so asking for the status does not
    // reshuffle the offer. The empty braces exclude nothing from the draw, while a reroll passes
    // the old offer in that place.
    if (status.Candidates.empty())
        status.Candidates = StaticDataRepository::Instance().Defences().GetSpecialDefenceAssignmentCandidates(
            context.Random, {}, SpecialDefenceAssignmentStatusData::CANDIDATES_COUNT);
    return status;
}

// The play status tells the mode and the stage number tells which defence, so both must match. The
// defence must come with its StageStaticData set, as FindDefence guarantees.
bool IsInDefence(const UserGameData& data, const DefenceStaticData& defence) {
    return data.StagePlayStatus == StagePlayStatus::InDefenceStage &&
           data.CurrentStageNumber == defence.StageStaticData->StageNumber;
}

// An empty result means the choice was accepted and stored; a code means it was refused and
// Selected was left as it was. The Invalid id stands for playing without an assignment and skips
// all the checks.
std::optional<EnterDefenceResultCode> SelectAssignment(OperationContext& context, const EnterDefenceRequest& request) {
    using Code = EnterDefenceResultCode;
    UserGameData& data = context.Player();
    SpecialDefenceAssignmentStatusData& status = RefreshAssignmentStatus(context);
    const SpecialDefenceAssignmentId selected = request.SelectedSpecialDefenceAssignment;
    if (selected != SpecialDefenceAssignmentId::Invalid) {
        if (!StaticDataRepository::Instance().Defences().FindSpecialDefenceAssignment(selected))
            return Code::InvalidSpecialDefenceAssignment;
        // An assignment is taken on the highest defence held, the one that the defence group offers it with.
        if (request.DefenceNumber != data.ClearedHighestDefenceNumber)
            return Code::NotClearedHighestDefence;
        if (status.TodayCompletedCount >= SpecialDefenceAssignmentStatusData::MAX_TODAY_COMPLETION_COUNT)
            return Code::AlreadyCompletedToday;
        // A known assignment is not enough: it must be in the offer this account holds now, so one
        // that a reroll has replaced is refused.
        if (std::ranges::find(status.Candidates, selected) == status.Candidates.end())
            return Code::NotCandidate;
    }
    // Invalid is stored too. That wipes a choice left from an earlier entry, which FinishDefence
    // could otherwise pay for on a run started without an assignment.
    status.Selected = selected;
    return std::nullopt;
}

// There are two ways in. Re-entry only confirms that the account is already in this defence and
// charges nothing; a new entry passes every condition, pays the fuel and marks the stage as being
// played. Both then answer with the same account state.
EnterDefenceResponse EnterDefence(OperationContext& context, const EnterDefenceRequest& request) {
    using Code = EnterDefenceResultCode;
    UserGameData& data = context.Player();
    const DefenceStaticData* defence = FindDefence(request.DefenceNumber);
    if (!defence)
        return {.ResultCode = Code::InvalidDefenceNumber};
    // The fuel was taken and the assignment chosen when the run began, so a re-entry repeats
    // neither. The assignment named in the request is ignored on this path.
    if (request.EnterChapterOption == EnterChapterOption::ReEnterPlay) {
        if (!IsInDefence(data, *defence))
            return {.ResultCode = Code::InvalidDefenceNumber};
    } else {
        // Only the Normal option is refused while a stage is being played. Any other option that
        // reaches this branch goes on to start a new run over the recorded one.
        if (request.EnterChapterOption == EnterChapterOption::Normal &&
            data.StagePlayStatus != StagePlayStatus::NotInStage)
            return {.ResultCode = Code::AlreadyPlaying};
        if (data.ClearedHighestChapter < defence->OpenConditionChapter)
            return {.ResultCode = Code::NotClearedOpenConditionChapter};
        // Cleared defences may be replayed, and just one beyond them is open. With 4 as the
        // highest cleared, 1 to 5 are accepted and 6 is refused.
        if (request.DefenceNumber > data.ClearedHighestDefenceNumber + 1)
            return {.ResultCode = Code::NotClearedPreviousDefence};
        // The rocket's three sectors each need a sub hero, as the deployment popup asks before it starts.
        if (static_cast<int>(data.SubHeroTemplates.size()) < GameConstants::MAX_SUB_HEROES)
            return {.ResultCode = Code::InsufficientSubHeroes};
        // This comes before the fuel is touched, so a refused assignment costs nothing.
        if (const auto refusal = SelectAssignment(context, request))
            return {.ResultCode = *refusal};
        // The stored fuel count may be out of date, so it is brought up to context.Now, with the
        // account's subscriptions taken into account, before it is tested and charged.
        data.RocketFuelData.CheckAndUpdateFuels(context.Now, data.Subscriptions);
        if (data.RocketFuelData.RocketFuels < RocketFuelsPerRun)
            return {.ResultCode = Code::InsufficientRocketFuel};
        // No refusal can follow from here on, so the fuel is taken and the stage marked together.
        // FinishDefence and GiveUpDefence later depend on the status set here, and FinishDefence
        // also on the stage number.
        data.RocketFuelData.RocketFuels -= RocketFuelsPerRun;
        data.StagePlayStatus = StagePlayStatus::InDefenceStage;
        data.CurrentStageNumber = defence->StageStaticData->StageNumber;
        context.Achieve(AchievementId::EnterDefence, 1);
    }
    data.StageResurrectCount = 0;
    return {.ResultCode = Code::Success,
            .StagePlayStatus = data.StagePlayStatus,
            .CurrentStageNumber = data.CurrentStageNumber,
            .RocketFuelData = data.RocketFuelData,
            .SpecialDefenceAssignmentStatusData = data.SpecialDefenceAssignmentStatusData,
            .UpdatedAchievements = context.TakeAchievements()};
}

// What the account holds after a run, for the client to take over.
template <class Response>
void TakeResultTotals(const UserGameData& data, Response& response) {
    // Equipment elements are held per slot, so each slot's total is copied on its own; a slot left
    // out of this list would be missing from the reply of both normal and quick runs.
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring})
        response.ResultEquipmentElements.Set(slot, data.GetEquipmentElementAmount(slot));
    // Gold is not among these totals: FinishDefence fills in ResultGold itself, and the quick run
    // pays no gold. Since the values are plain readings of the account, this must be called after
    // the last grant.
    response.ResultMainHeroElements = data.HeroElement;
    response.ResultSubHeroElements = data.SubHeroElement;
    response.ResultTemporarySpaceCoins = data.TemporarySpaceCoin;
    response.ResultAccountLevel = data.AccountLevel;
    response.ResultAccountExp = data.AccountExp;
}

// Both ends are included: with a limit of 1000000, the amounts 0 and 1000000 pass, while -1 and
// 1000001 fail. The lower bound matters because reported amounts are added to balances, where a
// negative one would subtract.
bool IsWithin(std::int64_t amount, std::int64_t most) {
    return amount >= 0 && amount <= most;
}

// The counts, the time and the outcome are the client's own report, so each is bounded before
// FinishDefence uses it. The finiteness test rejects NaN and infinity, and the cap of 1e7 seconds
// keeps the time within what an int can hold when it is converted. An outcome other than Cleared
// or Failed fails as well.
bool IsBelievable(const FinishDefenceRequest& request) {
    return IsWithin(request.GainedGold, MostPickedUpPerRun) &&
           IsWithin(request.GainedEquipmentElements, MostPickedUpPerRun) &&
           IsWithin(request.GainedMainHeroElements, MostPickedUpPerRun) &&
           IsWithin(request.GainedSubHeroElements, MostPickedUpPerRun) &&
           IsWithin(request.GainedTemporarySpaceCoins, MostPickedUpPerRun) &&
           IsWithin(request.EliminatedBosses, MostMonstersPerRun) &&
           IsWithin(request.EliminatedElites, MostMonstersPerRun) &&
           IsWithin(request.EliminatedMonsters, MostMonstersPerRun) && std::isfinite(request.PlayedTime) &&
           request.PlayedTime >= 0 && request.PlayedTime < 1e7f &&
           (request.PlayResult == StagePlayResult::Cleared || request.PlayResult == StagePlayResult::Failed);
}

// The kits of the leader and of the three sector heroes fought beside the player.
void CountCompanions(OperationContext& context, FinishDefenceResponse& response) {
    UserGameData& data = context.Player();
    // The leader goes first and the followers after it in their stored order. An id with no
    // matching hero in the account is skipped in the loop below.
    std::vector<HeroInstanceId> fighters{data.SelectedHero};
    for (const HeroTemplate& follower : data.SubHeroTemplates)
        fighters.push_back(follower.SelectedHero);
    OrderedMap<DisguiseKitId, int> counts;
    bool hasEarned = false;
    for (const HeroInstanceId id : fighters)
        if (const HeroData* hero = data.Heroes.Find(id))
            if (const std::optional<DailyCompanion> companion = FightTogether(context, hero->HeroType)) {
                // The map is keyed by kit, so when two fighters share one, the later count
                // replaces the earlier and the kit appears once.
                counts.Set(companion->Kit, companion->Count);
                hasEarned = hasEarned || companion->Points > 0;
            }
    // The field stays unset when no fighter counted, which tells the client that nothing changed,
    // rather than sending an empty map.
    if (!counts.empty())
        response.DailyCompanionCounts = std::move(counts);
    // The full kit data is sent only if at least one fighter earned points; a count without points
    // sends the counts alone.
    if (hasEarned)
        response.ResultDisguiseKits = data.DisguiseKits;
}

// All refusals come before the first write, so a rejected report leaves the run in progress and
// the account unchanged. After that the assignment is settled, the rewards are credited, the
// progress is moved on and the run is closed. The totals are read last, because account experience
// and companions can still change the account.
FinishDefenceResponse FinishDefence(OperationContext& context, const FinishDefenceRequest& request) {
    using Code = FinishdefenceResultCode;
    UserGameData& data = context.Player();
    if (data.StagePlayStatus != StagePlayStatus::InDefenceStage)
        return {.ResultCode = Code::NotPlaying};
    const DefenceStaticData* defence = FindDefence(request.DefenceNumber);
    if (!defence || !IsInDefence(data, *defence))
        return {.ResultCode = Code::InvalidDefenceNumber};
    if (request.DefenceNumber > data.ClearedHighestDefenceNumber + 1)
        return {.ResultCode = Code::NotClearedPreviousDefence};
    if (!IsBelievable(request))
        return {.ResultCode = Code::SystemError};

    const bool isCleared = request.PlayResult == StagePlayResult::Cleared;
    // This is fixed before the highest cleared number is raised further down. Evaluated again
    // after that, the comparison would be false for the very run that has just been cleared.
    const bool isNextDefence = request.DefenceNumber == data.ClearedHighestDefenceNumber + 1;
    // Fixed rewards need a clear, while pickups are kept either way. If a defence pays 500 hero
    // elements and 120 were picked up, a cleared run gives 620 and a failed one 120.
    const auto reward = [&](std::int64_t amount) { return isCleared ? amount : 0; };
    std::int64_t spaceCoins = reward(defence->RewardTemporarySpaceCoins) + request.GainedTemporarySpaceCoins;
    SpecialDefenceAssignmentStatusData& assignment = data.SpecialDefenceAssignmentStatusData;
    // An assignment succeeds with its objective and the defence's success, as its card names both.
    if (isCleared && request.HasCompletedSpecialDefenceAssignment &&
        assignment.Selected != SpecialDefenceAssignmentId::Invalid) {
        // The bonus is added on top of the clear reward and the pickups. With 100 for the clear,
        // 30 picked up, and a bonus of 50 default and 20 additional coins, the run pays 200.
        if (const auto* special =
                StaticDataRepository::Instance().Defences().FindSpecialDefenceAssignment(assignment.Selected))
            spaceCoins += special->DefaultTemporarySpaceCoins + special->AdditionalTemporarySpaceCoins;
        ++assignment.TodayCompletedCount;
    }
    // Success and failure both end the assignment, so one choice lasts for one run. It must follow
    // the block above, which still reads the selection.
    assignment.Selected = SpecialDefenceAssignmentId::Invalid;
    // Called after the completion is counted, so that the status copied into the response has been
    // brought up to context.Now.
    RefreshAssignmentStatus(context);

    FinishDefenceResponse response{.ResultCode = Code::Success};
    // Gold comes from pickups alone, whether the run was cleared or not.
    response.RewardGold = request.GainedGold;
    response.RewardMainHeroElements = reward(defence->RewardMainHeroElements) + request.GainedMainHeroElements;
    response.RewardSubHeroElements = reward(defence->RewardSubHeroElements) + request.GainedSubHeroElements;
    response.RewardTemporarySpaceCoins = spaceCoins;
    response.RewardAccountExp = reward(defence->RewardAccountExp);
    data.Gold += *response.RewardGold;
    data.HeroElement += *response.RewardMainHeroElements;
    data.SubHeroElement += *response.RewardSubHeroElements;
    data.TemporarySpaceCoin += spaceCoins;
    // The clear reward and the pickups go into a single draw. No line here adds equipment elements
    // to the account by hand, unlike the other currencies just above.
    response.RewardEquipmentElements =
        DrawEquipmentTickets(context, reward(defence->RewardEquipmentElements) + request.GainedEquipmentElements);
    if (isCleared)
        Contribute(context, ContributionPointCategory::ClearDefence);
    // The survival time belongs to the first uncleared defence only. With 4 cleared, failing 5
    // after 120 seconds stores 120, and a later failure at 90 keeps 120. Clearing 5 raises the
    // number to 5 and restarts the time at 0 for defence 6. Replays of cleared defences change
    // neither value.
    if (isCleared && isNextDefence) {
        data.ClearedHighestDefenceNumber = request.DefenceNumber;
        data.HighestDefenceTime = 0;
    } else if (isNextDefence) {
        data.HighestDefenceTime = std::max(data.HighestDefenceTime, ToInt(request.PlayedTime));
    }
    // Elites are counted together with ordinary monsters, and bosses are passed separately.
    EndStageRun(context, request.EliminatedMonsters + request.EliminatedElites, request.EliminatedBosses);
    // The experience grant may raise the level and bring heroes, and it writes both results
    // straight into the response. It has to precede TakeResultTotals, or the reply would show the
    // old level and experience.
    GrantAccountExp(context, *response.RewardAccountExp, response.AccountLevelUpRewardData,
                    response.AcquiredHeroesByLevelUp);
    CountCompanions(context, response);

    response.ResultGold = data.Gold;
    TakeResultTotals(data, response);
    response.ClearedHighestDefenceNumber = data.ClearedHighestDefenceNumber;
    response.HighestDefenceTime = data.HighestDefenceTime;
    response.SpecialDefenceAssignmentStatusData = data.SpecialDefenceAssignmentStatusData;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// Free rerolls first, then rerolls for gems; the new offer shares no assignment with the old one.
RerollSpecialDefenceAssignmentCandidatesResponse RerollSpecialDefenceAssignmentCandidates(
    OperationContext& context, const RerollSpecialDefenceAssignmentCandidatesRequest&) {
    using Code = RerollSpecialDefenceAssignmentCandidatesResultCode;
    UserGameData& data = context.Player();
    SpecialDefenceAssignmentStatusData& status = RefreshAssignmentStatus(context);
    // One chance is used per call, and gems are not touched while a free chance remains. Once both
    // counters are at zero the call is refused.
    if (status.RemainingRerollChancesForFree >= 1) {
        --status.RemainingRerollChancesForFree;
    } else if (status.RemainingRerollChancesByGem >= 1) {
        // The balance is tested before anything is taken, so a refusal for lack of gems leaves the
        // gem chance unspent.
        if (data.GetTotalGemAmount() < GameConstants::SPECIAL_DEFENCE_ASSIGNMENT_CANDIDATES_REROLL_GEM_COST)
            return {.ResultCode = Code::NotEnoughGem};
        SpendGems(data, GameConstants::SPECIAL_DEFENCE_ASSIGNMENT_CANDIDATES_REROLL_GEM_COST);
        --status.RemainingRerollChancesByGem;
    } else {
        return {.ResultCode = Code::NoRemainingChances};
    }
    // A copy is needed because the list is replaced by the next statement, and the old offer is
    // passed to that draw to be kept out of it.
    const std::vector<SpecialDefenceAssignmentId> previous = status.Candidates;
    status.Candidates = StaticDataRepository::Instance().Defences().GetSpecialDefenceAssignmentCandidates(
        context.Random, previous, SpecialDefenceAssignmentStatusData::CANDIDATES_COUNT);
    return {.ResultCode = Code::Success,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .SpecialDefenceAssignmentStatusData = status,
            .UpdatedAchievements = context.TakeAchievements()};
}

// A share of the highest cleared defence's rewards, for a rocket fuel or an advert, a few times a day.
QuickEnterAndFinishDefenceResponse QuickEnterAndFinishDefence(OperationContext& context,
                                                              const QuickEnterAndFinishDefenceRequest& request) {
    using Code = QuickEnterAndFinishDefenceResultCode;
    UserGameData& data = context.Player();
    // The defence is looked up directly, not through FindDefence, because no stage is played here
    // and its stage data is not needed. The play status is left untouched.
    const DefenceStaticData* defence =
        StaticDataRepository::Instance().Defences().FindDefence(data.ClearedHighestDefenceNumber);
    if (data.ClearedHighestDefenceNumber < 1 || !defence)
        return {.ResultCode = Code::NoClearedDefence};
    // Fuel is updated even when an advert pays, because the reply carries the fuel data in both
    // cases.
    data.RocketFuelData.CheckAndUpdateFuels(context.Now, data.Subscriptions);
    QuickEscapeStatusData& status = data.QuickEscapeStatusData;
    status.CheckAndUpdateStatus(context.Now, data.Subscriptions, GuildReputationLevel(context));
    // The two ways to pay have separate daily counters. An advert uses its own chance and no fuel,
    // so an account without fuel can still take that path.
    if (request.ByWatchingAd) {
        if (status.RemainingChancesByWatchingAd < 1)
            return {.ResultCode = Code::NoRemainingChances};
        --status.RemainingChancesByWatchingAd;
    } else {
        if (status.RemainingChancesByRocketFuels < 1)
            return {.ResultCode = Code::NoRemainingChances};
        if (data.RocketFuelData.RocketFuels < RocketFuelsPerRun)
            return {.ResultCode = Code::InsufficientRocketFuels};
        // The chance and the fuel are taken only once both have been checked, so a refusal never
        // costs just one of them.
        --status.RemainingChancesByRocketFuels;
        data.RocketFuelData.RocketFuels -= RocketFuelsPerRun;
    }
    const QuickEscapeRewards rewards =
        QuickEscapeStatusData::GetQuickEscapeRewardsAmount(*defence, context.Now, data.Subscriptions);
    QuickEnterAndFinishDefenceResponse response{.ResultCode = Code::Success};
    response.RewardEquipmentElements = DrawEquipmentTickets(context, rewards.EquipmentElements);
    response.RewardMainHeroElements = rewards.MainHeroElements;
    response.RewardSubHeroElements = rewards.SubHeroElements;
    response.RewardTemporarySpaceCoins = rewards.TemporarySpaceCoins;
    response.RewardAccountExp = rewards.AccountExp;
    data.HeroElement += rewards.MainHeroElements;
    data.SubHeroElement += rewards.SubHeroElements;
    data.TemporarySpaceCoin += rewards.TemporarySpaceCoins;
    // Experience is granted before the totals are read, so the reply shows the level reached
    // through this run.
    GrantAccountExp(context, rewards.AccountExp, response.AccountLevelUpRewardData, response.AcquiredHeroesByLevelUp);
    TakeResultTotals(data, response);
    response.QuickEscapeStatusData = status;
    response.RocketFuelData = data.RocketFuelData;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// Giving up pays nothing and returns no fuel. The chosen assignment is not cleared here; the next
// new entry overwrites it.
GiveUpDefenceResponse GiveUpDefence(OperationContext& context, const GiveUpDefenceRequest&) {
    if (!LeaveStage(context.Player(), StagePlayStatus::InDefenceStage))
        return {.ResultCode = GiveUpDefenceResultCode::NotInStage};
    return {.ResultCode = GiveUpDefenceResultCode::Success};
}

// A defence's time rewards are taken in order, each once its survival time is reached or the defence is cleared.
AcquireDefenceRewardResponse AcquireDefenceReward(OperationContext& context,
                                                  const AcquireDefenceRewardRequest& request) {
    using Code = AcquireDefenceRewardResultCode;
    UserGameData& data = context.Player();
    const DefenceRewardStaticData* rewards =
        StaticDataRepository::Instance().Defences().FindDefenceReward(request.DefenceNumber);
    const int count = rewards ? static_cast<int>(rewards->AvailableTimesAndRewards.size()) : 0;
    // The null test comes first because the later conditions read the list. The count is zero when
    // no rewards exist, and an entry without a reward is refused like an index out of range.
    if (!rewards || request.DefenceRewardIndex < 0 || request.DefenceRewardIndex >= count ||
        !rewards->AvailableTimesAndRewards[request.DefenceRewardIndex].Reward)
        return {.ResultCode = Code::InvalidDefenceReward};
    // The stored number is how many rewards have been taken, which is also the index of the next
    // one. If it is 2, index 1 is already acquired, index 2 is checked for availability and index
    // 3 is not available yet.
    const int acquired = data.DefenceRewardStatuses.GetOr(request.DefenceNumber, 0);
    if (request.DefenceRewardIndex < acquired)
        return {.ResultCode = Code::AlreadyAcquired};
    if (request.DefenceRewardIndex > acquired ||
        !rewards->IsRewardAvailable(request.DefenceRewardIndex, data.ClearedHighestDefenceNumber,
                                    data.HighestDefenceTime))
        return {.ResultCode = Code::NotAvailable};
    AcquiredItemWrapper granted =
        GrantItemWrapper(context, *rewards->AvailableTimesAndRewards[request.DefenceRewardIndex].Reward);
    // A single counter is enough only because rewards are taken without gaps; allowing them out of
    // order would need a record for each index.
    data.DefenceRewardStatuses.Set(request.DefenceNumber, acquired + 1);
    return {.ResultCode = Code::Success,
            .DefenceRewardStatuses = data.DefenceRewardStatuses,
            .AcquiredItemWrapper = std::move(granted),
            .UpdatedAchievements = context.TakeAchievements()};
}

// Null means that no shop period is running at the given time. Resetting and package delivery use
// it only as a yes or no, while a purchase also reads the products on sale from it.
const SpaceCoinExchangeShopScheduleStaticData* ScheduleInProgress(DateTime now) {
    return StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(now);
}

// A new shop period clears the purchase counts, and the last period's temporary coins turn permanent, one for one.
ResetSpaceCoinExchangeShopStatusResponse ResetSpaceCoinExchangeShopStatus(
    OperationContext& context, const ResetSpaceCoinExchangeShopStatusRequest&) {
    using Code = ResetSpaceCoinExchangeShopStatusResultCode;
    UserGameData& data = context.Player();
    if (!ScheduleInProgress(context.Now))
        return {.ResultCode = Code::InvalidExchangeShopSchedule};
    SpaceCoinExchangeShopStatusData& status = data.SpaceCoinExchangeShopStatusData;
    if (!status.IsResetRequired(context.Now))
        return {.ResultCode = Code::AlreadyReset};
    // The amount is kept aside because the balance is zeroed before the reply reports it. With 300
    // temporary and 50 permanent coins, the account ends with 0 and 350, and 300 is reported as
    // converted.
    const std::int64_t converted = data.TemporarySpaceCoin;
    data.PermanentSpaceCoin += converted;
    data.TemporarySpaceCoin = 0;
    status.ProductPurchaseCount = {};
    // DeliverSpaceCoinPackage refuses any package in this list, so clearing it puts them on sale
    // again for the new period.
    status.PurchasedSpaceCoinPackages.clear();
    status.UpdatedAt = context.Now;
    return {.ResultCode = Code::Success,
            .ConvertedTemporarySpaceCoins = converted,
            .ConvertedPermanentSpaceCoins = converted,
            .ConvertedGolds = 0,
            .ResultTemporarySpaceCoins = data.TemporarySpaceCoin,
            .ResultPermanentSpaceCoins = data.PermanentSpaceCoin,
            .ResultGolds = data.Gold,
            .SpaceCoinExchangeShopStatus = status,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Paid from the coins that expire first.
PurchaseSpaceCoinExchangeShopProductResponse PurchaseSpaceCoinExchangeShopProduct(
    OperationContext& context, const PurchaseSpaceCoinExchangeShopProductRequest& request) {
    using Code = PurchaseSpaceCoinExchangeShopProductResultCode;
    UserGameData& data = context.Player();
    const SpaceCoinExchangeShopScheduleStaticData* schedule = ScheduleInProgress(context.Now);
    if (!schedule)
        return {.ResultCode = Code::InvalidExchangeShopSchedule};
    const SpaceCoinExchangeShopProductId id = request.TargetSpaceCoinExchangeShopProduct;
    const auto* product =
        StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopProduct(id);
    // A product in the static data is sold only if some row of the running schedule lists it, so
    // one from another period is refused.
    const bool isOnSale = std::ranges::any_of(
        schedule->ProductsInRows, [id](const auto& row) { return std::ranges::find(row, id) != row.end(); });
    if (!product || !product->RewardItemWrapper || !isOnSale)
        return {.ResultCode = Code::InvalidProduct};
    SpaceCoinExchangeShopStatusData& status = data.SpaceCoinExchangeShopStatusData;
    // Buying waits until the reset has been done. Otherwise last period's purchase counts would
    // limit this period, and coins due to turn permanent would still be spent as temporary ones.
    if (status.IsResetRequired(context.Now))
        return {.ResultCode = Code::StatusResetRequired};
    const int purchases = status.ProductPurchaseCount.GetOr(id, 0);
    if (purchases >= product->PurchasableCount)
        return {.ResultCode = Code::NoRemainingPurchaseChances};
    if (data.TemporarySpaceCoin + data.PermanentSpaceCoin < product->RequiredSpaceCoins)
        return {.ResultCode = Code::InsufficientSpaceCoins};
    // The price is split between the two balances. At a price of 120, with 80 temporary and 200
    // permanent coins, 80 and 40 are taken, leaving 0 and 160. The sum was checked above, so the
    // permanent part cannot go below zero.
    const std::int64_t fromTemporary = std::min(data.TemporarySpaceCoin, product->RequiredSpaceCoins);
    data.TemporarySpaceCoin -= fromTemporary;
    data.PermanentSpaceCoin -= product->RequiredSpaceCoins - fromTemporary;
    status.ProductPurchaseCount.Set(id, purchases + 1);
    // The client counts an exchange as a purchase too.
    ++data.InAppPurchasesCount;
    AcquiredItemWrapper granted =
        GrantItemWrapper(context, *product->RewardItemWrapper, AcquisitionSource::SpaceCoinExchangeShop);
    return {.ResultCode = Code::Success,
            .AcquiredItemWrapper = std::move(granted),
            .ResultTemporarySpaceCoins = data.TemporarySpaceCoin,
            .ResultPermanentSpaceCoins = data.PermanentSpaceCoin,
            .SpaceCoinExchangeShopStatus = status,
            .UpdatedAchievements = context.TakeAchievements()};
}

// The shop's twins for testing act at the time the request names.
ResetSpaceCoinExchangeShopStatusResponse TestResetSpaceCoinExchangeShopStatus(
    OperationContext& context, const TEST_ResetSpaceCoinExchangeShopStatusRequest& request) {
    // The time is replaced in the context itself, so the schedule lookup, the reset check and the
    // stored UpdatedAt all follow the requested time.
    context.Now = request.TestTime;
    return ResetSpaceCoinExchangeShopStatus(context, request);
}

PurchaseSpaceCoinExchangeShopProductResponse TestPurchaseSpaceCoinExchangeShopProduct(
    OperationContext& context, const TEST_PurchaseSpaceCoinExchangeShopProductRequest& request) {
    // The exchange puts the requested time into Now and hands the former value to ClockNow, so the
    // time before the change stays available during the purchase.
    context.ClockNow = std::exchange(context.Now, request.TestTime);
    return PurchaseSpaceCoinExchangeShopProduct(context, request);
}

}  // namespace

// A space-coin package sells once in each period of the exchange shop, and only while one runs; the shop's own reset
// comes first.
std::optional<StoreDelivery> DeliverSpaceCoinPackage(OperationContext& context, std::string_view platformProductId) {
    using Code = DeliverStorePurchaseResultCode;
    // There are three outcomes: no value when the id is not a deliverable package of this shop, a
    // delivery with a refusing code, or a delivery with the granted items and the contribution
    // points.
    const SpaceCoinPackageIAPProductStaticData* product =
        StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinPackageIAPProductByProductId(
            platformProductId);
    if (!product || !product->RewardItemWrapper)
        return std::nullopt;
    SpaceCoinExchangeShopStatusData& status = context.Player().SpaceCoinExchangeShopStatusData;
    if (!ScheduleInProgress(context.Now) || status.IsResetRequired(context.Now))
        return StoreDelivery{.ResultCode = Code::NotOnSale};
    if (std::ranges::find(status.PurchasedSpaceCoinPackages, product->Id) != status.PurchasedSpaceCoinPackages.end())
        return StoreDelivery{.ResultCode = Code::AlreadyPurchased};
    // The package is recorded when it is granted, so a second delivery in the same period ends at
    // the check above. The record lasts until the shop's reset clears the list.
    status.PurchasedSpaceCoinPackages.push_back(product->Id);
    return StoreDelivery{.Items = GrantItemWrapper(context, *product->RewardItemWrapper),
                         .ContributionPoint = product->ContributionPoint};
}

// The handlers sit in an unnamed namespace and cannot be called by name from elsewhere, so a
// request reaches its handler only through the registration here. A new handler needs its own
// line.
void ServeDefenceOperations(GameServer& server) {
    server.Serve<ResetSpaceCoinExchangeShopStatusRequest>(&ResetSpaceCoinExchangeShopStatus);
    server.Serve<PurchaseSpaceCoinExchangeShopProductRequest>(&PurchaseSpaceCoinExchangeShopProduct);
    server.Serve<TEST_ResetSpaceCoinExchangeShopStatusRequest>(&TestResetSpaceCoinExchangeShopStatus);
    server.Serve<TEST_PurchaseSpaceCoinExchangeShopProductRequest>(&TestPurchaseSpaceCoinExchangeShopProduct);
    server.Serve<AcquireDefenceRewardRequest>(&AcquireDefenceReward);
    server.Serve<EnterDefenceRequest>(&EnterDefence);
    server.Serve<FinishDefenceRequest>(&FinishDefence);
    server.Serve<GiveUpDefenceRequest>(&GiveUpDefence);
    server.Serve<RerollSpecialDefenceAssignmentCandidatesRequest>(&RerollSpecialDefenceAssignmentCandidates);
    server.Serve<QuickEnterAndFinishDefenceRequest>(&QuickEnterAndFinishDefence);
}

}  // namespace Server
