/*
 * Works out where a hero or disguise kit stood before it was given promotion points and builds the
 * timed sequence that replays the gain. The state before is found by subtracting the points and
 * walking down the grades; a single value then runs from the old points to the old points plus the
 * gain, and its callback moves the gauge and raises the grade display whenever a grade's cost is
 * covered. If the grade rose, the backdrop and the rows of improvements follow one by one. Both
 * builders write their texts immediately but return the sequence paused, so it has to be started
 * afterwards.
 */
#include "client/ui/common/popups/AcquireAnimationDisplay.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
namespace GameConstants = Shared::GameConstants;
using Shared::DisguiseGrade;

namespace {

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

// The cost of leaving `grade`, not of reaching it. The hero code below asks for it only for grades
// under the implemented maximum or for grades it has just stepped down to.
std::int64_t HeroPointsForNextGrade(Grade grade) {
    return Data().Heroes().GetHeroPromotionData(grade).PromotionPointsForNextGrade;
}

template <class Grades, class G>
bool HasEffect(const Grades& grades, G grade) {
    return std::ranges::find(grades, grade) != std::ranges::end(grades);
}

// From alpha 0 to 1 over its own clock, beside whatever sequence started it.
void FadeIn(Node& node) {
    // Nodes that aren't graphics have nothing to fade but are still descended into, so pictures
    // and texts nested in plain containers fade too. Every graphic ends at alpha 1, so a partly
    // transparent one inside a row would not keep its own alpha.
    if (auto* graphic = dynamic_cast<Graphic*>(&node))
        Tweens::Fade(*graphic, 1, AcquireAnimationDisplay::FadeSeconds).From(0).SetEase(Ease::Linear).SetUnscaled();
    for (const auto& child : node.Children())
        FadeIn(*child);
}

// The highest kit grade keeps a row for its compensation points but has no grade to reach: no points for it.
const Shared::DisguiseKitPromotionStaticData* KitPromotionToNextGrade(DisguiseGrade grade) {
    // A missing row and a row with a cost of 0 both come back as null. Callers therefore need a
    // single test for "no further grade", and the gauge never divides by a zero cost.
    const auto* promotion = Data().Disguises().FindDisguiseKitPromotion(grade);
    return promotion && promotion->PromotionPointsForNextGrade > 0 ? promotion : nullptr;
}

}  // namespace

// Promotion sequences

std::pair<Grade, std::int64_t> AcquireAnimationDisplay::CharacterStateBefore(Grade grade, std::int64_t points,
                                                                             std::int64_t acquired) {
    // Negative points mean the gain carried the hero over at least one grade boundary. Say 30
    // points remain after a gain of 50: that gives -20, and if the grade below costs 100 the hero
    // stood there with 80. Checking forward, 80 + 50 = 130, which pays the 100 and leaves 30.
    std::int64_t p = points - acquired;
    Grade g = grade;
    // Stops at the lowest grade even if the points are still negative, so the grade number never
    // drops below 0.
    while (p < 0 && ToNumber(g) > 0) {
        g = static_cast<Grade>(ToNumber(g) - 1);
        p += HeroPointsForNextGrade(g);
    }
    return {g, p};
}

std::pair<DisguiseGrade, std::int64_t> AcquireAnimationDisplay::DisguiseKitStateBefore(DisguiseGrade grade,
                                                                                       std::int64_t points,
                                                                                       std::int64_t acquired) {
    std::int64_t p = points - acquired;
    DisguiseGrade g = grade;
    while (p < 0 && ToNumber(g) > 0) {
        g = static_cast<DisguiseGrade>(ToNumber(g) - 1);
        const auto* promotion = KitPromotionToNextGrade(g);
        // A grade without a cost adds 0, so the loop goes on to the grade below it instead of
        // dereferencing null.
        p += promotion ? promotion->PromotionPointsForNextGrade : 0;
    }
    return {g, p};
}

