// A stage whose heroes carry one conditional-effect manager, left at the end of each test.
#pragma once

#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {

class EffectsTest : public StageTest {
protected:
    EffectsTest() {
        RegisterConditionalEffects();
        HeroEffects = &Effects;
    }
    ~EffectsTest() override {
        if (TheStage && TheStage->PC())
            Effects.ExitingFromStage(*TheStage->PC(), *TheStage);
    }

    ConditionalEffectManager Effects;
};

}  // namespace Vexel
