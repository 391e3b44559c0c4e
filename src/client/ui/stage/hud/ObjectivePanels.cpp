/*
 * Builds and animates the stage HUD's objective panels, quest rows and ally panels.
 * StageObjectivePanels makes the fixed panels once in its constructor, and its Initialize hides
 * the three objective panels and empties the quest stack before a stage asks for what it needs.
 * Each getter named Initialize...Displayer shows its panel and returns it, and the caller then
 * fills it through the panel's own Initialize and text setters. Quest rows and ally panels come
 * from the resource pool as they are added and are refreshed through UpdateLogic. The three
 * objective panels share one entrance animation, and every animation kept in a member is killed
 * before a new one replaces it.
 */
#include "client/ui/stage/hud/ObjectivePanels.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/stages/ChallengeRepositories.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
// White with no alpha, so that fading the alpha up from it ends in plain opaque white with no
// other tint left over.
constexpr Color ClearWhite{1, 1, 1, 0};
// The panels' resting size, which is also where the appearing sequence ends its resize, so the
// background comes to rest exactly over its panel.
constexpr float PanelWidth = 1000;
constexpr float PanelHeight = 150;

// An empty address gives no sprite and never reaches the pool, so callers may pass an optional
// icon path as it is.
const Sprite* LoadSprite(const std::string& address) {
    return address.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(address);
}

// The background keeps out of the panel's column layout, so it takes no slot among the texts and
// can be far wider than the panel while it sweeps in. Anchored at the centre, it shrinks evenly
// from both sides. It has to be added before the texts to be drawn behind them.
Image& PanelBackground(Widget& panel) {
    Image& background = panel.AddChild<Image>("_background", HudPanelShape());
    background.SetAnchors(Anchor::Center, Anchor::Center);
    background.SetSize({PanelWidth, PanelHeight});
    background.SetIgnoresLayout(true);
    return background;
}

void SetUpPanel(Widget& panel) {
    panel.SetSize({PanelWidth, PanelHeight});
    panel.ReceivesInput = false;
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 4, .Padding = Insets(60, 14)});
}

// The description takes whatever height the amount line leaves in the column, so the amount stays
// at the bottom of the panel however short the description is.
Label& AddDescription(Widget& panel) {
    Label& description = panel.AddChild<Label>("_descriptionText", "", BodyText().Sized(32));
    description.SetHeightMode(Sizing::Fill);
    return description;
}

Widget& AddAmountRow(Widget& panel) {
    Widget& amounts = panel.AddChild<Widget>("_amounts");
    amounts.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Horizontal = Align::Center});
    return amounts;
}

}  // namespace

// Reaching the target exactly counts as done: 9 of 10 is red, 10 of 10 is green. The colour is
// rich text markup inside the string, so it covers the achieved number only and the label's own
// colour stays free for the fades.
std::string AssignmentAmountText(float achieved, float target) {
    return Format("<color={0}>{1}</color> / {2:0}", achieved < target ? "red" : "green", achieved, target);
}

// Quest rows

