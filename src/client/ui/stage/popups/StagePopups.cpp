/*
 * Builds and fills the pause menu of a stage, with either the hero's skills and bans or the hero
 * cards of a defence. The constructor lays out both panels once; Initialize picks between them
 * from the current Stage and refills the widgets already there, so the menu can be opened
 * repeatedly. Skill keys pass from the hero to ShowAcquiredSkills, which sorts them by type into
 * PauseMenuSkillIcon slots and hands the banned ids to BanSkillGroup. That group borrows its slot
 * images from ResourcePool and puts them back when it is next filled.
 */
#include "client/ui/stage/popups/StagePopups.h"

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/LevelUpBonusGold.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "client/ui/stage/popups/CharacterSelectorPopup.h"
#include "client/ui/stage/popups/SkillLevelDisplayer.h"
#include "client/ui/stage/popups/SkillSelectorButton.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The pause menu shows a defence's hero cards four-fifths of their size, two to a row.
constexpr float DefenceCardScale = 0.8f;
// Comes to 376 by 448. InitializeCharacters scales the cards by the same factor, so cell and card
// have to change together.
constexpr Vec2 DefenceCardSize{470 * DefenceCardScale, 560 * DefenceCardScale};

}  // namespace

PauseMenuSkillIcon::PauseMenuSkillIcon() {
    SetSize(IconSize);
    _skillIcon = &AddChild<Image>("_skillIcon");
    _skillIcon->StretchOverParent(Insets(16, 10, 16, 30));
    _skillLevelDisplayer = &AddChild<SkillLevelDisplayer>("_skillLevelDisplayer");
    _skillLevelDisplayer->SetSize({96, 16});
    _skillLevelDisplayer->PinTo(Anchor::Bottom, {0, 6});
}

void PauseMenuSkillIcon::Initialize(const Shared::SkillStaticData* skill) {
    // Passing null is how the menu empties a slot: the icon hides itself and keeps its old sprites
    // unseen.
    if (!skill || skill->Id == Shared::SkillId::Invalid) {
        SetActive(false);
        return;
    }
    // The slot may have been hidden by an earlier call with no skill, so it has to be switched on
    // again.
    SetActive(true);
    // One particular level counts as transcendent. It changes the background of active and watch
    // skills; passive ones have a single background.
    const bool transcendent = skill->Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    const char* background = nullptr;
    switch (skill->skillType) {
        case Shared::SkillType::Active:
            background = transcendent ? TRANSCENDENT_SKILL_BACKGROUND : ACTIVE_SKILL_BACKGROUND;
            break;
        case Shared::SkillType::Passive: background = PASSIVE_SKILL_BACKGROUND; break;
        case Shared::SkillType::Watch:
            background = transcendent ? WATCH_TRANSCENDENT_SKILL_BACKGROUND : WATCH_SKILL_BACKGROUND;
            break;
        // A new skill type needs a case here and in ShowAcquiredSkills, which throws in the same
        // way.
        default:
            throw NotImplementedException(
                Format("스킬 타입 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(skill->skillType)));
    }
    SetSprite(ResourcePool::Instance().LoadResource<Sprite>(background));
    // A skill with no icon path gets a null sprite, which also replaces the picture of the skill
    // shown here before.
    _skillIcon->SetSprite(skill->IconResourcePath.empty()
                              ? nullptr
                              : ResourcePool::Instance().LoadResource<Sprite>(skill->IconResourcePath));
    _skillLevelDisplayer->Initialize(skill->Level, true);
}

// The grid starts with one column; ArrangeSlots sets the real number once there are slots to
// count.
BanSkillGroup::BanSkillGroup(int rowCount, int maxColumns) : _rowCount(rowCount), _maxColumns(maxColumns) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Horizontal = Align::Center});
    AddChild<Label>("_banTitle", "🚫", BodyText().OnOneLine());
    _slotParent = &AddChild<Widget>("_slotParent");
    _slotParent->SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 6, .Columns = 1, .CellSize = {72, 72}});
}

// Keeps the count at one or more, because ArrangeSlots divides by it. Slots already shown are laid
// out again at once.
void BanSkillGroup::SetRowCount(int rowCount) {
    _rowCount = std::max(rowCount, 1);
    ArrangeSlots();
}

