// The bosses that call monsters draw the points as the skill begins and show their circles from its first frame,
// or, for a few, at once; every circle gets its monster, each scattered one with its own smoke. Shots across the arena
// are warned of the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

int MonstersOn(const BossRowArena& arena) {
    return static_cast<int>(arena.TheStage->CharactersOf(AllianceType::Monsters).size());
}

TEST(ArenaSummons, TheCirclesShowFromTheSkillsFirstFrameAndEachGetsItsMonster) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::WorldWar_FennricAI, "FennricSummonAction"},
        {MonsterAIType::WorldWar_TorvaneAI, "TorvaneSummonAction"},
        {MonsterAIType::WorldWar_OrlekHardAI, "OrlekHardSummonAction"},
        {MonsterAIType::WesternHeadMinerAI, "HeadMinerSummonAction"},
        {MonsterAIType::WesternHeadMinerHardAI, "HeadMinerHardSummonAction"},
        {MonsterAIType::Steampunk_AlchemyGuildLeaderAI, "AlchemyGuildLeaderSummonAction"},
        {MonsterAIType::Steampunk_QuillanAI, "QuillanSummonAction"},
        {MonsterAIType::Steampunk_WatchManAI, "WatchManSummonAction"},
        {MonsterAIType::Steampunk_LumericAI, "LumericSummonAction"},
        {MonsterAIType::Modern_DriverAI, "DriverSummonAction"},
        {MonsterAIType::Modern_GloryStatueAI, "GloryStatueSummonAction"},
        {MonsterAIType::Modern_WhiskerlyAI, "WhiskerlySummonAction"},
        {MonsterAIType::Modern_WeightliftingGiantAI, "WeightliftingGiantSummonAction"},
        // Blinking circles.
        {MonsterAIType::IncaBastiarAI, "BastiarSummonAction"},
        {MonsterAIType::Arabian_AladdinAI, "AladdinSummonAction"},
        {MonsterAIType::Arabian_QasimirAI, "QasimirSummonAction"},
        {MonsterAIType::Arabian_SinbadAI, "SinbadSummonAction"},
        // The mixed bosses' one summon, each with its own clips.
        {MonsterAIType::EraMix_FennricAI, "EraMixFennricSummonAction"},
        {MonsterAIType::EraMix_DravinAI, "EraMixDravinSummonAction"},
        {MonsterAIType::EraMix_Boss_WeightliftingGiantAI, "EraMix_WeightliftingGiantSummonAction"},
        {MonsterAIType::EraMix_Boss_CroonerAI, "EraMixCroonerSummonAction"},
        {MonsterAIType::EraMix_CrusadesCaptainAI, "EraMixCrusadesCaptainSummonAction"},
        {MonsterAIType::EraMix_Boss_KidAI, "EraMix_Boss_KidSummonAction"},
        {MonsterAIType::EraMix_Boss_QasimirAI, "EraMix_Boss_QasimirSummonAction"},
        {MonsterAIType::EraMix_Boss_LumericAI, "EraMix_Boss_LumericSummonAction"},
        {MonsterAIType::EraMix_BossSusanooAI, "EraMix_BossSusanooSummonAction"},
        {MonsterAIType::EraMix_Boss_KadirunHardAI, "EraMix_Boss_KadirunHardSummonAction"},
        {MonsterAIType::EraMix_Boss_EdmarrHardAI, "EraMix_Boss_EdmarrHardSummonAction"},
        {MonsterAIType::EraMix_Boss_VoltmarAI, "EraMix_Boss_VoltmarSummonAction"},
        // Summons at points of their own.
        {MonsterAIType::Steampunk_VoltmarAI, "VoltmarSummonAction"},
        {MonsterAIType::IncaIntiAI, "IntiPoisonSummonAndAreaEffectAction"},
        {MonsterAIType::IncaIntiAI, "IntiRangeSummonAndAreaEffectAction"},
        {MonsterAIType::Dungeon_Boss_IntiAI, "Dungeon_Boss_IntiSummonDungeonFastAction"},
        {MonsterAIType::Dungeon_Boss_ViracochaAI, "Dungeon_Boss_ViracochaSummonAction"},
        {MonsterAIType::Arabian_RuvovuruAI, "RuvovuruSummonAction"},
        {MonsterAIType::EraMix_Boss_MarshdenAI, "EraMix_Boss_MarshdenSummonAction"},
        {MonsterAIType::EraMix_Boss_MingluAI, "EraMixMingluSummonAction"},
        {MonsterAIType::EraHard_Boss_PharaohAI, "EraHard_Boss_PharaohSummonAction"},
        {MonsterAIType::EraMix_Boss_WhiskerlyHardAI, "EraMix_Boss_WhiskerlyHardSummonAction"},
        {MonsterAIType::EraMix_Boss_SinbadAI, "EraMix_Boss_SinbadSummonAndAreaEffectAction"},
        // The spaceship's own chain.
        {MonsterAIType::Spaceship_HackedRobotAI, "HackedRobotSummonAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        arena.Frames(1);  // Minglu calls his formation in at his first idle frame.
        const int circles = arena.LaidCircles(), monsters = MonstersOn(arena);
        arena.Start(boss, c.Skill);
        EXPECT_EQ(arena.LaidCircles(), circles) << "no circle as the skill begins";
        arena.Frames(1);
        const int laid = arena.LaidCircles() - circles;
        EXPECT_GT(laid, 0);
        int frames = 0;
        while (MonstersOn(arena) == monsters && frames++ < 500)
            arena.Frames(1);
        EXPECT_EQ(MonstersOn(arena) - monsters, laid);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// For each monster of the summon, as it is made: how many smokes have come since the skill began. A fresh arena's
// pool builds every monster it hands out, so a builder of the test's counts them; the arena's own is put back.
std::vector<int> SmokesAsEachMonsterCame(BossRowArena& arena, Monster& boss, const char* skill,
                                         std::vector<CharacterType> summoned) {
    static int smokesBefore = 0;
    static std::vector<CharacterType> counted;
    static std::vector<int> smokes;
    smokes.clear();
    counted = std::move(summoned);
    CharacterPool::RegisterMonsterAllocator([](Engine::Node& node, CharacterType type) -> Character& {
        if (std::ranges::find(counted, type) != counted.end())
            smokes.push_back(EngineGlobal::SpriteAnimations().AliveCount() - smokesBefore);
        auto& monster = node.AddComponent<Monster>();
        monster.AllocateSharedResources(type, Stage::Current()->Data().Monsters().Get(type));
        return monster;
    });
    smokesBefore = EngineGlobal::SpriteAnimations().AliveCount();
    arena.Start(boss, skill);
    for (int frame = 0; frame < 500 && smokes.empty(); ++frame)
        arena.Frames(1);
    RegisterMonsters();
    return smokes;
}

// Random points bring each monster with its own smoke; a pair beside the boss comes first, then both smokes.
TEST(ArenaSummons, EachScatteredMonsterComesWithItsSmokeAndAPairBeforeBothSmokes) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::vector<CharacterType> Summoned;
        std::vector<int> Smokes;
    } cases[] = {
        {MonsterAIType::Spaceship_FirstMateAI, "FirstMateSummonAction", {CharacterType::Spaceship_EliteBosun}, {0, 1}},
        {MonsterAIType::Spaceship_Boss_PirateCaptainHardAI,
         "Spaceship_Boss_PirateCaptainHardSummonAction",
         {CharacterType::Spaceship_EliteBosun},
         {0, 1, 2}},
        {MonsterAIType::WorldWar_TorvaneAI,
         "TorvaneSummonAction",
         {CharacterType::WorldWar_Flamethrower},
         {0, 1, 2, 3, 4}},
        {MonsterAIType::ThreekingdomsWuyanAI,
         "SummonSkill",
         {CharacterType::Threekingdoms_WuyanHeavySoldierA},
         {0, 1, 2, 3, 4, 5, 6}},
        {MonsterAIType::Spaceship_PirateCaptainAI,
         "PirateCaptainSummonAction",
         {CharacterType::Spaceship_EliteBosun},
         {0, 0}},
        {MonsterAIType::Steampunk_VoltmarAI,
         "VoltmarSummonAction",
         {CharacterType::Steampunk_EliteVoltmarCoil},
         {0, 0}},
        {MonsterAIType::IncaViracochaAI,
         "ViracochaSummonAction",
         {CharacterType::Inca_EliteConquerorA, CharacterType::Inca_EliteConquerorB},
         {0, 0}},
        // Hugin on the left and Munin on the right, then their smokes.
        {MonsterAIType::VikingOdinAI,
         "EliteSummon",
         {CharacterType::Viking_Hugin, CharacterType::Viking_Munin},
         {0, 0}},
        {MonsterAIType::EraHard_Boss_OdinAI,
         "EraHard_Boss_OdinEliteSummonAction",
         {CharacterType::EraHard_EliteHugin},
         {0}},
        // Each sedan chief, then his circle and smoke.
        {MonsterAIType::EraHard_Boss_PharaohAI,
         "EraHard_Boss_PharaohSummonAction",
         {CharacterType::EraHard_EliteSedanChief},
         {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        EXPECT_EQ(SmokesAsEachMonsterCame(arena, boss, c.Skill, c.Summoned), c.Smokes);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// These lay their circles in the very start of the skill.
TEST(ArenaSummons, SomeCirclesShowAsTheSkillBeginsAndEachGetsItsMonster) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::CrusadesEdmarrAI, "EdmarrSummonAction"},
        {MonsterAIType::EraHard_Boss_QiuranAI, "EraHard_Boss_QiuranSummonAction"},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHard_Boss_SnakeDruidSummonAction"},
        {MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI, "EarthGuardian_Boss_NeoStarCloakSummonAction"},
        {MonsterAIType::Spaceship_Boss_HackedRobotHardAI, "Spaceship_Boss_HackedRobotHardSummonAction"},
        {MonsterAIType::EraMix_Boss_SinbadHardAI, "EraMix_Boss_SinbadHardSummonAndAreaEffectAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        const int circles = arena.LaidCircles(), monsters = MonstersOn(arena);
        arena.Start(boss, c.Skill);
        const int laid = arena.LaidCircles() - circles;
        EXPECT_GT(laid, 0);
        int frames = 0;
        while (MonstersOn(arena) == monsters && frames++ < 500)
            arena.Frames(1);
        EXPECT_EQ(MonstersOn(arena) - monsters, laid);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// A summoned monster stands under the summoning's orders while it appears, and takes up the strategy the skill gave it
// only once it has come.
TEST(ArenaSummons, TheGivenStrategyStartsOnlyOnceTheMonsterHasCome) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::Spaceship_FirstMateAI, "FirstMateSummonAction"},          // an idle search of its own
        {MonsterAIType::EarthGuardian_CaptainLoveAI, "CaptainLoveSummonAction"},  // already fighting the hero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        const std::vector<Character*> before = arena.TheStage->CharactersOf(AllianceType::Monsters);
        arena.Start(boss, c.Skill);
        Monster* summoned = nullptr;
        for (int frame = 0; frame < 500 && !summoned; ++frame) {
            arena.Frames(1);
            for (Character* character : arena.TheStage->CharactersOf(AllianceType::Monsters))
                if (std::ranges::find(before, character) == before.end())
                    summoned = static_cast<Monster*>(character);
        }
        ASSERT_NE(summoned, nullptr);
        int appearing = 0;
        while (summoned->Action().IsBeingSummoned() && appearing < 500) {
            EXPECT_NE(dynamic_cast<SummonedMonsterAIStrategy*>(summoned->Controller()->Current()), nullptr);
            ++appearing;
            arena.Frames(1);
        }
        EXPECT_GT(appearing, 1);
        arena.Frames(1);
        EXPECT_EQ(dynamic_cast<SummonedMonsterAIStrategy*>(summoned->Controller()->Current()), nullptr);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// The calls under summoning grounds: the chapter bosses stand still for theirs, the dungeon's and the mixed era's
// Wuyan leave their own movement as it was.
TEST(ArenaSummons, OnlyTheChapterCallsUnderGroundsStopTheBoss) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        bool Stops;
    } cases[] = {
        {MonsterAIType::SengokuRaizenAI, "SummonMonsters", true},
        {MonsterAIType::ThreekingdomsWuyanAI, "SummonSkill", true},
        {MonsterAIType::Dungeon_Boss_RaizenAI, "Dungeon_Boss_RaizenSummonAction", false},
        {MonsterAIType::Dungeon_Boss_WuyanAI, "Dungeon_Boss_WuyanSummonAction", false},
        {MonsterAIType::EraMix_Boss_WuyanAI, "EraMix_Boss_WuyanSummonAction", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        boss.MoveDir = {1, 0};
        arena.Start(boss, c.Skill);
        EXPECT_EQ(boss.MoveDir, (c.Stops ? Vec2{} : Vec2{1, 0}));
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// Shots across the arena: the first salvo's lines come in the skill's first frame, except the watchman's, which come
// as it begins.
TEST(ArenaSalvos, TheFirstLinesComeInTheFirstFrameUnlessLaidAsTheSkillBegins) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        int AsItBegins;
        int AfterOneFrame;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_SinbadAI, "EraMix_Boss_SinbadMultipleArrowFireAction", 0, 20},
        {MonsterAIType::EraMix_Boss_SinbadHardAI, "EraMix_Boss_SinbadHardMultipleBulletFireAction", 0, 20},
        {MonsterAIType::EraMix_Boss_WatchManAI, "EraMix_Boss_WatchManConcentratedProjectileAction", 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        const int lanes = arena.LaidLanes();
        arena.Start(boss, c.Skill);
        EXPECT_EQ(arena.LaidLanes() - lanes, c.AsItBegins);
        arena.Frames(1);
        EXPECT_EQ(arena.LaidLanes() - lanes, c.AfterOneFrame);
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Vexel
