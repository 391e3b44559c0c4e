// The skills a hero learns during a run: a record per skill and level, the links that let a skill transcend, and the
// chapter that unlocks each skill of the deck.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/CharacterType.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared {

class HeroStaticDataRepository;
struct StaticDataSource;

struct SkillStaticData {
    SkillId Id{};
    SkillType skillType{};
    int Level = 0;
    std::string Name;
    std::string Description;
    std::optional<HeroType> HeroBasicSkillOwner;
    std::optional<HeroType> DesignatedHero;
    float Duration = 0;
    float Cooltime = 0;
    // The skill the hero must also hold for this one to transcend.
    SkillId TranscendCondition = SkillId::Invalid;
    // The skills that need this one to transcend.
    std::vector<SkillId> TranscendTargets;
    float Parameter1 = 0;
    float Parameter2 = 0;
    float Parameter3 = 0;
    float Parameter4 = 0;
    float Parameter5 = 0;
    float Parameter6 = 0;
    Shared::CharacterType CharacterType{};
    std::string IconResourcePath;
    // The three sounds are empty where the skill has none.
    std::string SkillSFXPath;
    std::string SpawnedObjectSFXPath;
    std::string SkillHitSFXPath;

    bool IsHeroBasicSkill() const { return HeroBasicSkillOwner.has_value(); }
    bool IsHeroDesignatedSkill() const { return DesignatedHero.has_value(); }
    bool HasTranscendCondition() const { return TranscendCondition != SkillId::Invalid; }
};

struct SkillLockStaticData {
    Shared::SkillId SkillId{};
    // -1 for the tutorial's skills.
    int RequiredChapter = 0;

    bool IsUnlocked(int clearedHighestChapter) const { return clearedHighestChapter >= RequiredChapter; }
};

class SkillStaticDataRepository {
public:
    static constexpr std::array TUTORIAL_SKILL_DECK{
        SkillId::SpinBlade,      SkillId::Glutton,      SkillId::AmbushMonster, SkillId::DeathTouch,
        SkillId::DefensiveField, SkillId::ShockBomb,    SkillId::DurationUp,    SkillId::AcquisitionDistanceUp,
        SkillId::AttackSpeedUp,  SkillId::GoldAmountUp, SkillId::HealOverTime,  SkillId::RangeUp,
    };

    SkillStaticDataRepository(const StaticDataSource& source, const HeroStaticDataRepository& heroes);

    const OrderedMap<SkillKey, SkillStaticData>& Skills() const { return _skills; }
    const OrderedMap<SkillId, SkillLockStaticData>& SkillLockStaticDatas() const { return _skillLocks; }

    const SkillStaticData& Get(SkillKey key) const;
    // The skill's records from level 1 up.
    const std::vector<SkillStaticData>& GetSkills(SkillId id) const;
    SkillType GetSkillType(SkillId id) const;
    // The skills of the season's deck that the player has unlocked, in the deck's order.
    std::vector<SkillId> GetUserSkillDeck(std::span<const SkillId> seasonSkillDeck, int clearedHighestChapter) const;

private:
    void LinkTranscendTargets();
    void BuildLevelLists();
    void LoadLocks(const StaticDataSource& source);
    void CheckLevelCounts() const;
    void CheckTutorialLocks() const;

    OrderedMap<SkillKey, SkillStaticData> _skills;
    OrderedMap<SkillId, std::vector<SkillStaticData>> _skillsById;
    OrderedMap<SkillId, SkillLockStaticData> _skillLocks;
};

}  // namespace Shared
