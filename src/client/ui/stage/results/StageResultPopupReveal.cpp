/*
 * Builds and plays the single tween sequence that reveals a run's result and ends with the
 * buttons. Play first reserves the panel's height, then chains one sub-sequence per line, chosen
 * by whether the run was cleared and by the show flags. Work happens at two moments: amounts,
 * durations and branches are settled while the sequence is built, whereas the callbacks inside it
 * switch widgets on and write texts when their turn comes. The result, the previous account state
 * and the flags must therefore be in their fields before Play is called. Each line relies on
 * ResetWidgets having hidden its parts beforehand.
 */
#include "client/ui/stage/results/StageResultPopup.h"

#include <cmath>
#include <limits>

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"

// The reveal of a run's result, line by line, once the server has answered.

namespace Vexel {

using namespace ScreenKit;

namespace {

// The common beat of the reveal: the default length of a fade, the length of the first count of
// each amount, and the pause around the bonus badge.
constexpr float FadeTime = 0.2f;
// Reveal sets alpha to 0 whatever it is given, so what counts in these colours is red, green and
// blue: a text given Transparent fades in white, one given RecordTransparent in amber.
constexpr Color Transparent{1, 1, 1, 0};
constexpr Color Clear{0, 0, 0, 0};
constexpr Color RecordTransparent{1, 0.7333333f, 0.09803922f, 0};

std::string Grouped(std::int64_t value) {
    return ToText(value, "N0");
}

// The highest level asks for the largest figure there is: nobody reaches it, and nobody should read it.
bool IsTopLevelRequirement(std::int64_t required) {
    return required == std::numeric_limits<std::int64_t>::max();
}

// Shows the widgets in the given colour with alpha 0, so that the fades that follow bring them in.
void Reveal(const Tween& line, std::vector<std::pair<Graphic*, Color>> widgets) {
    // The widgets are touched when the callback runs, not while the sequence is built, so they
    // stay hidden until their line's turn. The list is moved into the callback because the
    // argument is gone by then.
    line.AppendCallback([widgets = std::move(widgets)] {
        for (const auto& [widget, color] : widgets) {
            widget->SetActive(true);
            widget->SetColor(color.WithAlpha(0));
        }
    });
}

Tween FadeIn(Graphic& widget, float duration = FadeTime) {
    return Tweens::Fade(widget, 1, duration);
}

// Fades all of them in together after what precedes.
void AppendFadesTogether(const Tween& line, std::initializer_list<Graphic*> widgets, float duration = FadeTime) {
    // The first fade is appended and so waits for what came before; the others join it and start
    // at the same moment. The whole group takes one duration, however many widgets it has.
    bool first = true;
    for (Graphic* widget : widgets) {
        if (first)
            line.Append(FadeIn(*widget, duration));
        else
            line.Join(FadeIn(*widget, duration));
        first = false;
    }
}

Tween CountUp(Label& label, std::int64_t from, std::int64_t to, float duration) {
    // The label is held by reference for as long as the count runs, so it has to outlive the
    // tween. The popup's own labels, built once, do.
    return Tweens::Counter(label, from, to, duration, [&label](std::int64_t value) { label.SetText(Grouped(value)); });
}

Tween MoveSlider(HudBar& slider, float to, float duration) {
    return Tweens::Value(slider, slider.Value(), to, duration, [&slider](float value) { slider.SetValue(value); });
}

}  // namespace

void StageResultPopup::PlaySuccessAnimation() {
    Play(true);
}

void StageResultPopup::PlayFailAnimation() {
    Play(false);
}

// The panel takes at once the height that the whole result will need, so that the lines come in below the title
// instead of the panel growing and every line above moving up as each one shows.
void StageResultPopup::HoldPanelHeight(bool cleared) {
    // These conditions mirror those in Play and RewardLine. A line added there must be added here
    // as well, or the panel would grow when it appears and push the others about.
    std::vector<Widget*> lines = {_chapterNameLabel, _killIconLabel, _rewardBackground,
                                  _rewardTitleText,  _goldLabel,     _confirmButton};
    if (cleared)
        lines.push_back(_clearLabel);
    else
        lines.push_back(FindDescendant("_survivalTime")->FindComponent<Widget>());
    if (!cleared && _showPreviousBestRecored)
        lines.push_back(_bestRecordLabel);
    if (_showSpecialDefenceAssignment)
        lines.push_back(_specialDefenceAssignmentLabel);
    if (_showChallengeObjective)
        lines.push_back(_challengeObjectiveLabel);
    if (_showConquerorPointAndExpBar) {
        lines.push_back(_conquerorLabel);
        lines.push_back(_expLabel);
    }
    if (!_rewardItems.empty())
        lines.push_back(_rewardItemBackground);
    if (_isOneMoreButtonEnable)
        lines.push_back(_oneMoreButton);

    Widget& panel = *FindDescendant("_panel")->FindComponent<Widget>();
    // The height held for an earlier result is dropped first; otherwise it would act as a floor
    // and a shorter result would measure too tall. The minimum width is left as it was.
    panel.SetMinSize({panel.MinSize().X, 0});
    std::vector<Widget*> hidden;
    for (Widget* line : lines) {
        // Only lines that were off are remembered, so that the loop after the measuring hides just
        // those and leaves a line that was already showing alone.
        if (!line->IsActive()) {
            line->SetActive(true);
            hidden.push_back(line);
        }
    }
    panel.RebuildLayout();
    const float height = panel.Size().Y;
    for (Widget* line : hidden)
        line->SetActive(false);
    // From here on the panel keeps the measured height although the lines are hidden again, and
    // the second rebuild puts that into effect before the first line plays.
    panel.SetMinSize({panel.MinSize().X, height});
    panel.RebuildLayout();
}

void StageResultPopup::Play(bool cleared) {
    HoldPanelHeight(cleared);
    // A sequence still running would go on writing to the same widgets, so it is ended before the
    // new one is built.
    _timeline.Kill();
    _timeline = Tweens::Sequence(*this);
    _timeline.Append(TitleLine(cleared));
    _timeline.Append(ChapterNameLine());
    if (cleared) {
        _timeline.Append(KillLine());
    } else {
        _timeline.Append(TimeLine());
        _timeline.Append(KillLine());
        if (_showPreviousBestRecored)
            _timeline.Append(BestRecordLine());
    }
    if (_showSpecialDefenceAssignment)
        _timeline.Append(SpecialDefenceAssignmentLine());
    if (_showChallengeObjective)
        _timeline.Append(ChallengeObjectiveLine());
    if (_showConquerorPointAndExpBar)
        _timeline.Append(ConquerorLine(cleared));
    _timeline.Append(RewardLine(cleared));
    // Unscaled time lets the reveal run while the game's time scale is zero. Without auto-kill the
    // finished sequence stays available, so IsRevealing can still ask it whether it is complete.
    _timeline.SetUnscaled().SetAutoKill(false).Play();
}

// Lines, texts and buttons are switched on by callbacks, so jumping to the end has to run those
// too, or the buttons would stay hidden. When nothing is being revealed the call does nothing.
void StageResultPopup::SkipReveal() {
    if (IsRevealing())
        _timeline.Complete(true);
}

Tween StageResultPopup::TitleLine(bool cleared) {
    Tween line = Tweens::Sequence(*this);
    if (cleared) {
        line.AppendCallback([this] {
            _successTitle->SetActive(true);
            // "Begin" plays once and "Repeat" is queued behind it as a loop, so the trophy keeps
            // moving for as long as the popup is open.
            _successTitle->Play("Begin", false);
            _successTitle->GetRig().AddAnimation(0, "Repeat", true, 0);
        });
        const RigClip* begin = _successTitle->GetRig().FindAnimation("Begin");
        // The next line starts one fade before the opening clip ends: a clip of 1 second gives a
        // wait of 0.8. A clip shorter than the fade, or one that is not found, gives no wait.
        line.AppendInterval(std::max(0.0f, (begin ? begin->Duration : 0) - FadeTime));
    } else {
        Reveal(line, {{_failTitle, Colors::Negative}});
        line.Append(Tweens::Fade(*_failTitle, 1, 0.3f));
    }
    return line;
}

Tween StageResultPopup::ChapterNameLine() {
    Tween line = Tweens::Sequence(*this);
    Reveal(line, {{_chapterNameLabel, Colors::PanelLow}, {_chapterNameText, Transparent}});
    line.AppendCallback([this] { _chapterNameText->SetText(_chapterName); });
    line.Append(FadeIn(*_chapterNameLabel));
    line.Append(FadeIn(*_chapterNameText));
    return line;
}

Tween StageResultPopup::KillLine() {
    Tween line = Tweens::Sequence(*this);
    Reveal(line, {{_killIconLabel, Colors::Inset}, {_killIconImage, Transparent}, {_killCountText, Transparent}});
    // The text is set to zero while it is still invisible, so no earlier count shows before the
    // counting starts.
    line.AppendCallback([this] { _killCountText->SetText("0"); });
    AppendFadesTogether(line, {_killIconLabel, _killIconImage});
    line.Append(CountUp(*_killCountText, 0, _killCount, FadeTime));
    line.Join(FadeIn(*_killCountText));
    return line;
}

// A run that outlasted the best time so far shows it as a new record.
Tween StageResultPopup::TimeLine() {
    Tween line = Tweens::Sequence(*this);
    // An equal time is not a record: with a best of 300, a run of 300 shows the plain caption and
    // one of 301 the record caption. NoBestRecord is the largest 64-bit value, which no running
    // time exceeds, so a run with nothing to compare gets the plain caption.
    const bool isNewRecord = _stageRunningtime > static_cast<float>(_previousBestRecordStagePlayTime);
    Label& caption = isNewRecord ? *_newRecordLabelText : *_survivalLabelText;
    line.AppendCallback([this] { FindDescendant("_survivalTime")->SetActive(true); });
    Reveal(line, {{&caption, isNewRecord ? RecordTransparent : Transparent}, {_survivalTimeText, Transparent}});
    line.AppendCallback([this] { _survivalTimeText->SetText(ResultTimeText(_stageRunningtime)); });
    line.Append(FadeIn(caption));
    line.Append(FadeIn(*_survivalTimeText));
    return line;
}

Tween StageResultPopup::BestRecordLine() {
    Tween line = Tweens::Sequence(*this);
    Reveal(
        line,
        {{_bestRecordLabel, Colors::Inset}, {_bestRecordLabelText, Transparent}, {_bestRecordTimeText, Transparent}});
    line.AppendCallback([this] {
        // Shows the better of the two times, so the line already counts this run: with a best of
        // 125 seconds, a run of 130 reads 2:10 and one of 100 reads 2:05.
        const bool beaten = _stageRunningtime > static_cast<float>(_previousBestRecordStagePlayTime);
        _bestRecordTimeText->SetText(
            ResultTimeText(beaten ? _stageRunningtime : static_cast<float>(_previousBestRecordStagePlayTime)));
    });
    AppendFadesTogether(line, {_bestRecordLabel, _bestRecordLabelText, _bestRecordTimeText});
    return line;
}

Tween StageResultPopup::SpecialDefenceAssignmentLine() {
    Tween line = Tweens::Sequence(*this);
    // Only colours and visibility are handled here. The description and the amount must already be
    // in their labels when the line plays.
    Reveal(line, {{_specialDefenceAssignmentLabel, Colors::Inset},
                  {_specialDefenceAssignmentDescriptionText, Transparent},
                  {_specialDefenceAssignmentAmountText, Transparent}});
    AppendFadesTogether(line, {_specialDefenceAssignmentLabel, _specialDefenceAssignmentDescriptionText,
                               _specialDefenceAssignmentAmountText});
    return line;
}

Tween StageResultPopup::ChallengeObjectiveLine() {
    Tween line = Tweens::Sequence(*this);
    Reveal(line, {{_challengeObjectiveLabel, Colors::Inset},
                  {_challengeObjectiveDescriptionText, Transparent},
                  {_challengeObjectiveAmountText, Transparent}});
    AppendFadesTogether(line,
                        {_challengeObjectiveLabel, _challengeObjectiveDescriptionText, _challengeObjectiveAmountText});
    return line;
}

// At the highest level the bar stands full with no figures, and the requirement's place says so.
void StageResultPopup::ShowRequiredExp(std::int64_t required) {
    // Runs inside the callbacks, after the bar and the figures have been prepared, because at the
    // highest level it overrides both. Below that level it leaves the bar's value alone.
    const bool top = IsTopLevelRequirement(required);
    _currentExpText->SetActive(!top);
    _slashText->SetActive(!top);
    _maxExpText->SetText(top ? Localize("UI_MAX_LEVEL") : Grouped(required));
    if (top)
        _expSlider->SetValue(1);
}

// The conqueror points, then the account's level and its bar, which fills through every level the run brought a
// cleared run, and for a failed one through the first only.
Tween StageResultPopup::ConquerorLine(bool cleared) {
    Tween line = Tweens::Sequence(*this);
    Reveal(line,
           {{_conquerorLabel, Colors::Inset}, {_conquerorLabelText, Transparent}, {_conquerorPointText, Transparent}});
    line.AppendCallback([this] { _conquerorPointText->SetText("0"); });
    AppendFadesTogether(line, {_conquerorLabel, _conquerorLabelText, _conquerorPointText});
    // Joined to the fades just appended, so the points count up while they come in.
    line.Join(CountUp(*_conquerorPointText, 0, _incrementAccountExp, FadeTime));

    Reveal(line, {{_expLabel, Colors::Inset}, {_levelText, Colors::Primary}});
    line.AppendCallback([this] { _levelText->SetText(Format("Lv {0}", _previousAccountLevel)); });
    AppendFadesTogether(line, {_expLabel, _levelText});

    const auto& levels = Shared::StaticDataRepository::Instance().AccountLevels();
    std::int64_t required = levels.GetExpForLevelUp(_previousAccountLevel);
    std::int64_t exp = _previousAccountExp + _incrementAccountExp;
    // ShowRequiredExp has to come last: at the highest level it hides again two of the texts
    // switched on here and fills the bar.
    line.AppendCallback([this, required] {
        for (Widget* widget : {static_cast<Widget*>(_expSlider), static_cast<Widget*>(_currentExpText),
                               static_cast<Widget*>(_slashText), static_cast<Widget*>(_maxExpText)})
            widget->SetActive(true);
        _expSlider->SetValue(required > 0 ? static_cast<float>(_previousAccountExp / required) : 1);
        _currentExpText->SetText(Format("{0}", _previousAccountExp));
        ShowRequiredExp(required);
    });
    // A requirement of zero gives a full bar instead of a division by zero. Otherwise 50 of 200
    // gives 0.25; the result can pass 1, which the caller limits where that may happen.
    const auto ratio = [](std::int64_t exp, std::int64_t required) {
        return required > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(required)) : 1.0f;
    };
    // At the highest level there is nothing to fill, and the callback above has already shown the
    // full bar, so the line ends here.
    if (IsTopLevelRequirement(required))
        return line;
    if (exp < required) {
        line.Append(MoveSlider(*_expSlider, ratio(exp, required), 0.4f));
        line.Join(CountUp(*_currentExpText, 0, exp, 0.4f));
        return line;
    }
    // Called only while the sequence is being built, so it may hold the line and the ratio by
    // reference. The callback inside runs after this method has returned and therefore copies its
    // level and requirement.
    const auto levelUp = [this, &line, &ratio](int level, std::int64_t carried, std::int64_t nextRequired,
                                               float duration) {
        // The bar is emptied before ShowRequiredExp, which fills it again if the new level is the
        // highest; the other way round, the top level would show an empty bar. The level text
        // starts large and half transparent, and the tweens below bring it back to normal.
        line.AppendCallback([this, level, nextRequired] {
            _levelText->SetLocalScale(2.5f);
            _levelText->SetColor({1, 1, 1, 0.5f});
            _levelText->SetText(Format("Lv {0}", level));
            _expSlider->SetValue(0);
            _currentExpText->SetText("0");
            ShowRequiredExp(nextRequired);
        });
        line.Append(Tweens::Scale(*_levelText, 1, FadeTime));
        line.Join(FadeIn(*_levelText));
        if (IsTopLevelRequirement(nextRequired))
            return;
        // What is carried can exceed the next requirement: 250 carried into a level that asks 150
        // would give 1.67, so the bar stops at 1.
        line.Join(MoveSlider(*_expSlider, std::min(1.0f, ratio(carried, nextRequired)), duration));
        line.Join(CountUp(*_currentExpText, 0, carried, duration));
    };
    int level = _previousAccountLevel + 1;
    if (!cleared) {
        line.Append(MoveSlider(*_expSlider, 1, 0.4f));
        line.Join(CountUp(*_currentExpText, _previousAccountExp, required, 0.4f));
        // Only this one level-up is animated, however many levels the gain reaches: the bar stays full when what
        // it carries is more than the next level asks.
        levelUp(level, exp - required, levels.GetExpForLevelUp(level), 0.3f);
        return line;
    }
    // Each level's bar fills from the experience carried into it.
    std::int64_t start = _previousAccountExp;
    // Say level 4 asks 100, level 5 asks 150 and level 6 asks 400, and the total is 350. The first
    // pass carries 250 into level 5, the second 100 into level 6; 400 is more than 100, so the
    // loop ends with the bar at a quarter. Reaching a requirement exactly counts as a level-up
    // with nothing carried.
    while (required <= exp) {
        const std::int64_t next = levels.GetExpForLevelUp(level);
        line.AppendInterval(0.03f);
        line.Append(MoveSlider(*_expSlider, 1, 0.4f));
        line.Join(CountUp(*_currentExpText, start, required, 0.4f));
        levelUp(level, exp - required, next, 0.3f);
        exp -= required;
        required = next;
        // Only the first level starts from experience the account already had; every later one
        // counts from zero.
        start = 0;
        ++level;
    }
    return line;
}

