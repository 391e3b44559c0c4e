/*
 * Builds and runs the popup in which the hero picks a card: a skill, a one-off bonus or, with no
 * skill left, a reward. The constructor lays out the widgets once, and the two InitializeFor
 * methods then fill them for one opening, sharing Initialize for the level, the stickers and the
 * auto-play wait. UpdateLogic drives everything that moves with time, on unscaled time: falling
 * stickers, the refresh button's delay and auto-play's choice. Taps, Select and auto-play all end
 * in a card's own action, which calls back into Close.
 */
#include <algorithm>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/LevelUpBonusGold.h"
#include "client/ui/stage/hud/AutoPlayHUDGroup.h"
#include "client/ui/stage/popups/SkillSelectorButton.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float SkillCardWidth = 280;
constexpr float SkillCardHeight = 500;
// One delay per card slot, in seconds, so the cards come in from left to right. PlayCardEntrance
// indexes this by slot, so a larger MaxCards needs more entries; missing ones would be zero and
// those cards would come in first.
constexpr float CardEntranceDelays[SkillSelectorPopup::MaxCards] = {0.21f, 0.24f, 0.27f};
// A sprite's own size is in world units, drawn at a hundred canvas units each.
constexpr float StickerUnitsPerSpriteUnit = 100;

}  // namespace

// Creates widgets without their words; the texts stay empty until one of the InitializeFor methods
// has run.
SkillSelectorPopup::SkillSelectorPopup() {
    _backgroundStickerTransform = &AddChild<Widget>("_backgroundStickerTransform");
    _backgroundStickerTransform->StretchOverParent();
    // The sticker layer spans the whole popup, so it stays out of the layout and takes no input;
    // otherwise it would claim a place beside the panel and could catch taps meant for the cards.
    _backgroundStickerTransform->SetIgnoresLayout(true);
    _backgroundStickerTransform->ReceivesInput = false;

    Image& panel = PopupPanel(*this, "_panel", 960);
    Widget& banner = AddRow(panel, "_banner");
    banner.EditChildLayout()->Spacing = 16;
    _titleStickerTransform = &banner.AddChild<Widget>("_titleStickerTransform");
    _titleStickerTransform->SetSize({150, 150});
    Widget& level = banner.AddChild<Widget>("_level");
    level.SetSize({150, 150});
    // The shadow is a second label with the same text, shifted by 6 units right and down. Whoever
    // changes the level must set both labels.
    _levelShadowText = &level.AddChild<Label>("_levelShadowText", "", TitleText().Sized(120).Tinted(Colors::Outline));
    _levelShadowText->StretchOverParent();
    _levelShadowText->SetAnchoredPosition({6, -6});
    _levelText = &level.AddChild<Label>("_levelText", "", TitleText().Sized(120).Tinted(Colors::Primary));
    _levelText->StretchOverParent();
    _levelupText =
        &banner.AddChild<Label>("_levelupText", "", TitleText().Sized(84).Tinted(Colors::Primary).OnOneLine());
    _selectSkilllText = &AddText(panel, "_selectSkilllText", "", HeadingText());

    Widget& held = AddRow(panel, "_heldSkills");
    held.EditChildLayout()->Spacing = Spacing;
    held.EditChildLayout()->Vertical = Align::Start;
    _acquiredSkillGroup = &held.AddChild<AcquiredSkillGroup>("_acquiredSkillGroup");
    _acquiredSkillGroup->SetLocalScale(0.8f);
    // Beside the held skills' three rows, as high as they are.
    _banSkillGroup = &held.AddChild<BanSkillGroup>("_banSkillGroup", 3, 6);

    _skillButtonGroup = &AddRow(panel, "_skillButtonGroup");
    _skillButtonGroup->EditChildLayout()->Horizontal = Align::Center;
    // The slots are made once and kept in _skillButtons in order. Later openings and refreshes
    // only initialize them again and show or hide them, so an index into the vector stays the same
    // card.
    for (int i = 0; i < MaxCards; ++i) {
        SkillSelectorButton& card = _skillButtonGroup->AddChild<SkillSelectorButton>(Format("_skillCard{0}", i));
        card.SetSize({SkillCardWidth, SkillCardHeight});
        _skillButtons.push_back(&card);
    }
    _skillRefreshButton = &SecondaryButton(panel, "_skillRefreshButton");
    _skillRefreshButton->onClick().Add([this] { Refresh(); });
    _autoPlayMessageText = &AddText(panel, "_autoPlayMessageText", "", CaptionText().Tinted(Colors::TextDim));
    _autoPlayLeftTimeSlider = &panel.AddChild<Slider>("_autoPlayLeftTimeSlider", 6.0f);
    _autoPlayLeftTimeSlider->SetSize({700, 24});
    // The slider serves as a progress bar for the auto-play wait and must not be dragged.
    _autoPlayLeftTimeSlider->SetInteractable(false);
}