void BanSkillGroup::ArrangeSlots() {
    const int slots = static_cast<int>(_banSkillSlots.size());
    // Rounds up so that the slots fit the wanted rows: 5 slots in 2 rows give (5 + 1) / 2 = 3
    // columns. No slots would give 0, which the clamp lifts to 1. The upper limit wins over the
    // row count: 25 slots in one row with at most 10 columns still get 10, and so need three rows.
    _slotParent->EditChildLayout()->Columns = std::clamp((slots + _rowCount - 1) / _rowCount, 1, _maxColumns);
}

// Fills the group anew from the ids. The old slots go back to the pool before the list is cleared,
// since the list is what keeps track of them; a null list leaves the group empty.
void BanSkillGroup::Initialize(const std::vector<Shared::SkillId>* skillIds) {
    for (Image* slot : _banSkillSlots)
        ResourcePool::Instance().PutBackInstance(SLOT_TEMPLATE_PATH, *slot);
    _banSkillSlots.clear();
    if (!skillIds)
        return;
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    for (const Shared::SkillId id : *skillIds) {
        auto& slot = ResourcePool::Instance().InstantiateFromResource<Image>(SLOT_TEMPLATE_PATH);
        slot.SetParent(_slotParent, Keep::Local);
        // A pooled slot may come back with the scale of its last use.
        slot.SetLocalScale(1);
        // A ban names a skill without a level, so the icon is taken from the row of level 1.
        const Shared::SkillStaticData& row = skills.Get({id, 1});
        // Both lookups are used unchecked, so the slot template must contain a "_skillIcon"
        // descendant with an Image.
        auto* icon = slot.FindDescendant("_skillIcon")->FindComponent<Image>();
        icon->SetActive(true);
        icon->SetSprite(row.IconResourcePath.empty()
                            ? nullptr
                            : ResourcePool::Instance().LoadResource<Sprite>(row.IconResourcePath));
        _banSkillSlots.push_back(&slot);
    }
    // The number of columns depends on the number of slots, so this waits until all of them are in
    // the list.
    ArrangeSlots();
}

// Creates every widget that does not depend on the run; texts, handlers and skills come with
// Initialize. The hero cards are left out here because their number is known only from the stage.
PauseMenuPopup::PauseMenuPopup() {
    // Wider than most, for the banned skills beside the watch slot.
    Image& panel = PopupPanel(*this, "_panel", 1000);
    _titleText = &AddTitle(panel, "_titleText", "");
    // The number alone reads as nothing; the row puts the same "Lv." before it as the bar at the top.
    Widget& level = AddRow(panel, "_playerCharacterLevel");
    level.EditChildLayout()->Spacing = 4;
    level.EditChildLayout()->Horizontal = Align::Center;
    AddText(level, "_playerCharacterLevelPrefix", "Lv.", HeadingText().Tinted(Colors::Primary));
    _playerCharacterLevelText = &AddText(level, "_playerCharacterLevelText", "", HeadingText().Tinted(Colors::Primary));
    _forNormalStage = &panel.AddChild<Image>("_forNormalStage", InsetShape());
    _forNormalStage->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding});
    Widget& skills = AddColumn(*_forNormalStage, "_skills");
    Widget& actives = AddRow(skills, "_activeSkillIcons");
    actives.EditChildLayout()->Spacing = 8;
    Widget& passives = AddRow(skills, "_passiveSkillIcons");
    passives.EditChildLayout()->Spacing = 8;
    for (int i = 0; i < ActiveSlots; ++i)
        _activeSkillIcons.push_back(&actives.AddChild<PauseMenuSkillIcon>(Format("_activeSkillIcon{0}", i)));
    for (int i = 0; i < PassiveSlots; ++i)
        _passiveSkillIcons.push_back(&passives.AddChild<PauseMenuSkillIcon>(Format("_passiveSkillIcon{0}", i)));
    // The watch slot and the banned skills share the last row: while the slot is open the bans stand in two rows
    // 260 to the right of the row's start, beside it; without it they start the row in one line.
    Widget& watchAndBans = AddRow(*_forNormalStage, "_watchAndBanSkills");
    watchAndBans.EditChildLayout()->Spacing = 0;
    watchAndBans.EditChildLayout()->Horizontal = Align::Start;
    watchAndBans.SetWidthMode(Sizing::Fill);
    _watchSkillIcons = &AddRow(watchAndBans, "_watchSkillIcons");
    _watchSkillIcons->SetWidth(BanSkillGroupXBesideWatchSlot);
    // An open slot shows as one before a watch skill fills it.
    Image& watchSlot = _watchSkillIcons->AddChild<Image>("_watchSlot", InsetShape());
    watchSlot.SetSize(PauseMenuSkillIcon::IconSize);
    _watchSkillIcon = &watchSlot.AddChild<PauseMenuSkillIcon>("_watchSkillIcon0");
    _watchSkillIcon->StretchOverParent();
    // Starts as a single row of at most ten; ShowAcquiredSkills switches it between one and two
    // rows with the watch slot.
    _banSkillGroup = &watchAndBans.AddChild<BanSkillGroup>("_banSkillGroup", 1, 10);
    _forDefenceStage = &panel.AddChild<Image>("_forDefenceStage", InsetShape());
    _forDefenceStage->SetChildLayout({.Kind = LayoutKind::Grid,
                                      .Spacing = Spacing / 2,
                                      .Padding = Padding,
                                      .Columns = 2,
                                      .CellSize = DefenceCardSize});
    // The two panels take the same place in the menu, so the defence one stays hidden until
    // InitializeCharacters swaps them.
    _forDefenceStage->SetActive(false);
    Widget& buttons = AddColumn(panel, "_buttons");
    buttons.EditChildLayout()->Horizontal = Align::Stretch;
    _soundButton = &SecondaryButton(buttons, "_soundButton");
    _soundIconImage = &_soundButton->AddChild<Image>("_soundIconImage");
    _soundIconImage->SetSize({80, 80});
    _continueButton = &PrimaryButton(buttons, "_continueButton");
    _homeButton = &SecondaryButton(buttons, "_homeButton");
}

