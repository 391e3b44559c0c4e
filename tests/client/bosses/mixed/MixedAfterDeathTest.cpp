// What the mixed-era bosses leave in the arena goes on once they have fallen and their bodies are gone: the thunder
// warrior's hammer and Susanoo's ball ring their bolts, the second pharaoh's great stone its pebbles, Raizen's great
// shuriken its homing shurikens and his lightning shurikens their strikes, Odin's portals rain their balls, Heiyun's
// fireballs leave their explosions, the fireballs and slashes of Hibiki, Qasimir and Ruvovuru their tentacles, and
// the snake druid's warnings still bring their puddles. The great balls, coins and boomerangs of the later bosses keep
// ringing too, and their shots keep laying strikes, tentacles, fields and puddles along their way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CharacterEventHandlers.h"

namespace Vexel {
namespace {

class MixedAfterDeathTest : public testing::Test, public BossRowArena {};

TEST_F(MixedAfterDeathTest, RidersGoOnFiringOnceTheirBossIsGone) {
    const auto projectiles = [this] { return static_cast<std::size_t>(TheStage->AliveProjectileCount()); };
    const auto homing = [this] { return AreaEffectsOf<HomingProjectileAreaEffectObject>().size(); };
    const auto strikes = [this] { return AreaEffectsOf<ZeusLightningAreaEffectObject>().size(); };
    const auto explosions = [this] { return AreaEffectsOf<ExplosionAreaEffect>().size(); };
    const auto tentacles = [this] { return AreaEffectsOf<WoodTentacleObject>().size(); };
    const auto intiTentacles = [this] { return AreaEffectsOf<IntiTentacleObject>().size(); };
    const auto fields = [this] { return AreaEffectsOf<SkeletalBodyAreaEffectObject>().size(); };
    const auto spirals = [this] { return AreaEffectsOf<SpinMoveObject>().size(); };
    const auto puddles = [this] { return AreaEffectsOf<PoisonousAreaEffectObject>().size(); };
    const std::vector<RiderCase> cases{
        // The hammer rings every second of its 12.
        {MonsterAIType::EraMix_Boss_ThunderWarriorAI, "EraMixThunderWarriorFollowUpAttackObjectAction", projectiles,
         1.5f, 1.1f},
        // Susanoo's ball rings every second of its 12.
        {MonsterAIType::EraMix_BossSusanooAI, "EraMix_BossSusanooFollowUpAttackReflectionObjectAction", projectiles,
         2.5f, 1.1f},
        // The great stone rings every second of its 12.
        {MonsterAIType::EraMix_Boss_Pharaoh2AI, "EraMixPharaoh2FollowUpReflectionObjectAction", projectiles, 2, 1.1f},
        // The great shuriken rings every 1.5 s of its 8.
        {MonsterAIType::EraMix_BossRaizenAI, "EraMix_BossRaizenCreateHomingObjectReflectionObjectAction", homing, 3.5f,
         1.6f},
        // The lightning shurikens call a strike every 0.2 s of the 70 / 12 s they could fly.
        {MonsterAIType::EraMix_BossRaizenAI, "EraMix_BossRaizenSectorFollowUpAttackObjectAction", strikes, 2.5f, 0.3f},
        // The portals open from a second past the act clip's hit and drop a ball every 0.2 s for 2.3 s.
        {MonsterAIType::EraMix_Boss_OdinAI, "EraMixOdinPortalProjectileAction", projectiles, 2.5f, 0.3f},
        // Heiyun's fireballs leave an explosion every 0.2 s of the 100 / 12 s they could fly.
        {MonsterAIType::EraMix_Boss_HeiyunAI, "EraMixHeiyunFollowUpAttackProjectileAction", explosions, 1.5f, 0.3f},
        // The fireballs and slashes lay a tentacle every 0.1 s of the 50 / 12 s or 60 / 12 s they could fly.
        {MonsterAIType::EraMix_BossHibikiAI, "EraMix_BossHibikiFollowUpAttackCircleProjectileAction", tentacles, 2.5f,
         0.2f},
        {MonsterAIType::EraMix_Boss_QasimirAI, "EraMix_Boss_QasimirCircleFollowUpProjectileAction", tentacles, 2.7f,
         0.2f},
        {MonsterAIType::EraMix_Boss_RuvovuruAI, "EraMix_Boss_RuvovuruCircleFollowUpProjectileAction", tentacles, 1.5f,
         0.2f},
        // The hard Voltmar's great ball bursts into rays of strikes every 2 s of its 17.
        {MonsterAIType::EraMix_Boss_VoltmarHardAI, "EraMix_Boss_VoltmarHardFollowUpAttackReflectionObjectAction",
         strikes, 3, 2.1f},
        // The gold coin, the dungeon's as well, rings its small coins every second of its 14.
        {MonsterAIType::EraMix_Boss_InvestmentKingAI, "EraMixInvestmentKingFollowUpAttackReflectionObjectAction",
         projectiles, 3, 1.1f},
        // The Greek general's fireball rings every second of its 12.
        {MonsterAIType::EraMix_BossGreekGeneralAI, "EraMix_BossGreekGeneralReflectionFireSplitObjectAction",
         projectiles, 3, 1.1f},
        // Colter's boomerang rings every second of its 12; Panshi's bouncing ball spins sparks out every 2 s.
        {MonsterAIType::EraMix_Boss_ColterAI, "EraMix_Boss_ColterReflectionMultipleSplitObjectAction", projectiles,
         2.4f, 1.1f},
        {MonsterAIType::EraMix_Boss_PanshiAI, "EraMix_Boss_PanshiFireSpinMoveObjectReflectionObjectAction", spirals,
         3.4f, 2.1f},
        // Shots that lay something where they are every 0.1 s for as long as they could fly: strikes, tentacles,
        // fields of sand or fire and poison puddles.
        {MonsterAIType::EraMix_Boss_DenbeiHardAI, "EraMix_Boss_DenbeiHardCircleWaveFollowUpProjectileAction", strikes,
         1.4f, 0.2f},
        {MonsterAIType::EraMix_Boss_BrasselHardAI, "EraMix_Boss_BrasselHardCircleWaveFollowUpProjectileAction", strikes,
         0.4f, 0.2f},
        {MonsterAIType::EraMix_Boss_EstevanAI, "EraMix_Boss_EstevanCircleProjectileFollowUpAttackAction", intiTentacles,
         1.4f, 0.2f},
        {MonsterAIType::EraMix_Boss_LokiHardAI, "EraMix_Boss_LokiHardCircleFollowUpProjectileAction", fields, 1.7f,
         0.2f},
        {MonsterAIType::EraMix_Boss_AladdinAI, "EraMix_Boss_AladdinCircleFollowUpProjectileAction", fields, 2.6f, 0.2f},
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI,
         "EraMix_Boss_AbandonedSpeciMenCircleWaveFollowUpProjectileAction", puddles, 1.4f, 0.2f},
    };
    ExpectRidersGoOn(cases, 15);
}

// The druid falls once his sixteen warnings blink: the puddles still come 3 s after them, hurt the hero and, being a
// boss's, are not dispelled.
TEST_F(MixedAfterDeathTest, TheSnakeDruidsPuddlesComeAfterHeHasFallen) {
    const auto puddles = [this] { return AreaEffectsOf<PoisonousAreaEffectObject>(); };
    Hero->GetNode().SetPosition({10, -10});
    Monster& druid = Spawn(MonsterAIType::EraMix_SnakeDruidAI);
    auto& blinks = TheStage->Extension<AreaIndicatorManager>();
    const int before = blinks.AliveCount();
    Start(druid, "EraMixSnakeDruidMultipleRandomAreaEffectAction");
    while (blinks.AliveCount() < before + 16)
        Frames(1);
    KillAndTakeAway(druid);
    Seconds(3);
    const std::vector<Vec2> laid = puddles();
    ASSERT_EQ(laid.size(), 16u);
    Seconds(1.5f);  // done appearing
    TheStage->ForAllAliveAreaEffects([](IStageAreaEffect& effect) {
        if (auto* puddle = dynamic_cast<PoisonousAreaEffectObject*>(&effect))
            puddle->TryDisappear();
        return true;
    });
    Hero->GetNode().SetPosition(laid.front());
    const float full = Hero->CurrentHP();
    Step(25);
    EXPECT_LT(Hero->CurrentHP(), full);
    EXPECT_EQ(puddles().size(), 16u);
}

// Strikes, bombs and pillars laid while their boss stood still burst as their wait ends once he has fallen and
// left: rings of shots or, for Quillan's strikes, a stun on the hero standing in one. Balls and stones thrown just
// before burst as their flight or their time ends. The boss falls as the first of them is laid or thrown, so that
// nothing bursts before his dying clip is over.
TEST_F(MixedAfterDeathTest, WaitingStrikesAndThrownBodiesBurstOnceTheirBossIsGone) {
    const auto projectiles = [this] { return static_cast<std::size_t>(TheStage->AliveProjectileCount()); };
    const auto shots = [this] {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
        std::vector<Vec2> at;
        for (const IStageProjectile* shot : found)
            at.push_back(shot->Position());
        return at;
    };
    const auto homingBalls = [this] { return AreaEffectsOf<ReactiveReflectionHomingAreaEffectObject>(); };
    const auto greatStones = [this] { return AreaEffectsOf<ReactiveReflectionAreaEffectObject>(); };
    const auto smallStones = [this] { return AreaEffectsOf<ReflectionAreaEffectObject>().size(); };
    const auto spirals = [this] { return AreaEffectsOf<SpinMoveObject>().size(); };
    const auto strikes = [this] { return AreaEffectsOf<ZeusLightningAreaEffectObject>(); };
    const auto bombs = [this] { return AreaEffectsOf<ExplosiveAreaEffectObject>(); };
    const auto dynamite = [this] { return AreaEffectsOf<FallingDynamiteAreaEffectObject>(); };
    const auto pillars = [this] { return AreaEffectsOf<FirePillarAreaEffectObject>(); };
    const auto stunned = [this] {
        return static_cast<std::size_t>(Hero->StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::vector<Vec2>()> Laid;
        std::function<std::size_t()> Bursts;
        // Seconds from the boss's fall that the first of them waits at most; he is gone a second after it.
        float Within;
        // Whether the hero stands in the last laid, for what it does to him.
        bool HeroInIt = false;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_HeadMinerAI, "EraMix_Boss_HeadMinerBombThrowAction", bombs, projectiles, 1.6f},
        {MonsterAIType::EraMix_Boss_BrasselAI, "EraMix_Boss_BrasselCrossAreaEffectAction", strikes, projectiles, 2},
        {MonsterAIType::EraMix_Boss_ThorHardAI, "EraMix_Boss_ThorHardMultiAreaEffectAction", strikes, projectiles,
         2.6f},
        {MonsterAIType::EraMix_Boss_QuillanAI, "EraMix_Boss_QuillanStunLightningAction", strikes, stunned, 3.1f, true},
        {MonsterAIType::EraMix_Boss_EdmarrHardAI, "EraMix_Boss_EdmarrHardSectorLightningAction", strikes, projectiles,
         1.1f},
        {MonsterAIType::EraMix_Boss_DenbeiHardAI, "EraMix_Boss_DenbeiHardRandomFirePillarFollowUpAction", pillars,
         projectiles, 3.1f},
        {MonsterAIType::EraMix_Boss_BombMasterAI, "EraMix_Boss_BombMasterRandomDropBombAction", dynamite, projectiles,
         7.1f},
        {MonsterAIType::EraMix_Boss_AlchemyGuildLeaderAI, "EraMix_Boss_AlchemyGuildLeaderRandomLightningAction",
         strikes, projectiles, 6.1f},
        {MonsterAIType::EraMix_Boss_BattleGolemAI,
         "EraMix_Boss_BattleGolemDashSideAreaEffectWithCircleProjectileAction", strikes, projectiles, 1.1f},
        // The hard Aladdin's ball bursts into eight as its 5 s end, his great stone into eight small ones as its 10 s
        // end; the split balls and stones of the specimen and the second mask spin out their rings where they stop.
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardDashReflectionObjectAction", homingBalls,
         projectiles, 5.1f},
        {MonsterAIType::EraMix_Boss_AladdinHardAI, "EraMix_Boss_AladdinHardReflectionSplitReflectionObjectAction",
         greatStones, smallStones, 10.1f},
        {MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI, "EraMix_Boss_AbandonedSpeciMenSplitSpinMoveObjectAction",
         shots, spirals, 3.1f},
        {MonsterAIType::EraMix_Boss_AnubisMask2AI, "EraMixAnubisMask2SplitSpinMoveObjectAction", shots, spirals, 3.1f},
    };
    Hero->SetImmuneToHit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({10, -10});
        Monster& boss = Spawn(c.Type);
        Start(boss, c.Skill);
        const std::size_t before = c.Laid().size();
        for (int frame = 0; frame < 500 && c.Laid().size() == before; ++frame)
            Frames(1);
        ASSERT_GT(c.Laid().size(), before);
        if (c.HeroInIt)
            Hero->GetNode().SetPosition(c.Laid().back());
        const CharacterHandle handle(boss);
        boss.ForceKillSelf(*TheStage);
        EXPECT_TRUE(AnyCame(c.Bursts, c.Within));
        EXPECT_EQ(handle.Get(), nullptr);
        Seconds(15);
    }
}

