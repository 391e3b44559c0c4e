// Every monster, elite and boss: its body, base stats, special attack and behaviour.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "base/Vec2.h"
#include "shared/types/CharacterType.h"
#include "shared/types/MonsterAIType.h"

namespace Shared {

struct StaticDataSource;

struct MonsterStaticData {
    CharacterType MonsterType{};
    MonsterAIType AIType{};
    // A skeletal body when it ends in ".asset", otherwise a sprite body.
    std::string SkeletonDataPath;
    float ColliderRadius = 0;
    float MaxHP = 0;
    float CollisionAttackPower = 0;
    // Contact hits per second.
    float CollisionAttackSpeed = 0;
    float MoveSpeed = 0;
    float Mass = 0;
    float Drag = 0;
    float KnockBackResistance = 0;
    float SpecialAttack1DamageRate = 0;
    float SpecialAttack1AttackSpeed = 0;
    float SpecialAttack1EffectiveRange = 0;
    std::string SpecialAttack1ResourcePath;
    // Zero stands for a square around the collider.
    Vec2 HitBoxSize;
    Vec2 HitBoxOffset;
    // At 100 pixels per world unit.
    float BodyPixelYOffset = 0;
    float ShadowSize = 0;
    std::string MonsterName;
    // What it summons, hatches or releases on death.
    CharacterType SpawnMonsterType{};
    // Their meaning follows AIType.
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;
};

class MonsterStaticDataRepository {
public:
    explicit MonsterStaticDataRepository(const StaticDataSource& source);

    const OrderedMap<CharacterType, MonsterStaticData>& Monsters() const { return _monsters; }
    const MonsterStaticData& Get(CharacterType monsterType) const;
    const MonsterStaticData* Find(CharacterType monsterType) const;

private:
    OrderedMap<CharacterType, MonsterStaticData> _monsters;
};

}  // namespace Shared
