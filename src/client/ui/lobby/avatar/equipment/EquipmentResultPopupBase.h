// What the outcomes of combining and of alchemy share: a tap anywhere closes them, and a white flash opens them, after
// which a success plays the wipe and its sound.
#pragma once

#include <functional>

#include "client/ui/common/CommonWidgets.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

class EquipmentResultPopupBase : public Widget {
public:
    static constexpr float BlinkSeconds = 1.3f;
    static constexpr const char* SOUND_PATH = "Sounds/SoundEffects/UIs/ItemIcon_SFX";

    VexelButton* _closeScreen = nullptr;
    Label* _closeScreenText = nullptr;
    Image* _whiteBlinkScreen = nullptr;
    WhiteWipeEffect* _whiteWipeEffect = nullptr;

protected:
    // The close screen and flash come last, over what the outcome puts on its panel. The words that ask for the tap
    // stand just below the panel, clear of the buttons of the screen behind, which the tap does not reach.
    void AddCloseScreen(Widget& panel);
    // `closeAction` runs on the tap; `onFlashed` once the flash has faded.
    void FlashAndWaitForTap(std::function<void()> closeAction, std::function<void()> onFlashed);
    void PlayWipe();
};

}  // namespace Vexel