QuestDisplayer::QuestDisplayer() {
    SetSize({Width, Height});
    SetAnchors(Anchor::Top, Anchor::Top);
    SetPivot(Anchor::Top);
    ReceivesInput = false;
    _questBackgroundImage = &AddChild<Image>("_questBackgroundImage");
    _questBackgroundImage->StretchOverParent();
    // Both effects light the row from behind its icon and text, so that what the quest asks reads from the first
    // frame: the creation effect stands in for the background until it comes, and the blink rings the row.
    _creationEffectImage = &AddChild<Image>("_creationEffectImage", Shape{.Top = Color::FromHex(0x6b4a12),
                                                                          .Bottom = Color::FromHex(0x3a2608),
                                                                          .Radius = 24,
                                                                          .Border = Colors::Primary,
                                                                          .BorderWidth = 4,
                                                                          .Halo = Colors::Primary.WithAlpha(0.6f),
                                                                          .HaloWidth = 14});
    _creationEffectImage->StretchOverParent();
    _blinkEffectImage = &AddChild<Image>("_blinkEffectImage", Shape{.Top = Color::Clear,
                                                                    .Radius = 24,
                                                                    .Border = Color::White,
                                                                    .BorderWidth = 5,
                                                                    .Halo = Color::White.WithAlpha(0.7f),
                                                                    .HaloWidth = 16});
    _blinkEffectImage->StretchOverParent();
    // The children from here on are added after the effects and so are drawn over them. The reward
    // square fills the row's left end, from 10 to 110.
    _rewardBackgroundImage = &AddChild<Image>("_rewardBackgroundImage", Shape{.Top = Color::White, .Radius = 20});
    _rewardBackgroundImage->PinTo(Anchor::Left, {10, 0});
    _rewardBackgroundImage->SetSize({100, 100});
    _rewardImage = &_rewardBackgroundImage->AddChild<Image>("_rewardImage");
    _rewardImage->StretchOverParent({8, 8, 8, 8});
    _clockImage = &AddChild<Image>("_clockImage");
    _clockImage->SetSprite(LoadSprite("Stages/UIs/HUDs/QuestDisplayerGroup/Clock"));
    _clockImage->PinTo(Anchor::TopRight, {-12, -10});
    _clockImage->SetSize({40, 40});
    _descriptionText = &AddChild<Label>("_descriptionText", "", CaptionText().Sized(26).Aligned(TextAlign::Left));
    // The side insets keep the text clear of its neighbours: 122 passes the reward square, which
    // ends at 110, and 150 leaves room for the timer (130 wide, 10 from the edge) and the result
    // (130 wide, 16 from the edge). Of the row's 520, 248 remain for the description.
    _descriptionText->StretchOverParent({122, 8, 150, 8});
    _resultText = &AddChild<Label>("_resultText", "", HeadingText().Sized(32).OnOneLine());
    _resultText->PinTo(Anchor::Right, {-16, 0});
    _resultText->SetSize({130, 50});
    _timerBackgroundImage = &AddChild<Image>("_timerBackgroundImage");
    _timerBackgroundImage->PinTo(Anchor::BottomRight, {-10, 10});
    _timerBackgroundImage->SetSize({130, 50});
    _timerText = &_timerBackgroundImage->AddChild<Label>("_timerText", "", NumberText().Sized(30).OnOneLine());
    _timerText->StretchOverParent();
}

// Rows are reused through the pool, so this has to undo whatever the previous quest left behind as
// well as choose the normal or special look. The background and timer start hidden and are
// switched on by the creation sequence; the result stays hidden until the quest finishes.
void QuestDisplayer::Initialize(bool isSpecial) {
    _questBackgroundImage->SetSprite(
        LoadSprite(isSpecial ? SPECIAL_QUEST_BACKGROUND_PATH : NORMAL_QUEST_BACKGROUND_PATH));
    _timerBackgroundImage->SetSprite(
        LoadSprite(isSpecial ? SPECIAL_QUEST_TIMER_BACKGROUND_PATH : NORMALL_QUEST_TIMER_BACKGROUND_PATH));
    _rewardBackgroundImage->SetColor(isSpecial ? SPECIAL_QUEST_REWARD_BACKGROUND_COLOR
                                               : NORMAL_QUEST_REWARD_BACKGROUND_COLOR);
    // These are the four graphics that DisplayFinishQuest tints grey, so a graphic added to that
    // tint must be added here too. The casts are needed because a braced list must have one
    // element type and this one mixes images and labels.
    for (Graphic* graphic : {static_cast<Graphic*>(_questBackgroundImage), static_cast<Graphic*>(_rewardImage),
                             static_cast<Graphic*>(_clockImage), static_cast<Graphic*>(_descriptionText)})
        graphic->SetColor(Color::White);
    _questBackgroundImage->SetActive(false);
    _timerBackgroundImage->SetActive(false);
    _creationEffectImage->SetActive(false);
    _blinkEffectImage->SetActive(false);
    _resultText->SetActive(false);
}