// A split ball of the specimen that touches the hero once the specimen has gone still bursts into its ring of eight
// there, and is spent by it; what of the ring hurts the hero is known as the specimen's. A body of the ring that
// touches the hero ends after that frame, so every body seen over the first frames is counted.
TEST_F(MixedAfterDeathTest, TheSpecimensSplitBallStillBurstsOnTheHeroOnceHeHasGone) {
    const auto balls = [this] {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
        return found;
    };
    Hero->GetNode().SetPosition({30, -30});
    Monster& specimen = Spawn(MonsterAIType::EraMix_Boss_AbandonedSpeciMenAI);
    const CharacterType kind = specimen.Type;
    Start(specimen, "EraMix_Boss_AbandonedSpeciMenSplitSpinMoveObjectAction");
    for (int frame = 0; frame < 500 && balls().empty(); ++frame)
        Frames(1);
    ASSERT_EQ(balls().size(), 2u);
    KillAndTakeAway(specimen);
    ASSERT_EQ(balls().size(), 2u);
    std::vector<std::optional<CharacterType>> makers;
    Hero->EventHandlers().AddOnHittedHandler([&](Stage& stage, Character&, Character* attacker, float, Vec2) {
        makers.push_back(attacker ? std::optional(attacker->Type) : MakerOfHitInProgress(stage));
    });
    const Vec2 met = balls().front()->Position();
    Hero->GetNode().SetPosition(met - (Hero->CenterPos() - Hero->Pos()));
    std::set<const SpinMoveObject*> ring;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (const auto* body = dynamic_cast<const SpinMoveObject*>(&effect)) {
                ring.insert(body);
                EXPECT_LT((body->Position() - met).Magnitude(), 2.0f);
                EXPECT_EQ(body->Alliance(), AllianceType::Monsters);
            }
            return true;
        });
    }
    EXPECT_EQ(balls().size(), 1u);
    EXPECT_EQ(ring.size(), 8u);
    ASSERT_FALSE(makers.empty());
    for (const auto& maker : makers)
        EXPECT_EQ(maker, kind);
}

