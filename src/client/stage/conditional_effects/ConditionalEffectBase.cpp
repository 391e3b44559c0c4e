/*
 * Supplies the fallback body of each in-stage handler and the screen radius that area effects can
 * use. A derived effect overrides the handlers for the conditions it subscribes to. If a handler
 * it left alone is called, the body here passes its own name to MarkNotInterestedEvent, which logs
 * a warning and returns, so play goes on and the hero is left unchanged. ViewRadius stands apart
 * from the class and reads the camera afresh on each call.
 */
#include "client/stage/conditional_effects/ConditionalEffectBase.h"

#include <string>

#include "client/foundation/CameraController.h"
#include "client/foundation/Log.h"

namespace Vexel {

const std::vector<InstantConditionType> ConditionalEffectBase::EMPTY_INSTANT_CONDITIONS;

// For "KilledBoss" the text reads "ConditionalEffectBase에 KilledBoss 구현 안 되었는데 호출됨". It names the
// base class, not the derived effect that was called.
void ConditionalEffectBase::MarkNotInterestedEvent(const char* methodName) {
    Log::I().Warn(std::string("ConditionalEffectBase") + "에 " + methodName + " 구현 안 되었는데 호출됨");
}

void ConditionalEffectBase::AttackedEnemy(Stage&, PlayerCharacter&, Character&, float) {
    MarkNotInterestedEvent("AttackedEnemy");
}
void ConditionalEffectBase::KilledStunnedEnemy(Stage&, PlayerCharacter&, Character&) {
    MarkNotInterestedEvent("KilledStunnedEnemy");
}
void ConditionalEffectBase::KilledEnemy(Stage&, PlayerCharacter&, Character&) {
    MarkNotInterestedEvent("KilledEnemy");
}
void ConditionalEffectBase::KilledBoss(Stage&, PlayerCharacter&, Character&) {
    MarkNotInterestedEvent("KilledBoss");
}
void ConditionalEffectBase::EnterredIntoBossStageEvent(Stage&, PlayerCharacter&, const Shared::MonsterStaticData&) {
    MarkNotInterestedEvent("EnterredIntoBossStageEvent");
}
void ConditionalEffectBase::OnBossAppeared(Stage&, PlayerCharacter&, const Shared::MonsterStaticData&) {
    MarkNotInterestedEvent("OnBossAppeared");
}
// The attacker comes as a pointer, so an override must allow for null before using it.
void ConditionalEffectBase::HittedByEnemy(Stage&, PlayerCharacter&, Character*, float) {
    MarkNotInterestedEvent("HittedByEnemy");
}
void ConditionalEffectBase::Resurrected(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("Resurrected");
}
void ConditionalEffectBase::OnLevelUp(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("OnLevelUp");
}
void ConditionalEffectBase::AcquiredHeart(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("AcquiredHeart");
}
void ConditionalEffectBase::OnSkillSetInitialized(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("OnSkillSetInitialized");
}
void ConditionalEffectBase::OnBasicSkillUsed(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("OnBasicSkillUsed");
}
void ConditionalEffectBase::OnItemBoxBroken(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("OnItemBoxBroken");
}
void ConditionalEffectBase::OnShieldDecreased(Stage&, PlayerCharacter&) {
    MarkNotInterestedEvent("OnShieldDecreased");
}

float ViewRadius() {
    // TryGet is asked first so that Current is not called while no controller exists.
    const float cameraSize = ProcessWide<CameraController>::TryGet()
                                 ? CameraController::Current().TargetOrthographicSize()
                                 : CameraController::InitialOrthographicSize;
    // The size is a float and is multiplied first, so 18 gives 20 and 9 gives 10. Grouping it as
    // (20 / 18) would divide integers and leave a factor of 1.
    return cameraSize * 20 / 18;
}

}  // namespace Vexel