Tween StageResultPopup::RewardLine(bool cleared) {
    Tween line = Tweens::Sequence(*this);
    std::vector<std::pair<Graphic*, Color>> shown = {
        {_rewardBackground, Colors::Inset},      {_rewardItemBackground, Clear},
        {_rewardTitleText, Transparent},         {_goldLabel, Colors::PanelLow},
        {_goldIconImage, Transparent},           {_goldLabelText, Transparent},
        {_goldResultText, Transparent},          {_goldBuffBackground, Colors::PrimaryLip},
        {_goldBuffLabelText, RecordTransparent}, {_goldBuffPercentText, Transparent}};
    if (cleared) {
        shown.push_back({_clearLabel, Colors::PanelLow});
        shown.push_back({_clearIconImage, Transparent});
        shown.push_back({_clearLabelText, Transparent});
        shown.push_back({_clearResultText, RecordTransparent});
    }
    Reveal(line, std::move(shown));
    // Must follow Reveal, which has just switched on the card frame and the badge along with the
    // rest; this callback takes back the ones that should not show yet.
    line.AppendCallback([this, cleared] {
        // A run that earned nothing but gold leaves no empty frame for cards.
        _rewardItemBackground->SetActive(!_rewardItems.empty());
        // The badge shows only once there is a bonus, beside the last gold row.
        _goldBuffBackground->SetActive(false);
        Widget& marker = cleared ? *_successGoldBuffPosition : *_failGoldBuffPosition;
        Widget& row = *marker.ParentWidget();
        // The rows have only just become active, so their positions are right only after a
        // rebuild. For a row 900 wide and 84 high at (0, -100) the badge goes to (0 + 450 - 150,
        // -100 + 42 + 4) = (300, -54).
        _rewardBackground->RebuildLayout();
        _goldBuffBackground->SetAnchoredPosition(
            {row.AnchoredPosition().X + row.Size().X / 2 - 150, row.AnchoredPosition().Y + row.Size().Y / 2 + 4});
        _confirmButton->SetActive(false);
        _goldResultText->SetText("0");
        _clearResultText->SetText("0");
    });
    AppendFadesTogether(line, {_rewardBackground, _rewardItemBackground, _rewardTitleText});
    AppendFadesTogether(line, {_goldLabel, _goldIconImage, _goldLabelText});
    AppendGoldCounters(line, cleared);
    AppendCards(line);
    AppendButtons(line);
    return line;
}

