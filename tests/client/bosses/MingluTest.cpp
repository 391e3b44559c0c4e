// Minglu's formation: summoned once round where the boss was placed, held between skills, commanded only while its
// members live, and felled with the boss.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/monsters/SummonedMonsterStrategy.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

class MingluTest : public testing::Test, public BossArena {
protected:
    Monster& SpawnMinglu(Vec2 at, float hpWeight, MonsterAIType type = MonsterAIType::ThreekingdomsMingluAI) {
        const BossRow& row = *FindBoss(type);
        Monster& boss = CreateMonster(
            *TheStage, {.Type = BossBodyOf(*TheStage, row),
                        .Data = MonsterInstanceInitialData::CreateForStageMonster(at, hpWeight, 1, 0, 0, {}),
                        .IsBoss = true});
        while (boss.Action().IsAppearing())
            Frames(1);
        Frames(1);
        return boss;
    }

    std::vector<Character*> Members(const Monster& boss, CharacterType type) const {
        std::vector<Character*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == type && character->ChainedTo() == &boss && !character->IsDead())
                found.push_back(character);
        return found;
    }
};

TEST_F(MingluTest, TheFormationRingsTheBossWhereItWasPlacedAndTakesOnItsWeights) {
    // Near the hero, so that no member is taken for a straggler and brought back.
    const Vec2 at{3, -4};
    Monster& boss = SpawnMinglu(at, 3);
    const auto back = Members(boss, CharacterType::Threekingdoms_MingluShield_B);
    const auto front = Members(boss, CharacterType::Threekingdoms_MingluShield_F);
    const auto archers = Members(boss, CharacterType::Threekingdoms_MingluArcher);
    EXPECT_EQ(back.size(), 11u);
    EXPECT_EQ(front.size(), 13u);
    ASSERT_EQ(archers.size(), 28u);
    // Each member stands on a diamond round the spawn point: |dx| + |dy| is its ring's corner distance.
    for (const auto* ring : {&back, &front})
        for (const Character* soldier : *ring) {
            const Vec2 d = soldier->Pos() - at;
            EXPECT_NEAR(std::abs(d.X) + std::abs(d.Y), 8.9f, 0.05f);
        }
    int outer = 0;
    for (const Character* archer : archers) {
        const Vec2 d = archer->Pos() - at;
        const float corner = std::abs(d.X) + std::abs(d.Y);
        EXPECT_TRUE(std::abs(corner - 6.5f) < 0.05f || std::abs(corner - 4.8f) < 0.05f) << corner;
        outer += std::abs(corner - 6.5f) < 0.05f;
    }
    EXPECT_EQ(outer, 16);
    const float baseHp = TheStage->Data().Monsters().Get(CharacterType::Threekingdoms_MingluArcher).MaxHP;
    EXPECT_FLOAT_EQ(archers.front()->MaxHP(), baseHp * 3);
}

TEST_F(MingluTest, OrdersReachOnlyLivingMembersNotTheMonstersTheirBodiesBecome) {
    Monster& boss = SpawnMinglu({0, -4}, 1);
    Seconds(2.5f);  // into combat
    Character* fallen = Members(boss, CharacterType::Threekingdoms_MingluShield_F).front();
    const Vec2 post = fallen->Pos();
    fallen->ForceKillSelf(*TheStage);
    Seconds(1);
    // A new monster of the same kind, likely on the fallen one's body, left to stand where it came.
    const Vec2 elsewhere{-12, -12};
    ISummonedMonsterCommandSender& stranger =
        SummonMonster(*TheStage,
                      {.Type = CharacterType::Threekingdoms_MingluShield_F,
                       .Data = MonsterInstanceInitialData::CreateForSummonedMonsterWithoutSummoner(elsewhere, 1, 1)},
                      0);
    Character* newcomer = static_cast<SummonedMonsterAIStrategy&>(stranger).Summoned();
    ASSERT_NE(newcomer, nullptr);
    // Long enough for several cool times in which the formation is sent to its posts.
    Seconds(6);
    EXPECT_LT(Distance(newcomer->Pos(), elsewhere), 0.5f);
    EXPECT_GT(Distance(newcomer->Pos(), post), 5);
}

TEST_F(MingluTest, TheFormationFallsWithTheBossInCombat) {
    Monster& boss = SpawnMinglu({0, -4}, 1);
    Seconds(2.5f);
    ASSERT_FALSE(Members(boss, CharacterType::Threekingdoms_MingluArcher).empty());
    boss.ForceKillSelf(*TheStage);
    Frames(2);
    EXPECT_TRUE(Members(boss, CharacterType::Threekingdoms_MingluArcher).empty());
    EXPECT_TRUE(Members(boss, CharacterType::Threekingdoms_MingluShield_F).empty());
    EXPECT_TRUE(Members(boss, CharacterType::Threekingdoms_MingluShield_B).empty());
}

// The mixed-era Minglu keeps its formation on the boss itself, so it falls with the boss even when the boss dies
// idle, with no one to fight: before, the members of an idle boss fought on.
TEST_F(MingluTest, TheMixedErasFormationFallsWithTheBossEvenWhenItDiesIdle) {
    Hero->GetNode().SetPosition({60, 60});
    Monster& boss = SpawnMinglu({0, -4}, 1, MonsterAIType::EraMix_Boss_MingluAI);
    Seconds(3);
    ASSERT_EQ(Members(boss, CharacterType::Threekingdoms_MingluArcher).size(), 28u);
    ASSERT_TRUE(boss.Action().IsIdle());
    boss.ForceKillSelf(*TheStage);
    Frames(2);
    EXPECT_TRUE(Members(boss, CharacterType::Threekingdoms_MingluArcher).empty());
    EXPECT_TRUE(Members(boss, CharacterType::Threekingdoms_MingluShield_F).empty());
    EXPECT_TRUE(Members(boss, CharacterType::Threekingdoms_MingluShield_B).empty());
}

// Only the first idle calls the formation in; a boss that goes back to idle calls no second one.
TEST_F(MingluTest, TheMixedErasFormationComesOnceThoughTheBossGoesIdleAgain) {
    Monster& boss = SpawnMinglu({0, -4}, 1, MonsterAIType::EraMix_Boss_MingluAI);
    Seconds(3);  // into combat
    Hero->GetNode().SetPosition({60, 60});
    Seconds(6);  // lost the hero: idle again
    Hero->GetNode().SetPosition({0, -8});
    Seconds(4);
    EXPECT_EQ(Members(boss, CharacterType::Threekingdoms_MingluArcher).size(), 28u);
}

// The dungeon's Minglu has three skills where the chapter's has four; its draws stay among its own.
TEST_F(MingluTest, TheDungeonsMingluFightsThroughItsThreeSkills) {
    Monster& boss = SpawnMinglu({0, -4}, 1, MonsterAIType::Dungeon_Boss_MingluAI);
    ASSERT_EQ(FindBoss(MonsterAIType::Dungeon_Boss_MingluAI)->Skills.size(), 3u);
    int started = 0;
    bool wasIdle = true;
    for (int frame = 0; frame < 60 * 30 && started < 6; ++frame) {
        Frames(1);
        const bool idle = boss.Action().IsIdle();
        started += wasIdle && !idle ? 1 : 0;
        wasIdle = idle;
    }
    EXPECT_GE(started, 6);
    EXPECT_FALSE(Members(boss, CharacterType::Threekingdoms_MingluArcher).empty());
}

}  // namespace
}  // namespace Vexel
