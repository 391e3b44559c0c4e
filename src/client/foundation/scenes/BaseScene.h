// The component that runs a scene. The scene changer drives its life:
// `Initialize`, `OnLoadingSceneRemoved`, `UpdateScene` every frame, `Clear`.
#pragma once

#include "client/foundation/TimeScaleController.h"
#include "client/foundation/scenes/ISceneUIRoot.h"
#include "client/foundation/scenes/SceneType.h"

namespace Vexel {

// An override calls the base's version: first, or for `Clear` last.
class BaseScene : public Component {
public:
    explicit BaseScene(SceneType sceneType) : _sceneType(sceneType) {}

    SceneType GetSceneType() const { return _sceneType; }
    Scene& GetScene() const { return GetNode().GetScene(); }
    TimeScaleController& TimeScale() { return _timeScaleController; }
    // Null in a scene without one.
    ISceneUIRoot* UIRoot() const;

    // The first scene of a run gets no data.
    virtual void Initialize(const SceneInitialDataPtr& initialData);
    virtual void OnLoadingSceneRemoved();
    // A scene that builds itself over several frames keeps the loading screen up until it is false.
    virtual bool IsStillSettingUp() const { return false; }
    // Once set up, whole and live, a scene may still draw its first frames ahead behind the loading screen, which
    // stays up until this is false. A change of scene asked in those frames ends them and goes ahead.
    virtual bool IsDrawingAhead() const { return false; }
    virtual void Clear();

    void Update() final;

protected:
    virtual void UpdateScene();

    template <class T>
    const T& DataAs(const SceneInitialDataPtr& initialData) const {
        if (const auto* data = dynamic_cast<const T*>(initialData.get()))
            return *data;
        throw LogicErrorException("The " + EnumName(_sceneType) + " scene was given the wrong initial data.");
    }

private:
    SceneType _sceneType;
    TimeScaleController _timeScaleController;
    bool _isLive = false;
};

}  // namespace Vexel
