// Gum's mine: it arms, waits for an enemy inside its radius or for its waiting time to run out, blows up once at the
// hit of its explosion, and when the explosion has played leaves a gum slowing area of the same radius that hurts
// and slows the enemies in it every half second.
#pragma once

#include <limits>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class PlayerCharacter;

// What one mine needs, kept by it for its whole life. AttackRadius serves the trigger search, the
// blast and the slowing area alike, and also scales the bodies.
struct GumSpecialMineUse {
    Vec2 StartPosition;
    float AttackRadius = 1;
    float AutoBoomWaitDuration = 0;
    float BoomDamage = 0;
    float SlowAttackDamage = 0;
    float SlowAttackDuration = 0;
    float SlowRate = 1;
};

// Goes from opening to waiting, triggered and ended, and does not go back; only Initialize starts
// it afresh when the pool hands it out again.
class GumSpecialMineAreaEffect final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/GumMine/GumSpecialMine";
    static constexpr const char* EXPLOSION_PATH = "Stages/AreaEffects/GumMine/GumSpecialMineExplosion";

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const GumSpecialMineUse& use);

    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    // Stays true after the explosion, until the next Initialize.
    bool IsTrigger() const { return _isTrigger; }

private:
    Handle<PlayerCharacter> _owner;
    Engine::Rig* _bodySkeletonAnimation = nullptr;
    Engine::Rig* _explosionAnimation = nullptr;
    // Seconds from the start of the explosion clip to its hit event. Read once at allocation, so
    // it holds for every later use.
    float _hitTimeOnAnimation = 0;
    float _beginAt = 0;
    float _autoBoomAt = 0;
    // This and _endAt hold the largest float until the trigger sets them, and again once their
    // event has been handled.
    float _boomAt = std::numeric_limits<float>::max();
    float _endAt = std::numeric_limits<float>::max();
    bool _isTrigger = false;
    bool _isAlive = false;
    GumSpecialMineUse _use;
    // Filled by the trigger search; whom the blast hits is not taken from it.
    std::vector<Character*> _charactersInArea;
};

class GumSpecialMineSlowAreaEffect final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/GumMine/GumSpecialMineSlowAreaEffect";
    static constexpr float ATTACKPERIOD = 0.5f;
    // As long as ATTACKPERIOD, so an enemy who stays inside has the slow renewed about when it
    // would run out. Shortening it, or lengthening the period, would open gaps in the slow.
    static constexpr float SLOWDURATION = 0.5f;
    static constexpr const char* SLOW_STATUS_EFFECT_KEY = "GumSpecialMineSlowAreaEffect";

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, Vec2 position, float duration, float damage, float radius, float slowRate);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    Vec2 Center() const { return _attackArea.Center; }
    float Radius() const { return _attackArea.Radius; }

private:
    Engine::Rig* _bodySkeletonAnimation = nullptr;
    // Enemies already hit in the current window; membership keeps the search made every update
    // from hitting them again.
    CombatSystem::CharacterSet _hittedCharacters;
    // Scratch list for one update's search, cleared before each use and kept as a member so its
    // storage is reused.
    std::vector<Character*> _found;
    Handle<PlayerCharacter> _owner;
    float _damage = 0;
    float _nextTickAt = 0;
    float _slowRate = 1;
    float _createdAt = 0;
    float _attackDuration = 0;
    CircularTargetArea _attackArea{{}, 0};
};

GumSpecialMineAreaEffect& CreateGumSpecialMineAreaEffect(Stage& stage, PlayerCharacter& owner,
                                                         const GumSpecialMineUse& use);
GumSpecialMineSlowAreaEffect& CreateGumSpecialMineSlowAreaEffect(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                                 float duration, float damage, float radius,
                                                                 float slowRate);

}  // namespace Vexel
