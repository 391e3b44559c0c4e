// The harvest, which gathers rewards while the player is away: in ten-minute steps up to its longest time, each step a
// share of the full harvest that the highest chapter cleared yields. Collecting it pays what has gathered and starts
// it again; a quick harvest pays a fixed share at once, for an advert or for stamina, a few times a day.
#include "shared/protocols/HarvestOperations.h"
#include "server/game/guild/Guilds.h"
#include "server/game/stages/StageRuns.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Server {
namespace {

// Keeps the gathered rewards in the player's HarvestStatusData and pays them out through a Payout.
// Calculate raises the gathered amounts to what the time since HarvestedAt is worth; collecting
// calls it first, copies the amounts into a Payout, resets the status and then calls Pay. A quick
// harvest fills its Payout straight from static data and leaves the gathered amounts out of it.
// The TEST_ requests run the same code with the clock moved by an offset. Pay copies the harvest
// status into the answer, so changes to that status have to be made before it.
constexpr TimeSpan HarvestStep = TimeSpan::FromMinutes(10);
// The slots whose tickets the harvest gives, drawn evenly.
constexpr EquipmentSlot TicketSlots[] = {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                         EquipmentSlot::Necklace, EquipmentSlot::Ring};

// Gives a pointer into the harvest itself, so that callers can count up through it. Ring is the
// default case: a slot outside TicketSlots would be counted as a ring ticket.
std::int64_t* TicketsOf(HarvestStatusData& harvest, EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::Armor: return &harvest.AccumulatedArmorTickets;
        case EquipmentSlot::Gloves: return &harvest.AccumulatedGlovesTickets;
        case EquipmentSlot::Shoes: return &harvest.AccumulatedShoesTickets;
        case EquipmentSlot::Necklace: return &harvest.AccumulatedNecklaceTickets;
        default: return &harvest.AccumulatedRingTickets;
    }
}

// Brings the gathered amounts up to the steps passed since the last collection; what has gathered is never taken away.
void Calculate(OperationContext& context, DateTime now) {
    UserGameData& data = context.Player();
    HarvestStatusData& harvest = data.HarvestStatusData;
    const HarvestRewardStaticDataRepository& rewards = StaticDataRepository::Instance().HarvestRewards();
    // The row follows the highest chapter cleared at this moment and is applied to all steps since
    // the last collection, so clearing a chapter also raises the worth of the time already passed.
    const HarvestRewardStaticData& full = rewards.FindHarvestRewardByChapterRequirement(data.ClearedHighestChapter);
    // Only whole steps count: 9 minutes give 0 and 25 minutes give 2, up to the cap. A now before
    // HarvestedAt, which a collection with a future offset can bring about, gives 0 instead of a
    // negative number.
    const std::int64_t steps = now > harvest.HarvestedAt
                                   ? std::min<std::int64_t>((now - harvest.HarvestedAt).Ticks() / HarvestStep.Ticks(),
                                                            GameConstants::COUNT_OF_10_MINUTES_OF_MAX_HARVEST_TIME)
                                   : 0;
    // Multiplying before dividing keeps the fraction until the end. If the cap were 144 steps, a
    // maximum of 100 after 7 steps would give 700 / 144 = 4, while dividing first would give 0. At
    // the cap the share is exactly the maximum.
    const auto share = [&](std::int64_t maximum) {
        return maximum * steps / GameConstants::COUNT_OF_10_MINUTES_OF_MAX_HARVEST_TIME;
    };
    // The target is the whole amount since the last collection, not an increase, so calculating
    // twice at the same time adds nothing. If the target falls, say from 12 to 10 when a
    // subscription ends, the 12 stays.
    const auto raise = [](std::int64_t& amount, std::int64_t target) { amount = std::max(amount, target); };
    // The running subscriptions raise the gold and the experience.
    const int percent =
        RunningSubscriptionsPercent(data, now, &SubscriptionRewardsStaticData::MultiplyHarvestGold_Exp_Reward);
    // The percent is the one in force at now and applies to the whole share, including steps from
    // before the subscription began.
    raise(harvest.AccumulatedGolds, WithPercent(share(full.MaxGolds), percent));
    raise(harvest.AccumulatedGems, share(full.MaxGems));
    raise(harvest.AccumulatedAccountExps, WithPercent(share(full.MaxAccountExps), percent));
    raise(harvest.AccumulatedSupplyBoxes, share(full.MaxSupplyBoxes));
    raise(harvest.AccumulatedRareSupplyBoxes, share(full.MaxRareSupplyBoxes));
    raise(harvest.AccumulatedCharacterTickets, share(full.MaxCharacterTickets));
    // Only the missing tickets are drawn: with 3 gathered and a share of 5 the loop runs twice,
    // and the slots drawn earlier stay as they are. The bounds given to Range have to follow the
    // length of TicketSlots, which is 5.
    for (std::int64_t ticket = harvest.AccumulatedEquipmentTickets(); ticket < share(full.MaxEquipmentTickets);
         ++ticket)
        ++*TicketsOf(harvest, TicketSlots[context.Random.Range(0, 5)]);
    // Pieces are drawn once, when their share falls due, and stored with id and grade. Asking
    // again shows the same pieces, and those are the ones collecting pays.
    while (static_cast<std::int64_t>(harvest.AccumulatedEquipments.size()) < share(full.MaxEquipments)) {
        const HarvestEquipmentReward& piece = rewards.GetRandomHarvestEquipmentReward(context.Random);
        harvest.AccumulatedEquipments.emplace_back(piece.EquipmentId, piece.Grade);
    }
    // The steps are counted from HarvestedAt and not from this time, so frequent calculation loses
    // no part of a step.
    harvest.CalculatedAt = now;
}

