/*
 * Checks that what a loadout holds (grade, kit slots, alchemy, guild, collections and affinity)
 * becomes effects on the hero. The effects are made when the hero is created or initialized again,
 * and their bonuses appear on entry and go on exit. Tests of values therefore read a base first,
 * enter the stage, compare and leave, while the test of many sources only counts effects. Expected
 * kit bonuses are mostly read from the sample data, so they follow its numbers.
 */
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
    // Registers the effects before a test body runs, since the heroes created there need them to
    // turn their loadouts into effects.
    HeroEffectsSetupTest() { RegisterConditionalEffects(); }
    static HeroLoadout Loadout() {
        HeroLoadout loadout = SampleZavodLoadout();
        loadout.DisguiseEffects = {{Shared::DisguiseEffectType::AddMaxHp, Shared::DisguiseEffectTier::Low},
                                   {Shared::DisguiseEffectType::MultiplyAttackPower, Shared::DisguiseEffectTier::Low}};
        return loadout;
    }

    // Gives the low tier's pair of parameters, the tier that Loadout puts in both slots, so
    // expectations and loadout have to change together.
    static std::pair<float, float> Parameters(Shared::DisguiseEffectType type) {
        return Shared::SampleData().Disguises().GetDisguiseEffect(type).ParametersByTier.At(
            Shared::DisguiseEffectTier::Low);
    }
};

TEST_F(HeroEffectsSetupTest, TheGradeAndKitSlotsApplyAtEntryAndASecondRunStartsClean) {
    const float addedHp = Parameters(Shared::DisguiseEffectType::AddMaxHp).first;
    const float attackPercent = Parameters(Shared::DisguiseEffectType::MultiplyAttackPower).first;
    // Pins the sample value, so a change in the data is reported here and not as a puzzling sum
    // later on.
    ASSERT_EQ(addedHp, 50) << "the sample kit effect's low tier";
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(Loadout());
    // The second run initializes the same hero again with an equal loadout. If effects of the
    // first run stayed, the bonuses would be counted twice and the sums below would fail.
    for (int run = 0; run < 2; ++run) {
        if (run > 0)
            hero.InitializePlayerCharacter(*TheStage, Loadout());
        // Both bases are read before entry, while the bonuses are not yet on the stats.
        const float baseHp = hero.HeroStats().MaxHP.BaseValue();
        const float baseAttack = hero.HeroStats().AttackPower.Value();
        hero.GetNode().SetActive(true);
        hero.OnEnterredIntoStage(*TheStage);
        // Zavod's grade D adds 100 maximum hit points, then the kit's slot.
        EXPECT_FLOAT_EQ(hero.MaxHP(), baseHp + 100 + addedHp) << "run " << run;
        // Current hit points must follow the maximum raised at entry. A hero filled up before the
        // bonuses would start 150 short.
        EXPECT_FLOAT_EQ(hero.CurrentHP(), hero.MaxHP()) << "the hero starts full";
        EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), baseAttack * (1 + attackPercent / 100), 1e-3f);
        hero.OnExitingFromStage(*TheStage);
        // Leaving takes off the grade's 100 as well as the kit's 50.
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
        // For this effect the pair holds the attack percentage first and the hit point percentage
        // second, both in whole per cents.
        const auto [attackPercent, hpPercent] =
            Shared::SampleData().Disguises().GetDisguiseEffect(MultiplyAttackPowerAndMaxHp).ParametersByTier.At(tier);
        EXPECT_GT(attackPercent, 0);
        EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), baseAttack * (1 + attackPercent / 100), 1e-3f);
        // The grade's flat 100 is added before the percentage is applied. With a base of 200 and
        // 10% the result is 300 * 1.1 = 330, not 320.
        EXPECT_FLOAT_EQ(hero.MaxHP(), (baseHp + 100) * (1 + hpPercent / 100)) << "after Zavod's grade D";
        // These four effects change no stat that could be compared here, so beyond a setup that
        // succeeds only their first parameter is checked.
        for (const auto type :
             {ActivateGumSpecialMine, ActivateGumSupportFire, CreateProjectileRemovalArea, CreateEnemyAttractingTotem})
            EXPECT_GT(Shared::SampleData().Disguises().GetDisguiseEffect(type).ParametersByTier.At(tier).first, 0)
                << EnumName(type) << " has a positive period";
        hero.OnExitingFromStage(*TheStage);
    }
}

