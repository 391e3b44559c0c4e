// The first scene of a development run: it starts the game as a player would, logs into any account on any server
// through the account screen, or opens the damage viewer or the character viewer.
#pragma once

#include "client/foundation/scenes/SceneChanger.h"
#include "client/ui/common/account/AccountManagementPopup.h"
#include "client/ui/framework/BaseSceneUIRoot.h"

namespace Vexel {

class DevelopmentStarterSceneUIRoot final : public BaseSceneUIRoot {
public:
    // Opens the account screen unless one is open already.
    void AddAccountManagementPopup(std::function<void()> onLoginCompleted);

    VexelButton* StartGameButton = nullptr;
    VexelButton* AccountButton = nullptr;
    VexelButton* DPSViewerButton = nullptr;
    VexelButton* CharacterViewerButton = nullptr;

private:
    Handle<AccountManagementPopup> _accountManagementPopup;
};

class DevelopmentStarterScene final : public BaseScene {
public:
    DevelopmentStarterScene() : BaseScene(SceneType::DevelopmentStarter) {}

    void Initialize(const SceneInitialDataPtr& initialData) override;
    void OnLoadingSceneRemoved() override;

private:
    // Forgets the stored login of the current server, then asks for an account; the login goes on as the start-up
    // would: the first chapter, the offer to resume or the lobby.
    void OpenAccountScreen();
    void ChangeTo(SceneType sceneType, std::string_view reason);

    DevelopmentStarterSceneUIRoot* _root = nullptr;
};

void RegisterDevelopmentStarterScene(SceneChanger& scenes);

}  // namespace Vexel
