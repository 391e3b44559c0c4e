// One skill card: a skill at the level it would reach, with its type's colours, level stars, a "new" mark and the
// skills in the hero's deck it can transcend with; a reward of meat or gold; or a one-off bonus. In the level-up choice
// a tap applies what the card offers and closes the popup; the skill box shows its results on these cards, which
// take no taps there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Enum.h"
#include "base/Handle.h"
#include "client/stage/objects/OneOffEffectId.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
class SkillDeck;
class StaticDataRepository;
struct SkillStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

class GradeStarDisplayer;
class PlayerCharacter;
class Stage;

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
    static constexpr const char* _oneOffEffectBackgroundPath =
        "Stages/UIs/Popups/SkillSelectorPopup/OneOffEffectButton.png";
    static constexpr const char* _goldBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/GoldButton.png";
    static constexpr const char* _recoveryBackgroundPath = "Stages/UIs/Popups/SkillSelectorPopup/RecoveryButton.png";
    static constexpr const char* _activeSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/ActiveSymbol.png";
    static constexpr const char* _passiveSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/PassiveSymbol.png";
    static constexpr const char* _transcendSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/TranscendSymbol.png";
    static constexpr const char* _watchSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/WatchSymbol.png";
    static constexpr const char* _watchTranscendSymbolPath = "Stages/UIs/Popups/SkillSelectorPopup/WatchSymbol.png";
    static constexpr const char* _activeTranscendConditionGroupBackgroundPath =
        "Stages/UIs/Popups/SkillSelectorPopup/ActiveTranscendList.png";
    static constexpr const char* _passiveTranscendConditionGroupBackgroundPath =
        "Stages/UIs/Popups/SkillSelectorPopup/PassiveTranscendList.png";
    static constexpr const char* _watchTranscendConditionGroupBackgroundPath =
        "Stages/UIs/Popups/SkillSelectorPopup/ActiveTranscendList.png";
    static constexpr int TranscendSlots = 3;
    static constexpr const char* _goldIconPath = "Commons/SkillIcon/MaxLevel_Gold.png";
    static constexpr const char* _recoveryIconPath = "Commons/SkillIcon/MaxLevel_Heart.png";
    static constexpr float _recoveryHPPercent = 0.25f;

    using ParentCloser = std::function<void(bool skipAnimation)>;

    SkillSelectorButton();
    ~SkillSelectorButton() override;

    // The cards of the level-up choice: each tap applies the card to the hero, then asks the popup to close.
    // A card whose hero has gone lists no partners and does nothing when tapped but close.
    void Initialize(Handle<PlayerCharacter> owner, const Shared::SkillStaticData& skillStaticData,
                    ParentCloser parentCloser);
    // The gold card takes its portion of the stage's level-up bonus now, whichever card the player then takes.
    void Initialize(Handle<PlayerCharacter> owner, RewardType rewardType, ParentCloser parentCloser);
    void Initialize(Stage& stage, OneOffEffectId oneOffEffectId, ParentCloser parentCloser);
    // What a tap does, as auto-play's choice.
    void InvokeSelectEvent();

    // Display-only cards of the skill box.
    void InitializeForSkillBox(const Shared::SkillStaticData& skillStaticData);
    void InitialzieForSkillBox(RewardType rewardType, std::int64_t goldAmount);

    // Has the pictures of the cards painted ahead, so that the first level-up's cards and the skill box come in
    // whole: their faces and corner symbols, the reward cards' icons, the icons of the deck's skills and the watches
    // and then those of every other skill, as the skill box's drum turns through skills from outside the deck too.
    static void PaintAhead(const Shared::StaticDataRepository& data, const Shared::SkillDeck& deck);

    Image& BackgroundImage() const { return *_backgroundImage; }
    const GradeStarDisplayer& GradeStars() const { return *_gradeStarDisplayer; }
    const GradeStarDisplayer& TranscendStars() const { return *_transcendStarDisplayer; }
    bool IsNewShown() const { return _newText->IsActive(); }
    bool IsTranscendConditionShown() const { return _transcendConditionGroup->IsActive(); }
    VexelButton& Button() const { return *_button; }

private:
    struct Look {
        const char* Background;
        const char* Symbol;
        const char* PartnerBackground;
        Color NameColor;
        Color DescriptionColor;
    };
    static Look LookOf(const Shared::SkillStaticData& skill);
    void ShowSkill(const Shared::SkillStaticData& skill);
    void ShowReward(const char* background, const char* icon, const std::string& name, const std::string& description);
    void HideMarks();
    void ShowStars(int level, bool blink);
    void ShowTranscendPartners(const PlayerCharacter* owner, const Shared::SkillStaticData& skill);
    void SetListener(std::function<void()> onTap);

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
    Image* _transcendConditionGroup;
    Label* _transcendConditionLabelText;
    std::vector<Image*> _transcendSkillBackgrounds;
    std::vector<Image*> _transcendSkillIcons;
    std::vector<Tween> _transcendSkillIconsSequences;
    std::vector<Shared::SkillId> _listedPartners;
    std::int64_t _goldAmount = 0;
};

}  // namespace Vexel
