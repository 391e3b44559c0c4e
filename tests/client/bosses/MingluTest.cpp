// Minglu's formation: summoned once round where the boss was placed, held between skills, commanded only while its
// members live, and felled with the boss.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "client/bosses/BossArena.h"
#include "client/bosses/three_kingdoms/MingluFormation.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/MonsterActions.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/GameTime.h"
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

    // The hard boss's pillars fall thick enough to fell the hero between two heals; the hero, who may not be hit,
    // is still his target.
    // In a corner, so that the hero can get out of his reach in the far one.
    Monster& SpawnHardMinglu() {
        Hero->SetImmuneToHit();
        return SpawnMinglu({-18, -16}, 1, MonsterAIType::EraHard_Boss_MingluAI);
    }
    void HeroOutOfReach() { Hero->GetNode().SetPosition({60, 60}); }

    bool FormationGone(const Monster& boss) const {
        return Members(boss, CharacterType::Threekingdoms_MingluArcher).empty() &&
               Members(boss, CharacterType::Threekingdoms_MingluShield_F).empty() &&
               Members(boss, CharacterType::Threekingdoms_MingluShield_B).empty();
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

// An archer whose row names no arrow shoots the stand-in body under the one path every monster's shot uses, so the
// projectile pool keeps one stack of it.
TEST_F(MingluTest, AnArcherWithoutAnArrowOfItsOwnShootsTheStandInBody) {
    Monster& summoner =
        CreateMonster(*TheStage, {.Type = CharacterType::Threekingdoms_MingluArcher, .Data = {.SpawnPoint = {0, 10}}});
    Monster& archer =
        CreateMonster(*TheStage, {.Type = CharacterType::Threekingdoms_MingluArcher, .Data = {.SpawnPoint = {4, 10}}});
    while (archer.Action().IsAppearing())
        Frames(1);
    archer.StaticData.SpecialAttack1ResourcePath.clear();
    MingluRangeAttack(*TheStage, archer, summoner, 0.2f);
    Seconds(1.5f);
    std::vector<IStageProjectile*> arrows;
    TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 10}, 100), arrows);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(dynamic_cast<ProjectileObject&>(*arrows[0]).PoolKey(), DummyProjectileBodyPath);
}

TEST_F(MingluTest, TheFormationFallsWithTheBossInCombat) {
    Monster& boss = SpawnMinglu({0, -4}, 1);
    Seconds(2.5f);
    ASSERT_FALSE(Members(boss, CharacterType::Threekingdoms_MingluArcher).empty());
    boss.ForceKillSelf(*TheStage);
    Frames(2);
    EXPECT_TRUE(FormationGone(boss));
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
    EXPECT_TRUE(FormationGone(boss));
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

// The hard Minglu keeps his formation on the boss across his strategies: it comes once, though the boss loses the
// hero, goes idle and fights again.
TEST_F(MingluTest, TheHardFormationComesOnceThoughTheBossGoesIdleAgain) {
    Monster& boss = SpawnHardMinglu();
    Seconds(3);  // into combat
    HeroOutOfReach();
    Seconds(8);  // lost the hero: idle again
    ASSERT_TRUE(boss.Action().IsIdle());
    Hero->GetNode().SetPosition({-18, -8});
    Seconds(4);
    EXPECT_FALSE(boss.Action().IsIdle()) << "fighting again";
    EXPECT_EQ(Members(boss, CharacterType::Threekingdoms_MingluArcher).size(), 28u);
    EXPECT_EQ(Members(boss, CharacterType::Threekingdoms_MingluShield_F).size() +
                  Members(boss, CharacterType::Threekingdoms_MingluShield_B).size(),
              24u);
}

// His archers all shoot together every ten seconds of a fight, the first volley ten seconds after it begins, and
// nothing else makes them shoot.
TEST_F(MingluTest, TheHardArchersShootEveryTenSecondsOfAFight) {
    Monster& boss = SpawnHardMinglu();
    const auto shooting = [&] {
        int count = 0;
        for (Character* archer : Members(boss, CharacterType::Threekingdoms_MingluArcher))
            count += archer->Action().IsAttacking() ? 1 : 0;
        return count;
    };
    int frame = 0;
    while (boss.Action().IsIdle() && frame++ < 50 * 5)
        Frames(1);
    ASSERT_FALSE(boss.Action().IsIdle()) << "the fight began";
    // Combat began a frame before its first skill; the volley is due 10 s later.
    std::vector<int> volleys;
    bool wasShooting = false;
    for (int f = 0; f < 50 * 25; ++f) {
        Frames(1);
        const bool now = shooting() == 28;
        if (now && !wasShooting)
            volleys.push_back(f);
        wasShooting = shooting() > 0;
    }
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_NEAR(volleys[0], 50 * 10, 2);
    EXPECT_NEAR(volleys[1] - volleys[0], 50 * 10, 1);
}

// Four skills at random, never the same twice in a row.
TEST_F(MingluTest, TheHardBossNeverRepeatsASkill) {
    Monster& boss = SpawnHardMinglu();
    std::vector<std::string> used;
    const BossSkill* last = nullptr;
    float lastStart = -1;
    for (int frame = 0; frame < 50 * 90 && used.size() < 12; ++frame) {
        Frames(1);
        const auto* skill = dynamic_cast<const BossSkill*>(&boss.Action().CurrentAction());
        if (skill && (skill != last || skill->Start() != lastStart)) {
            used.push_back(skill->Name());
            last = skill;
            lastStart = skill->Start();
        }
    }
    for (std::size_t i = 1; i < used.size(); ++i)
        EXPECT_NE(used[i], used[i - 1]) << i;
    EXPECT_GE(used.size(), 8u);
    EXPECT_EQ(std::set<std::string>(used.begin(), used.end()).size(), 4u);
}

// A hard boss that dies idle, with no one to fight, takes its formation with it: the members would otherwise stand
// about for a boss that is gone until each was hit.
TEST_F(MingluTest, TheHardFormationFallsWithTheBossEvenWhenItDiesIdle) {
    HeroOutOfReach();
    Monster& boss = SpawnHardMinglu();
    Seconds(3);
    ASSERT_EQ(Members(boss, CharacterType::Threekingdoms_MingluArcher).size(), 28u);
    ASSERT_TRUE(boss.Action().IsIdle());
    boss.ForceKillSelf(*TheStage);
    Frames(2);
    EXPECT_TRUE(FormationGone(boss));
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

struct HardMingluSkillsTest : testing::Test, BossRowArena {
    // Every fire pillar that came while the skill ran, where it stood: each frame's that the frame before lacked, as
    // a pillar that is over goes back to its pool and may come again as a later one.
    std::vector<Vec2> PillarsOf(const std::string& skill, Monster& boss) {
        Start(boss, skill);
        std::set<const IStageAreaEffect*> before;
        std::vector<Vec2> pillars;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            std::set<const IStageAreaEffect*> alive;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (dynamic_cast<FirePillarAreaEffectObject*>(&effect)) {
                    alive.insert(&effect);
                    if (!before.contains(&effect))
                        pillars.push_back(effect.Position());
                }
                return true;
            });
            before = std::move(alive);
        }
        return pillars;
    }
};

