/*
 * Passes quest, challenge, defence and ally updates on to the HUD panels behind _objectivePanels,
 * and adjusts the rest of the screen where a panel affects it. Quest calls look their row up each
 * time. Challenge and defence panels are set up first and reached through an accessor afterwards,
 * so a panel's Initialize call comes before its text updates. Quests also pause and resume the
 * acceleration button.
 */
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/hud/ObjectivePanels.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

int StageSceneUIRoot::AddQuestDisplayer(bool isSpecial) {
    return _objectivePanels->AddQuestDisplayer(isSpecial);
}

// A row without a displayer is skipped quietly, yet the button is still paused when showClock is
// set, as that step does not depend on the lookup.
void StageSceneUIRoot::DisplayCreateQuest(int row, const std::string& rewardIconPath, bool showClock,
                                          const std::string& description, float createdAt, float waitTime) {
    if (QuestDisplayer* quest = _objectivePanels->FindQuestDisplayer(row))
        quest->DisplayCreateQuest(rewardIconPath, showClock, description, createdAt, waitTime);
    // A quest is played at normal speed: the rescue, whose row shows the clock, already while it waits to be taken up.
    if (showClock)
        PauseAccelerationButon();
}

void StageSceneUIRoot::DisplayStartQuest(int row, const std::string& description, float startedAt, float questTime) {
    if (QuestDisplayer* quest = _objectivePanels->FindQuestDisplayer(row))
        quest->DisplayStartQuest(description, startedAt, questTime);
    // Unconditional, because a quest that waited without a clock has left the button alone until
    // now. After a clock quest this repeats the earlier pause.
    PauseAccelerationButon();
}

void StageSceneUIRoot::DisplayFinishQuest(int row, bool success) {
    if (QuestDisplayer* quest = _objectivePanels->FindQuestDisplayer(row))
        quest->DisplayFinishQuest(success);
    // Success and failure both give the button back.
    ResumeAccelerationButton();
}

void StageSceneUIRoot::InitializeChallengeObjectiveDisplayer(Shared::ChallengeObjectiveType type, float targetAmount,
                                                             Shared::SkillId targetSkill) {
    _objectivePanels->InitializeChallengeObjectiveDisplayer().Initialize(Shared::StaticDataRepository::Instance(), type,
                                                                         targetAmount, targetSkill);
}

void StageSceneUIRoot::SetChallengeObjectiveAmountText(int achieved, int target) {
    _objectivePanels->ChallengeObjective().SetChallengeObjectiveAmountText(achieved, target);
}

void StageSceneUIRoot::InitializeDefenceAssignmentDisplayer(const Shared::DefenceAssignmentStaticData& assignment) {
    _objectivePanels->InitializeDefenceAssignmentDisplayer().Initialize(assignment);
}

void StageSceneUIRoot::SetDefenceAssignmentAmountText(float achieved, float target) {
    _objectivePanels->DefenceAssignment().SetDefenceAssignmentAmountText(achieved, target);
}

void StageSceneUIRoot::SetDefenceAssignmentRemainingTimeText(int secondsLeft) {
    _objectivePanels->DefenceAssignment().SetRemainingTimeText(secondsLeft);
}

void StageSceneUIRoot::FinalizeDefenceAssignment(bool achieved) {
    _objectivePanels->DefenceAssignment().Finalize(achieved);
}

void StageSceneUIRoot::InitializeSpecialDefenceAssignmentDisplayer(
    const Shared::SpecialDefenceAssignmentStaticData& assignment) {
    _objectivePanels->InitializeSpecialDefenceAssignmentDisplayer().Initialize(assignment);
    // The defence panel comes down beside the pause button, so the buttons on the right step down with it.
    for (Widget* buttons : {static_cast<Widget*>(_pauseButton), _accelerationButton->ParentWidget()}) {
        // The shift is relative to where the buttons stand. If it were 100, a button at Y -40
        // would go to -140 and a second call would take it to -240, so call this once per screen.
        // The acceleration button is moved through its parent, which takes along whatever else
        // hangs there.
        const Vec2 at = buttons->AnchoredPosition();
        buttons->SetAnchoredPosition({at.X, at.Y - StageObjectivePanels::SpecialAssignmentShift});
    }
}

void StageSceneUIRoot::SetSpecialDefenceAssignmentAmountText(float achieved, float target) {
    _objectivePanels->SpecialDefenceAssignment().SetSpecialDefenceAssignmentAmountText(achieved, target);
}

// Allied heroes of a dungeon that has begun keep to themselves.
void StageSceneUIRoot::AddAllyCharacterDisplayer(Character& ally, const std::string& portraitPath, Color hpBarColor) {
    // Until the starting skill popup closes and sets _isDungeonStarted, a dungeon's allies still
    // get a displayer.
    if (_stageType == StageType::Dungeon && _isDungeonStarted)
        return;
    _objectivePanels->AddAllyCharacterDisplayer(ally, portraitPath, hpBarColor);
}

}  // namespace Vexel