// Wuyan's rolling stones go on calling rocks down every 0.15 s once he has fallen and his body is gone: rocks of his
// side that hit in nobody's name and are known as his.
TEST_F(MixedAfterDeathTest, WuyansRollingStonesBringRocksDownAfterHeHasFallen) {
    const auto rocks = [this] {
        std::vector<const FallingRockAreaEffectObject*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* rock = dynamic_cast<const FallingRockAreaEffectObject*>(&effect))
                found.push_back(rock);
            return true;
        });
        return found;
    };
    Hero->GetNode().SetPosition({10, -10});
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_WuyanAI);
    const CharacterType wuyan = boss.Type;
    Start(boss, "EraMix_Boss_WuyanCircleWaveFollowUpDropStoneAction");
    // The stones leave at the attack clip's hit, 1.3 s in.
    Seconds(1.5f);
    ASSERT_FALSE(rocks().empty());
    KillAndTakeAway(boss);
    const std::vector<const FallingRockAreaEffectObject*> before = rocks();
    Seconds(0.2f);
    const FallingRockAreaEffectObject* fresh = nullptr;
    for (const FallingRockAreaEffectObject* rock : rocks())
        if (std::find(before.begin(), before.end(), rock) == before.end())
            fresh = rock;
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Owner(), nullptr);
    EXPECT_EQ(fresh->Alliance(), AllianceType::Monsters);

    // It falls 1.5 s after its warning began, on the hero standing there once its stone has rolled on.
    const Vec2 spot = fresh->Position();
    Seconds(0.5f);
    const HitsTaken hits(*Hero);
    Hero->GetNode().SetPosition(spot);
    Seconds(1.2f);
    hits.ExpectInNobodysNameKnownAs(wuyan, HitsTaken::Known::ByEvery);
}

