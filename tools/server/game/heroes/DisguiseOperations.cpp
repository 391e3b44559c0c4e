// Disguise kits on the server: which kit a hero wears and which are hidden, the effect slots' locks, rerolls and
// candidates, sculptures traded for kits or for a bundle, excess promotion points cashed in, and affinity, raised by
// daily talks and the fights it joins, and paid out in gems.
#include "shared/protocols/DisguiseOperations.h"
#include "server/game/Grants.h"
#include "server/game/heroes/Companions.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Server {
namespace {

// The bundle an anniversary sculpture left over is worth.
constexpr std::string_view AnniversarySculptureRewardId = "SculptureExchangeReward";

const DisguiseStaticDataRepository& Disguises() {
    return StaticDataRepository::Instance().Disguises();
}

const AffinityStaticDataRepository& Affinities() {
    return StaticDataRepository::Instance().Affinities();
}

bool IsEffectSlotGrade(DisguiseGrade grade) {
    return std::ranges::find(GameConstants::DISGUISE_GRADES_WITH_EFFECT, grade) !=
           GameConstants::DISGUISE_GRADES_WITH_EFFECT.end();
}

// Compares the hero type inside each entry, not the key that the entry is stored under.
bool OwnsHero(const UserGameData& data, HeroType hero) {
    return std::ranges::any_of(data.Heroes, [&](const auto& entry) { return entry.second.HeroType == hero; });
}

// The checks that every slot operation makes, in the order of their codes; the owned kit when all pass.
template <class Code>
std::variant<Code, DisguiseKitData*> FindSlotKit(UserGameData& data, DisguiseKitId id, DisguiseGrade slotGrade,
                                                 bool refusesLockedSlot) {
    // Code is the result enum of the calling operation, so one set of checks can answer in each
    // operation's own codes. On success the pointer leads into data.DisguiseKits, and changes
    // through it are changes to the player's data.
    const DisguiseKitStaticData* kit = Disguises().FindDisguiseKit(id);
    if (!kit)
        return Code::InvalidDisguiseKitId;
    // Default kits are refused before ownership is looked at, so one that has a record of its own,
    // as affinity can give it, is still refused here.
    if (kit->IsDefault)
        return Code::DefaultKit;
    if (!IsEffectSlotGrade(slotGrade))
        return Code::InvalidTargetSlotGrade;
    DisguiseKitData* owned = data.DisguiseKits.Find(id);
    if (!owned)
        return Code::NotOwnedDisguiseKit;
    // The lock check is compiled only for enums that have a TargetSlotLocked code; the others
    // could not name the refusal. The flag then lets an operation with such a code decide whether
    // a lock matters to it.
    if constexpr (requires { Code::TargetSlotLocked; })
        if (refusesLockedSlot && owned->ResetLockedSlots.contains(slotGrade))
            return Code::TargetSlotLocked;
    // A kit's own grade is still within reach: only slots above it are refused.
    if (slotGrade > owned->Grade)
        return Code::TargetSlotGradeOverDisguiseKitGrade;
    return owned;
}

SelectDisguiseKitResponse SelectDisguiseKit(OperationContext& context, const SelectDisguiseKitRequest& request) {
    using Code = SelectDisguiseKitResultCode;
    UserGameData& data = context.Player();
    const DisguiseKitStaticData* kit = Disguises().FindDisguiseKit(request.TargetDisguiseKit);
    if (!kit)
        return {.ResultCode = Code::InvalidDisguiseKitId};
    // A default kit passes without being owned, which is why the hero it belongs to is checked
    // separately below.
    if (!DisguiseExtension::IsDefaultKitOrOwnedDisguiseKit(data.DisguiseKits, kit->Id))
        return {.ResultCode = Code::NotOwnedDisguiseKit};
    if (!OwnsHero(data, kit->TargetHero))
        return {.ResultCode = Code::NotOwnedHero};
    // Compares with the kit that is in effect for the hero, as DisguiseExtension resolves it,
    // rather than with the raw entry in SelectedDisguiseKits.
    if (DisguiseExtension::GetSelectedDisguiseKitId(data.SelectedDisguiseKits, kit->TargetHero) == kit->Id)
        return {.ResultCode = Code::AlreadySelected};
    // The selection is kept per hero, so setting it replaces the hero's previous kit and leaves
    // other heroes alone.
    data.SelectedDisguiseKits.Set(kit->TargetHero, kit->Id);
    return {.ResultCode = Code::Success, .TargetHero = kit->TargetHero, .SelectedDisguiseKit = kit->Id};
}

HideDisguiseKitResponse HideDisguiseKit(OperationContext& context, const HideDisguiseKitRequest& request) {
    using Code = HideDisguiseKitResultCode;
    UserGameData& data = context.Player();
    const DisguiseKitStaticData* kit = Disguises().FindDisguiseKit(request.TargetDisguiseKit);
    if (!kit)
        return {.ResultCode = Code::InvalidDisguiseKitId};
    if (kit->IsDefault)
        return {.ResultCode = Code::DefaultKit};
    if (!data.DisguiseKits.Contains(kit->Id))
        return {.ResultCode = Code::NotOwnedDisguiseKit};
    // The request names the wanted state instead of toggling it, so sending it twice ends the same
    // way and still succeeds. The hero's selection is not touched by hiding.
    if (request.HideTargetDisguiseKit)
        data.HiddenDisguiseKits.insert(kit->Id);
    else
        data.HiddenDisguiseKits.erase(kit->Id);
    return {.ResultCode = Code::Success, .HiddenDisguiseKits = data.HiddenDisguiseKits};
}

LockDisguiseEffectSlotResponse LockDisguiseEffectSlot(OperationContext& context,
                                                      const LockDisguiseEffectSlotRequest& request) {
    using Code = LockDisguiseEffectSlotResultCode;
    // Passing false lets a locked slot through; otherwise a lock could not be taken off again.
    auto found = FindSlotKit<Code>(context.Player(), request.TargetDisguiseKit, request.TargetSlotGrade, false);
    if (const Code* refused = std::get_if<Code>(&found))
        return {.ResultCode = *refused};
    DisguiseKitData& kit = *std::get<DisguiseKitData*>(found);
    // As with hiding, the request gives the wanted state, so locking a locked slot or unlocking an
    // open one succeeds and changes nothing.
    if (request.LockTargetSlot)
        kit.ResetLockedSlots.insert(request.TargetSlotGrade);
    else
        kit.ResetLockedSlots.erase(request.TargetSlotGrade);
    return {.ResultCode = Code::Success, .ResultDisguiseKitData = kit};
}

// A crown that has come too often at one tier is given at the next; either way it is counted.
DisguiseEffectData RollCandidate(OperationContext& context, DisguiseKitData& kit, DisguiseGrade slotGrade) {
    DisguiseEffectData effect = DisguiseExtension::GetRandomDisguiseEffect(kit.Id, slotGrade, context.Random);
    const DisguiseEffectPoolStaticData* pool = Disguises().FindDisguiseEffectPool(kit.Id);
    // A kit without a pool, or a pool without a crown for this slot grade, leaves crown null; the
    // roll is then returned as it came and nothing is counted.
    const auto* crown = pool ? pool->CrownDisguiseEffects.Find(slotGrade) : nullptr;
    if (crown && crown->first == effect.Type) {
        // The upgrade is looked up with the tier that was rolled, before this crown is counted, so
        // the decision rests on the crowns that came earlier.
        if (const auto upgraded = DisguiseEffectRerollLimiter::GetGuaranteedUpgradeTier(kit, slotGrade, effect.Tier))
            effect.Tier = *upgraded;
        // Counts the tier that is really given: a crown moved up to the next tier is counted there
        // and not at the tier it was rolled at.
        DisguiseEffectRerollLimiter::OnCrownAcquired(kit, slotGrade, effect.Tier);
    }
    return effect;
}

RerollDisguiseEffectCandidateResponse RerollDisguiseEffectCandidate(
    OperationContext& context, const RerollDisguiseEffectCandidateRequest& request) {
    using Code = RerollDisguiseEffectCandidateResultCode;
    UserGameData& data = context.Player();
    // Passing true refuses a locked slot before a price is looked up or paid.
    auto found = FindSlotKit<Code>(data, request.TargetDisguiseKit, request.TargetSlotGrade, true);
    if (const Code* refused = std::get_if<Code>(&found))
        return {.ResultCode = *refused};
    DisguiseKitData& kit = *std::get<DisguiseKitData*>(found);
    const DisguiseEffectSlotResetStaticData* price = Disguises().FindDisguiseEffectSlotReset(request.TargetSlotGrade);
    if (!price)
        return {.ResultCode = Code::SystemError};
    // All three balances are checked before one of them is reduced, so a player short of a single
    // currency loses nothing of the other two.
    if (data.Gold < price->RequiredGold || data.GetTotalGemAmount() < price->RequiredGem ||
        data.StarCandy < price->RequiredStarCandy)
        return {.ResultCode = Code::NotEnoughCurrency};
    data.Gold -= price->RequiredGold;
    SpendGems(data, price->RequiredGem);
    data.StarCandy -= price->RequiredStarCandy;
    // Spending is reported before TakeAchievements is called for the answer, so that the progress
    // made here can go out with it.
    context.Achieve(AchievementId::ConsumeGold, price->RequiredGold);
    context.Achieve(AchievementId::ConsumeGem, price->RequiredGem);
    // The roll goes to the candidates, not into the slot: the effect in use stays until the
    // candidate is applied. Another reroll overwrites a candidate that was not applied, and its
    // price is not given back.
    kit.DisguiseEffectCandidates.Set(request.TargetSlotGrade, RollCandidate(context, kit, request.TargetSlotGrade));
    return {.ResultCode = Code::Success,
            .ResultGold = data.Gold,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .ResultStarCandy = data.StarCandy,
            .ResultDisguiseKitData = kit,
            .UpdatedAchievements = context.TakeAchievements()};
}

ApplyDisguiseEffectCandidateResponse ApplyDisguiseEffectCandidate(OperationContext& context,
                                                                  const ApplyDisguiseEffectCandidateRequest& request) {
    using Code = ApplyDisguiseEffectCandidateResultCode;
    // The lock is checked here as well, so a slot locked after its reroll keeps its effect until
    // it is unlocked; the candidate waits meanwhile.
    auto found = FindSlotKit<Code>(context.Player(), request.TargetDisguiseKit, request.TargetSlotGrade, true);
    if (const Code* refused = std::get_if<Code>(&found))
        return {.ResultCode = *refused};
    DisguiseKitData& kit = *std::get<DisguiseKitData*>(found);
    const DisguiseEffectData* candidate = kit.DisguiseEffectCandidates.Find(request.TargetSlotGrade);
    if (!candidate)
        return {.ResultCode = Code::NoDisguiseEffectCandidate};
    // The candidate pointer leads into DisguiseEffectCandidates, so the effect has to be copied
    // into the slot before the entry is removed.
    kit.DisguiseEffectSlots.Set(request.TargetSlotGrade, *candidate);
    // A candidate can be applied once: a second request finds none and answers
    // NoDisguiseEffectCandidate.
    kit.DisguiseEffectCandidates.Remove(request.TargetSlotGrade);
    return {.ResultCode = Code::Success, .ResultDisguiseKitData = kit};
}

// Points beyond the highest grade are worth what the moon-candy shop asks for a point.
ConvertDisguiseKitPromotionPointResponse ConvertDisguiseKitPromotionPoint(
    OperationContext& context, const ConvertDisguiseKitPromotionPointRequest& request) {
    using Code = ConvertDisguiseKitPromotionPointResultCode;
    UserGameData& data = context.Player();
    // Only the player's own kits are searched, so an id that does not exist gets the same answer
    // as a kit that is not owned.
    DisguiseKitData* kit = data.DisguiseKits.Find(request.TargetDisguiseKitId);
    if (!kit)
        return {.ResultCode = Code::NotOwnedDisguiseKit};
    // Below the highest grade the points are still needed for promotion, so they cannot be cashed
    // in.
    if (kit->Grade < GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE)
        return {.ResultCode = Code::NotMaxGrade};
    if (kit->PromotionPoint <= 0)
        return {.ResultCode = Code::NoExcessPromotionPoints};
    // Reads the points and zeroes them in one step, so the same points cannot be paid twice; a
    // repeated request ends at NoExcessPromotionPoints. With 5 points, the player gets five times
    // the shop's price for one.
    const std::int64_t points = std::exchange(kit->PromotionPoint, 0);
    const std::int64_t candies = points * GameConstants::MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT;
    data.MoonCandy += candies;
    return {.ResultCode = Code::Success,
            .ConvertedPromotionPoints = points,
            .ConvertedMoonCandies = candies,
            .ResultMoonCandies = data.MoonCandy,
            .ResultDisguiseKitData = *kit,
            .UpdatedAchievements = context.TakeAchievements()};
}

ExchangeSculptureForDisguiseKitResponse ExchangeSculptureForDisguiseKit(
    OperationContext& context, const ExchangeSculptureForDisguiseKitRequest& request) {
    using Code = ExchangeSculptureForDisguiseKitResultCode;
    UserGameData& data = context.Player();
    const SculptureStaticData* sculpture = Disguises().FindSculpture(request.TargetSculptureId);
    if (!sculpture)
        return {.ResultCode = Code::InvalidSculptureId};
    if (!Disguises().FindDisguiseKit(request.TargetDisguiseKitId))
        return {.ResultCode = Code::InvalidDisguiseKitId};
    // A sculpture can be traded only for the kits that its own row lists, even when the kit asked
    // for exists.
    if (std::ranges::find(sculpture->TargetDisguiseKits, request.TargetDisguiseKitId) ==
        sculpture->TargetDisguiseKits.end())
        return {.ResultCode = Code::NotExchangablePair};
    if (data.Sculptures.GetOr(sculpture->Id) < 1)
        return {.ResultCode = Code::HasNoSculpture};
    const DisguiseKitData* owned = data.DisguiseKits.Find(request.TargetDisguiseKitId);
    // A kit already at the highest grade is refused while the sculpture is still in hand. A kit
    // that is not owned leaves this pointer null and passes.
    if (owned && owned->Grade >= GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE)
        return {.ResultCode = Code::AlreadyMaxGrade};
    // The sculpture is taken only after the last check that can refuse. One is used per exchange,
    // whether the kit is new to the player or promoted.
    data.Sculptures.Set(sculpture->Id, data.Sculptures.GetOr(sculpture->Id) - 1);
    DisguiseExtension::AddNewDisguiseKitOrPromote(data.DisguiseKits, request.TargetDisguiseKitId, context.Random);
    return {.ResultCode = Code::Success,
            .ResultSculptureId = sculpture->Id,
            .ResultSculptureAmount = data.Sculptures.At(sculpture->Id),
            .ResultDisguiseKit = data.DisguiseKits.At(request.TargetDisguiseKitId),
            .UpdatedAchievements = context.TakeAchievements()};
}

// The sculptures that a bundle takes once their events near the end, with its price in sculptures.
std::optional<std::pair<std::string_view, std::int64_t>> SculptureBundleOf(SculptureId sculpture) {
    // First comes the id of the bundle, then how many sculptures one bundle costs. The two
    // first-year sculptures cost one each; the two Ostrel2 sculptures lead to the same bundle, but
    // each has its own price.
    switch (sculpture) {
        case SculptureId::FirstYearA:
        case SculptureId::FirstYearB: return std::pair{AnniversarySculptureRewardId, std::int64_t(1)};
        case SculptureId::Ostrel2A:
            return std::pair{GameConstants::OSTREL2_REMINING_SCULPTURE_EXCHANGE_ITEM_WRAPPER_ID,
                             GameConstants::OSTREL2A_REMAINING_SCULPTURE_RANDOM_BOX_PRICE};
        case SculptureId::Ostrel2B:
            return std::pair{GameConstants::OSTREL2_REMINING_SCULPTURE_EXCHANGE_ITEM_WRAPPER_ID,
                             GameConstants::OSTREL2B_REMAINING_SCULPTURE_RANDOM_BOX_PRICE};
        // Sculptures without a bundle give nothing, which the exchange below answers with
        // InvalidSculptureId.
        default: return std::nullopt;
    }
}

ExchangeSculptureForItemWrapperResponse ExchangeSculptureForItemWrapper(
    OperationContext& context, const ExchangeSculptureForItemWrapperRequest& request) {
    using Code = ExchangeSculptureForItemWrapperResultCode;
    UserGameData& data = context.Player();
    const auto bundle = SculptureBundleOf(request.TargetSculptureId);
    if (!bundle)
        return {.ResultCode = Code::InvalidSculptureId};
    const auto& [bundleId, price] = *bundle;
    const std::int64_t held = data.Sculptures.GetOr(request.TargetSculptureId);
    // The refusal is the same for holding none and for holding too few: 2 sculptures at a price of
    // 3 also answer HasNoSculpture.
    if (held < price)
        return {.ResultCode = Code::HasNoSculpture};
    // One request buys one bundle, however many sculptures are held: 7 at a price of 3 leave 4,
    // and the next bundle needs another request.
    data.Sculptures.Set(request.TargetSculptureId, held - price);
    ExchangeSculptureForItemWrapperResponse response{.ResultCode = Code::Success};
    response.AcquiredItemWrapper =
        GrantItemWrapper(context, StaticDataRepository::Instance().ItemWrappers().Get(bundleId));
    response.ResultSculptureId = request.TargetSculptureId;
    // Read again after the grant instead of reusing held - price, so the answer gives the count as
    // it is stored at the end.
    response.ResultSculptureAmount = data.Sculptures.GetOr(request.TargetSculptureId);
    // Taken after the grant, so that achievements recorded while the bundle is paid out can go
    // with this answer.
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// Affinity belongs to the kits that have affinity effects; a default kit gets its record when first talked to.
template <class Code>
std::variant<Code, DisguiseKitData*> FindAffinityKit(UserGameData& data, DisguiseKitId id) {
    const DisguiseKitStaticData* kit = Disguises().FindDisguiseKit(id);
    if (!kit)
        return Code::InvalidDisguiseKitId;
    if (!DisguiseExtension::IsDefaultKitOrOwnedDisguiseKit(data.DisguiseKits, id))
        return Code::NotOwnedDisguiseKit;
    // Checked before a record is made, so a kit whose affinity is not released does not gain one
    // here.
    if (!Affinities().IsReleased(id))
        return Code::NotReleased;
    // Only a default kit can reach this without a record, since the ownership check above has
    // refused the others. The record is added before the caller makes its own further checks.
    if (!data.DisguiseKits.Contains(id)) {
        DisguiseKitData created = DisguiseKitData::CreateDefaultKit(kit->TargetHero);
        // The Id is set to the key that the record is stored under, because callers go on to use
        // kit.Id for lookups and daily counts.
        created.Id = id;
        data.DisguiseKits.Add(id, created);
    }
    // Looks the record up in the map so that the pointer leads to the stored one and not to the
    // local it was copied from. It must not be kept across changes to the map.
    return &data.DisguiseKits.At(id);
}

// The points are spent level by level, as far as they reach, up to the highest level that has a row.
void GainAffinityPoints(DisguiseKitData& kit, std::int64_t points) {
    // Suppose level 1 asks for 100 points and level 2 for 150, and level 3 asks for more than 40.
    // A kit at level 1 with 90 points that gains 200 has 290, pays 100 for level 2, pays 150 for
    // level 3 and keeps 40. At the highest level the points are still added, but not spent.
    kit.AffinityPoint += points;
    while (kit.AffinityLevel < GameConstants::MAX_DISGUISE_KIT_AFFINITY_LEVEL) {
        const DisguiseAffinityLevelStaticData* level = Affinities().FindAffinityLevel(kit.AffinityLevel);
        if (!level || kit.AffinityPoint < level->AffinityPointsForNextLevel)
            break;
        kit.AffinityPoint -= level->AffinityPointsForNextLevel;
        ++kit.AffinityLevel;
    }
}

bool IsAffinityOpen(const UserGameData& data) {
    const ContentLockStaticData* lock =
        StaticDataRepository::Instance().ContentLocks().Get(ContentType::DisguiseAffinity);
    if (!lock)
        return true;
    // The account level is required in each case. Beside it, either enough kits or a cleared
    // chapter above 2 will do, so a player with few kits gets in once ClearedHighestChapter is 3.
    return data.AccountLevel >= lock->OpenConditionAccountLevel &&
           (data.DisguiseKits.Count() >= lock->OpenConditionValue || data.ClearedHighestChapter > 2);
}

// Every reward from the last one claimed up to the level asked for is paid at once.
ClaimAffinityLevelRewardResponse ClaimAffinityLevelReward(OperationContext& context,
                                                          const ClaimAffinityLevelRewardRequest& request) {
    using Code = ClaimAffinityLevelRewardResultCode;
    UserGameData& data = context.Player();
    auto found = FindAffinityKit<Code>(data, request.TargetDisguiseKit);
    if (const Code* refused = std::get_if<Code>(&found))
        return {.ResultCode = *refused};
    DisguiseKitData& kit = *std::get<DisguiseKitData*>(found);
    if (request.TargetAffinityLevel > kit.AffinityLevel)
        return {.ResultCode = Code::AffinityLevelNotReached};
    // Claims only move upwards: a level at or below the last one claimed counts as paid, because
    // the claim that passed it included its gems.
    if (request.TargetAffinityLevel <= kit.LastClaimedAffinityLevelReward)
        return {.ResultCode = Code::AlreadyClaimed};
    const std::vector<AffinityEffectStaticData>* effects = Affinities().FindAffinityEffects(kit.Id);
    const auto hasReward = [&](const AffinityEffectStaticData& effect) {
        return effect.AffinityLevel == request.TargetAffinityLevel;
    };
    // The level asked for needs a row of its own. Unclaimed rewards at lower levels are not
    // enough, so the caller has to name a level that has one.
    if (!effects || std::ranges::none_of(*effects, hasReward))
        return {.ResultCode = Code::NoRewardForLevel};
    std::int64_t gems = 0;
    // The range leaves out the last claimed level and includes the target. With level 2 claimed
    // and level 5 asked for, rows of 10 gems at level 3 and 20 at level 5 pay 30, and a row at
    // level 2 is passed over.
    for (const AffinityEffectStaticData& effect : *effects)
        if (effect.AffinityLevel > kit.LastClaimedAffinityLevelReward &&
            effect.AffinityLevel <= request.TargetAffinityLevel)
            gems += effect.RewardGems;
    // Set after the sum, which still needs the old value: moved ahead of the loop, it would leave
    // no level in the range and pay nothing.
    kit.LastClaimedAffinityLevelReward = request.TargetAffinityLevel;
    data.FreeGem += gems;
    return {.ResultCode = Code::Success,
            .ResultDisguiseKitData = kit,
            .AcquiredFreeGems = gems,
            .ResultFreeGem = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

DailyConversationResponse DailyConversation(OperationContext& context, const DailyConversationRequest& request) {
    using Code = DailyConversationResultCode;
    UserGameData& data = context.Player();
    // Comes before the kit is looked up, so a player without access does not get a record for a
    // default kit.
    if (!IsAffinityOpen(data))
        return {.ResultCode = Code::ContentLocked};
    auto found = FindAffinityKit<Code>(data, request.TargetDisguiseKit);
    if (const Code* refused = std::get_if<Code>(&found))
        return {.ResultCode = *refused};
    DisguiseKitData& kit = *std::get<DisguiseKitData*>(found);
    DisguiseAffinityMissionStatusData& status = data.DisguiseAffinityMissionStatusData;
    // The counts have to be brought to the current day before they are read, or talks of an
    // earlier day would use up today's chances.
    status.CheckAndResetDaily(context.Now);
    // Two limits apply together: the talks left with this kit and those left for the whole
    // account. Either one running out refuses the talk.
    if (status.GetLeftDailyConversationCount(kit.Id) < 1 || status.GetLeftDailyConversationCountPerAccount() <= 0)
        return {.ResultCode = Code::NoRemainingChances};
    const int count = status.GetDailyConversationCount(kit.Id) + 1;
    status.DailyConversationCounts.Set(kit.Id, count);
    GainAffinityPoints(kit, GameConstants::AFFINITY_POINTS_ON_DAILY_CONVERSATION);
    // The line is chosen after the points are added, so a talk that raises the affinity level
    // already speaks with the voice of the new one.
    const auto line = Affinities().MessageSelector().SelectAffinityMessage(kit.Id, kit.AffinityLevel, request.Language,
                                                                           false, Affinities(), context.Random);
    DailyConversationResponse response{
        .ResultCode = Code::Success, .ResultDisguiseKitData = kit, .DailyConversationCount = count};
    // Having no line to show does not undo the talk: the points and the count stand, and the
    // message fields keep their defaults.
    if (line) {
        response.MessageKey = line->first;
        response.Message = line->second;
    }
    return response;
}

TEST_SetAffinityLevelResponse TestSetAffinityLevel(OperationContext& context,
                                                   const TEST_SetAffinityLevelRequest& request) {
    using Code = TEST_SetAffinityLevelResultCode;
    DisguiseKitData* kit = context.Player().DisguiseKits.Find(request.TargetDisguiseKit);
    // Works only on a kit that has a record; a default kit that has none yet fails. Both 0 and the
    // highest level are accepted.
    if (!kit || request.AffinityLevel < 0 || request.AffinityLevel > GameConstants::MAX_DISGUISE_KIT_AFFINITY_LEVEL)
        return {.ResultCode = Code::Fail};
    kit->AffinityLevel = request.AffinityLevel;
    // Points left from the old level would otherwise count towards the next one. The last claimed
    // reward stays as it is, so gems already paid are not paid again after the level is lowered.
    kit->AffinityPoint = 0;
    return {.ResultCode = Code::Success, .ResultDisguiseKitData = *kit};
}

}  // namespace

std::optional<DailyCompanion> FightTogether(OperationContext& context, HeroType hero) {
    UserGameData& data = context.Player();
    const DisguiseKitId id = DisguiseExtension::GetSelectedDisguiseKitId(data.SelectedDisguiseKits, hero);
    // These checks cover each refusal that FindAffinityKit can make, which is what allows its
    // result to be used below without testing for a code. A check added there has to be added here
    // too, or std::get would throw.
    if (!IsAffinityOpen(data) || !Disguises().FindDisguiseKit(id) ||
        !DisguiseExtension::IsDefaultKitOrOwnedDisguiseKit(data.DisguiseKits, id) || !Affinities().IsReleased(id))
        return std::nullopt;
    DisguiseAffinityMissionStatusData& status = data.DisguiseAffinityMissionStatusData;
    status.CheckAndResetDaily(context.Now);
    const int count = status.GetDailyCompanionCount(id);
    // A kit past its daily limit still comes back, with 0 points and an unchanged count, so the
    // caller can tell it from a kit that has no affinity at all.
    if (count >= GameConstants::MAX_DAILY_COMPANION_COUNT)
        return DailyCompanion{.Kit = id, .Count = count, .Points = 0};
    // The conversation's codes only fill the template parameter; none of them is read here. A
    // default kit gets its record at this point, on its first fight that earns points.
    DisguiseKitData& kit = *std::get<DisguiseKitData*>(FindAffinityKit<DailyConversationResultCode>(data, id));
    GainAffinityPoints(kit, GameConstants::AFFINITY_POINTS_ON_DAILY_COMPANION);
    status.DailyCompanionCounts.Set(id, count + 1);
    // The count includes this fight: the first of the day finds 0 stored and returns 1.
    return DailyCompanion{.Kit = id, .Count = count + 1, .Points = GameConstants::AFFINITY_POINTS_ON_DAILY_COMPANION};
}

// Ties each request type to the function that answers it; a new operation in this namespace is not
// reachable by request until it is added here. FightTogether is absent because it answers no
// request and is called directly.
void ServeDisguiseOperations(GameServer& server) {
    server.Serve<SelectDisguiseKitRequest>(&SelectDisguiseKit);
    server.Serve<HideDisguiseKitRequest>(&HideDisguiseKit);
    server.Serve<LockDisguiseEffectSlotRequest>(&LockDisguiseEffectSlot);
    server.Serve<RerollDisguiseEffectCandidateRequest>(&RerollDisguiseEffectCandidate);
    server.Serve<ApplyDisguiseEffectCandidateRequest>(&ApplyDisguiseEffectCandidate);
    server.Serve<ConvertDisguiseKitPromotionPointRequest>(&ConvertDisguiseKitPromotionPoint);
    server.Serve<ExchangeSculptureForDisguiseKitRequest>(&ExchangeSculptureForDisguiseKit);
    server.Serve<ExchangeSculptureForItemWrapperRequest>(&ExchangeSculptureForItemWrapper);
    server.Serve<ClaimAffinityLevelRewardRequest>(&ClaimAffinityLevelReward);
    server.Serve<DailyConversationRequest>(&DailyConversation);
    server.Serve<TEST_SetAffinityLevelRequest>(&TestSetAffinityLevel);
}

}  // namespace Server
