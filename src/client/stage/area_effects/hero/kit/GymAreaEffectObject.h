// A gym: a circle on the ground that lasts a fixed time and four times a second gives every Dice hero of its side
// standing in it the gym's status, which that hero's other effects read. It hits nobody.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"

namespace Engine {
class Renderer;
}

namespace Vexel {

class Character;

struct GymSetup {
    Vec2 Position;
    AllianceType Side = AllianceType::Players;
    float ObjectRadius = 0;
    float LifeTime = 0;
    float TickPeriod = 0;
};

class GymAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* GYM_BODY_PATH = "Stages/AreaEffects/GymArea/Gym";
    // The radius the template is drawn for.
    static constexpr float GYM_BODY_RADIUS = 2;
    static constexpr float FADE_DURATION = 0.5f;
    // The status outlasts a period by this much, so a hero that stays keeps it without a gap.
    static constexpr float STATUS_OVERLAP = 0.1f;

    void AllocateSharedResources();
    void Initialize(const GymSetup& setup);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void CheckAndBuffPlayerCharactersInGym(Stage& stage, float now);

    std::vector<Character*> _charactersInGym;
    Engine::Renderer* _gymRenderer = nullptr;
    GymSetup _use;
    float _createdAt = 0;
    float _nextTickAt = 0;
    bool _isFadeoutSequencePlayed = false;
};

GymAreaEffectObject& CreateGymAreaEffectObject(Stage& stage, const GymSetup& setup);

}  // namespace Vexel
