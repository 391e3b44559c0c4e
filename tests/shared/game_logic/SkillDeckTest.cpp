/*
 * Plays whole runs of skill offers against a model of the hero and checks each offer against the
 * state it was made for. The deck reads levels and slots through ISkillSet, the test picks an
 * offer, and Learn writes it back, so the next offer depends on the last choice. A deck must be
 * initialized before it can offer anything. Choices and draws come from one seeded generator, so a
 * seed named in a failure replays the same run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/support/RecordingLogger.h"
#include "shared/game_logic/SkillDeck.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

const SkillStaticDataRepository& Skills() {
    return SampleData().Skills();
}

// The highest level is the number of level rows a skill has, which assumes rows from 1 upwards
// without gaps. It lies above SKILL_MAX_LEVEL only for a skill that can transcend.
int TopLevel(SkillId id) {
    return static_cast<int>(Skills().GetSkills(id).size());
}

// The condition is read from the row of the highest ordinary level; Invalid means that no partner
// is needed.
SkillId Partner(SkillId id) {
    return Skills().Get({id, GameConstants::SKILL_MAX_LEVEL}).TranscendCondition;
}

bool IsPassive(SkillId id) {
    return Skills().GetSkillType(id) == SkillType::Passive;
}

// A hero's slots as a stage keeps them: five for weapons and watches, five for passives, and a skill at its highest
// level rises once more only while its partner is held.
class SlotSkillSet final : public ISkillSet {
public:
    std::vector<SkillId> GetAcquiredSkillIds() const override {
        std::vector<SkillId> ids;
        for (const auto& [id, level] : _levels)
            ids.push_back(id);
        return ids;
    }
    std::vector<SkillKey> GetAcquiredSkillKeys() const override {
        std::vector<SkillKey> keys;
        for (const auto& [id, level] : _levels)
            keys.push_back({id, level});
        return keys;
    }
    // True only at exactly SKILL_MAX_LEVEL, so a skill that has already transcended gives false,
    // as does one without a further row.
    bool IsAbleToTranscend(SkillId id) const override {
        const SkillId partner = Partner(id);
        return GetSkillLevel(id) == GameConstants::SKILL_MAX_LEVEL && TopLevel(id) > GameConstants::SKILL_MAX_LEVEL &&
               (partner == SkillId::Invalid || HasSkill(partner));
    }
    // A skill that is not held has level 0, which makes its first offer level 1 by the same "one
    // higher" rule as any other.
    int GetSkillLevel(SkillId id) const override { return _levels.contains(id) ? _levels.at(id) : 0; }
    bool HasSkill(SkillId id) const override { return _levels.contains(id); }
    bool IsAcquirableSkill(SkillId id) const override {
        // A new skill needs a free slot among those of its own kind.
        if (!HasSkill(id))
            return Used(IsPassive(id)) < GameConstants::SKILLSLOT_NUMBER_OF_PASSIVE_SLOTS;
        const int level = GetSkillLevel(id);
        // A held skill below the ordinary maximum can rise even when the slots are full, as it
        // takes up no new one. At the maximum it needs a further row and its partner.
        return level < GameConstants::SKILL_MAX_LEVEL || (level < TopLevel(id) && IsAbleToTranscend(id));
    }
    bool IsSlotFull() const override {
        return Used(true) == GameConstants::SKILLSLOT_NUMBER_OF_PASSIVE_SLOTS &&
               Used(false) == GameConstants::SKILLSLOT_NUMBER_OF_ACTIVE_SLOTS;
    }

    // Stores the offered level as it is and checks nothing, so an offer has to be checked before
    // it is learned.
    void Learn(SkillKey offer) { _levels[offer.Id] = offer.Level; }
    // A held skill takes one slot whatever its level, so counting entries of one kind counts the
    // slots used.
    int Used(bool passive) const {
        return static_cast<int>(
            std::ranges::count_if(_levels, [&](const auto& held) { return IsPassive(held.first) == passive; }));
    }

private:
    // The map is ordered by skill id, so the deck sees the held skills in the same order on each
    // run, and a seed stays repeatable.
    std::map<SkillId, int> _levels;
};

// What makes an offer legal for the hero as it stands.
void ExpectLegal(const SkillDeck& deck, const SlotSkillSet& skills, const std::vector<SkillKey>& offers) {
    // The offers are alternatives to one another, so all of them are compared with the same state:
    // `skills` must not have learned any of them yet.
    std::vector<SkillId> seen;
    for (const SkillKey offer : offers) {
        EXPECT_TRUE(deck.ContainsSkill(offer.Id)) << EnumName(offer.Id);
        EXPECT_EQ(std::ranges::count(deck.GetBannedSkills(), offer.Id), 0);
        EXPECT_EQ(std::ranges::count(seen, offer.Id), 0) << "offered twice: " << EnumName(offer.Id);
        EXPECT_EQ(offer.Level, skills.GetSkillLevel(offer.Id) + 1);
        EXPECT_LE(offer.Level, TopLevel(offer.Id));
        // Level 1 means a skill not yet held, the only sort of offer that takes up a new slot.
        if (offer.Level == 1) {
            EXPECT_LT(skills.Used(IsPassive(offer.Id)), GameConstants::SKILLSLOT_NUMBER_OF_PASSIVE_SLOTS);
        }
        if (offer.Level > GameConstants::SKILL_MAX_LEVEL && Partner(offer.Id) != SkillId::Invalid) {
            EXPECT_TRUE(skills.HasSkill(Partner(offer.Id))) << "transcends without its partner: " << EnumName(offer.Id);
        }
        seen.push_back(offer.Id);
    }
}

class SkillDeckRuns : public testing::Test {
protected:
    void SetUp() override { SampleData(); }

    // Filled from constants when the fixture is built, which happens before SetUp loads the sample
    // data.
    const std::vector<SkillId> Deck{GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK.begin(),
                                    GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK.end()};
};

TEST_F(SkillDeckRuns, OfferOnlyLegalSkillsUntilTheSlotsAreFull) {
    for (const HeroType hero : {HeroType::Zavod, HeroType::Dice, HeroType::Vavodo}) {
        for (std::uint64_t seed = 1; seed <= 120; ++seed) {
            Random random(seed);
            SkillDeck deck;
            // Every third seed passes -1, so 40 of the 120 runs for a hero use the whole deck and
            // 80 draw four of each kind.
            const int count = seed % 3 == 0 ? -1 : 4;  // the dungeon takes everything
            deck.Initialize(hero, false, Deck, count, count, random);
            SlotSkillSet skills;
            // The bound keeps a deck that never stops offering from hanging the test; a run
            // normally leaves through the empty offer.
            for (int level = 0; level < 200; ++level) {
                const auto offers = deck.Select3SkillsToLearn(false, skills, 1, 1, random);
                ExpectLegal(deck, skills, offers);
                if (offers.empty())
                    break;
                skills.Learn(random.Pick(offers));
            }
            // Nothing left to offer means every skill drawn for the run is as high as it can go, or the slots are full.
            for (const SkillKey held : skills.GetAcquiredSkillKeys()) {
                EXPECT_FALSE(skills.IsAcquirableSkill(held.Id) && held.Level < TopLevel(held.Id))
                    << EnumName(held.Id) << " seed " << seed;
            }
            // Expected only with the whole deck: four active skills, the basic one included,
            // cannot fill five slots.
            if (count < 0) {
                EXPECT_TRUE(skills.IsSlotFull()) << "seed " << seed;
            }
            // The checks above record a failure and carry on, so this ends the test at the first
            // bad seed and keeps its messages readable.
            if (HasFailure())
                return;
        }
    }
}

TEST_F(SkillDeckRuns, DrawTheBasicSkillTheCountsAndTheNeededPassivesAndBarTheRest) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Random random(seed);
        SkillDeck deck;
        deck.Initialize(HeroType::Zavod, false, Deck, 3, 2, random);
        const SkillId basic = SampleData().Heroes().Get(HeroType::Zavod).BasicSkill;

        EXPECT_TRUE(deck.ContainsSkill(basic));
        int actives = 0;
        int passives = 0;
        for (const SkillId id : Deck) {
            const bool inDeck = deck.ContainsSkill(id);
            // Passes only when exactly one side is true: a skill is either in the deck or banned
            // once, never both and never neither.
            EXPECT_NE(inDeck, std::ranges::count(deck.GetBannedSkills(), id) == 1) << EnumName(id);
            if (inDeck)
                ++(IsPassive(id) ? passives : actives);
        }
        // The basic skill is not in the list walked here but counts towards the 3 asked for, so
        // two are left to find.
        EXPECT_EQ(actives, 2);  // with the basic skill, three
        // Two is only the lower bound, as passives needed as partners can come on top of the
        // number asked for.
        EXPECT_GE(passives, 2);
        if (Partner(basic) != SkillId::Invalid) {
            EXPECT_TRUE(deck.ContainsSkill(Partner(basic)));
        }
    }
}

TEST_F(SkillDeckRuns, SkillBoxesRaiseTranscendencesOnlyWithTheirPartners) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        Random random(seed);
        SkillDeck deck;
        deck.Initialize(HeroType::Alpha, false, Deck, -1, -1, random);
        SlotSkillSet skills;
        // The loop ends because each pass either finds no grants or raises levels, which have a
        // top.
        while (!skills.IsSlotFull()) {
            const auto grants = deck.SelectSkillsToLearnBySkillBox(skills, 5, random);
            if (grants.empty())
                break;
            for (const SkillKey grant : grants) {
                // A failed assertion leaves the test at once, so a wrong level is never learned
                // and cannot upset the rounds after it.
                ASSERT_EQ(grant.Level, skills.GetSkillLevel(grant.Id) + 1) << "seed " << seed;
                if (grant.Level == 1) {
                    ASSERT_TRUE(skills.IsAcquirableSkill(grant.Id)) << EnumName(grant.Id) << " seed " << seed;
                }
                if (grant.Level > GameConstants::SKILL_MAX_LEVEL && Partner(grant.Id) != SkillId::Invalid) {
                    ASSERT_TRUE(skills.HasSkill(Partner(grant.Id))) << EnumName(grant.Id) << " seed " << seed;
                }
                // Learned at once, so the next grant of the same box is checked against a hero who
                // already has this one. A box may thus hold a skill and then its next level, or a
                // partner and then the skill that needs it.
                skills.Learn(grant);
            }
        }
    }
}

TEST_F(SkillDeckRuns, RefusesADeckWithoutActiveOrPassiveSkills) {
    Random random(1);
    SkillDeck deck;
    // The hero's own basic skill does not make up for the missing actives: the list itself must
    // hold at least one of each kind.
    const std::vector<SkillId> passivesOnly{SkillId::DamageUp, SkillId::MaxHPUp};
    const std::vector<SkillId> activesOnly{SkillId::SpinBlade, SkillId::Meteor};
    EXPECT_THAT([&] { deck.Initialize(HeroType::Zavod, false, passivesOnly, 4, 4, random); },
                testing::ThrowsMessage<LogicErrorException>(testing::HasSubstr("액티브 스킬이 하나도 없습니다")));
    EXPECT_THAT([&] { deck.Initialize(HeroType::Zavod, false, activesOnly, 4, 4, random); },
                testing::ThrowsMessage<LogicErrorException>(testing::HasSubstr("패시브 스킬이 하나도 없습니다")));
}

}  // namespace
}  // namespace Shared
