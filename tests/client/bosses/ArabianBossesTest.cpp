// Sinbad's potions, which all fly in from beyond the left edge of the arena, and his veteran warriors, who come at
// strengths of their own whatever his.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/PoisonousAreaEffectObject.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

class ArabianBossesTest : public testing::Test, public BossArena {
protected:
    // Also sets _row, in which Start looks up the skill, so it must be called before Start. The
    // boss gets a StillStrategy, so that the skills are begun by the test, and is returned only
    // once its appearance is over.
    Monster& SpawnSinbad(Vec2 at, float hpWeight = 1) {
        _row = FindBoss(MonsterAIType::Arabian_SinbadAI);
        Monster& boss = CreateMonster(
            *TheStage, {.Type = BossBodyOf(*TheStage, *_row),
                        .Data = MonsterInstanceInitialData::CreateForStageMonster(at, hpWeight, 1, 0, 0, {}),
                        .IsBoss = true});
        boss.Controller()->InitializeWith(boss, *TheStage, std::make_unique<StillStrategy>());
        while (boss.Action().IsAppearing())
            Frames(1);
        return boss;
    }

    void Start(Monster& boss, const std::string& name) {
        StartBossSkill(*TheStage, boss, Hero, SkillNamed(*_row, name));
    }

    // Searches the whole stage, so potions of an earlier throw would be counted too.
    std::vector<Vec2> Potions() const {
        std::vector<Vec2> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<PoisonPotion*>(&effect))
                found.push_back(effect.Position());
            return true;
        });
        return found;
    }

    const BossRow* _row = nullptr;
};

TEST_F(ArabianBossesTest, EveryPotionWaitsFiveUnitsBeyondTheArenasLeftEdgeAtItsMidHeight) {
    // The fence counts as the arena when there is one, otherwise the walkable area does.
    const Rect arena = TheStage->FenceRect().value_or(TheStage->WalkableArea());
    const Vec2 start{arena.XMin() - 5, arena.YMin() + arena.Height * 0.5f};
    // One skill is used on each side of the middle, yet both expect the same start, so the boss's
    // own position must not matter.
    const struct {
        const char* Skill;
        Vec2 At;
        std::size_t PerThrow;
    } cases[] = {
        {"SinbadMultiPoisonPotionThrowAction", {4, 4}, 6},  // right of the middle
        {"SinbadPoisonPotionThrowAction", {-4, 4}, 1},      // left of it
    };
    for (const auto& c : cases) {
        Monster& sinbad = SpawnSinbad(c.At);
        Start(sinbad, c.Skill);
        // Caught in the frame the first throw appears, while its potions still wait hidden.
        std::vector<Vec2> potions;
        // Stepping one frame at a time catches the potions before they have moved. The loop also
        // ends when the boss goes idle without a throw, so that case fails at the size check
        // instead of looping forever.
        while (potions.empty() && !sinbad.Action().IsIdle()) {
            Frames(1);
            potions = Potions();
        }
        ASSERT_EQ(potions.size(), c.PerThrow) << c.Skill;
        for (const Vec2 potion : potions)
            EXPECT_LT(Distance(potion, start), 0.01f) << c.Skill;
        while (!sinbad.Action().IsIdle())
            Frames(1);
        // The stage is shared by both cases, so the first boss is killed and its effects are given
        // eight seconds to end before the next count.
        sinbad.ForceKillSelf(*TheStage);
        Seconds(8);
    }
}

TEST_F(ArabianBossesTest, TheVeteranWarriorsComeAtTheirOwnWeightsNotSinbads) {
    // A weight of 5 for the boss makes the difference visible: warriors that took over his weight
    // would miss the expected HP.
    Monster& sinbad = SpawnSinbad({0, 4}, 5);
    Start(sinbad, "SinbadSummonAction");
    while (!sinbad.Action().IsIdle())
        Frames(1);
    std::vector<Character*> warriors;
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
        if (character->Type == CharacterType::Arabian_EliteVeteranWarrior)
            warriors.push_back(character);
    // Asserted, because the loop below would pass with an empty list.
    ASSERT_EQ(warriors.size(), 2u);
    // The table's HP before any weight; the expected value is this times the warriors' own factor,
    // with no share of the boss's 5.
    const float baseHp = TheStage->Data().Monsters().Get(CharacterType::Arabian_EliteVeteranWarrior).MaxHP;
    for (const Character* warrior : warriors)
        EXPECT_FLOAT_EQ(warrior->MaxHP(), baseHp * 238.22f);
}

}  // namespace
}  // namespace Vexel
