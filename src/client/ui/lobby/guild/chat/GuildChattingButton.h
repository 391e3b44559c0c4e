// The button that opens the guild chat, with a badge while messages came that no open chat showed.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class LobbySceneUIRoot;

class GuildChattingButton final : public Widget {
public:
    static constexpr const char* ICON_PATH = "Lobbys/UIs/Guilds/Sprites/GuildChattingButtonIcon";

    GuildChattingButton();
    void Initialize(LobbySceneUIRoot& root);

    VexelButton* _button = nullptr;
    Image* _iconImage = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;
};

}  // namespace Vexel