// With a subscription's bonus the amounts first count to what they would be without it, then the badge comes and
// they count again to what the player got.
void StageResultPopup::AppendGoldCounters(const Tween& line, bool cleared) {
    const std::int64_t percent = static_cast<std::int64_t>(_mainChapterGoldBuffPercent);
    const std::int64_t base = 100 + percent;
    // Takes the bonus back out of the amount received: at 20 percent, 1200 gold gives 1200 * 100 /
    // 120 = 1000, so the row counts to 1000 and later to 1200. Multiplying first keeps the loss
    // from whole-number division below one gold. A bonus under one percent becomes 0, and then the
    // rows count once, straight to the full amount, with no badge.
    const std::int64_t dropBase = _dropGold * 100 / base;
    const std::int64_t clearBase = _clearGold * 100 / base;
    line.Append(FadeIn(*_goldResultText));
    line.Join(CountUp(*_goldResultText, 0, percent == 0 ? _dropGold : dropBase, FadeTime));
    if (cleared) {
        AppendFadesTogether(line, {_clearLabel, _clearIconImage, _clearLabelText});
        line.Append(FadeIn(*_clearResultText));
        line.Join(CountUp(*_clearResultText, 0, percent == 0 ? _clearGold : clearBase, FadeTime));
    }
    if (percent == 0)
        return;
    line.AppendInterval(FadeTime);
    line.AppendCallback([this] { _goldBuffBackground->SetActive(true); });
    AppendFadesTogether(line, {_goldBuffBackground, _goldBuffLabelText, _goldBuffPercentText});
    line.AppendInterval(FadeTime);
    // The amounts are made invisible again so that the second count fades in from zero; without
    // this the figure would visibly drop back from its first total.
    line.AppendCallback([this, cleared] {
        _goldResultText->SetAlpha(0);
        if (cleared)
            _clearResultText->SetAlpha(0);
    });
    line.Append(FadeIn(*_goldResultText, 0.1f));
    line.Join(CountUp(*_goldResultText, 0, _dropGold, 0.3f));
    if (cleared) {
        line.Join(FadeIn(*_clearResultText, 0.1f));
        line.Join(CountUp(*_clearResultText, 0, _clearGold, 0.3f));
    }
}