// Expects _data to be set by the caller beforehand; without it the sticker paths come from the
// shared repository instance.
void SkillSelectorPopup::Initialize(Shared::HeroType heroType, int level, bool isAutoPlay, AutoSelectPace& pace) {
    StartAutoSelect(isAutoPlay, pace);
    const Shared::StaticDataRepository& data = _data ? *_data : Shared::StaticDataRepository::Instance();
    const Shared::CharacterImagePathStaticData& paths = data.CharacterImagePaths().Get(heroType);
    _stickerSprites.clear();
    // Sprites that fail to load are left out here, so _stickerSprites holds no null and
    // CreateDropSticker can dereference whatever it draws.
    for (const std::string& path : paths.SkillSelectorBackParticleImagePaths)
        if (const Sprite* sprite = ResourcePool::Instance().LoadResource<Sprite>(path))
            _stickerSprites.push_back(sprite);
    _stickerDownSpeed = 15;
    // The height at which a sticker has shrunk to nothing: for a popup 1000 units high, -650. It
    // is taken from the size at this moment and not updated later.
    _stickerScaleZeroPositionY = -0.65f * Size().Y;
    // Removes the sticker of an earlier opening, which would otherwise stay under the new one.
    _titleStickerTransform->DestroyChildren();
    Image& titleSticker = _titleStickerTransform->AddChild<Image>("_titleSticker");
    titleSticker.StretchOverParent();
    titleSticker.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(paths.SkillSelectorTitleStickerGroupPath));
    _dropStickerObjects.clear();
    _pool.clear();
    // Until this is set UpdateLogic does nothing, so no sticker falls and no choice is made before
    // the popup has its data.
    _isInitialize = true;
    _levelText->SetText(std::to_string(level));
    _levelShadowText->SetText(std::to_string(level));
    _levelupText->SetActive(level > 1);
    if (level > 1)
        _levelupText->SetText(Localize("UI_SKILL_SELECT_LEVELUP"));
}

void SkillSelectorPopup::InitializeForSkills(const Shared::StaticDataRepository& data, Handle<PlayerCharacter> owner,
                                             std::vector<std::vector<Shared::SkillKey>> skillCandidates,
                                             const std::vector<Shared::SkillKey>& acquiredSkills,
                                             const std::vector<Shared::SkillId>& banSkillIds, bool isAutoPlay,
                                             AutoSelectPace& pace, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    // Set before Initialize and InitializeSkillButtons, which both read the static data through
    // it.
    _data = &data;
    _owner = owner;
    _pace = &pace;
    const PlayerCharacter* hero = owner.Get();
    // A hero who has already gone is replaced by a default type and level 1, so the popup can
    // still open and be closed.
    Initialize(hero ? hero->StaticData().HeroType : Shared::HeroType::Zavod, hero ? hero->Level().Level() : 1,
               isAutoPlay, pace);
    _skillCandidates = std::move(skillCandidates);
    // Keeps at least one set in the list, so there is a current set to read. An empty set is what
    // leads InitializeSkillButtons to the reward cards.
    if (_skillCandidates.empty())
        _skillCandidates.emplace_back();
    _currentRefreshCount = 0;
    _oneOffEffectIds.clear();
    InitializeSkillButtons();
    _acquiredSkillGroup->SetActive(true);
    _acquiredSkillGroup->Initialize(acquiredSkills);
    _acquiredSkillGroup->PlayAcquiredAnimationRelatedToSkillCandidates(Candidates());
    _banSkillGroup->SetActive(!banSkillIds.empty());
    if (!banSkillIds.empty())
        _banSkillGroup->Initialize(&banSkillIds);
    UpdateRefreshButton();
    UITweenExtension::DOButtonInitialTween(*_skillRefreshButton, 0.11f, {0.1f, 0.1f});
    // Counted from _createdAt, which StartAutoSelect has just set. The button starts disabled and
    // UpdateLogic enables it once this time is reached.
    _refreshButtonInteractableActivateAt = _createdAt + REFRESH_BUTTON_DELAY;
    _skillRefreshButton->SetInteractable(false);
    _selectSkilllText->SetText(Localize("UI_SKILL_SELECT"));
}

