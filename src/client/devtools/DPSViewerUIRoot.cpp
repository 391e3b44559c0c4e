/*
 * Builds the damage viewer's screen and turns its clicks into calls on the scene, its hero and its
 * recorder. The root holds four panels and a bar of buttons; opening a panel from the bar swaps
 * visibility through Show and pauses the stage's time, and the callback handed to that panel
 * reverses both. The root's Initialize must run first, because it stores the scene that the later
 * steps dereference. InitializeForSpawnHero follows once a hero stands, because it binds the bar's
 * buttons and fills the skill, dummy and inspection panels. The recorder belongs to the scene; the
 * inspection panel only points at it.
 */
#include "client/devtools/DPSViewerUIRoot.h"

#include "base/Format.h"
#include "base/Text.h"
#include "client/devtools/DPSViewerScene.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

using namespace Theme;

namespace {

constexpr Color LevelColor{0, 0, 1, 1};
constexpr Color MaxLevelColor{1, 0, 0, 1};
// With a padding of 28 on either side, 1040 leaves 984 for content. The rows below are sized to
// that: two cells of 480 with a gap of 10 take 970, three of 316 with two gaps take 968, and the
// skill list takes 980. A narrower panel needs all of these reduced with it.
constexpr float PanelWidth = 1040;

Image& Panel(Widget& parent, const char* name) {
    Image& panel = ScreenKit::PopupPanel(parent, name, PanelWidth);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Padding = 28, .Horizontal = Align::Stretch});
    return panel;
}

// The caller fixes the columns and the cell size, while the height follows the children, so a grid
// filled later, such as the skill areas, grows with its rows.
Widget& Grid(Widget& parent, const char* name, int columns, Vec2 cell) {
    Widget& grid = parent.AddChild<Widget>(name);
    grid.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 10, .Columns = columns, .CellSize = cell});
    grid.SetHeightMode(Sizing::Hug);
    return grid;
}

// The button fills its cell in both directions, so the grid's cell size decides how large it is,
// and the minimum only keeps its height from falling below that of a small button.
VexelButton& GridButton(Widget& grid, std::string name, const std::string& text, bool primary = false) {
    VexelButton& button = primary ? ScreenKit::PrimaryButton(grid, std::move(name), text)
                                  : ScreenKit::SecondaryButton(grid, std::move(name), text);
    button.SetMinSize({0, SmallButtonHeight});
    button.SetWidthMode(Sizing::Fill);
    button.SetHeightMode(Sizing::Fill);
    return button;
}

// Replaces the button's action instead of adding a second one. The panels keep their buttons when
// they are initialized again, so without the Clear one click would run the old action as well as
// the new.
void Bind(VexelButton& button, Widget& owner, std::function<void()> action) {
    button.onClick().Clear();
    button.onClick().Add(owner, std::move(action));
}

}  // namespace

// Hero selection

void SelectCharacterGroup::Initialize(DPSViewerScene& scene, std::function<void()> closeRequester) {
    // The widgets are created unconditionally here, with no check for an earlier build as in the
    // other panels, so this expects one call per instance.
    StretchOverParent();
    Image& panel = Panel(*this, "_selectCharacterPanel");
    panel.AddChild<Label>("_title", "Choose a hero", HeadingText());
    _characterGradeDropDown = &ScreenKit::Selector(panel, "_characterGradeDropDown");
    std::vector<std::string> grades;
    for (Shared::Grade grade : EnumValues<Shared::Grade>())
        grades.push_back(EnumName(grade));
    _characterGradeDropDown->SetOptions(grades);
    _cardGrid = &Grid(panel, "_cardGrid", 4, {CharacterCardButton::CardSize, CharacterCardButton::CardSize});
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    for (const Shared::HeroType heroType : EnumValues<Shared::HeroType>()) {
        if (heroType == Shared::HeroType::Invalid)
            continue;
        // Every card shows its hero as a fresh one; the grade it enters with is the list's.
        const Shared::HeroData shown{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = heroType,
                                     .Grade = Shared::Grade::D,
                                     .PromotionPoint = 0,
                                     .Level = 1,
                                     .CreatedAt = UIServices::Current().UtcNow()};
        auto& card = _cardGrid->AddChild<CharacterCardButton>("_" + EnumName(heroType));
        // Each card keeps its own copy of closeRequester, which is why it is not moved inside the
        // loop. The scene is captured by reference and has to outlive the cards.
        card.InitializeForDPSViewer(
            heroes.Get(heroType), shown, [this, &scene, closeRequester](const Shared::HeroStaticData& hero) {
                // The grade is read at the click, not when the card is built, so one set of cards
                // serves every grade. The option texts come from EnumName, which is what lets
                // ParseEnum turn them back; a prettier label in the list would break this.
                const auto grade = ParseEnum<Shared::Grade>(
                    _characterGradeDropDown->Options()[static_cast<std::size_t>(_characterGradeDropDown->Value())]);
                scene.SpawnPlayerCharacter(hero.HeroType, grade);
                closeRequester();
            });
    }
}

