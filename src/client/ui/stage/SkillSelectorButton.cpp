/*
 * Builds one card for a skill or a reward and fills it for the skill box. The constructor creates
 * the widgets once; a skill then goes through LookOf and ShowSkill, a reward through ShowReward
 * and HideMarks. Both paths write to the same widgets, so each has to set again whatever the other
 * changes, such as the symbol, the star rows and the text styles. Either way the card ends up not
 * interactable.
 */
#include "client/ui/stage/SkillSelectorButton.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/GradeStarDisplayer.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr Color ActiveSkillNameColor = Color::FromBytes(143, 221, 253, 255);
constexpr Color PassiveSkillNameColor = Color::FromBytes(255, 201, 153, 255);
constexpr Color TranscendSkillNameColor = Color::FromBytes(255, 220, 243, 255);
constexpr Color WatchSkillNameColor = Color::FromBytes(110, 230, 170, 255);
constexpr Color WatchTranscendSkillNameColor = Color::FromBytes(200, 160, 230, 255);
constexpr Color RewardNameColor = Color::FromBytes(238, 237, 226, 255);
// The description colours do more than tint the text: DescriptionBoxShape derives the box behind
// it from them.
constexpr Color BasicDescriptionTextColor = Color::FromBytes(66, 81, 92, 255);
constexpr Color TranscendDescriptionTextColor = Color::FromBytes(238, 237, 226, 255);
constexpr Color RewardDescriptionTextColor = Color::FromBytes(238, 237, 226, 255);

const Sprite* LoadSprite(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

// Dark writing stands on a light box, light writing on a dark one.
Shape DescriptionBoxShape(Color descriptionColor) {
    // The sum of the three channels runs from 0 to 3, so 1.5 is the middle; alpha plays no part.
    // The basic colour 66, 81, 92 sums to about 0.94 and gets the white box, while 238, 237, 226
    // sums to about 2.75 and gets the black one.
    const bool light = descriptionColor.R + descriptionColor.G + descriptionColor.B > 1.5f;
    return {.Top = light ? Color{0, 0, 0, 0.45f} : Color{1, 1, 1, 0.85f}, .Radius = 16};
}

}  // namespace

SkillSelectorButton::SkillSelectorButton() {
    SetSize({Width, Height});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(std::nullopt);
    _backgroundImage = &_button->AddChild<Image>("_backgroundImage");
    _backgroundImage->StretchOverParent();
    // The picture covers the whole button, so it must not take the input meant for the button
    // beneath it.
    _backgroundImage->ReceivesInput = false;
    Widget& content = _button->AddChild<Widget>("_content");
    content.StretchOverParent();
    content.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = 4, .Padding = Insets(10, 52, 10, 12), .Horizontal = Align::Stretch};
    _skillNameText = &content.AddChild<Label>("_skillNameText", "", HeadingText().Sized(28));
    _skillIcon = &content.AddChild<Image>("_skillIcon");
    _skillIcon->SetSize({110, 110});
    _gradeStarDisplayer = &content.AddChild<GradeStarDisplayer>("_gradeStarDisplayer");
    // Both star rows sit in the column one below the other; a skill shows one of them and hides
    // the other.
    _transcendStarDisplayer = &content.AddChild<GradeStarDisplayer>("_transcendStarDisplayer");
    _descriptionBox = &content.AddChild<Image>("_descriptionBox", Shape{.Top = Color{1, 1, 1, 0.85f}, .Radius = 16});
    // The box takes the height that the name, the icon and the stars leave in the column.
    _descriptionBox->HeightMode = Sizing::Fill;
    _descriptionBox->ChildLayout = {.Kind = LayoutKind::Column, .Padding = Insets(6), .Horizontal = Align::Stretch};
    _skillDescriptionText = &_descriptionBox->AddChild<Label>("_skillDescriptionText", "", CaptionText().Sized(22));
    _skillDescriptionText->HeightMode = Sizing::Fill;
    // The symbol and the NEW label are children of the button, not of the column, so they can be
    // pinned to its corners without shifting the other content.
    _symbolImage = &_button->AddChild<Image>("_symbolImage");
    _symbolImage->PinTo(Anchor::TopLeft, {6, -6});
    _symbolImage->SetSize({44, 44});
    _newText = &_button->AddChild<Label>("_newText", "NEW", CaptionText().Tinted(Colors::Positive).OnOneLine());
    _newText->PinTo(Anchor::TopRight, {-6, -6});
}