void SkillSelectorPopup::InitializeForOneOffEffencts(Stage& stage, Handle<PlayerCharacter> owner,
                                                     const std::vector<OneOffEffectId>& oneOffEffectIds,
                                                     bool isAutoPlay, AutoSelectPace& pace,
                                                     CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _data = &stage.Data();
    _owner = owner;
    _pace = &pace;
    const PlayerCharacter* hero = owner.Get();
    Initialize(hero ? hero->StaticData().HeroType : Shared::HeroType::Zavod, hero ? hero->Level().Level() : 1,
               isAutoPlay, pace);
    _skillCandidates = {{}};
    _currentRefreshCount = 0;
    _oneOffEffectIds = oneOffEffectIds;
    InitializeOneOffEffectButtons(stage);
    // Has to follow Initialize, which shows this caption for any level above 1.
    _levelupText->SetActive(false);
    _acquiredSkillGroup->SetActive(false);
    // Hiding the button also turns refreshing off, as Refresh returns when it is not active.
    _skillRefreshButton->SetActive(false);
    _banSkillGroup->SetActive(false);
    _selectSkilllText->SetText(Localize("UI_SKILL_SELECT"));
}

// The wait before auto-play chooses: 15 s, halved after each automatic choice down to 5 s.
void SkillSelectorPopup::StartAutoSelect(bool isAutoPlay, AutoSelectPace& pace) {
    _isAutoPlay = isAutoPlay;
    _createdAt = GameTime::UnscaledNow();
    // With a maximum of 15 s and a minimum of 5 s, a run of automatic choices waits 15, 7.5 and
    // then 5 s, since half of 7.5 is below the minimum. The caller's pace object carries this from
    // one popup to the next.
    _autoSelectWait = pace.DidAutoSelectedPreviousTime
                          ? std::max(AutoSelectPace::AUTO_SELECT_WAIT_DURATION_MIN, pace.AutoSelectWaitDuration / 2)
                          : AutoSelectPace::AUTO_SELECT_WAIT_DURATION_MAX;
    pace.AutoSelectWaitDuration = _autoSelectWait;
    // Cleared after being read above. Only an automatic choice in UpdateLogic sets it again, so
    // after a choice by hand the next popup waits the full time.
    pace.DidAutoSelectedPreviousTime = false;
    _autoPlayMessageText->SetActive(_isAutoPlay);
    _autoPlayLeftTimeSlider->SetActive(_isAutoPlay);
    // Adding 0.99 before the cast rounds up to whole seconds: 7.5 shows as 8, and 5 stays 5.
    _autoPlayMessageText->SetText(Localize("UI_SKILL_AUTO_SELECT_MESSAGE", static_cast<int>(_autoSelectWait + 0.99f)));
    _autoPlayLeftTimeSlider->SetValue(1, false);
}

void SkillSelectorPopup::PlayCardEntrance() {
    for (int i = 0; i < MaxCards; ++i)
        UITweenExtension::DOButtonInitialTween(*_skillButtons[i], CardEntranceDelays[i], {0.06f, 0.06f});
}

// Ids beyond MaxCards get no card; slots beyond the ids are hidden.
void SkillSelectorPopup::InitializeOneOffEffectButtons(Stage& stage) {
    for (int i = 0; i < MaxCards; ++i) {
        SkillSelectorButton& card = *_skillButtons[i];
        const bool shown = i < static_cast<int>(_oneOffEffectIds.size());
        card.SetActive(shown);
        if (shown)
            card.Initialize(stage, _oneOffEffectIds[i], [this](bool skip) { Close(skip); });
    }
    PlayCardEntrance();
}

// With nothing left to learn: meat that heals a quarter of the hero's hit points, and gold while the stage's
// level-up bonus lasts.
void SkillSelectorPopup::InitializeRewardButtons() {
    Stage* stage = Stage::Current();
    // Without a current stage there is no bonus to draw on, so only the meat card is offered.
    const bool hasGold = stage && stage->Extension<LevelUpBonusGold>().IsAbleToGiveLevelUpBonusGold();
    _skillButtons[0]->Initialize(_owner, SkillSelectorButton::RewardType::Meat, [this](bool skip) { Close(skip); });
    _skillButtons[0]->SetActive(true);
    // The gold card is initialized only when gold can be given, because initializing it already
    // takes its portion of the bonus.
    _skillButtons[1]->SetActive(hasGold);
    if (hasGold)
        _skillButtons[1]->Initialize(_owner, SkillSelectorButton::RewardType::Gold, [this](bool skip) { Close(skip); });
    _skillButtons[2]->SetActive(false);
}

