// The skills one hero has learnt during the current run, each at a level from 1 to the transcendent one: how many of
// each type fit on this stage, which may still be offered, learning and upgrading, and the per-frame alternation of
// every held skill. An upgrade builds a new object for the next level; the old one is retired, not freed, so that the
// things it left behind may still call it until the hero goes back to its pool.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/skills/SkillBase.h"

namespace Vexel {

class SkillSet final : public IHeroSkillSet {
public:
    static constexpr int MAX_ACTIVE_SKILLS = 5;
    static constexpr int MAX_PASSIVE_SKILLS = 5;
    static constexpr int MAX_ACTIVE_SKILLS_IN_DEFENCE_STAGE = 3;
    static constexpr int MAX_PASSIVE_SKILLS_IN_DEFENCE_STAGE = 3;

    SkillSet();
    ~SkillSet() override;

    void Initialize(PlayerCharacter& owner, Stage& stage) override;
    void AcquireOrUpgradeSkill(Shared::SkillId skillId, PlayerCharacter& owner, Stage& stage) override;
    void ForceAcquireSkill(Shared::SkillId skillId, int level, PlayerCharacter& owner, Stage& stage) override;
    void DeactivateAndClearAllSkills(PlayerCharacter& owner, Stage& stage) override;
    void Clear(PlayerCharacter& owner) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now) override;
    void OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage& stage, float now) override;
    void AttackedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy, float damage) override;

    std::vector<Shared::SkillId> GetAcquiredSkillIds() const override;
    std::vector<Shared::SkillKey> GetAcquiredSkillKeys() const override;
    bool IsAbleToTranscend(Shared::SkillId id) const override;
    int GetSkillLevel(Shared::SkillId id) const override;
    bool HasSkill(Shared::SkillId id) const override { return Find(id) != nullptr; }
    bool IsAcquirableSkill(Shared::SkillId id) const override;
    bool IsSlotFull() const override;

    bool IsMaxLevelOrTranscended(Shared::SkillId id) const;
    std::vector<Shared::SkillKey> ReadAcquiredSkills(Shared::SkillType type) const;
    int NumberOfAcquiredSkills() const { return static_cast<int>(_skills.size()); }
    int NumberOfTranscendentSkills() const;
    int NumberOfMaxLevelSkills() const;
    int NumberOfMaxLevelPassiveSkills() const;
    SkillBase* Find(Shared::SkillId id) const;

    static std::unique_ptr<SkillBase> CreateSkill(Shared::SkillId id, int level, PlayerCharacterStatCalculators& stats,
                                                  CustomParameterManager& parameters);

private:
    using Entry = std::pair<Shared::SkillId, std::unique_ptr<SkillBase>>;

    void AcquireSkill(Shared::SkillId id, int level, PlayerCharacter& owner, Stage& stage);
    // Takes the held object out of its place, deactivated, and returns the place.
    std::size_t Retire(std::size_t index, PlayerCharacter& owner, Stage& stage);
    void BuildAndActivate(Shared::SkillId id, int level, std::size_t place, PlayerCharacter& owner, Stage& stage);
    int CountHeld(Shared::SkillType type) const;
    int TotalSlots() const { return _maxActiveSkills + _maxPassiveSkills + _maxWatchSkills; }
    std::ptrdiff_t IndexOf(Shared::SkillId id) const;

    std::vector<Entry> _skills;
    std::vector<std::unique_ptr<SkillBase>> _retired;
    int _maxActiveSkills = 0;
    int _maxPassiveSkills = 0;
    int _maxWatchSkills = 0;
};

}  // namespace Vexel
