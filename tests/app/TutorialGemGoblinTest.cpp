// The gem goblin that the tutorial sends once its hero has chosen the second level's skill.
#include "app/StageSceneFixture.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {
namespace {

class TutorialGemGoblinTest : public StageSceneTest {
protected:
    static std::vector<Monster*> GemGoblins() {
        std::vector<Monster*> goblins;
        if (Scene() && Scene()->CurrentStage())
            for (Character* character : Scene()->CurrentStage()->CharactersOf(AllianceType::Monsters))
                if (character->Type == CharacterType::Special_Gem_Goblin && !character->IsDead())
                    goblins.push_back(&dynamic_cast<Monster&>(*character));
        return goblins;
    }

    // Levels the hero up once and takes the first card of the offer; the game time when the offer has gone.
    float ChooseNextLevelsSkill() {
        StageSceneUIRoot& root = Scene()->UIRootOfStage();
        const LevelCalculator& level = Hero()->Level();
        Hero()->ReserveToGainExp(
            std::max<std::int64_t>(level.ExpToNextLevel() - level.CurrentExp() - level.ReservedExp(), 1));
        EXPECT_TRUE(RunUntil([&] { return root.OpenSkillSelector() != nullptr; }, 10)) << UIProbe::DumpTree();
        if (SkillSelectorPopup* offer = root.OpenSkillSelector())
            offer->Select(0);
        EXPECT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 10));
        return GameTime::Now();
    }
};

TEST_F(TutorialGemGoblinTest, TwoSecondsAfterTheSecondLevelsSkillTheGoblinComesAboveTheHeroAndPaysItsGems) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    Stage& stage = *Scene()->CurrentStage();
    const float chosen = ChooseNextLevelsSkill();
    ASSERT_EQ(Hero()->Level().Level(), 2);
    EXPECT_TRUE(GemGoblins().empty());
    Vec2 heroAt;
    ASSERT_TRUE(RunUntil(
        [&] {
            heroAt = Hero()->Pos();
            return !GemGoblins().empty();
        },
        5));
    EXPECT_NEAR(GameTime::Now() - chosen, 2, 0.1f);
    ASSERT_EQ(GemGoblins().size(), 1u);
    Monster& goblin = *GemGoblins().front();
    EXPECT_NEAR(goblin.Pos().X, heroAt.X, 0.3f);
    EXPECT_NEAR(goblin.Pos().Y, heroAt.Y + 8, 0.3f);
    EXPECT_EQ(goblin.DropExp, 1505);
    EXPECT_NE(dynamic_cast<RewardGoblinIdleAIStrategy*>(goblin.Controller()->Current()), nullptr);

    // The third level's choice sends no other.
    ChooseNextLevelsSkill();
    ASSERT_EQ(Hero()->Level().Level(), 3);
    const float third = GameTime::Now();
    ASSERT_FALSE(RunUntil([] { return GemGoblins().size() > 1; }, 3));
    EXPECT_GT(GameTime::Now() - third, 2.5f);

    // Three hits, a second apart, and it is gone; the hero standing where it fell picks up its gems.
    const Handle<Monster> kept(goblin);
    const std::int64_t gemsBefore = Hero()->Gem();
    for (int hit = 0; hit < 3 && kept.Get(); ++hit) {
        Monster& target = *kept.Get();
        target.Hitted(stage, Hero(), 1, false, {}, target.Pos(), {});
        const float hitAt = GameTime::Now();
        RunUntil([&] { return GameTime::Now() - hitAt > 1.1f; }, 5);
    }
    EXPECT_TRUE(GemGoblins().empty());
    const auto gemsOnTheFloor = [&stage] {
        std::vector<Vec2> gems;
        for (const IStageAcquirableItem* item : stage.AcquirableItems())
            if (item->ItemType() == DropItemType::Gem && !item->IsReserved())
                gems.push_back(item->Position());
        return gems;
    };
    // The tutorial has no gems of its own to share out: these are all the goblin's.
    const std::size_t dropped = gemsOnTheFloor().size();
    EXPECT_GE(dropped, 6u);
    EXPECT_LE(dropped, 12u);
    EXPECT_TRUE(RunUntil(
        [&] {
            const std::vector<Vec2> left = gemsOnTheFloor();
            if (!left.empty())
                Hero()->GetNode().SetPosition(left.front());
            return Hero()->Gem() - gemsBefore == static_cast<std::int64_t>(dropped);
        },
        10))
        << Hero()->Gem() - gemsBefore << " of " << dropped;
}

// A run that has ended before the two seconds are up gets no goblin, nor does the run that follows it.
TEST_F(TutorialGemGoblinTest, NoGoblinComesOnceTheRunHasChangedWithinTheTwoSeconds) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    const Handle<Stage> first(*Scene()->CurrentStage());
    ChooseNextLevelsSkill();
    ASSERT_EQ(Hero()->Level().Level(), 2);
    auto setup = std::make_shared<StageSceneInitialData>();
    setup->Type = StageType::Chapter;
    setup->ChapterNumber = 0;
    EngineGlobal::Scenes().ChangeTo(SceneType::Stage, setup, "테스트");
    ASSERT_TRUE(RunUntil([&] { return Hero() && Hero()->GetNode().IsActive() && !first.Get(); }));
    const float entered = GameTime::Now();
    EXPECT_FALSE(RunUntil([] { return !GemGoblins().empty(); }, 4));
    EXPECT_GT(GameTime::Now() - entered, 3);
}

}  // namespace
}  // namespace Vexel
