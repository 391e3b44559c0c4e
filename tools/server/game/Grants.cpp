/*
 * Turns rewards into changes of a player's account and into the wrapper that an answer carries. A
 * bundle goes through DrawItemWrapper, which opens its boxes, settles heroes that come twice and
 * fills a wrapper without giving the items yet; GrantItemWrapper then applies that wrapper to the
 * player and announces it. GrantItemWrappers and GrantPackageBoxes build a bundle first and take
 * the same path, while GrantPrizes applies part of a wrapper that was drawn before. Account
 * experience, single heroes or equipment, slot tickets and spent gems are written to the player's
 * data directly. The announcements are one list in the database's settings, rewritten whole for
 * each message.
 */
#include "server/game/Grants.h"

#include <functional>

#include "server/game/guild/Guilds.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/CharacterCardLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/RandomDraws.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"

namespace Server {

namespace {

// The stored list is parsed and written anew for each message, so this bound also limits the work
// of one announcement.
constexpr std::size_t KeptAcquisitionMessages = 50;
// Announce writes under this key and ReadAcquisitionMessages reads under it, so both have to use
// the same one.
constexpr const char* AcquisitionMessagesKey = "acquisition-messages";

// The player's place in the ranking of chapters, 0 for the first.
std::int64_t RankingPosition(OperationContext& context) {
    return context.Database.AccountsBeyondChapter(context.Player().ClearedHighestChapter, context.AccountId);
}

// Only what came from a place that the lobbies can name is announced, as the real channel does.
void Announce(OperationContext& context, AcquisitionSource source, AcquisitionType type, std::string productKey,
              Grade productGrade) {
    if (source == AcquisitionSource::Unknown)
        return;
    const UserGameData& data = context.Player();
    // A player without a selected hero is announced all the same, with HeroType::Invalid and
    // Grade::D in the hero's place.
    const HeroData* hero = data.GetSelectedHeroData();
    std::vector<PublicAcquisitionMessage> messages = ReadAcquisitionMessages(context.Database);
    messages.push_back({.CreatedAt = context.Now,
                        .Nickname = data.Nickname,
                        .Hero = hero ? hero->HeroType : HeroType::Invalid,
                        .Grade = hero ? hero->Grade : Grade::D,
                        .Rank = RankingPosition(context),
                        .AcquisitionType = type,
                        .ProductKey = std::move(productKey),
                        .ProductGrade = productGrade,
                        .Source = source});
    // The oldest messages stand at the front, so the cut is made there: with 51 messages the first
    // one goes and the new one stays last.
    if (messages.size() > KeptAcquisitionMessages)
        messages.erase(messages.begin(), messages.end() - KeptAcquisitionMessages);
    context.Database.WriteSetting(AcquisitionMessagesKey, ToJsonText(messages));
}

}  // namespace

// A database in which nothing has been announced has no such setting, and that reads as an empty
// list rather than as a failure. Announce relies on this for its first message.
std::vector<PublicAcquisitionMessage> ReadAcquisitionMessages(GameDatabase& database) {
    const std::optional<std::string> text = database.ReadSetting(AcquisitionMessagesKey);
    return text ? FromJsonText<std::vector<PublicAcquisitionMessage>>(*text) : std::vector<PublicAcquisitionMessage>();
}

// Stores a level 1 record under a new instance id and returns a copy of it. It does not look
// whether the player has a hero of this type already; a caller that wants no second one checks
// beforehand, as PayLevelUpReward does with OwnsHero.
HeroData GrantHero(OperationContext& context, HeroType heroType) {
    const HeroData hero{
        .InstanceId = HeroInstanceId::CreateNew(), .HeroType = heroType, .Level = 1, .CreatedAt = context.Now};
    context.Player().Heroes.Add(hero.InstanceId, hero);
    Announce(context, AcquisitionSource::Unknown, AcquisitionType::Hero, EnumName(heroType), hero.Grade);
    return hero;
}

// Pieces are told apart by their instance id, so the same equipmentId may be granted again and
// gives a separate piece each time.
EquipmentData GrantEquipment(OperationContext& context, EquipmentId equipmentId) {
    const EquipmentData equipment{.InstanceId = EquipmentInstanceId::CreateNew(),
                                  .EquipmentId = equipmentId,
                                  .Level = 1,
                                  .CreateAt = context.Now};
    context.Player().Equipments.Add(equipment.InstanceId, equipment);
    Announce(context, AcquisitionSource::Unknown, AcquisitionType::Equipment, EnumName(equipmentId), equipment.Grade);
    return equipment;
}

namespace {

// Heroes are keyed by instance id and not by type, so finding a type means walking the whole
// collection.
bool OwnsHero(const UserGameData& data, HeroType hero) {
    return std::ranges::any_of(data.Heroes, [&](const auto& entry) { return entry.second.HeroType == hero; });
}

// Adds the reward to the account field by field. The heroes that were really created go into
// acquiredHeroes, so that the caller can report them apart from those the reward merely lists.
void PayLevelUpReward(OperationContext& context, const AccountLevelUpRewardData& reward,
                      std::vector<HeroData>& acquiredHeroes) {
    UserGameData& data = context.Player();
    data.FreeGem += reward.IncrementGem;
    data.Stamina += reward.IncrementStamina;
    data.Gold += reward.IncrementGold;
    data.ResurrectionCoin += reward.IncrementResurrectionCoin;
    data.StarCandy += reward.IncrementStarCandy;
    for (const EquipmentData& equipment : reward.Equipments)
        data.Equipments.Add(equipment.InstanceId, equipment);
    // GrantHero stores the hero at once, so the next check already sees it: a type listed twice is
    // granted once. An owned hero is passed over here and brings no promotion points, unlike in
    // AddHeroOrItsPoints.
    for (const HeroType hero : reward.Characters)
        if (!OwnsHero(data, hero))
            acquiredHeroes.push_back(GrantHero(context, hero));
    data.PackageBoxKeys.GetOrAdd(PackageBoxKey::NormalSupplyBox) += reward.NormalSupplyBoxes;
    data.PackageBoxKeys.GetOrAdd(PackageBoxKey::RareSupplyBox) += reward.RareSupplyBoxes;
    data.EquipmentElementArmor += reward.ArmorTickets;
    data.EquipmentElementGloves += reward.GlovesTickets;
    data.EquipmentElementShoes += reward.ShoesTickets;
    data.EquipmentElementNecklace += reward.NecklaceTickets;
    data.EquipmentElementRing += reward.RingTickets;
    data.HeroElement += reward.CharacterTickets;
}

}  // namespace

// Both output parameters are left as they came when no level is gained. When a reward is paid,
// acquiredHeroes is set too, and is an empty list if the reward brought no new hero.
void GrantAccountExp(OperationContext& context, std::int64_t exp,
                     std::optional<AccountLevelUpRewardData>& levelUpReward,
                     std::optional<std::vector<HeroData>>& acquiredHeroes) {
    UserGameData& data = context.Player();
    const AccountLevelStaticDataRepository& levels = StaticDataRepository::Instance().AccountLevels();
    const int previousLevel = data.AccountLevel;
    data.AccountExp += exp;
    // Each level's price is taken off before the next is looked at, so one large payment can climb
    // several levels. If levels 1 and 2 cost 100 and 150, 270 experience at level 1 leaves 170 at
    // level 2, then 20 at level 3. At the highest level the loop stops and further experience just
    // piles up.
    while (data.AccountLevel < levels.MaxLevel() && data.AccountExp >= levels.GetExpForLevelUp(data.AccountLevel)) {
        data.AccountExp -= levels.GetExpForLevelUp(data.AccountLevel);
        ++data.AccountLevel;
    }
    if (data.AccountLevel == previousLevel)
        return;
    // The reward is asked for once over the whole climb, from the level before to the level
    // reached, which is why previousLevel is kept from before the loop.
    levelUpReward = AccountLogic::GetAccountLevelUpReward(previousLevel, data.AccountLevel, context.Now);
    if (!levelUpReward)
        return;
    acquiredHeroes.emplace();
    PayLevelUpReward(context, *levelUpReward, *acquiredHeroes);
}

namespace {

// Gold given as hours of harvest is worth what the harvest yields at the player's chapter, as the reward card shows it.
void GrantBundleCurrencies(const UserGameData& data, AcquiredItemWrapper& wrapper,
                           const ItemWrapperStaticData& bundle) {
    wrapper.AcquiredGolds = bundle.Golds;
    // The harvest's worth comes on top of the plain gold: 500 gold and hours worth 300 at this
    // chapter make 800.
    if (bundle.HarvestGoldsHours > 0)
        wrapper.AcquiredGolds += ShopLogic::GetHarvestHoursGolds(bundle.HarvestGoldsHours, data.ClearedHighestChapter);
    wrapper.AcquiredPaidGems = bundle.PaidGems;
    wrapper.AcquiredFreeGems = bundle.FreeGems;
    wrapper.AcquiredResurrectionCoins = bundle.ResurrectionCoins;
    wrapper.AcquiredStarCandies = bundle.StarCandies;
    wrapper.AcquiredMoonCandies = bundle.MoonCandies;
    wrapper.AcquiredMainHeroElements = bundle.MainCharacterTickets;
    wrapper.AcquiredSubHeroElements = bundle.SubCharacterTickets;
    wrapper.AcquiredTemporarySpaceCoins = bundle.TemporarySpaceCoins;
    wrapper.AcquiredPermanentSpaceCoins = bundle.PermanentSpaceCoins;
    wrapper.AcquiredEnergyCores = bundle.EnergyCores;
    wrapper.AcquiredRocketFuels = bundle.RocketFuels;
    wrapper.AcquiredHologramDiscs = bundle.HologramDiscs;
    const std::pair<EquipmentSlot, int> tickets[] = {
        {EquipmentSlot::Armor, bundle.ArmorTickets}, {EquipmentSlot::Gloves, bundle.GlovesTickets},
        {EquipmentSlot::Shoes, bundle.ShoesTickets}, {EquipmentSlot::Necklace, bundle.NecklaceTickets},
        {EquipmentSlot::Ring, bundle.RingTickets},   {EquipmentSlot::Watch, bundle.WatchTickets}};
    // Slots without tickets get no entry, so whoever walks AcquiredEquipmentElements meets
    // positive amounts only.
    for (const auto& [slot, amount] : tickets)
        if (amount > 0)
            wrapper.AcquiredEquipmentElements.Set(slot, amount);
}

// Turns the bundle's lists into records and amounts in the wrapper, reading the account but not
// changing it. The order matters: heroes are acquired before promotions are worked out, so that
// points for a hero from this same payment find its new record.
void GrantBundleItems(OperationContext& context, AcquiredItemWrapper& wrapper, const ItemWrapperStaticData& bundle) {
    UserGameData& data = context.Player();
    // The new hero goes into the wrapper alone, once as a type in AcquiredHeroes and once as a
    // full record in UpdatedHeroes, which later steps search along with the account's own heroes.
    const auto acquire = [&](HeroType hero) {
        const HeroData created{
            .InstanceId = HeroInstanceId::CreateNew(), .HeroType = hero, .Level = 1, .CreatedAt = context.Now};
        wrapper.AcquiredHeroes.push_back(hero);
        wrapper.UpdatedHeroes.Set(created.InstanceId, created);
    };
    for (const HeroType hero : bundle.HeroesToAcquire) {
        const bool isOwned =
            std::ranges::any_of(data.Heroes, [&](const auto& entry) { return entry.second.HeroType == hero; }) ||
            std::ranges::any_of(wrapper.UpdatedHeroes,
                                [&](const auto& entry) { return entry.second.HeroType == hero; });
        if (!isOwned)
            acquire(hero);
    }
    for (const auto& [equipment, grade] : bundle.EquipmentsToAcquire)
        wrapper.AcquiredEquipments.push_back({.InstanceId = EquipmentInstanceId::CreateNew(),
                                              .EquipmentId = equipment,
                                              .Grade = grade,
                                              .Level = 1,
                                              .CreateAt = context.Now});
    // Here and in the next three loops amounts are added rather than set, because a summed bundle
    // may name a key more than once: 2 and 3 dice of one game must come out as 5.
    for (const auto& [game, amount] : bundle.Dices)
        wrapper.AcquiredDices.GetOrAdd(game) += amount;
    for (const auto& [sculpture, amount] : bundle.Sculptures)
        wrapper.AcquiredSculptures.GetOrAdd(sculpture) += amount;
    for (const auto& [key, amount] : bundle.PackageBoxKeys)
        wrapper.AcquiredPackageBoxKeys.GetOrAdd(key) += amount;
    for (const auto& [roulette, amount] : bundle.EventRoulettesTickets)
        wrapper.AcquiredEventRouletteTickets.GetOrAdd(roulette) += amount;
    for (const auto& [heroType, points] : bundle.HeroesToPromote) {
        const auto isThisHero = [&](const auto& entry) { return entry.second.HeroType == heroType; };
        // Pieces of a hero the player has not met yet bring the hero with them, rather than being lost.
        if (std::ranges::none_of(wrapper.UpdatedHeroes, isThisHero) && std::ranges::none_of(data.Heroes, isThisHero))
            acquire(heroType);
        // The wrapper's record is preferred to the account's, since it may already carry points
        // from an earlier entry. Starting again from the account's record would lose them. One of
        // the two searches has found something, because a hero missing from both was acquired just
        // above.
        const auto updated = std::ranges::find_if(wrapper.UpdatedHeroes, isThisHero);
        const auto owned = std::ranges::find_if(data.Heroes, isThisHero);
        HeroData hero = updated != wrapper.UpdatedHeroes.end() ? updated->second : owned->second;
        CharacterCardLogic::AcquirePromotionPoints(hero, points);
        // The changed copy keeps its instance id, so when the wrapper is applied it replaces the
        // owned record instead of adding a second hero.
        wrapper.UpdatedHeroes.Set(hero.InstanceId, hero);
        wrapper.PromotedHeroes.GetOrAdd(heroType) += points;
    }
    // A working copy, so that the account stays as it is until the wrapper is applied, while a kit
    // that comes twice in one payment meets the state its first copy left.
    DisguiseKitMap kits = data.DisguiseKits;
    for (const auto& [id, kit] : wrapper.UpdatedDisguiseKits)
        kits.Set(id, kit);
    for (const DisguiseKitId kit : bundle.DisguiseKitsToAcquire) {
        // A returned value is the points the kit gained, and no value means that the kit is new.
        // It has to be tested as an optional: a result of zero points would still count as a
        // promotion.
        if (const auto points = DisguiseExtension::AddNewDisguiseKitOrPromote(kits, kit, context.Random))
            wrapper.PromotedDisguiseKits.GetOrAdd(kit) += *points;
        else
            wrapper.AcquiredDisguiseKits.push_back(kit);
        wrapper.UpdatedDisguiseKits.Set(kit, kits.At(kit));
    }
}

}  // namespace

namespace {

// A hero the player has already, or that this payment brings once already, comes as the points of its first grade:
// dropped, it would leave the reward empty-handed.
void AddHeroOrItsPoints(const UserGameData& data, ItemWrapperStaticData& into, HeroType heroType) {
    // The search goes by type in the account and in the bundle being filled, so the same hero
    // drawn from two boxes of one payment is caught as well as one owned before.
    const auto isThisHero = [heroType](const auto& entry) { return entry.second.HeroType == heroType; };
    if (std::ranges::none_of(data.Heroes, isThisHero) &&
        std::ranges::find(into.HeroesToAcquire, heroType) == into.HeroesToAcquire.end()) {
        into.HeroesToAcquire.push_back(heroType);
        return;
    }
    const HeroStaticDataRepository& heroes = StaticDataRepository::Instance().Heroes();
    // The points depend on the hero's rarity alone: rarity gives the initial grade, and that
    // grade's promotion data gives the compensation. The grade that an owned hero has reached
    // since plays no part.
    const Grade first = GameConstants::InitialGrade(heroes.Get(heroType).Rarity);
    into.HeroesToPromote.emplace_back(heroType, heroes.GetHeroPromotionData(first).CompensationPromotionPoint);
}

}  // namespace

// Gathers the candidates of all pools into one list, rolls once over their summed weights and runs
// the winner's Add. The bundle is changed at most once, and not at all when Nothing is returned.
PackagePrizeKind DrawPackagePrize(OperationContext& context, const PackageBoxStaticData& box,
                                  ItemWrapperStaticData& into, std::optional<PackagePrizeKind> only) {
    // Add is kept as a deferred step because the winner is known only after the weights of all
    // candidates have been summed.
    struct Prize {
        PackagePrizeKind Kind{};
        std::int64_t Weight = 0;
        std::function<void()> Add;
    };
    std::vector<Prize> prizes;
    // Candidates of other pools are left out before the sum, so the weights count among those that
    // remain: 1 and 3 in the wanted pool give chances of 1/4 and 3/4, whatever the rest of the box
    // weighs. A negative weight becomes zero, as it would otherwise shrink the total.
    const auto offer = [&](PackagePrizeKind kind, std::int64_t weight, std::function<void()> add) {
        if (!only || *only == kind)
            prizes.push_back({kind, std::max<std::int64_t>(0, weight), std::move(add)});
    };
    // Context and bundle are held by reference, which is sound because these steps live no longer
    // than this call.
    const auto drawHero = [&context, &into](HeroType heroType) {
        AddHeroOrItsPoints(context.Player(), into, heroType);
    };
    for (const HeroChanceInfo& hero : box.Heroes)
        offer(PackagePrizeKind::Hero, hero.ChanceWeight, [drawHero, hero] { drawHero(hero.HeroType); });
    for (const HeroChanceInfo& hero : box.SpecialHeroes)
        offer(PackagePrizeKind::SpecialHero, hero.ChanceWeight, [drawHero, hero] { drawHero(hero.HeroType); });
    for (const DisguiseKitChanceInfo& kit : box.DisguiseKits)
        offer(PackagePrizeKind::DisguiseKit, kit.ChanceWeight,
              [&into, kit] { into.DisguiseKitsToAcquire.push_back(kit.DisguiseKitId); });
    const std::pair<const std::vector<EquipmentChanceInfo>*, PackagePrizeKind> equipments[] = {
        {&box.Equipments, PackagePrizeKind::Equipment},
        {&box.EpicEquipments, PackagePrizeKind::EpicEquipment},
        {&box.SpecialEquipments, PackagePrizeKind::SpecialEquipment}};
    for (const auto& [list, kind] : equipments)
        for (const EquipmentChanceInfo& equipment : *list)
            offer(kind, equipment.ChanceWeight,
                  [&into, equipment] { into.EquipmentsToAcquire.emplace_back(equipment.Id, equipment.Grade); });
    for (const EquipmentElementChanceInfo& element : box.EquipmentElements)
        offer(PackagePrizeKind::EquipmentElement, element.ChanceWeight, [&into, element] {
            const auto amount = static_cast<int>(element.Amount);
            switch (element.Slot) {
                case EquipmentSlot::Armor: into.ArmorTickets += amount; break;
                case EquipmentSlot::Gloves: into.GlovesTickets += amount; break;
                case EquipmentSlot::Shoes: into.ShoesTickets += amount; break;
                case EquipmentSlot::Necklace: into.NecklaceTickets += amount; break;
                case EquipmentSlot::Ring: into.RingTickets += amount; break;
                case EquipmentSlot::Watch: into.WatchTickets += amount; break;
                default: break;
            }
        });
    std::int64_t total = 0;
    for (const Prize& prize : prizes)
        total += prize.Weight;
    // An empty box, a pool without entries and a list of zero weights all end here, before a roll
    // over an empty range.
    if (total <= 0)
        return PackagePrizeKind::Nothing;
    std::int64_t roll = context.Random.Range(std::int64_t(0), total);
    // The prize is the one whose weight takes the roll below zero. With weights 3, 0 and 5, a roll
    // of 2 gives the first, while 3 becomes 0, stays 0 past the second and drops to -5 at the
    // third. A weight of zero can therefore not win.
    for (const Prize& prize : prizes)
        if ((roll -= prize.Weight) < 0) {
            prize.Add();
            return prize.Kind;
        }
    return PackagePrizeKind::Nothing;
}

// Works on a copy of the bundle, since opening boxes adds to it and the given one may be shared
// static data. The account's heroes, kits and currencies are only read, but context.Random moves
// on, so a second call may draw something else.
AcquiredItemWrapper DrawItemWrapper(OperationContext& context, const ItemWrapperStaticData& given) {
    UserGameData& data = context.Player();
    // The boxes are opened first, and pay as if their prizes had been in the bundle.
    ItemWrapperStaticData bundle = given;
    bundle.PackageBoxes.clear();
    // The heroes are put back one by one through AddHeroOrItsPoints, which turns owned and
    // repeated ones into points. This comes before the boxes, so that a box drawing a hero the
    // bundle already brings gives points for it.
    bundle.HeroesToAcquire.clear();
    for (const HeroType hero : given.HeroesToAcquire)
        AddHeroOrItsPoints(data, bundle, hero);
    // Each opening is a draw of its own into the same bundle, so later draws see the heroes of
    // earlier ones. An amount of zero or less opens nothing.
    for (const PackageBoxIdAndAmount& box : given.PackageBoxes)
        for (std::int64_t opened = 0; opened < box.Amount; ++opened)
            DrawPackagePrize(context, StaticDataRepository::Instance().PackageBoxes().Get(box.Id), bundle);
    AcquiredItemWrapper wrapper;
    GrantBundleCurrencies(data, wrapper, bundle);
    GrantBundleItems(context, wrapper, bundle);
    if (bundle.Stamina > 0) {
        // The operation's own time stands in when no clock time is set. GrantItemWrapper makes the
        // same choice when it applies the wrapper, and the two should stay alike.
        const DateTime paidAt = context.ClockNow.value_or(context.Now);
        wrapper.AcquiredStamina = bundle.Stamina;
        // What has regenerated up to paidAt is counted first and the bundle's stamina comes on
        // top, with no upper limit applied here: 12 now and 5 in the bundle give 17.
        wrapper.ResultStamina =
            StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, paidAt) +
            bundle.Stamina;
        // The regeneration up to paidAt is already in the result, so the clock must restart there;
        // with the old time the same stretch would be counted twice.
        wrapper.ResultStaminaLastUsedAt = paidAt;
    }
    return wrapper;
}