// What the account adds to the hero: each opened alchemy grade brings its effect and its rolled stat, reputation
// levels the effects that work in a stage, ranking rewards down to the guild's place, completed collections and the
// kit's affinity rows up to its level.
TEST_F(HeroEffectsSetupTest, AlchemyGuildCollectionsAndAffinityEachAddTheirEffectsAtEntry) {
    using Shared::AlchemyGrade;
    // Builds a change that gives the first piece of equipment alchemy data of the given grade,
    // with a rolled value of 2 for every opened grade from C upwards. Grade B thus opens C and B,
    // and D opens none. The loadout must already hold at least one piece of equipment.
    const auto withAlchemy = [](AlchemyGrade grade) {
        return [grade](HeroLoadout& loadout) {
            loadout.EquippedEquipments[0].AlchemyData =
                Shared::AlchemyData{.Grade = grade, .AdditionalEffectParametersByGrade = {}};
            for (const AlchemyGrade opened : {AlchemyGrade::C, AlchemyGrade::B, AlchemyGrade::A})
                if (opened <= grade)
                    loadout.EquippedEquipments[0].AlchemyData->AdditionalEffectParametersByGrade.Set(opened, 2);
        };
    };
    // Added is how many effects a change brings beyond the plain loadout. Alchemy counts two for
    // each opened grade, so B gives 4. A better guild rank collects more rewards, 7 at rank 1
    // against 2 at rank 30, and -1 stands for no rank. Affinity 3 reaches the rows at levels 1 and
    // 3, and affinity 5 all three.
    const struct {
        const char* Name;
        std::function<void(HeroLoadout&)> Change;
        std::size_t Added;
    } cases[] = {
        {"alchemy D", withAlchemy(AlchemyGrade::D), 0},
        {"alchemy C", withAlchemy(AlchemyGrade::C), 2},
        {"alchemy B", withAlchemy(AlchemyGrade::B), 4},
        // Level 4 reaches a maximum-HP and an attack reward; the stamina and member rewards between work outside.
        {"reputation 4", [](HeroLoadout& l) { l.GuildReputationLevel = 4; }, 2},
        {"rank 30", [](HeroLoadout& l) { l.GuildRank = 30; }, 2},
        {"rank 1", [](HeroLoadout& l) { l.GuildRank = 1; }, 7},
        {"no rank", [](HeroLoadout& l) { l.GuildRank = -1; }, 0},
        {"collection", [](HeroLoadout& l) { l.CompletedCollections = {Shared::CollectionId::PellowCollection1}; }, 1},
        {"affinity 3", [](HeroLoadout& l) { l.AffinityLevel = 3; }, 2},
        {"affinity 5", [](HeroLoadout& l) { l.AffinityLevel = 5; }, 3},
    };
    // Counts right after creation, without entering the stage, since the effects exist by then.
    // The cast is to a reference, so a manager of another type throws and fails the test instead
    // of giving a wrong count.
    const auto effectCount = [this](const HeroLoadout& loadout) {
        PlayerCharacter& hero = TheStage->CreatePlayerCharacter(loadout);
        return dynamic_cast<ConditionalEffectManager&>(*hero.ConditionalEffects()).ConditionalEffects().size();
    };
    HeroLoadout plain = SampleZavodLoadout();
    plain.DisguiseKitId = Shared::DisguiseKitId::Yoyo_Pudlo;  // a kit with affinity rows at levels 1, 3 and 5
    // One fixed piece of grade D replaces the sample equipment, so the baseline stays known and
    // the alchemy cases have a piece to work on.
    plain.EquippedEquipments = {{.EquipmentId = Shared::EquipmentId::PredatorArmor, .Grade = Shared::Grade::D}};
    const std::size_t plainCount = effectCount(plain);
    for (const auto& c : cases) {
        // Each case changes its own copy, so that additions do not pile up from one case to the
        // next.
        HeroLoadout changed = plain;
        c.Change(changed);
        EXPECT_EQ(effectCount(changed), plainCount + c.Added) << c.Name;
    }
}

// The guild's reputation adds 50 maximum hit points at its first level, in the stage as on the guild's page.
TEST_F(HeroEffectsSetupTest, TheGuildsFirstReputationLevelRaisesTheHerosMaximumHitPoints) {
    HeroLoadout loadout = SampleZavodLoadout();
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(loadout);
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    // Measured on the same hero with the same loadout, so the guild level set below is the only
    // difference between the two maximums.
    const float withoutGuild = hero.MaxHP();
    hero.OnExitingFromStage(*TheStage);
    loadout.GuildReputationLevel = 1;
    // The new loadout takes effect by initializing the hero again, which is done after the exit
    // has ended the effects of the first entry.
    hero.InitializePlayerCharacter(*TheStage, loadout);
    hero.OnEnterredIntoStage(*TheStage);
    EXPECT_FLOAT_EQ(hero.MaxHP(), withoutGuild + 50);
    hero.OnExitingFromStage(*TheStage);
}

}  // namespace Vexel
