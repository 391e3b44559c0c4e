/*
 * Throws bombs from the boss's centre onto random points of a disc. The volley skill queues its
 * clips first, then hangs one scatter on each hit of the looped throw.
 */
#include "client/bosses/kit/attacks/Bombs.h"

#include "client/bosses/kit/Points.h"

namespace Vexel {

void ThrowScattered(const Cast& cast, const Lobbed& bomb, Vec2 around, const BombScatter& scatter, float damage) {
    for (int i = 0; i < scatter.Amount; ++i)
        Throw(cast, bomb, cast.Center(), PointInDisc(around, scatter.Radius, DiscSpread::Uniform, cast.Dice()), damage);
}

void DynamiteVolleys(BossSkill& skill, const char* throwClip) {
    static constexpr int BombThrowCount = 3;
    static constexpr float BOMB_DAMAGE_COEFFICIENT = 1;
    static constexpr BombScatter Volley{.Amount = 5, .Radius = 7};
    static constexpr Lobbed Dynamite{.AttackRadius = 1.5f, .Wait = 1.5f};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes(throwClip, BombThrowCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        // The hero's position and the attack power are asked for at each hit, not once for the
        // skill.
        ThrowScattered(cast, Dynamite, cast.TargetPos(), Volley, cast.SpecialAttack() * BOMB_DAMAGE_COEFFICIENT);
    });
}

}  // namespace Vexel