void AcquireAnimationDisplay::ShowGaugeValue(std::int64_t pointsForNextGrade, float pointsOverGrade) {
    // The division is done in float; between integers, any partly filled gauge would come out as
    // 0.
    _promotionPointSlider->SetFillAmount(pointsOverGrade / static_cast<float>(pointsForNextGrade));
    // The running value has fractions, so it is rounded for display: 29.6 reads as 30. The slider
    // keeps the exact value and moves smoothly.
    _currentPromotionPointText->SetPlainText(Format("{0}", static_cast<std::int64_t>(std::lround(pointsOverGrade))));
    _maxPromotionPointText->SetPlainText(Format("/{0}", pointsForNextGrade));
}

void AcquireAnimationDisplay::ShowHighestGradeGauge() {
    // Replaces the gauge's label as well as its numbers. ShowGaugeValue doesn't write the label
    // back, which is why each sequence builder sets it before anything runs.
    _promotionPointText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
    _promotionPointSlider->SetFillAmount(1);
    _currentPromotionPointText->SetPlainText("");
    _maxPromotionPointText->SetPlainText("");
}

// Shows the row and fades its pictures and texts in beside the sequence, which goes on at once.
void AcquireAnimationDisplay::AppendRow(Tween sequence, Widget& row) {
    // Activation and fade are started in one callback that takes no time in the sequence. The
    // interval the caller appends next therefore runs alongside the fade, not after it.
    sequence.AppendCallback([&row] {
        row.SetActive(true);
        FadeIn(row);
    });
}