// Raizen is gone as his three ninjas appear: they are only pictures, and each still throws its fan of four
// at the hero half a second later, on his side.
TEST_F(MixedAfterDeathTest, RaizensNinjasThrowOnceHeHasFallen) {
    Hero->GetNode().SetPosition({10, -10});
    Monster& raizen = Spawn(MonsterAIType::EraMix_BossRaizenAI);
    const int before = EngineGlobal::SpriteAnimations().AliveCount();
    Start(raizen, "EraMix_BossRaizenSectorProjectileAction");
    while (EngineGlobal::SpriteAnimations().AliveCount() < before + 3)
        Frames(1);
    ASSERT_EQ(TheStage->AliveProjectileCount(), 0);
    // His body would lie longer than the ninjas wait; here it is taken away at once.
    const CharacterHandle handle(raizen);
    raizen.ForceKillSelf(*TheStage);
    raizen.WillBeRemovedFromStageAt = TheStage->Now();
    Frames(1);
    ASSERT_EQ(handle.Get(), nullptr);
    ASSERT_EQ(TheStage->AliveProjectileCount(), 0);
    Seconds(1);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 3 * 4);
}

// The battle golem falls and is gone as his first boomerang leaves: the boomerang flies on, and half its flight on six
// strikes of his side come down round its far point, each bursting into six bolts as its warning ends.
TEST_F(MixedAfterDeathTest, TheBattleGolemsBoomerangBringsItsStrikesDownAfterHeHasFallen) {
    const auto boomerangs = [this] { return AreaEffectsOf<BoomerangObject>().size(); };
    const auto strikes = [this] {
        std::vector<const ZeusLightningAreaEffectObject*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (auto* strike = dynamic_cast<const ZeusLightningAreaEffectObject*>(&effect))
                found.push_back(strike);
            return true;
        });
        return found;
    };
    Hero->SetImmuneToHit();
    Hero->GetNode().SetPosition({10, -10});
    Monster& golem = Spawn(MonsterAIType::EraMix_Boss_BattleGolemAI);
    Start(golem, "EraMix_Boss_BattleGolemBoomerangWithAreaEffectction");
    for (int frame = 0; frame < 500 && boomerangs() == 0; ++frame)
        Frames(1);
    ASSERT_EQ(boomerangs(), 1u);
    // His body would lie as long as half the boomerang's flight; here it is taken away at once.
    const CharacterHandle handle(golem);
    const float thrownAt = TheStage->Now();
    golem.ForceKillSelf(*TheStage);
    golem.WillBeRemovedFromStageAt = TheStage->Now();
    Frames(1);
    ASSERT_EQ(handle.Get(), nullptr);
    ASSERT_TRUE(strikes().empty());

    Seconds(1.1f - (TheStage->Now() - thrownAt));
    const std::vector<const ZeusLightningAreaEffectObject*> laid = strikes();
    ASSERT_EQ(laid.size(), 6u);
    for (const ZeusLightningAreaEffectObject* strike : laid) {
        EXPECT_EQ(strike->Owner(), nullptr);
        EXPECT_EQ(strike->Alliance(), AllianceType::Monsters);
    }
    const int before = TheStage->AliveProjectileCount();
    Seconds(1);
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 6 * 6);
}

