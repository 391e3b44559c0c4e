// The attendance books of the collaboration events: each a row of days with fixed texts, built from its own event's
// days whatever status it is shown; the Cindergrave book also shows one of its kits' portraits, drawn at each opening.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "client/ui/lobby/events/attendances/OstrelAttendanceRewardDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

// What one collaboration book shows; the books differ in nothing else.
struct CollaborationAttendanceBook {
    const char* Name;
    Shared::AttendanceEventId Event;
    LobbyPopupKind Kind;
    // The title, or the description where the book has no title.
    const char* TitleKey;
    const char* LastRewardKey1;
    // Null for a book with one text about its last reward.
    const char* LastRewardKey2;
    bool HasPortrait;
};

namespace CollaborationAttendanceBooks {
inline constexpr auto Kind = [](const char* path) {
    return LobbyPopupKind{
        .TemplatePath = path, .Gate = Shared::ContentType::Attendance, .FollowUp = LobbyPopupFollowUp::ForgetThenCheck};
};
inline constexpr CollaborationAttendanceBook OstrelAttendancePopup{
    "OstrelAttendancePopup",
    Shared::AttendanceEventId::Ostrel,
    Kind("Lobbys/UIs/Attendances/Ostrels/OstrelAttendancePopup"),
    "UI_OSTREL_ATTENDANCE_TITLE",
    "UI_OSTREL_ATTENDANCE_LAST_REWARD_DESCRIPTION1",
    "UI_OSTREL_ATTENDANCE_LAST_REWARD_DESCRIPTION2",
    false};
inline constexpr CollaborationAttendanceBook Ostrel2AttendancePopup{
    "Ostrel2AttendancePopup",
    Shared::AttendanceEventId::Ostrel2,
    Kind("Lobbys/UIs/Attendances/Ostrels/Ostrel2AttendancePopup"),
    "UI_OSTREL_ATTENDANCE_TITLE",
    "UI_OSTREL_TESK_ATTENDANCE_LAST_REWARD_DESCRIPTION1",
    "UI_OSTREL_TESK_ATTENDANCE_LAST_REWARD_DESCRIPTION2",
    false};
inline constexpr CollaborationAttendanceBook Ostrel3AttendancePopup{
    "Ostrel3AttendancePopup",
    Shared::AttendanceEventId::Ostrel3,
    Kind("Lobbys/UIs/Attendances/Ostrels/Ostrel3AttendancePopup"),
    "UI_OSTREL_ATTENDANCE_TITLE",
    "UI_OSTREL_ALL_ATTENDANCE_LAST_REWARD_DESCRIPTION",
    nullptr,
    false};
inline constexpr CollaborationAttendanceBook CindergraveAttendancePopup{
    "CindergraveAttendancePopup",
    Shared::AttendanceEventId::Cindergrave,
    Kind("Lobbys/UIs/Attendances/Cindergrave/CindergraveAttendancePopup"),
    "UI_CINDERGRAVE_ATTENDANCE_TITLE",
    "UI_CINDERGRAVE_ALL_ATTENDANCE_LAST_REWARD_DESCRIPTION",
    nullptr,
    true};
inline constexpr std::array All{OstrelAttendancePopup, Ostrel2AttendancePopup, Ostrel3AttendancePopup,
                                CindergraveAttendancePopup};
}  // namespace CollaborationAttendanceBooks

class CollaborationAttendancePopup final : public BasePopup {
public:
    // The kits whose portraits the Cindergrave book may show.
    static constexpr std::array DISGUISE_KIT_IDS{
        Shared::DisguiseKitId::Alpha_Cindergrave_Vizez, Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu,
        Shared::DisguiseKitId::Ziduv_Cindergrave_Diraz, Shared::DisguiseKitId::Vavodo_Cindergrave_Yu,
        Shared::DisguiseKitId::Yoyo_Cindergrave_Seo,    Shared::DisguiseKitId::Dice_Explorer_Yu,
        Shared::DisguiseKitId::Doduz_Explorer_Seo,      Shared::DisguiseKitId::Direraz_Explorer_Diraz,
        Shared::DisguiseKitId::Zavod_Explorer_Razu,     Shared::DisguiseKitId::Gum_Explorer_Vizez};
    static constexpr int DisplayerCount = 7;

    explicit CollaborationAttendancePopup(const CollaborationAttendanceBook& book);
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const Shared::AttendanceStatus& status);
    // Rebuilds the rows only.
    void Initialize(const Shared::AttendanceStatus& status);
    const CollaborationAttendanceBook& Book() const { return _book; }
    const std::vector<OstrelAttendanceRewardDisplayer*>& Displayers() const { return _displayers; }
    std::optional<Shared::DisguiseKitId> PortraitKit() const { return _portraitKit; }

    Label* _titleText = nullptr;
    Label* _lastRewardDescriptionText1 = nullptr;
    Label* _lastRewardDescriptionText2 = nullptr;
    VexelButton* _closeButton = nullptr;
    RigView* _portraitGraphic = nullptr;

private:
    void ShowPortrait();

    const CollaborationAttendanceBook& _book;
    std::vector<OstrelAttendanceRewardDisplayer*> _displayers;
    std::optional<Shared::DisguiseKitId> _portraitKit;
};

// The book of `book`'s event, opened with the player's status of it.
void AddCollaborationAttendancePopup(LobbySceneUIRoot& root, const CollaborationAttendanceBook& book,
                                     const Shared::AttendanceStatus& status);
// The collaboration book of an attendance event; none for the daily and the beginner's books.
const CollaborationAttendanceBook* FindCollaborationAttendanceBook(Shared::AttendanceEventId id);
void RegisterCollaborationAttendanceTemplates(ResourcePool& pool);

}  // namespace Vexel