void PauseMenuPopup::Initialize(CloseRequester closeRequester, bool isChapterZero, std::function<void()> onGiveUp) {
    InitializeBase(std::move(closeRequester));
    _onGiveUp = std::move(onGiveUp);
    // Both the stage and its hero can be missing, and the code below allows for either. The stage
    // type is tested first, so a defence shows its cards even when it also has a hero.
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    if (stage && stage->GetStageType() == StageType::Defence)
        InitializeCharacters(stage->StageRunningTime(), stage->PlayerCharacters());
    else if (hero)
        InitializeAcquiredSkillSlots(*hero);
    else
        _forNormalStage->SetActive(false);
    _titleText->SetText(Localize("UI_PAUSE"));
    _playerCharacterLevelText->SetText(hero ? std::to_string(hero->Level().Level()) : "");
    // Hides the whole row rather than the number, or a lone "Lv." would remain when there is no
    // hero.
    _playerCharacterLevelText->ParentWidget()->SetActive(hero != nullptr);
    _continueButton->ButtonText()->SetText(Localize("UI_CONTINUE"));
    _homeButton->ButtonText()->SetText(Localize("UI_STAGE_PAUSE_POPUP_GO_HOME_TITLE"));
    _continueButton->onClick().Clear();
    _continueButton->onClick().Add([this] { OnGameContinue(); });
    _homeButton->onClick().Clear();
    // Chapter zero cannot be left from here: its button is hidden and also gets no handler.
    _homeButton->SetActive(!isChapterZero);
    if (!isChapterZero)
        _homeButton->onClick().Add([this] {
            // Calling an empty std::function throws, so a menu opened without a give-up callback
            // ignores the tap.
            if (_onGiveUp)
                _onGiveUp();
        });
    // The icon child carries the meaning of this button, so its label is blanked.
    _soundButton->ButtonText()->SetText("");
    _soundButton->onClick().Clear();
    _soundButton->onClick().Add([this] { SwitchSound(); });
    ShowSoundIcon();
}

void PauseMenuPopup::InitializeCharacters(float stageRunningTime,
                                          const std::vector<PlayerCharacter*>& playerCharacters) {
    _forNormalStage->SetActive(false);
    _forDefenceStage->SetActive(true);
    // Cards from an earlier opening are kept and refilled. With two cards present and three
    // heroes, only "_character2" is added.
    while (_characters.size() < playerCharacters.size()) {
        auto& card = _forDefenceStage->AddChild<CharacterSelectorButton>(Format("_character{0}", _characters.size()));
        card.SetLocalScale(DefenceCardScale);
        _characters.push_back(&card);
    }
    for (std::size_t i = 0; i < playerCharacters.size(); ++i)
        _characters[i]->Initialize(CharacterSelectorButtonColor::Gray, stageRunningTime, *playerCharacters[i], {});
}

