// The tornado: it stands on one point for its attack duration and deals a tick to every enemy within its radius once a
// tick period, pulling them towards its centre and breaking the breakables inside, then winds down. Its two skeletons
// play one loop a tick, so the ticks fall in step with the loops. The transcendent tornado ends with a lightning strike
// that hits everything inside once more.
#pragma once

#include <limits>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct TornadoSetup {
    Vec2 Position;
    float AttackDamagePerTick = 0;
    float AttackRadius = 0;
    float AttackDuration = 0;
    float AttackTickPeriod = 0;
    float TranscendentAttackDamage = 0;
    bool IsTranscendent = false;
};

class TornadoAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_BOTTOM_PATH = "Stages/AreaEffects/Tornadoes/TornadoUnder";
    static constexpr const char* BODY_TOP_PATH = "Stages/AreaEffects/Tornadoes/TornadoUp";
    static constexpr const char* NORMAL_CREATION_SFX = "Sounds/SoundEffects/PCs/TornadoNormalCreation_SFX";
    static constexpr const char* TRANSCENDENT_CREATION_SFX = "Sounds/SoundEffects/PCs/TornadoTranscendentCreation_SFX";
    static constexpr const char* TRANSCENDENT_LIGHTNING_SFX =
        "Sounds/SoundEffects/PCs/TornadoTranscendentLightning_SFX";
    static constexpr const char* TRANSCENDENT_TOP_LIGHTNING_ANIMATION_NAME = "Stom_S_lightning";

    void AllocateSharedResources();
    void Initialize(Character& owner, const TornadoSetup& setup);

    bool IsAlive() const override { return _isBottomAlive || _isTopAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Tick(Stage& stage);
    void WindDown(Stage& stage);
    void Lightning(Stage& stage);

    Engine::Rig* _bodyBottomSkeletonAnimation = nullptr;
    Engine::Rig* _bodyTopSkeletonAnimation = nullptr;
    Handle<Character> _owner;
    TornadoSetup _use;
    std::vector<Character*> _enemies;
    float _disappearsAt = std::numeric_limits<float>::max();
    float _nextAttackTickAt = std::numeric_limits<float>::max();
    bool _isBottomAlive = false;
    bool _isTopAlive = false;
};

TornadoAreaEffectObject& CreateTornadoAreaEffectObject(Stage& stage, Character& owner, const TornadoSetup& setup);

}  // namespace Vexel