// Picks the pictures and colours from the skill's type and level. Active and watch skills have a
// look of their own at the transcendent level; a passive skill looks the same at every level.
SkillSelectorButton::Look SkillSelectorButton::LookOf(const Shared::SkillStaticData& skill) {
    const bool transcendent = skill.Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    switch (skill.skillType) {
        case Shared::SkillType::Active:
            return transcendent ? Look{_transcendBackgroundPath, _transcendSymbolPath, TranscendSkillNameColor,
                                       TranscendDescriptionTextColor}
                                : Look{_activeBackgroundPath, _activeSymbolPath, ActiveSkillNameColor,
                                       BasicDescriptionTextColor};
        case Shared::SkillType::Passive:
            return {_passiveBackgroundPath, _passiveSymbolPath, PassiveSkillNameColor, BasicDescriptionTextColor};
        case Shared::SkillType::Watch:
            return transcendent
                       ? Look{_watchTranscendBackgroundPath, _watchSymbolPath, WatchTranscendSkillNameColor,
                              TranscendDescriptionTextColor}
                       : Look{_watchBackgroundPath, _watchSymbolPath, WatchSkillNameColor, BasicDescriptionTextColor};
    }
    // Reached only by a type without a case above, so a new skill type needs its own case here
    // before a card can show it.
    throw NotImplementedException(
        Format("스킬 타입 [{0}]에 대한 처리가 구현되지 않았습니다.", EnumName(skill.skillType)));
}

// Fills in everything that depends on the skill's look, its icon and its texts. The stars, the NEW
// label and the button's state are left to the caller.
void SkillSelectorButton::ShowSkill(const Shared::SkillStaticData& skill) {
    const Look look = LookOf(skill);
    _backgroundImage->SetSprite(LoadSprite(look.Background));
    _symbolImage->SetSprite(LoadSprite(look.Symbol));
    // HideMarks switches the symbol off for a reward, so a card that goes on to show a skill has
    // to switch it on again.
    _symbolImage->SetActive(true);
    // The style is replaced as a whole, so the size from the constructor is repeated here along
    // with the new tint.
    _skillNameText->SetStyle(HeadingText().Sized(28).Tinted(look.NameColor));
    _skillDescriptionText->SetStyle(CaptionText().Sized(22).Tinted(look.DescriptionColor));
    // The box has to follow the description colour each time: a card going from a basic to a
    // transcendent active skill changes from dark text on white to light text on black.
    _descriptionBox->SetShape(DescriptionBoxShape(look.DescriptionColor));
    // A skill without an icon path clears the picture, so the pool is not asked for an empty
    // address and no earlier icon stays.
    _skillIcon->SetSprite(skill.IconResourcePath.empty() ? nullptr : LoadSprite(skill.IconResourcePath));
    _skillNameText->SetText(skill.Name);
    _skillDescriptionText->SetText(skill.Description);
}

void SkillSelectorButton::InitializeForSkillBox(const Shared::SkillStaticData& skillStaticData) {
    ShowSkill(skillStaticData);
    _newText->SetActive(false);
    const bool transcendent = skillStaticData.Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    // The level decides which star row is filled. The other one is switched off explicitly, as an
    // earlier skill on this card may have left it on.
    GradeStarDisplayer& used = transcendent ? *_transcendStarDisplayer : *_gradeStarDisplayer;
    (transcendent ? _gradeStarDisplayer : _transcendStarDisplayer)->SetActive(false);
    used.SetActive(true);
    used.InitializeForSkillSelector(skillStaticData.Level);
    _button->SetInteractable(false, false);
}

// The amount is used for gold alone. A type other than meat or gold is logged, and the card keeps
// its earlier picture and texts while the marks are still hidden.
void SkillSelectorButton::InitialzieForSkillBox(RewardType rewardType, std::int64_t goldAmount) {
    switch (rewardType) {
        case RewardType::Meat:
            ShowReward(_recoveryBackgroundPath, _recoveryIconPath, Localize("UI_MEAT"),
                       Localize("UI_MEAT_GET_MESSAGE"));
            break;
        case RewardType::Gold:
            ShowReward(_goldBackgroundPath, _goldIconPath, Localize("UI_GOLD"),
                       Localize("UI_GOLD_GET_MESSAGE", goldAmount));
            break;
        default: Log::I().Error("구현되지 않은 보상 타입입니다. 확인이 필요합니다."); break;
    }
    HideMarks();
    _button->SetInteractable(false, false);
}

// Takes name and description already localized and always uses the reward colours. It leaves the
// symbol, the stars and the NEW label alone, so HideMarks has to go with it.
void SkillSelectorButton::ShowReward(const char* background, const char* icon, const std::string& name,
                                     const std::string& description) {
    _backgroundImage->SetSprite(LoadSprite(background));
    _skillIcon->SetSprite(LoadSprite(icon));
    _skillNameText->SetStyle(HeadingText().Sized(28).Tinted(RewardNameColor));
    _skillNameText->SetText(name);
    _skillDescriptionText->SetStyle(CaptionText().Sized(22).Tinted(RewardDescriptionTextColor));
    _descriptionBox->SetShape(DescriptionBoxShape(RewardDescriptionTextColor));
    _skillDescriptionText->SetText(description);
}

// Switches off what belongs to skills only; InitializeForSkillBox turns the symbol and the
// matching star row on again.
void SkillSelectorButton::HideMarks() {
    _newText->SetActive(false);
    _gradeStarDisplayer->SetActive(false);
    _transcendStarDisplayer->SetActive(false);
    _symbolImage->SetActive(false);
}

}  // namespace Vexel
