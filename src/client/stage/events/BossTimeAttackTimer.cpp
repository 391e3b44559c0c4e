#include "client/stage/events/BossTimeAttackTimer.h"

#include <algorithm>

#include "client/stage/runtime/StageHost.h"

namespace Vexel {

void BossTimeAttackTimer::Initialize(Setup setup) {
    _remainingTime = setup.TimeLimit;
    _hurryTime = setup.HurryTime;
    _pc = setup.Hero;
    _boss = setup.Boss;
    _onBossDeath = std::move(setup.OnBossDeath);
    _onTimeOut = std::move(setup.OnTimeOut);
    _isHurry = false;
    _isTimerOn = false;
}

void BossTimeAttackTimer::UpdateTime(float deltaTime) {
    const Character* hero = _pc.Get();
    if (!_isTimerOn || !hero || hero->IsDead())
        return;
    if (const Character* boss = _boss.Get(); !boss || boss->IsDead()) {
        _isTimerOn = false;
        if (_onBossDeath)
            _onBossDeath();
        return;
    }
    if (IsTimeOut()) {
        _isTimerOn = false;
        if (_onTimeOut)
            _onTimeOut();
        return;
    }
    _remainingTime = std::max(_remainingTime - deltaTime, 0.0f);
    _isHurry = _remainingTime < _hurryTime;
}

void BossTimeAttackTimer::UpdateView(IStageView& view) const {
    view.UpdateBossTimeAttackTimer(_remainingTime, _isHurry);
}

}  // namespace Vexel