// Two columns, one in each half of the arena down the middle of a quarter of it, and a row down the middle of a
// quarter of its height, each two pillars wide and as many steps long as pillar diameters fit across the arena's
// width (columns) or height (row), counted in whole steps.
TEST_F(HardMingluSkillsTest, TheLanesLieOnQuartersOfTheArenaAndAreTwoPillarsWide) {
    Monster& boss = Spawn(MonsterAIType::EraHard_Boss_MingluAI);
    const Rect arena = Cast(*TheStage, boss, CharacterHandle(*Hero), 0, 0).Arena();
    const int n = static_cast<int>(arena.Width / 4), m = static_cast<int>(arena.Height / 4);
    const std::vector<Vec2> pillars = PillarsOf("FirePillarSkill", boss);
    ASSERT_EQ(pillars.size(), static_cast<std::size_t>(4 * (n + 1) + 2 * (m + 1)));
    const auto onQuarterLine = [](float value, float from, float side) {
        for (int quarter = 0; quarter < 4; ++quarter)
            for (const float off : {-2.0f, 2.0f})
                if (std::abs(value - (from + 0.25f * side * static_cast<float>(quarter) + 0.125f * side + off)) < 1e-3f)
                    return quarter;
        return -1;
    };
    std::set<int> columns;
    int inRow = 0;
    for (const Vec2 pillar : pillars) {
        const int column = onQuarterLine(pillar.X, arena.XMin(), arena.Width);
        if (column >= 0 && std::abs(std::fmod(arena.YMax() - 2 - pillar.Y, 4.0f)) < 1e-3f) {
            columns.insert(column);
            continue;
        }
        EXPECT_GE(onQuarterLine(pillar.Y, arena.YMin(), arena.Height), 0) << pillar.X << "," << pillar.Y;
        ++inRow;
    }
    EXPECT_EQ(inRow, 2 * (m + 1));
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_LT(*columns.begin(), 2);
    EXPECT_GE(*columns.rbegin(), 2);
}

