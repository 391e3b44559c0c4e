// One of the transcendent rapier's thrusts around the hero: a large thrust beside it that at its hit frame strikes a
// long rectangle and makes the struck bleed, while from each of them a blood trail flies back into the hero. Half a
// second after the thrust has played, it drains a share of the hero's max HP back to the hero, hit or not.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class BloodTrail;
class PlayerCharacter;
class SpriteAnimationHandler;

struct BloodRapierBlade {
    Vec2 Position;
    Vec2 Direction{1, 0};
    float Damage = 0;
    float HpDrainRate = 0;
    float KnockBackPower = 0;
    float BleedingDamage = 0;
    // 0 or less: nobody bleeds.
    float BleedingDuration = 0;
    bool IsBleedingStackable = false;
    float HealingTomatoAreaHealingAmountPercent = 0;
    std::string HitSoundPrefabPath;
};

class BloodRapierTranscendentObject final : public AreaEffectObjectBase {
public:
    // Length and width of the struck rectangle.
    static constexpr Vec2 SIZE{9, 3.6f};
    static constexpr float TrailFollowDuration = 0.5f;
    static constexpr float SCALE = 1.8f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(Character& owner, const BloodRapierBlade& blade);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    int TrailCount() const { return static_cast<int>(_bloodTrails.size()); }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    Handle<Character> _owner;
    BloodRapierBlade _use;
    float _createdAt = 0;
    float _lifeTime = 0;
    float _hitAt = std::numeric_limits<float>::max();
    float _hitTimeOnAnimation = 0;
    SpriteAnimationHandler* _spriteAnimationHandler = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
    std::vector<BloodTrail*> _bloodTrails;
    Vec2 _position;
    bool _isAlive = false;
    std::string _bloodTrailPrefabPath;
};

BloodRapierTranscendentObject& CreateBloodRapierTranscendentAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                             const BloodRapierBlade& blade);

}  // namespace Vexel
