// The full-screen reveal of one acquired thing: a piece of equipment, a new hero, data chips for a hero already
// owned, a new disguise kit or promotion points for a kit already owned. An effect rig carries the show, and its
// slots are the cues: each frame every widget of the reveal shows, tinted with its slot's colour, exactly while its
// slot shows an attachment. For promotion points a timed sequence then fills the gauge, counts the grades reached
// and presents what the new grade brought.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "client/ui/common/cards/PackageResultCards.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Slider.h"
#include "shared/types/Grade.h"

namespace Shared {
struct EquipmentStaticData;
struct HeroStaticData;
}  // namespace Shared

namespace Vexel {

// Choosing an Initialize variant chooses what is revealed. The two promoted variants take a second
// callback, which the promotion sequence calls as its last step, after the gauge and whatever
// grade-up rows there are.
class AcquireAnimationDisplay final : public Widget {
public:
    static constexpr const char* EFFECT_SKELETAL_PATH = "Lobbys/UIs/ShopPages/AcquireAnimationEffect";
    static constexpr const char* CHIP_BAR_BONE = "chip_bar";
    static constexpr const char* EQUIPMENT_ICON_BONE = "icon_new2";
    // The caption over a hero; a new kit writes its own over it.
    static constexpr const char* NEW_ALIEN_CAPTION = "New Alien";
    // The gauge run takes this long whatever the amount, so 10 points and 1000 points both fill in
    // 1.5 seconds and only the speed differs.
    static constexpr float FillSeconds = 1.5f;
    // Pause between the steps of the sequence. It must stay longer than FadeSeconds if a row is to
    // be fully visible before the next one starts: with 0.5 against 0.3 there are 0.2 seconds to
    // spare.
    static constexpr float StepSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.3f;
    // The backdrop stops short of opaque, so what lies behind it stays faintly visible while the
    // grade-up rows are read.
    static constexpr float GradeUpBackgroundAlpha = 0.8f;
    static constexpr int MaxNewEffectRows = 6;

    AcquireAnimationDisplay();

    void Initialize(std::function<void()> onNextButtonAppeared);
    void InitializeWithEquipment(const Shared::EquipmentStaticData& equipmentStaticData, Grade grade,
                                 std::function<void()> onNextButtonAppeared);
    void InitializeWithNewCharacter(const Shared::HeroStaticData& heroStaticData,
                                    const Shared::HeroData& currentHeroData,
                                    std::function<void()> onNextButtonAppeared);
    // `currentHeroData` is the hero after the points were added.
    void InitializeWithPromotedCharacter(const Shared::HeroStaticData& heroStaticData,
                                         const Shared::HeroData& currentHeroData, std::int64_t acquiredPromotionPoints,
                                         std::function<void()> onNextButtonAppeared,
                                         std::function<void()> onPromotionAnimationFinished);
    void InitializeWithNewDisguiseKit(const Shared::DisguiseKitData& disguiseKit,
                                      std::function<void()> onNextButtonAppeared);
    // `disguiseKit` is the kit after the points were added.
    void InitializeWithPromotedDisguiseKit(const Shared::DisguiseKitData& disguiseKit,
                                           std::int64_t acquiredPromotionPoints,
                                           std::function<void()> onNextButtonAppeared,
                                           std::function<void()> onPromotionAnimationFinished);
    void Update() override;

    // The grade and points a hero stood at before it was given `acquired` points.
    static std::pair<Grade, std::int64_t> CharacterStateBefore(Grade grade, std::int64_t points, std::int64_t acquired);
    // Walks back down the kit grades, adding the cost of each grade it re-enters until the points
    // are no longer negative. For example, a kit now at 10 points that was given 40 starts from
    // -30; if the grade below costs 50, the result is that grade with 20 points. A grade without a
    // cost adds nothing and is stepped over.
    static std::pair<Shared::DisguiseGrade, std::int64_t> DisguiseKitStateBefore(Shared::DisguiseGrade grade,
                                                                                 std::int64_t points,
                                                                                 std::int64_t acquired);
    // Hands out the member itself by reference, so what is read through it follows the display's
    // current sequence and is not a snapshot.
    const Tween& PromotionSequence() const { return _promotionSequence; }

