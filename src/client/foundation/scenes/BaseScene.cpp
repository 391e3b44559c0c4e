/*
 * Forwards a scene's life cycle to its UI root, if it has one, and to the global services and
 * hooks. The loading scene skips the global update and clearing.
 */
#include "client/foundation/scenes/BaseScene.h"

#include "client/foundation/EngineGlobal.h"

namespace Vexel {

ISceneUIRoot* BaseScene::UIRoot() const {
    Node* root = GetScene().FindRoot(ISceneUIRoot::NodeName);
    return root ? root->FindComponent<ISceneUIRoot>() : nullptr;
}

void BaseScene::Initialize(const SceneInitialDataPtr&) {
    // The game speed is global, so this also ends a pause left by the scene before.
    _timeScaleController.ChangeTimeScale(1);
    _isLive = true;
    EngineGlobal::Hooks().OnSceneInitialized(_sceneType);
}

void BaseScene::OnLoadingSceneRemoved() {
    if (ISceneUIRoot* root = UIRoot())
        root->OnLoadingSceneRemoved();
}

void BaseScene::Clear() {
    // From here on `Update` does nothing, so a cleared scene no longer drives the global services.
    _isLive = false;
    if (ISceneUIRoot* root = UIRoot())
        root->ClearBeforeChangingScene(GetScene());
    if (_sceneType == SceneType::Loading)
        return;
    EngineGlobal::Hooks().ClearBeforeChangingScene(GetScene(), _sceneType);
    EngineGlobal::ClearBeforeChangingScene(GetScene());
}

void BaseScene::Update() {
    if (_isLive)
        UpdateScene();
}

void BaseScene::UpdateScene() {
    if (_sceneType == SceneType::Loading)
        return;
    EngineGlobal::Update();
    EngineGlobal::Hooks().Update(_sceneType);
}

}  // namespace Vexel
