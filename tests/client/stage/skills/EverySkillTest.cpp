// Every skill of the data at each of its levels, learned alone by a hero who may wear it: it shows on the arena, and
// once it is put away nothing of it is left and the hero's stats read as before.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillTestKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::HeroType;
using Shared::SkillId;

class EverySkillTest : public HeroSkillTest {
protected:
    // What a skill can change that a player would see: the hero's numbers, its shields and companions, and the
    // dummies' hit points.
    struct Observed {
        std::string Stats;
        float HP = 0;
        float Buffer = 0;
        int Shield = 0;
        std::size_t Units = 0;
        float DummiesHP = 0;
        int BasicUses = 0;

        bool operator==(const Observed&) const = default;
    };

    Observed Observe(PlayerCharacter& hero, const std::vector<TestMonster*>& dummies) {
        Observed observed{.Stats = hero.HeroStats().ToString(),
                          .HP = hero.CurrentHP(),
                          .Buffer = hero.GetHPBuffer() ? hero.GetHPBuffer()->CurrentHP() : 0,
                          .Shield = hero.GetShield() ? hero.GetShield()->Amount() : 0,
                          .Units = hero.SummonedUnits().size(),
                          .BasicUses = Effects.Uses};
        for (const TestMonster* dummy : dummies)
            observed.DummiesHP += dummy->CurrentHP();
        return observed;
    }

    // A field of dummies all round the hero, a boss among them, so that a single random drop finds one too.
    std::vector<TestMonster*> Field() {
        std::vector<TestMonster*> dummies;
        for (int x = -6; x <= 6; x += 2)
            for (int y = -6; y <= 6; y += 2)
                if (x != 0 || y != 0)
                    dummies.push_back(&Dummy({static_cast<float>(x), static_cast<float>(y)}));
        dummies.front()->Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 2}, true);
        return dummies;
    }
};

TEST_F(EverySkillTest, EverySkillAtEveryLevelShowsAndLeavesNothingBehind) {
    // Whether anything shows within ten seconds of learning the skill, if any, at that level.
    const auto shows = [&](HeroType heroType, std::optional<Shared::SkillKey> skill) {
        PlayerCharacter& hero = SpawnHero({}, heroType);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        // Room to heal, and an empty buffer, which a hero of the game's has from its loadout.
        hero.ForceAdjustCurrentHP(-hero.MaxHP() / 2);
        hero.CreateHPBuffer(0, hero.MaxHP());
        const std::vector<TestMonster*> dummies = Field();
        RunFor(1);
        Effects.Uses = 0;
        const Observed before = Observe(hero, dummies);

        if (skill)
            Skills.ForceAcquireSkill(skill->Id, skill->Level, hero, *TheStage);
        bool shown = Observe(hero, dummies) != before;
        for (int second = 0; second < 10 && !shown; ++second) {
            // The hero's own hits and the arena's kills, which some skills add to or count.
            Skills.AttackedEnemy(hero, *TheStage, *dummies.front(), 10);
            for (int kill = 0; kill < 25; ++kill)
                TheStage->IncreaseMonsterKillCount(false, false);
            RunFor(1);
            shown = Observe(hero, dummies) != before;
        }

        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        RunFor(12);
        EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
        EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
        EXPECT_TRUE(hero.SummonedUnits().empty());
        EXPECT_EQ(hero.HeroStats().ToString(), before.Stats);
        EXPECT_EQ(TakeStageErrors(), Lines{});
        hero.GetNode().SetActive(false);
        RunFor(1);
        return shown;
    };
    EXPECT_FALSE(shows(HeroType::Zavod, std::nullopt)) << "without a skill nothing changes on this arena";
    int rows = 0;
    for (const auto& [key, row] : Shared::StaticDataRepository::Instance().Skills().Skills()) {
        SCOPED_TRACE(Format("{0} {1}", row.Id, row.Level));
        ++rows;
        const HeroType heroType = row.HeroBasicSkillOwner.value_or(row.DesignatedHero.value_or(HeroType::Zavod));
        EXPECT_TRUE(shows(heroType, key)) << "nothing on the arena tells this skill is held";
    }
    EXPECT_EQ(rows, 15 * 6 + 10 * 6 + 16 * 5 + 5 * 6) << "every active, basic, passive and watch row";
}

}  // namespace
}  // namespace Vexel
