/*
 * Narrows a hero's skills to those usable in a run, then makes level-up offers and skill box
 * grants from them. Initialize has to come first, as it resets what ForceInclude and AddWatchSkill
 * add. GetCandidateSkillsToLearnBySkillBox turns the available skills into candidates at their
 * next level. Offer moves candidates into an offer list, while SkillBox plans several grants ahead
 * and counts those already planned. The levels held come from an ISkillSet, which is only read
 * here.
 */
#include "shared/game_logic/SkillDeck.h"

#include <algorithm>
#include <functional>

#include "base/Text.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Shared {
namespace {

constexpr int OfferCount = 3;
// Up to this level the tutorial offers weapons only.
constexpr int LastTutorialLevelWithoutPassives = 5;
// What an AI hero may learn besides its own weapon and that weapon's partner.
constexpr SkillId AIPassiveSkills[] = {SkillId::DamageUp, SkillId::AttackSpeedUp, SkillId::RangeUp,
                                       SkillId::DurationUp};

const SkillStaticDataRepository& Skills() {
    return StaticDataRepository::Instance().Skills();
}

SkillType TypeOf(SkillId id) {
    return Skills().GetSkillType(id);
}

bool IsPassive(SkillKey offer) {
    return TypeOf(offer.Id) == SkillType::Passive;
}

// The skill that must be held for this one to transcend, or Invalid.
SkillId PartnerOf(SkillId id) {
    return Skills().Get({id, GameConstants::SKILL_MAX_LEVEL}).TranscendCondition;
}

// The number of level rows is the highest level, so a skill can transcend only if it has rows
// beyond SKILL_MAX_LEVEL.
int TopLevelOf(SkillId id) {
    return static_cast<int>(Skills().GetSkills(id).size());
}

bool Holds(const std::vector<SkillId>& skills, SkillId id) {
    return std::ranges::find(skills, id) != skills.end();
}

void AddOnce(std::vector<SkillId>& skills, SkillId id) {
    if (id != SkillId::Invalid && !Holds(skills, id))
        skills.push_back(id);
}

bool CheckUsableBy(HeroType hero, SkillId id) {
    // A skill without an owner falls back to this hero and passes. Invalid is tested first,
    // because front() needs at least one row.
    if (id != SkillId::Invalid && Skills().GetSkills(id).front().HeroBasicSkillOwner.value_or(hero) == hero)
        return true;
    SharedLogger::I().Error(Format("[{0}] 스킬은 [{1}]의 스킬 덱에 넣을 수 없습니다.", id, hero));
    return false;
}

void RequireAny(const std::vector<SkillId>& skills, std::string_view message, std::span<const SkillId> deck) {
    if (!skills.empty())
        return;
    std::vector<std::string> names;
    for (const SkillId id : deck)
        names.push_back(EnumName(id));
    throw LogicErrorException(std::string(message) + Join(names, ", "));
}

// The first count different skills of the two lists.
std::vector<SkillId> TakeFirst(int count, const std::vector<SkillId>& preferred, const std::vector<SkillId>& others) {
    // A negative count means no limit. The preferred skills are walked first and win the places:
    // count 2 with {7} and {7, 3, 9} gives 7 and 3, since the repeated 7 uses no place.
    std::vector<SkillId> taken;
    for (const auto* list : {&preferred, &others}) {
        for (const SkillId id : *list) {
            if (count < 0 || std::ssize(taken) < count)
                AddOnce(taken, id);
        }
    }
    return taken;
}

// Moves up to count matching candidates, from the front, to the offers.
template <class Predicate>
void Offer(std::vector<SkillKey>& offers, std::vector<SkillKey>& candidates, int count, Predicate matches) {
    // The offers stop at OfferCount whatever count asks for, and a count of 0 or less adds
    // nothing. Erasing the candidate keeps a later call from offering it again.
    for (; count > 0 && offers.size() < OfferCount; --count) {
        const auto found = std::ranges::find_if(candidates, matches);
        if (found == candidates.end())
            return;
        offers.push_back(*found);
        candidates.erase(found);
    }
}

// Plans the grants of one skill box against the levels that its earlier grants will have brought about.
class SkillBox {
public:
    SkillBox(const ISkillSet& skillSet, std::vector<SkillKey> candidates)
        : _skillSet(skillSet), _candidates(std::move(candidates)) {}

