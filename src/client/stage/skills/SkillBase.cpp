/*
 * Keeps the timestamps and the active flag from which the skill set works out each skill's next
 * switch. Derived skills call these versions from their overrides to keep that state right.
 */
#include "client/stage/skills/SkillBase.h"

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/Character.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

bool SkillBase::IsTranscendent() const {
    return Level() == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
}

void SkillBase::Activate(PlayerCharacter& /*owner*/, Stage& /*stage*/, float now) {
    ActivatedAt = now;
    IsActivated = true;
}

void SkillBase::Deactivate(PlayerCharacter& /*owner*/, Stage& /*stage*/, float now) {
    // A repeated call returns before the timestamp is touched, so the cool time does not start
    // over.
    if (!IsActivated) {
        Log::I().Warn(
            Format("{0} 스킬이 중복해서 {1}요청되었습니다. 왜죠? 코드 확인해서 수정해주세요.", Id(), "Deactivate"));
        return;
    }
    DeactivatedAt = now;
    IsActivated = false;
}

void SkillBase::OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now) {
    // Skips skills in their cool time, which would only log the warning; the virtual call runs the
    // derived cleanup.
    if (IsActivated)
        Deactivate(owner, stage, now);
}

void SkillBase::OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage& stage, float now) {
    Activate(owner, stage, now);
}

void SkillBase::PlaySkillSoundEffect(Vec2 position) const {
    EngineGlobal::Sounds().PlayBySoundPrefab(_staticData.SkillSFXPath, position);
}

void SkillBase::PlaySpawnedObjectSoundEffect(Vec2 position) const {
    EngineGlobal::Sounds().PlayBySoundPrefab(_staticData.SpawnedObjectSFXPath, position);
}

void SkillBase::PlaySkillHitSoundEffect(Vec2 position) const {
    EngineGlobal::Sounds().PlayBySoundPrefab(_staticData.SkillHitSFXPath, position);
}

Vec2 HeadingOf(const Character& owner) {
    // A zero vector has no direction to normalize, hence the fixed fallback.
    return owner.MoveDir.SqrMagnitude() == 0 ? Vec2{0, 1} : owner.MoveDir.Normalized();
}

}  // namespace Vexel
