// The heroes: the main hero and its followers, and their levels, which cost gold and elements and can be refunded.
#include "shared/protocols/HeroOperations.h"
#include "server/game/Grants.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Server {
namespace {

// The index among the followers, or -1.
int FollowerIndex(const UserGameData& data, HeroInstanceId hero) {
    // A follower's index is also its place in the team, so SelectHero uses the result to change
    // that place directly. Callers must test for a negative value before they index with it.
    for (std::size_t index = 0; index < data.SubHeroTemplates.size(); ++index)
        if (data.SubHeroTemplates[index].SelectedHero == hero)
            return static_cast<int>(index);
    return -1;
}

// Counts a hero put in the main place. A type that is not in the table counts nothing, so another
// hero with such an achievement needs a new pair here.
void CountSelection(OperationContext& context, HeroType hero) {
    const std::pair<HeroType, AchievementId> selections[] = {{HeroType::Alpha, AchievementId::SelectAlpha},
                                                             {HeroType::Direraz, AchievementId::SelectDireraz},
                                                             {HeroType::Dice, AchievementId::SelectDice}};
    for (const auto& [type, achievement] : selections)
        if (type == hero)
            context.Achieve(achievement, 1);
}

// Builds the success answer of SelectHero from the player's data, so it must be called after the
// team has been changed. The SelectedHero it reports is the main hero, also when a follower's
// place was the one that changed.
SelectHeroResponse Selected(OperationContext& context, HeroInstanceId deselected) {
    UserGameData& data = context.Player();
    // No hero is found when a follower joined a free place, and DeselectedHero is then left empty.
    const HeroData* previous = data.Heroes.Find(deselected);
    return {.ResultCode = SelectHeroResultCode::Success,
            .MainHeroTemplate = HeroTemplate{data.SelectedHero, data.EquipmentSlots},
            .SubHeroTemplates = data.SubHeroTemplates,
            .SelectedHero = data.Heroes.At(data.SelectedHero),
            .DeselectedHero = previous ? std::optional(*previous) : std::nullopt,
            .ResultGolds = data.Gold,
            .ResultHeroElements = data.HeroElement,
            .ResultSubHeroElements = data.SubHeroElement,
            .UpdatedAchievements = context.TakeAchievements()};
}

// The equipment stays with the main place unless a follower who takes it keeps its own.
SelectHeroResponse SelectHero(OperationContext& context, const SelectHeroRequest& request) {
    using Code = SelectHeroResultCode;
    UserGameData& data = context.Player();
    const HeroData* hero = data.Heroes.Find(request.HeroToSelect);
    if (!hero)
        return {.ResultCode = Code::InvalidHeroToSelect};
    if (request.HeroToSelect == request.HeroToDeselect)
        return {.ResultCode = Code::SameHeroRequested};
    if (request.HeroToSelect == data.SelectedHero)
        return {.ResultCode = Code::AlreadyMainHero};
    // Found once, before anything moves: the index tells whether the chosen hero already stands in
    // the team, which decides the branches below.
    const int follower = FollowerIndex(data, request.HeroToSelect);
    SelectHeroResponse response;
    // The main hero is being replaced. The new one may be a follower, who trades places with it,
    // or a hero from outside the team.
    if (request.HeroToDeselect == data.SelectedHero) {
        // A hero from outside the team has no place of its own to trade equipment with, so the
        // request to inherit is refused for it.
        if (request.InheritEquipments && follower < 0)
            return {.ResultCode = Code::CanNotInheritEquipments};
        if (follower >= 0) {
            // A reference, so the old main hero is written straight into the follower's place.
            // This must happen before data.SelectedHero is overwritten below, or the old main hero
            // would be lost from the team.
            HeroTemplate& place = data.SubHeroTemplates[follower];
            place.SelectedHero = data.SelectedHero;
            // Without inheritance the slots move along with the heroes. If the main hero A wears X
            // and the follower B wears Y, B becomes main with Y and A follows with X. With
            // inheritance the slots stay put: B gets X and A gets Y.
            if (!request.InheritEquipments)
                std::swap(place.EquipmentSlots, data.EquipmentSlots);
        }
        data.SelectedHero = request.HeroToSelect;
        CountSelection(context, hero->HeroType);
        return Selected(context, request.HeroToDeselect);
    }
    // From here on a follower's place is filled. A hero who already follows would stand in the
    // team twice.
    if (follower >= 0)
        return {.ResultCode = Code::InvalidHeroToSelect};
    // The Invalid ID stands for no hero to remove, so the new follower is added at the end with
    // empty equipment slots, as long as there is room.
    if (request.HeroToDeselect == HeroInstanceId::Invalid) {
        if (static_cast<int>(data.SubHeroTemplates.size()) >= GameConstants::MAX_SUB_HEROES)
            return {.ResultCode = Code::InvalidHeroToDeselect};
        data.SubHeroTemplates.push_back({.SelectedHero = request.HeroToSelect, .EquipmentSlots = {}});
        context.Achieve(AchievementId::SelectedSubHeroes, 1);
        return Selected(context, request.HeroToDeselect);
    }
    const int replaced = FollowerIndex(data, request.HeroToDeselect);
    if (replaced < 0)
        return {.ResultCode = Code::InvalidHeroToDeselect};
    // Only the hero changes; the equipment slots belong to the place and pass to the new follower.
    data.SubHeroTemplates[replaced].SelectedHero = request.HeroToSelect;
    return Selected(context, request.HeroToDeselect);
}

// Levels can be raised or reset just for heroes in the team. Both operations check this before
// they call ElementsFor.
bool IsInTeam(const UserGameData& data, HeroInstanceId hero) {
    return hero == data.SelectedHero || FollowerIndex(data, hero) >= 0;
}

// The main hero spends main elements, a follower sub elements.
std::int64_t& ElementsFor(UserGameData& data, HeroInstanceId hero) {
    // Any hero but the main one gets the sub elements, even one outside the team, so the caller
    // must have checked IsInTeam. The result is a reference: changing it changes the player's
    // balance.
    return hero == data.SelectedHero ? data.HeroElement : data.SubHeroElement;
}

// Shared by the two level operations, whose answers have the same fields but different result
// codes. The code is left at its zero value here, and the caller must set it.
template <class Response>
Response HeroLevelAnswer(OperationContext& context, HeroInstanceId hero) {
    const UserGameData& data = context.Player();
    return {.ResultCode = {},
            .ResultHero = data.Heroes.At(hero),
            .ResultGold = data.Gold,
            .ResultHeroElements = data.HeroElement,
            .ResultSubHeroElements = data.SubHeroElement,
            .UpdatedAchievements = context.TakeAchievements()};
}

ReinforceHeroResponse ReinforceHero(OperationContext& context, const ReinforceHeroRequest& request) {
    using Code = ReinforceHeroResultCode;
    UserGameData& data = context.Player();
    HeroData* hero = data.Heroes.Find(request.TargetHero);
    if (!hero)
        return {.ResultCode = Code::InvalidHeroInstanceId};
    if (!IsInTeam(data, request.TargetHero))
        return {.ResultCode = Code::NotSelectedHero};
    const HeroStaticDataRepository& heroes = StaticDataRepository::Instance().Heroes();
    // A hero levels up to its grade's cap, as the page shows it.
    if (hero->Level >= std::min(heroes.MAX_HERO_LEVEL(), GameConstants::HeroMaxLevel(hero->Grade)))
        return {.ResultCode = Code::MaxLevel};
    // Costs are listed by the level to be reached: a hero at level 5 pays the cost of level 6. The
    // level cap is checked first, so no cost is looked up beyond it.
    const HeroReinforcementCostStaticData& cost = heroes.GetReinforcementCostForTargetLevel(hero->Level + 1);
    std::int64_t& elements = ElementsFor(data, request.TargetHero);
    if (data.Gold < cost.RequiredGoldsForReinforcement)
        return {.ResultCode = Code::InsufficientGold};
    if (elements < cost.RequiredElementsForReinforcement)
        return {.ResultCode = Code::InsufficientElement};
    // Gold and elements have both been checked by now, so neither balance is charged when the
    // other falls short.
    data.Gold -= cost.RequiredGoldsForReinforcement;
    elements -= cost.RequiredElementsForReinforcement;
    ++hero->Level;
    context.Achieve(AchievementId::ReinforceHero, 1);
    context.Achieve(AchievementId::ConsumeGold, cost.RequiredGoldsForReinforcement);
    // Built after the level, the balances and the achievements have changed, because it reads them
    // from the player's data.
    auto response = HeroLevelAnswer<ReinforceHeroResponse>(context, request.TargetHero);
    response.ResultCode = Code::Success;
    return response;
}

// Every level above the first is paid back.
ResetHeroLevelResponse ResetHeroLevel(OperationContext& context, const ResetHeroLevelRequest& request) {
    using Code = ResetHeroLevelResultCode;
    UserGameData& data = context.Player();
    HeroData* hero = data.Heroes.Find(request.TargetHero);
    if (!hero)
        return {.ResultCode = Code::InvalidHeroInstanceId};
    if (!IsInTeam(data, request.TargetHero))
        return {.ResultCode = Code::NotSelectedHero};
    // Level one is the starting level, for which nothing was paid, so there is nothing to refund.
    if (hero->Level <= 1)
        return {.ResultCode = Code::HeroLevelOne};
    const HeroStaticDataRepository& heroes = StaticDataRepository::Instance().Heroes();
    std::int64_t& elements = ElementsFor(data, request.TargetHero);
    // Adds up the same costs that ReinforceHero charges, by target level. A hero at level 4 gets
    // back the costs of levels 2, 3 and 4. The level must stay as it is until the loop ends, since
    // it is the loop's limit.
    for (int level = 2; level <= hero->Level; ++level) {
        const HeroReinforcementCostStaticData& cost = heroes.GetReinforcementCostForTargetLevel(level);
        data.Gold += cost.RequiredGoldsForReinforcement;
        elements += cost.RequiredElementsForReinforcement;
    }
    hero->Level = 1;
    auto response = HeroLevelAnswer<ResetHeroLevelResponse>(context, request.TargetHero);
    response.ResultCode = Code::Success;
    return response;
}

}  // namespace

// Makes the three hero operations available to the server, each under its request type.
void ServeHeroOperations(GameServer& server) {
    server.Serve<SelectHeroRequest>(&SelectHero);
    server.Serve<ReinforceHeroRequest>(&ReinforceHero);
    server.Serve<ResetHeroLevelRequest>(&ResetHeroLevel);
}

}  // namespace Server