    bool TryRaise(SkillId id) {
        if (std::ranges::count(_candidates, id, &SkillKey::Id) == 0 || !CanRise(id))
            return false;
        // LevelOf includes the grants planned so far, so a skill held at level 2 and raised twice
        // is granted 3 and then 4.
        _grants.push_back({id, LevelOf(id) + 1});
        return true;
    }

    std::vector<SkillKey> FillTo(int count, Random& random) {
        // Stops short of count once nothing can rise. The choices are worked out anew each round,
        // because a grant can open a transcendence or close a slot.
        while (Count() < count) {
            const std::vector<SkillId> choices = BestChoices();
            if (choices.empty())
                break;
            // The result needs no check: BestChoices returns only candidates that can rise, so
            // each round adds one grant.
            TryRaise(random.Pick(choices));
        }
        return _grants;
    }

    int Count() const { return static_cast<int>(_grants.size()); }

private:
    int LevelOf(SkillId id) const {
        return _skillSet.GetSkillLevel(id) + static_cast<int>(std::ranges::count(_grants, id, &SkillKey::Id));
    }

    bool CanRise(SkillId id) const {
        const int level = LevelOf(id);
        // The skill set vouches for one free slot of a type, not for two.
        if (level == 0)
            return std::ranges::none_of(
                _grants, [&](SkillKey grant) { return grant.Level == 1 && TypeOf(grant.Id) == TypeOf(id); });
        if (level >= TopLevelOf(id))
            return false;
        // Below SKILL_MAX_LEVEL a held skill rises freely. From there on it needs its partner,
        // either held or granted earlier in this box, unless it is a Watch skill.
        const SkillId partner = PartnerOf(id);
        return level < GameConstants::SKILL_MAX_LEVEL || TypeOf(id) == SkillType::Watch ||
               (partner != SkillId::Invalid && LevelOf(partner) > 0);
    }

    // Transcendences if there are any, else held skills, else new ones.
    std::vector<SkillId> BestChoices() const {
        // The first tier with a choice wins. A lower tier would also admit the skills of a higher
        // one, but it is reached only when the higher one was empty.
        for (const int lowestLevel : {GameConstants::SKILL_MAX_LEVEL, 1, 0}) {
            std::vector<SkillId> choices;
            for (const SkillKey candidate : _candidates) {
                if (LevelOf(candidate.Id) >= lowestLevel && CanRise(candidate.Id))
                    choices.push_back(candidate.Id);
            }
            if (!choices.empty())
                return choices;
        }
        return {};
    }

    // Kept by reference, so the skill set must outlive the box.
    const ISkillSet& _skillSet;
    std::vector<SkillKey> _candidates;
    // In the order of granting, which matters because later levels build on earlier grants.
    std::vector<SkillKey> _grants;
};

}  // namespace

void SkillDeck::Initialize(HeroType heroType, bool isAIPC, std::span<const SkillId> userSkillDeck, int activeSkillCount,
                           int passiveSkillCount, Random& random) {
    // The reset below also drops the bans and the watch skill of an earlier run. The player's deck
    // is read after it, so userSkillDeck must not be a view of this object's own lists.
    const SkillId basicSkill = StaticDataRepository::Instance().Heroes().Get(heroType).BasicSkill;
    *this = {};
    _availableSkills = {basicSkill};
    if (isAIPC) {
        // AddOnce ignores Invalid, so a basic skill without a partner adds nothing here.
        AddOnce(_availableSkills, PartnerOf(basicSkill));
        for (const SkillId id : AIPassiveSkills)
            AddOnce(_availableSkills, id);
        return;
    }

    std::vector<SkillId> actives;
    std::vector<SkillId> passives;
    for (const SkillId id : userSkillDeck) {
        // Whatever is not Passive goes to the actives, Watch skills included. Skills of other
        // heroes are logged and left out, so they are not banned either.
        if (CheckUsableBy(heroType, id))
            AddOnce(TypeOf(id) == SkillType::Passive ? passives : actives, id);
    }
    // Tested after the filter, so a deck whose only active skills belong to other heroes throws
    // too.
    RequireAny(actives, "유저 스킬 덱에 액티브 스킬이 하나도 없습니다. 게임을 진행할 수 없습니다. ", userSkillDeck);
    RequireAny(passives, "유저 스킬 덱에 패시브 스킬이 하나도 없습니다. 게임을 진행할 수 없습니다. ", userSkillDeck);
    Draw(actives, activeSkillCount, passives, passiveSkillCount, random);
}

