/*
 * Hooks the attendance books into the lobby at registration time. It registers the popup
 * templates, the automatic checks at fixed steps and two main page buttons, one for the beginner
 * book and one that reopens the daily book. The callbacks run later, once per lobby or per pass,
 * and read the player's data afresh when they are called. The checks share the state widget that
 * AttendanceAutoPopups::Of finds or makes under the root.
 */
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/attendances/AttendanceAutoPopups.h"
#include "client/ui/lobby/events/attendances/AttendancePopup.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendanceButton.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendancePopup.h"
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"
#include "client/ui/lobby/events/roulette/EventRoulettePopup.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"

namespace Vexel {

namespace {

using Shared::AttendanceEventId;

void RegisterAttendanceTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<AttendancePopup>(AttendancePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<BeginnerAttendancePopup>(BeginnerAttendancePopup::TEMPLATE_PATH);
    RegisterCollaborationAttendanceTemplates(pool);
    pool.RegisterTemplate<EventRoulettePopup>(EventRoulettePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<EventRouletteRewardItemCard>(EventRouletteRewardItemCard::TEMPLATE_PATH);
}

// Their places in the chain of automatic popups, after the subscriptions' daily rewards.
constexpr int CheckAttendanceStatusesStep = 14;
// The fetch has the step just below these. On the first pass step 14 sends the request and returns
// true, which ends the pass; on the pass after the answer it returns false, and the books get
// their turn. A new book needs a step of its own here.
constexpr std::pair<int, AttendanceEventId> AttendanceSteps[] = {
    {15, AttendanceEventId::Basic},   {16, AttendanceEventId::Beginner}, {17, AttendanceEventId::Ostrel},
    {18, AttendanceEventId::Ostrel2}, {19, AttendanceEventId::Ostrel3},  {20, AttendanceEventId::Cindergrave}};

void RegisterAttendanceAutoPopups(LobbyFeatures& features) {
    features.RegisterAutoPopupCheck(CheckAttendanceStatusesStep, [](LobbySceneUIRoot& root) {
        return AttendanceAutoPopups::Of(root).CheckAttendanceStatuses(root);
    });
    // The id is captured by value because the check runs long after this loop has ended. The state
    // widget is looked up on each run, as every lobby root has its own.
    for (const auto& [step, id] : AttendanceSteps)
        features.RegisterAutoPopupCheck(step, [id](LobbySceneUIRoot& root) {
            return AttendanceAutoPopups::Of(root).CheckAndOpenAttendancePopup(root, id);
        });
}

}  // namespace

// Called with the lobby's registry and the pool; nothing is built here, since the widgets are made
// only when the callbacks receive a root.
void RegisterAttendanceFeature(LobbyFeatures& features, ResourcePool& pool) {
    RegisterAttendanceTemplates(pool);
    RegisterAttendanceAutoPopups(features);
    // A side button on the left of the main page, under the guild's.
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget&) -> Widget& {
        // Added to the main page itself under NodeName, the name by which the automatic popup
        // finds the button again to show it.
        auto& button = root.MainPage().AddChild<BeginnerAttendanceButton>(BeginnerAttendanceButton::NodeName, root);
        button.PinTo(Anchor::TopLeft, {20, -460});
        button.Initialize();
        // The button is made even when the beginner book is not offered, only hidden, so that it
        // can be switched on later without rebuilding the page.
        button.SetActive(BeginnerAttendanceButton::IsOffered(GameClient::CachedPlayerData()));
        return button;
    });
    // The daily book again, from the main page's menu, whenever the player wants it.
    features.RegisterMainPageButton(MainPageSlot::Menu, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        VexelButton& button = ScreenKit::SecondaryButton(parent, "_attendanceButton", Localize("UI_OPTION_ATTENDANCE"));
        // Drops whatever listeners the button came with, so that a tap runs only the one added
        // below.
        button.onClick().Clear();
        button.onClick().Add([&root] {
            // The status is looked up at the tap, not at creation, so the book opens with the
            // current data; without a status the tap does nothing. The root is captured by
            // reference and must outlive the button.
            if (const Shared::AttendanceStatus* status =
                    FindAttendanceStatus(&root.PlayerData(), AttendanceEventId::Basic))
                UpdateAttendancePopup(root, *status);
        });
        // A locked book shows no badge: its button would only say when it opens.
        const auto waiting = [&root] {
            if (!root.Locker().IsUnlocked(Shared::ContentType::Attendance))
                return false;
            const Shared::AttendanceStatus* status = FindAttendanceStatus(&root.PlayerData(), AttendanceEventId::Basic);
            const Shared::AttendanceEventStaticData* event =
                Shared::StaticDataRepository::Instance().Attendances().Get(AttendanceEventId::Basic);
            // Both the status and the table row are needed to tell whether a reward waits; if
            // either is missing there is no badge.
            return status && event && HasAttendanceRewardWaiting(*status, *event);
        };
        AddBadge(button, waiting);
        // The menu gets the same predicate as the button, so the two badges cannot disagree on
        // whether a reward waits.
        root.MainPage().AddMenuBadgeCheck(waiting);
        return button;
    });
}

}  // namespace Vexel