// Skills

void LearnSkillButton::Initialize(DPSViewerScene& scene, Shared::SkillId skillId) {
    _scene = &scene;
    _skillId = skillId;
    // The child widgets are built on the first call only; a later call reuses them for whichever
    // skill is passed.
    if (!_button) {
        SetWidthMode(Sizing::Fill);
        SetHeightMode(Sizing::Fill);
        _button = &GridButton(*this, "_button", "");
        _button->StretchOverParent();
        _button->SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 8, .Padding = 8, .Vertical = Align::Center});
        _skillIcon = &_button->AddChild<Image>("_skillIcon");
        _skillIcon->SetSize({72, 72});
        _skilNameText = &_button->AddChild<Label>("_skilNameText", "", CaptionText().Sized(26).OnOneLine());
        _skilNameText->SetWidthMode(Sizing::Fill);
        _skillLevelText = &_button->AddChild<Label>("_skillLevelText", "", HeadingText().Sized(30).OnOneLine());
        _skillLevelText->SetSize({90, 60});
    }
    const PlayerCharacter* hero = scene.Hero();
    // The starting level is the hero's own, so a rebuilt button picks up skills the hero already
    // has. Without a hero or its skills it starts at 0.
    _skillLevel = hero && hero->Skills() ? hero->Skills()->GetSkillLevel(skillId) : 0;
    Refresh();
    Bind(*_button, *this, [this] { LevelUp(); });
}

// Redraws name, icon and level from _skillLevel. The skill needs at least one entry in the static
// data, since front() and back() are read without a check.
void LearnSkillButton::Refresh() {
    const auto& levels = Shared::StaticDataRepository::Instance().Skills().GetSkills(_skillId);
    _skilNameText->SetText(levels.front().Name);
    // The list counts from 0 and the levels from 1, so indexing by the current level gives the
    // entry of the next one. With five entries, level 2 shows the icon of levels[2], the third
    // entry, beside the text "2"; at level 5 that index would be past the end, so the last entry
    // is shown with "MAX".
    const bool isLast = _skillLevel >= static_cast<int>(levels.size());
    const auto& shown = isLast ? levels.back() : levels[static_cast<std::size_t>(_skillLevel)];
    _skillIcon->SetSprite(shown.IconResourcePath.empty()
                              ? nullptr
                              : ResourcePool::Instance().LoadResource<Sprite>(shown.IconResourcePath));
    if (isLast) {
        _skillLevelText->SetPlainText("MAX");
        _skillLevelText->SetStyle(HeadingText().Sized(30).OnOneLine().Tinted(MaxLevelColor));
        _button->onClick().Clear();
    } else {
        _skillLevelText->SetPlainText(Format("{0}", _skillLevel));
        _skillLevelText->SetStyle(HeadingText().Sized(30).OnOneLine().Tinted(LevelColor));
    }
}

// Raises the button's own count first and hands the hero that absolute level, not a step: a click
// at 0 asks for level 1, the next for level 2. With no hero the count stays as it was.
void LearnSkillButton::LevelUp() {
    PlayerCharacter* hero = _scene->Hero();
    if (!hero)
        return;
    ++_skillLevel;
    hero->ForceAcquireSkill(_skillId, _skillLevel, *_scene->CurrentStage());
    Refresh();
}

