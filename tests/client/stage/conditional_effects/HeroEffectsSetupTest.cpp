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

// The laboratory lends its heroes kits whose effects no pool draws; each still needs its row of tier parameters, or
// the stage cannot set the hero up.
TEST_F(HeroEffectsSetupTest, TheLaboratoryKitsEffectsSetTheHeroUpAtEveryTier) {
    using enum Shared::DisguiseEffectType;
    for (const Shared::DisguiseEffectTier tier :
         {Shared::DisguiseEffectTier::Low, Shared::DisguiseEffectTier::Medium, Shared::DisguiseEffectTier::High}) {
        HeroLoadout loadout = SampleZavodLoadout();
        loadout.DisguiseEffects = {{MultiplyAttackPowerAndMaxHp, tier},
                                   {ActivateGumSpecialMine, tier},
                                   {ActivateGumSupportFire, tier},
                                   {CreateProjectileRemovalArea, tier},
                                   {CreateEnemyAttractingTotem, tier}};
        PlayerCharacter& hero = TheStage->CreatePlayerCharacter(loadout);
        const float baseHp = hero.HeroStats().MaxHP.BaseValue();
        const float baseAttack = hero.HeroStats().AttackPower.Value();
        hero.GetNode().SetActive(true);
        hero.OnEnterredIntoStage(*TheStage);
        const auto [attackPercent, hpPercent] =
            Shared::SampleData().Disguises().GetDisguiseEffect(MultiplyAttackPowerAndMaxHp).ParametersByTier.At(tier);
        EXPECT_GT(attackPercent, 0);
        EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), baseAttack * (1 + attackPercent / 100), 1e-3f);
        EXPECT_FLOAT_EQ(hero.MaxHP(), (baseHp + 100) * (1 + hpPercent / 100)) << "after Zavod's grade D";
        for (const auto type :
             {ActivateGumSpecialMine, ActivateGumSupportFire, CreateProjectileRemovalArea, CreateEnemyAttractingTotem})
            EXPECT_GT(Shared::SampleData().Disguises().GetDisguiseEffect(type).ParametersByTier.At(tier).first, 0)
                << EnumName(type) << " has a positive period";
        hero.OnExitingFromStage(*TheStage);
    }
}

}  // namespace Vexel
