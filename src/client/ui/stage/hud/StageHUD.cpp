/*
 * Builds the HUD's widgets in their constructors and turns raw stage numbers into text and fill
 * widths. Both bars compute a ratio and hand it to a shared HudBar, which draws it by moving the
 * fill's right anchor. StageTimer is the one with modes: flags record whether a boss's name covers
 * the clock and whether a speed label is due, so updates arriving in either mode leave the pill in
 * the right state.
 */
#include "client/ui/stage/hud/StageHUD.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color ExpFill = Color::FromHex(0x5ef2ff);
constexpr Color BossFill = Color::FromHex(0xff3434);
constexpr float BarWidth = 1000;
constexpr float BarHeight = 44;
constexpr float ClockHeight = 72;

Shape TrackShape() {
    // The border's width equals the inset that HudBar::SetValue gives the fill, so the fill lies
    // inside the border.
    return {.Top = Colors::Inset, .Radius = 22, .Border = Colors::Outline, .BorderWidth = 4};
}

TextStyle ClockText() {
    return NumberText().Sized(52).OnOneLine();
}

}  // namespace

std::string MinutesAndSeconds(float seconds) {
    // Fractions are dropped and negative times become 0. 125.9 gives 125, so "02:05"; minutes are
    // not folded into hours, so 3600 shows "60:00".
    const int whole = std::max(0, static_cast<int>(seconds));
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

Shape HudPanelShape() {
    return PillShape(Colors::Inset);
}

HudBar::HudBar(Color fillColor, float height) : Image(TrackShape()) {
    // The size has to be set before SetFillColor, which rounds the fill by half the bar's height:
    // 22 for a height of 44.
    SetSize({BarWidth, height});
    _fill = &AddChild<Image>("_fill");
    SetFillColor(fillColor);
    SetValue(0);
}

void HudBar::SetFillColor(Color color) {
    _fill->SetShape(Shape{.Top = color,
                          .Bottom = Color{color.R * 0.75f, color.G * 0.75f, color.B * 0.75f, 1},
                          .Radius = Size().Y / 2,
                          .Gloss = 0.35f});
}

void HudBar::SetValue(float value) {
    // The value is kept as given and only the drawn width is clamped, so Value() can return a
    // number outside 0 to 1 if a caller passes one.
    _value = value;
    _fill->SetActive(value > 0);
    // Stretching spans the whole track, so it comes before the anchors that narrow it. A value of
    // 0.25 puts the right anchor a quarter of the way along.
    _fill->StretchOverParent({4, 4, 4, 4});
    _fill->SetAnchors({0, 0}, {std::clamp(value, 0.0f, 1.0f), 1});
}

ExpBarGroup::ExpBarGroup() {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing / 2});
    // The level label holds the number alone; the badge puts "Lv." before it.
    Image& badge = AddChild<Image>("_levelBadge", PillShape(Colors::SecondaryLow));
    badge.SetSize({150, 64});
    badge.PreservesAspect = false;
    _levelBadge = &badge;
    badge.SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 2, .Horizontal = Align::Center, .Vertical = Align::Center});
    badge.AddChild<Label>("_levelPrefix", "Lv.", NumberText().OnOneLine());
    _levelText = &badge.AddChild<Label>("_levelText", "", NumberText().OnOneLine());
    _expSlider = &AddChild<HudBar>("_expSlider", ExpFill, BarHeight);
    // HudBar starts at the full BarWidth; taking off the badge's 150 and the gap makes the whole
    // row BarWidth wide.
    _expSlider->SetWidth(BarWidth - 150 - Spacing / 2);
}

void ExpBarGroup::Initialize(Shared::HeroType heroType) {
    const std::string& path =
        Shared::StaticDataRepository::Instance().CharacterImagePaths().Get(heroType).stageExpHudPath;
    // Passing null for an empty path keeps an earlier hero's art from staying on the badge.
    _levelBadge->SetSprite(path.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(path));
    _isInitialize = true;
}