Tween AcquireAnimationDisplay::CreateCharacterPromotionSequence(const Shared::HeroStaticData& heroStaticData,
                                                                const Shared::HeroData& currentHeroData,
                                                                std::int64_t acquiredPromotionPoints,
                                                                std::function<void()> onPromotionAnimationFinished) {
    _promotionPointText->SetText(Localize("UI_SHOP_CHARACTERDISPLAYER_DATACHIP_LABEL"));
    // The hero passed in already has the new points, so the starting point of the animation has to
    // be reconstructed.
    const auto [g, p] =
        CharacterStateBefore(currentHeroData.Grade, currentHeroData.PromotionPoint, acquiredPromotionPoints);
    struct Fill {
        Grade G;
        float A = 0;
    };
    // Progress that must survive from one value callback to the next, after this function has
    // returned. G is the grade now being filled and A the total cost of the grades already passed,
    // so `v - A` is the number of points inside G.
    auto fill = std::make_shared<Fill>(Fill{g});
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    // The value counts from zero points of the starting grade and doesn't restart at a grade
    // boundary. With 80 points, a gain of 50 and a cost of 100 it runs from 80 to 130; at 100 A
    // becomes 100 and the gauge restarts at 0, then ends at 30, the hero's present points.
    sequence.Append(Tweens::Value(*this, static_cast<float>(p), static_cast<float>(p + acquiredPromotionPoints),
                                  FillSeconds, [this, fill](float v) {
                                      // The maximum is tested first, so no cost is looked up for a
                                      // grade that has no next one.
                                      if (fill->G < GameConstants::IMPLEMENTED_MAX_GRADE &&
                                          v - fill->A >= static_cast<float>(HeroPointsForNextGrade(fill->G))) {
                                          fill->A += static_cast<float>(HeroPointsForNextGrade(fill->G));
                                          fill->G = static_cast<Grade>(ToNumber(fill->G) + 1);
                                          _characterGradeStarDisplayer->Initialize(fill->G, true);
                                      }
                                      // Tested again after the step above, so reaching the maximum
                                      // in this very call already shows the full gauge instead of
                                      // a further cost.
                                      if (fill->G >= GameConstants::IMPLEMENTED_MAX_GRADE)
                                          ShowHighestGradeGauge();
                                      else
                                          ShowGaugeValue(HeroPointsForNextGrade(fill->G), v - fill->A);
                                  }));
    // Only a gain that crossed a grade gets the comparison rows. Otherwise the sequence is just
    // the gauge run followed by the finish callback.
    if (g < currentHeroData.Grade) {
        // Puts the stars back to the old grade, so the value callback can raise them when the
        // gauge passes each boundary.
        _characterGradeStarDisplayer->Initialize(g, true);
        // Takes the hero's present level, so the old and new attack and HP figures differ by grade
        // alone.
        const Shared::HeroData before{.HeroType = currentHeroData.HeroType, .Grade = g, .Level = currentHeroData.Level};
        _maxLevelLabelText->SetText(Localize("UI_AVATAR_MAX_LEVEL_TEXT"));
        _previousMaxLevelText->SetPlainText(Format("{0}", GameConstants::HeroMaxLevel(g)));
        _nextMaxLevelText->SetPlainText(Format("{0}", GameConstants::HeroMaxLevel(currentHeroData.Grade)));
        _attackPowerLabelText->SetText(Localize("UI_AVATAR_ATTACK_POWER"));
        _previousAttackPowerText->SetPlainText(
            Format("{0}", Shared::AvatarLogic::CalculateHeroBasicAttackPower(heroStaticData.Rarity, g, before.Level)));
        _nextAttackPowerText->SetPlainText(
            Format("{0}", Shared::AvatarLogic::CalculateHeroBasicAttackPower(
                              heroStaticData.Rarity, currentHeroData.Grade, currentHeroData.Level)));
        _maxHpLabelText->SetText(Localize("UI_AVATAR_MAX_HP_TEXT"));
        _previousMaxHpText->SetPlainText(
            Format("{0}", Shared::AvatarLogic::CalculateHeroBasicMaxHp(heroStaticData.Rarity, g, before.Level)));
        _nextMaxHpText->SetPlainText(
            Format("{0}", Shared::AvatarLogic::CalculateHeroBasicMaxHp(heroStaticData.Rarity, currentHeroData.Grade,
                                                                       currentHeroData.Level)));
        _newGradeEffectText->SetText(Localize("UI_AVATAR_NEW_GRADE_EFFECT"));
        std::size_t n = 0;
        // Starts one above the old grade and includes the new one, so a gain across several grades
        // lists what each of them brought. `n` counts the rows filled and is also the next free
        // index.
        for (int k = ToNumber(g) + 1; k <= ToNumber(currentHeroData.Grade); ++k) {
            const auto grade = static_cast<Grade>(k);
            if (!HasEffect(GameConstants::GRADES_WITH_EFFECT, grade))
                continue;
            const auto* effect = Data().Heroes().GetHeroGradeEffect(heroStaticData.HeroType, grade);
            // A grade without effect data, or one for which no row is left, is skipped without
            // using up an index, so the filled rows stay contiguous.
            if (!effect || n >= _newGradeEffectDescriptions.size())
                continue;
            _newGradeEffectDescriptions[n]->Initialize(*effect, true);
            ++n;
        }
        // With the 1.5 second fill, a hero's grade-up runs 4.3 seconds until the finish callback,
        // or 4.8 when there are effect rows to show.
        sequence.AppendInterval(StepSeconds);
        sequence.AppendCallback([this] { _gradeUpBackground->SetActive(true); });
        sequence.Append(Tweens::Fade(*_gradeUpBackground, GradeUpBackgroundAlpha, FadeSeconds).From(0));
        sequence.AppendInterval(StepSeconds);
        AppendRow(sequence, *_maxLevel);
        sequence.AppendInterval(StepSeconds);
        AppendRow(sequence, *_attackPower);
        sequence.AppendInterval(StepSeconds);
        AppendRow(sequence, *_maxHp);
        sequence.AppendInterval(StepSeconds);
        // Without any new effect the whole section, heading included, stays out and costs no extra
        // pause.
        if (n > 0) {
            // `n` is captured by value because the callback runs long after this function has
            // returned. Rows from `n` on are switched off, as they hold nothing written for this
            // promotion.
            sequence.AppendCallback([this, n] {
                for (std::size_t i = 0; i < _newGradeEffectDescriptions.size(); ++i)
                    _newGradeEffectDescriptions[i]->SetActive(i < n);
            });
            AppendRow(sequence, *_newGradeEffect);
            sequence.AppendInterval(StepSeconds);
        }
    }
    // Appended outside the grade check, so the caller is told about the end whether or not a grade
    // was gained. An empty callback is allowed.
    sequence.AppendCallback([done = std::move(onPromotionAnimationFinished)] {
        if (done)
            done();
    });
    // Paused so that the gauge doesn't start filling as soon as the sequence is built.
    return sequence.Pause();
}