void SkillDeck::Draw(std::vector<SkillId> actives, int activeSkillCount, std::vector<SkillId> passives,
                     int passiveSkillCount, Random& random) {
    // Every usable skill starts out banned, and the last step lifts the bans of those drawn.
    _bannedSkills = TakeFirst(-1, actives, passives);
    random.Shuffle(actives);
    random.Shuffle(passives);

    // The basic skill already stands in _availableSkills and takes the first place: a count of 4
    // draws three more. TakeFirst returns a new list, so adding to _availableSkills in the loop
    // does not disturb the iteration.
    for (const SkillId id : TakeFirst(activeSkillCount, _availableSkills, actives))
        AddOnce(_availableSkills, id);

    // Passives that let a drawn skill transcend get the places first. If three are needed and the
    // count is 2, the first two in deck order win, beginning with the basic skill's partner if the
    // player has it.
    std::vector<SkillId> neededPassives;
    for (const SkillId id : _availableSkills) {
        if (Holds(passives, PartnerOf(id)))
            neededPassives.push_back(PartnerOf(id));
    }
    for (const SkillId id : TakeFirst(passiveSkillCount, neededPassives, passives))
        AddOnce(_availableSkills, id);

    // Has to follow both draws, as it compares against the finished deck.
    std::erase_if(_bannedSkills, [this](SkillId id) { return ContainsSkill(id); });
}

void SkillDeck::ForceInclude(HeroType heroType, std::span<const SkillId> skillIds) {
    for (const SkillId id : skillIds) {
        if (!CheckUsableBy(heroType, id))
            continue;
        // The counts given to Initialize do not apply here, so the deck may grow past them.
        AddOnce(_availableSkills, id);
        std::erase(_bannedSkills, id);
    }
}

void SkillDeck::AddWatchSkill(SkillId skillId) {
    // A refused skill leaves the deck and _watchSkill unchanged. After a second accepted one both
    // stay in the deck, but only the latest gets the early offer in Select3SkillsToLearn.
    if (TypeOf(skillId) != SkillType::Watch) {
        SharedLogger::I().Error(Format("[{0}] 스킬이 시계 스킬이 아닙니다. 시계 스킬 추가를 거부합니다.", skillId));
    } else if (ContainsSkill(skillId)) {
        SharedLogger::I().Error(Format("[{0}] 스킬이 이미 추가되어 있습니다. 시계 스킬 추가를 거부합니다.", skillId));
    } else {
        _availableSkills.push_back(skillId);
        _watchSkill = skillId;
    }
}

bool SkillDeck::ContainsSkill(SkillId skillId) const {
    return Holds(_availableSkills, skillId);
}

std::vector<SkillKey> SkillDeck::Select3SkillsToLearn(bool isAIPC, const ISkillSet& skillSet,
                                                      int requiredActiveSkillCount, int requiredPassiveSkillCount,
                                                      Random& random) const {
    std::vector<SkillKey> candidates = GetCandidateSkillsToLearnBySkillBox(skillSet);
    // Offer takes the first match, so this one shuffle is what makes the picks below random.
    random.Shuffle(candidates);

    std::vector<SkillKey> offers;
    const std::vector<SkillId> held = skillSet.GetAcquiredSkillIds();
    // The watch skill gets a reserved place only while the hero holds no Watch skill and fewer
    // than two Active ones.
    if (requiredActiveSkillCount > 0 && std::ranges::count(held, SkillType::Watch, TypeOf) == 0 &&
        std::ranges::count(held, SkillType::Active, TypeOf) < 2)
        Offer(offers, candidates, 1, [this](SkillKey offer) { return offer.Id == _watchSkill; });

    // An AI hero has a single weapon, which should not drop out of the offers at high levels.
    const int activeCount = isAIPC ? std::max(requiredActiveSkillCount, 1) : requiredActiveSkillCount;
    // A watch skill offered above uses up one of the active places: with activeCount 2, one more
    // is taken here.
    Offer(offers, candidates, activeCount - static_cast<int>(offers.size()), std::not_fn(IsPassive));
    Offer(offers, candidates, requiredPassiveSkillCount, IsPassive);
    Offer(offers, candidates, OfferCount, [](SkillKey) { return true; });
    return offers;
}

