/*
 * Builds one reward card and fills it for a skill, for meat or gold, or for a one-off effect. The
 * widgets are created once in the constructor, and each fill then replaces sprites, texts and
 * colours, so a card can be reused. The fills meant for choosing also replace the tap listener,
 * which applies the reward first and calls the parent closer last. The skill box fills only
 * display: they switch the button's interaction off and install no listener.
 */
#include "client/ui/stage/popups/SkillSelectorButton.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/common/grades/GradeStarDisplayer.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/LevelUpBonusGold.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/SkillDeck.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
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
// Description colours also decide the box behind the writing and whether the writing has a rim,
// both through IsLight, so a changed colour here can flip the box from light to dark.
constexpr Color BasicDescriptionTextColor = Color::FromBytes(66, 81, 92, 255);
constexpr Color TranscendDescriptionTextColor = Color::FromBytes(238, 237, 226, 255);
constexpr Color RewardDescriptionTextColor = Color::FromBytes(238, 237, 226, 255);
constexpr Color OneOffEffectNameColor = Color::FromBytes(190, 248, 158, 255);

const Sprite* LoadSprite(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

// The limit is half of the largest possible sum, 3. The basic description colour gives (66 + 81 +
// 92) / 255, about 0.94, and counts as dark; the reward colour gives (238 + 237 + 226) / 255,
// about 2.75, and counts as light. Alpha plays no part.
bool IsLight(Color color) {
    return color.R + color.G + color.B > 1.5f;
}

// Dark writing stands on a light box, light writing on a dark one.
Shape DescriptionBoxShape(Color descriptionColor) {
    return {.Top = IsLight(descriptionColor) ? Color{0, 0, 0, 0.45f} : Color{1, 1, 1, 0.85f}, .Radius = 16};
}

// Dark writing on the light box reads best without the dark rim that light writing needs.
TextStyle DescriptionText(Color color) {
    TextStyle style = CaptionText().Sized(24).Tinted(color);
    if (!IsLight(color))
        style.Outline = {};
    return style;
}

}  // namespace

// The order of the AddChild calls is the order of the rows in the content column, and both star
// rows sit in that column because ShowStars leaves just one of them active.
SkillSelectorButton::SkillSelectorButton() {
    SetSize({Width, Height});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(std::nullopt);
    _backgroundImage = &_button->AddChild<Image>("_backgroundImage");
    _backgroundImage->StretchOverParent();
    // The image covers the whole button, so it must not take the taps meant for the button beneath
    // it.
    _backgroundImage->ReceivesInput = false;
    Widget& content = _button->AddChild<Widget>("_content");
    content.StretchOverParent();
    content.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 4, .Padding = Insets(10, 52, 10, 12), .Horizontal = Align::Stretch});
    _skillNameText = &content.AddChild<Label>("_skillNameText", "", HeadingText().Sized(28));
    _skillIcon = &content.AddChild<Image>("_skillIcon");
    _skillIcon->SetSize({84, 84});
    _gradeStarDisplayer = &content.AddChild<GradeStarDisplayer>("_gradeStarDisplayer");
    _transcendStarDisplayer = &content.AddChild<GradeStarDisplayer>("_transcendStarDisplayer");
    _descriptionBox = &content.AddChild<Image>("_descriptionBox", Shape{.Top = Color{1, 1, 1, 0.85f}, .Radius = 16});
    // The card has a fixed size, so the description takes whatever height the other rows leave.
    // Hiding the stars or the partner group gives it more room.
    _descriptionBox->SetHeightMode(Sizing::Fill);
    _descriptionBox->SetChildLayout({.Kind = LayoutKind::Column, .Padding = Insets(6), .Horizontal = Align::Stretch});
    _skillDescriptionText =
        &_descriptionBox->AddChild<Label>("_skillDescriptionText", "", DescriptionText(BasicDescriptionTextColor));
    _skillDescriptionText->SetHeightMode(Sizing::Fill);
    _transcendConditionGroup = &content.AddChild<Image>("_transcendConditionGroup");
    _transcendConditionGroup->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 2, .Padding = Insets(4), .Horizontal = Align::Center});
    _transcendConditionLabelText = &_transcendConditionGroup->AddChild<Label>("_transcendConditionLabelText", "",
                                                                              CaptionText().Sized(20).OnOneLine());
    Widget& partners = _transcendConditionGroup->AddChild<Widget>("_transcendSkills");
    partners.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 6});
    // The three vectors filled here share one index: frame, icon and beat of a slot belong
    // together, and ShowTranscendPartners relies on that.
    for (int slot = 0; slot < TranscendSlots; ++slot) {
        Image& frame = partners.AddChild<Image>(Format("_transcendSkillBackground{0}", slot),
                                                Shape{.Top = Color{0, 0, 0, 0.35f}, .Radius = 12});
        frame.SetSize({54, 54});
        Image& icon = frame.AddChild<Image>("_transcendSkillIcon");
        icon.StretchOverParent({4, 4, 4, 4});
        _transcendSkillBackgrounds.push_back(&frame);
        // Each beat is made once and left paused. With auto-kill off it outlives a pause and can
        // be restarted for the next skill, so refilling the card creates no new tweens.
        _transcendSkillIcons.push_back(&icon);
        // A held partner of a skill the hero is about to learn beats, to say the two will join.
        _transcendSkillIconsSequences.push_back(Tweens::Sequence(frame)
                                                    .Append(Tweens::Scale(frame, 1.1f, 0.2f))
                                                    .Append(Tweens::Scale(frame, 1, 0.2f))
                                                    .SetLoops(-1)
                                                    .SetUnscaled()
                                                    .SetAutoKill(false)
                                                    .Pause());
    }
    // The symbol and the NEW label are children of the button and not of the content column, so
    // they are pinned to the corners and do not push the rows down.
    _symbolImage = &_button->AddChild<Image>("_symbolImage");
    _symbolImage->PinTo(Anchor::TopLeft, {6, -6});
    _symbolImage->SetSize({44, 44});
    _newText = &_button->AddChild<Label>("_newText", "NEW", CaptionText().Tinted(Colors::Positive).OnOneLine());
    _newText->PinTo(Anchor::TopRight, {-6, -6});
}

