/*
 * Resolves which kit a hero wears and shows, and gathers that kit's effects from static data and
 * the player's own slots. Acquiring a kit or raising its grade ends in a roll that fills the slot
 * of the grade reached, drawing first the effect type and then its tier. The limiter at the end
 * works on the crown counts stored in the kit: one function reads them to decide on an upgrade,
 * another writes them once a crown is acquired. Its two halves share nothing but the kit.
 */
#include "shared/game_logic/DisguiseExtension.h"

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Shared {
namespace {

const DisguiseStaticDataRepository& Disguises() {
    return StaticDataRepository::Instance().Disguises();
}

DisguiseGrade NextGrade(DisguiseGrade grade) {
    return static_cast<DisguiseGrade>(ToNumber(grade) + 1);
}

// Tiers climb Low, Medium, High.
std::optional<DisguiseEffectTier> NextTier(DisguiseEffectTier tier) {
    if (tier == DisguiseEffectTier::High)
        return std::nullopt;
    return static_cast<DisguiseEffectTier>(ToNumber(tier) + 1);
}

std::int64_t CrownCount(const DisguiseKitData& kit, DisguiseGrade slotGrade, DisguiseEffectTier tier) {
    // A slot grade without an entry has had no crown yet and reads as 0; the lookup adds nothing
    // to the kit.
    const auto* counts = kit.CrownDisguiseEffectAcquireCounts.Find(slotGrade);
    return counts ? counts->GetOr(tier) : 0;
}

}  // namespace

namespace DisguiseExtension {

DisguiseKitId GetDefaultKitId(HeroType hero) {
    return Disguises().GetDefaultKitId(hero);
}

DisguiseKitId GetSelectedDisguiseKitId(const SelectedDisguiseKitMap& selectedDisguiseKits, HeroType hero) {
    if (const DisguiseKitId* selected = selectedDisguiseKits.Find(hero))
        return *selected;
    return GetDefaultKitId(hero);
}

DisguiseKitId GetDisplayedDisguiseKitId(const SelectedDisguiseKitMap& selectedDisguiseKits,
                                        const std::set<DisguiseKitId>& hiddenDisguiseKits, HeroType hero) {
    const DisguiseKitId selected = GetSelectedDisguiseKitId(selectedDisguiseKits, hero);
    // Hiding changes only what is displayed. If the selected kit is itself the default one, it is
    // shown even when hidden.
    return hiddenDisguiseKits.contains(selected) ? GetDefaultKitId(hero) : selected;
}

std::vector<DisguiseEffectData> GetAllDisguiseEffects(const DisguiseKitMap& disguiseKits, DisguiseKitId id) {
    std::vector<DisguiseEffectData> effects;
    // The base effect needs no ownership, so a kit the player lacks, such as a default one, can
    // still give it. The slot effects below come only from an owned kit.
    if (const auto base = Disguises().FindBaseEffect(id))
        effects.push_back(*base);
    if (const DisguiseKitData* kit = disguiseKits.Find(id))
        for (const DisguiseGrade grade : GameConstants::DISGUISE_GRADES_WITH_EFFECT)
            if (const DisguiseEffectData* effect = kit->DisguiseEffectSlots.Find(grade))
                effects.push_back(*effect);
    return effects;
}

bool IsDefaultKitOrOwnedDisguiseKit(const DisguiseKitMap& disguiseKits, DisguiseKitId id) {
    const DisguiseKitStaticData* kit = Disguises().FindDisguiseKit(id);
    // An id unknown to the static data is refused even if the map holds it.
    return kit && (kit->IsDefault || disguiseKits.Contains(id));
}

int GetDisguiseKitCountWithoutDefault(const DisguiseKitMap& disguiseKits) {
    int count = 0;
    for (const auto& [id, kit] : disguiseKits)
        if (const DisguiseKitStaticData* data = Disguises().FindDisguiseKit(id); data && !data->IsDefault)
            ++count;
    return count;
}

void AcquirePromotionPoints(DisguiseKitData& kit, std::int64_t points, Random& random) {
    kit.PromotionPoint += points;
    // One call can climb several grades, and each is paid at the price of the grade being left.
    // Without a promotion entry the climb stops and the remaining points stay on the kit.
    while (kit.Grade < GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE) {
        const DisguiseKitPromotionStaticData* promotion = Disguises().FindDisguiseKitPromotion(kit.Grade);
        if (!promotion || kit.PromotionPoint < promotion->PromotionPointsForNextGrade)
            break;
        kit.PromotionPoint -= promotion->PromotionPointsForNextGrade;
        kit.Grade = NextGrade(kit.Grade);
        // The grade has to be raised before this roll, since it names both the slot to fill and
        // the pools to draw from.
        kit.DisguiseEffectSlots.Set(kit.Grade, GetRandomDisguiseEffect(kit.Id, kit.Grade, random));
    }
}

std::optional<std::int64_t> AddNewDisguiseKitOrPromote(DisguiseKitMap& disguiseKits, DisguiseKitId id, Random& random) {
    if (DisguiseKitData* owned = disguiseKits.Find(id)) {
        // The compensation is read from the grade C entry whatever grade the owned kit has
        // reached, because a duplicate arrives as a new grade C kit. Without that entry it is 0,
        // and the caller still gets a value, which tells a duplicate from a new kit.
        const DisguiseKitPromotionStaticData* promotion = Disguises().FindDisguiseKitPromotion(DisguiseGrade::C);
        const std::int64_t points = promotion ? promotion->CompensationPromotionPoint : 0;
        AcquirePromotionPoints(*owned, points, random);
        return points;
    }
    DisguiseKitData kit{.Id = id, .Grade = DisguiseGrade::C};
    kit.DisguiseEffectSlots.Add(DisguiseGrade::C, GetRandomDisguiseEffect(id, DisguiseGrade::C, random));
    disguiseKits.Add(id, std::move(kit));
    return std::nullopt;
}

DisguiseEffectTier GetRandomDisguiseEffectTier(Random& random) {
    const int drawn = random.Range(0, 1000);
    // Of the drawn values, the 700 from 0 to 699 give Low, the 235 from 700 to 934 give Medium,
    // and those above give High.
    if (drawn <= 699)
        return DisguiseEffectTier::Low;
    if (drawn <= 934)
        return DisguiseEffectTier::Medium;
    return DisguiseEffectTier::High;
}

DisguiseEffectType GetRandomDisguiseEffectType(const DisguiseEffectPoolStaticData& pool, DisguiseGrade slotGrade,
                                               Random& random) {
    // One draw is laid over the weights placed end to end: the pools of every grade up to the
    // slot's, then the crown. With pool weights 50 and 30 and a crown of 20, a draw of 60 passes
    // 50 and takes the second type, while 85 passes 80 and takes the crown.
    const int drawn = random.Range(0, pool.GetTotalWeightForSlot(slotGrade));
    int running = 0;
    for (const DisguiseGrade grade : GameConstants::DISGUISE_GRADES_WITH_EFFECT) {
        // Stopping here relies on the grades being listed in ascending order.
        if (grade > slotGrade)
            break;
        if (const auto* effects = pool.DisguiseEffectPools.Find(grade))
            for (const auto& [type, weight] : *effects)
                if ((running += weight) > drawn)
                    return type;
    }
    const auto& [crown, weight] = pool.CrownDisguiseEffects.At(slotGrade);
    if (running + weight > drawn)
        return crown;
    // Only weights of zero or below get here; the roll still has to give the slot an effect.
    SharedLogger::I().Error(
        Format("{0} 변장 키트의 {1} 슬롯 효과를 가중치로 뽑지 못했습니다. 뽑은 값[{2}] 가중치 합[{3}]", pool.Id,
               slotGrade, drawn, running + weight));
    const DisguiseGrade first = GameConstants::DISGUISE_GRADES_WITH_EFFECT.front();
    return random.Pick(pool.DisguiseEffectPools.At(first)).first;
}

DisguiseEffectData GetRandomDisguiseEffect(DisguiseKitId id, DisguiseGrade slotGrade, Random& random) {
    const DisguiseEffectPoolStaticData* pool = Disguises().FindDisguiseEffectPool(id);
    if (!pool)
        throw LogicErrorException(Format("{0} 변장 키트의 효과 풀이 없습니다.", id));
    // The type is drawn in its own statement before the tier; swapping them would change the
    // results of a seeded generator.
    const DisguiseEffectType type = GetRandomDisguiseEffectType(*pool, slotGrade, random);
    return {type, GetRandomDisguiseEffectTier(random)};
}

}  // namespace DisguiseExtension

namespace DisguiseEffectRerollLimiter {

std::int64_t GetFailureLimit(DisguiseGrade slotGrade, DisguiseEffectTier tier) {
    // High has no tier above it to be given, so it has no limit.
    if (tier == DisguiseEffectTier::High)
        return 0;
    switch (slotGrade) {
        case DisguiseGrade::C: return 6;
        case DisguiseGrade::B: return 7;
        case DisguiseGrade::A: return 8;
        default: return 0;
    }
}

std::optional<DisguiseEffectTier> GetGuaranteedUpgradeTier(const DisguiseKitData& kit, DisguiseGrade slotGrade,
                                                           DisguiseEffectTier rolledTier) {
    const std::int64_t limit = GetFailureLimit(slotGrade, rolledTier);
    // The 1 stands for the roll in hand, so this must be asked before that roll is recorded. For a
    // C slot with five Low crowns stored, the sixth Low reaches the limit of 6 and is upgraded.
    if (limit == 0 || CrownCount(kit, slotGrade, rolledTier) + 1 < limit)
        return std::nullopt;
    // High has already returned through its limit of 0, so a next tier exists here.
    DisguiseEffectTier tier = *NextTier(rolledTier);
    // The upgrade counts as a crown of its new tier and may reach that limit too: with five Medium
    // crowns also stored in the C slot, the sixth Low goes on to High.
    while (true) {
        const std::int64_t nextLimit = GetFailureLimit(slotGrade, tier);
        const auto next = NextTier(tier);
        if (nextLimit == 0 || !next || CrownCount(kit, slotGrade, tier) + 1 < nextLimit)
            return tier;
        tier = *next;
    }
}

void OnCrownAcquired(DisguiseKitData& kit, DisguiseGrade slotGrade, DisguiseEffectTier acquiredTier) {
    auto& counts = kit.CrownDisguiseEffectAcquireCounts.GetOrAdd(slotGrade);
    counts.GetOrAdd(acquiredTier) += 1;
    // Reaching a tier starts the counts below it afresh, while higher tiers keep theirs. After a
    // Medium crown, a C slot needs six more Low ones to be upgraded again.
    for (const DisguiseEffectTier lower : EnumValues<DisguiseEffectTier>())
        if (lower < acquiredTier)
            counts.Set(lower, 0);
}

}  // namespace DisguiseEffectRerollLimiter
}  // namespace Shared