std::vector<SkillKey> SkillDeck::SelectSkillsForTutorialChapter(const ISkillSet& skillSet, int avatarLevel,
                                                                const HeroStaticData& hero) const {
    // The tutorial's own order, which the deck's shuffle must not disturb; what it does not list comes last.
    const auto& order = SkillStaticDataRepository::TUTORIAL_SKILL_DECK;
    std::vector<SkillKey> candidates = GetCandidateSkillsToLearnBySkillBox(skillSet);
    // Unlisted skills all map to the end of the order, so their ids break the tie.
    std::ranges::sort(candidates, {},
                      [&](SkillKey offer) { return std::pair(std::ranges::find(order, offer.Id), offer.Id); });

    std::vector<SkillKey> offers;
    Offer(offers, candidates, 1, [&](SkillKey offer) { return offer.Id == hero.BasicSkill; });
    if (avatarLevel > LastTutorialLevelWithoutPassives) {
        const SkillId partner = PartnerOf(hero.BasicSkill);
        // Level 1 means the partner is not held yet. Once it is, the first passive in tutorial
        // order takes this place instead.
        Offer(offers, candidates, 1, [&](SkillKey offer) { return offer.Id == partner && offer.Level == 1; });
        if (std::ranges::none_of(offers, IsPassive))
            Offer(offers, candidates, 1, IsPassive);
    }

    // Each level shows the next two weapons, so that the player meets them all.
    const auto weaponsEnd = std::stable_partition(candidates.begin(), candidates.end(), std::not_fn(IsPassive));
    // Levels 2, 3 and 4 start at offsets 0, 2 and 4, wrapped by the weapons left: with five of
    // them, level 5 starts at 6 % 5 = 1. The guard prevents a division by zero, and max keeps
    // level 1 at offset 0.
    if (const auto weaponCount = weaponsEnd - candidates.begin(); weaponCount > 0)
        std::rotate(candidates.begin(), candidates.begin() + std::max(avatarLevel - 2, 0) * 2 % weaponCount,
                    weaponsEnd);
    // Weapons now stand before the passives, so a passive gets in here only when the weapons run
    // out.
    Offer(offers, candidates, OfferCount, [](SkillKey) { return true; });
    return offers;
}

std::vector<SkillKey> SkillDeck::GetCandidateSkillsToLearnBySkillBox(const ISkillSet& skillSet) const {
    std::vector<SkillKey> candidates;
    for (const SkillId id : _availableSkills) {
        const int level = skillSet.GetSkillLevel(id);
        // A held skill needs no free slot and can rise even when the slots are full; a new one
        // cannot come in then.
        if ((skillSet.HasSkill(id) || !skillSet.IsSlotFull()) && skillSet.IsAcquirableSkill(id) &&
            level < TopLevelOf(id))
            candidates.push_back({id, level + 1});
    }
    return candidates;
}

std::vector<SkillKey> SkillDeck::SelectSkillsToLearnBySkillBox(const ISkillSet& skillSet, int count,
                                                               Random& random) const {
    return SkillBox(skillSet, GetCandidateSkillsToLearnBySkillBox(skillSet)).FillTo(count, random);
}

std::vector<SkillKey> SkillDeck::SelectSkillsToLearnByTutorialSkillBox(const ISkillSet& skillSet, int count,
                                                                       SkillId basicSkill, Random& random) const {
    SkillBox box(skillSet, GetCandidateSkillsToLearnBySkillBox(skillSet));
    // The condition does the raising, hence the empty body. FillTo counts these grants too: with
    // count 5 and two raises here, it adds up to three more.
    while (box.Count() < count && box.TryRaise(basicSkill)) {
    }
    return box.FillTo(count, random);
}

}  // namespace Shared
