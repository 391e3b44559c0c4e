// The ring of bouncing shots that elite shooters throw round themselves, and the summons that ride along with a
// monster's attack: marks at the start, the monsters on them a moment later, whatever happens to the attack.
#pragma once

#include <string>

#include "client/stage/characters/actions/MonsterAttackActions.h"
#include "client/stage/characters/actions/MonsterSummonActions.h"

namespace Vexel {

struct ReflectionRing {
    int ProjectileAmount = 6;
    float ProjectileSpeed = 8;
    float ProjectileLifeTime = 10;
    float ProjectileRadius = 0.5f;
    // Degrees a second each shot's picture spins.
    float ProjectileRotateSpeed = 0;
    std::string ProjectileBodyPrefabPath;
};

inline constexpr float ReflectionRingKnockBackPower = 0.1f;

// Throws the ring from the owner's centre: shot i flies up turned by the start angle and i times 360 / n whole degrees,
// bouncing inside the fence, or the walkable area when there is none.
void FireReflectionRing(Stage& stage, Monster& owner, const ReflectionRing& ring, float startAngle = 0);

// Shows the marks of a summon round the owner now and summons on them after the ready time, on the owner's side,
// even if the owner is gone by then.
void ScheduleSummon(Stage& stage, Monster& owner, const SummonOrder& order);

// The ring at the attack animation's hit moment.
class MultipleReflectionRangeAttackAction final : public HitMomentAction {
public:
    MultipleReflectionRangeAttackAction(Character& target, Monster& owner, ReflectionRing ring,
                                        MonsterAnimationController& animationController);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;

private:
    ReflectionRing _ring;
};

// A summon that throws the ring at once as its marks appear, without an attack animation.
class MultipleReflectionRangeAttackAndMonsterSummonAction final : public MonsterSummonAction {
public:
    MultipleReflectionRangeAttackAndMonsterSummonAction(Monster& owner, Character* target, ReflectionRing ring,
                                                        const SummonOrder& order,
                                                        MonsterAnimationController& animationController);

    void Begin(Stage* stage, float now) override;

private:
    Monster& _monster;
    ReflectionRing _ring;
};

}  // namespace Vexel
