/*
 * Ties the mission screens into the lobby by registering templates with the resource pool and
 * buttons and lock looks with the lobby features. Nothing is shown at this point: the builders and
 * lambdas handed over are run later with the lobby root. A look finds its button on the main page
 * by node name, so that name must equal the one the button was built with; if the search finds
 * nothing, the look leaves the page alone. The mission center button also carries a badge, which
 * is started when built, after its popup is opened and on each return to the main page.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/missions/AdventurePopup.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/DailyRoulettePopup.h"
#include "client/ui/lobby/missions/HarvestButton.h"
#include "client/ui/lobby/missions/LinearPassPopup.h"
#include "client/ui/lobby/missions/MissionBadges.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/missions/QuickHarvestPopup.h"
#include "client/ui/lobby/missions/guide/MissionGuide.h"

namespace Vexel {

namespace {

// A locked harvest keeps its button on the page in a greyed state, whereas the roulette, battle
// pass and mission center buttons are hidden while locked.
void RegisterHarvest(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<HarvestPopup>(HarvestPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<QuickHarvestPopup>(QuickHarvestPopup::TEMPLATE_PATH);
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, &BuildHarvestButton);
    features.RegisterContentLook(
        Shared::ContentType::Harvest,
        [](LobbySceneUIRoot& root, bool unlocked) {
            // A dynamic_cast of null yields null, so a missing node and a node of another type are
            // both skipped by this one test.
            if (auto* button = dynamic_cast<VexelButton*>(root.MainPage().FindDescendant("_harvestButton"))) {
                // The crop is greyed, not the button.
                ShowNavigationLock(*button, !unlocked);
                // A locked harvest cannot be collected, so it shows no time piling up.
                if (auto* time = dynamic_cast<Widget*>(button->FindDescendant("_timeText")))
                    time->SetActive(unlocked);
            }
        },
        {.Picture = "Lobbys/UIs/Harvests/HarvestButtonPicture", .Target = [](LobbySceneUIRoot& root) {
             // The widget is searched for at each call instead of being kept, so no pointer to an
             // earlier main page can be left over. The result may be null.
             return dynamic_cast<Widget*>(root.MainPage().FindDescendant("_harvestButton"));
         }});
}

// The roulette's button disappears altogether while locked, so the look has to refresh the button
// groups as well.
void RegisterDailyRoulette(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<DailyRoulettePopup>(DailyRoulettePopup::TEMPLATE_PATH);
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, &BuildDailyRouletteButton);
    features.RegisterContentLook(
        Shared::ContentType::DailyRoulette,
        [](LobbySceneUIRoot& root, bool unlocked) {
            if (auto* button = dynamic_cast<VexelButton*>(root.MainPage().FindDescendant("_dailyRouletteButton"))) {
                button->SetActive(unlocked);
                button->SetInteractable(unlocked);
                // Must follow SetActive, so that the groups are worked out from the button's new
                // visibility.
                root.MainPage().UpdateSideButtonGroups();
            }
        },
        {.Picture = "Lobbys/UIs/DailyRoulettes/DailyRouletteButtonPicture", .Target = [](LobbySceneUIRoot& root) {
             return dynamic_cast<Widget*>(root.MainPage().FindDescendant("_dailyRouletteButton"));
         }});
}

}  // namespace

void RegisterMissionsFeature(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<MissionCenterPopup>(MissionCenterPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<NormalMissionDisplayer>(NormalMissionDisplayer::TEMPLATE_PATH);
    RegisterBattlePassTemplates(features, pool);
    RegisterHarvest(features, pool);
    RegisterDailyRoulette(features, pool);
    pool.RegisterTemplate<AdventurePopup>(AdventurePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<AdventureRewardDisplayer>(AdventureRewardDisplayer::TEMPLATE_PATH);
    features.RegisterMainPageButton(MainPageSlot::RightColumn, &BuildAdventureButton);
    pool.RegisterTemplate<LinearPassPopup>(LinearPassPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<LinearPassRewardDisplayer>(LinearPassRewardDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<RequiredChapterLine>(RequiredChapterLine::TEMPLATE_PATH);
    // This template is a factory instead of a type, since the check mark is just a plain image.
    // CHECK_ICON serves both as the key of the template and as the path of its sprite. The pool is
    // captured by reference and is the same one that receives the factory.
    pool.RegisterTemplate(LinearPassRewardDisplayer::CHECK_ICON, [&pool]() -> Node& {
        Image& check = Node::Create<Image>("CheckIcon");
        check.SetSprite(pool.LoadResource<Sprite>(LinearPassRewardDisplayer::CHECK_ICON));
        // Without this the check mark could catch taps meant for the reward it lies on.
        check.ReceivesInput = false;
        return check;
    });
    // The third argument is run with the button already built when the player returns to the main
    // page, the same hook that restarts the mission center badge below.
    features.RegisterMainPageButton(MainPageSlot::RightColumn, &BuildLinearPassButton, &ChooseLinearPassAgain);
    features.RegisterContentLook(Shared::ContentType::BattlePass, [](LobbySceneUIRoot& root, bool unlocked) {
        Widget* buttons = dynamic_cast<Widget*>(root.MainPage().FindDescendant("_battlePassButtons"));
        // Before the pass buttons exist there is nothing to show or hide, and the groups need no
        // refresh either.
        if (!buttons)
            return;
        // One lock covers all the pass buttons. Only direct children are visited, and those that
        // are not buttons keep their state.
        for (const auto& node : buttons->Children())
            if (auto* button = dynamic_cast<VexelButton*>(node.get())) {
                button->SetActive(unlocked);
                button->SetInteractable(unlocked);
            }
        // Refreshed once after the loop, when every button has its final visibility.
        root.MainPage().UpdateSideButtonGroups();
    });
    RegisterMissionGuide(features, pool);
    features.RegisterContentLook(
        Shared::ContentType::MissionCenter,
        [](LobbySceneUIRoot& root, bool unlocked) {
            if (auto* button = dynamic_cast<VexelButton*>(root.MainPage().FindDescendant("_missionCenterButton"))) {
                button->SetActive(unlocked);
                button->SetInteractable(unlocked);
            }
        },
        {.Picture = "Lobbys/UIs/MissionCenters/MissionCenterButtonIcon", .Target = [](LobbySceneUIRoot& root) {
             return dynamic_cast<Widget*>(root.MainPage().FindDescendant("_missionCenterButton"));
         }});
    // The badge's walk edits its list as it goes, so every return to the main page starts it afresh from the day's
    // records: a reset in the meantime brings the day's first missions back.
    static constexpr const char* MissionCenterBadgeName = "_missionCenterButtonRedDotSensor";
    // Captures nothing, so it can be copied freely into the builder, the click handler and the
    // return hook, which keeps all three starts of the badge alike.
    const auto restartBadge = [](LobbySceneUIRoot& root, MissionCenterButtonRedDotSensor& badge) {
        badge.Initialize(root.MutablePlayerData(), true, true, false);
    };
    features.RegisterMainPageButton(
        MainPageSlot::RightColumn,
        [restartBadge](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
            VexelButton& button =
                ScreenKit::SecondaryButton(parent, "_missionCenterButton", Localize("UI_MISSION_CENTER"));
            button.SetWidth(620);
            auto& badge = button.AddChild<MissionCenterButtonRedDotSensor>(MissionCenterBadgeName);
            badge.PinTo(Anchor::TopRight, {-10, -10});
            restartBadge(root, badge);
            // Drops any handler the button came with, so a tap runs only the one added next.
            button.onClick().Clear();
            // The badge is a child of this button, so the reference held by the handler does not
            // outlive its target as long as the two stay together.
            button.onClick().Add([&root, &badge, restartBadge] {
                // The walk is restarted only if the popup was really added. A refused opening
                // leaves the badge as it was.
                if (AddMissionCenterPopup(root))
                    restartBadge(root, badge);
            });
            return button;
        },
        [restartBadge](LobbySceneUIRoot& root, Widget& built) {
            // Uses the same name constant as the builder. If the badge is not found, the return to
            // the page changes nothing.
            if (auto* badge = dynamic_cast<MissionCenterButtonRedDotSensor*>(built.FindChild(MissionCenterBadgeName)))
                restartBadge(root, *badge);
        });
}

}  // namespace Vexel
