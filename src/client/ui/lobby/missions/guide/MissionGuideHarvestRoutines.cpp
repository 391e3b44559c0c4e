/*
 * Leads the player from wherever they are in the lobby to the harvest reward or the quick harvest
 * reward. Each routine takes the shared main page chain, adds its own steps to it and hands Route
 * a rule that picks among them. The rule looks at which popups are open at the moment it is
 * called, so closing a popup brings the earlier step back. Both routines open the harvest popup
 * through the same helper.
 */
#include "client/ui/lobby/missions/guide/MissionGuideHarvestRoutines.h"

#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/missions/QuickHarvestPopup.h"
#include "client/ui/lobby/missions/guide/MissionGuideRoutines.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel::GuideRoutines {

namespace {

const Step* AddOpenHarvestPopup(MainChain& chain) {
    LobbySceneUIRoot& root = chain.Steps->Root;
    return chain.Steps->Add([&root] { return MainPageButton(root, "_harvestButton"); }, 315);
}

}  // namespace

MissionGuide::StepSelector GuideAcquireHarvestReward(MissionGuide& guide) {
    MainChain chain = StartMainChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* openHarvestPopup = AddOpenHarvestPopup(chain);
    // The popup is looked up on each call instead of being captured, because it need not exist yet
    // when the step is added.
    const Step* acquireHarvestReward = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<HarvestPopup>(root);
            return popup ? popup->HarvestRewardButton() : nullptr;
        },
        225);
    return chain.Route([=, &root] { return Open<HarvestPopup>(root) ? acquireHarvestReward : openHarvestPopup; });
}

MissionGuide::StepSelector GuideAcquireQuickHarvestReward(MissionGuide& guide) {
    MainChain chain = StartMainChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* openHarvestPopup = AddOpenHarvestPopup(chain);
    const Step* openQuickHarvestPopup = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<HarvestPopup>(root);
            return popup ? popup->QuickHarvestButton() : nullptr;
        },
        225);
    const Step* acquireQuickHarvestReward = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<QuickHarvestPopup>(root);
            return popup ? popup->StaminaButton() : nullptr;
        },
        315);
    // The quick popup is tested only once the harvest popup is found. With the harvest popup
    // absent the answer is openHarvestPopup, whatever the quick one does.
    return chain.Route([=, &root]() -> const Step* {
        if (!Open<HarvestPopup>(root))
            return openHarvestPopup;
        if (!Open<QuickHarvestPopup>(root))
            return openQuickHarvestPopup;
        return acquireQuickHarvestReward;
    });
}

}  // namespace Vexel::GuideRoutines
