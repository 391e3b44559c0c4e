// Knows how to build each scene and takes the game from one to the next through the loading scene.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "client/foundation/scenes/BaseScene.h"

namespace Vexel {

class SceneChanger final : public Component {
public:
    // A number other than 0 under this preference asks for a story loading screen, which stays up long enough to be
    // seen. The loading scene resets it.
    static constexpr std::string_view LoadingStoryKey = "TEMP_TEMP_KEY_LOADING_STORY_SCENE";
    static constexpr float StoryLoadingSeconds = 0.99f;

    // Fills the new scene, which is the active one, and returns its scene component.
    using Builder = std::function<BaseScene&(Scene&)>;

    // Without a loading scene, changes show nothing in between.
    void RegisterScene(SceneType sceneType, Builder builder);
    bool HasScene(SceneType sceneType) const { return _builders.contains(sceneType); }
    // Opens the first scene of a run at once, with no initial data.
    BaseScene& Start(SceneType sceneType);
    // The old scene is cleared at the end of this frame; the new one follows a frame later at the earliest, and the
    // change ends once it has set itself up and drawn ahead. Throws when `CanChange` is false.
    void ChangeTo(SceneType sceneType, SceneInitialDataPtr initialData, std::string_view reason);
    // While a change is under way, until its loading screen has gone.
    bool IsLoading() const { return _change.has_value(); }
    // False while a change is under way, unless the scene it came to only draws ahead: that one comes in at once, as
    // its loading screen would have gone, and the new change starts from it.
    bool CanChange() const;
    // Clears and unloads the current scene, as the program ends.
    void Shutdown();
    // From then on the scene goes because the program ends, not for another scene.
    bool IsShuttingDown() const { return _isShuttingDown; }

    // Both are null when the current one is not a T.
    template <class T = BaseScene>
    T* GetCurrentScene() const {
        return dynamic_cast<T*>(_currentScene.Get());
    }
    template <class T = ISceneUIRoot>
    T* GetCurrentSceneUI() const {
        return _currentScene ? dynamic_cast<T*>(_currentScene->UIRoot()) : nullptr;
    }

    void LateUpdate() override;

private:
    enum class Step { LeaveOldScene, EnterNewScene, Finish };

    struct Change {
        SceneType Target;
        SceneInitialDataPtr InitialData;
        float EnterAt;
        Step Next = Step::LeaveOldScene;
    };

    const Builder& BuilderOf(SceneType sceneType) const;
    void Enter(SceneType sceneType, const SceneInitialDataPtr& initialData);
    void Leave();

    std::map<SceneType, Builder> _builders;
    Handle<BaseScene> _currentScene;
    std::optional<Change> _change;
    bool _isShuttingDown = false;
};

}  // namespace Vexel
