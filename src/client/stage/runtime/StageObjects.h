// What the stage needs of the things it runs besides characters. Projectiles, area effects, indicators, pickups and
// breakables each have a life cycle of their own, which the stage's update follows; the classes that implement these
// live beside their factories and pools. Each object gives itself back to the pool it came from.
#pragma once

#include <string>

#include "base/Vec2.h"
#include "client/stage/characters/AllianceType.h"
#include "shared/types/DropItemType.h"

namespace Engine {
class Node;
}

namespace Vexel {

using namespace Base;

class Character;
class PlayerCharacter;
class Stage;

class IStageObject {
public:
    virtual ~IStageObject() = default;
    virtual Engine::Node& SceneObject() const = 0;
    // Deactivated by the stage before; the object goes back to its pool.
    virtual void PutBackToPool() = 0;
};

// Created, updated until it is no longer alive, then finished and removed.
class IStageProjectile : public IStageObject {
public:
    virtual AllianceType Alliance() const = 0;
    virtual Vec2 Position() const = 0;
    virtual float CollidingRadius() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void UpdateLogic(Stage& stage, float deltaTime) = 0;
    virtual void CallFinishedHander(Stage& stage) = 0;
    virtual void ReserveToRemove() = 0;
};

// Begun in the frame after its creation, updated while alive, ended once.
class IStageAreaEffect : public IStageObject {
public:
    virtual AllianceType Alliance() const = 0;
    virtual Vec2 Position() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void Begin(Stage& stage, float now) = 0;
    virtual void UpdateLogic(Stage& stage, float deltaTime) = 0;
    virtual void End(Stage& stage, float now) = 0;
};

// Updated while alive, then removed.
class IStageIndicator : public IStageObject {
public:
    virtual bool IsAlive() const = 0;
    virtual void UpdateLogic(Stage& stage, float deltaTime) = 0;
};

// A pickup on the floor, taken by whoever comes near; reserved once it is on its way back to the pool.
class IStageAcquirableItem : public IStageObject {
public:
    virtual Shared::DropItemType ItemType() const = 0;
    virtual Vec2 Position() const = 0;
    virtual bool IsReserved() const = 0;
    virtual void ReserveToPutBack() = 0;
    virtual void UpdateLogic(Stage& stage) = 0;
    // The collector has taken it off the stage.
    virtual void OnAcquired(PlayerCharacter& hero, Stage& stage) = 0;
};

// Something that heroes' attacks break: boxes and fences.
class IStageBreakableItem : public IStageObject {
public:
    virtual Vec2 Position() const = 0;
    virtual bool IsFence() const = 0;
    virtual void UpdateLogic(Stage& stage, float now) = 0;
    virtual void OnBroken(Character& attacker, float damage, Stage& stage) = 0;
};

// Damage numbers and particles, drawn by the world-effect managers.
class IStageVisuals {
public:
    virtual ~IStageVisuals() = default;
    virtual void CreateDamagePopup(Character* attacker, Vec2 position, float damage, Vec2 hitVector, bool isAttack,
                                   bool isCritical) = 0;
    // The burst over a fifth bleeding.
    virtual void CreateFatalBleedingPopup(Vec2 position) = 0;
    // "AVOID!" over a hero that dodged.
    virtual void CreateAvoidPopup(Vec2 position, Vec2 hitVector) = 0;
    // A small looping animation carried by the character (fire, bleeding, a stun icon), until it is handed back by
    // the number it returned. It is drawn at `alpha` on every use, whatever an earlier user of the pooled one set.
    virtual int AttachEffectAnimation(const std::string& address, Character& owner, Vec2 localPosition, float scale,
                                      float alpha) = 0;
    virtual void DetachEffectAnimation(int id) = 0;
    // A one-off particle at the character, following it when `follow` is set.
    virtual void CreateParticle(const std::string& address, Character& at, bool follow) = 0;
};

}  // namespace Vexel
