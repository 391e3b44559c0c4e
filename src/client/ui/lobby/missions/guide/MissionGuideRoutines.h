// The guide's chains of steps, one routine per kind of guided mission. A routine builds its few steps once and
// answers, in every frame, the one that applies on the lobby's current page with its open popups; no step keeps any
// progress of its own, so a player who wanders off is simply led back.
#pragma once

#include <deque>
#include <memory>

#include "client/ui/lobby/missions/guide/MissionGuide.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// The selector of the mission's routine, or none for a mission that has no routine.
MissionGuide::StepSelector MakeMissionGuideRoutine(MissionGuide& guide, Shared::NormalMissionId missionId);

namespace GuideRoutines {

using Step = MissionGuide::Step;
using Getter = Step::TargetGetter;
using Rule = std::function<const Step*()>;

// The steps of one routine, which live as long as its selector.
struct Chain {
    explicit Chain(MissionGuide& guide) : Guide(guide), Root(guide.Root()) {}
    const Step* Add(Getter getTarget, float angle, std::function<void()> start = {}, std::function<void()> end = {},
                    std::function<void()> update = {}) {
        return &Steps.emplace_back(std::move(getTarget), angle, std::move(start), std::move(end), std::move(update));
    }

    MissionGuide& Guide;
    LobbySceneUIRoot& Root;
    std::deque<Step> Steps;
};

// The lobby's open popup of that kind, or null.
template <class Popup>
Popup* Open(LobbySceneUIRoot& root) {
    return root.OpenPopupOfKind<Popup>(Popup::Kind);
}

// The navigation bar's button of a page.
Widget* NavigationButton(LobbySceneUIRoot& root, LobbyPageType page);
// A button that a feature placed on the main page, by its name.
Widget* MainPageButton(LobbySceneUIRoot& root, const char* name);
Widget* BattlePageBackButton(LobbySceneUIRoot& root);

// The battle page answers its back button and any other page but the working one its go-to step; on the working page
// `rule` decides. The selector keeps the chain alive.
MissionGuide::StepSelector Routed(std::shared_ptr<Chain> chain, const Step* closeBattlePage, LobbyPageType workingPage,
                                  const Step* goTo, Rule rule);
const Step* AddCloseBattlePage(Chain& chain);
// The go-to step of a page: its button on the navigation bar.
const Step* AddGoToPage(Chain& chain, LobbyPageType page);

// A routine of the main page: its own steps follow the battle page's back button and the main page's button.
struct MainChain {
    std::shared_ptr<Chain> Steps;
    const Step* CloseBattlePage;
    const Step* GoToMainLobbyPage;

    MissionGuide::StepSelector Route(Rule rule) const;
};
MainChain StartMainChain(MissionGuide& guide);

MissionGuide::StepSelector GuideEquipEquipment(MissionGuide& guide, Shared::EquipmentSlot slot);
MissionGuide::StepSelector GuideEquipEpicEquipment(MissionGuide& guide);
MissionGuide::StepSelector GuideReinforceEquipmentLevel(MissionGuide& guide, Shared::EquipmentSlot slot);
MissionGuide::StepSelector GuideCombineEquipment(MissionGuide& guide);
MissionGuide::StepSelector GuideSelectCharacter(MissionGuide& guide, HeroType character);
MissionGuide::StepSelector GuideReinforceCharacterLevel(MissionGuide& guide, HeroType character);
MissionGuide::StepSelector GuideReinforceMainCharacterLevel(MissionGuide& guide);
MissionGuide::StepSelector GuideSelectSubCharacter(MissionGuide& guide);

}  // namespace GuideRoutines

}  // namespace Vexel