// Updates and shows the gathered amounts without paying them; HarvestedAt stays, so the harvest
// goes on running.
CalculateHarvestRewardResponse CalculateHarvest(OperationContext& context, DateTime now) {
    Calculate(context, now);
    return {.ResultCode = CalculateHarvestRewardResultCode::Success,
            .HarvestStatus = context.Player().HarvestStatusData};
}

CalculateHarvestRewardResponse CalculateHarvestReward(OperationContext& context, const CalculateHarvestRewardRequest&) {
    return CalculateHarvest(context, context.Now);
}

// The amounts reached with the offset are stored in the player's status like any others, and a
// later plain calculation does not lower them.
CalculateHarvestRewardResponse TestCalculateHarvestReward(OperationContext& context,
                                                          const TEST_CalculateHarvestRewardRequest& request) {
    return CalculateHarvest(context, context.Now + request.OffsetToFuture);
}

// One payout of the harvest, in the names of the plain harvest's answer.
struct Payout {
    // The amounts start at zero, so whoever builds a payout names only what it gives. The pieces
    // are just id and grade here; the owned equipment comes into being in Pay.
    std::int64_t Golds = 0, Gems = 0, AccountExps = 0, SupplyBoxes = 0, RareSupplyBoxes = 0, CharacterTickets = 0;
    SlotAmounts Tickets;
    std::vector<std::pair<EquipmentId, Grade>> Equipments;
};