SkillSelectorButton::~SkillSelectorButton() {
    // The beats loop endlessly and are not killed automatically, and they scale frames that belong
    // to this card, so they have to end with it.
    for (const Tween& sequence : _transcendSkillIconsSequences)
        sequence.Kill();
    if (_gradeStarDisplayer)
        _gradeStarDisplayer->StopAnimation();
}

// Picks all art and colours of a skill card in one place, from the skill's type and whether its
// level is the transcendent one. A transcendent active skill changes its background, symbol and
// text colours but keeps the partner background of ordinary active skills.
SkillSelectorButton::Look SkillSelectorButton::LookOf(const Shared::SkillStaticData& skill) {
    const bool transcendent = skill.Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    switch (skill.skillType) {
        case Shared::SkillType::Active:
            return transcendent
                       ? Look{_transcendBackgroundPath, _transcendSymbolPath,
                              _activeTranscendConditionGroupBackgroundPath, TranscendSkillNameColor,
                              TranscendDescriptionTextColor}
                       : Look{_activeBackgroundPath, _activeSymbolPath, _activeTranscendConditionGroupBackgroundPath,
                              ActiveSkillNameColor, BasicDescriptionTextColor};
        // The level is not looked at here: a passive skill has the same look at every level.
        case Shared::SkillType::Passive:
            return {_passiveBackgroundPath, _passiveSymbolPath, _passiveTranscendConditionGroupBackgroundPath,
                    PassiveSkillNameColor, BasicDescriptionTextColor};
        case Shared::SkillType::Watch:
            return transcendent
                       ? Look{_watchTranscendBackgroundPath, _watchTranscendSymbolPath,
                              _watchTranscendConditionGroupBackgroundPath, WatchTranscendSkillNameColor,
                              TranscendDescriptionTextColor}
                       : Look{_watchBackgroundPath, _watchSymbolPath, _watchTranscendConditionGroupBackgroundPath,
                              WatchSkillNameColor, BasicDescriptionTextColor};
    }
    // Each case above returns, so this is reached only by a type that has no case. A new skill
    // type needs its own look there, or filling a card with it throws.
    throw NotImplementedException(
        Format("스킬 타입 [{0}]에 대한 처리가 구현되지 않았습니다.", EnumName(skill.skillType)));
}

