/*
 * Holds the hero's skills in a list and runs each through its cycle of active phase and cool time.
 * Gaining or upgrading a skill checks the rules, retires the old level if there is one, then
 * builds the new level from its static row and puts it in the same place. Retired skills are
 * deactivated but kept alive in a second list until Initialize or Clear. The remaining methods
 * answer questions about levels, slots and transcending by scanning the list.
 */
#include "client/stage/skills/SkillSet.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillBuilders.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using Shared::SkillId;
using Shared::SkillKey;
using Shared::SkillType;
namespace GameConstants = Shared::GameConstants;

namespace {

// Built on the first call and constant from then on, so every skill set shares one table.
const SkillBuilders& Builders() {
    static const SkillBuilders builders = [] {
        SkillBuilders table;
        AddStatSkills(table);
        AddBasicAttackSkills(table);
        AddLevelUpSkills(table);
        AddThrownAttackSkills(table);
        AddStickySlimeSkill(table);
        AddSpaceCoinSkill(table);
        AddBloodRipperSkill(table);
        AddDeathTouchSkill(table);
        return table;
    }();
    return builders;
}

}  // namespace

SkillSet::SkillSet() = default;
SkillSet::~SkillSet() = default;

// Three failures throw: the invalid id, a level without a row, and an id with a row but no
// builder. None of them has touched the skill list yet.
std::unique_ptr<SkillBase> SkillSet::CreateSkill(SkillId id, int level, PlayerCharacterStatCalculators& stats,
                                                 CustomParameterManager& parameters) {
    if (id == SkillId::Invalid)
        throw ArgumentException(Format("SkillId {0} is invalid", id));
    const Shared::SkillStaticData& row = Shared::StaticDataRepository::Instance().Skills().Get({id, level});
    const auto builder = Builders().Builders.find(id);
    if (builder == Builders().Builders.end())
        throw NotImplementedException(Format("{0} {1} 구현해주세요.", id, level));
    return builder->second({.Row = row, .Stats = stats, .Parameters = parameters});
}

// The limits are set before the basic skill is acquired, because AcquireSkill checks for free
// slots. The laboratory starts at level 3, which AcquireSkill would refuse for a skill not yet
// held, so it takes the forced path.
void SkillSet::Initialize(PlayerCharacter& owner, Stage& stage) {
    _skills.clear();
    _retired.clear();
    _maxWatchSkills = 1;
    const bool isDefence = stage.GetStageType() == Shared::StageType::Defence;
    _maxActiveSkills = isDefence ? MAX_ACTIVE_SKILLS_IN_DEFENCE_STAGE : MAX_ACTIVE_SKILLS;
    _maxPassiveSkills = isDefence ? MAX_PASSIVE_SKILLS_IN_DEFENCE_STAGE : MAX_PASSIVE_SKILLS;
    const SkillId basicSkill = owner.StaticData().BasicSkill;
    if (stage.GetStageType() == Shared::StageType::Laboratory)
        ForceAcquireSkill(basicSkill, 3, owner, stage);
    else
        AcquireOrUpgradeSkill(basicSkill, owner, stage);
}

void SkillSet::AcquireOrUpgradeSkill(SkillId skillId, PlayerCharacter& owner, Stage& stage) {
    const int held = GetSkillLevel(skillId);
    if (held == 0)
        return AcquireSkill(skillId, 1, owner, stage);
    // Below the maximum level an upgrade needs no condition; at the maximum, the step up has to
    // meet the transcend rules.
    if (IsMaxLevelOrTranscended(skillId) && !IsAbleToTranscend(skillId)) {
        Log::I().Error(Format("초월 불가능한데 스킬 초월하려 했음. 요청된 스킬 [{0}] 현재레벨 [{1}]", skillId, held));
        return;
    }
    AcquireSkill(skillId, held + 1, owner, stage);
}

// Accepts only level 1 of a new skill or the level right after the held one: with level 2 held, 3
// passes while 2 and 4 are logged and ignored.
void SkillSet::AcquireSkill(SkillId id, int level, PlayerCharacter& owner, Stage& stage) {
    std::size_t place = _skills.size();
    if (level > 1) {
        const std::ptrdiff_t index = IndexOf(id);
        if (index < 0) {
            Log::I().Error(
                Format("{0}를 습득한 적이 없는데 {1}레벨 스킬을 획득하려 함. 코드 수정해주세요.", id, level));
            return;
        }
        const int held = _skills[static_cast<std::size_t>(index)].second->Level();
        if (level != held + 1) {
            Log::I().Error(Format("{0}의 레벨이 {1}인데, {2}레벨 스킬을 획득하려 함. 무시합니다. 코드 수정해주세요.",
                                  id, held, level));
            return;
        }
        // Retiring comes before the slot check, so an upgrade passes with all slots taken: with 6
        // of 6 held, the count is 5 when it is checked.
        place = Retire(static_cast<std::size_t>(index), owner, stage);
    }
    if (NumberOfAcquiredSkills() >= TotalSlots()) {
        Log::I().Error(Format("스킬을 이미 {0}개 배웠는데, 추가로 다른 스킬을 배우려 했음. 요청된 스킬 [{1}] [{2}]",
                              NumberOfAcquiredSkills(), id, level));
        return;
    }
    BuildAndActivate(id, level, place, owner, stage);
}