// Each card comes in as a white flash that fades off it.
void StageResultPopup::AppendCards(const Tween& line) {
    for (RewardItemCard* card : _rewardItems) {
        // The flash image is made while the sequence is built, because the fade appended below
        // needs it as its target. It stays off until the card's turn, so it does not cover
        // anything early.
        Image& fade = CreateFadeImage(card->BackGround());
        fade.SetActive(false);
        _fadeImages.push_back(&fade);
        // The callback keeps the addresses of the card and its flash, so neither may be destroyed
        // while the timeline can still run. The content is laid out again because the card takes
        // up room only once it is active.
        line.AppendCallback([this, card, &fade] {
            card->SetActive(true);
            fade.SetActive(true);
            fade.SetColor({1, 1, 1, 1});
            _rewardItemDisplayScroll->Content().RebuildLayout();
        });
        // Appended, not joined, so the cards come one after another: four cards take two seconds.
        line.Append(Tweens::Fade(fade, 0, 0.5f));
    }
}

// Comes last in the sequence, so the buttons appear only after every line and card has been shown.
void StageResultPopup::AppendButtons(const Tween& line) {
    if (!_isOneMoreButtonEnable) {
        line.AppendCallback([this] {
            _confirmButton->SetActive(true);
            _confirmButton->SetAlpha(0);
            _confirmButton->ButtonText()->SetAlpha(0);
        });
        AppendFadesTogether(line, {_confirmButton, _confirmButton->ButtonText()});
        return;
    }
    // Each graphic has its own alpha, so labels and stamina parts are listed beside the buttons.
    // The list here and the one in the fade below must match: a graphic made transparent here but
    // left out there would stay invisible.
    line.AppendCallback([this] {
        _oneMoreButton->SetActive(true);
        _confirmButton->SetActive(true);
        for (Graphic* graphic : std::initializer_list<Graphic*>{
                 _confirmButton, _confirmButton->ButtonText(), _oneMoreButton, _oneMoreButtonText,
                 _oneMoreButtonStaminaAmount, _oneMoreButtonStaminaBackground, _oneMoreButtonStaminaIcon})
            graphic->SetAlpha(0);
    });
    AppendFadesTogether(line,
                        {_confirmButton, _confirmButton->ButtonText(), _oneMoreButton, _oneMoreButtonText,
                         _oneMoreButtonStaminaAmount, _oneMoreButtonStaminaBackground, _oneMoreButtonStaminaIcon});
}

}  // namespace Vexel
