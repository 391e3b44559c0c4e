/*
 * Checks the rules for disguise effects and kits, for combining equipment and for two weighted
 * draws. Chance is handled in two ways: seeded generators with many draws where only the shares
 * matter, and a generator with a forced result where the exact borders between weights matter. The
 * static data comes from the shared SampleData, so a test that needs other weights changes its own
 * copy of a pool. The log of the sample data is shared too, and the test that reads it clears it
 * before and after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/game_logic/RandomDraws.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

using enum DisguiseGrade;
using enum DisguiseEffectTier;

TEST(DisguiseEffects, RollTiersSeventyToTwentyThreeAndAHalfToSixAndAHalf) {
    Random random(7);
    // The number of the tier is the index, so the tiers must be numbered 0 to 2 for the counts to
    // stay inside the array.
    int counts[3] = {};
    constexpr int Draws = 200'000;
    for (int i = 0; i < Draws; ++i)
        ++counts[ToNumber(DisguiseExtension::GetRandomDisguiseEffectTier(random))];
    // With 200,000 draws the standard deviation of a share near 0.7 is about 0.001, so a tolerance
    // of 0.005 leaves room for some five of them. The fixed seed also makes the run repeatable.
    EXPECT_NEAR(counts[0] / double{Draws}, 0.700, 0.005);
    EXPECT_NEAR(counts[1] / double{Draws}, 0.235, 0.005);
    EXPECT_NEAR(counts[2] / double{Draws}, 0.065, 0.005);
}

TEST(DisguiseEffects, GuaranteeTheNextTierAfterTooManyCrownsOfOneTier) {
    DisguiseKitData kit{.Id = DisguiseKitId::Gum_Spy};
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetFailureLimit(C, Low), 6);
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetFailureLimit(A, Medium), 8);
    // A limit of 0 means that there is no guarantee: High has no tier above it, and grade D has
    // none even for Low.
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetFailureLimit(B, High), 0);
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetFailureLimit(D, Low), 0);

    // The guarantee covers the next crown, so the count plus one is held against the limit of 6.
    // Four low crowns give 5 and nothing yet; the fifth gives 6 and promises Medium.
    for (int i = 0; i < 4; ++i)
        DisguiseEffectRerollLimiter::OnCrownAcquired(kit, C, Low);
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetGuaranteedUpgradeTier(kit, C, Low), std::nullopt);  // 4 + 1 < 6
    DisguiseEffectRerollLimiter::OnCrownAcquired(kit, C, Low);
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetGuaranteedUpgradeTier(kit, C, Low), Medium);

    // A medium count at its own limit carries the guarantee on up to High.
    kit.CrownDisguiseEffectAcquireCounts.At(C).Set(Medium, 5);
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetGuaranteedUpgradeTier(kit, C, Low), High);

    // A medium crown forgets the low ones.
    DisguiseEffectRerollLimiter::OnCrownAcquired(kit, C, Medium);
    EXPECT_EQ(kit.CrownDisguiseEffectAcquireCounts.At(C).At(Low), 0);
    EXPECT_EQ(kit.CrownDisguiseEffectAcquireCounts.At(C).At(Medium), 6);
    // Counts are kept for each grade apart, so what was gathered under C promises nothing under B.
    EXPECT_EQ(DisguiseEffectRerollLimiter::GetGuaranteedUpgradeTier(kit, B, Low), std::nullopt);
}

// Draws a chosen whole number out of the next range asked for.
class DrawOf final : public Random {
public:
    // Stores the smallest 64-bit value whose product with `total` has `drawn` as its upper 64
    // bits, that is drawn * 2^64 / total rounded up. Rounding down could land just below the
    // border and give drawn - 1. The shift needs 128 bits, and `drawn` must be less than `total`,
    // or the quotient no longer fits in 64.
    DrawOf(std::uint64_t drawn, std::uint64_t total)
        : _bits(static_cast<std::uint64_t>(((static_cast<unsigned __int128>(drawn) << 64) + total - 1) / total)) {}
    // The bits never change, so a second draw from the same range gives the same number again.
    std::uint64_t NextBits() override { return _bits; }

private:
    std::uint64_t _bits;
};

TEST(DisguiseEffects, DrawOrdinaryEffectsBeforeTheCrownByRunningWeight) {
    // The pool is copied, because the weights are rewritten below and the sample data is shared
    // with other tests.
    DisguiseEffectPoolStaticData pool = *SampleData().Disguises().FindDisguiseEffectPool(DisguiseKitId::Gum_Spy);
    auto& ordinary = pool.DisguiseEffectPools.At(C);
    ASSERT_GE(ordinary.size(), 2u);
    ordinary.resize(2);
    ordinary[0].second = 60;
    ordinary[1].second = 35;
    pool.CrownDisguiseEffects.At(C).second = 5;
    // The cases below count on a total of exactly 100, the same total that DrawOf is given. If
    // they differed, the forced numbers would miss the borders.
    ASSERT_EQ(pool.GetTotalWeightForSlot(C), 100);
    // The weights 60, 35 and 5 run on from one another: 0 to 59 is the first effect, 60 to 94 the
    // second and 95 to 99 the crown. The cases take the first and last number of each stretch.
    const struct {
        std::uint64_t Drawn;
        DisguiseEffectType Expected;
    } cases[] = {{0, ordinary[0].first},
                 {59, ordinary[0].first},
                 {60, ordinary[1].first},
                 {94, ordinary[1].first},
                 {95, pool.CrownDisguiseEffects.At(C).first},
                 {99, pool.CrownDisguiseEffects.At(C).first}};
    for (const auto& c : cases) {
        DrawOf random(c.Drawn, 100);
        EXPECT_EQ(DisguiseExtension::GetRandomDisguiseEffectType(pool, C, random), c.Expected) << c.Drawn;
    }
}

TEST(DisguiseEffects, FallBackToAnEffectOfTheFirstGradeWhenNoWeightIsLeft) {
    DisguiseEffectPoolStaticData pool = *SampleData().Disguises().FindDisguiseEffectPool(DisguiseKitId::Gum_Spy);
    // Only the weights go to zero. The entries stay in the lists, so the fallback still has
    // effects to choose from.
    for (auto& [grade, effects] : pool.DisguiseEffectPools)
        for (auto& effect : effects)
            effect.second = 0;
    for (auto& [grade, crown] : pool.CrownDisguiseEffects)
        crown.second = 0;
    // Starts from an empty log, so that the one error counted below comes from this draw.
    SampleDataLog().Clear();
    Random random(5);
    const DisguiseEffectType drawn = DisguiseExtension::GetRandomDisguiseEffectType(pool, A, random);
    // The draw asked for grade A, but the fallback takes its effect from the ordinary pool of
    // grade C.
    EXPECT_EQ(std::ranges::count(pool.DisguiseEffectPools.At(C), drawn, &std::pair<DisguiseEffectType, int>::first), 1)
        << EnumName(drawn);
    EXPECT_THAT(SampleDataLog().Errors(), testing::SizeIs(1));
    // Leaves no expected error behind for other tests that read the shared log.
    SampleDataLog().Clear();
}

TEST(DisguiseKits, StartAtGradeCAndTurnRepeatsIntoPromotionPoints) {
    const DisguiseStaticDataRepository& disguises = SampleData().Disguises();
    const DisguiseEffectPoolStaticData& pool = *disguises.FindDisguiseEffectPool(DisguiseKitId::Gum_Spy);
    Random random(3);
    DisguiseKitMap kits;

    // A kit that is new gives no points, hence the empty result; a repeat returns the points it
    // added.
    EXPECT_EQ(DisguiseExtension::AddNewDisguiseKitOrPromote(kits, DisguiseKitId::Gum_Spy, random), std::nullopt);
    // This reference is read again after the repeats, which must therefore change the entry in
    // place and not replace it.
    const DisguiseKitData& kit = kits.At(DisguiseKitId::Gum_Spy);
    EXPECT_EQ(kit.Grade, C);
    // The first slot may roll an ordinary effect or the crown, so both count as being in the pool.
    const DisguiseEffectType rolled = kit.DisguiseEffectSlots.At(C).Type;
    const bool inPool =
        std::ranges::count(pool.DisguiseEffectPools.At(C), rolled, &std::pair<DisguiseEffectType, int>::first) > 0 ||
        pool.CrownDisguiseEffects.At(C).first == rolled;
    EXPECT_TRUE(inPool) << EnumName(rolled);

    // Three repeats give 30 points, enough for grade B and its slot.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(DisguiseExtension::AddNewDisguiseKitOrPromote(kits, DisguiseKitId::Gum_Spy, random), 10);
    EXPECT_EQ(kit.Grade, B);
    // The promotion spends its points: 3 * 10 = 30 go into grade B and none are left over.
    EXPECT_EQ(kit.PromotionPoint, 0);
    EXPECT_TRUE(kit.DisguiseEffectSlots.Contains(B));
}

TEST(DisguiseKits, ShowTheDefaultKitWhileTheSelectedOneIsHidden) {
    // Called for its effect alone; the functions below take no repository as an argument.
    SampleData();
    SelectedDisguiseKitMap selected;
    selected.Add(HeroType::Gum, DisguiseKitId::Gum_Spy);
    const DisguiseKitId gumDefault = DisguiseExtension::GetDefaultKitId(HeroType::Gum);
    EXPECT_EQ(gumDefault, DisguiseKitId::Gum_Default);
    EXPECT_EQ(DisguiseExtension::GetDisplayedDisguiseKitId(selected, {}, HeroType::Gum), DisguiseKitId::Gum_Spy);
    EXPECT_EQ(DisguiseExtension::GetDisplayedDisguiseKitId(selected, {DisguiseKitId::Gum_Spy}, HeroType::Gum),
              gumDefault);
    // Dice has no entry in the selection, which also leads to the default kit.
    EXPECT_EQ(DisguiseExtension::GetDisplayedDisguiseKitId(selected, {}, HeroType::Dice), DisguiseKitId::Dice_Default);
    DisguiseKitMap owned;
    owned.Add(DisguiseKitId::Gum_Spy, {.Id = DisguiseKitId::Gum_Spy});
    owned.Add(DisguiseKitId::Gum_Default, {.Id = DisguiseKitId::Gum_Default});
    EXPECT_EQ(DisguiseExtension::GetDisguiseKitCountWithoutDefault(owned), 1);
    // Dice_Default is not in `owned`: a default kit passes without being held, while Dice_Queen
    // has to be owned.
    EXPECT_TRUE(DisguiseExtension::IsDefaultKitOrOwnedDisguiseKit(owned, DisguiseKitId::Dice_Default));
    EXPECT_FALSE(DisguiseExtension::IsDefaultKitOrOwnedDisguiseKit(owned, DisguiseKitId::Dice_Queen));
}

// Every piece gets an instance id of its own, which is how the test below tells apart pieces that
// share one equipment id.
EquipmentData Piece(int level, Grade grade = Grade::C) {
    return {.InstanceId = EquipmentInstanceId::CreateNew(),
            .EquipmentId = EquipmentId::PredatorArmor,
            .Grade = grade,
            .Level = level};
}

TEST(EquipmentCombination, RaisesWornPiecesFirstAndThenSparePiecesInThrees) {
    EquipmentsGroup group;
    auto& armour = group.GroupedEquipments.GetOrAdd(EquipmentSlot::Armor);
    // This reference is still used after grade A is added to the same map, so adding an entry must
    // not move those already there.
    EquipmentsGroup::Pieces& commons =
        armour.GetOrAdd(Grade::C).GetOrAdd(Rarity::Common).GetOrAdd(EquipmentId::PredatorArmor);
    commons.Equipped = {Piece(30)};
    commons.Unequipped = {Piece(9), Piece(8), Piece(7), Piece(6), Piece(5), Piece(4)};
    armour.GetOrAdd(Grade::A).GetOrAdd(Rarity::Common).GetOrAdd(EquipmentId::PredatorArmor).Unequipped = {
        Piece(1, Grade::A), Piece(1, Grade::A), Piece(1, Grade::A)};

    // A set is one target and two sources. The worn level 30 takes the spare 9 and 8, then the
    // spare 7 takes 6 and 5, and the 4 finds no partners. The slot Invalid leaves the search open
    // to the armour here, and the limit of 5 is not reached.
    const auto sets =
        EquipmentCardLogic::FindMultipleCombinableSetsForAutoCombination(EquipmentSlot::Invalid, group, 5);
    ASSERT_EQ(sets.size(), 2u);  // grade A is never combined automatically, and the sixth spare piece is left over
    const auto& spare = commons.Unequipped;
    EXPECT_EQ(sets[0].Target, commons.Equipped[0].InstanceId);
    EXPECT_THAT(sets[0].Sources, testing::ElementsAre(spare[0].InstanceId, spare[1].InstanceId));
    EXPECT_EQ(sets[1].Target, spare[2].InstanceId);
    EXPECT_THAT(sets[1].Sources, testing::ElementsAre(spare[3].InstanceId, spare[4].InstanceId));

    // The last argument caps the number of sets: the same pieces would make two, but one is asked
    // for.
    EXPECT_EQ(EquipmentCardLogic::FindMultipleCombinableSetsForAutoCombination(EquipmentSlot::Armor, group, 1).size(),
              1u);
    EXPECT_TRUE(
        EquipmentCardLogic::FindMultipleCombinableSetsForAutoCombination(EquipmentSlot::Ring, group, 5).empty());

    // A single piece is too few to combine, yet a Special piece below grade A must still raise the
    // error and not be skipped quietly.
    armour.At(Grade::C).GetOrAdd(Rarity::Special).GetOrAdd(EquipmentId::TimeRulerArmor).Unequipped = {Piece(1)};
    EXPECT_THAT(
        [&] { EquipmentCardLogic::FindMultipleCombinableSetsForAutoCombination(EquipmentSlot::Armor, group, 9); },
        testing::ThrowsMessage<LogicErrorException>(testing::HasSubstr("Special 장비는 모두 A 등급 이상")));
}

}  // namespace
}  // namespace Shared

namespace Shared {
namespace {

TEST(RandomValueWithMeanOne, AveragesOneWithTheAskedShareOfZerosAndSpread) {
    // A quarter of the values are zero, so the others must average 1 / 0.75, about 1.33, to bring
    // the overall mean to one. The 3 is the ratio of the largest to the smallest value that is not
    // zero.
    const RandomValueWithMeanOne draw(0.25f, 3);
    Random random(11);
    constexpr int Draws = 200'000;
    double sum = 0;
    int zeros = 0;
    // The start values lie outside the expected range, so the first value that is not zero
    // replaces both.
    float smallest = 1e9f;
    float largest = 0;
    for (int i = 0; i < Draws; ++i) {
        const float value = draw.Generate(random);
        sum += value;
        // Zeros are counted apart, because one of them as the smallest value would make the ratio
        // below divide by zero.
        if (value == 0) {
            ++zeros;
        } else {
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
    }
    EXPECT_NEAR(sum / Draws, 1.0, 0.01);
    EXPECT_NEAR(zeros / double{Draws}, 0.25, 0.005);
    EXPECT_NEAR(largest / smallest, 3.0, 0.01);
}

TEST(RandomEquipmentSlotWithWeight, DrawsByWeightAndRefusesNothingToDraw) {
    const RandomEquipmentSlotWithWeight slots{{{EquipmentSlot::Armor, 0}, {EquipmentSlot::Ring, 5}}};
    Random random(2);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(slots.Get(random), EquipmentSlot::Ring);
    // Building a table without any weight is allowed; the error comes only when something is drawn
    // from it.
    const RandomEquipmentSlotWithWeight none{{{EquipmentSlot::Armor, 0}}};
    EXPECT_THAT([&] { none.Get(random); }, testing::ThrowsMessage<LogicErrorException>(
                                               testing::HasSubstr("랜덤 장비 슬롯을 반환하지 않았습니다")));
}

}  // namespace
}  // namespace Shared