// Jumps to any level the table knows, up or down, without the step and slot checks of
// AcquireSkill. Asking for the level already held does nothing.
void SkillSet::ForceAcquireSkill(SkillId skillId, int level, PlayerCharacter& owner, Stage& stage) {
    std::size_t place = _skills.size();
    if (const std::ptrdiff_t index = IndexOf(skillId); index >= 0) {
        if (_skills[static_cast<std::size_t>(index)].second->Level() == level)
            return;
        // A level the table does not know throws here, before the skill held is retired and lost with it.
        Shared::StaticDataRepository::Instance().Skills().Get({skillId, level});
        place = Retire(static_cast<std::size_t>(index), owner, stage);
    }
    BuildAndActivate(skillId, level, place, owner, stage);
}

// Returns the freed index so the new level can take it: retiring B from A, B, C leaves A, C, and
// inserting at 1 restores the order. The old object moves to the retired list, so pointers to it
// stay valid.
std::size_t SkillSet::Retire(std::size_t index, PlayerCharacter& owner, Stage& stage) {
    std::unique_ptr<SkillBase> old = std::move(_skills[index].second);
    _skills.erase(_skills.begin() + static_cast<std::ptrdiff_t>(index));
    if (old->IsActivated)
        old->Deactivate(owner, stage, Engine::GameTime::Now());
    _retired.push_back(std::move(old));
    return index;
}

void SkillSet::BuildAndActivate(SkillId id, int level, std::size_t place, PlayerCharacter& owner, Stage& stage) {
    std::unique_ptr<SkillBase> skill = CreateSkill(id, level, owner.HeroStats(), owner.CustomParameters());
    // Refers to the heap object, so it survives the move of the pointer into the list.
    SkillBase& added = *skill;
    // The clamp keeps the insert position from running past the end of the list.
    _skills.insert(_skills.begin() + static_cast<std::ptrdiff_t>(std::min(place, _skills.size())),
                   Entry{id, std::move(skill)});
    // Otherwise both timestamps stay 0, and the frame's cycle activates it once the game time passes its cool time.
    const bool isWaitingForDungeon = stage.GetStageType() == Shared::StageType::Dungeon && !stage.IsDungeonStarted();
    if (!owner.IsDead() && !isWaitingForDungeon)
        added.Activate(owner, stage, Engine::GameTime::Now());
    Log::I().Debug(Format("스킬획득함 [{0}][{1}]", id, level));
}

void SkillSet::DeactivateAndClearAllSkills(PlayerCharacter& owner, Stage& stage) {
    const float now = Engine::GameTime::Now();
    // Every skill is deactivated while the list is still whole; only then are they moved out.
    for (auto& [id, skill] : _skills)
        if (skill->IsActivated)
            skill->Deactivate(owner, stage, now);
    for (auto& entry : _skills)
        _retired.push_back(std::move(entry.second));
    _skills.clear();
}

// Destroys held and retired skills without calling Deactivate, unlike DeactivateAndClearAllSkills.
void SkillSet::Clear(PlayerCharacter& /*owner*/) {
    _skills.clear();
    _retired.clear();
}

// A frame either switches a skill's phase or updates it, not both. With duration 5 and cool time
// 3, a skill activated at 10 ends on the first frame at or after 15 and, if that is 15, returns at
// 18. Skills must not add or remove skills from these calls, as that would invalidate the loop's
// iterators.
void SkillSet::Update(PlayerCharacter& owner, Stage& stage, float now) {
    for (auto& [id, skill] : _skills) {
        if (skill->IsActivated) {
            if (now >= skill->ActivatedAt + skill->Duration())
                skill->Deactivate(owner, stage, now);
            else
                skill->Update(owner, stage, now);
        } else if (now >= skill->DeactivatedAt + skill->Cooltime()) {
            skill->Activate(owner, stage, now);
        }
    }
}

void SkillSet::OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now) {
    for (auto& [id, skill] : _skills)
        skill->OnPlayerCharacterDead(owner, stage, now);
}

