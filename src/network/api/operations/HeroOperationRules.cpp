// The heroes: which one leads and which follow, and their levels.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Takes in a change of the leading hero. The main template, the sub hero templates and the
// affected heroes are replaced together, so the cached line-up and the hero records keep matching.
void ApplySelectHero(CSClient& client, const SelectHeroRequest&, SelectHeroResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    const HeroTemplate& main = VEXEL_VALUE(response, MainHeroTemplate);
    data.SelectedHero = main.SelectedHero;
    // The equipment slots belong to the template of the leading hero, so they change along with
    // the selection.
    data.EquipmentSlots = main.EquipmentSlots;
    data.SubHeroTemplates = VEXEL_VALUE(response, SubHeroTemplates);
    const HeroData& selected = VEXEL_VALUE(response, SelectedHero);
    data.Heroes.Set(selected.InstanceId, selected);
    // The hero that stepped down is optional; when the response names none, only the selected
    // hero's record is written.
    if (response.DeselectedHero)
        data.Heroes.Set(response.DeselectedHero->InstanceId, *response.DeselectedHero);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.HeroElement = VEXEL_VALUE(response, ResultHeroElements);
    data.SubHeroElement = VEXEL_VALUE(response, ResultSubHeroElements);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Reinforcing and resetting a level answer with the same fields, so one template serves both. Gold
// and elements are final balances, which makes spending and refunding look alike here.
template <class Request, class Response>
void ApplyHeroLevel(CSClient& client, const Request&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    const HeroData& hero = VEXEL_VALUE(response, ResultHero);
    // The response's record goes in under its own InstanceId; no level is worked out locally.
    data.Heroes.Set(hero.InstanceId, hero);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.HeroElement = VEXEL_VALUE(response, ResultHeroElements);
    data.SubHeroElement = VEXEL_VALUE(response, ResultSubHeroElements);
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// The two level requests share one function but have different response types, so both types are
// spelled out.
VEXEL_OPERATION_RULES(SelectHeroRequest, MakeRules<SelectHeroRequest>(&ApplySelectHero))
VEXEL_OPERATION_RULES(ReinforceHeroRequest,
                      MakeRules<ReinforceHeroRequest>(&ApplyHeroLevel<ReinforceHeroRequest, ReinforceHeroResponse>))
VEXEL_OPERATION_RULES(ResetHeroLevelRequest,
                      MakeRules<ResetHeroLevelRequest>(&ApplyHeroLevel<ResetHeroLevelRequest, ResetHeroLevelResponse>))

}  // namespace VexelClient
