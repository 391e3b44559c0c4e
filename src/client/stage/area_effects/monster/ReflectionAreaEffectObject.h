// The plain bouncing body of monsters and bosses: it flies straight, bounces off the edges of its move rectangle for
// its lifetime and is gone on its first hit. It flies on after its owner dies.
#pragma once

#include <string>

#include "client/stage/area_effects/monster/MonsterBodyPieces.h"

namespace Vexel {

class Character;

// What a boss or monster fires. With a body address, the body is the generic kind with that picture; without one,
// the kind named by `Type` with the picture it was built with.
struct ReflectionBodyParameters {
    Character* Owner = nullptr;
    AreaEffectType Type = AreaEffectType::ReflectionObject;
    float ObjectRadius = 0;
    Vec2 StartPosition;
    Vec2 MovingDirection{1, 0};
    float MovingSpeed = 0;
    // Degrees a second the picture spins; 0 keeps it facing its way.
    float RotatingSpeed = 0;
    float Damage = 0;
    float KnockBackPower = 0;
    float LifeTime = 0;
    Rect MoveRect;
    std::string BodyImagePath;
};

class ReflectionAreaEffectObject : public AreaEffectObjectBase {
public:
    void AllocateSharedResources(AreaEffectType areaEffectType, std::string_view imagePath);
    void AllocateSharedResources();
    void Initialize(const ReflectionBodyParameters& parameters);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    Vec2 MovingDirection() const { return _flight.Direction; }
    float ObjectRadius() const { return _objectRadius; }
    Node* BodyImage() const { return _bodyImage.Get(); }

private:
    bool _isHitted = false;
    Character* _owner = nullptr;
    float _objectRadius = 0;
    MonsterBodies::BouncingFlight _flight;
    float _damage = 0;
    // Kept for the callers; nothing here reads it.
    float _knockBackPower = 0;
    float _lifeTime = 0;
    float _createdAt = 0;
    MonsterBodies::BodyImage _bodyImage;
};

ReflectionAreaEffectObject& CreateReflectionAreaEffectObject(Stage& stage, const ReflectionBodyParameters& parameters);

}  // namespace Vexel
