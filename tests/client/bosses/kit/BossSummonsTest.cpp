// What a boss's summon is, beside a monster of the stage's own waves: its feet always get the basic monsters' extra
// speed, the stage's crowd-control immunity passes it by, and it fights only under the strategy the skill hands it.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// The caveman made quicker than any monster of the shipped sheets, as the speed rule turns on a base speed of 5.
struct QuickCavemanData {
    QuickCavemanData() {
        const std::size_t row = Edited.Sheets.FindRow("Monsters", "monsterType", "Primitive_Caveman");
        Edited.Sheets.SetCell("Monsters", "moveSpeed", row, "6");
        Edited.Load();
    }
    Shared::EditedSampleData Edited;
};

class BossSummonsTest : public testing::Test, public QuickCavemanData, public BossArena {
protected:
    const BossRow& Golem() const { return *FindBoss(MonsterAIType::IceGolemAI); }

    // The golem calls the record's monster at the point in his skill's first frame, at the hero or at nobody; the
    // newest monster on the stage.
    Monster& Summoned(const SummonRecord& record, Vec2 at, bool atHero = true) {
        Record = record;
        Point = at;
        static const SkillDefinition skill{"Call", [](BossSkill& call) {
                                               call.SetLength(1);
                                               call.After(call.Start(),
                                                          [](Cast& cast) { Summon(cast, Record, {Point}); });
                                           }};
        Monster& boss = SpawnBoss(Golem());
        StartBossSkill(*TheStage, boss, atHero ? Hero : nullptr, skill);
        Frames(2);
        return *dynamic_cast<Monster*>(TheStage->CharactersOf(AllianceType::Monsters).back());
    }

    static inline SummonRecord Record;
    static inline Vec2 Point;
};

TEST_F(BossSummonsTest, ASummonIsQuickenedAsABasicMonsterAndCanBePushedWhereTheStagesOwnMonstersCannot) {
    StageDifficulty& difficulty = TheStage->Extension<StageDifficulty>();
    difficulty.AddDifficultyEffect(DifficultyEffectType::MonsterMoveSpeedUp);
    difficulty.AddDifficultyEffect(DifficultyEffectType::MonsterCCImmune);
    difficulty.InitializeDifficultyEffects();
    ASSERT_FLOAT_EQ(difficulty.AdditionalBasicMonsterMoveSpeedWeight, 0.25f);
    ASSERT_TRUE(TheStage->IsMonsterCCImmune());

    // A wave's caveman of speed 6 is past the threshold of 5 and keeps its own feet, and no hit pushes it.
    const Monster& wave = Spawn(CharacterType::Primitive_Caveman, {-6, 6});
    EXPECT_FLOAT_EQ(wave.Stats().MoveSpeed.Value(), 6);
    EXPECT_TRUE(wave.IsImmuneToKnockBack());

    // The same caveman called in by a boss runs a quarter faster and can be pushed.
    const Monster& summon = Summoned(
        {.Type = CharacterType::Primitive_Caveman, .MarkerRadius = -1, .Strategy = MonsterAIType::MeleeAttackAI},
        {6, 6});
    EXPECT_TRUE(summon.Action().IsBeingSummoned());
    EXPECT_FLOAT_EQ(summon.Stats().MoveSpeed.Value(), 7.5f);
    EXPECT_FALSE(summon.IsImmuneToKnockBack());
    difficulty.DestroyDifficultyEffects();
}

TEST_F(BossSummonsTest, ASummonTakesUpOnlyTheStrategyItIsHandedAndWithNoneStandsWhereItCame) {
    const struct {
        std::optional<MonsterAIType> Strategy;
        bool ChasesTarget;
        bool AtHero;
        bool Walks;
    } cases[] = {
        {MonsterAIType::MeleeAttackAI, false, true, true},
        // The caveman's row would send it after the hero; a summon that is handed nothing waits on its summoner.
        {std::nullopt, false, true, false},
        // Sent after a target that the skill does not have, it looks for one as melee monsters do.
        {std::nullopt, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ChasesTarget << c.Walks);
        Monster& summon = Summoned({.Type = CharacterType::Primitive_Caveman,
                                    .MarkerRadius = -1,
                                    .AppearTime = 0.5f,
                                    .Strategy = c.Strategy,
                                    .ChasesTarget = c.ChasesTarget},
                                   {6, 0}, c.AtHero);
        EXPECT_NE(dynamic_cast<SummonedMonsterAIStrategy*>(summon.Controller()->Current()), nullptr);
        Seconds(3);
        EXPECT_EQ(dynamic_cast<SummonedMonsterAIStrategy*>(summon.Controller()->Current()) == nullptr, c.Walks);
        EXPECT_EQ(Distance(summon.Pos(), {6, 0}) > 1, c.Walks);
        summon.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

}  // namespace
}  // namespace Vexel
