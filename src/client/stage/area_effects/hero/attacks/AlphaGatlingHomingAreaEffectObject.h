// Alpha's homing missile: it picks the closest enemy, bends its course toward it, and once it points within 5 degrees
// stops steering and speeds straight on. It bursts in a radius at the first enemy it touches, or vanishes at the end
// of its life.
#pragma once

#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class PlayerCharacter;

struct AlphaGatlingHoming {
    float FindTargetRange = 20;
    float AreaEffectRadius = 1;
    Vec2 CreatePosition;
    Vec2 StartDirection{0, 1};
    float MovingSpeed = 0;
    float HomingPowerRate = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float AliveTime = 0;
    std::string HitSoundPrefabPath;
};

class AlphaGatlingHomingAreaEffectObject final : public AreaEffectObjectBase {
public:
    // Within this of its target's bearing the missile locks on.
    static constexpr float LOCK_ANGLE = 5;
    static constexpr float CONTACT_RADIUS = 0.5f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(Character& owner, Stage& stage, const AlphaGatlingHoming& use);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    bool IsAcceleration() const { return _isAcceleration; }
    float MovingSpeed() const { return _movingSpeed; }
    Vec2 MovingDirection() const { return _movingDirection; }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    void FindTarget(Stage& stage);

    Node* _body = nullptr;
    Handle<Character> _owner;
    AlphaGatlingHoming _use;
    CharacterHandle _target;
    Vec2 _movingDirection{0, 1};
    float _movingSpeed = 0;
    float _acceleration = 0;
    float _createdAt = 0;
    bool _isHit = false;
    bool _isAcceleration = false;
    std::vector<Character*> _characterList;
    std::string _missileBoomPath;
};

AlphaGatlingHomingAreaEffectObject& CreateAlphaGatlingHomingAreaEffect(Stage& stage, PlayerCharacter& owner,
                                                                       const AlphaGatlingHoming& use);

}  // namespace Vexel