void SkillSelectorPopup::InitializeSkillButtons() {
    const std::vector<Shared::SkillKey>& candidates = Candidates();
    if (candidates.empty()) {
        InitializeRewardButtons();
        return;
    }
    // Needs _data, _owner and the candidate sets in place, so callers set those first.
    const auto& skills = _data->Skills();
    for (int i = 0; i < MaxCards; ++i) {
        SkillSelectorButton& card = *_skillButtons[i];
        const bool shown = i < static_cast<int>(candidates.size());
        card.SetActive(shown);
        if (shown)
            card.Initialize(_owner, skills.Get(candidates[i]), [this](bool skip) { Close(skip); });
    }
    PlayCardEntrance();
}

// Offered for a full set of cards while the hero has chances left; the hero's candidates hold a set for each.
void SkillSelectorPopup::UpdateRefreshButton() {
    // Two candidates or fewer mean the hero has no full set, and the button stays hidden even with
    // chances left.
    const PlayerCharacter* owner = _owner.Get();
    const int chances = owner ? owner->LeftSkillRefreshChances() : 0;
    _skillRefreshButton->SetActive(owner && Candidates().size() > 2 && chances > 0);
    WriteRefreshCaption(chances);
}

void SkillSelectorPopup::WriteRefreshCaption(int chances) {
    _skillRefreshButton->ButtonText()->SetText(Format("{0} ({1})", Localize("UI_REFRESH_BUTTON"), chances));
}

void SkillSelectorPopup::Refresh() {
    PlayerCharacter* owner = _owner.Get();
    // The hero's draw holds a set for every chance; a shorter list is not read past its end.
    if (!owner || IsClosing() || !_skillRefreshButton->IsActive() ||
        _currentRefreshCount + 1 >= static_cast<int>(_skillCandidates.size()))
        return;
    // Moves on before the cards are rebuilt, so that they read the new set. With three sets the
    // count goes 0, 1, 2 and the check above then stops it, so no chance is spent without new
    // cards.
    ++_currentRefreshCount;
    InitializeSkillButtons();
    _acquiredSkillGroup->PlayAcquiredAnimationRelatedToSkillCandidates(Candidates());
    owner->DecreaseSkillRefreshChances(1);
    _skillRefreshButton->SetActive(owner->LeftSkillRefreshChances() > 0);
    WriteRefreshCaption(owner->LeftSkillRefreshChances());
    // Starts the delay again, so a quick second tap does not use up another chance.
    _skillRefreshButton->SetInteractable(false);
    _refreshButtonInteractableActivateAt = GameTime::UnscaledNow() + REFRESH_BUTTON_DELAY;
}

// Picks by slot, as a tap would. A slot out of range, a hidden card or a closing popup is ignored
// silently.
void SkillSelectorPopup::Select(int index) {
    if (IsClosing() || index < 0 || index >= MaxCards || !_skillButtons[index]->IsActive())
        return;
    _skillButtons[index]->InvokeSelectEvent();
}

// The cards go first, so that nothing chooses again while the popup scales out.
void SkillSelectorPopup::Close(bool skipAnimation) {
    for (SkillSelectorButton* card : _skillButtons)
        card->SetActive(false);
    BasePopup::Close(skipAnimation);
}

void SkillSelectorPopup::CreateDropSticker() {
    // Stickers draw from the popup's own generator, leaving the one passed to UpdateLogic for
    // auto-play's choice.
    Random& random = _stickerRandom;
    if (_stickerSprites.empty()) {
        Log::I().Warn("스킬 선택창에 준비된 스티커가 없습니다. 확인이 필요합니다.");
        return;
    }
    Image* sticker = nullptr;
    // Reuses a fallen sticker before adding a widget, so the number of widgets settles at the most
    // that were falling at once.
    if (!_pool.empty()) {
        sticker = _pool.back();
        _pool.pop_back();
    } else {
        sticker = &_backgroundStickerTransform->AddChild<Image>("sticker");
        sticker->SetIgnoresLayout(true);
        sticker->ReceivesInput = false;
    }
    const Sprite* sprite = _stickerSprites[random.Range(0, static_cast<int>(_stickerSprites.size()))];
    sticker->SetSprite(sprite);
    // A sprite 1.5 world units wide becomes 150 canvas units, then 105 to 150 after the random
    // factor.
    sticker->SetSize(sprite->Size() * StickerUnitsPerSpriteUnit * random.Range(0.7f, 1.0f));
    const Rect area = _backgroundStickerTransform->LocalRect();
    sticker->SetAnchoredPosition(
        {area.XMin() + random.Range(0.0f, area.Width), area.YMin() + random.Range(0.0f, area.Height)});
    sticker->SetLocalRotation(static_cast<float>(random.Range(-90, 90)));
    // A pooled sticker comes back with the scale it had shrunk to, so it would be invisible
    // without this reset.
    sticker->SetLocalScale(1);
    sticker->SetActive(true);
    _dropStickerObjects.push_back(sticker);
}

