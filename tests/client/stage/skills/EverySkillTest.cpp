// Every skill, kit and hero of the data in a few tables: each skill at each level shows on the arena and leaves
// nothing behind; each hero kills a wave in each kit of its own at its row's cadence, attacks otherwise at the sixth
// level, and comes back from death with the stats it had.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/heroes/HPBuffer.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/skills/SkillTestKit.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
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

    // The hero's attacks over `seconds`: its basic-skill uses, or for Vavodo, whose slimes report none, its throws.
    int CountAttacks(const PlayerCharacter& hero, float seconds) {
        Effects.Uses = 0;
        int throws = 0;
        const float end = GameTime::Now() + seconds;
        for (int before = TheStage->AliveProjectileCount(); GameTime::Now() < end;) {
            Step();
            throws += TheStage->AliveProjectileCount() > before;
            before = TheStage->AliveProjectileCount();
        }
        return hero.Type == Shared::CharacterType::Vavodo ? throws : Effects.Uses;
    }

    // Alpha's gun and Ziduv's glow go where the player last walked: a step towards each monster of the ring in turn,
    // then a wait, five times round.
    void FightTheRing(PlayerCharacter& hero, const std::vector<TestMonster*>& wave) {
        // The others fight by themselves; the dice's faces are drawn, so the time leaves room for unlucky throws.
        if (hero.Type != Shared::CharacterType::Ziduv && hero.Type != Shared::CharacterType::Alpha) {
            RunFor(30);
            return;
        }
        for (int turn = 0; turn < 30; ++turn) {
            const TestMonster& target = *wave[static_cast<std::size_t>(turn) % wave.size()];
            // Alpha's bullets leave from its centre, Ziduv's glow from its feet.
            Input.Joystick = hero.Type == Shared::CharacterType::Alpha
                                 ? DirectionTo(hero.CenterPos(), target.CenterPos())
                                 : DirectionTo(hero.Pos(), target.Pos());
            Step(2);
            Input.Joystick = {};
            RunFor(2);
        }
    }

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
        // The whole ten seconds, so that what the skill leaves later is also looked for at the end.
        for (int second = 0; second < 10; ++second) {
            // The hero's own hits and the arena's kills, which some skills add to or count.
            Skills.AttackedEnemy(hero, *TheStage, *dummies.front(), 10);
            for (int kill = 0; kill < 25; ++kill)
                TheStage->IncreaseMonsterKillCount(false, false);
            RunFor(1);
            shown = shown || Observe(hero, dummies) != before;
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

// Each hero in each kit of its own, with its basic attack at the first level and the transcendent one: it kills a ring
// of monsters, and attacks as often as the row's attack speed says.
TEST_F(EverySkillTest, EveryHeroKillsAWaveInEveryKitAtTheRowsCadence) {
    int kits = 0;
    for (const auto& [kitId, kit] : Shared::StaticDataRepository::Instance().Disguises().DisguiseKits()) {
        ++kits;
        for (int level : {1, 6}) {
            SCOPED_TRACE(Format("{0} level {1}", kitId, level));
            PlayerCharacter& hero = SpawnHero({}, kit.TargetHero, kitId);
            Controller = std::make_unique<PlayerCharacterController>(hero, Input);
            Skills.ForceAcquireSkill(hero.StaticData().BasicSkill, level, hero, *TheStage);
            std::vector<TestMonster*> wave;
            for (int i = 0; i < 6; ++i)
                wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3.5f, 60));
            FightTheRing(hero, wave);
            for (const TestMonster* monster : wave)
                EXPECT_TRUE(monster->IsDead());
            TheStage->KillAllMonsterAllianceCharacters();
            RunFor(1);

            // The cadence, counted against one dummy that never falls.
            Dummy({0, 3});
            RunFor(3);
            const float seconds = 12;
            const float expected = seconds * hero.HeroStats().CharacterAttackSpeed.Value();
            EXPECT_NEAR(static_cast<float>(CountAttacks(hero, seconds)), expected, std::max(1.5f, expected * 0.1f));
            EXPECT_EQ(TakeStageErrors(), Lines{});
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            hero.GetNode().SetActive(false);
            TheStage->KillAllMonsterAllianceCharacters();
            RunFor(8);
        }
    }
    EXPECT_EQ(kits, 59);
}

// The transcendent level brings another attack: the hero's basic skill at level 6 puts other objects on the arena, or
// another number of shots at once, than at level 5.
TEST_F(EverySkillTest, TheSixthLevelChangesEachHerosAttack) {
    for (const auto& [heroType, row] : Shared::StaticDataRepository::Instance().Heroes().HeroStaticDatas()) {
        SCOPED_TRACE(EnumName(heroType));
        std::map<int, std::pair<std::set<std::string>, int>> seen;
        for (int level : {5, 6}) {
            PlayerCharacter& hero = SpawnHero({}, heroType);
            Controller = std::make_unique<PlayerCharacterController>(hero, Input);
            Skills.ForceAcquireSkill(row.BasicSkill, level, hero, *TheStage);
            for (int i = 0; i < 6; ++i)
                Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3.5f);
            auto& [kinds, mostShots] = seen[level];
            for (int frame = 0; frame < 600; ++frame) {
                Step();
                TheStage->ForAllAliveAreaEffects([&kinds](IStageAreaEffect& effect) {
                    if (const auto* pooled = dynamic_cast<const AreaEffectObjectBase*>(&effect))
                        kinds.insert(std::string(EnumName(pooled->PoolKey())));
                    return true;
                });
                mostShots = std::max(mostShots, TheStage->AliveProjectileCount());
            }
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            hero.GetNode().SetActive(false);
            TheStage->KillAllMonsterAllianceCharacters();
            RunFor(8);
        }
        EXPECT_NE(seen[5], seen[6]);
    }
}

// A hero that falls and is revived by the stage comes back with the very stats it had, its basic attack at the first
// or the transcendent level and two stat skills held.
TEST_F(EverySkillTest, DeathAndRevivalGiveEveryHeroBackTheSameStats) {
    for (const auto& [heroType, row] : Shared::StaticDataRepository::Instance().Heroes().HeroStaticDatas())
        for (int level : {1, 6}) {
            SCOPED_TRACE(Format("{0} level {1}", heroType, level));
            PlayerCharacter& hero = SpawnHero({}, heroType);
            Skills.ForceAcquireSkill(row.BasicSkill, level, hero, *TheStage);
            Skills.ForceAcquireSkill(SkillId::AttackSpeedUp, 3, hero, *TheStage);
            Skills.ForceAcquireSkill(SkillId::MaxHPUp, 2, hero, *TheStage);
            hero.SetResurrectCount(1);
            RunFor(1);
            const std::string alive = hero.HeroStats().ToString();
            hero.Hitted(*TheStage, nullptr, 1e9f, false, {}, hero.Pos(), {});
            ASSERT_TRUE(hero.IsFakeDead());
            EXPECT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0) << "no attack while down";
            RunFor(3);
            ASSERT_FALSE(hero.IsDead());
            EXPECT_EQ(hero.HeroStats().ToString(), alive);
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            hero.GetNode().SetActive(false);
            RunFor(8);
        }
}

}  // namespace
}  // namespace Vexel