namespace {

// One message goes out per hero and per piece of equipment. Heroes that merely gained points stand
// in PromotedHeroes and are not announced.
void AnnounceAcquisitions(OperationContext& context, AcquisitionSource source, const AcquiredItemWrapper& wrapper) {
    for (const HeroType hero : wrapper.AcquiredHeroes)
        Announce(context, source, AcquisitionType::Hero, EnumName(hero), Grade::D);
    for (const EquipmentData& equipment : wrapper.AcquiredEquipments)
        Announce(context, source, AcquisitionType::Equipment, EnumName(equipment.EquipmentId), equipment.Grade);
}

}  // namespace

AcquiredItemWrapper GrantItemWrapper(OperationContext& context, const ItemWrapperStaticData& given,
                                     AcquisitionSource source) {
    AcquiredItemWrapper wrapper = DrawItemWrapper(context, given);
    // Applied before the announcement, so that the messages take the player's hero and rank from
    // the account as the payment has left it.
    context.Player().AcquireItemsInAcquiredItemWrapper(wrapper, context.ClockNow.value_or(context.Now));
    AnnounceAcquisitions(context, source, wrapper);
    return wrapper;
}

// Gold, gems, stamina, dice, sculptures and box keys in the wrapper are passed over, so a caller
// whose prizes hold such things has to pay them itself.
void GrantPrizes(OperationContext& context, const AcquiredItemWrapper& wrapper) {
    UserGameData& data = context.Player();
    // Set rather than Add, because an entry may be an owned hero with new points, which has to
    // replace the record under the same id.
    for (const auto& [id, hero] : wrapper.UpdatedHeroes)
        data.Heroes.Set(id, hero);
    for (const auto& [id, kit] : wrapper.UpdatedDisguiseKits)
        data.DisguiseKits.Set(id, kit);
    // Drawn pieces carry instance ids made during the draw, so they are added as new entries.
    // Granting the same wrapper twice would bring the same ids again.
    for (const EquipmentData& equipment : wrapper.AcquiredEquipments)
        data.Equipments.Add(equipment.InstanceId, equipment);
    for (const auto& [slot, amount] : wrapper.AcquiredEquipmentElements)
        switch (slot) {
            case EquipmentSlot::Armor: data.EquipmentElementArmor += amount; break;
            case EquipmentSlot::Gloves: data.EquipmentElementGloves += amount; break;
            case EquipmentSlot::Shoes: data.EquipmentElementShoes += amount; break;
            case EquipmentSlot::Necklace: data.EquipmentElementNecklace += amount; break;
            case EquipmentSlot::Ring: data.EquipmentElementRing += amount; break;
            case EquipmentSlot::Watch: data.EquipmentElementWatch += amount; break;
            default: break;
        }
    AnnounceAcquisitions(context, AcquisitionSource::Unknown, wrapper);
}