// Seconds are rounded up, so 00:00 appears only once the time is really over, and a finish time
// already past stays at zero. With the finish at 110, a time of 104.5 leaves 5.5, shown as 00:06
// in green; at 105 it becomes 00:05 and turns red. A remainder of 125.3 gives 126 seconds, shown
// as 02:06.
void QuestDisplayer::UpdateTimer(float now) {
    const int seconds = std::max(0, CeilToInt(_timerFinishesAt - now));
    _timerText->SetColor(seconds < 6 ? Red : Green);
    _timerText->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

// Announces a quest that has not started yet, so the countdown shows the wait before it. Times are
// absolute on the same clock that UpdateTimer is given: created at 100 with a wait of 10, the row
// counts down to 110. The background and timer come on only after CREATION_EFFECT_LENGTH, while
// the texts are set at once.
void QuestDisplayer::DisplayCreateQuest(const std::string& rewardIconPath, bool showClock,
                                        const std::string& description, float createdAt, float waitTime) {
    _rewardImage->SetSprite(LoadSprite(rewardIconPath));
    _clockImage->SetActive(showClock);
    _descriptionText->SetText(description);
    _timerFinishesAt = createdAt + waitTime;
    // Fills the label straight away, so a reused row does not show its previous quest's time until
    // the next frame's update.
    UpdateTimer(createdAt);
    _creationSequence.Kill();
    _creationSequence = Tweens::Sequence(*this)
                            .AppendCallback([this] {
                                _creationEffectImage->SetActive(true);
                                _creationEffectImage->SetAlpha(1);
                            })
                            .AppendInterval(CREATION_EFFECT_LENGTH)
                            .AppendCallback([this] {
                                _creationEffectImage->SetActive(false);
                                _questBackgroundImage->SetActive(true);
                                _timerBackgroundImage->SetActive(true);
                            })
                            .Append(Tweens::Fade(*_creationEffectImage, 0, 1));
    Blink();
}

// Every change of the quest's state blinks the row. Colour and alpha go back to full white first,
// because the last blink faded the image out, or may still be doing so when states follow each
// other within a second.
void QuestDisplayer::Blink() {
    _blinkEffectImage->SetActive(true);
    _blinkEffectImage->SetColor(Color::White);
    _blinkEffectSequence.Kill();
    _blinkEffectSequence =
        Tweens::Sequence(*this).Append(Tweens::Fade(*_blinkEffectImage, 0, 1)).AppendCallback([this] {
            _blinkEffectImage->SetActive(false);
        });
}

// Turns the same countdown from the wait into the quest's own time limit by moving the finish
// time. The reward icon and the clock stay as DisplayCreateQuest set them.
void QuestDisplayer::DisplayStartQuest(const std::string& description, float startedAt, float questTime) {
    Blink();
    _descriptionText->SetText(description);
    _timerFinishesAt = startedAt + questTime;
    UpdateTimer(startedAt);
}

// The result takes over the right end of the row, so the timer is hidden first. The group goes on
// updating this row's timer label, which has no visible effect while its background is inactive.
// The row keeps its place in the stack, greyed over one second, until the group is initialized
// again.
void QuestDisplayer::DisplayFinishQuest(bool success) {
    _timerBackgroundImage->SetActive(false);
    _resultText->SetActive(true);
    _resultText->SetText(Localize(success ? "UI_QUEST_CLEAR" : "UI_QUEST_FAILED"));
    Blink();
    _finishSequence.Kill();
    _finishSequence = Tweens::Sequence(*this)
                          .Append(Tweens::Tint(*_questBackgroundImage, Grey, 1))
                          .Join(Tweens::Tint(*_descriptionText, Grey, 1))
                          .Join(Tweens::Tint(*_rewardImage, Grey, 1))
                          .Join(Tweens::Tint(*_clockImage, Grey, 1));
}

QuestDisplayerGroup::QuestDisplayerGroup() {
    SetSize({QuestDisplayer::Width, HeadingHeight});
    ReceivesInput = false;
    // The heading, or the empty line in its place, keeps the top; the group grows by its rows, so that what stands
    // below it in a column starts under the last one.
    Widget& heading = AddChild<Widget>("_heading");
    heading.PinTo(Anchor::Top);
    heading.SetSize({QuestDisplayer::Width, HeadingHeight});
    _emptyQuestBackground = &heading.AddChild<Image>("_emptyQuestBackground", PillShape(Colors::Inset.WithAlpha(0.6f)));
    _emptyQuestBackground->StretchOverParent();
    _emptyQuestBackground
        ->AddChild<Label>("_emptyText", Localize("UI_QUEST_EMPTY"), CaptionText().Sized(26).Tinted(Colors::TextDim))
        .StretchOverParent({16, 4, 16, 4});
    _questTextImage =
        &heading.AddChild<Label>("_questTextImage", Localize("UI_QUEST_TITLE"),
                                 HeadingText().Tinted(Colors::Primary).Aligned(TextAlign::Left).OnOneLine());
    _questTextImage->StretchOverParent();
    // The rows hang from under the heading.
    _rows = &AddChild<Widget>("_rows");
    _rows->PinTo(Anchor::Top, {0, -HeadingHeight});
    // The container has no height of its own: rows are placed in it by coordinates, and the
    // group's own height is what tells the side column how much room they take.
    _rows->SetSize({QuestDisplayer::Width, 0});
}

// Returns to the empty state and gives all rows back to the pool. Each row is detached before it
// goes back, so it no longer hangs under this group. Row references and indices handed out earlier
// must not be used after this, since the pool may give the same object to someone else.
void QuestDisplayerGroup::Initialize() {
    _emptyQuestBackground->SetActive(true);
    _questTextImage->SetActive(false);
    for (QuestDisplayer* row : _questDisplayers) {
        row->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(QuestDisplayer::TEMPLATE_PATH, *row);
    }
    _questDisplayers.clear();
    questYPosition = 0;
    SetHeight(HeadingHeight);
}

// Stacks rows downwards, where y is negative. The first row sits at 0 and moves questYPosition to
// -120, the second sits at -120 and moves it to -240; the group's height becomes 80 + 120 = 200,
// then 320. The returned row stays in the group's list and is valid until the next Initialize.
QuestDisplayer& QuestDisplayerGroup::AddQuestDisplayer(bool isSpecial) {
    auto& row = ResourcePool::Instance().InstantiateFromResource<QuestDisplayer>(QuestDisplayer::TEMPLATE_PATH);
    row.Initialize(isSpecial);
    if (_questDisplayers.empty()) {
        _emptyQuestBackground->SetActive(false);
        _questTextImage->SetActive(true);
    }
    row.SetParent(_rows, Keep::Local);
    // Position and scale are set after parenting, because a pooled row still carries the local
    // values of its last use, and Keep::Local retains them.
    row.SetAnchoredPosition({0, questYPosition});
    row.SetLocalScale(1);
    _questDisplayers.push_back(&row);
    questYPosition = row.AnchoredPosition().Y - row.Size().Y;
    SetHeight(HeadingHeight - questYPosition);
    return row;
}

void QuestDisplayerGroup::UpdateDisplayers(float now) {
    for (QuestDisplayer* row : _questDisplayers)
        row->UpdateTimer(now);
}

// The objective panels

Tween MakeAppearingSequence(Widget& owner, const AppearingPanel& panel) {
    Tween texts = Tweens::Sequence(owner);
    for (std::size_t i = 0; i < panel.Texts.size(); ++i) {
        Tween fade = Tweens::Fade(*panel.Texts[i], 1, 1).From(0.0f);
        texts = i == 0 ? texts.Append(fade) : texts.Join(fade);
    }
    return Tweens::Sequence(owner)
        .OnStart([panel] {
            panel.Background->SetColor(ClearWhite);
            for (Graphic* text : panel.Texts)
                text->SetColor(ClearWhite);
        })
        .Append(Tweens::Resize(*panel.Background, {PanelWidth, PanelHeight}, 1).From(Vec2{10000, PanelHeight}))
        .Join(Tweens::Fade(*panel.Background, 1, 1).From(0.0f))
        .Append(texts);
}

ChallengeObjectiveDisplayer::ChallengeObjectiveDisplayer() {
    SetUpPanel(*this);
    _background = &PanelBackground(*this);
    _challengeObjectiveDescriptionText =
        &AddChild<Label>("_challengeObjectiveDescriptionText", "", BodyText().Sized(32));
    _challengeObjectiveDescriptionText->SetHeightMode(Sizing::Fill);
    _challengeObjectiveAmountText =
        &AddChild<Label>("_challengeObjectiveAmountText", "", NumberText().Sized(34).OnOneLine());
}

void ChallengeObjectiveDisplayer::Initialize(const Shared::StaticDataRepository& data,
                                             Shared::ChallengeObjectiveType type, float targetAmount,
                                             Shared::SkillId targetSkill) {
    _challengeObjectiveDescriptionText->SetText(
        data.ChallengeObjectives().Get(type).GetDescription(targetAmount, targetSkill));
    // The count starts at zero here; later progress comes from the caller, who passes the target
    // again each time.
    SetChallengeObjectiveAmountText(0, ToInt(targetAmount));
    _sequence.Kill();
    _sequence = MakeAppearingSequence(
        *this, {_background, {_challengeObjectiveDescriptionText, _challengeObjectiveAmountText}});
}

void ChallengeObjectiveDisplayer::SetChallengeObjectiveAmountText(int achieved, int target) {
    _challengeObjectiveAmountText->SetText(
        Format("<color={0}>{1:0}</color> / {2:0}", achieved < target ? "red" : "green", achieved, target));
}

DefenceAssignmentDisplayer::DefenceAssignmentDisplayer() {
    SetUpPanel(*this);
    _background = &PanelBackground(*this);
    _descriptionText = &AddDescription(*this);
    Widget& amounts = AddAmountRow(*this);
    _amountText = &amounts.AddChild<Label>("_amountText", "", NumberText().Sized(34).OnOneLine());
    _clockIcon = &amounts.AddChild<Image>("_clockIcon");
    _clockIcon->SetSprite(LoadSprite("Stages/UIs/HUDs/QuestDisplayerGroup/Clock"));
    _clockIcon->SetSize({40, 40});
    _remainingTimeText = &amounts.AddChild<Label>("_remainingTimeText", "", NumberText().Sized(34).OnOneLine());
}

// Shows the panel itself, because a previous Finalize ends by deactivating it. A time limit of
// zero or less means there is none, and then the clock and the seconds are hidden and left out of
// the entrance.
void DefenceAssignmentDisplayer::Initialize(const Shared::DefenceAssignmentStaticData& assignment) {
    SetActive(true);
    _descriptionText->SetText(assignment.Description);
    // The fraction of the target is dropped for display, so 12.7 starts as 0 of 12.
    SetDefenceAssignmentAmountText(0, std::trunc(assignment.TargetAmount));
    // The closing animation of Finalize may still be running on these same graphics, and it would
    // fade them out and hide the panel, so it is stopped before the new entrance is built.
    _sequence.Kill();
    const bool hasTimeLimit = assignment.TimeLimit > 0;
    _clockIcon->SetActive(hasTimeLimit);
    _remainingTimeText->SetActive(hasTimeLimit);
    _clockIcon->SetColor(ClearWhite);
    _remainingTimeText->SetColor(ClearWhite);
    AppearingPanel panel{_background, {_descriptionText, _amountText}};
    if (hasTimeLimit) {
        _remainingTimeText->SetText(std::to_string(ToInt(assignment.TimeLimit)));
        panel.Texts.push_back(_clockIcon);
        panel.Texts.push_back(_remainingTimeText);
    }
    _sequence = MakeAppearingSequence(*this, panel);
}

void DefenceAssignmentDisplayer::SetDefenceAssignmentAmountText(float achieved, float target) {
    _amountText->SetText(AssignmentAmountText(achieved, target));
}

// From five seconds down the number turns red. Nothing here turns it white again if the time goes
// back up; only Initialize resets the colour.
void DefenceAssignmentDisplayer::SetRemainingTimeText(int secondsLeft) {
    _remainingTimeText->SetText(std::to_string(secondsLeft));
    if (secondsLeft <= 5)
        _remainingTimeText->SetColor(Red);
}

// Takes about two seconds: the description holds its verdict colour for one, then everything fades
// together. Killing the entrance first matters when an assignment ends within its first moments,
// as both would drive the same alphas. The fades start from full alpha, so parts that had not yet
// appeared are shown fading out as well.
void DefenceAssignmentDisplayer::Finalize(bool achieved) {
    _sequence.Kill();
    _sequence = Tweens::Sequence(*this)
                    .OnStart([this, achieved] { _descriptionText->SetColor(achieved ? Green : Red); })
                    .AppendInterval(1)
                    .Append(Tweens::Fade(*_background, 0, 1).From(1.0f))
                    .Join(Tweens::Fade(*_descriptionText, 0, 1).From(1.0f))
                    .Join(Tweens::Fade(*_amountText, 0, 1).From(1.0f))
                    .Join(Tweens::Fade(*_clockIcon, 0, 1).From(1.0f))
                    .Join(Tweens::Fade(*_remainingTimeText, 0, 1).From(1.0f))
                    .OnComplete([this] { SetActive(false); });
}

SpecialDefenceAssignmentDisplayer::SpecialDefenceAssignmentDisplayer() {
    SetUpPanel(*this);
    _background = &PanelBackground(*this);
    _descriptionText = &AddDescription(*this);
    Widget& amounts = AddAmountRow(*this);
    _difficultyText =
        &amounts.AddChild<Label>("_difficultyText", "", HeadingText().Sized(34).Tinted(Colors::Primary).OnOneLine());
    _amountText = &amounts.AddChild<Label>("_amountText", "", NumberText().Sized(34).OnOneLine());
}

// Unlike the defence panel, this one does not activate itself;
// InitializeSpecialDefenceAssignmentDisplayer on the root does that and makes the room for it.
void SpecialDefenceAssignmentDisplayer::Initialize(const Shared::SpecialDefenceAssignmentStaticData& assignment) {
    _descriptionText->SetText(assignment.Description);
    SetSpecialDefenceAssignmentAmountText(0, std::trunc(assignment.TargetAmount));
    // The difficulty is not stored as such but read from the reward: any additional coins mean the
    // S label, none the A label.
    _difficultyText->SetText(
        Localize(assignment.AdditionalTemporarySpaceCoins > 0 ? "UI_DIFFICULTY_S" : "UI_DIFFICULTY_A"));
    _sequence.Kill();
    _sequence = MakeAppearingSequence(*this, {_background, {_descriptionText, _amountText, _difficultyText}});
}

void SpecialDefenceAssignmentDisplayer::SetSpecialDefenceAssignmentAmountText(float achieved, float target) {
    _amountText->SetText(AssignmentAmountText(achieved, target));
}

// Ally panels

AllyCharacterDisplayer::AllyCharacterDisplayer() : Image(HudPanelShape()) {
    SetSize({300, 96});
    ReceivesInput = false;
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 10, .Padding = Insets(8), .Vertical = Align::Center});
    _profileImage = &AddChild<Image>("_profileImage");
    _profileImage->SetSize({80, 80});
    _deadIcon = &_profileImage->AddChild<Label>("_deadIcon", "💀", HeadingText().Sized(48));
    _deadIcon->StretchOverParent();
    _hpBar = &AddChild<HudBar>("_hpBar", Colors::Positive, 28);
    _hpBar->SetWidthMode(Sizing::Fill);
}

