/*
 * Lays the three clips end to end on the skill's timeline and hangs the volleys on the end of the
 * first.
 */
#include "client/bosses/kit/attacks/SpiralVolleys.h"

namespace Vexel {

void FireSpiralVolleys(BossSkill& skill, const SpiralVolleys& volleys) {
    const Span ready = skill.Play(volleys.Ready);
    skill.Loop(volleys.Repeat, volleys.Period * static_cast<float>(volleys.Count));
    skill.Play(volleys.End);
    skill.Times({.First = ready.End, .Count = volleys.Count, .Period = volleys.Period, .Strict = true},
                [ring = volleys.Ring, first = volleys.MirroredFirst, ratio = volleys.DamageRatio](Cast& cast, int k) {
                    // Unequal flags mean mirrored: with `MirroredFirst` off, volleys 0, 1, 2 go
                    // plain, mirrored, plain; with it on, the reverse.
                    const bool mirrored = (k % 2 == 1) != first;
                    FireSpiralRing(cast, ring, cast.Center(), mirrored, cast.SpecialAttack() * ratio);
                });
}

}  // namespace Vexel