// The frame is built once, with _activeSkillArea as the mark that it exists. The actions and the
// skill buttons are renewed at every call, so they follow the scene passed last.
void LearnSkillGroup::Initialize(DPSViewerScene& scene, std::function<void()> closeRequester) {
    _scene = &scene;
    if (!_activeSkillArea) {
        StretchOverParent();
        Image& panel = Panel(*this, "_learnSkillPanel");
        panel.AddChild<Label>("_title", "Skills", HeadingText());
        ScrollView& list = AddList(panel, "_skillList");
        list.SetSize({980, 1180});
        Widget& content = list.Content();
        content.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Stretch});
        content.AddChild<Label>("_activeCaption", "Active", BodyText());
        _activeSkillArea = &Grid(content, "_activeSkillArea", 2, {470, 96});
        content.AddChild<Label>("_passiveCaption", "Passive", BodyText());
        _passiveSkillArea = &Grid(content, "_passiveSkillArea", 2, {470, 96});
        Widget& buttons = Grid(panel, "_buttons", 2, {480, SmallButtonHeight});
        _resetButton = &GridButton(buttons, "_resetButton", "Reset");
        _continueButton = &GridButton(buttons, "_continueButton", "Continue", true);
    }
    Bind(*_resetButton, *this, [this] { Reset(); });
    Bind(*_continueButton, *this, std::move(closeRequester));
    BuildButtons();
}

// The basic skills of other heroes have no button: they fire only through their own hero's disguise kit, and another
// hero would fail to use them in every frame.
void LearnSkillGroup::BuildButtons() {
    // The vector holds plain pointers to children of these two areas, so it has to be emptied
    // together with them or Buttons() would hand out destroyed widgets.
    _activeSkillArea->DestroyChildren();
    _passiveSkillArea->DestroyChildren();
    _learnSkillButtons.clear();
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    const PlayerCharacter* hero = _scene->Hero();
    for (Shared::SkillId id : EnumValues<Shared::SkillId>()) {
        // An enum value without level 1 data gets no button. The check also has to come before the
        // lookups below, which ask for that very key.
        if (id == Shared::SkillId::Invalid || !skills.Skills().Contains(Shared::SkillKey{id, 1}))
            continue;
        // Skills without an owner pass for every hero. While no hero stands there is nothing to
        // compare with, so owned skills pass too.
        if (const auto owner = skills.Get(Shared::SkillKey{id, 1}).HeroBasicSkillOwner;
            hero && owner && *owner != hero->StaticData().HeroType)
            continue;
        Widget* area = nullptr;
        // Watch skills share the active area. A type that has no area stops the build with an
        // exception instead of leaving area null for the AddChild below.
        switch (const Shared::SkillType type = skills.GetSkillType(id)) {
            case Shared::SkillType::Active:
            case Shared::SkillType::Watch: area = _activeSkillArea; break;
            case Shared::SkillType::Passive: area = _passiveSkillArea; break;
            default:
                throw NotImplementedException(
                    Format("스킬 타입 [{0}]에 대한 처리가 구현되지 않았습니다.", EnumName(type)));
        }
        auto& button = area->AddChild<LearnSkillButton>("_" + EnumName(id));
        button.Initialize(*_scene, id);
        _learnSkillButtons.push_back(&button);
    }
}

// The hero is cleared before the buttons are rebuilt, because each new button reads its level from
// the hero; in the opposite order they would keep showing the old levels.
void LearnSkillGroup::Reset() {
    if (PlayerCharacter* hero = _scene->Hero(); hero && hero->Skills())
        hero->Skills()->DeactivateAndClearAllSkills(*hero, *_scene->CurrentStage());
    BuildButtons();
}

// Dummies

void SpawnMonsterGroup::Initialize(DPSViewerScene& scene, std::function<void()> closeRequester) {
    _dPSViewerScene = &scene;
    if (!_monsterTypeDropdown) {
        StretchOverParent();
        Image& panel = Panel(*this, "_spawnMonsterPanel");
        panel.AddChild<Label>("_title", "Dummies", HeadingText());
        _monsterTypeDropdown = &ScreenKit::Selector(panel, "_monsterTypeDropdown");
        panel.AddChild<Label>("_countCaption", "How many", CaptionText());
        _inputField = &ScreenKit::Field(panel, "_inputField");
        Widget& buttons = Grid(panel, "_buttons", 3, {316, SmallButtonHeight});
        _spawnButton = &GridButton(buttons, "_spawnButton", "Spawn");
        _resetButton = &GridButton(buttons, "_resetButton", "Reset");
        _continueButton = &GridButton(buttons, "_continueButton", "Continue", true);
    }
    Bind(*_spawnButton, *this, [this] { Spawn(); });
    Bind(*_resetButton, *this, [this] { _dPSViewerScene->KillAllDummies(); });
    Bind(*_continueButton, *this, std::move(closeRequester));
    // The names are collected afresh, so a second call does not list them twice. Their order must
    // stay that of the dropdown's options, because Spawn uses the chosen position as an index into
    // this vector.
    _spawnMonsterTypes.clear();
    for (const auto& [type, monster] : Shared::StaticDataRepository::Instance().Monsters().Monsters())
        if (monster.AIType == Shared::MonsterAIType::MeleeAttackAI)
            _spawnMonsterTypes.push_back(EnumName(monster.MonsterType));
    _monsterTypeDropdown->SetOptions(_spawnMonsterTypes);
}