// The panel may be a reused one, so portrait, icon, bar, position and scale are all set afresh.
void AllyCharacterDisplayer::Initialize(Character& ally, const std::string& portraitPath, Color hpBarColor) {
    _allyCharacter = CharacterHandle(ally);
    _profileImage->SetSprite(LoadSprite(portraitPath));
    // The portrait's colour and the dead icon have to be reset together: SetDeadIcon judges by the
    // icon alone and would leave a grey portrait grey if the icon were already off.
    _profileImage->SetColor(Color::White);
    _deadIcon->SetActive(false);
    // A maximum of zero gives an empty bar rather than a division by zero.
    _hpBar->SetValue(ally.MaxHP() > 0 ? ally.CurrentHP() / ally.MaxHP() : 0);
    _hpBar->SetFillColor(hpBarColor);
    SetLocalPosition({0, 0});
    SetLocalScale(1);
}

// Once the ally no longer exists the handle gives null, and the panel simply keeps what it showed
// last.
void AllyCharacterDisplayer::UpdateLogic() {
    const Character* ally = _allyCharacter.Get();
    if (!ally)
        return;
    // Its action controller says so, and its hit points agree.
    SetDeadIcon(ally->IsDead() && ally->CurrentHP() <= 0);
    _hpBar->SetValue(ally->MaxHP() > 0 ? ally->CurrentHP() / ally->MaxHP() : 0);
}

