// The mammoth chief's axe swing, which the mixed-era chief and his hard self share: the half disc before him is fixed
// as the skill begins and filled in until the swing, which hits everyone in it, hurls five bouncing rocks along its
// middle and shows the axe's stroke halfway out.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct MammothChiefSwing {
    // The push the rocks carry.
    float RockKnockBack = 0;
    // Whether the stroke's picture moves with him or stays where it struck.
    bool StrokeFollowsBoss = false;
};

void SwingMammothChiefAxe(BossSkill& skill, const MammothChiefSwing& swing);

}  // namespace Vexel
