// The strike of the forward-area monsters, such as the flame-thrower: it stops, turns to its target and burns a strip
// in front of it, as long as its row's Param1 and as wide as its Param2, starting at its centre. The elite repeats
// the strike for two seconds, aiming again before each one.
#pragma once

#include "base/Handle.h"
#include "client/stage/characters/actions/SmartAction.h"

namespace Vexel {

class Monster;
class SpriteMonsterAnimationController;

class ForwardAreaAttackAction : public TimelineAction {
public:
    void Initialize(Monster& owner, Character& target, SpriteMonsterAnimationController& animationController);
    void Begin(Stage* stage, float now) override;

protected:
    void Keep(Monster& owner, Character& target, SpriteMonsterAnimationController& animationController);
    // Turns to the target as it stands now and plays the attack once.
    void Aim();
    // Every enemy in the strip ahead of `stripOrigin`, along the latest aim; the push is from where the owner stands.
    void Strike(Stage& stage, Vec2 stripOrigin);

    Monster* _owner = nullptr;
    Handle<Character> _target;
    SpriteMonsterAnimationController* _animator = nullptr;
    float _attackLength = 0;
    float _hitOffset = 0;
    Vec2 _direction{1, 0};
    // Where the single strike's strip was laid out at its start: a push during the wind-up does not move it.
    Vec2 _stripOrigin{};
};

class ForwardAreaAttackEliteAction final : public ForwardAreaAttackAction {
public:
    static constexpr float ATTACKDURATION = 2.0f;

    // The series lasts as many whole attack clips as fit in two seconds.
    void Initialize(Monster& owner, Character& target, SpriteMonsterAnimationController& animationController);
    void Begin(Stage* stage, float now) override;
    int AttackCount() const { return _attackCount; }

private:
    int _attackCount = 0;
};

}  // namespace Vexel