// The icon's active flag doubles as the remembered state, so the portrait is recoloured only when
// the ally dies or comes back, not every frame.
void AllyCharacterDisplayer::SetDeadIcon(bool isDead) {
    if (_deadIcon->IsActive() == isDead)
        return;
    _deadIcon->SetActive(isDead);
    _profileImage->SetColor(isDead ? Grey : Color::White);
}

// The root's panels

StageObjectivePanels::StageObjectivePanels() {
    StretchOverParent();
    SetIgnoresLayout(true);
    ReceivesInput = false;
    _objectiveColumn = &AddChild<Widget>("_objectiveColumn");
    // The gap is 180 - 150 = 30, so one panel and its gap together take exactly
    // SpecialAssignmentShift. Changing PanelHeight keeps that sum, but a height above 180 would
    // make the gap negative. The order of adding below is the order from top to bottom.
    _objectiveColumn->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = SpecialAssignmentShift - PanelHeight});
    _objectiveColumn->PinTo(Anchor::Top, {0, -HudObjectivesTop});
    _challengeObjectiveDisplayer =
        &_objectiveColumn->AddChild<ChallengeObjectiveDisplayer>("_challengeObjectiveDisplayer");
    _specialDefenceAssignmentDisplayer =
        &_objectiveColumn->AddChild<SpecialDefenceAssignmentDisplayer>("_specialDefenceAssignmentDisplayer");
    _defenceAssignmentDisplayer =
        &_objectiveColumn->AddChild<DefenceAssignmentDisplayer>("_defenceAssignmentDisplayer");
    _sideColumn = &AddChild<Widget>("_sideColumn");
    _sideColumn->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Spacing / 2, .Horizontal = Align::Start});
    _sideColumn->PinTo(Anchor::TopLeft, {ScreenMargin, -HudSideTop});
    _questDisplayerGroup = &_sideColumn->AddChild<QuestDisplayerGroup>("_questDisplayerGroup");
    _allyCharacterGroup = &_sideColumn->AddChild<Widget>("_allyCharacterGroup");
    _allyCharacterGroup->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing / 3, .Horizontal = Align::Start});
}

