// The lines of an alchemised piece: an alchemy grade's effect with its rolled additional effect, open or locked, and
// one additional effect as a value, as the chance of a tier, or locked. The detail popup and the alchemy screens list
// them.
#pragma once

#include <functional>

#include "client/ui/common/cards/EquipmentCardButton.h"
#include "engine/ui/Slider.h"

namespace Vexel {

// The text of a rolled additional effect, as its format reads it.
std::string AlchemyAdditionalEffectText(const Shared::EquipmentData& piece, Shared::AlchemyGrade grade);

class AlchemyEffectDisplayer final : public Widget {
public:
    static constexpr Vec2 Size{900, 150};

    AlchemyEffectDisplayer();
    void Initialize(Shared::AlchemyGrade grade, const Shared::EquipmentData& piece, std::function<void()> changeAction);
    // A grade the piece has not reached: its effect, but no additional effect yet.
    void Lock(Shared::AlchemyGrade grade, const Shared::EquipmentData& piece, std::function<void()> changeAction);

    AlchemyGradeDisplayer* _alchemyGradeDisplayer = nullptr;
    Image* _background = nullptr;
    Label* _alchemyEffectDescriptionText = nullptr;
    Label* _alchemyAdditionalEffectDescriptionText = nullptr;
    VexelButton* _changeButton = nullptr;

private:
    void ShowEffect(Shared::AlchemyGrade grade, const Shared::EquipmentData& piece);
    void SetChangeAction(std::function<void()> changeAction);
    void SetColors(Color background, Color text);
};

class AlchemyAdditionalEffectDisplayer final : public Widget {
public:
    static constexpr Vec2 Size{900, 96};

    AlchemyAdditionalEffectDisplayer();
    void Initialize(Shared::AlchemyAdditionalEffectType type, Shared::AlchemyGrade grade, float value);
    void Initialize(float probability, Shared::AlchemyAdditionalEffectType type, Shared::AlchemyGrade grade,
                    Shared::AlchemyAdditionalEffectTier tier);
    void Lock(Shared::AlchemyGrade grade);

    // "12.5%", at most two decimals.
    static std::string ProbabilityText(float probability);

    Slider* _probabilitySlider = nullptr;
    AlchemyGradeDisplayer* _alchemyGradeDisplayer = nullptr;
    Label* _probabilityText = nullptr;
    Image* _background = nullptr;
    Label* _descriptionText = nullptr;

private:
    void SetColors(Color background, Color text);
};

}  // namespace Vexel
