// One skill a hero holds at one level: its row, and the alternation between its active phase and its cool time that
// the skill set drives every frame. Each concrete skill decides what it does on activation, while active and on
// deactivation.
#pragma once

#include "base/Vec2.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

class Character;
class CustomParameterManager;
class PlayerCharacter;
class PlayerCharacterStatCalculators;
class Stage;

// What a skill is built from: its row, and the hero's stats and skill-tuning numbers.
struct SkillInputs {
    const Shared::SkillStaticData& Row;
    PlayerCharacterStatCalculators& Stats;
    CustomParameterManager& Parameters;
};

class SkillBase {
public:
    explicit SkillBase(const Shared::SkillStaticData& staticData) : _staticData(staticData) {}
    virtual ~SkillBase() = default;
    SkillBase(const SkillBase&) = delete;
    SkillBase& operator=(const SkillBase&) = delete;

    const Shared::SkillStaticData& StaticData() const { return _staticData; }
    Shared::SkillId Id() const { return _staticData.Id; }
    int Level() const { return _staticData.Level; }
    Shared::SkillId TranscendCondition() const { return _staticData.TranscendCondition; }
    Shared::SkillType SkillType() const { return _staticData.skillType; }
    bool IsHeroBasicSkill() const { return _staticData.IsHeroBasicSkill(); }
    bool HasTranscendCondition() const { return _staticData.HasTranscendCondition(); }
    bool IsTranscendent() const;

    bool IsActivated = false;
    float ActivatedAt = 0;
    float DeactivatedAt = 0;
    float ActivatingAt() const { return DeactivatedAt + Cooltime(); }
    float DeactivatingAt() const { return ActivatedAt + Duration(); }

    // Re-read every frame, so a stat change shows at once.
    virtual float Duration() const { return _staticData.Duration; }
    virtual float Cooltime() const { return _staticData.Cooltime; }
    virtual void Activate(PlayerCharacter& owner, Stage& stage, float now);
    virtual void Update(PlayerCharacter& owner, Stage& stage, float now) = 0;
    virtual void Deactivate(PlayerCharacter& owner, Stage& stage, float now);
    // Every hit the hero lands, whether or not the skill is active.
    virtual void AttackedEnemy(Stage& /*stage*/, PlayerCharacter& /*owner*/, Character& /*enemy*/, float /*damage*/) {}
    virtual void OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now);
    // Comes back at once, without waiting for the cool time.
    virtual void OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage& stage, float now);

    void PlaySkillSoundEffect(Vec2 position) const;
    void PlaySpawnedObjectSoundEffect(Vec2 position) const;
    void PlaySkillHitSoundEffect(Vec2 position) const;

private:
    const Shared::SkillStaticData& _staticData;
};

// The way the hero last moved, or up before it has moved: where an attack goes that has nothing to aim at.
Vec2 HeadingOf(const Character& owner);

}  // namespace Vexel
