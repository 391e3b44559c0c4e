/*
 * Registers lobby pictures under popup template paths, each with a function that builds the whole
 * screen in the scene it is given. Such a function first makes a lobby for the sample player, then
 * lays one popup over it and fills it with made-up status. The attendance books go in through Show
 * and are initialized by hand, while the roulette is opened through the lobby's own popup call and
 * looked up again by its kind. The roulette's extra pictures start from the same opened popup and
 * press one of its buttons.
 */
#include "client/ui/lobby/events/attendances/AttendanceScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/attendances/AttendancePopup.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendancePopup.h"
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"
#include "client/ui/lobby/events/roulette/EventRoulettePopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

using Shared::AttendanceEventId;

Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Id = 4821;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 14;
    data.ClearedHighestChapter = 9;
    return data;
}

// Three days attended, the first claimed, the second waiting; 50 points open the first two boxes, one of them paid.
Shared::AttendanceStatus SampleStatus(AttendanceEventId id) {
    // By AttendanceStateOf these counts show every state at once: index 0 is Rewarded, index 1
    // Acquirable, index 2 Unlocked, and index 3 onward Locked.
    return {.Id = id,
            .AttendancePoint = 50,
            .LastAttendedAt = UIServices::Current().UtcNow(),
            .AttendedDays = 3,
            .RewardedCount = 1,
            .AttendancePointRewardedCount = 1};
}

// The preview's player has not yet seen the book's content unlocked, so the book is laid over the lobby directly.
template <class Popup, class... Args>
Popup& Show(LobbySceneUIRoot& root, const char* path, Args&&... args) {
    // The extra arguments go to the popup's constructor: the collaboration popup needs its book
    // there, the other two take none.
    auto& popup = root.AddChild<Popup>(path, std::forward<Args>(args)...);
    return popup;
}

EventRoulettePopup& OpenSampleRoulette(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    // The status has to be in the player data before the popup is added, because
    // AddEventRoulettePopup is given the event's id and no status.
    root.MutablePlayerData().EventRouletteStatusDatas.Set(
        Shared::EventRouletteId::LunarNewYear2026,
        {.Id = Shared::EventRouletteId::LunarNewYear2026, .Tickets = 5, .TotalPoints = 350, .LastRewardedPoints = 100});
    AddEventRoulettePopup(root, Shared::EventRouletteId::LunarNewYear2026);
    auto* popup = root.OpenPopupOfKind<EventRoulettePopup>(EventRoulettePopup::Kind);
    // Tweens still running on the popup are brought to their end, so the picture shows the settled
    // screen and not a moment of its opening.
    Tweens::Complete(*popup, true);
    return *popup;
}

}  // namespace

void RegisterAttendanceScreenPreviews(ScreenPreviews& previews) {
    previews.Register(AttendancePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The close requester is empty because Show adds the popup as a plain child, without the
        // lobby call that takes part in closing it.
        Show<AttendancePopup>(root, AttendancePopup::TEMPLATE_PATH)
            .Initialize(SampleStatus(AttendanceEventId::Basic), {}, true);
    });
    previews.Register(BeginnerAttendancePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        Show<BeginnerAttendancePopup>(root, BeginnerAttendancePopup::TEMPLATE_PATH)
            .Initialize(SampleStatus(AttendanceEventId::Beginner), {}, true);
    });
    // Five tickets and 350 points: the 100 reward claimed, the 300 one waiting.
    previews.Register(EventRoulettePopup::TEMPLATE_PATH, [](Scene& scene) { OpenSampleRoulette(scene); });
    // A suffix on the template path gives this picture a key of its own beside the plain
    // roulette's.
    previews.Register(std::string(EventRoulettePopup::TEMPLATE_PATH) + "/Shop", [](Scene& scene) {
        EventRoulettePopup& popup = OpenSampleRoulette(scene);
        // The shop is reached through the button's own click handlers, so the picture follows
        // whatever the popup has wired to it.
        popup._shopOpenButton->onClick().Invoke();
    });
    previews.Register(std::string(EventRoulettePopup::TEMPLATE_PATH) + "/Help", [](Scene& scene) {
        EventRoulettePopup& popup = OpenSampleRoulette(scene);
        popup._informationOpenButton->onClick().Invoke();
    });
    // Capturing the book by reference holds after the loop ends, since the books are elements of a
    // constant array with static lifetime.
    for (const CollaborationAttendanceBook& book : CollaborationAttendanceBooks::All)
        previews.Register(book.Kind.TemplatePath, [&book](Scene& scene) {
            LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
            Show<CollaborationAttendancePopup>(root, book.Kind.TemplatePath, book)
                .Initialize({}, true, SampleStatus(book.Event));
        });
}

}  // namespace Vexel
