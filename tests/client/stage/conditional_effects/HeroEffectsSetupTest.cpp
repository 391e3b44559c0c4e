#include <gtest/gtest.h>

#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {

class HeroEffectsSetupTest : public StageTest {
protected:
    HeroEffectsSetupTest() { RegisterConditionalEffects(); }
    static HeroLoadout Loadout() {
        HeroLoadout loadout = SampleZavodLoadout();
        loadout.DisguiseEffects = {{Shared::DisguiseEffectType::AddMaxHp, Shared::DisguiseEffectTier::Low},
                                   {Shared::DisguiseEffectType::MultiplyAttackPower, Shared::DisguiseEffectTier::Low}};
        return loadout;
    }

    static std::pair<float, float> Parameters(Shared::DisguiseEffectType type) {
        return Shared::SampleData().Disguises().GetDisguiseEffect(type).ParametersByTier.At(
            Shared::DisguiseEffectTier::Low);
    }
};

TEST_F(HeroEffectsSetupTest, TheGradeAndKitSlotsApplyAtEntryAndASecondRunStartsClean) {
    const float addedHp = Parameters(Shared::DisguiseEffectType::AddMaxHp).first;
    const float attackPercent = Parameters(Shared::DisguiseEffectType::MultiplyAttackPower).first;
    ASSERT_EQ(addedHp, 50) << "the sample kit effect's low tier";
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    for (int run = 0; run < 2; ++run) {
        if (run > 0)
            hero.InitializePlayerCharacter(*TheStage, Loadout());
        const float baseHp = hero.HeroStats().MaxHP.BaseValue();
        const float baseAttack = hero.HeroStats().AttackPower.Value();
        hero.GetNode().SetActive(true);
        hero.OnEnterredIntoStage(*TheStage);
        // Zavod's grade D adds 100 maximum hit points, then the kit's slot.
        EXPECT_FLOAT_EQ(hero.MaxHP(), baseHp + 100 + addedHp) << "run " << run;
        EXPECT_FLOAT_EQ(hero.CurrentHP(), hero.MaxHP()) << "the hero starts full";
        EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), baseAttack * (1 + attackPercent / 100), 1e-3f);
        hero.OnExitingFromStage(*TheStage);
        EXPECT_FLOAT_EQ(hero.MaxHP(), baseHp);
    }
}

}  // namespace Vexel
