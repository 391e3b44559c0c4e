// A stage with the heroes' area effects, whose heroes carry no skill set: a kit weapon logs that its hero's basic
// skill is missing and follows its first level, and that error alone is let through.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

class KitWeaponTest : public HeroAreaEffectsKit, public EffectsTest {
protected:
    explicit KitWeaponTest(bool isPlayerEffectWeakActivated = false) : EffectsTest(isPlayerEffectWeakActivated) {}

    void TearDown() override {
        std::vector<std::string> errors = TakeStageErrors();
        std::erase_if(errors, [](const std::string& error) { return error.ends_with("에게만 적용 가능합니다."); });
        EXPECT_EQ(errors, std::vector<std::string>{});
    }

    template <class Effect>
    int CountAlive() const {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            count += dynamic_cast<Effect*>(&effect) != nullptr;
            return true;
        });
        return count;
    }

    // How many of the effects came into play over the next seconds.
    template <class Effect>
    int CountMade(float seconds) {
        std::vector<const IStageAreaEffect*> alive;
        const auto current = [&] {
            std::vector<const IStageAreaEffect*> now;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (dynamic_cast<Effect*>(&effect))
                    now.push_back(&effect);
                return true;
            });
            return now;
        };
        alive = current();
        int made = 0;
        for (const float end = GameTime::Now() + seconds; GameTime::Now() < end;) {
            Step();
            const std::vector<const IStageAreaEffect*> now = current();
            for (const IStageAreaEffect* effect : now)
                made += std::ranges::find(alive, effect) == alive.end();
            alive = now;
        }
        return made;
    }
};

}  // namespace Vexel
