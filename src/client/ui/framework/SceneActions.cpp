/*
 * Looks up the current scene's root at each call rather than keeping one, since the scene may have
 * changed between a request and its answer.
 */
#include "client/ui/framework/SceneActions.h"

#include "client/foundation/EngineGlobal.h"
#include "client/ui/framework/BaseSceneUIRoot.h"

namespace Vexel {

BaseSceneUIRoot* CurrentSceneUIRoot() {
    return EngineGlobal::Scenes().GetCurrentSceneUI<BaseSceneUIRoot>();
}

void RestartGame(std::string_view reason) {
    SceneChanger& scenes = EngineGlobal::Scenes();
    if (scenes.CanChange())
        scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), reason);
}

void ShowCommonMessage(const std::string& title, const std::string& message, const std::string& buttonText,
                       std::function<void()> buttonAction) {
    // The action is moved in one branch only, so it goes either to the popup or straight to its
    // call.
    if (BaseSceneUIRoot* root = CurrentSceneUIRoot())
        root->AddCommonMessagePopup(title, message, buttonText, std::move(buttonAction));
    else if (buttonAction)
        buttonAction();
}

}  // namespace Vexel
