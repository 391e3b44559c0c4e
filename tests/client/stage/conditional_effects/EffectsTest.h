// A stage whose heroes carry one conditional-effect manager, left at the end of each test.
#pragma once

#include <string_view>

#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/Node.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {

// Zavod at grade D in its own kit, with every first-level skill in its deck.
inline HeroLoadout SampleZavodLoadout() {
    const auto& data = Shared::SampleData();
    HeroLoadout loadout;
    loadout.StaticData = &data.Heroes().Get(Shared::HeroType::Zavod);
    loadout.HeroData = {.HeroType = Shared::HeroType::Zavod, .Grade = Shared::Grade::D, .Level = 1};
    loadout.DisguiseKitId = Shared::DisguiseKitId::Zavod_Default;
    loadout.SkillCounts = std::pair{3, 2};
    for (const auto& [key, skill] : data.Skills().Skills())
        if (key.Level == 1)
            loadout.UserSkillDeck.push_back(key.Id);
    return loadout;
}

// A picture that an effect keeps on the hero, by the end of its address.
template <class Part>
const Part* PictureOn(const PlayerCharacter& hero, std::string_view address) {
    for (const auto& child : hero.GetNode().Children())
        if (child->Name().ends_with(address))
            return child->FindComponent<Part>();
    return nullptr;
}

class EffectsTest : public StageTest {
protected:
    // With the player's option for weaker hero effects when asked.
    explicit EffectsTest(bool isPlayerEffectWeakActivated = false)
        : StageTest(4, StageType::Chapter, 1, false, isPlayerEffectWeakActivated) {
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
