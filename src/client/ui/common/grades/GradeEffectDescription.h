// One row of a grade-effect list: what the effect does, the grade that opens it (stars for a hero, a grade name for a
// piece of equipment) and whether the player has reached it yet. The avatar page, the equipment screens and the shops
// list grade effects with it.
#pragma once

#include "engine/ui/Label.h"
#include "shared/types/Grade.h"

namespace Shared {
struct HeroGradeEffectStaticData;
struct EquipmentGradeEffectStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

class CharacterGradeStarDisplayer;

class GradeEffectDescription final : public Widget {
public:
    static constexpr Color LOCKED_BACKGROUND_COLOR = Color::FromBytes(78, 68, 60, 255);
    static constexpr Color LOCKED_TEXT_COLOR{0.749f, 0.749f, 0.749f, 0.64f};
    static constexpr float Width = 960;
    static constexpr float Height = 110;
    // The grade's pill stands this far inside the badge, and the stars this much further in from its ends.
    static constexpr float BadgeInset = 8;
    static constexpr float StarsMargin = 10;

    GradeEffectDescription();
    void Initialize(const Shared::HeroGradeEffectStaticData& heroGradeEffect, bool isUnlocked);
    void Initialize(const Shared::EquipmentGradeEffectStaticData& equipmentGradeEffect, bool isUnlocked);
    void InitializeHeroGradeEffect(const std::string& descriptionText, Grade grade, bool isUnlocked);
    void InitializeEquipmentGradeEffect(const std::string& descriptionText, Grade grade, bool isUnlocked);
    void InitializeDescriptionText(Grade grade, const std::string& description, bool isUnlocked);
    void SetBackgroundColor(bool isUnlocked);

    Label* _descriptionText = nullptr;
    Image* _backgroundImage = nullptr;
    Label* _lockerIcon = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Label* _gradeText = nullptr;
    Image* _gradeBackground = nullptr;
    Widget* _iconRectTransform = nullptr;

private:
    // The badge takes the left share of the row up to `badgeEnd`, the text from `textStart`.
    void SetShares(float badgeEnd, float textStart);
};

}  // namespace Vexel
