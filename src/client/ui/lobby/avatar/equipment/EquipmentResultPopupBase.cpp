/*
 * Lays a full-size tap target, its prompt and a white flash over an outcome's panel, then runs
 * them. AddCloseScreen has to come first, because FlashAndWaitForTap and PlayWipe use the widgets
 * it creates without a check. The flash does not start the wipe; that is left to the caller, for
 * instance through onFlashed.
 */
#include "client/ui/lobby/avatar/equipment/EquipmentResultPopupBase.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float CloseTextHeight = 80;
constexpr float CloseTextGap = 24;

}  // namespace

void EquipmentResultPopupBase::AddCloseScreen(Widget& panel) {
    // The offset is 80 + 24 = 104 downwards: the text's own height plus the gap to the panel.
    _closeScreenText = &AddText(panel, "_closeScreenText", "", BodyText().Tinted(Colors::TextDim),
                                {.Size = {900, CloseTextHeight},
                                 .Pin = {Anchor::Bottom, {0, -(CloseTextHeight + CloseTextGap)}},
                                 .Input = false});
    _closeScreen = &AddChild<VexelButton>("_closeScreen");
    _closeScreen->StretchOverParent();
    _whiteBlinkScreen = &AddImage(*this, "_whiteBlinkScreen", {.Input = false});
    _whiteBlinkScreen->StretchOverParent();
    _whiteWipeEffect = &Place(AddChild<WhiteWipeEffect>("_whiteWipeEffect"), {.Input = false});
    _whiteWipeEffect->StretchOverParent();
}

void EquipmentResultPopupBase::FlashAndWaitForTap(std::function<void()> closeAction, std::function<void()> onFlashed) {
    _closeScreenText->SetText(Localize("UI_TOUCH_TO_CONTINUE"));
    // Without this, a second call would leave the former close action in place and one tap would
    // run both.
    _closeScreen->onClick().Clear();
    _closeScreen->onClick().Add([closeAction = std::move(closeAction)] { closeAction(); });
    _whiteWipeEffect->SetActive(false);
    _whiteBlinkScreen->SetActive(true);
    // A fade left from an earlier call must not go on lowering the alpha that is set to full next.
    Tweens::Kill(*_whiteBlinkScreen);
    _whiteBlinkScreen->SetColor({1, 1, 1, 1});
    Tweens::Fade(*_whiteBlinkScreen, 0, BlinkSeconds).OnComplete(std::move(onFlashed));
}

void EquipmentResultPopupBase::PlayWipe() {
    _whiteWipeEffect->SetActive(true);
    _whiteWipeEffect->Play();
    EngineGlobal::Sounds().PlayBySoundTemplate(SOUND_PATH, {});
}

}  // namespace Vexel