// Pays the payout into the account and fills the totals of the answer; the pieces it gave come back.
template <class Response>
std::vector<EquipmentData> Pay(OperationContext& context, const Payout& payout, Response& response) {
    UserGameData& data = context.Player();
    data.Gold += payout.Golds;
    data.FreeGem += payout.Gems;
    // GetOrAdd returns a reference to the entry and creates it when missing, so a player's first
    // box needs no special case.
    data.PackageBoxKeys.GetOrAdd(PackageBoxKey::NormalSupplyBox) += payout.SupplyBoxes;
    data.PackageBoxKeys.GetOrAdd(PackageBoxKey::RareSupplyBox) += payout.RareSupplyBoxes;
    data.HeroElement += payout.CharacterTickets;
    for (const auto& [slot, amount] : payout.Tickets)
        data.SetEquipmentElementAmount(slot, data.GetEquipmentElementAmount(slot) + amount);
    std::vector<EquipmentData> pieces;
    for (const auto& [id, grade] : payout.Equipments) {
        // The grant takes only the id, so the grade is set afterwards, and in two places: in the
        // local copy that goes into the answer and in the stored piece found by its InstanceId.
        // Setting just one would make the answer and the account differ.
        EquipmentData piece = GrantEquipment(context, id);
        piece.Grade = grade;
        data.Equipments.At(piece.InstanceId).Grade = grade;
        pieces.push_back(piece);
    }
    // Experience can bring a level up with rewards of its own, so it is granted before the totals
    // are read; otherwise the answer could show balances without them.
    GrantAccountExp(context, payout.AccountExps, response.LevelUpRewardData, response.AcquiredHeroesByLevelUp);
    response.ResultStamina = data.Stamina;
    response.StaminaLastUsedAt = data.StaminaLastUsedAt;
    response.HarvestStatus = data.HarvestStatusData;
    response.ResultAccountLevel = data.AccountLevel;
    response.ResultAccountExp = data.AccountExp;
    response.ResultGolds = data.Gold;
    response.ResultPaidGems = data.PaidGem;
    response.ResultFreeGems = data.FreeGem;
    response.ResultResurrectionCoins = data.ResurrectionCoin;
    response.ResultSupplyBoxes = data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox);
    response.ResultRareSupplyBoxes = data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox);
    response.ResultCharacterTickets = data.HeroElement;
    response.ResultArmorTickets = data.EquipmentElementArmor;
    response.ResultGlovesTickets = data.EquipmentElementGloves;
    response.ResultShoesTickets = data.EquipmentElementShoes;
    response.ResultNecklaceTickets = data.EquipmentElementNecklace;
    response.ResultRingTickets = data.EquipmentElementRing;
    return pieces;
}