// Full size down to the middle of the popup, nothing at the zero line below it.
void SkillSelectorPopup::MoveDownAndScaleChangeStickers() {
    // The orthographic size is half the view's height in world units. With a popup height of 1920
    // and a size of 9.6, say, one world unit is 100 canvas units, and a speed of 15 gives 1500
    // units per second.
    const float canvasUnitsPerWorldUnit = Size().Y / (2 * CameraController::InitialOrthographicSize);
    const float fall = _stickerDownSpeed * canvasUnitsPerWorldUnit * GameTime::UnscaledDelta();
    for (Image* sticker : _dropStickerObjects) {
        // Positions above the middle count as 0 and give full scale. With the zero line at -650, a
        // sticker at -325 is drawn at 1 - 0.5, half size.
        const float h = std::min(sticker->AnchoredPosition().Y, 0.0f);
        sticker->SetAnchoredPosition(sticker->AnchoredPosition() - Vec2{0, fall});
        sticker->SetLocalScale(std::clamp(1 - h / _stickerScaleZeroPositionY, 0.0f, 1.0f));
    }
}

void SkillSelectorPopup::RemoveDropStickerPushPool() {
    for (std::size_t i = 0; i < _dropStickerObjects.size();) {
        Image* sticker = _dropStickerObjects[i];
        if (sticker->AnchoredPosition().Y < _stickerScaleZeroPositionY) {
            sticker->SetActive(false);
            _pool.push_back(sticker);
            // The next sticker slides into slot i, so i advances only when nothing was erased.
            _dropStickerObjects.erase(_dropStickerObjects.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void SkillSelectorPopup::UpdateLogic(Random& random) {
    if (!_isInitialize || IsClosing())
        return;
    const float now = GameTime::UnscaledNow();
    if (now - _stickerCreatedAt > 0.1f) {
        for (int i = 0; i < 3; ++i)
            CreateDropSticker();
        // Timed from now, so a long frame brings one burst of three stickers, not several to catch
        // up.
        _stickerCreatedAt = now;
    }
    if (now >= _refreshButtonInteractableActivateAt && !_skillRefreshButton->Interactable())
        _skillRefreshButton->SetInteractable(true);
    MoveDownAndScaleChangeStickers();
    // Runs after the move, so a sticker that crossed the line in this frame is pooled at once.
    RemoveDropStickerPushPool();
    // The stickers and the refresh button are handled above this return because they are needed
    // without auto-play too.
    if (!_isAutoPlay)
        return;
    const float left = _autoSelectWait - (now - _createdAt);
    if (left > 0) {
        _autoPlayMessageText->SetText(Localize("UI_SKILL_AUTO_SELECT_MESSAGE", static_cast<int>(left + 0.99f)));
        // The share of the wait already used: with 3 s left of 7.5 the bar stands at 0.6.
        _autoPlayLeftTimeSlider->SetValue(1 - left / _autoSelectWait, false);
        return;
    }
    // An index among the shown cards' count, over all the cards: a hidden one yields to the first shown.
    int shown = 0;
    for (const SkillSelectorButton* card : _skillButtons)
        shown += card->IsActive() ? 1 : 0;
    if (shown == 0)
        return;
    // Cards are shown from the first slot on, so with two shown the draw gives 0 or 1 and lands on
    // a shown card; the search below covers a gap between them.
    SkillSelectorButton* chosen = _skillButtons[random.Range(0, shown)];
    if (!chosen->IsActive())
        chosen = *std::find_if(_skillButtons.begin(), _skillButtons.end(),
                               [](const SkillSelectorButton* card) { return card->IsActive(); });
    chosen->InvokeSelectEvent();
    if (_pace)
        _pace->DidAutoSelectedPreviousTime = true;
}

}  // namespace Vexel
