// What the tests of the monsters' area effects share: a stage with the monster families registered, the times the
// hero was hit, and a plain shot and a poison bottle to throw.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

// Tests built on this read HeroHits and HitAt after advancing the stage. Both are filled by the
// damage callback, so they need no polling between frames.
class MonsterBodiesFixture : public StageTest {
protected:
    // The families are registered before the test body runs, as the tests create bodies straight
    // away. Damage to the monsters' side is ignored, so a boss being hurt or killed leaves the
    // counts alone.
    MonsterBodiesFixture() {
        RegisterMonsterAreaEffects(Families);
        TheStage->OnDamage = [this](float, AllianceType side) {
            if (side == AllianceType::Players) {
                ++HeroHits;
                HitAt.push_back(GameTime::Now());
            }
        };
    }
    // Clearing here, in the destructor's body, lets the effects go while Families and the hit
    // records still exist, since members are destroyed only after it.
    ~MonsterBodiesFixture() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    AreaEffectPool& Pool() { return TheStage->Extension<AreaEffectPool>(); }

    // Effects of another base are passed over by the cast, and returning true keeps the walk going
    // to the end. The pointers are borrowed from the stage, so look them up again after stepping.
    std::vector<AreaEffectObjectBase*> AliveOf(AreaEffectType type) {
        std::vector<AreaEffectObjectBase*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* base = dynamic_cast<AreaEffectObjectBase*>(&effect); base && base->PoolKey() == type)
                found.push_back(base);
            return true;
        });
        return found;
    }
    int CountAlive(AreaEffectType type) { return static_cast<int>(AliveOf(type).size()); }
    void Kill(Character& character) { character.Hitted(*TheStage, nullptr, 1e9f, false, {}, {}, {}); }

    ReflectionBodyParameters Shot(Character& owner, Vec2 from, Vec2 direction, float speed) {
        return {.Owner = &owner,
                .Type = AreaEffectType::LavaReflectionObject,
                .ObjectRadius = 0.5f,
                .StartPosition = from,
                .MovingDirection = direction,
                .MovingSpeed = speed,
                .Damage = 7,
                .LifeTime = 5,
                .MoveRect = {-20, -20, 40, 40}};
    }

    // Leaves a puddle of 2 s, radius 1.
    static PoisonBottleParameters Bottle(Character& owner, Vec2 from, float speed, float lifeTime) {
        // The bottle's 5 and the puddle's 1 differ so that a hit can be told by its damage.
        return {.Body = {.Owner = &owner,
                         .ObjectRadius = 0.3f,
                         .StartPosition = from,
                         .MovingSpeed = speed,
                         .Damage = 5,
                         .LifeTime = lifeTime,
                         .MoveRect = {-20, -20, 40, 40}},
                .PoisonousAreaEffectDuration = 2,
                .PoisonousAreaEffectRadius = 1,
                .PoisonousAreaEffectDamage = 1};
    }

    int HeroHits = 0;
    // Game time of each hit on the hero, in order. Resetting HeroHits does not empty it, so the
    // two can differ in length.
    std::vector<float> HitAt;
    AreaEffectFamilies Families;
};

// The boss patterns' tests, in more than one file.
class BossPatternsTest : public MonsterBodiesFixture {};

}  // namespace Vexel
