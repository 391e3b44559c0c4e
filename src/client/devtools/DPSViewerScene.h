// The damage viewer: a developer picks a hero and a grade, levels any of its skills by hand, places dummies that
// cannot fight back and whose HP hardly runs out, records every hit they take, and reads the recording back in
// windows of a few seconds, each with its total and a marker where each hit landed.
#pragma once

#include <memory>
#include <optional>

#include "client/devtools/DPSChecker.h"
#include "client/foundation/scenes/SceneChanger.h"
#include "client/stage/runtime/Stage.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

class DPSViewerUIRoot;
class PlayerCharacter;
class PlayerCharacterController;
class StageSceneUIRoot;

class DPSViewerScene final : public BaseScene {
public:
    static constexpr int FloorChapter = 1;
    static constexpr float MeasuringOrthographicSize = 15;
    static constexpr float DummyHPWeight = 999999;
    static constexpr float DummyAttackPowerWeight = 0;
    // A dummy stands this far from the middle at least, and up to this much further.
    static constexpr float DummyInnerDistance = 5;
    static constexpr int DummyDistanceSteps = 10;

    DPSViewerScene();
    ~DPSViewerScene() override;

    // Lays the floor of chapter 1's stage and opens the hero selection.
    void Initialize(const SceneInitialDataPtr& initialData) override;
    void Clear() override;

    // The measuring stage's only hero: invincible and hard to push.
    void SpawnPlayerCharacter(Shared::HeroType heroType, Shared::Grade grade);
    // `count` dummies of the type around the middle; each hit they take goes to the recorder.
    void SpawnDummies(CharacterType type, int count);
    void KillAllDummies();
    void MonsterHitEvent(float now, float damage, Vec2 hitPosition);
    // The inspection look: characters and damage numbers hidden, the floor black. The basic look undoes it.
    void SettingShowDPS();
    void SettingBasic();

    DPSChecker& GetDPSChecker() { return _dpsChecker; }
    Stage* CurrentStage() const { return _stage.get(); }
    PlayerCharacter* Hero() const;
    DPSViewerUIRoot& UI() const { return *_dpsViewerUIRoot; }

protected:
    void UpdateScene() override;

private:
    void SetRootsActive(bool active);

    StageSceneUIRoot* _stageRoot = nullptr;
    DPSViewerUIRoot* _dpsViewerUIRoot = nullptr;
    DPSChecker _dpsChecker;
    Random _random;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<PlayerCharacterController> _controller;
    Handle<Node> _charactersRoot;
    Handle<Node> _damagePopupsRoot;
};

void RegisterDPSViewerScene(SceneChanger& scenes);

}  // namespace Vexel