    RigView* _effectSkeletal = nullptr;
    RigView* _characterIllust = nullptr;
    Label* _newAlienText = nullptr;
    Label* _messageText = nullptr;
    Label* _nameText = nullptr;
    Image* _nameTextBackground = nullptr;
    Image* _skill1Icon = nullptr;
    Image* _skill1Background = nullptr;
    Image* _skill2Icon = nullptr;
    Image* _skill2Background = nullptr;
    Image* _elementIcon = nullptr;
    Image* _elementBackground = nullptr;
    PackageCharacterCard* _characterPromotionPointCard = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    // Filled by fraction, from 0 to 1, of the cost of the grade being filled. The two numbers
    // beside it are written in the same call, so slider and texts agree; at the highest grade the
    // slider is full and both numbers are blank.
    Slider* _promotionPointSlider = nullptr;
    Label* _promotionPointText = nullptr;
    Label* _currentPromotionPointText = nullptr;
    Label* _maxPromotionPointText = nullptr;
    Widget* _chipBarBoneFollower = nullptr;
    Widget* _chipBarBonePosition = nullptr;
    RewardItemCard* _rewardItemCard = nullptr;
    Image* _equipmentIcon = nullptr;
    Image* _equipmentBackground = nullptr;
    Image* _equipmentSlotBackground = nullptr;
    Image* _equipmentSlotIcon = nullptr;
    Image* _equipmentRarityIcon = nullptr;
    Widget* _equipmentIconFollower = nullptr;
    Widget* _equipmentIconBonePosition = nullptr;
    // Backdrop of the grade-up part. The sequence activates it and fades it in only when the added
    // points raised the grade; otherwise the sequence does not touch it.
    Image* _gradeUpBackground = nullptr;
    // This row and the attack and HP rows get their old and new values while the sequence is being
    // built. They are activated later by callbacks, so the values are in place before anything is
    // seen.
    Widget* _maxLevel = nullptr;
    Label* _maxLevelLabelText = nullptr;
    Label* _previousMaxLevelText = nullptr;
    Label* _nextMaxLevelText = nullptr;
    Widget* _attackPower = nullptr;
    Label* _attackPowerLabelText = nullptr;
    Label* _previousAttackPowerText = nullptr;
    Label* _nextAttackPowerText = nullptr;
    Widget* _maxHp = nullptr;
    Label* _maxHpLabelText = nullptr;
    Label* _previousMaxHpText = nullptr;
    Label* _nextMaxHpText = nullptr;
    Widget* _newGradeEffect = nullptr;
    Label* _newGradeEffectText = nullptr;
    // Filled from the front, one entry per newly reached grade that has an effect. Entries past
    // the last filled one are deactivated when the section appears, so texts from an earlier use
    // don't show. Effects beyond the size of this vector are dropped.
    std::vector<GradeEffectDescription*> _newGradeEffectDescriptions;
    Widget* _newDisguiseEffect = nullptr;
    Label* _newDisguiseEffectText = nullptr;
    // Follows the same front-to-back rule as the hero descriptions, but each entry is a plain
    // label holding the grade's name and the effect's text.
    std::vector<Label*> _newDisguiseEffectDisplayer;
    PackageDisguiseKitCard* _disguiseKitPromotionPointCard = nullptr;
    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;

private:
    void BuildHeroWidgets();
    void BuildGauge();
    void BuildEquipmentWidgets();
    void BuildGradeUpWidgets();
    void FindSlots();
    void PlayReveal(const char* reveal, const char* loop);
    void TurnOffRevealWidgets();
    void LoadPortrait(Shared::DisguiseKitId kit);
    void InitializeHero(const Shared::HeroStaticData& heroStaticData, const Shared::HeroData& currentHeroData,
                        bool isPromoted, std::function<void()> onNextButtonAppeared);
    void InitializeDisguiseKit(const Shared::DisguiseKitData& disguiseKit, bool isPromoted,
                               std::function<void()> onNextButtonAppeared);
    // Writes the label and grade-up texts at once, puts the stars back to the old grade if it
    // rose, and returns the timed part paused. It needs the hero as it stands after the points
    // were added, since it works out the earlier state by subtracting them.
    Tween CreateCharacterPromotionSequence(const Shared::HeroStaticData& heroStaticData,
                                           const Shared::HeroData& currentHeroData,
                                           std::int64_t acquiredPromotionPoints,
                                           std::function<void()> onPromotionAnimationFinished);
    // Kit counterpart of the hero sequence. It has no level, attack or HP rows, only the list of
    // new effects.
    Tween CreateDisguiseKitPromotionSequence(const Shared::DisguiseKitData& disguiseKit,
                                             std::int64_t acquiredPromotionPoints,
                                             std::function<void()> onPromotionAnimationFinished);
    // `pointsForNextGrade` is the divisor of the fill fraction and must not be 0. Grades with
    // nothing left to reach go to ShowHighestGradeGauge instead.
    void ShowGaugeValue(std::int64_t pointsForNextGrade, float pointsOverGrade);
    void ShowHighestGradeGauge();
    // The sequence comes by value, so the appended step reaches the caller's sequence only as long
    // as copies of a Tween refer to the same one. The row is kept by reference and must outlive
    // the sequence.
    void AppendRow(Tween sequence, Widget& row);
    void FollowBone(Widget& follower, const char* bone) const;
    void UpdateCharacter();
    void UpdateEquipment();
    void UpdateDisguiseKit();
    void UpdatePortraitAndTexts();
    void UpdateGaugeAndCards(Widget& gradeDisplay, Widget& promotionCard);
    static void UpdateImageBySlotStatus(Graphic& image, const RigSlot* slot);
    static void UpdateTextBySlotStatus(Graphic& text, const RigSlot* slot);
    static void UpdateEquipmentSlotSkeletonGraphicsBySlotStatus(RewardItemCard& card, const RigSlot* slot);
    // A null slot counts as not showing, so callers can pass a slot pointer without checking it
    // first.
    static bool Shows(const RigSlot* slot) { return slot && slot->IsVisible(); }

    // The slot pointers start as null, and until one is set Shows() answers false for it.
    RigSlot* _illustSlot = nullptr;
    RigSlot* _illustWhiteSlot = nullptr;
    RigSlot* _messageTextSlot = nullptr;
    RigSlot* _nameTextSlot = nullptr;
    RigSlot* _newAlienTextSlot = nullptr;
    RigSlot* _skillIcon1Slot = nullptr;
    RigSlot* _skillIcon2Slot = nullptr;
    RigSlot* _elementIconSlot = nullptr;
    RigSlot* _dataChipCardSlot = nullptr;
    RigSlot* _gradeStarDisplayerSlot = nullptr;
    RigSlot* _datachipGaugeSlot = nullptr;
    RigSlot* _datachipTextSlot = nullptr;
    RigSlot* _nextButtonSlot = nullptr;
    RigSlot* _itemIconSlot = nullptr;

    bool _isFirstFrameAfterInitialized = false;
    bool _hasNextButtonAppeared = false;
    std::function<void()> _onNextButtonAppeared;
    Tween _promotionSequence;
    bool _isEquipmentDisplay = false;
    bool _isCharacterDisplay = false;
    bool _isDisguiseKitDisplay = false;
};

}  // namespace Vexel
