// The blood ripper's slash: a quarter circle in front of the hero that follows it while it plays. At the slash's hit
// every enemy in it takes the skill's damage plus a share of its own max HP, the hero recovers life by the enemies
// struck, and the kills and slashes are counted for the effects that read them.
#pragma once

#include <vector>

#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class PlayerCharacter;

struct BloodRipperSlash {
    Vec2 Direction{1, 0};
    float Distance = 1;
    float Damage = 0;
    float RecoverRatePerEnemy = 0;
    float MaxRecoverRate = 0;
    float MaxHpProportionalBonusDamageRateForNotBoss = 0;
    float MaxHpProportionalBonusDamageRateForBoss = 0;
};

class BloodRipperSlashAreaEffectObject final : public SmartAreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/BloodRipperSlash";
    static constexpr float BODY_SCALE = 0.12f;
    static constexpr float OPENING_ANGLE = 90;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const BloodRipperSlash& slash);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void Slash(Stage& stage, PlayerCharacter& owner, const BloodRipperSlash& slash);

    Engine::Rig* _body = nullptr;
    std::vector<Character*> _charactersToAttack;
    Handle<PlayerCharacter> _owner;
    bool _isAlive = false;
};

BloodRipperSlashAreaEffectObject& CreateBloodRipperSlashAreaEffect(Stage& stage, PlayerCharacter& owner,
                                                                   const BloodRipperSlash& slash);

}  // namespace Vexel