void SkillSelectorButton::PaintAhead(const Shared::StaticDataRepository& data, const Shared::SkillDeck& deck) {
    for (const char* path :
         {_activeBackgroundPath, _passiveBackgroundPath, _transcendBackgroundPath, _watchBackgroundPath,
          _watchTranscendBackgroundPath, _goldBackgroundPath, _recoveryBackgroundPath, _activeSymbolPath,
          _passiveSymbolPath, _transcendSymbolPath, _watchSymbolPath, _activeTranscendConditionGroupBackgroundPath,
          _passiveTranscendConditionGroupBackgroundPath, _goldIconPath, _recoveryIconPath})
        LoadSprite(path)->PaintAhead();
    // A watch joins the deck only as the hero lands, through the effect that grants it, and the first level-up offers
    // it ahead of the rest; so every watch goes with the deck's skills.
    const auto isOfferedSoon = [&deck](const Shared::SkillStaticData& skill) {
        return deck.ContainsSkill(skill.Id) || skill.skillType == Shared::SkillType::Watch;
    };
    // The whole table is walked twice, and a skill's icon is painted in just one of the passes:
    // first those offered soon, then the rest. With A in the deck and B an active skill outside
    // it, A goes in the first pass and B in the second. Skills without an icon path are skipped in
    // both.
    for (const bool soon : {true, false})
        for (const auto& [key, skill] : data.Skills().Skills())
            if (isOfferedSoon(skill) == soon && !skill.IconResourcePath.empty())
                LoadSprite(skill.IconResourcePath)->PaintAhead();
}

// The part shared by the level-up card and the skill box card. It leaves the stars, the NEW label
// and the partner group's visibility to its callers, which differ in just those.
void SkillSelectorButton::ShowSkill(const Shared::SkillStaticData& skill) {
    const Look look = LookOf(skill);
    _backgroundImage->SetSprite(LoadSprite(look.Background));
    _symbolImage->SetSprite(LoadSprite(look.Symbol));
    // HideMarks may have switched the symbol off when the card last showed a reward, so it is
    // switched on again here.
    _symbolImage->SetActive(true);
    _transcendConditionGroup->SetSprite(LoadSprite(look.PartnerBackground));
    _skillNameText->SetStyle(HeadingText().Sized(28).Tinted(look.NameColor));
    _skillDescriptionText->SetStyle(DescriptionText(look.DescriptionColor));
    _descriptionBox->SetShape(DescriptionBoxShape(look.DescriptionColor));
    // A skill without an icon path sets a null sprite, which also removes the icon left by an
    // earlier skill.
    _skillIcon->SetSprite(skill.IconResourcePath.empty() ? nullptr : LoadSprite(skill.IconResourcePath));
    _skillNameText->SetText(skill.Name);
    _skillDescriptionText->SetText(skill.Description);
}

void SkillSelectorButton::Initialize(Handle<PlayerCharacter> owner, const Shared::SkillStaticData& skillStaticData,
                                     ParentCloser parentCloser) {
    ShowSkill(skillStaticData);
    // The data passed in is that of the level the card offers, so level 1 marks a skill the hero
    // would be learning and not raising.
    _newText->SetActive(skillStaticData.Level == 1);
    // Beats left from an earlier skill are paused before ShowTranscendPartners runs, as that call
    // restarts the ones this skill needs. In the other order the pause would stop them at once.
    for (const Tween& sequence : _transcendSkillIconsSequences)
        sequence.Pause();
    ShowTranscendPartners(owner.Get(), skillStaticData);
    ShowStars(skillStaticData.Level, true);
    _button->SetInteractable(true);
    // The id is copied so that the listener does not hold on to the static data reference.
    const Shared::SkillId id = skillStaticData.Id;
    // The hero is looked up through its handle at the tap, not when the card is filled. If the
    // hero or the stage is gone by then, nothing is learned, but the closer still runs.
    SetListener([owner, id, parentCloser = std::move(parentCloser)] {
        PlayerCharacter* hero = owner.Get();
        if (Stage* stage = Stage::Current(); hero && stage)
            hero->AcquireOrUpgradeSkill(id, *stage);
        parentCloser(false);
    });
    _transcendConditionLabelText->SetText(Localize("UI_TRANSCEND_CONDTION"));
}

