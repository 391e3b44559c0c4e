// The main page's button of one running pass: its icon, its name and its badge. It opens the pass's popup while the
// pass runs; once the pass has ended a click does nothing.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class BattlePassButtonRedDotSensor;
class LobbySceneUIRoot;

class BattlePassButton final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/BattlePasses/BattlePassButton";

    explicit BattlePassButton(VexelButton& button);
    void Initialize(LobbySceneUIRoot& root, Shared::UserGameData& data, Shared::BattlePassId battlePass);

    VexelButton& Button() const { return _button; }
    Image& IconImage() const { return *_iconImage; }
    Label& BattlePassText() const { return *_battlePassText; }

private:
    VexelButton& _button;
    Label* _battlePassText = nullptr;
    Image* _iconImage = nullptr;
    BattlePassButtonRedDotSensor* _battlePassButtonRedDotSensor = nullptr;
};

// One button a running pass that the account level reaches, lowest priority first, in a row of the main page.
Widget& BuildBattlePassButtons(LobbySceneUIRoot& root, Widget& parent);
// Makes the row's buttons again for the passes running now, as a pass starts, ends or is reached while the player stays
// in the lobby.
void RebuildBattlePassButtons(LobbySceneUIRoot& root, Widget& buttons);

}  // namespace Vexel