// Three waves of four rays of twenty pillars, 3 apart from the boss out to 60, all within 60 degrees of the hero.
TEST_F(HardMingluSkillsTest, TheRaysFallInsideTheSectorTowardsTheHero) {
    Monster& boss = Spawn(MonsterAIType::EraHard_Boss_MingluAI);
    const Vec2 centre = boss.CenterPos();
    const Vec2 aim = (Hero->CenterPos() - centre).Normalized();
    const std::vector<Vec2> pillars = PillarsOf("FirePillarWaveSkill", boss);
    ASSERT_EQ(pillars.size(), 3u * 4u * 20u);
    const std::vector<float> angles = SortedAnglesFrom(aim, centre, pillars);
    EXPECT_GE(angles.front(), -60.01f);
    EXPECT_LE(angles.back(), 60.01f);
    for (const Vec2 pillar : pillars) {
        const float out = Distance(pillar, centre);
        EXPECT_NEAR(out / 3, std::round(out / 3), 0.05f);
        EXPECT_LE(out, 60.05f);
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

struct MingluSkillsTest : testing::Test, BossRowArena {
    std::vector<Character*> Living(CharacterType type) const {
        std::vector<Character*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == type && !character->IsDead())
                found.push_back(character);
        return found;
    }
};

// The boss only signals: every archer of its formation looses one arrow, all in the same frame, at the boss's own
// wind-up and hit plus the archer's attack hit, each straight away from the boss along a lane of 70.
TEST_F(MingluSkillsTest, EveryArcherLoosesOneArrowStraightAwayFromTheBossAtTheBossesHitPlusItsOwn) {
    Monster& boss = Spawn(MonsterAIType::ThreekingdomsMingluAI);
    Frames(1);
    const std::vector<Character*> archers = Living(CharacterType::Threekingdoms_MingluArcher);
    ASSERT_EQ(archers.size(), 28u);
    BossSkill& skill = Start(boss, "FireArrowSkill");
    const float archersHit =
        static_cast<MonsterAnimationController&>(archers.front()->AnimationController()).FindHitTimeOnAttackAnimation();
    const float due =
        skill.Start() + skill.Measure("attack03_ready") + skill.MeasureHit("attack03_statart") + archersHit;
    std::vector<IStageProjectile*> arrows;
    float before = GameTime::Now();
    while (arrows.empty() && GameTime::Now() < due + 1) {
        before = GameTime::Now();
        Frames(1);
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 200), arrows);
    }
    ASSERT_EQ(arrows.size(), archers.size());
    EXPECT_LT(before, due);
    EXPECT_GE(GameTime::Now(), due);
    std::set<const Character*> shooters;
    for (IStageProjectile* flying : arrows) {
        const auto& arrow = dynamic_cast<ProjectileObject&>(*flying);
        const Character* archer = arrow.Owner();
        ASSERT_NE(archer, nullptr);
        shooters.insert(archer);
        const Vec2 away = (archer->CenterPos() - boss.CenterPos()).Normalized();
        EXPECT_NEAR(arrow.Direction().X, away.X, 1e-3f);
        EXPECT_NEAR(arrow.Direction().Y, away.Y, 1e-3f);
        EXPECT_FLOAT_EQ(arrow.Speed(), 12);
        EXPECT_NEAR(arrow.LeftAliveDistance(), 70, 12 * 0.05f);
    }
    EXPECT_EQ(shooters.size(), archers.size()) << "one arrow each";
}

// Five shield soldiers come one by one from the start of the wind clip, on a circle of 12 round the arena's middle
// wherever the boss stands, and all of them wake together as the clip ends. The boss stands off the middle but far
// enough inside the circle that his body shoulders nobody off a spot, and his formation is felled first.
TEST_F(MingluSkillsTest, TheShieldSoldiersComeOnACircleRoundTheMiddleAndWakeTogetherAsTheWindEnds) {
    Monster& boss = Spawn(MonsterAIType::ThreekingdomsMingluAI, {3, 0});
    const std::vector<Character*> formation = TheStage->CharactersOf(AllianceType::Monsters);
    for (Character* member : formation)
        if (member != &boss)
            member->ForceKillSelf(*TheStage);
    while (TheStage->CharactersOf(AllianceType::Monsters).size() > 1)
        Frames(1);
    BossSkill& skill = Start(boss, "SummonSkill");
    const float windStart = skill.Start() + skill.Measure("attack02_ready");
    const float wakeAt = windStart + skill.Measure("attack02_wind");
    Seconds(0.01f);
    while (GameTime::Now() < windStart)
        Frames(1);
    EXPECT_LE(Living(CharacterType::Threekingdoms_MingluSummonShield).size(), 1u) << "not all at once";
    while (GameTime::Now() < wakeAt - 0.05f)
        Frames(1);
    const std::vector<Character*> shields = Living(CharacterType::Threekingdoms_MingluSummonShield);
    ASSERT_EQ(shields.size(), 5u);
    for (const Character* shield : shields) {
        EXPECT_NEAR(shield->Pos().Magnitude(), 12, 0.01f);
        EXPECT_TRUE(shield->Action().IsBeingSummoned());
    }
    while (GameTime::Now() < wakeAt + 0.05f)
        Frames(1);
    for (const Character* shield : shields)
        EXPECT_FALSE(shield->Action().IsBeingSummoned());
}

}  // namespace
}  // namespace Vexel