void SkillSet::OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage& stage, float now) {
    for (auto& [id, skill] : _skills)
        skill->OnPlayerCharacterResurrected(owner, stage, now);
}

void SkillSet::AttackedEnemy(PlayerCharacter& owner, Stage& stage, Character& enemy, float damage) {
    for (auto& [id, skill] : _skills)
        skill->AttackedEnemy(stage, owner, enemy, damage);
}

SkillBase* SkillSet::Find(SkillId id) const {
    const std::ptrdiff_t index = IndexOf(id);
    return index < 0 ? nullptr : _skills[static_cast<std::size_t>(index)].second.get();
}

std::ptrdiff_t SkillSet::IndexOf(SkillId id) const {
    const auto found = std::find_if(_skills.begin(), _skills.end(), [id](const Entry& e) { return e.first == id; });
    return found == _skills.end() ? -1 : found - _skills.begin();
}

// 0 means not held, since levels start at 1.
int SkillSet::GetSkillLevel(SkillId id) const {
    const SkillBase* skill = Find(id);
    return skill ? skill->Level() : 0;
}

bool SkillSet::IsMaxLevelOrTranscended(SkillId id) const {
    return GetSkillLevel(id) >= GameConstants::SKILL_MAX_LEVEL;
}

// Needs exactly the maximum level, so a skill already past it cannot transcend again. A Watch
// skill needs nothing more; others need the skill named in their row to be held, at whatever
// level.
bool SkillSet::IsAbleToTranscend(SkillId id) const {
    const SkillBase* skill = Find(id);
    if (!skill || skill->Level() != GameConstants::SKILL_MAX_LEVEL)
        return false;
    if (skill->SkillType() == SkillType::Watch)
        return true;
    return skill->HasTranscendCondition() && HasSkill(skill->TranscendCondition());
}

// A held skill already has its slot, so only its level matters. A new one is counted against the
// limit for its type, which comes from the static data because no instance exists yet.
bool SkillSet::IsAcquirableSkill(SkillId id) const {
    if (HasSkill(id))
        return IsMaxLevelOrTranscended(id) ? IsAbleToTranscend(id) : true;
    switch (Shared::StaticDataRepository::Instance().Skills().GetSkillType(id)) {
        case SkillType::Active: return CountHeld(SkillType::Active) < _maxActiveSkills;
        case SkillType::Passive: return CountHeld(SkillType::Passive) < _maxPassiveSkills;
        case SkillType::Watch: return CountHeld(SkillType::Watch) < _maxWatchSkills;
        default: return false;
    }
}

bool SkillSet::IsSlotFull() const {
    return NumberOfAcquiredSkills() >= TotalSlots();
}

int SkillSet::CountHeld(SkillType type) const {
    return static_cast<int>(std::count_if(_skills.begin(), _skills.end(),
                                          [type](const Entry& e) { return e.second->SkillType() == type; }));
}

std::vector<SkillId> SkillSet::GetAcquiredSkillIds() const {
    std::vector<SkillId> ids;
    for (const auto& [id, skill] : _skills)
        ids.push_back(id);
    return ids;
}

// Keys come in list order, which upgrades preserve.
std::vector<SkillKey> SkillSet::GetAcquiredSkillKeys() const {
    std::vector<SkillKey> keys;
    for (const auto& [id, skill] : _skills)
        keys.push_back({id, skill->Level()});
    return keys;
}

std::vector<SkillKey> SkillSet::ReadAcquiredSkills(SkillType type) const {
    std::vector<SkillKey> keys;
    for (const auto& [id, skill] : _skills)
        if (skill->SkillType() == type)
            keys.push_back({id, skill->Level()});
    return keys;
}

int SkillSet::NumberOfTranscendentSkills() const {
    return static_cast<int>(
        std::count_if(_skills.begin(), _skills.end(), [](const Entry& e) { return e.second->IsTranscendent(); }));
}

// Levels above the maximum count too, so transcending a skill does not lower this number.
int SkillSet::NumberOfMaxLevelSkills() const {
    return static_cast<int>(std::count_if(_skills.begin(), _skills.end(), [](const Entry& e) {
        return e.second->Level() >= GameConstants::SKILL_MAX_LEVEL;
    }));
}

int SkillSet::NumberOfMaxLevelPassiveSkills() const {
    return static_cast<int>(std::count_if(_skills.begin(), _skills.end(), [](const Entry& e) {
        return e.second->SkillType() == SkillType::Passive && e.second->Level() >= GameConstants::SKILL_MAX_LEVEL;
    }));
}

}  // namespace Vexel
