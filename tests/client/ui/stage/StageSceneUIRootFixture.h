// A stage scene's UI root over the first chapter's HUD for a fresh account, and keys a test can hold down.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {

// The keys a test holds down; the joystick is left to the root's own.
class HeldKeys final : public IStageInput {
public:
    explicit HeldKeys(std::set<Engine::Key> held) : _held(std::move(held)) {}
    Vec2 JoystickDirection() const override { return {}; }
    bool IsKeyHeld(Engine::Key key) const override { return _held.contains(key); }

private:
    std::set<Engine::Key> _held;
};

class StageSceneUIRootTest : public UITest {
protected:
    StageSceneUIRootTest() {
        SampleData();
        RegisterStageTemplates(Resources);
        StageRoot = &Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
        StageRoot->Initialize(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 1, std::nullopt);
        Step();
    }

    // The joystick's own coordinates, relative to where its base rests, on the canvas.
    Vec2 AtBase(Vec2 offset) const {
        const Widget& base = *StageRoot->Joystick().FindDescendant("_background")->FindComponent<Widget>();
        return StageRoot->Joystick().TransformPoint(base.LocalPosition() + offset);
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const std::string& line : Logger.Lines(LogLevel::Warn))
            if (line.find("로직 잘못됨") != std::string::npos)
                warnings.push_back(line);
        return warnings;
    }

    StageSceneUIRoot* StageRoot = nullptr;
    HeldKeys NoKeys{{}};
};

}  // namespace Vexel
