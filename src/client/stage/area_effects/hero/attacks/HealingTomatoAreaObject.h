// A healing tomato left where a bleeding enemy died: a patch on the ground that heals its side's characters standing
// in it, at once and then every period, until its life ends.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/StatusEffectKinds.h"

namespace Engine {
class Rig;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class HealingTomatoAreaObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/TomatoHeal/TomatoHealingArea";
    // The radius the body is drawn for.
    static constexpr float BODY_RADIUS = 2;

    void AllocateSharedResources();
    void Initialize(AllianceType allianceType, Vec2 position, float areaRadius, float lifeTime, float healPercent,
                    float healPeriod);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    Engine::Rig* _body = nullptr;
    AllianceType _alliance = AllianceType::Players;
    float _areaRadius = 0;
    float _lifeTime = 0;
    float _healPercent = 0;
    float _healPeriod = 0;
    float _createdAt = 0;
    float _healAt = 0;
    const Engine::RigClip* _appearAnimation = nullptr;
    const Engine::RigClip* _idleAnimation = nullptr;
    const Engine::RigClip* _endAnimation = nullptr;
    std::vector<Character*> _healed;
};

HealingTomatoAreaObject& CreateHealingTomatoAreaObject(Stage& stage, AllianceType allianceType, Vec2 position,
                                                       float areaRadius, float lifeTime, float healPercent,
                                                       float healPeriod);

// What the stage's bleeding asks to leave the areas; the stage holds it while a skill that bleeds is in play.
class HealingTomatoAreas final : public IHealingTomatoAreas {
public:
    static HealingTomatoAreas& Instance();
    void CreateHealingTomatoAreaObject(Stage& stage, AllianceType allianceType, Vec2 position, float areaRadius,
                                       float lifeTime, float healPercent, float healPeriod) override;
};

}  // namespace Vexel
