// The services that outlast scenes, and the standard reactions to a server call that went wrong.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "base/ProcessWide.h"
#include "base/async/Task.h"
#include "client/foundation/SoundManager.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/foundation/scenes/SceneChanger.h"

namespace Vexel {

// Where the scenes call into the client's services, which lie above this layer.
struct ClientHooks {
    // Before each scene is built. Whatever must happen once only keeps count itself.
    std::function<void()> Bootstrap = [] {};
    std::function<void(SceneType)> OnSceneInitialized = [](SceneType) {};
    // These two leave the loading scene out.
    std::function<void(SceneType)> Update = [](SceneType) {};
    std::function<void(Scene&, SceneType)> ClearBeforeChangingScene = [](Scene&, SceneType) {};
    // Offers the player to try again and calls `retry` when they do. Unset, the retry needs no asking.
    std::function<void(std::function<void()> retry)> CheckNetworkAndContinueRetry;
    // With its "#" number; empty before the player is known.
    std::function<std::string()> OwnNickname = [] { return std::string(); };
};

// Needs the world, the asset library, audio, the preferences and the resource pool, and ends before them.
// Its end takes every scene and node along.
class EngineGlobal : private Tracked {
public:
    EngineGlobal();
    EngineGlobal(const EngineGlobal&) = delete;
    ~EngineGlobal();

    static SceneChanger& Scenes() { return *Current()._sceneChanger; }
    static SoundManager& Sounds() { return Current()._sounds; }
    static SpriteAnimationManager& SpriteAnimations() { return Current()._spriteAnimations; }
    static ClientHooks& Hooks() { return Current()._hooks; }

    // The current scene calls these.
    static void Update();
    static void ClearBeforeChangingScene(const Scene& scene);

    // Each logs and shows an error popup whose button restarts the game.
    static void HandleInternalServerError_LogAndRestart(const std::string& errorReason, const std::string& url,
                                                        const std::string& appVersion, std::int64_t accountId,
                                                        std::exception_ptr exception = nullptr);
    static void HandleInvalidSessionInfo(const std::string& requestName, const std::string& appVersion,
                                         std::int64_t accountId);
    static void HandleAbusingUser(const std::string& requestName, const std::string& appVersion,
                                  std::int64_t accountId);

    // Completes after that many seconds of the game's unscaled clock, which a pause does not stop.
    static Task<> WaitUnscaled(float seconds);
    // Completes a second after the player has chosen to retry.
    static Task<> HandleNetworkErrorAndContinueRetry();

private:
    static EngineGlobal& Current() { return ProcessWide<EngineGlobal>::Get("EngineGlobal"); }

    ClientHooks _hooks;
    SoundManager _sounds;
    SpriteAnimationManager _spriteAnimations;
    Handle<SceneChanger> _sceneChanger;
    ProcessWide<EngineGlobal> _current{*this};
};

}  // namespace Vexel