// Leaves the panel open and the dummies already placed untouched, so several types can be mixed
// before Continue.
void SpawnMonsterGroup::Spawn() {
    const std::optional<int> count = TryParseInt(_inputField->Text());
    // Text that is no whole number is refused, and so is an empty list, where the index below
    // would have nothing to point at.
    if (!count || _spawnMonsterTypes.empty()) {
        Log::I().Error("몬스터 생성 개수를 확인해 주세요");
        return;
    }
    const auto type =
        ParseEnum<CharacterType>(_spawnMonsterTypes[static_cast<std::size_t>(_monsterTypeDropdown->Value())]);
    _dPSViewerScene->SpawnDummies(type, *count);
}

// Inspection

void ShowDPSDataGroup::Initialize(std::function<void()> closeAction) {
    if (!_closeButton) {
        StretchOverParent();
        Image& panel = Panel(*this, "_showDPSDataPanel");
        panel.PinTo(Anchor::Bottom, {0, 40});
        panel.SetPivot(Anchor::Bottom);
        _dataIndexStateText = &panel.AddChild<Label>("_dataIndexStateText", "", HeadingText());
        _totalDamageText = &panel.AddChild<Label>("_totalDamageText", "", BodyText());
        _totalDamageText->SetSize({900, 120});
        Widget& arrows = Grid(panel, "_arrows", 2, {480, SmallButtonHeight});
        _prevButton = &GridButton(arrows, "_prevButton", "Previous");
        _nextButton = &GridButton(arrows, "_nextButton", "Next");
        Widget& slicing = Grid(panel, "_slicing", 3, {316, SmallButtonHeight});
        _sliceSecondInputField = &ScreenKit::Field(slicing, "_sliceSecondInputField");
        _sliceSecondInputField->SetWidthMode(Sizing::Fill);
        _sliceButton = &GridButton(slicing, "_sliceButton", "Slice");
        _closeButton = &GridButton(slicing, "_closeButton", "Close", true);
    }
    // Neither arrow checks its range. They rely on Refresh, which hides each one at its own end of
    // the recording.
    Bind(*_prevButton, *this, [this] {
        --_curretIndex;
        Refresh();
    });
    Bind(*_nextButton, *this, [this] {
        ++_curretIndex;
        Refresh();
    });
    Bind(*_sliceButton, *this, [this] { Slice(); });
    Bind(*_closeButton, *this, std::move(closeAction));
}

// Keeps a pointer to the scene's recorder without owning it, and returns to the first window,
// since an index from an earlier recording may not exist in this one.
void ShowDPSDataGroup::SetDPSCheckerData(DPSChecker& checker) {
    _dpsChecker = &checker;
    _curretIndex = 0;
    Refresh();
}

// Does nothing until SetDPSCheckerData has supplied a recorder.
void ShowDPSDataGroup::Refresh() {
    if (!_dpsChecker)
        return;
    const int count = _dpsChecker->GetSliceDataCount();
    // The index counts from 0 and the label from 1: index 2 of 5 windows reads "3 / 5".
    _dataIndexStateText->SetPlainText(Format("{0} / {1}", _curretIndex + 1, count));
    // Before the first slicing there is no window to total.
    const float total = count == 0 ? 0 : _dpsChecker->GetSliceTotalDamage(_curretIndex);
    _totalDamageText->SetPlainText(Format("TotalDamage\n{0}", total));
    _dpsChecker->ShowDPSGraph(_curretIndex);
    // With three windows, index 2 hides Next because 2 < 2 fails, and index 0 hides Previous. With
    // one window or none, both are hidden at index 0.
    _nextButton->SetActive(_curretIndex < count - 1);
    _prevButton->SetActive(_curretIndex > 0);
}