void ExpBarGroup::UpdateLevelExp(int level, std::int64_t currentExp, std::int64_t expToNextLevel) {
    if (!_isInitialize)
        return;
    _levelText->SetText(std::to_string(level));
    // Both numbers are cast so that the division keeps its fraction: 150 of 600 gives 0.25, where
    // integers would give 0. Experience beyond the requirement is capped at a full bar below.
    const float ratio =
        expToNextLevel >= 1 ? static_cast<float>(currentExp) / static_cast<float>(expToNextLevel) : 1.0f;
    _expSlider->SetValue(std::min(ratio, 1.0f));
}

BossHPBarGroup::BossHPBarGroup() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6});
    _bossNameText = &AddChild<Label>("_bossNameText", "", HeadingText());
    _bossNameText->SetActive(false);
    _hpSlider = &AddChild<HudBar>("_hpSlider", BossFill, BarHeight + 12);
}

void BossHPBarGroup::UpdateBossHPBar(float hp, float maxHP) {
    const float ratio = maxHP > 0 ? hp / maxHP : 1.0f;
    // Only the top is capped here. Health below 0 gives a negative value, at which SetValue hides
    // the fill.
    _hpSlider->SetValue(std::min(ratio, 1.0f));
}

StageTimer::StageTimer() : Image(HudPanelShape()) {
    SetChildLayout({.Kind = LayoutKind::Column, .Padding = Insets(28, 6, 28, 6)});
    _timerText = &AddChild<Label>("_timerText", "00:00", ClockText());
    // A long boss name wraps in the clock's room rather than push the counters off the screen.
    _timerText->SetSize({220, ClockHeight});
    _progress = &AddChild<Widget>("_progress");
    _progress->SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 8});
    _progressLabel =
        &_progress->AddChild<Label>("_progressLabel", "", CaptionText().Tinted(Colors::TextDim).OnOneLine());
    _progressText = &_progress->AddChild<Label>("_progressText", "", CaptionText().OnOneLine());
    _accelerationText = &AddChild<Label>("_accelerationText", "",
                                         CaptionText().Tinted(Color::FromBytes(253, 196, 16, 255)).OnOneLine());
    _accelerationText->SetActive(false);
}

void StageTimer::Initialize() {
    _progressLabel->SetText(Localize("UI_INGAME_PROGRESS"));
    _lastPercentage = 0;
    // Restores the clock's layout in case the timer was last left showing a boss's name.
    HideBossName();
}

void StageTimer::UpdateTimer(float stageTime, float maxStageTime) {
    if (_isDisplayingBossName)
        return;
    _timerText->SetText(MinutesAndSeconds(stageTime));
    // The schedule runs a second past its end before the clear, and a dungeon's boss is fought on after it: the
    // progress stands at its end then, not above.
    const int percentage = maxStageTime > 0 ? std::min(static_cast<int>(stageTime * 100 / maxStageTime), 100) : 0;
    // The percentage is truncated, so it first shows at 30: 89 of 300 seconds gives 29 and stays
    // hidden, while 90 gives 30.
    const bool shown = maxStageTime > 0 && percentage > 29;
    _progressLabel->SetEnabled(shown);
    _progressText->SetEnabled(shown);
    // The text is rebuilt only when the whole number changes, not on every update within the same
    // percent.
    if (shown && percentage != _lastPercentage) {
        _lastPercentage = percentage;
        _progressText->SetText(Format("{0}%", percentage));
    }
}

void StageTimer::DisplayBossName(const std::string& name) {
    // The name stands in the middle of the pill, over the room of the rows below the clock too, not in its top half.
    if (!_isDisplayingBossName) {
        // Measured before the rows are hidden, and only on the first call: a second name in a row
        // would find the speed label inactive and get a lower box. With rows of 30 and 30 the
        // height becomes 72 + 60 = 132.
        const float below = _progress->Size().Y + (_accelerationText->IsActive() ? _accelerationText->Size().Y : 0.0f);
        _timerText->SetHeight(ClockHeight + below);
    }
    _progress->SetActive(false);
    _accelerationText->SetActive(false);
    _timerText->SetStyle(HeadingText().Sized(36));
    _timerText->SetText(name);
    _progressLabel->SetEnabled(false);
    _progressText->SetEnabled(false);
    _accelerationText->SetEnabled(false);
    _isDisplayingBossName = true;
}

