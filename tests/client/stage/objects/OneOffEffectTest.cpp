/*
 * Tests the one-off bonuses: the random draw that offers them, and what invoking one does to
 * heroes and which errors it raises. Effects are looked up by id through the stage's
 * OneOffEffectManager and invoked directly, without the window that would offer them. Revival
 * needs a hero that is not the player's own, so the fixture can also put a computer-led companion
 * on the stage.
 */
#include <map>

#include "client/stage/characters/CharacterPool.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/support/StageTest.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class OneOffEffectTest : public StageTest {
protected:
    // Takes a hero from the character pool and sets it up before it is placed, activated and added
    // to the stage. IsAIPC is what sets it apart from the player's own hero, and it shares the
    // fixture's Level.
    PlayerCharacter& SpawnCompanion(Vec2 at, Shared::HeroType heroType) {
        const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
        PlayerCharacter& hero = TheStage->Characters().TakeOnePlayerCharacterFromPool(heroType, kit);
        hero.InitializePlayerCharacter({.StaticData = &Shared::SampleData().Heroes().Get(heroType),
                                        .DisguiseKitId = kit,
                                        .Stats = {.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1},
                                        .IsAIPC = true,
                                        .Level = Level});
        hero.GetNode().SetPosition(at);
        hero.GetNode().SetActive(true);
        TheStage->AddPlayerCharacter(hero);
        hero.OnEnterredIntoStage(*TheStage);
        return hero;
    }
    OneOffEffectManager& Effects() { return TheStage->Extension<OneOffEffectManager>(); }
};

TEST_F(OneOffEffectTest, DrawsDistinctEffectsAndOffersEachAboutEquallyOften) {
    std::map<OneOffEffectId, int> offered;
    for (int draw = 0; draw < 7000; ++draw) {
        const auto ids = Effects().GetRandomOneOffEffectIds(3);
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_TRUE(ids[0] != ids[1] && ids[1] != ids[2] && ids[0] != ids[2]);
        for (OneOffEffectId id : ids)
            ++offered[id];
    }
    ASSERT_EQ(offered.size(), 7u);
    // Each draw offers 3 of 7 effects, so 7000 draws should show each one 7000 x 3 / 7 = 3000
    // times.
    for (const auto& [id, count] : offered)
        EXPECT_NEAR(count, 3000, 200) << EnumName(id);
    // Eight distinct effects cannot be drawn from seven, so the request is refused instead of
    // repeating one.
    EXPECT_THROW(Effects().GetRandomOneOffEffectIds(8), ArgumentOutOfRangeException);
    EXPECT_THROW(OneOffEffectManager::CreateOneOffEffect(static_cast<OneOffEffectId>(7)), NotImplementedException);
}

TEST_F(OneOffEffectTest, RevivesADeadCompanionButNeverThePlayersOwnHero) {
    PlayerCharacter& player = SpawnHero({0, 0});
    PlayerCharacter& companion = SpawnCompanion({3, 0}, Shared::HeroType::Alpha);
    Step();
    IOneOffEffect& revive = Effects().GetOneOffEffect(OneOffEffectId::ResurrectOnePlayerCharacter);

    player.ForceKillSelf(*TheStage);  // its own revival is asked of the player
    Step();
    // The companion is alive here, so the player's hero is the only dead one and must still be
    // passed over.
    revive.Invoke(*TheStage);
    EXPECT_TRUE(player.IsDead());

    // With both down, a pick among all dead heroes would often take the player's.
    for (int round = 0; round < 8; ++round) {
        companion.ForceKillSelf(*TheStage);
        Step();
        ASSERT_TRUE(companion.IsDead());
        revive.Invoke(*TheStage);
        EXPECT_FALSE(companion.IsDead());
        EXPECT_FLOAT_EQ(companion.CurrentHP(), companion.MaxHP() * 0.5f);
        EXPECT_TRUE(player.IsDead());
    }
    // Errors reported along the way are taken and dropped, not checked.
    TakeStageErrors();
}

TEST_F(OneOffEffectTest, HealsEveryLivingHeroAndNamesItselfFromTheTexts) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Step();
    // The hero loses HP first, because healing a hero at full HP would show no change.
    hero.ForceAdjustCurrentHP(-100);
    const float before = hero.CurrentHP();
    Effects().GetOneOffEffect(OneOffEffectId::RecoverAllPlayerCharactersHp).Invoke(*TheStage);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), before + 0.1f * hero.MaxHP());
    EXPECT_EQ(Effects().GetOneOffEffect(OneOffEffectId::OneOffMagnet).Name(), "Magnet");
    EXPECT_EQ(Effects().GetOneOffEffect(OneOffEffectId::RecoverRocketHp).Description(),
              "Repairs the rocket by 20% of its maximum HP.");
    // This test puts no rocket on the stage. The texts can be read all the same, but invoking the
    // repair throws.
    EXPECT_THROW(Effects().GetOneOffEffect(OneOffEffectId::RecoverRocketHp).Invoke(*TheStage), LogicErrorException);
}

}  // namespace
}  // namespace Vexel
