// One skill card: a skill at the level it would reach, with its type's colours, level stars and a "new" mark, or a
// reward of meat or gold. The skill box shows its results on these cards; they take no taps there.
#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
// A declaration is enough here because the methods below take the skill by reference; code that
// reads its fields needs the full definition.
struct SkillStaticData;
}

namespace Vexel {

using namespace Engine;

// Left incomplete on purpose of the header's use: the class holds pointers to it and returns
// references, so a caller that goes on to use GradeStars() or TranscendStars() must include the
// full type itself.
class GradeStarDisplayer;

// What a card gives when the hero has no skill left to learn.
VEXEL_ENUM(SkillSelectorRewardType, Gold = 0, Meat);

class SkillSelectorButton : public Widget {
public:
    using RewardType = SkillSelectorRewardType;

    static constexpr float Width = 176;
    static constexpr float Height = 330;
    static constexpr const char* _activeBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/ActiveButton.png";
    static constexpr const char* _passiveBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/PassiveButton.png";
    static constexpr const char* _transcendBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/TranscendButton.png";
    static constexpr const char* _watchBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/WatchButton.png";
    static constexpr const char* _watchTranscendBackgroundPath =
        "Stages/UIs/Popups/SkillSelectorPopup/WatchTranscendButton.png";
    static constexpr const char* _goldBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/GoldButton.png";
    static constexpr const char* _recoveryBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/RecoveryButton.png";
    static constexpr const char* _activeSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/ActiveSymbol.png";
    static constexpr const char* _passiveSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/PassiveSymbol.png";
    static constexpr const char* _transcendSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/TranscendSymbol.png";
    static constexpr const char* _watchSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/WatchSymbol.png";
    static constexpr const char* _goldIconPath = "Commons/SkillIcon/MaxLevel_Gold.png";
    static constexpr const char* _recoveryIconPath = "Commons/SkillIcon/MaxLevel_Heart.png";
    // Written as a fraction, so 0.25 stands for 25 percent; multiply by 100 before showing it as a
    // percentage.
    static constexpr float _recoveryHPPercent = 0.25f;

    SkillSelectorButton();

    // Display-only cards of the skill box.
    void InitializeForSkillBox(const Shared::SkillStaticData& skillStaticData);
    // Picked over the skill overload by its argument types, so a reward card needs no
    // SkillStaticData at all.
    void InitialzieForSkillBox(RewardType rewardType, std::int64_t goldAmount);

    // Hands out a mutable image from a const method, so a caller holding a const card can still
    // change its background.
    Image& BackgroundImage() const { return *_backgroundImage; }
    // Reads the label itself, so the answer is the name now on the card and no second copy can
    // drift from it.
    const std::string& SkillName() const { return _skillNameText->Text(); }
    const GradeStarDisplayer& GradeStars() const { return *_gradeStarDisplayer; }
    const GradeStarDisplayer& TranscendStars() const { return *_transcendStarDisplayer; }

private:
    // The strings are plain pointers that the struct does not own, so they must point at text that
    // outlives it, as the path constants above do.
    struct Look {
        const char* Background;
        const char* Symbol;
        Color NameColor;
        Color DescriptionColor;
    };
    // Static, so the look follows from the skill's data alone and not from what the card showed
    // before.
    static Look LookOf(const Shared::SkillStaticData& skill);
    void ShowSkill(const Shared::SkillStaticData& skill);
    void ShowReward(const char* background, const char* icon, const std::string& name, const std::string& description);
    void HideMarks();

    // None of these pointers has a default value, so the constructor must set them before an
    // accessor dereferences one.
    VexelButton* _button;
    Image* _backgroundImage;
    Image* _symbolImage;
    Image* _skillIcon;
    Label* _skillNameText;
    Label* _newText;
    GradeStarDisplayer* _gradeStarDisplayer;
    GradeStarDisplayer* _transcendStarDisplayer;
    Image* _descriptionBox;
    Label* _skillDescriptionText;
};

}  // namespace Vexel
