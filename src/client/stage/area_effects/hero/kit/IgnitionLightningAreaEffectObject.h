// A lightning bolt that strikes once at a point, at its clip's hit event: every enemy in its radius takes a fixed
// damage plus a share of its own maximum hit points, bosses included.
#pragma once

#include <vector>

#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

class PlayerCharacter;
class SpriteAnimationHandler;

struct IgnitionLightningStrike {
    Vec2 CreatePosition;
    float AttackRadius = 0;
    float Damage = 0;
    float AdditionalDamagePerMaxHp = 0;
};

class IgnitionLightningAreaEffectObject final : public SmartAreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/IgnitionLightning/IgnitionLightning";
    // The radius the artwork covers at scale 1.
    static constexpr float BODY_BASE_RADIUS = 0.9f;

    void AllocateSharedResources();
    void Initialize(Stage& stage, PlayerCharacter& owner, const IgnitionLightningStrike& strike);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Hit();

    Stage* _stage = nullptr;
    Handle<PlayerCharacter> _owner;
    IgnitionLightningStrike _use;
    SpriteAnimationHandler* _animationHandler = nullptr;
    std::vector<Character*> _targetEnemies;
    bool _played = false;
    float _playedAt = 0;
};

IgnitionLightningAreaEffectObject& CreateIgnitionLightningAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                           const IgnitionLightningStrike& strike);

}  // namespace Vexel
