#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/TelegraphedStrikes.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class TelegraphedStrikesTest : public StageTest {
protected:
    TelegraphedStrikesTest() {
        RegisterMonsterAreaEffects(Families);
        TheStage->OnDamage = [this](float, AllianceType side) {
            if (side == AllianceType::Players) {
                ++HeroHits;
                HitAt.push_back(GameTime::Now());
            }
        };
    }
    ~TelegraphedStrikesTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    int Warnings() { return TheStage->Extension<AreaIndicatorManager>().AliveCount(); }

    int HeroHits = 0;
    std::vector<float> HitAt;
    AreaEffectFamilies Families;
};

TEST_F(TelegraphedStrikesTest, AnExplosionsWarningEndsAsItsHitLands) {
    SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    const int before = Warnings();
    const float firedAt = GameTime::Now();
    auto& explosion = CreateExplosionAreaEffect(*TheStage, {.Owner = &boss,
                                                            .Delay = 0.2f,
                                                            .IndicatorDuration = 0.5f,
                                                            .Damage = 5,
                                                            .AttackRadius = 2,
                                                            .ExplosionParticlePath = "Stages/ETCEffects/missile_boom"});
    RunFor(0.15f);
    EXPECT_EQ(Warnings(), before);
    RunFor(0.2f);
    EXPECT_EQ(Warnings(), before + 1);
    EXPECT_EQ(HeroHits, 0);
    while (explosion.IsAlive())
        Step();
    ASSERT_EQ(HitAt.size(), 1u);
    EXPECT_NEAR(HitAt[0] - firedAt, 0.7f, 0.02f);
    // The warning has gone by the frame after the hit.
    Step();
    EXPECT_EQ(Warnings(), before);
}

TEST_F(TelegraphedStrikesTest, ADelayedStrikeHitsDuringItsWarningThenOnceATick) {
    SpawnHero({0, 0});
    TestMonster& monster = SpawnMonster({0, 9});
    CreateDelayAreaEffectObject(*TheStage, {.Owner = &monster,
                                            .Delay = 0.5f,
                                            .Damage = 1,
                                            .LifeTime = 0.6f,
                                            .AttackRadius = 1.5f,
                                            .Position = {0, 0},
                                            .BodyPrefabPath = "Stages/Projectiles/Fire_Radius1"});
    Step();
    EXPECT_EQ(HeroHits, 1);
    RunFor(0.4f);
    EXPECT_EQ(HeroHits, 1);
    RunFor(0.7f);
    // After the delay: at 0.5 s and about 0.25 s later each, until it ends at 1.1 s.
    EXPECT_GE(HeroHits, 3);
    EXPECT_LE(HeroHits, 4);
}

TEST_F(TelegraphedStrikesTest, AFirePillarHitsAndBurnsEachHeroOnceFromItsMoment) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    TestMonster& boss = SpawnMonster({0, 9});
    auto& pillar = CreateFirePillarAreaEffectObject(*TheStage, {.Owner = &boss,
                                                                .Position = {0, 0},
                                                                .Delay = 0.1f,
                                                                .IndicatorDuration = 0.3f,
                                                                .Radius = 1.5f,
                                                                .Damage = 3,
                                                                .BurnDamage = 1,
                                                                .BurnDuration = 2});
    RunFor(0.35f);
    EXPECT_EQ(HeroHits, 0);
    RunFor(0.2f);
    EXPECT_EQ(HeroHits, 1);
    EXPECT_TRUE(hero.StatusEffects().HasStatusEffect(StatusEffectType::Burn));
    EXPECT_TRUE(pillar.IsAlive());
}

}  // namespace
}  // namespace Vexel