// What the shots of a fallen boss go on laying along their way hits in nobody's name and is known as his: tentacles
// and strikes alike.
TEST_F(MixedAfterDeathTest, TrailsLaidOnceTheBossIsGoneAreKnownAsHis) {
    const auto intiTentacles = [this] { return AreaEffectsOf<IntiTentacleObject>(); };
    const auto woodTentacles = [this] { return AreaEffectsOf<WoodTentacleObject>(); };
    const auto strikes = [this] { return AreaEffectsOf<ZeusLightningAreaEffectObject>(); };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::vector<Vec2>()> Laid;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_QollanAI, "EraMix_Boss_QollanCircleProjectileFollowUpAction", intiTentacles},
        {MonsterAIType::EraMix_Boss_EstevanAI, "EraMix_Boss_EstevanCircleProjectileFollowUpAttackAction",
         intiTentacles},
        {MonsterAIType::EraMix_Boss_RuvovuruAI, "EraMix_Boss_RuvovuruCircleFollowUpProjectileAction", woodTentacles},
        {MonsterAIType::EraMix_BossRaizenAI, "EraMix_BossRaizenSectorFollowUpAttackObjectAction", strikes},
    };
    HitsTaken hits(*Hero);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({10, -10});
        Monster& boss = Spawn(c.Type);
        const CharacterType kind = boss.Type;
        Start(boss, c.Skill);
        // He falls as his shots lay their first.
        for (int frame = 0; frame < 500 && c.Laid().empty(); ++frame)
            Frames(1);
        ASSERT_FALSE(c.Laid().empty());
        KillAndTakeAway(boss);
        const std::vector<Vec2> before = c.Laid();
        std::optional<Vec2> fresh;
        for (int frame = 0; frame < 50 && !fresh; ++frame) {
            Frames(1);
            for (const Vec2 at : c.Laid())
                if (std::find(before.begin(), before.end(), at) == before.end())
                    fresh = at;
        }
        ASSERT_TRUE(fresh.has_value());
        hits.Hits.clear();
        Hero->GetNode().SetPosition(*fresh);
        Seconds(1.5f);
        Hero->GetNode().SetPosition({10, -10});
        // The shot that laid it may pass him too; a shot keeps no memory of its maker.
        hits.ExpectInNobodysNameKnownAs(kind, HitsTaken::Known::BySome);
        Seconds(15);
    }
}

}  // namespace
}  // namespace Vexel