// The partners in the hero's deck, those it holds first; a held one beats when this card would teach the skill.
void SkillSelectorButton::ShowTranscendPartners(const PlayerCharacter* owner, const Shared::SkillStaticData& skill) {
    // The list and the group are reset before the early return, so a skill without targets shows
    // no partners from the skill before it.
    _listedPartners.clear();
    _transcendConditionGroup->SetActive(false);
    if (skill.TranscendTargets.empty())
        return;
    for (std::size_t slot = 0; slot < _transcendSkillBackgrounds.size(); ++slot) {
        _transcendSkillIcons[slot]->SetActive(false);
        _transcendSkillBackgrounds[slot]->SetActive(false);
    }
    // Without an owner there is no skill set and no deck, so no partner is listed and the group
    // stays hidden.
    const IHeroSkillSet* skills = owner ? owner->Skills() : nullptr;
    const auto holds = [skills](Shared::SkillId id) { return skills && skills->GetSkillLevel(id) > 0; };
    if (owner)
        for (Shared::SkillId id : skill.TranscendTargets) {
            if (!const_cast<PlayerCharacter*>(owner)->SkillDeck().ContainsSkill(id))
                continue;
            // Held partners go to the front one by one, which reverses their order among
            // themselves, while the others keep theirs. Targets A (held), B (not held), C (held)
            // become C, A, B.
            if (holds(id))
                _listedPartners.insert(_listedPartners.begin(), id);
            else
                _listedPartners.push_back(id);
        }
    const auto& repository = Shared::StaticDataRepository::Instance().Skills();
    // Partners beyond the number of slots stay in the list but are not drawn. As held ones come
    // first, those without a slot are the ones not held, unless the held ones alone fill all
    // slots.
    for (std::size_t slot = 0; slot < _listedPartners.size() && slot < _transcendSkillBackgrounds.size(); ++slot) {
        // The partner is read at level 1 whatever level the hero holds, since only its icon is
        // used.
        const Shared::SkillStaticData& partner = repository.Get({_listedPartners[slot], 1});
        _transcendSkillIcons[slot]->SetSprite(LoadSprite(partner.IconResourcePath));
        _transcendSkillIcons[slot]->SetActive(true);
        // On a level 1 card a held partner beats; on a level 3 card the same partner is shown but
        // stays still.
        if (holds(_listedPartners[slot]) && skill.Level == 1)
            _transcendSkillIconsSequences[slot].Restart();
        _transcendSkillBackgrounds[slot]->SetActive(true);
        // The group appears only once a partner has been placed in it, so a skill whose targets
        // are all outside the deck shows no empty frame.
        _transcendConditionGroup->SetActive(true);
    }
}

// A transcendent skill has a star row of its own.
void SkillSelectorButton::ShowStars(int level, bool blink) {
    // Both rows have a displayer ready, and the unused one is switched off before the used one is
    // filled, since the card may have shown a skill of the other kind before.
    const bool transcendent = level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    GradeStarDisplayer& used = transcendent ? *_transcendStarDisplayer : *_gradeStarDisplayer;
    (transcendent ? _gradeStarDisplayer : _transcendStarDisplayer)->SetActive(false);
    used.SetActive(true);
    used.InitializeForSkillSelector(level);
    if (blink)
        used.PlayLastStarBlinkAnimation();
}

void SkillSelectorButton::SetListener(std::function<void()> onTap) {
    // Clearing first leaves a reused card with one listener. Without it, one tap would also apply
    // the rewards of earlier fills.
    _button->onClick().Clear();
    _button->onClick().Add(std::move(onTap));
}

void SkillSelectorButton::InvokeSelectEvent() {
    // Runs the same listener as a tap, so a choice made from code applies the reward and closes
    // the parent in the same way.
    _button->onClick().Invoke();
}