// Uses the recorder without a null check, because the only handler that opens this panel also sets
// it. Either refusal returns before Refresh, so the screen keeps what it showed.
void ShowDPSDataGroup::Slice() {
    const std::optional<float> seconds = TryParseFloat(_sliceSecondInputField->Text());
    if (!seconds) {
        Log::I().Error("분할 초 설정 텍스트 필드에 잘못된 값이 들어왔습니다. 확인이 필요합니다.");
        return;
    }
    // A length that would never close a window is refused like unreadable text, but it is the developer's slip,
    // not a fault of the game.
    if (!_dpsChecker->SliceData(*seconds)) {
        Log::I().Warn("분할 초 설정 텍스트 필드에 잘못된 값이 들어왔습니다. 확인이 필요합니다.");
        return;
    }
    Refresh();
}

// The root

DPSViewerUIRoot::DPSViewerUIRoot() {
    // Only builds the widgets. The bar's buttons have no action until InitializeForSpawnHero binds
    // them.
    StretchOverParent();
    _selectCharacterGroup = &AddChild<SelectCharacterGroup>("SelectCharacterGroup");
    _learnSkillGroup = &AddChild<LearnSkillGroup>("LearnSkillGroup");
    _spawnMonsterGroup = &AddChild<SpawnMonsterGroup>("SpawnMonsterGroup");
    _showDPSDataGroup = &AddChild<ShowDPSDataGroup>("ShowDPSDataGroup");
    // Left of the column of the stage screen's pause and speed buttons, which runs down its right edge.
    Widget& bar = Grid(*this, "_dpsViewerButtons", 3, {280, SmallButtonHeight});
    bar.PinTo(Anchor::TopLeft, {ScreenMargin, -560});
    bar.SetPivot(Anchor::TopLeft);
    _learnSkillButton = &GridButton(bar, "_learnSkillButton", "Skills");
    _spawnMonsterButton = &GridButton(bar, "_spawnMonsterButton", "Dummies");
    _dpsRecordButton = &GridButton(bar, "_dpsRecordButton", "Record", true);
    _dpsStopRecrodButton = &GridButton(bar, "_dpsStopRecrodButton", "Stop", true);
    _showRecordDataButton = &GridButton(bar, "_showRecordDataButton", "Show record");
    _dpsRecordTimeText = &AddChild<Label>("_dpsRecordTimeText", "", HeadingText().Sized(44));
    _dpsRecordTimeText->SetSize({400, 140});
    // Beside the pause button, clear of the hero that the camera keeps in the middle.
    _dpsRecordTimeText->PinTo(Anchor::TopLeft, {40, -260});
}

// A widget named in neither list keeps its state, so a handler must name everything it wants
// changed. The hidden list is applied last and wins for a widget named in both.
void DPSViewerUIRoot::Show(std::initializer_list<Widget*> shown, std::initializer_list<Widget*> hidden) {
    for (Widget* widget : shown)
        widget->SetActive(true);
    for (Widget* widget : hidden)
        widget->SetActive(false);
}

void DPSViewerUIRoot::Initialize(DPSViewerScene& scene) {
    _dpsViewrScene = &scene;
    _selectCharacterGroup->Initialize(scene, [this] { CloseSpawnCharacterGroup(); });
    Show({_selectCharacterGroup},
         {_dpsStopRecrodButton, _spawnMonsterGroup, _spawnMonsterButton, _learnSkillGroup, _learnSkillButton,
          _dpsRecordButton, _showDPSDataGroup, _showRecordDataButton, _dpsRecordTimeText});
    isRecord = false;
}

// Needs the scene stored by Initialize, and the hero already in place: the skill panel is filled
// here and leaves out other heroes' basic skills only if it can ask who stands.
void DPSViewerUIRoot::InitializeForSpawnHero() {
    Show({_learnSkillButton, _spawnMonsterButton, _dpsRecordButton},
         {_learnSkillGroup, _spawnMonsterGroup, _dpsStopRecrodButton, _showDPSDataGroup, _showRecordDataButton,
          _dpsRecordTimeText});
    Bind(*_learnSkillButton, *this, [this] { OnLearnSkillButtonClick(); });
    Bind(*_spawnMonsterButton, *this, [this] { OnSpawnMonsterButtonClick(); });
    Bind(*_dpsRecordButton, *this, [this] { OnDPSRecordButtonClick(); });
    Bind(*_dpsStopRecrodButton, *this, [this] { OnDPSStopRecordButtonClick(); });
    Bind(*_showRecordDataButton, *this, [this] { OnClickShowRecordButtonClick(); });
    _learnSkillGroup->Initialize(*_dpsViewrScene, [this] { CloseLearnSkillGroup(); });
    _spawnMonsterGroup->Initialize(*_dpsViewrScene, [this] { CloseSpawnMonsterGroup(); });
    _showDPSDataGroup->Initialize([this] { CloseShowDPSDataGroup(); });
}

