// A floating text that announces a bonus the hero has just gained. It fades in beside the hero, stays, fades out and
// goes back to the pool, following the hero on screen all the while; several may run at once.
#pragma once

#include <string>

#include "client/stage/characters/Character.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class PlayerCharacter;

class PlayerCharacterBuffDisplayer : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Stages/UIs/HUDs/PlayerCharacterBuffDisplayer/PlayerCharacterBuffDisplayer";
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float WAITING_TIME = 1.2f;
    static constexpr float FADE_OUT_TIME = 0.3f;
    // World units above and to the right of the hero's feet.
    static constexpr Vec2 OFFSET{0.7f, 1.0f};

    PlayerCharacterBuffDisplayer();

    // `uiRoot` is the canvas the displayer stands on, whose centre is the screen's.
    void DisplayPlayerCharacterBuff(const PlayerCharacter& pc, const Widget& uiRoot, const std::string& text);
    const Label& BuffText() const { return *_buffText; }

private:
    void FollowHero();

    Widget* _statGroup;
    Label* _buffText;
    CharacterHandle _hero;
    const Widget* _uiRoot = nullptr;
};

}  // namespace Vexel
