#include "client/bosses/arabian/ArabianSkills.h"

namespace Vexel {

Span ReadyWaitExecution(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span action = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return action;
}

}  // namespace Vexel
