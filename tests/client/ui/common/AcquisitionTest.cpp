/*
 * Checks how acquired heroes, disguise kits and equipment are revealed, both by the animated
 * AcquireAnimationDisplay and by the cards of a package result. The display gets the state after
 * the gain plus the number of points gained, works out the state before it and plays the way up,
 * so the tests step time to known moments and read its widgets there. Callbacks count when the
 * next button appears and when a promotion has finished. The cards have a front with the gain and
 * a back with the progress, and turn between them.
 */
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/PackageResultCards.h"
#include "client/ui/common/popups/AcquireAnimationDisplay.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// Sample promotions: D needs 10 points for C, C 20 for B, B 40 for A and A 60 for A1.
class AcquisitionTest : public UITest {
protected:
    AcquisitionTest() { SampleData(); }

    // Returns a reference into the repository, so no test may change the hero or keep a copy in
    // its place.
    static const Shared::HeroStaticData& Zavod() { return SampleData().Heroes().Get(HeroType::Zavod); }

    AcquireAnimationDisplay& Display() {
        // The step gives the new child a frame before a test starts a reveal on it.
        auto& display = Root->AddChild<AcquireAnimationDisplay>("_characterDisplayer");
        Step();
        return display;
    }

    template <class Card>
    Card& TakeCard() {
        auto& card = Resources.InstantiateFromResource<Card>(Card::TEMPLATE_PATH);
        // Keep::Local leaves the card's own scale as the template has it, which the turning test
        // relies on when it expects 1.
        card.SetParent(Root, Keep::Local);
        return card;
    }
};

TEST_F(AcquisitionTest, PointsAreCountedBackThroughTheGradesTheyRaised) {
    // The gain is first taken from the points in the present grade, and the rest from what the
    // grades below required. For A with 30 after 50, 20 remain, and B's 40 less 20 gives B with
    // 20. A gain smaller than the points held stays in its grade: 15 less 5 is C with 10.
    const struct {
        Grade Now;
        std::int64_t Points, Acquired;
        Grade Before;
        std::int64_t PointsBefore;
    } cases[] = {
        {Grade::A, 30, 50, Grade::B, 20},  // 30 over A's start and 20 of B's 40
        {Grade::C, 15, 5, Grade::C, 10},
        {Grade::B, 0, 30, Grade::D, 0},  // through C's 20 and D's 10
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcquireAnimationDisplay::CharacterStateBefore(c.Now, c.Points, c.Acquired),
                  std::pair(c.Before, c.PointsBefore))
            << EnumName(c.Now) << " " << c.Points << " after " << c.Acquired;
}

TEST_F(AcquisitionTest, TheNextButtonComesWithItsSlotButNeverInTheFirstFrame) {
    AcquireAnimationDisplay& display = Display();
    int appeared = 0;
    display.InitializeWithEquipment(SampleData().Equipments().Get(EquipmentId::TimeRulerArmor), Grade::C,
                                    [&] { ++appeared; });
    // The equipment reveal keys its next button at 0.9 s.
    display._effectSkeletal->GetRig().Advance(1);
    // The rig is already past the 0.9 s key here, yet the callback must hold back for one more
    // frame.
    Step();
    EXPECT_EQ(appeared, 0) << "not in the first frame after the set-up";
    Step();
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(display._equipmentIcon->IsEnabled()) << "the item's slot shows";
    // The animation runs on past the key, which must not report a second time.
    StepSeconds(1);
    EXPECT_EQ(appeared, 1) << "once per reveal";
}

