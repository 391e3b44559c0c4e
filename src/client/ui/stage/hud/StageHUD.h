// The head-up display of a running stage: the level and experience bar, the boss's bar that takes its place during a
// boss fight, the clock, the kill counter and the wallet. They hold no game state; the stage pushes values into them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Theme.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

using namespace Engine;

// "mm:ss", as the clock and the result show a run's time.
std::string MinutesAndSeconds(float seconds);

// Where the HUD's rows stand, in canvas units down from the screen's top edge. The bars, counters and stat row at the
// top stack to at most 309 units below the margin (the clock at its tallest, with its progress and speed lines); the
// objective panels come under them, and the quest rows and ally panels on the left and the stage buttons on the right
// under the panels, which span the screen.
inline constexpr float HudObjectivesTop = Theme::ScreenMargin + 309 + Theme::Spacing / 2;
inline constexpr float HudSideTop = HudObjectivesTop + 150 + 30;

// The backing of the counters, panels and controls that stand over the field. Opaque, as the wallet's pills are:
// monsters and their damage numbers pass under them all the time, and showing through they read as drawn on top.
Shape HudPanelShape();

// A rounded track with a fill that grows from the left.
class HudBar : public Image {
public:
    HudBar(Color fillColor, float height);

    // The fill's share of the track, which callers keep between 0 and 1.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetFillColor(Color color);

private:
    Image* _fill;
    float _value = 0;
};

// The hero's level and experience; the level's badge is the hero's own, from its row of stage art.
class ExpBarGroup : public Widget {
public:
    ExpBarGroup();

    void Initialize(Shared::HeroType heroType);
    // Nothing before `Initialize`. A requirement below 1 shows a full bar.
    void UpdateLevelExp(int level, std::int64_t currentExp, std::int64_t expToNextLevel);
    const HudBar& ExpSlider() const { return *_expSlider; }
    const Image& LevelBadge() const { return *_levelBadge; }

private:
    HudBar* _expSlider;
    Image* _levelBadge;
    Label* _levelText;
    bool _isInitialize = false;
};

class BossHPBarGroup : public Widget {
public:
    BossHPBarGroup();

    // A maximum of 0 or less shows a full bar, and the bar never passes full.
    void UpdateBossHPBar(float hp, float maxHP);
    const HudBar& HPSlider() const { return *_hpSlider; }

private:
    // Built hidden and never filled: the clock shows the fighting boss's name instead.
    Label* _bossNameText;
    HudBar* _hpSlider;
};

// The clock of the run in minutes and seconds, with how far the run has come once it is past 30 % of its length; a
// boss's name takes the clock's place while it fights.
class StageTimer : public Image {
public:
    StageTimer();

    void Initialize();
    // Nothing while the boss's name is shown. A maximum of 0 or less shows no progress.
    void UpdateTimer(float stageTime, float maxStageTime);
    void DisplayBossName(const std::string& name);
    void HideBossName();
    // The chosen game speed beside the clock, while it is above x1.0.
    void EnableAccelerationText(const std::string& text);
    void DisableAccelerationText();
    std::string TimeText() const { return _timerText->Text(); }
    const Label& AccelerationText() const { return *_accelerationText; }
    const Label& ProgressText() const { return *_progressText; }

private:
    Label* _timerText;
    Widget* _progress;
    Label* _accelerationText;
    Label* _progressLabel;
    Label* _progressText;
    int _lastPercentage = 0;
    bool _isDisplayingBossName = false;
    bool _showsAcceleration = false;
};

// The countdown of a boss with a time limit, beside a bomb whose fuse hurries when little time is left.
class StageBossTimeAttackTimer : public Image {
public:
    static constexpr const char* BOMB_TIMER_PATH = "Stages/UIs/HUDs/StageBossTimeAttackTimer/BombTimer";

    StageBossTimeAttackTimer();

    // Whole seconds left; the bomb changes pace only when the hurry changes.
    void UpdateTime(float remainingSeconds, bool isHurry);
    std::string TimeText() const { return _timerText->Text(); }
    bool IsHurryAnimationPlaying() const { return _isHurryAnimationPlaying; }

private:
    Label* _timerText;
    RigView* _bombTimer;
    bool _isHurryAnimationPlaying = false;
};

class KillCount : public Image {
public:
    KillCount();

    void UpdateKillCount(std::int64_t count);

private:
    Label* _countText;
};

// The gold and gems gathered in this run.
class StageWallet : public Widget {
public:
    StageWallet();

    void SetGold(std::int64_t gold);
    void SetGem(std::int64_t gem);

private:
    Label* _goldText;
    Label* _gemText;
};

}  // namespace Vexel