namespace {

// Amounts are summed and lists are joined with their repeats left in; the repeats are settled when
// the sum is drawn. A field added to the bundle needs a line here, or it is lost whenever several
// bundles are paid together.
void AddBundle(ItemWrapperStaticData& sum, const ItemWrapperStaticData& bundle) {
    const auto append = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
    sum.Golds += bundle.Golds;
    // Hours are summed as hours and turned into gold once, in GrantBundleCurrencies.
    sum.HarvestGoldsHours += bundle.HarvestGoldsHours;
    sum.PaidGems += bundle.PaidGems;
    sum.FreeGems += bundle.FreeGems;
    sum.ResurrectionCoins += bundle.ResurrectionCoins;
    sum.StarCandies += bundle.StarCandies;
    sum.MoonCandies += bundle.MoonCandies;
    sum.EnergyCores += bundle.EnergyCores;
    sum.Stamina += bundle.Stamina;
    sum.RocketFuels += bundle.RocketFuels;
    sum.HologramDiscs += bundle.HologramDiscs;
    sum.ArmorTickets += bundle.ArmorTickets;
    sum.GlovesTickets += bundle.GlovesTickets;
    sum.ShoesTickets += bundle.ShoesTickets;
    sum.NecklaceTickets += bundle.NecklaceTickets;
    sum.RingTickets += bundle.RingTickets;
    sum.WatchTickets += bundle.WatchTickets;
    sum.MainCharacterTickets += bundle.MainCharacterTickets;
    sum.SubCharacterTickets += bundle.SubCharacterTickets;
    sum.TemporarySpaceCoins += bundle.TemporarySpaceCoins;
    sum.PermanentSpaceCoins += bundle.PermanentSpaceCoins;
    append(sum.HeroesToAcquire, bundle.HeroesToAcquire);
    append(sum.EquipmentsToAcquire, bundle.EquipmentsToAcquire);
    append(sum.Dices, bundle.Dices);
    append(sum.Sculptures, bundle.Sculptures);
    append(sum.PackageBoxKeys, bundle.PackageBoxKeys);
    append(sum.EventRoulettesTickets, bundle.EventRoulettesTickets);
    append(sum.HeroesToPromote, bundle.HeroesToPromote);
    append(sum.DisguiseKitsToAcquire, bundle.DisguiseKitsToAcquire);
    append(sum.PackageBoxes, bundle.PackageBoxes);
}

}  // namespace

