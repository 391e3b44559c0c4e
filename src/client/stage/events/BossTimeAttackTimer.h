// The countdown of a boss fight with a time limit: a dungeon's boss timer, or a challenge's boss time attack. It runs
// on the game's scaled frame time, so it stops while the game is paused and hurries at a higher game speed; the stage
// screen only shows what it has left.
#pragma once

#include <functional>

#include "client/stage/characters/Character.h"

namespace Vexel {

class IStageView;

class BossTimeAttackTimer {
public:
    struct Setup {
        float TimeLimit = 0;
        // Below this many seconds left the bomb hurries.
        float HurryTime = 0;
        CharacterHandle Hero;
        CharacterHandle Boss;
        std::function<void()> OnBossDeath;
        std::function<void()> OnTimeOut;
    };

    // Off until started.
    void Initialize(Setup setup);
    void StartTimer() { _isTimerOn = true; }
    void StopTimer() { _isTimerOn = false; }
    // Frozen while the hero is dead. A boss that falls on the update that would time out still counts as beaten,
    // and the time-out comes on the update after the one that reached 0.
    void UpdateTime(float deltaTime);
    // What is left, on the stage's screen.
    void UpdateView(IStageView& view) const;

    bool IsTimerOn() const { return _isTimerOn; }
    bool IsTimeOut() const { return _remainingTime <= 0; }
    bool IsHurry() const { return _isHurry; }
    float RemainingTime() const { return _remainingTime; }

private:
    bool _isHurry = false;
    bool _isTimerOn = false;
    float _remainingTime = 0;
    float _hurryTime = 0;
    CharacterHandle _pc;
    CharacterHandle _boss;
    std::function<void()> _onBossDeath;
    std::function<void()> _onTimeOut;
};

}  // namespace Vexel
