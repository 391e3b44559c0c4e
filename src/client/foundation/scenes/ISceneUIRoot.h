// What the foundation asks of a scene's UI root, which is the top-level node named `NodeName` or a component of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/foundation/scenes/SceneType.h"
#include "engine/scene/Scene.h"

namespace Vexel {

struct ErrorMessage {
    std::string Title;
    std::string Message;
    std::string OkButtonText;
    std::string ProtocolName;
    std::string AppVersion;
    std::int64_t AccountId = 0;
    std::function<void()> OkButtonAction;

    // The operation's name out of its request path, such as "ReadUserGameData" out of "api/Game/ReadUserGameData/".
    static std::string ProtocolNameOf(std::string_view request) {
        while (request.ends_with('/'))
            request.remove_suffix(1);
        return std::string(request.substr(request.rfind('/') + 1));
    }
};

class ISceneUIRoot {
public:
    static constexpr const char* NodeName = "@UIRoot";

    virtual ~ISceneUIRoot() = default;

    virtual void OnLoadingSceneRemoved() {}
    virtual void ClearBeforeChangingScene(Scene& scene) = 0;
    virtual void AddErrorMessagePopup(ErrorMessage error) = 0;
    // A new popup over the others each time. Its buttons run their action and close it.
    virtual void AddCommonMessagePopup(const std::string& title, const std::string& message,
                                       const std::string& okButtonText, std::function<void()> okButtonAction) = 0;
    virtual void AddOKCancelPopup(const std::string& title, const std::string& message, const std::string& okButtonText,
                                  std::function<void()> okButtonAction, const std::string& cancelText,
                                  std::function<void()> cancelAction) = 0;
};

// The intro scene's root plays its cut-scene and, at the end, changes to the scene that follows.
class IIntroSceneUIRoot {
public:
    virtual ~IIntroSceneUIRoot() = default;

    virtual void Initialize(const IntroSceneInitialData& initialData) = 0;
    virtual void UpdateLogic() = 0;
};

}  // namespace Vexel
