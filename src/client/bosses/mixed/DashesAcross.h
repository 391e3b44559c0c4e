// The dashes across that several mixed-era bosses end their fights with: the boss walks out of the arena away from the
// hero, its collider off, dashes back across it at the hero again and again, each dash running until it leaves a
// rectangle twice the arena's size about where it began, and then comes back: onto the hero's spot or where it
// began. A state machine run frame by frame; the skill ends itself.
#pragma once

#include <functional>

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// How the boss comes back after its last dash across.
enum class DashesReturn {
    // A warned dash onto where the hero stands as its warning begins, then the finish clip.
    OntoTarget,
    // A circle where it began warns of it, and after the warning it stands there playing the finish clip.
    AtStart,
};

struct DashesAcross {
    const char* Ready = "";
    // Looped while it walks out, and while it dashes.
    const char* Out = "";
    const char* Dash = "";
    const char* Finish = "";
    float OutsideRectScale = 2;
    float MoveOutsideSpeed = 20;
    float MoveDashSpeed = 30;
    int DashCount = 3;
    // Seconds each dash, and the return, is warned of.
    float IndicatorDuration = 0.5f;
    DashesReturn Return = DashesReturn::OntoTarget;
    // A volley on each dash's first moving frame and on the first frame at least a period after the last one, with
    // the dash's way; the return fires none.
    float BeadPeriod = 0.5f;
    std::function<void(Cast& cast, Vec2 way)> Volley;
};

// However the skill ends, the boss has its collider back and stands at least 0.1 inside the arena.
void DashAcrossAndReturn(BossSkill& skill, const DashesAcross& dash);

}  // namespace Vexel
