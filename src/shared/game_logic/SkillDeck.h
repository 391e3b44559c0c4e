// The skills that one hero may be offered during a run, and the draws that make the offers.
#pragma once

#include <span>
#include <vector>

#include "base/Random.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared {

struct HeroStaticData;

// What the deck needs to know of the skills a hero holds.
class ISkillSet {
public:
    virtual ~ISkillSet() = default;

    virtual std::vector<SkillId> GetAcquiredSkillIds() const = 0;
    virtual std::vector<SkillKey> GetAcquiredSkillKeys() const = 0;
    virtual bool IsAbleToTranscend(SkillId id) const = 0;
    // 0 for a skill not held.
    virtual int GetSkillLevel(SkillId id) const = 0;
    virtual bool HasSkill(SkillId id) const = 0;
    virtual bool IsAcquirableSkill(SkillId id) const = 0;
    virtual bool IsSlotFull() const = 0;
};

// An offer is a skill with the level it would reach.
class SkillDeck {
public:
    // Draws the run's skills from the player's deck and bans the rest; a negative count takes every skill of its type.
    // An AI hero's deck comes from its hero type alone.
    void Initialize(HeroType heroType, bool isAIPC, std::span<const SkillId> userSkillDeck, int activeSkillCount,
                    int passiveSkillCount, Random& random);
    // Makes the skills part of the deck, lifting their bans.
    void ForceInclude(HeroType heroType, std::span<const SkillId> skillIds);
    void AddWatchSkill(SkillId skillId);

    bool ContainsSkill(SkillId skillId) const;
    const std::vector<SkillId>& GetBannedSkills() const { return _bannedSkills; }

    // Up to three different offers: the required active ones, then the required passive ones, then any.
    std::vector<SkillKey> Select3SkillsToLearn(bool isAIPC, const ISkillSet& skillSet, int requiredActiveSkillCount,
                                               int requiredPassiveSkillCount, Random& random) const;
    // The same offers on every play of the tutorial.
    std::vector<SkillKey> SelectSkillsForTutorialChapter(const ISkillSet& skillSet, int avatarLevel,
                                                         const HeroStaticData& hero) const;

    // Every skill of the deck that could be learnt or raised now.
    std::vector<SkillKey> GetCandidateSkillsToLearnBySkillBox(const ISkillSet& skillSet) const;
    // Up to count grants, to be learnt in order; one skill may rise several times.
    std::vector<SkillKey> SelectSkillsToLearnBySkillBox(const ISkillSet& skillSet, int count, Random& random) const;
    // The same, but the basic skill rises first and as far as it can.
    std::vector<SkillKey> SelectSkillsToLearnByTutorialSkillBox(const ISkillSet& skillSet, int count,
                                                                SkillId basicSkill, Random& random) const;

private:
    // Adds to the basic skill, which is already available and counts among the active ones.
    void Draw(std::vector<SkillId> actives, int activeSkillCount, std::vector<SkillId> passives, int passiveSkillCount,
              Random& random);

    std::vector<SkillId> _availableSkills;
    std::vector<SkillId> _bannedSkills;
    SkillId _watchSkill = SkillId::Invalid;
};

}  // namespace Shared