// Calculating first means that the steps passed since the last calculation are paid too, even if
// the client never asked for one.
AcquireHarvestRewardResponse AcquireHarvest(OperationContext& context, DateTime now) {
    UserGameData& data = context.Player();
    Calculate(context, now);
    HarvestStatusData& harvest = data.HarvestStatusData;
    // The amounts are copied by value, since the status they come from is overwritten before Pay
    // runs.
    Payout payout{.Golds = harvest.AccumulatedGolds,
                  .Gems = harvest.AccumulatedGems,
                  .AccountExps = harvest.AccumulatedAccountExps,
                  .SupplyBoxes = harvest.AccumulatedSupplyBoxes,
                  .RareSupplyBoxes = harvest.AccumulatedRareSupplyBoxes,
                  .CharacterTickets = harvest.AccumulatedCharacterTickets,
                  .Tickets = {},
                  .Equipments = harvest.AccumulatedEquipments};
    // A slot without tickets gets no entry, so Pay touches only the slots that gain something.
    for (const EquipmentSlot slot : TicketSlots)
        if (const std::int64_t amount = *TicketsOf(harvest, slot))
            payout.Tickets.Set(slot, amount);
    // This has to be a copy, as harvest is a reference to the very object replaced next. It
    // supplies the quick harvest fields to carry over and the ticket counts for the answer.
    const HarvestStatusData kept = harvest;
    // Fields not named here fall back to their defaults, which is what clears the gathered
    // amounts; a new field that must outlive a collection has to be added to this list. Starting
    // at now drops the unfinished step: collecting after 25 minutes pays 2 steps, and the other 5
    // minutes are not carried over.
    harvest = HarvestStatusData{.HarvestedAt = now,
                                .CalculatedAt = now,
                                .QuickHarvestLeftChances = kept.QuickHarvestLeftChances,
                                .HasWatchedAdForQuickHarvest = kept.HasWatchedAdForQuickHarvest,
                                .QuickHarvestUpdatedAt = kept.QuickHarvestUpdatedAt};
    context.Achieve(AchievementId::AcquireHarvestReward, 1);
    AcquireHarvestRewardResponse response{.ResultCode = AcquireHarvestRewardResultCode::Success};
    // Called after the reset, so the status in the answer is already that of the new, empty
    // harvest.
    response.HarvestRewardEquipments = Pay(context, payout, response);
    response.HarvestRewardGolds = payout.Golds;
    response.HarvestRewardGems = payout.Gems;
    response.HarvestRewardAccountExps = payout.AccountExps;
    response.HarvestRewardSupplyBoxes = payout.SupplyBoxes;
    response.HarvestRewardRareSupplyBoxes = payout.RareSupplyBoxes;
    response.HarvestRewardCharacterTickets = payout.CharacterTickets;
    response.HarvestRewardArmorTickets = kept.AccumulatedArmorTickets;
    response.HarvestRewardGlovesTickets = kept.AccumulatedGlovesTickets;
    response.HarvestRewardShoesTickets = kept.AccumulatedShoesTickets;
    response.HarvestRewardNecklaceTickets = kept.AccumulatedNecklaceTickets;
    response.HarvestRewardRingTickets = kept.AccumulatedRingTickets;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

AcquireHarvestRewardResponse AcquireHarvestReward(OperationContext& context, const AcquireHarvestRewardRequest&) {
    return AcquireHarvest(context, context.Now);
}

// The offset moves the new HarvestedAt too. After collecting with an offset of one hour, plain
// requests count no steps until the clock has passed that hour.
AcquireHarvestRewardResponse TestAcquireHarvestReward(OperationContext& context,
                                                      const TEST_AcquireHarvestRewardRequest& request) {
    return AcquireHarvest(context, context.Now + request.OffsetToFuture);
}

// One advert a day; every other quick harvest costs stamina.
AcquireQuickHarvestRewardResponse AcquireQuickHarvestReward(OperationContext& context,
                                                            const AcquireQuickHarvestRewardRequest& request) {
    using Code = AcquireQuickHarvestRewardResultCode;
    UserGameData& data = context.Player();
    HarvestStatusData& harvest = data.HarvestStatusData;
    // Runs before the chances and the advert flag are read, so the checks below judge the state as
    // of now and not that of the last visit.
    harvest.CheckAndRefillQuickHarvestChances(context.Now, data.Subscriptions, GuildReputationLevel(context));
    if (harvest.QuickHarvestLeftChances < 1)
        return {.ResultCode = Code::NoQuickHarvestChancesLeft};
    if (request.ByWatchingAd && harvest.HasWatchedAdForQuickHarvest)
        return {.ResultCode = Code::AlreadyWatchedAd};
    if (!request.ByWatchingAd) {
        // The stored stamina is only the value at StaminaLastUsedAt; what has recovered since must
        // be worked out before comparing.
        const int stamina = StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt,
                                                                  data.Subscriptions, context.Now);
        if (stamina < GameConstants::QUICK_HARVEST_REQUIRED_STAMINA)
            return {.ResultCode = Code::InsufficientStamina};
        // Amount and time are written together. With 10 stored, 30 after recovery and a cost of
        // 15, the account keeps 15 as of now; leaving the old time in place would count the same
        // recovery again.
        data.Stamina = stamina - GameConstants::QUICK_HARVEST_REQUIRED_STAMINA;
        data.StaminaLastUsedAt = context.Now;
        context.Achieve(AchievementId::ConsumeStamina, GameConstants::QUICK_HARVEST_REQUIRED_STAMINA);
    }
    // An advert spares the stamina but not the chance: both kinds take one.
    --harvest.QuickHarvestLeftChances;
    // The earlier value is kept, so a harvest paid with stamina does not clear the mark of an
    // advert already watched.
    harvest.HasWatchedAdForQuickHarvest = harvest.HasWatchedAdForQuickHarvest || request.ByWatchingAd;
    const HarvestRewardStaticDataRepository& rewards = StaticDataRepository::Instance().HarvestRewards();
    const QuickHarvestRewardStaticData& quick =
        rewards.FindQuickHarvestRewardByChapterRequirement(data.ClearedHighestChapter);
    // These amounts depend on the chapter alone: neither the time passed nor the subscription
    // percent enters into them.
    Payout payout{.Golds = quick.Golds,
                  .Gems = quick.Gems,
                  .AccountExps = quick.AccountExps,
                  .SupplyBoxes = quick.SupplyBoxes,
                  .RareSupplyBoxes = quick.RareSupplyBoxes,
                  .CharacterTickets = quick.CharacterTickets};
    // Each ticket draws its own slot, so 4 tickets may fall as 2 armor, 1 shoes and 1 ring,
    // leaving the other slots without an entry.
    for (std::int64_t ticket = 0; ticket < quick.EquipmentTickets; ++ticket)
        ++payout.Tickets.GetOrAdd(TicketSlots[context.Random.Range(0, 5)]);
    for (std::int64_t piece = 0; piece < quick.Equipments; ++piece) {
        const HarvestEquipmentReward& drawn = rewards.GetRandomHarvestEquipmentReward(context.Random);
        payout.Equipments.emplace_back(drawn.EquipmentId, drawn.Grade);
    }
    context.Achieve(AchievementId::AcquireQuickHarvestReward, 1);
    Contribute(context, ContributionPointCategory::QuickHarvest);
    AcquireQuickHarvestRewardResponse response{.ResultCode = Code::Success};
    // The chance was taken before this call, so the status in the answer shows the lowered count.
    // HarvestedAt is not moved by this handler, and the running harvest goes on beside it.
    response.QuickHarvestRewardEquipments = Pay(context, payout, response);
    response.QuickHarvestRewardGolds = payout.Golds;
    response.QuickHarvestRewardGems = payout.Gems;
    response.QuickHarvestRewardAccountExps = payout.AccountExps;
    response.QuickHarvestRewardSupplyBoxes = payout.SupplyBoxes;
    response.QuickHarvestRewardRareSupplyBoxes = payout.RareSupplyBoxes;
    response.QuickHarvestRewardCharacterTickets = payout.CharacterTickets;
    // Read with GetOr because a slot that no ticket fell on has no entry in the payout.
    response.QuickHarvestRewardArmorTickets = payout.Tickets.GetOr(EquipmentSlot::Armor);
    response.QuickHarvestRewardGlovesTickets = payout.Tickets.GetOr(EquipmentSlot::Gloves);
    response.QuickHarvestRewardShoesTickets = payout.Tickets.GetOr(EquipmentSlot::Shoes);
    response.QuickHarvestRewardNecklaceTickets = payout.Tickets.GetOr(EquipmentSlot::Necklace);
    response.QuickHarvestRewardRingTickets = payout.Tickets.GetOr(EquipmentSlot::Ring);
    // Taken after Pay, so that progress recorded while paying can still go out with this answer.
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

// The request type named in each line must be the one its handler takes as second parameter; plain
// and TEST_ requests have handlers of their own because only the latter carry an offset.
void ServeHarvestOperations(GameServer& server) {
    server.Serve<CalculateHarvestRewardRequest>(&CalculateHarvestReward);
    server.Serve<TEST_CalculateHarvestRewardRequest>(&TestCalculateHarvestReward);
    server.Serve<AcquireHarvestRewardRequest>(&AcquireHarvestReward);
    server.Serve<TEST_AcquireHarvestRewardRequest>(&TestAcquireHarvestReward);
    server.Serve<AcquireQuickHarvestRewardRequest>(&AcquireQuickHarvestReward);
}

}  // namespace Server
