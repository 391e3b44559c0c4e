// What the kit screens take for granted of the disguise rows: every hero has its default kit, every other kit can
// roll a crown and ordinary effects in each of its slots, every reroll and promotion has a price, and a kit with
// affinity has its three effects with rising levels.
#include <gtest/gtest.h>

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

TEST(DisguiseData, EveryHeroHasADefaultKitOfItsOwn) {
    const DisguiseStaticDataRepository& disguises = SampleData().Disguises();
    // The fixed count keeps the loop below from passing on an empty or shortened hero table;
    // adding a hero means raising it.
    EXPECT_EQ(SampleData().Heroes().HeroStaticDatas().Count(), 10);
    for (const auto& [type, hero] : SampleData().Heroes().HeroStaticDatas()) {
        const DisguiseKitStaticData& kit = disguises.GetDisguiseKit(disguises.GetDefaultKitId(type));
        EXPECT_TRUE(kit.IsDefault) << EnumName(type);
        // Going from hero to default kit and back to the hero also rules out two heroes sharing
        // one kit, since its TargetHero can match just one of them.
        EXPECT_EQ(kit.TargetHero, type) << EnumName(type);
    }
}

TEST(DisguiseData, EveryOtherKitRollsACrownAndOrdinaryEffectsInEachSlot) {
    const DisguiseStaticDataRepository& disguises = SampleData().Disguises();
    for (const auto& [id, kit] : disguises.DisguiseKits()) {
        if (kit.IsDefault)
            continue;
        const DisguiseEffectPoolStaticData* pool = disguises.FindDisguiseEffectPool(id);
        // Asserted rather than expected, because pool is dereferenced right below; the same goes
        // for crown and entries.
        ASSERT_NE(pool, nullptr) << EnumName(id);
        for (const DisguiseGrade grade : GameConstants::DISGUISE_GRADES_WITH_EFFECT) {
            const auto* crown = pool->CrownDisguiseEffects.Find(grade);
            ASSERT_NE(crown, nullptr) << EnumName(id) << " " << EnumName(grade);
            EXPECT_TRUE(disguises.GetDisguiseEffect(crown->first).IsCrownDisguiseEffect) << EnumName(id);
            const auto* entries = pool->DisguiseEffectPools.Find(grade);
            ASSERT_TRUE(entries && !entries->empty()) << EnumName(id) << " " << EnumName(grade);
            // The crown entry is a pair of effect id and weight. The slot's total has to be
            // strictly greater than the crown's weight, so that ordinary effects have a share: a
            // crown of 5 in a total of 5 would fail.
            EXPECT_GT(pool->GetTotalWeightForSlot(grade), crown->second) << EnumName(id);
        }
        EXPECT_FALSE(disguises.GetDisguiseKitImagePath(id).PromotionPointIconPath.empty()) << EnumName(id);
    }
}

TEST(DisguiseData, EverySlotHasARerollPriceAndEveryGradeBelowTheTopAPromotion) {
    const DisguiseStaticDataRepository& disguises = SampleData().Disguises();
    for (const DisguiseGrade grade : GameConstants::DISGUISE_GRADES_WITH_EFFECT)
        EXPECT_NE(disguises.FindDisguiseEffectSlotReset(grade), nullptr) << EnumName(grade);
    // Stops one short of the highest implemented grade, which has no next grade to be promoted to.
    for (int grade = static_cast<int>(DisguiseGrade::C);
         grade < static_cast<int>(GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE); ++grade) {
        const auto* promotion = disguises.FindDisguiseKitPromotion(static_cast<DisguiseGrade>(grade));
        ASSERT_NE(promotion, nullptr) << grade;
        EXPECT_GT(promotion->PromotionPointsForNextGrade, 0) << grade;
    }
}

TEST(DisguiseData, AKitWithAffinityHasThreeEffectsAtRisingLevelsUpToTheTop) {
    const AffinityStaticDataRepository& affinities = SampleData().Affinities();
    // Kits without affinity effects are skipped, so this counter is what proves at the end that at
    // least one kit went through the checks.
    int released = 0;
    for (const auto& [id, kit] : SampleData().Disguises().DisguiseKits()) {
        const auto* effects = affinities.FindAffinityEffects(id);
        if (!effects)
            continue;
        ++released;
        ASSERT_EQ(effects->size(), 3u) << EnumName(id);
        for (std::size_t i = 0; i < effects->size(); ++i) {
            const AffinityEffectStaticData& effect = (*effects)[i];
            EXPECT_GE(effect.AffinityLevel, 1) << EnumName(id);
            EXPECT_LE(effect.AffinityLevel, GameConstants::MAX_DISGUISE_KIT_AFFINITY_LEVEL) << EnumName(id);
            EXPECT_GT(effect.RewardGems, 0) << EnumName(id);
            // Strictly rising, so two effects at the same level fail too; the first has no
            // predecessor to compare with. Together with the bounds above, levels such as 1, 3, 5
            // pass if 5 is within the maximum, while 1, 3, 3 do not.
            if (i > 0) {
                EXPECT_GT(effect.AffinityLevel, (*effects)[i - 1].AffinityLevel) << EnumName(id);
            }
        }
        // Effects and messages come from separate lookups, so a kit given the one can lack the
        // other.
        EXPECT_NE(affinities.MessageSelector().FindAffinityMessages(id), nullptr) << EnumName(id);
    }
    EXPECT_GT(released, 0);
    // Every level below the top has its points; the top has none.
    for (std::int64_t level = 0; level < GameConstants::MAX_DISGUISE_KIT_AFFINITY_LEVEL; ++level)
        EXPECT_NE(affinities.FindAffinityLevel(level), nullptr) << level;
    EXPECT_EQ(affinities.FindAffinityLevel(GameConstants::MAX_DISGUISE_KIT_AFFINITY_LEVEL), nullptr);
}

// The server hands out one of these each day, so none may be empty, and each offers points of kits that have them.
TEST(DisguiseData, EveryMoonCandyCatalogueOffersPointsOfKitsBeyondTheDefaultOnes) {
    const auto& catalogues = SampleData().MoonCandyShops().GetAllCatalogues();
    // An empty list would skip the loop and check nothing.
    ASSERT_FALSE(catalogues.empty());
    for (const MoonCandyShopCatalogueStaticData& catalogue : catalogues) {
        EXPECT_FALSE(catalogue.MaxPurchases.empty()) << catalogue.PresetId;
        // MaxPurchases maps a kit to the points of it on offer; a default kit or a count of zero
        // makes the catalogue fail.
        for (const auto& [kit, points] : catalogue.MaxPurchases) {
            EXPECT_FALSE(SampleData().Disguises().GetDisguiseKit(kit).IsDefault) << catalogue.PresetId;
            EXPECT_GT(points, 0) << catalogue.PresetId;
        }
    }
}

}  // namespace
}  // namespace Shared
