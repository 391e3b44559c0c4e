// Qiuran's orb throws, which his hard twin throws with numbers of its own.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Bouncing orbs that burst into four shards; the fan always throws five and keeps their time of 3 s.
struct QiuranOrbs {
    int Amount = 6;
    float Speed = 7;
    float LifeTime = 3;
};
void QiuranProjectileCircleAction(BossSkill& skill, const QiuranOrbs& orbs);
void QiuranProjectileSectorAction(BossSkill& skill, const QiuranOrbs& orbs);

}  // namespace Vexel
