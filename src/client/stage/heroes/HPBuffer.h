// An extra layer of hit points with its own bar, which soaks up hits before the hero's own.
#pragma once

#include <memory>

#include "client/stage/characters/Stats.h"

namespace Vexel {

class HPBar;
class PlayerCharacter;

class HPBuffer {
public:
    // Starts full, at the base times the percentage.
    HPBuffer(PlayerCharacter& owner, float baseMaxHp, float maxHpPercentage);
    ~HPBuffer();

    StatCalculator MaxHP;

    float CurrentHP() const { return _currentHP; }
    bool IsActive() const { return _currentHP > 0; }
    void UpdateLogic();
    void ChargeHP(float increment);
    // Returns what is left over for the hero.
    float TakeDamage(float damage);
    void ToggleHPBar(bool activate);
    bool IsBarShown() const;
    void Destroy();

private:
    PlayerCharacter& _owner;
    std::unique_ptr<HPBar> _hpBar;
    float _currentHP;
};

}  // namespace Vexel
