// The crab bomb Alpha throws: it flies on an arc to its landing point, bursts there once over a circle without a push,
// and may leave burning ground. Burning ground, left by a crab bomb or by an unlucky seed, hurts the enemies in its
// circle once a tick period for its lifetime.
#pragma once

#include <limits>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/area_effects/hero/TickingZone.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

class SpriteAnimationHandler;

// One throw's numbers, taken by the bomb as a whole. The scalars start at zero, so a caller that
// leaves one out gets zero for it. The Tick fields describe the burning ground, not the flight or
// the burst.
struct ShoreCrabBombThrow {
    Vec2 StartPosition;
    Vec2 EndPosition;
    float MoveSpeed = 0;
    float ExplosiveDamage = 0;
    float ExplosiveAreaRadius = 0;
    float TickDamage = 0;
    float TickDamageAreaLifeTime = 0;
    float TickDamageAreaRadius = 0;
    float TickDamagePeriod = 0;
};

class ShoreCrabBombAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* SHORE_CRAB_BOMB_PATH = "Stages/AreaEffects/ShoreCrabBomb/ShoreCrabBomb";
    static constexpr const char* SHADOW_PATH = "Stages/AreaEffects/ShoreCrabBomb/Shadow";
    static constexpr float SHADOW_RADIUS = 1.7f;
    static constexpr const char* SHORE_CRAB_BOMB_EXPLOSION_PATH =
        "Stages/AreaEffects/ShoreCrabBomb/ShoreCrabBombExplosion";
    static constexpr const char* SHORE_CRAB_BOMB_EXPLOSION_WEAK_PATH =
        "Stages/AreaEffects/ShoreCrabBomb/ShoreCrabBombExplosionWeakEffect";
    static constexpr float SHORE_CRAB_BOMB_EXPLOSION_ANIMATION_RADIUS = 5;

    void AllocateSharedResources();
    void Initialize(Stage& stage, Character& owner, const ShoreCrabBombThrow& bomb);

    // A plain flag that starts false, so an object that has been built but not thrown does not
    // count as alive.
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    // The largest float stands for "no burst is due". The field starts with that value, so a newly
    // built bomb answers true here as well; the answer means something only for a bomb that has
    // been thrown.
    bool HasExploded() const { return _shoreCrabExplosionAt == std::numeric_limits<float>::max(); }

private:
    void Explosion(Stage& stage);

    Handle<Character> _owner;
    // Held by value, so the bomb does not depend on the caller's struct outliving the throw.
    ShoreCrabBombThrow _use;
    SpriteAnimationHandler* _shoreCrabBombAnimationHandler = nullptr;
    Node* _body = nullptr;
    Node* _shadow = nullptr;
    float _shoreCrabExplosionAt = std::numeric_limits<float>::max();
    bool _isRightDirection = false;
    bool _isAlive = false;
};

// Burning ground; the two kinds differ only in their pool.
class BurningGroundAreaEffectObject : public AreaEffectObjectBase {
public:
    static constexpr const char* FIRE_AREA_BODY_PATH = "Stages/AreaEffects/ShoreCrabBomb/ShoreCrabBombBurningGround";
    static constexpr float FIRE_AREA_BODY_IMAGE_RADIUS = 2;

    // The last four arguments are all floats, and their order differs from that of the fields in
    // ShoreCrabBombThrow, where the tick damage comes first and the radius third. The compiler
    // accepts a swapped pair, so check each argument by position.
    void Initialize(Character& owner, Vec2 position, float radius, float lifeTime, float tickPeriod, float tickDamage);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    // Protected, so the pool type is chosen by a derived kind and not by the code that places the
    // ground.
    void AllocateBurningGround(AreaEffectType type);

private:
    Handle<Character> _owner;
    SpriteAnimationHandler* _body = nullptr;
    float _lifeTime = 0;
    float _tickDamage = 0;
    float _radius = 0;
    float _createdAt = 0;
    ZoneTicker _ticker;
};

class ShoreCrabBombBurningGroundAreaEffectObject final : public BurningGroundAreaEffectObject {
public:
    // The type passed here is what ties this kind to its pool. Another kind of burning ground
    // needs a type value of its own, passed in the same way.
    void AllocateSharedResources() { AllocateBurningGround(AreaEffectType::ShoreCrabBurningGroundAreaEffectObject); }
};

class UnluckySeedBurningGroundAreaEffectObject final : public BurningGroundAreaEffectObject {
public:
    void AllocateSharedResources() { AllocateBurningGround(AreaEffectType::UnluckySeedBurningGround); }
};

ShoreCrabBombAreaEffectObject& CreateShoreCrabBombAreaEffectObject(Stage& stage, Character& owner,
                                                                   const ShoreCrabBombThrow& bomb);
BurningGroundAreaEffectObject& CreateShoreCrabBombBurningGroundAreaEffectObject(Stage& stage, Character& owner,
                                                                                Vec2 position, float radius,
                                                                                float lifeTime, float tickPeriod,
                                                                                float tickDamage);
// The owner is a reference, so a caller that holds only a handle must resolve it and test it
// first. The unlucky seed's burst does so, and it also skips the call when the lifetime is not
// positive.
BurningGroundAreaEffectObject& CreateUnluckySeedBurningGroundAreaEffectObject(Stage& stage, Character& owner,
                                                                              Vec2 position, float radius,
                                                                              float lifeTime, float tickPeriod,
                                                                              float tickDamage);

}  // namespace Vexel
