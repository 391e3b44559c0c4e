// What a moving body of a monster is fired with.
#pragma once

#include <optional>
#include <string>

#include "client/stage/area_effects/monster/MonsterBodyPieces.h"
#include "client/stage/characters/AllianceType.h"
#include "shared/types/CharacterType.h"

namespace Vexel {

class Character;

// What every moving body is given. Radius, speed and damage always come from the caller.
struct MonsterBodyParameters {
    Character* Owner = nullptr;
    // The side of a body fired with no owner, such as one that a dead boss's riders go on firing, whether a boss made
    // it and what made it, when its maker had gone before it was fired.
    AllianceType Alliance = AllianceType::Monsters;
    bool ByBoss = false;
    std::optional<Shared::CharacterType> MadeBy;
    // The kind, for a factory that serves several; a picture below makes it the generic kind of the class.
    AreaEffectType Type = AreaEffectType::ReflectionObject;
    // The character aimed at by bodies that aim.
    Character* Target = nullptr;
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
    // The picture of a generic kind; a typed kind keeps the one it was built with.
    std::string BodyImagePath;
};

}  // namespace Vexel