// Writes only while recording, with one decimal: 12.34 reads "12.3" above "sec".
void DPSViewerUIRoot::UpdateLogic(float now) {
    if (isRecord)
        _dpsRecordTimeText->SetPlainText(Format("{0:N1}", _dpsViewrScene->GetDPSChecker().GetRecordTime(now)) +
                                         "\nsec");
}

// The pause set here is lifted by CloseLearnSkillGroup, which the panel reaches through its
// Continue button; the dummy panel pairs its two handlers the same way.
void DPSViewerUIRoot::OnLearnSkillButtonClick() {
    Show({_learnSkillGroup}, {_learnSkillButton, _dpsRecordButton, _dpsStopRecrodButton, _spawnMonsterButton});
    _dpsViewrScene->TimeScale().PauseTimeScale();
}

void DPSViewerUIRoot::CloseLearnSkillGroup() {
    Show({_learnSkillButton, _dpsRecordButton, _spawnMonsterButton}, {_learnSkillGroup, _dpsStopRecrodButton});
    _dpsViewrScene->TimeScale().ResumeTimeScale();
}

void DPSViewerUIRoot::OnSpawnMonsterButtonClick() {
    Show({_spawnMonsterGroup}, {_spawnMonsterButton, _learnSkillButton, _dpsRecordButton, _dpsStopRecrodButton});
    _dpsViewrScene->TimeScale().PauseTimeScale();
}

void DPSViewerUIRoot::CloseSpawnMonsterGroup() {
    Show({_spawnMonsterButton, _learnSkillButton, _dpsRecordButton}, {_spawnMonsterGroup, _dpsStopRecrodButton});
    _dpsViewrScene->TimeScale().ResumeTimeScale();
}

// Resumes no time, since showing the hero selection paused none. The bar's buttons are brought up
// by InitializeForSpawnHero, not here.
void DPSViewerUIRoot::CloseSpawnCharacterGroup() {
    Show({}, {_selectCharacterGroup});
}

// The buttons that open panels are hidden for the length of the recording, so none of those panels
// can pause the stage in the middle of it.
void DPSViewerUIRoot::OnDPSRecordButtonClick() {
    Show({_dpsStopRecrodButton, _dpsRecordTimeText},
         {_dpsRecordButton, _learnSkillButton, _spawnMonsterButton, _showRecordDataButton});
    _dpsViewrScene->GetDPSChecker().StartDPSRecrod();
    isRecord = true;
}

// The first stop is what brings up the button for showing a record; until then it stays hidden, as
// there is nothing to read back.
void DPSViewerUIRoot::OnDPSStopRecordButtonClick() {
    Show({_dpsRecordButton, _learnSkillButton, _spawnMonsterButton, _showRecordDataButton},
         {_dpsStopRecrodButton, _dpsRecordTimeText});
    _dpsViewrScene->GetDPSChecker().StopDPSRecord();
    isRecord = false;
}

// Leaves three things for CloseShowDPSDataGroup to undo: the graph drawn through
// SetDPSCheckerData, the pause and the inspection look. Anything added here needs its counterpart
// there.
void DPSViewerUIRoot::OnClickShowRecordButtonClick() {
    Show({_showDPSDataGroup},
         {_showRecordDataButton, _learnSkillButton, _spawnMonsterButton, _dpsRecordButton, _dpsStopRecrodButton});
    _showDPSDataGroup->SetDPSCheckerData(_dpsViewrScene->GetDPSChecker());
    _dpsViewrScene->TimeScale().PauseTimeScale();
    _dpsViewrScene->SettingShowDPS();
}

void DPSViewerUIRoot::CloseShowDPSDataGroup() {
    Show({_showRecordDataButton, _learnSkillButton, _spawnMonsterButton, _dpsRecordButton},
         {_dpsStopRecrodButton, _showDPSDataGroup});
    _dpsViewrScene->GetDPSChecker().HideDPSGraph();
    _dpsViewrScene->TimeScale().ResumeTimeScale();
    _dpsViewrScene->SettingBasic();
}

}  // namespace Vexel