// Summing first means that two bundles with the same new hero pay it once as a hero and once as
// points, within a single wrapper. The pointers must not be null; an empty list pays an empty
// bundle.
AcquiredItemWrapper GrantItemWrappers(OperationContext& context,
                                      const std::vector<const ItemWrapperStaticData*>& bundles) {
    ItemWrapperStaticData sum;
    for (const ItemWrapperStaticData* bundle : bundles)
        AddBundle(sum, *bundle);
    return GrantItemWrapper(context, sum);
}

// A count of zero or less opens no box and gives a wrapper without prizes.
AcquiredItemWrapper GrantPackageBoxes(OperationContext& context, PackageBoxId box, int count) {
    ItemWrapperStaticData bundle;
    bundle.PackageBoxes.push_back({box, count});
    return GrantItemWrapper(context, bundle);
}

// With 30 free and 100 paid gems, spending 50 takes the 30 free ones and leaves 80 paid. The paid
// gems cover whatever the free ones do not, with no check of their own, so too large an amount
// would take them below zero.
void SpendGems(UserGameData& data, std::int64_t amount) {
    const std::int64_t fromFree = std::min(amount, data.FreeGem);
    data.FreeGem -= fromFree;
    data.PaidGem -= amount - fromFree;
}

// The five slots have equal weights, so each ticket falls on any of them with a chance of 1/5; the
// watch is not among them.
SlotAmounts DrawEquipmentTickets(OperationContext& context, std::int64_t count) {
    const RandomEquipmentSlotWithWeight slots{{{EquipmentSlot::Armor, 1},
                                               {EquipmentSlot::Gloves, 1},
                                               {EquipmentSlot::Shoes, 1},
                                               {EquipmentSlot::Necklace, 1},
                                               {EquipmentSlot::Ring, 1}}};
    SlotAmounts drawn;
    for (std::int64_t ticket = 0; ticket < count; ++ticket)
        ++drawn.GetOrAdd(slots.Get(context.Random));
    // The account is updated once per slot after the draws are over, and the returned amounts are
    // just what this call added, not the new balances.
    for (const auto& [slot, amount] : drawn)
        context.Player().SetEquipmentElementAmount(slot, context.Player().GetEquipmentElementAmount(slot) + amount);
    return drawn;
}

}  // namespace Server