// Undoes DisplayBossName. The text itself is left alone; once the flag is down, the next
// UpdateTimer writes the time over the name.
void StageTimer::HideBossName() {
    _timerText->SetHeight(ClockHeight);
    _progress->SetActive(true);
    // The flag, not the label, remembers whether a speed is due, because DisplayBossName hides the
    // label and the speed may change during the fight.
    _accelerationText->SetActive(_showsAcceleration);
    _timerText->SetStyle(ClockText());
    _progressLabel->SetEnabled(true);
    _progressText->SetEnabled(true);
    _accelerationText->SetEnabled(true);
    _isDisplayingBossName = false;
}

void StageTimer::EnableAccelerationText(const std::string& text) {
    _accelerationText->SetText(text);
    _showsAcceleration = true;
    // Under a boss's name the label waits for the clock, so that the pill keeps its size.
    _accelerationText->SetActive(!_isDisplayingBossName);
}

void StageTimer::DisableAccelerationText() {
    // Clearing the flag as well keeps HideBossName from bringing the label back after the fight.
    _showsAcceleration = false;
    _accelerationText->SetActive(false);
}

StageBossTimeAttackTimer::StageBossTimeAttackTimer() : Image(HudPanelShape()) {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 6, .Padding = Insets(12, 4, 28, 4)});
    _bombTimer = &AddChild<RigView>("_bombTimer", BOMB_TIMER_PATH);
    _bombTimer->SetSize({84, 84});
    _timerText = &AddChild<Label>("_timerText", "", NumberText().Sized(56).Tinted(Colors::Negative).OnOneLine());
    // The hurry flag starts false, so an UpdateTime without hurry returns before playing anything;
    // the calm loop has to be started here.
    _bombTimer->Play("idle", true);
}

void StageBossTimeAttackTimer::UpdateTime(float remainingSeconds, bool isHurry) {
    // Truncated, not rounded: 9.8 seconds shows "09", and the last fraction of a second shows
    // "00".
    _timerText->SetText(Format("{0:00}", static_cast<int>(remainingSeconds)));
    if (isHurry == _isHurryAnimationPlaying)
        return;
    _isHurryAnimationPlaying = isHurry;
    _bombTimer->Play(isHurry ? "idle_hurry" : "idle", true);
}

KillCount::KillCount() : Image(HudPanelShape()) {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 10, .Padding = Insets(20, 6, 24, 6)});
    AddChild<Label>("_skullText", "💀", BodyText());
    _countText = &AddChild<Label>("_countText", "0", NumberText().OnOneLine());
}

void KillCount::UpdateKillCount(std::int64_t count) {
    _countText->SetText(std::to_string(count));
}

StageWallet::StageWallet() {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing / 2});
    // The number's label is looked up by the child name "Amount" and kept, so that name must stay
    // the same as the one AddIconWithAmount gives. The setters then write to the stored pointers
    // without another search.
    _goldText =
        AddIconWithAmount(*this, "_gold", ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gold_Icon"), "0")
            .FindDescendant("Amount")
            ->FindComponent<Label>();
    _gemText =
        AddIconWithAmount(*this, "_gem", ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon"), "0")
            .FindDescendant("Amount")
            ->FindComponent<Label>();
}

void StageWallet::SetGold(std::int64_t gold) {
    _goldText->SetText(std::to_string(gold));
}

void StageWallet::SetGem(std::int64_t gem) {
    _gemText->SetText(std::to_string(gem));
}

}  // namespace Vexel
