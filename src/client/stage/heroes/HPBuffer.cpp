/*
 * Tracks an amount of hit points and shows its bar while some are left. Charging adds up to the
 * current maximum; damage drains the amount and hands any excess back to the caller.
 */
#include "client/stage/heroes/HPBuffer.h"

#include <algorithm>

#include "client/stage/characters/HPBar.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

HPBuffer::HPBuffer(PlayerCharacter& owner, float baseMaxHp, float maxHpPercentage)
    : MaxHP(baseMaxHp),
      _owner(owner),
      _hpBar(std::make_unique<HPBar>(owner.GetNode(), Vec2{0, -0.18f}, Vec2{1, 1}, HPBar::HP_BUFFER_COLOR, true)) {
    MaxHP.AddModifier(MakeModifier(maxHpPercentage - 1, StatModType::PercentAdd));
    _currentHP = MaxHP.Value();
    ToggleHPBar(_currentHP > 0);
}

// Defined here because the header only declares HPBar, and deleting it through the unique_ptr
// needs the full type.
HPBuffer::~HPBuffer() = default;

void HPBuffer::UpdateLogic() {
    if (IsActive())
        _hpBar->UpdateLogic(_currentHP, MaxHP.Value());
}

void HPBuffer::ChargeHP(float increment) {
    if (increment <= 0)
        return;
    _currentHP = std::min(_currentHP + increment, MaxHP.Value());
    if (_currentHP > 0)
        ToggleHPBar(true);
}

float HPBuffer::TakeDamage(float damage) {
    if (damage <= 0)
        return 0;
    if (damage < _currentHP) {
        _currentHP -= damage;
        return 0;
    }
    // A hit equal to the amount also ends here, with 0 left over; a hit of 50 on 30 returns 20.
    const float left = damage - _currentHP;
    _currentHP = 0;
    ToggleHPBar(false);
    return left;
}

void HPBuffer::ToggleHPBar(bool activate) {
    if (_hpBar && _hpBar->IsShown() != activate)
        _hpBar->Show(activate);
}

bool HPBuffer::IsBarShown() const {
    return _hpBar && _hpBar->IsShown();
}

void HPBuffer::Destroy() {
    _currentHP = 0;
    _hpBar.reset();
}

}  // namespace Vexel
