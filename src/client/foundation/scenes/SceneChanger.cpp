/*
 * Keeps one current scene and replaces it in steps, at most one per LateUpdate. ChangeTo only
 * records the target, its data and the earliest entry time. LateUpdate then leaves the old scene,
 * enters the loading scene if one is registered, enters the target and waits until it is ready.
 * Start goes straight to Enter with no loading scene, and Shutdown only leaves. A scene's builder
 * has to be registered before the scene is asked for.
 */
#include "client/foundation/scenes/SceneChanger.h"

#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

namespace Vexel {

void SceneChanger::RegisterScene(SceneType sceneType, Builder builder) {
    // A second registration of the same type replaces the earlier builder.
    _builders.insert_or_assign(sceneType, std::move(builder));
}

const SceneChanger::Builder& SceneChanger::BuilderOf(SceneType sceneType) const {
    const auto found = _builders.find(sceneType);
    if (found == _builders.end())
        throw Unhandled(sceneType);
    return found->second;
}

BaseScene& SceneChanger::Start(SceneType sceneType) {
    if (_currentScene || IsLoading())
        throw LogicErrorException("A scene has already been started.");
    Enter(sceneType, nullptr);
    // No Finish step follows a direct start, so the scene is told here.
    _currentScene->OnLoadingSceneRemoved();
    return *_currentScene;
}

// In the Finish step, a scene that is still setting up blocks a new change, and one that only
// draws ahead allows it. Once it does neither, the answer stays false until the next LateUpdate
// has ended the change.
bool SceneChanger::CanChange() const {
    return !_change || (_change->Next == Step::Finish && _currentScene && !_currentScene->IsStillSettingUp() &&
                        _currentScene->IsDrawingAhead());
}

void SceneChanger::ChangeTo(SceneType sceneType, SceneInitialDataPtr initialData, std::string_view reason) {
    if (!CanChange())
        throw LogicErrorException(Format("Cannot change to {0} while {1} is loading. Reason: {2}", EnumName(sceneType),
                                         EnumName(_change->Target), reason));
    BuilderOf(sceneType);  // an unknown scene is refused while the old one still stands
    if (_change) {
        // The scene comes in as it would have a few frames later, before anything of the new change is done; what
        // fails there is logged and does not keep the player in it.
        _change.reset();
        World::Current().Guard([this] { _currentScene->OnLoadingSceneRemoved(); });
    }
    const SceneType current = _currentScene ? _currentScene->GetSceneType() : SceneType::Invalid;
    Log::I().Info(
        Format("{0} 씬에서 {1} 씬으로 전환합니다. 씬 전환 이유: {2}", EnumName(current), EnumName(sceneType), reason));

    const bool showsStory = Preferences::Current().GetInt(LoadingStoryKey) != 0;
    // A story change asked for at real time 20 may enter its target from 20.99 on; any other may
    // do so at the next step.
    _change = Change{sceneType, std::move(initialData), GameTime::RealTime() + (showsStory ? StoryLoadingSeconds : 0)};
}

// Each step is marked as taken before it runs, so one that fails is logged once and the change still comes to an end.
void SceneChanger::LateUpdate() {
    if (!_change)
        return;
    switch (_change->Next) {
        case Step::LeaveOldScene:
            _change->Next = Step::EnterNewScene;
            Leave();
            if (_builders.contains(SceneType::Loading))
                Enter(SceneType::Loading, nullptr);
            break;
        case Step::EnterNewScene:
            if (GameTime::RealTime() < _change->EnterAt)
                break;
            _change->Next = Step::Finish;
            Leave();
            Enter(_change->Target, _change->InitialData);
            break;
        case Step::Finish:
            if (_currentScene && (_currentScene->IsStillSettingUp() || _currentScene->IsDrawingAhead()))
                break;
            // Reset before the call below, so that the scene already sees IsLoading as false and
            // may ask for another change from there.
            _change.reset();
            if (_currentScene)
                _currentScene->OnLoadingSceneRemoved();
            break;
    }
}

void SceneChanger::Shutdown() {
    // Set before Leave, so that the scene's Clear can tell the program's end from a change.
    _isShuttingDown = true;
    _change.reset();
    Leave();
}

void SceneChanger::Enter(SceneType sceneType, const SceneInitialDataPtr& initialData) {
    const Builder& build = BuilderOf(sceneType);
    EngineGlobal::Hooks().Bootstrap();

    World& world = World::Current();
    Scene& scene = world.CreateScene(EnumName(sceneType));
    world.SetActiveScene(scene);
    try {
        _currentScene = build(scene);
    } catch (...) {
        // A failed builder leaves no current scene, so the half-filled one is unloaded here, where
        // it is still at hand.
        world.UnloadScene(scene);
        throw;
    }
    GetOrCreateMainCamera(scene);
    _currentScene->Initialize(initialData);
}

void SceneChanger::Leave() {
    if (!_currentScene)
        return;
    World& world = World::Current();
    world.Guard([this] { _currentScene->Clear(); });
    // The handle is emptied before the unloading begins, so GetCurrentScene no longer returns the
    // scene that is going.
    world.UnloadScene(std::exchange(_currentScene, {})->GetScene());
}

}  // namespace Vexel
