// The main page's side button of the beginner book, shown while days of it are unclaimed, with its badge.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"

namespace Vexel {

class LobbySceneUIRoot;

// Lit while a point reward waits or an attended day is unclaimed, once the lobby has opened the attendance books: a
// locked book could not be opened to claim it.
class BeginnerAttendanceRedDot final : public RedDotSensorBase {
public:
    explicit BeginnerAttendanceRedDot(const LobbySceneUIRoot& root) : RedDotSensorBase(false), _root(root) {}
    void Initialize() { InitializeBase(); }
    RedDotStatus Check() override;
    static RedDotStatus Check(const Shared::UserGameData* data);

private:
    const LobbySceneUIRoot& _root;
};

class BeginnerAttendanceButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Attendances/Beginners/BeginnerAttendanceButton";
    static constexpr const char* NodeName = "_beginnerAttendanceButton";

    explicit BeginnerAttendanceButton(LobbySceneUIRoot& root);
    void Initialize();
    VexelButton& Button() const { return *_button; }
    // Whether the main page carries the button: the player has the book and days of it are unclaimed.
    static bool IsOffered(const Shared::UserGameData* data);
    // Once the book's last day is claimed the button leaves the page, and the columns close up behind it.
    void Update() override;

    VexelButton* _button = nullptr;
    Label* _labelText = nullptr;
    BeginnerAttendanceRedDot* _redDot = nullptr;

private:
    void OnClick();

    LobbySceneUIRoot& _root;
};

}  // namespace Vexel
