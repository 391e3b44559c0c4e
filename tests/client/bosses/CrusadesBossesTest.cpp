// The crusades bosses: Hochmeister's and Zaydun's shock waves shove the hero away from them, and Zaydun's ballista
// comes near him on the hero's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/StatusEffect.h"

namespace Vexel {
namespace {

class CrusadesBossesTest : public testing::Test, public BossRowArena {};

TEST_F(CrusadesBossesTest, ShockWavesShoveOnlyWhoeverIsWithinTen) {
    // The hero stands at (0, -8): 6 from a boss at (0, -2), 12 from one at (0, 4).
    const struct {
        MonsterAIType Type;
        Vec2 At;
        bool Shoved;
    } cases[] = {
        {MonsterAIType::CrusadesHochmeisterAI, {0, -2}, true},
        {MonsterAIType::CrusadesHochmeisterAI, {0, 4}, false},
        {MonsterAIType::Crusades_ZaydunAI, {0, -2}, true},
        {MonsterAIType::Crusades_ZaydunAI, {0, 4}, false},
    };
    for (const auto& shock : cases) {
        Hero->GetNode().SetPosition({0, -8});
        Monster& boss = Spawn(shock.Type, shock.At);
        BossSkill& skill = Start(boss, "AreaAttack");
        const float length = skill.Duration();
        bool stunned = false;
        float farthest = 0;
        for (float t = 0; t < length; t += 0.02f) {
            Frames(1);
            stunned = stunned || Hero->StatusEffects().HasStatusEffect(StatusEffectType::PushedBack);
            farthest = std::max(farthest, Distance(Hero->Pos(), shock.At));
        }
        EXPECT_EQ(stunned, shock.Shoved) << Row->Name << " at " << shock.At.Y;
        if (shock.Shoved)
            EXPECT_GT(farthest, 6.5f) << "carried away from the boss";
        else
            EXPECT_NEAR(Distance(Hero->Pos(), shock.At), 12, 0.01f);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(2);
    }
}

TEST_F(CrusadesBossesTest, ZaydunsBallistaComesWithinEightOnTheHerosSide) {
    Monster& zaydun = Spawn(MonsterAIType::Crusades_ZaydunAI, {0, 4});
    const Vec2 towardsHero = (Hero->Pos() - zaydun.Pos()).Normalized();
    for (int call = 0; call < 8; ++call) {
        Start(zaydun, "Summon");
        // Looked at in the frame it comes, before it walks or is pushed by anyone.
        const auto& monsters = TheStage->CharactersOf(AllianceType::Monsters);
        const std::set<Character*> before(monsters.begin(), monsters.end());
        for (int frame = 0; frame < 150 && monsters.size() == before.size(); ++frame)
            Step();
        ASSERT_EQ(monsters.size(), before.size() + 1);
        const Character* ballista = *std::ranges::find_if(monsters, [&](Character* c) { return !before.contains(c); });
        const Vec2 offset = ballista->Pos() - zaydun.Pos();
        EXPECT_LE(offset.Magnitude(), 8.001f);
        EXPECT_GE(offset.Magnitude(), zaydun.ColliderRadius() - 0.001f);
        EXPECT_GE(Dot(offset, towardsHero), -0.001f);
        Seconds(2);
    }
}

}  // namespace
}  // namespace Vexel
