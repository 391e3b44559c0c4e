// What the boss pattern tests share: a stage with the monster area effects registered, and the times the hero
// was hit.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

class BossPatternsTest : public StageTest {
protected:
    BossPatternsTest() {
        RegisterMonsterAreaEffects(Families);
        // Only the players' side is noted, so killing a boss does not add to the hero's hits.
        TheStage->OnDamage = [this](float, AllianceType side) {
            if (side == AllianceType::Players)
                HitAt.push_back(GameTime::Now());
        };
    }
    // A destructor's body runs before the members go, so whatever the clearing sets off still
    // finds HitAt and Families in place.
    ~BossPatternsTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    std::vector<AreaEffectObjectBase*> AliveOf(AreaEffectType type) {
        std::vector<AreaEffectObjectBase*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* base = dynamic_cast<AreaEffectObjectBase*>(&effect); base && base->PoolKey() == type)
                found.push_back(base);
            // Always true, so that the walk goes on through all the effects and not just to the
            // first match.
            return true;
        });
        return found;
    }
    void Kill(Character& character) { character.Hitted(*TheStage, nullptr, 1e9f, false, {}, {}, {}); }

    std::vector<float> HitAt;
    AreaEffectFamilies Families;
};

}  // namespace Vexel
