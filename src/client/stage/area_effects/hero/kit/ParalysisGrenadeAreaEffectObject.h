// Gum's paralysis grenade: lobbed on an arc, it bursts once where it lands over enemies and item boxes, may slow
// them, and when asked throws a fan of smaller grenades onwards that burst in turn but never split again.
#pragma once

#include <limits>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class IStageBreakableItem;
class PlayerCharacter;

struct ParalysisGrenadeThrow {
    Vec2 StartPosition;
    Vec2 EndPosition;
    float MoveSpeed = 0;
    float ResourceScaleRate = 1;
    float ExplosiveDamage = 0;
    float ExplosiveDamagePerMaxHpRate = 0;
    float ExplosiveAreaRadius = 0;
    float SlowRate = 0;
    float SlowDuration = 0;
    bool IsSplit = false;
    int SplitAmount = 0;
    float SplitDistance = 0;
    float SplitAngle = 0;
    float SplitGrenadeDamage = 0;
    float SplitGrenadeDamagePerMaxHpRate = 0;
    float SplitGrenadeExplosiveAreaRadius = 0;
};

class ParalysisGrenadeAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/ParalysisGrenade/ParalysisGrenade";
    static constexpr const char* SHADOW_PATH = "Stages/AreaEffects/ParalysisGrenade/Shadow";
    static constexpr float SHADOW_RADIUS = 1;
    static constexpr const char* EXPLOSION_PATH = "Stages/AreaEffects/ParalysisGrenade/ParalysisGrenadeExplosion";
    static constexpr const char* EXPLOSION_WEAK_PATH =
        "Stages/AreaEffects/ParalysisGrenade/ParalysisGrenadeExplosion_Weak";
    static constexpr float EXPLOSION_ANIMATION_SCALE_PER_RADIUS = 0.7f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const ParalysisGrenadeThrow& grenade);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    // There is no separate flag: a pending burst has a real time in _explosionAt and max stands
    // for none. An object not yet thrown therefore answers true as well.
    bool HasExploded() const { return _explosionAt == std::numeric_limits<float>::max(); }
    // Dereferenced without a check, and _shadow starts as null, so ask for it only after the
    // shadow has been set up.
    const Node& Shadow() const { return *_shadow; }

private:
    void Explosion(Stage& stage);
    void SpawnSplitGrenades(Stage& stage);

    bool _isAlive = false;
    // Kept as a handle, not a bare pointer, since the hero may be gone before the grenade lands.
    Handle<PlayerCharacter> _owner;
    // A copy of the whole throw, so the caller's struct need not outlive the call to Initialize.
    ParalysisGrenadeThrow _use;
    // Starts as a unit vector, so it is a valid direction even before the first throw.
    Vec2 _travelDirection{1, 0};
    // Doubles as the record of a pending burst: max means none is due, because no game time gets
    // that far.
    float _explosionAt = std::numeric_limits<float>::max();
    bool _isRightDirection = false;
    Engine::SpriteRenderer* _bombBodySpriteRenderer = nullptr;
    Node* _shadow = nullptr;
    // Bare pointers that own nothing. Unlike the handle in _owner they do not notice when a
    // character goes away, so entries are good only while their characters are known to exist.
    std::vector<Character*> _targets;
    std::vector<IStageBreakableItem*> _breakableItemObjects;
};

ParalysisGrenadeAreaEffectObject& CreateParalysisGrenadeAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                         const ParalysisGrenadeThrow& grenade);

}  // namespace Vexel