// The quest stack is emptied for every stage type, so rows of an earlier stage go back to the pool
// even when the new stage does not show the stack.
void StageObjectivePanels::Initialize(StageType stageType) {
    _challengeObjectiveDisplayer->SetActive(false);
    _questDisplayerGroup->Initialize();
    _questDisplayerGroup->SetActive(stageType == StageType::ChapterChallenge);
    _defenceAssignmentDisplayer->SetActive(false);
    _specialDefenceAssignmentDisplayer->SetActive(false);
}

void StageObjectivePanels::UpdateLogic(float now) {
    if (_questDisplayerGroup->IsActive())
        _questDisplayerGroup->UpdateDisplayers(now);
    // Ally panels are held through handles, so one that has been destroyed elsewhere is skipped
    // instead of being dereferenced.
    for (const Handle<AllyCharacterDisplayer>& ally : _allyCharacterDisplayers)
        if (AllyCharacterDisplayer* panel = ally.Get())
            panel->UpdateLogic();
}

// New rows go to the end, so the index is the count after adding less one: the first quest gets 0,
// the second 1. The index stays good until the group is initialized again.
int StageObjectivePanels::AddQuestDisplayer(bool isSpecial) {
    _questDisplayerGroup->AddQuestDisplayer(isSpecial);
    return _questDisplayerGroup->Count() - 1;
}