void SkillSelectorButton::Initialize(Handle<PlayerCharacter> owner, RewardType rewardType, ParentCloser parentCloser) {
    switch (rewardType) {
        case RewardType::Meat:
            ShowReward(_recoveryBackgroundPath, _recoveryIconPath, Localize("UI_MEAT"),
                       Localize("UI_MEAT_GET_MESSAGE"));
            // The healing is worked out from the hero's maximum HP at the time of the tap, so a
            // change since the card was filled counts.
            SetListener([owner, parentCloser = std::move(parentCloser)] {
                PlayerCharacter* hero = owner.Get();
                if (Stage* stage = Stage::Current(); hero && stage)
                    hero->RecoverHP(*stage, hero->MaxHP() * _recoveryHPPercent);
                parentCloser(false);
            });
            break;
        case RewardType::Gold: {
            Stage* stage = Stage::Current();
            // The amount is taken once, when the card is filled, so the number in the text and the
            // gold given are the same. Without a current stage it is 0.
            _goldAmount = stage ? stage->Extension<LevelUpBonusGold>().TakeLevelUpBonusGoldAmount() : 0;
            ShowReward(_goldBackgroundPath, _goldIconPath, Localize("UI_GOLD"),
                       Localize("UI_GOLD_GET_MESSAGE", _goldAmount));
            // The amount is captured by value, so the listener does not depend on the member,
            // which another fill may overwrite.
            SetListener([owner, amount = _goldAmount, parentCloser = std::move(parentCloser)] {
                if (PlayerCharacter* hero = owner.Get())
                    hero->GainGold(amount);
                parentCloser(false);
            });
            break;
        }
        default: Log::I().Error("구현되지 않은 보상 타입입니다. 확인이 필요합니다."); break;
    }
    _button->SetInteractable(true);
    // A reward has no level, partners or type symbol, so the marks of a skill shown earlier are
    // removed.
    HideMarks();
}

void SkillSelectorButton::Initialize(Stage& stage, OneOffEffectId oneOffEffectId, ParentCloser parentCloser) {
    const IOneOffEffect& effect = stage.Extension<OneOffEffectManager>().GetOneOffEffect(oneOffEffectId);
    _backgroundImage->SetSprite(LoadSprite(_oneOffEffectBackgroundPath));
    _skillNameText->SetStyle(HeadingText().Sized(28).Tinted(OneOffEffectNameColor));
    _skillNameText->SetText(effect.Name());
    _skillDescriptionText->SetStyle(DescriptionText(BasicDescriptionTextColor));
    _descriptionBox->SetShape(DescriptionBoxShape(BasicDescriptionTextColor));
    _skillDescriptionText->SetText(effect.Description());
    _skillIcon->SetSprite(LoadSprite(effect.IconPath()));
    _button->SetInteractable(true);
    // Only the id is captured. The effect is looked up again on the stage that is current at the
    // tap, so the listener keeps no reference to the stage or effect used for the texts. Without a
    // stage the tap just closes the parent.
    SetListener([oneOffEffectId, parentCloser = std::move(parentCloser)] {
        if (Stage* current = Stage::Current())
            current->Extension<OneOffEffectManager>().GetOneOffEffect(oneOffEffectId).Invoke(*current);
        parentCloser(false);
    });
    HideMarks();
}

// Shows the skill as a result, not as a choice: no NEW label, no partners and no blinking star.
// The partner group is switched off here because ShowSkill sets its sprite but not its visibility.
void SkillSelectorButton::InitializeForSkillBox(const Shared::SkillStaticData& skillStaticData) {
    ShowSkill(skillStaticData);
    _newText->SetActive(false);
    _transcendConditionGroup->SetActive(false);
    ShowStars(skillStaticData.Level, false);
    _button->SetInteractable(false, false);
}

// The caller supplies the gold amount, and it is used for the text alone. Unlike the fill for
// choosing, this one takes no bonus gold from the stage and leaves _goldAmount unchanged.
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

// Sets only what a reward shares with a skill card. The light reward colour selects the dark
// description box, and callers pair this with HideMarks to remove what belongs to skills.
void SkillSelectorButton::ShowReward(const char* background, const char* icon, const std::string& name,
                                     const std::string& description) {
    _backgroundImage->SetSprite(LoadSprite(background));
    _skillIcon->SetSprite(LoadSprite(icon));
    _skillNameText->SetStyle(HeadingText().Sized(28).Tinted(RewardNameColor));
    _skillNameText->SetText(name);
    _skillDescriptionText->SetStyle(DescriptionText(RewardDescriptionTextColor));
    _descriptionBox->SetShape(DescriptionBoxShape(RewardDescriptionTextColor));
    _skillDescriptionText->SetText(description);
}

// Switches off whatever only a skill card shows. A later skill fill undoes this piece by piece:
// ShowSkill brings back the symbol, ShowStars one of the star rows, and Initialize decides on the
// NEW label and the partners.
void SkillSelectorButton::HideMarks() {
    _newText->SetActive(false);
    _transcendConditionGroup->SetActive(false);
    _gradeStarDisplayer->SetActive(false);
    _transcendStarDisplayer->SetActive(false);
    _symbolImage->SetActive(false);
}

}  // namespace Vexel