Tween AcquireAnimationDisplay::CreateDisguiseKitPromotionSequence(const Shared::DisguiseKitData& disguiseKit,
                                                                  std::int64_t acquiredPromotionPoints,
                                                                  std::function<void()> onPromotionAnimationFinished) {
    _promotionPointText->SetText(Localize("UI_SHOP_DISGUISEKITDISPLAYER_DATACHIP_LABEL"));
    const auto [g, p] = DisguiseKitStateBefore(disguiseKit.Grade, disguiseKit.PromotionPoint, acquiredPromotionPoints);
    struct Fill {
        DisguiseGrade G;
        float A = 0;
    };
    auto fill = std::make_shared<Fill>(Fill{g});
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    sequence.Append(Tweens::Value(*this, static_cast<float>(p), static_cast<float>(p + acquiredPromotionPoints),
                                  FillSeconds, [this, fill](float v) {
                                      // Null means the kit has no grade left to reach; the code
                                      // then skips the step and shows the full gauge.
                                      const auto* promotion = KitPromotionToNextGrade(fill->G);
                                      if (promotion &&
                                          v - fill->A >= static_cast<float>(promotion->PromotionPointsForNextGrade)) {
                                          fill->A += static_cast<float>(promotion->PromotionPointsForNextGrade);
                                          fill->G = static_cast<DisguiseGrade>(ToNumber(fill->G) + 1);
                                          _disguiseGradeDisplayer->Initialize(fill->G);
                                          // Looked up again because the grade has just changed;
                                          // the old row would measure the leftover points against
                                          // the cost already paid.
                                          promotion = KitPromotionToNextGrade(fill->G);
                                      }
                                      if (!promotion)
                                          ShowHighestGradeGauge();
                                      else
                                          ShowGaugeValue(promotion->PromotionPointsForNextGrade, v - fill->A);
                                  }));
    if (g < disguiseKit.Grade) {
        _disguiseGradeDisplayer->Initialize(g);
        _newDisguiseEffectText->SetText(Localize("UI_AVATAR_NEW_DISGUISE_EFFECT"));
        std::size_t n = 0;
        // Effects come from the kit's own slots, found by grade, and not from shared static data
        // as for heroes.
        for (int k = ToNumber(g) + 1; k <= ToNumber(disguiseKit.Grade); ++k) {
            const auto grade = static_cast<DisguiseGrade>(k);
            const auto* effect = disguiseKit.DisguiseEffectSlots.Find(grade);
            if (!HasEffect(GameConstants::DISGUISE_GRADES_WITH_EFFECT, grade) || !effect ||
                n >= _newDisguiseEffectDisplayer.size())
                continue;
            // The grade goes before the description, not into it: the description's own "{0}" is its value, in the
            // colour of its tier as everywhere else the kit's effects are listed.
            _newDisguiseEffectDisplayer[n]->SetText(std::string(EnumName(grade)) + "  " + effect->Description());
            ++n;
        }
        // After the 1.5 second fill, a kit's grade-up adds 1.3 seconds, plus 0.5 if there are
        // effects to list.
        sequence.AppendInterval(StepSeconds);
        sequence.AppendCallback([this] { _gradeUpBackground->SetActive(true); });
        sequence.Append(Tweens::Fade(*_gradeUpBackground, GradeUpBackgroundAlpha, FadeSeconds).From(0));
        sequence.AppendInterval(StepSeconds);
        if (n > 0) {
            sequence.AppendCallback([this, n] {
                for (std::size_t i = 0; i < _newDisguiseEffectDisplayer.size(); ++i)
                    _newDisguiseEffectDisplayer[i]->SetActive(i < n);
            });
            AppendRow(sequence, *_newDisguiseEffect);
            sequence.AppendInterval(StepSeconds);
        }
    }
    sequence.AppendCallback([done = std::move(onPromotionAnimationFinished)] {
        if (done)
            done();
    });
    return sequence.Pause();
}

}  // namespace Vexel
