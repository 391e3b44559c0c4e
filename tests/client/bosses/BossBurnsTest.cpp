// The burns a boss's fire leaves on the hero: pillars, arrows and bouncing bodies. A burn's ticks name no attacker,
// so the burn itself must tell whose fire it was, even once the boss has gone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"

namespace Vexel {
namespace {

class BossBurnsTest : public testing::Test, public BossRowArena {
protected:
    // Takes away every shot and hazard on the stage, so that only a burn can still hurt the hero.
    void Sweep() {
        std::vector<IStageProjectile*> shots;
        TheStage->ForAllAliveProjectiles([&](IStageProjectile& shot) {
            shots.push_back(&shot);
            return true;
        });
        for (IStageProjectile* shot : shots)
            TheStage->ReserveToRemoveProjectile(*shot);
        std::vector<IStageAreaEffect*> hazards;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& hazard) {
            hazards.push_back(&hazard);
            return true;
        });
        for (IStageAreaEffect* hazard : hazards)
            TheStage->ReserveToRemoveAreaEffect(*hazard);
        Frames(1);
    }
};

// The boss falls and is taken away as soon as his fire is out; the hero then walks into it and is burnt, and all
// else is swept away. Each hit, the fire's and the burn's ticks, is known as his.
TEST_F(BossBurnsTest, BurnsLeftByAFallenBossAreKnownAsHis) {
    const auto pillars = [this] { return AreaEffectsOf<FirePillarAreaEffectObject>(); };
    const auto bodies = [this] { return AreaEffectsOf<IgnitingReflectiveAreaEffectObject>(); };
    const auto shots = [this] { return ShotsWithin({0, 0}, 1000); };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::vector<Vec2>()> Fire;
    } cases[] = {
        {MonsterAIType::Crusades_TheodrinAI, "TheodrinFireAttackAction", pillars},
        {MonsterAIType::EarthGuardian_Boss_NeoXxperManAI, "Dungeon_Boss_NeoXxperManSectorSequentialFiringAction",
         bodies},
        {MonsterAIType::EraMix_Boss_HeiyunAI, "EraMixHeiyunMultipleRandomPosProjectileAction", shots},
        {MonsterAIType::EraHard_Boss_HeiyunAI, "EraHard_Boss_HeiyunMultipleRandomPosProjectileAction", shots},
        {MonsterAIType::ThreekingdomsHeiyunAI, "ArrowSkill", shots},
        {MonsterAIType::IncaMontevarAI, "MontevarArrowAction", shots},
    };
    // A hero who outlives any one strike, so that the burn has a life to take.
    Hero->Stats().MaxHP.AddModifier(MakeModifier(1e6f, StatModType::Flat));
    const Vec2 aside{12, -12};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition(aside);
        Monster& boss = Spawn(c.Type);
        const CharacterType kind = boss.Type;
        Start(boss, c.Skill);
        for (int frame = 0; frame < 500 && c.Fire().empty(); ++frame)
            Frames(1);
        ASSERT_FALSE(c.Fire().empty());
        const CharacterHandle handle(boss);
        boss.ForceKillSelf(*TheStage);
        boss.WillBeRemovedFromStageAt = TheStage->Now();
        Frames(1);
        ASSERT_EQ(handle.Get(), nullptr);

        const HitsTaken hits(*Hero);
        const auto burning = [this] { return Hero->StatusEffects().HasStatusEffect(StatusEffectType::Burn); };
        for (int frame = 0; frame < 250 && !burning(); ++frame) {
            const std::vector<Vec2> fire = c.Fire();
            if (!fire.empty())
                Hero->GetNode().SetPosition(fire.front() - (Hero->CenterPos() - Hero->Pos()));
            Frames(1);
        }
        ASSERT_TRUE(burning());
        Sweep();
        const std::size_t struck = hits.Hits.size();
        Seconds(1.5f);
        EXPECT_GT(hits.Hits.size(), struck) << "the burn should tick";
        hits.ExpectInNobodysNameKnownAs(kind, HitsTaken::Known::ByEvery);
        Seconds(4);
    }
}

// Heiyun's arrows burn by his power as they land. Made three times as strong while they fly, he burns the hero as hard
// as a burn laid by hand at his new power does; the arrows used to take his power as they left.
TEST_F(BossBurnsTest, HeiyunsArrowsBurnByHisPowerAsTheyLand) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_HeiyunAI, "EraMixHeiyunMultipleRandomPosProjectileAction"},
        {MonsterAIType::EraHard_Boss_HeiyunAI, "EraHard_Boss_HeiyunMultipleRandomPosProjectileAction"},
    };
    Hero->Stats().MaxHP.AddModifier(MakeModifier(1e6f, StatModType::Flat));
    float burnt = 0;
    const std::int64_t handler = Hero->EventHandlers().AddOnHittedHandler(
        [&burnt](Stage&, Character&, Character* attacker, float damage, Vec2) { burnt = attacker ? burnt : damage; });
    // The damage of the next tick of a burn, once the shots are gone.
    const auto nextTick = [&] {
        burnt = 0;
        for (int frame = 0; frame < 50 && burnt == 0; ++frame)
            Frames(1);
        return burnt;
    };
    const auto burning = [this] { return Hero->StatusEffects().HasStatusEffect(StatusEffectType::Burn); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({12, -12});
        Monster& boss = Spawn(c.Type);
        ASSERT_GT(boss.SpecialAttackPower() * 0.5f, 1);
        Start(boss, c.Skill);
        for (int frame = 0; frame < 500 && ShotsWithin({0, 0}, 1000).empty(); ++frame)
            Frames(1);
        ASSERT_FALSE(ShotsWithin({0, 0}, 1000).empty());
        boss.Stats().AttackPower.AddModifier(MakeModifier(2, StatModType::PercentAdd));
        const float power = boss.SpecialAttackPower();
        for (int frame = 0; frame < 250 && !burning(); ++frame) {
            const std::vector<Vec2> shots = ShotsWithin({0, 0}, 1000);
            if (!shots.empty())
                Hero->GetNode().SetPosition(shots.front() - (Hero->CenterPos() - Hero->Pos()));
            Frames(1);
        }
        ASSERT_TRUE(burning());
        Sweep();
        const float byArrow = nextTick();
        Hero->StatusEffects().Clear(*Hero, *TheStage);
        Hero->StatusEffects().AddOrUpdateStatusEffect(*TheStage, *Hero, StatusEffectType::Burn, 2, TheStage->Now(),
                                                      power * 0.5f);
        const float byHand = nextTick();
        EXPECT_GT(byHand, 1);
        EXPECT_FLOAT_EQ(byArrow, byHand);
        Hero->StatusEffects().Clear(*Hero, *TheStage);
        boss.ForceKillSelf(*TheStage);
        Seconds(4);
    }
    Hero->EventHandlers().RemoveOnHittedHandler(handler);
}

}  // namespace
}  // namespace Vexel