// An index outside the stack gives null, which callers have to check; the range test also keeps
// the group's bounds-checked access from throwing.
QuestDisplayer* StageObjectivePanels::FindQuestDisplayer(int row) const {
    return row >= 0 && row < _questDisplayerGroup->Count() ? &_questDisplayerGroup->Row(row) : nullptr;
}

ChallengeObjectiveDisplayer& StageObjectivePanels::InitializeChallengeObjectiveDisplayer() {
    _challengeObjectiveDisplayer->SetActive(true);
    return *_challengeObjectiveDisplayer;
}

DefenceAssignmentDisplayer& StageObjectivePanels::InitializeDefenceAssignmentDisplayer() {
    _defenceAssignmentDisplayer->SetActive(true);
    return *_defenceAssignmentDisplayer;
}

// The column's spacing is such that the special panel above pushes the defence panel down by the shift.
SpecialDefenceAssignmentDisplayer& StageObjectivePanels::InitializeSpecialDefenceAssignmentDisplayer() {
    const Vec2 side = _sideColumn->AnchoredPosition();
    // The shift is relative to the present position, so each call moves the side column down by
    // another 180. It should be called once for each special assignment panel that is to be shown.
    _sideColumn->SetAnchoredPosition({side.X, side.Y - SpecialAssignmentShift});
    _specialDefenceAssignmentDisplayer->SetActive(true);
    return *_specialDefenceAssignmentDisplayer;
}

void StageObjectivePanels::AddAllyCharacterDisplayer(Character& ally, const std::string& portraitPath,
                                                     Color hpBarColor) {
    auto& panel =
        ResourcePool::Instance().InstantiateFromResource<AllyCharacterDisplayer>(AllyCharacterDisplayer::TEMPLATE_PATH);
    // The panel is parented before it is initialized, because Initialize sets its position and
    // scale relative to the group.
    panel.SetParent(_allyCharacterGroup, Keep::Local);
    panel.SetActive(true);
    panel.Initialize(ally, portraitPath, hpBarColor);
    _allyCharacterDisplayers.emplace_back(panel);
}

}  // namespace Vexel