TEST_F(AcquisitionTest, APromotionFillsTheGaugeStepsTheGradeAndPresentsTheRise) {
    AcquireAnimationDisplay& display = Display();
    // With 50 points gained this hero started at B with 20, so the gauge fills to B's 40, the
    // grade steps to A and the gauge goes on to 30.
    const Shared::HeroData zavod{.HeroType = HeroType::Zavod, .Grade = Grade::A, .PromotionPoint = 30, .Level = 5};
    int appeared = 0, finished = 0;
    display.InitializeWithPromotedCharacter(
        Zavod(), zavod, 50, [&] { ++appeared; }, [&] { ++finished; });
    EXPECT_FALSE(display._promotionPointSlider->IsActive()) << "the gauge waits for its slot";
    EXPECT_TRUE(display._characterIllust->GetRig().FillPhase == 1) << "the portrait starts all white";
    // Late enough for the gauge's slot to have opened and the white flash to be fading.
    StepSeconds(1.1f);
    ASSERT_TRUE(display._promotionPointSlider->IsActive());
    EXPECT_LT(display._characterIllust->GetRig().FillPhase, 1) << "the white flash fades with its slot";
    // At 2.7 s in all the gauge has finished: it shows 30 of the 60 that A needs, but the
    // presentation of the new grade is still ahead.
    StepSeconds(1.6f);
    EXPECT_EQ(display._characterGradeStarDisplayer->GetGrade(), Grade::A) << "stepped up from B on the way";
    EXPECT_EQ(UIProbe::TextOf(*display._maxPromotionPointText), "/60");
    EXPECT_EQ(UIProbe::TextOf(*display._currentPromotionPointText), "30");
    EXPECT_EQ(finished, 0) << "the rise from B to A is still being presented";
    // At 3.1 s the background of the rise is up; the last wait then takes the reveal to 6 s, where
    // the finish is reported and the stats are visible.
    StepSeconds(0.4f);
    EXPECT_TRUE(display._gradeUpBackground->IsActive()) << "half a second after the fill";
    StepSeconds(2.9f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(display._maxHp->IsActive());
    EXPECT_EQ(appeared, 1);
}

TEST_F(AcquisitionTest, PointsForAKitAtTheTopGradeShowTheTopGradeNotAnEmptyGauge) {
    AcquireAnimationDisplay& display = Display();
    // A is the highest grade for a kit, so there is no next requirement to divide its 10 points
    // by.
    const Shared::DisguiseKitData kit{
        .Id = DisguiseKitId::Zavod_Default, .Grade = DisguiseGrade::A, .PromotionPoint = 10};
    // Both callbacks are left empty, which the display has to accept when it reaches their
    // moments.
    display.InitializeWithPromotedDisguiseKit(kit, 10, {}, {});
    StepSeconds(2.7f);
    ASSERT_TRUE(display._promotionPointSlider->IsActive());
    EXPECT_EQ(display._promotionPointText->Text(), Localize("UI_ACHIEVED_HIGHEST_GRADE"));
    // The gauge is simply full; the 10 points do not count towards it.
    EXPECT_FLOAT_EQ(display._promotionPointSlider->FillAmount(), 1);
    EXPECT_EQ(UIProbe::TextOf(*display._maxPromotionPointText), "") << "no \"/0\" for a grade that has no next";
    EXPECT_EQ(display._disguiseGradeDisplayer->GetGrade(), DisguiseGrade::A);
}

// A kit whose points raised it shows the effect of the grade it reached with that effect's own value, in its tier's
// colour, the grade's name before it.
TEST_F(AcquisitionTest, AKitsNewEffectReadsWithItsOwnValueInItsTiersColour) {
    const auto& disguises = SampleData().Disguises();
    const auto& effect = disguises.GetDisguiseEffect(DisguiseEffectType::AddMaxHp);
    for (const DisguiseEffectTier tier :
         {DisguiseEffectTier::Low, DisguiseEffectTier::Medium, DisguiseEffectTier::High}) {
        // A new display for each tier. The earlier ones stay under Root, so the row is read
        // through this display and not looked up by name.
        AcquireAnimationDisplay& display = Display();
        Shared::DisguiseKitData kit{.Id = DisguiseKitId::Zavod_Default, .Grade = DisguiseGrade::B};
        // The effect sits in the slot of B, the grade the kit has just reached, because that is
        // the slot the display presents.
        kit.DisguiseEffectSlots.Set(DisguiseGrade::B, {DisguiseEffectType::AddMaxHp, tier});
        // Exactly what C requires for the next grade, so the gain carries the kit over the step
        // into B.
        const std::int64_t raise = disguises.FindDisguiseKitPromotion(DisguiseGrade::C)->PromotionPointsForNextGrade;
        display.InitializeWithPromotedDisguiseKit(kit, raise, {}, {});
        StepSeconds(6);
        const Label& row = *display._newDisguiseEffectDisplayer[0];
        ASSERT_TRUE(row.IsActiveInHierarchy());
        const float value = effect.ParametersByTier.At(tier).first;
        // DisplayedText() is what a player reads, so the prefix, the value and the absence of
        // markup are checked on it. Text() is the source string and is compared with the slot's
        // description below.
        const std::string shown = row.DisplayedText();
        EXPECT_TRUE(shown.starts_with("B  ")) << shown;
        EXPECT_NE(shown.find("+" + Format("{0}", value)), std::string::npos) << shown;
        EXPECT_EQ(shown.find('<'), std::string::npos) << "no markup left as text: " << shown;
        const Shared::DisguiseEffectData slot(DisguiseEffectType::AddMaxHp, tier);
        EXPECT_EQ(row.Text(), "B  " + slot.Description());
    }
}

TEST_F(AcquisitionTest, ANewRevealReplacesAnUnfinishedPromotionWhichNeverReports) {
    AcquireAnimationDisplay& display = Display();
    // C with 15 after a gain of 5 started at C with 10, so this promotion fills the gauge without
    // a change of grade.
    const Shared::HeroData zavod{.HeroType = HeroType::Zavod, .Grade = Grade::C, .PromotionPoint = 15};
    int finished = 0;
    display.InitializeWithPromotedCharacter(Zavod(), zavod, 5, {}, [&] { ++finished; });
    StepSeconds(1.5f);
    // Starts while the promotion is still running; its finish callback must be dropped along with
    // its animation.
    display.InitializeWithNewCharacter(Zavod(), {.HeroType = HeroType::Zavod, .Grade = Grade::D}, {});
    // Leaves time for a leftover of the old promotion to report, if there were one.
    StepSeconds(4);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(display._characterPromotionPointCard->IsActive()) << "a new hero has no promotion card";
}

// One display reveals a package's items in turn: a hero after a new kit is not captioned as a kit.
TEST_F(AcquisitionTest, AHeroAfterANewKitHasTheHerosCaption) {
    AcquireAnimationDisplay& display = Display();
    display.InitializeWithNewDisguiseKit({.Id = DisguiseKitId::Zavod_Default, .Grade = DisguiseGrade::A}, {});
    EXPECT_EQ(display._newAlienText->Text(), "New Disguise Kit");
    // Uses the same display again: every reveal has to set the caption itself, or the kit's text
    // would remain.
    display.InitializeWithNewCharacter(Zavod(), {.HeroType = HeroType::Zavod, .Grade = Grade::D}, {});
    EXPECT_EQ(display._newAlienText->Text(), AcquireAnimationDisplay::NEW_ALIEN_CAPTION);
}

TEST_F(AcquisitionTest, ANewHeroShowsNewOnItsBackAndNeverTurns) {
    auto& card = TakeCard<PackageCharacterCard>();
    // At D with no points beyond the 10 just acquired, the hero counts as new and the card starts
    // on its back.
    card.Initialize(Zavod(), {.HeroType = HeroType::Zavod, .Grade = Grade::D}, 10);
    EXPECT_TRUE(card._isNewCharacter);
    EXPECT_FALSE(card.IsShowingForeground());
    EXPECT_EQ(UIProbe::TextOf(*card._background.PointText), "NEW");
    // The request to turn is ignored for a new hero, even after more time than a turn takes.
    card.TurnToForeground();
    StepSeconds(1);
    EXPECT_FALSE(card.IsShowingForeground());
}

TEST_F(AcquisitionTest, AnOwnedHeroShowsItsPointsInFrontAndItsProgressBehind) {
    auto& card = TakeCard<PackageCharacterCard>();
    // C needs 20 points for B, so 5 of them fill a quarter of the gauge on the back.
    card.Initialize(Zavod(), {.HeroType = HeroType::Zavod, .Grade = Grade::C, .PromotionPoint = 5}, 10);
    EXPECT_TRUE(card.IsShowingForeground());
    EXPECT_EQ(UIProbe::TextOf(*card._foreground.PointText), "+10");
    EXPECT_FLOAT_EQ(card._background.GaugeSlider->FillAmount(), 0.25f);
    card.TurnToBackground();
    // The turn squeezes the card along X and swaps the faces on the way, so at 0.2 s it is
    // narrower but still shows its front.
    StepSeconds(0.2f);
    EXPECT_TRUE(card.IsShowingForeground()) << "halfway into the turn";
    EXPECT_LT(card.LocalScale().X, 1);
    // At 0.7 s the turn is over and the width must be back at exactly 1.
    StepSeconds(0.5f);
    EXPECT_FALSE(card.IsShowingForeground());
    EXPECT_FLOAT_EQ(card.LocalScale().X, 1);

    // The same card is set up again, now at a grade with no next one: the gauge is full whatever
    // the points, and a text replaces the numbers.
    card.Initialize(Zavod(), {.HeroType = HeroType::Zavod, .Grade = Grade::SS, .PromotionPoint = 5}, 10);
    EXPECT_FLOAT_EQ(card._background.GaugeSlider->FillAmount(), 1);
    EXPECT_EQ(card._background.PointText->Text(), Localize("UI_ACHIEVED_HIGHEST_GRADE"));
}

TEST_F(AcquisitionTest, AKitCardKnowsNewKitsAndTheTopGrade) {
    // The card is set up three times in a row, so each Initialize has to overwrite the new flag,
    // gauge and text left by the one before.
    auto& card = TakeCard<PackageDisguiseKitCard>();
    card.Initialize({.Id = DisguiseKitId::Zavod_Default, .Grade = DisguiseGrade::C}, 10);
    EXPECT_TRUE(card._isNewDisguiseKit);
    EXPECT_EQ(UIProbe::TextOf(*card._background.PointText), "NEW");
    card.Initialize({.Id = DisguiseKitId::Zavod_Default, .Grade = DisguiseGrade::B, .PromotionPoint = 15}, 10);
    EXPECT_FALSE(card._isNewDisguiseKit);
    EXPECT_FLOAT_EQ(card._background.GaugeSlider->FillAmount(), 0.25f) << "15 of B's 60";
    // 3 points at the top grade still give a full gauge, as with heroes.
    card.Initialize({.Id = DisguiseKitId::Zavod_Default, .Grade = DisguiseGrade::A, .PromotionPoint = 3}, 10);
    EXPECT_FLOAT_EQ(card._background.GaugeSlider->FillAmount(), 1);
    EXPECT_EQ(card._background.PointText->Text(), Localize("UI_ACHIEVED_HIGHEST_GRADE"));
}

}  // namespace
}  // namespace Vexel