// Gathers what the hero holds and passes it on. A hero without a skill set gives an empty list,
// which still runs through so that old icons are cleared.
void PauseMenuPopup::InitializeAcquiredSkillSlots(const PlayerCharacter& playerCharacter) {
    std::vector<Shared::SkillKey> acquired;
    if (const IHeroSkillSet* held = playerCharacter.Skills())
        acquired = held->GetAcquiredSkillKeys();
    // Without a GameClient in the process, the watch slot counts as locked.
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    ShowAcquiredSkills(acquired, const_cast<PlayerCharacter&>(playerCharacter).SkillDeck().GetBannedSkills(),
                       client && client->IsWatchSlotUnlocked());
}

// Takes the level and the skills as arguments, so neither a stage nor a hero is needed. The watch
// slot is shown as open, which also puts the bans in two rows.
void PauseMenuPopup::ShowHeroForPreview(int level, const std::vector<Shared::SkillKey>& acquired,
                                        const std::vector<Shared::SkillId>& banned) {
    _playerCharacterLevelText->SetText(std::to_string(level));
    _playerCharacterLevelText->ParentWidget()->SetActive(true);
    ShowAcquiredSkills(acquired, banned, true);
}

// Shows the normal panel and deals the skills out to its slots by type, in the order of the list.
// Slots that get nothing are emptied, so the outcome does not depend on what the menu showed
// before.
void PauseMenuPopup::ShowAcquiredSkills(const std::vector<Shared::SkillKey>& acquired,
                                        const std::vector<Shared::SkillId>& banned, bool isWatchSlotUnlocked) {
    _forNormalStage->SetActive(true);
    _forDefenceStage->SetActive(false);
    // Each counter is both the number of slots filled and the index of the next free one.
    std::size_t actives = 0;
    std::size_t passives = 0;
    bool hasWatch = false;
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    for (const Shared::SkillKey& key : acquired) {
        const Shared::SkillStaticData& row = skills.Get(key);
        switch (row.skillType) {
            case Shared::SkillType::Active:
                // Skills beyond the available slots are left out of the menu instead of running
                // past the end of the list.
                if (actives < _activeSkillIcons.size())
                    _activeSkillIcons[actives++]->Initialize(&row);
                break;
            case Shared::SkillType::Passive:
                if (passives < _passiveSkillIcons.size())
                    _passiveSkillIcons[passives++]->Initialize(&row);
                break;
            case Shared::SkillType::Watch:
                // There is one watch slot, so if the list held several watch skills the last would
                // be shown.
                _watchSkillIcon->Initialize(&row);
                hasWatch = true;
                break;
            default: throw NotImplementedException(Format("[{0}] 구현안됨", EnumName(row.skillType)));
        }
    }
    // The counter stops at the first unused slot. After two active skills, icons 0 and 1 stay and
    // the rest are hidden, among them any left from an earlier opening.
    for (std::size_t i = actives; i < _activeSkillIcons.size(); ++i)
        _activeSkillIcons[i]->Initialize(nullptr);
    for (std::size_t i = passives; i < _passiveSkillIcons.size(); ++i)
        _passiveSkillIcons[i]->Initialize(nullptr);
    if (!hasWatch)
        _watchSkillIcon->Initialize(nullptr);
    // With no bans the group is hidden and not refilled; slots from an earlier opening stay in it
    // unseen until the next list replaces them.
    _banSkillGroup->SetActive(!banned.empty());
    if (!banned.empty())
        _banSkillGroup->Initialize(&banned);
    _watchSkillIcons->SetActive(isWatchSlotUnlocked);
    // Follows the filling because the columns come from both counts: five bans take three columns
    // beside an open watch slot and five without it. The call arranges the slots again if
    // Initialize used the other row count.
    _banSkillGroup->SetRowCount(isWatchSlotUnlocked ? 2 : 1);
}

void PauseMenuPopup::SwitchSound() {
    SoundManager& sounds = EngineGlobal::Sounds();
    // The music volume alone decides, and effects follow it. Any level above zero goes to 0 and
    // the next tap gives full volume, so 0.3 becomes 0 and then 1, not 0.3 again.
    const float volume = sounds.GetBGMVolume() <= 0 ? 1.0f : 0.0f;
    sounds.SetBGMVolume(volume);
    sounds.SetEffectVolume(volume);
    ShowSoundIcon();
}

void PauseMenuPopup::ShowSoundIcon() {
    // Reads the state back from the sound manager instead of keeping a flag, so the icon is right
    // on opening too. The test must match the one in SwitchSound, or the icon and the next tap
    // would disagree.
    const bool off = EngineGlobal::Sounds().GetBGMVolume() <= 0;
    _soundIconImage->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(off ? SOUND_OFF_ICON_PATH : SOUND_ON_ICON_PATH));
}

}  // namespace Vexel
